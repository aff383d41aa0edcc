// The entry for any query expression (query specification, sorted parenthesised query, set
// operation, VALUES list); tells afterwards whether the query read an enclosing query.
#ifndef KORVA_SQLENGINE_AERELATIONALEXPRBUILDER_H
#define KORVA_SQLENGINE_AERELATIONALEXPRBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Relational/AERelationalExpr.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

// Whether the node is a UNION, UNION ALL, EXCEPT or EXCEPT ALL.
bool IsSetOperationNode(PSNonTerminalParseNode* in_node);

class AERelationalExprBuilder : public AEBuilderBaseT<AERelationalExpr, Support::AutoPtr<AERelationalExpr>>
{
public:
    // With in_newScope a query specification is built in a child scope of in_scope. A null scope
    // raises "InvalidArgument".
    AERelationalExprBuilder(AEQueryScope* in_scope, bool in_newScope);

    bool IsQueryCorrelated() const { return m_isCorrelated; }

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildSelectStatement(PSNonTerminalParseNode* in_node);
    void BuildSortedSelectStatement(PSNonTerminalParseNode* in_node);

private:
    AEQueryScope* m_scope;
    bool m_newScope;
    bool m_isCorrelated;
};

} // namespace SQLEngine
} // namespace Korva

#endif
