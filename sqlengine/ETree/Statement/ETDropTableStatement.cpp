#include "sqlengine/ETree/Statement/ETDropTableStatement.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
ETDropTableStatement::ETDropTableStatement(const Support::korva_wstring& in_catalog,
                                           const Support::korva_wstring& in_schema,
                                           const Support::korva_wstring& in_table,
                                           DSIExtDataEngineContext* in_context)
    : m_catalog(in_catalog), m_schema(in_schema), m_table(in_table), m_context(in_context)
{
}

ETDropTableStatement::~ETDropTableStatement() {}

void ETDropTableStatement::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitDropTableStatement(this);
}

ETNodeType ETDropTableStatement::GetNodeType() const
{
    return ET_NT_DROP_TABLE_STATEMENT;
}

korva_uint32 ETDropTableStatement::GetChildCount() const
{
    return 0;
}

ETNode* ETDropTableStatement::GetChild(korva_uint32)
{
    PSThrow::InvalidArgument("ETree/ETDropTableStatement", __LINE__);
}

Support::korva_wstring ETDropTableStatement::GetLogString() const
{
    return Support::korva_wstring("ETDropTableStatement");
}

void ETDropTableStatement::Execute()
{
    DSIExtSqlDataEngine* engine = m_context->GetDataEngine();
    if (!engine->DoesTableExist(m_catalog, m_schema, m_table))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_TABLE_OR_VIEW_NOT_FOUND), {m_table});
    }
    // The statement carries no RESTRICT or CASCADE choice.
    engine->DropTable(m_catalog, m_schema, m_table, DSIEXT_DROP_RESTRICT);
}

korva_int32 ETDropTableStatement::GetRowCount()
{
    return -1;
}
} // namespace SQLEngine
} // namespace Korva
