// The handle a thread's running call holds, published where a retiring call can count it without
// the holder taking a lock: one slot per thread that has called, kept in one list for all maps.
#ifndef KORVA_ODBC_THREADHOLDSLOT_H
#define KORVA_ODBC_THREADHOLDSLOT_H

#include "support/AsymmetricFence.h"

#include <atomic>
#include <cstdint>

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

    // The calling thread's slot when it has one already (every call after its first), inline.
    static ThreadHoldSlot* IfMadeForThisThread() { return s_current; }

    // How many slots hold in_handle of the map in_map now. After the caller's
    // Support::AsymmetricFence::Heavy(), so that a holder that published before it is seen.
    static int Count(const void* in_map, void* in_handle);

    // The first epoch of a new map: never one an earlier map had, so that a slot's look-up in a
    // map since destroyed cannot match a map made later at the same address.
    static std::uint64_t FirstEpoch();

    // Whether the slot is free for a hold (a thread holds one handle at a time here).
    bool IsFree() const { return nullptr == m_handle.load(std::memory_order_relaxed); }

    // Publishes the hold; the holder checks afterwards that the handle may still be held. The
    // order of the publication before that check is kept by the counting side's fence.
    void Publish(const void* in_map, void* in_handle)
    {
        m_map.store(in_map, std::memory_order_relaxed);
        Support::AsymmetricFence::StoreBeforeLoads(m_handle, in_handle);
    }

    // Ends the hold: everything the call did happens before a retiring call sees the slot free.
    void Clear() { m_handle.store(nullptr, std::memory_order_release); }

    // Whether the slot holds in_handle of in_map; the slot's own thread only.
    bool Holds(const void* in_map, void* in_handle) const
    {
        return (m_handle.load(std::memory_order_relaxed) == in_handle) &&
               (m_map.load(std::memory_order_relaxed) == in_map);
    }

    // What the slot's own call did when it removed the handle it holds (freed its own statement):
    // the value may go back for reuse only once the hold ends, so that no other thread's
    // retirement counts this hold as one on the value's next object. The slot's own thread only.
    enum HoldRemoval
    {
        NOT_REMOVED,
        // The value goes back to the generator when the hold ends.
        GIVE_BACK,
        // The map counts this hold with others under its mutex.
        COUNTED_BY_MAP
    };

    void MarkHoldRemoved(HoldRemoval in_removal) { m_holdRemoval = in_removal; }

    // The mark, cleared.
    HoldRemoval TakeHoldRemoval()
    {
        const HoldRemoval removal = m_holdRemoval;
        m_holdRemoval = NOT_REMOVED;
        return removal;
    }

    // The thread's last look-up, read and written by its own thread only: a thread that calls on
    // one handle again finds its object without a lock or a write to memory that other threads
    // use. The map's epoch at the look-up tells whether it may still be trusted.
    bool FindCached(const void* in_map, void* in_handle, std::uint64_t in_epoch, void*& out_value) const
    {
        if ((m_cachedMap == in_map) && (m_cachedHandle == in_handle) && (m_cachedEpoch == in_epoch))
        {
            out_value = m_cachedValue;
            return true;
        }
        return false;
    }

    void SetCached(const void* in_map, void* in_handle, std::uint64_t in_epoch, void* in_value)
    {
        m_cachedMap = in_map;
        m_cachedHandle = in_handle;
        m_cachedEpoch = in_epoch;
        m_cachedValue = in_value;
    }

    ThreadHoldSlot(const ThreadHoldSlot&) = delete;
    ThreadHoldSlot& operator=(const ThreadHoldSlot&) = delete;

private:
    ThreadHoldSlot() = default;

    // The calling thread's slot once it has one; plain data, so that it needs no initialisation
    // check and stays readable while the thread ends.
    static constinit thread_local ThreadHoldSlot* s_current;

    // Slots are never freed: a thread that ends gives its slot back for the next new thread.
    std::atomic<const void*> m_map{nullptr};
    std::atomic<void*> m_handle{nullptr};
    std::atomic<bool> m_isTaken{false};
    ThreadHoldSlot* m_next = nullptr;
    const void* m_cachedMap = nullptr;
    void* m_cachedHandle = nullptr;
    void* m_cachedValue = nullptr;
    std::uint64_t m_cachedEpoch = 0;
    HoldRemoval m_holdRemoval = NOT_REMOVED;

    friend class ThreadHoldSlotOwner;
};
} // namespace ODBC
} // namespace Korva

#endif
