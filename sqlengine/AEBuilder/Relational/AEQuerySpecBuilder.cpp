#include "sqlengine/AEBuilder/Relational/AEQuerySpecBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/AESortSpecListBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprOuterRefProcessor.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprProcessor.h"
#include "sqlengine/AEBuilder/Boolean/AEWhereSearchCondBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableRefListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEGroupListBuilder.h"
#include "sqlengine/AEBuilder/Value/AESelectListBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"
#include "sqlengine/AEBuilder/Value/AEValueExprComposer.h"
#include "sqlengine/AEBuilder/Value/AEValueExprOuterRefProcessor.h"

#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AETop.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "sqlengine/AETree/AESemantics.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
const char* const QUERY_SPEC_BUILDER_PATH = "AEBuilder/Relational/AEQuerySpecBuilder";

} // namespace

AEQuerySpecBuilder::AEQuerySpecBuilder(AEQueryScope* in_scope) : m_scope(in_scope)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
}

AEQuerySpecBuilder::~AEQuerySpecBuilder() {}

void AEQuerySpecBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if ((PS_NT_SELECT_STATEMENT != in_node->GetNonTerminalType()) || (7 != in_node->GetChildCount()))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    m_scope->SetCurrentClause(AE_QS_FROM);
    PSParseNode* from = in_node->GetChild(3);
    if (IsPresentParseNode(from))
    {
        AETableRefListBuilder builder(m_scope);
        m_result = builder.Build(from);
    }
    else
    {
        m_result = AutoPtr<AERelationalExpr>(new AEDummyTable());
    }
    if (IsPresentParseNode(in_node->GetChild(4)))
    {
        ProcessWhere(in_node->GetChild(4));
    }
    if (IsPresentParseNode(in_node->GetChild(5)))
    {
        ProcessGroupBy(in_node->GetChild(5), in_node->GetChild(2));
    }
    if (IsPresentParseNode(in_node->GetChild(6)))
    {
        ProcessHaving(in_node->GetChild(6));
    }
    PSParseNode* quantifier = in_node->GetChild(0);
    m_scope->SetHasDistinct(IsPresentParseNode(quantifier) &&
                            (PS_FLAG_DISTINCT == quantifier->GetFlagValue()));
    ProcessSelectList(in_node->GetChild(2));
    ConstructNodesInMiddle();
    NameUnnamedExpressions();
    if (m_scope->HasDistinct())
    {
        m_result = AutoPtr<AERelationalExpr>(new AEDistinct(m_result));
    }
    if (IsPresentParseNode(in_node->GetChild(1)))
    {
        ProcessSelectLimit(in_node->GetChild(1));
    }
}

void AEQuerySpecBuilder::ProcessWhere(PSParseNode* in_node)
{
    if (!IsNonTerminalOfType(in_node, PS_NT_WHERE_CLAUSE))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    m_scope->SetCurrentClause(AE_QS_WHERE);
    AEWhereSearchCondBuilder builder(m_scope);
    AutoPtr<AEBooleanExpr> condition = builder.Build(in_node);
    if (!m_scope->IsTopMost())
    {
        AEBooleanExprOuterRefProcessor::Process(condition.Get(), m_scope);
    }
    m_result = AutoPtr<AERelationalExpr>(new AESelect(m_result, condition));
}

void AEQuerySpecBuilder::ProcessGroupBy(PSParseNode* in_groupBy, PSParseNode* in_selectList)
{
    if (!IsPresentParseNode(in_selectList))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    if (!IsNonTerminalOfType(in_groupBy, PS_NT_GROUP_BY))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    if (1 != in_groupBy->GetChildCount())
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    if (!IsNonTerminalOfType(in_groupBy->GetChild(0), PS_NT_GROUPBY_EXPRESSION_LIST))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    AESemantics::RejectDynParamsInList(in_groupBy->GetChild(0), Support::korva_wstring("GROUP BY"));
    m_scope->SetCurrentClause(AE_QS_GROUP_BY);
    // The builder registers each grouping expression with the scope.
    AEGroupListBuilder builder(m_scope, in_selectList->GetAsNonTerminalParseNode());
    m_groupingList = builder.Build(in_groupBy->GetChild(0));
    m_ordinalReferenceMap = builder.GetGroupingListOrdinalReferenceMap();
}

