#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include <sys/socket.h>

#include <algorithm>

namespace Korva
{
namespace Dravo
{
void DravoSocketWaits::SetBound(DravoWaitBound* in_bound)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bound = in_bound;
}

DravoWaitBound* DravoSocketWaits::GetBound()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bound;
}

void DravoSocketWaits::SetConnectDeadline(std::shared_ptr<DravoConnectDeadline> in_deadline)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_connectDeadline = std::move(in_deadline);
}

int DravoSocketWaits::BeginIo(int in_socket, int in_timeout)
{
    DravoWaitBound* bound = nullptr;
    std::shared_ptr<DravoConnectDeadline> connect;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        bound = m_bound;
        connect = m_connectDeadline;
        m_ioSocket = in_socket;
        m_ioLimit = IO_OWN;
        m_hasIoDeadline = false;
    }
    int timeout = in_timeout;
    IoLimit limit = IO_OWN;
    if (bound != nullptr)
    {
        int left = 0;
        try
        {
            left = bound->RemainingMilliseconds();
        }
        catch (...)
        {
            // The bound ended before this read or write (a cancel, a time-out, a reader that no
            // longer wants the block): the driver itself cut the exchange short, perhaps between
            // two writes of one request or two reads of one reply, so the transport is out of step
            // as after an interrupted wait.
            m_isOutOfStep = true;
            EndIo(false);
            throw;
        }
        if (left >= 0 && (timeout <= 0 || left < timeout))
        {
            timeout = left;
            limit = IO_BOUND;
        }
    }
    if (connect)
    {
        const int left = connect->RemainingMilliseconds();
        if (left == 0)
        {
            // As a socket's time-out would end it, so that the connect reads it as a server that
            // did not answer in time.
            m_isOutOfStep = true;
            ForgetIo();
            throw apache::thrift::transport::TTransportException(
                apache::thrift::transport::TTransportException::TIMED_OUT,
                "The connect's time ran out before the whole reply came (timed out)");
        }
        if (left > 0 && (timeout <= 0 || left < timeout))
        {
            timeout = left;
            limit = IO_CONNECT;
        }
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_ioLimit = limit;
    m_hasIoDeadline = timeout > 0;
    if (m_hasIoDeadline)
    {
        m_ioDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    }
    return timeout;
}

void DravoSocketWaits::EndIo(bool in_hasFailed, bool in_hasTimedOut)
{
    DravoWaitBound* bound = nullptr;
    IoLimit limit = IO_OWN;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        bound = m_bound;
        limit = m_ioLimit;
        m_ioSocket = -1;
        m_hasIoDeadline = false;
    }
    if (in_hasFailed && bound != nullptr)
    {
        if (in_hasTimedOut && limit == IO_BOUND)
        {
            // The socket's time-out was the bound's: it has expired, however early the system
            // rounded it.
            bound->EndWaits(DravoWaitBound::TIMED_OUT);
        }
        bound->ThrowIfEnded();
    }
}

int DravoSocketWaits::IoMillisecondsLeft()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_ioSocket < 0 || !m_hasIoDeadline)
    {
        return -1;
    }
    const long long left =
        std::chrono::ceil<std::chrono::milliseconds>(m_ioDeadline - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::max<long long>(0, std::min<long long>(left, 0x7fffffff)));
}

void DravoSocketWaits::ForgetIo()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_ioSocket = -1;
    m_hasIoDeadline = false;
}

void DravoSocketWaits::InterruptIfUnder(const DravoWaitBound* in_bound)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bound == in_bound && m_ioSocket >= 0)
    {
        shutdown(m_ioSocket, SHUT_RDWR);
        m_isOutOfStep = true;
    }
}

bool DravoSocketWaits::Interrupt()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_bound == nullptr)
    {
        return false;
    }
    bool hasEnded = m_bound->EndWaits(DravoWaitBound::CANCELED);
    // The thread in the read or write owns the descriptor until EndIo, which takes this lock:
    // it cannot be closed and reused meanwhile.
    if (m_ioSocket >= 0)
    {
        shutdown(m_ioSocket, SHUT_RDWR);
        m_isOutOfStep = true;
        hasEnded = true;
    }
    return hasEnded;
}
} // namespace Dravo
} // namespace Korva
