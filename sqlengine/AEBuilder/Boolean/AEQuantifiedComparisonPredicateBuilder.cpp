/*
 * Unpacks two nested parse nodes into one AEQuantifiedComparison. The outer node holds a
 * comparison and the quantifier flag; the comparison holds the left row and the query. For a > ALL
 * (SELECT b ...), the operator is the inner node's type and ALL is the outer node's second child.
 */
#include "sqlengine/AEBuilder/Boolean/AEQuantifiedComparisonPredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const QUANTIFIED_PREDICATE_BUILDER_PATH =
    "AEBuilder/Boolean/AEQuantifiedComparisonPredicateBuilder";
}

void AEQuantifiedComparisonPredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(QUANTIFIED_PREDICATE_BUILDER_PATH, __LINE__);
    }
    PSParseNode* comparison = in_node->GetChild(0);
    // HasPresentChildren looked at the outer node only, so the inner one gets its own check before
    // its children are used.
    if ((2 != comparison->GetChildCount()) ||
        !IsNonTerminalOfType(comparison->GetChild(0), PS_NT_ROW_VALUE_LIST))
    {
        PSThrow::InvalidParseTree(QUANTIFIED_PREDICATE_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> left = AERowValueListBuilder(m_scope).Build(comparison->GetChild(0));
    AutoPtr<AERelationalExpr> subQuery = BuildPredicateSubQuery(comparison->GetChild(1), m_scope);
    // The query must pass the column check before it goes into the predicate; a > ANY (SELECT b, c
    // ...) ends here.
    AESemantics::RejectSQWithMultiExprs(subQuery.Get());
    const SEQuantifierType quantifier =
        AEUtils::TranslatePTQuantifierFlag(in_node->GetChild(1)->GetFlagValue());
    // Taken from the inner node, since the outer node's type does not carry the operator.
    const SEComparisonType op = AEUtils::TranslatePTComparisonType(comparison->GetNonTerminalType());
    m_result = AutoPtr<AEQuantifiedComparison>(new AEQuantifiedComparison(
        m_scope->GetContext()->GetCoercionHandler(), op, quantifier, left, subQuery));
}

} // namespace SQLEngine
} // namespace Korva
