/*
 * Swaps grouping expressions and aggregates for proxy columns of one query scope and leaves the
 * operators around them in place. The inherited walk tries CreateEquivalent on a compound
 * expression before its operands, so the largest match wins: with GROUP BY a + b, the expression
 * (a + b) * 2 becomes proxy * 2. A column of this query that finds no match raises an error.
 * References to enclosing queries have to be bound before this pass, because an aggregate owned by
 * another scope counts as a logic error here.
 */
#include "sqlengine/AEBuilder/Value/AEValueExprComposer.h"

#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprProcessor.h"

#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/SELogicErrorException.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/NumberConverter.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

namespace
{
const char* const VALUE_EXPR_COMPOSER_PATH = "AEBuilder/Value/AEValueExprComposer";
}

SharedPtr<AEValueExpr> AEValueExprComposer::Compose(AEValueExpr* in_expr, AEQueryScope* in_scope)
{
    AEValueExprComposer composer(in_scope);
    return composer.Rewrite(in_expr);
}

void AEValueExprComposer::Compose(AEValueList* in_list, AEQueryScope* in_scope)
{
    if ((nullptr == in_list) || (0 == in_list->GetChildCount()))
    {
        PSThrow::InvalidArgument(VALUE_EXPR_COMPOSER_PATH, __LINE__);
    }
    AEValueExprComposer composer(in_scope);
    // One composer serves the whole list. If an element is refused, the exception leaves the
    // elements before it already replaced.
    for (korva_uint32 i = 0; i < in_list->GetChildCount(); ++i)
    {
        in_list->ReplaceNode(i, composer.Rewrite(in_list->GetChild(i)));
    }
}

bool AEValueExprComposer::CreateEquivalent(AEValueExpr* in_expr)
{
    // An expression that does not belong to this query alone cannot match its grouping expressions
    // as a whole. Returning false sends the walk on to the operands, which are then judged one by
    // one.
    if (AESemantics::FindUniqueQueryScope(in_expr, false) != GetScope())
    {
        return false;
    }
    SharedPtr<AEProxyColumn> proxy = GetScope()->ProxyGroupingExpr(in_expr);
    if (proxy.IsNull())
    {
        return false;
    }
    SetResult(SharedPtr<AEValueExpr>(proxy.Get()));
    return true;
}

SharedPtr<AEValueExpr> AEValueExprComposer::RewriteOperand(AEValueExpr* in_operand)
{
    return Compose(in_operand, GetScope());
}

void AEValueExprComposer::RewriteList(AEValueList* in_list)
{
    Compose(in_list, GetScope());
}

void AEValueExprComposer::RewriteCondition(AEBooleanExpr* in_condition)
{
    AEBooleanExprProcessor::Process(in_condition, GetScope());
}

void AEValueExprComposer::VisitCountStarAggrFunction(AECountStarAggrFunction* in_node)
{
    SetResult(SharedPtr<AEValueExpr>(GetScope()->AddAggrFunction(SharedPtr<AEValueExpr>(in_node)).Get()));
}

void AEValueExprComposer::VisitAggrFunction(AEAggrFunction* in_node)
{
    AEQueryScope* owner = AESemantics::FindUniqueQueryScope(in_node, true);
    if ((nullptr != owner) && (owner != GetScope()))
    {
        // Aggregates over an enclosing query's columns were handed to that query before.
        throw SELogicErrorException(SE_EK_LOGIC_ERROR,
                                    {Support::korva_wstring(VALUE_EXPR_COMPOSER_PATH),
                                     Support::NumberConverter::ConvertIntNativeToWString(__LINE__)});
    }
    // The aggregate is registered whole and its operand is not visited, so the ungrouped b in
    // SUM(b) is not refused. An aggregate without an owning query (null owner) is computed by this
    // query too.
    SetResult(SharedPtr<AEValueExpr>(GetScope()->AddAggrFunction(SharedPtr<AEValueExpr>(in_node)).Get()));
}

void AEValueExprComposer::VisitColumn(AEColumn* in_node)
{
    // An outer column keeps one value while this query runs for a given outer row, so it needs no
    // grouping here.
    if (in_node->IsOuterRef())
    {
        SetResult(in_node);
        return;
    }
    if (!CreateEquivalent(in_node))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_NON_GROUPING_COL_IN_SEL_LIST),
                                  {AEUtils::GetQColString(in_node)});
    }
}

void AEValueExprComposer::VisitProxyColumn(AEProxyColumn* in_node)
{
    SetResult(in_node);
}

} // namespace SQLEngine
} // namespace Korva
