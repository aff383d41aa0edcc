#include "sqlengine/ETree/Relational/ETLeftOuterJoin.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETLeftOuterJoin::ETLeftOuterJoin(Support::AutoPtr<ETRelationalExpr> in_outer,
                                 Support::AutoPtr<ETRelationalExpr> in_inner,
                                 Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETJoin(in_outer, in_inner), m_condition(in_condition), m_leftColumnCount(m_left->GetColumnCount()),
      m_moveLeft(true), m_matched(false)
{
    if (m_condition.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETLeftOuterJoin", __LINE__);
    }
    m_right->SetCanBeReset(true);
}

ETLeftOuterJoin::~ETLeftOuterJoin() {}

void ETLeftOuterJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitLeftOuterJoin(this);
}

ETNodeType ETLeftOuterJoin::GetNodeType() const
{
    return ET_NT_LEFT_OUTER_JOIN;
}

Support::korva_wstring ETLeftOuterJoin::GetLogString() const
{
    return Support::korva_wstring("ETLeftOuterJoin");
}

void ETLeftOuterJoin::Open(DSI::DSICursorType in_cursorType)
{
    m_condition->Open();
    m_left->Open(in_cursorType);
    m_right->Open(in_cursorType);
}

void ETLeftOuterJoin::Close()
{
    m_left->Close();
    m_right->Close();
    m_condition->Close();
    ResetThisOnly();
}

bool ETLeftOuterJoin::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen() && m_condition->IsOpen();
}

void ETLeftOuterJoin::Reset()
{
    m_left->Reset();
    m_condition->Reset();
    ResetThisOnly();
}

void ETLeftOuterJoin::ResetThisOnly()
{
    m_moveLeft = true;
    m_matched = false;
}

DSI::IColumn* ETLeftOuterJoin::GetColumn(korva_uint16 in_column)
{
    return GetSideColumn(in_column, m_leftColumnCount);
}

korva_uint16 ETLeftOuterJoin::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_leftColumnCount + m_right->GetColumnCount());
}

korva_int32 ETLeftOuterJoin::GetRowCount()
{
    return -1;
}

bool ETLeftOuterJoin::RetrieveInner(korva_uint16 in_innerColumn, ETDataRequest& io_request)
{
    return m_matched ? m_right->RetrieveData(in_innerColumn, io_request) : RetrieveNull(io_request);
}

bool ETLeftOuterJoin::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return (in_column < m_leftColumnCount)
               ? m_left->RetrieveData(in_column, io_request)
               : RetrieveInner(static_cast<korva_uint16>(in_column - m_leftColumnCount), io_request);
}

DSI::IColumn* ETLeftOuterJoin::GetMirroredColumn(korva_uint16 in_column)
{
    const korva_uint16 innerCount = m_right->GetColumnCount();
    return (in_column < innerCount) ? m_right->GetColumn(in_column)
                                    : m_left->GetColumn(static_cast<korva_uint16>(in_column - innerCount));
}

bool ETLeftOuterJoin::GetMirroredDataNeeded(korva_uint16 in_column)
{
    const korva_uint16 innerCount = m_right->GetColumnCount();
    if (in_column < innerCount)
    {
        return m_right->GetDataNeeded(in_column);
    }
    if (in_column < GetColumnCount())
    {
        return m_left->GetDataNeeded(static_cast<korva_uint16>(in_column - innerCount));
    }
    PSThrow::InvalidArgument("ETree/Relational/ETLeftOuterJoin", __LINE__);
}

bool ETLeftOuterJoin::RetrieveMirrored(korva_uint16 in_column, ETDataRequest& io_request)
{
    const korva_uint16 innerCount = m_right->GetColumnCount();
    return (in_column < innerCount)
               ? RetrieveInner(in_column, io_request)
               : m_left->RetrieveData(static_cast<korva_uint16>(in_column - innerCount), io_request);
}

bool ETLeftOuterJoin::DoMove(const ETMoveRequest& in_request)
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
            m_matched = false;
            m_moveLeft = false;
        }
        while (m_right->Move(in_request))
        {
            if (m_condition->Evaluate())
            {
                m_matched = true;
                return true;
            }
        }
        // The inner side is read to its end for this outer row.
        m_moveLeft = true;
        if (!m_matched)
        {
            return true;
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
