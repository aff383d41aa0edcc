/*
 * Dispatches on the join kind and builds the operands through AETableRefBuilder, which may
 * themselves be joins. For a join with a condition, the join node is created first and published
 * in the scope, the condition is built against it, and only then attached. The scope's current
 * join is thus shared state that is set just for the time the condition is being built.
 */
#include "sqlengine/AEBuilder/Relational/AEJoinedTableBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprOuterRefProcessor.h"
#include "sqlengine/AEBuilder/Relational/AETableRefBuilder.h"

#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "support/ScopeGuard.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::ScopeGuard;

namespace
{
const char* const JOINED_TABLE_BUILDER_PATH = "AEBuilder/Relational/AEJoinedTableBuilder";

AEJoinType TranslateJoinType(PSNonTerminalType in_type)
{
    switch (in_type)
    {
    case PS_NT_INNER_JOIN:
        return AE_INNER_JOIN;
    case PS_NT_LEFT_OUTER_JOIN:
        return AE_LEFT_OUTER_JOIN;
    case PS_NT_RIGHT_OUTER_JOIN:
        return AE_RIGHT_OUTER_JOIN;
    case PS_NT_FULL_OUTER_JOIN:
        return AE_FULL_OUTER_JOIN;
    // This call has to leave by exception, as no value is returned after it.
    default:
        PSThrow::InvalidArgument(JOINED_TABLE_BUILDER_PATH, __LINE__);
    }
}

} // namespace

void AEJoinedTableBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_CROSS_JOIN:
        BuildCrossJoin(in_node);
        return;
    case PS_NT_INNER_JOIN:
    case PS_NT_LEFT_OUTER_JOIN:
    case PS_NT_RIGHT_OUTER_JOIN:
    case PS_NT_FULL_OUTER_JOIN:
        BuildJoin(in_node->GetNonTerminalType(), in_node);
        return;
    case PS_NT_OUTER_JOIN_VT:
        BuildVSOuterJoin(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(JOINED_TABLE_BUILDER_PATH, __LINE__);
    }
}

void AEJoinedTableBuilder::BuildCrossJoin(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(JOINED_TABLE_BUILDER_PATH, __LINE__);
    }
    AETableRefBuilder builder(m_scope);
    AutoPtr<AERelationalExpr> left = builder.Build(in_node->GetChild(0));
    AutoPtr<AERelationalExpr> right = builder.Build(in_node->GetChild(1));
    m_result = AutoPtr<AERelationalExpr>(new AECrossJoin(left, right));
}

void AEJoinedTableBuilder::BuildJoin(PSNonTerminalType in_type, PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 3))
    {
        PSThrow::InvalidParseTree(JOINED_TABLE_BUILDER_PATH, __LINE__);
    }
    // Both operands get the same flag, whatever the side: in a LEFT join the left operand is
    // marked as well as the right.
    const bool isOuter = (PS_NT_INNER_JOIN != in_type);
    AETableRefBuilder builder(m_scope);
    AutoPtr<AERelationalExpr> left = builder.Build(in_node->GetChild(0));
    left->SetIsOuterJoinExpr(isOuter);
    AutoPtr<AERelationalExpr> right = builder.Build(in_node->GetChild(1));
    right->SetIsOuterJoinExpr(isOuter);
    // Created without its condition, because the condition's names need the join to resolve
    // against. Both operands are finished by now, which matters: a nested join, as in a LEFT JOIN
    // (b JOIN c ON ...) ON ..., resets the scope's current join to null when its own condition is
    // done, and would wipe an outer one set earlier.
    AutoPtr<AEJoin> join(new AEJoin(TranslateJoinType(in_type), left, right));

    // Names in the condition resolve against this join's operands only.
    m_scope->SetCurrentJoinExpr(join.Get());
    AutoPtr<AEBooleanExpr> condition;
    {
        // Clears the current join at the end of this block, also when building the condition
        // throws, so that later name lookups do not see a stale join.
        ScopeGuard joinEnds([this]() { m_scope->SetCurrentJoinExpr(nullptr); });
        AEBooleanExprBuilder conditionBuilder(m_scope);
        condition = conditionBuilder.Build(in_node->GetChild(2));
    }
    // A topmost query has no enclosing query to refer to, so the pass is needed only for nested
    // ones.
    if (!m_scope->IsTopMost())
    {
        AEBooleanExprOuterRefProcessor::Process(condition.Get(), m_scope);
    }
    join->SetJoinCond(condition);
    // Ownership moves from the AEJoin pointer to the base-type result.
    m_result = AutoPtr<AERelationalExpr>(join.Detach());
}

void AEJoinedTableBuilder::BuildVSOuterJoin(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 1))
    {
        PSThrow::InvalidParseTree(JOINED_TABLE_BUILDER_PATH, __LINE__);
    }
    // The escape adds no node of its own: the result is the inner join's tree. Building with this
    // class rather than AETableRefBuilder means that a non-terminal that is no join ends in the
    // switch's default case.
    AEJoinedTableBuilder builder(m_scope);
    m_result = builder.Build(in_node->GetChild(0));
}

} // namespace SQLEngine
} // namespace Korva
