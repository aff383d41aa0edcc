// The pairs of rows for which the join condition holds: for each row of the left (outer) operand,
// the right (inner) operand is read again from its first row and each row is tested.
#ifndef KORVA_SQLENGINE_ETINNERJOIN_H
#define KORVA_SQLENGINE_ETINNERJOIN_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/Relational/ETJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETInnerJoin : public ETJoin
{
public:
    // A null operand or condition raises "InvalidArgument"; the inner operand may be reset.
    ETInnerJoin(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right,
                Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETInnerJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The condition, then the outer and the inner operand.
    void Open(DSI::DSICursorType in_cursorType) override;
    void Close() override;
    bool IsOpen() const override;

    // The outer operand and the condition; the inner one starts again at the next move.
    void Reset() override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;

    // -1: the join cannot tell before reading.
    korva_int32 GetRowCount() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETBooleanExpr* GetJoinCond() const { return m_condition.Get(); }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

    // The join's own state becomes that of a new join.
    void ResetThisOnly() { m_moveLeft = true; }

    Support::AutoPtr<ETBooleanExpr> m_condition;
    korva_uint16 m_leftColumnCount;
    bool m_moveLeft;
};

} // namespace SQLEngine
} // namespace Korva

#endif
