// The object behind an ODBC connection handle: the connection's part of every connection call
// (the export's one frame reports what escapes it by ReportEscaped), the current connection
// state, the attributes, the SQLGetInfo answers with the connection's own overrides, the explicit
// descriptors and the transaction bookkeeping the states share. Statement calls run in the
// statement's own frame, which holds the connection's call scope and asks the connection for the
// transaction and the state change where the call needs them.
#ifndef KORVA_ODBC_CONNECTION_H
#define KORVA_ODBC_CONNECTION_H

#include "dsi/Handles/ITransactionStateListener.h"
#include "odbc/Connection/StatementCall.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/AutoPtr.h"
#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"
#include "support/Variant.h"
#include "support/korva_wstring.h"

#include <sql.h>

#include <atomic>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class AttributeData;
class ILogger;
} // namespace Support
namespace DSI
{
class IConnection;
}

namespace ODBC
{
class AppDescriptor;
class CallFrame;
class ConnectionAttributes;
class ConnectionState;
class Environment;
class LocalIntegratedSecurityManager;
class Statement;

class Connection : public DSI::ITransactionStateListener
{
public:
    // Owns in_dsiConnection and takes the security manager (which may be empty) once constructed;
    // when construction throws the caller keeps both. Starts unconnected.
    Connection(Environment* in_environment, DSI::IConnection* in_dsiConnection,
               Support::AutoPtr<LocalIntegratedSecurityManager>& io_securityManager);

    ~Connection() override;

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Transaction notices, from this connection or from the data store.
    void NotifyBegin() override;
    void NotifyCommit(bool in_completionFlag) override;
    void NotifyRollback(bool in_completionFlag) override;

    // ODBC calls on the connection handle, run inside the call's frame (io_frame), which holds the
    // connection's call scope and reports what escapes them by this connection's rules.
    SQLRETURN SQLConnectW(CallFrame& io_frame, SQLWCHAR* in_serverName, SQLSMALLINT in_serverNameLength,
                          SQLWCHAR* in_userName, SQLSMALLINT in_userNameLength, SQLWCHAR* in_authentication,
                          SQLSMALLINT in_authenticationLength);
    SQLRETURN SQLDriverConnectW(CallFrame& io_frame, SQLHWND in_windowHandle, SQLWCHAR* in_connectionString,
                                SQLSMALLINT in_connectionStringLength, SQLWCHAR* out_connectionString,
                                SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length,
                                SQLUSMALLINT in_completion);
    SQLRETURN SQLBrowseConnectW(CallFrame& io_frame, SQLWCHAR* in_connectionString,
                                SQLSMALLINT in_connectionStringLength, SQLWCHAR* out_connectionString,
                                SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length);
    SQLRETURN SQLDisconnect(CallFrame& io_frame, SQLHDBC in_handle);
    SQLRETURN SQLGetConnectAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER out_value,
                                SQLINTEGER in_bufferLength, SQLINTEGER* out_length);
    SQLRETURN SQLSetConnectAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER in_value,
                                SQLINTEGER in_length);
    SQLRETURN SQLGetInfoW(CallFrame& io_frame, SQLUSMALLINT in_infoType, SQLPOINTER out_value,
                          SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length);
    SQLRETURN SQLGetFunctions(CallFrame& io_frame, SQLUSMALLINT in_functionId, SQLUSMALLINT* out_supported);
    SQLRETURN SQLEndTran(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                         SQLSMALLINT in_completionType);
    SQLRETURN SQLNativeSqlW(CallFrame& io_frame, SQLWCHAR* in_text, SQLINTEGER in_textLength,
                            SQLWCHAR* out_text, SQLINTEGER in_bufferLength, SQLINTEGER* out_length);
    SQLRETURN SQLAllocHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                             SQLHANDLE* out_handle);
    SQLRETURN SQLFreeHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle);

    // Takes only the flag mutex, so it reaches a cancelable call running on another thread.
    SQLRETURN SQLCancel(Statement* in_statement);

    enum CallKind
    {
        CALL_CANCELABLE,
        CALL_SHORT
    };

    // Holds the connection for one call: the call lock, the calling thread as its owner (so that
    // SQLDisconnect and SQLFreeHandle on another thread refuse at once) and the in-cancelable-call
    // flag that SQLCancel reads. A statement call that can change the connection's state holds it
    // around the statement's own lock, in that order.
    class CallScope
    {
    public:
        CallScope(Connection& io_connection, CallKind in_kind);
        ~CallScope();

        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        Connection& m_connection;
        CallKind m_kind;
        bool m_wasInCancelableFunction;
        // The holder before this call's take: 0, or this thread for a call inside another.
        std::uintptr_t m_outerOwner;
    };

    // Installs the state that the statement call's end leaves (C5 or C6); nothing after a
    // failure. in_option is SQLFreeStmt's option. The caller holds a CallScope, not the
    // statement's lock.
    void FinishStatementCall(StatementCall in_call, SQLUSMALLINT in_option, SQLRETURN in_result);

    Environment* GetParentEnvironment() { return m_environment; }
    ConnectionAttributes* GetAttributes() { return m_attributes; }
    Support::CriticalSection& GetCriticalSection() { return m_callLock; }
    DiagManager* GetDiagManager() { return &m_diagManager; }
    DSI::IConnection* GetDSIConnection() { return m_dsiConnection; }
    Support::ILogger* GetLog() { return m_log; }
    const std::list<AppDescriptor*>& GetExplicitAppDescriptors() const { return m_explicitDescriptors; }

    bool IsConnected();

    // Read without a lock: the states ask it inside calls that hold the call lock.
    bool HasStatements() const { return !m_statements.empty(); }

    void AddStatement(Statement* in_statement);

    // Deletes the statement; "InvalidStmt" when it is not one of this connection's.
    void DeleteStatement(Statement* in_statement);
    void DeleteAllStatements();

    bool HasOpenCursors();

    // The same without the call lock, for the states: every caller already holds the call lock,
    // or (SQLCancel) the flag mutex while no cancelable call runs, so the list cannot change.
    bool HasOpenCursorsWithoutLock() const;

    // Read under the flag mutex, which SQLCancel holds.
    bool IsCancelableCallRunning() const { return m_isInCancelableFunction; }

    // SQLCloseCursor on every statement with an open cursor, in allocation order.
    void CloseOpenCursors();

    // Checks the name against the limit and the other statements' names, then sets it.
    void SetCursorNameForStatement(const Support::korva_wstring& in_name, Statement* in_statement);

    // Read without the call lock so that no flag read ever waits behind a running call.
    bool IsTransactionInProgress() const { return m_isTransactionInProgress.load(); }
    bool IsAutocommitEnabled() const { return m_isAutocommitEnabled.load(); }
    void SetAutocommitEnabled(bool in_isEnabled) { m_isAutocommitEnabled.store(in_isEnabled); }

    // Reads SQL_ATTR_AUTOCOMMIT back into the autocommit flag.
    void GetAndSetAutocommitEnabled();

    // SQL_TXN_CAPABLE is not SQL_TC_NONE.
    bool IsTransactionsSupported();

    // The SQLGetInfo answer (owned by its table) or null.
    Support::AttributeData* GetInfo(korva_uint16 in_infoType);

    void AddExplicitAppDescriptor(AppDescriptor* in_descriptor);
    void DeleteExplicitAppDescriptor(AppDescriptor* in_descriptor);

    // Begins a transaction when autocommit is off and none is in progress; false (with the
    // error on the statement's diagnostics, or the connection's without one) when that fails.
    bool BeginTransaction(Statement* in_statement = nullptr);
    void CommitAllTransactions(bool in_completionFlag);
    void RollbackAllTransactions(bool in_completionFlag);
    void CompleteStatementTransactions();

    // Records the data source of a connect that succeeded; a later one replaces it.
    void RecordConnectedDataSource(const Support::korva_wstring& in_dataSourceName);

    // Records the data store's data source name once, unless a connect recorded one.
    void SetDataSourceName();

    void SetConnectionLocale();

