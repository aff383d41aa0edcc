// The object behind an ODBC environment handle.
#ifndef KORVA_ODBC_ENVIRONMENT_H
#define KORVA_ODBC_ENVIRONMENT_H

#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"

#include <functional>
#include <list>

#include <sql.h>

namespace Korva
{
namespace Support
{
class ILogger;
class IMessageSource;
} // namespace Support
namespace DSI
{
class IEnvironment;
}

namespace ODBC
{
class CallFrame;
class Connection;
class EnvironmentAttributes;
class EnvironmentState;

// Wraps the data store's environment, keeps the environment attributes and diagnostics, and
// lets its current state object (allocated, or with connections) decide each call.
class Environment
{
public:
    // Owns in_dsiEnvironment once constructed (the caller keeps it when construction throws);
    // starts in the allocated state.
    explicit Environment(DSI::IEnvironment* in_dsiEnvironment);

    ~Environment();

    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The environment's parts of the ODBC calls, run inside the call's frame (io_frame), which
    // reports what escapes them.

    // The environment's share of SQLAllocHandle: allocating a connection.
    SQLRETURN SQLAllocHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_inputHandle,
                             SQLHANDLE* out_outputHandle);

    // SQLEndTran on every connection of this environment.
    SQLRETURN SQLEndTran(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                         SQLSMALLINT in_completionType);

    // The environment's share of SQLFreeHandle: freeing one of its connections.
    SQLRETURN SQLFreeHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle);

    SQLRETURN SQLGetEnvAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER out_value,
                            SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength);

    SQLRETURN SQLSetEnvAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER in_value,
                            SQLINTEGER in_stringLength);

    EnvironmentAttributes* GetAttributes() { return m_attributes; }

    Support::CriticalSection& GetCriticalSection() { return m_lock; }

    DiagManager* GetDiagManager() { return &m_diagManager; }

    DSI::IEnvironment* GetDSIEnvironment() { return m_dsiEnvironment; }

    Support::ILogger* GetLog() { return m_log; }

    // The data store environment's message source.
    Support::IMessageSource* GetMessageSource();

    korva_uint32 NumAssociatedConnections() const { return static_cast<korva_uint32>(m_connections.size()); }

    // Appends a connection this environment now owns.
    void AddConnection(Connection* in_connection);

    // Removes the connection from the list and deletes it; one not in the list is left alone.
    void DeleteConnection(Connection* in_connection);

    // A connection's data store reported that a transaction began; "MultipleTransNotSupported"
    // or "TransNotSupported" when the environment cannot take it.
    void BeginTransaction(Connection* in_connection);

    // A transaction was committed or rolled back; the count never drops below 0.
    void FinishTransaction();

    // SQLEndTran on every connection with a transaction, in order, up to the first result
    // other than SQL_SUCCESS.
    SQLRETURN CommitAllTransactions(SQLHANDLE in_environmentHandle);
    SQLRETURN RollbackAllTransactions(SQLHANDLE in_environmentHandle);

private:
    SQLRETURN EndAllTransactions(SQLHANDLE in_environmentHandle, SQLSMALLINT in_completionType);

    // Installs the next state a state call returned, if any.
    void SwitchState(EnvironmentState* in_nextState);

    // The environment's part of a call the state answers: entry line, cleared diagnostics, the
    // lock, the state's answer and the state it names next; SQL_SUCCESS_WITH_INFO for a success that
    // posted warnings. From its start what escapes is io_frame's to report (ReportEscaped).
    SQLRETURN RunStateCall(CallFrame& io_frame, const char* in_functionName,
                           const std::function<SQLRETURN(EnvironmentState*&)>& in_call);

    // Enters the environment's part of a call: entry line and cleared diagnostics. in_answersNoData:
    // an end of data (SQLGetEnvAttr of an unknown attribute) ends the call with SQL_NO_DATA.
    void EnterPart(CallFrame& io_frame, const char* in_functionName, bool in_answersNoData);

    // Reports an escaped exception as the frame asks (in_catch: 1 when the call answers an end of
    // data with SQL_NO_DATA); called inside a catch block.
    static SQLRETURN ReportEscaped(void* io_environment, const char* in_functionName, int in_catch);

    // Posts the escaped exception on the diagnostics and logs it; returns SQL_ERROR.
    SQLRETURN ReportFailure(const char* in_functionName);

    DSI::IEnvironment* m_dsiEnvironment;
    korva_int32 m_transactionCount;
    EnvironmentState* m_state;
    Support::ILogger* m_log;
    DiagManager m_diagManager;
    EnvironmentAttributes* m_attributes;
    Support::CriticalSection m_lock;
    std::list<Connection*> m_connections;
};
} // namespace ODBC
} // namespace Korva

#endif
