/*
 * Filters by pulling: DoMove advances the operand and tests the condition on the row reached,
 * while columns, data and offset support come straight from the operand. The condition is a child
 * with its own open state, so opening, closing and resetting have to reach both sides.
 */
#include "sqlengine/ETree/Relational/ETSelect.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
ETSelect::ETSelect(Support::AutoPtr<ETRelationalExpr> in_operand,
                   Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETBinaryLeftRelationalExpr(in_operand, in_condition)
{
}

ETSelect::~ETSelect() {}

void ETSelect::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitSelect(this);
}

ETNodeType ETSelect::GetNodeType() const
{
    return ET_NT_SELECT;
}

Support::korva_wstring ETSelect::GetLogString() const
{
    return Support::korva_wstring("ETSelect");
}

void ETSelect::Close()
{
    m_left->Close();
    m_right->Close();
}

bool ETSelect::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

void ETSelect::Reset()
{
    m_left->Reset();
    m_right->Reset();
}

void ETSelect::Open(DSI::DSICursorType in_cursorType)
{
    m_right->Open();
    m_left->Open(in_cursorType);
}

DSI::IColumn* ETSelect::GetColumn(korva_uint16 in_column)
{
    return m_left->GetColumn(in_column);
}

korva_uint16 ETSelect::GetColumnCount() const
{
    return m_left->GetColumnCount();
}

korva_int32 ETSelect::GetRowCount()
{
    return -1;
}

bool ETSelect::IsOffsetSupported()
{
    return m_left->IsOffsetSupported();
}

bool ETSelect::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return m_left->RetrieveData(in_column, io_request);
}

bool ETSelect::DoMove(const ETMoveRequest& in_request)
{
    // The same request is repeated for each rejected row, so one call may consume many operand
    // rows. On success the operand stays on the accepted row, where RetrieveData then reads; false
    // means the operand ran out.
    while (m_left->Move(in_request))
    {
        if (m_right->Evaluate())
        {
            return true;
        }
    }
    return false;
}

} // namespace SQLEngine
} // namespace Korva
