// Keeps a write to a peer that has gone away from raising SIGPIPE in the application: the signal
// is blocked for the calling thread while the guard lives, and one raised meanwhile is taken back
// before the thread's own mask returns. OpenSSL writes to its socket with write(), which has no
// per-call way to suppress the signal, and the driver must not change the process's handlers.
#ifndef KORVA_DRAVO_DRAVOSIGPIPEGUARD_H
#define KORVA_DRAVO_DRAVOSIGPIPEGUARD_H

#include <csignal>

namespace Korva
{
namespace Dravo
{

class DravoSigPipeGuard
{
public:
    DravoSigPipeGuard();

    ~DravoSigPipeGuard();

    DravoSigPipeGuard(const DravoSigPipeGuard&) = delete;
    DravoSigPipeGuard& operator=(const DravoSigPipeGuard&) = delete;

private:
    sigset_t m_oldMask;

    // Already blocked by the caller: nothing to undo, and a pending signal is the caller's.
    bool m_wasBlocked;

    // Pending before the guard: it was not raised here, so it is left for the application.
    bool m_wasPending;
};

} // namespace Dravo
} // namespace Korva

#endif
