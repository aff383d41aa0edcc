#include "zevo/ZevoClient/DravoTCLIServiceClient.h"

#include "zevo/ZevoClient/DravoColumnReaders.h"
#include "zevo/ZevoClient/DravoConnectFailure.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"

#include "TCLIService.h"
#include "TCLIService_constants.h"
#include "dsi/DSIResultSetColumn.h"
#include "dsi/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/DataEngine/DravoResultSetCurrentRowContext.h"
#include "zevo/DataEngine/DravoRowSetBuffer.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/DravoFetchResultsReader.h"
#include "zevo/ZevoClient/DravoRetrievalCell.h"
#include "zevo/ZevoClient/DravoTCLIServiceSession.h"
#include "zevo/ZevoClient/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/ThriftTransport/SaslException.h"

#include <cxxabi.h>
#include <sql.h>
#include <sqlext.h>
#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <strings.h>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using Support::AutoPtr;
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTCLIServiceClient";
const char* const USE_KEYWORD = "use";
const char* const ZEVO_SYSTEM_SCHEMA = "ZEVO_SYSTEM";
const char* const SET_PREFIX = "set ";
const char* const USE_DATABASE_KEY = "use:database";
const char* const DEFAULT_DATABASE = "default";
const char* const PROXY_USER_KEY = "zevo.server2.proxy.user";
const char* const DRAVO_CATALOG = "ZEVO";
const char* const RESULT_SET_TABLE = "ResultSetTable";
const char* const SHOW_FUNCTIONS = "SHOW FUNCTIONS";

// An HTTP stack is replaced before the request that would follow this many.
constexpr korva_uint16 MAX_HTTP_REQUESTS = 445;

const char* const TSTATUS_CODE_NAMES[] = {"SUCCESS_STATUS", "SUCCESS_WITH_INFO_STATUS",
                                          "STILL_EXECUTING_STATUS", "ERROR_STATUS", "INVALID_HANDLE_STATUS"};
const char* const TOperationStateNames[] = {"INITIALIZED_STATE", "RUNNING_STATE", "FINISHED_STATE",
                                            "CANCELED_STATE",    "CLOSED_STATE",  "ERROR_STATE",
                                            "UKNOWN_STATE",      "PENDING_STATE", "TIMEDOUT_STATE"};

std::string StatusCodeName(int in_code)
{
    if (in_code >= 0 && in_code < 5)
    {
        return TSTATUS_CODE_NAMES[in_code];
    }
    return "STATUS_CODE_" + std::to_string(in_code);
}

std::string OperationStateName(int in_state)
{
    if (in_state >= 0 && in_state < 9)
    {
        return TOperationStateNames[in_state];
    }
    return "OPERATION_STATE_" + std::to_string(in_state);
}

// A state at which the server has stopped working on the operation.
bool IsFinalState(int in_state)
{
    return in_state != CLI::TOperationState::INITIALIZED_STATE &&
           in_state != CLI::TOperationState::RUNNING_STATE && in_state != CLI::TOperationState::PENDING_STATE;
}

[[noreturn]] void ThrowDravoError(const char* in_key, const std::vector<korva_wstring>& in_params)
{
    throw ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID, korva_wstring(in_key), in_params, -1, -1);
}

// A reply read whole whose status says success but which lacks a field the protocol requires.
[[noreturn]] void ThrowReplyFieldMissing(const char* in_reply, const char* in_field)
{
    ThrowDravoError("DravoReplyFieldMissing", {korva_wstring(in_reply), korva_wstring(in_field)});
}

[[noreturn]] void ThrowZevoError(const TException& in_exception)
{
    ThrowDravoError("DravoZevoError", {DravoUtils::FromUTF8(in_exception.what())});
}

// After the connect: a transport that failed, or a reply that could not be read, is a broken
// connection to the server, not an error the server reported: 08S01 with the transport's words.
[[noreturn]] void ThrowStatementPhaseError(const TException& in_exception)
{
    if (dynamic_cast<const TTransportException*>(&in_exception) != nullptr ||
        dynamic_cast<const apache::thrift::protocol::TProtocolException*>(&in_exception) != nullptr)
    {
        DravoUtils::ThrowConnectionLost(in_exception.what());
    }
    ThrowZevoError(in_exception);
}

// The bound a client's exchanges run under, changed for one scope.
class ActiveBound
{
public:
    ActiveBound(DravoWaitBound*& io_active, DravoWaitBound& in_bound)
        : m_active(io_active), m_outer(io_active)
    {
        m_active = &in_bound;
    }
    ~ActiveBound() { m_active = m_outer; }

    ActiveBound(const ActiveBound&) = delete;
    ActiveBound& operator=(const ActiveBound&) = delete;

private:
    DravoWaitBound*& m_active;
    DravoWaitBound* m_outer;
};

// The client's exchanges run under its bound for tidying up for one scope, armed with the
// connection's time-out (the bound for tidying up without one) whatever bound the call has.
class TidyUpScope
{
public:
    TidyUpScope(DravoWaitBound*& io_active, DravoWaitBound& in_tidyBound, korva_uint32 in_connectionSeconds)
        : m_scope(in_tidyBound, DravoWaitBound::TidyUpSeconds(in_connectionSeconds),
                  DravoWaitBound::CONNECTION_TIMEOUT),
          m_active(io_active, in_tidyBound)
    {
    }

private:
    DravoWaitBoundScope m_scope;
    ActiveBound m_active;
};

void LogSignature(Support::ILogger& in_log, const char* in_function, const std::string& in_signature,
                  const std::string& in_arguments)
{
    in_log.LogFunctionEntrance(NS, CLS, in_function);
    DravoUtils::LogString(&in_log, NS, CLS, in_function, in_signature + in_arguments, Support::LOG_DEBUG);
}
// Whether the statement is a "set" (any letter case, after blanks).
bool IsSetStatement(const std::string& in_statement)
{
    const size_t start = in_statement.find_first_not_of(" \t\r\n");
    return (std::string::npos != start) && (0 == strncasecmp(in_statement.c_str() + start, "set", 3)) &&
           ((start + 3 == in_statement.size()) ||
            std::isspace(static_cast<unsigned char>(in_statement[start + 3])));
}

// Whether a statement may change its session's schema: it holds the word "use" anywhere (a
// comment before it, any letter case), which errs only towards one "use" more.
bool MayChangeSchema(const std::string& in_statement)
{
    auto isNameByte = [](char in_byte)
    {
        const unsigned char byte = static_cast<unsigned char>(in_byte);
        return std::isalnum(byte) || (byte == '_') || (byte >= 0x80);
    };
    for (size_t at = 0; at + 3 <= in_statement.size(); ++at)
    {
        if ((0 == strncasecmp(in_statement.c_str() + at, "use", 3)) &&
            ((0 == at) || !isNameByte(in_statement[at - 1])) &&
            ((at + 3 == in_statement.size()) || !isNameByte(in_statement[at + 3])))
        {
            return true;
        }
    }
    return false;
}
} // namespace

DravoTCLIServiceClient::DravoTCLIServiceClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                               Support::IWarningListener& in_warningListener,
                                               Support::IWarningListener* in_statementWarningListener,
                                               DravoZevoClientFactory& in_factory,
                                               std::shared_ptr<DravoTCLIServiceSession> in_session)
    : m_activeBound(&m_waitBound), m_queryTimeout(nullptr), m_log(in_log), m_settings(in_settings),
      m_warningListener(in_warningListener), m_statementWarningListener(in_statementWarningListener),
      m_factory(in_factory),
      m_session(in_session ? std::move(in_session) : std::make_shared<DravoTCLIServiceSession>()),
      m_isExecuted(false), m_hasFetchedRows(false), m_hasFunctions(false), m_hasOpenOperation(false),
      m_resultSetMetadata(nullptr)
{
    m_log.LogFunctionEntrance(NS, CLS, "DravoTCLIServiceClient");
    m_fetchRequest.orientation = CLI::TFetchOrientation::FETCH_NEXT;
    m_fetchRequest.maxRows = static_cast<int64_t>(m_settings.m_rowsFetchedPerBlock);
}

DravoTCLIServiceClient::~DravoTCLIServiceClient()
{
    m_log.LogFunctionEntrance(NS, CLS, "~DravoTCLIServiceClient");
    try
    {
        // The operation is closed over the transport as it is: never a new connection for that.
        TidyUpScope tidyUp(m_activeBound, m_tidyBound, ConnectionSeconds());
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        if (m_session->m_thriftClient != nullptr && !m_session->IsBroken() && !m_session->IsClosedByServer())
        {
            CloseOwnOperation();
        }
    }
    catch (...)
    {
    }
    delete m_resultSetMetadata;
}

