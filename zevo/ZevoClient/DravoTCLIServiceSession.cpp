/*
 * Ends a server session and brackets each request made on it. An exchange holds the session's lock
 * and puts its own wait bound on the shared socket waits, then restores the previous bound. An
 * exception that leaves an exchange marks the session broken, and the destructor then skips
 * CloseSession and just closes the transport.
 */
#include "zevo/ZevoClient/DravoTCLIServiceSession.h"

#include "TCLIService.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"

#include <thrift/transport/TSocket.h>

#include <exception>

namespace Korva
{
namespace Dravo
{
DravoTCLIServiceSession::DravoTCLIServiceSession()
    : m_thriftClient(nullptr), m_sessionHandle(nullptr), m_requestCount(0), m_isBroken(false),
      m_closeSeconds(DravoWaitBound::TIDY_UP_SECONDS), m_socketWaits(std::make_shared<DravoSocketWaits>())
{
}

DravoTCLIServiceSession::~DravoTCLIServiceSession()
{
    try
    {
        if (m_sessionHandle != nullptr && m_thriftClient != nullptr && !IsBroken())
        {
            DravoWaitBoundScope scope(m_closeBound, m_closeSeconds, DravoWaitBound::CONNECTION_TIMEOUT);
            DravoTCLIServiceExchange exchange(*this, m_closeBound);
            CLI::TCloseSessionReq request;
            request.sessionHandle = *m_sessionHandle;
            CLI::TCloseSessionResp reply;
            m_thriftClient->CloseSession(reply, request);
        }
    }
    catch (...)
    {
    }
    // A separate try, so that a CloseSession that throws still lets the transport be closed; an
    // exception leaving a destructor would end the process.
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
    delete m_thriftClient;
}

bool DravoTCLIServiceSession::IsClosedByServer() const
{
    return m_socket && DravoTSocket::IsClosedByPeer(*m_socket);
}

bool DravoTCLIServiceSession::IsBroken()
{
    // The result is latched in m_isBroken, so a later false from TakeOutOfStep does not clear it.
    if (m_socketWaits->TakeOutOfStep())
    {
        m_isBroken = true;
    }
    return m_isBroken;
}

bool DravoTCLIServiceSession::Interrupt()
{
    return m_socketWaits->Interrupt();
}

DravoTCLIServiceExchange::DravoTCLIServiceExchange(DravoTCLIServiceSession& in_session,
                                                   DravoWaitBound& in_bound)
    : m_session(in_session), m_guard(in_session.GetExchangeLock()),
      m_exceptionCount(std::uncaught_exceptions()), m_outerBound(in_session.GetSocketWaits()->GetBound())
{
    m_session.GetSocketWaits()->SetBound(&in_bound);
}

DravoTCLIServiceExchange::~DravoTCLIServiceExchange()
{
    m_session.GetSocketWaits()->SetBound(m_outerBound);
    // Counts are compared because an exchange may itself run during unwinding: 1 at the start and
    // 1 here is a normal end, 2 here means this exchange failed.
    if (std::uncaught_exceptions() > m_exceptionCount)
    {
        m_session.m_isBroken = true;
    }
}
} // namespace Dravo
} // namespace Korva
