// Threads, semaphores and signal actions: start/stop/join rules, listener notification,
// timed waits.
#include "support/Thread.h"
#include "support/ErrorException.h"
#include "support/INotifiable.h"
#include "support/ISignalAction.h"
#include "support/ProductException.h"
#include "support/Semaphore.h"
#include "support/SignalHandlerImpl.h"
#include "support/SignalHandlerSingleton.h"
#include "support/SupportException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <stdexcept>

using namespace Korva::Support;

namespace
{
// Exercises counting semaphores, restartable threads and process signal actions through their
// visible effects. GatedThread parks its body on a private semaphore and raises m_started once it
// runs, so a test can act at a known point between Start() and Join(). Refusals are told apart by
// the message key that KeyOf takes from the exception. The signal tests raise real signals in this
// process, with the handler singleton set up and destroyed around each test, and count runs and
// deletions in ints the test owns.
std::string KeyOf(const ErrorException& in_exception)
{
    return in_exception.GetMessageKeyOrText().GetAsUTF8();
}

class CountingListener : public INotifiable
{
public:
    void Notify() override { ++m_count; }
    // Atomic because a test polls it while the started thread may be notifying.
    std::atomic<int> m_count{0};
};

// A body that waits on a semaphore until released, so tests decide when it ends.
class GatedThread : public Thread
{
public:
    explicit GatedThread(INotifiable* in_listener = nullptr, bool in_throw = false)
        : Thread(in_listener), m_throw(in_throw)
    {
    }

    ~GatedThread() override
    {
        // The gate opens before the join: a test that leaves early may have a body still waiting,
        // and Join() alone would then block forever. Joining here, while the semaphores still
        // exist, also keeps the body from touching destroyed members.
        m_gate.Up();
        Join();
    }

    void Release() { m_gate.Up(); }

    Semaphore m_started;
    std::atomic<int> m_runs{0};
    std::atomic<int> m_stops{0};

protected:
    void DoExecute() override
    {
        // Counted before m_started goes up, so a test that got past m_started.Down() already sees
        // this run.
        ++m_runs;
        m_started.Up();
        // A Release() that comes before the body gets here is not lost: the semaphore keeps the
        // count and this call takes it at once.
        m_gate.Down();
        if (m_throw)
        {
            throw std::runtime_error("body failed");
        }
    }

    void DoStop() override { ++m_stops; }

private:
    Semaphore m_gate;
    bool m_throw;
};

class ThrowingKorvaThread : public Thread
{
public:
    explicit ThrowingKorvaThread(INotifiable* in_listener) : Thread(in_listener) {}
    // Joins while the object is still a ThrowingKorvaThread; once the base destructor runs, the
    // virtual DoExecute() is no longer this one.
    ~ThrowingKorvaThread() override { Join(); }

protected:
    void DoExecute() override { throw ProductException(korva_wstring("ThreadWaitFailed")); }
};
} // namespace

TEST(Semaphore, TimedDownOfZeroOnEmptyTimesOut)
{
    Semaphore semaphore;
    // A timeout of 0 is a poll: with no count it must report false instead of waiting.
    EXPECT_FALSE(semaphore.Down(0));
}

TEST(Semaphore, TimedDownTakesAvailableCount)
{
    Semaphore semaphore(1);
    EXPECT_TRUE(semaphore.Down(0));
    // The timed Down() has taken the only count, so nothing is left for TryDown().
    EXPECT_FALSE(semaphore.TryDown());
}

TEST(Semaphore, TimedDownWithoutUpTimesOut)
{
    Semaphore semaphore;
    EXPECT_FALSE(semaphore.Down(30));
    // Large waits must not overflow the deadline arithmetic: with a count ready they succeed.
    semaphore.Up();
    // 4000000000 fits an unsigned 32-bit value but not a signed one. The Up() before it makes the
    // count 1, so the test never waits that long.
    EXPECT_TRUE(semaphore.Down(4000000000U));
}

TEST(Semaphore, TryDownOnEmptyReturnsFalse)
{
    Semaphore semaphore(0);
    EXPECT_FALSE(semaphore.TryDown());
    // Counts add up: two Up() calls allow exactly two successful TryDown() calls, and the third
    // finds the count back at 0.
    semaphore.Up();
    semaphore.Up();
    EXPECT_TRUE(semaphore.TryDown());
    EXPECT_TRUE(semaphore.TryDown());
    EXPECT_FALSE(semaphore.TryDown());
}

TEST(Semaphore, InitialCountAboveMaximumIsRefused)
{
    try
    {
        // 2147483648 is 2^31, one more than a signed 32-bit int can hold.
        Semaphore semaphore(2147483648U);
        FAIL() << "no exception";
    }
    catch (SupportException& e)
    {
        EXPECT_EQ("ErrSemaphoreMaxValue", KeyOf(e));
        EXPECT_EQ(3, e.GetComponentId());
    }
    // The maximum itself is accepted; the limit is inclusive.
    Semaphore largest(Semaphore::SEMAPHORE_MAX_VALUE);
    EXPECT_TRUE(largest.TryDown());
}

