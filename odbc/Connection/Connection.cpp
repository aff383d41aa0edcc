/*
 * Carries out the ODBC calls on a connection by passing them to a state object, which does the
 * work and may hand back the state that follows. EnterPart takes the locks, clears old records and
 * names how an escaping exception is treated; LeavePart ends the call, and ReportEscaped turns
 * failures into records. The call lock lets one thread at a time run a call, while the flag lock,
 * taken after it, guards the state pointer and the cancelable flag. SQLCancel takes the flag lock
 * alone, so it can reach a call that is still waiting. The connection also owns its statements,
 * explicit descriptors and fixed info answers.
 */
#include "odbc/Connection/Connection.h"

#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIConnProperties.h"
#include "dsi/Handles/DSIDriverProperties.h"
#include "dsi/Handles/DSIEnvProperties.h"
#include "dsi/Handles/IConnection.h"
#include "dsi/Handles/IEnvironment.h"
#include "odbc/CallFrame.h"
#include "odbc/Connection/ConnectionAttributes.h"
#include "odbc/Connection/ConnectionState2.h"
#include "odbc/Descriptors/AppDescriptor.h"
#include "odbc/Driver.h"
#include "odbc/Environment.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/HandleObjects.h"
#include "odbc/LocalIntegratedSecurityManager.h"
#include "odbc/ODBCLog.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/KorvaSettingReader.h"
#include "support/ScopeGuard.h"

#include <cxxabi.h>
#include <sqlext.h>

#include <algorithm>
#include <new>

using namespace Korva::Support;
using namespace Korva::DSI;

