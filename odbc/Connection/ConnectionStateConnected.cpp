#include "odbc/Connection/ConnectionStateConnected.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionState2.h"

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionStateConnected";
}

SQLRETURN ConnectionStateConnected::SQLConnectW(SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*,
                                                SQLSMALLINT, ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLConnectW");
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionStateConnected::SQLDriverConnectW(SQLHWND, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                                      SQLSMALLINT*, SQLUSMALLINT, ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLDriverConnectW");
    Refuse(Support::DIAG_08002, "ConnAlreadyEst");
}

SQLRETURN ConnectionStateConnected::Disconnect(ConnectionState*& out_nextState)
{
    m_connection->GetDSIConnection()->Disconnect();
    out_nextState = new ConnectionState2(m_connection);
    return SQL_SUCCESS;
}
} // namespace ODBC
} // namespace Korva
