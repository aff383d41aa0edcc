/*
 * Builds the matched value, the pattern and an optional escape, each as a single value rather than
 * a row, and passes them to an AELikePredicate. The children are, in order, the value, the NOT
 * flag, the pattern and the escape.
 */
#include "sqlengine/AEBuilder/Boolean/AELikePredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const LIKE_PREDICATE_BUILDER_PATH = "AEBuilder/Boolean/AELikePredicateBuilder";
}

void AELikePredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_LIKE != in_node->GetNonTerminalType())
    {
        PSThrow::InvalidOperation("VisitNonTerminalParseNode", LIKE_PREDICATE_BUILDER_PATH, __LINE__);
    }
    // The fourth slot must exist but may be empty, so the first three children are tested one by
    // one instead of through HasPresentChildren.
    if ((4 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)) ||
        !IsPresentParseNode(in_node->GetChild(1)) || !IsPresentParseNode(in_node->GetChild(2)))
    {
        PSThrow::InvalidParseTree(LIKE_PREDICATE_BUILDER_PATH, __LINE__);
    }
    SharedPtr<AEValueExpr> matchValue = AEValueExprBuilder(m_scope).Build(in_node->GetChild(0));
    SharedPtr<AEValueExpr> pattern = AEValueExprBuilder(m_scope).Build(in_node->GetChild(2));
    // Stays null without an ESCAPE clause and is passed on like that; AEBooleanExprValueWalker
    // tests for the null later.
    SharedPtr<AEValueExpr> escape;
    if (IsPresentParseNode(in_node->GetChild(3)))
    {
        escape = AEValueExprBuilder(m_scope).Build(in_node->GetChild(3));
    }
    AutoPtr<AEBooleanExpr> predicate(
        new AELikePredicate(m_scope->GetContext()->GetCoercionHandler(), matchValue, pattern, escape));
    // x NOT LIKE 'a%' becomes AENot over the same predicate that x LIKE 'a%' gives.
    if (IsNotFlag(in_node->GetChild(1)))
    {
        predicate = AutoPtr<AEBooleanExpr>(new AENot(predicate));
    }
    m_result = predicate;
}

} // namespace SQLEngine
} // namespace Korva
