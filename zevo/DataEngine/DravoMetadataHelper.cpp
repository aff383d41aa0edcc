/*
 * Hands out the server's tables and functions one identifier per call, until a call answers false.
 * Narrow turns the restrictions and filters into a schema pattern and a table pattern, and has to
 * run before the first GetNextTable, which reads the matching list once and afterwards only steps
 * through it. The walk over the functions keeps its own position and takes no notice of the
 * narrowing.
 */
#include "zevo/DataEngine/DravoMetadataHelper.h"

#include "dsi/Catalog/PVMetadataFilter.h"
#include "support/ILogger.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"

#include <algorithm>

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

// Nothing here sets m_matchesNothing back to false, so one failed test, on the catalog or on
// either pattern, leaves the whole table walk empty.
void DravoMetadataHelper::Narrow(const DSI::DSIMetadataRestrictions& in_restrictions,
                                 const std::vector<DSI::DSIMetadataFilter*>& in_filters,
                                 const korva_wstring& in_escape, bool in_withColumns)
{
    m_withColumns = in_withColumns;
    const auto catalog = in_restrictions.find(DSI::DSI_CATALOG_NAME_COLUMN_TAG);
    // An absent catalog, or one with a null buffer, restricts nothing.
    if ((in_restrictions.end() != catalog) && (nullptr != catalog->second.GetConstBuffer()) &&
        !catalog->second.IsEqual(korva_wstring(DRAVO_ZEVO_CATALOG), false))
    {
        m_matchesNothing = true;
    }
    const std::string escape = in_escape.GetAsUTF8();
    struct Narrowed
    {
        DSI::DSIOutputMetadataColumnTag m_tag;
        std::string& m_pattern;
    };
    // Each entry holds a reference to the member, so assigning m_pattern in the loop changes the
    // helper's own pattern.
    for (const Narrowed& narrowed : {Narrowed{DSI::DSI_SCHEMA_NAME_COLUMN_TAG, m_schemaPattern},
                                     Narrowed{DSI::DSI_TABLE_NAME_COLUMN_TAG, m_tablePattern}})
    {
        const auto name = in_restrictions.find(narrowed.m_tag);
        if ((in_restrictions.end() != name) && (nullptr != name->second.GetConstBuffer()))
        {
            narrowed.m_pattern = DravoUtils::EscapeCatalogPattern(name->second.GetAsUTF8());
        }
        // Filters come after the restriction and overwrite it, and a later filter overwrites an
        // earlier one: with the restriction SALES and the filter SA%, the pattern is made from
        // SA%. Filters of another class, for another column, null or without a search pattern are
        // passed over.
        for (DSI::DSIMetadataFilter* filter : in_filters)
        {
            const DSI::PVMetadataFilter* pattern = dynamic_cast<const DSI::PVMetadataFilter*>(filter);
            if ((nullptr != pattern) && (narrowed.m_tag == pattern->GetTag()) && !pattern->IsNull() &&
                pattern->HasSearchPattern())
            {
                korva_wstring value;
                pattern->GetStringFilterValue(value);
                narrowed.m_pattern = DravoUtils::ToCatalogPattern(value.GetAsUTF8(), escape);
            }
        }
        // No Zevo table has an empty schema or name.
        if (narrowed.m_pattern.empty())
        {
            // With neither restriction nor filter the pattern keeps its initial value, which
            // therefore must not be empty.
            m_matchesNothing = true;
        }
    }
}

bool DravoMetadataHelper::GetNextTable(SQLEngine::_Identifier& out_identifier)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "GetNextTable");
    if (!m_isTableWalkStarted)
    {
        // Set before the request, so if ListTables throws, the next call does not ask again but
        // goes on with what m_tables holds.
        m_isTableWalkStarted = true;
        if (!m_matchesNothing)
        {
            m_metadataCache.ListTables(m_schemaPattern, m_tablePattern, m_withColumns, m_tables);
        }
    }
    // With two tables the calls use positions 0 and 1, and the third finds 2 >= 2 and ends the
    // walk, as does any later call.
    if (m_tableAt >= m_tables.size())
    {
        return false;
    }
    const DravoTableName& table = m_tables[m_tableAt++];
    out_identifier.m_catalog = korva_wstring(DRAVO_ZEVO_CATALOG);
    out_identifier.m_schema = FromUTF8(table.m_schema);
    out_identifier.m_name = FromUTF8(table.m_table);
    return true;
}

bool DravoMetadataHelper::GetNextProcedure(SQLEngine::_Identifier& out_identifier)
{
    m_statement.GetLog()->LogFunctionEntrance(NS, CLS, "GetNextProcedure");
    if (!m_isProcedureWalkStarted)
    {
        // The iterators point into the cache's own list, not a copy, so that list must stay
        // unchanged until the walk is over. The flag is set last here: if GetFunctions throws, the
        // next call asks again.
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
