// Makes the data store's offers for one relational operation and everything below it, bottom-up:
// an operation is offered only once its operands have become tables. A visit that replaced the
// visited node leaves the replacement in the result slot.
#ifndef KORVA_SQLENGINE_AERELATIONALEXPRHANDLER_H
#define KORVA_SQLENGINE_AERELATIONALEXPRHANDLER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryRelationalExpr;
class AERelationalExpr;
class DSIExtOperationHandlerFactory;

class AERelationalExprHandler : public AENodeVisitor
{
public:
    // The factory is not owned.
    explicit AERelationalExprHandler(DSIExtOperationHandlerFactory* in_factory) : m_factory(in_factory) {}

    // The node that replaces in_relation, or null when it stays.
    Support::AutoPtr<AERelationalExpr> Passdown(AERelationalExpr* in_relation);

    void VisitAggregate(AEAggregate* in_node) override;
    void VisitCrossJoin(AECrossJoin* in_node) override;
    void VisitDistinct(AEDistinct* in_node) override;
    void VisitExcept(AEExcept* in_node) override;
    void VisitIntersect(AEIntersect* in_node) override;
    void VisitJoin(AEJoin* in_node) override;
    void VisitProject(AEProject* in_node) override;
    void VisitSelect(AESelect* in_node) override;
    void VisitSort(AESort* in_node) override;
    void VisitSubQuery(AESubQuery* in_node) override;
    void VisitTable(AETable* in_node) override;
    void VisitTableConstructor(AETableConstructor* in_node) override;
    void VisitTop(AETop* in_node) override;
    void VisitTopNSort(AETopNSort* in_node) override;
    void VisitUnion(AEUnion* in_node) override;

    // Offers both operands of a binary node; whether both are now tables.
    static bool PassdownOperands(AEBinaryRelationalExpr* in_node, DSIExtOperationHandlerFactory* in_factory);

private:
    DSIExtOperationHandlerFactory* m_factory;
    Support::AutoPtr<AERelationalExpr> m_result;
};

} // namespace SQLEngine
} // namespace Korva

#endif
