/*
 * Reads an operand once into a temporary table indexed by computed key values, and finds its rows
 * by key. SetIndex has to come before Open, which hands the key lists to the new table. The first
 * Seek streams: SeekMove stores operand rows until one matches, and DoMove carries on from there.
 * A later Seek first stores the remaining rows and then uses the index. A few flags, chiefly
 * m_isBuilt, m_isExhausted and m_hasRow, decide whether moves and reads go to the operand, to the
 * table or nowhere.
 */
#include "sqlengine/ETree/Relational/ETIndexedResult.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "dsi/Data/IColumn.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/TemporaryTable.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETIndexUtils.h"
#include "sqlengine/ETree/Relational/ETRelationalRetriever.h"
#include "sqlengine/ETree/Value/ETValueExpr.h"
#include "sqlengine/Execution/ETIndexComparator.h"
#include "sqlengine/Execution/ETIndexedTemporaryTable.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_INDEXED_RESULT_SOURCE = "ETree/Relational/ETIndexedResult";
// Row blocks of the table: 1 MiB each. Under the default memory strategy a table keeps at most a
// quarter of the row store's budget resident (at least 16 blocks), so that a join's few indexed
// tables share the budget and a large one does not swap while memory is free.
const korva_uint32 ET_INDEXED_RESULT_BLOCK_SIZE = 1048576;
const korva_uint64 ET_INDEXED_RESULT_MIN_RESIDENT_BLOCKS = 16;
const korva_uint64 ET_INDEXED_RESULT_BUDGET_SHARE = 4;

// Example: a budget of 1 GiB gives 256 blocks of 1 MiB, a quarter of it; a budget of 32 MiB would
// give 8, so the minimum of 16 applies.
korva_uint64 IndexedResultResidentBlocks()
{
    const korva_uint64 budget = DSI::MemoryManager::GetInstance()->GetMemoryLimit();
    return std::max(ET_INDEXED_RESULT_MIN_RESIDENT_BLOCKS,
                    budget / ET_INDEXED_RESULT_BUDGET_SHARE / ET_INDEXED_RESULT_BLOCK_SIZE);
}
} // namespace

ETIndexedResult::ETIndexedResult(Support::AutoPtr<ETRelationalExpr> in_operand,
                                 AERelationalExpr* in_operandNode, DSIExtCustomBehaviorProvider* in_provider,
                                 bool in_isOuterJoin)
    : ETUnaryRelationalExpr(in_operand), m_provider(in_provider), m_comparator(nullptr), m_seekKey(nullptr),
      m_seekType(DSIEXT_SEEK_EQUAL), m_operandColumnCount(m_operand->GetColumnCount()), m_isExhausted(false),
      m_isOuterJoin(in_isOuterJoin), m_hasRow(true), m_isBuilt(false), m_isFirstSeekDone(false)
{
    if (nullptr == in_operandNode)
    {
        PSThrow::InvalidArgument(ET_INDEXED_RESULT_SOURCE, __LINE__);
    }
    // Kept columns are renumbered without gaps in operand order: if only columns 1 and 4 of five
    // are needed, m_neededColumns is {1, 4} and m_columnMap sends 1 to 0 and 4 to 1.
    for (korva_uint16 column = 0; column < m_operandColumnCount; ++column)
    {
        if (m_operand->GetDataNeeded(column))
        {
            m_columnMap[column] = static_cast<korva_uint16>(m_neededColumns.size());
            m_neededColumns.push_back(column);
        }
    }
    m_columns.Attach(in_operandNode->GetAsQueryOperation()->CreateResultSetColumns(m_neededColumns));
    SetCachesSubtree();
}

ETIndexedResult::~ETIndexedResult() {}

void ETIndexedResult::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitIndexedResult(this);
}

ETNodeType ETIndexedResult::GetNodeType() const
{
    return ET_NT_INDEXED_RESULT;
}

Support::korva_wstring ETIndexedResult::GetLogString() const
{
    return Support::korva_wstring("ETIndexedResult");
}

void ETIndexedResult::SetIndex(const std::vector<ETValueExpr*>& in_keys,
                               const std::vector<Support::SqlTypeMetadata*>& in_types,
                               const std::vector<DSI::DSIColumnMetadata*>& in_columns)
{
    // The lengths are checked before anything is stored, so a refused call changes nothing. The
    // lists are appended to, so a second call adds segments to the key instead of replacing it.
    if ((in_keys.size() != in_types.size()) || (in_keys.size() != in_columns.size()))
    {
        PSThrow::InvalidArgument(ET_INDEXED_RESULT_SOURCE, __LINE__);
    }
    m_keys.insert(m_keys.end(), in_keys.begin(), in_keys.end());
    m_keyTypes.insert(m_keyTypes.end(), in_types.begin(), in_types.end());
    m_keyColumns.insert(m_keyColumns.end(), in_columns.begin(), in_columns.end());
}

