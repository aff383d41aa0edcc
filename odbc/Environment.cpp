/*
 * Runs the ODBC calls made on an environment handle and owns the connections, attributes and state
 * behind it. Each call enters a CallFrame, which is given ReportEscaped for failures, clears the
 * old diagnostics, and runs the current state object under m_lock. Calls that can change state get
 * a successor back through an out parameter, and SwitchState installs it. The SQL functions here
 * catch nothing themselves: an exception releases the lock on its way out, and ReportFailure turns
 * it into a diagnostic record and SQL_ERROR. The transaction count is shared by all connections of
 * the environment.
 */
#include "odbc/Environment.h"

#include "odbc/CallFrame.h"

#include "dsi/Handles/IEnvironment.h"
#include "odbc/EnvironmentAttributes.h"
#include "odbc/EnvironmentState1Allocated.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/HandleObjects.h"
#include "odbc/ODBCLog.h"
#include "support/ErrorException.h"
#include "support/ScopeGuard.h"

#include <algorithm>
#include <cxxabi.h>
#include <new>

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;
using Support::ScopeGuard;

Environment::Environment(DSI::IEnvironment* in_dsiEnvironment)
    : m_dsiEnvironment(in_dsiEnvironment), m_transactionCount(0), m_state(nullptr),
      m_log(in_dsiEnvironment->GetLog()),
      m_diagManager(in_dsiEnvironment->GetMessageSource(), korva_wstring(""), korva_wstring("")),
      m_attributes(nullptr)
{
    // The caller still owns the data store environment when construction fails.
    ScopeGuard undo([this]() { delete m_state; });
    // If this allocation throws, the guard deletes a null pointer, which does nothing. If the next
    // one throws, the guard frees the state, because no destructor runs for an object whose
    // constructor failed.
    m_state = new EnvironmentState1Allocated(this);
    m_attributes = new EnvironmentAttributes(this, &m_diagManager, m_dsiEnvironment, m_log);
    undo.Dismiss();
}

Environment::~Environment()
{
    // Calls HandleObjects directly, since this class's own DeleteConnection would erase from the
    // container while the loop walks it.
    for (Connection* connection : m_connections)
    {
        HandleObjects::DeleteConnection(connection);
    }
    m_connections.clear();
    delete m_state;
    delete m_attributes;
    // Comes last because the attributes were built with a pointer to it, and the connections and
    // state may use it until they are gone.
    delete m_dsiEnvironment;
}

Support::IMessageSource* Environment::GetMessageSource()
{
    LogEntrance(m_log, "Korva::ODBC", "Environment", "GetMessageSource");
    return m_dsiEnvironment->GetMessageSource();
}

void Environment::AddConnection(Connection* in_connection)
{
    m_connections.push_back(in_connection);
}

void Environment::DeleteConnection(Connection* in_connection)
{
    auto it = std::find(m_connections.begin(), m_connections.end(), in_connection);
    // A connection this environment does not hold is ignored and not deleted.
    if (m_connections.end() == it)
    {
        return;
    }
    // Removed first, so the list never contains a pointer to a deleted connection.
    m_connections.erase(it);
    HandleObjects::DeleteConnection(in_connection);
}

void Environment::BeginTransaction(Connection* in_connection)
{
    // With the count at 0 any connection passes this test. Once it is 1, a connection without
    // support for multiple active transactions is refused, and the count stays 1 because the throw
    // comes before the increment.
    if (!HandleObjects::HasMultipleActiveTransactions(in_connection) && (m_transactionCount > 0))
    {
        throw ODBCInternalException(korva_wstring("MultipleTransNotSupported"));
    }
    if (!HandleObjects::IsTransactionsSupported(in_connection))
    {
        throw Support::ErrorException(Support::DIAG_HYC00, 1, korva_wstring("TransNotSupported"), -1, -1);
    }
    ++m_transactionCount;
}

void Environment::FinishTransaction()
{
    // A call without a matching BeginTransaction leaves the count at 0 instead of taking it below.
    if (m_transactionCount > 0)
    {
        --m_transactionCount;
    }
}

