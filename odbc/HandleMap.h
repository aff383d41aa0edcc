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
        return it->second.m_value;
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
            return it->second.m_value;
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_entries.find(in_handle);
        if ((m_entries.end() == it) || (0 != m_retired.count(in_handle)))
        {
            return nullptr;
        }
        ++m_holds[in_handle];
        return it->second.m_value;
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
            const ThreadHoldSlot::HoldRemoval removal = in_slot->TakeHoldRemoval();
            if (ThreadHoldSlot::GIVE_BACK == removal) [[unlikely]]
            {
                m_generator->RemoveHandle(in_handle);
            }
            else if (ThreadHoldSlot::COUNTED_BY_MAP == removal) [[unlikely]]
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
    // ends the mark, Restore takes it back. A handle that no thread but the caller's ever found
    // through its slot can be held by other threads only through the mutex (see IsPrivate): its
    // holds are counted exactly, without the fence or the other threads' slots.
    bool Retire(const std::vector<void*>& in_handles, int in_ownHolds)
    {
        Support::CriticalSectionGuard guard(m_lock);
        ThreadHoldSlot* own = ThreadHoldSlot::IfMadeForThisThread();
        if (AreAllPrivate(in_handles, own))
        {
            for (void* handle : in_handles)
            {
                if (OwnAndLockedHolds(handle, own) > in_ownHolds)
                {
                    return false;
                }
            }
            for (void* handle : in_handles)
            {
                // The caller's own next hold asks under the mutex, where the mark is seen.
                ForgetOwnCache(handle, own);
            }
            m_retired.insert(in_handles.begin(), in_handles.end());
            return true;
        }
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
        ThreadHoldSlot* own = ThreadHoldSlot::IfMadeForThisThread();
        if (AreAllPrivate({in_handle}, own))
        {
            return OwnAndLockedHolds(in_handle, own) > in_ownHolds;
        }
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
        m_entries[handle] = Entry{in_value};
        return handle;
    }

    // Registers the object under a handle generated beforehand; an entry is never replaced.
    void Add(void* in_handle, T in_value)
    {
        Support::CriticalSectionGuard guard(m_lock);
        m_entries.emplace(in_handle, Entry{in_value});
    }

    // Unregisters the handle and gives its value back to the generator, which may give it to a
    // new object: the epoch moves on, so that no slot finds the old object under it (only the
    // caller's own, when no other thread's slot ever found the handle: the other threads keep
    // their look-ups). The caller's own holds (the freeing call's) end after the removal: the
    // value goes back once they have ended, so that a hold always names one object. Any other
    // hold has ended (see Retire).
    void Remove(void* in_handle)
    {
        Support::CriticalSectionGuard guard(m_lock);
        ThreadHoldSlot* own = ThreadHoldSlot::IfMadeForThisThread();
        auto entry = m_entries.find(in_handle);
        if (m_entries.end() == entry)
        {
            m_retired.erase(in_handle);
            AdvanceEpoch();
            return;
        }
        const bool isPrivate = IsPrivate(entry->second, own);
        m_entries.erase(entry);
        auto held = m_holds.find(in_handle);
        const int lockedHolds = (m_holds.end() != held) ? held->second : 0;
        const bool isOwnHold = (nullptr != own) && own->Holds(this, in_handle);
        if (isOwnHold && (0 == lockedHolds))
        {
            own->MarkHoldRemoved(ThreadHoldSlot::GIVE_BACK);
        }
        else if (isOwnHold || (0 != lockedHolds))
        {
            if (isOwnHold)
            {
                own->MarkHoldRemoved(ThreadHoldSlot::COUNTED_BY_MAP);
            }
            m_removedHolds[in_handle] = lockedHolds + (isOwnHold ? 1 : 0);
        }
        else
        {
            m_generator->RemoveHandle(in_handle);
        }
        m_retired.erase(in_handle);
        if (isPrivate)
        {
            ForgetOwnCache(in_handle, own);
        }
        else
        {
            AdvanceEpoch();
        }
    }

    // A new value, not registered yet.
    void* Generate() { return m_generator->GenerateHandle(); }

private:
    // A registered object, with the slots that found it: a slot's look-up is written under the
    // mutex, so a handle whose entry names no slot but the caller's (m_finder) can be held by no
    // other thread without the mutex.
    struct Entry
    {
        T m_value;
        const ThreadHoldSlot* m_finder = nullptr;
        bool m_isFoundByMany = false;
    };

    static bool IsPrivate(const Entry& in_entry, const ThreadHoldSlot* in_own)
    {
        return !in_entry.m_isFoundByMany && ((nullptr == in_entry.m_finder) || (in_own == in_entry.m_finder));
    }

    // Whether every handle is registered and private to the caller. The caller holds the mutex.
    bool AreAllPrivate(const std::vector<void*>& in_handles, const ThreadHoldSlot* in_own) const
    {
        for (void* handle : in_handles)
        {
            auto it = m_entries.find(handle);
            if ((m_entries.end() == it) || !IsPrivate(it->second, in_own))
            {
                return false;
            }
        }
        return true;
    }

    // The holds of the caller's slot and those under the mutex. The caller holds the mutex.
    int OwnAndLockedHolds(void* in_handle, const ThreadHoldSlot* in_own) const
    {
        auto it = m_holds.find(in_handle);
        return ((m_holds.end() != it) ? it->second : 0) +
               (((nullptr != in_own) && in_own->Holds(this, in_handle)) ? 1 : 0);
    }

    // The caller's slot forgets its look-up of the handle.
    void ForgetOwnCache(void* in_handle, ThreadHoldSlot* io_own)
    {
        void* value = nullptr;
        if ((nullptr != io_own) &&
            io_own->FindCached(this, in_handle, m_epoch.load(std::memory_order_relaxed), value))
        {
            io_own->SetCached(nullptr, nullptr, 0, nullptr);
        }
    }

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
    void WriteCache(ThreadHoldSlot& io_slot, void* in_handle, Entry& io_entry)
    {
        io_slot.SetCached(this, in_handle, m_epoch.load(std::memory_order_relaxed), io_entry.m_value);
        if (nullptr == io_entry.m_finder)
        {
            io_entry.m_finder = &io_slot;
        }
        else if (&io_slot != io_entry.m_finder)
        {
            io_entry.m_isFoundByMany = true;
        }
    }

    // The caller holds the mutex.
    void AdvanceEpoch() { m_epoch.fetch_add(1, std::memory_order_seq_cst); }

    std::map<void*, Entry> m_entries;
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
