// C2: allocated, not connected. Connects with SQLConnect or SQLDriverConnect, or starts a browse.
#ifndef KORVA_ODBC_CONNECTIONSTATE2_H
#define KORVA_ODBC_CONNECTIONSTATE2_H

#include "odbc/Connection/ConnectionStateAllocated.h"

namespace Korva
{
namespace ODBC
{
class ConnectionState2 : public ConnectionStateAllocated
{
public:
    explicit ConnectionState2(Connection* in_connection) : ConnectionStateAllocated(in_connection) {}

    bool IsConnected() override { return false; }

    // The first browse step: C3 while something is needed, C4 once connected.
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

    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       ConnectionState*& out_nextState) override;

    // HY010 before a connection.
    SQLRETURN SQLGetFunctions(SQLUSMALLINT in_functionId, SQLUSMALLINT* out_supported) override;

    // 08003 before a connection.
    void SQLNativeSqlW(SQLWCHAR* in_text, SQLINTEGER in_textLength, SQLWCHAR* out_text,
                       SQLINTEGER in_bufferLength, SQLINTEGER* out_length) override;

    // A missing value is SQL_NO_DATA only for the attributes a driver manager may ask before
    // connecting; 08003 for the others.
    void SQLGetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                           SQLINTEGER* out_length) override;

    // The translation attributes need a connection.
    void SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                           ConnectionState*& out_nextState) override;
};
} // namespace ODBC
} // namespace Korva

#endif
