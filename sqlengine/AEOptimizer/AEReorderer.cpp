/*
 * Rearranges the operands of cross-join chains that stand directly under a selection with a
 * condition. For each such selection, the comparisons between two relations are counted, the
 * counts are reduced to pairs that share no relation, and the chosen relations are exchanged with
 * those ranked first in the chain. Counting reads only the condition, while pruning and reordering
 * each collect the chain afresh from the selection's operand. Pruning has to come before
 * reordering, because it lets through only relations that are direct operands of the chain, which
 * Swap depends on.
 */
#include "sqlengine/AEOptimizer/AEReorderer.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include <algorithm>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
bool IsCrossJoinNode(const AENode* in_node)
{
    return (nullptr != in_node) && (AE_NT_CROSS_JOIN == in_node->GetNodeType());
}

// The cross joins of the chain below and including in_top, in pre-order; the walk goes down
// through cross joins only, so operands of explicit joins and names inside derived tables are
// never among the places exchanged.
void CollectCrossJoinChain(AERelationalExpr* in_top, std::vector<AECrossJoin*>& io_chain)
{
    // The node passed in must be a cross join; ReorderExpressions checks this for the top and the
    // tests below check it for each recursion.
    AECrossJoin* crossJoin = in_top->GetAsCrossJoin();
    io_chain.push_back(crossJoin);
    if (IsCrossJoinNode(crossJoin->GetLeftOperand()))
    {
        CollectCrossJoinChain(crossJoin->GetLeftOperand(), io_chain);
    }
    if (IsCrossJoinNode(crossJoin->GetRightOperand()))
    {
        CollectCrossJoinChain(crossJoin->GetRightOperand(), io_chain);
    }
}

AENamedRelationalExpr* NamedOperandOf(AERelationalExpr* in_operand)
{
    return in_operand->IsNamed() ? in_operand->GetAsNamedRelationalExpr() : nullptr;
}

// The named relation of the first value of a comparison's operand row when it is a column.
AENamedRelationalExpr* ComparedRelation(AEValueList* in_row)
{
    if ((nullptr == in_row) || (0 == in_row->GetChildCount()))
    {
        return nullptr;
    }
    // Only the first value of a row is looked at, and only a bare column counts. (a.x, b.y) =
    // (c.x, d.y) is therefore a comparison of a with c, and a.x + 1 = c.x is not counted.
    AEValueExpr* value = in_row->GetChild(0)->GetAsValueExpr();
    if (AE_NT_COLUMN != value->GetNodeType())
    {
        return nullptr;
    }
    return value->GetAsColumn()->GetNamedRelationalExpr();
}
} // namespace

void AEReorderer::Optimize(AEStatement* in_statement)
{
    AETreeWalker walker(in_statement);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_SELECT == node->GetNodeType())
        {
            ReorderExpressions(node->GetAsRelationalExpr()->GetAsSelect());
        }
    }
}

void AEReorderer::ReorderExpressions(AESelect* in_select)
{
    AERelationalExpr* operand = in_select->GetOperand();
    if (!IsCrossJoinNode(operand) || (nullptr == in_select->GetSelectCond()))
    {
        return;
    }
    AECrossJoin* top = operand->GetAsCrossJoin();
    // A single cross join has just two operands, which are joined with each other in either order,
    // so a chain needs at least two cross joins to be worth reordering.
    if (!IsCrossJoinNode(top->GetLeftOperand()) && !IsCrossJoinNode(top->GetRightOperand()))
    {
        return;
    }
    std::vector<ConditionCount> counts;
    CountConditionsOnRelExpr(in_select->GetSelectCond(), counts);
    std::vector<NamedPair> chosen;
    PruneConditionCounts(operand, counts, chosen);
    Reorder(operand, chosen);
}

void AEReorderer::CountConditionsOnRelExpr(AEBooleanExpr* in_condition,
                                           std::vector<ConditionCount>& io_counts)
{
    AETreeWalker walker(in_condition);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        // The walk stays within boolean nodes, so comparisons under AND, OR or NOT are reached,
        // but those inside a subquery or a CASE value are not. The operand rows of a comparison
        // are skipped here too, after the comparison itself has been counted.
        if (!node->IsBooleanExpr())
        {
            walker.SkipCurSubTree();
            continue;
        }
        if (AE_NT_COMPARISON != node->GetNodeType())
        {
            continue;
        }
        AEComparison* comparison = node->GetAsBooleanExpr()->GetAsComparison();
        AENamedRelationalExpr* left = ComparedRelation(comparison->GetLeftOperand());
        AENamedRelationalExpr* right = ComparedRelation(comparison->GetRightOperand());
        if ((nullptr == left) || (nullptr == right) || (left == right))
        {
            continue;
        }
        // Putting the lower pointer first makes a.x = b.x and b.y = a.y fall on the same entry,
        // which then counts 2. std::less is used because it gives a total order even for unrelated
        // pointers, which the built-in operator does not promise.
        NamedPair pair = std::less<AENamedRelationalExpr*>()(left, right) ? NamedPair(left, right)
                                                                          : NamedPair(right, left);
        auto found = std::find_if(io_counts.begin(), io_counts.end(),
                                  [&](const ConditionCount& in_entry) { return in_entry.first == pair; });
        if (io_counts.end() == found)
        {
            io_counts.push_back(ConditionCount(pair, 1));
        }
        else
        {
            ++found->second;
        }
    }
}

