// The SIGPIPE guard of the TLS sockets: a SIGPIPE raised while it lives is taken back, one the
// application already had pending or blocked is left to the application, and errno survives.
#include "zevo/ZevoClient/ThriftTransport/DravoSigPipeGuard.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <pthread.h>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoSigPipeGuard;

namespace
{
bool Pending()
{
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    return 1 == sigismember(&pending, SIGPIPE);
}

bool Blocked()
{
    sigset_t mask;
    sigemptyset(&mask);
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return 1 == sigismember(&mask, SIGPIPE);
}

// The default action (ending the process) and SIGPIPE unblocked for the test's duration, whatever
// the test runner's mask.
class DravoSigPipeGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        struct sigaction defaultAction = {};
        defaultAction.sa_handler = SIG_DFL;
        ASSERT_EQ(0, sigaction(SIGPIPE, &defaultAction, &m_oldAction));
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        ASSERT_EQ(0, pthread_sigmask(SIG_UNBLOCK, &pipe, &m_oldMask));
    }

    void TearDown() override
    {
        pthread_sigmask(SIG_SETMASK, &m_oldMask, nullptr);
        sigaction(SIGPIPE, &m_oldAction, nullptr);
    }

    struct sigaction m_oldAction = {};
    sigset_t m_oldMask;
};
} // namespace

TEST_F(DravoSigPipeGuardTest, SignalRaisedWhileGuardedIsTakenBackAndTheMaskRestored)
{
    ASSERT_FALSE(Blocked());
    {
        DravoSigPipeGuard guard;
        EXPECT_TRUE(Blocked());
        raise(SIGPIPE);
        EXPECT_TRUE(Pending());
        errno = EPIPE;
    }
    EXPECT_EQ(EPIPE, errno) << "the failed write's errno was lost";
    EXPECT_FALSE(Pending());
    EXPECT_FALSE(Blocked());
}

TEST_F(DravoSigPipeGuardTest, ApplicationsOwnBlockedSignalIsLeftToIt)
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t old;
    ASSERT_EQ(0, pthread_sigmask(SIG_BLOCK, &pipe, &old));
    raise(SIGPIPE);
    {
        DravoSigPipeGuard guard;
        raise(SIGPIPE);
    }
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(Pending()) << "the application's pending SIGPIPE was swallowed";
    const timespec noWait = {0, 0};
    sigtimedwait(&pipe, nullptr, &noWait);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

TEST_F(DravoSigPipeGuardTest, NestedGuardsRestoreOnlyOnce)
{
    {
        DravoSigPipeGuard outer;
        {
            DravoSigPipeGuard inner;
            raise(SIGPIPE);
        }
        // The inner guard found it blocked and leaves the signal to the outer one.
        EXPECT_TRUE(Blocked());
        EXPECT_TRUE(Pending());
    }
    EXPECT_FALSE(Pending());
    EXPECT_FALSE(Blocked());
}
} // namespace ZEVO_UNITY_ID
