#include "sqlengine/AEManipulator/AENodeExtractor.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AEUnaryRelationalExpr.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AEManipulator/AERelExprSlot.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const EXTRACTOR_PATH = "AEManipulator/AENodeExtractor";

// Parents from which ExtractRelationalExprFromTree lifts a node's operand.
bool IsExtractorUnaryParent(AENodeType in_type)
{
    switch (in_type)
    {
    case AE_NT_AGGREGATE:
    case AE_NT_DISTINCT:
    case AE_NT_PROJECT:
    case AE_NT_SELECT:
    case AE_NT_SUB_QUERY:
    case AE_NT_TOP:
    case AE_NT_SORT:
    case AE_NT_QUERY:
        return true;
    default:
        return false;
    }
}

bool IsExtractorBinaryParent(AENodeType in_type)
{
    switch (in_type)
    {
    case AE_NT_CROSS_JOIN:
    case AE_NT_EXCEPT:
    case AE_NT_INTERSECT:
    case AE_NT_JOIN:
    case AE_NT_UNION:
        return true;
    default:
        return false;
    }
}

// Checks, before anything moves, that a node can be taken out from under its parent.
AENode* CheckedExtractionParent(AERelationalExpr* in_node)
{
    AENode* parent = in_node->GetParent();
    if (nullptr == parent)
    {
        PSThrow::InvalidOperation("ExtractRelationalExprFromTree", EXTRACTOR_PATH, __LINE__);
    }
    AENodeType type = parent->GetNodeType();
    if (!IsExtractorUnaryParent(type) && !IsExtractorBinaryParent(type))
    {
        PSThrow::InvalidArgument(EXTRACTOR_PATH, __LINE__);
    }
    return parent;
}
// An AND dissolves only under a selection, a join or another AND.
AENode* CheckedAndParent(AEAnd* in_and)
{
    AENode* parent = in_and->GetParent();
    AENodeType type = (nullptr == parent) ? AE_NT_QUERY : parent->GetNodeType();
    if ((AE_NT_SELECT != type) && (AE_NT_JOIN != type) && (AE_NT_AND != type))
    {
        PSThrow::InvalidOperation("ExtractAnd", EXTRACTOR_PATH, __LINE__);
    }
    return parent;
}

// Whether the AND is a conjunct of a selection's or a join's whole condition: only ANDs stand
// between them. A conjunct under a NOT or an OR further up is no filter of the rows.
bool IsConjunctOfCondition(AEAnd* in_and)
{
    AENode* parent = in_and->GetParent();
    while ((nullptr != parent) && (AE_NT_AND == parent->GetNodeType()))
    {
        parent = parent->GetParent();
    }
    return (nullptr != parent) &&
           ((AE_NT_SELECT == parent->GetNodeType()) || (AE_NT_JOIN == parent->GetNodeType()));
}
} // namespace

AutoPtr<AEBooleanExpr> AENodeExtractor::ExtractFilterFromBooleanExpr(AEBooleanExpr* in_parent,
                                                                     AEBooleanExpr* in_filter)
{
    switch (in_parent->GetNodeType())
    {
    case AE_NT_AND:
    {
        AEAnd* conjunction = in_parent->GetAsAnd();
        if (!IsConjunctOfCondition(conjunction))
        {
            // NOT (a AND b) or (a AND b) OR c: neither operand holds for the rows on its own.
            return AutoPtr<AEBooleanExpr>();
        }
        if (conjunction->GetLeftOperand()->IsEquivalent(in_filter))
        {
            AutoPtr<AEBooleanExpr> result = conjunction->TakeLeftOperand();
            ExtractAnd(conjunction, true);
            return result;
        }
        AutoPtr<AEBooleanExpr> result = conjunction->TakeRightOperand();
        ExtractAnd(conjunction, false);
        return result;
    }
    case AE_NT_NOT:
    case AE_NT_OR:
        return AutoPtr<AEBooleanExpr>();
    default:
        PSThrow::InvalidArgument(EXTRACTOR_PATH, __LINE__);
    }
}

