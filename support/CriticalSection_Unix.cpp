#include "support/CriticalSection.h"

namespace Korva
{
namespace Support
{
void CriticalSection::Wait(StateWord in_seen)
{
    // The state says a sleeper may wait from now on, so that the holder's release wakes one; a
    // woken thread takes the mutex in the same marked state, since others may still sleep.
    StateWord seen = in_seen;
    if (HELD_WITH_WAITERS != seen)
    {
        seen = m_state.exchange(HELD_WITH_WAITERS, std::memory_order_acquire);
    }
    while (FREE != seen)
    {
        m_state.wait(HELD_WITH_WAITERS, std::memory_order_relaxed);
        seen = m_state.exchange(HELD_WITH_WAITERS, std::memory_order_acquire);
    }
}

void CriticalSection::WakeOne()
{
    m_state.notify_one();
}
} // namespace Support
} // namespace Korva