void ETIndexedResult::Close()
{
    // SeekMove closes the operand itself after the last row, so it may already be closed here.
    if (m_operand->IsOpen())
    {
        m_operand->Close();
    }
    m_table.Attach(nullptr);
    m_comparator = nullptr;
    m_isBuilt = false;
    m_isFirstSeekDone = false;
    m_isExhausted = false;
}

bool ETIndexedResult::IsOpen() const
{
    // The table marks the node as open, because the operand is closed as soon as the table is
    // complete.
    return !m_table.IsNull();
}

void ETIndexedResult::Reset()
{
    // Every pass over the table starts with a seek, which positions it.
    m_isExhausted = false;
    m_hasRow = false;
}

void ETIndexedResult::Open(DSI::DSICursorType)
{
    if (!m_table.IsNull())
    {
        return;
    }
    m_operand->Open(DSI::DSI_FORWARD_ONLY);
    m_table.Attach(ETIndexUtils::CreateTable(m_columns.Get(), m_operand.Get(), ET_INDEXED_RESULT_BLOCK_SIZE,
                                             IndexedResultResidentBlocks()));
    // The map leads from operand column to table column, while SetMappedIndex takes the table
    // column first: the pair 4 to 1 becomes SetMappedIndex(1, 4).
    for (const std::pair<const korva_uint16, korva_uint16>& entry : m_columnMap)
    {
        if (m_columns->GetColumn(entry.second)->GetMetadata()->IsLOBType())
        {
            m_table->SetMappedIndex(entry.second, entry.first);
        }
    }
    m_comparator = m_table->SetIndexToCreate(m_keyTypes, m_keyColumns, m_provider);
    if (m_requests.empty())
    {
        m_requests.resize(m_neededColumns.size());
        ETRelationalRetriever::InitDataRequests(m_columns.Get(), m_requests);
        for (Support::SqlTypeMetadata* type : m_keyTypes)
        {
            ETDataRequest request;
            request.CreateSqlData(type, true);
            request.SetMaxSize(type->IsLOBType()
                                   ? static_cast<korva_int32>(DSI::TemporaryTable::GetMaxCachedLOBSize())
                                   : -1);
            m_keyRequests.push_back(request);
        }
    }
    m_isBuilt = false;
    m_isFirstSeekDone = false;
    m_isExhausted = false;
    m_hasRow = false;
}

DSI::IColumn* ETIndexedResult::GetColumn(korva_uint16 in_column)
{
    auto found = m_columnMap.find(in_column);
    if (m_columnMap.end() == found)
    {
        PSThrow::InvalidArgument(ET_INDEXED_RESULT_SOURCE, __LINE__);
    }
    return m_columns->GetColumn(found->second);
}

DSI::IColumns* ETIndexedResult::GetColumns()
{
    // Holds just the kept columns under their table numbers, whereas GetColumn and GetColumnCount
    // go by the operand's: with 2 of 5 columns kept, this has 2 entries and the count is 5.
    return m_columns.Get();
}

korva_uint16 ETIndexedResult::GetColumnCount() const
{
    return m_operandColumnCount;
}

bool ETIndexedResult::GetDataNeeded(korva_uint16 in_column)
{
    return m_columnMap.end() != m_columnMap.find(in_column);
}

korva_int32 ETIndexedResult::GetRowCount()
{
    return m_table.IsNull() ? -1 : static_cast<korva_int32>(m_table->GetRowCount());
}

bool ETIndexedResult::IsOffsetSupported()
{
    return false;
}

bool ETIndexedResult::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    // Without a row, the padding of an outer join reads NULL for any operand column, even one that
    // was not kept, since the column map is not consulted yet. An inner join's read, or a column
    // out of range, raises instead.
    if (!m_hasRow)
    {
        if (!m_isOuterJoin || (in_column >= m_operandColumnCount))
        {
            PSThrow::InvalidArgument(ET_INDEXED_RESULT_SOURCE, __LINE__);
        }
        io_request.GetSqlData()->SetNull(true);
        return false;
    }
    if (IsStreaming())
    {
        // While the table fills, the operand stands on the row just written.
        return m_operand->RetrieveData(in_column, io_request);
    }
    auto found = m_columnMap.find(in_column);
    if (m_columnMap.end() == found)
    {
        PSThrow::InvalidArgument(ET_INDEXED_RESULT_SOURCE, __LINE__);
    }
    return m_table->RetrieveData(found->second, io_request.GetSqlData(), io_request.GetOffset(),
                                 io_request.GetMaxSize());
}

korva_uint16 ETIndexedResult::GetBookmarkSize()
{
    return sizeof(korva_uint32);
}

void ETIndexedResult::GetBookmark(unsigned char* out_bookmark)
{
    const korva_uint32 row = m_table->GetCurrentRow();
    std::memcpy(out_bookmark, &row, sizeof(row));
}

bool ETIndexedResult::GotoBookmark(const unsigned char* in_bookmark)
{
    korva_int32 row = 0;
    std::memcpy(&row, in_bookmark, sizeof(row));
    // The row itself, not the index order that the indexed table's own moves follow.
    m_hasRow = m_table->ETTemporaryTable::Move(DSI::DSI_DIR_ABSOLUTE, row);
    return m_hasRow;
}

