// A comparison of two row values under one of the six operators (=, <>, >, >=, <, <=).
#ifndef KORVA_SQLENGINE_AECOMPARISONPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AECOMPARISONPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEComparisonPredicateBuilder : public AEBuilderBaseT<AEComparison, Support::AutoPtr<AEComparison>>
{
public:
    explicit AEComparisonPredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AEComparisonPredicateBuilder() override {}

    // The left row, then the right row; the operator from the node's kind.
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
