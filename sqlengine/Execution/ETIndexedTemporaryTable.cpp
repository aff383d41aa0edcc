/*
 * Builds an index while rows are appended to a temporary table, then reads the rows through it.
 * SetIndexToCreate comes first; each AppendRow is followed by WriteIndexData for that row's key
 * columns, and OnFinishedInsertion ends the loading before Seek and Move are used. As key values
 * arrive after their row, the latest key stays pending until the next append or the end. Without
 * an index, appending and moving are those of the base table.
 */
#include "sqlengine/Execution/ETIndexedTemporaryTable.h"

#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "sqlengine/Execution/ETIndexComparator.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/Execution/ETTemporaryIndexFactory.h"
#include "support/TypedDataWrapper/SqlData.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;

ETIndexedTemporaryTable::ETIndexedTemporaryTable(Support::AutoPtr<TemporaryTableInfo> in_info,
                                                 ETRelationalExpr* in_source, korva_uint8 in_bytesPerWideChar,
                                                 korva_uint32 in_blockSize, ISwapAssistant* in_assistant)
    : ETTemporaryTable(in_info, in_source, in_bytesPerWideChar, in_blockSize, in_assistant),
      m_keyColumnCount(0), m_hasPendingKey(false)
{
}

ETIndexedTemporaryTable::~ETIndexedTemporaryTable()
{
    ClearPending();
}

void ETIndexedTemporaryTable::ClearPending()
{
    if (nullptr == m_pendingKey)
    {
        return;
    }
    // The bytes are the buffers', not the key's.
    for (korva_uint32 i = 0; i < m_pendingKey->GetSegmentCount(); ++i)
    {
        m_pendingKey->GetSegmentToWrite(i) = DSIExtIndexKey::Segment(nullptr, 0);
    }
    m_pendingKey.reset();
    m_hasPendingKey = false;
}

ETIndexComparator*
ETIndexedTemporaryTable::SetIndexToCreate(const std::vector<Support::SqlTypeMetadata*>& in_keyTypes,
                                          const std::vector<DSIColumnMetadata*>& in_keyColumns,
                                          DSIExtCustomBehaviorProvider* in_provider)
{
    // Built before any member changes, so a constructor that throws leaves the earlier setup
    // intact.
    Support::AutoPtr<ETIndexComparator> comparator(
        new ETIndexComparator(in_keyTypes, in_keyColumns, in_provider));
    m_keyColumnCount = static_cast<korva_uint16>(in_keyTypes.size());
    // Taken before the comparator is handed to the index; the caller may use the returned pointer
    // but must not delete it.
    ETIndexComparator* kept = comparator.Get();
    ClearPending();
    m_pendingKey.reset(new DSIExtIndexKey(
        new std::vector<DSIExtIndexKey::Segment>(m_keyColumnCount, DSIExtIndexKey::Segment(nullptr, 0))));
    m_buffers.clear();
    m_buffers.resize(m_keyColumnCount);
    m_capacities.assign(m_keyColumnCount, 0);
    m_index = ETTemporaryIndexFactory::CreateIndexImpl();
    m_index->SetKeyComparator(comparator);
    return kept;
}

void ETIndexedTemporaryTable::WriteIndexData(korva_uint16 in_keyColumn, Support::SqlData* in_value)
{
    // Values are accepted only while a row's key is pending, that is, after AppendRow and before
    // the key is inserted.
    if (!m_hasPendingKey || (in_keyColumn >= m_keyColumnCount))
    {
        ThrowETInvalidArgument("ETIndexedTemporaryTable", __LINE__);
    }
    DSIExtIndexKey::Segment& segment = m_pendingKey->GetSegmentToWrite(in_keyColumn);
    if (in_value->IsNull())
    {
        segment = DSIExtIndexKey::Segment(nullptr, 0);
        return;
    }
    const korva_uint32 length = in_value->GetLength();
    // A non-NULL empty value still needs bytes to tell it from NULL.
    const korva_uint32 needed = (0 == length) ? 1 : length;
    // Buffers are reused from row to row and only grow: lengths 10, 4 and 12 allocate 10 bytes,
    // reuse them, then allocate 12.
    if (m_capacities[in_keyColumn] < needed)
    {
        // Cleared first so that the segment never points at the buffer being freed.
        segment = DSIExtIndexKey::Segment(nullptr, 0);
        m_buffers[in_keyColumn].reset(new unsigned char[needed]);
        m_capacities[in_keyColumn] = needed;
    }
    if (0 != length)
    {
        std::memcpy(m_buffers[in_keyColumn].get(), in_value->GetBuffer(), length);
    }
    // An empty value gets a non-null pointer with length 0, which the comparator tells apart from
    // NULL.
    segment = DSIExtIndexKey::Segment(m_buffers[in_keyColumn].get(), length);
}

DSIExtIndexKey* ETIndexedTemporaryTable::GetCurrentKey()
{
    return m_hasPendingKey ? m_pendingKey.get() : nullptr;
}

void ETIndexedTemporaryTable::InsertIndexKey()
{
    if (!m_hasPendingKey || (0 == m_swapManager->GetRowCount()))
    {
        return;
    }
    // The pending key belongs to the last row appended: with 5 rows stored, it is entered for row
    // 4.
    m_index->Insert(*m_pendingKey, static_cast<korva_uint32>(m_swapManager->GetRowCount() - 1));
    m_hasPendingKey = false;
}

void ETIndexedTemporaryTable::AppendRow(bool in_moveCursor)
{
    if (!m_index.IsNull())
    {
        // This must precede the base append, after which the last row number would be the new
        // row's.
        InsertIndexKey();
        // Key columns not written are NULL.
        for (korva_uint16 i = 0; i < m_keyColumnCount; ++i)
        {
            m_pendingKey->GetSegmentToWrite(i) = DSIExtIndexKey::Segment(nullptr, 0);
        }
    }
    ETTemporaryTable::AppendRow(in_moveCursor);
    // Set after the base append, so that a row that could not be added does not get a pending key.
    m_hasPendingKey = !m_index.IsNull();
}

void ETIndexedTemporaryTable::OnFinishedInsertion()
{
    if (m_index.IsNull())
    {
        return;
    }
    // No further append follows the last row, so its key is inserted here, before the index is
    // told that loading is over.
    InsertIndexKey();
    m_index->OnFinishedInsertion();
}

bool ETIndexedTemporaryTable::Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType)
{
    korva_uint32 row = 0;
    if (m_index.IsNull() || !m_index->Seek(in_key, in_seekType, row))
    {
        return false;
    }
    // The base Move is named explicitly because this class's own Move would step the index instead
    // of going to the row found.
    return ETTemporaryTable::Move(DSI_DIR_ABSOLUTE, static_cast<korva_int32>(row));
}

bool ETIndexedTemporaryTable::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    if (m_index.IsNull())
    {
        return ETTemporaryTable::Move(in_direction, in_offset);
    }
    korva_uint32 row = 0;
    // Each call takes the next entry from the index, whatever direction and offset are passed, so
    // rows come in the index's sequence and not in the stored one.
    if (!m_index->Next(row))
    {
        return false;
    }
    return ETTemporaryTable::Move(DSI_DIR_ABSOLUTE, static_cast<korva_int32>(row));
}
} // namespace SQLEngine
} // namespace Korva
