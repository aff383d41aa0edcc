/*
 * Moves filters down to the lowest join or join operand that supplies the relations they read,
 * then exchanges inner joins and cross joins to fit the conditions left behind. DoOptimize walks
 * one query and offers its unmarked conditions to PushDownFilter, which keeps them in place or
 * dispatches them by kind; DoPushDownFilter picks a target by asking ProcessJoinNode, and
 * AETreeManipulator makes the move. The optimized mark on the nodes is what lets the repeated
 * walks end. m_queryRoot limits how far a filter looks upwards, and m_blacklist holds the
 * relations of one outer join's preserved side at a time.
 */
#include "sqlengine/AEOptimizer/AEFilterOptimizer.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEManipulator/AEDeMorgansProcessor.h"
#include "sqlengine/AEManipulator/AETreeManipulator.h"
#include "sqlengine/AEManipulator/AETreeSearcher.h"
#include "sqlengine/AETree/AEQTableName.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

namespace
{
const char* const FILTER_OPTIMIZER_PATH = "AEOptimizer/AEFilterOptimizer";

// Null is accepted because callers pass parents and targets that may be missing.
bool IsOuterJoinNode(const AENode* in_node)
{
    return (nullptr != in_node) && (AE_NT_JOIN == in_node->GetNodeType()) &&
           (AE_INNER_JOIN != in_node->GetAsRelationalExpr()->GetAsJoin()->GetJoinType());
}

bool IsTrueCondition(const AEBooleanExpr* in_condition)
{
    return (nullptr != in_condition) && (AE_NT_BOOLEAN_TRUE == in_condition->GetNodeType());
}

// Walks only the relational nodes of a subtree: conditions and values (and the queries inside
// them) are other query levels or other places, never operands the filter can reach.
bool SkipUnlessRelational(AETreeWalker& io_walker, AENode* in_node)
{
    // True tells the caller that the subtree was skipped and that it should go on to the next
    // node.
    if (in_node->IsRelationalExpr())
    {
        return false;
    }
    io_walker.SkipCurSubTree();
    return true;
}
} // namespace

AEFilterOptimizer::AEFilterOptimizer(DSIExtDataEngineContext* in_context,
                                     DSIExtPassdownInformation* in_passdownInfo,
                                     ICoercionHandler* in_coercionHandler)
    : m_context(in_context), m_passdownInfo(in_passdownInfo),
      m_coercionHandler((nullptr == in_coercionHandler) ? &m_defaultCoercionHandler : in_coercionHandler),
      m_queryRoot(nullptr)
{
}

// Marks the parts of an AND or OR as well as the node, because DoOptimize meets those parts one by
// one and would otherwise offer them separately. Other kinds take the mark on the node alone.
void AEFilterOptimizer::SetFilterOptimized(AEBooleanExpr* in_filter)
{
    AENodeType type = in_filter->GetNodeType();
    if ((AE_NT_AND == type) || (AE_NT_OR == type))
    {
        AEBinaryBooleanExpr* binary = in_filter->GetAsBinaryBooleanExpr();
        SetFilterOptimized(binary->GetLeftOperand());
        SetFilterOptimized(binary->GetRightOperand());
    }
    in_filter->SetHasBeenOptimized(true);
}

// The conversions come last because pushing down creates work for them: a filter that reads both
// sides of a cross join ends in a selection above it, which PostProcessAET then turns into an
// inner join.
void AEFilterOptimizer::Optimize(AEStatement* in_statement)
{
    DoOptimize(in_statement);
    PostProcessAET(in_statement);
}