TEST(Semaphore, UpAtSystemMaximumIsRefused)
{
    Semaphore semaphore(Semaphore::SEMAPHORE_MAX_VALUE);
    try
    {
        // The count already stands at the maximum, so one more must be refused instead of wrapping
        // round.
        semaphore.Up();
        FAIL() << "no exception";
    }
    catch (SupportException& e)
    {
        EXPECT_EQ("ErrSemaphoreMaxValue", KeyOf(e));
    }
}

TEST(Semaphore, BlockingDownWakesOnUpFromAnotherThread)
{
    GatedThread thread;
    thread.Start();
    // Down() without a timeout returns once the body has raised m_started, which proves that the
    // second thread is running.
    EXPECT_TRUE(thread.m_started.Down());
    thread.Release();
    thread.Join();
    EXPECT_EQ(1, thread.m_runs);
}

TEST(Thread, JoinWithoutStartReturnsAtOnce)
{
    GatedThread thread;
    thread.Join();
    // Joining again is allowed too, and the destructor adds a further Join().
    thread.Join();
    EXPECT_EQ(0, thread.m_runs);
}

TEST(Thread, StartWhileRunningIsRefused)
{
    GatedThread thread;
    thread.Start();
    try
    {
        // The gate is still closed, so the first body cannot have ended by the time of this second
        // Start().
        thread.Start();
        FAIL() << "no exception";
    }
    catch (ProductException& e)
    {
        EXPECT_EQ("ThreadAlreadyStarted", KeyOf(e));
    }
    thread.Release();
    thread.Join();
    // The refused Start() must not have run a second body.
    EXPECT_EQ(1, thread.m_runs);
}

TEST(Thread, StartAfterStopIsRefusedUntilJoined)
{
    GatedThread thread;
    thread.Start();
    thread.m_started.Down();
    thread.Stop();
    // DoStop() only counts here and does not open the gate, so the body goes on waiting after
    // Stop().
    EXPECT_EQ(1, thread.m_stops);

    // The first body is still running: a second one beside it is refused.
    EXPECT_THROW(thread.Start(), ProductException);

    thread.Release();
    thread.Join();
    // By now each Up() on both semaphores has been matched by a Down(), so the second run starts
    // from zero counts and waits at the gate like the first.
    thread.Start();
    thread.m_started.Down();
    thread.Release();
    thread.Join();
    EXPECT_EQ(2, thread.m_runs);
}

TEST(Thread, StopWhenNotRunningDoesNotCallDoStop)
{
    GatedThread thread;
    thread.Stop();
    thread.Start();
    thread.Release();
    thread.Join();
    // Stop() is tried both before the first start and after the join; neither may reach DoStop().
    thread.Stop();
    EXPECT_EQ(0, thread.m_stops);
}

TEST(Thread, EndedBodyIsRestartableOnlyAfterJoin)
{
    CountingListener listener;
    GatedThread thread(&listener);
    thread.Start();
    thread.Release();
    // Waits for the end of the body without joining, which is the state under test: body over,
    // thread not yet joined.
    while (0 == listener.m_count)
    {
        sched_yield();
    }
    EXPECT_THROW(thread.Start(), ProductException);
    thread.Join();
    thread.Start();
    thread.Release();
    thread.Join();
    // The refused Start() adds no notification: two completed runs give 2.
    EXPECT_EQ(2, listener.m_count);
}

TEST(Thread, ThrowingBodyStillNotifiesListener)
{
    CountingListener listener;
    {
        GatedThread thread(&listener, true);
        thread.Start();
        thread.Release();
        thread.Join();
        // The runtime_error left the body, yet the process goes on and the listener was told once.
        EXPECT_EQ(1, listener.m_count);
        // Running was cleared: the thread starts again.
        thread.Start();
        thread.Release();
        thread.Join();
    }
    EXPECT_EQ(2, listener.m_count);

    CountingListener korvaListener;
    {
        ThrowingKorvaThread thread(&korvaListener);
        thread.Start();
        thread.Join();
    }
    EXPECT_EQ(1, korvaListener.m_count);
}

TEST(Thread, GetThreadIdDiffersBetweenThreads)
{
    class IdThread : public Thread
    {
    public:
        ~IdThread() override { Join(); }
        // Written by the new thread and read only after Join(), so it needs no atomic.
        pthread_t m_id{};

    protected:
        void DoExecute() override { m_id = GetThreadId(); }
    };
    IdThread thread;
    thread.Start();
    thread.Join();
    // GetThreadId() is static and answers for the calling thread: the body stored its own id,
    // while here it gives the test's.
    EXPECT_FALSE(pthread_equal(thread.m_id, Thread::GetThreadId()));
    EXPECT_TRUE(pthread_equal(pthread_self(), Thread::GetThreadId()));
}

