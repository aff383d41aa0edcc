/*
 * Turns an algebraic statement into the matching kind of engine result by double dispatch. Create
 * hands a local visitor to the statement, the visit method for the statement's class stores a new
 * result in that visitor, and Create moves it out to the caller. No execution tree is built or run
 * here; that waits for Materialize on the result.
 */
#include "sqlengine/ETree/Result/ETResultFactory.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/AETree/Statement/AEInsert.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "sqlengine/ETree/Result/ETProcedureResult.h"
#include "sqlengine/ETree/Result/ETResultSet.h"
#include "sqlengine/ETree/Result/ETRowCountResult.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "sqlengine/SELogicErrorException.h"

namespace Korva
{
namespace SQLEngine
{
namespace
{
// Picks the result kind by the statement's class; every other kind reaches DefaultVisit.
class ETResultFactoryHelper : public AENodeVisitor
{
public:
    explicit ETResultFactoryHelper(DSIExtExecutorContext* in_context) : m_context(in_context) {}

    void VisitQuery(AEQuery* in_node) override { m_result.reset(new ETResultSet(in_node, m_context)); }
    void VisitInsert(AEInsert* in_node) override { RowCount(in_node); }
    void VisitInsertDefaults(AEInsertDefaults* in_node) override { RowCount(in_node); }
    void VisitSearchedUpdate(AESearchedUpdate* in_node) override { RowCount(in_node); }
    void VisitSearchedDelete(AESearchedDelete* in_node) override { RowCount(in_node); }
    void VisitCreateTable(AECreateTable* in_node) override { RowCount(in_node); }
    void VisitDropTable(AEDropTable* in_node) override { RowCount(in_node); }
    void VisitCreateIndex(AECreateIndex* in_node) override { RowCount(in_node); }
    void VisitDropIndex(AEDropIndex* in_node) override { RowCount(in_node); }

    void VisitProcedureCall(AEProcedureCall* in_node) override
    {
        m_result.reset(new ETProcedureResult(in_node, m_context));
    }

    std::unique_ptr<ETResult> m_result;

private:
    // The eight INSERT, UPDATE, DELETE and DDL visits meet here, since one result class serves
    // them through their common base. The upcast needs each statement class to be complete, hence
    // the statement headers included above.
    void RowCount(AERowCountStatement* in_node) { m_result.reset(new ETRowCountResult(in_node, m_context)); }

    DSIExtExecutorContext* m_context;
};
} // namespace

std::unique_ptr<ETResult> ETResultFactory::Create(AEStatement* in_statement,
                                                  DSIExtExecutorContext* in_context)
{
    ETResultFactoryHelper helper(in_context);
    in_statement->AcceptVisitor(helper);
    // Still empty when none of the visit methods above ran, so there is no result kind for this
    // statement.
    if (!helper.m_result)
    {
        ThrowETLogicError("ETree/ETResultFactory", __LINE__);
    }
    // The explicit move is needed: a member of a local is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(helper.m_result);
}
} // namespace SQLEngine
} // namespace Korva