void AEFilterOptimizer::DoOptimize(AENode* in_root)
{
    // The call is recursive for inner queries, so the enclosing root is kept here and put back at
    // the end.
    AENode* outerRoot = m_queryRoot;
    m_queryRoot = in_root;
    std::unique_ptr<AETreeWalker> walker(new AETreeWalker(in_root));
    while (walker->HasMore())
    {
        AENode* node = walker->GetNext();
        AENodeType type = node->GetNodeType();
        // An inner query is its own root during the nested call; without the test against in_root
        // it would recurse on itself forever.
        if ((node != in_root) && ((AE_NT_SUB_QUERY == type) || (AE_NT_VALUE_SUB_QUERY == type)))
        {
            // The inner query is optimized as a whole with itself as root; the walk then leaves
            // it, whose inside may have changed under the walk.
            DoOptimize(node);
            walker->SkipCurSubTree();
            continue;
        }
        if (!node->IsBooleanExpr())
        {
            continue;
        }
        AEBooleanExpr* filter = node->GetAsBooleanExpr();
        if (filter->HasBeenOptimized() || (AE_NT_BOOLEAN_TRUE == type))
        {
            continue;
        }
        if (AETreeSearcher::FindNodeTypeInTree(AE_NT_PROXY_COLUMN, filter))
        {
            // A condition on grouping results stays above the grouping.
            SetFilterOptimized(filter);
            continue;
        }
        PushDownFilter(filter);
        // The push may have moved or deleted nodes the walker still refers to, so the walk starts
        // again from the root. Filters already settled are passed over by their mark.
        walker.reset(new AETreeWalker(in_root));
    }
    m_queryRoot = outerRoot;
}

// Inner queries of the filter are optimized before the filter itself moves. The first of each kind
// is handled here; DoOptimize reaches others when its walk enters the filter. Afterwards the place
// of the filter decides whether it may be offered at all.
void AEFilterOptimizer::PushDownFilter(AEBooleanExpr* in_filter)
{
    AENode* valueSubQuery = AETreeSearcher::FindSubTreeOfType(in_filter, AE_NT_VALUE_SUB_QUERY);
    if (nullptr != valueSubQuery)
    {
        DoOptimize(valueSubQuery);
    }
    AENode* subQuery = AETreeSearcher::FindSubTreeOfType(in_filter, AE_NT_SUB_QUERY);
    if (nullptr != subQuery)
    {
        DoOptimize(subQuery);
    }

    AENode* parent = in_filter->GetParent();
    if (IsOuterJoinNode(parent))
    {
        AEJoin* join = parent->GetAsRelationalExpr()->GetAsJoin();
        ProcessOuterJoinCond(join->GetJoinType(), join, in_filter);
    }
    else
    {
        // The condition may sit deep inside ANDs, ORs and NOTs, so the climb passes the boolean
        // nodes to find what really holds it.
        AENode* holder = parent;
        while ((nullptr != holder) && holder->IsBooleanExpr())
        {
            holder = holder->GetParent();
        }
        if ((nullptr != holder) && (AE_NT_SEARCHED_WHEN_CLAUSE == holder->GetNodeType()))
        {
            // Conditions of searched CASE expressions never move.
            SetFilterOptimized(in_filter);
        }
    }
    // Catches the marks set just above and also a part that PushDownAnd hands over although it was
    // settled earlier.
    if (in_filter->HasBeenOptimized())
    {
        return;
    }
    PushDownByKind(in_filter);
}

void AEFilterOptimizer::PushDownByKind(AEBooleanExpr* in_filter)
{
    switch (in_filter->GetNodeType())
    {
    case AE_NT_AND:
        PushDownAnd(in_filter->GetAsAnd());
        return;
    case AE_NT_COMPARISON:
    case AE_NT_LIKE_PREDICATE:
    case AE_NT_NULL_PREDICATE:
        PushDownSimpleFilter(in_filter);
        return;
    case AE_NT_IN_PREDICATE:
        PushDownInPredicate(in_filter->GetAsInPredicate());
        return;
    case AE_NT_NOT:
        PushDownNot(in_filter->GetAsNot());
        return;
    case AE_NT_OR:
        PushDownOr(in_filter->GetAsOr());
        return;
    case AE_NT_BOOLEAN_TRUE:
        return;
    default:
        // EXISTS and quantified comparisons stay where they are.
        in_filter->SetHasBeenOptimized(true);
        return;
    }
}

