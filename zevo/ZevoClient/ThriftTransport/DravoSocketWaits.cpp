#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include "zevo/ZevoClient/DravoWaitBound.h"

#include <sys/socket.h>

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

int DravoSocketWaits::BeginIo(int in_socket, int in_timeout)
{
    DravoWaitBound* bound = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        bound = m_bound;
        m_ioSocket = in_socket;
    }
    if (bound == nullptr)
    {
        return in_timeout;
    }
    int left = 0;
    try
    {
        left = bound->RemainingMilliseconds();
    }
    catch (...)
    {
        // The bound ended before this read or write (a cancel, a time-out, a reader that no
        // longer wants the block): the driver itself cut the exchange short, perhaps between two
        // writes of one request or two reads of one reply, so the transport is out of step as
        // after an interrupted wait.
        m_isOutOfStep = true;
        EndIo(false);
        throw;
    }
    if (left < 0)
    {
        return in_timeout;
    }
    return (in_timeout > 0 && in_timeout < left) ? in_timeout : left;
}

void DravoSocketWaits::EndIo(bool in_hasFailed, bool in_hasExpired)
{
    DravoWaitBound* bound = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        bound = m_bound;
        m_ioSocket = -1;
    }
    if (in_hasFailed && bound != nullptr)
    {
        if (in_hasExpired)
        {
            bound->EndWaits(DravoWaitBound::TIMED_OUT);
        }
        bound->ThrowIfEnded();
    }
}

void DravoSocketWaits::ForgetIo()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_ioSocket = -1;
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