namespace Korva
{
namespace ODBC
{
namespace
{
const char* const NS = "Korva::ODBC";
const char* const CLASS_NAME = "Connection";
const korva_int32 ODBC_COMPONENT = 1;
// Key of the one override that changes after construction: RecordConnectedDataSource replaces it,
// SetDataSourceName fills it in when it is absent.
const korva_uint16 INFO_DATA_SOURCE_NAME = 2;
const DSIDriverPropertyKey GETDATA_EXTENSIONS_SWITCH = static_cast<DSIDriverPropertyKey>(12);

// What SQLGetInfo answers for the cursor the statement layer has, whatever the data store says.
void FillFixedAnswers(std::map<korva_uint16, AttributeData*>& io_overrides, bool in_isGetDataUnrestricted)
{
    // The map owns these objects and the connection's destructor deletes them. Entries are
    // assigned without freeing an old value, so the map must not hold these keys yet.
    io_overrides[SQL_FETCH_DIRECTION] = AttributeData::MakeNewInt32AttributeData(SQL_FD_FETCH_NEXT);
    io_overrides[SQL_ODBC_API_CONFORMANCE] = AttributeData::MakeNewInt16AttributeData(SQL_OAC_LEVEL2);
    io_overrides[SQL_ODBC_SAG_CLI_CONFORMANCE] =
        AttributeData::MakeNewInt16AttributeData(SQL_OSCC_NOT_COMPLIANT);
    // The cursor is read-only: concurrency values it refuses are not claimed.
    io_overrides[SQL_SCROLL_CONCURRENCY] = AttributeData::MakeNewInt32AttributeData(SQL_SCCO_READ_ONLY);
    io_overrides[SQL_SCROLL_OPTIONS] = AttributeData::MakeNewUInt32AttributeData(SQL_SO_FORWARD_ONLY);
    io_overrides[SQL_LOCK_TYPES] = AttributeData::MakeNewInt32AttributeData(SQL_LCK_EXCLUSIVE);
    io_overrides[SQL_POS_OPERATIONS] = AttributeData::MakeNewInt32AttributeData(0);
    io_overrides[SQL_POSITIONED_STATEMENTS] = AttributeData::MakeNewInt32AttributeData(0);
    // SQLGetData after a fetch of more than one row is refused, so SQL_GD_BLOCK is never
    // claimed; the other extensions only when the data store lifts the SQLGetData order rules.
    io_overrides[SQL_GETDATA_EXTENSIONS] = AttributeData::MakeNewUInt32AttributeData(
        in_isGetDataUnrestricted ? (SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER | SQL_GD_BOUND) : 0);
    io_overrides[SQL_STATIC_SENSITIVITY] =
        AttributeData::MakeNewInt32AttributeData(SQL_SS_ADDITIONS | SQL_SS_DELETIONS);
    io_overrides[SQL_NEED_LONG_DATA_LEN] = AttributeData::MakeNewWStringAttributeData(new korva_wstring("N"));
}
} // namespace

// A call made inside another one on the same thread (SQLDisconnect closing cursors) hands the flag
// back as it found it.
Connection::CallScope::CallScope(Connection& io_connection, CallKind in_kind)
    : m_connection(io_connection), m_kind(in_kind)
{
    // Held until the scope ends. A nested call on the same thread takes it again, so the lock has
    // to be re-entrant.
    m_connection.m_callLock.Lock();
    // Records the running thread, so that SQLDisconnect and SQLFreeHandle can recognise another
    // thread's call without waiting for the lock. The former value is kept for the destructor: 0
    // when no call was running, this thread's own id when the call is nested.
    m_outerOwner = m_connection.m_callOwner.exchange(static_cast<std::uintptr_t>(pthread_self()));
    m_connection.m_flagLock.Lock();
    m_wasInCancelableFunction = m_connection.m_isInCancelableFunction;
    m_connection.m_isInCancelableFunction = (CALL_CANCELABLE == m_kind);
    // A cancelable call gives the flag lock up, so SQLCancel can enter while it waits. A short
    // call keeps it to its end, so SQLCancel waits for it and does not see the false flag that a
    // short call nested in a cancelable one sets for a while.
    if (CALL_CANCELABLE == m_kind)
    {
        m_connection.m_flagLock.Unlock();
    }
}

Connection::CallScope::~CallScope()
{
    // The short kind still holds the flag lock from the constructor, so just the cancelable kind
    // takes it again; either way the flag is restored under the lock.
    if (CALL_CANCELABLE == m_kind)
    {
        m_connection.m_flagLock.Lock();
    }
    m_connection.m_isInCancelableFunction = m_wasInCancelableFunction;
    m_connection.m_flagLock.Unlock();
    // Stored while the call lock is still held: after the unlock another thread may already have
    // entered its id, and this store would wipe it out.
    m_connection.m_callOwner.store(m_outerOwner);
    m_connection.m_callLock.Unlock();
}

// The state and the attributes start as null so that the undo step can delete them wherever a
// failure comes, deleting null being harmless.
Connection::Connection(Environment* in_environment, IConnection* in_dsiConnection,
                       AutoPtr<LocalIntegratedSecurityManager>& io_securityManager)
    : m_completionType(SQL_COMMIT), m_dsiConnection(in_dsiConnection),
      m_diagManager(in_dsiConnection->GetMessageSource(), korva_wstring(std::string()),
                    korva_wstring(std::string())),
      m_state(nullptr), m_attributes(nullptr), m_environment(in_environment),
      m_log(in_dsiConnection->GetLog()), m_isTransactionInProgress(false), m_isTransactionCompleted(false),
      m_isAutocommitEnabled(true), m_isInCancelableFunction(false), m_completionFlag(false)
{
    // The caller keeps the data-store connection when construction fails.
    ScopeGuard undo(
        [this]()
        {
            for (auto& entry : m_infoOverrides)
            {
                delete entry.second;
            }
            delete m_attributes;
            delete m_state;
        });
    m_state = new ConnectionState2(this);
    m_attributes = new ConnectionAttributes(this, m_environment->GetAttributes());
    m_diagManager.SetIs2x(m_environment->GetDiagManager()->Is2x());
    FillInfoOverrides();
    m_dsiConnection->RegisterTransactionStateListner(this);
    // From here on the destructor is responsible for the cleanup. The security manager is taken
    // over after this point, so a failed construction leaves it with the caller too.
    undo.Dismiss();
    m_securityManager.Attach(io_securityManager.Detach());
}

// The two steps that talk to statements and the data store are caught separately. An exception
// leaving a destructor would end the process, and a failure among the statements must not keep the
// data store from being disconnected.
Connection::~Connection()
{
    try
    {
        DeleteAllStatements();
    }
    catch (...)
    {
    }
    try
    {
        if (IsConnected())
        {
            m_dsiConnection->Disconnect();
        }
    }
    catch (...)
    {
    }
    delete m_state;
    delete m_attributes;
    delete m_dsiConnection;
    // Holds something only if DeleteAllStatements was stopped by an exception. That method takes a
    // statement off the list before deleting it, so none is deleted twice here.
    for (Statement* statement : m_statements)
    {
        HandleObjects::DeleteStatement(statement);
    }
    m_statements.clear();

    Driver* driver = Driver::GetDriver();
    for (AppDescriptor* descriptor : m_explicitDescriptors)
    {
        // Without a driver object the descriptors are still deleted, just not unregistered.
        if (nullptr != driver)
        {
            driver->UnregisterAppDescriptor(descriptor->GetHandle());
        }
        delete descriptor;
    }
    for (auto& entry : m_infoOverrides)
    {
        delete entry.second;
    }
}

void Connection::FillInfoOverrides()
{
    // Starts from the restricted rules; a missing parent, a null property or an ErrorException
    // leaves it so.
    bool isGetDataUnrestricted = false;
    IEnvironment* environment = m_dsiConnection->GetParentEnvironment();
    if (nullptr != environment && nullptr != environment->GetParentDriver())
    {
        try
        {
            // The type is tested before the matching getter is called. Just the value 1 lifts the
            // rules; any other number, or a value of another type, counts as not set.
            AttributeData* value = environment->GetParentDriver()->GetProperty(GETDATA_EXTENSIONS_SWITCH);
            // The switch is a 16-bit value; a store may keep it in another integer width.
            isGetDataUnrestricted = (nullptr != value) &&
                                    (((ATTR_INT16 == value->GetType()) && (1 == value->GetInt16Value())) ||
                                     ((ATTR_INT32 == value->GetType()) && (1 == value->GetInt32Value())) ||
                                     ((ATTR_UINT16 == value->GetType()) && (1 == value->GetUInt16Value())) ||
                                     ((ATTR_UINT32 == value->GetType()) && (1 == value->GetUInt32Value())));
        }
        catch (const ErrorException&)
        {
            // A driver without the switch keeps the restricted rules.
        }
    }
    FillFixedAnswers(m_infoOverrides, isGetDataUnrestricted);
}

// Takes ownership of the new state; null means that the call keeps the present one. The argument
// must not be the current state, which is deleted before the pointer is replaced. SQLCancel and
// the short calls come here with the flag lock already held, so that lock has to be re-entrant as
// well.
void Connection::InstallState(ConnectionState* in_nextState)
{
    if (nullptr != in_nextState)
    {
        // SQLCancel runs the current state under the flag mutex alone: the state it uses must not be
        // deleted under it by a cancelable call that ends meanwhile.
        CriticalSectionGuard guard(m_flagLock);
        delete m_state;
        m_state = in_nextState;
    }
}

// Raises a plain SQL_SUCCESS alone; codes such as SQL_ERROR, SQL_NEED_DATA or SQL_NO_DATA pass
// unchanged. The warnings counted are this call's own because EnterPart cleared the earlier
// records.
SQLRETURN Connection::WithWarnings(SQLRETURN in_result)
{
    return (SQL_SUCCESS == in_result && m_diagManager.HasWarningRecords()) ? SQL_SUCCESS_WITH_INFO
                                                                           : in_result;
}

// Must be called while an exception is being handled: the bare throw raises it again so that its
// type selects the record, and with none active it would end the process. An ErrorException is
// recorded as it is, a failed allocation as HY001 and anything else as HY000.
SQLRETURN Connection::RecordFailure(const char* in_functionName)
{
    try
    {
        try
        {
            throw;
        }
        catch (ErrorException& e)
        {
            m_diagManager.AddError(e);
            LogErrorQuietly(m_log, NS, CLASS_NAME, in_functionName, e);
        }
        catch (const std::bad_alloc&)
        {
            ErrorException e(DIAG_HY001, ODBC_COMPONENT, korva_wstring("MemAllocErr"), -1, -1);
            m_diagManager.AddError(e);
            LogErrorQuietly(m_log, NS, CLASS_NAME, in_functionName, e);
        }
        catch (const abi::__forced_unwind&)
        {
            // The C++ runtime uses this exception to unwind a thread that is cancelled or calls
            // pthread_exit. A handler that swallowed it would abort the process, so it is passed
            // on here and again by the outer handler.
            throw;
        }
        catch (...)
        {
            ErrorException e(DIAG_HY000, ODBC_COMPONENT, korva_wstring("GenErr"), -1, -1);
            m_diagManager.AddError(e);
            LogErrorQuietly(m_log, NS, CLASS_NAME, in_functionName, e);
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // Recording must never end the call differently.
    }
    return SQL_ERROR;
}

bool Connection::IsConnected()
{
    return m_state->IsConnected();
}

// The scope is taken before the records are cleared; the other way round, this call would wipe the
// records of one still running on another thread. Callers do their own work after this returns and
// must end the part on every normal way out.
void Connection::EnterPart(CallFrame& io_frame, const char* in_functionName, CallKind in_kind,
                           PartCatch in_catch)
{
    // The frame holds the scope, so that a failure is posted before another call can begin.
    io_frame.HoldConnection(*this, in_kind);
    LogEntrance(m_log, NS, CLASS_NAME, in_functionName);
    m_diagManager.ClearRecords();
    io_frame.EnterPart(this, nullptr, &Connection::ReportEscaped, in_functionName, in_catch);
}

// Early returns after EnterPart go through here as well, so that the locks are let go. SQLConnectW
// and SQLBrowseConnectW take the same two steps apart, with work in between.
SQLRETURN Connection::LeavePart(CallFrame& io_frame, SQLRETURN in_result)
{
    io_frame.LeavePart();
    io_frame.ReleaseConnection();
    return in_result;
}

// Runs while the escaped exception is still active, since both RecordFailure and the rethrow below
// depend on that. It is static and takes an untyped pointer so that the frame can hold it as a
// plain callback.
SQLRETURN Connection::ReportEscaped(void* io_connection, const char* in_functionName, int in_catch)
{
    Connection* connection = static_cast<Connection*>(io_connection);
    if (PART_NO_DATA == in_catch)
    {
        return CallFrame::NoDataOr([&] { return connection->RecordFailure(in_functionName); });
    }
    if (PART_ERRORS_ONLY == in_catch)
    {
        // Only a refusal is this call's to record; anything else goes on to the export's rules.
        try
        {
            throw;
        }
        catch (const ErrorException&)
        {
            return connection->RecordFailure(in_functionName);
        }
    }
    // The failure is recorded first, so an exception from the read-back that follows cannot lose
    // it.
    const SQLRETURN result = connection->RecordFailure(in_functionName);
    if ((PART_CONNECT == in_catch) || (PART_BROWSE == in_catch))
    {
        // A connect that failed still reads back what the data store now says; what fails here
        // goes on to the export's rules.
        connection->GetAndSetAutocommitEnabled();
        connection->SetDataSourceName();
        if (PART_CONNECT == in_catch)
        {
            connection->SetConnectionLocale();
        }
    }
    return result;
}

// PART_CONNECT makes ReportEscaped do the same read-back after an exception that the last lines do
// after a normal return, so autocommit, data source name and locale are refreshed either way.
SQLRETURN Connection::SQLConnectW(CallFrame& io_frame, SQLWCHAR* in_serverName,
                                  SQLSMALLINT in_serverNameLength, SQLWCHAR* in_userName,
                                  SQLSMALLINT in_userNameLength, SQLWCHAR* in_authentication,
                                  SQLSMALLINT in_authenticationLength)
{
    EnterPart(io_frame, "SQLConnectW", CALL_CANCELABLE, PART_CONNECT);
    ConnectionState* next = nullptr;
    SQLRETURN result =
        m_state->SQLConnectW(in_serverName, in_serverNameLength, in_userName, in_userNameLength,
                             in_authentication, in_authenticationLength, next);
    // The state hands its successor back through next. It is installed even if the result is an
    // error, because the state, not this method, decides whether a failed connect changes
    // anything.
    InstallState(next);
    result = WithWarnings(result);
    // The connect's own part ends here: what fails from now on is the export's to report.
    io_frame.LeavePart();
    GetAndSetAutocommitEnabled();
    SetDataSourceName();
    SetConnectionLocale();
    io_frame.ReleaseConnection();
    return result;
}

// The read-back belongs to the call's own part here: a failure in it is handled under PART_DEFAULT
// like one in the connect. When the state throws, the read-back is skipped, as PART_DEFAULT asks
// for none.
SQLRETURN Connection::SQLDriverConnectW(CallFrame& io_frame, SQLHWND in_windowHandle,
                                        SQLWCHAR* in_connectionString, SQLSMALLINT in_connectionStringLength,
                                        SQLWCHAR* out_connectionString, SQLSMALLINT in_bufferLength,
                                        SQLSMALLINT* out_length, SQLUSMALLINT in_completion)
{
    EnterPart(io_frame, "SQLDriverConnectW", CALL_CANCELABLE, PART_DEFAULT);
    ConnectionState* next = nullptr;
    SQLRETURN result =
        m_state->SQLDriverConnectW(in_windowHandle, in_connectionString, in_connectionStringLength,
                                   out_connectionString, in_bufferLength, out_length, in_completion, next);
    InstallState(next);
    GetAndSetAutocommitEnabled();
    SetDataSourceName();
    return LeavePart(io_frame, WithWarnings(result));
}

// A browse may take several calls. SQL_NEED_DATA passes through WithWarnings unchanged, and the
// read-back follows a call that returns even if the browse is not finished.
SQLRETURN Connection::SQLBrowseConnectW(CallFrame& io_frame, SQLWCHAR* in_connectionString,
                                        SQLSMALLINT in_connectionStringLength, SQLWCHAR* out_connectionString,
                                        SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length)
{
    EnterPart(io_frame, "SQLBrowseConnectW", CALL_CANCELABLE, PART_BROWSE);
    ConnectionState* next = nullptr;
    SQLRETURN result = m_state->SQLBrowseConnectW(in_connectionString, in_connectionStringLength,
                                                  out_connectionString, in_bufferLength, out_length, next);
    InstallState(next);
    result = WithWarnings(result);
    // The browse's own part ends here: what fails from now on is the export's to report.
    io_frame.LeavePart();
    GetAndSetAutocommitEnabled();
    SetDataSourceName();
    io_frame.ReleaseConnection();
    return result;
}

namespace
{
// Hands the statements a disconnect retired back to the application unless the disconnect
// succeeded: when it is refused, or when it fails on the way.
class RetiredStatements
{
public:
    // Keeps references, not copies: the map and the list of handles must outlive this object.
    RetiredStatements(StatementHandleMap& io_map, const std::vector<void*>& in_handles)
        : m_map(io_map), m_handles(in_handles)
    {
    }
    ~RetiredStatements()
    {
        if (!m_isKept)
        {
            m_map.RestoreStatements(m_handles);
        }
    }
    // A copy would hand the same handles back a second time.
    RetiredStatements(const RetiredStatements&) = delete;
    RetiredStatements& operator=(const RetiredStatements&) = delete;

    void Keep() { m_isKept = true; }

private:
    StatementHandleMap& m_map;
    const std::vector<void*>& m_handles;
    bool m_isKept = false;
};
} // namespace

SQLRETURN Connection::SQLDisconnect(CallFrame& io_frame, SQLHDBC in_handle)
{
    // A call that another thread runs on the connection (an execution waiting for the server)
    // may last as long as its time-outs allow: the disconnect is refused at once instead of
    // waiting for it. The records have a lock of their own.
    const std::uintptr_t owner = m_callOwner.load();
    // An owner of 0 means that no call is running, and this thread's own id means a nested call;
    // both go on. The refusal below returns without EnterPart, so there is no scope or part to
    // leave.
    if (owner != 0 && owner != static_cast<std::uintptr_t>(pthread_self()))
    {
        LogEntrance(m_log, NS, CLASS_NAME, "SQLDisconnect");
        m_diagManager.ClearRecords();
        ErrorException e(DIAG_HY010, ODBC_COMPONENT, korva_wstring("StmtCallRunning"), -1, -1);
        m_diagManager.AddError(e);
        return SQL_ERROR;
    }
    EnterPart(io_frame, "SQLDisconnect", CALL_CANCELABLE, PART_DEFAULT);
    // Tested before the statements are retired, so a refusal for an open transaction leaves the
    // statements and their cursors untouched.
    if (IsTransactionInProgress())
    {
        ErrorException e(DIAG_25000, ODBC_COMPONENT, korva_wstring("OutstandingTransDuringDisconn"), -1, -1);
        m_diagManager.AddError(e);
        return LeavePart(io_frame, SQL_ERROR);
    }
    // A statement that another thread is calling on cannot be freed under that call: the
    // statements are retired first, all of them or none, so no call can start on them either.
    std::vector<void*> handles;
    // Reading the list needs no further lock, because the scope taken by EnterPart holds the call
    // lock.
    for (Statement* statement : m_statements)
    {
        handles.push_back(HandleObjects::GetHandle(statement));
    }
    StatementHandleMap& statementMap = Driver::GetDriver()->GetStatementHandleMap();
    if (!statementMap.RetireStatements(handles, 0))
    {
        ErrorException e(DIAG_HY010, ODBC_COMPONENT, korva_wstring("StmtCallRunning"), -1, -1);
        m_diagManager.AddError(e);
        return LeavePart(io_frame, SQL_ERROR);
    }
    SQLRETURN result = SQL_ERROR;
    {
        // The inner block ends before LeavePart, so handles are given back while the connection is
        // still held. The destructor also does this when closing a cursor or the state's
        // disconnect throws.
        RetiredStatements retired(statementMap, handles);
        if (IsAutocommitEnabled())
        {
            CloseOpenCursors();
        }
        ConnectionState* next = nullptr;
        result = m_state->SQLDisconnect(in_handle, next);
        InstallState(next);
        // True for SQL_SUCCESS and SQL_SUCCESS_WITH_INFO. The handles then stay retired; with any
        // other result the destructor restores them.
        if (SQL_SUCCEEDED(result))
        {
            retired.Keep();
        }
    }
    return LeavePart(io_frame, WithWarnings(result));
}

// The state has no result to return and reports a refusal by throwing, so reaching the last line
// means success. For an exception, PART_NO_DATA makes ReportEscaped go through NoDataOr, with
// RecordFailure handed to it.
SQLRETURN Connection::SQLGetConnectAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER out_value,
                                        SQLINTEGER in_bufferLength, SQLINTEGER* out_length)
{
    EnterPart(io_frame, "SQLGetConnectAttr", CALL_SHORT, PART_NO_DATA);
    if (nullptr != m_log && m_log->GetLogLevel() >= LOG_INFO)
    {
        m_log->LogInfo(NS, CLASS_NAME, "SQLGetConnectAttr", "Attribute: %d", static_cast<int>(in_attribute));
    }
    m_state->SQLGetConnectAttr(in_attribute, out_value, in_bufferLength, out_length);
    return LeavePart(io_frame, WithWarnings(SQL_SUCCESS));
}

// Runs as cancelable, so the flag lock is free while the state works and SQLCancel is not held up
// behind it. A refusal comes as an exception, hence the fixed SQL_SUCCESS.
SQLRETURN Connection::SQLSetConnectAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER in_value,
                                        SQLINTEGER in_length)
{
    EnterPart(io_frame, "SQLSetConnectAttr", CALL_CANCELABLE, PART_DEFAULT);
    if (nullptr != m_log && m_log->GetLogLevel() >= LOG_INFO)
    {
        m_log->LogInfo(NS, CLASS_NAME, "SQLSetConnectAttr", "Attribute: %d", static_cast<int>(in_attribute));
    }
    ConnectionState* next = nullptr;
    m_state->SQLSetConnectAttr(in_attribute, in_value, in_length, next);
    InstallState(next);
    return LeavePart(io_frame, WithWarnings(SQL_SUCCESS));
}

// With PART_ERRORS_ONLY just an ErrorException becomes a record of this connection; a failed
// allocation, for instance, leaves ReportEscaped unrecorded.
SQLRETURN Connection::SQLGetInfoW(CallFrame& io_frame, SQLUSMALLINT in_infoType, SQLPOINTER out_value,
                                  SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length)
{
    EnterPart(io_frame, "SQLGetInfoW", CALL_SHORT, PART_ERRORS_ONLY);
    if (nullptr != m_log && m_log->GetLogLevel() >= LOG_INFO)
    {
        m_log->LogInfo(NS, CLASS_NAME, "SQLGetInfoW", "InfoType: %u", static_cast<unsigned>(in_infoType));
    }
    m_state->SQLGetInfoW(in_infoType, out_value, in_bufferLength, out_length);
    return LeavePart(io_frame, WithWarnings(SQL_SUCCESS));
}

SQLRETURN Connection::SQLGetFunctions(CallFrame& io_frame, SQLUSMALLINT in_functionId,
                                      SQLUSMALLINT* out_supported)
{
    EnterPart(io_frame, "SQLGetFunctions", CALL_SHORT, PART_DEFAULT);
    return LeavePart(io_frame, WithWarnings(m_state->SQLGetFunctions(in_functionId, out_supported)));
}

SQLRETURN Connection::SQLEndTran(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                 SQLSMALLINT in_completionType)
{
    EnterPart(io_frame, "SQLEndTran", CALL_CANCELABLE, PART_DEFAULT);
    // Refused on a connected connection also when there is no transaction to end: it is no
    // request to end one.
    if (m_state->IsConnected() && (SQL_COMMIT != in_completionType) && (SQL_ROLLBACK != in_completionType))
    {
        throw ErrorException(DIAG_HY012, ODBC_COMPONENT, korva_wstring("InvalidTransType"), -1, -1);
    }
    // An idle connection succeeds without reaching the state. When connected and idle, SQL_COMMIT
    // gives SQL_SUCCESS, while a completion type of 7 has already been refused above with HY012.
    if (!IsTransactionInProgress())
    {
        return LeavePart(io_frame, SQL_SUCCESS);
    }
    ConnectionState* next = nullptr;
    SQLRETURN result = m_state->SQLEndTran(in_handleType, in_handle, in_completionType, next);
    InstallState(next);
    return LeavePart(io_frame, WithWarnings(result));
}

SQLRETURN Connection::SQLNativeSqlW(CallFrame& io_frame, SQLWCHAR* in_text, SQLINTEGER in_textLength,
                                    SQLWCHAR* out_text, SQLINTEGER in_bufferLength, SQLINTEGER* out_length)
{
    EnterPart(io_frame, "SQLNativeSqlW", CALL_SHORT, PART_DEFAULT);
    m_state->SQLNativeSqlW(in_text, in_textLength, out_text, in_bufferLength, out_length);
    return LeavePart(io_frame, WithWarnings(SQL_SUCCESS));
}

SQLRETURN Connection::SQLAllocHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                                     SQLHANDLE* out_handle)
{
    EnterPart(io_frame, "SQLAllocHandle", CALL_SHORT, PART_DEFAULT);
    ConnectionState* next = nullptr;
    SQLRETURN result = m_state->SQLAllocHandle(in_handleType, in_inputHandle, out_handle, next);
    InstallState(next);
    return LeavePart(io_frame, WithWarnings(result));
}

