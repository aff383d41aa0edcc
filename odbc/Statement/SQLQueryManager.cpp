/*
 * Ties one data store executor to the statement's result handling: execution and its cancel go
 * through the embedded query executor, while results and the parameter count are asked of the data
 * store's object afresh on each call.
 */
#include "odbc/Statement/SQLQueryManager.h"

#include "dsi/Data/IResults.h"
#include "dsi/DataEngine/IQueryExecutor.h"

namespace Korva
{
namespace ODBC
{
SQLQueryManager::SQLQueryManager(DSI::IQueryExecutor* in_executor, Statement* in_statement)
    : QueryManager(in_statement), m_queryExecutor(in_executor, in_statement), m_executor(in_executor)
{
}

SQLQueryManager::~SQLQueryManager()
{
    // Closing must come before the delete, since the results are obtained from m_executor.
    CloseCursor();
    delete m_executor;
}

QueryExecutor* SQLQueryManager::GetQueryExecutor()
{
    return &m_queryExecutor;
}

DSI::IResult* SQLQueryManager::GetCurrentResult()
{
    DSI::IResults* results = m_executor->GetResults();
    return (nullptr == results) ? nullptr : results->GetCurrentResult();
}

bool SQLQueryManager::MoveToNextResult()
{
    if (HasCursor())
    {
        CloseCursor();
    }
    // No results object counts as no further result.
    DSI::IResults* results = m_executor->GetResults();
    return (nullptr != results) && results->Next();
}

korva_uint16 SQLQueryManager::GetNumParams()
{
    return m_executor->GetNumParams();
}

void SQLQueryManager::DoCancelOperation()
{
    m_queryExecutor.CancelExecute();
}
} // namespace ODBC
} // namespace Korva
