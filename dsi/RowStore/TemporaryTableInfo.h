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
class SqlTypeMetadata;
} // namespace Support
namespace DSI
{
class IColumn;
class IColumns;
class LongDataCacheTable;

// What m_longDataFlags holds for a column.
enum : korva_uint8
{
    // The whole value lives in the row.
    LONG_DATA_NONE = 0,
    // A long-data column: the row keeps the first bytes, the whole value lives in a source or the
    // long-data cache table.
    LONG_DATA_IN_SOURCE = 1,
    // A text or binary column sized by its described size, which a store may exceed (a size that
    // is a reporting convention): a value that fits lives in the row, a longer one is kept whole
    // in the long-data cache table and the row keeps its first bytes.
    LONG_DATA_BEYOND_CELL = 2
};

class TemporaryTableInfo
{
public:
    // The flag a column of this type takes: LONG_DATA_IN_SOURCE for long data, LONG_DATA_BEYOND_CELL
    // for other text and binary, LONG_DATA_NONE for the rest.
    static korva_uint8 GetLongDataFlag(const Support::SqlTypeMetadata& in_type);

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

    // One byte per column: a LONG_DATA_ flag.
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