void AENodeExtractor::ExtractAnd(AEAnd* in_and, bool in_isLeftTaken)
{
    AENode* parent = CheckedAndParent(in_and);
    AENodeType type = parent->GetNodeType();
    AutoPtr<AEBooleanExpr> remaining =
        in_isLeftTaken ? in_and->TakeRightOperand() : in_and->TakeLeftOperand();
    switch (type)
    {
    case AE_NT_SELECT:
    {
        AESelect* select = parent->GetAsRelationalExpr()->GetAsSelect();
        AutoPtr<AEBooleanExpr> old = select->TakeSelectCond();
        select->SetSelectCond(remaining);
        break;
    }
    case AE_NT_JOIN:
    {
        AEJoin* join = parent->GetAsRelationalExpr()->GetAsJoin();
        AutoPtr<AEBooleanExpr> old = join->TakeJoinCond();
        join->SetJoinCond(remaining);
        break;
    }
    default:
    {
        AEAnd* outer = parent->GetAsBooleanExpr()->GetAsAnd();
        if (outer->GetLeftOperand() == in_and)
        {
            AutoPtr<AEBooleanExpr> old = outer->TakeLeftOperand();
            outer->SetLeftOperand(remaining);
        }
        else
        {
            AutoPtr<AEBooleanExpr> old = outer->TakeRightOperand();
            outer->SetRightOperand(remaining);
        }
        break;
    }
    }
}

AutoPtr<AEBooleanExpr> AENodeExtractor::ExtractFilterFromRelationalExpr(AERelationalExpr* in_node)
{
    switch (in_node->GetNodeType())
    {
    case AE_NT_JOIN:
    {
        AEJoin* join = in_node->GetAsJoin();
        AutoPtr<AEBooleanExpr> result = join->TakeJoinCond();
        join->SetJoinCond(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
        return result;
    }
    case AE_NT_SELECT:
    {
        CheckedExtractionParent(in_node);
        AESelect* select = in_node->GetAsSelect();
        AutoPtr<AEBooleanExpr> result = select->TakeSelectCond();
        select->SetSelectCond(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
        ExtractRelationalExprFromTree(select);
        return result;
    }
    default:
        PSThrow::InvalidArgument(EXTRACTOR_PATH, __LINE__);
    }
}

void AENodeExtractor::ExtractRelationalExprFromTree(AERelationalExpr* in_node)
{
    AENode* parent = CheckedExtractionParent(in_node);
    if (IsExtractorBinaryParent(parent->GetNodeType()))
    {
        ExtractFromBinaryRelExpr(parent->GetAsRelationalExpr()->GetAsBinaryRelationalExpr(), in_node);
    }
    else
    {
        ExtractFromUnaryRelExpr(parent, in_node);
    }
}

void AENodeExtractor::ExtractFromUnaryRelExpr(AENode* in_parent, AERelationalExpr* in_node)
{
    AutoPtr<AERelationalExpr> operand = in_node->GetAsUnaryRelationalExpr()->TakeOperand();
    // The emptied node is deleted when the handle Replace returns goes.
    AERelExprSlot::Replace(in_parent, in_node, operand);
}

void AENodeExtractor::ExtractFromBinaryRelExpr(AEBinaryRelationalExpr* in_parent, AERelationalExpr* in_node)
{
    // The side is the one that holds this very node: two equivalent operands must not make the
    // wrong one leave the tree.
    if ((in_parent->GetLeftOperand() != in_node) && (in_parent->GetRightOperand() != in_node))
    {
        PSThrow::InvalidOperation("TakeOperand", EXTRACTOR_PATH, __LINE__);
    }
    AutoPtr<AERelationalExpr> operand = in_node->GetAsUnaryRelationalExpr()->TakeOperand();
    AERelExprSlot::Replace(in_parent, in_node, operand);
}

} // namespace SQLEngine
} // namespace Korva
