/*
 * Rewrites a BETWEEN parse node into an AND or OR over two ordinary comparisons, so the result
 * holds no BETWEEN node. The visit checks the tree shape, builds four value lists and picks the
 * translation by the NOT flag. Both translations go through one template and differ only in
 * operators and joining node. Ownership moves with the AutoPtr arguments, from the visit's locals
 * into the comparisons and finally into m_result.
 */
#include "sqlengine/AEBuilder/Boolean/AEBetweenPredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const BETWEEN_PREDICATE_BUILDER_PATH = "AEBuilder/Boolean/AEBetweenPredicateBuilder";

// The comparison with the lower bound and the one with the upper bound, joined by AND or OR.
template <typename JoinT>
AutoPtr<AEBooleanExpr>
BetweenPredicateBuilderBounds(AEQueryScope* in_scope, SEComparisonType in_lowerOp,
                              AutoPtr<AEValueList> in_tested, AutoPtr<AEValueList> in_lower,
                              SEComparisonType in_upperOp, AutoPtr<AEValueList> in_testedCopy,
                              AutoPtr<AEValueList> in_upper)
{
    ICoercionHandler* handler = in_scope->GetContext()->GetCoercionHandler();
    // Each AEComparison takes over both of its lists, which is why the tested row arrives as two
    // separate lists.
    AutoPtr<AEBooleanExpr> lower(new AEComparison(handler, in_lowerOp, in_tested, in_lower));
    AutoPtr<AEBooleanExpr> upper(new AEComparison(handler, in_upperOp, in_testedCopy, in_upper));
    return AutoPtr<AEBooleanExpr>(new JoinT(lower, upper));
}
} // namespace

void AEBetweenPredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_BETWEEN != in_node->GetNonTerminalType())
    {
        PSThrow::InvalidOperation("VisitNonTerminalParseNode", BETWEEN_PREDICATE_BUILDER_PATH, __LINE__);
    }
    // Child 0 is the tested row, child 1 the NOT flag and child 2 the pair of bounds; the shape is
    // checked before a child is read.
    if (!HasPresentChildren(in_node, 3))
    {
        PSThrow::InvalidParseTree(BETWEEN_PREDICATE_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> tested = AERowValueListBuilder(m_scope).Build(in_node->GetChild(0));
    AutoPtr<AEValueList> testedCopy = AERowValueListBuilder(m_scope).Build(in_node->GetChild(0));
    PSParseNode* bounds = in_node->GetChild(2);
    if (!HasPresentChildren(bounds, 2))
    {
        PSThrow::InvalidParseTree(BETWEEN_PREDICATE_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> lower = AERowValueListBuilder(m_scope).Build(bounds->GetChild(0));
    AutoPtr<AEValueList> upper = AERowValueListBuilder(m_scope).Build(bounds->GetChild(1));
    if (IsNotFlag(in_node->GetChild(1)))
    {
        DoDeMorgansTranslation(tested, testedCopy, lower, upper);
    }
    else
    {
        DoRegularTranslation(tested, testedCopy, lower, upper);
    }
}

void AEBetweenPredicateBuilder::DoRegularTranslation(AutoPtr<AEValueList> in_tested,
                                                     AutoPtr<AEValueList> in_testedCopy,
                                                     AutoPtr<AEValueList> in_lower,
                                                     AutoPtr<AEValueList> in_upper)
{
    // Bounds are inclusive: for 3 and 7, the value 3 passes (3 >= 3 and 3 <= 7) and 8 fails the
    // upper test. They are not swapped either, so BETWEEN 7 AND 3 is true for no value: 5 already
    // fails 5 >= 7.
    m_result = BetweenPredicateBuilderBounds<AEAnd>(m_scope, SE_COMP_GE, in_tested, in_lower, SE_COMP_LE,
                                                    in_testedCopy, in_upper);
}

void AEBetweenPredicateBuilder::DoDeMorgansTranslation(AutoPtr<AEValueList> in_tested,
                                                       AutoPtr<AEValueList> in_testedCopy,
                                                       AutoPtr<AEValueList> in_lower,
                                                       AutoPtr<AEValueList> in_upper)
{
    // By De Morgan's law both comparisons are negated and AND turns into OR: for 3 and 7, the
    // value 8 passes through 8 > 7, while 3 fails both 3 < 3 and 3 > 7. The operators here and in
    // DoRegularTranslation have to stay exact opposites.
    m_result = BetweenPredicateBuilderBounds<AEOr>(m_scope, SE_COMP_LT, in_tested, in_lower, SE_COMP_GT,
                                                   in_testedCopy, in_upper);
}

} // namespace SQLEngine
} // namespace Korva