SQLRETURN Connection::SQLFreeHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle)
{
    // The statement's own call on another thread (an execution or a catalog function waiting for
    // the server) may last as long as its time-outs allow: the free is refused at once, as
    // SQLDisconnect is, instead of waiting for the connection's call lock that call holds.
    const std::uintptr_t owner = m_callOwner.load();
    // Three conditions must hold together for the refusal: a statement handle, a call running on
    // another thread, and that very statement in use. Freeing an idle statement while another one
    // executes goes on to EnterPart and waits there for the call lock.
    if ((SQL_HANDLE_STMT == in_handleType) && (owner != 0) &&
        (owner != static_cast<std::uintptr_t>(pthread_self())) &&
        Driver::GetDriver()->GetStatementHandleMap().IsStatementHeld(in_handle, 1))
    {
        // The statement's records are its running call's: the refusal goes on the connection's.
        LogEntrance(m_log, NS, CLASS_NAME, "SQLFreeHandle");
        m_diagManager.ClearRecords();
        ErrorException busy(DIAG_HY010, ODBC_COMPONENT, korva_wstring("StmtCallRunning"), -1, -1);
        m_diagManager.AddError(busy);
        return SQL_ERROR;
    }
    EnterPart(io_frame, "SQLFreeHandle", CALL_SHORT, PART_DEFAULT);
    ConnectionState* next = nullptr;
    // A refusal comes as an exception; once this returns, the handle has been dealt with and the
    // following state can be installed.
    m_state->SQLFreeHandle(in_handleType, in_handle, next);
    InstallState(next);
    return LeavePart(io_frame, SQL_SUCCESS);
}

