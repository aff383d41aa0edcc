/*
 * Moves filters down a relational tree and converts between a cross join under a selection and a
 * join. PushDownFilter picks a PushTo method by the target's type; that method has ProcessFilter
 * detach the filter from its old place and then ANDs it to a condition or wraps a relation in a
 * new selection. Detaching can dissolve an AND or delete a whole selection, so pointers to nodes
 * above the target may be stale afterwards. The hasBeenOptimized flag marks filters already dealt
 * with, including those that stay put. The InsertFilter family instead replaces a condition, and
 * the Convert methods rebuild a join node around existing operands.
 */
#include "sqlengine/AEManipulator/AETreeManipulator.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/DSIExtPassdownInformation.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEManipulator/AENodeExtractor.h"
#include "sqlengine/AEManipulator/AERelExprSlot.h"
#include "sqlengine/AEManipulator/AETreeSearcher.h"
#include "sqlengine/AEOptimizer/AEOptimizerThrow.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const MANIPULATOR_PATH = "AEManipulator/AETreeManipulator";

// A new selection with the filter in place of in_child under in_parent.
void WrapInSelection(AENode* in_parent, AERelationalExpr* in_child, AutoPtr<AEBooleanExpr> in_filter)
{
    // Wrap calls the lambda before it returns, so capturing the filter by reference is enough. It
    // hands the filter over, so it can run once only.
    AERelExprSlot::Wrap(in_parent, in_child,
                        [&](AutoPtr<AERelationalExpr> in_operand)
                        { return AutoPtr<AERelationalExpr>(new AESelect(in_operand, in_filter)); });
}

// A join's or selection's condition AND-ed with a filter: AND(filter, old condition).
AutoPtr<AEBooleanExpr> AndedWithFilter(AutoPtr<AEBooleanExpr> in_filter, AutoPtr<AEBooleanExpr> in_condition)
{
    // The newest filter ends up outermost on the left: pushing a = 1 and then b = 2 onto condition
    // c gives b = 2 AND (a = 1 AND c).
    return AutoPtr<AEBooleanExpr>(new AEAnd(in_filter, in_condition));
}

bool IsOneOperandParentOfSelect(AENodeType in_type)
{
    return (AE_NT_AGGREGATE == in_type) || (AE_NT_DISTINCT == in_type) || (AE_NT_PROJECT == in_type);
}
} // namespace

// Joins, cross joins and tables receive the filter still attached, since their methods may decide
// to leave it where it stands. For a selection it is detached here first.
void AETreeManipulator::PushDownFilter(DSIExtPassdownInformation* in_passdownInfo, AEBooleanExpr* in_filter,
                                       AERelationalExpr* in_target)
{
    switch (in_target->GetNodeType())
    {
    case AE_NT_CROSS_JOIN:
        PushToCrossJoin(in_filter, in_target->GetAsCrossJoin());
        return;
    case AE_NT_JOIN:
        PushToJoin(in_filter, in_target);
        return;
    case AE_NT_SELECT:
    {
        AutoPtr<AEBooleanExpr> filter = ProcessFilter(in_filter);
        // An empty handle means the filter sits under a NOT or an OR and could not leave;
        // ProcessFilter has marked it already.
        if (!filter.IsNull())
        {
            PushToSelect(filter, in_target);
        }
        return;
    }
    case AE_NT_TABLE:
        PushToTable(in_passdownInfo, in_filter, in_target);
        return;
    default:
        // Filters are not moved below other node types. The filter keeps its place and is only
        // marked.
        in_filter->SetHasBeenOptimized(true);
        return;
    }
}

void AETreeManipulator::PushToSelect(AutoPtr<AEBooleanExpr> in_filter, AERelationalExpr* in_select)
{
    if (AE_NT_SELECT != in_select->GetNodeType())
    {
        PSThrow::InvalidOperation("PushToSelect", MANIPULATOR_PATH, __LINE__);
    }
    AESelect* select = in_select->GetAsSelect();
    // Between the take and the set the selection has no condition; the old one comes back as the
    // right operand of the AND.
    select->SetSelectCond(AndedWithFilter(in_filter, select->TakeSelectCond()));
}

