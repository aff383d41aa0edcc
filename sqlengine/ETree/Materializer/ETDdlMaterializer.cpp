#include "ETDdlMaterializer.h"

#include "SQLEngine/AETree/AECreateIndex.h"
#include "SQLEngine/AETree/AECreateTable.h"
#include "SQLEngine/AETree/AEDropIndex.h"
#include "SQLEngine/AETree/AEDropTable.h"
#include "SQLEngine/DSIExtExecutorContext.h"
#include "SQLEngine/ETree/ETCreateIndexStatement.h"
#include "SQLEngine/ETree/ETCreateTableStatement.h"
#include "SQLEngine/ETree/ETDropIndexStatement.h"
#include "SQLEngine/ETree/ETDropTableStatement.h"
#include "SQLEngine/Parser/PSThrow.h"

namespace Korva
{
namespace SQLEngine
{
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
    in_statement->AcceptVisitor(*this);
    return m_result;
}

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
