// TOP n [PERCENT] or LIMIT n: the operand's first rows, under the operand's columns. The row-count
// expression hangs under the node (so a dynamic parameter there is typed from it) but is not one of
// its children: walkers and logs do not see it.
#ifndef KORVA_SQLENGINE_AETOP_H
#define KORVA_SQLENGINE_AETOP_H

#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AETop : public AEUnaryRelationalExpr
{
public:
    // Takes the operand over and shares the row-count expression; a null one of either raises
    // "InvalidArgument".
    AETop(Support::AutoPtr<AERelationalExpr> in_operand, Support::SharedPtr<AEValueExpr> in_rowCount,
          bool in_isPercent);

    // The copy holds its own copy of the row-count expression.
    AETop(const AETop& in_other);

    ~AETop() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AETop* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_TOP; }
    Support::korva_wstring GetLogString() const override;

    // The operand's columns; without an operand the tree is broken ("InvalidAET").
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    AETop* GetAsTop() override { return this; }
    const AETop* GetAsTop() const override { return this; }

    // The row-count expression; the node keeps its reference.
    AEValueExpr* GetValueExpr() const { return m_rowCount.Get(); }

    // True for TOP n PERCENT.
    bool IsPercent() const { return m_isPercent; }

private:
    Support::SharedPtr<AEValueExpr> m_rowCount;
    bool m_isPercent;
};

} // namespace SQLEngine
} // namespace Korva

#endif
