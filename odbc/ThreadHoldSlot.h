// The handle a thread's running call holds, published where a retiring call can count it without
// the holder taking a lock: one slot per thread that has called, kept in one list for all maps.
#ifndef KORVA_ODBC_THREADHOLDSLOT_H
#define KORVA_ODBC_THREADHOLDSLOT_H

#include <atomic>

namespace Korva
{
namespace ODBC
{
class ThreadHoldSlot
{
public:
    // The calling thread's slot, made and listed on its first call; null when it could not be
    // made, or once the thread, ending, gave it back (the caller then holds through its map's
    // mutex).
    static ThreadHoldSlot* ForThisThread();

    // How many slots hold in_handle of the map in_map now. Sequentially consistent with Publish:
    // a holder that published before the count is seen by it.
    static int Count(const void* in_map, void* in_handle);

    // Whether the slot is free for a hold (a thread holds one handle at a time here).
    bool IsFree() const { return nullptr == m_handle.load(std::memory_order_relaxed); }

    // Publishes the hold; the holder checks afterwards that the handle may still be held.
    void Publish(const void* in_map, void* in_handle)
    {
        m_map.store(in_map, std::memory_order_relaxed);
        m_handle.store(in_handle, std::memory_order_seq_cst);
    }

    // Ends the hold: everything the call did happens before a retiring call sees the slot free.
    void Clear() { m_handle.store(nullptr, std::memory_order_release); }

    ThreadHoldSlot(const ThreadHoldSlot&) = delete;
    ThreadHoldSlot& operator=(const ThreadHoldSlot&) = delete;

private:
    ThreadHoldSlot() = default;

    // Slots are never freed: a thread that ends gives its slot back for the next new thread.
    std::atomic<const void*> m_map{nullptr};
    std::atomic<void*> m_handle{nullptr};
    std::atomic<bool> m_isTaken{false};
    ThreadHoldSlot* m_next = nullptr;

    friend class ThreadHoldSlotOwner;
};
} // namespace ODBC
} // namespace Korva

#endif