// The parts of an AND move independently. The AND itself is marked at a later offer: after the
// parts are pushed the walk restarts, and if the AND still stands with both parts marked, the test
// below settles it.
void AEFilterOptimizer::PushDownAnd(AEAnd* in_and)
{
    // Both operands are fetched before either is pushed, since pushing the left one can detach it
    // and change the AND.
    AEBooleanExpr* left = in_and->GetLeftOperand();
    AEBooleanExpr* right = in_and->GetRightOperand();
    if (left->HasBeenOptimized() && right->HasBeenOptimized())
    {
        in_and->SetHasBeenOptimized(true);
        return;
    }
    PushDownFilter(left);
    PushDownFilter(right);
}

void AEFilterOptimizer::PushDownNot(AENot* in_not)
{
    // Read before ProcessNot, which may rewrite the operand.
    AENodeType operandType = in_not->GetOperand()->GetNodeType();
    AEBooleanExpr* result = AEDeMorgansProcessor::ProcessNot(m_coercionHandler, in_not);
    if (result != in_not)
    {
        // The rewritten condition can be of another kind, so it goes through the whole dispatch
        // again.
        PushDownFilter(result);
        return;
    }
    if ((AE_NT_EXISTS_PREDICATE == operandType) || (AE_NT_IN_PREDICATE == operandType) ||
        (AE_NT_QUANTIFIED_COMPARISON == operandType))
    {
        // These stay whole, even a NOT over an IN with a value list, although the same IN without
        // the NOT would be offered to the joins.
        in_not->SetHasBeenOptimized(true);
        return;
    }
    PushDownSimpleFilter(in_not);
}

// An OR moves as a whole or not at all. With a.x = 1 OR b.y = 2, pushing a.x = 1 to A alone would
// drop rows that pass through b.y = 2.
void AEFilterOptimizer::PushDownOr(AEOr* in_or)
{
    PushDownSimpleFilter(in_or);
    // Its parts never move on their own.
    AETreeWalker walker(in_or);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (node->IsBooleanExpr())
        {
            node->GetAsBooleanExpr()->SetHasBeenOptimized(true);
        }
        else
        {
            // Values are not entered, so conditions of queries inside them keep their own marks.
            walker.SkipCurSubTree();
        }
    }
}

// An IN over a subquery stays in place; over other right operands it moves like a comparison.
void AEFilterOptimizer::PushDownInPredicate(AEInPredicate* in_in)
{
    if (AE_NT_SUB_QUERY == in_in->GetRightOperand()->GetNodeType())
    {
        in_in->SetHasBeenOptimized(true);
        return;
    }
    PushDownSimpleFilter(in_in);
}

void AEFilterOptimizer::PushDownSimpleFilter(AEBooleanExpr* in_filter)
{
    NameSet names = ExtractRelExprsFromExpr(in_filter);
    if (names.empty())
    {
        // Reading no relation of this query, the filter has no side to go to: it stays.
        in_filter->SetHasBeenOptimized(true);
        return;
    }
    DoPushDownFilter(in_filter, names);
}

