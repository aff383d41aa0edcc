// Picks the statement operation of the materializer for a statement's kind.
#ifndef KORVA_SQLENGINE_ETSTATEMENTMATERIALIZER_H
#define KORVA_SQLENGINE_ETSTATEMENTMATERIALIZER_H

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "sqlengine/ETree/Materializer/ETMaterializer.h"

namespace Korva
{
namespace SQLEngine
{
// The visitor base is private, so outside code cannot use this object as an AENodeVisitor;
// Materialize is the way in, and it can pass itself to a node because the base is accessible
// inside the class.
class ETStatementMaterializer : private AENodeVisitor
{
public:
    // A null materializer raises "InvalidArgument".
    explicit ETStatementMaterializer(ETMaterializer* in_materializer);
    ~ETStatementMaterializer() override;

    // A null statement raises "InvalidArgument"; a kind the engine cannot run "InvalidOperation".
    Support::AutoPtr<ETStatement> Materialize(AEStatement* in_statement);

private:
    // The visit methods return void, as the visitor interface requires, so results pass through
    // m_result.
    void VisitQuery(AEQuery* in_node) override;
    void VisitProcedureCall(AEProcedureCall* in_node) override;
    void VisitInsert(AEInsert* in_node) override;
    void VisitInsertDefaults(AEInsertDefaults* in_node) override;
    void VisitSearchedUpdate(AESearchedUpdate* in_node) override;
    void VisitSearchedDelete(AESearchedDelete* in_node) override;
    void VisitCreateTable(AECreateTable* in_node) override;
    void VisitDropTable(AEDropTable* in_node) override;
    void VisitCreateIndex(AECreateIndex* in_node) override;
    void VisitDropIndex(AEDropIndex* in_node) override;
    // This override and those after it do not write m_result.
    void VisitAlterTable(AEAlterTable* in_node) override;
    void VisitCreateView(AECreateView* in_node) override;
    void VisitDropView(AEDropView* in_node) override;
    void VisitGrant(AEGrant* in_node) override;
    void VisitRevoke(AERevoke* in_node) override;
    void VisitSetCatalog(AESetCatalog* in_node) override;
    void VisitSetSchema(AESetSchema* in_node) override;

    // Not owned; checked for null once in the constructor, so the visit methods use it without a
    // test.
    ETMaterializer* m_materializer;
    // Written by a visit method during AcceptVisitor and read by Materialize right after it.
    Support::AutoPtr<ETStatement> m_result;
};
} // namespace SQLEngine
} // namespace Korva

#endif
