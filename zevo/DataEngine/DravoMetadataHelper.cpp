#include "zevo/DataEngine/DravoMetadataHelper.h"

#include "support/ILogger.h"
#include "zevo/Core/DravoConnection.h"
#include "zevo/Core/DravoStatement.h"
#include "zevo/DataEngine/DravoMetadataCache.h"

namespace Korva
{
namespace Dravo
{
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoMetadataHelper";

korva_wstring FromUTF8(const std::string& in_text)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), Support::ENC_UTF8);
}
} // namespace

DravoMetadataHelper::DravoMetadataHelper(DravoStatement& in_statement, DravoMetadataCache& in_metadataCache)
    : m_statement(in_statement), m_metadataCache(in_metadataCache), m_isTableWalkStarted(false),
      m_isProcedureWalkStarted(false)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "DravoMetadataHelper");
}

bool DravoMetadataHelper::GetNextTable(SQLEngine::_Identifier& out_identifier)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "GetNextTable");
    if (!m_isTableWalkStarted)
    {
        const std::vector<std::string>& schemas = m_metadataCache.GetSchemas();
        m_schemaIter = schemas.begin();
        m_schemaEnd = schemas.end();
        if (m_schemaIter != m_schemaEnd)
        {
            m_metadataCache.GetTables(*m_schemaIter, m_tables);
        }
        m_tableIter = m_tables.begin();
        m_tableEnd = m_tables.end();
        m_isTableWalkStarted = true;
    }
    if (m_schemaIter == m_schemaEnd)
    {
        return false;
    }
    while (m_tableIter == m_tableEnd)
    {
        if (++m_schemaIter == m_schemaEnd)
        {
            return false;
        }
        m_metadataCache.GetTables(*m_schemaIter, m_tables);
        m_tableIter = m_tables.begin();
        m_tableEnd = m_tables.end();
    }
    out_identifier.m_catalog = korva_wstring(DRAVO_ZEVO_CATALOG);
    out_identifier.m_schema = FromUTF8(*m_schemaIter);
    out_identifier.m_name = FromUTF8(*m_tableIter);
    ++m_tableIter;
    return true;
}

bool DravoMetadataHelper::GetNextProcedure(SQLEngine::_Identifier& out_identifier)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "GetNextProcedure");
    if (!m_isProcedureWalkStarted)
    {
        const std::vector<std::string>& functions = m_metadataCache.GetFunctions();
        m_procedureIter = functions.begin();
        m_procedureEnd = functions.end();
        m_isProcedureWalkStarted = true;
    }
    if (m_procedureIter == m_procedureEnd)
    {
        return false;
    }
    out_identifier.m_catalog = korva_wstring(DRAVO_ZEVO_CATALOG);
    out_identifier.m_schema = korva_wstring("");
    out_identifier.m_name = FromUTF8(*m_procedureIter);
    ++m_procedureIter;
    return true;
}
} // namespace Dravo
} // namespace Korva