// Looks for the deepest place that supplies all of in_names. The walk is in pre-order and a later
// offer overwrites an earlier one: for JOIN(JOIN(A, B), C) and a filter on B, the outer join
// offers the inner join, then the inner join offers B, and B is the target.
void AEFilterOptimizer::DoPushDownFilter(AEBooleanExpr* in_filter, const NameSet& in_names)
{
    AENode* anchor = in_filter->GetParent();
    // The nearest relational node above the filter bounds the search. The climb also stops at the
    // query root, so a filter is not offered to joins of an enclosing query.
    while ((nullptr != anchor) && (anchor != m_queryRoot) && !anchor->IsRelationalExpr())
    {
        anchor = anchor->GetParent();
    }
    AERelationalExpr* target = nullptr;
    if (nullptr != anchor)
    {
        AETreeWalker walker(anchor);
        while (walker.HasMore())
        {
            AENode* node = walker.GetNext();
            if (SkipUnlessRelational(walker, node))
            {
                continue;
            }
            AENodeType type = node->GetNodeType();
            // The anchor itself may be the subquery being optimized, and that one has to be
            // entered.
            if ((node != anchor) && (AE_NT_SUB_QUERY == type))
            {
                // Inside a derived table the names are another query's.
                walker.SkipCurSubTree();
                continue;
            }
            if ((AE_NT_JOIN != type) && (AE_NT_CROSS_JOIN != type))
            {
                continue;
            }
            AEBinaryRelationalExpr* join = node->GetAsRelationalExpr()->GetAsBinaryRelationalExpr();
            switch (ProcessJoinNode(join, in_names))
            {
            case JoinOffer::REFUSED:
                // Nothing below a join that refused the filter receives it.
                walker.SkipCurSubTree();
                break;
            case JoinOffer::LEFT_OPERAND:
                target = join->GetLeftOperand();
                break;
            case JoinOffer::JOIN_ITSELF:
                target = join;
                break;
            case JoinOffer::RIGHT_OPERAND:
                target = join->GetRightOperand();
                break;
            }
        }
    }
    // For JOIN(LEFT JOIN(A, B), C) and a filter b.y = 2 above it, the upper join offers the left
    // join, which then refuses because B is its null-supplying side. The target is still the left
    // join, so the filter stays where it is.
    if ((nullptr == target) || (IsOuterJoinNode(target) && (target != in_filter->GetParent())))
    {
        // An outer join's condition is no place for a filter from above it: AND-ed there it
        // would keep the rows the filter removes, padded with NULLs.
        in_filter->SetHasBeenOptimized(true);
        return;
    }
    AETreeManipulator::PushDownFilter(m_passdownInfo, in_filter, target);
}

// Tells where a filter reading in_names can go at this join. The left side is searched first and
// the answer falls when the last name is found: on the left it is the left operand, on the right
// it is the join if the left had a hit, else the right operand. For {A, B} over JOIN(A, B), A
// leaves one name missing and B gives JOIN_ITSELF. in_names must not be empty, as nothing would
// then be missing from the start.
AEFilterOptimizer::JoinOffer AEFilterOptimizer::ProcessJoinNode(AERelationalExpr* in_join,
                                                                const NameSet& in_names)
{
    AENodeType type = in_join->GetNodeType();
    if ((AE_NT_JOIN != type) && (AE_NT_CROSS_JOIN != type))
    {
        PSThrow::InvalidArgument(FILTER_OPTIMIZER_PATH, __LINE__);
    }
    bool isCrossJoin = (AE_NT_CROSS_JOIN == type);
    AEJoinType joinType = isCrossJoin ? AE_INNER_JOIN : in_join->GetAsJoin()->GetJoinType();
    // A null-supplying side is padded with NULLs where no row matches. A filter moved below it
    // would remove rows before the padding, and rows the filter should drop would come back
    // padded.
    bool isLeftNullSupplying =
        !isCrossJoin && ((AE_RIGHT_OUTER_JOIN == joinType) || (AE_FULL_OUTER_JOIN == joinType));
    bool isRightNullSupplying =
        !isCrossJoin && ((AE_LEFT_OUTER_JOIN == joinType) || (AE_FULL_OUTER_JOIN == joinType));
    // A copy, because the found flags belong to this join alone and the caller offers the same
    // names to the next one.
    NameSet names = in_names;
    korva_uint32 missing = static_cast<korva_uint32>(names.size());
    bool leftHit = false;
    AEBinaryRelationalExpr* join = in_join->GetAsBinaryRelationalExpr();
    for (int side = 0; side < 2; ++side)
    {
        bool isLeft = (0 == side);
        AETreeWalker walker(isLeft ? join->GetLeftOperand() : join->GetRightOperand());
        while (walker.HasMore())
        {
            AENode* node = walker.GetNext();
            if (SkipUnlessRelational(walker, node) || !node->GetAsRelationalExpr()->IsNamed())
            {
                continue;
            }
            auto found = names.find(GetQName(node->GetAsRelationalExpr()->GetAsNamedRelationalExpr()));
            if (names.end() != found)
            {
                if (isLeft ? isLeftNullSupplying : isRightNullSupplying)
                {
                    return JoinOffer::REFUSED;
                }
                leftHit = leftHit || isLeft;
                // A name met twice counts once; otherwise two hits on A would pass for A and B
                // both being found.
                if (!found->second)
                {
                    found->second = true;
                    --missing;
                }
            }
            if (0 == missing)
            {
                return isLeft ? JoinOffer::LEFT_OPERAND
                              : (leftHit ? JoinOffer::JOIN_ITSELF : JoinOffer::RIGHT_OPERAND);
            }
            if (AE_NT_SUB_QUERY == node->GetNodeType())
            {
                break;
            }
        }
    }
    return JoinOffer::REFUSED;
}

