#include "zevo/ZevoClient/DravoTCLIServiceExecution.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/DravoLostBeforeSent.h"
#include "zevo/ZevoClient/DravoStatementText.h"
#include "zevo/ZevoClient/DravoTCLIServiceChannel.h"
#include "zevo/ZevoClient/DravoTCLIServiceClient.h"
#include "zevo/ZevoClient/DravoThriftErrors.h"

#include <thrift/transport/TTransportException.h>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using Support::ErrorException;

namespace
{
const char* const USE_DATABASE_KEY = "use:database";
const char* const DEFAULT_DATABASE = "default";
const char* const CLS = "DravoTCLIServiceExecution";

// The generated name of an operation state; a state the IDL does not name, by its number.
std::string OperationStateName(int in_state)
{
    const auto it = CLI::_TOperationState_VALUES_TO_NAMES.find(in_state);
    if (it != CLI::_TOperationState_VALUES_TO_NAMES.end())
    {
        return it->second;
    }
    return "OPERATION_STATE_" + std::to_string(in_state);
}

// A state at which the server has stopped working on the operation.
bool IsFinalState(int in_state)
{
    return in_state != CLI::TOperationState::INITIALIZED_STATE &&
           in_state != CLI::TOperationState::RUNNING_STATE && in_state != CLI::TOperationState::PENDING_STATE;
}

} // namespace

DravoTCLIServiceExecution::DravoTCLIServiceExecution(Support::ILogger& in_log, DravoSettings& in_settings,
                                                     DravoTCLIServiceChannel& io_channel)
    : m_log(in_log), m_settings(in_settings), m_channel(io_channel), m_isExecuted(false), m_isRunning(false),
      m_isSentAsync(false), m_hasOpenOperation(false)
{
}

void DravoTCLIServiceExecution::SendStatement(CLI::TExecuteStatementReq& in_request,
                                              CLI::TExecuteStatementResp& out_reply, ExecuteFate& io_fate,
                                              bool in_isStartOnly)
{
    DravoTCLIServiceSession& session = m_channel.Session();
    io_fate = EXECUTE_NOT_SENT;
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        CLI::TCLIServiceClient* client = session.GetZevoThriftClientForRequest();
        client->send_ExecuteStatement(in_request);
        io_fate = EXECUTE_SENT;
        client->recv_ExecuteStatement(out_reply);
        io_fate = EXECUTE_ANSWERED;
    }

    const bool poll =
        out_reply.status.statusCode == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS ||
        (in_request.runAsync && out_reply.status.statusCode == CLI::TStatusCode::SUCCESS_STATUS);
    if (!poll || in_isStartOnly)
    {
        return;
    }
    io_fate = EXECUTE_POLLED;
    PollUntilFinal(out_reply.operationHandle, out_reply.status);
}