void AETreeManipulator::PushToJoin(AEBooleanExpr* in_filter, AERelationalExpr* in_join)
{
    if (AE_NT_JOIN != in_join->GetNodeType())
    {
        PSThrow::InvalidOperation("PushToJoin", MANIPULATOR_PATH, __LINE__);
    }
    // Marked before the tests, so that the early returns below also leave it marked.
    in_filter->SetHasBeenOptimized(true);
    AEJoin* join = in_join->GetAsJoin();
    AEBooleanExpr* condition = join->GetJoinCond();
    // A condition that already contains the filter is not extended: with a.x = b.x AND a.y = 1 on
    // the join, pushing a.y = 1 changes nothing and the filter stays in its old place. This also
    // catches a filter that is the join's own condition, which must not be detached from the join
    // and pushed back.
    if ((nullptr != condition) && (in_filter->IsEquivalent(condition) ||
                                   (nullptr != AETreeSearcher::FindSubtree(condition, in_filter))))
    {
        return;
    }
    AutoPtr<AEBooleanExpr> filter = ProcessFilter(in_filter);
    if (filter.IsNull())
    {
        return;
    }
    join->SetJoinCond(AndedWithFilter(filter, join->TakeJoinCond()));
}

void AETreeManipulator::PushToCrossJoin(AEBooleanExpr* in_filter, AECrossJoin* in_crossJoin)
{
    AENode* parent = in_crossJoin->GetParent();
    if ((nullptr != parent) && (AE_NT_SELECT == parent->GetNodeType()))
    {
        AEBooleanExpr* condition = parent->GetAsRelationalExpr()->GetAsSelect()->GetSelectCond();
        // The selection right above already applies exactly this filter. Detaching it would remove
        // that selection only for an equal one to be built again.
        if ((nullptr != condition) && condition->IsEquivalent(in_filter))
        {
            in_filter->SetHasBeenOptimized(true);
            return;
        }
    }
    AutoPtr<AEBooleanExpr> filter = ProcessFilter(in_filter);
    if (filter.IsNull())
    {
        return;
    }
    // Detaching can have removed a selection above the cross join.
    parent = in_crossJoin->GetParent();
    // AE_NT_AND stands in for a missing parent: it matches none of the types tested below, and
    // HoldsRelExprs refuses null, so the chain ends in the exception.
    AENodeType type = (nullptr == parent) ? AE_NT_AND : parent->GetNodeType();
    if (IsOneOperandParentOfSelect(type))
    {
        InsertSelectInUnaryRelExpr(parent->GetAsRelationalExpr()->GetAsUnaryRelationalExpr(), filter);
    }
    else if ((AE_NT_CROSS_JOIN == type) || (AE_NT_JOIN == type))
    {
        // A binary parent needs the child as well, to know which side gets the selection.
        InsertSelectInBinaryRelExpr(parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr(), in_crossJoin,
                                    filter);
    }
    else if (AE_NT_SELECT == type)
    {
        // The selection survives when the filter was only part of its condition. With a AND b and
        // filter a, detaching leaves b and this makes it a AND b again, now with a marked as
        // optimized.
        PushToSelect(filter, parent->GetAsRelationalExpr());
    }
    else if (AE_NT_QUERY == type)
    {
        InsertSelectInQueryStatement(parent->GetAsStatement()->GetAsQuery(), filter);
    }
    else if (AERelExprSlot::HoldsRelExprs(parent))
    {
        // Under a derived table, a TOP or a sort the filter is not lost either: a selection
        // between the parent and the cross join holds it.
        WrapInSelection(parent, in_crossJoin, filter);
    }
    else
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
}

