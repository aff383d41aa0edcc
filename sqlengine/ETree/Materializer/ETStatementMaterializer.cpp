/*
 * Chooses the materializer operation for a statement by letting the statement call back the visit
 * method for its kind. Queries, procedure calls, row changes, and creating or dropping tables and
 * indexes store an execution statement in m_result, which Materialize returns. The visits for
 * altering tables, views, privileges and the current catalog or schema only forward the call.
 */
#include "sqlengine/ETree/Materializer/ETStatementMaterializer.h"

#include "SQLEngine/AETree/Statement/AEStatement.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/AETree/Statement/AEProcedureCall.h"

namespace Korva
{
namespace SQLEngine
{
// The materializer is borrowed: it is neither copied nor deleted here and must outlive this
// object.
ETStatementMaterializer::ETStatementMaterializer(ETMaterializer* in_materializer)
    : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETStatementMaterializer", __LINE__);
    }
}

ETStatementMaterializer::~ETStatementMaterializer() {}

Support::AutoPtr<ETStatement> ETStatementMaterializer::Materialize(AEStatement* in_statement)
{
    if (nullptr == in_statement)
    {
        PSThrow::InvalidArgument("ETree/ETStatementMaterializer", __LINE__);
    }
    // The visit runs before m_result is read, since the visit method chosen by the statement is
    // what fills it. An exception from the operation passes straight to the caller.
    in_statement->AcceptVisitor(*this);
    return m_result;
}

// From here to VisitDropIndex, each visit stores the statement that its operation returns.
void ETStatementMaterializer::VisitQuery(AEQuery* in_node)
{
    m_result = m_materializer->MaterializeQuery(in_node);
}

void ETStatementMaterializer::VisitProcedureCall(AEProcedureCall* in_node)
{
    m_result = m_materializer->MaterializeProcedureCall(in_node);
}

void ETStatementMaterializer::VisitInsert(AEInsert* in_node)
{
    m_result = m_materializer->MaterializeInsert(in_node);
}

void ETStatementMaterializer::VisitInsertDefaults(AEInsertDefaults* in_node)
{
    m_result = m_materializer->MaterializeInsertDefaults(in_node);
}

void ETStatementMaterializer::VisitSearchedUpdate(AESearchedUpdate* in_node)
{
    m_result = m_materializer->MaterializeSearchedUpdate(in_node);
}

void ETStatementMaterializer::VisitSearchedDelete(AESearchedDelete* in_node)
{
    m_result = m_materializer->MaterializeSearchedDelete(in_node);
}

void ETStatementMaterializer::VisitCreateTable(AECreateTable* in_node)
{
    m_result = m_materializer->MaterializeCreateTable(in_node);
}

void ETStatementMaterializer::VisitDropTable(AEDropTable* in_node)
{
    m_result = m_materializer->MaterializeDropTable(in_node);
}

void ETStatementMaterializer::VisitCreateIndex(AECreateIndex* in_node)
{
    m_result = m_materializer->MaterializeCreateIndex(in_node);
}

void ETStatementMaterializer::VisitDropIndex(AEDropIndex* in_node)
{
    m_result = m_materializer->MaterializeDropIndex(in_node);
}

// From here to VisitSetSchema, the visits leave m_result alone. On a newly constructed object it
// is then still the default-constructed pointer.
void ETStatementMaterializer::VisitAlterTable(AEAlterTable* in_node)
{
    m_materializer->MaterializeAlterTable(in_node);
}

void ETStatementMaterializer::VisitCreateView(AECreateView* in_node)
{
    m_materializer->MaterializeCreateView(in_node);
}

void ETStatementMaterializer::VisitDropView(AEDropView* in_node)
{
    m_materializer->MaterializeDropView(in_node);
}

void ETStatementMaterializer::VisitGrant(AEGrant* in_node)
{
    m_materializer->MaterializeGrant(in_node);
}

void ETStatementMaterializer::VisitRevoke(AERevoke* in_node)
{
    m_materializer->MaterializeRevoke(in_node);
}

// Setting the catalog and setting the schema are separate statement kinds with separate
// operations, so a change to one does not reach the other.
void ETStatementMaterializer::VisitSetCatalog(AESetCatalog* in_node)
{
    m_materializer->MaterializeSetCatalog(in_node);
}

void ETStatementMaterializer::VisitSetSchema(AESetSchema* in_node)
{
    m_materializer->MaterializeSetSchema(in_node);
}
} // namespace SQLEngine
} // namespace Korva
