// One block of fixed-layout rows: a table of row offsets followed by the rows.
#ifndef KORVA_DSI_ROWBLOCK_H
#define KORVA_DSI_ROWBLOCK_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class SqlData;
}
namespace DSI
{
class RowBlockProperties;

// Rows can be reordered by permuting the offset table alone. Cell operations address the
// current row. Made and freed by the MemoryManager, which charges the block to the budget. A block
// knows whether it changed since it was last read from or written to a swap device, so that an
// eviction writes only what changed.
class RowBlock
{
public:
    // A block without rows for in_blockIndex with a buffer of the layout's block size (not cleared).
    RowBlock(korva_uint64 in_blockIndex, const RowBlockProperties& in_layout);

    ~RowBlock();

    // False when the buffer could not be allocated.
    bool HasBuffer() const { return nullptr != m_buffer; }

    // Adds table row in_row as the new current row, all cells NULL; false when it is not the next
    // row or the block is full.
    bool AppendRow(korva_uint64 in_row);

    // Drops the last row (the block must hold one).
    void RemoveLastRow()
    {
        --m_rowCount;
        m_isChanged = true;
    }

    // Makes table row in_row current; false when the block does not hold it.
    bool MoveToRow(korva_uint64 in_row);

    // Empties the block for another table block; the buffer is kept.
    void Reset(korva_uint64 in_blockIndex);

    // Takes in_bytes read from a swap device as the block's content; false when they do not make
    // a whole number of rows after the offset table.
    bool Update(korva_uint64 in_blockIndex, korva_int64 in_bytes);

    // Writes raw bytes into a cell of the current row (null data writes NULL); true when a
    // variable cell could not take them all and the data was cut.
    bool WriteData(korva_uint16 in_column, const void* in_data, korva_uint32 in_length,
                   korva_uint32 in_offset);

    // Writes a value (or NULL) into a cell of the current row; true when it was cut.
    bool WriteData(korva_uint16 in_column, Support::SqlData* in_value, korva_uint32 in_offset);

    // Reads a cell of the current row from in_offset, at most in_maxSize bytes (-1 for all);
    // true when more data remains.
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_value, korva_int32 in_offset,
                      korva_int32 in_maxSize);

    // The cell bytes of the current row (header included), for comparators that read in place.
    const char* GetCell(korva_uint16 in_column) const;

    // The current row's bytes.
    const char* GetCurrentRow() const { return m_buffer + m_currentRowOffset; }

    // The buffer offset of the current row, for whole-row copies.
    korva_uint64 GetCurrentRowOffset() const { return m_currentRowOffset; }

    korva_uint64 GetBlockIndex() const { return m_blockIndex; }
    korva_uint64 GetRowCount() const { return m_rowCount; }
    korva_uint64 GetFirstRow() const { return m_firstRow; }
    const RowBlockProperties& GetProperties() const { return m_layout; }

    // The whole buffer: the offset table, then the row area. Taken for writing, so the block
    // counts as changed.
    char* GetBuffer()
    {
        m_isChanged = true;
        return m_buffer;
    }

    // The offset table: entry k is the buffer offset of the block's k-th row. Taken for writing
    // (a sort permutes it), so the block counts as changed.
    korva_uint64* GetOffsetTable()
    {
        m_isChanged = true;
        return reinterpret_cast<korva_uint64*>(m_buffer);
    }

    // The buffer and the offset table for reading only.
    const char* GetBytes() const { return m_buffer; }
    const korva_uint64* GetOffsets() const { return reinterpret_cast<const korva_uint64*>(m_buffer); }

    // Whether the content differs from the copy last read from or written to a swap device (a new
    // or reset block has no such copy).
    bool IsChanged() const { return m_isChanged; }

    // The content is now the same as the copy the swap device holds.
    void MarkWritten() { m_isChanged = false; }

private:
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;

    // Raises "SwapInvalidColumnNum" or "SwapInvalidOffset" for a cell outside the layout.
    void CheckCell(korva_uint16 in_column, korva_int64 in_offset) const;

    korva_uint64 m_blockIndex;
    korva_uint64 m_currentRowOffset;
    korva_uint64 m_rowCount;
    korva_uint64 m_firstRow;
    char* m_buffer;
    const RowBlockProperties& m_layout;
    bool m_isChanged;
};
} // namespace DSI
} // namespace Korva

#endif
