/*
 * The constructor saves the thread's mask and what was already pending, and the destructor uses
 * both to decide whether to consume a SIGPIPE before restoring that mask.
 */
#include "zevo/ZevoClient/ThriftTransport/DravoSigPipeGuard.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>

namespace Korva
{
namespace Dravo
{

namespace
{
sigset_t PipeOnly()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

bool IsPending()
{
    sigset_t pending;
    sigemptyset(&pending);
    return 0 == sigpending(&pending) && 1 == sigismember(&pending, SIGPIPE);
}
} // namespace

// Starting as blocked makes the destructor do nothing if pthread_sigmask fails, since m_oldMask
// then holds no saved mask.
DravoSigPipeGuard::DravoSigPipeGuard() : m_wasBlocked(true), m_wasPending(false)
{
    const int savedErrno = errno;
    const sigset_t pipe = PipeOnly();
    sigemptyset(&m_oldMask);
    if (0 == pthread_sigmask(SIG_BLOCK, &pipe, &m_oldMask))
    {
        m_wasBlocked = (1 == sigismember(&m_oldMask, SIGPIPE));
        m_wasPending = !m_wasBlocked && IsPending();
    }
    errno = savedErrno;
}

DravoSigPipeGuard::~DravoSigPipeGuard()
{
    if (m_wasBlocked)
    {
        return;
    }
    // The caller's errno (say EPIPE from the failed write) survives the clean-up.
    const int savedErrno = errno;
    if (!m_wasPending && IsPending())
    {
        const sigset_t pipe = PipeOnly();
        const timespec noWait = {0, 0};
        // The zero timeout keeps this from blocking: if another thread took a process-wide SIGPIPE
        // first, EAGAIN ends the loop; only EINTR retries.
        while (sigtimedwait(&pipe, nullptr, &noWait) < 0 && EINTR == errno)
        {
        }
    }
    pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
    errno = savedErrno;
}

} // namespace Dravo
} // namespace Korva
