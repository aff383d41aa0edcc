// x op ALL (query) or x op ANY (query), the query of exactly one column.
#ifndef KORVA_SQLENGINE_AEQUANTIFIEDCOMPARISONPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AEQUANTIFIEDCOMPARISONPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEQuantifiedComparisonPredicateBuilder
    : public AEBuilderBaseT<AEQuantifiedComparison, Support::AutoPtr<AEQuantifiedComparison>>
{
public:
    explicit AEQuantifiedComparisonPredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AEQuantifiedComparisonPredicateBuilder() override {}

    // The left row, then the query ("MultiExprsInSubQuery" unless it has one column).
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
