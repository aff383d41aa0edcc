/*
 * Creates an index by asking the already open table to do it. The constructor only stores the
 * definition; Execute first compares the new name with the table's existing indexes and then
 * passes the stored columns on. The node is a leaf of the execution tree, so visitors find no
 * children under it.
 */
#include "sqlengine/ETree/Statement/ETCreateIndexStatement.h"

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
ETCreateIndexStatement::ETCreateIndexStatement(const Support::korva_wstring& in_name,
                                               const std::vector<DSIExtIndexColumn>& in_columns,
                                               const Support::korva_wstring& in_type, bool in_isUnique,
                                               Support::SharedPtr<DSIExtResultSet> in_table,
                                               DSIExtDataEngineContext* in_context)
    : m_name(in_name), m_columns(in_columns), m_type(in_type), m_isUnique(in_isUnique), m_table(in_table),
      m_context(in_context)
{
}

ETCreateIndexStatement::~ETCreateIndexStatement() {}

void ETCreateIndexStatement::AcceptVisitor(ETNodeVisitor* in_visitor)
{
    in_visitor->VisitCreateIndexStatement(this);
}

ETNodeType ETCreateIndexStatement::GetNodeType() const
{
    return ET_NT_CREATE_INDEX_STATEMENT;
}

korva_uint32 ETCreateIndexStatement::GetChildCount() const
{
    return 0;
}

ETNode* ETCreateIndexStatement::GetChild(korva_uint32)
{
    PSThrow::InvalidArgument("ETree/ETCreateIndexStatement", __LINE__);
}

Support::korva_wstring ETCreateIndexStatement::GetLogString() const
{
    return Support::korva_wstring("ETCreateIndexStatement");
}

void ETCreateIndexStatement::Execute()
{
    // Decides whether IDX_A collides with an existing idx_a: it does not when the comparison is
    // case sensitive, and it does otherwise.
    const bool caseSensitive = AreETIndexNamesCaseSensitive(m_context);
    for (DSIExtIndexMetadata* index : m_table->GetIndexes())
    {
        if (index->GetName().IsEqual(m_name, caseSensitive))
        {
            // Thrown before CreateIndex is reached, so a duplicate name leaves the table's indexes
            // as they were.
            throw SESqlErrorException(SESqlError(SE_ERR_INDEX_ALREADY_EXISTS), {m_name});
        }
    }
    // CreateIndex takes pointers, so this list borrows the elements of m_columns. They stay valid
    // through the call because m_columns is not resized meanwhile.
    std::vector<DSIExtIndexColumn*> columns;
    for (DSIExtIndexColumn& column : m_columns)
    {
        columns.push_back(&column);
    }
    m_table->CreateIndex(m_name, columns, m_type, m_isUnique);
}

korva_int32 ETCreateIndexStatement::GetRowCount()
{
    // Negative stands for no count, which ETRowCountResult turns into DSI_UNKNOWN_ROW_COUNT.
    return -1;
}
} // namespace SQLEngine
} // namespace Korva
