/*
 * Builds the tested row first, then the right side as either a list of values or a one-column
 * subquery, and puts both into an AEInPredicate. Child 0 is the row, child 1 the NOT flag and
 * child 2 the candidates.
 */
#include "sqlengine/AEBuilder/Boolean/AEInPredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const IN_PREDICATE_BUILDER_PATH = "AEBuilder/Boolean/AEInPredicateBuilder";
}

void AEInPredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_IN != in_node->GetNonTerminalType())
    {
        PSThrow::InvalidOperation("VisitNonTerminalParseNode", IN_PREDICATE_BUILDER_PATH, __LINE__);
    }
    if (!HasPresentChildren(in_node, 3))
    {
        PSThrow::InvalidParseTree(IN_PREDICATE_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> tested = AERowValueListBuilder(m_scope).Build(in_node->GetChild(0));
    PSParseNode* candidates = in_node->GetChild(2);
    AutoPtr<AENode> right;
    // The kind of the third child alone decides the form: anything but a value list is built as a
    // subquery.
    if (IsNonTerminalOfType(candidates, PS_NT_VALUE_LIST))
    {
        AutoPtr<AEValueList> values(new AEValueList());
        for (korva_uint32 i = 0; i < candidates->GetChildCount(); ++i)
        {
            values->AddNode(AEValueExprBuilder(m_scope).Build(candidates->GetChild(i)));
        }
        // Detach hands the list over to the AENode pointer; without it two owners would free the
        // same object.
        right = AutoPtr<AENode>(values.Detach());
    }
    else
    {
        AutoPtr<AERelationalExpr> subQuery = BuildPredicateSubQuery(candidates, m_scope);
        // Checked before the predicate exists, so IN (SELECT a, b ...) is refused while the
        // AutoPtr still owns the tree and releases it.
        AESemantics::RejectSQWithMultiExprs(subQuery.Get());
        right = AutoPtr<AENode>(subQuery.Detach());
    }
    AutoPtr<AEBooleanExpr> predicate(
        new AEInPredicate(m_scope->GetContext()->GetCoercionHandler(), tested, right));
    // The flag child must be present for plain IN too; its value tells the forms apart. x NOT IN
    // (1, 2) becomes AENot over AEInPredicate(x, [1, 2]).
    if (IsNotFlag(in_node->GetChild(1)))
    {
        predicate = AutoPtr<AEBooleanExpr>(new AENot(predicate));
    }
    m_result = predicate;
}

} // namespace SQLEngine
} // namespace Korva
