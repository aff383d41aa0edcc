#include "zevo/ZevoClient/DravoThriftZevoClient.h"

#include "zevo/ZevoClient/DravoConnectFailure.h"

#include "ThriftZevo.h"
#include "dsi/DSIResultSetColumn.h"
#include "dsi/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/IWarningListener.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/DataEngine/DravoRowSetBuffer.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/DravoLostBeforeSent.h"
#include "zevo/ZevoClient/DravoStatementText.h"
#include "zevo/ZevoClient/DravoThriftErrors.h"
#include "zevo/ZevoClient/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"

#include <cxxabi.h>
#include <sql.h>
#include <sqlext.h>
#include <thrift/TApplicationException.h>
#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <strings.h>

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
const char* const CLS = "DravoThriftZevoClient";
const char* const SET_PREFIX = "set ";
const char* const SHOW_FUNCTIONS = "SHOW FUNCTIONS";
const char* const ZEVO_SYSTEM = "ZEVO_SYSTEM";
const char* const SYS_ENV_COLUMN_TYPE = "STRING";
const char* const DRAVO_CATALOG = "ZEVO";
const char* const RESULT_SET_TABLE = "ResultSetTable";

[[noreturn]] void ThrowClientError(const std::string& in_text)
{
    ThrowDravoError("DravoThriftZevoClientError", {DravoUtils::FromUTF8(in_text)});
}

// Runs in_action, turning what escapes it into this client's errors: a lost connection (08S01),
// other Thrift exceptions "DravoThriftZevoClientError" with their text, anything else but an
// ErrorException the operation's own key.
template <typename Action>
void Translate(Action in_action, const char* in_key, const std::vector<korva_wstring>& in_params)
{
    DravoThriftErrors::Translate(in_action, DravoThriftErrors::ThrowZevoServer1Error, in_key, in_params);
}

// Whether the client itself refused the reply (it could not be decoded, or answers another call or
// nothing), as against an exception the server sent: the bytes after such a reply may be anything.
bool IsMalformedReply(const TException& in_exception)
{
    if (dynamic_cast<const apache::thrift::protocol::TProtocolException*>(&in_exception) != nullptr)
    {
        return true;
    }
    const auto* e = dynamic_cast<const apache::thrift::TApplicationException*>(&in_exception);
    if (e == nullptr)
    {
        return false;
    }
    switch (e->getType())
    {
    case apache::thrift::TApplicationException::INVALID_MESSAGE_TYPE:
    case apache::thrift::TApplicationException::WRONG_METHOD_NAME:
    case apache::thrift::TApplicationException::BAD_SEQUENCE_ID:
    case apache::thrift::TApplicationException::MISSING_RESULT:
        return true;
    default:
        return false;
    }
}

void LogSignature(Support::ILogger& in_log, const char* in_function, const std::string& in_signature,
                  const std::string& in_arguments)
{
    in_log.LogFunctionEntrance(NS, CLS, in_function);
    DravoUtils::LogString(&in_log, NS, CLS, in_function, in_signature + in_arguments, Support::LOG_DEBUG);
}

korva_int16 SqlTypeOf(const std::string& in_zevoType)
{
    auto it = DravoThriftZevoClient::ZEVO_TYPE_TO_SQL_TYPE_MAP.find(in_zevoType);
    return (it == DravoThriftZevoClient::ZEVO_TYPE_TO_SQL_TYPE_MAP.end()) ? SQL_VARCHAR : it->second;
}

// A column of the server's schema, a decimal with its "(precision,scale)" when it names them.
Support::AutoPtr<DSI::DSIResultSetColumn> ColumnOf(const std::string& in_catalog,
                                                   const std::string& in_schema, const std::string& in_table,
                                                   const ZS1::FieldSchema& in_field,
                                                   const DravoSettings& in_settings)
{
    int precision = -1;
    int scale = -1;
    char end = 0;
    if ((0 == in_field.type.compare(0, 8, "decimal(")) &&
        (3 == std::sscanf(in_field.type.c_str() + 8, "%d,%d%c", &precision, &scale, &end)) && (')' == end))
    {
        return DravoZevoResultSetUtilities::CreateResultSetColumn(in_catalog, in_schema, in_table,
                                                                  in_field.name, SqlTypeOf("decimal"),
                                                                  in_settings, precision, scale);
    }
    return DravoZevoResultSetUtilities::CreateResultSetColumn(in_catalog, in_schema, in_table, in_field.name,
                                                              SqlTypeOf(in_field.type), in_settings);
}

} // namespace

