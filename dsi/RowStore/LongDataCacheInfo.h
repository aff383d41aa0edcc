// The columns of a long-data cache table and the map from main-table to cache columns.
#ifndef KORVA_DSI_LONGDATACACHEINFO_H
#define KORVA_DSI_LONGDATACACHEINFO_H

#include "dsi/Data/DSIResultSetColumns.h"

#include <map>

namespace Korva
{
namespace DSI
{
class LongDataCacheInfo
{
public:
    LongDataCacheInfo() {}

    // One column per long-data column of the main table, in their order.
    DSIResultSetColumns m_columns;

    // Main-table column number to cache column number.
    std::map<korva_uint16, korva_uint16> m_columnMap;

private:
    LongDataCacheInfo(const LongDataCacheInfo&) = delete;
    LongDataCacheInfo& operator=(const LongDataCacheInfo&) = delete;
};
} // namespace DSI
} // namespace Korva

#endif
