// The scope guard: when its undo step runs, when it does not, and what becomes of an undo that throws.
#include "support/ScopeGuard.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using Korva::Support::ScopeGuard;

namespace
{
enum class GuardWayOut
{
    END_OF_SCOPE,
    RETURN,
    EXCEPTION
};

const char* GuardWayOutName(GuardWayOut in_way)
{
    switch (in_way)
    {
    case GuardWayOut::END_OF_SCOPE:
        return "the end of the scope";
    case GuardWayOut::RETURN:
        return "a return";
    case GuardWayOut::EXCEPTION:
        return "an exception";
    }
    return "?";
}

// Leaves a guarded scope by in_way, committing first when asked; counts the undo steps run.
int LeaveGuardedScope(GuardWayOut in_way, bool in_isCommitted, int& io_undone)
{
    ScopeGuard undo([&io_undone]() { ++io_undone; });
    if (in_isCommitted)
    {
        undo.Dismiss();
    }
    if (GuardWayOut::RETURN == in_way)
    {
        return 1;
    }
    if (GuardWayOut::EXCEPTION == in_way)
    {
        throw std::runtime_error("the work failed");
    }
    return 0;
}

// A cancellation point with a cancel of the calling thread pending: it unwinds the thread.
void CancelCallingThread()
{
    pthread_cancel(pthread_self());
    pthread_testcancel();
}
} // namespace

static_assert(std::is_nothrow_destructible_v<ScopeGuard<void (*)()>>,
              "a guard never throws out of its scope");
static_assert(!std::is_copy_constructible_v<ScopeGuard<void (*)()>>, "one guard runs an undo step once");

TEST(ScopeGuard, RunsOnEveryWayOutUnlessDismissed)
{
    struct Case
    {
        GuardWayOut m_way;
        bool m_isCommitted;
        int m_undone;
    };
    const Case cases[] = {
        {GuardWayOut::END_OF_SCOPE, false, 1}, {GuardWayOut::RETURN, false, 1},
        {GuardWayOut::EXCEPTION, false, 1},    {GuardWayOut::END_OF_SCOPE, true, 0},
        {GuardWayOut::RETURN, true, 0},        {GuardWayOut::EXCEPTION, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(GuardWayOutName(c.m_way)) +
                     (c.m_isCommitted ? ", dismissed" : ", not dismissed"));
        int undone = 0;
        if (GuardWayOut::EXCEPTION == c.m_way)
        {
            EXPECT_THROW(LeaveGuardedScope(c.m_way, c.m_isCommitted, undone), std::runtime_error);
        }
        else
        {
            LeaveGuardedScope(c.m_way, c.m_isCommitted, undone);
        }
        EXPECT_EQ(undone, c.m_undone);
    }
}

TEST(ScopeGuard, GuardsOfOneScopeRunInReverseOrder)
{
    std::vector<int> steps;
    try
    {
        ScopeGuard first([&steps]() { steps.push_back(1); });
        ScopeGuard second([&steps]() { steps.push_back(2); });
        throw std::runtime_error("the work failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(steps, (std::vector<int>{2, 1}));
}

TEST(ScopeGuard, AMoveHandsTheUndoStepOn)
{
    int undone = 0;
    {
        ScopeGuard source([&undone]() { ++undone; });
        {
            ScopeGuard target(std::move(source));
        }
        EXPECT_EQ(undone, 1) << "the guard moved to runs the step";
    }
    EXPECT_EQ(undone, 1) << "the guard moved from does not run it again";

    {
        ScopeGuard source([&undone]() { ++undone; });
        source.Dismiss();
        ScopeGuard target(std::move(source));
    }
    EXPECT_EQ(undone, 1) << "a dismissed guard stays dismissed when moved";
}

// A throwing undo cannot leave the destructor: it is dropped, the error unwinding goes on, and the
// other guards of the scope still run.
TEST(ScopeGuard, AnUndoThatThrowsIsDroppedAndTheOtherUndoStepsStillRun)
{
    for (const bool isFailing : {true, false})
    {
        SCOPED_TRACE(isFailing ? "while the work's error unwinds" : "at the end of the scope");
        int undone = 0;
        std::string caught;
        try
        {
            ScopeGuard earlier([&undone]() { ++undone; });
            ScopeGuard throwing([]() { throw std::logic_error("the undo failed"); });
            if (isFailing)
            {
                throw std::runtime_error("the work failed");
            }
        }
        catch (const std::exception& e)
        {
            caught = e.what();
        }
        EXPECT_EQ(caught, isFailing ? "the work failed" : "");
        EXPECT_EQ(undone, 1);
    }
}

// A thread cancelled inside the guarded work unwinds through the guard, which runs its undo step.
TEST(ScopeGuard, RunsWhenTheThreadIsCancelledInTheGuardedWork)
{
    int undone = 0;
    auto body = [](void* io_undone) -> void*
    {
        ScopeGuard undo([io_undone]() { ++*static_cast<int*>(io_undone); });
        CancelCallingThread();
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, body, &undone), 0);
    void* result = nullptr;
    ASSERT_EQ(pthread_join(thread, &result), 0);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_EQ(undone, 1);
}

// A cancel that comes while the undo step runs waits for the step to finish, on the way out by an
// exception and on the normal one, and then ends the thread at its next cancellation point.
TEST(ScopeGuard, ACancelInsideTheUndoStepTakesEffectAfterIt)
{
    struct Run
    {
        bool m_isFailing = false;
        bool m_isUndoFinished = false;
        bool m_isCaught = false;
        bool m_isPastTheGuard = false;
        bool m_isPastTheCancellationPoint = false;
    };
    for (const bool isFailing : {true, false})
    {
        SCOPED_TRACE(isFailing ? "an exception leaves the scope" : "the scope ends normally");
        Run run;
        run.m_isFailing = isFailing;
        auto body = [](void* io_run) -> void*
        {
            Run& run = *static_cast<Run*>(io_run);
            try
            {
                ScopeGuard undo(
                    [&run]()
                    {
                        CancelCallingThread();
                        run.m_isUndoFinished = true;
                    });
                if (run.m_isFailing)
                {
                    throw std::runtime_error("the work failed");
                }
            }
            catch (const std::runtime_error&)
            {
                run.m_isCaught = true;
            }
            run.m_isPastTheGuard = true;
            pthread_testcancel();
            run.m_isPastTheCancellationPoint = true;
            return nullptr;
        };
        pthread_t thread;
        ASSERT_EQ(pthread_create(&thread, nullptr, body, &run), 0);
        void* result = nullptr;
        ASSERT_EQ(pthread_join(thread, &result), 0);
        EXPECT_EQ(result, PTHREAD_CANCELED);
        EXPECT_TRUE(run.m_isUndoFinished);
        EXPECT_EQ(run.m_isCaught, isFailing);
        EXPECT_TRUE(run.m_isPastTheGuard);
        EXPECT_FALSE(run.m_isPastTheCancellationPoint);
    }
}
