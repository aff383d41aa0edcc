#include "odbc/ThreadHoldSlot.h"

#include <new>

namespace Korva
{
namespace ODBC
{
namespace
{
// Constant-initialised, never destroyed: threads may still end after the library's statics go.
std::atomic<ThreadHoldSlot*> s_firstSlot{nullptr};
// Set when the thread's slot has gone back: a call from a destructor that runs later in the
// thread's end gets no slot, since the next new thread may already hold it.
thread_local bool t_isSlotGivenBack = false;
// Each map counts its epochs from its own base: 2^32 changes apart.
std::atomic<std::uint64_t> s_nextEpochBase{1};
} // namespace

constinit thread_local ThreadHoldSlot* ThreadHoldSlot::s_current = nullptr;

// Takes a slot for its thread and gives it back when the thread ends.
class ThreadHoldSlotOwner
{
public:
    ThreadHoldSlotOwner() : m_slot(Take()) {}

    ~ThreadHoldSlotOwner()
    {
        ThreadHoldSlot::s_current = nullptr;
        t_isSlotGivenBack = true;
        if (nullptr != m_slot)
        {
            m_slot->m_handle.store(nullptr, std::memory_order_relaxed);
            m_slot->m_isTaken.store(false, std::memory_order_release);
        }
    }

    ThreadHoldSlotOwner(const ThreadHoldSlotOwner&) = delete;
    ThreadHoldSlotOwner& operator=(const ThreadHoldSlotOwner&) = delete;

    ThreadHoldSlot* Get() const { return m_slot; }

private:
    static ThreadHoldSlot* Take()
    {
        for (ThreadHoldSlot* slot = s_firstSlot.load(std::memory_order_acquire); nullptr != slot;
             slot = slot->m_next)
        {
            bool isTaken = false;
            if (slot->m_isTaken.compare_exchange_strong(isTaken, true, std::memory_order_acquire))
            {
                return slot;
            }
        }
        ThreadHoldSlot* made = new (std::nothrow) ThreadHoldSlot();
        if (nullptr == made)
        {
            return nullptr;
        }
        made->m_isTaken.store(true, std::memory_order_relaxed);
        made->m_next = s_firstSlot.load(std::memory_order_relaxed);
        while (!s_firstSlot.compare_exchange_weak(made->m_next, made, std::memory_order_release,
                                                  std::memory_order_relaxed))
        {
        }
        return made;
    }

    ThreadHoldSlot* m_slot;
};

ThreadHoldSlot* ThreadHoldSlot::ForThisThread()
{
    // The owner, which gives the slot back when the thread ends, is made on the thread's first call.
    if ((nullptr == ThreadHoldSlot::s_current) && !t_isSlotGivenBack)
    {
        static thread_local ThreadHoldSlotOwner s_owner;
        ThreadHoldSlot::s_current = s_owner.Get();
    }
    return ThreadHoldSlot::s_current;
}

std::uint64_t ThreadHoldSlot::FirstEpoch()
{
    return s_nextEpochBase.fetch_add(std::uint64_t(1) << 32, std::memory_order_relaxed);
}

int ThreadHoldSlot::Count(const void* in_map, void* in_handle)
{
    int count = 0;
    for (ThreadHoldSlot* slot = s_firstSlot.load(std::memory_order_acquire); nullptr != slot;
         slot = slot->m_next)
    {
        if ((slot->m_handle.load(std::memory_order_seq_cst) == in_handle) &&
            (slot->m_map.load(std::memory_order_relaxed) == in_map))
        {
            ++count;
        }
    }
    return count;
}
} // namespace ODBC
} // namespace Korva
