#include "sqlengine/AEBuilder/Statement/AEQueryBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const QUERY_BUILDER_PATH = "AEBuilder/Statement/AEQueryBuilder";
}

void AEQueryBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    AEQueryScope scope(GetDataEngine());
    if (PS_NT_TOP_LEVEL_SELECT_STATEMENT == in_node->GetNonTerminalType())
    {
        BuildTopLevelSelectStatement(in_node, &scope);
        return;
    }
    // The query specification gets a child scope of the top-most one.
    AERelationalExprBuilder builder(&scope, true);
    AutoPtr<AERelationalExpr> query = builder.Build(in_node);
    m_result = AutoPtr<AEStatement>(new AEQuery(AutoPtr<AEQueryOperation>(query.Detach())));
}

void AEQueryBuilder::BuildTopLevelSelectStatement(PSNonTerminalParseNode* in_node, AEQueryScope* in_scope)
{
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(QUERY_BUILDER_PATH, __LINE__);
    }
    PSParseNode* orderBy = in_node->GetChild(1);
    if ((PS_DT_NON_TERMINAL != orderBy->GetDataType()) || (PS_NT_ORDER_BY != orderBy->GetNonTerminalType()))
    {
        PSThrow::InvalidParseTree(QUERY_BUILDER_PATH, __LINE__);
    }
    if (1 != orderBy->GetChildCount())
    {
        PSThrow::InvalidParseTree(QUERY_BUILDER_PATH, __LINE__);
    }
    in_scope->SetPtSortSpecList(orderBy->GetChild(0));
    in_scope->SetHasOrderBy(true);

    // Built in the top-most scope itself, the scope that holds the ORDER BY.
    AERelationalExprBuilder builder(in_scope, false);
    PSParseNode* query = in_node->GetChild(0);
    AutoPtr<AERelationalExpr> operand = builder.Build(query);

    if ((PS_DT_NON_TERMINAL == query->GetDataType()) &&
        (PS_NT_SELECT_STATEMENT == query->GetNonTerminalType()) &&
        (PS_DT_NULL != query->GetChild(1)->GetDataType()))
    {
        AutoPtr<AERelationalExpr> topN =
            BuildTopNSortNode(query->GetChild(1)->GetAsNonTerminalParseNode(), operand, in_scope);
        m_result = AutoPtr<AEStatement>(new AEQuery(AutoPtr<AEQueryOperation>(topN.Detach())));
        return;
    }
    AutoPtr<AEQueryOperation> sort(
        new AESort(operand, in_scope->TakeSortSpec(), in_scope->GetSelectItemCount()));
    m_result = AutoPtr<AEStatement>(new AEQuery(sort));
}

} // namespace SQLEngine
} // namespace Korva
