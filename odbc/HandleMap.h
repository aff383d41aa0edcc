// Base of the five handle maps: handle value to handle object, for one kind of handle.
#ifndef KORVA_ODBC_HANDLEMAP_H
#define KORVA_ODBC_HANDLEMAP_H

#include "odbc/HandleGenerator.h"
#include "support/CriticalSection.h"

#include <map>

namespace Korva
{
namespace ODBC
{
// The map points to its objects and never owns them. Lock order: the map's mutex, then the
// generator's. Applications mostly call on one handle at a time, so the last handle found
// is kept in a one-entry cache; every removal clears it, so it never holds a removed handle.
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
        Support::CriticalSectionGuard guard(m_lock);
        if ((nullptr != in_handle) && (in_handle == m_cachedHandle))
        {
            return m_cachedValue;
        }
        auto it = m_entries.find(in_handle);
        if (m_entries.end() == it)
        {
            return nullptr;
        }
        m_cachedHandle = in_handle;
        m_cachedValue = it->second;
        return it->second;
    }

    // Registers the object under a new handle and returns the handle.
    void* AddWithNewHandle(T in_value)
    {
        Support::CriticalSectionGuard guard(m_lock);
        void* handle = m_generator->GenerateHandle();
        m_entries[handle] = in_value;
        m_cachedHandle = handle;
        m_cachedValue = in_value;
        return handle;
    }

    // Registers the object under a handle generated beforehand; an entry is never replaced.
    void Add(void* in_handle, T in_value)
    {
        Support::CriticalSectionGuard guard(m_lock);
        if (m_entries.emplace(in_handle, in_value).second)
        {
            m_cachedHandle = in_handle;
            m_cachedValue = in_value;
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
        m_cachedHandle = nullptr;
        m_cachedValue = nullptr;
    }

    // A new value, not registered yet.
    void* Generate() { return m_generator->GenerateHandle(); }

private:
    std::map<void*, T> m_entries;
    Support::CriticalSection m_lock;
    HandleGenerator* m_generator;
    void* m_cachedHandle;
    T m_cachedValue;
};
} // namespace ODBC
} // namespace Korva

#endif
