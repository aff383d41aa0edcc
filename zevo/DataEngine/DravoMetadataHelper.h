// Gives the SQL engine's catalog sources the Zevo tables a catalog call may list (in the order the
// server or the schema walk gives them: the catalog result sorts) and every Zevo function, from the
// metadata cache.
#ifndef KORVA_DRAVO_DRAVOMETADATAHELPER_H
#define KORVA_DRAVO_DRAVOMETADATAHELPER_H

#include "SQLEngine/DSIExtMetadataHelper.h"
#include "dsi/Catalog/DSIOutputMetadataColumnTag.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <string>
#include <vector>

namespace Korva
{
namespace DSI
{
class DSIMetadataFilter;
}

namespace Dravo
{
class DravoMetadataCache;
class DravoStatement;

class DravoMetadataHelper : public SQLEngine::DSIExtMetadataHelper
{
public:
    // Neither is owned.
    DravoMetadataHelper(DravoStatement& in_statement, DravoMetadataCache& in_metadataCache);

    // Catalog "ZEVO", the empty schema and the function's name.
    bool GetNextProcedure(SQLEngine::_Identifier& out_identifier) override;

    // Catalog "ZEVO", the schema and the table.
    bool GetNextTable(SQLEngine::_Identifier& out_identifier) override;

    // Narrows the walk to the catalog call's arguments before it starts: names the restrictions
    // hold (identifiers, and patterns without wildcards) match only themselves, the pattern
    // filters' patterns (escape in_escape) go to the server as patterns; a catalog other than
    // ZEVO, or an empty schema or table name, matches nothing and asks nothing. The source
    // filters the rows as ever: this only spares the server questions nobody asked. With
    // in_withColumns the tables' columns are asked for in the same request.
    void Narrow(const DSI::DSIMetadataRestrictions& in_restrictions,
                const std::vector<DSI::DSIMetadataFilter*>& in_filters,
                const Support::korva_wstring& in_escape, bool in_withColumns);

private:
    std::vector<std::string>::const_iterator m_procedureIter;
    std::vector<std::string>::const_iterator m_procedureEnd;
    std::vector<DravoTableName> m_tables;
    size_t m_tableAt = 0;
    std::string m_schemaPattern = "%";
    std::string m_tablePattern = "%";
    DravoStatement& m_statement;
    DravoMetadataCache& m_metadataCache;
    bool m_isTableWalkStarted;
    bool m_isProcedureWalkStarted;
    bool m_withColumns = false;
    bool m_matchesNothing = false;
};
} // namespace Dravo
} // namespace Korva

#endif
