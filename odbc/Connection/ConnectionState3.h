// C3: a browse is in progress; the state owns the settings gathered so far.
#ifndef KORVA_ODBC_CONNECTIONSTATE3_H
#define KORVA_ODBC_CONNECTIONSTATE3_H

#include "odbc/Connection/ConnectionStateConnected.h"

#include <memory>

namespace Korva
{
namespace ODBC
{
class ConnectionSettings;

class ConnectionState3 : public ConnectionStateConnected
{
public:
    // Takes ownership of in_settings.
    ConnectionState3(Connection* in_connection, ConnectionSettings* in_settings);
    ~ConnectionState3() override;

    bool IsConnected() override { return true; }

    // 08003: the browse has not connected yet.
    SQLRETURN SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle, SQLHANDLE* out_handle,
                             ConnectionState*& out_nextState) override;

    // A further browse step.
    SQLRETURN SQLBrowseConnectW(SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                SQLSMALLINT* out_length, ConnectionState*& out_nextState) override;

    // Abandons the browse.
    SQLRETURN SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState) override;

    void SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                       ConnectionState*& out_nextState) override;

    // HY010.
    SQLRETURN SQLGetFunctions(SQLUSMALLINT in_functionId, SQLUSMALLINT* out_supported) override;

    // 08003.
    void SQLNativeSqlW(SQLWCHAR* in_text, SQLINTEGER in_textLength, SQLWCHAR* out_text,
                       SQLINTEGER in_bufferLength, SQLINTEGER* out_length) override;

    // HY010 for both.
    void SQLGetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                           SQLINTEGER* out_length) override;
    void SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                           ConnectionState*& out_nextState) override;

private:
    std::unique_ptr<ConnectionSettings> m_settings;
};
} // namespace ODBC
} // namespace Korva

#endif