// Marks the parts of an outer join's ON condition that read a preserved side. In A LEFT JOIN B ON
// a.x = 1 AND b.y = 2 the list is {A}, so a.x = 1 is marked: applied to A before the join, it
// would lose rows of A that must appear with NULLs for B. Parts left unmarked go on to the
// ordinary offer, where ProcessJoinNode decides.
void AEFilterOptimizer::ProcessOuterJoinCond(AEJoinType in_joinType, AERelationalExpr* in_join,
                                             AEBooleanExpr* in_condition)
{
    // The list belongs to one join condition; names from an earlier one would hold back unrelated
    // filters.
    m_blacklist.clear();
    AEJoin* join = in_join->GetAsJoin();
    switch (in_joinType)
    {
    case AE_LEFT_OUTER_JOIN:
        AddNamedRelExprsToBlacklist(join->GetLeftOperand());
        break;
    case AE_RIGHT_OUTER_JOIN:
        AddNamedRelExprsToBlacklist(join->GetRightOperand());
        break;
    case AE_FULL_OUTER_JOIN:
        AddNamedRelExprsToBlacklist(join->GetLeftOperand());
        AddNamedRelExprsToBlacklist(join->GetRightOperand());
        break;
    case AE_INNER_JOIN:
        PSThrow::InvalidArgument(FILTER_OPTIMIZER_PATH, __LINE__);
    }
    ApplyBlacklist(in_condition);
}

// The walk enters derived tables as well, so the names inside them are listed too. An extra name
// can only keep a filter in place.
void AEFilterOptimizer::AddNamedRelExprsToBlacklist(AERelationalExpr* in_relation)
{
    AETreeWalker walker(in_relation);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (node->IsRelationalExpr() && node->GetAsRelationalExpr()->IsNamed())
        {
            m_blacklist.insert(GetQName(node->GetAsRelationalExpr()->GetAsNamedRelationalExpr()));
        }
    }
}

// Sets marks and moves nothing. The parts of an AND are judged separately, an OR as one unit, and
// other kinds, NOT included, by all the columns they read.
void AEFilterOptimizer::ApplyBlacklist(AEBooleanExpr* in_filter)
{
    switch (in_filter->GetNodeType())
    {
    case AE_NT_AND:
    {
        AEAnd* conjunction = in_filter->GetAsAnd();
        ApplyBlacklist(conjunction->GetLeftOperand());
        ApplyBlacklist(conjunction->GetRightOperand());
        // With one part still unmarked the AND must stay unmarked too, or PushDownFilter would
        // return before offering that part.
        if (conjunction->GetLeftOperand()->HasBeenOptimized() &&
            conjunction->GetRightOperand()->HasBeenOptimized())
        {
            conjunction->SetHasBeenOptimized(true);
        }
        return;
    }
    case AE_NT_OR:
        if (FindBlacklistViolation(in_filter))
        {
            SetFilterOptimized(in_filter);
        }
        return;
    default:
        if (!CanBePushed(ExtractRelExprsFromExpr(in_filter)))
        {
            in_filter->SetHasBeenOptimized(true);
        }
        return;
    }
}

