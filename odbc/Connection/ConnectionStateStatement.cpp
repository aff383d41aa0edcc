/*
 * Shared behaviour of the connection states that have statements: each of the three connect calls
 * is refused with the same diagnostic, and the two protected helpers serve the derived states.
 * Ending transactions is handed on to the connection, while freeing a handle goes to the base
 * state once the handle type has been checked.
 */
#include "odbc/Connection/ConnectionStateStatement.h"

#include "odbc/Connection/Connection.h"

namespace Korva
{
namespace ODBC
{
SQLRETURN ConnectionStateStatement::SQLBrowseConnectW(SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                                      SQLSMALLINT*, ConnectionState*&)
{
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionStateStatement::SQLConnectW(SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*,
                                                SQLSMALLINT, ConnectionState*&)
{
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionStateStatement::SQLDriverConnectW(SQLHWND, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                                      SQLSMALLINT*, SQLUSMALLINT, ConnectionState*&)
{
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}
void ConnectionStateStatement::EndAllTransactions(SQLSMALLINT in_completionType)
{
    // Without a transaction in progress both calls return at once, so no check is needed here.
    if (SQL_COMMIT == in_completionType)
    {
        m_connection->CommitAllTransactions(false);
    }
    else
    {
        m_connection->RollbackAllTransactions(false);
    }
}

void ConnectionStateStatement::FreeStatementOrDescriptor(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                                         ConnectionState*& out_nextState)
{
    if (SQL_HANDLE_STMT != in_handleType && SQL_HANDLE_DESC != in_handleType)
    {
        Refuse(Support::DIAG_HY000, "FreeNonStmtDescInConn");
    }
    // The qualified name bypasses virtual dispatch, so the base version runs even when a derived
    // state's own override calls this helper.
    ConnectionState::SQLFreeHandle(in_handleType, in_handle, out_nextState);
}
} // namespace ODBC
} // namespace Korva
