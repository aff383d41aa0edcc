// Routes a condition to the condition handler's operation of its kind.
#ifndef KORVA_SQLENGINE_DSIEXTBOOLEANEXPRPASSDOWNVISITOR_H
#define KORVA_SQLENGINE_DSIEXTBOOLEANEXPRPASSDOWNVISITOR_H

#include "SQLEngine/AETree/AENodeVisitor.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class DSIExtAbstractBooleanExprHandler;

class DSIExtBooleanExprPassdownVisitor : public AENodeVisitor
{
public:
    // The handler is not owned.
    explicit DSIExtBooleanExprPassdownVisitor(DSIExtAbstractBooleanExprHandler* in_handler)
        : m_handler(in_handler), m_result(false)
    {
    }

    // The handler's answer for the condition; other node kinds raise "InvalidOperation".
    bool Passdown(AEBooleanExpr* in_condition);

    void VisitAnd(AEAnd* in_node) override;
    void VisitComparison(AEComparison* in_node) override;
    void VisitExistsPredicate(AEExistsPredicate* in_node) override;
    void VisitInPredicate(AEInPredicate* in_node) override;
    void VisitLikePredicate(AELikePredicate* in_node) override;
    void VisitNot(AENot* in_node) override;
    void VisitNullPredicate(AENullPredicate* in_node) override;
    void VisitOr(AEOr* in_node) override;
    void VisitQuantifiedComparison(AEQuantifiedComparison* in_node) override;

private:
    DSIExtAbstractBooleanExprHandler* m_handler;
    bool m_result;
};

} // namespace SQLEngine
} // namespace Korva

#endif