// Lets the connection's state follow a call made on one of its statements. An error changes
// nothing, while results such as SQL_NO_DATA or SQL_NEED_DATA still count; a null answer from the
// state keeps the present one.
void Connection::FinishStatementCall(StatementCall in_call, SQLUSMALLINT in_option, SQLRETURN in_result)
{
    if (SQL_ERROR != in_result)
    {
        InstallState(m_state->AfterStatementCall(in_call, in_option));
    }
}

SQLRETURN Connection::SQLCancel(Statement* in_statement)
{
    // The call lock is left alone on purpose: the call to be cancelled holds it, and waiting for
    // it would mean waiting for that call to end. As long as this guard is held, no other thread
    // can replace the state in use here.
    CriticalSectionGuard guard(m_flagLock);
    const bool isCallRunning = m_isInCancelableFunction;
    // While a cancelable call runs, the records are that call's. They are then neither cleared nor
    // added to, and a failed cancel goes to the log and the return code alone.
    if (!isCallRunning)
    {
        m_diagManager.ClearRecords();
    }
    LogEntrance(m_log, NS, CLASS_NAME, "SQLCancel");
    try
    {
        ConnectionState* next = nullptr;
        SQLRETURN result = m_state->SQLCancel(in_statement, next);
        if (isCallRunning)
        {
            // The running call owns the state; it decides what comes next.
            delete next;
        }
        else
        {
            InstallState(next);
        }
        return WithWarnings(result);
    }
    catch (ErrorException& e)
    {
        if (!isCallRunning)
        {
            return RecordFailure("SQLCancel");
        }
        LogErrorQuietly(m_log, NS, CLASS_NAME, "SQLCancel", e);
        return SQL_ERROR;
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        if (!isCallRunning)
        {
            return RecordFailure("SQLCancel");
        }
        LogErrorQuietly(m_log, NS, CLASS_NAME, "SQLCancel",
                        ErrorException(DIAG_HY000, ODBC_COMPONENT, korva_wstring("GenErr"), -1, -1));
        return SQL_ERROR;
    }
}

