// The whole values of long key columns (LONGVARCHAR, WLONGVARCHAR, LONGVARBINARY) and of text and
// binary keys whose values may exceed their cells, for the row comparator: a row keeps only such a
// value's first bytes, so two values that agree there are told apart by their whole values, read
// from the table's long-data cache through the row's bookmark.
#ifndef KORVA_SQLENGINE_ETLONGKEYREADER_H
#define KORVA_SQLENGINE_ETLONGKEYREADER_H

#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "support/AutoPtr.h"
#include "support/KorvaTypes.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class SwapManager;
class TemporaryTableInfo;
} // namespace DSI
namespace Support
{
class SqlData;
}
namespace SQLEngine
{
class ETLongKeyReader
{
public:
    // in_keyColumns: the table column of each key of the key set, in key order. The table info
    // (its cache table and bookmark column) and the row store must outlive the reader.
    ETLongKeyReader(const std::vector<korva_uint16>& in_keyColumns, DSI::TemporaryTableInfo* in_info,
                    DSI::SwapManager* in_rows);

    ~ETLongKeyReader();

    // Whether the table keeps long values apart: without a cache table the rows hold all there is.
    static bool CanRead(DSI::TemporaryTableInfo* in_info);

    // True when key in_key is a long column, or one whose values may exceed the cell, and a cell
    // of in_length bytes may hold only the value's first bytes.
    // Before the cache has a value no cell is cut. Asked of both cells at every comparison.
    bool MayBeCut(korva_uint32 in_key, korva_uint32 in_length) const
    {
        return (in_key < m_keptBytes.size()) && (in_length >= m_keptBytes[in_key]) &&
               m_info->m_longDataCacheTable->HasCachedValues();
    }

    // The whole value of key in_key of the row at in_row, kept in slot in_slot (0 or 1) until that
    // slot is read again.
    void ReadWhole(const char* in_row, korva_uint32 in_key, int in_slot, const unsigned char*& out_bytes,
                   korva_uint32& out_length);

private:
    // The bytes of key in_key kept in the row itself.
    void ReadRow(const char* in_row, korva_uint32 in_key, const unsigned char*& out_bytes,
                 korva_uint32& out_length) const;

    ETLongKeyReader(const ETLongKeyReader&) = delete;
    ETLongKeyReader& operator=(const ETLongKeyReader&) = delete;

    std::vector<korva_uint16> m_keyColumns;
    std::vector<bool> m_isLong;
    std::vector<bool> m_isBeyondCell;
    // Per key: the bytes its cell keeps, the cell's offset in a row.
    std::vector<korva_uint32> m_keptBytes;
    std::vector<korva_uint32> m_cellOffsets;
    DSI::TemporaryTableInfo* m_info;
    korva_uint32 m_bookmarkOffset;
    korva_uint32 m_bookmarkHeader;
    korva_uint32 m_inlineSize;
    // One value per key and slot, of the key column's type.
    std::vector<Support::AutoPtr<Support::SqlData>> m_values[2];
};
} // namespace SQLEngine
} // namespace Korva

#endif