AutoPtr<IDravoZevoClient> DravoTCLIServiceClient::CreateOperationClient()
{
    AutoPtr<IDravoZevoClient> client(new DravoTCLIServiceClient(
        m_log, m_settings, m_warningListener, m_statementWarningListener, m_factory, m_session));
    client->SetQueryTimeoutSource(m_queryTimeout);
    return client;
}

bool DravoTCLIServiceClient::InterruptWait()
{
    // The call's own waits end (a poll's sleep too), and so does whatever exchange runs on the
    // shared transport now, a fetch thread's included.
    const bool hasEndedCall = m_waitBound.EndWaits(DravoWaitBound::CANCELED);
    const bool hasEndedExchange = m_session->Interrupt();
    return hasEndedCall || hasEndedExchange;
}

void DravoTCLIServiceClient::EndOwnWaits()
{
    m_waitBound.EndWaits(DravoWaitBound::CANCELED);
    m_session->GetSocketWaits()->InterruptIfUnder(&m_waitBound);
}

void DravoTCLIServiceClient::SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds)
{
    m_queryTimeout = in_seconds;
}

korva_uint32 DravoTCLIServiceClient::StatementSeconds() const
{
    return (m_queryTimeout != nullptr) ? m_queryTimeout->load() : m_factory.GetConnectionTimeout();
}

DravoWaitBound::Kind DravoTCLIServiceClient::StatementKind() const
{
    return (m_queryTimeout != nullptr) ? DravoWaitBound::QUERY_TIMEOUT : DravoWaitBound::CONNECTION_TIMEOUT;
}

korva_uint32 DravoTCLIServiceClient::ConnectionSeconds() const
{
    return m_factory.GetConnectionTimeout();
}

void DravoTCLIServiceClient::TidyUpEndedOperation(const CLI::TOperationHandle& in_handle)
{
    TidyUpScope tidyUp(m_activeBound, m_tidyBound, ConnectionSeconds());
    try
    {
        CLI::TCancelOperationReq request;
        request.operationHandle = in_handle;
        CLI::TCancelOperationResp reply;
        {
            DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
            GetZevoThriftClientForRequest()->CancelOperation(reply, request);
        }
        CloseOperation(in_handle);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        m_log.LogWarning(NS, CLS, "TidyUpEndedOperation", "The operation could not be cancelled or closed.");
    }
}

void DravoTCLIServiceClient::CloseOperationQuietly(const CLI::TOperationHandle& in_handle)
{
    try
    {
        CloseOperation(in_handle);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        m_log.LogWarning(NS, CLS, "CloseOperationQuietly", "CloseOperation failed.");
    }
}

void DravoTCLIServiceClient::CloseOwnOperationQuietly()
{
    TidyUpScope tidyUp(m_activeBound, m_tidyBound, ConnectionSeconds());
    try
    {
        CloseOwnOperation();
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        m_log.LogWarning(NS, CLS, "CloseOwnOperationQuietly", "CloseOperation failed.");
    }
}

CLI::TCLIServiceClient* DravoTCLIServiceClient::GetZevoThriftClient()
{
    DravoTCLIServiceSession& session = *m_session;
    if (session.m_thriftClient == nullptr)
    {
        CreateZevoThriftClient();
    }
    else if (session.IsBroken() || (m_settings.m_authMech >= 5 && m_settings.m_authMech <= 8 &&
                                    session.m_requestCount > MAX_HTTP_REQUESTS))
    {
        Reconnect();
    }
    return session.m_thriftClient;
}

CLI::TCLIServiceClient* DravoTCLIServiceClient::GetZevoThriftClientForRequest()
{
    CLI::TCLIServiceClient* client = GetZevoThriftClient();
    if (m_session->IsClosedByServer())
    {
        m_log.LogDebug(NS, CLS, "GetZevoThriftClientForRequest",
                       "The server closed the connection; reconnecting before the request.");
        Reconnect();
        client = m_session->m_thriftClient;
    }
    return client;
}

void DravoTCLIServiceClient::CreateZevoThriftClient()
{
    DravoTCLIServiceSession& session = *m_session;
    delete session.m_thriftClient;
    session.m_thriftClient = nullptr;
    session.m_socket.reset();
    if (m_settings.m_authMech >= 5 && m_settings.m_authMech <= 8)
    {
        session.m_thriftClient = m_factory.CreateZS2ThriftClientForHostedZevo(
            session.m_requestCount, &session.m_socket, session.GetSocketWaits());
    }
    else
    {
        session.m_thriftClient =
            m_factory.CreateZS2ThriftClientForNonHostedZevo(&session.m_socket, session.GetSocketWaits());
    }
    session.m_closeSeconds = DravoWaitBound::TidyUpSeconds(ConnectionSeconds());
    session.m_isBroken = false;
    session.GetSocketWaits()->TakeOutOfStep();
    session.m_thriftClient->getInputProtocol()->getTransport()->open();
}

void DravoTCLIServiceClient::Reconnect()
{
    DravoTCLIServiceSession& session = *m_session;
    if (session.m_thriftClient != nullptr)
    {
        try
        {
            std::shared_ptr<apache::thrift::transport::TTransport> transport =
                session.m_thriftClient->getInputProtocol()->getTransport();
            if (transport->isOpen())
            {
                transport->close();
            }
        }
        catch (const TException&)
        {
        }
        delete session.m_thriftClient;
        session.m_thriftClient = nullptr;
    }
    CreateZevoThriftClient();
    session.m_requestCount = 0;
}

CLI::TSessionHandle DravoTCLIServiceClient::GetSessionHandle(bool in_forceNew)
{
    DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
    CLI::TSessionHandle*& sessionHandle = m_session->m_sessionHandle;
    if (sessionHandle != nullptr && !in_forceNew)
    {
        return *sessionHandle;
    }
    const char* fn = "GetSessionHandle";
    m_log.LogDebug(NS, CLS, fn, "Getting new session handle.");
    CLI::TOpenSessionReq request;
    bool sendConfiguration = false;
    if (!m_settings.m_applySspWithQueries)
    {
        m_log.LogDebug(NS, CLS, fn, "Apply SSP via SessionReq configuration field.");
        for (const auto& property : m_settings.m_serverSideProperties)
        {
            request.configuration[property.first] = property.second;
        }
        sendConfiguration = true;
    }
    if (!m_settings.m_delegationUid.empty())
    {
        m_log.LogDebug(NS, CLS, fn, "Applying Delegation UID.");
        request.configuration[PROXY_USER_KEY] = m_settings.m_delegationUid;
        sendConfiguration = true;
    }
    request.__isset.configuration = sendConfiguration;

    CLI::TOpenSessionResp reply;
    GetZevoThriftClientForRequest()->OpenSession(reply, request);
    ThrowOnNotSuccess(reply.status, "OpenSession", m_log);

    CLI::TSessionHandle* handle = new CLI::TSessionHandle(reply.sessionHandle);
    delete sessionHandle;
    sessionHandle = handle;
    // A new session starts in the default database unless its configuration chose another.
    m_session->m_usedSchema = (0 == request.configuration.count(USE_DATABASE_KEY)) ? DEFAULT_DATABASE : "";

    if (m_settings.m_applySspWithQueries)
    {
        m_log.LogDebug(NS, CLS, fn, "Apply SSP with 'Set <key>=<value>' query.");
        for (const auto& property : m_settings.m_serverSideProperties)
        {
            CLI::TExecuteStatementReq setRequest;
            setRequest.sessionHandle = *sessionHandle;
            setRequest.statement = std::string(SET_PREFIX) + property.first + "=" + property.second;
            setRequest.__isset.confOverlay = true;
            setRequest.runAsync = false;
            setRequest.__isset.runAsync = true;
            m_log.LogDebug(NS, CLS, fn, "Apply SSP with query: %s%s=****", SET_PREFIX,
                           property.first.c_str());
            CLI::TExecuteStatementResp setReply;
            GetZevoThriftClientForRequest()->ExecuteStatement(setReply, setRequest);
            CloseOperation(setReply.operationHandle);
        }
    }
    return *sessionHandle;
}

