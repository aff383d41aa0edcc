/*
 * Holds the state that lets one thread wait while another ends the wait. Arm opens a bound, the
 * waiting calls check it, and a cancel or an expiry is recorded in m_end, where the first one
 * recorded stays until Disarm. Expiry has no timer: it is noticed when a call looks at the clock.
 * The mutex is not recursive, so the waiting calls leave their locked block before ThrowEnded,
 * which locks again.
 */
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include "support/ErrorException.h"
#include "zevo/Utils/DravoConstants.h"

#include <limits>

namespace Korva
{
namespace Dravo
{
DravoWaitBound::DravoWaitBound()
    : m_isArmed(false), m_hasDeadline(false), m_seconds(0), m_kind(QUERY_TIMEOUT), m_end(NOT_ENDED)
{
}

bool DravoWaitBound::Arm(korva_uint32 in_seconds, Kind in_kind)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_isArmed)
    {
        return false;
    }
    m_isArmed = true;
    m_end = NOT_ENDED;
    m_seconds = in_seconds;
    m_kind = in_kind;
    // For 0 seconds m_deadline keeps its old value, so it may be read only while this flag is set.
    m_hasDeadline = in_seconds > 0;
    if (m_hasDeadline)
    {
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(in_seconds);
    }
    return true;
}

void DravoWaitBound::Disarm()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_isArmed = false;
    m_hasDeadline = false;
    m_end = NOT_ENDED;
}

bool DravoWaitBound::EndWaits(End in_end)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_isArmed)
        {
            return false;
        }
        // A later cancel does not replace an expiry already recorded. The result still is true
        // then, as it tells that a bound was armed, not that in_end was stored.
        if (m_end == NOT_ENDED)
        {
            m_end = in_end;
        }
    }
    m_wake.notify_all();
    return true;
}

void DravoWaitBound::NoteExpiry()
{
    // A cancel recorded before the deadline passed stays a cancel, even when it is looked at
    // afterwards.
    if (m_end == NOT_ENDED && m_hasDeadline && std::chrono::steady_clock::now() >= m_deadline)
    {
        m_end = TIMED_OUT;
    }
}

void DravoWaitBound::ThrowIfEnded()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        NoteExpiry();
        if (m_end == NOT_ENDED)
        {
            return;
        }
    }
    ThrowEnded();
}

int DravoWaitBound::RemainingMilliseconds()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        NoteExpiry();
        if (m_end == NOT_ENDED)
        {
            if (!m_hasDeadline)
            {
                return -1;
            }
            // The cast truncates, so 0.4 ms left becomes 0 and is lifted to 1 below.
            const long long left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       m_deadline - std::chrono::steady_clock::now())
                                       .count();
            // A socket time-out of 0 would mean none at all.
            return static_cast<int>(
                std::min<long long>(std::max<long long>(left, 1), std::numeric_limits<int>::max()));
        }
    }
    ThrowEnded();
}

void DravoWaitBound::Sleep(korva_uint32 in_milliseconds)
{
    {
        std::unique_lock<std::mutex> lock(m_lock);
        std::chrono::steady_clock::time_point until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(in_milliseconds);
        // A sleep of 5000 ms with 2000 ms left wakes after 2000; NoteExpiry then records the
        // expiry and the call raises.
        if (m_hasDeadline && m_deadline < until)
        {
            until = m_deadline;
        }
        // The wait releases the lock, which lets EndWaits in. The predicate is tested before
        // sleeping too, so a cancel that came earlier is not missed, and a spurious wake-up goes
        // back to waiting.
        m_wake.wait_until(lock, until, [this] { return m_end != NOT_ENDED; });
        NoteExpiry();
        if (m_end == NOT_ENDED)
        {
            return;
        }
    }
    ThrowEnded();
}

DravoWaitBound::End DravoWaitBound::GetEnd()
{
    std::lock_guard<std::mutex> guard(m_lock);
    NoteExpiry();
    return m_end;
}

korva_uint32 DravoWaitBound::GetSeconds()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_seconds;
}

void DravoWaitBound::ThrowEndedBeforeSent()
{
    // GetEnd takes the lock itself, so it runs before the block below does. A cancel or an expired
    // connection time-out falls through to the ordinary error.
    if (GetEnd() == TIMED_OUT)
    {
        Kind kind;
        korva_uint32 seconds;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            kind = m_kind;
            seconds = m_seconds;
        }
        if (kind == QUERY_TIMEOUT)
        {
            throw Support::ErrorException(Support::DIAG_HYT00, DRAVO_COMPONENT_ID,
                                          Support::korva_wstring("DravoQueryTimeoutExpiredNotSent"),
                                          {Support::korva_wstring(std::to_string(seconds))}, -1, -1);
        }
    }
    ThrowEnded();
}

void DravoWaitBound::ThrowEnded()
{
    End end;
    korva_uint32 seconds;
    Kind kind;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        end = m_end;
        seconds = m_seconds;
        kind = m_kind;
    }
    // Whatever is not CANCELED is reported as a time-out, so a caller must know that the bound has
    // ended.
    if (end == CANCELED)
    {
        throw Support::ErrorException(Support::DIAG_HY008, DRAVO_COMPONENT_ID,
                                      Support::korva_wstring("DravoWaitCanceled"), -1, -1);
    }
    throw Support::ErrorException(Support::DIAG_HYT00, DRAVO_COMPONENT_ID,
                                  Support::korva_wstring(kind == QUERY_TIMEOUT
                                                             ? "DravoQueryTimeoutExpired"
                                                             : "DravoConnectionTimeoutExpired"),
                                  {Support::korva_wstring(std::to_string(seconds))}, -1, -1);
}
} // namespace Dravo
} // namespace Korva
