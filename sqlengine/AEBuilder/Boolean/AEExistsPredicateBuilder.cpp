/*
 * Wraps the subquery in the node's one child in an AEExistsPredicate. Unlike the IN and quantified
 * builders it makes no column check, so EXISTS (SELECT a, b ...) passes here.
 */
#include "sqlengine/AEBuilder/Boolean/AEExistsPredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"

#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;

void AEExistsPredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 1))
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AEExistsPredicateBuilder", __LINE__);
    }
    m_result = AutoPtr<AEExistsPredicate>(
        new AEExistsPredicate(BuildPredicateSubQuery(in_node->GetChild(0), m_scope)));
}

} // namespace SQLEngine
} // namespace Korva
