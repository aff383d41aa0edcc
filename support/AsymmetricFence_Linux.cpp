#include "support/AsymmetricFence.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace Korva
{
namespace Support
{
namespace
{
long MembarrierCall(int in_command)
{
    return syscall(__NR_membarrier, in_command, 0, 0);
}

// The expedited fence of this process, and the global one it falls back to, both offered.
bool IsSystemFenceOffered()
{
    const long commands = MembarrierCall(MEMBARRIER_CMD_QUERY);
    const long needed =
        MEMBARRIER_CMD_PRIVATE_EXPEDITED | MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED | MEMBARRIER_CMD_GLOBAL;
    return (commands >= 0) && (needed == (commands & needed));
}

// Registers this process for the expedited fence: true when it may be used.
bool RegisterSystemFence()
{
    return IsSystemFenceOffered() && (0 == MembarrierCall(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED));
}
} // namespace

// Decided while the library loads: no call of the driver runs yet, so every thread that stores
// through StoreBeforeLoads later sees one answer.
const bool AsymmetricFence::s_isSystemFenceReady = RegisterSystemFence();

void AsymmetricFence::Heavy()
{
    if (!s_isSystemFenceReady)
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        return;
    }
    if (0 == MembarrierCall(MEMBARRIER_CMD_PRIVATE_EXPEDITED))
    {
        return;
    }
    // A process forked from the one that registered may have to register again; the global fence,
    // slower, needs no registration.
    if ((EPERM == errno) && (0 == MembarrierCall(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED)) &&
        (0 == MembarrierCall(MEMBARRIER_CMD_PRIVATE_EXPEDITED)))
    {
        return;
    }
    // Offered when the library loaded, the global fence has no failure of its own.
    MembarrierCall(MEMBARRIER_CMD_GLOBAL);
}
} // namespace Support
} // namespace Korva
