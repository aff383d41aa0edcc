#include "sqlengine/AEBuilder/Boolean/AENullPredicateBuilder.h"

#include "sqlengine/AEBuilder/AEBuilderUtilities.h"
#include "sqlengine/AEBuilder/Value/AERowValueListBuilder.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"

namespace Korva
{
namespace SQLEngine
{
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
// NOT (value IS NULL) for the one value at in_position of the row.
AutoPtr<AEBooleanExpr> NullPredicateBuilderValueIsNotNull(AEValueList* in_row, korva_uint32 in_position)
{
    AutoPtr<AEValueList> value(new AEValueList());
    value->AddNode(SharedPtr<AEValueExpr>(in_row->GetChild(in_position)->GetAsValueExpr()));
    return AutoPtr<AEBooleanExpr>(new AENot(AutoPtr<AEBooleanExpr>(new AENullPredicate(value))));
}
} // namespace

void AENullPredicateBuilder::VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node)
{
    if (!HasPresentChildren(in_node, 2))
    {
        PSThrow::InvalidParseTree("AEBuilder/Boolean/AENullPredicateBuilder", __LINE__);
    }
    AutoPtr<AEValueList> row = AERowValueListBuilder(m_scope).Build(in_node->GetChild(0));
    const korva_uint32 width = row->GetChildCount();
    if (!IsNotFlag(in_node->GetChild(1)) || (width < 2))
    {
        AutoPtr<AEBooleanExpr> predicate(new AENullPredicate(row));
        if (IsNotFlag(in_node->GetChild(1)))
        {
            predicate = AutoPtr<AEBooleanExpr>(new AENot(predicate));
        }
        m_result = predicate;
        return;
    }
    // Each value moves into a test of its own; the tests nest to the right, in row order.
    AutoPtr<AEBooleanExpr> tests = NullPredicateBuilderValueIsNotNull(row.Get(), width - 1);
    for (korva_uint32 i = width - 1; 0 < i; --i)
    {
        tests =
            AutoPtr<AEBooleanExpr>(new AEAnd(NullPredicateBuilderValueIsNotNull(row.Get(), i - 1), tests));
    }
    m_result = tests;
}

} // namespace SQLEngine
} // namespace Korva
