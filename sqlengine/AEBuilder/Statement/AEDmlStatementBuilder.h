// Builds INSERT, searched UPDATE and searched DELETE against the target table, opened for writing
// and resolved through a query scope of the statement's own; expressions, conditions and source
// queries go to their own builders.
#ifndef KORVA_SQLENGINE_AEDMLSTATEMENTBUILDER_H
#define KORVA_SQLENGINE_AEDMLSTATEMENTBUILDER_H

#include "sqlengine/AEBuilder/Statement/AEStatementBuilderBase.h"

#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

namespace Korva
{
namespace SQLEngine
{
class AEBooleanExpr;
class AEQueryScope;
class AETable;

class AEDmlStatementBuilder : public AEStatementBuilderBase
{
public:
    explicit AEDmlStatementBuilder(DSIExtSqlDataEngine* in_dataEngine);

    ~AEDmlStatementBuilder() override;

    void VisitNonTerminalParseNode(PSNonTerminalParseNode* in_node) override;

    // Each refuses a read-only connection first, then checks the statement's shape.
    void BuildInsert(PSNonTerminalParseNode* in_node);
    void BuildUpdate(PSNonTerminalParseNode* in_node);
    void BuildDelete(PSNonTerminalParseNode* in_node);

    // The INSERT target columns, resolved against the scope's table; empty for a null node.
    Support::AutoPtr<AEValueList> BuildColumnList(PSParseNode* in_node, AEQueryScope* in_scope);

    // The assignments in order; a column assigned twice is refused once all are built.
    Support::AutoPtr<AESetClauseList> BuildSetClauseList(PSParseNode* in_node, AEQueryScope* in_scope);

private:
    // The target table, opened for writing and registered as the scope's only table.
    Support::AutoPtr<AETable> BuildTargetTable(PSParseNode* in_node, AEQueryScope* in_scope);

    // The WHERE condition, or the always-true one for a null node.
    Support::AutoPtr<AEBooleanExpr> BuildCondition(PSParseNode* in_node, AEQueryScope* in_scope);
};

} // namespace SQLEngine
} // namespace Korva

#endif
