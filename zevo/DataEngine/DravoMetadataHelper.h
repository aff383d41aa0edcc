// Gives the SQL engine's catalog sources every Zevo table (schema by schema, in the schema list's
// order, byte order within a schema) and every Zevo function, from the metadata cache.
#ifndef KORVA_DRAVO_DRAVOMETADATAHELPER_H
#define KORVA_DRAVO_DRAVOMETADATAHELPER_H

#include "SQLEngine/DSIExtMetadataHelper.h"

#include <string>
#include <vector>

namespace Korva
{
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

private:
    std::vector<std::string>::const_iterator m_schemaIter;
    std::vector<std::string>::const_iterator m_schemaEnd;
    std::vector<std::string>::const_iterator m_tableIter;
    std::vector<std::string>::const_iterator m_tableEnd;
    std::vector<std::string>::const_iterator m_procedureIter;
    std::vector<std::string>::const_iterator m_procedureEnd;
    std::vector<std::string> m_tables;
    DravoStatement& m_statement;
    DravoMetadataCache& m_metadataCache;
    bool m_isTableWalkStarted;
    bool m_isProcedureWalkStarted;
};
} // namespace Dravo
} // namespace Korva

#endif
