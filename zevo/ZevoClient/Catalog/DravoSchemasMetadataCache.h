// The metadata cache's lists: Zevo's schemas (then ZEVO_SYSTEM) and one record per schema asked
// for. Names are compared byte by byte.
#ifndef KORVA_DRAVO_DRAVOSCHEMASMETADATACACHE_H
#define KORVA_DRAVO_DRAVOSCHEMASMETADATACACHE_H

#include "zevo/ZevoClient/Catalog/DravoTablesMetadataCache.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoSchemasMetadataCache
{
public:
    std::vector<std::string> m_schemaNames;
    bool m_isSchemaListLoaded = false;
    std::map<std::string, std::unique_ptr<DravoTablesMetadataCache>> m_schemaTables;
};
} // namespace Dravo
} // namespace Korva

#endif
