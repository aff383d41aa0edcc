// CASE operand WHEN value THEN result ... [ELSE result] END. Besides its result type, worked out
// from the THEN values and the ELSE, it holds for each WHEN the type in which the operand is
// compared with that WHEN value. Both are worked out when the node is made or copied; replacing a
// part later keeps them.
#ifndef KORVA_SQLENGINE_AESIMPLECASE_H
#define KORVA_SQLENGINE_AESIMPLECASE_H

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AESimpleCase : public AEValueExpr
{
public:
    // Shares the operand and the ELSE (which may be null) and takes the WHEN clauses
    // (AESimpleWhenClause nodes, at least one). Operand and WHEN values that cannot be compared
    // raise the comparison's error; THEN values that cannot be combined raise
    // "IncompatibleCaseResultTypes".
    AESimpleCase(Support::SharedPtr<AEValueExpr> in_caseOperand,
                 Support::AutoPtr<AEValueList>& in_whenClauses, Support::SharedPtr<AEValueExpr> in_else,
                 ICoercionHandler* in_coercionHandler);

    // Copies of the parts, typed again; the copy's clauses point at the copy's comparison types.
    AESimpleCase(const AESimpleCase& in_other);

    ~AESimpleCase() override;

    AESimpleCase& operator=(const AESimpleCase&) = delete;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESimpleCase* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SIMPLE_CASE; }
    Support::korva_wstring GetLogString() const override;

    // The operand, the clause list, then the ELSE when there is one.
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    AESimpleCase* GetAsSimpleCase() override { return this; }
    const AESimpleCase* GetAsSimpleCase() const override { return this; }

    // Fill an empty place: "InvalidArgument" for null, "InvalidOperation" while the place is held.
    // The types stay those worked out when the node was made.
    void SetCaseOperand(Support::SharedPtr<AEValueExpr> in_caseOperand);
    void SetWhenClauseList(Support::AutoPtr<AEValueList> in_whenClauses);
    void SetElseClause(Support::SharedPtr<AEValueExpr> in_else);

    // Hand a part out and leave the place empty; "InvalidOperation" when it is empty already.
    Support::SharedPtr<AEValueExpr> TakeCaseOperand();
    Support::AutoPtr<AEValueList> TakeWhenClauseList();
    Support::SharedPtr<AEValueExpr> TakeElseClause();

    AEValueExpr* GetCaseOperand() const;
    AEValueList* GetWhenClauseList() const { return m_whenClauses.Get(); }
    bool HasElseClause() const { return !m_else.IsNull(); }
    AEValueExpr* GetElseClause() const;

    // Entry i: the type and description in which the operand meets the WHEN value of clause i;
    // owned by the node.
    const std::vector<Support::SqlTypeMetadata*>& GetComparisonMetadata() const
    {
        return m_comparisonMetadata;
    }
    const std::vector<DSI::DSIColumnMetadata*>& GetComparisonColumnMetadata() const
    {
        return m_comparisonColumnMetadata;
    }

    // The common type of the WHEN values, made on the first call and kept: the type a dynamic
    // parameter standing as the operand takes, since it is compared with them.
    Support::SqlTypeMetadata* GetWhenClauseMetadata();

    // The type and description in which the operand meets one WHEN value; new objects that the
    // caller owns.
    void CoerceComparisionMetadata(AEValueExpr* in_whenValue, DSI::DSIColumnMetadata*& out_columnMetadata,
                                   Support::SqlTypeMetadata*& out_metadata);

    // Works the comparison types of every clause and the result type out.
    void InitializeMetadata();

private:
    void ClearComparisonMetadata();

    Support::SharedPtr<AEValueExpr> m_caseOperand;
    Support::AutoPtr<AEValueList> m_whenClauses;
    Support::SharedPtr<AEValueExpr> m_else;
    ICoercionHandler* m_coercionHandler;
    std::vector<Support::SqlTypeMetadata*> m_comparisonMetadata;
    std::vector<DSI::DSIColumnMetadata*> m_comparisonColumnMetadata;
    Support::AutoPtr<Support::SqlTypeMetadata> m_whenClauseMetadata;
};

} // namespace SQLEngine
} // namespace Korva

#endif
