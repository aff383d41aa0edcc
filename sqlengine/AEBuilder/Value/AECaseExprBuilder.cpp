#include "sqlengine/AEBuilder/Value/AECaseExprBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AEWhenClauseListBuilder.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const CASE_EXPR_BUILDER_PATH = "AEBuilder/Value/AECaseExprBuilder";

// The expression of a COALESCE or NULLIF argument: the first child of its row.
PSParseNode* CaseArgumentExpression(PSParseNode* in_argument)
{
    if ((PS_DT_NON_TERMINAL != in_argument->GetDataType()) || (0 == in_argument->GetChildCount()))
    {
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, __LINE__);
    }
    return in_argument->GetChild(0);
}
} // namespace

void AECaseExprBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_SEARCHED_CASE:
        BuildSearchedCase(in_node);
        return;
    case PS_NT_SIMPLE_CASE:
        BuildSimpleCase(in_node);
        return;
    case PS_NT_COALESCE:
        BuildCoalesce(in_node);
        return;
    case PS_NT_NULLIF:
        BuildNullIf(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, __LINE__);
    }
}

SharedPtr<AEValueExpr> AECaseExprBuilder::BuildElse(PSParseNode* in_else, int in_line)
{
    if (!IsPresentParseNode(in_else))
    {
        return SharedPtr<AEValueExpr>();
    }
    if (!IsNonTerminalOfType(in_else, PS_NT_ELSE_CLAUSE) || (1 != in_else->GetChildCount()))
    {
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, in_line);
    }
    return AEValueExprBuilder(m_scope).Build(in_else->GetChild(0));
}

void AECaseExprBuilder::BuildSearchedCase(PSNonTerminalParseNode* in_node)
{
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, __LINE__);
    }
    AutoPtr<AEValueList> whenClauses = AEWhenClauseListBuilder(m_scope).Build(in_node->GetChild(0));
    SharedPtr<AEValueExpr> elseValue = BuildElse(in_node->GetChild(1), __LINE__);
    m_result = SharedPtr<AEValueExpr>(
        new AESearchedCase(whenClauses, elseValue, m_scope->GetContext()->GetCoercionHandler()));
}

void AECaseExprBuilder::BuildSimpleCase(PSNonTerminalParseNode* in_node)
{
    if (3 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, __LINE__);
    }
    SharedPtr<AEValueExpr> caseOperand = AEValueExprBuilder(m_scope).Build(in_node->GetChild(0));
    AutoPtr<AEValueList> whenClauses = AEWhenClauseListBuilder(m_scope).Build(in_node->GetChild(1));
    SharedPtr<AEValueExpr> elseValue = BuildElse(in_node->GetChild(2), __LINE__);
    m_result = SharedPtr<AEValueExpr>(
        new AESimpleCase(caseOperand, whenClauses, elseValue, m_scope->GetContext()->GetCoercionHandler()));
}

void AECaseExprBuilder::BuildCoalesce(PSNonTerminalParseNode* in_node)
{
    if ((1 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)))
    {
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, __LINE__);
    }
    PSParseNode* arguments = in_node->GetChild(0);
    AutoPtr<AEValueList> whenClauses(new AEValueList());
    for (korva_uint32 i = 0; i < arguments->GetChildCount(); ++i)
    {
        // Each argument is built twice, for its test and for its value, into separate nodes.
        PSParseNode* argument = arguments->GetChild(i);
        AutoPtr<AEValueList> tested = AERowValueListBuilder(m_scope).Build(argument);
        AutoPtr<AEBooleanExpr> isNotNull(new AENot(AutoPtr<AEBooleanExpr>(new AENullPredicate(tested))));
        SharedPtr<AEValueExpr> value = AEValueExprBuilder(m_scope).Build(CaseArgumentExpression(argument));
        whenClauses->AddNode(SharedPtr<AEValueExpr>(new AESearchedWhenClause(isNotNull, value)));
    }
    m_result = SharedPtr<AEValueExpr>(new AESearchedCase(whenClauses, SharedPtr<AEValueExpr>(),
                                                         m_scope->GetContext()->GetCoercionHandler()));
}

void AECaseExprBuilder::BuildNullIf(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree(CASE_EXPR_BUILDER_PATH, __LINE__);
    }
    ICoercionHandler* handler = m_scope->GetContext()->GetCoercionHandler();
    AutoPtr<AEValueList> first = AERowValueListBuilder(m_scope).Build(in_node->GetChild(0));
    AutoPtr<AEValueList> second = AERowValueListBuilder(m_scope).Build(in_node->GetChild(1));
    AutoPtr<AEBooleanExpr> equal(new AEComparison(handler, SE_COMP_EQ, first, second));
    AutoPtr<AEValueList> whenClauses(new AEValueList());
    whenClauses->AddNode(
        SharedPtr<AEValueExpr>(new AESearchedWhenClause(equal, SharedPtr<AEValueExpr>(new AENull()))));
    SharedPtr<AEValueExpr> elseValue =
        AEValueExprBuilder(m_scope).Build(CaseArgumentExpression(in_node->GetChild(0)));
    m_result = SharedPtr<AEValueExpr>(new AESearchedCase(whenClauses, elseValue, handler));
}

} // namespace SQLEngine
} // namespace Korva
