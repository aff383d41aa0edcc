// CASE WHEN condition THEN value ... [ELSE value] END. Its type is the common type of the THEN
// values and the ELSE, worked out again whenever the clauses or the ELSE are set.
#ifndef KORVA_SQLENGINE_AESEARCHEDCASE_H
#define KORVA_SQLENGINE_AESEARCHEDCASE_H

#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AESearchedCase : public AEValueExpr
{
public:
    // Takes the WHEN clauses (AESearchedWhenClause nodes) and shares the ELSE, which may be null.
    // Branches that cannot be combined raise "IncompatibleCaseResultTypes".
    AESearchedCase(Support::AutoPtr<AEValueList>& in_whenClauses, Support::SharedPtr<AEValueExpr> in_else,
                   ICoercionHandler* in_coercionHandler);

    // Copies of the clauses and the ELSE, typed again.
    AESearchedCase(const AESearchedCase& in_other);

    ~AESearchedCase() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AESearchedCase* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_SEARCHED_CASE; }
    Support::korva_wstring GetLogString() const override;

    // The clause list, then the ELSE when there is one.
    korva_uint32 GetChildCount() const override;
    AENode* GetChild(korva_uint32 in_index) override;
    const AENode* GetChild(korva_uint32 in_index) const override;

    AESearchedCase* GetAsSearchedCase() override { return this; }
    const AESearchedCase* GetAsSearchedCase() const override { return this; }

    // Fill an empty place and type the CASE again: "InvalidArgument" for null, "InvalidOperation"
    // while the place is held.
    void SetWhenClauseList(Support::AutoPtr<AEValueList> in_whenClauses);
    void SetElseClause(Support::SharedPtr<AEValueExpr> in_else);

    // Hand a part out and leave the place empty; the type stays as it was.
    Support::AutoPtr<AEValueList> TakeWhenClauseList();
    Support::SharedPtr<AEValueExpr> TakeElseClause();

    AEValueList* GetWhenClauseList() const { return m_whenClauses.Get(); }
    bool HasElseClause() const { return !m_else.IsNull(); }
    AEValueExpr* GetElseClause() const;

    // Works the result type and description out from the branches.
    void InitializeMetadata();

private:
    Support::AutoPtr<AEValueList> m_whenClauses;
    Support::SharedPtr<AEValueExpr> m_else;
    ICoercionHandler* m_coercionHandler;
};

} // namespace SQLEngine
} // namespace Korva

#endif
