// Detaches a condition from where it stands and repairs that place: an AND operand (the AND
// dissolves into its other operand), a join condition (an always-true condition takes its place)
// or a selection's condition (the selection leaves the tree). Nothing is copied.
#ifndef KORVA_SQLENGINE_AENODEEXTRACTOR_H
#define KORVA_SQLENGINE_AENODEEXTRACTOR_H

#include "support/AutoPtr.h"

namespace Korva
{
namespace SQLEngine
{
class AEAnd;
class AEBinaryRelationalExpr;
class AEBooleanExpr;
class AENode;
class AERelationalExpr;

class AENodeExtractor
{
public:
    AENodeExtractor() = delete;

    // Takes the operand of in_parent (an AND) equivalent to in_filter, the left one first, and
    // dissolves the AND; under a NOT or an OR, or an AND standing under one, nothing is taken and
    // the result is empty.
    static Support::AutoPtr<AEBooleanExpr> ExtractFilterFromBooleanExpr(AEBooleanExpr* in_parent,
                                                                        AEBooleanExpr* in_filter);

    // Takes the condition of a join (replaced by TRUE) or of a selection (which leaves the tree).
    static Support::AutoPtr<AEBooleanExpr> ExtractFilterFromRelationalExpr(AERelationalExpr* in_node);

    // Puts the remaining operand of an AND that lost one in the AND's place.
    static void ExtractAnd(AEAnd* in_and, bool in_isLeftTaken);

    // Removes a one-operand relational node from the tree, its operand taking its place.
    static void ExtractRelationalExprFromTree(AERelationalExpr* in_node);

    // The two cases of ExtractRelationalExprFromTree: under a one-operand parent (a unary
    // relational node, a derived table or the query) and under a binary relational node.
    static void ExtractFromUnaryRelExpr(AENode* in_parent, AERelationalExpr* in_node);
    static void ExtractFromBinaryRelExpr(AEBinaryRelationalExpr* in_parent, AERelationalExpr* in_node);
};

} // namespace SQLEngine
} // namespace Korva

#endif
