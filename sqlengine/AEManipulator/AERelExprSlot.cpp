/*
 * Reads, empties and refills the place of a relational node under parents whose classes share no
 * common operand interface. KindOfSlotParent sorts the parent into a kind, and Take and
 * PutIntoRelExprSlot each switch on that kind to reach the right accessors. Replace and Wrap run
 * the same sequence: note the kind and the side, take the child out, fill the hole. Ownership
 * travels in the AutoPtr handles, so a taken node that nobody keeps is deleted with its handle.
 */
#include "sqlengine/AEManipulator/AERelExprSlot.h"

#include "SQLEngine/AETree/AEBinaryRelationalExpr.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEValueSubQuery.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const RELEXPRSLOT_PATH = "AEManipulator/AERelExprSlot";

// The relational operand place of the one-operand node classes that hold a relation.
template <typename UnaryT> class AERelExprSlotUnary
{
public:
    // Works for classes that merely have GetOperand and TakeOperand in common. The identity test
    // comes first, so a wrong child raises with the parent still intact.
    static AutoPtr<AERelationalExpr> Take(UnaryT* in_parent, AERelationalExpr* in_child)
    {
        if (in_parent->GetOperand() != in_child)
        {
            PSThrow::InvalidOperation("TakeOperand", RELEXPRSLOT_PATH, __LINE__);
        }
        return in_parent->TakeOperand();
    }
};

// What to do with one parent class.
enum class AERelExprSlotKind
{
    UNARY,
    SUBQUERY,
    VALUE_SUBQUERY,
    EXISTS,
    QUERY,
    BINARY,
    NONE
};

// A null parent gives NONE, so Take on a node without a parent raises instead of reading through
// null. A derived table is itself a relational node, so its type is matched before the general
// unary and binary tests.
AERelExprSlotKind KindOfSlotParent(const AENode* in_parent)
{
    if (nullptr == in_parent)
    {
        return AERelExprSlotKind::NONE;
    }
    switch (in_parent->GetNodeType())
    {
    case AE_NT_SUB_QUERY:
        return AERelExprSlotKind::SUBQUERY;
    case AE_NT_VALUE_SUB_QUERY:
        return AERelExprSlotKind::VALUE_SUBQUERY;
    case AE_NT_EXISTS_PREDICATE:
        return AERelExprSlotKind::EXISTS;
    case AE_NT_QUERY:
        return AERelExprSlotKind::QUERY;
    default:
        break;
    }
    if (in_parent->IsRelationalExpr())
    {
        const AERelationalExpr* relation = in_parent->GetAsRelationalExpr();
        if (relation->IsUnaryRelationalExpr())
        {
            return AERelExprSlotKind::UNARY;
        }
        if (relation->IsBinaryRelationalExpr())
        {
            return AERelExprSlotKind::BINARY;
        }
    }
    return AERelExprSlotKind::NONE;
}
} // namespace

bool AERelExprSlot::HoldsRelExprs(const AENode* in_parent)
{
    return AERelExprSlotKind::NONE != KindOfSlotParent(in_parent);
}

AutoPtr<AERelationalExpr> AERelExprSlot::Take(AENode* in_parent, AERelationalExpr* in_child)
{
    switch (KindOfSlotParent(in_parent))
    {
    case AERelExprSlotKind::UNARY:
        return AERelExprSlotUnary<AEUnaryRelationalExpr>::Take(
            in_parent->GetAsRelationalExpr()->GetAsUnaryRelationalExpr(), in_child);
    case AERelExprSlotKind::SUBQUERY:
        return AERelExprSlotUnary<AESubQuery>::Take(in_parent->GetAsRelationalExpr()->GetAsSubQuery(),
                                                    in_child);
    case AERelExprSlotKind::VALUE_SUBQUERY:
        // The static_cast rests on the node type that KindOfSlotParent has just matched.
        return AERelExprSlotUnary<AEValueSubQuery>::Take(static_cast<AEValueSubQuery*>(in_parent), in_child);
    case AERelExprSlotKind::EXISTS:
        return AERelExprSlotUnary<AEExistsPredicate>::Take(static_cast<AEExistsPredicate*>(in_parent),
                                                           in_child);
    case AERelExprSlotKind::QUERY:
    {
        AEQuery* query = in_parent->GetAsStatement()->GetAsQuery();
        if (query->GetOperand() != in_child)
        {
            PSThrow::InvalidOperation("TakeOperand", RELEXPRSLOT_PATH, __LINE__);
        }
        // The query hands out its operand as a query operation, not as a relational node. Detach
        // gives up that handle without deleting the node, and in_child, shown above to be the same
        // object, gets a new owner of the right type.
        query->TakeOperand().Detach();
        return AutoPtr<AERelationalExpr>(in_child);
    }
    case AERelExprSlotKind::BINARY:
    {
        AEBinaryRelationalExpr* binary = in_parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr();
        // Sides are told apart by address, so with two equivalent operands, as in T UNION T, the
        // one asked for is taken.
        if (binary->GetLeftOperand() == in_child)
        {
            return binary->TakeLeftOperand();
        }
        if (binary->GetRightOperand() == in_child)
        {
            return binary->TakeRightOperand();
        }
        PSThrow::InvalidOperation("TakeOperand", RELEXPRSLOT_PATH, __LINE__);
    }
    case AERelExprSlotKind::NONE:
        break;
    }
    PSThrow::InvalidOperation("TakeOperand", RELEXPRSLOT_PATH, __LINE__);
}

