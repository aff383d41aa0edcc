// x [NOT] LIKE pattern [ESCAPE e]; NOT LIKE is a NOT over the LIKE predicate, whose constructor
// checks that the operands are character data.
#ifndef KORVA_SQLENGINE_AELIKEPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AELIKEPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AELikePredicateBuilder : public AEBuilderBaseT<AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    explicit AELikePredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AELikePredicateBuilder() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
