// Turns the connection settings into Zevo clients and the Thrift stacks beneath them, and keeps
// the connection's shared client.
#ifndef KORVA_DRAVO_DRAVOZEVOCLIENTFACTORY_H
#define KORVA_DRAVO_DRAVOZEVOCLIENTFACTORY_H

#include "support/AutoPtr.h"
#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Runner/DravoTidyUpRunner.h"
#include "zevo/ZevoClient/Runner/IDravoTransportFactory.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace apache
{
namespace thrift
{
namespace protocol
{
class TProtocol;
}
namespace transport
{
class TSocket;
class TTransport;
} // namespace transport
} // namespace thrift
} // namespace apache

namespace Korva
{
namespace Support
{
class ILogger;
class IWarningListener;
} // namespace Support

namespace Dravo
{
namespace CLI
{
class TCLIServiceClient;
}
namespace ZS1
{
class ThriftZevoClient;
}
class IDravoZevoClient;
class DravoConnectDeadline;
class DravoSocketWaits;
class DravoTSSLSocketFactory;
struct DravoSettings;

class DravoZevoClientFactory : public IDravoTransportFactory
{
public:
    DravoZevoClientFactory(DravoSettings& in_settings, Support::ILogger& in_log,
                           Support::IWarningListener& in_warningListener);

    // Ends the tidy-ups still running, deletes the connection client, which closes its session and
    // transport, then the TLS socket factory.
    ~DravoZevoClientFactory() override;

    DravoZevoClientFactory(const DravoZevoClientFactory&) = delete;
    DravoZevoClientFactory& operator=(const DravoZevoClientFactory&) = delete;

    // A new client of its own, owned by the caller; in_statementListener may be null.
    Support::AutoPtr<IDravoZevoClient> CreateClient(Support::IWarningListener* in_statementListener);

    Support::AutoPtr<IDravoZevoClient> CreateClient(Support::IWarningListener& in_statementListener);

    // The client the connection shares, kept by the factory.
    IDravoZevoClient* GetConnectionClient();

    // The wires' Thrift clients over the stacks the settings choose (IDravoTransportFactory): the
    // ZevoServer1 stack, the ZevoServer2 socket stack (every AuthMech but the HTTP ones) and the
    // ZevoServer2 HTTP stack (every HTTP AuthMech, 5 to 8). Each is returned closed: its client
    // opens it.
    ZS1::ThriftZevoClient*
    CreateZS1ThriftClient(std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr,
                          const std::shared_ptr<DravoSocketWaits>& in_waits = nullptr) override;
    CLI::TCLIServiceClient* CreateZS2ThriftClientForNonHostedZevo(
        std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr,
        const std::shared_ptr<DravoSocketWaits>& in_waits = nullptr) override;
    CLI::TCLIServiceClient* CreateZS2ThriftClientForHostedZevo(
        korva_uint16& io_requestCount,
        std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr,
        const std::shared_ptr<DravoSocketWaits>& in_waits = nullptr) override;

    // The HTTP Host header: the host, with the port when it is not the scheme's default (a server
    // behind a proxy on another port needs it to route the request); IPv6 literals bracketed.
    static std::string GetHttpHostHeader(const DravoSettings& in_settings);

    // The binary protocol every client speaks over in_transport. Its lists, sets and maps may hold
    // no more entries than a reply can honestly carry (a block of rows, or the columns of a wide
    // table), and its strings no more bytes than a message may, so a length field from the server
    // never makes the decoding allocate beyond that.
    static std::shared_ptr<apache::thrift::protocol::TProtocol>
    CreateTProtocol(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                    const DravoSettings& in_settings);

    // The most entries a container of a reply may declare under in_settings.
    static korva_int32 GetContainerSizeLimit(const DravoSettings& in_settings);

    // The connection's TLS socket factory, made on the first TLS socket and kept.
    DravoTSSLSocketFactory* GetTSslSocketFactory();

    DravoTidyUpRunner& GetTidyUps() override { return m_tidyUps; }

    Support::ILogger& GetLog() override { return m_log; }

    // Records a socket built while the connect's deadline holds (see EndConnect).
    void NoteLoginSocket(const std::shared_ptr<apache::thrift::transport::TSocket>& in_socket);

    // Ends the connect's state (DravoConnectDeadline::EndConnect): the connect's deadline no longer
    // bounds any wait. After a login time-out, the sockets built under it that still live get the
    // time-outs they would have had without it (the connection test's each way, 0 for none).
    void EndConnect();

    DravoConnectDeadline& GetConnectDeadline() override { return *m_connectDeadline; }
    const std::shared_ptr<DravoConnectDeadline>& GetSharedConnectDeadline() const
    {
        return m_connectDeadline;
    }

    korva_uint32 GetTidyUpSeconds() const override;

    // Where the connection keeps its SQL_ATTR_CONNECTION_TIMEOUT (seconds, 0 for none), read at
    // the start of every wait it bounds; not owned.
    void SetConnectionTimeoutSource(const std::atomic<korva_uint32>* in_seconds)
    {
        m_connectionTimeout = in_seconds;
    }

    korva_uint32 GetConnectionTimeout() const override
    {
        return (m_connectionTimeout == nullptr) ? 0 : m_connectionTimeout->load();
    }

private:
    const std::atomic<korva_uint32>* m_connectionTimeout = nullptr;
    std::shared_ptr<DravoConnectDeadline> m_connectDeadline;
    std::vector<std::weak_ptr<apache::thrift::transport::TSocket>> m_loginSockets;
    IDravoZevoClient* m_connectionClient;
    DravoTSSLSocketFactory* m_sslSocketFactory;
    DravoSettings& m_settings;
    Support::ILogger& m_log;
    Support::IWarningListener& m_warningListener;
    Support::CriticalSection m_criticalSection;
    // Declared last: destroyed first, though the destructor ends it before anything else.
    DravoTidyUpRunner m_tidyUps;
};
} // namespace Dravo
} // namespace Korva

#endif