void DravoTCLIServiceClient::Execute(CLI::TExecuteStatementReq& in_request,
                                     CLI::TExecuteStatementResp& out_reply, ExecuteFate& io_fate)
{
    io_fate = EXECUTE_NOT_SENT;
    {
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        CLI::TCLIServiceClient* client = GetZevoThriftClientForRequest();
        client->send_ExecuteStatement(in_request);
        io_fate = EXECUTE_SENT;
        client->recv_ExecuteStatement(out_reply);
        io_fate = EXECUTE_ANSWERED;
    }

    const bool poll =
        out_reply.status.statusCode == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS ||
        (in_request.runAsync && out_reply.status.statusCode == CLI::TStatusCode::SUCCESS_STATUS);
    if (!poll)
    {
        return;
    }

    CLI::TGetOperationStatusReq statusRequest;
    statusRequest.operationHandle = out_reply.operationHandle;
    CLI::TGetOperationStatusResp answer;
    io_fate = EXECUTE_POLLED;
    while (true)
    {
        answer = CLI::TGetOperationStatusResp();
        try
        {
            // The sleep between polls ends with the call's bound: a status that stays RUNNING is
            // polled only until the time-out or a cancel, and the server is then asked to stop.
            m_waitBound.Sleep(m_settings.m_asyncExecPollInterval);
            DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
            GetZevoThriftClient()->GetOperationStatus(answer, statusRequest);
        }
        catch (const ErrorException&)
        {
            if (m_waitBound.GetEnd() != DravoWaitBound::NOT_ENDED)
            {
                TidyUpEndedOperation(statusRequest.operationHandle);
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
    out_reply.status = answer.status;
    if (answer.operationState != CLI::TOperationState::FINISHED_STATE)
    {
        out_reply.status.statusCode = CLI::TStatusCode::ERROR_STATUS;
        out_reply.status.errorMessage =
            "ExecuteStatement finished with operation state: " + OperationStateName(answer.operationState);
        out_reply.status.__isset.errorMessage = true;
    }
}

void DravoTCLIServiceClient::Execute(CLI::TExecuteStatementResp& out_reply, const std::string& in_statement)
{
    LogSignature(m_log, "Execute", "Execute()", "");
    ExecuteFate fate = EXECUTE_NOT_SENT;
    try
    {
        CLI::TExecuteStatementReq request;
        request.sessionHandle = GetSessionHandle(false);
        request.statement = in_statement;
        request.__isset.confOverlay = true;
        request.runAsync = m_settings.m_asyncExecEnabled;
        request.__isset.runAsync = true;

        // A statement is sent again only when it provably never reached the server, and only
        // when it just reads: a statement that changes data, or one the server may have run, is
        // never sent twice.
        const bool onlyReads = IsQuery(in_statement);
        try
        {
            Execute(request, out_reply, fate);
        }
        catch (const TTransportException& e)
        {
            if (fate != EXECUTE_NOT_SENT)
            {
                DravoUtils::ThrowConnectionLost(e.what());
            }
            if (!onlyReads)
            {
                DravoUtils::ThrowConnectionLostNotSent(e.what());
            }
            Execute(request, out_reply, fate);
        }

        // The session is gone and the server said so before running the statement.
        if (fate == EXECUTE_ANSWERED &&
            out_reply.status.statusCode == CLI::TStatusCode::INVALID_HANDLE_STATUS)
        {
            request.sessionHandle = GetSessionHandle(true);
            if (onlyReads)
            {
                Execute(request, out_reply, fate);
            }
        }
        if (out_reply.status.statusCode != CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
        {
            ThrowOnNotSuccess(out_reply.status, "ExecuteStatement", m_log);
        }
        // Without the handle nothing of the statement can be read, polled or closed: that is no
        // statement "without a result set".
        if (!out_reply.__isset.operationHandle)
        {
            ThrowReplyFieldMissing("ExecuteStatement", "operation handle");
        }
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TTransportException& e)
    {
        if (fate == EXECUTE_NOT_SENT)
        {
            DravoUtils::ThrowConnectionLostNotSent(e.what());
        }
        DravoUtils::ThrowConnectionLost(e.what());
    }
    catch (const TException& e)
    {
        ThrowZevoError(e);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ThrowDravoError("DravoExecuteQueryError", {DravoUtils::FromUTF8(in_statement)});
    }
}

void DravoTCLIServiceClient::ExecuteUseDatabaseQuery()
{
    LogSignature(m_log, "ExecuteUseDatabaseQuery", "ExecuteUseDatabaseQuery()", "");
    if (strcasecmp(m_settings.m_schema.c_str(), ZEVO_SYSTEM_SCHEMA) == 0)
    {
        return;
    }
    try
    {
        std::string current;
        {
            DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
            // The session this statement opens starts in the default database unless its
            // configuration chooses another.
            const bool isChosen = !m_settings.m_applySspWithQueries &&
                                  (0 != m_settings.m_serverSideProperties.count(USE_DATABASE_KEY));
            current = (nullptr != m_session->m_sessionHandle) ? m_session->m_usedSchema
                                                              : (isChosen ? std::string() : DEFAULT_DATABASE);
        }
        if (!current.empty() && (current == m_settings.m_schema))
        {
            // The session is in the schema already: asking again changes nothing.
            return;
        }
        CLI::TExecuteStatementResp reply;
        Execute(reply, std::string(USE_KEYWORD) + " " + DravoUtils::QuoteIdentifier(m_settings.m_schema));
        // The use is done: a close the server does not answer does not stop the statement.
        CloseOperationQuietly(reply.operationHandle);
        m_session->m_usedSchema = m_settings.m_schema;
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        ThrowZevoError(e);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ThrowDravoError("DravoExecuteQueryError", {DravoUtils::FromUTF8(m_query)});
    }
}

void DravoTCLIServiceClient::Execute()
{
    LogSignature(m_log, "Execute", "Execute()", "");
    if (m_query.empty())
    {
        ThrowDravoError("DravoExecuteNullQueryError", {});
    }
    DravoWaitBoundScope scope(m_waitBound, StatementSeconds(), StatementKind());
    CloseOwnOperation();
    if (!IsSetStatement(m_query))
    {
        // A "set" reads or changes the session's configuration, whatever its database.
        ExecuteUseDatabaseQuery();
    }
    CLI::TExecuteStatementResp reply;
    if (MayChangeSchema(m_query))
    {
        // Whatever the server makes of it, the session's schema is no longer known.
        m_session->m_usedSchema.clear();
    }
    Execute(reply, m_query);
    m_metadataRequest.operationHandle = reply.operationHandle;
    m_fetchRequest.operationHandle = reply.operationHandle;
    m_hasOpenOperation = true;
    m_isExecuted = true;
}

void DravoTCLIServiceClient::ExecuteAtMostOnce()
{
    LogSignature(m_log, "ExecuteAtMostOnce", "ExecuteAtMostOnce()", "");
    if (!m_isExecuted)
    {
        Execute();
    }
}

void DravoTCLIServiceClient::CloseExecutedOperation()
{
    LogSignature(m_log, "CloseExecutedOperation", "CloseExecutedOperation()", "");
    m_isExecuted = false;
    // The operation is this client's own: once closed here, no later close (the next query, the
    // client's end) may send it again.
    if (!m_hasOpenOperation)
    {
        return;
    }
    m_hasOpenOperation = false;
    const CLI::TOperationHandle handle = m_fetchRequest.operationHandle;
    m_metadataRequest.operationHandle = CLI::TOperationHandle();
    m_fetchRequest.operationHandle = CLI::TOperationHandle();
    DravoWaitBoundScope scope(m_waitBound, DravoWaitBound::TidyUpSeconds(ConnectionSeconds()),
                              DravoWaitBound::CONNECTION_TIMEOUT);
    // The statement itself succeeded; the server ends a session's operations with the session.
    CloseOperationQuietly(handle);
}

bool DravoTCLIServiceClient::IsExecuted()
{
    LogSignature(m_log, "IsExecuted", "IsExecuted()", "");
    return m_isExecuted;
}

void DravoTCLIServiceClient::OnEndOfData()
{
    LogSignature(m_log, "OnEndOfData", "OnEndOfData()", "");
    m_isExecuted = false;
}

void DravoTCLIServiceClient::SetQuery(const std::string& in_query)
{
    LogSignature(m_log, "SetQuery", "SetQuery(const korva_string& in_query)", "");
    // The text may hold the values of bound parameters: only a TRACE log shows it.
    DravoUtils::LogString(&m_log, NS, CLS, "SetQuery", in_query, Support::LOG_TRACE);
    // The previous query's operation is done with; a failure to close it does not stop the next.
    CloseOwnOperationQuietly();
    delete m_resultSetMetadata;
    m_resultSetMetadata = nullptr;
    m_isExecuted = false;
    m_query = in_query;
    m_hasFetchedRows = false;
}

void DravoTCLIServiceClient::TestConnection()
{
    LogSignature(m_log, "TestConnection", "TestConnection()", "");
    // The transport and the session are always opened, also for the environment schema, so that
    // an unreachable server fails the connect.
    try
    {
        GetSessionHandle(false);
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        // Said in the connect's terms: which server, which step, which bound.
        const auto* tls = dynamic_cast<const DravoTSSLSocket*>(m_session->m_socket.get());
        DravoConnectFailure::Throw(e, m_settings, tls != nullptr && tls->IsHandshakeDone());
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ThrowDravoError("DravoExecuteQueryError", {DravoUtils::FromUTF8(m_query)});
    }
    ExecuteUseDatabaseQuery();
}

void DravoTCLIServiceClient::CloseOwnOperation()
{
    if (!m_hasOpenOperation)
    {
        return;
    }
    m_hasOpenOperation = false;
    CloseOperation(m_fetchRequest.operationHandle);
}

void DravoTCLIServiceClient::CloseOperation(const CLI::TOperationHandle& in_handle)
{
    // A close only tidies up: it waits no longer than the connection's time-out, or the bound for
    // tidying up, whatever bound the call it is part of has.
    TidyUpScope tidyUp(m_activeBound, m_tidyBound, ConnectionSeconds());
    try
    {
        CLI::TCloseOperationReq request;
        request.operationHandle = in_handle;
        CLI::TCloseOperationResp reply;
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        GetZevoThriftClientForRequest()->CloseOperation(reply, request);
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        ThrowZevoError(e);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ThrowDravoError("DravoZS2CloseOperationError", {});
    }
}

namespace
{
// Whether a word that changes data or tables stands anywhere in the text outside quoted strings
// and backquoted names: a WITH clause may lead any statement ("WITH q AS (...) INSERT ...").
bool HasChangingWord(const std::string& in_text, size_t in_start)
{
    static const char* const CHANGING_WORDS[] = {"INSERT", "UPDATE", "DELETE",   "MERGE", "CREATE",
                                                 "DROP",   "ALTER",  "TRUNCATE", "LOAD"};
    size_t i = in_start;
    while (i < in_text.size())
    {
        const char c = in_text[i];
        if (c == '\'' || c == '"' || c == '`')
        {
            // Backslash escapes inside strings; a backquote is doubled inside a name.
            for (++i; i < in_text.size() && in_text[i] != c; ++i)
            {
                if (c != '`' && in_text[i] == '\\')
                {
                    ++i;
                }
            }
            ++i;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_')
        {
            ++i;
            continue;
        }
        const size_t begin = i;
        while (i < in_text.size() &&
               (std::isalnum(static_cast<unsigned char>(in_text[i])) || in_text[i] == '_'))
        {
            ++i;
        }
        for (const char* word : CHANGING_WORDS)
        {
            const size_t length = std::char_traits<char>::length(word);
            if (i - begin == length && strncasecmp(in_text.c_str() + begin, word, length) == 0)
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool DravoTCLIServiceClient::IsQuery(const std::string& in_statement)
{
    static const char* const QUERY_KEYWORDS[] = {"SELECT",  "WITH", "SHOW", "DESCRIBE",
                                                 "EXPLAIN", "SET",  "USE"};
    size_t start = 0;
    while (start < in_statement.size() &&
           (std::isspace(static_cast<unsigned char>(in_statement[start])) || in_statement[start] == '('))
    {
        ++start;
    }
    for (const char* keyword : QUERY_KEYWORDS)
    {
        const size_t length = std::char_traits<char>::length(keyword);
        if (in_statement.size() - start < length ||
            strncasecmp(in_statement.c_str() + start, keyword, length) != 0)
        {
            continue;
        }
        const size_t next = start + length;
        if (next < in_statement.size())
        {
            const unsigned char c = static_cast<unsigned char>(in_statement[next]);
            if (std::isalnum(c) || c == '_')
            {
                continue;
            }
        }
        return keyword != QUERY_KEYWORDS[1] || !HasChangingWord(in_statement, next);
    }
    return false;
}

std::string DravoTCLIServiceClient::LogTStatusToString(const CLI::TStatus& in_status)
{
    std::string text = "TStatus.statusCode=" + StatusCodeName(in_status.statusCode);
    text += " TStatus.infoMessages=";
    for (const std::string& message : in_status.infoMessages)
    {
        text += "\"" + message + "\"";
    }
    text += " TStatus.sqlState=" + in_status.sqlState;
    text += " TStatus.errorCode=" + std::to_string(in_status.errorCode);
    text += " TStatus.errorMessage=\"" + in_status.errorMessage + "\"";
    auto flag = [](bool in_set) { return in_set ? "true" : "false"; };
    text += std::string(" TStatus.__isset.errorCode: ") + flag(in_status.__isset.errorCode);
    text += std::string(" TStatus.__isset.errorMessage: ") + flag(in_status.__isset.errorMessage);
    text += std::string(" TStatus.__isset.infoMessages: ") + flag(in_status.__isset.infoMessages);
    text += std::string(" TStatus.__isset.sqlState: ") + flag(in_status.__isset.sqlState);
    return text;
}

void DravoTCLIServiceClient::ThrowOnNotSuccess(const CLI::TStatus& in_status, const std::string& in_operation,
                                               Support::ILogger& in_log)
{
    if (in_status.statusCode == CLI::TStatusCode::SUCCESS_STATUS)
    {
        return;
    }
    const std::string text = LogTStatusToString(in_status);
    in_log.LogDebug(NS, CLS, "ThrowOnNotSuccess", "Zevo operation %s returned non-SUCCESS status: %s",
                    in_operation.c_str(), text.c_str());
    if (!in_status.errorMessage.empty())
    {
        // The server's syntax and semantic errors (its SQL state of class 42) are the
        // application's to mend: 42000 with the server's own words.
        const bool isSyntaxOrAccessError =
            in_status.sqlState.size() == 5 && in_status.sqlState.compare(0, 2, "42") == 0;
        throw ErrorException(isSyntaxOrAccessError ? Support::DIAG_42000 : Support::DIAG_HY000,
                             DRAVO_COMPONENT_ID, korva_wstring("DravoTCLIServiceClientStatusError"),
                             {korva_wstring(std::to_string(in_status.errorCode)),
                              DravoUtils::FromUTF8(in_status.errorMessage)},
                             -1, -1);
    }
    ThrowDravoError("ErrorFromZevoWithEmptyErrorMsg", {DravoUtils::FromUTF8(in_operation + " " + text)});
}

// Fetching and value retrieval.
void DravoTCLIServiceClient::AddSysEnvTableRowTorBuffer(const std::string& in_key,
                                                        const std::string& in_value,
                                                        DravoRowSetBuffer& io_buffer)
{
    CLI::TRow row;
    CLI::TColumnValue value;
    value.stringVal.value = in_key + "=" + in_value;
    value.stringVal.__isset.value = true;
    value.__isset.stringVal = true;
    row.colVals.push_back(value);
    io_buffer.m_fetchResultsResp.results.rows.push_back(row);
}

void DravoTCLIServiceClient::InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request)
{
    out_request.orientation = CLI::TFetchOrientation::FETCH_NEXT;
    out_request.maxRows = static_cast<int64_t>(m_settings.m_rowsFetchedPerBlock);
}

void DravoTCLIServiceClient::InitializeFetchResultsReq(CLI::TFetchResultsReq& out_request,
                                                       const CLI::TOperationHandle& in_handle)
{
    InitializeFetchResultsReq(out_request);
    out_request.operationHandle = in_handle;
}

void DravoTCLIServiceClient::FetchNRowsInternal(DravoRowSetBuffer& io_buffer,
                                                CLI::TFetchResultsReq& in_request, bool in_checkStatus,
                                                bool in_isCompact)
{
    // A reply that leaves its status or row set out must not inherit an earlier one's.
    io_buffer.m_fetchResultsResp.status = CLI::TStatus();
    io_buffer.m_fetchResultsResp.__isset.results = false;
    io_buffer.m_isRowSetMissing = false;
    {
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        CLI::TCLIServiceClient* client = GetZevoThriftClientForRequest();
        client->send_FetchResults(in_request);
        if (in_isCompact)
        {
            io_buffer.m_isCompact = true;
            DravoFetchResultsReader::ReadReply(*client->getInputProtocol(), io_buffer.m_fetchResultsResp,
                                               io_buffer.m_block);
        }
        else
        {
            io_buffer.m_isCompact = false;
            client->recv_FetchResults(io_buffer.m_fetchResultsResp);
        }
    }
    if (in_checkStatus)
    {
        ThrowOnNotSuccess(io_buffer.m_fetchResultsResp.status, "FetchResults", m_log);
    }
    const int code = io_buffer.m_fetchResultsResp.status.statusCode;
    if (code == CLI::TStatusCode::SUCCESS_STATUS || code == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS)
    {
        // A successful FetchResults carries its row set, empty at the end of the data: one without
        // it is not the end, and taking it for one would end the data quietly.
        if (!io_buffer.m_fetchResultsResp.__isset.results)
        {
            io_buffer.m_isRowSetMissing = true;
            if (in_checkStatus)
            {
                ThrowReplyFieldMissing("FetchResults", "row set (results)");
            }
            return;
        }
        io_buffer.m_numRows =
            static_cast<korva_int32>(in_isCompact ? io_buffer.m_block.GetRowCount()
                                                  : io_buffer.m_fetchResultsResp.results.rows.size());
        io_buffer.m_hasRows = io_buffer.m_numRows > 0;
        if (io_buffer.m_hasRows)
        {
            return;
        }
    }
    m_hasFetchedRows = false;
    if (&in_request == &m_fetchRequest)
    {
        CloseOwnOperation();
        return;
    }
    CloseOperation(in_request.operationHandle);
}

void DravoTCLIServiceClient::FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount)
{
    LogSignature(m_log, "FetchNRows",
                 "FetchNRows(std::vector<korva_string>& out_rows, korva_int32 in_numRows)",
                 "in_numRows=\"" + std::to_string(in_rowCount) + "\"");
    io_buffer.m_isFetchSizeTooBig = false;
    io_buffer.m_hasGenericError = false;
    io_buffer.m_error = nullptr;
    io_buffer.m_isConnectionLost = false;
    // Often on the fetch thread, outside any call of the application's: the query time-out
    // bounds each block's wait from the moment it is asked for.
    DravoWaitBoundScope scope(m_waitBound, StatementSeconds(), StatementKind());
    try
    {
        // A fetch is never sent again nor its query run again: the server may have moved past
        // the rows of a lost reply, and running the query anew would give rows twice.
        FetchNRowsInternal(io_buffer, m_fetchRequest, false, true);
        // The end of the data is left for the reader to mark (OnEndOfData): clearing the executed
        // flag here would let a reader still on the last block run the query again.
        if (io_buffer.m_hasRows)
        {
            m_hasFetchedRows = true;
        }
    }
    catch (const sasl::SaslExceedRecBufSizeException&)
    {
        io_buffer.m_isFetchSizeTooBig = true;
    }
    catch (const ErrorException&)
    {
        if (m_waitBound.GetEnd() != DravoWaitBound::NOT_ENDED && m_hasOpenOperation)
        {
            m_hasOpenOperation = false;
            TidyUpEndedOperation(m_fetchRequest.operationHandle);
        }
        io_buffer.m_error = std::current_exception();
    }
    catch (const TTransportException& e)
    {
        io_buffer.m_isConnectionLost = true;
        io_buffer.m_errorMessage = e.what();
    }
    catch (const apache::thrift::protocol::TProtocolException& e)
    {
        // A reply that cannot be read leaves the connection out of step: it is broken.
        io_buffer.m_isConnectionLost = true;
        io_buffer.m_errorMessage = e.what();
    }
    catch (const TException& e)
    {
        CLI::TStatus& status = io_buffer.m_fetchResultsResp.status;
        if (status.statusCode == CLI::TStatusCode::SUCCESS_STATUS ||
            (status.statusCode == CLI::TStatusCode::SUCCESS_WITH_INFO_STATUS && !io_buffer.m_hasRows))
        {
            status.statusCode = CLI::TStatusCode::ERROR_STATUS;
            status.errorMessage = e.what();
            status.__isset.errorMessage = true;
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        io_buffer.m_hasGenericError = true;
    }
}

void DravoTCLIServiceClient::ThrowOnFetchFailure(DravoRowSetBuffer& io_buffer)
{
    if (io_buffer.m_isFetchSizeTooBig)
    {
        ThrowDravoError("DravoFetchSizeTooBig", {});
    }
    if (io_buffer.m_error)
    {
        std::rethrow_exception(io_buffer.m_error);
    }
    if (io_buffer.m_isConnectionLost)
    {
        DravoUtils::ThrowConnectionLost(io_buffer.m_errorMessage);
    }
    ThrowOnNotSuccess(io_buffer.m_fetchResultsResp.status, "FetchResults", m_log);
    if (io_buffer.m_isRowSetMissing)
    {
        ThrowReplyFieldMissing("FetchResults", "row set (results)");
    }
    if (io_buffer.m_hasGenericError)
    {
        ThrowDravoError("DravoGenericFetchError", {});
    }
}

bool DravoTCLIServiceClient::IsRowParsingRequired()
{
    return false;
}

void DravoTCLIServiceClient::ParseCurrentRow(DravoResultSetCurrentRowContext& io_context,
                                             bool in_isKeyValueRow)
{
    if (!in_isKeyValueRow)
    {
        return;
    }
    static const char* const NULL_MARKER = "NULL";
    std::vector<CLI::TColumnValue>& values = KeyValueRow(io_context);
    // A server's row without any value reads as an empty key without a value.
    if (values.empty())
    {
        values.emplace_back();
    }
    values.emplace_back();
    CLI::TColumnValue& key = values[values.size() - 2];
    CLI::TColumnValue& value = values.back();

    const std::string text = key.stringVal.value;
    const korva_uint32 count = io_context.m_columnCount;
    io_context.m_columnStarts.assign(count, NULL_MARKER);
    io_context.m_columnLengths.assign(count, 4);
    std::vector<std::string> pieces;
    size_t pieceStart = 0;
    size_t position = 0;
    for (; position < text.size() && pieces.size() < count; ++position)
    {
        if (text[position] == '=')
        {
            pieces.push_back(text.substr(pieceStart, position - pieceStart));
            pieceStart = position + 1;
        }
    }
    if (position >= text.size() && pieces.size() < count)
    {
        pieces.push_back(text.substr(std::min(pieceStart, text.size())));
    }

    // The pieces are kept in the values themselves, which the starts then point into.
    auto setPiece = [&](CLI::TColumnValue& io_value, size_t in_index)
    {
        io_value.__isset.stringVal = true;
        if (in_index >= pieces.size())
        {
            io_value.stringVal.__isset.value = false;
            io_value.stringVal.value.clear();
            return;
        }
        io_value.stringVal.value = pieces[in_index];
        io_value.stringVal.__isset.value = true;
        if (in_index < count)
        {
            io_context.m_columnStarts[in_index] = io_value.stringVal.value.data();
            io_context.m_columnLengths[in_index] = static_cast<korva_uint32>(io_value.stringVal.value.size());
        }
    };
    setPiece(value, 1);
    setPiece(key, 0);
}

void DravoTCLIServiceClient::CoerceToNumericVal(const CLI::TColumnValue& in_value, double& out_value,
                                                bool& out_isSet)
{
    DravoRetrievalCell::Of(in_value).ToNumber(out_value, out_isSet);
}

void DravoTCLIServiceClient::CoerceToStringVal(CLI::TColumnValue& io_value)
{
    io_value.stringVal.__isset.value = false;
    std::string text;
    if (DravoRetrievalCell::Of(io_value).ToText(text))
    {
        io_value.stringVal.value = text;
        io_value.stringVal.__isset.value = true;
    }
}

Support::IWarningListener& DravoTCLIServiceClient::RetrievalListener()
{
    return (m_statementWarningListener != nullptr) ? *m_statementWarningListener : m_warningListener;
}

void DravoTCLIServiceClient::PostWarning(const char* in_key, const std::vector<korva_wstring>& in_params,
                                         korva_int32 in_row, korva_int32 in_column)
{
    Support::IWarningListener& listener =
        (m_statementWarningListener != nullptr) ? *m_statementWarningListener : m_warningListener;
    listener.PostWarning(Support::DIAG_01000, DRAVO_COMPONENT_ID, korva_wstring(in_key), in_params, in_row,
                         in_column);
}

std::vector<CLI::TColumnValue>&
DravoTCLIServiceClient::KeyValueRow(DravoResultSetCurrentRowContext& io_context)
{
    DravoRowSetBuffer& buffer = *io_context.m_currentBuffer;
    if (!buffer.m_isCompact)
    {
        return buffer.m_fetchResultsResp.results.rows[io_context.m_currentRow].colVals;
    }
    // A compact row cannot grow a value: the row is split in a copy of its own.
    std::vector<CLI::TColumnValue>& values = io_context.m_keyValueRow;
    values.clear();
    size_t count = 0;
    const DravoCompactCell* cells =
        buffer.m_block.GetRow(static_cast<size_t>(io_context.m_currentRow), count);
    for (size_t i = 0; i < count; ++i)
    {
        const DravoRetrievalCell cell = DravoRetrievalCell::Of(buffer.m_block, cells[i]);
        values.emplace_back();
        CLI::TStringValue& text = values.back().stringVal;
        values.back().__isset.stringVal = true;
        if (cell.m_kind == DravoCellKind::STRING)
        {
            text.__isset.value = cell.m_hasValue;
            text.value.assign(cell.m_text, cell.m_textLength);
        }
        else
        {
            text.__isset.value = cell.ToText(text.value);
        }
    }
    io_context.m_keyValueBuffer = &buffer;
    io_context.m_keyValueRowNumber = io_context.m_currentRow;
    return values;
}

bool DravoTCLIServiceClient::RetrieveData(korva_int32 in_row, korva_int16 in_column,
                                          Support::SqlData* io_data, korva_int32 in_offset,
                                          korva_int32 in_maxSize, DravoResultSetCurrentRowContext& io_context)
{
    const DravoRowSetBuffer& buffer = *io_context.m_currentBuffer;
    const CLI::TColumnValue* values = nullptr;
    const DravoCompactCell* cells = nullptr;
    size_t count = 0;
    if (!buffer.m_isCompact)
    {
        const std::vector<CLI::TColumnValue>& row =
            buffer.m_fetchResultsResp.results.rows[io_context.m_currentRow].colVals;
        values = row.data();
        count = row.size();
    }
    else if (io_context.m_keyValueBuffer == &buffer &&
             io_context.m_keyValueRowNumber == io_context.m_currentRow)
    {
        values = io_context.m_keyValueRow.data();
        count = io_context.m_keyValueRow.size();
    }
    else
    {
        cells = buffer.m_block.GetRow(static_cast<size_t>(io_context.m_currentRow), count);
    }
    // A server may send a row with fewer values than its result has columns; the missing value is
    // an error, never a read past the row.
    if (in_column < 0 || static_cast<size_t>(in_column) >= count)
    {
        ThrowDravoError("DravoRowTooShort", {korva_wstring(std::to_string(count)),
                                             korva_wstring(std::to_string(io_context.m_columnCount))});
    }
    DravoRetrievalCell cell = (cells != nullptr) ? DravoRetrievalCell::Of(buffer.m_block, cells[in_column])
                                                 : DravoRetrievalCell::Of(values[in_column]);
    const size_t column = static_cast<size_t>(in_column);
    const Support::TDWType type = io_context.m_columnTypes[column];
    std::vector<DravoColumnReader>& readers = io_context.m_columnReaders;
    if (readers.size() <= column)
    {
        // A column not read yet holds the reader of no type, which raises if ever called.
        readers.resize(column + 1, ChooseDravoColumnReader(Support::TDW_SQL_NOTYPE));
    }
    if (readers[column].m_type != type)
    {
        readers[column] = ChooseDravoColumnReader(type);
    }
    DravoCellRead read{cell,
                       *io_data,
                       in_offset,
                       in_maxSize,
                       io_context,
                       in_row,
                       in_column,
                       RetrievalListener(),
                       static_cast<korva_int16>(m_settings.m_decimalColumnScale)};
    return readers[column].m_read(read);
}

// Result-set metadata and catalog calls.

// TIMESTAMP_TYPE takes the ODBC 2.x code, which the type-metadata factory reads as the timestamp
// type.
const std::map<int, korva_int16> DravoTCLIServiceClient::ZEVO_TYPE_TO_SQL_TYPE_MAP = {
    {CLI::TTypeId::BOOLEAN_TYPE, SQL_BIT},         {CLI::TTypeId::TINYINT_TYPE, SQL_TINYINT},
    {CLI::TTypeId::SMALLINT_TYPE, SQL_SMALLINT},   {CLI::TTypeId::INT_TYPE, SQL_INTEGER},
    {CLI::TTypeId::BIGINT_TYPE, SQL_BIGINT},       {CLI::TTypeId::FLOAT_TYPE, SQL_REAL},
    {CLI::TTypeId::DOUBLE_TYPE, SQL_DOUBLE},       {CLI::TTypeId::STRING_TYPE, SQL_VARCHAR},
    {CLI::TTypeId::TIMESTAMP_TYPE, SQL_TIMESTAMP}, {CLI::TTypeId::BINARY_TYPE, SQL_VARBINARY},
    {CLI::TTypeId::DECIMAL_TYPE, SQL_DECIMAL}};

namespace
{
// The type codes of java.sql.Types, which the server's GetColumns reports.
enum JdbcType : int
{
    JDBC_BIT = -7,
    JDBC_TINYINT = -6,
    JDBC_BIGINT = -5,
    JDBC_LONGVARBINARY = -4,
    JDBC_VARBINARY = -3,
    JDBC_BINARY = -2,
    JDBC_DECIMAL = 3,
    JDBC_INTEGER = 4,
    JDBC_SMALLINT = 5,
    JDBC_FLOAT = 6,
    JDBC_REAL = 7,
    JDBC_DOUBLE = 8,
    JDBC_BOOLEAN = 16,
    JDBC_DATE = 91,
    JDBC_TIME = 92,
    JDBC_TIMESTAMP = 93,
    JDBC_BLOB = 2004
};
} // namespace

const std::map<int, korva_int16> DravoTCLIServiceClient::JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP = {
    {JDBC_BIT, SQL_BIT},
    {JDBC_TINYINT, SQL_TINYINT},
    {JDBC_BIGINT, SQL_BIGINT},
    {JDBC_LONGVARBINARY, SQL_VARBINARY},
    {JDBC_VARBINARY, SQL_VARBINARY},
    {JDBC_BINARY, SQL_VARBINARY},
    {JDBC_DECIMAL, SQL_DECIMAL},
    {JDBC_INTEGER, SQL_INTEGER},
    {JDBC_SMALLINT, SQL_SMALLINT},
    {JDBC_FLOAT, SQL_REAL},
    {JDBC_REAL, SQL_REAL},
    {JDBC_DOUBLE, SQL_DOUBLE},
    {JDBC_BOOLEAN, SQL_BIT},
    {JDBC_DATE, SQL_TYPE_TIMESTAMP},
    {JDBC_TIME, SQL_TYPE_TIMESTAMP},
    {JDBC_TIMESTAMP, SQL_TYPE_TIMESTAMP},
    {JDBC_BLOB, SQL_VARBINARY}};

namespace
{
korva_int16 Lookup(const std::map<int, korva_int16>& in_map, int in_code)
{
    auto it = in_map.find(in_code);
    return (it == in_map.end()) ? SQL_VARCHAR : it->second;
}

// A numeric type qualifier's value; -1 when the server sent none.
korva_int32 QualifierValue(const CLI::TTypeQualifiers& in_qualifiers, const std::string& in_name)
{
    auto it = in_qualifiers.qualifiers.find(in_name);
    if ((it == in_qualifiers.qualifiers.end()) || !it->second.__isset.i32Value)
    {
        return -1;
    }
    return it->second.i32Value;
}
} // namespace

CLI::TGetResultSetMetadataResp* DravoTCLIServiceClient::GetZevoResultSetSchem()
{
    if (!m_isExecuted)
    {
        return nullptr;
    }
    if (m_resultSetMetadata != nullptr)
    {
        return m_resultSetMetadata;
    }
    m_resultSetMetadata = new CLI::TGetResultSetMetadataResp();
    // Asking for the columns only reads: it may be asked again on a new connection. The query
    // itself never runs again for them.
    try
    {
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        GetZevoThriftClientForRequest()->GetResultSetMetadata(*m_resultSetMetadata, m_metadataRequest);
    }
    catch (const TTransportException&)
    {
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        *m_resultSetMetadata = CLI::TGetResultSetMetadataResp();
        GetZevoThriftClient()->GetResultSetMetadata(*m_resultSetMetadata, m_metadataRequest);
    }
    if (m_resultSetMetadata->status.statusCode != CLI::TStatusCode::SUCCESS_STATUS)
    {
        CLI::TStatus status = m_resultSetMetadata->status;
        delete m_resultSetMetadata;
        m_resultSetMetadata = nullptr;
        ThrowOnNotSuccess(status, "GetResultSetMetadata", m_log);
    }
    return m_resultSetMetadata;
}

void DravoTCLIServiceClient::AppendResultColumns(const CLI::TTableSchema& in_schema,
                                                 const DravoSettings& in_settings,
                                                 DSI::DSIResultSetColumns& io_columns)
{
    for (const CLI::TColumnDesc& column : in_schema.columns)
    {
        korva_int16 sqlType = SQL_VARCHAR;
        korva_int32 precision = -1;
        korva_int32 scale = -1;
        if (!column.typeDesc.types.empty() && column.typeDesc.types.front().__isset.primitiveEntry)
        {
            const CLI::TPrimitiveTypeEntry& entry = column.typeDesc.types.front().primitiveEntry;
            const int typeId = entry.type;
            // A type the protocol knows but the driver has no SQL type for reads as VARCHAR; a
            // number the protocol does not define at all is not a type.
            if (CLI::_TTypeId_VALUES_TO_NAMES.count(typeId) == 0)
            {
                ThrowDravoError("DravoUnknownColumnTypeId", {DravoUtils::FromUTF8(column.columnName),
                                                             korva_wstring(std::to_string(typeId))});
            }
            sqlType = Lookup(ZEVO_TYPE_TO_SQL_TYPE_MAP, typeId);
            if (entry.__isset.typeQualifiers)
            {
                precision = QualifierValue(entry.typeQualifiers, CLI::g_TCLIService_constants.PRECISION);
                scale = QualifierValue(entry.typeQualifiers, CLI::g_TCLIService_constants.SCALE);
            }
        }
        io_columns.AddColumn(DravoZevoResultSetUtilities::CreateResultSetColumn(
                                 DRAVO_CATALOG, in_settings.m_schema, RESULT_SET_TABLE, column.columnName,
                                 sqlType, in_settings, precision, scale)
                                 .Detach());
    }
}

void DravoTCLIServiceClient::GetResultSetSchema(DSI::DSIResultSetColumns& io_columns)
{
    LogSignature(m_log, "GetResultSetSchema", "GetResultSetSchema()", "");
    DravoWaitBoundScope scope(m_waitBound, StatementSeconds(), StatementKind());
    try
    {
        if (!m_settings.m_asyncExecEnabled && !m_metadataRequest.operationHandle.hasResultSet)
        {
            return;
        }
        CLI::TGetResultSetMetadataResp* metadata = GetZevoResultSetSchem();
        if (metadata == nullptr)
        {
            return;
        }
        AppendResultColumns(metadata->schema, m_settings, io_columns);
    }
    catch (const ErrorException&)
    {
        if (m_waitBound.GetEnd() != DravoWaitBound::NOT_ENDED && m_hasOpenOperation)
        {
            m_hasOpenOperation = false;
            TidyUpEndedOperation(m_fetchRequest.operationHandle);
        }
        throw;
    }
    catch (const TException& e)
    {
        ThrowStatementPhaseError(e);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ThrowDravoError("DravoGetRSSchemaError", {});
    }
}

namespace
{
// The text of a catalog row's cell; empty when the server left it out.
std::string CatalogCell(const CLI::TRow& in_row, size_t in_position)
{
    return (in_position < in_row.colVals.size() && in_row.colVals[in_position].stringVal.__isset.value)
               ? in_row.colVals[in_position].stringVal.value
               : std::string();
}

// The JDBC type code of a GetColumns row (VARCHAR when the server left it out).
int CatalogJdbcType(const CLI::TRow& in_row)
{
    return (in_row.colVals.size() > 4 && in_row.colVals[4].i32Val.__isset.value)
               ? in_row.colVals[4].i32Val.value
               : 12;
}

// An integer cell of a catalog row, -1 when the server left it out (NULL or no such cell).
korva_int32 CatalogInteger(const CLI::TRow& in_row, size_t in_position)
{
    if (in_position >= in_row.colVals.size())
    {
        return -1;
    }
    const CLI::TColumnValue& cell = in_row.colVals[in_position];
    if (cell.i32Val.__isset.value)
    {
        return cell.i32Val.value;
    }
    if (cell.i16Val.__isset.value)
    {
        return cell.i16Val.value;
    }
    return -1;
}

// A GetColumns row's column as the driver describes it: a decimal with the COLUMN_SIZE and
// DECIMAL_DIGITS the server sends (the settings stand in where it sends none).
AutoPtr<DSI::DSIResultSetColumn> CatalogColumn(const CLI::TRow& in_row, korva_int16 in_sqlType,
                                               const std::string& in_catalog, const std::string& in_schema,
                                               const std::string& in_table, const DravoSettings& in_settings)
{
    return DravoZevoResultSetUtilities::CreateResultSetColumn(
        in_catalog, in_schema, in_table, CatalogCell(in_row, 3), in_sqlType, in_settings,
        CatalogInteger(in_row, 6), CatalogInteger(in_row, 8));
}

// Whether a row's name is the one asked for: the server matches the escaped name without regard
// to case; a row that leaves the name out is taken as the server's answer to the request.
bool IsNamed(const std::string& in_cell, const std::string& in_name)
{
    return in_cell.empty() || (0 == strcasecmp(in_cell.c_str(), in_name.c_str()));
}
} // namespace

void DravoTCLIServiceClient::VisitCatalogRows(const CLI::TOperationHandle& in_handle,
                                              const std::function<void(const CLI::TRow&)>& in_visit)
{
    CLI::TFetchResultsReq request;
    InitializeFetchResultsReq(request, in_handle);
    DravoRowSetBuffer buffer;
    FetchNRowsInternal(buffer, request, true, false);
    while (buffer.m_hasRows)
    {
        for (const CLI::TRow& row : buffer.m_fetchResultsResp.results.rows)
        {
            in_visit(row);
        }
        FetchNRowsInternal(buffer, request, true, false);
    }
}

void DravoTCLIServiceClient::FetchEntireStringColumn(const CLI::TOperationHandle& in_handle,
                                                     size_t in_position, std::vector<std::string>& out_values)
{
    out_values.clear();
    VisitCatalogRows(in_handle, [&out_values, in_position](const CLI::TRow& in_row)
                     { out_values.push_back(CatalogCell(in_row, in_position)); });
}

template <typename Request, typename Reply>
void DravoTCLIServiceClient::CallCatalog(Request& io_request, Reply& out_reply,
                                         void (CLI::TCLIServiceClient::*in_call)(Reply&, const Request&),
                                         const char* in_operation)
{
    // A catalog request only reads: it may be sent again on a new connection or in a new session.
    io_request.sessionHandle = GetSessionHandle(false);
    try
    {
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        (GetZevoThriftClientForRequest()->*in_call)(out_reply, io_request);
    }
    catch (const TTransportException&)
    {
        DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
        out_reply = Reply();
        (GetZevoThriftClient()->*in_call)(out_reply, io_request);
    }
    if (out_reply.status.statusCode != CLI::TStatusCode::SUCCESS_STATUS)
    {
        io_request.sessionHandle = GetSessionHandle(true);
        out_reply = Reply();
        {
            DravoTCLIServiceExchange exchange(*m_session, *m_activeBound);
            (GetZevoThriftClientForRequest()->*in_call)(out_reply, io_request);
        }
        ThrowOnNotSuccess(out_reply.status, in_operation, m_log);
    }
}

template <typename Request>
void DravoTCLIServiceClient::RunCatalogRequest(const char* in_key,
                                               const std::vector<korva_wstring>& in_params,
                                               Request in_request)
{
    DravoWaitBoundScope scope(m_waitBound, ConnectionSeconds(), DravoWaitBound::CONNECTION_TIMEOUT);
    try
    {
        in_request();
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        ThrowStatementPhaseError(e);
    }
    catch (const abi::__forced_unwind&)
    {
        // A thread cancelled inside the request unwinds on.
        throw;
    }
    catch (...)
    {
        ThrowDravoError(in_key, in_params);
    }
}

void DravoTCLIServiceClient::GetSchemaNames(std::vector<std::string>& io_names)
{
    LogSignature(m_log, "GetAllDatabases", "GetAllDatabases(std::vector<korva_string>& out_databases)", "");
    RunCatalogRequest("DravoGetSchemaNamesError", {},
                      [&]
                      {
                          CLI::TGetSchemasReq request;
                          CLI::TGetSchemasResp reply;
                          CallCatalog(request, reply, &CLI::TCLIServiceClient::GetSchemas, "GetSchemas");
                          FetchEntireStringColumn(reply.operationHandle, 0, io_names);
                      });
}

void DravoTCLIServiceClient::GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    LogSignature(
        m_log, "GetAllTablesOfDatabase",
        "GetAllTablesOfDatabase(std::vector<korva_string>& out_tables, const korva_string& in_database)",
        "in_schemaName=\"" + in_schema + "\"");
    RunCatalogRequest("DravoGetTableNamesError", {DravoUtils::FromUTF8(in_schema)},
                      [&]
                      {
                          // The request takes a pattern: the schema's own name is escaped, so that a '_' in
                          // it matches only itself.
                          CLI::TGetTablesReq request;
                          request.schemaName = DravoUtils::EscapeCatalogPattern(in_schema);
                          request.__isset.schemaName = true;
                          CLI::TGetTablesResp reply;
                          CallCatalog(request, reply, &CLI::TCLIServiceClient::GetTables, "GetTables");
                          io_names.clear();
                          VisitCatalogRows(reply.operationHandle,
                                           [&io_names, &in_schema](const CLI::TRow& in_row)
                                           {
                                               if (IsNamed(CatalogCell(in_row, 1), in_schema))
                                               {
                                                   io_names.push_back(CatalogCell(in_row, 2));
                                               }
                                           });
                      });
}

bool DravoTCLIServiceClient::GetTablesMatching(std::vector<DravoTableName>& io_tables,
                                               const std::string& in_schemaPattern,
                                               const std::string& in_tablePattern)
{
    LogSignature(m_log, "GetTablesMatching",
                 "GetTablesMatching(std::vector<DravoTableName>& io_tables, const std::string& "
                 "in_schemaPattern, const std::string& in_tablePattern)",
                 "in_schemaPattern=\"" + in_schemaPattern + "\" in_tablePattern=\"" + in_tablePattern + "\"");
    RunCatalogRequest(
        "DravoGetTableNamesError", {DravoUtils::FromUTF8(in_schemaPattern)},
        [&]
        {
            CLI::TGetTablesReq request;
            request.schemaName = in_schemaPattern;
            request.__isset.schemaName = true;
            request.tableName = in_tablePattern;
            request.__isset.tableName = true;
            CLI::TGetTablesResp reply;
            CallCatalog(request, reply, &CLI::TCLIServiceClient::GetTables, "GetTables");
            VisitCatalogRows(
                reply.operationHandle,
                [&io_tables](const CLI::TRow& in_row) {
                    io_tables.push_back(DravoTableName{CatalogCell(in_row, 1), CatalogCell(in_row, 2)});
                });
        });
    return true;
}

void DravoTCLIServiceClient::VisitColumnRows(const std::string& in_schemaPattern,
                                             const std::string& in_tablePattern,
                                             const std::function<void(const CLI::TRow&)>& in_visit)
{
    CLI::TGetColumnsReq request;
    request.schemaName = in_schemaPattern;
    request.__isset.schemaName = true;
    request.tableName = in_tablePattern;
    request.__isset.tableName = true;
    CLI::TGetColumnsResp reply;
    CallCatalog(request, reply, &CLI::TCLIServiceClient::GetColumns, "GetColumns");
    VisitCatalogRows(reply.operationHandle, in_visit);
}

void DravoTCLIServiceClient::GetTableSchema(DSI::DSIResultSetColumns& io_columns,
                                            const std::string& in_catalog, const std::string& in_schema,
                                            const std::string& in_table)
{
    LogSignature(m_log, "GetTableSchema",
                 "GetTableSchema(ZevoTableSchema& out_tableSchema, const korva_string& in_dbName, const "
                 "korva_string& in_tableName)",
                 "in_dbName=\"" + in_schema + "\" in_tableName=\"" + in_table + "\"");
    if (strcasecmp(in_schema.c_str(), ZEVO_SYSTEM_SCHEMA) == 0 &&
        strcasecmp(in_table.c_str(), ZEVO_SYSTEM_SCHEMA) == 0)
    {
        for (const char* name : {"ENVKEY", "ENVVALUE"})
        {
            io_columns.AddColumn(DravoZevoResultSetUtilities::CreateResultSetColumn(
                                     in_catalog, in_schema, in_table, name, 12, m_settings)
                                     .Detach());
        }
        return;
    }
    RunCatalogRequest(
        "DravoGetTableSchemaError", {DravoUtils::FromUTF8(in_schema), DravoUtils::FromUTF8(in_table)},
        [&]
        {
            // The names go as patterns with their '_' and '%' escaped, and only the rows of this very
            // table are kept: "a_b" must not take the columns of "axb".
            VisitColumnRows(
                DravoUtils::EscapeCatalogPattern(in_schema), DravoUtils::EscapeCatalogPattern(in_table),
                [&](const CLI::TRow& in_row)
                {
                    if (!IsNamed(CatalogCell(in_row, 1), in_schema) ||
                        !IsNamed(CatalogCell(in_row, 2), in_table))
                    {
                        return;
                    }
                    io_columns.AddColumn(
                        CatalogColumn(in_row,
                                      Lookup(JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP, CatalogJdbcType(in_row)),
                                      in_catalog, in_schema, in_table, m_settings)
                            .Detach());
                });
        });
}

bool DravoTCLIServiceClient::GetColumnsMatching(std::vector<DravoTableColumns>& io_tables,
                                                const std::string& in_catalog,
                                                const std::string& in_schemaPattern,
                                                const std::string& in_tablePattern)
{
    LogSignature(m_log, "GetColumnsMatching",
                 "GetColumnsMatching(std::vector<DravoTableColumns>& io_tables, const std::string& "
                 "in_catalog, const std::string& in_schemaPattern, const std::string& in_tablePattern)",
                 "in_schemaPattern=\"" + in_schemaPattern + "\" in_tablePattern=\"" + in_tablePattern + "\"");
    RunCatalogRequest(
        "DravoGetTableSchemaError",
        {DravoUtils::FromUTF8(in_schemaPattern), DravoUtils::FromUTF8(in_tablePattern)},
        [&]
        {
            // A server sends a table's columns together; the index keeps one entry per table even
            // when it does not.
            std::map<std::pair<std::string, std::string>, size_t> index;
            VisitColumnRows(
                in_schemaPattern, in_tablePattern,
                [&](const CLI::TRow& in_row)
                {
                    const std::string schema = CatalogCell(in_row, 1);
                    const std::string table = CatalogCell(in_row, 2);
                    auto found = index.emplace(std::make_pair(schema, table), io_tables.size());
                    if (found.second)
                    {
                        io_tables.push_back(
                            DravoTableColumns{schema, table, std::make_unique<DSI::DSIResultSetColumns>()});
                    }
                    io_tables[found.first->second].m_columns->AddColumn(
                        CatalogColumn(in_row,
                                      Lookup(JDBC_SQL_TYPE_TO_ODBC_SQL_TYPE_MAP, CatalogJdbcType(in_row)),
                                      in_catalog, schema, table, m_settings)
                            .Detach());
                });
        });
    return true;
}

const std::vector<std::string>& DravoTCLIServiceClient::GetFunctions()
{
    m_log.LogFunctionEntrance(NS, CLS, "GetFunctions");
    if (m_hasFunctions)
    {
        return m_functionNames;
    }
    RunCatalogRequest("DravoGetSchemaNamesError", {},
                      [&]
                      {
                          CLI::TExecuteStatementResp reply;
                          Execute(reply, SHOW_FUNCTIONS);
                          FetchEntireStringColumn(reply.operationHandle, 0, m_functionNames);
                          std::sort(m_functionNames.begin(), m_functionNames.end());
                          m_hasFunctions = true;
                      });
    return m_functionNames;
}
} // namespace Dravo
} // namespace Korva
