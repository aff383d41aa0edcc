#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoWire.h"

#include "zevo/ZevoClient/Runner/DravoConnectFailure.h"

#include "ThriftZevo.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Rows/DravoZevoResultSetUtilities.h"
#include "zevo/ZevoClient/Runner/DravoStatementText.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/Runner/IDravoTransportFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"

#include <cxxabi.h>
#include <sql.h>
#include <sqlext.h>
#include <thrift/TApplicationException.h>
#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <algorithm>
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
const char* const CLS = "DravoThriftZevoWire";

[[noreturn]] void ThrowClientError(const std::string& in_text)
{
    ThrowDravoError("DravoThriftZevoClientError", {DravoUtils::FromUTF8(in_text)});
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

} // namespace

DravoThriftZevoWire::DravoThriftZevoWire(Support::ILogger& in_log, DravoSettings& in_settings,
                                         IDravoTransportFactory& in_factory)
    : m_waits(in_factory), m_socketWaits(std::make_shared<DravoSocketWaits>()), m_log(in_log),
      m_settings(in_settings), m_factory(in_factory), m_thriftClient(nullptr), m_isUseDatabaseDone(false),
      m_isOpen(false)
{
    m_log.LogFunctionEntrance(NS, CLS, "DravoThriftZevoWire");
    // The wire has its transport to itself: every exchange on it runs under this wire's bound.
    m_socketWaits->SetBound(&m_waits.GetBound());
    m_thriftClient = m_factory.CreateZS1ThriftClient(&m_socket, m_socketWaits);
}

std::unique_ptr<IDravoZevoWire> DravoThriftZevoWire::CreateOperationWire()
{
    return std::make_unique<DravoThriftZevoWire>(m_log, m_settings, m_factory);
}

bool DravoThriftZevoWire::InterruptWait()
{
    return m_waits.Interrupt(*m_socketWaits);
}

void DravoThriftZevoWire::EndOwnWaits()
{
    m_waits.EndOwnWaits(*m_socketWaits);
}

void DravoThriftZevoWire::AfterEndedCall()
{
    Reconnect();
}

void DravoThriftZevoWire::ThrowError(const TException& in_exception)
{
    DravoThriftErrors::ThrowZevoServer1Error(in_exception);
}

DravoThriftZevoWire::~DravoThriftZevoWire()
{
    m_log.LogFunctionEntrance(NS, CLS, "~DravoThriftZevoWire");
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
    delete m_thriftClient;
}

ZS1::ThriftZevoClient* DravoThriftZevoWire::GetThriftZevoClient()
{
    ZS1::ThriftZevoClient* client = nullptr;
    DravoThriftErrors::Translate([&] { client = OpenThriftZevoClient(); },
                                 DravoThriftErrors::ThrowZevoServer1Error, "DravoInitZevoClientError", {});
    return client;
}

ZS1::ThriftZevoClient* DravoThriftZevoWire::OpenThriftZevoClient()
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

void DravoThriftZevoWire::ApplyServerSideProperties()
{
    // Nothing is fetched: a "set" statement has no rows.
    for (const auto& property : m_settings.m_serverSideProperties)
    {
        m_thriftClient->execute(DravoStatementText::SetStatement(property.first, property.second));
    }
}

void DravoThriftZevoWire::Reconnect()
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

std::string DravoThriftZevoWire::AwaitedReply() const
{
    const auto* protocol =
        (m_thriftClient == nullptr)
            ? nullptr
            : dynamic_cast<const DravoReplyCheck*>(m_thriftClient->getOutputProtocol().get());
    return (protocol == nullptr || protocol->GetAwaited().empty()) ? std::string("last")
                                                                   : protocol->GetAwaited();
}

template <typename Call> void DravoThriftZevoWire::InStep(Call in_call)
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
        if (DravoThriftErrors::IsReplyTooLarge(e))
        {
            DravoThriftErrors::ThrowReplyTooLarge(reply);
        }
        DravoThriftErrors::ThrowMalformedReply(reply, e.what());
    }
    catch (...)
    {
        Reconnect();
        throw;
    }
}

template <typename Call> void DravoThriftZevoWire::CallWithReconnect(Call in_call)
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

std::string DravoThriftZevoWire::UseDatabaseStatement() const
{
    return DravoStatementText::IsEnvironmentSchema(m_settings.m_schema)
               ? std::string()
               : DravoStatementText::UseStatement(m_settings.m_schema);
}

bool DravoThriftZevoWire::IsClosedByServer() const
{
    // Bytes waiting before a request mean the transport is out of step, which is no proof of a
    // close; the exchange finds it.
    return m_isOpen && m_socket && DravoTSocket::IsClosedByPeer(*m_socket);
}

