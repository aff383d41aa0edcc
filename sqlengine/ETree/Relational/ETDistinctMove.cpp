/*
 * Collapses runs of equal keys by reading one row ahead. The keys of successive operand rows go
 * into two slots in turn, so the newest row can be compared with the one before it; when it
 * differs, the operand steps back and the slots flip back, leaving the finished run's last keys
 * current. RetrieveData normally serves key columns from that slot and the rest from the operand.
 * The operand must therefore deliver equal keys next to each other and be able to move to the
 * prior row.
 */
#include "sqlengine/ETree/Relational/ETDistinctMove.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Data/IColumn.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/ICellComparator.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <cstring>

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_DISTINCT_MOVE_SOURCE = "ETree/Relational/ETDistinctMove";
} // namespace

ETDistinctMove::ETDistinctMove(Support::AutoPtr<ETRelationalExpr> in_operand,
                               Support::AutoPtr<DSI::IColumns> in_keys,
                               const std::vector<korva_uint16>& in_keyColumns,
                               DSIExtDataEngineContext* in_context)
    : ETUnaryRelationalExpr(in_operand), m_listener(nullptr), m_runLength(0), m_keys(in_keys),
      m_keyColumns(in_keyColumns), m_isSlotSwitched(false), m_hasMoreRows(true), m_isPassingThrough(false)
{
    if (m_keys.IsNull() || (0 == m_keys->GetColumnCount()) ||
        (m_keys->GetColumnCount() != m_keyColumns.size()))
    {
        PSThrow::InvalidArgument(ET_DISTINCT_MOVE_SOURCE, __LINE__);
    }
    // The store's comparators tell duplicates apart as its WHERE compares values.
    DSIExtCustomBehaviorProvider* provider =
        (nullptr == in_context) ? nullptr : in_context->GetCustomBehaviorProvider();
    const size_t count = m_keyColumns.size();
    m_keyRequests.resize(count);
    m_slots[0].resize(count);
    m_slots[1].resize(count);
    for (korva_uint16 key = 0; key < count; ++key)
    {
        DSI::IColumn* column = m_keys->GetColumn(key);
        Support::SqlTypeMetadata* metadata = column->GetMetadata();
        m_keyRequests[key].CreateSqlData(metadata, true);
        m_keyRequests[key].SetMaxSize(-1);
        // Only equality is asked, so the NULL placement does not matter.
        m_comparators.emplace_back(
            ETKeySet::MakeCellComparator(metadata, column->GetCollatingSequence(), provider, false));
        // Marks the key types whose values may arrive in several pieces and are read back by
        // offset; the others are copied in one go.
        m_isVariableLength.push_back(metadata->IsCharacterType() || metadata->IsWideCharacterType() ||
                                     metadata->IsBinaryType());
    }
}

ETDistinctMove::~ETDistinctMove() {}

void ETDistinctMove::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitDistinctMove(this);
}

ETNodeType ETDistinctMove::GetNodeType() const
{
    return ET_NT_DISTINCT_MOVE;
}

Support::korva_wstring ETDistinctMove::GetLogString() const
{
    return Support::korva_wstring("ETDistinctMove");
}

void ETDistinctMove::Close()
{
    m_operand->Close();
    ResetThisOnly();
}

bool ETDistinctMove::IsOpen() const
{
    return m_operand->IsOpen();
}

void ETDistinctMove::Reset()
{
    m_operand->Reset();
    ResetThisOnly();
}

void ETDistinctMove::Open(DSI::DSICursorType in_cursorType)
{
    m_operand->Open(in_cursorType);
}

DSI::IColumn* ETDistinctMove::GetColumn(korva_uint16 in_column)
{
    return m_operand->GetColumn(in_column);
}

DSI::IColumns* ETDistinctMove::GetColumns()
{
    return m_operand->GetColumns();
}

korva_uint16 ETDistinctMove::GetColumnCount() const
{
    return m_operand->GetColumnCount();
}

korva_int32 ETDistinctMove::GetRowCount()
{
    return -1;
}

bool ETDistinctMove::IsOffsetSupported()
{
    return false;
}

// Leaves the operand, the listener and the pass-through setting untouched. Raising m_hasMoreRows
// is essential: after a finished scan it is false, and DoMove would refuse to start again.
void ETDistinctMove::ResetThisOnly()
{
    m_runLength = 0;
    for (std::vector<Cell>& slot : m_slots)
    {
        for (Cell& cell : slot)
        {
            cell.m_isNull = true;
            cell.m_bytes.clear();
        }
    }
    m_isSlotSwitched = false;
    m_hasMoreRows = true;
}