namespace
{
// Counts through pointers to the test's ints because the action may already be deleted when the
// test looks at them.
class RecordingAction : public ISignalAction
{
public:
    RecordingAction(bool in_persistent, int* io_runs, int* io_deletions)
        : m_persistent(in_persistent), m_runs(io_runs), m_deletions(io_deletions)
    {
    }
    ~RecordingAction() override { ++*m_deletions; }
    void Run(int) override { ++*m_runs; }
    bool IsPersistent(int) override { return m_persistent; }

private:
    bool m_persistent;
    int* m_runs;
    int* m_deletions;
};

class SignalHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override { SignalHandlerSingleton::InitializeInstance(); }
    // Also runs after a test that destroyed the instance itself, so DestroyInstance() has to
    // accept a second call.
    void TearDown() override { SignalHandlerSingleton::DestroyInstance(); }
};
} // namespace

TEST_F(SignalHandlerTest, PersistentActionRunsEachTime)
{
    int runs = 0;
    int deletions = 0;
    SignalHandlerSingleton::GetInstance()->SetSignalAction(
        SIGUSR1, new RecordingAction(true, &runs, &deletions), true);
    // raise() returns only after the handler has run, so the counts can be checked straight away.
    raise(SIGUSR1);
    raise(SIGUSR1);
    EXPECT_EQ(2, runs);
    EXPECT_TRUE(SignalHandlerImpl::IsHandlerSet(SIGUSR1));
    // Destroying the singleton deletes the action it holds and removes its handler from the
    // signal.
    SignalHandlerSingleton::DestroyInstance();
    EXPECT_EQ(1, deletions);
    EXPECT_FALSE(SignalHandlerImpl::IsHandlerSet(SIGUSR1));
}

TEST_F(SignalHandlerTest, OneShotActionRestoresDefaultAndIsReleased)
{
    int runs = 0;
    int deletions = 0;
    SignalHandlerSingleton::GetInstance()->SetSignalAction(
        SIGUSR2, new RecordingAction(false, &runs, &deletions), true);
    // Raised only once: the default disposition is back afterwards, and for SIGUSR2 that ends the
    // process.
    raise(SIGUSR2);
    EXPECT_EQ(1, runs);
    // Freeing memory is not safe in a signal handler: the action goes outside it.
    EXPECT_EQ(0, deletions);
    EXPECT_FALSE(SignalHandlerImpl::IsHandlerSet(SIGUSR2));
    SignalHandlerSingleton::GetInstance()->ReleaseSpentActions();
    EXPECT_EQ(1, deletions);
}

TEST_F(SignalHandlerTest, ExistingDispositionIsKeptWithoutOverwrite)
{
    int runs = 0;
    int deletions = 0;
    // SIG_IGN counts as an existing disposition, so the call below with false must leave it in
    // place.
    SignalHandlerImpl::SetSignalHandler(SIGUSR1, SIG_IGN);
    RecordingAction* action = new RecordingAction(true, &runs, &deletions);
    SignalHandlerSingleton::GetInstance()->SetSignalAction(SIGUSR1, action, false);
    raise(SIGUSR1);
    EXPECT_EQ(0, runs);
    // The action was not installed and not taken over, so the test still owns it and deletes it.
    delete action;

    // A null action ignores the signal.
    SignalHandlerSingleton::GetInstance()->SetSignalAction(SIGUSR1, nullptr, true);
    // The process survives this only because the signal is ignored; the default for SIGUSR1 would
    // end it.
    raise(SIGUSR1);
    SignalHandlerImpl::UnSetSignalHandler(SIGUSR1);
    EXPECT_FALSE(SignalHandlerImpl::IsHandlerSet(SIGUSR1));
}

TEST_F(SignalHandlerTest, SharedActionIsDeletedWithItsLastSignal)
{
    int runs = 0;
    int deletions = 0;
    RecordingAction* action = new RecordingAction(false, &runs, &deletions);
    SignalHandlerSingleton* handler = SignalHandlerSingleton::GetInstance();
    handler->SetSignalAction(SIGUSR1, action, true);
    handler->SetSignalAction(SIGUSR2, action, true);
    raise(SIGUSR1);
    // The SIGUSR1 use is spent, but the same object still serves SIGUSR2, so it must not be
    // deleted yet.
    handler->ReleaseSpentActions();
    EXPECT_EQ(0, deletions);
    raise(SIGUSR2);
    EXPECT_EQ(2, runs);
    EXPECT_EQ(0, deletions);
    // The next operation outside the handler releases it.
    handler->UnSetSignalAction(SIGTERM);
    EXPECT_EQ(1, deletions);
}
