// The tidy-ups that run beside the application's calls: each on a thread of its own under its own
// bound, at most a few of a connection at once, and all ended at once (a wait under way too) when
// the connection ends, after which none starts.
#include "zevo/ZevoClient/Runner/DravoTidyUpRunner.h"

#include "CapturingLogger.h"
#include "support/ErrorException.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoTidyUpRunner;

// The message key of the error a wait of the tidy-up raised, "" when it returned.
std::string EndOfSleep(DravoTidyUpRunner::Waits& io_waits)
{
    try
    {
        io_waits.m_bound.Sleep(600000);
    }
    catch (const Korva::Support::ErrorException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "";
}

TEST(DravoTidyUpRunnerTest, TheConnectionsEndEndsEveryRunningTidyUpAtOnceAndNoneStartsAfter)
{
    CapturingLogger log;
    DravoTidyUpRunner runner(log);
    // Each tidy-up writes its own place, read once its thread has been joined.
    std::vector<std::string> ends(DravoTidyUpRunner::MAX_RUNNING, "<running>");
    for (size_t i = 0; i < DravoTidyUpRunner::MAX_RUNNING; ++i)
    {
        EXPECT_TRUE(runner.Start(600, [&ends, i](DravoTidyUpRunner::Waits& io_waits)
                                 { ends[i] = EndOfSleep(io_waits); }));
    }
    EXPECT_FALSE(runner.Start(600, [](DravoTidyUpRunner::Waits&) {})) << "one beyond the limit is left out";
    EXPECT_EQ(DravoTidyUpRunner::MAX_RUNNING, runner.GetRunningCount());

    runner.EndAll();
    for (const std::string& end : ends)
    {
        EXPECT_EQ("DravoWaitCanceled", end);
    }
    EXPECT_EQ(0u, runner.GetRunningCount());
    EXPECT_FALSE(runner.Start(600, [](DravoTidyUpRunner::Waits&) {})) << "nothing starts after the end";
}

TEST(DravoTidyUpRunnerTest, ATidyUpEndsAtItsOwnBoundAndFreesItsPlace)
{
    CapturingLogger log;
    DravoTidyUpRunner runner(log);
    std::string end = "<running>";
    ASSERT_TRUE(runner.Start(1, [&end](DravoTidyUpRunner::Waits& io_waits) { end = EndOfSleep(io_waits); }));
    // The bound's second, with room for a loaded machine; the test's own bound.
    for (int attempt = 0; attempt < 200 && runner.GetRunningCount() > 0; ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(0u, runner.GetRunningCount()) << "the tidy-up outlived its bound";
    EXPECT_EQ("DravoConnectionTimeoutExpired", end);
    EXPECT_TRUE(runner.Start(600, [](DravoTidyUpRunner::Waits&) {}));
}
} // namespace ZEVO_UNITY_ID
