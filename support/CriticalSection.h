// The recursive mutex behind every lock of the driver.
#ifndef KORVA_SUPPORT_CRITICALSECTION_H
#define KORVA_SUPPORT_CRITICALSECTION_H

#include <pthread.h>

#include <atomic>
#include <cstdint>

// Under ThreadSanitizer the mutex tells it of every take and release, so that its reports see the
// driver's locks as they see a pthread mutex (lock-order inversions, races with the held data).
#if defined(__SANITIZE_THREAD__)
#define KORVA_TSAN_MUTEX 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KORVA_TSAN_MUTEX 1
#endif
#endif
#if defined(KORVA_TSAN_MUTEX)
#include <sanitizer/tsan_interface.h>

#include <type_traits>
#endif

namespace Korva
{
namespace Support
{
// A recursive mutex: the holding thread may take it again and must release it as many
// times as it took it. Held through CriticalSectionGuard so that exceptions release it.
// Every ODBC call takes one (the statement's call lock, once per SQLGetData), so an uncontended
// take and release are one atomic operation each, inline; a thread that finds it held sleeps
// on the state word until the holder wakes it.
class CriticalSection
{
public:
#if defined(KORVA_TSAN_MUTEX)
    constexpr CriticalSection()
    {
        // A section of static storage is initialised as a constant and made known by its first
        // take; only one made at run time is destroyed.
        if (!std::is_constant_evaluated())
        {
            __tsan_mutex_create(this, TSAN_FLAGS | __tsan_mutex_not_static);
        }
    }
    ~CriticalSection()
    {
        __tsan_mutex_destroy(this, __tsan_mutex_not_static);
    }
#else
    constexpr CriticalSection() = default;
    ~CriticalSection() = default;
#endif

    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    // Takes the mutex, waiting while another thread holds it.
    void Lock()
    {
#if defined(KORVA_TSAN_MUTEX)
        __tsan_mutex_pre_lock(this, TSAN_FLAGS);
#endif
        const std::uintptr_t self = CallingThread();
        // Only this thread ever stores its own identity: a match means it holds the mutex.
        if (m_owner.load(std::memory_order_relaxed) == self)
        {
            ++m_depth;
        }
        else
        {
            StateWord expected = FREE;
            if (!m_state.compare_exchange_strong(expected, HELD, std::memory_order_acquire,
                                                 std::memory_order_relaxed))
            {
                Wait(expected);
            }
            m_owner.store(self, std::memory_order_relaxed);
            m_depth = 1;
        }
#if defined(KORVA_TSAN_MUTEX)
        __tsan_mutex_post_lock(this, TSAN_FLAGS, 0);
#endif
    }

    // Takes the mutex only when no thread holds it, this one included; false, changing nothing,
    // otherwise.
    bool TryLockIfFree()
    {
#if defined(KORVA_TSAN_MUTEX)
        __tsan_mutex_pre_lock(this, TSAN_FLAGS | __tsan_mutex_try_lock);
#endif
        StateWord expected = FREE;
        const bool isTaken = m_state.compare_exchange_strong(expected, HELD, std::memory_order_acquire,
                                                             std::memory_order_relaxed);
        if (isTaken)
        {
            m_owner.store(CallingThread(), std::memory_order_relaxed);
            m_depth = 1;
        }
#if defined(KORVA_TSAN_MUTEX)
        __tsan_mutex_post_lock(
            this, TSAN_FLAGS | (isTaken ? __tsan_mutex_try_lock : __tsan_mutex_try_lock_failed), 0);
#endif
        return isTaken;
    }

    // Releases one take of the mutex.
    void Unlock()
    {
#if defined(KORVA_TSAN_MUTEX)
        __tsan_mutex_pre_unlock(this, 0);
#endif
        if (0 == --m_depth)
        {
            m_owner.store(0, std::memory_order_relaxed);
            if (HELD_WITH_WAITERS == m_state.exchange(FREE, std::memory_order_release))
            {
                WakeOne();
            }
        }
#if defined(KORVA_TSAN_MUTEX)
        __tsan_mutex_post_unlock(this, 0);
#endif
    }

private:
    // The calling thread's identity, never 0: its thread pointer where the compiler reads it
    // inline (one instruction, where pthread_self is a call into the C library).
    static std::uintptr_t CallingThread()
    {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__aarch64__))
        return reinterpret_cast<std::uintptr_t>(__builtin_thread_pointer());
#else
        return static_cast<std::uintptr_t>(pthread_self());
#endif
    }

#if defined(KORVA_TSAN_MUTEX)
    // The holder may take it again.
    static constexpr unsigned TSAN_FLAGS = __tsan_mutex_write_reentrant;
#endif

    using StateWord = int;
    static constexpr StateWord FREE = 0;
    static constexpr StateWord HELD = 1;
    // Held, and a thread may be sleeping on the state.
    static constexpr StateWord HELD_WITH_WAITERS = 2;

    // Takes the mutex another thread held when the state read in_seen.
    void Wait(StateWord in_seen);

    void WakeOne();

    std::atomic<StateWord> m_state{FREE};
    // The holder's thread, 0 when free.
    std::atomic<std::uintptr_t> m_owner{0};
    // Takes by the holder; touched only by it.
    unsigned int m_depth = 0;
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