// Asks the driver, the environment and the data-store connection in turn. A later level that maps
// the type replaces the earlier answer, even with null, and an override beats all three. The
// result can be null and stays with its owner, so callers must not delete it; an override's
// pointer for the data source name ends when RecordConnectedDataSource replaces it.
AttributeData* Connection::GetInfo(korva_uint16 in_infoType)
{
    AttributeData* answer = nullptr;
    IEnvironment* environment = m_dsiConnection->GetParentEnvironment();
    DSIDriverPropertyKey driverKey;
    if (DSIDriverProperties::GetInstance().MapDriverInfoKeyToDSIDriverPropKey(in_infoType, driverKey))
    {
        answer = environment->GetParentDriver()->GetProperty(driverKey);
    }
    DSIEnvPropertyKey environmentKey;
    if (DSIEnvProperties::GetInstance().MapEnvInfoKeyToDSIEnvPropKey(in_infoType, environmentKey))
    {
        answer = environment->GetProperty(environmentKey);
    }
    DSIConnPropertyKey connectionKey;
    if (DSIConnProperties::GetInstance().MapConnInfoKeyToDSIConnPropKey(in_infoType, connectionKey))
    {
        answer = m_dsiConnection->GetProperty(connectionKey);
    }
    std::map<korva_uint16, AttributeData*>::const_iterator fixed = m_infoOverrides.find(in_infoType);
    return (fixed != m_infoOverrides.end()) ? fixed->second : answer;
}

