// The condition of a WHERE clause.
#ifndef KORVA_SQLENGINE_AEWHERESEARCHCONDBUILDER_H
#define KORVA_SQLENGINE_AEWHERESEARCHCONDBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Boolean/AEBooleanExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

// Runs neither condition processor on the result itself, unlike the join builder, which binds
// outer references in its ON condition.
class AEWhereSearchCondBuilder : public AEBuilderBaseT<AEBooleanExpr, Support::AutoPtr<AEBooleanExpr>>
{
public:
    explicit AEWhereSearchCondBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

private:
    // Borrowed, and passed on to the AEBooleanExprBuilder that does the work.
    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
