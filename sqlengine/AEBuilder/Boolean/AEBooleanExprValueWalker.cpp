/*
 * Descends through AND, OR and NOT until it reaches predicates, then hands their operands to the
 * two virtual passes a derived processor supplies. Value lists are updated in place, whereas the
 * single values of LIKE are swapped for the returned ones. Both passes go left to right.
 */
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprValueWalker.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

void AEBooleanExprValueWalker::ProcessBinary(AEBinaryBooleanExpr* in_node)
{
    Process(in_node->GetLeftOperand());
    Process(in_node->GetRightOperand());
}

void AEBooleanExprValueWalker::VisitAnd(AEAnd* in_node)
{
    ProcessBinary(in_node);
}

void AEBooleanExprValueWalker::VisitOr(AEOr* in_node)
{
    ProcessBinary(in_node);
}

void AEBooleanExprValueWalker::VisitNot(AENot* in_node)
{
    Process(in_node->GetOperand());
}

// Empty on purpose: the only operand is a subquery. Without this override the node would count as
// an unexpected kind and fail in the processors' DefaultVisit.
void AEBooleanExprValueWalker::VisitExistsPredicate(AEExistsPredicate*) {}

void AEBooleanExprValueWalker::VisitComparison(AEComparison* in_node)
{
    ProcessValueList(in_node->GetLeftOperand());
    ProcessValueList(in_node->GetRightOperand());
}

void AEBooleanExprValueWalker::VisitNullPredicate(AENullPredicate* in_node)
{
    ProcessValueList(in_node->GetOperand());
}

void AEBooleanExprValueWalker::VisitQuantifiedComparison(AEQuantifiedComparison* in_node)
{
    // The right side is a subquery, so only the left list is walked.
    ProcessValueList(in_node->GetLeftOperand());
}

void AEBooleanExprValueWalker::VisitInPredicate(AEInPredicate* in_node)
{
    ProcessValueList(in_node->GetLeftOperand());
    AENode* right = in_node->GetRightOperand();
    // The right side is a value list for IN (1, 2) but a relational tree for IN (SELECT ...),
    // which is left untouched.
    if (AE_NT_VALUE_LIST == right->GetNodeType())
    {
        ProcessValueList(right->GetAsValueList());
    }
}

void AEBooleanExprValueWalker::VisitLikePredicate(AELikePredicate* in_node)
{
    // The pass runs while the node still holds the operand; the slot is then emptied and refilled.
    // The shared pointer keeps the result alive across the swap, even if the pass returns the
    // object it was given.
    SharedPtr<AEValueExpr> match = ProcessValue(in_node->GetLeftOperand());
    in_node->TakeLeftOperand();
    in_node->SetLeftOperand(match);
    SharedPtr<AEValueExpr> pattern = ProcessValue(in_node->GetRightOperand());
    in_node->TakeRightOperand();
    in_node->SetRightOperand(pattern);
    // The escape is null when the predicate has no ESCAPE, and ProcessValue must not be called for
    // it.
    if (nullptr != in_node->GetEscapeCharacter())
    {
        SharedPtr<AEValueExpr> escape = ProcessValue(in_node->GetEscapeCharacter());
        in_node->TakeEscapeCharacter();
        in_node->SetEscapeCharacter(escape);
    }
}

} // namespace SQLEngine
} // namespace Korva
