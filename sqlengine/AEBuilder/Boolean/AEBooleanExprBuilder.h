// A search condition: AND, OR and NOT built here, each predicate by the builder of its kind.
#ifndef KORVA_SQLENGINE_AEBOOLEANEXPRBUILDER_H
#define KORVA_SQLENGINE_AEBOOLEANEXPRBUILDER_H

#include "../AEBuilderBaseT.h"

#include "SQLEngine/AETree/AEBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEBooleanExprBuilder : public AEBuilderBaseT<AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    explicit AEBooleanExprBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildBinary(PSNonTerminalParseNode* in_node);
    void BuildNot(PSNonTerminalParseNode* in_node);

    // Row comparison: two row-value lists under one of the six operators.
    void BuildComparison(PSNonTerminalParseNode* in_node);

    // EXISTS over a subquery built in a child scope.
    void BuildExists(PSNonTerminalParseNode* in_node);

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