void AETreeManipulator::PushToTable(DSIExtPassdownInformation* in_passdownInfo, AEBooleanExpr* in_filter,
                                    AERelationalExpr* in_table)
{
    if (AE_NT_TABLE != in_table->GetNodeType())
    {
        PSThrow::InvalidOperation("PushToTable", MANIPULATOR_PATH, __LINE__);
    }
    // Set at once because the filter may stay above the join below, and it should then not be
    // offered again.
    in_filter->SetHasBeenOptimized(true);
    AENode* parent = in_table->GetParent();
    AENodeType type = (nullptr == parent) ? AE_NT_AND : parent->GetNodeType();
    if (IsOneOperandParentOfSelect(type))
    {
        AutoPtr<AEBooleanExpr> filter = ProcessFilter(in_filter);
        if (!filter.IsNull())
        {
            InsertSelectInUnaryRelExpr(parent->GetAsRelationalExpr()->GetAsUnaryRelationalExpr(), filter);
        }
    }
    else if ((AE_NT_CROSS_JOIN == type) || (AE_NT_JOIN == type))
    {
        // The filter stays above only if the data store refuses the filter but accepts the join.
        // If it accepts the filter, or refuses both, the filter goes down onto the table.
        if (!in_passdownInfo->CanHandlePassdown(in_filter) &&
            in_passdownInfo->CanHandlePassdown(parent->GetAsRelationalExpr()))
        {
            // Above the join the data store can still take the join whole.
            return;
        }
        AutoPtr<AEBooleanExpr> filter = ProcessFilter(in_filter);
        if (!filter.IsNull())
        {
            // Detaching may have moved the table's parent (a selection above it dissolved).
            WrapInSelection(in_table->GetParent(), in_table, filter);
        }
    }
    else if (AE_NT_SELECT == type)
    {
        AutoPtr<AEBooleanExpr> filter = ProcessFilter(in_filter);
        if (!filter.IsNull())
        {
            PushToSelect(filter, parent->GetAsRelationalExpr());
        }
    }
    else
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
}

// The result owns the filter, or is empty if it could not be moved. Callers must test for empty,
// and must read parents again if a selection above may have held the filter as its whole
// condition, since that selection is deleted here.
AutoPtr<AEBooleanExpr> AETreeManipulator::ProcessFilter(AEBooleanExpr* in_filter)
{
    AutoPtr<AEBooleanExpr> filter;
    if (nullptr != in_filter->GetParent())
    {
        filter = CleanUpAtFilterRemoval(in_filter->GetParent(), in_filter);
    }
    else
    {
        // A filter without a parent belongs to no tree, so the handle simply takes ownership of
        // it.
        filter.Attach(in_filter);
    }
    if (!filter.IsNull())
    {
        // The flag goes on the node actually taken, which can differ from in_filter: out of a AND
        // a the left operand is taken, whichever of the two was passed.
        filter->SetHasBeenOptimized(true);
    }
    else
    {
        // Under a NOT or an OR the filter cannot leave; it stays, not to be offered again.
        in_filter->SetHasBeenOptimized(true);
    }
    return filter;
}

// Under a relational parent the filter is the parent's whole condition, so in_filter need not be
// passed on. A join keeps a TRUE condition in its place, while a selection leaves the tree
// altogether.
AutoPtr<AEBooleanExpr> AETreeManipulator::CleanUpAtFilterRemoval(AENode* in_parent, AEBooleanExpr* in_filter)
{
    if (in_parent->IsBooleanExpr())
    {
        return AENodeExtractor::ExtractFilterFromBooleanExpr(in_parent->GetAsBooleanExpr(), in_filter);
    }
    if (in_parent->IsRelationalExpr())
    {
        return AENodeExtractor::ExtractFilterFromRelationalExpr(in_parent->GetAsRelationalExpr());
    }
    AEOptimizerThrow::LogicError(MANIPULATOR_PATH, __LINE__);
}

void AETreeManipulator::InsertSelectInUnaryRelExpr(AEUnaryRelationalExpr* in_parent,
                                                   AutoPtr<AEBooleanExpr> in_filter)
{
    if (in_filter.IsNull())
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    // The parent has a single operand, so no child has to be named: PROJECT(T) with filter f
    // becomes PROJECT(SELECT(T, f)).
    AutoPtr<AERelationalExpr> operand = in_parent->TakeOperand();
    in_parent->SetOperand(AutoPtr<AERelationalExpr>(new AESelect(operand, in_filter)));
}

