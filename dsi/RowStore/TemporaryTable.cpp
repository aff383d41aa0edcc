/*
 * Keeps a result set as rows in a SwapManager and reads them back through one cursor, held as a
 * row number plus the block that has that row current. Moves change both through MoveToRow, while
 * reads and writes go through CheckAccess, which needs a cursor block. The column's flag then
 * decides whether the row alone serves a value or the long-data cache table or the virtual source
 * methods take part, with a bookmark in the row leading to its cached values. Filling a row means
 * AppendRow with the cursor moved, then WriteData.
 */
#include "dsi/RowStore/TemporaryTable.h"

#include "dsi/Data/IColumns.h"
#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace DSI
{
using namespace Support;

namespace
{
const char* const SOURCE_NAME = "TemporaryTable/TemporaryTable";
}

const korva_uint32 TemporaryTable::s_maxCachedLOBSize = 256;

// m_swapManager is built from members of m_info, so m_info must stay declared before it in the
// class. Destruction runs in reverse, so the store goes while the info still exists.
TemporaryTable::TemporaryTable(AutoPtr<TemporaryTableInfo> in_info, korva_uint32 in_inlineLongDataSize,
                               korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                               ISwapAssistant* in_assistant)
    : m_info(in_info),
      m_swapManager(new SwapManager(in_blockSize, m_info->m_columns, m_info->m_bookmarkColumn,
                                    in_inlineLongDataSize, in_bytesPerWideChar, in_assistant)),
      m_cursorBlock(nullptr), m_cursorRow(0), m_lastCachedRow(-1), m_appendsCacheRows(false)
{
    // The flags are read once here, so m_longDataFlags must be filled before the table is made.
    for (korva_uint8 flag : m_info->m_longDataFlags)
    {
        m_appendsCacheRows = m_appendsCacheRows || (LONG_DATA_IN_SOURCE == flag);
    }
}

// Defined here because the unique_ptr needs the complete SwapManager type, which the header only
// forward-declares.
TemporaryTable::~TemporaryTable() {}

void TemporaryTable::CloseCursor()
{
    // Reset sets the blocks aside for reuse, so a cursor block kept across it would no longer
    // stand for a row.
    m_cursorBlock = nullptr;
    m_cursorRow = 0;
    m_swapManager->Reset();
}

void TemporaryTable::SetDataNeeded(korva_uint16, bool) {}

bool TemporaryTable::GetDataNeeded(korva_uint16)
{
    return true;
}

RowBlock* TemporaryTable::CheckAccess(korva_uint16 in_column)
{
    if (nullptr == m_cursorBlock)
    {
        ThrowRowStoreError("CannotAccessDataWithCursor");
    }
    // The limit is the table's own columns, so callers cannot reach the bookmark column that the
    // row layout adds.
    if (in_column >= m_info->m_columns->GetColumnCount())
    {
        ThrowRowStoreInvalidArgument(SOURCE_NAME, __LINE__);
    }
    return m_cursorBlock;
}

bool TemporaryTable::IsKeptBeyondCell(RowBlock* in_block, korva_uint16 in_column)
{
    TemporaryTableInfo& info = *m_info;
    if ((nullptr == info.m_longDataCacheTable) || !info.m_longDataCacheTable->HasCachedValues() ||
        (0 > info.m_bookmarkColumnNumber))
    {
        return false;
    }
    const char* cell = in_block->GetCell(in_column);
    if (0 == cell[0])
    {
        return false;
    }
    korva_uint32 stored = 0;
    std::memcpy(&stored, cell + RowBlockProperties::FIXED_HEADER, sizeof(stored));
    const ColumnProperties& slot = m_swapManager->GetLayout().m_columns[in_column];
    // A stored length below the cell's capacity proves that the value fitted. A full cell may hold
    // an exact fit or a cut value, so the cache must be asked: with room for 100 bytes, 99 ends
    // here and 100 goes on.
    if (stored < slot.m_width - RowBlockProperties::VARIABLE_HEADER)
    {
        return false;
    }
    // A row none of whose values went to the cache has no bookmark.
    const korva_uint16 bookmarkColumn = static_cast<korva_uint16>(info.m_bookmarkColumnNumber);
    const char* bookmark = in_block->GetCell(bookmarkColumn);
    if (0 == bookmark[0])
    {
        return false;
    }
    const ColumnProperties& bookmarkSlot = m_swapManager->GetLayout().m_columns[bookmarkColumn];
    // This leaves the cache table on the row's cached values, which the RetrieveData call after a
    // true result relies on.
    info.m_longDataCacheTable->GotoBookmark(reinterpret_cast<const unsigned char*>(
        bookmark + (bookmarkSlot.m_isVariable ? RowBlockProperties::VARIABLE_HEADER
                                              : RowBlockProperties::FIXED_HEADER)));
    return info.m_longDataCacheTable->HasCachedValue(in_column);
}

bool TemporaryTable::RetrieveData(korva_uint16 in_column, SqlData* io_value, korva_int32 in_offset,
                                  korva_int32 in_maxSize)
{
    RowBlock* block = CheckAccess(in_column);
    const std::vector<korva_uint8>& flags = m_info->m_longDataFlags;
    // A flag vector shorter than the column list counts as LONG_DATA_NONE for the columns it
    // lacks.
    if ((flags.size() <= in_column) || (LONG_DATA_NONE == flags[in_column]))
    {
        return block->RetrieveData(in_column, io_value, in_offset, in_maxSize);
    }
    if (LONG_DATA_BEYOND_CELL == flags[in_column])
    {
        if (IsKeptBeyondCell(block, in_column))
        {
            return m_info->m_longDataCacheTable->RetrieveData(in_column, io_value, in_offset, in_maxSize);
        }
        return block->RetrieveData(in_column, io_value, in_offset, in_maxSize);
    }

    bool readFromRow = false;
    if ((0 <= in_offset) && (static_cast<korva_uint32>(in_offset) < s_maxCachedLOBSize))
    {
        if (block->RetrieveData(in_column, io_value, in_offset, in_maxSize))
        {
            return true;
        }
        if (io_value->IsNull())
        {
            return false;
        }
        // A last piece ending below 256 is the end of the value: 100 bytes read at offset 0 stop
        // here. One ending at 256 may have been cut, so even a value of exactly 256 bytes is read
        // again from the same in_offset.
        if (static_cast<korva_uint64>(in_offset) + io_value->GetLength() < s_maxCachedLOBSize)
        {
            return false;
        }
        readFromRow = true;
    }

    TemporaryTableInfo& info = *m_info;
    if (nullptr == info.m_bookmarkValue)
    {
        // No source to read the rest from: the row's part is all there is. A read that starts
        // past it gets an empty piece rather than a NULL for a value that is not NULL.
        if (!readFromRow)
        {
            io_value->SetNull(false);
            io_value->SetLength(0);
        }
        return false;
    }
    info.m_bookmarkValue->SetNull(false);
    block->RetrieveData(static_cast<korva_uint16>(info.m_bookmarkColumnNumber), info.m_bookmarkValue, 0,
                        info.m_bookmarkSize);
    // A cache table answers alone, without RetrieveDataFromSource, and must first be put on the
    // row's bookmark.
    if (nullptr != info.m_longDataCacheTable)
    {
        info.m_longDataCacheTable->GotoBookmark(
            static_cast<const unsigned char*>(info.m_bookmarkValue->GetBuffer()));
        return info.m_longDataCacheTable->RetrieveData(in_column, io_value, in_offset, in_maxSize);
    }
    return RetrieveDataFromSource(in_column, io_value, in_offset, in_maxSize);
}

void TemporaryTable::MarkCell(korva_uint16) {}

DSIResultType TemporaryTable::GetResultType()
{
    return DSI_RESULT_SET;
}

bool TemporaryTable::HasRowCount()
{
    return true;
}

korva_uint32 TemporaryTable::GetRowCount()
{
    return static_cast<korva_uint32>(m_swapManager->GetRowCount());
}

IColumns* TemporaryTable::GetSelectColumns()
{
    return m_info->m_columns;
}

void TemporaryTable::SetCursorType(DSICursorType) {}

void TemporaryTable::SetFetchRowsetSize(korva_uint32) {}

bool TemporaryTable::MoveNext(korva_int64 in_count)
{
    if (in_count < 0)
    {
        ThrowRowStoreError("TempTableTraverseDirNotSupported");
    }
    const korva_uint64 rowCount = m_swapManager->GetRowCount();
    for (korva_int64 step = 0; step < in_count; ++step)
    {
        // No cursor block means the cursor stands before row 0, so the first step lands there:
        // with 3 rows, a count of 2 ends on row 1. An empty table falls to the next test and
        // returns false.
        if ((nullptr == m_cursorBlock) && (0 != rowCount))
        {
            m_cursorRow = 0;
        }
        else if (m_cursorRow + 1 >= rowCount)
        {
            // A failed move keeps the steps already taken: from row 0 of 3, a count of 5 ends on
            // row 2.
            return false;
        }
        else
        {
            ++m_cursorRow;
        }
        m_swapManager->MoveToRow(m_cursorBlock, m_cursorRow);
    }
    return true;
}

bool TemporaryTable::MovePrior(korva_int64 in_count)
{
    if (in_count < 0)
    {
        ThrowRowStoreError("TempTableTraverseDirNotSupported");
    }
    // A zero count succeeds even without a cursor, so it is tested before the block.
    if (0 == in_count)
    {
        return true;
    }
    if (nullptr == m_cursorBlock)
    {
        return false;
    }
    for (korva_int64 step = 0; step < in_count; ++step)
    {
        if (0 == m_cursorRow)
        {
            return false;
        }
        --m_cursorRow;
        m_swapManager->MoveToRow(m_cursorBlock, m_cursorRow);
    }
    return true;
}

bool TemporaryTable::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    const korva_uint64 rowCount = m_swapManager->GetRowCount();
    switch (in_direction)
    {
    case DSI_DIR_FIRST:
        m_cursorRow = 0;
        if (0 == rowCount)
        {
            m_cursorBlock = nullptr;
            return false;
        }
        m_swapManager->MoveToRow(m_cursorBlock, m_cursorRow);
        return true;
    case DSI_DIR_LAST:
        m_cursorRow = rowCount - 1;
        if (0 == rowCount)
        {
            m_cursorBlock = nullptr;
            return false;
        }
        m_swapManager->MoveToRow(m_cursorBlock, m_cursorRow);
        return true;
    case DSI_DIR_NEXT:
        return MoveNext(1);
    case DSI_DIR_PRIOR:
        return MovePrior(1);
    case DSI_DIR_ABSOLUTE:
        if (in_offset < 0)
        {
            ThrowRowStoreError("TempTableTraverseDirNotSupported");
        }
        if (static_cast<korva_uint64>(in_offset) < rowCount)
        {
            m_cursorRow = static_cast<korva_uint64>(in_offset);
            m_swapManager->MoveToRow(m_cursorBlock, m_cursorRow);
            return true;
        }
        // An offset past the end leaves the cursor on the last row, and MoveNext then returns
        // false: with 5 rows, offset 7 ends on row 4.
        Move(DSI_DIR_LAST, 0);
        return MoveNext(1);
    case DSI_DIR_RELATIVE:
        if (in_offset < 0)
        {
            // Widening before the negation keeps the lowest korva_int32 value from overflowing.
            return MovePrior(-static_cast<korva_int64>(in_offset));
        }
        return MoveNext(in_offset);
    }
    ThrowRowStoreError("TempTableTraverseDirNotSupported");
}

