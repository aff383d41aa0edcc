#include "zevo/ZevoClient/DravoTCLIServiceClient.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/DataEngine/DravoRowSetBuffer.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/DravoZevoClientFactory.h"

#include <thrift/Thrift.h>
#include <thrift/transport/TTransportException.h>

#include <chrono>
#include <strings.h>
#include <thread>

namespace Korva
{
namespace Dravo
{
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTCLIServiceClient";
const char* const USE_KEYWORD = "use";
const char* const ZEVO_SYSTEM_SCHEMA = "ZEVO_SYSTEM";
const char* const SET_PREFIX = "set ";
const char* const PROXY_USER_KEY = "zevo.server2.proxy.user";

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
bool IsFinalState(CLI::TOperationState::type in_state)
{
    return in_state != CLI::TOperationState::INITIALIZED_STATE &&
           in_state != CLI::TOperationState::RUNNING_STATE && in_state != CLI::TOperationState::PENDING_STATE;
}

[[noreturn]] void ThrowDravoError(const char* in_key, const std::vector<korva_wstring>& in_params)
{
    throw ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID, korva_wstring(in_key), in_params, -1, -1);
}

[[noreturn]] void ThrowZevoError(const TException& in_exception)
{
    ThrowDravoError("DravoZevoError", {DravoUtils::FromUTF8(in_exception.what())});
}

// A statement that may have run on the server is never sent twice unless it only reads.
[[noreturn]] void ThrowConnectionLost(const TException& in_exception)
{
    throw ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID, korva_wstring("DravoConnectionLost"),
                         std::vector<korva_wstring>{DravoUtils::FromUTF8(in_exception.what())}, -1, -1);
}

void LogSignature(Support::ILogger& in_log, const char* in_function, const std::string& in_signature,
                  const std::string& in_arguments)
{
    in_log.LogFunctionEntrance(NS, CLS, in_function);
    DravoUtils::LogString(&in_log, NS, CLS, in_function, in_signature + in_arguments, Support::LOG_DEBUG);
}
} // namespace

DravoTCLIServiceClient::DravoTCLIServiceClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                               Support::IWarningListener& in_warningListener,
                                               Support::IWarningListener* in_statementWarningListener,
                                               DravoZevoClientFactory& in_factory)
    : m_log(in_log), m_settings(in_settings), m_warningListener(in_warningListener),
      m_statementWarningListener(in_statementWarningListener), m_factory(in_factory), m_isExecuted(false),
      m_hasFetchedRows(false), m_hasFunctions(false), m_thriftClient(nullptr), m_resultSetMetadata(nullptr),
      m_sessionHandle(nullptr), m_requestCount(0)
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
        if (m_sessionHandle != nullptr)
        {
            CLI::TCloseSessionReq request;
            request.sessionHandle = *m_sessionHandle;
            CLI::TCloseSessionResp reply;
            GetZevoThriftClient()->CloseSession(reply, request);
        }
    }
    catch (...)
    {
    }
    try
    {
        if (m_thriftClient != nullptr)
        {
            m_thriftClient->getInputProtocol()->getTransport()->close();
        }
    }
    catch (...)
    {
    }
    delete m_sessionHandle;
    delete m_resultSetMetadata;
    delete m_thriftClient;
}

CLI::TCLIServiceClient* DravoTCLIServiceClient::GetZevoThriftClient()
{
    if (m_thriftClient == nullptr)
    {
        CreateZevoThriftClient();
    }
    else if (m_settings.m_authMech >= 5 && m_settings.m_authMech <= 8 && m_requestCount > MAX_HTTP_REQUESTS)
    {
        Reconnect();
    }
    return m_thriftClient;
}

void DravoTCLIServiceClient::CreateZevoThriftClient()
{
    delete m_thriftClient;
    m_thriftClient = nullptr;
    if (m_settings.m_authMech >= 5 && m_settings.m_authMech <= 8)
    {
        m_thriftClient = m_factory.CreateHS2ThriftClientForHDInsight(m_requestCount);
    }
    else
    {
        m_thriftClient = m_factory.CreateHS2ThriftClientForNonHDInsight();
    }
    m_thriftClient->getInputProtocol()->getTransport()->open();
}

void DravoTCLIServiceClient::Reconnect()
{
    if (m_thriftClient != nullptr)
    {
        try
        {
            std::shared_ptr<apache::thrift::transport::TTransport> transport =
                m_thriftClient->getInputProtocol()->getTransport();
            if (transport->isOpen())
            {
                transport->close();
            }
        }
        catch (const TException&)
        {
        }
        delete m_thriftClient;
        m_thriftClient = nullptr;
    }
    CreateZevoThriftClient();
    m_requestCount = 0;
}

