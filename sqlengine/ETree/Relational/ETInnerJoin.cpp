#include "sqlengine/ETree/Relational/ETInnerJoin.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETInnerJoin::ETInnerJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                         Support::AutoPtr<ETRelationalExpr> in_right,
                         Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETJoin(in_left, in_right), m_condition(in_condition), m_leftColumnCount(0), m_moveLeft(true)
{
    if (m_condition.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETInnerJoin", __LINE__);
    }
    m_right->SetCanBeReset(true);
}

ETInnerJoin::~ETInnerJoin() {}

void ETInnerJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitInnerJoin(this);
}

ETNodeType ETInnerJoin::GetNodeType() const
{
    return ET_NT_INNER_JOIN;
}

Support::korva_wstring ETInnerJoin::GetLogString() const
{
    return Support::korva_wstring("ETInnerJoin");
}

void ETInnerJoin::Open(DSI::DSICursorType in_cursorType)
{
    m_condition->Open();
    m_left->Open(in_cursorType);
    m_right->Open(in_cursorType);
    m_leftColumnCount = m_left->GetColumnCount();
}

void ETInnerJoin::Close()
{
    m_left->Close();
    m_right->Close();
    m_condition->Close();
    ResetThisOnly();
}

bool ETInnerJoin::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen() && m_condition->IsOpen();
}

void ETInnerJoin::Reset()
{
    m_left->Reset();
    m_condition->Reset();
    ResetThisOnly();
}

DSI::IColumn* ETInnerJoin::GetColumn(korva_uint16 in_column)
{
    return GetSideColumn(in_column, m_left->GetColumnCount());
}

korva_uint16 ETInnerJoin::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_left->GetColumnCount() + m_right->GetColumnCount());
}

korva_int32 ETInnerJoin::GetRowCount()
{
    return -1;
}

bool ETInnerJoin::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return RetrieveSide(in_column, m_leftColumnCount, io_request);
}

bool ETInnerJoin::DoMove(const ETMoveRequest& in_request)
{
    for (;;)
    {
        if (m_moveLeft)
        {
            if (!m_left->Move(in_request))
            {
                return false;
            }
            m_right->Reset();
            m_moveLeft = false;
        }
        while (m_right->Move(in_request))
        {
            if (m_condition->Evaluate())
            {
                return true;
            }
        }
        m_moveLeft = true;
    }
}

} // namespace SQLEngine
} // namespace Korva