void AEReorderer::PruneConditionCounts(AERelationalExpr* in_operand,
                                       const std::vector<ConditionCount>& in_counts,
                                       std::vector<NamedPair>& out_chosen)
{
    std::vector<AECrossJoin*> chain;
    CollectCrossJoinChain(in_operand, chain);
    std::vector<AENamedRelationalExpr*> operands;
    for (AECrossJoin* crossJoin : chain)
    {
        for (AERelationalExpr* side : {crossJoin->GetLeftOperand(), crossJoin->GetRightOperand()})
        {
            if (nullptr != NamedOperandOf(side))
            {
                operands.push_back(NamedOperandOf(side));
            }
        }
    }
    auto isOperand = [&](AENamedRelationalExpr* in_named)
    { return operands.end() != std::find(operands.begin(), operands.end(), in_named); };
    std::vector<ConditionCount> candidates;
    for (const ConditionCount& entry : in_counts)
    {
        // A compared relation may stand elsewhere, for example in an outer query or under an
        // explicit join. Such pairs are dropped because Swap needs the parent of both relations to
        // be a cross join.
        if (isOperand(entry.first.first) && isOperand(entry.first.second))
        {
            candidates.push_back(entry);
        }
    }
    // Entries were added in the order in which the condition first mentions them, and the stable
    // sort keeps that order between equal counts, so ties do not depend on pointer values.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ConditionCount& in_a, const ConditionCount& in_b)
                     { return in_a.second > in_b.second; });
    std::vector<AENamedRelationalExpr*> used;
    for (const ConditionCount& candidate : candidates)
    {
        // A relation can fill only one place, so a pair is passed over once either member is used.
        // With counts (a,b) 3, (b,c) 2 and (c,d) 1, the choice is (a,b) and (c,d); (b,c) is lost
        // because b is already used.
        if ((used.end() != std::find(used.begin(), used.end(), candidate.first.first)) ||
            (used.end() != std::find(used.begin(), used.end(), candidate.first.second)))
        {
            continue;
        }
        used.push_back(candidate.first.first);
        used.push_back(candidate.first.second);
        out_chosen.push_back(candidate.first);
    }
}

void AEReorderer::Reorder(AERelationalExpr* in_operand, const std::vector<NamedPair>& in_chosen)
{
    const korva_uint32 HIGH_RANK_START = 100000;
    std::vector<AECrossJoin*> chain;
    CollectCrossJoinChain(in_operand, chain);
    std::vector<std::pair<AENamedRelationalExpr*, korva_uint32>> ranked;
    korva_uint32 lowRank = 0;
    korva_uint32 highRank = HIGH_RANK_START;
    for (AECrossJoin* crossJoin : chain)
    {
        // An inner cross join has no cross join on either side, so its operands are joined
        // directly with each other. Inner joins are ranked from 0 and the others from 100000,
        // which keeps inner operands in front while there are no more than 100000 inner joins. In
        // ((a x b) x c) x d, visited from the top, d gets 100000, c gets 100001, and a and b both
        // get 0.
        bool isInner =
            !IsCrossJoinNode(crossJoin->GetLeftOperand()) && !IsCrossJoinNode(crossJoin->GetRightOperand());
        korva_uint32& rank = isInner ? lowRank : highRank;
        for (AERelationalExpr* side : {crossJoin->GetLeftOperand(), crossJoin->GetRightOperand()})
        {
            if (nullptr != NamedOperandOf(side))
            {
                ranked.push_back(std::make_pair(NamedOperandOf(side), rank));
            }
        }
        ++rank;
    }
    // Two entries share a rank only when they are the two sides of one cross join, and the stable
    // sort keeps the left side before the right.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& in_a, const auto& in_b) { return in_a.second < in_b.second; });
    // Only as many pairs as there are ranked places to put them in.
    for (std::size_t k = 0; (k < in_chosen.size()) && (2 * k + 1 < ranked.size()); ++k)
    {
        Swap(ranked[2 * k].first, in_chosen[k].first);
        Swap(ranked[2 * k + 1].first, in_chosen[k].second);
    }
}

void AEReorderer::Swap(AENamedRelationalExpr* in_first, AENamedRelationalExpr* in_second)
{
    // Exchanging a relation with itself would take from the same slot twice, so it ends here.
    if (in_first == in_second)
    {
        return;
    }
    AECrossJoin* firstParent = in_first->GetParent()->GetAsRelationalExpr()->GetAsCrossJoin();
    AECrossJoin* secondParent = in_second->GetParent()->GetAsRelationalExpr()->GetAsCrossJoin();
    // The sides must be determined while both operands are still in place, because the comparison
    // reads the slots that are emptied next.
    bool isFirstLeft = (firstParent->GetLeftOperand() == in_first);
    bool isSecondLeft = (secondParent->GetLeftOperand() == in_second);
    // Both operands are taken out before either is put back, so each is owned by a local in
    // between and no filled slot is overwritten. This also covers two operands of the same cross
    // join: a x b becomes b x a.
    AutoPtr<AERelationalExpr> first =
        isFirstLeft ? firstParent->TakeLeftOperand() : firstParent->TakeRightOperand();
    AutoPtr<AERelationalExpr> second =
        isSecondLeft ? secondParent->TakeLeftOperand() : secondParent->TakeRightOperand();
    if (isFirstLeft)
    {
        firstParent->SetLeftOperand(second);
    }
    else
    {
        firstParent->SetRightOperand(second);
    }
    if (isSecondLeft)
    {
        secondParent->SetLeftOperand(first);
    }
    else
    {
        secondParent->SetRightOperand(first);
    }
}

} // namespace SQLEngine
} // namespace Korva
