#include "sqlengine/ETree/Statement/ETDropIndexStatement.h"

#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "SQLEngine/Parser/PSThrow.h"
#include "sqlengine/ETree/ETNodeVisitor.h"
#include "sqlengine/ETree/Statement/ETDdlSupport.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"

namespace Korva
{
namespace SQLEngine
{
ETDropIndexStatement::ETDropIndexStatement(const Support::korva_wstring& in_name,
                                           Support::SharedPtr<DSIExtResultSet> in_table,
                                           DSIExtDataEngineContext* in_context)
    : m_name(in_name), m_table(in_table), m_context(in_context)
{
}

ETDropIndexStatement::~ETDropIndexStatement() {}

void ETDropIndexStatement::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitDropIndexStatement(this);
}

ETNodeType ETDropIndexStatement::GetNodeType() const
{
    return ET_NT_DROP_INDEX_STATEMENT;
}

korva_uint32 ETDropIndexStatement::GetChildCount() const
{
    return 0;
}

ETNode* ETDropIndexStatement::GetChild(korva_uint32)
{
    PSThrow::InvalidArgument("ETree/ETDropIndexStatement", __LINE__);
}

Support::korva_wstring ETDropIndexStatement::GetLogString() const
{
    return Support::korva_wstring("ETDropIndexStatement");
}

void ETDropIndexStatement::Execute()
{
    const bool caseSensitive = AreETIndexNamesCaseSensitive(m_context);
    for (DSIExtIndexMetadata* index : m_table->GetIndexes())
    {
        if (index->GetName().IsEqual(m_name, caseSensitive))
        {
            m_table->DropIndex(index);
            return;
        }
    }
    throw SESqlErrorException(SESqlError(SE_ERR_INDEX_NOT_FOUND), {m_name});
}

korva_int32 ETDropIndexStatement::GetRowCount()
{
    return -1;
}
} // namespace SQLEngine
} // namespace Korva
