// The column layout of an engine temporary table: long-data flags, and for long data read from a
// source operator, a bookmark column after the table's own and possibly a long-data cache table.
#ifndef KORVA_SQLENGINE_ETTEMPORARYTABLEINFO_H
#define KORVA_SQLENGINE_ETTEMPORARYTABLEINFO_H

#include "dsi/RowStore/TemporaryTableInfo.h"

namespace Korva
{
namespace DSI
{
class LongDataCacheTable;
}
} // namespace Korva

namespace Korva
{
namespace SQLEngine
{
class ETRelationalExpr;

class ETTemporaryTableInfo : public DSI::TemporaryTableInfo
{
public:
    // With in_useLongDataCache, a source without bookmarks or text and binary columns (whose values
    // may exceed their cells), long values are copied into a cache table as rows are written. The
    // source may be null: then long values keep the rows' bytes alone, and without long values text
    // and binary longer than their cells are still kept whole in the cache.
    ETTemporaryTableInfo(DSI::IColumns* in_columns, ETRelationalExpr* in_source, bool in_useLongDataCache);

    // For a table its owner fills without a source operator: long values are copied whole into
    // in_cache (taken over) as rows are written.
    ETTemporaryTableInfo(DSI::IColumns* in_columns, DSI::LongDataCacheTable* in_cache);

private:
    // Appends the bookmark column of in_size bytes that ties a row to its long values.
    void AddBookmarkColumn(korva_uint16 in_size);
};
} // namespace SQLEngine
} // namespace Korva

#endif
