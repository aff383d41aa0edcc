#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceWire.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Runner/DravoConnectFailure.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/Runner/IDravoTransportFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h"

#include <thrift/transport/TTransportException.h>

#include <algorithm>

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

DravoTCLIServiceOperation& Of(DravoWireOperation& io_operation)
{
    return static_cast<DravoTCLIServiceOperation&>(io_operation);
}
} // namespace

DravoTCLIServiceWire::DravoTCLIServiceWire(Support::ILogger& in_log, DravoSettings& in_settings,
                                           IDravoTransportFactory& in_factory,
                                           std::shared_ptr<DravoTCLIServiceSession> in_session)
    : m_log(in_log), m_settings(in_settings), m_factory(in_factory),
      m_channel(in_log, in_settings, in_factory, std::move(in_session)),
      m_fetcher(in_log, in_settings, m_channel), m_catalog(in_log, in_settings, m_channel, m_fetcher)
{
}

std::unique_ptr<IDravoZevoWire> DravoTCLIServiceWire::CreateOperationWire()
{
    return std::make_unique<DravoTCLIServiceWire>(m_log, m_settings, m_factory, m_channel.SharedSession());
}

bool DravoTCLIServiceWire::InterruptWait()
{
    return m_channel.InterruptWait();
}

void DravoTCLIServiceWire::EndOwnWaits()
{
    m_channel.EndOwnWaits();
}

void DravoTCLIServiceWire::ThrowError(const TException& in_exception)
{
    DravoThriftErrors::ThrowStatementPhaseError(in_exception);
}

void DravoTCLIServiceWire::Open()
{
    DravoThriftErrors::Translate(
        [&] { m_channel.GetSessionHandle(false); },
        [&](const TException& in_exception)
        {
            // Said in the connect's terms: which server, which step, which bound.
            const auto* tls = dynamic_cast<const DravoTSSLSocket*>(m_channel.Session().m_socket.get());
            DravoConnectFailure::Throw(in_exception, m_settings, m_factory.GetConnectDeadline(),
                                       tls != nullptr && tls->IsHandshakeDone());
        },
        "DravoInitZevoClientError", {});
}

bool DravoTCLIServiceWire::IsInSchema(const std::string& in_schema)
{
    DravoTCLIServiceSession& session = m_channel.Session();
    std::string current;
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        // The session a statement opens starts in the default database unless its configuration
        // chooses another.
        const bool isChosen = !m_settings.m_applySspWithQueries &&
                              (0 != m_settings.m_serverSideProperties.count(USE_DATABASE_KEY));
        current = (nullptr != session.m_sessionHandle) ? session.m_usedSchema
                                                       : (isChosen ? std::string() : DEFAULT_DATABASE);
    }
    return !current.empty() && (current == in_schema);
}

void DravoTCLIServiceWire::SetInSchema(const std::string& in_schema)
{
    m_channel.Session().m_usedSchema = in_schema;
}

bool DravoTCLIServiceWire::RunsAsync(bool in_isStartOnly) const
{
    return m_settings.m_asyncExecEnabled || (in_isStartOnly && m_settings.m_asyncStartAtPrepare);
}

std::unique_ptr<DravoWireOperation> DravoTCLIServiceWire::Send(const std::string& in_statement,
                                                               bool in_isStartOnly, SendFate& io_fate,
                                                               bool& out_isSessionLost)
{
    m_channel.LogSignature("SendStatement", "SendStatement()", "");
    auto operation = std::make_unique<DravoTCLIServiceOperation>();
    CLI::TExecuteStatementResp& reply = operation->m_reply;
    CLI::TExecuteStatementReq request;
    request.statement = in_statement;
    request.__isset.confOverlay = true;
    request.runAsync = RunsAsync(in_isStartOnly);
    request.__isset.runAsync = true;
    operation->m_isSentAsync = request.runAsync;
    out_isSessionLost = false;

    io_fate = SEND_NOT_SENT;
    request.sessionHandle = m_channel.GetSessionHandle(false);
    {
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        CLI::TCLIServiceClient* client = m_channel.Session().GetZevoThriftClientReopenedIfClosed();
        client->send_ExecuteStatement(request);
        io_fate = SEND_WRITTEN;
        client->recv_ExecuteStatement(reply);
        io_fate = SEND_ANSWERED;
    }
    out_isSessionLost = reply.status.statusCode == CLI::TStatusCode::INVALID_HANDLE_STATUS;

    const bool poll = reply.status.statusCode == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS ||
                      (request.runAsync && reply.status.statusCode == CLI::TStatusCode::SUCCESS_STATUS);
    if (poll && !in_isStartOnly)
    {
        io_fate = SEND_POLLED;
        PollUntil(POLL_UNTIL_FINAL, *operation, reply.status);
        operation->m_isRunDone = true;
    }
    return operation;
}