void AEQuerySpecBuilder::ProcessHaving(PSParseNode* in_node)
{
    if (!IsNonTerminalOfType(in_node, PS_NT_HAVING))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    if ((1 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(0)))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    m_scope->SetCurrentClause(AE_QS_HAVING);
    // Without GROUP BY the whole query is one group, also when no aggregate function is written
    // (SELECT 1 FROM t HAVING 1 = 0): its condition filters an aggregation with an empty
    // grouping list, and the select list is composed against that one group.
    m_scope->SetHasHaving();
    AEBooleanExprBuilder builder(m_scope);
    m_havingCond = builder.Build(in_node->GetChild(0));
    if (!m_scope->IsTopMost())
    {
        AEBooleanExprOuterRefProcessor::Process(m_havingCond.Get(), m_scope);
    }
    AEBooleanExprProcessor::Process(m_havingCond.Get(), m_scope);
}

void AEQuerySpecBuilder::ProcessSelectList(PSParseNode* in_node)
{
    if ((nullptr == in_node) || !IsPresentParseNode(in_node))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    m_scope->SetCurrentClause(AE_QS_SELECT_LIST);
    AESelectListBuilder builder(m_scope);
    m_selectList = builder.Build(in_node);
    m_scope->SetSelectItemCount(static_cast<korva_uint16>(m_selectList->GetChildCount()));
    m_scope->SetProjectionNeeded();

    if (nullptr != m_scope->GetPtSortSpecList())
    {
        ProcessOrderBy(m_scope->GetPtSortSpecList());
    }
    if (!m_scope->IsTopMost())
    {
        AEValueExprOuterRefProcessor::Process(m_selectList.Get(), m_scope);
    }
    if (m_scope->HasAggregation())
    {
        AEValueExprComposer::Compose(m_selectList.Get(), m_scope);
        return;
    }
    AEColumn* column = nullptr;
    if (1 != AESemantics::DetermineExprType(m_selectList.Get(), m_scope, column))
    {
        return;
    }
    // The list aggregates: a column of this level that a subquery of the list reads is not
    // grouped.
    const std::vector<AEColumn*>& subQueryRefs = m_scope->GetSelListSubQueryColRefs();
    if (!subQueryRefs.empty())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_NON_GROUPING_COL_IN_SEL_LIST),
                                  {AEUtils::GetQColString(subQueryRefs.front())});
    }
    AEValueExprComposer::Compose(m_selectList.Get(), m_scope);
}

void AEQuerySpecBuilder::ProcessOrderBy(PSParseNode* in_node)
{
    if (!IsNonTerminalOfType(in_node, PS_NT_SORT_SPECIFICATION_LIST))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    m_scope->SetCurrentClause(AE_QS_ORDER_BY);
    AESortSpecListBuilder builder(m_scope, m_selectList.Get());
    AutoPtr<AEValueList> keys = builder.Build(in_node);
    AutoPtr<std::vector<SESortSpec>> sortSpecs = builder.TakeSortSpecs();
    for (korva_uint32 i = 0; i < sortSpecs->size(); ++i)
    {
        if (SE_SORT_SPEC_UNPLACED == (*sortSpecs)[i].m_column)
        {
            ResolveSortSpec((*sortSpecs)[i], SharedPtr<AEValueExpr>(keys->GetChild(i)->GetAsValueExpr()));
        }
    }
    m_scope->SetSortSpec(sortSpecs);
}

