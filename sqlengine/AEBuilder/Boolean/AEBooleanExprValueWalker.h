// The walk over a finished condition that both condition processors share: every value operand
// and value list of every predicate goes through the processor's value pass and is replaced by
// what the pass returns. The condition's shape stays; subqueries are left alone.
#ifndef KORVA_SQLENGINE_AEBOOLEANEXPRVALUEWALKER_H
#define KORVA_SQLENGINE_AEBOOLEANEXPRVALUEWALKER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryBooleanExpr;
class AEQueryScope;
class AEValueList;

class AEBooleanExprValueWalker : public AENodeVisitor
{
public:
    ~AEBooleanExprValueWalker() override {}

    void Process(AENode* in_node) { in_node->AcceptVisitor(*this); }

    void VisitAnd(AEAnd* in_node) override;
    void VisitComparison(AEComparison* in_node) override;
    void VisitExistsPredicate(AEExistsPredicate* in_node) override;
    void VisitInPredicate(AEInPredicate* in_node) override;
    void VisitLikePredicate(AELikePredicate* in_node) override;
    void VisitNot(AENot* in_node) override;
    void VisitNullPredicate(AENullPredicate* in_node) override;
    void VisitOr(AEOr* in_node) override;
    void VisitQuantifiedComparison(AEQuantifiedComparison* in_node) override;

protected:
    explicit AEBooleanExprValueWalker(AEQueryScope* in_scope) : m_scope(in_scope) {}

    virtual void ProcessValueList(AEValueList* in_list) = 0;
    virtual Support::SharedPtr<AEValueExpr> ProcessValue(AEValueExpr* in_value) = 0;

    AEQueryScope* GetScope() const { return m_scope; }

private:
    void ProcessBinary(AEBinaryBooleanExpr* in_node);

    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
