/*
 * Counts the readers of the cached parameter pieces and puts off a clear until none is left. Each
 * reference object adds one to the count while it lives, copies included, and the count, the
 * pending flag and the clearing itself are guarded by one lock.
 */
#include "sqlengine/DSIExtParameterCacheManager.h"

namespace Korva
{
namespace SQLEngine
{
DSIExtParameterCacheManager::ParameterCacheReference::ParameterCacheReference(
    DSIExtParameterCacheManager* in_manager)
    : m_manager(in_manager)
{
    m_manager->AddReference();
}

DSIExtParameterCacheManager::ParameterCacheReference::ParameterCacheReference(
    const ParameterCacheReference& in_other)
    : m_manager(in_other.m_manager)
{
    m_manager->AddReference();
}

DSIExtParameterCacheManager::ParameterCacheReference::~ParameterCacheReference()
{
    // The manager is held by plain pointer and used here once more, so it must outlive all its
    // references.
    m_manager->ReleaseReference();
}

DSIExtParameterCacheManager::~DSIExtParameterCacheManager()
{
    Support::CriticalSectionGuard guard(m_lock);
    ClearNow();
}

void DSIExtParameterCacheManager::AddReference()
{
    Support::CriticalSectionGuard guard(m_lock);
    ++m_referenceCount;
}

void DSIExtParameterCacheManager::ReleaseReference()
{
    Support::CriticalSectionGuard guard(m_lock);
    --m_referenceCount;
    // With two readers and a clear requested, the first release leaves the count at 1 and frees
    // nothing; the second brings it to 0 and clears. Without a request the pieces stay for the
    // next reader.
    if ((0 == m_referenceCount) && m_clearPending)
    {
        ClearNow();
    }
}

void DSIExtParameterCacheManager::ClearCache()
{
    Support::CriticalSectionGuard guard(m_lock);
    if (0 < m_referenceCount)
    {
        // A reader holds the pieces; the last one to let go frees them.
        m_clearPending = true;
        return;
    }
    ClearNow();
}

bool DSIExtParameterCacheManager::IsClearPending()
{
    Support::CriticalSectionGuard guard(m_lock);
    return m_clearPending;
}

// The caller must hold m_lock. Resetting the flag keeps an old request from wiping pieces that are
// cached later.
void DSIExtParameterCacheManager::ClearNow()
{
    m_cache.clear();
    m_clearPending = false;
}
} // namespace SQLEngine
} // namespace Korva
