// Builds the AEQuery of a query statement in a top-most query scope, with the sort of a
// top-level ORDER BY (a top-N sort when the query also has TOP or LIMIT).
#ifndef KORVA_SQLENGINE_AEQUERYBUILDER_H
#define KORVA_SQLENGINE_AEQUERYBUILDER_H

#include "sqlengine/AEBuilder/Statement/AEStatementBuilderBase.h"

namespace Korva
{
namespace SQLEngine
{
class AEQueryScope;

class AEQueryBuilder : public AEStatementBuilderBase
{
public:
    explicit AEQueryBuilder(DSIExtSqlDataEngine* in_dataEngine) : AEStatementBuilderBase(in_dataEngine) {}

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    void BuildTopLevelSelectStatement(PSNonTerminalParseNode* in_node, AEQueryScope* in_scope);
};

} // namespace SQLEngine
} // namespace Korva

#endif
