/*
 * Maps a catalog function id to its printable name by array index, and to its metadata table id
 * through a map that the constructor fills once.
 */
#include "odbc/CatalogFunctionInfo.h"

#include "odbc/Exceptions/ODBCInternalException.h"

namespace Korva
{
namespace ODBC
{
const CatalogFunctionInfo CatalogFunctionInfo::s_instance;

// A name is found by using the id as the index, so this order must stay that of CatalogFunctionId.
CatalogFunctionInfo::CatalogFunctionInfo()
    : m_names{"SQLTables",           "SQLTables (catalogs)", "SQLTables (schemas)", "SQLTables (table types)",
              "SQLTablePrivileges",  "SQLColumns",           "SQLColumnPrivileges", "SQLForeignKeys",
              "SQLPrimaryKeys",      "SQLSpecialColumns",    "SQLStatistics",       "SQLProcedures",
              "SQLProcedureColumns", "SQLGetTypeInfo"}
{
    // The ids are cast number for number, so both enumerations must agree over this range; a value
    // added to one needs its counterpart in the other.
    for (int id = CATALOG_FUNCTION_TABLES; id <= CATALOG_FUNCTION_TYPE_INFO; ++id)
    {
        m_tableIds[static_cast<CatalogFunctionId>(id)] = static_cast<DSI::DSIMetadataTableID>(id);
    }
}

const CatalogFunctionInfo& CatalogFunctionInfo::GetInstance()
{
    return s_instance;
}

const char* CatalogFunctionInfo::GetString(CatalogFunctionId in_function) const
{
    return m_names[in_function];
}

DSI::DSIMetadataTableID
CatalogFunctionInfo::GetDSIMetadataTableIdForCatalogFunctionId(CatalogFunctionId in_function) const
{
    std::map<CatalogFunctionId, DSI::DSIMetadataTableID>::const_iterator found = m_tableIds.find(in_function);
    if (m_tableIds.end() == found)
    {
        throw ODBCInternalException(Support::korva_wstring("MetadataTableIDNotFoundForCatalogFunctionId"));
    }
    return found->second;
}
} // namespace ODBC
} // namespace Korva
