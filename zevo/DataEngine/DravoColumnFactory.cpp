#include "zevo/DataEngine/DravoColumnFactory.h"

#include "dsi/Data/DSIResultSetColumn.h"
#include "support/ErrorException.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/Utils/DravoConstants.h"

#include <cstring>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
struct OdbcTypeName
{
    const char* m_name;
    // 0: Zevo has no column type for it.
    korva_int16 m_sqlType;
};

// ODBC SQL type names that are not Zevo type names. The SQL type chosen is one that
// DravoTable::CreateTable writes as a Zevo column type (the names Zevo shares, such as INT, BIGINT,
// DOUBLE, FLOAT, DECIMAL, TIMESTAMP, BOOLEAN or BINARY, are the engine's look-up's).
const OdbcTypeName ODBC_TYPE_NAMES[] = {{"INTEGER", 4},
                                        {"VARCHAR", 12},
                                        {"CHAR", 1},
                                        {"CHARACTER", 1},
                                        {"LONGVARCHAR", -1},
                                        {"WCHAR", -8},
                                        {"WVARCHAR", -9},
                                        {"WLONGVARCHAR", -10},
                                        {"NCHAR", -8},
                                        {"NVARCHAR", -9},
                                        {"DATE", 91},
                                        {"NUMERIC", 2},
                                        {"REAL", 7},
                                        {"BIT", -7},
                                        {"VARBINARY", -3},
                                        {"LONGVARBINARY", -4},
                                        {"TIME", 0},
                                        {"GUID", 0},
                                        {"UNIQUEIDENTIFIER", 0}};

bool IsIntervalTypeName(const std::string& in_name)
{
    return (0 == strncasecmp(in_name.c_str(), "INTERVAL", 8)) ||
           (0 == strncasecmp(in_name.c_str(), "SQL_INTERVAL", 12));
}
} // namespace

DravoColumnFactory::DravoColumnFactory(SQLEngine::DSIExtSqlDataEngine* in_dataEngine)
    : DSIExtColumnFactory(in_dataEngine)
{
}

Support::AutoPtr<DSI::DSIResultSetColumn> DravoColumnFactory::CreateCustomColumn(
    const korva_wstring& in_catalog, const korva_wstring& in_schema, const korva_wstring& in_table,
    const korva_wstring& in_column, const korva_wstring& in_typeName,
    const std::vector<korva_wstring>& in_typeParameters, DSI::DSINullable in_nullable)
{
    // Only a temporary table's columns: a Zevo table of another name is Zevo's to type, and a
    // statement the engine cannot type goes to Zevo as written.
    if (!DravoTemporaryTableManager::IsOdbcTempTableName(in_table))
    {
        return Support::AutoPtr<DSI::DSIResultSetColumn>();
    }
    const std::string name = in_typeName.GetAsUTF8();
    const OdbcTypeName* found = nullptr;
    for (const OdbcTypeName& odbcName : ODBC_TYPE_NAMES)
    {
        if (0 == strcasecmp(odbcName.m_name, name.c_str()))
        {
            found = &odbcName;
            break;
        }
    }
    if ((nullptr == found) && !IsIntervalTypeName(name))
    {
        return Support::AutoPtr<DSI::DSIResultSetColumn>();
    }
    if ((nullptr == found) || (0 == found->m_sqlType))
    {
        throw Support::ErrorException(Support::DIAG_HYC00, DRAVO_COMPONENT_ID,
                                      korva_wstring("DravoCreateTableTypeNotSupported"),
                                      {in_column, in_typeName}, -1, -1);
    }
    const korva_int16 sqlType = found->m_sqlType;
    return CreateColumnOfSqlType(in_catalog, in_schema, in_table, in_column, in_typeName, sqlType,
                                 in_typeParameters, in_nullable);
}
} // namespace Dravo
} // namespace Korva