// in_child must be an operand of in_parent, because whatever is not the left operand is treated as
// the right one.
void AETreeManipulator::InsertSelectInBinaryRelExpr(AEBinaryRelationalExpr* in_parent,
                                                    AERelationalExpr* in_child,
                                                    AutoPtr<AEBooleanExpr> in_filter)
{
    if (in_filter.IsNull())
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    in_filter->SetHasBeenOptimized(true);
    // The operand that is this very child: of two equivalent operands the filter must go to the
    // one whose columns it reads.
    if (in_parent->GetLeftOperand() == in_child)
    {
        AutoPtr<AERelationalExpr> left = in_parent->TakeLeftOperand();
        in_parent->SetLeftOperand(AutoPtr<AERelationalExpr>(new AESelect(left, in_filter)));
    }
    else
    {
        AutoPtr<AERelationalExpr> right = in_parent->TakeRightOperand();
        in_parent->SetRightOperand(AutoPtr<AERelationalExpr>(new AESelect(right, in_filter)));
    }
}

void AETreeManipulator::InsertSelectInQueryStatement(AEQuery* in_query, AutoPtr<AEBooleanExpr> in_filter)
{
    if (in_filter.IsNull())
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    // Tested here because the operand is dereferenced below, before Wrap could make its own
    // checks.
    if (nullptr == in_query->GetOperand())
    {
        PSThrow::InvalidOperation("TakeOperand", MANIPULATOR_PATH, __LINE__);
    }
    WrapInSelection(in_query, in_query->GetOperand()->GetAsRelationalExpr(), in_filter);
}

// Replaces the condition at that place, unlike the PushTo methods, which AND to it. The condition
// that stood there is deleted, so anything still needed from it must be moved out first, as
// AEDeMorgansProcessor does with the comparison's operands.
void AETreeManipulator::InsertFilter(AENode* in_parent, AutoPtr<AEBooleanExpr> in_filter, bool in_isLeft)
{
    if (in_parent->IsBooleanExpr())
    {
        InsertFilterBelowBooleanExpr(in_parent->GetAsBooleanExpr(), in_filter, in_isLeft);
    }
    else if (in_parent->IsRelationalExpr())
    {
        InsertFilterBelowRelationalExpr(in_parent->GetAsRelationalExpr(), in_filter);
    }
    else
    {
        AEOptimizerThrow::LogicError(MANIPULATOR_PATH, __LINE__);
    }
}

void AETreeManipulator::InsertFilterBelowBooleanExpr(AEBooleanExpr* in_parent,
                                                     AutoPtr<AEBooleanExpr> in_filter, bool in_isLeft)
{
    AENodeType type = in_parent->GetNodeType();
    if ((AE_NT_AND == type) || (AE_NT_OR == type))
    {
        AEBinaryBooleanExpr* binary = in_parent->GetAsBinaryBooleanExpr();
        if (in_isLeft)
        {
            // Holding the old operand in a local delays its deletion until the new one is in
            // place.
            AutoPtr<AEBooleanExpr> old = binary->TakeLeftOperand();
            binary->SetLeftOperand(in_filter);
        }
        else
        {
            AutoPtr<AEBooleanExpr> old = binary->TakeRightOperand();
            binary->SetRightOperand(in_filter);
        }
        return;
    }
    // What is left is taken to be a NOT. In NOT (NOT (a = 1)), rewriting the inner NOT puts a <> 1
    // here, under the outer one.
    AENot* negation = in_parent->GetAsNot();
    AutoPtr<AEBooleanExpr> old = negation->TakeOperand();
    negation->SetOperand(in_filter);
}

void AETreeManipulator::InsertFilterBelowRelationalExpr(AERelationalExpr* in_parent,
                                                        AutoPtr<AEBooleanExpr> in_filter)
{
    if (AE_NT_SELECT == in_parent->GetNodeType())
    {
        AESelect* select = in_parent->GetAsSelect();
        AutoPtr<AEBooleanExpr> old = select->TakeSelectCond();
        select->SetSelectCond(in_filter);
        return;
    }
    // Any type but a selection is treated as a join, so callers must pass one of the two.
    AEJoin* join = in_parent->GetAsJoin();
    AutoPtr<AEBooleanExpr> old = join->TakeJoinCond();
    join->SetJoinCond(in_filter);
}

