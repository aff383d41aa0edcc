// The WHEN ... THEN pairs of a CASE, in source order: simple WHEN clauses (a value each) or
// searched ones (a condition each).
#ifndef KORVA_SQLENGINE_AEWHENCLAUSELISTBUILDER_H
#define KORVA_SQLENGINE_AEWHENCLAUSELISTBUILDER_H

#include "sqlengine/AEBuilder/AEBuilderBaseT.h"

#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEWhenClauseListBuilder : public AEBuilderBaseT<AEValueList, Support::AutoPtr<AEValueList>>
{
public:
    explicit AEWhenClauseListBuilder(AEQueryScope* in_scope) : m_scope(in_scope) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildSimpleWhenClauseList(PSNonTerminalParseNode* in_node);
    void BuildSearchedWhenClauseList(PSNonTerminalParseNode* in_node);
    void BuildSimpleWhenClauseListItem(PSParseNode* in_node);
    void BuildSearchedWhenClauseListItem(PSParseNode* in_node);

private:
    // Each child must be a clause of the given kind.
    void BuildClauses(PSNonTerminalParseNode* in_node, PSNonTerminalType in_clauseType,
                      void (AEWhenClauseListBuilder::*in_buildItem)(PSParseNode*));

    AEQueryScope* m_scope;
};

} // namespace SQLEngine
} // namespace Korva

#endif
