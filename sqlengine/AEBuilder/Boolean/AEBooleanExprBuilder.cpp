/*
 * Maps a boolean parse node to its expression tree. AND, OR and NOT are assembled here from
 * operands built recursively with a separate AEBooleanExprBuilder, while each predicate goes to a
 * builder of its own kind; the outcome lands in m_result. BuildBinary may reorder operands, so the
 * tree does not always follow the order of the SQL text.
 */
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/Boolean/AEBetweenPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEComparisonPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEExistsPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEInPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AELikePredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AENullPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEQuantifiedComparisonPredicateBuilder.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const BOOLEAN_EXPR_BUILDER_PATH = "AEBuilder/Boolean/AEBooleanExprBuilder";

bool IsAndNode(PSParseNode* in_node)
{
    return PS_NT_AND == in_node->GetNonTerminalType();
}
} // namespace

void AEBooleanExprBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_AND:
    case PS_NT_OR:
        BuildBinary(in_node);
        return;
    case PS_NT_NOT:
        BuildNot(in_node);
        return;
    // The six comparison operators share one builder, which receives the whole node and so still
    // has the operator at hand.
    case PS_NT_EQUALS_OP:
    case PS_NT_NOT_EQUALS_OP:
    case PS_NT_GREATER_THAN_OP:
    case PS_NT_GREATER_THAN_OR_EQUALS_OP:
    case PS_NT_LESS_THAN_OP:
    case PS_NT_LESS_THAN_OR_EQUALS_OP:
        m_result = AEComparisonPredicateBuilder(m_scope).Build(in_node);
        return;
    case PS_NT_EXISTS:
        m_result = AEExistsPredicateBuilder(m_scope).Build(in_node);
        return;
    case PS_NT_BETWEEN:
        m_result = AEBetweenPredicateBuilder(m_scope).Build(in_node);
        return;
    case PS_NT_IN:
        m_result = AEInPredicateBuilder(m_scope).Build(in_node);
        return;
    case PS_NT_LIKE:
        m_result = AELikePredicateBuilder(m_scope).Build(in_node);
        return;
    case PS_NT_NULL:
        m_result = AENullPredicateBuilder(m_scope).Build(in_node);
        return;
    case PS_NT_QUANTIFIED_COMPARISON_PREDICATE:
        m_result = AEQuantifiedComparisonPredicateBuilder(m_scope).Build(in_node);
        return;
    default:
        // A node type without a case ends here, so a new predicate needs its own entry above.
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
}

void AEBooleanExprBuilder::BuildBinary(PSNonTerminalParseNode* in_node)
{
    // Has to precede the IsAndNode calls, which dereference the children.
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
    PSParseNode* left = in_node->GetChild(0);
    PSParseNode* right = in_node->GetChild(1);
    const bool isAnd = (PS_NT_AND == in_node->GetNonTerminalType());
    AEBooleanExprBuilder builder(m_scope);
    AutoPtr<AEBooleanExpr> first;
    AutoPtr<AEBooleanExpr> second;
    // A left operand that is no AND keeps the source order: a AND (b AND c) becomes AND(a, AND(b,
    // c)).
    if (!IsAndNode(left))
    {
        first = builder.Build(left);
        second = builder.Build(right);
    }
    else if (!IsAndNode(right))
    {
        // A nested AND chain stays on the right: (a AND b) AND c is AND(c, AND(a, b)).
        first = builder.Build(right);
        // The swap applies under OR as well: (a AND b) OR c becomes OR(c, AND(a, b)).
        second = builder.Build(left);
    }
    else
    {
        AutoPtr<AEBooleanExpr> rightAnd = builder.Build(right);
        AutoPtr<AEBooleanExpr> leftAnd = builder.Build(left);
        if (!isAnd)
        {
            // Two ANDs under an OR cannot be merged, only swapped: (a AND b) OR (c AND d) becomes
            // OR(AND(c, d), AND(a, b)).
            first = rightAnd;
            second = leftAnd;
        }
        else
        {
            // The cast holds because building a PS_NT_AND node ends in the new AEAnd below.
            AEAnd* pair = static_cast<AEAnd*>(rightAnd.Get());
            // Takes the right AND apart and relinks it: for (a AND b) AND (c AND d), rightLeft is
            // c and first is d, giving AND(d, AND(c, AND(a, b))). The operands are taken out
            // because rightAnd still owns the old AEAnd and destroys it at the end of this block.
            AutoPtr<AEBooleanExpr> rightLeft = pair->TakeLeftOperand();
            first = pair->TakeRightOperand();
            second = AutoPtr<AEBooleanExpr>(new AEAnd(rightLeft, leftAnd));
        }
    }
    if (isAnd)
    {
        m_result = AutoPtr<AEBooleanExpr>(new AEAnd(first, second));
    }
    else
    {
        m_result = AutoPtr<AEBooleanExpr>(new AEOr(first, second));
    }
}

void AEBooleanExprBuilder::BuildNot(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 1))
    {
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
    AEBooleanExprBuilder builder(m_scope);
    // NOT stays a node around its operand: NOT (x BETWEEN 3 AND 7) gives an AENot over an AND,
    // whereas x NOT BETWEEN 3 AND 7 carries its flag inside the BETWEEN node and becomes an OR.
    m_result = AutoPtr<AEBooleanExpr>(new AENot(builder.Build(in_node->GetChild(0))));
}

} // namespace SQLEngine
} // namespace Korva