bool AETreeManipulator::IsLeftOperand(AENode* in_parent, AENode* in_child)
{
    if (in_parent->IsBooleanExpr() && in_parent->GetAsBooleanExpr()->IsBinaryBooleanExpr())
    {
        return in_parent->GetAsBooleanExpr()->GetAsBinaryBooleanExpr()->GetLeftOperand()->IsEquivalent(
            in_child);
    }
    // This compares relations. For a condition hanging under a join the answer has no meaning, and
    // InsertFilter does not use the side there.
    if (in_parent->IsRelationalExpr() && in_parent->GetAsRelationalExpr()->IsBinaryRelationalExpr())
    {
        return in_parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr()->GetLeftOperand()->IsEquivalent(
            in_child);
    }
    // A parent with one operand has no sides; true is just a filler value.
    return true;
}

// SELECT(CROSS JOIN(A, B), c) becomes INNER JOIN(A, B, c) in the selection's place. Both old nodes
// are deleted, so neither argument may be used after the call.
void AETreeManipulator::ConvertCrossJoinToJoin(AERelationalExpr* in_crossJoin, AERelationalExpr* in_select)
{
    if ((nullptr == in_crossJoin) || (nullptr == in_select))
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    if ((AE_NT_CROSS_JOIN != in_crossJoin->GetNodeType()) || (AE_NT_SELECT != in_select->GetNodeType()))
    {
        PSThrow::InvalidOperation("ConvertCrossJoinToJoin", MANIPULATOR_PATH, __LINE__);
    }
    AECrossJoin* crossJoin = in_crossJoin->GetAsCrossJoin();
    AESelect* select = in_select->GetAsSelect();
    AENode* parent = select->GetParent();
    if (!AERelExprSlot::HoldsRelExprs(parent) || (select->GetOperand() != crossJoin) ||
        (nullptr == select->GetSelectCond()))
    {
        // Checked before anything moves, so that a refused conversion leaves the tree whole.
        PSThrow::InvalidOperation("ReplaceRelExprOperand", MANIPULATOR_PATH, __LINE__);
    }
    AutoPtr<AERelationalExpr> left = crossJoin->TakeLeftOperand();
    AutoPtr<AERelationalExpr> right = crossJoin->TakeRightOperand();
    // Taking the condition does more than feed the new join: a selection without a condition is
    // how ReplaceRelExprOperand recognizes the node to replace.
    AutoPtr<AEBooleanExpr> condition = select->TakeSelectCond();
    AutoPtr<AERelationalExpr> join(new AEJoin(AE_INNER_JOIN, left, right, condition));
    join->SetParent(parent);
    ReplaceRelExprOperand(parent, join, AE_NT_CROSS_JOIN);
}

void AETreeManipulator::ConvertJoinToCrossJoin(AERelationalExpr* in_join)
{
    if (nullptr == in_join)
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    AEJoin* join = in_join->GetAsJoin();
    // Only a TRUE condition can be dropped without losing a filter. It is what AENodeExtractor
    // leaves behind when it takes a join's condition.
    if ((nullptr == join->GetJoinCond()) || (AE_NT_BOOLEAN_TRUE != join->GetJoinCond()->GetNodeType()))
    {
        PSThrow::InvalidOperation("ConvertJoinToCrossJoin", MANIPULATOR_PATH, __LINE__);
    }
    AENode* parent = join->GetParent();
    if (!AERelExprSlot::HoldsRelExprs(parent))
    {
        PSThrow::InvalidOperation("ReplaceRelExprOperand", MANIPULATOR_PATH, __LINE__);
    }
    // With both operands gone the join counts as emptied, which IsConvertedRelExpr looks for.
    // in_join is deleted by the replacement below.
    AutoPtr<AERelationalExpr> left = join->TakeLeftOperand();
    AutoPtr<AERelationalExpr> right = join->TakeRightOperand();
    AutoPtr<AERelationalExpr> crossJoin(new AECrossJoin(left, right));
    ReplaceRelExprOperand(parent, crossJoin, AE_NT_JOIN);
}

