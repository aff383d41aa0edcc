#include "sqlengine/ETree/Relational/ETAggregation.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Relational/ETDistinctMove.h"
#include "sqlengine/ETree/Value/AggregateFunctions/ETCountStarAggrFn.h"
#include "sqlengine/ETree/Value/ETAggregateFn.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const ET_AGGREGATION_SOURCE = "ETree/Relational/ETAggregation";
} // namespace

ETAggregation::ETAggregation(Support::AutoPtr<ETRelationalExpr> in_operand,
                             Support::AutoPtr<ETValueList> in_aggregationList,
                             AEValueList* in_aeAggregationList, const std::atomic<bool>& in_isCanceled,
                             bool in_isGrouped)
    : ETBinaryLeftRelationalExpr(in_operand, in_aggregationList), m_aeAggregationList(in_aeAggregationList),
      m_rowListener(this), m_groups(nullptr), m_sort(nullptr), m_foldStateSize(0), m_isFoldChecked(false),
      m_canFold(false), m_isGrouped(in_isGrouped), m_isCanceled(in_isCanceled), m_isDone(false)
{
    if (nullptr == m_aeAggregationList)
    {
        PSThrow::InvalidArgument(ET_AGGREGATION_SOURCE, __LINE__);
    }
}

ETAggregation::~ETAggregation() {}

void ETAggregation::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitAggregation(this);
}

ETNodeType ETAggregation::GetNodeType() const
{
    return ET_NT_AGGREGATION;
}

Support::korva_wstring ETAggregation::GetLogString() const
{
    return Support::korva_wstring("ETAggregation");
}

void ETAggregation::Close()
{
    m_left->Close();
    m_right->Close();
}

bool ETAggregation::IsOpen() const
{
    return m_left->IsOpen();
}

void ETAggregation::Reset()
{
    m_right->Reset();
    m_left->Reset();
    m_isDone = false;
}

void ETAggregation::Open(DSI::DSICursorType)
{
    m_isDone = false;
    if (nullptr == m_groups)
    {
        m_left->Open(DSI::DSI_FORWARD_ONLY);
        m_right->Open();
        return;
    }
    // A folding sort reads its operand while it opens: the aggregates are open by then and read
    // the rows it folds through the groups.
    m_right->Open();
    m_groups->SetPassThrough(true);
    Support::ScopeGuard passThroughEnds([this]() { m_groups->SetPassThrough(false); });
    m_left->Open(DSI::DSI_FORWARD_ONLY);
}

void ETAggregation::SetGroupInput(ETDistinctMove* in_groups, ETSort* in_sort)
{
    m_groups = in_groups;
    m_sort = in_sort;
    m_groups->SetRowListener(&m_rowListener);
    m_sort->SetFolding(this);
}

bool ETAggregation::CollectFoldEntries(ETNode* in_node)
{
    switch (in_node->GetNodeType())
    {
    case ET_NT_AGGREGATE_FN:
    {
        ETAggregateFn* function = static_cast<ETAggregateFn*>(in_node);
        const korva_uint32 size = function->GetStateSize();
        if (0 == size)
        {
            return false;
        }
        for (const FoldEntry& entry : m_foldEntries)
        {
            if (entry.m_function == function)
            {
                return true;
            }
        }
        m_foldEntries.push_back(FoldEntry{function, nullptr, m_foldStateSize});
        m_foldStateSize += size;
        return true;
    }
    case ET_NT_COUNT_STAR_AGGR_FN:
    {
        ETCountStarAggrFn* count = static_cast<ETCountStarAggrFn*>(in_node);
        for (const FoldEntry& entry : m_foldEntries)
        {
            if (entry.m_countStar == count)
            {
                return true;
            }
        }
        m_foldEntries.push_back(FoldEntry{nullptr, count, m_foldStateSize});
        m_foldStateSize += ETCountStarAggrFn::STATE_SIZE;
        return true;
    }
    case ET_NT_DISTINCT_AGGREGATE_FN:
    case ET_NT_VALUE_SUB_QUERY:
        return false;
    default:
        break;
    }
    if (in_node->IsRelationalExpr())
    {
        return false;
    }
    const korva_uint32 count = in_node->GetChildCount();
    for (korva_uint32 child = 0; child < count; ++child)
    {
        ETNode* node = in_node->GetChild(child);
        if ((nullptr != node) && !CollectFoldEntries(node))
        {
            return false;
        }
    }
    return true;
}

bool ETAggregation::CanFold()
{
    if (!m_isFoldChecked)
    {
        m_isFoldChecked = true;
        m_canFold = m_isGrouped && CollectFoldEntries(m_right.Get());
        if (!m_canFold)
        {
            m_foldEntries.clear();
            m_foldStateSize = 0;
        }
    }
    return m_canFold;
}

korva_uint32 ETAggregation::GetFoldStateSize()
{
    return CanFold() ? m_foldStateSize : 0;
}

void ETAggregation::LoadFold(const char* in_state)
{
    for (const FoldEntry& entry : m_foldEntries)
    {
        if (nullptr != entry.m_function)
        {
            entry.m_function->LoadState(in_state + entry.m_offset);
        }
        else
        {
            entry.m_countStar->LoadState(in_state + entry.m_offset);
        }
    }
}

void ETAggregation::SaveFold(char* io_state) const
{
    for (const FoldEntry& entry : m_foldEntries)
    {
        if (nullptr != entry.m_function)
        {
            entry.m_function->SaveState(io_state + entry.m_offset);
        }
        else
        {
            entry.m_countStar->SaveState(io_state + entry.m_offset);
        }
    }
}

void ETAggregation::FoldRow(char* io_state, bool in_isFirst)
{
    if (in_isFirst)
    {
        m_right->Reset();
    }
    else
    {
        LoadFold(io_state);
    }
    m_right->Update();
    SaveFold(io_state);
}

void ETAggregation::OnGroupRow()
{
    const char* state = (nullptr == m_sort) ? nullptr : m_sort->GetFoldState();
    if (nullptr != state)
    {
        LoadFold(state);
        return;
    }
    m_right->Update();
}

DSI::IColumn* ETAggregation::GetColumn(korva_uint16 in_column)
{
    if (in_column >= GetColumnCount())
    {
        PSThrow::InvalidArgument(ET_AGGREGATION_SOURCE, __LINE__);
    }
    return m_aeAggregationList->GetChild(in_column)->GetAsValueExpr();
}

korva_uint16 ETAggregation::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_right->GetChildCount());
}

bool ETAggregation::GetDataNeeded(korva_uint16)
{
    return true;
}

korva_int32 ETAggregation::GetRowCount()
{
    return -1;
}

bool ETAggregation::IsOffsetSupported()
{
    return m_left->IsOffsetSupported();
}

bool ETAggregation::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return m_right->RetrieveData(in_column, io_request);
}

bool ETAggregation::DoMove(const ETMoveRequest& in_request)
{
    if (m_isCanceled.load(std::memory_order_relaxed))
    {
        ThrowETOperationCanceled();
    }
    m_right->Reset();
    if (m_isGrouped)
    {
        return m_left->Move(in_request);
    }
    if (m_isDone)
    {
        return false;
    }
    for (;;)
    {
        if (m_isCanceled.load(std::memory_order_relaxed))
        {
            ThrowETOperationCanceled();
        }
        if (!m_left->Move(in_request))
        {
            break;
        }
        m_right->Update();
    }
    m_isDone = true;
    return true;
}
} // namespace SQLEngine
} // namespace Korva
