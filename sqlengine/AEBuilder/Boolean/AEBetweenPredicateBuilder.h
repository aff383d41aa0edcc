// x [NOT] BETWEEN a AND b as two comparisons: x >= a AND x <= b, or x < a OR x > b. The tested row
// is built twice, so the comparisons share no node (a marker stays one parameter).
#ifndef KORVA_SQLENGINE_AEBETWEENPREDICATEBUILDER_H
#define KORVA_SQLENGINE_AEBETWEENPREDICATEBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEBetweenPredicateBuilder : public AEBuilderBaseT<AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    explicit AEBetweenPredicateBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    ~AEBetweenPredicateBuilder() override {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // AND(x1 >= lower, x2 <= upper); all four lists are taken over.
    void DoRegularTranslation(Support::AutoPtr<AEValueList> in_tested,
                              Support::AutoPtr<AEValueList> in_testedCopy,
                              Support::AutoPtr<AEValueList> in_lower, Support::AutoPtr<AEValueList> in_upper);

    // OR(x1 < lower, x2 > upper); all four lists are taken over.
    void DoDeMorgansTranslation(Support::AutoPtr<AEValueList> in_tested,
                                Support::AutoPtr<AEValueList> in_testedCopy,
                                Support::AutoPtr<AEValueList> in_lower,
                                Support::AutoPtr<AEValueList> in_upper);

private:
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
