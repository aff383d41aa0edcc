/*
 * Builds the executable statement for a CREATE or DROP of a table or an index. Materialize sends
 * the visitor to the algebraic statement, which calls back the Visit method for its kind; that
 * method leaves the new statement in m_result, and Materialize returns it. The statements take
 * their names and definitions from the algebraic node and share the data engine context, through
 * which they reach the data store.
 */
#include "sqlengine/ETree/Materializer/ETDdlMaterializer.h"

#include "SQLEngine/AETree/Statement/AECreateIndex.h"
#include "SQLEngine/AETree/Statement/AECreateTable.h"
#include "SQLEngine/AETree/Statement/AEDropIndex.h"
#include "SQLEngine/AETree/Statement/AEDropTable.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/DSIExtExecutorContext.h"
#include "sqlengine/ETree/Statement/ETCreateIndexStatement.h"
#include "sqlengine/ETree/Statement/ETCreateTableStatement.h"
#include "sqlengine/ETree/Statement/ETDropIndexStatement.h"
#include "sqlengine/ETree/Statement/ETDropTableStatement.h"

namespace Korva
{
namespace SQLEngine
{
// The materializer is borrowed, not owned: the destructor does not free it, so it must outlive
// this object.
ETDdlMaterializer::ETDdlMaterializer(ETMaterializer* in_materializer) : m_materializer(in_materializer)
{
    if (nullptr == m_materializer)
    {
        PSThrow::InvalidArgument("ETree/ETDdlMaterializer", __LINE__);
    }
}

ETDdlMaterializer::~ETDdlMaterializer() {}

Support::AutoPtr<ETRowCountStatement> ETDdlMaterializer::Materialize(AERowCountStatement* in_statement)
{
    if (nullptr == in_statement)
    {
        PSThrow::InvalidArgument("ETree/ETDdlMaterializer", __LINE__);
    }
    // Fills m_result through one of the Visit methods below. A kind with no override here goes to
    // the base visitor and raises, so the return is not reached without a statement built by this
    // call.
    in_statement->AcceptVisitor(*this);
    return m_result;
}

// Looked up through the executor context on each call, so no second pointer has to be kept in step
// with the materializer.
DSIExtDataEngineContext* ETDdlMaterializer::GetDataEngineContext() const
{
    return m_materializer->GetExecutorContext()->GetDataEngineContext();
}

void ETDdlMaterializer::VisitCreateTable(AECreateTable* in_node)
{
    m_result = Support::AutoPtr<ETRowCountStatement>(
        new ETCreateTableStatement(GetDataEngineContext(), in_node->GetTableSpecification()));
}

void ETDdlMaterializer::VisitDropTable(AEDropTable* in_node)
{
    m_result = Support::AutoPtr<ETRowCountStatement>(new ETDropTableStatement(
        in_node->GetCatalog(), in_node->GetSchema(), in_node->GetTable(), GetDataEngineContext()));
}

void ETDdlMaterializer::VisitCreateIndex(AECreateIndex* in_node)
{
    m_result = Support::AutoPtr<ETRowCountStatement>(
        new ETCreateIndexStatement(in_node->GetName(), in_node->GetColumns(), in_node->GetType(),
                                   in_node->IsUnique(), in_node->GetTable(), GetDataEngineContext()));
}

void ETDdlMaterializer::VisitDropIndex(AEDropIndex* in_node)
{
    m_result = Support::AutoPtr<ETRowCountStatement>(
        new ETDropIndexStatement(in_node->GetName(), in_node->GetTable(), GetDataEngineContext()));
}
} // namespace SQLEngine
} // namespace Korva
