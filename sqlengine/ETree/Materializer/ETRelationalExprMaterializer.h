// Dispatches one relational algebraic node to the materializer's operation for its kind, with the
// push-down container given.
#ifndef KORVA_SQLENGINE_ETRELATIONALEXPRMATERIALIZER_H
#define KORVA_SQLENGINE_ETRELATIONALEXPRMATERIALIZER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
class ETRelationalExprMaterializer : private AENodeVisitor
{
public:
    // A null materializer raises "InvalidArgument".
    ETRelationalExprMaterializer(ETMaterializer* in_materializer, IPushDownContainer* in_container);
    ~ETRelationalExprMaterializer() override;

    // A null node raises "InvalidArgument"; a kind of another family "InvalidOperation".
    Support::AutoPtr<ETRelationalExpr> Materialize(AERelationalExpr* in_node);

private:
    void VisitAggregate(AEAggregate* in_node) override;
    void VisitCrossJoin(AECrossJoin* in_node) override;
    void VisitDistinct(AEDistinct* in_node) override;
    void VisitDummyTable(AEDummyTable* in_node) override;
    void VisitExcept(AEExcept* in_node) override;
    void VisitIntersect(AEIntersect* in_node) override;
    void VisitJoin(AEJoin* in_node) override;
    void VisitProcedure(AEProcedure* in_node) override;
    void VisitProject(AEProject* in_node) override;
    void VisitSelect(AESelect* in_node) override;
    void VisitSubQuery(AESubQuery* in_node) override;
    void VisitTable(AETable* in_node) override;
    void VisitTableConstructor(AETableConstructor* in_node) override;
    void VisitTop(AETop* in_node) override;
    void VisitTopNSort(AETopNSort* in_node) override;
    void VisitUnion(AEUnion* in_node) override;
    void VisitSort(AESort* in_node) override;

    ETMaterializer* m_materializer;
    IPushDownContainer* m_container;
    Support::AutoPtr<ETRelationalExpr> m_result;
};
} // namespace SQLEngine
} // namespace Korva

#endif
