#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"

#include "TCLIService.h"
#include "ThriftZevo.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/ZevoClient/Runner/DravoThriftErrors.h"
#include "zevo/ZevoClient/ThriftTransport/DravoReplyCheckingProtocol.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocketFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSaslClientTransport.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"
#include "zevo/ZevoClient/ZevoServer1/DravoThriftZevoClient.h"
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceClient.h"

#include <thrift/TConfiguration.h>
#include <thrift/TOutput.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>

namespace Korva
{
namespace Dravo
{
using Support::AutoPtr;

namespace
{
// A FetchResults reply of a block of rows runs to megabytes: a large read buffer takes it in few
// receive calls. Requests are small.
constexpr korva_uint32 READ_BUFFER_SIZE = 256 * 1024;
constexpr korva_uint32 WRITE_BUFFER_SIZE = 4096;
constexpr korva_int32 MIN_CONTAINER_SIZE_LIMIT = 65536;
// Thrift refuses a message past its configured size, 100 MiB unless told otherwise, and a block of
// rows may be larger: the transports take the most a message can be configured for, while a single
// value stays within Thrift's default (a length the reply claims is allocated before it is read).
constexpr korva_int32 MAX_STRING_SIZE = DravoThriftErrors::MAX_VALUE_SIZE;
constexpr int MAX_MESSAGE_SIZE = DravoThriftErrors::MAX_REPLY_SIZE;
static_assert(MAX_STRING_SIZE == apache::thrift::TConfiguration::DEFAULT_MAX_MESSAGE_SIZE);
static_assert(MAX_MESSAGE_SIZE == std::numeric_limits<int>::max());
constexpr korva_uint16 HTTP_DEFAULT_PORT = 80;
constexpr korva_uint16 HTTPS_DEFAULT_PORT = 443;

// The Thrift library reports some failures only through its global output, which would otherwise
// go to the application's standard error. Its texts name hosts, ports and system errors, never
// credentials.
void ThriftOutputToDriverLog(const char* in_message)
{
    DSI::IDriver* driver = DSI::DSIDriverSingleton::GetDSIDriver();
    Support::ILogger* log = (driver != nullptr) ? driver->GetDriverLog() : nullptr;
    if (log != nullptr && in_message != nullptr)
    {
        log->LogWarning("Korva::Dravo", "DravoZevoClientFactory", "ThriftOutput", "%s", in_message);
    }
}

void RouteThriftOutput()
{
    static std::once_flag s_routed;
    std::call_once(s_routed,
                   [] { apache::thrift::GlobalOutput.setOutputFunction(&ThriftOutputToDriverLog); });
}

// The transport, taking messages up to MAX_MESSAGE_SIZE.
template <typename Transport>
std::shared_ptr<Transport> WithLargestMessages(std::shared_ptr<Transport> in_transport)
{
    static const std::shared_ptr<apache::thrift::TConfiguration> s_configuration =
        std::make_shared<apache::thrift::TConfiguration>(MAX_MESSAGE_SIZE);
    in_transport->setConfiguration(s_configuration);
    return in_transport;
}

std::shared_ptr<apache::thrift::transport::TSocket>
CreateTSocket(DravoZevoClientFactory& in_factory, const DravoSettings& in_settings,
              const std::shared_ptr<DravoSocketWaits>& in_waits)
{
    std::shared_ptr<apache::thrift::transport::TSocket> socket;
    if (UsesTls(in_settings))
    {
        std::shared_ptr<apache::thrift::transport::TSSLSocket> tls =
            in_factory.GetTSslSocketFactory()->createSocket(in_settings.m_host, in_settings.m_port);
        if (DravoTSSLSocket* own = dynamic_cast<DravoTSSLSocket*>(tls.get()))
        {
            own->SetSocketWaits(in_waits);
        }
        socket = tls;
    }
    else
    {
        socket = std::make_shared<DravoTSocket>(in_settings.m_host, in_settings.m_port, in_waits);
    }
    WithLargestMessages(socket);
    // None after the connection test: later sockets wait as long as the server needs. In 64 bits
    // and capped: seconds beyond what the socket's milliseconds hold mean "as long as it holds".
    const long long testMilliseconds = std::min<long long>(
        static_cast<long long>(NewSocketTimeoutSeconds(in_settings)) * 1000, std::numeric_limits<int>::max());
    int timeout = static_cast<int>(std::max<long long>(0, testMilliseconds));
    if (timeout > 0)
    {
        // The connection test's TCP connect is bounded as its replies are.
        socket->setConnTimeout(timeout);
    }
    const DravoConnectDeadline& connect = in_factory.GetConnectDeadline();
    if (in_waits && connect.IsConnecting())
    {
        // Every read and write of a transport built during the connect ends by the connect's
        // deadline, however slowly the bytes come.
        in_waits->SetConnectDeadline(in_factory.GetSharedConnectDeadline());
    }
    // -1 outside a connect.
    const int left = connect.RemainingMilliseconds();
    if (left >= 0)
    {
        // Nor may the TCP connect, nor (as a first bound) any single wait, outlast it.
        const int leftMilliseconds = std::max(1, left);
        timeout = (timeout > 0) ? std::min(timeout, leftMilliseconds) : leftMilliseconds;
        socket->setConnTimeout(timeout);
        in_factory.NoteLoginSocket(socket);
    }
    socket->setRecvTimeout(timeout);
    socket->setSendTimeout(timeout);
    return socket;
}

// The binary protocol over the transport's own type, with the size limits of every client's
// protocol. Strict reading off and strict writing on, as the protocol's defaults are.
template <typename Transport>
std::shared_ptr<apache::thrift::protocol::TProtocol>
MakeBinaryProtocol(std::shared_ptr<Transport> in_transport, const DravoSettings& in_settings)
{
    return std::make_shared<apache::thrift::protocol::TBinaryProtocolT<Transport>>(
        std::move(in_transport), MAX_STRING_SIZE, DravoZevoClientFactory::GetContainerSizeLimit(in_settings),
        false, true);
}

// As MakeBinaryProtocol, for a client's connection: a reply must answer the call just written.
template <typename Transport>
std::shared_ptr<apache::thrift::protocol::TProtocol>
MakeCheckingProtocol(std::shared_ptr<Transport> in_transport, const DravoSettings& in_settings)
{
    return std::make_shared<DravoReplyCheckingProtocolT<Transport>>(
        std::move(in_transport), MAX_STRING_SIZE, DravoZevoClientFactory::GetContainerSizeLimit(in_settings));
}

std::shared_ptr<apache::thrift::protocol::TProtocol>
CreateTProtocolForNonHostedZevo(DravoZevoClientFactory& in_factory, const DravoSettings& in_settings,
                                Support::ILogger& in_log, const std::shared_ptr<DravoSocketWaits>& in_waits,
                                std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr)
{
    // The binary protocol over the concrete transport: reading a value calls no virtual function
    // of the transport, and the FetchResults reader uses the protocol through its concrete type.
    std::shared_ptr<apache::thrift::transport::TSocket> socket =
        CreateTSocket(in_factory, in_settings, in_waits);
    if (out_socket != nullptr)
    {
        *out_socket = socket;
    }
    if (UsesSasl(in_settings))
    {
        return MakeCheckingProtocol<apache::thrift::transport::TSaslTransport>(
            WithLargestMessages(std::make_shared<DravoTSaslClientTransport>(socket, in_settings, &in_log)),
            in_settings);
    }
    // The generated clients would read a reply to another call as this one's.
    return MakeCheckingProtocol(
        WithLargestMessages(std::make_shared<apache::thrift::transport::TBufferedTransport>(
            socket, READ_BUFFER_SIZE, WRITE_BUFFER_SIZE)),
        in_settings);
}
} // namespace

DravoZevoClientFactory::DravoZevoClientFactory(DravoSettings& in_settings, Support::ILogger& in_log,
                                               Support::IWarningListener& in_warningListener)
    : m_connectDeadline(std::make_shared<DravoConnectDeadline>()), m_connectionClient(nullptr),
      m_sslSocketFactory(nullptr), m_settings(in_settings), m_log(in_log),
      m_warningListener(in_warningListener), m_tidyUps(in_log)
{
    RouteThriftOutput();
}

DravoZevoClientFactory::~DravoZevoClientFactory()
{
    // A tidy-up uses the settings, the log and the TLS socket factory: it ends before them (the
    // server ends a session's operations with the session anyway).
    m_tidyUps.EndAll();
    delete m_connectionClient;
    delete m_sslSocketFactory;
}

AutoPtr<IDravoZevoClient>
DravoZevoClientFactory::CreateClient(Support::IWarningListener* in_statementListener)
{
    if (!OnZevoServer2(m_settings))
    {
        return AutoPtr<IDravoZevoClient>(
            new DravoThriftZevoClient(m_log, m_settings, m_warningListener, in_statementListener, *this));
    }
    return AutoPtr<IDravoZevoClient>(
        new DravoTCLIServiceClient(m_log, m_settings, m_warningListener, in_statementListener, *this));
}

AutoPtr<IDravoZevoClient>
DravoZevoClientFactory::CreateClient(Support::IWarningListener& in_statementListener)
{
    return CreateClient(&in_statementListener);
}

IDravoZevoClient* DravoZevoClientFactory::GetConnectionClient()
{
    Support::CriticalSectionGuard guard(m_criticalSection);
    if (m_connectionClient == nullptr)
    {
        m_connectionClient = CreateClient(nullptr).Detach();
    }
    return m_connectionClient;
}

void DravoZevoClientFactory::NoteLoginSocket(
    const std::shared_ptr<apache::thrift::transport::TSocket>& in_socket)
{
    Support::CriticalSectionGuard guard(m_criticalSection);
    m_loginSockets.push_back(in_socket);
}

korva_uint32 DravoZevoClientFactory::GetTidyUpSeconds() const
{
    const korva_uint32 seconds = DravoWaitBound::TidyUpSeconds(GetConnectionTimeout());
    const korva_int32 testSeconds = m_connectDeadline->GetConnectionTestSeconds();
    if (testSeconds > 0)
    {
        return std::min(seconds, static_cast<korva_uint32>(testSeconds));
    }
    return seconds;
}

void DravoZevoClientFactory::EndConnect()
{
    const bool hadLoginTimeout = m_connectDeadline->HasLoginTimeout();
    const korva_int32 testSeconds = m_connectDeadline->GetConnectionTestSeconds();
    m_connectDeadline->EndConnect();
    if (!hadLoginTimeout)
    {
        return;
    }
    Support::CriticalSectionGuard guard(m_criticalSection);
    for (const std::weak_ptr<apache::thrift::transport::TSocket>& entry : m_loginSockets)
    {
        if (std::shared_ptr<apache::thrift::transport::TSocket> socket = entry.lock())
        {
            const int milliseconds = static_cast<int>(
                std::min<long long>(std::max<long long>(0, static_cast<long long>(testSeconds) * 1000),
                                    std::numeric_limits<int>::max()));
            socket->setRecvTimeout(milliseconds);
            socket->setSendTimeout(milliseconds);
        }
    }
    m_loginSockets.clear();
}

DravoTSSLSocketFactory* DravoZevoClientFactory::GetTSslSocketFactory()
{
    if (m_sslSocketFactory == nullptr)
    {
        m_sslSocketFactory = new DravoTSSLSocketFactory(m_settings, &m_log);
    }
    return m_sslSocketFactory;
}

ZS1::ThriftZevoClient*
DravoZevoClientFactory::CreateZS1ThriftClient(std::shared_ptr<apache::thrift::transport::TSocket>* out_socket,
                                              const std::shared_ptr<DravoSocketWaits>& in_waits)
{
    return new ZS1::ThriftZevoClient(
        CreateTProtocolForNonHostedZevo(*this, m_settings, m_log, in_waits, out_socket));
}

CLI::TCLIServiceClient* DravoZevoClientFactory::CreateZS2ThriftClientForNonHostedZevo(
    std::shared_ptr<apache::thrift::transport::TSocket>* out_socket,
    const std::shared_ptr<DravoSocketWaits>& in_waits)
{
    return new CLI::TCLIServiceClient(
        CreateTProtocolForNonHostedZevo(*this, m_settings, m_log, in_waits, out_socket));
}

korva_int32 DravoZevoClientFactory::GetContainerSizeLimit(const DravoSettings& in_settings)
{
    // A block holds at most the rows asked for; every other container of a reply (columns,
    // messages, names) stays far below the floor.
    return std::max(in_settings.m_rowsFetchedPerBlock, MIN_CONTAINER_SIZE_LIMIT);
}

std::shared_ptr<apache::thrift::protocol::TProtocol>
DravoZevoClientFactory::CreateTProtocol(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                                        const DravoSettings& in_settings)
{
    // A string may be no longer than the largest message Thrift accepts at all.
    return MakeBinaryProtocol(std::move(in_transport), in_settings);
}

std::string DravoZevoClientFactory::GetHttpHostHeader(const DravoSettings& in_settings)
{
    const korva_uint16 defaultPort = UsesTls(in_settings) ? HTTPS_DEFAULT_PORT : HTTP_DEFAULT_PORT;
    std::string host = in_settings.m_host;
    if (host.find(':') != std::string::npos && host.front() != '[')
    {
        host = "[" + host + "]";
    }
    if (in_settings.m_port != defaultPort)
    {
        host += ":" + std::to_string(in_settings.m_port);
    }
    return host;
}

CLI::TCLIServiceClient* DravoZevoClientFactory::CreateZS2ThriftClientForHostedZevo(
    korva_uint16& io_requestCount, std::shared_ptr<apache::thrift::transport::TSocket>* out_socket,
    const std::shared_ptr<DravoSocketWaits>& in_waits)
{
    std::shared_ptr<apache::thrift::transport::TSocket> socket = CreateTSocket(*this, m_settings, in_waits);
    if (out_socket != nullptr)
    {
        *out_socket = socket;
    }
    // The protocol of the concrete transport: the fetch reads replies through it without a virtual
    // call per field (DravoFetchResultsReader).
    std::shared_ptr<DravoTHttpClient> transport = WithLargestMessages(std::make_shared<DravoTHttpClient>(
        socket, GetHttpHostHeader(m_settings),
        UsesBasicCredentials(m_settings) ? m_settings.m_basicCredentials : std::string(),
        m_settings.m_httpPath, io_requestCount));
    return new CLI::TCLIServiceClient(MakeCheckingProtocol(transport, m_settings));
}
} // namespace Dravo
} // namespace Korva