bool DravoTCLIServiceWire::CheckSent(DravoWireOperation& in_operation, SendFate in_fate)
{
    DravoTCLIServiceOperation& operation = Of(in_operation);
    const CLI::TExecuteStatementResp& reply = operation.m_reply;
    if (reply.status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
    {
        DravoTCLIServiceClient::ThrowOnNotSuccess(reply.status, "ExecuteStatement", m_log);
    }
    // Without the handle nothing of the statement can be read, polled or closed: that is no
    // statement "without a result set".
    if (!reply.__isset.operationHandle)
    {
        DravoThriftErrors::ThrowReplyFieldMissing("ExecuteStatement", "operation handle");
    }
    return (in_fate == SEND_ANSWERED) && operation.m_isSentAsync &&
           (reply.status.statusCode == CLI::TStatusCode::SUCCESS_STATUS);
}

void DravoTCLIServiceWire::RenewSession()
{
    m_channel.GetSessionHandle(true);
}

int DravoTCLIServiceWire::PollUntil(PollGoal in_goal, DravoTCLIServiceOperation& io_operation,
                                    CLI::TStatus& out_status)
{
    DravoTCLIServiceSession& session = m_channel.Session();
    CLI::TGetOperationStatusReq statusRequest;
    statusRequest.operationHandle = io_operation.Handle();
    CLI::TGetOperationStatusResp answer;
    // The first poll goes at once: most runs are over by then, and a prepared statement or a
    // short query would otherwise pay a whole interval. The pauses then double up to the
    // interval, so that a long run is not polled more often than it asks.
    korva_uint32 pause = 0;
    while (true)
    {
        answer = CLI::TGetOperationStatusResp();
        try
        {
            // The sleep between polls ends with the call's bound: a status that stays RUNNING is
            // polled only until the time-out or a cancel, and the server is then asked to stop.
            if (pause > 0)
            {
                m_channel.WaitBound().Sleep(pause);
            }
            pause = std::min<korva_uint32>(m_settings.m_asyncExecPollInterval,
                                           std::max<korva_uint32>(1, pause * 2));
            DravoTCLIServiceExchange exchange = m_channel.Exchange();
            session.GetZevoThriftClient()->GetOperationStatus(answer, statusRequest);
        }
        catch (const ErrorException&)
        {
            if (m_channel.WaitBound().GetEnd() != DravoWaitBound::NOT_ENDED)
            {
                io_operation.m_isOpen = false;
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
        if ((in_goal == POLL_UNTIL_COMPILED) && (state == CLI::TOperationState::RUNNING_STATE))
        {
            out_status = answer.status;
            return state;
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
    return answer.operationState;
}

void DravoTCLIServiceWire::WaitForRun(DravoWireOperation& io_operation)
{
    DravoTCLIServiceOperation& operation = Of(io_operation);
    if (operation.m_isRunDone)
    {
        return;
    }
    DravoThriftErrors::Translate([&] { WaitUntilDone(operation); },
                                 [](const TException& in_exception)
                                 {
                                     if (dynamic_cast<const TTransportException*>(&in_exception) != nullptr)
                                     {
                                         DravoUtils::ThrowConnectionLost(in_exception.what());
                                     }
                                     DravoThriftErrors::ThrowZevoError(in_exception);
                                 },
                                 "DravoExecuteQueryError", {DravoUtils::FromUTF8(operation.m_statement)});
}

void DravoTCLIServiceWire::WaitUntilDone(DravoTCLIServiceOperation& io_operation)
{
    CLI::TStatus status;
    PollUntil(POLL_UNTIL_FINAL, io_operation, status);
    if (status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
    {
        DravoTCLIServiceClient::ThrowOnNotSuccess(status, "ExecuteStatement", m_log);
    }
    io_operation.m_isRunDone = true;
}

IDravoZevoWire::FetchOutcome DravoTCLIServiceWire::FetchBlock(DravoWireOperation& io_operation,
                                                              DravoRowSetBuffer& io_buffer,
                                                              korva_int32 in_rowCount)
{
    (void)in_rowCount; // the server sends RowsFetchedPerBlock rows whatever the count says
    bool isDriverError = false;
    const bool isEnd = m_fetcher.FetchNRows(io_buffer, Of(io_operation).Handle(), isDriverError);
    return isEnd ? FETCH_LAST : (isDriverError ? FETCH_ENDED : FETCH_BLOCK);
}

void DravoTCLIServiceWire::FetchFirstColumn(DravoWireOperation& io_operation,
                                            std::vector<std::string>& out_values)
{
    io_operation.m_isOpen = false;
    m_catalog.FetchEntireStringColumn(Of(io_operation).Handle(), 0, out_values);
}

void DravoTCLIServiceWire::ResultColumns(DravoWireOperation& io_operation,
                                         std::vector<DravoColumnDescription>& out_columns)
{
    DravoTCLIServiceOperation& operation = Of(io_operation);
    out_columns.clear();
    if (!m_settings.m_asyncExecEnabled && !operation.m_isSentAsync && !operation.Handle().hasResultSet)
    {
        return;
    }
    if (operation.m_isSentAsync && !operation.m_isRunDone)
    {
        // The columns of an operation still compiling are not known yet, and some servers give
        // them only once the run has finished ("Expected state FINISHED"): the run is waited for
        // as far as the server needs, under this call's bound. A server that describes a running
        // operation is asked at once, so that the run itself stays the execution's to wait for.
        CLI::TStatus status;
        const int state = PollUntil(POLL_UNTIL_COMPILED, operation, status);
        if (state != CLI::TOperationState::RUNNING_STATE)
        {
            if (status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
            {
                DravoTCLIServiceClient::ThrowOnNotSuccess(status, "ExecuteStatement", m_log);
            }
            operation.m_isRunDone = true;
        }
        else
        {
            try
            {
                m_catalog.GetResultSetSchema(operation.Handle(), out_columns);
                return;
            }
            catch (const ErrorException&)
            {
                if (m_channel.WaitBound().GetEnd() != DravoWaitBound::NOT_ENDED)
                {
                    throw;
                }
            }
            // Refused while running: asked again once the run has finished (asking only reads).
            WaitUntilDone(operation);
        }
    }
    m_catalog.GetResultSetSchema(operation.Handle(), out_columns);
}

void DravoTCLIServiceWire::CloseQuietly(DravoWireOperation& io_operation)
{
    m_channel.CloseOperationQuietly(Of(io_operation).Handle());
}

void DravoTCLIServiceWire::TidyUpEnded(DravoWireOperation& io_operation)
{
    m_channel.TidyUpEndedOperation(Of(io_operation).Handle());
}

void DravoTCLIServiceWire::CloseAtEnd(DravoWireOperation* io_operation)
{
    if (io_operation == nullptr)
    {
        return;
    }
    try
    {
        // The operation is closed over the transport as it is: never a new connection for that.
        DravoTCLIServiceChannel::TidyUpScope tidyUp(m_channel);
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        DravoTCLIServiceSession& session = m_channel.Session();
        if (session.m_thriftClient != nullptr && !session.IsBroken() && !session.IsClosedByServer())
        {
            io_operation->m_isOpen = false;
            m_channel.CloseOperation(Of(*io_operation).Handle());
        }
    }
    catch (...)
    {
    }
}

void DravoTCLIServiceWire::SchemaNames(std::vector<std::string>& io_names)
{
    m_catalog.GetSchemaNames(io_names);
}

void DravoTCLIServiceWire::TableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    m_catalog.GetTableNames(io_names, in_schema);
}

void DravoTCLIServiceWire::TableColumns(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                                        const std::string& in_schema, const std::string& in_table)
{
    m_catalog.GetTableSchema(io_columns, in_catalog, in_schema, in_table);
}

bool DravoTCLIServiceWire::TablesMatching(std::vector<DravoTableName>& io_tables,
                                          const std::string& in_schemaPattern,
                                          const std::string& in_tablePattern)
{
    m_catalog.GetTablesMatching(io_tables, in_schemaPattern, in_tablePattern);
    return true;
}

bool DravoTCLIServiceWire::ColumnsMatching(std::vector<DravoTableColumns>& io_tables,
                                           const std::string& in_catalog, const std::string& in_schemaPattern,
                                           const std::string& in_tablePattern)
{
    m_catalog.GetColumnsMatching(io_tables, in_catalog, in_schemaPattern, in_tablePattern);
    return true;
}
} // namespace Dravo
} // namespace Korva
