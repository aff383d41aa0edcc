// What the metadata cache knows of one schema: its table names and the columns of the tables
// asked for.
#ifndef KORVA_DRAVO_DRAVOTABLESMETADATACACHE_H
#define KORVA_DRAVO_DRAVOTABLESMETADATACACHE_H

#include "dsi/Data/DSIResultSetColumns.h"

#include <map>
#include <string>
#include <vector>

namespace Korva
{
namespace Dravo
{
class DravoTablesMetadataCache
{
public:
    DravoTablesMetadataCache() = default;

    // Deletes every column set.
    ~DravoTablesMetadataCache()
    {
        for (auto& entry : m_tableColumns)
        {
            delete entry.second;
        }
    }

    DravoTablesMetadataCache(const DravoTablesMetadataCache&) = delete;
    DravoTablesMetadataCache& operator=(const DravoTablesMetadataCache&) = delete;

    // Sorted in byte order once loaded.
    std::vector<std::string> m_tableNames;
    bool m_isTableListLoaded = false;
    std::map<std::string, DSI::DSIResultSetColumns*> m_tableColumns;
};
} // namespace Dravo
} // namespace Korva

#endif
