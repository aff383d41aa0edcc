// Base of the states that hold a connection without statements (C3 browsing, C4 connected):
// a second connect is refused.
#ifndef KORVA_ODBC_CONNECTIONSTATECONNECTED_H
#define KORVA_ODBC_CONNECTIONSTATECONNECTED_H

#include "odbc/Connection/ConnectionState.h"

namespace Korva
{
namespace ODBC
{
class ConnectionStateConnected : public ConnectionState
{
public:
    explicit ConnectionStateConnected(Connection* in_connection) : ConnectionState(in_connection) {}

    // 08002.
    SQLRETURN SQLConnectW(SQLWCHAR* in_serverName, SQLSMALLINT in_serverNameLength, SQLWCHAR* in_userName,
                          SQLSMALLINT in_userNameLength, SQLWCHAR* in_authentication,
                          SQLSMALLINT in_authenticationLength, ConnectionState*& out_nextState) override;

    // 08002.
    SQLRETURN SQLDriverConnectW(SQLHWND in_windowHandle, SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_length, SQLUSMALLINT in_completion,
                                ConnectionState*& out_nextState) override;

protected:
    // Disconnects the data store and returns to C2.
    SQLRETURN Disconnect(ConnectionState*& out_nextState);
};
} // namespace ODBC
} // namespace Korva

#endif
