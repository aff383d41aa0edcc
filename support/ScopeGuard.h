// Runs an undo step when its scope ends, whatever ends it, unless the work it guards is committed.
#ifndef KORVA_SUPPORT_SCOPEGUARD_H
#define KORVA_SUPPORT_SCOPEGUARD_H

#include <cxxabi.h>
#include <pthread.h>

#include <exception>
#include <type_traits>
#include <utility>

namespace Korva
{
namespace Support
{
// Holds an action (a lambda) and runs it when the guard goes out of scope: by a return, the end of
// the block or an exception passing through. Dismiss() commits: after it the action never runs.
// A guard that is never dismissed runs its action on every way out.
//
//     m_isFilling = true;
//     ScopeGuard fillingEnds([this]() { m_isFilling = false; });
//
//     Widget* made = new Widget();
//     ScopeGuard undo([made]() { delete made; });
//     m_widgets.push_back(made);
//     undo.Dismiss();
//
// The action runs inside a destructor, often while an exception unwinds, where a second exception
// would end the process. So an exception out of the action is dropped: the error that was unwinding
// goes on, and a scope that ended normally stays ended normally. The action runs with the thread's
// cancellation held off, so that an undo step is never cut short: a cancel that comes meanwhile
// (an undo that closes a file or a connection passes cancellation points) takes effect at the
// thread's next cancellation point after the guard. Leaving a destructor by pthread_exit is not
// possible either: an action that calls it ends the process.
//
// Guards of one scope run in the reverse order of their declaration, as the steps they undo were
// taken. On the normal way out a dismissed guard costs a test of its flag, which the compiler drops
// where it sees the Dismiss().
template <typename Action> class ScopeGuard
{
public:
    explicit ScopeGuard(Action in_action) noexcept(std::is_nothrow_move_constructible_v<Action>)
        : m_action(std::move(in_action))
    {
    }

    // The undo step moves to the new guard; the source no longer runs it.
    ScopeGuard(ScopeGuard&& io_other) noexcept(std::is_nothrow_move_constructible_v<Action>)
        : m_action(std::move(io_other.m_action)), m_isArmed(io_other.m_isArmed)
    {
        io_other.m_isArmed = false;
    }

    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ScopeGuard& operator=(ScopeGuard&&) = delete;

    ~ScopeGuard()
    {
        if (m_isArmed)
        {
            RunQuietly();
        }
    }

    // The guarded work is done: the action is not run.
    void Dismiss() noexcept { m_isArmed = false; }

private:
    void RunQuietly() noexcept
    {
        int cancelState = PTHREAD_CANCEL_ENABLE;
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState);
        try
        {
            m_action();
        }
        catch (const abi::__forced_unwind&)
        {
            // Neither to be dropped nor let out of a destructor.
            std::terminate();
        }
        catch (...)
        {
        }
        pthread_setcancelstate(cancelState, nullptr);
    }

    Action m_action;
    bool m_isArmed = true;
};
} // namespace Support
} // namespace Korva

#endif
