/*
 * Owns the transport and the session handle that the clients of a statement share, and decides
 * when the transport must be replaced and how the session is closed at the end. Requests run
 * inside a DravoTCLIServiceExchange, which holds the session's lock, sets the bound its socket
 * waits under and marks the transport broken if an exception leaves it. The next request for the
 * client sees that mark and reconnects, while the session handle stays as it was. Two flags steer
 * the clean-up: broken means the transport is unusable, cut short means in addition that a wait
 * was ended midway, so the server may still hold the session. In that case the close travels over
 * a new connection, usually on a tidy-up thread.
 */
#include "zevo/ZevoClient/ZevoServer2/DravoTCLIServiceSession.h"

#include "TCLIService.h"
#include "support/ILogger.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Runner/DravoTidyUpRunner.h"
#include "zevo/ZevoClient/Runner/IDravoTransportFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <thrift/Thrift.h>
#include <thrift/transport/TSocket.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cxxabi.h>
#include <exception>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
// Log records from this code carry the client's class name, so search the log for that one.
const char* const CLS = "DravoTCLIServiceClient";

// An HTTP stack is replaced before the request that would follow this many.
constexpr korva_uint16 MAX_HTTP_REQUESTS = 445;

// Opens a connection of its own under io_waits (its connect too) and runs in_work on it; what fails
// is logged and dropped.
void RunOverANewConnection(IDravoTransportFactory& in_factory, const DravoSettings& in_settings,
                           const std::function<void(CLI::TCLIServiceClient&)>& in_work,
                           DravoTidyUpRunner::Waits& io_waits)
{
    Support::ILogger& log = in_factory.GetLog();
    std::shared_ptr<apache::thrift::transport::TSocket> socket;
    std::unique_ptr<CLI::TCLIServiceClient> client;
    try
    {
        korva_uint16 requestCount = 0;
        client.reset(
            UsesHttp(in_settings)
                ? in_factory.CreateZS2ThriftClientForHostedZevo(requestCount, &socket, io_waits.m_socketWaits)
                : in_factory.CreateZS2ThriftClientForNonHostedZevo(&socket, io_waits.m_socketWaits));
        // The connect gets the shorter of the tidy-up's bound and the rest of the login time: 5000
        // ms and 1200 ms give 1200. An exhausted login time of 0 becomes 1, since Thrift's socket
        // takes 0 as no connect time-out. Outside a connect the tidy-up's bound stands alone.
        int connectMilliseconds = io_waits.m_bound.RemainingMilliseconds();
        // -1 outside a connect.
        const int connectLeft = in_factory.GetConnectDeadline().RemainingMilliseconds();
        if (connectLeft >= 0)
        {
            connectMilliseconds = std::max(
                1, (connectMilliseconds > 0) ? std::min(connectMilliseconds, connectLeft) : connectLeft);
        }
        // The time-out has to be set before open, which is where the socket uses it.
        socket->setConnTimeout(connectMilliseconds);
        client->getInputProtocol()->getTransport()->open();
        in_work(*client);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // Nobody waits for the outcome, so a warning is all that is left of a failure;
        // TidyUpOverANewConnection does not learn of it either.
        log.LogWarning(NS, CLS, "TidyUpOverANewConnection",
                       "The operation or session could not be tidied up.");
    }
    try
    {
        // The close has its own try so that it also runs after failed work; the client is null
        // when the factory itself threw.
        if (client)
        {
            client->getInputProtocol()->getTransport()->close();
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
    }
}
} // namespace

DravoTCLIServiceSession::DravoTCLIServiceSession(Support::ILogger& in_log, const DravoSettings& in_settings,
                                                 IDravoTransportFactory& in_factory)
    : m_thriftClient(nullptr), m_sessionHandle(nullptr), m_requestCount(0), m_isBroken(false),
      m_isCutShort(false), m_closeSeconds(DravoWaitBound::TIDY_UP_SECONDS), m_log(in_log),
      m_settings(in_settings), m_factory(in_factory), m_socketWaits(std::make_shared<DravoSocketWaits>())
{
}