void AEQuerySpecBuilder::ResolveSortSpec(SESortSpec& io_sortSpec, SharedPtr<AEValueExpr> in_key)
{
    const korva_uint32 count = m_selectList->GetChildCount();
    for (korva_uint32 i = 0; i < count; ++i)
    {
        if (m_selectList->GetChild(i)->IsEquivalent(in_key.Get()))
        {
            io_sortSpec.m_column = static_cast<korva_uint16>(i);
            return;
        }
    }
    if (m_scope->HasDistinct())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_EXPR_NOT_IN_SELECT_DISTINCT));
    }
    if (m_scope->HasSetOperation())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_EXPR_NOT_IN_SELECT_LIST));
    }
    // A hidden item behind the query's own columns.
    io_sortSpec.m_column = static_cast<korva_uint16>(m_selectList->AddNode(in_key));
    m_scope->SetProjectionNeeded();
}

void AEQuerySpecBuilder::ConstructNodesInMiddle()
{
    if (m_scope->HasAggregation())
    {
        AutoPtr<AEValueList> aggregationList = m_scope->TakeAggrList();
        AutoPtr<AERelationalExpr> aggregate(
            new AEAggregate(m_result, m_groupingList, m_ordinalReferenceMap, aggregationList, m_scope));
        UpdateProxyColumns(aggregate.Get());
        m_result = aggregate;
        if (!m_havingCond.IsNull())
        {
            m_result = AutoPtr<AERelationalExpr>(new AESelect(m_result, m_havingCond));
        }
        m_result = AutoPtr<AERelationalExpr>(new AEProject(m_result, m_selectList));
        return;
    }
    if (m_scope->IsProjectionNeeded())
    {
        m_result = AutoPtr<AERelationalExpr>(new AEProject(m_result, m_selectList));
    }
}

void AEQuerySpecBuilder::UpdateProxyColumns(AERelationalExpr* in_relationalExpr)
{
    for (AEProxyColumn* proxy : m_scope->GetProxyColumns())
    {
        proxy->SetRelationalExpr(in_relationalExpr);
    }
}

void AEQuerySpecBuilder::NameUnnamedExpressions()
{
    if (AE_NT_PROJECT != m_result->GetNodeType())
    {
        return;
    }
    AEValueList* list = static_cast<AEProject*>(m_result.Get())->GetProjectionList();
    for (korva_uint32 i = 0; i < list->GetChildCount(); ++i)
    {
        AEValueExpr* item = list->GetChild(i)->GetAsValueExpr();
        if (item->IsUnnamed())
        {
            list->ReplaceNode(i, SharedPtr<AEValueExpr>(new AERename(SharedPtr<AEValueExpr>(item),
                                                                     m_scope->GetNextExprColumnName())));
        }
    }
}

void AEQuerySpecBuilder::ProcessSelectLimit(PSParseNode* in_node)
{
    if (nullptr == in_node)
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    if (!IsNonTerminalOfType(in_node, PS_NT_SELECT_LIMIT) || (2 != in_node->GetChildCount()))
    {
        PSThrow::InvalidParseTree(QUERY_SPEC_BUILDER_PATH, __LINE__);
    }
    // A sort node carries the limit when the ORDER BY belongs to this query alone. A top-most
    // level with a set operation is the set operation's leftmost branch: the ORDER BY is the
    // whole set operation's and the TOP the branch's.
    if (m_scope->HasOrderBy() && (!m_scope->IsTopMost() || !m_scope->HasSetOperation()))
    {
        return;
    }
    m_scope->SetCurrentClause(AE_QS_NONE);
    AEValueExprBuilder builder(m_scope);
    SharedPtr<AEValueExpr> rowCount = builder.Build(in_node->GetChild(0));
    m_result = AutoPtr<AERelationalExpr>(new AETop(m_result, rowCount, IsTopPercent(in_node)));
}

} // namespace SQLEngine
} // namespace Korva
