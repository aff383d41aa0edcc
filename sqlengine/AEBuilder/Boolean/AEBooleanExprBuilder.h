// A search condition: AND, OR and NOT built here, each predicate by the builder of its kind.
#ifndef KORVA_SQLENGINE_AEBOOLEANEXPRBUILDER_H
#define KORVA_SQLENGINE_AEBOOLEANEXPRBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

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

    // AND and OR; a nested AND chain is built into the right operand.
    void BuildBinary(PSNonTerminalParseNode* in_node);

    // NOT over the condition as written: it is never pushed into the predicate below it.
    void BuildNot(PSNonTerminalParseNode* in_node);

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
