#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AEQuerySpecBuilder.h"
#include "sqlengine/AEBuilder/Relational/AESetOperationBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableConstructorListBuilder.h"

#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"

#include <memory>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

namespace
{
const char* const RELATIONAL_EXPR_BUILDER_PATH = "AEBuilder/Relational/AERelationalExprBuilder";

} // namespace

bool IsSetOperationNode(PSNonTerminalParseNode* in_node)
{
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_EXCEPT:
    case PS_NT_EXCEPT_ALL:
    case PS_NT_UNION:
    case PS_NT_UNION_ALL:
        return true;
    default:
        return false;
    }
}

AERelationalExprBuilder::AERelationalExprBuilder(AEQueryScope* in_scope, bool in_newScope)
    : m_scope(in_scope), m_newScope(in_newScope), m_isCorrelated(false)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(RELATIONAL_EXPR_BUILDER_PATH, __LINE__);
    }
}

void AERelationalExprBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (IsSetOperationNode(in_node))
    {
        if (m_scope->IsTopMost())
        {
            m_scope->SetHasSetOperation(true);
        }
        AESetOperationBuilder builder(m_scope, m_newScope);
        m_result = builder.Build(in_node);
        m_isCorrelated = builder.IsQueryCorrelated();
        return;
    }
    switch (in_node->GetNonTerminalType())
    {
    case PS_NT_SELECT_STATEMENT:
        BuildSelectStatement(in_node);
        return;
    case PS_NT_SORTED_SELECT_STATEMENT:
        BuildSortedSelectStatement(in_node);
        return;
    case PS_NT_TABLE_VALUE_LIST:
    {
        AETableConstructorListBuilder builder(m_scope);
        m_result = builder.Build(in_node);
        return;
    }
    default:
        PSThrow::InvalidParseTree(RELATIONAL_EXPR_BUILDER_PATH, __LINE__);
    }
}

void AERelationalExprBuilder::BuildSelectStatement(PSNonTerminalParseNode* in_node)
{
    std::unique_ptr<AEQueryScope> childScope;
    AEQueryScope* scope = m_scope;
    if (m_newScope)
    {
        childScope.reset(new AEQueryScope(m_scope));
        scope = childScope.get();
    }
    AEQuerySpecBuilder builder(scope);
    m_result = builder.Build(in_node);
    m_isCorrelated = scope->IsQueryCorrelated();
}

void AERelationalExprBuilder::BuildSortedSelectStatement(PSNonTerminalParseNode* in_node)
{
    PSParseNode* select = (0 < in_node->GetChildCount()) ? in_node->GetChild(0) : nullptr;
    if ((nullptr == select) || !IsNonTerminalOfType(select, PS_NT_SELECT_STATEMENT))
    {
        PSThrow::InvalidParseTree(RELATIONAL_EXPR_BUILDER_PATH, __LINE__);
    }
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(RELATIONAL_EXPR_BUILDER_PATH, __LINE__);
    }
    // Below the top level an ORDER BY only picks the rows of a TOP or LIMIT.
    PSParseNode* limit = select->GetChild(1);
    if (PS_DT_NULL == limit->GetDataType())
    {
        throw SESqlErrorException(SESqlError(SE_ERR_ORDER_BY_IN_SUB_QUERY_WITHOUT_TOP));
    }
    AEQueryScope childScope(m_scope);
    PSParseNode* orderBy = in_node->GetChild(1);
    if (!IsNonTerminalOfType(orderBy, PS_NT_ORDER_BY))
    {
        PSThrow::InvalidParseTree(RELATIONAL_EXPR_BUILDER_PATH, __LINE__);
    }
    if (1 != orderBy->GetChildCount())
    {
        PSThrow::InvalidParseTree(RELATIONAL_EXPR_BUILDER_PATH, __LINE__);
    }
    childScope.SetPtSortSpecList(orderBy->GetChild(0));
    childScope.SetHasOrderBy(true);

    AERelationalExprBuilder builder(&childScope, false);
    AutoPtr<AERelationalExpr> operand = builder.Build(select);
    m_isCorrelated = childScope.IsQueryCorrelated();
    m_result = BuildTopNSortNode(limit->GetAsNonTerminalParseNode(), operand, &childScope);
}

} // namespace SQLEngine
} // namespace Korva