// The session is closed in one of three ways: not at all when none was opened or the server lost
// the connection, on the present transport when that is sound, or on a new one when a wait was cut
// short. Nothing that fails here may leave the destructor.
DravoTCLIServiceSession::~DravoTCLIServiceSession()
{
    try
    {
        if (m_sessionHandle == nullptr || m_thriftClient == nullptr)
        {
            // No session was opened.
        }
        else if (!IsBroken())
        {
            // The bound is armed before the exchange hands it to the socket, so the close cannot
            // wait on a silent server beyond m_closeSeconds.
            DravoWaitBoundScope scope(m_closeBound, m_closeSeconds, DravoWaitBound::CONNECTION_TIMEOUT);
            DravoTCLIServiceExchange exchange(*this, m_closeBound);
            CLI::TCloseSessionReq request;
            request.sessionHandle = *m_sessionHandle;
            CLI::TCloseSessionResp reply;
            m_thriftClient->CloseSession(reply, request);
        }
        else if (m_isCutShort)
        {
            // What is left on this transport cannot be trusted: the close goes on a new one. (A
            // connection the server lost took the session with it.)
            const CLI::TSessionHandle handle = *m_sessionHandle;
            // The work holds its own copy of the handle because it may run on another thread after
            // this destructor has deleted m_sessionHandle.
            if (!TidyUpOverANewConnection(m_factory, m_settings, m_closeSeconds,
                                          [handle](CLI::TCLIServiceClient& io_client)
                                          {
                                              CLI::TCloseSessionReq request;
                                              request.sessionHandle = handle;
                                              CLI::TCloseSessionResp reply;
                                              io_client.CloseSession(reply, request);
                                          }))
            {
                m_log.LogWarning(NS, CLS, "~DravoTCLIServiceSession",
                                 "The session is left to the server to end.");
            }
        }
    }
    catch (...)
    {
    }
    try
    {
        // A separate try, so that the transport is closed even if CloseSession threw. In that case
        // the exchange has marked it broken, and CloseTransport drops the bare socket.
        if (m_thriftClient != nullptr)
        {
            CloseTransport();
        }
    }
    catch (...)
    {
    }
    delete m_sessionHandle;
    delete m_thriftClient;
}

void DravoTCLIServiceSession::CloseTransport()
{
    // The caller makes sure that m_thriftClient is not null. Closing the socket directly bypasses
    // the buffering layers above it, which the ordinary close below goes through.
    if (IsBroken() && m_socket)
    {
        // What the transport's buffers still hold is the rest of an exchange cut short: writing it
        // would wait, up to the socket's own time-out, on a server that does not read (a connect's
        // deadline no longer bounds it), or complete a request given up on. The socket goes without it.
        m_socket->close();
        return;
    }
    m_thriftClient->getInputProtocol()->getTransport()->close();
}

bool DravoTCLIServiceSession::TidyUpOverANewConnection(IDravoTransportFactory& in_factory,
                                                       const DravoSettings& in_settings,
                                                       korva_uint32 in_seconds,
                                                       std::function<void(CLI::TCLIServiceClient&)> in_work)
{
    const DravoConnectDeadline& connect = in_factory.GetConnectDeadline();
    // Returns true once the work has run here, even if it failed, and otherwise whether the
    // tidy-up runner accepted it.
    if (connect.IsConnecting())
    {
        // Inside a connect, whose settings are still being written: the tidy-up runs here, within
        // the connection test's bound and what is left of the login time-out, which bound the
        // whole connect.
        korva_uint32 seconds = in_seconds;
        const korva_int32 testSeconds = connect.GetConnectionTestSeconds();
        // A test time of 0 or less sets no limit of its own: 30 seconds with a test time of 5
        // become 5, with 0 they stay 30.
        if (testSeconds > 0)
        {
            seconds = std::min(seconds, static_cast<korva_uint32>(testSeconds));
        }
        DravoTidyUpRunner::Waits waits;
        DravoWaitBoundScope scope(waits.m_bound, seconds, DravoWaitBound::CONNECTION_TIMEOUT);
        // The bound reaches the socket's waits before the connection is made, so that the connect
        // and any handshake are limited too.
        waits.m_socketWaits->SetBound(&waits.m_bound);
        RunOverANewConnection(in_factory, in_settings, in_work, waits);
        return true;
    }
    IDravoTransportFactory& factory = in_factory;
    const DravoSettings& settings = in_settings;
    // The work may outlast this call. It is moved into the task, but the factory and the settings
    // are captured by reference and must live until the task is done.
    return in_factory.GetTidyUps().Start(
        in_seconds, [&factory, &settings, work = std::move(in_work)](DravoTidyUpRunner::Waits& io_waits)
        { RunOverANewConnection(factory, settings, work, io_waits); });
}