void TemporaryTable::AppendRow(bool in_moveCursor)
{
    RowBlock* block = m_swapManager->AppendRow();
    // Without in_moveCursor, WriteData still goes to the old cursor row, so a caller filling the
    // new row must pass true.
    if (in_moveCursor)
    {
        m_cursorBlock = block;
        m_cursorRow = m_swapManager->GetRowCount();
    }
    if (m_appendsCacheRows && (nullptr != m_info->m_longDataCacheTable))
    {
        m_info->m_longDataCacheTable->AppendRow(in_moveCursor);
    }
}

bool TemporaryTable::WriteData(korva_uint16 in_column, SqlData* in_value, korva_uint32 in_offset)
{
    RowBlock* block = CheckAccess(in_column);
    const std::vector<korva_uint8>& flags = m_info->m_longDataFlags;
    if ((flags.size() <= in_column) || (LONG_DATA_NONE == flags[in_column]) || in_value->IsNull())
    {
        return block->WriteData(in_column, in_value, in_offset);
    }
    if (LONG_DATA_BEYOND_CELL == flags[in_column])
    {
        // The row keeps the first bytes, which order and hash the value until they are equal.
        if (!block->WriteData(in_column, in_value, in_offset))
        {
            return false;
        }
        // The cell cut the value. Only a write at offset 0 is offered to KeepWholeValue, and the
        // result is false when that keeps it; a cut piece at a later offset reports true.
        return (0 != in_offset) || !KeepWholeValue(in_column, in_value);
    }
    // Pieces starting at 256 or later leave the row alone. An earlier one goes to both places, and
    // the row's cut result is dropped because the hook receives the whole piece.
    if (in_offset < s_maxCachedLOBSize)
    {
        block->WriteData(in_column, in_value, in_offset);
    }
    WriteDataToCacheFromSource(in_column, in_column, in_value, in_offset);
    return false;
}

bool TemporaryTable::RetrieveDataFromSource(korva_uint16, SqlData*, korva_int32, korva_int32)
{
    return false;
}

void TemporaryTable::WriteDataToCacheFromSource(korva_uint16, korva_uint16, SqlData*, korva_uint32) {}

bool TemporaryTable::KeepWholeValue(korva_uint16, SqlData*)
{
    return false;
}

void TemporaryTable::ReplaceSwapManager(SwapManager* in_swapManager)
{
    // The block belongs to the store being replaced, so the cursor must be placed again before the
    // next read or write. Passing the current store only clears the cursor.
    m_cursorBlock = nullptr;
    m_cursorRow = 0;
    if (in_swapManager != m_swapManager.get())
    {
        // Not deleted here: the sort that made the new store owns the old one and deletes it.
        static_cast<void>(m_swapManager.release());
        m_swapManager.reset(in_swapManager);
    }
}
} // namespace DSI
} // namespace Korva
