// Base of the five handle maps: handle value to handle object, for one kind of handle.
#ifndef KORVA_ODBC_HANDLEMAP_H
#define KORVA_ODBC_HANDLEMAP_H

#include "odbc/HandleGenerator.h"
#include "odbc/ThreadHoldSlot.h"
#include "support/AsymmetricFence.h"
#include "support/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Korva
{
namespace ODBC
{
// The map points to its objects and never owns them. Lock order: the map's mutex, then the
// generator's. Applications mostly call on one handle at a time, so each thread's slot keeps the
// last handle it found; the map's epoch, advanced by every removal and retirement, tells a slot
// whether its entry may still be trusted. A call that finds its handle there takes no lock and
// writes nothing that another thread reads, so threads calling on different statements never
// meet (a call per fetched value looks its handle up and holds it).
template <typename T> class HandleMap
{
public:
    explicit HandleMap(HandleGenerator* in_generator)
        : m_generator(in_generator), m_epoch(ThreadHoldSlot::FirstEpoch())
    {
    }

    virtual ~HandleMap() {}

    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;

protected:
    // The object of the handle, or null when the handle is not registered here.
    T Map(void* in_handle)
    {
        ThreadHoldSlot* slot = ThreadHoldSlot::ForThisThread();
        T value = nullptr;
        if ((nullptr != slot) && ReadCache(*slot, in_handle, value))
        {
            return value;
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_entries.find(in_handle);
        if (m_entries.end() == it)
        {
            return nullptr;
        }
        // A handle being retired stays out of the caches, where holders look first.
        if ((nullptr != slot) && (0 == m_retired.count(in_handle)))
        {
            WriteCache(*slot, in_handle, it->second);
        }
        return it->second;
    }

    // The object of the handle, held for one call until Release; null when the handle is not
    // registered or is being retired. The hold goes in the thread's slot (out_slot) without the
    // mutex: the slot is published first, then the epoch is read; Retire advances the epoch first,
    // then counts the slots, with an asymmetric fence between store and load on both sides (the
    // holder's is a plain store, Retire's a system call), so either Retire sees the hold or the
    // holder finds its cached entry outdated and asks under the mutex, where Retire's mark is
    // seen. A thread whose slot is in use (a call within a call) is counted under the mutex
    // instead.
    T Hold(void* in_handle, ThreadHoldSlot*& out_slot)
    {
        out_slot = nullptr;
        if (nullptr == in_handle)
        {
            return nullptr;
        }
        ThreadHoldSlot* slot = ThreadHoldSlot::ForThisThread();
        if ((nullptr != slot) && slot->IsFree())
        {
            slot->Publish(this, in_handle);
            T value = nullptr;
            if (ReadCache(*slot, in_handle, value))
            {
                out_slot = slot;
                return value;
            }
            Support::CriticalSectionGuard guard(m_lock);
            auto it = m_entries.find(in_handle);
            if ((m_entries.end() == it) || (0 != m_retired.count(in_handle)))
            {
                slot->Clear();
                return nullptr;
            }
            WriteCache(*slot, in_handle, it->second);
            out_slot = slot;
            return it->second;
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_entries.find(in_handle);
        if ((m_entries.end() == it) || (0 != m_retired.count(in_handle)))
        {
            return nullptr;
        }
        ++m_holds[in_handle];
        return it->second;
    }

    // Hold's common case, inline: the thread has its slot, the slot is free and its last look-up
    // (of this handle in this map) is still good. Null, with nothing held, otherwise.
    T HoldCached(void* in_handle, ThreadHoldSlot*& out_slot)
    {
        ThreadHoldSlot* slot = ThreadHoldSlot::IfMadeForThisThread();
        if ((nullptr == in_handle) || (nullptr == slot) || !slot->IsFree())
        {
            return nullptr;
        }
        slot->Publish(this, in_handle);
        T value = nullptr;
        if (ReadCache(*slot, in_handle, value))
        {
            out_slot = slot;
            return value;
        }
        slot->Clear();
        return nullptr;
    }

    // Ends a hold taken by Hold.
    void Release(void* in_handle, ThreadHoldSlot* in_slot)
    {
        if (nullptr != in_slot)
        {
            in_slot->Clear();
            if (in_slot->TakeHoldRemoved()) [[unlikely]]
            {
                Support::CriticalSectionGuard guard(m_lock);
                EndHoldOfRemoved(in_handle);
            }
            return;
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_holds.find(in_handle);
        if ((m_holds.end() != it) && (0 == --it->second))
        {
            m_holds.erase(it);
        }
        EndHoldOfRemoved(in_handle);
    }

    // Marks the handles as being retired, all or none: false when one of them is held by more
    // calls than in_ownHolds (the caller's own). A retired handle gives no new holds; Remove
    // ends the mark, Restore takes it back.
    bool Retire(const std::vector<void*>& in_handles, int in_ownHolds)
    {
        Support::CriticalSectionGuard guard(m_lock);
        // Holders read the epoch after publishing their slot (see Hold).
        AdvanceEpoch();
        Support::AsymmetricFence::Heavy();
        for (void* handle : in_handles)
        {
            auto it = m_holds.find(handle);
            const int holds = ((m_holds.end() != it) ? it->second : 0) + ThreadHoldSlot::Count(this, handle);
            if (holds > in_ownHolds)
            {
                return false;
            }
        }
        m_retired.insert(in_handles.begin(), in_handles.end());
        return true;
    }

    // Whether calls other than the caller's own in_ownHolds hold the handle now; changes nothing.
    bool IsHeld(void* in_handle, int in_ownHolds)
    {
        Support::CriticalSectionGuard guard(m_lock);
        Support::AsymmetricFence::Heavy();
        auto it = m_holds.find(in_handle);
        return ((m_holds.end() != it) ? it->second : 0) + ThreadHoldSlot::Count(this, in_handle) >
               in_ownHolds;
    }

    void Restore(const std::vector<void*>& in_handles)
    {
        Support::CriticalSectionGuard guard(m_lock);
        for (void* handle : in_handles)
        {
            m_retired.erase(handle);
        }
    }

    // Registers the object under a new handle and returns the handle.
    void* AddWithNewHandle(T in_value)
    {
        Support::CriticalSectionGuard guard(m_lock);
        void* handle = m_generator->GenerateHandle();
        m_entries[handle] = in_value;
        return handle;
    }

    // Registers the object under a handle generated beforehand; an entry is never replaced.
    void Add(void* in_handle, T in_value)
    {
        Support::CriticalSectionGuard guard(m_lock);
        m_entries.emplace(in_handle, in_value);
    }

    // Unregisters the handle and gives its value back to the generator, which may give it to a
    // new object: the epoch moves on, so that no slot finds the old object under it. The caller's
    // own holds (the freeing call's) end after the removal: the value goes back once they have
    // ended, so that a hold always names one object. Any other hold has ended (see Retire).
    void Remove(void* in_handle)
    {
        Support::CriticalSectionGuard guard(m_lock);
        if (0 != m_entries.erase(in_handle))
        {
            auto held = m_holds.find(in_handle);
            int holds = (m_holds.end() != held) ? held->second : 0;
            ThreadHoldSlot* slot = ThreadHoldSlot::IfMadeForThisThread();
            if ((nullptr != slot) && slot->Holds(this, in_handle))
            {
                slot->MarkHoldRemoved();
                ++holds;
            }
            if (0 == holds)
            {
                m_generator->RemoveHandle(in_handle);
            }
            else
            {
                m_removedHolds[in_handle] = holds;
            }
        }
        m_retired.erase(in_handle);
        AdvanceEpoch();
    }

    // A new value, not registered yet.
    void* Generate() { return m_generator->GenerateHandle(); }

private:
    // One hold of a removed handle ended; its value goes back with the last. The caller holds the
    // mutex.
    void EndHoldOfRemoved(void* in_handle)
    {
        auto it = m_removedHolds.find(in_handle);
        if ((m_removedHolds.end() != it) && (0 == --it->second))
        {
            m_removedHolds.erase(it);
            m_generator->RemoveHandle(in_handle);
        }
    }

    // The slot's entry for the handle while the epoch has not moved since it was written.
    bool ReadCache(const ThreadHoldSlot& in_slot, void* in_handle, T& out_value) const
    {
        void* value = nullptr;
        if (in_slot.FindCached(this, in_handle, m_epoch.load(std::memory_order_seq_cst), value))
        {
            out_value = static_cast<T>(value);
            return true;
        }
        return false;
    }

    // The caller holds the mutex, under which the epoch only moves.
    void WriteCache(ThreadHoldSlot& io_slot, void* in_handle, T in_value)
    {
        io_slot.SetCached(this, in_handle, m_epoch.load(std::memory_order_relaxed), in_value);
    }

    // The caller holds the mutex.
    void AdvanceEpoch() { m_epoch.fetch_add(1, std::memory_order_seq_cst); }

    std::map<void*, T> m_entries;
    // Holds by running calls, and handles whose removal has begun.
    std::map<void*, int> m_holds;
    std::set<void*> m_retired;
    // Removed handles still held, with the holds left: their values are not given back yet.
    std::map<void*, int> m_removedHolds;
    Support::CriticalSection m_lock;
    HandleGenerator* m_generator;
    // Read by every call, written only by removals and retirements: kept off the line of the
    // mutex and the maps, which calls that miss their slot's entry write.
    alignas(64) std::atomic<std::uint64_t> m_epoch;
};
} // namespace ODBC
} // namespace Korva

#endif
