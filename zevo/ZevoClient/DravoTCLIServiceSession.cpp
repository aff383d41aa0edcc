#include "zevo/ZevoClient/DravoTCLIServiceSession.h"

#include "TCLIService.h"

#include <thrift/transport/TSocket.h>

#include <cerrno>
#include <exception>
#include <sys/socket.h>

namespace Korva
{
namespace Dravo
{
DravoTCLIServiceSession::DravoTCLIServiceSession()
    : m_thriftClient(nullptr), m_sessionHandle(nullptr), m_requestCount(0), m_isBroken(false),
      m_waitingSocket(-1), m_isWaiting(false), m_wasInterrupted(false)
{
}

DravoTCLIServiceSession::~DravoTCLIServiceSession()
{
    try
    {
        if (m_sessionHandle != nullptr && m_thriftClient != nullptr && !m_isBroken)
        {
            CLI::TCloseSessionReq request;
            request.sessionHandle = *m_sessionHandle;
            CLI::TCloseSessionResp reply;
            m_thriftClient->CloseSession(reply, request);
        }
    }
    catch (...)
    {
    }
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
    if (!m_socket || !m_socket->isOpen())
    {
        return false;
    }
    char byte = 0;
    const ssize_t count = recv(m_socket->getSocketFD(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (count == 0)
    {
        return true;
    }
    // Bytes waiting before a request prove nothing either way (a TLS record may be among them).
    return count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

void DravoTCLIServiceSession::BeginInterruptibleWait()
{
    std::lock_guard<std::mutex> guard(m_waitLock);
    m_waitingSocket = (m_socket && m_socket->isOpen()) ? m_socket->getSocketFD() : -1;
    m_isWaiting = true;
    m_wasInterrupted = false;
}

bool DravoTCLIServiceSession::EndInterruptibleWait()
{
    std::lock_guard<std::mutex> guard(m_waitLock);
    m_isWaiting = false;
    m_waitingSocket = -1;
    const bool wasInterrupted = m_wasInterrupted;
    m_wasInterrupted = false;
    if (wasInterrupted)
    {
        m_isBroken = true;
    }
    return wasInterrupted;
}

bool DravoTCLIServiceSession::Interrupt()
{
    std::lock_guard<std::mutex> guard(m_waitLock);
    if (!m_isWaiting || m_waitingSocket < 0)
    {
        return false;
    }
    // The waiting thread owns the socket until it ends the wait, which takes this lock: the
    // descriptor cannot be closed and reused meanwhile. Shutting it down ends the wait at once.
    shutdown(m_waitingSocket, SHUT_RDWR);
    m_wasInterrupted = true;
    return true;
}

DravoTCLIServiceExchange::DravoTCLIServiceExchange(DravoTCLIServiceSession& in_session)
    : m_session(in_session), m_guard(in_session.GetExchangeLock()),
      m_exceptionCount(std::uncaught_exceptions())
{
}

DravoTCLIServiceExchange::~DravoTCLIServiceExchange()
{
    if (std::uncaught_exceptions() > m_exceptionCount)
    {
        m_session.m_isBroken = true;
    }
}
} // namespace Dravo
} // namespace Korva