CLI::TCLIServiceClient* DravoTCLIServiceSession::GetZevoThriftClient()
{
    if (m_thriftClient == nullptr)
    {
        CreateZevoThriftClient();
    }
    else if (IsBroken() || (UsesHttp(m_settings) && m_requestCount > MAX_HTTP_REQUESTS))
    {
        // Broken applies to every transport, the request count just to HTTP. Replacing the
        // transport leaves m_sessionHandle alone, so later requests continue the same session.
        Reconnect();
    }
    return m_thriftClient;
}

CLI::TCLIServiceClient* DravoTCLIServiceSession::GetZevoThriftClientReopenedIfClosed()
{
    CLI::TCLIServiceClient* client = GetZevoThriftClient();
    // Looked at before anything is sent: at this point a reconnect loses nothing, whereas after
    // sending it would be unclear whether the server had acted on the request.
    if (IsClosedByServer())
    {
        m_log.LogDebug(NS, CLS, "GetZevoThriftClientReopenedIfClosed",
                       "The server closed the connection; reconnecting before the request.");
        Reconnect();
        // Reconnect deleted the client that the local pointer named, so it must be read again. For
        // the same reason callers should fetch the pointer for each request rather than keep it.
        client = m_thriftClient;
    }
    return client;
}

void DravoTCLIServiceSession::CreateZevoThriftClient()
{
    // The pointer is cleared before the factory runs: if that throws, the destructor must not
    // delete the old client a second time.
    delete m_thriftClient;
    m_thriftClient = nullptr;
    m_socket.reset();
    if (UsesHttp(m_settings))
    {
        m_thriftClient =
            m_factory.CreateZS2ThriftClientForHostedZevo(m_requestCount, &m_socket, m_socketWaits);
    }
    else
    {
        m_thriftClient = m_factory.CreateZS2ThriftClientForNonHostedZevo(&m_socket, m_socketWaits);
    }
    m_closeSeconds = m_factory.GetTidyUpSeconds();
    m_isBroken = false;
    m_isCutShort = false;
    // m_socketWaits outlives the transport, so a mark left by the old one is discarded here;
    // otherwise the next IsBroken would condemn the new connection.
    m_socketWaits->TakeOutOfStep();
    // Opening comes last and may throw with the unopened client already stored. Under an exchange
    // the throw marks the transport broken, so the next request builds another.
    m_thriftClient->getInputProtocol()->getTransport()->open();
}

void DravoTCLIServiceSession::Reconnect()
{
    if (m_thriftClient != nullptr)
    {
        try
        {
            // A failure to close the old transport must not prevent the new one, so Thrift's
            // exceptions are dropped here.
            if (m_thriftClient->getInputProtocol()->getTransport()->isOpen())
            {
                CloseTransport();
            }
        }
        catch (const apache::thrift::TException&)
        {
        }
        delete m_thriftClient;
        m_thriftClient = nullptr;
    }
    CreateZevoThriftClient();
    m_requestCount = 0;
}

// True means go and read, whether bytes, an end or an error await; false means the bound ended
// first and the reply is still outstanding.
bool DravoTCLIServiceSession::WaitForReply(DravoWaitBound& in_bound)
{
    // Short polls rather than one read: a cancel ends the wait without cutting the connection, so
    // that the reply can still be read after it.
    constexpr int SLICE_MILLISECONDS = 20;
    // With no socket to poll, the caller goes straight to the read.
    if (!m_socket)
    {
        return true;
    }
    while (true)
    {
        int left = -1;
        try
        {
            left = in_bound.RemainingMilliseconds();
        }
        catch (const abi::__forced_unwind&)
        {
            throw;
        }
        catch (...)
        {
            return false;
        }
        // This check comes before the poll because a TLS socket may already hold decrypted bytes,
        // which poll on the descriptor cannot see.
        if (m_socket->hasPendingDataToRead())
        {
            return true;
        }
        pollfd descriptor{m_socket->getSocketFD(), POLLIN, 0};
        // With 300 ms left, or no limit (a negative value), one poll lasts 20 ms; with 7 ms left
        // it lasts 7. A time-out or EINTR goes round again, and that is where a cancel is noticed.
        const int ready =
            poll(&descriptor, 1, (left < 0) ? SLICE_MILLISECONDS : std::min(left, SLICE_MILLISECONDS));
        if (ready > 0 || (ready < 0 && errno != EINTR))
        {
            // Bytes, the peer's end or a failure: the read tells which.
            return true;
        }
    }
}

