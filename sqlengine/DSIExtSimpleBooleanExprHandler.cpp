#include "sqlengine/DSIExtSimpleBooleanExprHandler.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// The one value of a single-value row, or null.
AEValueExpr* SingleValueOf(AENode* in_row)
{
    if ((nullptr == in_row) || (AE_NT_VALUE_LIST != in_row->GetNodeType()) || (1 != in_row->GetChildCount()))
    {
        return nullptr;
    }
    return in_row->GetChild(0)->GetAsValueExpr();
}

// A literal, or a literal under a unary minus (out_isNegated then true); null for anything else.
AELiteral* SimpleLiteralOf(AEValueExpr* in_value, bool& out_isNegated)
{
    out_isNegated = false;
    if (AE_NT_LITERAL == in_value->GetNodeType())
    {
        return in_value->GetAsLiteral();
    }
    if ((AE_NT_NEGATE == in_value->GetNodeType()) && (AE_NT_LITERAL == in_value->GetChild(0)->GetNodeType()))
    {
        out_isNegated = true;
        return in_value->GetChild(0)->GetAsValueExpr()->GetAsLiteral();
    }
    return nullptr;
}
} // namespace

bool DSIExtSimpleBooleanExprHandler::PassdownComparison(AEComparison* in_node)
{
    AEValueExpr* left = SingleValueOf(in_node->GetLeftOperand());
    AEValueExpr* right = SingleValueOf(in_node->GetRightOperand());
    if ((nullptr == left) || (nullptr == right))
    {
        return false;
    }
    DSIExtColumnRef leftColumn;
    DSIExtColumnRef rightColumn;
    bool isLeftColumn = GetTableColRef(left, leftColumn);
    bool isRightColumn = GetTableColRef(right, rightColumn);
    bool isNegated = false;
    if (isLeftColumn)
    {
        AELiteral* literal = SimpleLiteralOf(right, isNegated);
        if (nullptr != literal)
        {
            return PassdownColumnLiteralComparison(leftColumn, literal, isNegated,
                                                   in_node->GetComparisonOp());
        }
        return isRightColumn &&
               PassdownColumnColumnComparison(leftColumn, rightColumn, in_node->GetComparisonOp());
    }
    AELiteral* literal = SimpleLiteralOf(left, isNegated);
    if ((nullptr != literal) && isRightColumn)
    {
        return PassdownColumnLiteralComparison(rightColumn, literal, isNegated,
                                               SEMirroredComparison(in_node->GetComparisonOp()));
    }
    return false;
}

bool DSIExtSimpleBooleanExprHandler::PassdownInPredicate(AEInPredicate* in_node)
{
    DSIExtColumnRef column;
    AEValueExpr* value = SingleValueOf(in_node->GetLeftOperand());
    AENode* list = in_node->GetRightOperand();
    if ((nullptr == value) || !GetTableColRef(value, column) || (AE_NT_VALUE_LIST != list->GetNodeType()))
    {
        return false;
    }
    std::vector<LiteralItem> items;
    for (korva_uint32 i = 0; i < list->GetChildCount(); ++i)
    {
        bool isNegated = false;
        AELiteral* literal = SimpleLiteralOf(list->GetChild(i)->GetAsValueExpr(), isNegated);
        if (nullptr == literal)
        {
            return false;
        }
        items.push_back(LiteralItem(literal, isNegated));
    }
    return PassdownColumnInList(column, items);
}

bool DSIExtSimpleBooleanExprHandler::PassdownNullPredicate(AENullPredicate* in_node)
{
    DSIExtColumnRef column;
    AEValueExpr* value = SingleValueOf(in_node->GetChild(0));
    return (nullptr != value) && GetTableColRef(value, column) && PassdownColumnNullTest(column, true);
}

bool DSIExtSimpleBooleanExprHandler::PassdownNot(AENot* in_node)
{
    AEBooleanExpr* operand = in_node->GetOperand();
    if ((nullptr == operand) || (AE_NT_NULL_PREDICATE != operand->GetNodeType()))
    {
        return false;
    }
    DSIExtColumnRef column;
    AEValueExpr* value = SingleValueOf(operand->GetChild(0));
    return (nullptr != value) && GetTableColRef(value, column) && PassdownColumnNullTest(column, false);
}

} // namespace SQLEngine
} // namespace Korva
