// Base of the five handle maps: handle value to handle object, for one kind of handle.
#ifndef KORVA_ODBC_HANDLEMAP_H
#define KORVA_ODBC_HANDLEMAP_H

#include "odbc/HandleGenerator.h"
#include "support/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <map>

namespace Korva
{
namespace ODBC
{
// The map points to its objects and never owns them. Lock order: the map's mutex, then the
// generator's. Applications mostly call on one handle at a time, so the last handle found
// is kept in a one-entry cache; every removal clears it, so it never holds a removed handle.
// The cache is read without the mutex (a call per fetched value looks its handle up): a version
// count, odd while the mutex holder rewrites the pair, tells a reader that saw a torn pair to
// take the mutex instead.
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
        if (nullptr != in_handle)
        {
            const std::uint64_t version = m_cacheVersion.load(std::memory_order_acquire);
            void* const handle = m_cachedHandle.load(std::memory_order_relaxed);
            const T value = m_cachedValue.load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            if ((0 == (version & 1)) && (handle == in_handle) &&
                (version == m_cacheVersion.load(std::memory_order_relaxed)))
            {
                return value;
            }
        }
        Support::CriticalSectionGuard guard(m_lock);
        auto it = m_entries.find(in_handle);
        if (m_entries.end() == it)
        {
            return nullptr;
        }
        SetCache(in_handle, it->second);
        return it->second;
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
        SetCache(nullptr, nullptr);
    }

    // A new value, not registered yet.
    void* Generate() { return m_generator->GenerateHandle(); }

private:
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
    Support::CriticalSection m_lock;
    HandleGenerator* m_generator;
    std::atomic<std::uint64_t> m_cacheVersion{0};
    std::atomic<void*> m_cachedHandle;
    std::atomic<T> m_cachedValue;
};
} // namespace ODBC
} // namespace Korva

#endif
