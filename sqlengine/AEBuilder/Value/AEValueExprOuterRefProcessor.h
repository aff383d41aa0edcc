// Binds a subquery's references to enclosing queries: an aggregate over an enclosing query's
// columns becomes a proxy column of that query's aggregation list; an outer column (or a whole
// expression over one enclosing query) becomes a proxy of that query's grouping expression while
// that query is building its HAVING clause or an aggregating select list; an outer column read
// while the enclosing select list does not aggregate yet is recorded there.
#ifndef KORVA_SQLENGINE_AEVALUEEXPROUTERREFPROCESSOR_H
#define KORVA_SQLENGINE_AEVALUEEXPROUTERREFPROCESSOR_H

#include "sqlengine/AEBuilder/Value/AEValueExprRewriter.h"

namespace Korva
{
namespace SQLEngine
{
class AEValueExprOuterRefProcessor : public AEValueExprRewriter
{
public:
    explicit AEValueExprOuterRefProcessor(AEQueryScope* in_scope) : AEValueExprRewriter(in_scope) {}

    // The processed expression.
    static Support::SharedPtr<AEValueExpr> Process(AEValueExpr* in_expr, AEQueryScope* in_scope);

    // Every element in place; an empty list raises "InvalidArgument".
    static void Process(AEValueList* in_list, AEQueryScope* in_scope);

    void VisitAggrFunction(AEAggrFunction* in_node) override;
    void VisitColumn(AEColumn* in_node) override;
    void VisitCountStarAggrFunction(AECountStarAggrFunction* in_node) override;

protected:
    bool CreateEquivalent(AEValueExpr* in_expr) override;
    Support::SharedPtr<AEValueExpr> RewriteOperand(AEValueExpr* in_operand) override;
    void RewriteList(AEValueList* in_list) override;
    void RewriteCondition(AEBooleanExpr* in_condition) override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
