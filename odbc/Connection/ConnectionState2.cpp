/*
 * Implements the state before a connection exists, in which the three connect calls do the real
 * work. Each collects settings from its arguments, lets the data store complete or judge them, and
 * calls Connect only when no required setting is missing. Success records the data source and
 * hands back a ConnectionState4; browsing may instead hand back a ConnectionState3 that carries
 * the settings collected so far. On a failure out_nextState stays unassigned, so the connection
 * remains in this state and can try again. The remaining overrides refuse or narrow operations
 * that need an established connection.
 */
#include "odbc/Connection/ConnectionState2.h"

#include "dsi/Handles/IConnection.h"
#include "odbc/Connection/Connection.h"
#include "odbc/Connection/ConnectionState3.h"
#include "odbc/Connection/ConnectionState4.h"
#include "odbc/ConnectionSettings/ConnectionSettings.h"
#include "odbc/Exceptions/NoDataException.h"
#include "support/ErrorException.h"
#include "support/SQLState.h"

#include <sqlext.h>

#include <memory>

using namespace Korva::Support;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const CLASS_NAME = "ConnectionState2";

// Refuses a connect that still lacks required settings, naming them.
[[noreturn]] void RefuseMissing(const ConnectionSettings& in_settings)
{
    throw ErrorException(DIAG_08001, 1, korva_wstring("RequiredSettingMissing"),
                         {in_settings.GetRequiredSettingNames()}, -1, -1);
}
} // namespace

SQLRETURN ConnectionState2::SQLConnectW(SQLWCHAR* in_serverName, SQLSMALLINT in_serverNameLength,
                                        SQLWCHAR* in_userName, SQLSMALLINT in_userNameLength,
                                        SQLWCHAR* in_authentication, SQLSMALLINT in_authenticationLength,
                                        ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLConnectW");
    DSI::IConnection* dsiConnection = m_connection->GetDSIConnection();
    ConnectionSettings settings(ToWString(in_serverName, in_serverNameLength),
                                ToWString(in_userName, in_userNameLength),
                                ToWString(in_authentication, in_authenticationLength));
    // The data store has to see the settings before the test below, since that test reads what
    // this call leaves in them.
    settings.UpdateSettings(*dsiConnection);
    if (!settings.IsRequiredUnknownSettingsEmpty())
    {
        RefuseMissing(settings);
    }
    dsiConnection->Connect(settings.RetrieveAllSettings());
    // The data store may report a failed connect through its warning listener.
    if (m_connection->GetDiagManager()->HasErrorRecords())
    {
        // Connect returned normally, but an error record means there is no connection. Leaving
        // before the next two steps keeps the data source unrecorded and the state unchanged.
        return SQL_ERROR;
    }
    m_connection->RecordConnectedDataSource(settings.GetDataSourceName());
    out_nextState = new ConnectionState4(m_connection);
    return SQL_SUCCESS;
}

SQLRETURN ConnectionState2::SQLDriverConnectW(SQLHWND in_windowHandle, SQLWCHAR* in_connectionString,
                                              SQLSMALLINT in_length, SQLWCHAR* out_connectionString,
                                              SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length,
                                              SQLUSMALLINT in_completion, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLDriverConnectW");
    if (nullptr == in_connectionString)
    {
        Refuse(DIAG_HY000, "InvalidConnStr");
    }
    DSI::IConnection* dsiConnection = m_connection->GetDSIConnection();
    DiagManager* diagnostics = m_connection->GetDiagManager();
    ConnectionSettings settings(ToWString(in_connectionString, in_length));
    // SQL_NO_DATA from the dialog step ends the call before the output string is written or a
    // connection is attempted.
    if (SQL_NO_DATA == settings.UpdateSettingsWithDialog(*dsiConnection, in_windowHandle, in_completion))
    {
        return SQL_NO_DATA;
    }
    bool isTruncated = false;
    SQLSMALLINT bufferLength = in_bufferLength;
    // The result string is written before connecting, and false means that required settings are
    // still missing. Truncation is reported separately through isTruncated and does not stop the
    // connect.
    if (!settings.GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length))
    {
        RefuseMissing(settings);
    }
    dsiConnection->Connect(settings.RetrieveAllSettings());
    diagnostics->SetLocale(dsiConnection->GetLocale());
    SQLRETURN result = SQL_SUCCESS;
    if (isTruncated)
    {
        PostTruncation(diagnostics);
        result = SQL_SUCCESS_WITH_INFO;
    }
    // Tested after the truncation warning so that an error outranks it: a cut string together with
    // an error record gives SQL_ERROR, not SQL_SUCCESS_WITH_INFO.
    if (diagnostics->HasErrorRecords())
    {
        return SQL_ERROR;
    }
    m_connection->RecordConnectedDataSource(settings.GetDataSourceName());
    out_nextState = new ConnectionState4(m_connection);
    return result;
}

