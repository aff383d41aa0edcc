// value op ALL (subquery) or value op ANY (subquery): compared under the common type of the value
// and the subquery's column.
#ifndef KORVA_SQLENGINE_AEQUANTIFIEDCOMPARISON_H
#define KORVA_SQLENGINE_AEQUANTIFIEDCOMPARISON_H

#include "SQLEngine/AETree/AEBinaryExprT.h"
#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/SEComparisonType.h"
#include "SQLEngine/SEQuantifierType.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class ICoercionHandler;

class AEQuantifiedComparison
    : public AEBinaryExprT<AEBooleanExpr, AEValueList, AERelationalExpr, Support::AutoPtr<AEValueList>,
                           Support::AutoPtr<AERelationalExpr>>
{
public:
    // Takes both operands over and works the type out; a subquery without columns raises
    // "InvalidAET". The handler is not owned.
    AEQuantifiedComparison(ICoercionHandler* in_coercionHandler, SEComparisonType in_comparisonOp,
                           SEQuantifierType in_quantifier, Support::AutoPtr<AEValueList> in_left,
                           Support::AutoPtr<AERelationalExpr> in_right);

    AEQuantifiedComparison(const AEQuantifiedComparison& in_other);

    ~AEQuantifiedComparison() override;

    void AcceptVisitor(AENodeVisitor& in_visitor) override;
    AEQuantifiedComparison* Clone() const override;
    AENodeType GetNodeType() const override { return AE_NT_QUANTIFIED_COMPARISON; }

    // "AEQuantifiedComparison: " and the operator's name.
    Support::korva_wstring GetLogString() const override;

    bool IsPredicate() const override { return true; }

    AEQuantifiedComparison* GetAsQuantifiedComparison() override { return this; }
    const AEQuantifiedComparison* GetAsQuantifiedComparison() const override { return this; }

    SEComparisonType GetComparisonOp() const { return m_comparisonOp; }
    SEQuantifierType GetQuantifierType() const { return m_quantifier; }

    // Types the predicate again from its operands (after a marker took its bound type).
    void RetypeOperands(ICoercionHandler* in_coercionHandler) { InitializeMetadata(in_coercionHandler); }

private:
    void InitializeMetadata(ICoercionHandler* in_coercionHandler);

    SEComparisonType m_comparisonOp;
    SEQuantifierType m_quantifier;
};

} // namespace SQLEngine
} // namespace Korva

#endif
