// The rewriting toolkit of the optimizer passes: moves a filter from where it stands to a lower
// relational node (selection, join, cross join or table), replaces a child condition, turns a
// selection over a cross join into an inner join and back, and replaces relational operands.
// Every operation rewrites the tree in place and copies nothing; moved or kept filters are marked
// optimized so that the passes do not offer them again.
#ifndef KORVA_SQLENGINE_AETREEMANIPULATOR_H
#define KORVA_SQLENGINE_AETREEMANIPULATOR_H

#include "SQLEngine/AETree/AENodeType.h"
#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEBinaryRelationalExpr;
class AEBooleanExpr;
class AECrossJoin;
class AENode;
class AEQuery;
class AERelationalExpr;
class AEUnaryRelationalExpr;
class DSIExtPassdownInformation;

class AETreeManipulator
{
public:
    AETreeManipulator() = delete;

    // Moves in_filter (which stands above in_target) to in_target by the target's kind; a target
    // of another kind (a derived table, a set operation) leaves the filter where it is, marked.
    static void PushDownFilter(DSIExtPassdownInformation* in_passdownInfo, AEBooleanExpr* in_filter,
                               AERelationalExpr* in_target);

    // ANDs a detached filter into a selection's condition: AND(filter, old condition).
    static void PushToSelect(Support::AutoPtr<AEBooleanExpr> in_filter, AERelationalExpr* in_select);

    // ANDs the filter into a join's condition unless the condition already holds an equivalent.
    static void PushToJoin(AEBooleanExpr* in_filter, AERelationalExpr* in_join);

    // Puts the filter in a selection directly above the cross join.
    static void PushToCrossJoin(AEBooleanExpr* in_filter, AECrossJoin* in_crossJoin);

    // Puts the filter in a selection directly above the table, unless the data store refuses the
    // filter but takes the join above the table whole.
    static void PushToTable(DSIExtPassdownInformation* in_passdownInfo, AEBooleanExpr* in_filter,
                            AERelationalExpr* in_table);

    // Detaches the filter from its place and marks it optimized; empty when the filter stands
    // under a NOT or an OR, from which nothing is detached.
    static Support::AutoPtr<AEBooleanExpr> ProcessFilter(AEBooleanExpr* in_filter);

    // Detaches in_filter from under in_parent (a boolean or relational node).
    static Support::AutoPtr<AEBooleanExpr> CleanUpAtFilterRemoval(AENode* in_parent,
                                                                  AEBooleanExpr* in_filter);

    // A new selection over the parent's operand with the filter.
    static void InsertSelectInUnaryRelExpr(AEUnaryRelationalExpr* in_parent,
                                           Support::AutoPtr<AEBooleanExpr> in_filter);

    // A new selection over in_child, an operand of in_parent, with the filter.
    static void InsertSelectInBinaryRelExpr(AEBinaryRelationalExpr* in_parent, AERelationalExpr* in_child,
                                            Support::AutoPtr<AEBooleanExpr> in_filter);

    // A new selection over the query's operation with the filter.
    static void InsertSelectInQueryStatement(AEQuery* in_query, Support::AutoPtr<AEBooleanExpr> in_filter);

    // Replaces a child condition of in_parent by in_filter; the replaced child is deleted.
    static void InsertFilter(AENode* in_parent, Support::AutoPtr<AEBooleanExpr> in_filter, bool in_isLeft);
    static void InsertFilterBelowBooleanExpr(AEBooleanExpr* in_parent,
                                             Support::AutoPtr<AEBooleanExpr> in_filter, bool in_isLeft);
    static void InsertFilterBelowRelationalExpr(AERelationalExpr* in_parent,
                                                Support::AutoPtr<AEBooleanExpr> in_filter);

    // Whether in_child is (equivalent to) the left operand of a binary parent; true otherwise.
    static bool IsLeftOperand(AENode* in_parent, AENode* in_child);

    // SELECT(CROSS JOIN(L, R), C) becomes JOIN(inner, L, R, C) in the selection's place. Both
    // nodes belong to the tree; they are deleted by the conversion.
    static void ConvertCrossJoinToJoin(AERelationalExpr* in_crossJoin, AERelationalExpr* in_select);

    // JOIN(inner, L, R, TRUE) becomes CROSS JOIN(L, R) in the join's place.
    static void ConvertJoinToCrossJoin(AERelationalExpr* in_join);

    // Installs in_replacement in the operand place of in_parent that holds the node a conversion
    // of kind in_convertedType has just emptied, deleting that node.
    static void ReplaceRelExprOperand(AENode* in_parent, Support::AutoPtr<AERelationalExpr> in_replacement,
                                      AENodeType in_convertedType);

    // Replaces the operand of a one-operand node; binary nodes stay as they are.
    static void RemoveRelationalNode(AERelationalExpr* in_node,
                                     Support::AutoPtr<AERelationalExpr> in_replacement);
};

} // namespace SQLEngine
} // namespace Korva

#endif
