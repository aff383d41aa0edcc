// x IS [NOT] NULL. A row IS NOT NULL when each of its values is not null, which is not the same as
// NOT (row IS NULL): (1, NULL) is neither null nor not null. So a row of several values IS NOT
// NULL is the AND of NOT (value IS NULL) over its values, and a single value's is NOT (x IS NULL).
#ifndef KORVA_SQLENGINE_AENULLPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AENULLPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AENullPredicateBuilder : public AEBuilderBaseT<AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    explicit AENullPredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AENullPredicateBuilder() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
