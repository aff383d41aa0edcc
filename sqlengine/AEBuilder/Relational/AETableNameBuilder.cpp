#include "sqlengine/AEBuilder/Relational/AETableNameBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"

#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/AttributeData.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::korva_wstring;

namespace
{
const char* const TABLE_NAME_BUILDER_PATH = "AEBuilder/Relational/AETableNameBuilder";

DSIExtDataEngineContext* TableNameBuilderContext(AEQueryScope* in_scope)
{
    if (nullptr == in_scope)
    {
        PSThrow::InvalidArgument(TABLE_NAME_BUILDER_PATH, __LINE__);
    }
    return in_scope->GetContext();
}
} // namespace

AETableNameBuilder::AETableNameBuilder(AEQueryScope* in_scope, bool in_hasCorrelationName)
    : m_scope(in_scope), m_context(TableNameBuilderContext(in_scope)),
      m_hasCorrelationName(in_hasCorrelationName)
{
}

void AETableNameBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (2 != in_node->GetChildCount())
    {
        PSThrow::InvalidParseTree(TABLE_NAME_BUILDER_PATH, __LINE__);
    }
    korva_wstring catalog;
    korva_wstring schema;
    korva_wstring table;
    const bool isQualified = GetQualifiedNameParts(in_node, catalog, schema, table);
    AEUtils::AdjustCatalogAndSchema(m_context, catalog, schema, true);

    Support::SharedPtr<DSIExtResultSet> opened =
        m_scope->GetDataEngine()->OpenTable(catalog, schema, table, m_scope->GetTableOpenType());
    if (opened.IsNull())
    {
        korva_wstring name = table;
        if (isQualified)
        {
            const Support::AttributeData* separatorValue =
                m_context->GetProperty(DSI::DSI_CATALOG_NAME_SEPARATOR);
            const korva_wstring separator =
                (nullptr == separatorValue) ? korva_wstring(".") : *separatorValue->GetWStringValue();
            name = catalog + separator + schema + separator + table;
        }
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_VIEW_NOT_FOUND), {name});
    }
    AutoPtr<AETable> node(new AETable(opened));
    if (!m_hasCorrelationName)
    {
        m_scope->AddTableSymbol(node.Get());
    }
    m_result = AutoPtr<AERelationalExpr>(node.Detach());
}

} // namespace SQLEngine
} // namespace Korva
