// The columns of a temporary table and its arrangements for long data.
#ifndef KORVA_DSI_TEMPORARYTABLEINFO_H
#define KORVA_DSI_TEMPORARYTABLEINFO_H

#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SqlData;
}
namespace DSI
{
class IColumn;
class IColumns;
class LongDataCacheTable;

class TemporaryTableInfo
{
public:
    // Over the table's columns (not owned); no bookmark, no long-data arrangements.
    explicit TemporaryTableInfo(IColumns* in_columns);

    // Deletes the cache table, the bookmark value and the bookmark column.
    virtual ~TemporaryTableInfo();

    // Bytes of one bookmark; 0 when there is none.
    korva_uint16 m_bookmarkSize;

    // The bookmark column's number in the row layout, or -1.
    korva_int16 m_bookmarkColumnNumber;

    // The buffer a row's bookmark is read into and written from; owned, may be null.
    Support::SqlData* m_bookmarkValue;

    // The extra BINARY column appended to the row layout; owned, may be null.
    IColumn* m_bookmarkColumn;

    // The table's columns; not owned.
    IColumns* m_columns;

    // One byte per column: 1 where the whole value of a long-data column lives in a source.
    std::vector<korva_uint8> m_longDataFlags;

    // Where whole long values are kept when the source cannot be read again; owned, may be null.
    LongDataCacheTable* m_longDataCacheTable;

private:
    TemporaryTableInfo(const TemporaryTableInfo&) = delete;
    TemporaryTableInfo& operator=(const TemporaryTableInfo&) = delete;
};
} // namespace DSI
} // namespace Korva

#endif
