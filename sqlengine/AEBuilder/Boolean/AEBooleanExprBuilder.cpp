#include "AEBooleanExprBuilder.h"

#include "../AEBuilderUtilities.h"
#include "../AEQueryScope.h"
#include "../Relational/AERelationalExprBuilder.h"
#include "../Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/AEAnd.h"
#include "SQLEngine/AETree/AEComparison.h"
#include "SQLEngine/AETree/AEExistsPredicate.h"
#include "SQLEngine/AETree/AENot.h"
#include "SQLEngine/AETree/AEOr.h"
#include "SQLEngine/AETree/AESubQuery.h"
#include "SQLEngine/AETree/AEUtils.h"
#include "SQLEngine/AETree/AEValueList.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/Parser/PSNonTerminalParseNode.h"
#include "SQLEngine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const BOOLEAN_EXPR_BUILDER_PATH = "AEBuilder/Boolean/AEBooleanExprBuilder";

bool IsAndNode(PSParseNode* in_node)
{
    return PS_NT_AND == in_node->GetNonTerminalType();
}

// The values of a row-value list, each built in the scope.
AutoPtr<AEValueList> BuildRowValues(PSParseNode* in_row, AEQueryScope* in_scope)
{
    if ((PS_DT_NON_TERMINAL != in_row->GetDataType()) ||
        (PS_NT_ROW_VALUE_LIST != in_row->GetNonTerminalType()) || (0 == in_row->GetChildCount()))
    {
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> values(new AEValueList());
    AEValueExprBuilder builder(in_scope);
    for (korva_uint32 i = 0; i < in_row->GetChildCount(); ++i)
    {
        values->AddNode(builder.Build(in_row->GetChild(i)));
    }
    return values;
}
} // namespace

void AEBooleanExprBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_AND:
    case PS_NT_OR:
        BuildBinary(in_node);
        return;
    case PS_NT_NOT:
        BuildNot(in_node);
        return;
    case PS_NT_EQUALS_OP:
    case PS_NT_NOT_EQUALS_OP:
    case PS_NT_GREATER_THAN_OP:
    case PS_NT_GREATER_THAN_OR_EQUALS_OP:
    case PS_NT_LESS_THAN_OP:
    case PS_NT_LESS_THAN_OR_EQUALS_OP:
        BuildComparison(in_node);
        return;
    case PS_NT_EXISTS:
        BuildExists(in_node);
        return;
    case PS_NT_BETWEEN:
    case PS_NT_IN:
    case PS_NT_LIKE:
    case PS_NT_NULL:
    case PS_NT_QUANTIFIED_COMPARISON_PREDICATE:
        // The builders of these predicates are not in the engine yet.
        throw SESqlErrorException(SESqlError(SE_ERR_FEATURE_NOT_SUPPORTED));
    default:
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
}

void AEBooleanExprBuilder::BuildBinary(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
    PSParseNode* left = in_node->GetChild(0);
    PSParseNode* right = in_node->GetChild(1);
    const bool isAnd = (PS_NT_AND == in_node->GetNonTerminalType());
    AEBooleanExprBuilder builder(m_scope);
    AutoPtr<AEBooleanExpr> first;
    AutoPtr<AEBooleanExpr> second;
    if (!IsAndNode(left))
    {
        first = builder.Build(left);
        second = builder.Build(right);
    }
    else if (!IsAndNode(right))
    {
        // A nested AND chain stays on the right: (a AND b) AND c is AND(c, AND(a, b)).
        first = builder.Build(right);
        second = builder.Build(left);
    }
    else
    {
        AutoPtr<AEBooleanExpr> rightAnd = builder.Build(right);
        AutoPtr<AEBooleanExpr> leftAnd = builder.Build(left);
        if (!isAnd)
        {
            first = rightAnd;
            second = leftAnd;
        }
        else
        {
            AEAnd* pair = static_cast<AEAnd*>(rightAnd.Get());
            AutoPtr<AEBooleanExpr> rightLeft = pair->TakeLeftOperand();
            first = pair->TakeRightOperand();
            second = AutoPtr<AEBooleanExpr>(new AEAnd(rightLeft, leftAnd));
        }
    }
    if (isAnd)
    {
        m_result = AutoPtr<AEBooleanExpr>(new AEAnd(first, second));
    }
    else
    {
        m_result = AutoPtr<AEBooleanExpr>(new AEOr(first, second));
    }
}

void AEBooleanExprBuilder::BuildNot(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 1))
    {
        PSThrow::InvalidParseTree(BOOLEAN_EXPR_BUILDER_PATH, __LINE__);
    }
    AEBooleanExprBuilder builder(m_scope);
    m_result = AutoPtr<AEBooleanExpr>(new AENot(builder.Build(in_node->GetChild(0))));
}

void AEBooleanExprBuilder::BuildComparison(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AEComparisonPredicateBuilder", __LINE__);
    }
    AutoPtr<AEValueList> left = BuildRowValues(in_node->GetChild(0), m_scope);
    AutoPtr<AEValueList> right = BuildRowValues(in_node->GetChild(1), m_scope);
    const SEComparisonType op = AEUtils::TranslatePTComparisonType(in_node->GetNonTerminalType());
    m_result = AutoPtr<AEBooleanExpr>(
        new AEComparison(m_scope->GetContext()->GetCoercionHandler(), op, left, right));
}

void AEBooleanExprBuilder::BuildExists(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 1))
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AEExistsPredicateBuilder", __LINE__);
    }
    AERelationalExprBuilder builder(m_scope, true);
    AutoPtr<AERelationalExpr> query = builder.Build(in_node->GetChild(0));
    AutoPtr<AERelationalExpr> subQuery(
        new AESubQuery(query, Support::korva_wstring(""), builder.IsQueryCorrelated(), false));
    m_result = AutoPtr<AEBooleanExpr>(new AEExistsPredicate(subQuery));
}

} // namespace SQLEngine
} // namespace Korva