// Hands the descriptor to the connection, whose destructor deletes whatever is still listed.
void Connection::AddExplicitAppDescriptor(AppDescriptor* in_descriptor)
{
    CriticalSectionGuard guard(m_callLock);
    m_explicitDescriptors.push_back(in_descriptor);
}

void Connection::DeleteExplicitAppDescriptor(AppDescriptor* in_descriptor)
{
    CriticalSectionGuard guard(m_callLock);
    std::list<AppDescriptor*>::iterator it =
        std::find(m_explicitDescriptors.begin(), m_explicitDescriptors.end(), in_descriptor);
    // A descriptor that is not listed is refused before anything is deleted, so one belonging to
    // another connection, or already removed, is left alone.
    if (it == m_explicitDescriptors.end())
    {
        throw ODBCInternalException(korva_wstring("InvalidExplAppDesc"));
    }
    m_explicitDescriptors.erase(it);
    delete in_descriptor;
}

void Connection::AddStatement(Statement* in_statement)
{
    CriticalSectionGuard guard(m_callLock);
    // A second registration of the same statement is ignored; listed twice, it would also be
    // deleted twice.
    if (m_statements.end() == std::find(m_statements.begin(), m_statements.end(), in_statement))
    {
        m_statements.push_back(in_statement);
    }
}

