// Every pair of rows: for each row of the left (outer) operand, every row of the right (inner)
// operand, which is started again for each outer row.
#ifndef KORVA_SQLENGINE_ETCROSSJOIN_H
#define KORVA_SQLENGINE_ETCROSSJOIN_H

#include "sqlengine/ETree/Relational/ETJoin.h"

namespace Korva
{
namespace SQLEngine
{
class ETCrossJoin : public ETJoin
{
public:
    // The inner operand may be reset from now on.
    ETCrossJoin(Support::AutoPtr<ETRelationalExpr> in_left, Support::AutoPtr<ETRelationalExpr> in_right);
    ~ETCrossJoin() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // Outer, then inner operand.
    void Open(DSI::DSICursorType in_cursorType) override;
    void Close() override;
    bool IsOpen() const override;

    // The outer operand; the inner one starts again at the next move.
    void Reset() override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;

    // The product of both counts, -1 when either is unknown.
    korva_int32 GetRowCount() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

protected:
    bool DoMove(const ETMoveRequest& in_request) override;

private:
    korva_uint16 m_leftColumnCount;
    bool m_moveLeft;
};

} // namespace SQLEngine
} // namespace Korva

#endif
