// What the ZevoServer2 clients of one statement share: the transport with its socket, the session
// on it, and the lock that lets one request/reply exchange at a time onto the transport, whatever
// thread and whichever result set asks.
#ifndef KORVA_DRAVO_DRAVOTCLISERVICESESSION_H
#define KORVA_DRAVO_DRAVOTCLISERVICESESSION_H

#include "support/KorvaTypes.h"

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
namespace Dravo
{
namespace CLI
{
class TCLIServiceClient;
class TSessionHandle;
} // namespace CLI

class DravoTCLIServiceSession
{
public:
    DravoTCLIServiceSession();

    // Closes the session and the transport, swallowing every failure.
    ~DravoTCLIServiceSession();

    DravoTCLIServiceSession(const DravoTCLIServiceSession&) = delete;
    DravoTCLIServiceSession& operator=(const DravoTCLIServiceSession&) = delete;

    // Held for each exchange and while the transport or the session changes.
    std::recursive_mutex& GetExchangeLock() { return m_exchangeLock; }

    // True when the server has closed or reset the connection, seen before a request is written:
    // a request written now would provably never reach it.
    bool IsClosedByServer() const;

    // Brackets the wait for a reply that a cancel may break; the caller holds the exchange lock.
    // EndInterruptibleWait tells whether a cancel broke it (the transport is then marked broken).
    void BeginInterruptibleWait();
    bool EndInterruptibleWait();

    // Breaks the wait bracketed above, from any thread; false when nothing was waiting.
    bool Interrupt();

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

private:
    std::recursive_mutex m_exchangeLock;

    // Guards the three fields below, which a cancel reads from another thread.
    std::mutex m_waitLock;
    int m_waitingSocket;
    bool m_isWaiting;
    bool m_wasInterrupted;
};

// Holds the exchange lock of a session for one exchange; an exception leaving it marks the
// transport broken.
class DravoTCLIServiceExchange
{
public:
    explicit DravoTCLIServiceExchange(DravoTCLIServiceSession& in_session);
    ~DravoTCLIServiceExchange();

    DravoTCLIServiceExchange(const DravoTCLIServiceExchange&) = delete;
    DravoTCLIServiceExchange& operator=(const DravoTCLIServiceExchange&) = delete;

private:
    DravoTCLIServiceSession& m_session;
    std::lock_guard<std::recursive_mutex> m_guard;
    int m_exceptionCount;
};
} // namespace Dravo
} // namespace Korva

#endif
