/*
 * Turns the parse node of a select list into an AEValueList with one value per output column. The
 * visitor creates the list and sends each child either to star expansion, which may append many
 * columns, or to the derived-column path, which appends one. The helpers that append write to
 * m_result, so the list has to exist before they are called. Expressions are built by
 * AEValueExprBuilder over the same query scope, which is also where a star finds its columns.
 */
#include "sqlengine/AEBuilder/Value/AESelectListBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "sqlengine/AETree/AEQTableName.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::SharedPtr;

namespace
{
const char* const SELECT_LIST_BUILDER_PATH = "AEBuilder/Value/AESelectListBuilder";

} // namespace

void AESelectListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    // Replaces any earlier list and must come before the loop, because BuildSelListItem and
    // ConstructColumns append to m_result without checking it.
    m_result = Support::AutoPtr<AEValueList>(new AEValueList());
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        PSParseNode* item = in_node->GetChild(i);
        const PSNonTerminalType type =
            (PS_DT_NON_TERMINAL == item->GetDataType()) ? item->GetNonTerminalType() : PS_NT_INVALID;
        // A column reference directly under the list is a star. A single named column comes
        // wrapped in a derived column and is resolved by the value builder.
        if (PS_NT_COLUMN_REFERENCE == type)
        {
            BuildStarColumns(item);
        }
        else if (PS_NT_DERIVED_COLUMN == type)
        {
            BuildSelListItem(item);
        }
        else
        {
            PSThrow::InvalidParseTree(SELECT_LIST_BUILDER_PATH, __LINE__);
        }
    }
    // Also reached when the node has children but their stars expanded to no column at all.
    if (0 == m_result->GetChildCount())
    {
        PSThrow::InvalidParseTree(SELECT_LIST_BUILDER_PATH, __LINE__);
    }
}

void AESelectListBuilder::BuildSelListItem(PSParseNode* in_node)
{
    m_result->AddNode(BuildDerivedColumn(in_node));
}

// Child 0 is the expression and child 1 the alias, which may be absent. The value is returned and
// m_result stays untouched, so this works without a list.
SharedPtr<AEValueExpr> AESelectListBuilder::BuildDerivedColumn(PSParseNode* in_node)
{
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(SELECT_LIST_BUILDER_PATH, __LINE__);
    }
    AEValueExprBuilder builder(m_scope);
    SharedPtr<AEValueExpr> expr = builder.Build(in_node->GetChild(0));
    PSParseNode* alias = in_node->GetChild(1);
    if (IsPresentParseNode(alias))
    {
        return SharedPtr<AEValueExpr>(new AERename(expr, alias->ToString()));
    }
    return expr;
}

void AESelectListBuilder::BuildStarColumns(PSParseNode* in_node)
{
    if (4 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(SELECT_LIST_BUILDER_PATH, __LINE__);
    }
    // Without a table name only a bare star is valid: it takes every column the scope offers,
    // while a catalogue or schema on its own is rejected.
    if (!IsPresentParseNode(in_node->GetChild(2)))
    {
        if (IsPresentParseNode(in_node->GetChild(0)) || IsPresentParseNode(in_node->GetChild(1)))
        {
            PSThrow::InvalidParseTree(SELECT_LIST_BUILDER_PATH, __LINE__);
        }
        ConstructColumns(m_scope->GetColumns());
        return;
    }
    AEQTableName name;
    if (IsPresentParseNode(in_node->GetChild(0)))
    {
        name.m_catalogName = in_node->GetChild(0)->ToString();
    }
    if (IsPresentParseNode(in_node->GetChild(1)))
    {
        name.m_schemaName = in_node->GetChild(1)->ToString();
    }
    // Has to run before the lookup, because GetColumns receives the catalogue and schema as this
    // call leaves them.
    AEUtils::AdjustCatalogAndSchema(m_scope->GetContext(), name.m_catalogName, name.m_schemaName, false);
    name.m_tableName = in_node->GetChild(2)->ToString();
    ConstructColumns(m_scope->GetColumns(name));
}

void AESelectListBuilder::ConstructColumns(AEColumnIterator in_columns)
{
    while (in_columns.HasNext())
    {
        AEColumnInfo info = in_columns.Next();
        // Set before the AEColumn is made, so that the column is constructed with the scope it was
        // expanded in.
        info.m_queryScope = m_scope;
        m_result->AddNode(SharedPtr<AEValueExpr>(new AEColumn(info)));
    }
}

} // namespace SQLEngine
} // namespace Korva