namespace
{
// Fills the place Take emptied.
void PutIntoRelExprSlot(AENode* in_parent, AERelExprSlotKind in_kind, bool in_isLeft,
                        AutoPtr<AERelationalExpr> in_replacement)
{
    // Kind and side come from the caller because they were read before Take: once the place is
    // empty, the side can no longer be found by looking for the child.
    switch (in_kind)
    {
    case AERelExprSlotKind::UNARY:
        in_parent->GetAsRelationalExpr()->GetAsUnaryRelationalExpr()->SetOperand(in_replacement);
        break;
    case AERelExprSlotKind::SUBQUERY:
        in_parent->GetAsRelationalExpr()->GetAsSubQuery()->SetOperand(in_replacement);
        break;
    case AERelExprSlotKind::VALUE_SUBQUERY:
        static_cast<AEValueSubQuery*>(in_parent)->SetOperand(in_replacement);
        break;
    case AERelExprSlotKind::EXISTS:
        static_cast<AEExistsPredicate*>(in_parent)->SetOperand(in_replacement);
        break;
    case AERelExprSlotKind::QUERY:
        // The query's setter wants a handle of the base type, so ownership is released from one
        // handle and taken up by the other.
        in_parent->GetAsStatement()->GetAsQuery()->SetOperand(
            AutoPtr<AEQueryOperation>(in_replacement.Detach()));
        break;
    case AERelExprSlotKind::BINARY:
        if (in_isLeft)
        {
            in_parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr()->SetLeftOperand(in_replacement);
        }
        else
        {
            in_parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr()->SetRightOperand(in_replacement);
        }
        break;
    case AERelExprSlotKind::NONE:
        // Replace and Wrap call Take first, which raises for NONE, so they do not arrive here with
        // it.
        PSThrow::InvalidOperation("SetOperand", RELEXPRSLOT_PATH, __LINE__);
    }
}

// False also for a child that is not under in_parent at all; the Take that follows raises in that
// case.
bool IsLeftRelExprSlot(AENode* in_parent, AERelExprSlotKind in_kind, AERelationalExpr* in_child)
{
    return (AERelExprSlotKind::BINARY == in_kind) &&
           (in_parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr()->GetLeftOperand() == in_child);
}
} // namespace

AutoPtr<AERelationalExpr> AERelExprSlot::Replace(AENode* in_parent, AERelationalExpr* in_child,
                                                 AutoPtr<AERelationalExpr> in_replacement)
{
    // Refused before Take, so that a missing replacement cannot leave a hole in the tree.
    if (in_replacement.IsNull())
    {
        PSThrow::InvalidArgument(RELEXPRSLOT_PATH, __LINE__);
    }
    AERelExprSlotKind kind = KindOfSlotParent(in_parent);
    // Has to precede Take, which empties the operand this looks at.
    bool isLeft = IsLeftRelExprSlot(in_parent, kind, in_child);
    AutoPtr<AERelationalExpr> old = Take(in_parent, in_child);
    PutIntoRelExprSlot(in_parent, kind, isLeft, in_replacement);
    // A caller that ignores the result deletes the old node here, with whatever is still under it.
    return old;
}

void AERelExprSlot::Wrap(AENode* in_parent, AERelationalExpr* in_child,
                         const std::function<AutoPtr<AERelationalExpr>(AutoPtr<AERelationalExpr>)>& in_make)
{
    AERelExprSlotKind kind = KindOfSlotParent(in_parent);
    bool isLeft = IsLeftRelExprSlot(in_parent, kind, in_child);
    // in_make runs while the place under in_parent is empty, so it must work from the handle it is
    // given and not look for the child through the parent. With a selection built over T,
    // PROJECT(T) becomes PROJECT(SELECT(T)).
    AutoPtr<AERelationalExpr> child = Take(in_parent, in_child);
    PutIntoRelExprSlot(in_parent, kind, isLeft, in_make(child));
}

} // namespace SQLEngine
} // namespace Korva
