// The place a relational node holds under its parent, whatever the parent's class: the operand of
// a unary relational node, a derived table, a subquery predicate or value, the query statement,
// or either side of a binary relational node. The optimizer moves relations through it without
// caring which class holds them.
#ifndef KORVA_SQLENGINE_AERELEXPRSLOT_H
#define KORVA_SQLENGINE_AERELEXPRSLOT_H

#include "support/AutoPtr.h"

#include <functional>

namespace Korva
{
namespace SQLEngine
{
class AENode;
class AERelationalExpr;

class AERelExprSlot
{
public:
    AERelExprSlot() = delete;

    // Whether in_parent holds relational operands this helper can reach.
    static bool HoldsRelExprs(const AENode* in_parent);

    // Takes in_child (identified by identity) out of in_parent and returns it; the place is left
    // empty. A parent that does not hold in_child raises "InvalidOperation".
    static Support::AutoPtr<AERelationalExpr> Take(AENode* in_parent, AERelationalExpr* in_child);

    // Takes in_child out of in_parent and sets in_replacement in its place; returns in_child.
    static Support::AutoPtr<AERelationalExpr> Replace(AENode* in_parent, AERelationalExpr* in_child,
                                                      Support::AutoPtr<AERelationalExpr> in_replacement);

    // Takes in_child out of in_parent and sets what in_make builds over it in its place.
    static void Wrap(
        AENode* in_parent, AERelationalExpr* in_child,
        const std::function<Support::AutoPtr<AERelationalExpr>(Support::AutoPtr<AERelationalExpr>)>& in_make);
};

} // namespace SQLEngine
} // namespace Korva

#endif
