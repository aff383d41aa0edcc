// x [NOT] IN (values) or x [NOT] IN (query); NOT IN is a NOT over the IN predicate.
#ifndef KORVA_SQLENGINE_AEINPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AEINPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEInPredicateBuilder : public AEBuilderBaseT<AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    explicit AEInPredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AEInPredicateBuilder() override {}

    // A subquery must have exactly one column ("MultiExprsInSubQuery").
    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