const CLI::TSessionHandle& DravoTCLIServiceClient::GetSessionHandle(bool in_forceNew)
{
    if (m_sessionHandle != nullptr && !in_forceNew)
    {
        return *m_sessionHandle;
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
        m_log.LogDebug(NS, CLS, fn, "Applying Delegation UID: %s", m_settings.m_delegationUid.c_str());
        request.configuration[PROXY_USER_KEY] = m_settings.m_delegationUid;
        sendConfiguration = true;
    }
    request.__isset.configuration = sendConfiguration;

    CLI::TOpenSessionResp reply;
    GetZevoThriftClient()->OpenSession(reply, request);
    ThrowOnNotSuccess(reply.status, "OpenSession", m_log);

    CLI::TSessionHandle* handle = new CLI::TSessionHandle(reply.sessionHandle);
    delete m_sessionHandle;
    m_sessionHandle = handle;

    if (m_settings.m_applySspWithQueries)
    {
        m_log.LogDebug(NS, CLS, fn, "Apply SSP with 'Set <key>=<value>' query.");
        for (const auto& property : m_settings.m_serverSideProperties)
        {
            CLI::TExecuteStatementReq setRequest;
            setRequest.sessionHandle = *m_sessionHandle;
            setRequest.statement = std::string(SET_PREFIX) + property.first + "=" + property.second;
            setRequest.__isset.confOverlay = true;
            setRequest.runAsync = false;
            setRequest.__isset.runAsync = true;
            m_log.LogDebug(NS, CLS, fn, "Apply SSP with query: %s", setRequest.statement.c_str());
            CLI::TExecuteStatementResp setReply;
            GetZevoThriftClient()->ExecuteStatement(setReply, setRequest);
            CloseOperation(setReply.operationHandle);
        }
    }
    return *m_sessionHandle;
}

void DravoTCLIServiceClient::Execute(CLI::TExecuteStatementReq& in_request,
                                     CLI::TExecuteStatementResp& out_reply, bool& io_reachedServer)
{
    CLI::TCLIServiceClient* client = GetZevoThriftClient();
    client->send_ExecuteStatement(in_request);
    io_reachedServer = true;
    client->recv_ExecuteStatement(out_reply);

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
    while (true)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(m_settings.m_asyncExecPollInterval));
        answer = CLI::TGetOperationStatusResp();
        GetZevoThriftClient()->GetOperationStatus(answer, statusRequest);
        // A missing state cannot be waited on; it counts as unknown, which ends the wait.
        const CLI::TOperationState::type state =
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
    try
    {
        CLI::TExecuteStatementReq request;
        request.sessionHandle = GetSessionHandle(false);
        request.statement = in_statement;
        request.__isset.confOverlay = true;
        request.runAsync = m_settings.m_asyncExecEnabled;
        request.__isset.runAsync = true;

        bool reachedServer = false;
        try
        {
            Execute(request, out_reply, reachedServer);
        }
        catch (const TTransportException& e)
        {
            if (reachedServer && !IsQuery(in_statement))
            {
                ThrowConnectionLost(e);
            }
            Reconnect();
            Execute(request, out_reply, reachedServer);
        }

        if (out_reply.status.statusCode != CLI::TStatusCode::SUCCESS_STATUS)
        {
            request.sessionHandle = GetSessionHandle(true);
            Execute(request, out_reply, reachedServer);
            ThrowOnNotSuccess(out_reply.status, "ExecuteStatement", m_log);
        }
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        ThrowZevoError(e);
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
        CLI::TExecuteStatementResp reply;
        Execute(reply, std::string(USE_KEYWORD) + " " + DravoUtils::QuoteIdentifier(m_settings.m_schema));
        CloseOperation(reply.operationHandle);
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        ThrowZevoError(e);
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
    ExecuteUseDatabaseQuery();
    CLI::TExecuteStatementResp reply;
    Execute(reply, m_query);
    m_metadataRequest.operationHandle = reply.operationHandle;
    m_fetchRequest.operationHandle = reply.operationHandle;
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

bool DravoTCLIServiceClient::IsExecuted()
{
    LogSignature(m_log, "IsExecuted", "IsExecuted()", "");
    return m_isExecuted;
}

void DravoTCLIServiceClient::SetQuery(const std::string& in_query)
{
    LogSignature(m_log, "SetQuery", "SetQuery(const korva_string& in_query)", in_query);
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
        ThrowZevoError(e);
    }
    catch (...)
    {
        ThrowDravoError("DravoExecuteQueryError", {DravoUtils::FromUTF8(m_query)});
    }
    ExecuteUseDatabaseQuery();
}

