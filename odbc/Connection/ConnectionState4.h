// C4: connected, no statement.
#ifndef KORVA_ODBC_CONNECTIONSTATE4_H
#define KORVA_ODBC_CONNECTIONSTATE4_H

#include "odbc/Connection/ConnectionStateConnected.h"

namespace Korva
{
namespace ODBC
{
class ConnectionState4 : public ConnectionStateConnected
{
public:
    explicit ConnectionState4(Connection* in_connection) : ConnectionStateConnected(in_connection) {}

    bool IsConnected() override { return true; }

    // The first statement leads to C5.
    SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle, SQLHANDLE* out_handle,
                             ConnectionState*& out_nextState) override;

    // 08002: already connected.
    SQLRETURN SQLBrowseConnectW(SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_length, ConnectionState*& out_nextState) override;

    SQLRETURN SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState) override;

    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       ConnectionState*& out_nextState) override;

    // The packet size is fixed once connected.
    void SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                           ConnectionState*& out_nextState) override;
};
} // namespace ODBC
} // namespace Korva

#endif