namespace
{
// The node a conversion emptied: a selection whose condition moved into the new join, or a
// join whose operands moved into the new cross join. Only an emptied node matches, so that a
// whole operand that merely looks alike (an outer join left with a TRUE condition) stays.
bool IsConvertedRelExpr(const AERelationalExpr* in_node, AENodeType in_convertedType)
{
    if (nullptr == in_node)
    {
        return false;
    }
    // The type names what was converted, not the node to find: after a cross join conversion the
    // node to replace is the selection that stood above it.
    if (AE_NT_CROSS_JOIN == in_convertedType)
    {
        return (AE_NT_SELECT == in_node->GetNodeType()) &&
               (nullptr == in_node->GetAsSelect()->GetSelectCond());
    }
    if (AE_NT_JOIN != in_node->GetNodeType())
    {
        return false;
    }
    const AEJoin* join = in_node->GetAsJoin();
    return (nullptr != join->GetJoinCond()) && (AE_NT_BOOLEAN_TRUE == join->GetJoinCond()->GetNodeType()) &&
           (nullptr == join->GetLeftOperand()) && (nullptr == join->GetRightOperand());
}
} // namespace

void AETreeManipulator::ReplaceRelExprOperand(AENode* in_parent, AutoPtr<AERelationalExpr> in_replacement,
                                              AENodeType in_convertedType)
{
    if (in_replacement.IsNull())
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    if ((AE_NT_CROSS_JOIN != in_convertedType) && (AE_NT_JOIN != in_convertedType))
    {
        PSThrow::InvalidOperation("ReplaceRelExprOperand", MANIPULATOR_PATH, __LINE__);
    }
    AERelationalExpr* converted = nullptr;
    if (in_parent->IsRelationalExpr() && in_parent->GetAsRelationalExpr()->IsBinaryRelationalExpr())
    {
        AEBinaryRelationalExpr* binary = in_parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr();
        // Only the left side is tested; if it is not the emptied node, the right one is taken to
        // be. In UNION(T, emptied selection), T does not match, so the right operand is replaced.
        converted = IsConvertedRelExpr(binary->GetLeftOperand(), in_convertedType)
                        ? binary->GetLeftOperand()
                        : binary->GetRightOperand();
    }
    else if (in_parent->IsStatement())
    {
        if (AE_NT_QUERY != in_parent->GetNodeType())
        {
            PSThrow::InvalidOperation("ReplaceRelExprOperand", MANIPULATOR_PATH, __LINE__);
        }
        converted = in_parent->GetAsStatement()->GetAsQuery()->GetOperand()->GetAsRelationalExpr();
    }
    else if (AERelExprSlot::HoldsRelExprs(in_parent))
    {
        // Every other holder has one relational operand.
        converted = in_parent->GetChild(0)->GetAsRelationalExpr();
    }
    else
    {
        in_parent->GetAsQueryOperation();
        PSThrow::InvalidOperation("ReplaceRelExprOperand", MANIPULATOR_PATH, __LINE__);
    }
    // The returned handle is dropped, which deletes the emptied node. After a cross join
    // conversion the emptied cross join is still under the selection and goes with it.
    AERelExprSlot::Replace(in_parent, converted, in_replacement);
}

void AETreeManipulator::RemoveRelationalNode(AERelationalExpr* in_node,
                                             AutoPtr<AERelationalExpr> in_replacement)
{
    if (in_replacement.IsNull())
    {
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
    switch (in_node->GetNodeType())
    {
    case AE_NT_AGGREGATE:
    case AE_NT_DISTINCT:
    case AE_NT_PROJECT:
    case AE_NT_SELECT:
    {
        AEUnaryRelationalExpr* unary = in_node->GetAsUnaryRelationalExpr();
        // in_node itself keeps its place here; only what lies under it is exchanged. The former
        // operand is deleted on return, so a replacement that came from inside it must already be
        // detached.
        AutoPtr<AERelationalExpr> old = unary->TakeOperand();
        unary->SetOperand(in_replacement);
        return;
    }
    case AE_NT_CROSS_JOIN:
    case AE_NT_EXCEPT:
    case AE_NT_INTERSECT:
    case AE_NT_JOIN:
    case AE_NT_UNION:
        return;
    default:
        PSThrow::InvalidArgument(MANIPULATOR_PATH, __LINE__);
    }
}

} // namespace SQLEngine
} // namespace Korva
