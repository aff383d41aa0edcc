#include "sqlengine/AEBuilder/Relational/AETableRefBuilder.h"

#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Relational/AEJoinedTableBuilder.h"
#include "sqlengine/AEBuilder/Relational/AERelationalExprBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableNameBuilder.h"

#include "SQLEngine/AETree/Relational/AENamedRelationalExpr.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;

namespace
{
const char* const TABLE_REF_BUILDER_PATH = "AEBuilder/Relational/AETableRefBuilder";

std::vector<korva_wstring> GetRenamedColumnNames(PSParseNode* in_columnList)
{
    if ((nullptr == in_columnList) || (PS_DT_NULL == in_columnList->GetDataType()))
    {
        PSThrow::InvalidArgument(TABLE_REF_BUILDER_PATH, __LINE__);
    }
    if ((PS_DT_NON_TERMINAL != in_columnList->GetDataType()) ||
        (PS_NT_COLUMN_NAME_LIST != in_columnList->GetNonTerminalType()))
    {
        PSThrow::InvalidParseTree(TABLE_REF_BUILDER_PATH, __LINE__);
    }
    std::vector<korva_wstring> names;
    for (korva_uint32 i = 0; i < in_columnList->GetChildCount(); ++i)
    {
        PSParseNode* name = in_columnList->GetChild(i);
        if (PS_DT_IDENTIFIER != name->GetDataType())
        {
            PSThrow::InvalidParseTree(TABLE_REF_BUILDER_PATH, __LINE__);
        }
        names.push_back(name->ToString());
    }
    return names;
}
} // namespace

AETableRefBuilder::AETableRefBuilder(AEQueryScope* in_scope) : m_scope(in_scope)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(TABLE_REF_BUILDER_PATH, __LINE__);
    }
}

void AETableRefBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_TABLE_REFERENCE != in_node->GetNonTerminalType())
    {
        AEJoinedTableBuilder builder(m_scope);
        m_result = builder.Build(in_node);
        return;
    }
    if (3 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(TABLE_REF_BUILDER_PATH, __LINE__);
    }
    PSParseNode* primary = in_node->GetChild(0);
    PSParseNode* corName = in_node->GetChild(1);
    PSParseNode* columnList = in_node->GetChild(2);
    const bool hasCorName = (PS_DT_NULL != corName->GetDataType());

    if ((PS_DT_NON_TERMINAL == primary->GetDataType()) && (PS_NT_TABLE_NAME == primary->GetNonTerminalType()))
    {
        AETableNameBuilder builder(m_scope, hasCorName);
        m_result = builder.Build(primary);
    }
    else
    {
        AERelationalExprBuilder builder(m_scope, true);
        AutoPtr<AERelationalExpr> query = builder.Build(primary);
        m_result = AutoPtr<AERelationalExpr>(
            new AESubQuery(query, hasCorName ? corName->ToString() : korva_wstring(""),
                           builder.IsQueryCorrelated(), AE_QS_FROM == m_scope->GetCurrentClause()));
    }

    if (!hasCorName)
    {
        // A derived table without a name is not registered: nothing can name its columns.
        if (PS_DT_NULL != columnList->GetDataType())
        {
            PSThrow::InvalidParseTree(TABLE_REF_BUILDER_PATH, __LINE__);
        }
        return;
    }
    AddCorrName(corName);
    if (PS_DT_NULL != columnList->GetDataType())
    {
        m_result->GetAsNamedRelationalExpr()->OverrideColumnNames(GetRenamedColumnNames(columnList),
                                                                  m_scope->IsCaseSensitive());
    }
}

void AETableRefBuilder::AddCorrName(PSParseNode* in_corName)
{
    if (m_result->IsNamed())
    {
        m_result->GetAsNamedRelationalExpr()->SetCorName(in_corName->ToString());
    }
    else
    {
        m_result = AutoPtr<AERelationalExpr>(new AESubQuery(m_result, in_corName->ToString(), false,
                                                            AE_QS_FROM == m_scope->GetCurrentClause()));
    }
    m_scope->AddTableSymbol(m_result->GetAsNamedRelationalExpr());
}

} // namespace SQLEngine
} // namespace Korva
