// The bound on one Zevo client's waits for the server: a deadline that the client's calls arm
// with the applicable time-out (the statement's query time-out for statement work, the
// connection's time-out for everything else) and a cancel that ends them. The transport's socket
// asks it before each read and write; the polls between status requests sleep through it.
#ifndef KORVA_DRAVO_DRAVOWAITBOUND_H
#define KORVA_DRAVO_DRAVOWAITBOUND_H

#include "support/KorvaTypes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Korva
{
namespace Dravo
{
class DravoWaitBound
{
public:
    enum End
    {
        NOT_ENDED,
        CANCELED,
        TIMED_OUT
    };

    // Which time-out a bound carries, for the message of an expired one.
    enum Kind
    {
        QUERY_TIMEOUT,
        CONNECTION_TIMEOUT
    };

    // How long the requests that tidy up wait when the connection has no time-out: closing an
    // operation or a session, cancelling an operation whose wait ended. Their failures are
    // swallowed, so a server that does not answer them only costs this long.
    static constexpr korva_uint32 TIDY_UP_SECONDS = 10;

    // The seconds a request that tidies up waits under a connection time-out of in_seconds.
    static constexpr korva_uint32 TidyUpSeconds(korva_uint32 in_seconds)
    {
        return (in_seconds > 0) ? in_seconds : TIDY_UP_SECONDS;
    }

    DravoWaitBound();

    DravoWaitBound(const DravoWaitBound&) = delete;
    DravoWaitBound& operator=(const DravoWaitBound&) = delete;

    // Starts the bound of one call: no wait may end later than in_seconds from now (0: only a
    // cancel ends them). False, changing nothing, while a bound is armed already: the outer
    // call's bound holds for the calls it makes.
    bool Arm(korva_uint32 in_seconds, Kind in_kind);

    // Ends the bound of the call; a cancel or an expiry it saw is forgotten.
    void Disarm();

    // Ends the armed bound from any thread: the current and every later wait of the call fail.
    // False when no bound is armed.
    bool EndWaits(End in_end);

    // Raises the error of an ended or expired bound; returns while the waits may go on.
    void ThrowIfEnded();

    // Milliseconds a wait starting now may last: -1 without a deadline; raises when none is left.
    int RemainingMilliseconds();

    // Sleeps in_milliseconds, or less when the bound ends or expires first, which raises.
    void Sleep(korva_uint32 in_milliseconds);

    // The error of an ended bound: HY008 for a cancel, HYT00 naming the time-out that expired.
    [[noreturn]] void ThrowEnded();

    // As ThrowEnded, for a wait that ended before the statement was sent: an expired query time-out
    // says that the statement was not sent, rather than that it may have run.
    [[noreturn]] void ThrowEndedBeforeSent();

    // How the bound ended, NOT_ENDED while it has not.
    End GetEnd();

    // The time-out in seconds the bound was armed with (0 without one).
    korva_uint32 GetSeconds();

private:
    // Marks an expired deadline as TIMED_OUT; the caller holds the lock.
    void NoteExpiry();

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_isArmed;
    bool m_hasDeadline;
    std::chrono::steady_clock::time_point m_deadline;
    korva_uint32 m_seconds;
    Kind m_kind;
    End m_end;
};

// A scope that arms a bound and disarms it at its end, when it was the one that armed it.
class DravoWaitBoundScope
{
public:
    DravoWaitBoundScope(DravoWaitBound& in_bound, korva_uint32 in_seconds, DravoWaitBound::Kind in_kind)
        : m_bound(in_bound), m_isOwner(in_bound.Arm(in_seconds, in_kind))
    {
    }

    ~DravoWaitBoundScope()
    {
        if (m_isOwner)
        {
            m_bound.Disarm();
        }
    }

    DravoWaitBoundScope(const DravoWaitBoundScope&) = delete;
    DravoWaitBoundScope& operator=(const DravoWaitBoundScope&) = delete;

private:
    DravoWaitBound& m_bound;
    bool m_isOwner;
};
} // namespace Dravo
} // namespace Korva

#endif