bool ETDistinctMove::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (m_isPassingThrough)
    {
        return m_operand->RetrieveData(in_column, io_request);
    }
    // Keys come from the slot because the operand may already have moved past the run, to its end.
    for (size_t key = 0; key < m_keyColumns.size(); ++key)
    {
        if (m_keyColumns[key] != in_column)
        {
            continue;
        }
        const Cell& cell = GetCurrentCache()[key];
        Support::SqlData* data = io_request.GetSqlData();
        if (cell.m_isNull)
        {
            data->SetNull(true);
            return false;
        }
        if (m_isVariableLength[key])
        {
            return DSI::DSITypeUtilities::OutputVarCharStringData(
                cell.m_bytes.data(), static_cast<korva_uint32>(cell.m_bytes.size()), data,
                io_request.GetOffset(), io_request.GetMaxSize());
        }
        // The copy takes its length from the cached key, so the request must carry data of the key
        // column's type.
        std::memcpy(data->GetBuffer(), cell.m_bytes.data(), cell.m_bytes.size());
        return false;
    }
    return m_operand->RetrieveData(in_column, io_request);
}

bool ETDistinctMove::MoveAndFetchData(const ETMoveRequest& in_request)
{
    // Flips before the move, so even a failed move leaves a flip for DoMove to undo.
    FlipCache();
    std::vector<Cell>& slot = GetCurrentCache();
    if (!m_operand->Move(in_request))
    {
        return false;
    }
    for (size_t key = 0; key < m_keyColumns.size(); ++key)
    {
        // The whole value is kept, so equality never rests on a cut piece.
        ETDataRequest& request = m_keyRequests[key];
        Support::SqlData* data = request.GetSqlData();
        Cell& cell = slot[key];
        cell.m_bytes.clear();
        korva_int32 offset = 0;
        bool hasMore = false;
        do
        {
            // The request is reused for every row, so a NULL left from an earlier one has to be
            // cleared first.
            data->SetNull(false);
            request.SetOffset(offset);
            hasMore = m_operand->RetrieveData(m_keyColumns[key], request);
            cell.m_isNull = data->IsNull();
            if (cell.m_isNull)
            {
                break;
            }
            // A 10-byte value delivered as 6 and 4 bytes is read at offsets 0 and 6 and joined
            // here.
            cell.m_bytes.append(static_cast<const char*>(data->GetBuffer()), data->GetLength());
            offset += static_cast<korva_int32>(data->GetLength());
        } while (hasMore && m_isVariableLength[key]);
    }
    return true;
}

bool ETDistinctMove::IsDuplicateRow() const
{
    // The first row has no predecessor in its run; the other slot may hold keys of the previous
    // run, which must not be compared.
    if (0 == m_runLength)
    {
        return true;
    }
    for (size_t key = 0; key < m_keyColumns.size(); ++key)
    {
        const Cell& lhs = m_slots[0][key];
        const Cell& rhs = m_slots[1][key];
        // Two NULLs count as equal, as grouping requires, while a NULL next to a value ends the
        // run; the comparator sees only non-null values.
        if (lhs.m_isNull || rhs.m_isNull)
        {
            if (lhs.m_isNull != rhs.m_isNull)
            {
                return false;
            }
            continue;
        }
        if (0 !=
            m_comparators[key]->Compare(lhs.m_bytes.data(), static_cast<korva_uint32>(lhs.m_bytes.size()),
                                        rhs.m_bytes.data(), static_cast<korva_uint32>(rhs.m_bytes.size())))
        {
            return false;
        }
    }
    return true;
}

bool ETDistinctMove::DoMove(const ETMoveRequest& in_request)
{
    if (!m_hasMoreRows)
    {
        return false;
    }
    m_runLength = 0;
    // With keys A, A, B the first call reads three rows, steps back and reports a run of 2; the
    // second reads B and the end for a run of 1; the third returns false.
    for (;;)
    {
        m_hasMoreRows = MoveAndFetchData(in_request);
        if (!m_hasMoreRows || !IsDuplicateRow())
        {
            break;
        }
        ++m_runLength;
        // The count is already raised and the slot not yet flipped, so on a run's first row the
        // listener finds a run length of 1 and that row's own keys.
        if (nullptr != m_listener)
        {
            m_listener->OnNewRow();
        }
    }
    if (m_hasMoreRows)
    {
        // The differing row opens the next run: step back so the next move fetches it again.
        m_operand->Move(ETMoveRequest(DSI::DSI_DIR_PRIOR, 0));
    }
    // Undoes the last flip, which went to the differing row or, at the end, to an older one, so
    // the run's last keys become current.
    FlipCache();
    return 0 < m_runLength;
}
} // namespace SQLEngine
} // namespace Korva
