// What a server's wire asks of the connection's client factory: a new Thrift service client over
// the transport stack the settings choose, and the connection's log, its bounds (the connect's
// deadline, the connection's time-out, the seconds of a tidy-up) and its tidy-ups, which the
// transports a wire builds run under. The factory (DravoZevoClientFactory) makes the wires' clients,
// so the wires see it only through this.
#ifndef KORVA_DRAVO_IDRAVOTRANSPORTFACTORY_H
#define KORVA_DRAVO_IDRAVOTRANSPORTFACTORY_H

#include "support/KorvaTypes.h"

#include <memory>

namespace apache
{
namespace thrift
{
namespace transport
{
class TSocket;
}
} // namespace thrift
} // namespace apache

namespace Korva
{
namespace Support
{
class ILogger;
}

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
class DravoConnectDeadline;
class DravoSocketWaits;
class DravoTidyUpRunner;

class IDravoTransportFactory
{
public:
    virtual ~IDravoTransportFactory() = default;

    // The ZevoServer1 stack: a new, closed service client over a buffered plain socket, owned by
    // the caller; out_socket, when given, receives the socket, which waits under in_waits when
    // given.
    virtual ZS1::ThriftZevoClient*
    CreateZS1ThriftClient(std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr,
                          const std::shared_ptr<DravoSocketWaits>& in_waits = nullptr) = 0;

    // The ZevoServer2 socket stack, chosen for every AuthMech that is not HTTP (!UsesHttp: 0 to
    // 4): a new, closed service client over a socket (TLS where UsesTls: 4) and the SASL transport
    // (UsesSasl: 1 to 4) or a buffered one (0), owned by the caller. out_socket, when given,
    // receives the socket at the bottom of the stack, which waits under in_waits when given.
    virtual CLI::TCLIServiceClient* CreateZS2ThriftClientForNonHostedZevo(
        std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr,
        const std::shared_ptr<DravoSocketWaits>& in_waits = nullptr) = 0;

    // The ZevoServer2 HTTP stack, chosen for every HTTP AuthMech (UsesHttp: 5 to 8), the hosted
    // Zevo's and plain HTTP's alike: a new, closed service client over a socket (TLS where
    // UsesTls: 6 and 8) and the HTTP transport (DravoTHttpClient, with Basic credentials where
    // UsesBasicCredentials), owned by the caller. The transport counts each request it sends into
    // io_requestCount, which lives in the calling client; out_socket and in_waits as above.
    virtual CLI::TCLIServiceClient* CreateZS2ThriftClientForHostedZevo(
        korva_uint16& io_requestCount,
        std::shared_ptr<apache::thrift::transport::TSocket>* out_socket = nullptr,
        const std::shared_ptr<DravoSocketWaits>& in_waits = nullptr) = 0;

    // The tidy-ups of the connection's clients that run beside the application's calls.
    virtual DravoTidyUpRunner& GetTidyUps() = 0;

    // The connection log, handed to the transports that log.
    virtual Support::ILogger& GetLog() = 0;

    // The state of the connection's connect, kept once here: whether one runs, its login time-out,
    // the connection test's bound, and the deadline every transport built during it waits under.
    virtual DravoConnectDeadline& GetConnectDeadline() = 0;

    // The seconds a request that only tidies up waits: the connection's time-out, or the bound for
    // tidying up without one; within a connect, no longer than the connection test's bound.
    virtual korva_uint32 GetTidyUpSeconds() const = 0;

    // The connection's time-out in seconds now, 0 for none.
    virtual korva_uint32 GetConnectionTimeout() const = 0;
};
} // namespace Dravo
} // namespace Korva

#endif
