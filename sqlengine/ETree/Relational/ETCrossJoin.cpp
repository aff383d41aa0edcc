/*
 * Pairs rows with a nested loop: m_moveLeft says whether the next move must first advance the left
 * operand or may go on through the right one. Construction, Close and Reset set it, so a scan
 * begins with a fresh left row.
 */
#include "sqlengine/ETree/Relational/ETCrossJoin.h"

#include "sqlengine/ETree/ETNodeVisitor.h"

#include <limits>

namespace Korva
{
namespace SQLEngine
{
ETCrossJoin::ETCrossJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                         Support::AutoPtr<ETRelationalExpr> in_right)
    : ETJoin(in_left, in_right), m_leftColumnCount(m_left->GetColumnCount()), m_moveLeft(true)
{
    // Needed before the first move, because DoMove resets the right operand for each left row, the
    // first included.
    m_right->SetCanBeReset(true);
}

ETCrossJoin::~ETCrossJoin() {}

void ETCrossJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitCrossJoin(this);
}

ETNodeType ETCrossJoin::GetNodeType() const
{
    return ET_NT_CROSS_JOIN;
}

Support::korva_wstring ETCrossJoin::GetLogString() const
{
    return Support::korva_wstring("ETCrossJoin");
}

void ETCrossJoin::Open(DSI::DSICursorType in_cursorType)
{
    m_left->Open(in_cursorType);
    m_right->Open(in_cursorType);
}

void ETCrossJoin::Close()
{
    m_left->Close();
    m_right->Close();
    m_moveLeft = true;
}

bool ETCrossJoin::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen();
}

// The right operand is left alone because DoMove resets it once a left row is found.
void ETCrossJoin::Reset()
{
    m_left->Reset();
    m_moveLeft = true;
}

DSI::IColumn* ETCrossJoin::GetColumn(korva_uint16 in_column)
{
    return GetSideColumn(in_column, m_leftColumnCount);
}

korva_uint16 ETCrossJoin::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_leftColumnCount + m_right->GetColumnCount());
}

korva_int32 ETCrossJoin::GetRowCount()
{
    const korva_int32 left = m_left->GetRowCount();
    const korva_int32 right = m_right->GetRowCount();
    if ((left < 0) || (right < 0))
    {
        return -1;
    }
    // A product beyond the count's range is as good as unknown.
    const korva_int64 product = static_cast<korva_int64>(left) * right;
    // 50,000 by 50,000 rows give 2,500,000,000, above the 32-bit limit of 2,147,483,647, hence -1.
    return (product > std::numeric_limits<korva_int32>::max()) ? -1 : static_cast<korva_int32>(product);
}

bool ETCrossJoin::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    return RetrieveSide(in_column, m_leftColumnCount, io_request);
}

bool ETCrossJoin::DoMove(const ETMoveRequest& in_request)
{
    // Two left rows and three right rows give six pairs. An empty right operand makes the loop run
    // through the left rows until they end, without returning a pair.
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
        if (m_right->Move(in_request))
        {
            return true;
        }
        m_moveLeft = true;
    }
}

} // namespace SQLEngine
} // namespace Korva
