// A filter: the operand's rows for which the condition holds (WHERE, HAVING and the filters the
// optimizer inserts). The optimizer swaps the condition with TakeSelectCond and SetSelectCond.
#ifndef KORVA_SQLENGINE_AESELECT_H
#define KORVA_SQLENGINE_AESELECT_H

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AESelect : public AEUnaryRelationalExpr
{
public:
    // Takes operand and condition over; a null one raises "InvalidArgument".
    AESelect(Support::AutoPtr<AERelationalExpr> in_operand, Support::AutoPtr<AEBooleanExpr> in_condition);

    AESelect(const AESelect& in_other);

    ~AESelect() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESelect* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SELECT; }
    Support::korva_wstring GetLogString() const override;

    // Child 0 the operand, child 1 the condition (null while taken out).
    korva_uint32 GetChildCount() const override { return 2; }
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // The operand's columns; without an operand the tree is broken ("InvalidAET").
    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;

    // The operand's index descriptions.
    const std::vector<DSIExtIndexMetadata*>& GetIndexes() const override;

    AESelect* GetAsSelect() override { return this; }
    const AESelect* GetAsSelect() const override { return this; }

    // The condition, still owned; null while taken out.
    AEBooleanExpr* GetSelectCond() { return m_condition.Get(); }
    const AEBooleanExpr* GetSelectCond() const { return m_condition.Get(); }

    // Installs a condition into a selection that has none.
    void SetSelectCond(Support::AutoPtr<AEBooleanExpr> in_condition);

    // Hands the condition to the caller; the selection has none afterwards.
    Support::AutoPtr<AEBooleanExpr> TakeSelectCond();

private:
    Support::AutoPtr<AEBooleanExpr> m_condition;
};

} // namespace SQLEngine
} // namespace Korva

#endif
