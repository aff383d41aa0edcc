/*
 * Checks that the node is a WHERE clause with one real child and delegates that child to
 * AEBooleanExprBuilder, whose result becomes this builder's own.
 */
#include "sqlengine/AEBuilder/Boolean/AEWhereSearchCondBuilder.h"

#include "sqlengine/AEBuilder/Boolean/AEBooleanExprBuilder.h"

#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
void AEWhereSearchCondBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (PS_NT_WHERE_CLAUSE != in_node->GetNonTerminalType())
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AEWhereSearchCondBuilder", __LINE__);
    }
    // The count is tested first, so GetChild(0) is reached only when that child exists.
    if ((1 != in_node->GetChildCount()) || (PS_DT_NULL == in_node->GetChild(0)->GetDataType()))
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AEWhereSearchCondBuilder", __LINE__);
    }
    AEBooleanExprBuilder builder(m_scope);
    m_result = builder.Build(in_node->GetChild(0));
}

} // namespace SQLEngine
} // namespace Korva
