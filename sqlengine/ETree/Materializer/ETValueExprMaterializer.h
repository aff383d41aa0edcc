// Dispatches one value algebraic node to the materializer's operation for its kind and records
// the node built on the algebraic node.
#ifndef KORVA_SQLENGINE_ETVALUEEXPRMATERIALIZER_H
#define KORVA_SQLENGINE_ETVALUEEXPRMATERIALIZER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
class ETValueExprMaterializer : private AENodeVisitor
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETValueExprMaterializer(ETMaterializer* in_materializer);
    ~ETValueExprMaterializer() override;

    // A null node raises "InvalidArgument"; a kind of another family "InvalidOperation".
    Support::SharedPtr<ETValueExpr> Materialize(AEValueExpr* in_node);

private:
    void VisitAdd(AEAdd* in_node) override;
    void VisitAggrFunction(AEAggrFunction* in_node) override;
    void VisitColumn(AEColumn* in_node) override;
    void VisitCountStarAggrFunction(AECountStarAggrFunction* in_node) override;
    void VisitDefault(AEDefault* in_node) override;
    void VisitDivide(AEDivide* in_node) override;
    void VisitLiteral(AELiteral* in_node) override;
    void VisitIntervalLiteral(AEIntervalLiteral* in_node) override;
    void VisitMultiply(AEMultiply* in_node) override;
    void VisitNegate(AENegate* in_node) override;
    void VisitNull(AENull* in_node) override;
    void VisitParameter(AEParameter* in_node) override;
    void VisitProxyColumn(AEProxyColumn* in_node) override;
    void VisitRename(AERename* in_node) override;
    void VisitScalarFn(AEScalarFn* in_node) override;
    void VisitSearchedCase(AESearchedCase* in_node) override;
    void VisitSearchedWhenClause(AESearchedWhenClause* in_node) override;
    void VisitSimpleCase(AESimpleCase* in_node) override;
    void VisitSimpleWhenClause(AESimpleWhenClause* in_node) override;
    void VisitSubtract(AESubtract* in_node) override;
    void VisitValueSubQuery(AEValueSubQuery* in_node) override;

    ETMaterializer* m_materializer;
    Support::SharedPtr<ETValueExpr> m_result;
};
} // namespace SQLEngine
} // namespace Korva

#endif