// Gives away a transport on which an OpenSession reply is still due, so that a session the server
// opens late gets closed. This object is then as if never connected, and its next request creates
// a new transport.
void DravoTCLIServiceSession::HandOverLateOpening()
{
    // Shared ownership keeps the client alive in the task's copy after this function returns. The
    // member is nulled below so that the destructor does not delete it too.
    std::shared_ptr<CLI::TCLIServiceClient> client(m_thriftClient);
    std::shared_ptr<apache::thrift::transport::TSocket> socket = std::move(m_socket);
    m_thriftClient = nullptr;
    m_socket.reset();
    m_isBroken = false;
    m_isCutShort = false;
    IDravoTransportFactory& factory = m_factory;
    // The task captures the client, the socket and the factory but not this, because the session
    // object may be gone before the late reply arrives.
    const bool isStarted = m_factory.GetTidyUps().Start(
        m_factory.GetTidyUpSeconds(),
        [client, socket, &factory](DravoTidyUpRunner::Waits& io_waits)
        {
            // The transport's waits are the tidy-up's from now on: its bound, and the end of the
            // connection ends them.
            if (auto* plain = dynamic_cast<DravoTSocket*>(socket.get()))
            {
                plain->SetSocketWaits(io_waits.m_socketWaits);
            }
            else if (auto* tls = dynamic_cast<DravoTSSLSocket*>(socket.get()))
            {
                tls->SetSocketWaits(io_waits.m_socketWaits);
            }
            try
            {
                CLI::TOpenSessionResp reply;
                // The request was sent earlier, so this only receives. A reply without a handle
                // opened nothing that needs closing.
                client->recv_OpenSession(reply);
                if (reply.__isset.sessionHandle)
                {
                    CLI::TCloseSessionReq request;
                    request.sessionHandle = reply.sessionHandle;
                    CLI::TCloseSessionResp closeReply;
                    client->CloseSession(closeReply, request);
                }
            }
            catch (const abi::__forced_unwind&)
            {
                throw;
            }
            catch (...)
            {
                factory.GetLog().LogWarning(NS, CLS, "HandOverLateOpening",
                                            "The session a late reply opened could not be closed.");
            }
            try
            {
                client->getInputProtocol()->getTransport()->close();
            }
            catch (const abi::__forced_unwind&)
            {
                throw;
            }
            catch (...)
            {
            }
        });
    if (!isStarted)
    {
        m_log.LogWarning(NS, CLS, "HandOverLateOpening",
                         "The session a late reply opens is left to the server.");
        // No task will read the reply, so the connection is closed here and the client goes with
        // the last shared pointer.
        try
        {
            client->getInputProtocol()->getTransport()->close();
        }
        catch (...)
        {
        }
    }
}

bool DravoTCLIServiceSession::IsClosedByServer() const
{
    return m_socket && DravoTSocket::IsClosedByPeer(*m_socket);
}

bool DravoTCLIServiceSession::IsBroken()
{
    // The socket's mark is moved into the two flags here and nowhere else, so m_isCutShort is up
    // to date only after this call; the destructor asks in that order.
    if (m_socketWaits->TakeOutOfStep())
    {
        m_isBroken = true;
        m_isCutShort = true;
    }
    return m_isBroken;
}

DravoTCLIServiceExchange::DravoTCLIServiceExchange(DravoTCLIServiceSession& in_session,
                                                   DravoWaitBound& in_bound)
    : m_session(in_session), m_guard(in_session.GetExchangeLock()),
      m_exceptionCount(std::uncaught_exceptions()), m_outerBound(in_session.GetSocketWaits()->GetBound())
{
    // From here the transport's waits follow this exchange's bound. The previous one was saved
    // once the lock was held, and is put back at the end.
    m_session.GetSocketWaits()->SetBound(&in_bound);
}

DravoTCLIServiceExchange::~DravoTCLIServiceExchange()
{
    m_session.GetSocketWaits()->SetBound(m_outerBound);
    // Comparing counts, rather than testing for any exception, keeps an exchange that starts
    // during unwinding correct: 1 before and 1 after is a normal end, 0 before and 1 after means
    // this exchange failed.
    if (std::uncaught_exceptions() > m_exceptionCount)
    {
        // Request and reply may no longer match, so the transport is given up whatever the
        // exception was. m_isCutShort is not set here; that takes the socket's own mark.
        m_session.m_isBroken = true;
    }
}
} // namespace Dravo
} // namespace Korva