void DravoThriftZevoWire::ExecuteOnce(const std::string& in_query, bool& io_reachedServer)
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

std::unique_ptr<DravoWireOperation> DravoThriftZevoWire::Send(const std::string& in_statement,
                                                              bool in_isStartOnly, SendFate& io_fate,
                                                              bool& out_isSessionLost)
{
    (void)in_isStartOnly; // the server answers only when the statement has run
    LogSignature(m_log, "Send", "Send(const korva_string& in_query)", "");
    out_isSessionLost = false;
    io_fate = SEND_NOT_SENT;
    bool reachedServer = false;
    try
    {
        ExecuteOnce(in_statement, reachedServer);
    }
    catch (...)
    {
        if (reachedServer)
        {
            io_fate = SEND_WRITTEN;
        }
        throw;
    }
    io_fate = SEND_ANSWERED;
    // The connection's one cursor.
    return std::make_unique<DravoWireOperation>();
}

void DravoThriftZevoWire::Open()
{
    LogSignature(m_log, "Open", "Open()", "");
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
        DravoConnectFailure::Throw(e, m_settings, m_factory.GetConnectDeadline(), false);
    }
}

void DravoThriftZevoWire::ResultColumns(DravoWireOperation& io_operation,
                                        std::vector<DravoColumnDescription>& out_columns)
{
    (void)io_operation; // the connection's one cursor
    // The server's cursor goes with a lost connection, and the query is never run again for it:
    // the server may have run it.
    ZS1::Schema schema;
    InStep([&] { GetThriftZevoClient()->getSchema(schema); });
    out_columns.clear();
    for (const ZS1::FieldSchema& field : schema.fieldSchemas)
    {
        out_columns.push_back(DravoThriftZevoClient::DescribeField(field));
    }
}

IDravoZevoWire::FetchOutcome DravoThriftZevoWire::FetchBlock(DravoWireOperation& io_operation,
                                                             DravoRowSetBuffer& io_buffer,
                                                             korva_int32 in_rowCount)
{
    (void)io_operation; // the connection's one cursor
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
        return FETCH_ENDED;
    }
    catch (const TTransportException& e)
    {
        // The rows already read stay read, and the fetch is not made again: the connection is lost,
        // or was dropped in the middle of a reply too large to read.
        if (DravoThriftErrors::IsReplyTooLarge(e))
        {
            io_buffer.KeepFailure([] { DravoThriftErrors::ThrowReplyTooLarge("fetchN"); });
        }
        else
        {
            io_buffer.KeepFailure([&] { DravoUtils::ThrowConnectionLost(e.what()); });
        }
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
    // The server ends its cursor with the next statement: nothing to close at the end.
    return FETCH_BLOCK;
}

void DravoThriftZevoWire::FetchFirstColumn(DravoWireOperation& io_operation,
                                           std::vector<std::string>& out_values)
{
    (void)io_operation;
    out_values.clear();
    InStep([&] { GetThriftZevoClient()->fetchAll(out_values); });
}

void DravoThriftZevoWire::SchemaNames(std::vector<std::string>& io_names)
{
    io_names.clear();
    CallWithReconnect([&](ZS1::ThriftZevoClient& in_client) { in_client.get_all_databases(io_names); });
}

void DravoThriftZevoWire::TableNames(std::vector<std::string>& io_names, const std::string& in_schema)
{
    std::vector<std::string> names;
    CallWithReconnect(
        [&](ZS1::ThriftZevoClient& in_client)
        {
            names.clear();
            in_client.get_all_tables(names, in_schema);
        });
    io_names.insert(io_names.end(), names.begin(), names.end());
}

void DravoThriftZevoWire::TableColumns(DSI::DSIResultSetColumns& io_columns, const std::string& in_catalog,
                                       const std::string& in_schema, const std::string& in_table)
{
    std::vector<ZS1::FieldSchema> fields;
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
                // A table the server does not know has no columns, as ZevoServer2's GetColumns
                // answers: the server's failures are the errors.
                fields.clear();
            }
            catch (const ZS1::UnknownDBException&)
            {
                fields.clear();
            }
        });
    for (const ZS1::FieldSchema& field : fields)
    {
        io_columns.AddColumn(
            DravoZevoResultSetUtilities::CreateResultSetColumn(
                in_catalog, in_schema, in_table, DravoThriftZevoClient::DescribeField(field), m_settings)
                .Detach());
    }
}

} // namespace Dravo
} // namespace Korva