private:
    // The transaction's end as both notices record it.
    void NotifyEnd(SQLSMALLINT in_completionType, bool in_completionFlag);

    // Commits (SQL_COMMIT) or rolls back the transaction in progress, if any, and tells the
    // statements.
    void EndAllTransactions(SQLSMALLINT in_completionType, bool in_completionFlag);

    void InstallState(ConnectionState* in_nextState);

    // SQL_SUCCESS_WITH_INFO for a successful call that posted a warning.
    SQLRETURN WithWarnings(SQLRETURN in_result);

    // Records the escaped exception on the diagnostics and logs it; SQL_ERROR.
    SQLRETURN RecordFailure(const char* in_functionName);

    // Which escaped exceptions a call answers in its own way.
    enum PartCatch
    {
        PART_DEFAULT = 0,     // every exception is recorded (RecordFailure)
        PART_NO_DATA = 1,     // NoDataException ends the call with SQL_NO_DATA and no record
        PART_ERRORS_ONLY = 2, // only an ErrorException is recorded; the export's rules report the rest
        PART_CONNECT = 3,     // recorded, then autocommit, data source name and locale read back
        PART_BROWSE = 4       // recorded, then autocommit and data source name read back
    };

    // The connection's part of a call begins: the frame takes the call scope, the entry line is
    // written and the records cleared; from then on what escapes is reported by ReportEscaped.
    void EnterPart(CallFrame& io_frame, const char* in_functionName, CallKind in_kind, PartCatch in_catch);

    // The part ends and the frame releases the call scope; in_result is the call's answer.
    static SQLRETURN LeavePart(CallFrame& io_frame, SQLRETURN in_result);

    // Reports an escaped exception by the rules in_catch (PartCatch) names; called by the frame
    // inside a catch block, with the call scope still held. What it leaves is rethrown to the
    // export's frame.
    static SQLRETURN ReportEscaped(void* io_connection, const char* in_functionName, int in_catch);

    void FillInfoOverrides();

    korva_int16 m_completionType;
    DSI::IConnection* m_dsiConnection;
    DiagManager m_diagManager;
    ConnectionState* m_state;
    ConnectionAttributes* m_attributes;
    Environment* m_environment;
    Support::ILogger* m_log;
    std::list<AppDescriptor*> m_explicitDescriptors;
    Support::CriticalSection m_callLock;
    Support::CriticalSection m_flagLock;
    std::list<Statement*> m_statements;
    std::map<korva_uint16, Support::AttributeData*> m_infoOverrides;
    Support::AutoPtr<LocalIntegratedSecurityManager> m_securityManager;
    std::string m_locale;
    std::atomic<bool> m_isTransactionInProgress;
    std::atomic<bool> m_isTransactionCompleted;
    std::atomic<bool> m_isAutocommitEnabled;
    bool m_isInCancelableFunction;
    bool m_completionFlag;
    // The thread holding the call lock, 0 when none: SQLDisconnect refuses at once instead of
    // waiting for another thread's call.
    std::atomic<std::uintptr_t> m_callOwner{0};
};
} // namespace ODBC
} // namespace Korva

#endif
