// The filter: passes on the rows of its operand for which the condition is true; a row whose
// condition is false or unknown is skipped.
#ifndef KORVA_SQLENGINE_ETSELECT_H
#define KORVA_SQLENGINE_ETSELECT_H

#include "sqlengine/ETree/Boolean/ETBooleanExpr.h"
#include "sqlengine/ETree/ETBinaryLeftRelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class ETSelect : public ETBinaryLeftRelationalExpr<ETBooleanExpr>
{
public:
    ETSelect(Support::AutoPtr<ETRelationalExpr> in_operand, Support::AutoPtr<ETBooleanExpr> in_condition);
    ~ETSelect() override;

    void AcceptVisitor(ETNodeVisitor* in_visitor) override;
    ETNodeType GetNodeType() const override;
    Support::korva_wstring GetLogString() const override;

    // The operand, then the condition.
    void Close() override;
    bool IsOpen() const override;
    void Reset() override;

    // The condition first, then the operand.
    void Open(DSI::DSICursorType in_cursorType) override;

    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    korva_uint16 GetColumnCount() const override;

    // -1: the filter cannot tell before reading.
    korva_int32 GetRowCount() override;
    bool IsOffsetSupported() override;
    bool RetrieveData(korva_uint16 in_column, ETDataRequest& io_request) override;

    ETBooleanExpr* GetSelectCond() const { return m_right.Get(); }

protected:
    bool DoMove(const ETMoveRequest& in_request) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
