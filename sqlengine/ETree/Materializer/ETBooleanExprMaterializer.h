// Dispatches one boolean algebraic node to the materializer's operation for its kind and records
// the predicate built on the algebraic node.
#ifndef KORVA_SQLENGINE_ETBOOLEANEXPRMATERIALIZER_H
#define KORVA_SQLENGINE_ETBOOLEANEXPRMATERIALIZER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
class ETBooleanExprMaterializer : private AENodeVisitor
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETBooleanExprMaterializer(ETMaterializer* in_materializer);
    ~ETBooleanExprMaterializer() override;

    // A null node raises "InvalidArgument"; a kind of another family "InvalidOperation".
    Support::AutoPtr<ETBooleanExpr> Materialize(AEBooleanExpr* in_node);

private:
    void VisitAnd(AEAnd* in_node) override;
    void VisitBooleanTrue(AEBooleanTrue* in_node) override;
    void VisitComparison(AEComparison* in_node) override;
    void VisitExistsPredicate(AEExistsPredicate* in_node) override;
    void VisitInPredicate(AEInPredicate* in_node) override;
    void VisitLikePredicate(AELikePredicate* in_node) override;
    void VisitNot(AENot* in_node) override;
    void VisitNullPredicate(AENullPredicate* in_node) override;
    void VisitOr(AEOr* in_node) override;
    void VisitQuantifiedComparison(AEQuantifiedComparison* in_node) override;

    ETMaterializer* m_materializer;
    Support::AutoPtr<ETBooleanExpr> m_result;
};
} // namespace SQLEngine
} // namespace Korva

#endif