void Connection::DeleteStatement(Statement* in_statement)
{
    CriticalSectionGuard guard(m_callLock);
    std::list<Statement*>::iterator it = std::find(m_statements.begin(), m_statements.end(), in_statement);
    // The list is searched by pointer value alone, so a statement already removed is refused
    // without its memory being read.
    if (m_statements.end() == it)
    {
        throw ODBCInternalException(korva_wstring("InvalidStmt"));
    }
    m_statements.erase(it);
    HandleObjects::DeleteStatement(in_statement);
}

void Connection::DeleteAllStatements()
{
    CriticalSectionGuard guard(m_callLock);
    Driver* driver = Driver::GetDriver();
    while (!m_statements.empty())
    {
        Statement* statement = m_statements.front();
        // Removed from the list before it is deleted, so that an exception on the way leaves no
        // pointer to a deleted statement behind.
        m_statements.pop_front();
        // The handle goes with the object, so a stale handle is refused instead of reaching
        // freed memory.
        driver->UnregisterStatement(HandleObjects::GetHandle(statement));
        HandleObjects::DeleteStatement(statement);
    }
}

bool Connection::HasOpenCursors()
{
    CriticalSectionGuard guard(m_callLock);
    return HasOpenCursorsWithoutLock();
}

// The caller must hold the call lock, since the list is walked unguarded; HasOpenCursors is the
// form that takes it.
bool Connection::HasOpenCursorsWithoutLock() const
{
    for (Statement* statement : m_statements)
    {
        if (HandleObjects::HasCursor(statement))
        {
            return true;
        }
    }
    return false;
}

