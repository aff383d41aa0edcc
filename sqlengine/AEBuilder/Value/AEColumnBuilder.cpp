/*
 * Turns a column reference from the parse tree into an AEColumn value expression. Both visit
 * methods gather the name parts into an AEQColumnName and hand it to BuildColumn, which has the
 * query scope resolve it and leaves the column in m_result. A bare identifier gives just a column
 * name, whereas a qualified node may also give catalog, schema and table.
 */
#include "sqlengine/AEBuilder/Value/AEColumnBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
const char* const COLUMN_BUILDER_PATH = "AEBuilder/Value/AEColumnBuilder";

} // namespace

void AEColumnBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_COLUMN_REFERENCE != in_node->GetNonTerminalType())
    {
        PSThrow::InvalidParseTree(COLUMN_BUILDER_PATH, __LINE__);
    }
    // Catalog, schema and table may be absent, but the last child, the column, must be present:
    // GetQualifiedColumnName reads it without a test of its own.
    if ((4 != in_node->GetChildCount()) || !IsPresentParseNode(in_node->GetChild(3)))
    {
        PSThrow::InvalidParseTree(COLUMN_BUILDER_PATH, __LINE__);
    }
    AEQColumnName name;
    GetQualifiedColumnName(m_scope->GetContext(), in_node, name);
    BuildColumn(name);
}

void AEColumnBuilder::VisitIdentifierParseNode(PSIdentifierParseNode* in_node)
{
    AEQColumnName name;
    name.m_columnName = in_node->ToString();
    BuildColumn(name);
}

void AEColumnBuilder::BuildColumn(const AEQColumnName& in_name)
{
    AEColumnInfo info;
    m_scope->ResolveColumn(in_name, info);
    m_result = Support::SharedPtr<AEValueExpr>(new AEColumn(info));
}

void AEColumnBuilder::GetQualifiedColumnName(DSIExtDataEngineContext* in_context, PSParseNode* in_node,
                                             AEQColumnName& out_name)
{
    if (IsPresentParseNode(in_node->GetChild(0)))
    {
        out_name.m_catalogName = in_node->GetChild(0)->ToString();
    }
    if (IsPresentParseNode(in_node->GetChild(1)))
    {
        out_name.m_schemaName = in_node->GetChild(1)->ToString();
    }
    // Runs after both parts are read, because it may rewrite either of them in place. The table
    // and column names take no part in it.
    AEUtils::AdjustCatalogAndSchema(in_context, out_name.m_catalogName, out_name.m_schemaName, false);
    if (IsPresentParseNode(in_node->GetChild(2)))
    {
        out_name.m_tableName = in_node->GetChild(2)->ToString();
    }
    out_name.m_columnName = in_node->GetChild(3)->ToString();
}

} // namespace SQLEngine
} // namespace Korva
