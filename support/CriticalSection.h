// The recursive mutex behind every lock of the driver.
#ifndef KORVA_SUPPORT_CRITICALSECTION_H
#define KORVA_SUPPORT_CRITICALSECTION_H

#include <pthread.h>

namespace Korva
{
namespace Support
{
// A recursive mutex: the holding thread may take it again and must release it as many
// times as it took it. Held through CriticalSectionGuard so that exceptions release it.
class CriticalSection
{
public:
    CriticalSection();
    ~CriticalSection();

    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    // Takes the mutex, waiting while another thread holds it.
    void Lock();

    // Releases one take of the mutex.
    void Unlock();

private:
    pthread_mutex_t m_mutex;
};

// Holds a CriticalSection for the guard's scope.
class CriticalSectionGuard
{
public:
    explicit CriticalSectionGuard(CriticalSection& in_section) : m_section(in_section) { m_section.Lock(); }
    ~CriticalSectionGuard() { m_section.Unlock(); }

    CriticalSectionGuard(const CriticalSectionGuard&) = delete;
    CriticalSectionGuard& operator=(const CriticalSectionGuard&) = delete;

private:
    CriticalSection& m_section;
};
} // namespace Support
} // namespace Korva

#endif
