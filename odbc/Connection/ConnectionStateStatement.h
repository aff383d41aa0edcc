// Base of the states with statements (C5, and C6 with a transaction or an open cursor): a second
// connect or a browse is refused.
#ifndef KORVA_ODBC_CONNECTIONSTATESTATEMENT_H
#define KORVA_ODBC_CONNECTIONSTATESTATEMENT_H

#include "odbc/Connection/ConnectionState.h"

#include <functional>

namespace Korva
{
namespace ODBC
{
class ConnectionStateStatement : public ConnectionState
{
public:
    explicit ConnectionStateStatement(Connection* in_connection) : ConnectionState(in_connection) {}

    // 08002 for all three.
    SQLRETURN SQLBrowseConnectW(SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_length, ConnectionState*& out_nextState) override;
    SQLRETURN SQLConnectW(SQLWCHAR* in_serverName, SQLSMALLINT in_serverNameLength, SQLWCHAR* in_userName,
                          SQLSMALLINT in_userNameLength, SQLWCHAR* in_authentication,
                          SQLSMALLINT in_authenticationLength, ConnectionState*& out_nextState) override;
    // Begins a transaction for the statement where needed and runs the catalog function.
    SQLRETURN ExecuteCatalogFunction(Statement* in_statement, CatalogFunctionId in_function,
                                     const std::vector<Support::Variant>& in_arguments,
                                     ConnectionState*& out_nextState) override;

    SQLRETURN SQLDriverConnectW(SQLHWND in_windowHandle, SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_length, SQLUSMALLINT in_completion,
                                ConnectionState*& out_nextState) override;

protected:
    // An execution (SQLExecute, SQLExecDirect): begins a transaction for the statement where
    // needed, runs in_execute and takes the next state from AfterExecution. SQL_ERROR when the
    // transaction could not begin.
    SQLRETURN ExecuteInTransaction(const char* in_className, const char* in_functionName,
                                   Statement* in_statement, const std::function<SQLRETURN()>& in_execute,
                                   ConnectionState*& out_nextState);

    // What an execution that returned in_result leaves: the next state, or null to stay.
    virtual ConnectionState* AfterExecution(SQLRETURN in_result) = 0;

    // Commits (SQL_COMMIT) or rolls back (any other completion type) every transaction.
    void EndAllTransactions(SQLSMALLINT in_completionType);

    // SQLFreeHandle of a statement or descriptor; the states with statements free nothing else.
    void FreeStatementOrDescriptor(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                   ConnectionState*& out_nextState);
};
} // namespace ODBC
} // namespace Korva

#endif
