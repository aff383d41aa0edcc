// Counting semaphore over a POSIX unnamed semaphore (private to the process).
#ifndef KORVA_SUPPORT_SEMAPHORE_H
#define KORVA_SUPPORT_SEMAPHORE_H

#include "support/KorvaTypes.h"

#include <semaphore.h>

namespace Korva
{
namespace Support
{
class Semaphore
{
public:
    // The largest initial count accepted.
    static const korva_uint32 SEMAPHORE_MAX_VALUE = 2147483647U;

    // Count 0.
    Semaphore();

    // Throws SupportException "ErrSemaphoreMaxValue" above SEMAPHORE_MAX_VALUE.
    explicit Semaphore(korva_uint32 in_initialCount);

    ~Semaphore();

    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Waits until the count is above 0 and takes one; always true.
    bool Down();

    // Waits at most in_milliseconds; true when one was taken, false when the time ran out.
    bool Down(korva_uint32 in_milliseconds);

    // Takes one without waiting; false when the count is 0.
    bool TryDown();

    // Adds one; throws SupportException "ErrSemaphoreMaxValue" when the system refuses.
    void Up();

private:
    void Init(korva_uint32 in_initialCount);

    sem_t m_semaphore;
};
} // namespace Support
} // namespace Korva

#endif