SQLRETURN Environment::CommitAllTransactions(SQLHANDLE in_environmentHandle)
{
    return EndAllTransactions(in_environmentHandle, SQL_COMMIT);
}

SQLRETURN Environment::RollbackAllTransactions(SQLHANDLE in_environmentHandle)
{
    return EndAllTransactions(in_environmentHandle, SQL_ROLLBACK);
}

// Stops at the first result that is not SQL_SUCCESS and returns it. If the second of three
// connections with open transactions gives SQL_ERROR, the first stays completed and the third is
// not touched.
SQLRETURN Environment::EndAllTransactions(SQLHANDLE in_environmentHandle, SQLSMALLINT in_completionType)
{
    Support::CriticalSectionGuard guard(m_lock);
    for (Connection* connection : m_connections)
    {
        if (!HandleObjects::IsTransactionInProgress(connection))
        {
            continue;
        }
        SQLRETURN result = HandleObjects::EndTransaction(connection, SQL_HANDLE_ENV, in_environmentHandle,
                                                         in_completionType);
        if (SQL_SUCCESS != result)
        {
            return result;
        }
    }
    return SQL_SUCCESS;
}

// Null means that the state stays as it is. Otherwise this takes ownership of in_nextState, which
// must not be the current state, as that is deleted first. Call it only after the state's method
// has returned, because it destroys the object that method ran on.
void Environment::SwitchState(EnvironmentState* in_nextState)
{
    if (nullptr != in_nextState)
    {
        delete m_state;
        m_state = in_nextState;
    }
}

