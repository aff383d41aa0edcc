/*
 * Drives a visitor over a value expression and rebuilds it in place, with the replacement rules
 * left to the subclass. Rewrite dispatches on the node kind, and the visit method leaves its
 * answer in m_result through SetResult or CreateEquivalent. Compound nodes are offered to
 * CreateEquivalent first, and their parts are rewritten only when it declines. Parts go through
 * the subclass hooks, which use a separate rewriter object, so a nested result does not overwrite
 * the m_result of the node in progress.
 */
#include "sqlengine/AEBuilder/Value/AEValueExprRewriter.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

namespace
{
// Both value operands of a two-operand node, each taken out and replaced by its rewritten form.
template <typename NodeT, typename RewriteT> void RewriteBothOperands(NodeT* in_node, RewriteT in_rewrite)
{
    // The operand is rewritten while the node still holds it, because the callback gets a bare
    // pointer; only then is it taken out and the new one set. If the callback throws on the right
    // operand, the node is still complete, though its left operand is already the rewritten one.
    SharedPtr<AEValueExpr> left = in_rewrite(in_node->GetLeftOperand());
    in_node->TakeLeftOperand();
    in_node->SetLeftOperand(left);
    SharedPtr<AEValueExpr> right = in_rewrite(in_node->GetRightOperand());
    in_node->TakeRightOperand();
    in_node->SetRightOperand(right);
}

// The ELSE of a CASE, when there is one, replaced by its rewritten form.
template <typename CaseT, typename RewriteT> void RewriteElse(CaseT* in_node, RewriteT in_rewrite)
{
    if (in_node->HasElseClause())
    {
        SharedPtr<AEValueExpr> otherwise = in_rewrite(in_node->GetElseClause());
        in_node->TakeElseClause();
        in_node->SetElseClause(otherwise);
    }
}
} // namespace

SharedPtr<AEValueExpr> AEValueExprRewriter::Rewrite(AENode* in_node)
{
    // One rewriter serves all elements of a list, so the slot is cleared first. Otherwise a visit
    // that set no result would return the previous element's node.
    m_result.Reset();
    in_node->AcceptVisitor(*this);
    return m_result;
}

void AEValueExprRewriter::RewriteBinary(AEBinaryValueExpr* in_node)
{
    if (CreateEquivalent(in_node))
    {
        return;
    }
    RewriteBothOperands(in_node, [this](AEValueExpr* in_operand) { return RewriteOperand(in_operand); });
    SetResult(in_node);
}

void AEValueExprRewriter::RewriteUnary(AEUnaryValueExpr* in_node)
{
    // Unlike RewriteBinary, this does not try CreateEquivalent, so a caller that wants the whole
    // node matched must do that first, as VisitNegate does.
    SharedPtr<AEValueExpr> operand = RewriteOperand(in_node->GetOperand());
    in_node->TakeOperand();
    in_node->SetOperand(operand);
    SetResult(in_node);
}

void AEValueExprRewriter::VisitAdd(AEAdd* in_node)
{
    RewriteBinary(in_node);
}

void AEValueExprRewriter::VisitSubtract(AESubtract* in_node)
{
    RewriteBinary(in_node);
}

void AEValueExprRewriter::VisitMultiply(AEMultiply* in_node)
{
    RewriteBinary(in_node);
}

void AEValueExprRewriter::VisitDivide(AEDivide* in_node)
{
    RewriteBinary(in_node);
}

void AEValueExprRewriter::VisitNegate(AENegate* in_node)
{
    if (!CreateEquivalent(in_node))
    {
        RewriteUnary(in_node);
    }
}

void AEValueExprRewriter::VisitRename(AERename* in_node)
{
    // An alias is not offered for replacement as a whole, so the alias node survives around its
    // new operand: with GROUP BY a, the item a AS x becomes proxy AS x.
    RewriteUnary(in_node);
}

void AEValueExprRewriter::VisitLiteral(AELiteral* in_node)
{
    SetResult(in_node);
}

void AEValueExprRewriter::VisitIntervalLiteral(AEIntervalLiteral* in_node)
{
    SetResult(in_node);
}

void AEValueExprRewriter::VisitNull(AENull* in_node)
{
    SetResult(in_node);
}

void AEValueExprRewriter::VisitParameter(AEParameter* in_node)
{
    SetResult(in_node);
}

void AEValueExprRewriter::VisitValueSubQuery(AEValueSubQuery* in_node)
{
    // The subquery's own build dealt with its references to this query.
    SetResult(in_node);
}

void AEValueExprRewriter::VisitScalarFn(AEScalarFn* in_node)
{
    if (CreateEquivalent(in_node))
    {
        return;
    }
    // The list forms of both subclasses raise an error on an empty list, so a call without
    // arguments has to skip the rewrite.
    if (in_node->HasArguments() && (0 < in_node->GetArguments()->GetChildCount()))
    {
        RewriteList(in_node->GetArguments());
    }
    SetResult(in_node);
}

void AEValueExprRewriter::VisitSimpleCase(AESimpleCase* in_node)
{
    if (CreateEquivalent(in_node))
    {
        return;
    }
    SharedPtr<AEValueExpr> operand = RewriteOperand(in_node->GetCaseOperand());
    in_node->TakeCaseOperand();
    in_node->SetCaseOperand(operand);
    // Each WHEN clause is an element of this list and comes back through VisitSimpleWhenClause,
    // which handles its two operands. There is no check for an empty list here, so a CASE must
    // have at least one WHEN.
    RewriteList(in_node->GetWhenClauseList());
    RewriteElse(in_node, [this](AEValueExpr* in_operand) { return RewriteOperand(in_operand); });
    SetResult(in_node);
}

void AEValueExprRewriter::VisitSearchedCase(AESearchedCase* in_node)
{
    if (CreateEquivalent(in_node))
    {
        return;
    }
    RewriteList(in_node->GetWhenClauseList());
    RewriteElse(in_node, [this](AEValueExpr* in_operand) { return RewriteOperand(in_operand); });
    SetResult(in_node);
}

void AEValueExprRewriter::VisitSimpleWhenClause(AESimpleWhenClause* in_node)
{
    if (CreateEquivalent(in_node))
    {
        return;
    }
    RewriteBothOperands(in_node, [this](AEValueExpr* in_operand) { return RewriteOperand(in_operand); });
    SetResult(in_node);
}

void AEValueExprRewriter::VisitSearchedWhenClause(AESearchedWhenClause* in_node)
{
    if (CreateEquivalent(in_node))
    {
        return;
    }
    // The condition is boolean, not a value, so it cannot be exchanged for a proxy column. Its
    // inner values are rewritten in place, and only the THEN result is taken out and set again.
    RewriteCondition(in_node->GetLeftOperand());
    SharedPtr<AEValueExpr> result = RewriteOperand(in_node->GetRightOperand());
    in_node->TakeRightOperand();
    in_node->SetRightOperand(result);
    SetResult(in_node);
}

void AEValueExprRewriter::DefaultVisit(AENode* in_node)
{
    // The grouping error also serves node kinds that have no visit method of their own, with the
    // node's log text standing where a column name would.
    throw SESqlErrorException(SESqlError(SE_ERR_NON_GROUPING_COL_IN_SEL_LIST), {in_node->GetLogString()});
}

} // namespace SQLEngine
} // namespace Korva