const std::map<std::string, korva_int16> DravoThriftZevoClient::ZEVO_TYPE_TO_SQL_TYPE_MAP = {
    {"string", SQL_VARCHAR},   {"boolean", SQL_BIT},     {"double", SQL_DOUBLE},
    {"float", SQL_REAL},       {"tinyint", SQL_TINYINT}, {"smallint", SQL_SMALLINT},
    {"int", SQL_INTEGER},      {"bigint", SQL_BIGINT},   {"timestamp", SQL_TYPE_TIMESTAMP},
    {"binary", SQL_VARBINARY}, {"decimal", SQL_DECIMAL}};

DravoThriftZevoClient::DravoThriftZevoClient(Support::ILogger& in_log, DravoSettings& in_settings,
                                             Support::IWarningListener& in_warningListener,
                                             Support::IWarningListener* in_statementWarningListener,
                                             DravoZevoClientFactory& in_factory)
    : m_waits(in_factory), m_socketWaits(std::make_shared<DravoSocketWaits>()), m_log(in_log),
      m_settings(in_settings), m_statementWarningListener(in_statementWarningListener), m_factory(in_factory),
      m_isExecuted(false), m_hasFunctions(false), m_thriftClient(nullptr), m_resultSetSchema(nullptr),
      m_isUseDatabaseDone(false), m_isOpen(false),
      m_rowReader(true, in_settings,
                  (in_statementWarningListener != nullptr) ? *in_statementWarningListener
                                                           : in_warningListener)
{
    m_log.LogFunctionEntrance(NS, CLS, "DravoThriftZevoClient");
    // The client has its transport to itself: every exchange on it runs under this client's bound.
    m_socketWaits->SetBound(&m_waits.GetBound());
    m_thriftClient = m_factory.CreateZS1ThriftClient(&m_socket, m_socketWaits);
}

bool DravoThriftZevoClient::InterruptWait()
{
    return m_waits.Interrupt(*m_socketWaits);
}

void DravoThriftZevoClient::EndOwnWaits()
{
    m_waits.EndOwnWaits(*m_socketWaits);
}

void DravoThriftZevoClient::SetQueryTimeoutSource(const std::atomic<korva_uint32>* in_seconds)
{
    m_waits.SetQueryTimeoutSource(in_seconds);
}

DravoThriftZevoClient::BoundedCall::BoundedCall(DravoThriftZevoClient& in_client, bool in_isStatementWork)
    : m_client(in_client),
      m_scope(in_client.m_waits.GetBound(),
              in_isStatementWork ? in_client.m_waits.StatementSeconds()
                                 : in_client.m_waits.ConnectionSeconds(),
              in_isStatementWork ? in_client.m_waits.StatementKind() : DravoWaitBound::CONNECTION_TIMEOUT)
{
}

DravoThriftZevoClient::BoundedCall::~BoundedCall()
{
    if (m_client.m_waits.GetBound().GetEnd() == DravoWaitBound::NOT_ENDED)
    {
        return;
    }
    try
    {
        m_client.Reconnect();
    }
    catch (...)
    {
    }
}

DravoThriftZevoClient::~DravoThriftZevoClient()
{
    m_log.LogFunctionEntrance(NS, CLS, "~DravoThriftZevoClient");
    try
    {
        if (m_isOpen && m_thriftClient != nullptr)
        {
            m_thriftClient->getInputProtocol()->getTransport()->close();
        }
    }
    catch (...)
    {
    }
    delete m_resultSetSchema;
    delete m_thriftClient;
}

ZS1::ThriftZevoClient* DravoThriftZevoClient::GetThriftZevoClient()
{
    ZS1::ThriftZevoClient* client = nullptr;
    Translate([&] { client = OpenThriftZevoClient(); }, "DravoInitZevoClientError", {});
    return client;
}

