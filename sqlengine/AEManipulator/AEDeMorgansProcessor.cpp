/*
 * Turns NOT over a comparison into one comparison that stands in the NOT's place. ProcessNot
 * chooses between that rewrite and leaving the NOT where it is. The rewrite moves the operand
 * lists out of the old comparison, builds a new one around them and lets
 * AETreeManipulator::InsertFilter swap it in. The checks come before the first operand moves, so a
 * refused call leaves the tree as it was.
 */
#include "sqlengine/AEManipulator/AEDeMorgansProcessor.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Relational/AERelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEManipulator/AETreeManipulator.h"
#include "sqlengine/AEOptimizer/AEOptimizerThrow.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const DEMORGAN_PATH = "AEManipulator/AEDeMorgansProcessor";

// The places InsertFilter can put the new comparison: under a logical operator, a selection or
// a join. Checked before the comparison is taken apart.
bool IsNotParentAccepted(const AENode* in_parent)
{
    if (nullptr == in_parent)
    {
        return false;
    }
    switch (in_parent->GetNodeType())
    {
    case AE_NT_AND:
    case AE_NT_OR:
    case AE_NT_NOT:
    case AE_NT_SELECT:
    case AE_NT_JOIN:
        return true;
    default:
        return false;
    }
}
} // namespace

AEBooleanExpr* AEDeMorgansProcessor::ProcessNot(ICoercionHandler* in_coercionHandler, AENot* in_not)
{
    // After this branch in_not is deleted, so a caller goes on with the returned node. The new
    // comparison is not marked optimized here.
    if (AE_NT_COMPARISON == in_not->GetOperand()->GetNodeType())
    {
        return TranslateNegatedComparison(in_coercionHandler, in_not);
    }
    // NOT (a AND b) is kept whole, not spread into NOT a OR NOT b.
    in_not->SetHasBeenOptimized(true);
    in_not->GetOperand()->SetHasBeenOptimized(true);
    return in_not;
}

AEComparison* AEDeMorgansProcessor::TranslateNegatedComparison(ICoercionHandler* in_coercionHandler,
                                                               AENot* in_not)
{
    if ((nullptr == in_not->GetOperand()) || (AE_NT_COMPARISON != in_not->GetOperand()->GetNodeType()))
    {
        PSThrow::InvalidArgument(DEMORGAN_PATH, __LINE__);
    }
    AEComparison* comparison = in_not->GetOperand()->GetAsComparison();
    SEComparisonType reversed = ReverseComparisonType(comparison->GetComparisonOp());
    AENode* parent = in_not->GetParent();
    if (!IsNotParentAccepted(parent))
    {
        AEOptimizerThrow::LogicError(DEMORGAN_PATH, __LINE__);
    }
    // Asked while the comparison still has its operands, because IsLeftOperand compares subtrees
    // by equivalence.
    bool isLeft = AETreeManipulator::IsLeftOperand(parent, in_not);
    AutoPtr<AEValueList> left = comparison->TakeLeftOperand();
    AutoPtr<AEValueList> right = comparison->TakeRightOperand();
    AEComparison* result = new AEComparison(in_coercionHandler, reversed, left, right);
    // The NOT, with the emptied comparison under it, is deleted here.
    AETreeManipulator::InsertFilter(parent, AutoPtr<AEBooleanExpr>(result), isLeft);
    return result;
}

SEComparisonType AEDeMorgansProcessor::ReverseComparisonType(SEComparisonType in_type)
{
    // The pairs are EQ/NE, GT/LE and GE/LT, so reversing twice gives the first operator back: NOT
    // (a > 5) becomes a <= 5, and for a = 5 both hold.
    switch (in_type)
    {
    case SE_COMP_EQ:
        return SE_COMP_NE;
    case SE_COMP_NE:
        return SE_COMP_EQ;
    case SE_COMP_GT:
        return SE_COMP_LE;
    case SE_COMP_GE:
        return SE_COMP_LT;
    case SE_COMP_LT:
        return SE_COMP_GE;
    case SE_COMP_LE:
        return SE_COMP_GT;
    }
    PSThrow::InvalidArgument(DEMORGAN_PATH, __LINE__);
}

} // namespace SQLEngine
} // namespace Korva
