#include "support/AsymmetricFence.h"

#include <linux/membarrier.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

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

// Registers this process for the expedited fence: true when it may be used.
bool RegisterSystemFence()
{
    const long commands = MembarrierCall(MEMBARRIER_CMD_QUERY);
    const long needed = MEMBARRIER_CMD_PRIVATE_EXPEDITED | MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED;
    return (commands >= 0) && (needed == (commands & needed)) &&
           (0 == MembarrierCall(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED));
}

// How Heavy() fences the other threads; it only moves down the list.
enum Way
{
    WAY_MEMBARRIER,
    WAY_PAGE_PROTECTION,
    WAY_NONE
};

std::atomic<int> s_way{WAY_MEMBARRIER};
std::atomic<AsymmetricFence::ChangeListener> s_listener{nullptr};

// The fence through membarrier; false once the kernel refuses it.
bool MembarrierFence()
{
    if (0 == MembarrierCall(MEMBARRIER_CMD_PRIVATE_EXPEDITED))
    {
        return true;
    }
    // A process forked from the one that registered has to register again.
    return (EPERM == errno) && (0 == MembarrierCall(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED)) &&
           (0 == MembarrierCall(MEMBARRIER_CMD_PRIVATE_EXPEDITED));
}

// The fence through a TLB shootdown: taking write access from a page this thread has just written
// makes the kernel flush that translation on every processor that may hold it (those running a
// thread of the process, whatever they run in user mode) before mprotect returns, on x86-64 by an
// interrupt to each, whose handling drains the processor's store buffer. False when the kernel
// refuses the page or its change, or where the shootdown is no interrupt.
bool PageProtectionFence()
{
#if defined(__x86_64__)
    static std::mutex s_lock;
    static void* s_page = nullptr;
    const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::lock_guard<std::mutex> guard(s_lock);
    if (nullptr == s_page)
    {
        void* page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (MAP_FAILED == page)
        {
            return false;
        }
        s_page = page;
    }
    if (0 != mprotect(s_page, size, PROT_READ | PROT_WRITE))
    {
        return false;
    }
    // Written, so that its translation is present and dirty: the change cannot skip the flush.
    static_cast<std::atomic<int>*>(s_page)->fetch_add(1, std::memory_order_relaxed);
    return 0 == mprotect(s_page, size, PROT_READ);
#else
    return false;
#endif
}

void Announce()
{
    const AsymmetricFence::ChangeListener listener = s_listener.load(std::memory_order_acquire);
    if (nullptr != listener)
    {
        listener(AsymmetricFence::Protocol());
    }
}
} // namespace

// Decided while the library loads: no call of the driver runs yet, so every thread that stores
// through StoreBeforeLoads later sees one answer until a refusal moves it.
std::atomic<bool> AsymmetricFence::s_isAsymmetric{RegisterSystemFence()};

void AsymmetricFence::Heavy()
{
    if (!s_isAsymmetric.load(std::memory_order_relaxed))
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        return;
    }
    // The application's errno is its own: a refused call must not leave its code there.
    const int saved = errno;
    int way = s_way.load(std::memory_order_acquire);
    if ((WAY_MEMBARRIER == way) && !MembarrierFence())
    {
        int expected = WAY_MEMBARRIER;
        if (s_way.compare_exchange_strong(expected, WAY_PAGE_PROTECTION))
        {
            Announce();
        }
        way = WAY_PAGE_PROTECTION;
    }
    if ((WAY_PAGE_PROTECTION == way) && !PageProtectionFence())
    {
        // No fence of the process is left: the frequent side stores sequentially consistently
        // from now on, and this side keeps its own full fence.
        int expected = WAY_PAGE_PROTECTION;
        if (s_way.compare_exchange_strong(expected, WAY_NONE))
        {
            s_isAsymmetric.store(false, std::memory_order_seq_cst);
            Announce();
        }
        way = WAY_NONE;
    }
    if (WAY_NONE == way)
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
    }
    errno = saved;
}

const char* AsymmetricFence::Protocol()
{
    if (!s_isAsymmetric.load(std::memory_order_relaxed))
    {
        return "sequentially consistent stores (no process-wide fence offered)";
    }
    return (WAY_MEMBARRIER == s_way.load(std::memory_order_acquire))
               ? "plain stores fenced by membarrier"
               : "plain stores fenced by a page-protection TLB shootdown (membarrier refused)";
}

void AsymmetricFence::SetChangeListener(ChangeListener in_listener)
{
    s_listener.store(in_listener, std::memory_order_release);
}
} // namespace Support
} // namespace Korva
