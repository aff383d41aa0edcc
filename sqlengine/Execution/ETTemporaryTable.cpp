/*
 * Links a row of a temporary table to long values kept outside its cells by storing a bookmark in
 * one of the row's columns. The bookmark leads to a row of the long data cache table or, without
 * such a table, to a position in the source expression, which is moved back there to read the
 * value. Both write paths end in the same bookmark step, which remembers the last row served so
 * that consecutive values of one row share one bookmark.
 */
#include "sqlengine/Execution/ETTemporaryTable.h"

#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "sqlengine/ETree/ETDataRequest.h"
#include "sqlengine/ETree/Relational/ETRelationalExpr.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;

namespace
{
// Means that no row has its bookmark yet; as the largest 64-bit value it stays clear of real row
// numbers.
constexpr korva_uint64 NO_ROW = ~static_cast<korva_uint64>(0);
}

ETTemporaryTable::ETTemporaryTable(Support::AutoPtr<TemporaryTableInfo> in_info, ETRelationalExpr* in_source,
                                   korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize,
                                   ISwapAssistant* in_assistant)
    : TemporaryTable(in_info, GetMaxCachedLOBSize(), in_bytesPerWideChar, in_blockSize, in_assistant),
      m_source(in_source), m_bookmarkRow(NO_ROW)
{
}

void ETTemporaryTable::CloseCursor()
{
    // The rows are gone: a refilled row of the same number still needs its bookmark.
    m_bookmarkRow = NO_ROW;
    TemporaryTable::CloseCursor();
}

void ETTemporaryTable::SetMappedIndex(korva_uint16 in_column, korva_uint16 in_sourceColumn)
{
    m_columnMap.insert(std::make_pair(in_column, in_sourceColumn));
}

korva_uint16 ETTemporaryTable::MapColumn(korva_uint16 in_column, korva_uint16 in_default) const
{
    auto found = m_columnMap.find(in_column);
    return (m_columnMap.end() == found) ? in_default : found->second;
}

bool ETTemporaryTable::RetrieveDataFromSource(korva_uint16 in_column, Support::SqlData* io_value,
                                              korva_int32 in_offset, korva_int32 in_maxSize)
{
    if (nullptr == m_source)
    {
        return false;
    }
    if (m_source->CanReopenAfterClose() && !m_source->IsOpen())
    {
        m_source->Open(DSI_FORWARD_ONLY);
    }
    // The bookmark comes from the shared buffer and is not read from the row here, so the buffer
    // must already hold the wanted row's bookmark.
    m_source->GotoBookmark(static_cast<const unsigned char*>(m_info->m_bookmarkValue->GetBuffer()));
    ETDataRequest request(io_value, in_offset, in_maxSize);
    return m_source->RetrieveData(MapColumn(in_column, in_column), request);
}

void ETTemporaryTable::WriteDataToCacheFromSource(korva_uint16 in_column, korva_uint16 in_sourceColumn,
                                                  Support::SqlData* in_value, korva_uint32 in_offset)
{
    TemporaryTableInfo& info = *m_info;
    // A table its owner fills keeps long values in a cache table of its own, without a source.
    if ((nullptr == m_source) && (nullptr == info.m_longDataCacheTable))
    {
        return;
    }
    // Only the call at offset 0 writes to the cache table; a call for a later offset goes straight
    // to the bookmark step, which returns at once if the row already has its bookmark.
    if ((nullptr != info.m_longDataCacheTable) && (0 == in_offset))
    {
        info.m_longDataCacheTable->WriteAllData(in_column, MapColumn(in_column, in_sourceColumn), in_value);
    }
    WriteBookmark();
}

bool ETTemporaryTable::KeepWholeValue(korva_uint16 in_column, Support::SqlData* in_value)
{
    TemporaryTableInfo& info = *m_info;
    // Without a bookmark value the row could not lead back to its cached value, so nothing is
    // stored and the result is false.
    if ((nullptr == info.m_longDataCacheTable) || (nullptr == info.m_bookmarkValue))
    {
        return false;
    }
    // The row's first value kept beyond its cell gives it a cache row, unless every row has one.
    if (!m_appendsCacheRows && (m_bookmarkRow != GetWrittenRow()))
    {
        info.m_longDataCacheTable->AppendRow(true);
    }
    info.m_longDataCacheTable->WriteValue(in_column, in_value);
    // Recording the row here is what stops its next long value from appending a second cache row.
    WriteBookmark();
    return true;
}

korva_uint64 ETTemporaryTable::GetWrittenRow() const
{
    // After an append with the cursor moved the cursor row is one past the row being written.
    const korva_uint64 rowCount = m_swapManager->GetRowCount();
    // With 5 rows and the cursor at 5 the result is 4; with the cursor at 2 it is 2.
    return (m_cursorRow >= rowCount) ? rowCount - 1 : m_cursorRow;
}

void ETTemporaryTable::WriteBookmark()
{
    TemporaryTableInfo& info = *m_info;
    const korva_uint64 row = GetWrittenRow();
    if ((m_bookmarkRow == row) || (nullptr == info.m_bookmarkValue))
    {
        return;
    }
    unsigned char* bookmark = static_cast<unsigned char*>(info.m_bookmarkValue->GetBuffer());
    if (nullptr != info.m_longDataCacheTable)
    {
        info.m_longDataCacheTable->GetBookmark(bookmark);
    }
    else
    {
        // The source is not null here: without a cache table, both callers return before this step
        // when they have no source.
        m_source->GetBookmark(bookmark);
    }
    info.m_bookmarkValue->SetNull(false);
    m_cursorBlock->WriteData(static_cast<korva_uint16>(info.m_bookmarkColumnNumber), info.m_bookmarkValue, 0);
    m_bookmarkRow = row;
}
} // namespace SQLEngine
} // namespace Korva
