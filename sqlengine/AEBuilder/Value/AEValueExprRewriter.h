// The walk that the grouped-query composer and the outer-reference processor share: arithmetic,
// signs, scalar-function arguments, CASE parts and aliases are rewritten in place, operand by
// operand, unless the whole expression is first replaced (CreateEquivalent). Leaves that need no
// rewriting stay; every other node kind cannot stand in a grouped expression.
#ifndef KORVA_SQLENGINE_AEVALUEEXPRREWRITER_H
#define KORVA_SQLENGINE_AEVALUEEXPRREWRITER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "support/SharedPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryValueExpr;
class AEBooleanExpr;
class AEQueryScope;
class AEUnaryValueExpr;
class AEValueList;

class AEValueExprRewriter : public AENodeVisitor
{
public:
    ~AEValueExprRewriter() override {}

    // The rewritten node: the node itself, or what replaces it.
    Support::SharedPtr<AEValueExpr> Rewrite(AENode* in_node);

    void VisitAdd(AEAdd* in_node) override;
    void VisitDivide(AEDivide* in_node) override;
    void VisitLiteral(AELiteral* in_node) override;
    void VisitIntervalLiteral(AEIntervalLiteral* in_node) override;
    void VisitMultiply(AEMultiply* in_node) override;
    void VisitNegate(AENegate* in_node) override;
    void VisitNull(AENull* in_node) override;

    // A marker holds one value for every row, so it stays as it is, grouped or not.
    void VisitParameter(AEParameter* in_node) override;
    void VisitRename(AERename* in_node) override;
    void VisitScalarFn(AEScalarFn* in_node) override;
    void VisitSearchedCase(AESearchedCase* in_node) override;
    void VisitSearchedWhenClause(AESearchedWhenClause* in_node) override;
    void VisitSimpleCase(AESimpleCase* in_node) override;
    void VisitSimpleWhenClause(AESimpleWhenClause* in_node) override;
    void VisitSubtract(AESubtract* in_node) override;
    void VisitValueSubQuery(AEValueSubQuery* in_node) override;

    // "NonGroupingColInSelList" with the node's log text.
    void DefaultVisit(AENode* in_node) override;

protected:
    explicit AEValueExprRewriter(AEQueryScope* in_scope) : m_scope(in_scope) {}

    // When the whole expression is replaced, stores the replacement as the result.
    virtual bool CreateEquivalent(AEValueExpr* in_expr) = 0;

    // One operand, by a rewriter of the same kind of its own.
    virtual Support::SharedPtr<AEValueExpr> RewriteOperand(AEValueExpr* in_operand) = 0;

    // Every element of a list, in place.
    virtual void RewriteList(AEValueList* in_list) = 0;

    // The value operands of a condition, in place.
    virtual void RewriteCondition(AEBooleanExpr* in_condition) = 0;

    void SetResult(AEValueExpr* in_expr) { m_result = Support::SharedPtr<AEValueExpr>(in_expr); }
    void SetResult(Support::SharedPtr<AEValueExpr> in_expr) { m_result = in_expr; }

    AEQueryScope* GetScope() const { return m_scope; }

private:
    void RewriteBinary(AEBinaryValueExpr* in_node);
    void RewriteUnary(AEUnaryValueExpr* in_node);

    AEQueryScope* m_scope;
    Support::SharedPtr<AEValueExpr> m_result;
};

} // namespace SQLEngine
} // namespace Korva

#endif
