/*
 * Builds each child of a row node with one AEValueExprBuilder over the same scope and adds the
 * values in order to a new list, which becomes m_result.
 */
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"

#include "sqlengine/AEBuilder/Value/AEValueExprBuilder.h"

#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
void AERowValueListBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    m_result = Support::AutoPtr<AEValueList>(new AEValueList());
    AEValueExprBuilder builder(m_scope);
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        m_result->AddNode(builder.Build(in_node->GetChild(i)));
    }
}

} // namespace SQLEngine
} // namespace Korva
