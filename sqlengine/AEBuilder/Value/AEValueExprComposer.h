// Rewrites the value expressions of an aggregating query: an expression equivalent to a grouping
// expression and every aggregate become proxy columns of the query's aggregation list; a column
// of the query that is neither grouped nor aggregated is refused ("NonGroupingColInSelList").
#ifndef KORVA_SQLENGINE_AEVALUEEXPRCOMPOSER_H
#define KORVA_SQLENGINE_AEVALUEEXPRCOMPOSER_H

#include "sqlengine/AEBuilder/Value/AEValueExprRewriter.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueExprComposer : public AEValueExprRewriter
{
public:
    explicit AEValueExprComposer(AEQueryScope* in_scope) : AEValueExprRewriter(in_scope) {}

    // The composed expression.
    static Support::SharedPtr<AEValueExpr> Compose(AEValueExpr* in_expr, AEQueryScope* in_scope);

    // Every element in place; an empty list raises "InvalidArgument".
    static void Compose(AEValueList* in_list, AEQueryScope* in_scope);

    void VisitAggrFunction(AEAggrFunction* in_node) override;
    void VisitColumn(AEColumn* in_node) override;
    void VisitCountStarAggrFunction(AECountStarAggrFunction* in_node) override;
    void VisitProxyColumn(AEProxyColumn* in_node) override;

protected:
    bool CreateEquivalent(AEValueExpr* in_expr) override;
    Support::SharedPtr<AEValueExpr> RewriteOperand(AEValueExpr* in_operand) override;
    void RewriteList(AEValueList* in_list) override;
    void RewriteCondition(AEBooleanExpr* in_condition) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
