#include "odbc/Connection/ConnectionState3.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionState2.h"
#include "odbc/Connection/ConnectionState4.h"
#include "odbc/ConnectionSettings/ConnectionSettings.h"
#include "support/ErrorException.h"

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionState3";

} // namespace

ConnectionState3::ConnectionState3(Connection* in_connection, ConnectionSettings* in_settings)
    : ConnectionStateConnected(in_connection), m_settings(in_settings)
{
}

ConnectionState3::~ConnectionState3() {}

SQLRETURN ConnectionState3::SQLAllocHandle(SQLSMALLINT in_handleType, SQLHANDLE, SQLHANDLE*,
                                           ConnectionState*&)
{
    LogEntry(CLASS_NAME, "SQLAllocHandle");
    if (SQL_HANDLE_STMT == in_handleType || SQL_HANDLE_DESC == in_handleType)
    {
        Refuse(DIAG_08003, "NoEstConn");
    }
    Refuse(DIAG_HY000, "AllocNonStmtDescInConn");
}

SQLRETURN ConnectionState3::SQLBrowseConnectW(SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                              SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                              SQLSMALLINT* out_length, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLBrowseConnectW");
    DSI::IConnection* dsiConnection = m_connection->GetDSIConnection();
    DiagManager* diagnostics = m_connection->GetDiagManager();
    const korva_wstring text = ToWString(in_connectionString, in_length);
    std::unique_ptr<ConnectionSettings> before(m_settings->Clone());

    bool isTruncated = false;
    SQLSMALLINT bufferLength = in_bufferLength;
    if (!m_settings->AddAdditionalSettings(diagnostics, text))
    {
        m_settings->GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length);
        return SQL_NEED_DATA;
    }
    m_settings->UpdateSettings(*dsiConnection);
    if (!m_settings->GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length))
    {
        if (isTruncated)
        {
            PostTruncation(diagnostics);
        }
        return SQL_NEED_DATA;
    }

    try
    {
        dsiConnection->Connect(m_settings->RetrieveAllSettings());
    }
    catch (ErrorException& e)
    {
        if (DIAG_28000 != e.GetStateKey())
        {
            throw;
        }
        // Rejected credentials: the step is undone and the application asked again.
        *m_settings = *before;
        m_settings->GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length);
        diagnostics->AddError(e);
        if (isTruncated)
        {
            PostTruncation(diagnostics);
        }
        return SQL_NEED_DATA;
    }

    if (isTruncated)
    {
        PostTruncation(diagnostics);
    }
    if (diagnostics->HasErrorRecords())
    {
        out_nextState = new ConnectionState2(m_connection);
        return SQL_ERROR;
    }
    m_connection->RecordConnectedDataSource(m_settings->GetDataSourceName());
    out_nextState = new ConnectionState4(m_connection);
    return isTruncated ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN ConnectionState3::SQLDisconnect(SQLHDBC in_handle, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLDisconnect");
    return Disconnect(out_nextState);
}

void ConnectionState3::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                     ConnectionState*& out_nextState)
{
    FreeDescriptorOnly(in_handleType, in_handle, out_nextState);
}

SQLRETURN ConnectionState3::SQLGetFunctions(SQLUSMALLINT, SQLUSMALLINT*)
{
    Refuse(DIAG_HY010, "FuncSeqErr");
}

void ConnectionState3::SQLNativeSqlW(SQLWCHAR*, SQLINTEGER, SQLWCHAR*, SQLINTEGER, SQLINTEGER*)
{
    Refuse(DIAG_08003, "NoEstConn");
}

void ConnectionState3::SQLGetConnectAttr(SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*)
{
    Refuse(DIAG_HY010, "FuncSeqErr");
}

void ConnectionState3::SQLSetConnectAttr(SQLINTEGER, SQLPOINTER, SQLINTEGER, ConnectionState*&)
{
    Refuse(DIAG_HY010, "FuncSeqErr");
}
} // namespace ODBC
} // namespace Korva
