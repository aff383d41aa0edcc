/*
 * Turns the calls of the driver's client interface into requests to the server by handing each to
 * one of the parts, and keeps little state of its own beyond the list of function names. The usual
 * path is SetQuery, then StartAtMostOnce or ExecuteAtMostOnce, then the result schema and
 * FetchNRows. The execution part records whether the query was sent and whether it still runs, and
 * the at-most-once methods decide from those two flags. Clients made by CreateOperationClient
 * share the transport and the session, but each has its own query and operation. A reply's status
 * becomes an error in ThrowOnNotSuccess, which the execution part calls as well.
 */
#include "zevo/ZevoClient/DravoTCLIServiceClient.h"

#include "zevo/ZevoClient/DravoConnectFailure.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"

#include "TCLIService.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/DravoTCLIServiceSession.h"
#include "zevo/ZevoClient/DravoThriftErrors.h"

namespace Korva
{
namespace Dravo
{
using Support::AutoPtr;
using Support::ErrorException;
using Support::korva_wstring;

namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTCLIServiceClient";

// The generated name of a status code; a code the IDL does not name, by its number.
std::string StatusCodeName(int in_code)
{
    const auto it = CLI::_TStatusCode_VALUES_TO_NAMES.find(in_code);
    if (it != CLI::_TStatusCode_VALUES_TO_NAMES.end())
    {
        return it->second;
    }
    // A code 99 without a name gives "STATUS_CODE_99", so a log or message still shows what the
    // server sent.
    return "STATUS_CODE_" + std::to_string(in_code);
}
} // namespace

// The session is moved into the channel, so in_session must not be read after that. The row reader
// reports its warnings to the statement's listener when there is one, and otherwise to the
// connection's.
DravoTCLIServiceClient::DravoTCLIServiceClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                               Support::IWarningListener& in_warningListener,
                                               Support::IWarningListener* in_statementWarningListener,
                                               DravoZevoClientFactory& in_factory,
                                               std::shared_ptr<DravoTCLIServiceSession> in_session)
    : m_log(in_log), m_settings(in_settings), m_warningListener(in_warningListener),
      m_statementWarningListener(in_statementWarningListener), m_factory(in_factory), m_hasFunctions(false),
      m_channel(in_log, in_settings, in_factory, std::move(in_session)),
      m_execution(in_log, in_settings, m_channel), m_fetcher(in_log, in_settings, m_channel, m_execution),
      m_catalog(in_log, in_settings, m_channel, m_execution, m_fetcher),
      m_rowReader(false, in_settings,
                  (in_statementWarningListener != nullptr) ? *in_statementWarningListener
                                                           : in_warningListener)
{
    m_log.LogFunctionEntrance(NS, CLS, "DravoTCLIServiceClient");
}

DravoTCLIServiceClient::~DravoTCLIServiceClient()
{
    m_log.LogFunctionEntrance(NS, CLS, "~DravoTCLIServiceClient");
    // An exception that left a destructor would end the process, so whatever the close raises
    // stops here.
    try
    {
        // The operation is closed over the transport as it is: never a new connection for that.
        DravoTCLIServiceChannel::TidyUpScope tidyUp(m_channel);
        // Taken before the session's state is read and held until the close has returned.
        DravoTCLIServiceExchange exchange = m_channel.Exchange();
        DravoTCLIServiceSession& session = m_channel.Session();
        // Without a Thrift client there is nothing to send over, and on a broken session or one
        // the server has closed the request could not succeed, so the close is skipped.
        if (session.m_thriftClient != nullptr && !session.IsBroken() && !session.IsClosedByServer())
        {
            m_execution.CloseOwnOperation();
        }
    }
    catch (...)
    {
    }
}

AutoPtr<IDravoZevoClient> DravoTCLIServiceClient::CreateOperationClient()
{
    AutoPtr<IDravoZevoClient> client(new DravoTCLIServiceClient(m_log, m_settings, m_warningListener,
                                                                m_statementWarningListener, m_factory,
                                                                m_channel.SharedSession()));
    // Hands on the pointer to the seconds rather than their present value, so the new client's
    // waits follow the same query time-out.
    client->SetQueryTimeoutSource(m_channel.Waits().GetQueryTimeoutSource());
    return client;
}

bool DravoTCLIServiceClient::InterruptWait()
{
    return m_channel.InterruptWait();
}

void DravoTCLIServiceClient::EndOwnWaits()
{
    m_channel.EndOwnWaits();
}

void DravoTCLIServiceClient::SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds)
{
    m_channel.Waits().SetQueryTimeoutSource(in_seconds);
}

// Waits for a run that is already started; otherwise it sends the stored query, even if that query
// was executed before, after closing the last run's operation.
void DravoTCLIServiceClient::Execute()
{
    m_execution.Execute();
}

// A query not yet sent is sent. One that was started and still runs is waited for and not sent
// twice, and one that has finished is left alone. A wait that fails clears the executed flag, so
// the next call sends the query again.
void DravoTCLIServiceClient::ExecuteAtMostOnce()
{
    m_channel.LogSignature("ExecuteAtMostOnce", "ExecuteAtMostOnce()", "");
    if (!m_execution.IsExecuted() || m_execution.IsRunning())
    {
        Execute();
    }
}

// Returns without polling for the end of the run. If the statement was sent asynchronously and
// answered with SUCCESS, it counts as running and a later ExecuteAtMostOnce waits for it.
void DravoTCLIServiceClient::StartAtMostOnce()
{
    m_channel.LogSignature("StartAtMostOnce", "StartAtMostOnce()", "");
    if (!m_execution.IsExecuted())
    {
        m_execution.Start();
    }
}

