#include "sqlengine/Execution/ETIndexedTemporaryTable.h"

#include "dsi/SwapManager.h"
#include "dsi/TemporaryTableInfo.h"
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
      m_pendingSegments(nullptr), m_keyColumnCount(0)
{
}

ETIndexedTemporaryTable::~ETIndexedTemporaryTable()
{
    ClearPending();
}

void ETIndexedTemporaryTable::ClearPending()
{
    if (nullptr == m_pendingSegments)
    {
        return;
    }
    for (DSIExtIndexKey::Segment& segment : *m_pendingSegments)
    {
        delete[] segment.first;
    }
    delete m_pendingSegments;
    m_pendingSegments = nullptr;
}

ETIndexComparator*
ETIndexedTemporaryTable::SetIndexToCreate(const std::vector<Support::SqlTypeMetadata*>& in_keyTypes,
                                          const std::vector<DSIColumnMetadata*>& in_keyColumns,
                                          DSIExtCustomBehaviorProvider* in_provider)
{
    Support::AutoPtr<ETIndexComparator> comparator(
        new ETIndexComparator(in_keyTypes, in_keyColumns, in_provider));
    m_keyColumnCount = static_cast<korva_uint16>(in_keyTypes.size());
    ETIndexComparator* kept = comparator.Get();
    m_index = ETTemporaryIndexFactory::CreateIndexImpl();
    m_index->SetKeyComparator(comparator);
    return kept;
}

void ETIndexedTemporaryTable::WriteIndexData(korva_uint16 in_keyColumn, Support::SqlData* in_value)
{
    if ((nullptr == m_pendingSegments) || (in_keyColumn >= m_pendingSegments->size()))
    {
        ThrowETInvalidArgument("ETIndexedTemporaryTable", __LINE__);
    }
    DSIExtIndexKey::Segment& segment = (*m_pendingSegments)[in_keyColumn];
    delete[] segment.first;
    segment = DSIExtIndexKey::Segment(nullptr, 0);
    if (in_value->IsNull())
    {
        return;
    }
    const korva_uint32 length = in_value->GetLength();
    // A non-NULL empty value still needs bytes to tell it from NULL.
    unsigned char* bytes = new unsigned char[(0 == length) ? 1 : length];
    if (0 != length)
    {
        std::memcpy(bytes, in_value->GetBuffer(), length);
    }
    segment = DSIExtIndexKey::Segment(bytes, length);
}

DSIExtIndexKey* ETIndexedTemporaryTable::GetCurrentKey()
{
    if ((nullptr == m_currentKey) && (nullptr != m_pendingSegments))
    {
        m_currentKey.reset(new DSIExtIndexKey(m_pendingSegments));
        m_pendingSegments = nullptr;
    }
    return m_currentKey.get();
}

void ETIndexedTemporaryTable::InsertIndexKey()
{
    const korva_uint64 rowCount = m_swapManager->GetRowCount();
    if ((0 == rowCount) || ((nullptr == m_currentKey) && (nullptr == m_pendingSegments)))
    {
        return;
    }
    Support::AutoPtr<DSIExtIndexKey> key((nullptr != m_currentKey) ? m_currentKey.release()
                                                                   : new DSIExtIndexKey(m_pendingSegments));
    m_pendingSegments = nullptr;
    m_index->Insert(key, static_cast<korva_uint32>(rowCount - 1));
}

void ETIndexedTemporaryTable::AppendRow(bool in_moveCursor)
{
    if (!m_index.IsNull())
    {
        InsertIndexKey();
        ClearPending();
        m_pendingSegments = new Segments(m_keyColumnCount, DSIExtIndexKey::Segment(nullptr, 0));
    }
    ETTemporaryTable::AppendRow(in_moveCursor);
}

void ETIndexedTemporaryTable::OnFinishedInsertion()
{
    if (m_index.IsNull())
    {
        return;
    }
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
    return ETTemporaryTable::Move(DSI_DIR_ABSOLUTE, static_cast<korva_int32>(row));
}

bool ETIndexedTemporaryTable::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    if (m_index.IsNull())
    {
        return ETTemporaryTable::Move(in_direction, in_offset);
    }
    korva_uint32 row = 0;
    if (!m_index->Next(row))
    {
        return false;
    }
    return ETTemporaryTable::Move(DSI_DIR_ABSOLUTE, static_cast<korva_int32>(row));
}
} // namespace SQLEngine
} // namespace Korva
