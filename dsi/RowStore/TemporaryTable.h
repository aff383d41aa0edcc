// A result set stored in a swap manager: appended by its owner, read with a scrollable cursor.
#ifndef KORVA_DSI_TEMPORARYTABLE_H
#define KORVA_DSI_TEMPORARYTABLE_H

#include "dsi/RowStore/ITemporaryTable.h"
#include "support/AutoPtr.h"

#include <memory>

namespace Korva
{
namespace DSI
{
class ISwapAssistant;
class RowBlock;
class SwapManager;
class TemporaryTableInfo;

// Long-data columns keep their first GetMaxCachedLOBSize bytes in the row; the rest is read again
// from the table's source (derived tables) or its long-data cache table. A text or binary value
// longer than its column's cell is kept whole in the long-data cache table when the table has one.
class TemporaryTable : public ITemporaryTable
{
public:
    // Takes over the info and the assistant.
    TemporaryTable(Support::AutoPtr<TemporaryTableInfo> in_info, korva_uint32 in_inlineLongDataSize,
                   korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize, ISwapAssistant* in_assistant);

    ~TemporaryTable() override;

    // Clears the cursor and empties the table for refilling.
    void CloseCursor() override;

    // Ignored.
    void SetDataNeeded(korva_uint16 in_column, bool in_isDataNeeded) override;

    // True for every column.
    bool GetDataNeeded(korva_uint16 in_column) override;

    // Reads a piece of the cursor row's cell; true when more remains.
    bool RetrieveData(korva_uint16 in_column, Support::SqlData* io_value, korva_int32 in_offset,
                      korva_int32 in_maxSize) override;

    // False.
    void MarkCell(korva_uint16 in_column) override;

    DSIResultType GetResultType() override;
    bool HasRowCount() override;

    // The rows appended.
    korva_uint32 GetRowCount() override;

    IColumns* GetSelectColumns() override;

    // Ignored.
    void SetCursorType(DSICursorType in_cursorType) override;
    void SetFetchRowsetSize(korva_uint32 in_rowsetSize) override;

    // First, last, next, prior, absolute and relative moves.
    bool Move(DSIDirection in_direction, korva_int32 in_offset) override;

    // Appends an empty row; with in_moveCursor the cursor block is the new row's and the cursor
    // row the row count after the append.
    void AppendRow(bool in_moveCursor) override;

    // Writes into the cursor row; true when the value was cut to the cell (a value longer than its
    // cell that the long-data cache table keeps whole is not cut).
    bool WriteData(korva_uint16 in_column, Support::SqlData* in_value, korva_uint32 in_offset) override;

    // Reads the part of a long value beyond the row from the table's source; the base reads nothing.
    virtual bool RetrieveDataFromSource(korva_uint16 in_column, Support::SqlData* io_value,
                                        korva_int32 in_offset, korva_int32 in_maxSize);

    // Called for every non-NULL piece written to a long column; the base does nothing.
    virtual void WriteDataToCacheFromSource(korva_uint16 in_column, korva_uint16 in_sourceColumn,
                                            Support::SqlData* in_value, korva_uint32 in_offset);

    // Keeps the whole value of a text or binary column longer than its cell; false when the table
    // cannot (the base cannot).
    virtual bool KeepWholeValue(korva_uint16 in_column, Support::SqlData* in_value);

    // The cursor row number.
    korva_uint32 GetCurrentRow() const { return static_cast<korva_uint32>(m_cursorRow); }

    // The bytes of a long value kept in the row: 256.
    static korva_uint32 GetMaxCachedLOBSize() { return s_maxCachedLOBSize; }

    SwapManager* GetSwapManager() { return m_swapManager.get(); }

protected:
    // Moves the cursor forward by in_count rows; false when the last row is reached first.
    bool MoveNext(korva_int64 in_count);

    // Moves the cursor back by in_count rows; false when row 0 is reached first.
    bool MovePrior(korva_int64 in_count);

    // Takes over a row store that replaces the table's (a sort's result) and clears the cursor.
    // The old store is let go, not deleted: the sort that produced the new one disposes of it.
    void ReplaceSwapManager(SwapManager* in_swapManager);

    TemporaryTableInfo& GetInfo() { return *m_info; }

    Support::AutoPtr<TemporaryTableInfo> m_info;
    std::unique_ptr<SwapManager> m_swapManager;
    RowBlock* m_cursorBlock;
    korva_uint64 m_cursorRow;
    korva_int32 m_lastCachedRow;

    // Whether the long-data cache table has a row for every row (a long-data column needs one); a
    // table with text and binary columns only gives a row that is kept beyond its cell its own.
    bool m_appendsCacheRows;

    static const korva_uint32 s_maxCachedLOBSize;

private:
    TemporaryTable(const TemporaryTable&) = delete;
    TemporaryTable& operator=(const TemporaryTable&) = delete;

    // The cursor row's block, or "CannotAccessDataWithCursor"; checks the column number.
    RowBlock* CheckAccess(korva_uint16 in_column);

    // Whether the cursor row's value of a LONG_DATA_BEYOND_CELL column fills its cell and the
    // long-data cache table has its whole value; then positions the cache table on the row.
    bool IsKeptBeyondCell(RowBlock* in_block, korva_uint16 in_column);
};
} // namespace DSI
} // namespace Korva

#endif
