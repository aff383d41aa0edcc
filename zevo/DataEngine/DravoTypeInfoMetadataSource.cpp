/*
 * Decides, one row at a time, whether a type of the engine's type table is reported and under
 * which Zevo name. PrepareType maps the SQL type code to a name, checks version-dependent names
 * against the settings, and only then writes the names into the row.
 */
#include "zevo/DataEngine/DravoTypeInfoMetadataSource.h"

#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"

#include <sqlext.h>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTypeInfoMetadataSource";
} // namespace

DravoTypeInfoMetadataSource::DravoTypeInfoMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                                                         Support::ILogger& in_log, DravoSettings& in_settings,
                                                         bool in_isODBCV3)
    : DSIExtTypeInfoMetadataSource(in_restrictions, in_isODBCV3), m_log(in_log), m_settings(in_settings)
{
    m_log.LogFunctionEntrance(NS, CLS, "DravoTypeInfoMetadataSource");
}

korva_int32 DravoTypeInfoMetadataSource::PrepareType(SQLEngine::SqlTypeInfo& io_typeInfo)
{
    m_log.LogFunctionEntrance(NS, CLS, "PrepareType");
    const char* name = nullptr;
    // Types whose name is in the version-specific set only.
    bool byVersion = false;
    switch (io_typeInfo.m_sqlType)
    {
    case SQL_VARCHAR:
        name = ZEVO_TYPE_NAME_STRING;
        // The length comes from the connection's settings, not from the engine's row.
        io_typeInfo.m_columnSize = m_settings.m_defaultStringColumnLength;
        break;
    case SQL_BIT:
        name = ZEVO_TYPE_NAME_BOOLEAN;
        break;
    case SQL_TINYINT:
        name = ZEVO_TYPE_NAME_TINYINT;
        break;
    case SQL_SMALLINT:
        name = ZEVO_TYPE_NAME_SMALLINT;
        break;
    case SQL_INTEGER:
        name = ZEVO_TYPE_NAME_INT;
        break;
    case SQL_BIGINT:
        name = ZEVO_TYPE_NAME_BIGINT;
        break;
    case SQL_REAL:
        name = ZEVO_TYPE_NAME_FLOAT;
        break;
    case SQL_DOUBLE:
        name = ZEVO_TYPE_NAME_DOUBLE;
        break;
    case SQL_DECIMAL:
        name = ZEVO_TYPE_NAME_DECIMAL;
        byVersion = true;
        break;
    // The ODBC 2 and ODBC 3 codes for a timestamp both lead to the same Zevo name.
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        name = ZEVO_TYPE_NAME_TIMESTAMP;
        byVersion = true;
        break;
    case SQL_VARBINARY:
        name = ZEVO_TYPE_NAME_BINARY;
        byVersion = true;
        io_typeInfo.m_columnSize = m_settings.m_binaryColumnLength;
        break;
    // A type without a case, SQL_CHAR for example, is left out.
    default:
        return 0;
    }
    // With DECIMAL absent from m_zevoTypeNames, a SQL_DECIMAL row ends here with 0, while
    // SQL_INTEGER passes without the lookup because byVersion stays false. A type added to the
    // switch that not every server has must set byVersion.
    if (byVersion && (0 == m_settings.m_zevoTypeNames.count(name)))
    {
        return 0;
    }
    io_typeInfo.m_typeName = Support::korva_wstring(name);
    io_typeInfo.m_localTypeName = io_typeInfo.m_typeName;
    // 1 is ODBC's SQL_NULLABLE: a column of any reported type may hold NULL.
    io_typeInfo.m_nullable = 1;
    return 1;
}
} // namespace Dravo
} // namespace Korva
