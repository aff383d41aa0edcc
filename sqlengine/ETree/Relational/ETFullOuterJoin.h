// FULL OUTER JOIN as a nested loop in two passes: the first delivers the joined pairs and the left
// rows without partner (padded on the right) and marks, by position, every right row that found a
// partner; the second reads the right operand once more and delivers the rows never marked,
// padded on the left. The right operand must deliver its rows in the same order on every read.
#ifndef KORVA_SQLENGINE_ETFULLOUTERJOIN_H
#define KORVA_SQLENGINE_ETFULLOUTERJOIN_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETJoin.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ETFullOuterJoin : public ETJoin
{
public:
    // A null operand or condition raises "InvalidArgument"; the right operand may be reset.
    ETFullOuterJoin(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right,
                    Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETFullOuterJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The condition, the left and the right operand; the marks sized from the right's row count.
    void Open(DSI::DSICursorType in_cursorType) override;
    void Close() override;
    bool IsOpen() const override;

    // The left operand and the condition; the first pass starts again with no row marked.
    void Reset() override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;

    // -1: the join cannot tell before reading.
    korva_int32 GetRowCount() override;

    // The padded side of a row reads as NULL.
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETBooleanExpr* GetJoinCond() const { return m_condition.Get(); }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    void ResetThisOnly();

    // Makes room for a mark at the current right position.
    void CoverRightPosition();

    // The second pass: the next right row that no left row matched.
    bool MoveRightNonMatches(const ETMoveRequest& in_request);

    korva_uint16 m_leftColumnCount;
    Support::AutoPtr<ETBooleanExpr> m_condition;
    // The right row's position in the current read, -1 before its first: 64 bits, since a right
    // operand (a join of its own, a server's table) can deliver more rows than 32 bits count.
    korva_int64 m_rightPosition;
    std::vector<unsigned char> m_marks;
    bool m_matched;
    bool m_moveLeft;
    bool m_isSecondPass;
};

} // namespace SQLEngine
} // namespace Korva

#endif
