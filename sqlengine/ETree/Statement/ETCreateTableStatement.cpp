/*
 * Creates a table through the data engine of the context. The constructor stores a shared table
 * specification, and Execute uses it twice: its catalog, schema and name for the existence check,
 * then the whole of it for the creation. The node is a leaf of the execution tree and reports no
 * row count.
 */
#include "sqlengine/ETree/Statement/ETCreateTableStatement.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
ETCreateTableStatement::ETCreateTableStatement(DSIExtDataEngineContext* in_context,
                                               Support::SharedPtr<TableSpecification> in_specification)
    : m_context(in_context), m_specification(in_specification)
{
    // Checked once here, so that Execute can use the specification without testing it again.
    if (m_specification.IsNull())
    {
        PSThrow::InvalidArgument("ETree/ETCreateTableStatement", __LINE__);
    }
}

ETCreateTableStatement::~ETCreateTableStatement() {}

void ETCreateTableStatement::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitCreateTableStatement(this);
}

ETNodeType ETCreateTableStatement::GetNodeType() const
{
    return ET_NT_CREATE_TABLE_STATEMENT;
}

korva_uint32 ETCreateTableStatement::GetChildCount() const
{
    return 0;
}

ETNode* ETCreateTableStatement::GetChild(korva_uint32)
{
    PSThrow::InvalidArgument("ETree/ETCreateTableStatement", __LINE__);
}

Support::korva_wstring ETCreateTableStatement::GetLogString() const
{
    return Support::korva_wstring("ETCreateTableStatement");
}

void ETCreateTableStatement::Execute()
{
    DSIExtSqlDataEngine* engine = m_context->GetDataEngine();
    // All three name parts go into the lookup, but the error below carries the table name alone.
    // It is thrown before CreateTable, so nothing is created on a clash.
    if (engine->DoesTableExist(m_specification->GetCatalog(), m_specification->GetSchema(),
                               m_specification->GetName()))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_VIEW_ALREADY_EXISTS),
                                  {m_specification->GetName()});
    }
    engine->CreateTable(m_specification);
}

korva_int32 ETCreateTableStatement::GetRowCount()
{
    // Negative means no count; ETRowCountResult reports it as DSI_UNKNOWN_ROW_COUNT.
    return -1;
}
} // namespace SQLEngine
} // namespace Korva