void DravoTCLIServiceExecution::PollUntilFinal(const CLI::TOperationHandle& in_operation,
                                               CLI::TStatus& out_status)
{
    DravoTCLIServiceSession& session = m_channel.Session();
    CLI::TGetOperationStatusReq statusRequest;
    statusRequest.operationHandle = in_operation;
    CLI::TGetOperationStatusResp answer;
    while (true)
    {
        answer = CLI::TGetOperationStatusResp();
        try
        {
            // The sleep between polls ends with the call's bound: a status that stays RUNNING is
            // polled only until the time-out or a cancel, and the server is then asked to stop.
            m_channel.WaitBound().Sleep(m_settings.m_asyncExecPollInterval);
            DravoTCLIServiceExchange exchange = m_channel.Exchange();
            session.GetZevoThriftClient()->GetOperationStatus(answer, statusRequest);
        }
        catch (const ErrorException&)
        {
            if (m_channel.WaitBound().GetEnd() != DravoWaitBound::NOT_ENDED)
            {
                m_channel.TidyUpEndedOperation(statusRequest.operationHandle);
            }
            throw;
        }
        // A missing state cannot be waited on; it counts as unknown, which ends the wait.
        // A state this driver does not know counts as final too: the wait ends with it named.
        const int state =
            answer.__isset.operationState ? answer.operationState : CLI::TOperationState::UKNOWN_STATE;
        if (!answer.__isset.operationState)
        {
            answer.operationState = state;
        }
        // Any final state ends the wait, whatever status came with it.
        if (IsFinalState(state))
        {
            break;
        }
        if (answer.status.statusCode != CLI::TStatusCode::SUCCESS_STATUS &&
            answer.status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
        {
            break;
        }
    }
    out_status = answer.status;
    if (answer.operationState != CLI::TOperationState::FINISHED_STATE)
    {
        out_status.statusCode = CLI::TStatusCode::ERROR_STATUS;
        out_status.errorMessage =
            "ExecuteStatement finished with operation state: " + OperationStateName(answer.operationState);
        out_status.__isset.errorMessage = true;
    }
}

void DravoTCLIServiceExecution::ExecuteStatement(CLI::TExecuteStatementResp& out_reply,
                                                 const std::string& in_statement)
{
    bool isRunning = false;
    ExecuteWithRetries(out_reply, in_statement, false, isRunning);
}

void DravoTCLIServiceExecution::ExecuteWithRetries(CLI::TExecuteStatementResp& out_reply,
                                                   const std::string& in_statement, bool in_isStartOnly,
                                                   bool& out_isRunning)
{
    m_channel.LogSignature("ExecuteWithRetries", "ExecuteWithRetries()", "");
    out_isRunning = false;
    ExecuteFate fate = EXECUTE_NOT_SENT;
    // What escapes after the statement reached the server may have run it: a lost connection
    // then is no proof it did not.
    // A reply that could not be read is such a loss too: the request went out whole.
    auto onThrift = [&fate](const TException& in_exception)
    {
        if (fate == EXECUTE_NOT_SENT && dynamic_cast<const TTransportException*>(&in_exception) != nullptr)
        {
            DravoUtils::ThrowConnectionLostNotSent(in_exception.what());
        }
        DravoThriftErrors::ThrowStatementPhaseError(in_exception);
    };
    DravoThriftErrors::Translate(
        [&]
        {
            CLI::TExecuteStatementReq request;
            request.statement = in_statement;
            request.__isset.confOverlay = true;
            request.runAsync = RunsAsync(in_isStartOnly);
            request.__isset.runAsync = true;

            // A statement is sent again only when it provably never reached the server, and only
            // when it just reads: a statement that changes data, or one the server may have run, is
            // never sent twice. A connection lost before the statement was written (while opening
            // it, its session or the session's "use", or writing the request) proves that; such a
            // read is written on a new connection, a bounded number of times within the call's
            // bound.
            const bool onlyReads = DravoStatementText::IsQuery(in_statement);
            DravoLostBeforeSent lost(onlyReads, m_channel.WaitBound(), m_log, CLS, "ExecuteWithRetries");
            bool renewSession = false; // the server said it no longer knows the session
            bool isRenewed = false;
            while (true)
            {
                try
                {
                    fate = EXECUTE_NOT_SENT;
                    if (renewSession)
                    {
                        // A new session serves the next statement, and this one too when it
                        // only reads; a write is answered with the server's words.
                        m_channel.GetSessionHandle(true);
                        renewSession = false;
                        isRenewed = true;
                        if (!onlyReads)
                        {
                            break;
                        }
                        EnterSchemaOfNewSession(in_statement);
                    }
                    request.sessionHandle = m_channel.GetSessionHandle(false);
                    SendStatement(request, out_reply, fate, in_isStartOnly);
                }
                catch (const TTransportException& e)
                {
                    lost.OnLost(fate != EXECUTE_NOT_SENT, e.what());
                    continue;
                }
                // The session is gone and the server said so before running the statement.
                if ((fate == EXECUTE_ANSWERED) && !isRenewed &&
                    (out_reply.status.statusCode == CLI::TStatusCode::INVALID_HANDLE_STATUS))
                {
                    renewSession = true;
                    continue;
                }
                break;
            }
            if (out_reply.status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
            {
                DravoTCLIServiceClient::ThrowOnNotSuccess(out_reply.status, "ExecuteStatement", m_log);
            }
            // Without the handle nothing of the statement can be read, polled or closed: that is no
            // statement "without a result set".
            if (!out_reply.__isset.operationHandle)
            {
                DravoThriftErrors::ThrowReplyFieldMissing("ExecuteStatement", "operation handle");
            }
            out_isRunning = (fate == EXECUTE_ANSWERED) && request.runAsync &&
                            (out_reply.status.statusCode == CLI::TStatusCode::SUCCESS_STATUS);
        },
        onThrift, "DravoExecuteQueryError", {DravoUtils::FromUTF8(in_statement)});
}

bool DravoTCLIServiceExecution::RunsAsync(bool in_isStartOnly) const
{
    return m_settings.m_asyncExecEnabled || (in_isStartOnly && m_settings.m_asyncStartAtPrepare);
}

void DravoTCLIServiceExecution::EnterSchemaOfNewSession(const std::string& in_statement)
{
    // A "set" needs no database, and the "use" itself brings the session there.
    if (DravoStatementText::IsSetStatement(in_statement) || (in_statement == UseStatement()))
    {
        return;
    }
    ExecuteUseDatabaseQuery();
    if (DravoStatementText::MayChangeSchema(in_statement))
    {
        m_channel.Session().m_usedSchema.clear();
    }
}

std::string DravoTCLIServiceExecution::UseStatement() const
{
    return DravoStatementText::UseStatement(m_settings.m_schema);
}

void DravoTCLIServiceExecution::ExecuteUseDatabaseQuery()
{
    m_channel.LogSignature("ExecuteUseDatabaseQuery", "ExecuteUseDatabaseQuery()", "");
    if (DravoStatementText::IsEnvironmentSchema(m_settings.m_schema))
    {
        return;
    }
    DravoTCLIServiceSession& session = m_channel.Session();
    DravoThriftErrors::Translate(
        [&]
        {
            std::string current;
            {
                DravoTCLIServiceExchange exchange = m_channel.Exchange();
                // The session this statement opens starts in the default database unless its
                // configuration chooses another.
                const bool isChosen = !m_settings.m_applySspWithQueries &&
                                      (0 != m_settings.m_serverSideProperties.count(USE_DATABASE_KEY));
                current = (nullptr != session.m_sessionHandle)
                              ? session.m_usedSchema
                              : (isChosen ? std::string() : DEFAULT_DATABASE);
            }
            if (!current.empty() && (current == m_settings.m_schema))
            {
                // The session is in the schema already: asking again changes nothing.
                return;
            }
            CLI::TExecuteStatementResp reply;
            ExecuteStatement(reply, UseStatement());
            // The use is done: a close the server does not answer does not stop the statement.
            m_channel.CloseOperationQuietly(reply.operationHandle);
            session.m_usedSchema = m_settings.m_schema;
        },
        DravoThriftErrors::ThrowZevoError, "DravoExecuteQueryError", {DravoUtils::FromUTF8(m_query)});
}

void DravoTCLIServiceExecution::Execute()
{
    m_channel.LogSignature("Execute", "Execute()", "");
    if (m_isRunning)
    {
        WaitForRun();
        return;
    }
    SendQuery(false);
}

void DravoTCLIServiceExecution::Start()
{
    m_channel.LogSignature("Start", "Start()", "");
    SendQuery(true);
}

void DravoTCLIServiceExecution::WaitForRun()
{
    DravoClientWaits& waits = m_channel.Waits();
    DravoWaitBoundScope scope(waits.GetBound(), waits.StatementSeconds(), waits.StatementKind());
    // Whatever the wait ends with, the run is no longer waited for: an operation whose wait a
    // time-out or a cancel ended is cancelled and closed on the server, and a failed one is done.
    m_isRunning = false;
    CLI::TStatus status;
    try
    {
        DravoThriftErrors::Translate(
            [&]
            {
                PollUntilFinal(m_operationHandle, status);
                if (status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
                {
                    DravoTCLIServiceClient::ThrowOnNotSuccess(status, "ExecuteStatement", m_log);
                }
            },
            [](const TException& in_exception)
            {
                if (dynamic_cast<const TTransportException*>(&in_exception) != nullptr)
                {
                    DravoUtils::ThrowConnectionLost(in_exception.what());
                }
                DravoThriftErrors::ThrowZevoError(in_exception);
            },
            "DravoExecuteQueryError", {DravoUtils::FromUTF8(m_query)});
    }
    catch (...)
    {
        // PollUntilFinal has had an operation whose wait ended cancelled and closed.
        if (m_channel.WaitBound().GetEnd() != DravoWaitBound::NOT_ENDED)
        {
            m_hasOpenOperation = false;
        }
        m_isExecuted = false;
        throw;
    }
}

void DravoTCLIServiceExecution::SendQuery(bool in_isStartOnly)
{
    if (m_query.empty())
    {
        ThrowDravoError("DravoExecuteNullQueryError", {});
    }
    DravoClientWaits& waits = m_channel.Waits();
    DravoWaitBoundScope scope(waits.GetBound(), waits.StatementSeconds(), waits.StatementKind());
    // Closing the last run's operation only tidies up: a lost connection there is not this run's
    // failure (the next request rebuilds the transport).
    CloseOwnOperationQuietly();
    if (!DravoStatementText::IsSetStatement(m_query))
    {
        // A "set" reads or changes the session's configuration, whatever its database.
        ExecuteUseDatabaseQuery();
    }
    CLI::TExecuteStatementResp reply;
    if (DravoStatementText::MayChangeSchema(m_query))
    {
        // Whatever the server makes of it, the session's schema is no longer known.
        m_channel.Session().m_usedSchema.clear();
    }
    bool isRunning = false;
    m_isSentAsync = false;
    ExecuteWithRetries(reply, m_query, in_isStartOnly, isRunning);
    m_isSentAsync = RunsAsync(in_isStartOnly);
    m_operationHandle = reply.operationHandle;
    m_hasOpenOperation = true;
    m_isExecuted = true;
    m_isRunning = isRunning;
}

void DravoTCLIServiceExecution::CloseExecutedOperation()
{
    m_channel.LogSignature("CloseExecutedOperation", "CloseExecutedOperation()", "");
    m_isExecuted = false;
    m_isRunning = false;
    // The operation is this client's own: once closed here, no later close (the next query, the
    // client's end) may send it again.
    if (!m_hasOpenOperation)
    {
        return;
    }
    m_hasOpenOperation = false;
    const CLI::TOperationHandle handle = m_operationHandle;
    m_operationHandle = CLI::TOperationHandle();
    DravoWaitBoundScope scope(m_channel.WaitBound(),
                              DravoWaitBound::TidyUpSeconds(m_channel.Waits().ConnectionSeconds()),
                              DravoWaitBound::CONNECTION_TIMEOUT);
    // The statement itself succeeded; the server ends a session's operations with the session.
    m_channel.CloseOperationQuietly(handle);
}

void DravoTCLIServiceExecution::SetQuery(const std::string& in_query)
{
    // The previous query's operation is done with; a failure to close it does not stop the next.
    CloseOwnOperationQuietly();
    m_isExecuted = false;
    m_isRunning = false;
    m_isSentAsync = false;
    m_query = in_query;
}

void DravoTCLIServiceExecution::CloseOwnOperation()
{
    if (!m_hasOpenOperation)
    {
        return;
    }
    m_hasOpenOperation = false;
    m_channel.CloseOperation(m_operationHandle);
}

void DravoTCLIServiceExecution::CloseOwnOperationQuietly()
{
    if (!m_hasOpenOperation)
    {
        return;
    }
    m_hasOpenOperation = false;
    m_channel.CloseOperationQuietly(m_operationHandle);
}

void DravoTCLIServiceExecution::TidyUpIfEnded()
{
    if (m_channel.WaitBound().GetEnd() != DravoWaitBound::NOT_ENDED && m_hasOpenOperation)
    {
        m_hasOpenOperation = false;
        m_channel.TidyUpEndedOperation(m_operationHandle);
    }
}

} // namespace Dravo
} // namespace Korva