ZS1::ThriftZevoClient* DravoThriftZevoClient::OpenThriftZevoClient()
{
    if (m_thriftClient == nullptr)
    {
        m_thriftClient = m_factory.CreateZS1ThriftClient(&m_socket, m_socketWaits);
    }
    else if (m_socketWaits->TakeOutOfStep())
    {
        Reconnect();
    }
    if (m_isOpen)
    {
        return m_thriftClient;
    }
    try
    {
        try
        {
            m_thriftClient->getInputProtocol()->getTransport()->open();
        }
        catch (const TTransportException& e)
        {
            // Not reaching the server is not a lost connection: the client's error.
            ThrowClientError(DravoThriftErrors::ZevoServer1Text(e));
        }
        try
        {
            ApplyServerSideProperties();
        }
        catch (const TException& e)
        {
            // A reply the client refused is no word of the server's.
            if (!IsMalformedReply(e))
            {
                throw;
            }
            DravoThriftErrors::ThrowMalformedReply("execute", e.what());
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // The next call opens afresh.
        try
        {
            m_thriftClient->getInputProtocol()->getTransport()->close();
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
        }
        throw;
    }
    m_isOpen = true;
    return m_thriftClient;
}

void DravoThriftZevoClient::ApplyServerSideProperties()
{
    // Nothing is fetched: a "set" statement has no rows.
    for (const auto& property : m_settings.m_serverSideProperties)
    {
        m_thriftClient->execute(std::string(SET_PREFIX) + property.first + "=" + property.second);
    }
}

void DravoThriftZevoClient::Reconnect()
{
    ZS1::ThriftZevoClient* old = m_thriftClient;
    m_thriftClient = nullptr;
    try
    {
        delete old;
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
    m_isOpen = false;
    m_isUseDatabaseDone = false;
    m_thriftClient = m_factory.CreateZS1ThriftClient(&m_socket, m_socketWaits);
}

std::string DravoThriftZevoClient::AwaitedReply() const
{
    const auto* protocol =
        (m_thriftClient == nullptr)
            ? nullptr
            : dynamic_cast<const DravoReplyCheck*>(m_thriftClient->getOutputProtocol().get());
    return (protocol == nullptr || protocol->GetAwaited().empty()) ? std::string("last")
                                                                   : protocol->GetAwaited();
}

template <typename Call> void DravoThriftZevoClient::InStep(Call in_call)
{
    try
    {
        in_call();
    }
    catch (const ZS1::ZevoServerException&)
    {
        throw;
    }
    catch (const ZS1::MetaException&)
    {
        throw;
    }
    catch (const ZS1::UnknownTableException&)
    {
        throw;
    }
    catch (const ZS1::UnknownDBException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        if (!IsMalformedReply(e))
        {
            Reconnect();
            throw;
        }
        const std::string reply = AwaitedReply();
        Reconnect();
        DravoThriftErrors::ThrowMalformedReply(reply, e.what());
    }
    catch (...)
    {
        Reconnect();
        throw;
    }
}

template <typename Call> void DravoThriftZevoClient::CallWithReconnect(Call in_call)
{
    try
    {
        InStep([&] { in_call(*GetThriftZevoClient()); });
    }
    catch (const TTransportException&)
    {
        // The call the new transport writes, named before a second loss replaces the transport.
        std::string call = "metastore";
        try
        {
            InStep(
                [&]
                {
                    ZS1::ThriftZevoClient& client = *GetThriftZevoClient();
                    try
                    {
                        in_call(client);
                    }
                    catch (const TTransportException&)
                    {
                        call = AwaitedReply();
                        throw;
                    }
                });
        }
        catch (const TTransportException& e)
        {
            // Said as it happened: the request went out twice, and both connections were lost.
            throw ErrorException(Support::DIAG_08S01, DRAVO_COMPONENT_ID,
                                 korva_wstring("DravoCatalogLostTwice"),
                                 {DravoUtils::FromUTF8(call), DravoUtils::FromUTF8(e.what())}, -1, -1);
        }
    }
}

std::string DravoThriftZevoClient::UseDatabaseStatement() const
{
    return DravoStatementText::IsEnvironmentSchema(m_settings.m_schema)
               ? std::string()
               : DravoStatementText::UseStatement(m_settings.m_schema);
}

bool DravoThriftZevoClient::IsClosedByServer() const
{
    // Bytes waiting before a request mean the transport is out of step, which is no proof of a
    // close; the exchange finds it.
    return m_isOpen && m_socket && DravoTSocket::IsClosedByPeer(*m_socket);
}

void DravoThriftZevoClient::ExecuteOnce(const std::string& in_query, bool& io_reachedServer)
{
    io_reachedServer = false;
    if (IsClosedByServer())
    {
        Reconnect();
    }
    // Opening the connection, its server-side properties and its "use" come before the statement
    // is written: a connection lost in any of them reaches the caller as it is, for it to tell.
    // A failure there leaves the transport out of step: the next attempt starts on a new one.
    ZS1::ThriftZevoClient* client = nullptr;
    InStep([&] { client = OpenThriftZevoClient(); });
    if (!m_isUseDatabaseDone)
    {
        const std::string use = UseDatabaseStatement();
        if (!use.empty())
        {
            InStep([&] { client->execute(use); });
        }
        m_isUseDatabaseDone = true;
    }
    InStep(
        [&]
        {
            client->send_execute(in_query);
            io_reachedServer = true;
            client->recv_execute();
        });
}

void DravoThriftZevoClient::ExecuteStatement(const std::string& in_query)
{
    LogSignature(m_log, "ExecuteStatement", "ExecuteStatement(const korva_string& in_query)", "");
    // The text may hold the values of bound parameters: only a TRACE log shows it.
    DravoUtils::LogString(&m_log, NS, CLS, "ExecuteStatement", in_query, Support::LOG_TRACE);
    Translate(
        [&]
        {
            // As on ZevoServer2: written on a new connection only when it provably never reached
            // the server and only reads, a bounded number of times within the call's bound.
            DravoLostBeforeSent lost(DravoStatementText::IsQuery(in_query), m_waits.GetBound(), m_log, CLS,
                                     "ExecuteStatement");
            while (true)
            {
                bool reachedServer = false;
                try
                {
                    ExecuteOnce(in_query, reachedServer);
                    return;
                }
                catch (const TTransportException& e)
                {
                    lost.OnLost(reachedServer, e.what());
                }
            }
        },
        "DravoExecuteQueryError", {DravoUtils::FromUTF8(m_query)});
    m_isExecuted = true;
}

void DravoThriftZevoClient::Execute()
{
    LogSignature(m_log, "Execute", "Execute()", "");
    BoundedCall bounded(*this, true);
    if (m_query.empty())
    {
        ThrowDravoError("DravoExecuteNullQueryError", {});
    }
    ExecuteStatement(m_query);
}

Support::AutoPtr<IDravoZevoClient> DravoThriftZevoClient::CreateOperationClient()
{
    Support::AutoPtr<IDravoZevoClient> client = m_factory.CreateClient(m_statementWarningListener);
    client->SetQueryTimeoutSource(m_waits.GetQueryTimeoutSource());
    return client;
}

void DravoThriftZevoClient::ExecuteAtMostOnce()
{
    LogSignature(m_log, "ExecuteAtMostOnce", "ExecuteAtMostOnce()", "");
    if (!m_isExecuted)
    {
        Execute();
    }
}

bool DravoThriftZevoClient::IsExecuted()
{
    LogSignature(m_log, "IsExecuted", "IsExecuted()", "");
    return m_isExecuted;
}

void DravoThriftZevoClient::OnEndOfData()
{
    LogSignature(m_log, "OnEndOfData", "OnEndOfData()", "");
    m_isExecuted = false;
}

void DravoThriftZevoClient::SetQuery(const std::string& in_query)
{
    LogSignature(m_log, "SetQuery", "SetQuery(const korva_string& in_query)", "");
    // The text may hold the values of bound parameters: only a TRACE log shows it.
    DravoUtils::LogString(&m_log, NS, CLS, "SetQuery", in_query, Support::LOG_TRACE);
    m_query = in_query;
    m_isExecuted = false;
    delete m_resultSetSchema;
    m_resultSetSchema = nullptr;
}

void DravoThriftZevoClient::TestConnection()
{
    LogSignature(m_log, "TestConnection", "TestConnection()", "");
    // The test reaches the server once: a failure is the connect's answer, said in its terms, and
    // never a reason to connect again (which would double every wait of a connect).
    try
    {
        if (m_thriftClient == nullptr)
        {
            m_thriftClient = m_factory.CreateZS1ThriftClient(&m_socket, m_socketWaits);
        }
        if (!m_isOpen)
        {
            m_thriftClient->getInputProtocol()->getTransport()->open();
            m_isOpen = true;
            ApplyServerSideProperties();
        }
        const std::string use = UseDatabaseStatement();
        if (!use.empty())
        {
            m_thriftClient->execute(use);
        }
        m_isUseDatabaseDone = true;
    }
    catch (const ErrorException&)
    {
        throw;
    }
    catch (const TException& e)
    {
        if (m_thriftClient != nullptr)
        {
            try
            {
                m_thriftClient->getInputProtocol()->getTransport()->close();
            }
            catch (...)
            {
            }
        }
        m_isOpen = false;
        const bool fromServer =
            dynamic_cast<const TTransportException*>(&e) == nullptr &&
            dynamic_cast<const apache::thrift::protocol::TProtocolException*>(&e) == nullptr &&
            dynamic_cast<const apache::thrift::TApplicationException*>(&e) == nullptr;
        if (fromServer)
        {
            // The server answered in its own terms (an unknown database): its words.
            ThrowClientError(DravoThriftErrors::ZevoServer1Text(e));
        }
        DravoConnectFailure::Throw(e, m_settings, false);
    }
}

ZS1::Schema* DravoThriftZevoClient::GetZevoResultSetSchema()
{
    if (!m_isExecuted)
    {
        return nullptr;
    }
    if (m_resultSetSchema != nullptr)
    {
        return m_resultSetSchema;
    }
    // Kept only once read whole, so that a failed read is not taken for a result without columns.
    std::unique_ptr<ZS1::Schema> schema(new ZS1::Schema());
    // The server's cursor goes with a lost connection, and the query is never run again for it:
    // the server may have run it.
    InStep([&] { GetThriftZevoClient()->getSchema(*schema); });
    m_resultSetSchema = schema.release();
    return m_resultSetSchema;
}

void DravoThriftZevoClient::GetResultSetSchema(DSI::DSIResultSetColumns& io_columns)
{
    LogSignature(m_log, "GetResultSetSchema", "GetResultSetSchema()", "");
    BoundedCall bounded(*this, true);
    Translate(
        [&]
        {
            ZS1::Schema* schema = GetZevoResultSetSchema();
            if (schema == nullptr)
            {
                return;
            }
            for (const ZS1::FieldSchema& field : schema->fieldSchemas)
            {
                io_columns.AddColumn(
                    ColumnOf(DRAVO_CATALOG, m_settings.m_schema, RESULT_SET_TABLE, field, m_settings)
                        .Detach());
            }
        },
        "DravoGetRSSchemaError", {});
}

void DravoThriftZevoClient::FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32 in_rowCount)
{
    LogSignature(m_log, "FetchNRows",
                 "FetchNRows(std::vector<korva_string>& out_rows, korva_int32 in_numRows)",
                 "in_numRows=\"" + std::to_string(in_rowCount) + "\"");
    BoundedCall bounded(*this, true);
    io_buffer.ClearFailure();
    try
    {
        // The server's cursor goes with a lost connection, and the query is never run again for
        // it: the server may have run it, and rows already read would come twice.
        InStep(
            [&]
            {
                ZS1::ThriftZevoClient* client = GetThriftZevoClient();
                // A block holds at most the rows asked for: a reply claiming more is refused before
                // anything is kept for it.
                if (auto* protocol = dynamic_cast<DravoReplyCheck*>(client->getOutputProtocol().get()))
                {
                    protocol->LimitListsOfNextReply(in_rowCount);
                }
                client->fetchN(io_buffer.m_rows, in_rowCount);
            });
        io_buffer.m_numRows = static_cast<korva_int32>(io_buffer.m_rows.size());
        io_buffer.m_hasRows = io_buffer.m_numRows > 0;
    }
    catch (const ErrorException&)
    {
        io_buffer.m_error = std::current_exception();
    }
    catch (const TTransportException& e)
    {
        // The rows already read stay read, and the fetch is not made again: the connection is lost.
        io_buffer.KeepFailure([&] { DravoUtils::ThrowConnectionLost(e.what()); });
    }
    catch (const TException& e)
    {
        io_buffer.KeepFailure([&] { ThrowClientError(DravoThriftErrors::ZevoServer1Text(e)); });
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

const std::vector<std::string>& DravoThriftZevoClient::GetFunctions()
{
    if (m_hasFunctions)
    {
        return m_functionNames;
    }
    BoundedCall bounded(*this, false);
    Translate(
        [&]
        {
            ExecuteStatement(SHOW_FUNCTIONS);
            // The function list replaced the stored query's cursor on the server: that query has
            // to run again before its rows or columns are read.
            m_isExecuted = false;
            delete m_resultSetSchema;
            m_resultSetSchema = nullptr;
            InStep([&] { GetThriftZevoClient()->fetchAll(m_functionNames); });
            std::sort(m_functionNames.begin(), m_functionNames.end());
            m_hasFunctions = true;
        },
        "DravoGetSchemaNamesError", {});
    return m_functionNames;
}

void DravoThriftZevoClient::GetSchemaNames(std::vector<std::string>& io_names)
{
    LogSignature(m_log, "GetAllDatabases", "GetAllDatabases(std::vector<korva_string>& out_databases)", "");
    BoundedCall bounded(*this, false);
    io_names.clear();
    Translate(
        [&] {
            CallWithReconnect([&](ZS1::ThriftZevoClient& in_client)
                              { in_client.get_all_databases(io_names); });
        },
        "DravoGetSchemaNamesError", {});
}

void DravoThriftZevoClient::GetTableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    LogSignature(
        m_log, "GetAllTablesOfDatabase",
        "GetAllTablesOfDatabase(std::vector<korva_string>& out_tables, const korva_string& in_database)",
        "in_schemaName=\"" + in_schema + "\"");
    BoundedCall bounded(*this, false);
    std::vector<std::string> names;
    Translate(
        [&]
        {
            CallWithReconnect(
                [&](ZS1::ThriftZevoClient& in_client)
                {
                    names.clear();
                    in_client.get_all_tables(names, in_schema);
                });
        },
        "DravoGetTableNamesError", {DravoUtils::FromUTF8(in_schema)});
    io_names.insert(io_names.end(), names.begin(), names.end());
}

void DravoThriftZevoClient::GetTableSchema(DSI::DSIResultSetColumns& io_columns,
                                           const std::string& in_catalog, const std::string& in_schema,
                                           const std::string& in_table)
{
    LogSignature(m_log, "GetTableSchema",
                 "GetTableSchema(ZevoTableSchema& out_tableSchema, const korva_string& in_dbName, const "
                 "korva_string& in_tableName)",
                 "in_dbName=\"" + in_schema + "\" in_tableName=\"" + in_table + "\"");
    BoundedCall bounded(*this, false);
    std::vector<ZS1::FieldSchema> fields;
    if (strcasecmp(in_schema.c_str(), ZEVO_SYSTEM) == 0 && strcasecmp(in_table.c_str(), ZEVO_SYSTEM) == 0)
    {
        for (const char* name : {"ENVKEY", "ENVVALUE"})
        {
            ZS1::FieldSchema field;
            field.name = name;
            field.type = SYS_ENV_COLUMN_TYPE;
            fields.push_back(field);
        }
    }
    else
    {
        Translate(
            [&]
            {
                CallWithReconnect(
                    [&](ZS1::ThriftZevoClient& in_client)
                    {
                        fields.clear();
                        try
                        {
                            in_client.get_schema(fields, in_schema, in_table);
                        }
                        catch (const ZS1::UnknownTableException&)
                        {
                            // A table the server does not know has no columns, as ZevoServer2's
                            // GetColumns answers: the server's failures are the errors.
                            fields.clear();
                        }
                        catch (const ZS1::UnknownDBException&)
                        {
                            fields.clear();
                        }
                    });
            },
            "DravoGetTableSchemaError", {DravoUtils::FromUTF8(in_schema), DravoUtils::FromUTF8(in_table)});
    }
    for (const ZS1::FieldSchema& field : fields)
    {
        io_columns.AddColumn(ColumnOf(in_catalog, in_schema, in_table, field, m_settings).Detach());
    }
}

} // namespace Dravo
} // namespace Korva
