// Base of the five handle maps: handle value to handle object, for one kind of handle.
#ifndef KORVA_ODBC_HANDLEMAP_H
#define KORVA_ODBC_HANDLEMAP_H

#include "odbc/HandleGenerator.h"
#include "odbc/ThreadHoldSlot.h"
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
// generator's. Applications mostly call on one handle at a time, so the last handle found
// is kept in a one-entry cache; every removal and retirement clears it, so it never holds a
// removed or retiring handle. The cache is read without the mutex (a call per fetched value looks
// its handle up and holds it).
template <typename T> class HandleMap
{
public:
    explicit HandleMap(HandleGenerator* in_generator)
        : m_generator(in_generator), m_cachedHandle(nullptr), m_cachedValue(nullptr)
    {
    }

    virtual ~HandleMap() {}

    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;

protected:
    // The object of the handle, or null when the handle is not registered here.
    T Map(void* in_handle)
    {
        T value = nullptr;
        if (ReadCache(in_handle, value))
        {
            return value;
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_entries.find(in_handle);
        if (m_entries.end() == it)
        {
            return nullptr;
        }
        // A handle being retired stays out of the cache, where holders look first.
        if (0 == m_retired.count(in_handle))
        {
            SetCache(in_handle, it->second);
        }
        return it->second;
    }

    // The object of the handle, held for one call until Release; null when the handle is not
    // registered or is being retired. The hold goes in the thread's slot (out_slot) without the
    // mutex: the slot is published first, then the cache is read; Retire clears the cache first,
    // then counts the slots (all sequentially consistent), so either Retire sees the hold or the
    // holder misses the cache and asks under the mutex, where Retire's mark is seen. A thread
    // whose slot is in use (a call within a call) is counted under the mutex instead.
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
            if (ReadCache(in_handle, value))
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
            SetCache(in_handle, it->second);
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

    // Ends a hold taken by Hold.
    void Release(void* in_handle, ThreadHoldSlot* in_slot)
    {
        if (nullptr != in_slot)
        {
            in_slot->Clear();
            return;
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_holds.find(in_handle);
        if ((m_holds.end() != it) && (0 == --it->second))
        {
            m_holds.erase(it);
        }
    }

    // Marks the handles as being retired, all or none: false when one of them is held by more
    // calls than in_ownHolds (the caller's own). A retired handle gives no new holds; Remove
    // ends the mark, Restore takes it back.
    bool Retire(const std::vector<void*>& in_handles, int in_ownHolds)
    {
        Support::CriticalSectionGuard guard(m_lock);
        // Holders check the cache after publishing their slot (see Hold).
        SetCache(nullptr, nullptr);
        std::atomic_thread_fence(std::memory_order_seq_cst);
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
        SetCache(handle, in_value);
        return handle;
    }

    // Registers the object under a handle generated beforehand; an entry is never replaced.
    void Add(void* in_handle, T in_value)
    {
        Support::CriticalSectionGuard guard(m_lock);
        if (m_entries.emplace(in_handle, in_value).second)
        {
            SetCache(in_handle, in_value);
        }
    }

    // Unregisters the handle and gives its value back to the generator.
    void Remove(void* in_handle)
    {
        Support::CriticalSectionGuard guard(m_lock);
        if (0 != m_entries.erase(in_handle))
        {
            m_generator->RemoveHandle(in_handle);
        }
        m_retired.erase(in_handle);
        SetCache(nullptr, nullptr);
    }

    // A new value, not registered yet.
    void* Generate() { return m_generator->GenerateHandle(); }

private:
    // The cached object of the handle, read without the mutex: a version count, odd while the
    // mutex holder rewrites the pair, tells a reader that saw a torn pair to take the mutex.
    bool ReadCache(void* in_handle, T& out_value) const
    {
        const std::uint64_t version = m_cacheVersion.load(std::memory_order_seq_cst);
        void* const handle = m_cachedHandle.load(std::memory_order_relaxed);
        const T value = m_cachedValue.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if ((0 == (version & 1)) && (handle == in_handle) &&
            (version == m_cacheVersion.load(std::memory_order_relaxed)))
        {
            out_value = value;
            return true;
        }
        return false;
    }

    // Rewrites the cached pair; the caller holds the mutex.
    void SetCache(void* in_handle, T in_value)
    {
        const std::uint64_t version = m_cacheVersion.load(std::memory_order_relaxed);
        m_cacheVersion.store(version + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        m_cachedHandle.store(in_handle, std::memory_order_relaxed);
        m_cachedValue.store(in_value, std::memory_order_relaxed);
        m_cacheVersion.store(version + 2, std::memory_order_release);
    }

    std::map<void*, T> m_entries;
    // Holds by running calls, and handles whose removal has begun.
    std::map<void*, int> m_holds;
    std::set<void*> m_retired;
    Support::CriticalSection m_lock;
    HandleGenerator* m_generator;
    std::atomic<std::uint64_t> m_cacheVersion{0};
    std::atomic<void*> m_cachedHandle;
    std::atomic<T> m_cachedValue;
};
} // namespace ODBC
} // namespace Korva

#endif