// One part that reads a listed relation is enough to hold back the whole OR.
bool AEFilterOptimizer::FindBlacklistViolation(AEBooleanExpr* in_filter)
{
    AENodeType type = in_filter->GetNodeType();
    if ((AE_NT_AND == type) || (AE_NT_OR == type))
    {
        AEBinaryBooleanExpr* binary = in_filter->GetAsBinaryBooleanExpr();
        return FindBlacklistViolation(binary->GetLeftOperand()) ||
               FindBlacklistViolation(binary->GetRightOperand());
    }
    return !CanBePushed(ExtractRelExprsFromExpr(in_filter));
}

bool AEFilterOptimizer::CanBePushed(const NameSet& in_names) const
{
    for (const auto& entry : in_names)
    {
        if (m_blacklist.end() != m_blacklist.find(entry.first))
        {
            return false;
        }
    }
    return true;
}

// Collects the relations the filter reads, each flagged false for "not yet found", the state
// ProcessJoinNode starts from. Outer references and columns without a relation add no name; a
// filter with nothing else yields an empty set, which PushDownSimpleFilter keeps in place.
AEFilterOptimizer::NameSet AEFilterOptimizer::ExtractRelExprsFromExpr(AEBooleanExpr* in_filter)
{
    NameSet names;
    AETreeWalker walker(in_filter);
    while (walker.HasMore())
    {
        AENode* node = walker.GetNext();
        if (AE_NT_COLUMN != node->GetNodeType())
        {
            continue;
        }
        AEColumn* column = node->GetAsValueExpr()->GetAsColumn();
        if (!column->IsOuterRef() && (nullptr != column->GetNamedRelationalExpr()))
        {
            names[GetQName(column->GetNamedRelationalExpr())] = false;
        }
    }
    return names;
}

// Builds the key shared by the name sets, the blacklist and the lookup in ProcessJoinNode, so a
// change of format has to stay common to all three. Empty parts keep their dots: a bare table name
// T gives "..T".
korva_wstring AEFilterOptimizer::GetQName(AENamedRelationalExpr* in_relation)
{
    AEQTableName name;
    in_relation->GetQTableName(name);
    return name.m_catalogName + korva_wstring(".") + name.m_schemaName + korva_wstring(".") +
           name.m_tableName;
}

// Makes one conversion per walk and starts over, because a conversion deletes nodes the walker may
// still refer to; a walk without a change ends the loop. SELECT(CROSS JOIN(A, B), a.x = b.y)
// becomes an inner join on a.x = b.y, which the first branch then leaves alone since its condition
// is not TRUE.
void AEFilterOptimizer::PostProcessAET(AEStatement* in_statement)
{
    bool isChanged = true;
    while (isChanged)
    {
        isChanged = false;
        AETreeWalker walker(in_statement);
        while (walker.HasMore() && !isChanged)
        {
            AENode* node = walker.GetNext();
            if ((AE_NT_JOIN == node->GetNodeType()) && !IsOuterJoinNode(node) &&
                IsTrueCondition(node->GetAsRelationalExpr()->GetAsJoin()->GetJoinCond()))
            {
                AETreeManipulator::ConvertJoinToCrossJoin(node->GetAsRelationalExpr());
                isChanged = true;
            }
            else if (AE_NT_SELECT == node->GetNodeType())
            {
                AESelect* select = node->GetAsRelationalExpr()->GetAsSelect();
                // A TRUE condition would come back as a cross join at the next round.
                if ((AE_NT_CROSS_JOIN == select->GetOperand()->GetNodeType()) &&
                    !IsTrueCondition(select->GetSelectCond()))
                {
                    AETreeManipulator::ConvertCrossJoinToJoin(select->GetOperand(), select);
                    isChanged = true;
                }
            }
        }
    }
}

} // namespace SQLEngine
} // namespace Korva
