/*
 * Builds the WHEN list of a CASE expression from its parse sub-tree, for both the simple and the
 * searched form. The list node's type picks the form, and BuildClauses then checks each child and
 * passes it to the matching item method, which appends one clause to m_result. Values, results and
 * conditions are built by other builders in the same query scope, so column names resolve as they
 * do in the rest of the query.
 */
#include "sqlengine/AEBuilder/Value/AEWhenClauseListBuilder.h"

#include "sqlengine/AEBuilder/Boolean/AEBooleanExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const WHEN_CLAUSE_LIST_BUILDER_PATH = "AEBuilder/Value/AEWhenClauseListBuilder";
}

void AEWhenClauseListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_SEARCHED_WHEN_CLAUSE_LIST:
        BuildSearchedWhenClauseList(in_node);
        return;
    case PS_NT_SIMPLE_WHEN_CLAUSE_LIST:
        BuildSimpleWhenClauseList(in_node);
        return;
    default:
        PSThrow::InvalidParseTree(WHEN_CLAUSE_LIST_BUILDER_PATH, __LINE__);
    }
}

void AEWhenClauseListBuilder::BuildClauses(PSNonTerminalParseNode* in_node, PSNonTerminalType in_clauseType,
                                           void (AEWhenClauseListBuilder::*in_buildItem)(PSParseNode*))
{
    // The list exists before the loop because the item methods append to it; a node without
    // children gives an empty list, not a null one. Clauses keep their parse order, which matters
    // since CASE takes the first WHEN that matches.
    m_result = AutoPtr<AEValueList>(new AEValueList());
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        PSParseNode* clause = in_node->GetChild(i);
        // The data type is tested first so that the non-terminal type is asked only of a
        // non-terminal node.
        if ((PS_DT_NON_TERMINAL != clause->GetDataType()) || (in_clauseType != clause->GetNonTerminalType()))
        {
            PSThrow::InvalidParseTree(WHEN_CLAUSE_LIST_BUILDER_PATH, __LINE__);
        }
        (this->*in_buildItem)(clause);
    }
}

void AEWhenClauseListBuilder::BuildSimpleWhenClauseList(PSNonTerminalParseNode* in_node)
{
    BuildClauses(in_node, PS_NT_SIMPLE_WHEN_CLAUSE, &AEWhenClauseListBuilder::BuildSimpleWhenClauseListItem);
}

void AEWhenClauseListBuilder::BuildSearchedWhenClauseList(PSNonTerminalParseNode* in_node)
{
    BuildClauses(in_node, PS_NT_SEARCHED_WHEN_CLAUSE,
                 &AEWhenClauseListBuilder::BuildSearchedWhenClauseListItem);
}

void AEWhenClauseListBuilder::BuildSimpleWhenClauseListItem(PSParseNode* in_node)
{
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(WHEN_CLAUSE_LIST_BUILDER_PATH, __LINE__);
    }
    // Child 0 is the WHEN value and child 1 the THEN result: WHEN 1 THEN 'x' gives 1 and 'x'.
    // Separate statements fix the build order, which C++ would leave open between constructor
    // arguments.
    SharedPtr<AEValueExpr> whenValue = AEValueExprBuilder(m_scope).Build(in_node->GetChild(0));
    SharedPtr<AEValueExpr> result = AEValueExprBuilder(m_scope).Build(in_node->GetChild(1));
    m_result->AddNode(SharedPtr<AEValueExpr>(new AESimpleWhenClause(whenValue, result)));
}

void AEWhenClauseListBuilder::BuildSearchedWhenClauseListItem(PSParseNode* in_node)
{
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(WHEN_CLAUSE_LIST_BUILDER_PATH, __LINE__);
    }
    // Here child 0 is a condition such as a > 5, so it needs the boolean builder; the THEN part is
    // an ordinary value as in the simple form.
    AutoPtr<AEBooleanExpr> condition = AEBooleanExprBuilder(m_scope).Build(in_node->GetChild(0));
    SharedPtr<AEValueExpr> result = AEValueExprBuilder(m_scope).Build(in_node->GetChild(1));
    m_result->AddNode(SharedPtr<AEValueExpr>(new AESearchedWhenClause(condition, result)));
}

} // namespace SQLEngine
} // namespace Korva