// SQLDisconnect calls this with the call lock already held by its scope, which is one more reason
// for that lock to be re-entrant.
void Connection::CloseOpenCursors()
{
    CriticalSectionGuard guard(m_callLock);
    // A copy: closing may not change the list, but the list is not this loop's to trust.
    const std::list<Statement*> statements = m_statements;
    for (Statement* statement : statements)
    {
        if (HandleObjects::HasCursor(statement))
        {
            HandleObjects::SQLCloseCursor(statement);
        }
    }
}

// The checks and the assignment happen under one hold of the call lock, so two statements cannot
// both pass the duplicate test with the same name.
void Connection::SetCursorNameForStatement(const korva_wstring& in_name, Statement* in_statement)
{
    LogEntrance(m_log, NS, CLASS_NAME, "SetCursorNameForStatement");
    CriticalSectionGuard guard(m_callLock);
    AttributeData* maximum = GetInfo(SQL_MAX_CURSOR_NAME_LEN);
    if (nullptr != maximum)
    {
        const korva_uint16 limit = maximum->GetUInt16Value();
        // A limit of 0, like a missing answer, means no limit. With a limit of 18, a name of 18
        // characters passes and one of 19 gives 34000.
        if ((0 != limit) && (in_name.GetLength() > limit))
        {
            throw ErrorException(DIAG_34000, ODBC_COMPONENT, korva_wstring("CursorNameTooLong"), -1, -1);
        }
    }
    for (Statement* statement : m_statements)
    {
        // The statement itself is left out of the comparison, so giving it the name it already has
        // is no duplicate.
        if ((statement != in_statement) && (HandleObjects::GetCursorName(statement) == in_name))
        {
            throw ErrorException(DIAG_3C000, ODBC_COMPONENT, korva_wstring("DuplicateCursorName"), -1, -1);
        }
    }
    HandleObjects::SetCursorName(in_statement, in_name);
}

void Connection::RecordConnectedDataSource(const korva_wstring& in_dataSourceName)
{
    // Built before the old value is deleted, so a failed allocation leaves the earlier name in
    // place.
    AttributeData* value = AttributeData::MakeNewWStringAttributeData(new korva_wstring(in_dataSourceName));
    std::map<korva_uint16, AttributeData*>::iterator existing = m_infoOverrides.find(INFO_DATA_SOURCE_NAME);
    if (existing != m_infoOverrides.end())
    {
        delete existing->second;
        existing->second = value;
    }
    else
    {
        m_infoOverrides[INFO_DATA_SOURCE_NAME] = value;
    }
}

void Connection::SetDataSourceName()
{
    // Fills a gap and does not overwrite: after RecordConnectedDataSource has stored "Sales", this
    // leaves "Sales" whatever the data store calls itself. The repeated read-backs after connect
    // calls therefore do not replace a recorded name.
    if (m_infoOverrides.find(INFO_DATA_SOURCE_NAME) == m_infoOverrides.end())
    {
        m_infoOverrides[INFO_DATA_SOURCE_NAME] = AttributeData::MakeNewWStringAttributeData(
            new korva_wstring(m_dsiConnection->GetDataSourceName()));
    }
}

// The data store's locale comes first and the driver's own setting stands in when it is empty. The
// diagnostics are given the result, so this has to run again when a connect may have changed the
// locale.
void Connection::SetConnectionLocale()
{
    m_locale = m_dsiConnection->GetLocale();
    if (m_locale.empty())
    {
        m_locale = KorvaSettingReader::GetDriverLocale();
    }
    m_diagManager.SetLocale(m_locale);
}
} // namespace ODBC
} // namespace Korva
