/*
 * Joins two operands by reading the right one in full for each left row, then once more for its
 * leftovers. DoMove can return in the middle of a right read, so m_moveLeft, m_matched and
 * m_rightPosition carry the place from one call to the next. The same m_matched and m_isSecondPass
 * tell RetrieveData which side of the current row is NULL. Marks belong to positions, not to row
 * contents, so m_rightPosition must be set back whenever the right operand is reset.
 */
#include "sqlengine/ETree/Relational/ETFullOuterJoin.h"

#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The marks' first size when the right operand cannot tell its row count.
const korva_int32 ET_FULL_JOIN_DEFAULT_MARKS = 1000;
} // namespace

// The column count is asked of m_left, not in_left, because the base class has taken the operand
// over by then.
ETFullOuterJoin::ETFullOuterJoin(Support::AutoPtr<ETRelationalExpr> in_left,
                                 Support::AutoPtr<ETRelationalExpr> in_right,
                                 Support::AutoPtr<ETBooleanExpr> in_condition)
    : ETJoin(in_left, in_right), m_leftColumnCount(m_left->GetColumnCount()), m_condition(in_condition),
      m_rightPosition(-1), m_matched(false), m_moveLeft(true), m_isSecondPass(false)
{
    if (m_condition.IsNull())
    {
        PSThrow::InvalidArgument("ETree/Relational/ETFullOuterJoin", __LINE__);
    }
    // The right operand is read again for each left row and once more in the second pass.
    m_right->SetCanBeReset(true);
}

ETFullOuterJoin::~ETFullOuterJoin() {}

void ETFullOuterJoin::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitFullOuterJoin(this);
}

ETNodeType ETFullOuterJoin::GetNodeType() const
{
    return ET_NT_FULL_OUTER_JOIN;
}

Support::korva_wstring ETFullOuterJoin::GetLogString() const
{
    return Support::korva_wstring("ETFullOuterJoin");
}

void ETFullOuterJoin::Open(DSI::DSICursorType in_cursorType)
{
    m_condition->Open();
    m_left->Open(in_cursorType);
    m_right->Open(in_cursorType);
    // The count is only a first size for the marks; CoverRightPosition enlarges them when more
    // rows come.
    const korva_int32 count = m_right->GetRowCount();
    const size_t size = static_cast<size_t>((count < 0) ? ET_FULL_JOIN_DEFAULT_MARKS : count);
    m_marks.reserve(size);
    m_marks.assign(size, 0);
}

void ETFullOuterJoin::Close()
{
    m_left->Close();
    m_right->Close();
    m_condition->Close();
    ResetThisOnly();
}

bool ETFullOuterJoin::IsOpen() const
{
    return m_left->IsOpen() && m_right->IsOpen() && m_condition->IsOpen();
}

// The right operand is not reset here: setting m_moveLeft makes the next DoMove reset it before it
// reads.
void ETFullOuterJoin::Reset()
{
    m_left->Reset();
    m_condition->Reset();
    ResetThisOnly();
}

void ETFullOuterJoin::ResetThisOnly()
{
    m_matched = false;
    m_moveLeft = true;
    m_isSecondPass = false;
    m_rightPosition = -1;
    std::fill(m_marks.begin(), m_marks.end(), 0);
}

DSI::IColumn* ETFullOuterJoin::GetColumn(korva_uint16 in_column)
{
    return GetSideColumn(in_column, m_leftColumnCount);
}

korva_uint16 ETFullOuterJoin::GetColumnCount() const
{
    return static_cast<korva_uint16>(m_leftColumnCount + m_right->GetColumnCount());
}

korva_int32 ETFullOuterJoin::GetRowCount()
{
    return -1;
}

// A joined pair reads both sides, a left row without partner has m_matched false and pads the
// right, and a second-pass row pads the left.
bool ETFullOuterJoin::RetrieveData(korva_uint16 in_column, ETDataRequest& io_request)
{
    if (in_column < m_leftColumnCount)
    {
        return m_isSecondPass ? RetrieveNull(io_request) : m_left->RetrieveData(in_column, io_request);
    }
    return m_matched
               ? m_right->RetrieveData(static_cast<korva_uint16>(in_column - m_leftColumnCount), io_request)
               : RetrieveNull(io_request);
}

void ETFullOuterJoin::CoverRightPosition()
{
    // After an empty right read the position is -1, so 0 marks are needed and nothing grows.
    const size_t needed = static_cast<size_t>(m_rightPosition + 1);
    if (m_marks.size() < needed)
    {
        m_marks.resize(needed, 0);
    }
}

bool ETFullOuterJoin::DoMove(const ETMoveRequest& in_request)
{
    while (!m_isSecondPass)
    {
        if (m_moveLeft)
        {
            // This happens before the left operand is known to have another row, so the second
            // pass also starts at the right operand's first row.
            m_right->Reset();
            m_rightPosition = -1;
            if (!m_left->Move(in_request))
            {
                m_isSecondPass = true;
                // Second-pass rows come from the right operand, so RetrieveData must read that
                // side instead of padding it.
                m_matched = true;
                break;
            }
            m_matched = false;
            m_moveLeft = false;
        }
        while (m_right->Move(in_request))
        {
            ++m_rightPosition;
            if (m_condition->Evaluate())
            {
                CoverRightPosition();
                m_matched = true;
                m_marks[static_cast<size_t>(m_rightPosition)] = 1;
                // m_moveLeft stays false, so the next call goes on with the same left row at the
                // following right row.
                return true;
            }
        }
        CoverRightPosition();
        m_moveLeft = true;
        // Take left 1, 2 and right 2, 3, joined on equality. Left 1 is returned here padded; left
        // 2 pairs with position 0 and is not returned again. The second pass then skips position 0
        // and delivers 3.
        if (!m_matched)
        {
            return true;
        }
    }
    return MoveRightNonMatches(in_request);
}

bool ETFullOuterJoin::MoveRightNonMatches(const ETMoveRequest& in_request)
{
    while (m_right->Move(in_request))
    {
        ++m_rightPosition;
        const size_t position = static_cast<size_t>(m_rightPosition);
        // A position beyond the marks was never matched, so it counts as unmarked.
        if ((position >= m_marks.size()) || (0 == m_marks[position]))
        {
            return true;
        }
    }
    return false;
}

} // namespace SQLEngine
} // namespace Korva
