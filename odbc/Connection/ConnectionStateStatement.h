// Base of the states with statements (C5, and C6 with a transaction or an open cursor): a second
// connect or a browse is refused.
#ifndef KORVA_ODBC_CONNECTIONSTATESTATEMENT_H
#define KORVA_ODBC_CONNECTIONSTATESTATEMENT_H

#include "odbc/Connection/ConnectionState.h"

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
    SQLRETURN SQLDriverConnectW(SQLHWND in_windowHandle, SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_length, SQLUSMALLINT in_completion,
                                ConnectionState*& out_nextState) override;

protected:
    // Commits (SQL_COMMIT) or rolls back (any other completion type) every transaction.
    void EndAllTransactions(SQLSMALLINT in_completionType);

    // SQLFreeHandle of a statement or descriptor; the states with statements free nothing else.
    void FreeStatementOrDescriptor(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                   ConnectionState*& out_nextState);
};
} // namespace ODBC
} // namespace Korva

#endif
