#include "sqlengine/ETree/Relational/ETAggregation.h"

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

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
      m_rowListener(m_right.Get()), m_isGrouped(in_isGrouped), m_isCanceled(in_isCanceled), m_isDone(false)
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
    m_left->Open(DSI::DSI_FORWARD_ONLY);
    m_right->Open();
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
