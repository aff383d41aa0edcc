/*
 * Walks an expression of a subquery and redirects what belongs to an enclosing query, while the
 * subquery's own columns and aggregates stay as they are. What happens to an outer reference
 * depends on the clause its owning query is building at that moment, so the walk has to run while
 * that clause is still current. Proxies are created in the owner's scope, not in the scope passed
 * in, which serves only to tell own references from outer ones. Nested operands go through a new
 * processor with the same scope.
 */
#include "sqlengine/AEBuilder/Value/AEValueExprOuterRefProcessor.h"

#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprOuterRefProcessor.h"

#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

namespace
{
// Whether the enclosing level computes groups that its outer references must bind to.
bool IsBindingToGroups(AEQueryScope* in_scope)
{
    // HAVING binds to groups whether or not an aggregate has been seen, whereas a select list does
    // so only once its scope reports aggregation. In any other clause, such as WHERE, outer
    // columns are read per row and stay plain columns.
    const AEQSClauseType clause = in_scope->GetCurrentClause();
    return (AE_QS_HAVING == clause) || ((AE_QS_SELECT_LIST == clause) && in_scope->HasAggregation());
}
} // namespace

SharedPtr<AEValueExpr> AEValueExprOuterRefProcessor::Process(AEValueExpr* in_expr, AEQueryScope* in_scope)
{
    AEValueExprOuterRefProcessor processor(in_scope);
    return processor.Rewrite(in_expr);
}

void AEValueExprOuterRefProcessor::Process(AEValueList* in_list, AEQueryScope* in_scope)
{
    if ((nullptr == in_list) || (0 == in_list->GetChildCount()))
    {
        PSThrow::InvalidArgument("AEBuilder/Value/AEValueExprOuterRefProcessor", __LINE__);
    }
    AEValueExprOuterRefProcessor processor(in_scope);
    for (korva_uint32 i = 0; i < in_list->GetChildCount(); ++i)
    {
        in_list->ReplaceNode(i, processor.Rewrite(in_list->GetChild(i)));
    }
}

bool AEValueExprOuterRefProcessor::CreateEquivalent(AEValueExpr* in_expr)
{
    AEQueryScope* owner = AESemantics::FindUniqueQueryScope(in_expr, false);
    // A false result is not a refusal: the walk goes on to the operands. In t.a + u.b, with t
    // outer and u local, the sum has no single owner, yet t.a can still be bound by itself.
    if ((nullptr == owner) || (owner == GetScope()) || !IsBindingToGroups(owner))
    {
        return false;
    }
    SharedPtr<AEProxyColumn> proxy = owner->ProxyGroupingExpr(in_expr);
    if (proxy.IsNull())
    {
        return false;
    }
    SetResult(SharedPtr<AEValueExpr>(proxy.Get()));
    return true;
}

SharedPtr<AEValueExpr> AEValueExprOuterRefProcessor::RewriteOperand(AEValueExpr* in_operand)
{
    return Process(in_operand, GetScope());
}

void AEValueExprOuterRefProcessor::RewriteList(AEValueList* in_list)
{
    Process(in_list, GetScope());
}

void AEValueExprOuterRefProcessor::RewriteCondition(AEBooleanExpr* in_condition)
{
    AEBooleanExprOuterRefProcessor::Process(in_condition, GetScope());
}

void AEValueExprOuterRefProcessor::VisitCountStarAggrFunction(AECountStarAggrFunction* in_node)
{
    SetResult(in_node);
}

void AEValueExprOuterRefProcessor::VisitAggrFunction(AEAggrFunction* in_node)
{
    // Ownership is decided by the operand's columns: SUM(t.a) over an outer t moves to t's query,
    // while SUM(u.b) over a local u stays here with its operand unvisited.
    AEQueryScope* owner = AESemantics::FindUniqueQueryScope(in_node->GetOperand(), true);
    if ((nullptr != owner) && (owner != GetScope()))
    {
        // Computed by the enclosing query's aggregation.
        SetResult(SharedPtr<AEValueExpr>(owner->AddAggrFunction(SharedPtr<AEValueExpr>(in_node)).Get()));
        return;
    }
    SetResult(in_node);
}

void AEValueExprOuterRefProcessor::VisitColumn(AEColumn* in_node)
{
    AEQueryScope* owner = in_node->GetQueryScopeResolved();
    // The column itself is the default result; only the grouping branch below replaces it.
    SetResult(in_node);
    if ((nullptr == owner) || (owner == GetScope()))
    {
        return;
    }
    if (IsBindingToGroups(owner))
    {
        SharedPtr<AEProxyColumn> proxy = owner->ProxyGroupingExpr(in_node);
        if (proxy.IsNull())
        {
            throw SESqlErrorException(SESqlError(SE_ERR_NON_GROUPING_COL_IN_SEL_LIST),
                                      {AEUtils::GetQColString(in_node)});
        }
        SetResult(SharedPtr<AEValueExpr>(proxy.Get()));
        return;
    }
    // Reaching this point in a select list means no aggregation has been seen yet. In SELECT
    // (SELECT t.a FROM u), COUNT(*) FROM t, the column t.a is met before COUNT(*), so it can only
    // be recorded for now.
    if (AE_QS_SELECT_LIST == owner->GetCurrentClause())
    {
        // Refused later if that select list turns out to aggregate.
        owner->RegisterSelListSubQueryColRef(in_node);
    }
}

} // namespace SQLEngine
} // namespace Korva