// The query text is kept and the executed flag cleared, so the next ExecuteAtMostOnce sends the
// same query again.
void DravoTCLIServiceClient::CloseExecutedOperation()
{
    m_execution.CloseExecutedOperation();
}

// Already true for a query that was started and is still running.
bool DravoTCLIServiceClient::IsExecuted()
{
    m_channel.LogSignature("IsExecuted", "IsExecuted()", "");
    return m_execution.IsExecuted();
}

void DravoTCLIServiceClient::OnEndOfData()
{
    m_channel.LogSignature("OnEndOfData", "OnEndOfData()", "");
    m_execution.OnEndOfData();
}

// An empty text is accepted here and raises an error when the query is sent.
void DravoTCLIServiceClient::SetQuery(const std::string& in_query)
{
    m_channel.LogSignature("SetQuery", "SetQuery(const korva_string& in_query)", "");
    // The text may hold the values of bound parameters: only a TRACE log shows it.
    DravoUtils::LogString(&m_log, NS, CLS, "SetQuery", in_query, Support::LOG_TRACE);
    m_execution.SetQuery(in_query);
    m_catalog.ForgetResultSetSchema();
}

void DravoTCLIServiceClient::TestConnection()
{
    m_channel.LogSignature("TestConnection", "TestConnection()", "");
    // The transport and the session are always opened, also for the environment schema, so that
    // an unreachable server fails the connect.
    DravoThriftErrors::Translate(
        [&] { m_channel.GetSessionHandle(false); },
        [&](const apache::thrift::TException& in_exception)
        {
            // Said in the connect's terms: which server, which step, which bound.
            const auto* tls = dynamic_cast<const DravoTSSLSocket*>(m_channel.Session().m_socket.get());
            // For a plain socket, or none, the cast gives null and the handshake is reported as
            // not done.
            DravoConnectFailure::Throw(in_exception, m_settings, tls != nullptr && tls->IsHandshakeDone());
        },
        "DravoExecuteQueryError", {DravoUtils::FromUTF8(m_execution.GetQuery())});
    // Stands outside the translation above because it translates its own errors, in a statement's
    // terms. It sends nothing for the environment schema or when the session is already in the
    // configured schema.
    m_execution.ExecuteUseDatabaseQuery();
}

void DravoTCLIServiceClient::FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount)
{
    m_fetcher.FetchNRows(io_buffer, in_rowCount);
}

void DravoTCLIServiceClient::GetResultSetSchema(DSI::DSIResultSetColumns& io_columns)
{
    m_catalog.GetResultSetSchema(io_columns);
}

void DravoTCLIServiceClient::GetSchemaNames(std::vector<std::string>& io_names)
{
    m_catalog.GetSchemaNames(io_names);
}

void DravoTCLIServiceClient::GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    m_catalog.GetTableNames(io_names, in_schema);
}

bool DravoTCLIServiceClient::GetTablesMatching(std::vector<DravoTableName>& io_tables,
                                               const std::string& in_schemaPattern,
                                               const std::string& in_tablePattern)
{
    m_catalog.GetTablesMatching(io_tables, in_schemaPattern, in_tablePattern);
    // A failed request leaves by an exception, not as false.
    return true;
}

void DravoTCLIServiceClient::GetTableSchema(DSI::DSIResultSetColumns& io_columns,
                                            const std::string& in_catalog, const std::string& in_schema,
                                            const std::string& in_table)
{
    m_catalog.GetTableSchema(io_columns, in_catalog, in_schema, in_table);
}

bool DravoTCLIServiceClient::GetColumnsMatching(std::vector<DravoTableColumns>& io_tables,
                                                const std::string& in_catalog,
                                                const std::string& in_schemaPattern,
                                                const std::string& in_tablePattern)
{
    m_catalog.GetColumnsMatching(io_tables, in_catalog, in_schemaPattern, in_tablePattern);
    return true;
}

const std::vector<std::string>& DravoTCLIServiceClient::GetFunctions()
{
    m_log.LogFunctionEntrance(NS, CLS, "GetFunctions");
    // The flag, not an empty list, tells whether the server was asked, so a server without
    // functions is asked once. It is set after the call returns, so a failed request is tried
    // again next time.
    if (!m_hasFunctions)
    {
        m_catalog.GetFunctions(m_functionNames);
        m_hasFunctions = true;
    }
    return m_functionNames;
}

// Values are written whether or not the server set them, and the flags at the end tell the two
// apart: "errorCode=0" with "__isset.errorCode: false" means that no code came.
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

// SUCCESS_WITH_INFO raises here too, so a caller that accepts it must test for it first, as the
// execution part does.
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
        // "42S02" gives 42000 and "08S01" gives HY000; a state that is not five characters long
        // also gives HY000, even if it starts with "42".
        throw ErrorException(isSyntaxOrAccessError ? Support::DIAG_42000 : Support::DIAG_HY000,
                             DRAVO_COMPONENT_ID, korva_wstring("DravoTCLIServiceClientStatusError"),
                             {korva_wstring(std::to_string(in_status.errorCode)),
                              DravoUtils::FromUTF8(in_status.errorMessage)},
                             -1, -1);
    }
    // With no words from the server, the message is the operation and the whole status, such as
    // "ExecuteStatement TStatus.statusCode=ERROR_STATUS" and the fields after it.
    ThrowDravoError("ErrorFromZevoWithEmptyErrorMsg", {DravoUtils::FromUTF8(in_operation + " " + text)});
}
} // namespace Dravo
} // namespace Korva
