/*
 * Builds the waiting calls on sem_wait, sem_timedwait and sem_trywait, repeating them when a
 * signal interrupts, and turns a failing sem_init or sem_post into a SupportException.
 */
#include "support/Semaphore.h"

#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/korva_wstring.h"

#include <cerrno>
#include <cstring>
#include <sys/time.h>
#include <time.h>
#include <vector>

using namespace Korva::Support;

namespace
{
// GNU and XSI strerror_r differ in result type; both forms end up as text here.
[[maybe_unused]] const char* ErrorText(int in_result, const char* in_buffer)
{
    return (0 == in_result) ? in_buffer : "Unknown error";
}

// The result type of strerror_r selects the overload at compile time, which leaves the other one
// unused. The GNU form may return a fixed text and leave the buffer untouched, so its result has
// to be used instead of the buffer.
[[maybe_unused]] const char* ErrorText(const char* in_result, const char*)
{
    return in_result;
}
} // namespace

Semaphore::Semaphore()
{
    Init(0);
}

Semaphore::Semaphore(korva_uint32 in_initialCount)
{
    if (in_initialCount > SEMAPHORE_MAX_VALUE)
    {
        throw SupportException(SupportError(SI_ERR_SEMAPHORE_MAX_VALUE));
    }
    Init(in_initialCount);
}

void Semaphore::Init(korva_uint32 in_initialCount)
{
    if (0 != sem_init(&m_semaphore, 0, in_initialCount))
    {
        // Saved at once, because later library calls may change errno.
        int error = errno;
        char buffer[256] = {0};
        const char* text = ErrorText(strerror_r(error, buffer, sizeof(buffer)), buffer);
        std::vector<korva_wstring> params;
        params.push_back(korva_wstring(text));
        throw SupportException(SupportError(SI_ERR_SEMAPHORE_INIT), params);
    }
}

Semaphore::~Semaphore()
{
    sem_destroy(&m_semaphore);
}

bool Semaphore::Down()
{
    // EINTR means that a signal handler ran and no unit was taken, so the wait starts again.
    while (0 != sem_wait(&m_semaphore) && EINTR == errno)
    {
    }
    return true;
}

bool Semaphore::Down(korva_uint32 in_milliseconds)
{
    // sem_timedwait expects an absolute wall-clock time, not a duration.
    struct timeval now;
    gettimeofday(&now, nullptr);

    // Work in 64 bits so that long waits cannot overflow the nanosecond sum.
    korva_int64 nanoseconds = static_cast<korva_int64>(in_milliseconds % 1000) * 1000000 +
                              static_cast<korva_int64>(now.tv_usec) * 1000;
    struct timespec deadline;
    // Whole seconds in the sum are carried over, since tv_nsec must stay below 1000000000. With
    // 2700 ms and tv_usec 600000 the sum is 1300000000, so tv_sec grows by 2 + 1 and tv_nsec is
    // 300000000.
    deadline.tv_sec = now.tv_sec + in_milliseconds / 1000 + nanoseconds / 1000000000;
    deadline.tv_nsec = nanoseconds % 1000000000;

    for (;;)
    {
        // The deadline is fixed before the loop, so a retry after an interruption does not
        // lengthen the total wait.
        if (0 == sem_timedwait(&m_semaphore, &deadline))
        {
            return true;
        }
        if (EINTR != errno)
        {
            return false;
        }
    }
}

bool Semaphore::TryDown()
{
    for (;;)
    {
        if (0 == sem_trywait(&m_semaphore))
        {
            return true;
        }
        if (EINTR != errno)
        {
            return false;
        }
    }
}

void Semaphore::Up()
{
    if (0 != sem_post(&m_semaphore))
    {
        throw SupportException(SupportError(SI_ERR_SEMAPHORE_MAX_VALUE));
    }
}