void DravoTCLIServiceClient::CloseOperation(const CLI::TOperationHandle& in_handle)
{
    try
    {
        CLI::TCloseOperationReq request;
        request.operationHandle = in_handle;
        CLI::TCloseOperationResp reply;
        GetZevoThriftClient()->CloseOperation(reply, request);
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        ThrowZevoError(e);
    }
    catch (...)
    {
        ThrowDravoError("DravoHS2CloseOperationError", {});
    }
}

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
        if (next == in_statement.size())
        {
            return true;
        }
        const unsigned char c = static_cast<unsigned char>(in_statement[next]);
        if (!std::isalnum(c) && c != '_')
        {
            return true;
        }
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
        ThrowDravoError("DravoTCLIServiceClientStatusError",
                        {korva_wstring(std::to_string(in_status.errorCode)),
                         DravoUtils::FromUTF8(in_status.errorMessage)});
    }
    ThrowDravoError("ErrorFromZevoWithEmptyErrorMsg", {DravoUtils::FromUTF8(in_operation + " " + text)});
}

// Fetching, value retrieval, result-set metadata and catalog calls follow.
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

void DravoTCLIServiceClient::FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32)
{
    io_buffer.m_isFetchSizeTooBig = false;
    io_buffer.m_hasGenericError = false;
    io_buffer.m_fetchResultsResp = CLI::TFetchResultsResp();
    try
    {
        GetZevoThriftClient()->FetchResults(io_buffer.m_fetchResultsResp, m_fetchRequest);
        if (io_buffer.m_fetchResultsResp.status.statusCode != CLI::TStatusCode::SUCCESS_STATUS)
        {
            io_buffer.m_numRows = 0;
            io_buffer.m_hasRows = false;
            m_hasFetchedRows = false;
            return;
        }
        io_buffer.m_numRows = static_cast<korva_int32>(io_buffer.m_fetchResultsResp.results.rows.size());
        io_buffer.m_hasRows = io_buffer.m_numRows > 0;
        if (io_buffer.m_hasRows)
        {
            m_hasFetchedRows = true;
            return;
        }
        m_hasFetchedRows = false;
        m_isExecuted = false;
        CloseOperation(m_fetchRequest.operationHandle);
    }
    catch (const TException& e)
    {
        io_buffer.m_fetchResultsResp.status.statusCode = CLI::TStatusCode::ERROR_STATUS;
        io_buffer.m_fetchResultsResp.status.errorMessage = e.what();
        io_buffer.m_fetchResultsResp.status.__isset.errorMessage = true;
        io_buffer.m_numRows = 0;
        io_buffer.m_hasRows = false;
        m_hasFetchedRows = false;
    }
    catch (...)
    {
        io_buffer.m_hasGenericError = true;
        io_buffer.m_numRows = 0;
        io_buffer.m_hasRows = false;
        m_hasFetchedRows = false;
    }
}

void DravoTCLIServiceClient::ThrowOnFetchFailure(DravoRowSetBuffer& io_buffer)
{
    if (io_buffer.m_isFetchSizeTooBig)
    {
        ThrowDravoError("DravoFetchSizeTooBig", {});
    }
    ThrowOnNotSuccess(io_buffer.m_fetchResultsResp.status, "FetchResults", m_log);
    if (io_buffer.m_hasGenericError)
    {
        ThrowDravoError("DravoGenericFetchError", {});
    }
}

bool DravoTCLIServiceClient::IsRowParsingRequired()
{
    return false;
}

const std::vector<std::string>& DravoTCLIServiceClient::GetFunctions()
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("GetFunctions")});
}

void DravoTCLIServiceClient::GetSchemaNames(std::vector<std::string>&)
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("GetSchemaNames")});
}

void DravoTCLIServiceClient::GetResultSetSchema(DSI::DSIResultSetColumns&)
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("GetResultSetSchema")});
}

void DravoTCLIServiceClient::GetTableNames(std::vector<std::string>&, const std::string&)
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("GetTableNames")});
}

void DravoTCLIServiceClient::GetTableSchema(DSI::DSIResultSetColumns&, const std::string&, const std::string&,
                                            const std::string&)
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("GetTableSchema")});
}

void DravoTCLIServiceClient::ParseCurrentRow(DravoResultSetCurrentRowContext&, bool)
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("ParseCurrentRow")});
}

bool DravoTCLIServiceClient::RetrieveData(korva_int32, korva_int16, Support::SqlData*, korva_int32,
                                          korva_int32, DravoResultSetCurrentRowContext&)
{
    ThrowDravoError("DravoOperationNotAvailable", {korva_wstring("RetrieveData")});
}
} // namespace Dravo
} // namespace Korva
