/*
 * Builds both sides of a comparison as value lists, even when each side is a single value, and
 * joins them in an AEComparison that also gets the context's coercion handler.
 */
#include "sqlengine/AEBuilder/Boolean/AEComparisonPredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"

#include "SQLEngine/DSIExtDataEngineContext.h"
#include "sqlengine/AETree/AEUtils.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

void AEComparisonPredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AEComparisonPredicateBuilder", __LINE__);
    }
    // Separate statements fix the order, left before right; as constructor arguments the two
    // builds would run in an unspecified order.
    AutoPtr<AEValueList> left = AERowValueListBuilder(m_scope).Build(in_node->GetChild(0));
    AutoPtr<AEValueList> right = AERowValueListBuilder(m_scope).Build(in_node->GetChild(1));
    // The children hold only operands, so the operator comes from the node's own type.
    const SEComparisonType op = AEUtils::TranslatePTComparisonType(in_node->GetNonTerminalType());
    m_result =
        AutoPtr<AEComparison>(new AEComparison(m_scope->GetContext()->GetCoercionHandler(), op, left, right));
}

} // namespace SQLEngine
} // namespace Korva
