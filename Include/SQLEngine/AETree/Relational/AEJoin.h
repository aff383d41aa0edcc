// A join with an ON condition (inner, left, right or full outer): the left operand's columns
// followed by the right operand's, and the condition, which the builder may set after the
// operands so that the condition's names resolve against this join alone.
#ifndef KORVA_SQLENGINE_AEJOIN_H
#define KORVA_SQLENGINE_AEJOIN_H

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/AEJoinType.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEJoin : public AEBinaryRelationalExpr
{
public:
    // A complete join; a join type above 3 or a null condition raises "InvalidArgument".
    AEJoin(AEJoinType in_joinType, Support::AutoPtr<AERelationalExpr> in_left,
           Support::AutoPtr<AERelationalExpr> in_right, Support::AutoPtr<AEBooleanExpr> in_joinCond);

    // A join whose condition is set later.
    AEJoin(AEJoinType in_joinType, Support::AutoPtr<AERelationalExpr> in_left,
           Support::AutoPtr<AERelationalExpr> in_right);

    AEJoin(const AEJoin& in_other);

    ~AEJoin() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEJoin* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_JOIN; }

    // "AEJoin: " and the join type's name.
    Support::korva_wstring GetLogString() const override;

    // Always 3: left, right and the condition (null while absent).
    korva_uint32 GetChildCount() const override { return 3; }
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    // Both operands and the condition must be present.
    void Validate() override;

    korva_uint16 GetColumnCount() override;
    DSI::IColumn* GetColumn(korva_uint16 in_column) override;
    bool FindQColumn(const AEQColumnName& in_name, bool in_isCaseSensitive, AEColumnInfo& out_info) override;

    AEJoin* GetAsJoin() override { return this; }
    const AEJoin* GetAsJoin() const override { return this; }

    void SetDataNeeded(korva_uint16 in_column, bool in_isNeeded) override;

    AEJoinType GetJoinType() const { return m_joinType; }

    // The condition, still owned; null while absent.
    AEBooleanExpr* GetJoinCond() { return m_joinCond.Get(); }
    const AEBooleanExpr* GetJoinCond() const { return m_joinCond.Get(); }

    // Installs a condition into a join without one.
    void SetJoinCond(Support::AutoPtr<AEBooleanExpr> in_joinCond);

    // Hands the condition to the caller; the join has none afterwards.
    Support::AutoPtr<AEBooleanExpr> TakeJoinCond();

private:
    AEJoinType m_joinType;
    Support::AutoPtr<AEBooleanExpr> m_joinCond;
};

} // namespace SQLEngine
} // namespace Korva

#endif
