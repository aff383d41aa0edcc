// What the ZevoServer2 clients of one statement share: the transport with its socket, the session
// on it, and the lock that lets one request/reply exchange at a time onto the transport, whatever
// thread and whichever result set asks. The transport is built here, and built again when it broke
// or has served its requests.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICESESSION_H
#define KORVA_DRAVO_DRAVOTCLISERVICESESSION_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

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
class TSessionHandle;
} // namespace CLI

class DravoSocketWaits;
class IDravoTransportFactory;
struct DravoSettings;

class DravoTCLIServiceSession
{
public:
    // Opens nothing: the transport is built for the first request.
    DravoTCLIServiceSession(Support::ILogger& in_log, const DravoSettings& in_settings,
                            IDravoTransportFactory& in_factory);

    // Closes the session and the transport, swallowing every failure. A session whose exchange an
    // ended wait cut short is closed over a connection of its own, as an ended operation is.
    ~DravoTCLIServiceSession();

    DravoTCLIServiceSession(const DravoTCLIServiceSession&) = delete;
    DravoTCLIServiceSession& operator=(const DravoTCLIServiceSession&) = delete;

    // Held for each exchange and while the transport or the session changes.
    std::recursive_mutex& GetExchangeLock() { return m_exchangeLock; }

    // True when the server has closed or reset the connection, seen before a request is written:
    // a request written now would provably never reach it.
    bool IsClosedByServer() const;

    // True when the transport must be rebuilt before its next request: an exchange ended part
    // way (also in a thread cancelled inside it).
    bool IsBroken();

    // What the transport's socket waits under: the bound of the exchange running on it.
    const std::shared_ptr<DravoSocketWaits>& GetSocketWaits() const { return m_socketWaits; }

    // Opens or reopens the transport, then returns the service client over it: the transport is
    // built and opened when there is none, and rebuilt and opened again when it is broken or,
    // over HTTP, has served its requests. Opening connects the socket, and the TLS handshake and
    // the SASL negotiation run inside it, so this throws what they throw. The caller holds the
    // exchange lock.
    CLI::TCLIServiceClient* GetZevoThriftClient();

    // GetZevoThriftClient, and reopens also a transport the server has closed (a look at the
    // socket, no read): for a request about to be written, which a closed connection would lose.
    CLI::TCLIServiceClient* GetZevoThriftClientReopenedIfClosed();

    // Closes the transport as it is, then builds and opens a new one (handshake and negotiation
    // included); the session handle stays, for the session goes on over the new transport.
    void Reconnect();

    // After a request whose reply opens a session has been written: waits under in_bound until the
    // reply begins to come, reading none of it. False when in_bound ended first (a cancel, its
    // time-out), the transport still in step.
    bool WaitForReply(DravoWaitBound& in_bound);

    // The reply to an OpenSession the application no longer waits for is read beside it, on the
    // connection's tidy-up thread within the bound for tidying up, and the session it opened is
    // closed there; the transport goes with it, and the next request builds a new one.
    void HandOverLateOpening();

    // Runs in_work (which may throw) over a connection of its own whose every wait, its connect
    // too, is bounded by in_seconds: inside a connect, in the call and within the connection
    // test's bound and what is left of the login time-out; otherwise on the connection's tidy-up thread, so
    // that the call returns at once. Failures are logged and dropped; false when the tidy-up was left out.
    static bool TidyUpOverANewConnection(IDravoTransportFactory& in_factory, const DravoSettings& in_settings,
                                         korva_uint32 in_seconds,
                                         std::function<void(CLI::TCLIServiceClient&)> in_work);

    CLI::TCLIServiceClient* m_thriftClient;

    // The socket at the bottom of the transport stack.
    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;

    CLI::TSessionHandle* m_sessionHandle;
    korva_uint16 m_requestCount;

    // The schema a "use" of this session set, empty when none did or a statement may have changed
    // it: a session already in the schema is not told again.
    std::string m_usedSchema;

    // An exchange ended part way (a transport failure, a cancel, a reply that could not be read):
    // what is left on the connection cannot be trusted, so the transport is rebuilt first.
    bool m_isBroken;

    // The driver itself cut an exchange short (an ended wait): the server still holds the session,
    // which is then closed over a connection of its own. A connection the server lost needs no such
    // close.
    bool m_isCutShort;

    korva_uint32 m_closeSeconds;

private:
    // Closes the transport; a broken one only at its socket, dropping what its buffers hold.
    void CloseTransport();

    // Builds the stack the settings choose (the factory's HTTP stack for AuthMech 5 to 8, its
    // socket stack otherwise) and opens it.
    void CreateZevoThriftClient();

    Support::ILogger& m_log;
    const DravoSettings& m_settings;
    IDravoTransportFactory& m_factory;
    std::recursive_mutex m_exchangeLock;
    std::shared_ptr<DravoSocketWaits> m_socketWaits;
    DravoWaitBound m_closeBound;
};

// Holds the exchange lock of a session for one exchange, whose socket waits under in_bound; an
// exception leaving it marks the transport broken.
class DravoTCLIServiceExchange
{
public:
    DravoTCLIServiceExchange(DravoTCLIServiceSession& in_session, DravoWaitBound& in_bound);
    ~DravoTCLIServiceExchange();

    DravoTCLIServiceExchange(const DravoTCLIServiceExchange&) = delete;
    DravoTCLIServiceExchange& operator=(const DravoTCLIServiceExchange&) = delete;

private:
    DravoTCLIServiceSession& m_session;
    std::lock_guard<std::recursive_mutex> m_guard;
    int m_exceptionCount;
    // The bound of an enclosing exchange of the same thread, back at the end of this one.
    DravoWaitBound* m_outerBound;
};
} // namespace Dravo
} // namespace Korva

#endif