// Browsing goes on in C3 in three cases: a rejected keyword, a result string that is incomplete or
// cut, and a refused login. Only a complete string, fully returned and accepted by Connect, leads
// to C4.
SQLRETURN ConnectionState2::SQLBrowseConnectW(SQLWCHAR* in_connectionString, SQLSMALLINT in_length,
                                              SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                              SQLSMALLINT* out_length, ConnectionState*& out_nextState)
{
    LogEntry(CLASS_NAME, "SQLBrowseConnectW");
    if (nullptr == in_connectionString)
    {
        Refuse(DIAG_HY000, "InvalidConnStr");
    }
    DSI::IConnection* dsiConnection = m_connection->GetDSIConnection();
    DiagManager* diagnostics = m_connection->GetDiagManager();
    // Owned here until browseOn releases the settings to C3. On the other paths, exceptions
    // included, they are destroyed when the call ends.
    std::unique_ptr<ConnectionSettings> settings(
        new ConnectionSettings(ToWString(in_connectionString, in_length)));
    settings->UpdateSettings(*dsiConnection);

    bool isTruncated = false;
    SQLSMALLINT bufferLength = in_bufferLength;
    // The application sees the connection string so far and browses on in C3.
    const auto browseOn = [&]()
    {
        // The captures are references, so this sees the flag set by the latest
        // GetResultConnectionString, whichever of the three paths made that call.
        if (isTruncated)
        {
            PostTruncation(diagnostics);
        }
        out_nextState = new ConnectionState3(m_connection, settings.release());
        return SQL_NEED_DATA;
    };
    if (diagnostics->HasRecordWithODBC3xState(SQLState::FromString("01S00")))
    {
        // The data store rejected a keyword: start over from the data source alone.
        settings->RemoveExceptDSNOrDriver();
        // The first update worked on the rejected settings, so the data store has to go through
        // the reduced set again before the string is built from it.
        settings->UpdateSettings(*dsiConnection);
        settings->GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length);
        return browseOn();
    }

    const bool isComplete =
        settings->GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length);
    // If the full string does not fit in in_bufferLength, for example, the caller gets the cut
    // string, a 01004 warning and SQL_NEED_DATA, even though no setting is missing.
    if (!isComplete || isTruncated)
    {
        // A complete string the application could not see in full is not connected either.
        return browseOn();
    }

    try
    {
        dsiConnection->Connect(settings->RetrieveAllSettings());
    }
    catch (ErrorException& e)
    {
        // Only a failed authorisation (28000) can be mended by browsing on with other credentials.
        // Any other error passes to the caller, and the settings are dropped.
        if (DIAG_28000 != e.GetStateKey())
        {
            throw;
        }
        // The exception ends in this handler, so its error is recorded by hand; otherwise the
        // application would see SQL_NEED_DATA without learning that the login failed.
        diagnostics->AddError(e);
        // The refused user and password must go before the string is rebuilt, or the next round
        // would carry the same credentials.
        settings->RemoveUidPwdSettings();
        settings->UpdateSettings(*dsiConnection);
        settings->GetResultConnectionString(isTruncated, out_connectionString, bufferLength, out_length);
        return browseOn();
    }
    diagnostics->SetLocale(dsiConnection->GetLocale());
    // An error that the data store posts instead of throwing is not retried, not even a 28000: the
    // call fails and the state stays C2.
    if (diagnostics->HasErrorRecords())
    {
        return SQL_ERROR;
    }
    m_connection->RecordConnectedDataSource(settings->GetDataSourceName());
    out_nextState = new ConnectionState4(m_connection);
    return SQL_SUCCESS;
}

void ConnectionState2::SQLFreeHandle(SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                     ConnectionState*& out_nextState)
{
    FreeDescriptorOnly(in_handleType, in_handle, out_nextState);
}

SQLRETURN ConnectionState2::SQLGetFunctions(SQLUSMALLINT in_functionId, SQLUSMALLINT* out_supported)
{
    Refuse(DIAG_HY010, "FuncSeqErr");
}

void ConnectionState2::SQLNativeSqlW(SQLWCHAR*, SQLINTEGER, SQLWCHAR*, SQLINTEGER, SQLINTEGER*)
{
    Refuse(DIAG_08003, "NoEstConn");
}

void ConnectionState2::SQLGetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER out_value,
                                         SQLINTEGER in_bufferLength, SQLINTEGER* out_length)
{
    LogEntry(CLASS_NAME, "SQLGetConnectAttr");
    try
    {
        ConnectionState::SQLGetConnectAttr(in_attribute, out_value, in_bufferLength, out_length);
    }
    catch (const NoDataException&)
    {
        // The store has no value for the attribute. For the ids listed here, which ODBC lets an
        // application ask for before connecting, the exception passes on unchanged. For others,
        // such as SQL_ATTR_PACKET_SIZE, the answer is that a connection is needed. An attribute
        // that already has a value never gets here and is returned normally.
        switch (in_attribute)
        {
        case SQL_ATTR_ACCESS_MODE:
        case SQL_ATTR_AUTOCOMMIT:
        case SQL_ATTR_LOGIN_TIMEOUT:
        case SQL_ATTR_TRACE:
        case SQL_ATTR_TRACEFILE:
        case SQL_ATTR_ODBC_CURSORS:
            throw;
        default:
            Refuse(DIAG_08003, "NoEstConn");
        }
    }
}

void ConnectionState2::SQLSetConnectAttr(SQLINTEGER in_attribute, SQLPOINTER in_value, SQLINTEGER in_length,
                                         ConnectionState*& out_nextState)
{
    // The translation attributes need an established connection. Other attributes go on to the
    // base, which logs the call and applies its autocommit and catalog rules, so they can be set
    // before connecting.
    if (SQL_ATTR_TRANSLATE_LIB == in_attribute || SQL_ATTR_TRANSLATE_OPTION == in_attribute)
    {
        Refuse(DIAG_08003, "NoEstConn");
    }
    ConnectionState::SQLSetConnectAttr(in_attribute, in_value, in_length, out_nextState);
}
} // namespace ODBC
} // namespace Korva
