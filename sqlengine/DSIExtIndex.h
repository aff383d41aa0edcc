// One index of a data-store table as the engine reads it: sought with a seek condition, then moved
// row by row; each index row can name the table row it stands for by a table bookmark.
#ifndef KORVA_SQLENGINE_DSIEXTINDEX_H
#define KORVA_SQLENGINE_DSIEXTINDEX_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IColumns;
}
namespace Support
{
class SqlData;
}
namespace SQLEngine
{
class DSIExtSeekCondition;
class IBookmarkComparator;
class IIndexMetadata;

class DSIExtIndex
{
public:
    virtual ~DSIExtIndex() {}

    // Orders the table's bookmarks; still owned by the index.
    virtual const IBookmarkComparator* GetBookmarkComparator() const = 0;

    virtual const IIndexMetadata& GetMetadata() const = 0;

    // The columns an index row delivers.
    virtual DSI::IColumns* GetColumns() = 0;

    virtual bool GetDataNeeded(korva_uint16 in_column) = 0;

    // Positions on the seek's next row; false when none is left.
    virtual bool MoveToNextRow() = 0;

    // Writes the column's value of the current row, or the piece at the offset of at most
    // in_maxSize bytes (-1: the rest); true while more remains.
    virtual bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_data, korva_int32 in_offset,
                              korva_int32 in_maxSize) = 0;

    // Starts the previous seek again.
    virtual void RepeatSeek() = 0;

    virtual bool CanReturnTableBookmarks() const = 0;

    // Whether table bookmarks come out in bookmark order.
    virtual bool AreBookmarksInOrder() const = 0;

    // Positions before the first row the condition selects; null selects the whole index. The
    // condition stays the caller's.
    virtual void Seek(const DSIExtSeekCondition* in_condition) = 0;

    // The table bookmark of the current row, valid until the next move; "InvalidOperation"
    // without a current row.
    virtual const unsigned char* GetTableBookmark() = 0;
};
} // namespace SQLEngine
} // namespace Korva

#endif