bool ETIndexedResult::IsStreaming() const
{
    return !m_isBuilt && !m_table.IsNull() && m_operand->IsOpen();
}

bool ETIndexedResult::Seek(const DSIExtIndexKey& in_key, DSIExtSeekType in_seekType)
{
    m_isExhausted = false;
    // Only the address is kept. SeekMove compares with it again on every streaming move, so the
    // caller must leave the key alive and unchanged until its next seek.
    m_seekKey = &in_key;
    m_seekType = in_seekType;
    if (IsStreaming())
    {
        // Example: operand keys arrive as 3, 5, 7 and equality seeks ask for 5 and then 3. The
        // first seek stores 3 and 5 and returns at 5; the second stores 7 and then finds 3 through
        // the index, which streaming on would have missed.
        if (!m_isFirstSeekDone)
        {
            m_isFirstSeekDone = true;
            m_hasRow = SeekMove(true);
            return m_hasRow;
        }
        // A later key may match rows the first pass has already stored: complete the table first.
        SeekMove(false);
        // Completing the table has set this flag; left set, it would make DoMove refuse the rows
        // that follow the one sought here.
        m_isExhausted = false;
    }
    m_hasRow = m_table->Seek(in_key, in_seekType);
    return m_hasRow;
}

bool ETIndexedResult::SeekMove(bool in_compare)
{
    const ETMoveRequest next(DSI::DSI_DIR_NEXT, 1);
    while (m_operand->Move(next))
    {
        m_table->AppendRow(true);
        for (size_t i = 0; i < m_requests.size(); ++i)
        {
            ETDataRequest& request = m_requests[i];
            // The request is reused for every row, so a NULL left by the previous row is cleared
            // before the read.
            request.GetSqlData()->SetNull(false);
            m_operand->RetrieveData(m_neededColumns[i], request);
            ETRelationalRetriever::WriteCell(m_table.Get(), static_cast<korva_uint16>(i),
                                             m_columns->GetColumn(static_cast<korva_uint16>(i)),
                                             request.GetSqlData(),
                                             static_cast<korva_uint32>(request.GetOffset()));
        }
        // The key expressions read this row through the operand (see RetrieveData).
        m_hasRow = true;
        // With m_hasRow still false, operand columns read here would give NULL for an outer join
        // and raise for an inner one.
        for (size_t j = 0; j < m_keys.size(); ++j)
        {
            ETDataRequest& request = m_keyRequests[j];
            request.GetSqlData()->SetNull(false);
            m_keys[j]->RetrieveData(request);
            m_table->WriteIndexData(static_cast<korva_uint16>(j), request.GetSqlData());
        }
        if (!in_compare || (nullptr == m_seekKey))
        {
            continue;
        }
        // The row's key is the first argument, so a positive order means that it lies after the
        // sought key: with GREATER_OR_EQUAL and 5 sought, a row keyed 7 matches, while one keyed 3
        // is stored but passed over.
        const korva_int32 order = m_comparator->Compare(m_table->GetCurrentKey(), m_seekKey);
        const bool matches = ((DSIEXT_SEEK_EQUAL == m_seekType) && (0 == order)) ||
                             ((DSIEXT_SEEK_GREATER == m_seekType) && (order > 0)) ||
                             ((DSIEXT_SEEK_GREATER_OR_EQUAL == m_seekType) && (order >= 0));
        if (matches)
        {
            return true;
        }
    }
    // Closing the operand and setting m_isBuilt end the streaming, so reads and moves go to the
    // table from here on.
    m_operand->Close();
    m_isBuilt = true;
    m_table->OnFinishedInsertion();
    // Rows that match were handed out as they arrived; the flag keeps DoMove from walking the
    // table and returning them a second time.
    m_isExhausted = true;
    m_hasRow = false;
    if (in_compare && ((DSIEXT_SEEK_FIRST == m_seekType) || (DSIEXT_SEEK_FIRST_NOT_NULL == m_seekType) ||
                       (DSIEXT_SEEK_LAST == m_seekType)))
    {
        // These kinds need the whole index; every other kind compared each row as it came.
        m_isExhausted = false;
        m_hasRow = m_table->Seek(*m_seekKey, m_seekType);
        return m_hasRow;
    }
    return false;
}

bool ETIndexedResult::DoMove(const ETMoveRequest& in_request)
{
    // Holds until a Seek, Reset or Close clears the flag.
    if (m_isExhausted)
    {
        m_hasRow = false;
        return false;
    }
    // Streaming returns the next match in the operand's own order and does not look at the kind of
    // move asked for; only the completed table honours the request.
    if (IsStreaming())
    {
        m_hasRow = SeekMove(true);
        return m_hasRow;
    }
    m_hasRow = m_table->Move(in_request.m_moveType, in_request.m_offset);
    return m_hasRow;
}

} // namespace SQLEngine
} // namespace Korva
