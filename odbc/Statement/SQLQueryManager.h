// The query manager of prepared SQL text: the data store's query executor, owned, with the ODBC
// side of its execution.
#ifndef KORVA_ODBC_SQLQUERYMANAGER_H
#define KORVA_ODBC_SQLQUERYMANAGER_H

#include "odbc/Statement/QueryExecutor.h"
#include "odbc/Statement/QueryManager.h"

namespace Korva
{
namespace ODBC
{
class SQLQueryManager : public QueryManager
{
public:
    // Takes ownership of in_executor; "InvalidExecResults" when either is null.
    SQLQueryManager(DSI::IQueryExecutor* in_executor, Statement* in_statement);

    // Closes the cursor, then deletes the data store's executor.
    ~SQLQueryManager() override;

    QueryExecutor* GetQueryExecutor() override;

    // The executor's current result, or null.
    DSI::IResult* GetCurrentResult() override;

    // Closes the cursor first.
    bool MoveToNextResult() override;

    korva_uint16 GetNumParams() override;

protected:
    // Forwards the cancel to the data store; safe from another thread.
    void DoCancelOperation() override;

private:
    QueryExecutor m_queryExecutor;
    DSI::IQueryExecutor* m_executor;
};
} // namespace ODBC
} // namespace Korva

#endif