// Call this only while an exception is being handled: the bare throw raises that exception again
// to sort it by type, and with none active it would end the process. The outer try catches what
// adding the record or building the error may throw.
SQLRETURN Environment::ReportFailure(const char* in_functionName)
{
    try
    {
        try
        {
            throw;
        }
        catch (Support::ErrorException& e)
        {
            m_diagManager.AddError(e);
            LogErrorQuietly(m_log, "Korva::ODBC", "Environment", in_functionName, e);
        }
        catch (const std::bad_alloc&)
        {
            Support::ErrorException error(Support::DIAG_HY001, 1, korva_wstring("MemAllocErr"), -1, -1);
            m_diagManager.AddError(error);
            LogErrorQuietly(m_log, "Korva::ODBC", "Environment", in_functionName, error);
        }
        catch (const abi::__forced_unwind&)
        {
            // Leaves the inner handlers; the outer handler of the same type then passes it on to
            // the caller.
            throw;
        }
        catch (...)
        {
            Support::ErrorException error(Support::DIAG_HY000, 1, korva_wstring("GenErr"), -1, -1);
            m_diagManager.AddError(error);
            LogErrorQuietly(m_log, "Korva::ODBC", "Environment", in_functionName, error);
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // Reporting must not turn a refusal into a crash; the result still tells the failure.
    }
    return SQL_ERROR;
}

void Environment::EnterPart(CallFrame& io_frame, const char* in_functionName, bool in_answersNoData)
{
    // The lock is this part's own: a failure is posted after it is released, as before.
    io_frame.EnterPart(this, nullptr, &Environment::ReportEscaped, in_functionName, in_answersNoData ? 1 : 0);
    LogEntrance(m_log, "Korva::ODBC", "Environment", in_functionName);
    // Old records go before the work starts, so a later HasWarningRecords speaks of this call
    // alone.
    m_diagManager.ClearRecords();
}

SQLRETURN Environment::ReportEscaped(void* io_environment, const char* in_functionName, int in_catch)
{
    Environment* environment = static_cast<Environment*>(io_environment);
    // The value is the last argument EnterPart gave the frame: 1 for SQLGetEnvAttr, whose
    // exception goes through NoDataOr first, and 0 for the others, which go straight to
    // ReportFailure.
    if (0 != in_catch)
    {
        return CallFrame::NoDataOr([&] { return environment->ReportFailure(in_functionName); });
    }
    return environment->ReportFailure(in_functionName);
}

SQLRETURN Environment::RunStateCall(CallFrame& io_frame, const char* in_functionName,
                                    const std::function<SQLRETURN(EnvironmentState*&)>& in_call)
{
    EnterPart(io_frame, in_functionName, false);
    SQLRETURN result = SQL_SUCCESS;
    {
        Support::CriticalSectionGuard guard(m_lock);
        EnvironmentState* next = nullptr;
        // If the call throws, SwitchState is skipped and the environment keeps its present state.
        // The inner block ends the lock before the frame is left.
        result = in_call(next);
        SwitchState(next);
    }
    io_frame.LeavePart();
    // Only plain success is changed: SQL_SUCCESS with a warning record becomes
    // SQL_SUCCESS_WITH_INFO, while SQL_ERROR with the same record stays SQL_ERROR.
    return ((SQL_SUCCESS == result) && m_diagManager.HasWarningRecords()) ? SQL_SUCCESS_WITH_INFO : result;
}

SQLRETURN Environment::SQLAllocHandle(CallFrame& io_frame, SQLSMALLINT in_handleType,
                                      SQLHANDLE in_inputHandle, SQLHANDLE* out_outputHandle)
{
    return RunStateCall(
        io_frame, "SQLAllocHandle",
        [&](EnvironmentState*& out_next)
        { return m_state->SQLAllocHandle(in_handleType, in_inputHandle, out_outputHandle, out_next); });
}

SQLRETURN Environment::SQLEndTran(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle,
                                  SQLSMALLINT in_completionType)
{
    return RunStateCall(io_frame, "SQLEndTran",
                        [&](EnvironmentState*& out_next) {
                            return m_state->SQLEndTran(in_handleType, in_handle, in_completionType, out_next);
                        });
}

SQLRETURN Environment::SQLFreeHandle(CallFrame& io_frame, SQLSMALLINT in_handleType, SQLHANDLE in_handle)
{
    EnterPart(io_frame, "SQLFreeHandle", false);
    {
        Support::CriticalSectionGuard guard(m_lock);
        EnvironmentState* next = nullptr;
        m_state->SQLFreeHandle(in_handleType, in_handle, next);
        SwitchState(next);
    }
    io_frame.LeavePart();
    // Reached only when nothing was thrown. Unlike the other calls, this one does not look at the
    // warning records.
    return SQL_SUCCESS;
}

SQLRETURN Environment::SQLGetEnvAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER out_value,
                                     SQLINTEGER in_bufferLength, SQLINTEGER* out_stringLength)
{
    EnterPart(io_frame, "SQLGetEnvAttr", true);
    if ((nullptr != m_log) && (m_log->GetLogLevel() > Support::LOG_WARNING))
    {
        m_log->LogInfo("Korva::ODBC", "Environment", "SQLGetEnvAttr", "Attribute: %d",
                       static_cast<int>(in_attribute));
    }
    {
        Support::CriticalSectionGuard guard(m_lock);
        // No successor is passed, so reading an attribute cannot change the state; the same is
        // true of setting one below.
        m_state->SQLGetEnvAttr(in_attribute, out_value, in_bufferLength, out_stringLength);
    }
    io_frame.LeavePart();
    return m_diagManager.HasWarningRecords() ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN Environment::SQLSetEnvAttr(CallFrame& io_frame, SQLINTEGER in_attribute, SQLPOINTER in_value,
                                     SQLINTEGER in_stringLength)
{
    EnterPart(io_frame, "SQLSetEnvAttr", false);
    if ((nullptr != m_log) && (m_log->GetLogLevel() > Support::LOG_WARNING))
    {
        m_log->LogInfo("Korva::ODBC", "Environment", "SQLSetEnvAttr", "Attribute: %d",
                       static_cast<int>(in_attribute));
    }
    {
        Support::CriticalSectionGuard guard(m_lock);
        m_state->SQLSetEnvAttr(in_attribute, in_value, in_stringLength);
    }
    io_frame.LeavePart();
    return m_diagManager.HasWarningRecords() ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}
} // namespace ODBC
} // namespace Korva
