// SQLTables' list of every schema (SQL_ALL_SCHEMAS) over Zevo: the schemas the server lists, asked
// in one request, with the environment schema, whether or not a schema holds any table. The
// engine's own source would walk every table and list only the schemas it met on the way.
#ifndef KORVA_DRAVO_DRAVOSCHEMASMETADATASOURCE_H
#define KORVA_DRAVO_DRAVOSCHEMASMETADATASOURCE_H

#include "dsi/Catalog/DSIMetadataSource.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoMetadataCache;

class DravoSchemasMetadataSource : public DSI::DSIMetadataSource
{
public:
    // The cache is not owned. A catalog restriction other than ZEVO (letter case aside) lists
    // nothing and asks nothing.
    DravoSchemasMetadataSource(const DSI::DSIMetadataRestrictions& in_restrictions,
                               DravoMetadataCache& in_metadataCache);

    void CloseCursor() override {}

    // TABLE_SCHEM only.
    bool GetMetadata(DSI::DSIOutputMetadataColumnTag in_tag, Support::SqlData* io_data, korva_int32 in_offset,
                     korva_int32 in_maxSize) override;

    // The first move asks for the schema list.
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

private:
    DravoMetadataCache& m_metadataCache;
    std::vector<std::string> m_schemas;
    size_t m_next = 0;
    // A name the server lists twice, or the environment schema it lists itself, is listed once.
    std::set<std::string> m_returned;
    Support::korva_wstring m_current;
    bool m_isStarted = false;
    bool m_matchesNothing = false;
};
} // namespace Dravo
} // namespace Korva

#endif
