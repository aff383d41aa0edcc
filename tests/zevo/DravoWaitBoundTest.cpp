// The bound of a client's waits: a cancel from another thread ends a sleep between polls at once
// with HY008, an expired deadline ends it with HYT00 naming the time-out, the outer call's bound
// holds for the calls it makes, and a cancel is forgotten with the call it ended. A read or write
// the bound refuses leaves its transport marked out of step.
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include "support/ErrorException.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoWaitBound;
using Korva::Dravo::DravoWaitBoundScope;

// The message key of the error a call raises, "" when it returns.
template <typename Call> std::string KeyOf(Call in_call)
{
    try
    {
        in_call();
    }
    catch (const Korva::Support::ErrorException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "";
}

TEST(DravoWaitBoundTest, ACancelOrAnExpiryEndsASleepAndOnlyTheCallItEnded)
{
    DravoWaitBound bound;
    {
        DravoWaitBoundScope scope(bound, 0, DravoWaitBound::QUERY_TIMEOUT);
        // A sleep of ten minutes that only the cancel can end; the future bounds the test.
        std::future<std::string> sleeper =
            std::async(std::launch::async, [&] { return KeyOf([&] { bound.Sleep(600000); }); });
        while (sleeper.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        {
            bound.EndWaits(DravoWaitBound::CANCELED);
        }
        EXPECT_EQ("DravoWaitCanceled", sleeper.get());
        EXPECT_EQ("DravoWaitCanceled", KeyOf([&] { bound.ThrowIfEnded(); }))
            << "later waits of the call end too";
    }
    EXPECT_EQ("", KeyOf([&] { bound.ThrowIfEnded(); })) << "the next call starts afresh";
    EXPECT_FALSE(bound.EndWaits(DravoWaitBound::CANCELED)) << "nothing armed, nothing to end";

    struct Case
    {
        DravoWaitBound::Kind m_kind;
        const char* m_key;
    };
    for (const Case& c : {Case{DravoWaitBound::QUERY_TIMEOUT, "DravoQueryTimeoutExpired"},
                          Case{DravoWaitBound::CONNECTION_TIMEOUT, "DravoConnectionTimeoutExpired"}})
    {
        DravoWaitBoundScope scope(bound, 1, c.m_kind);
        EXPECT_EQ(c.m_key, KeyOf([&] { bound.Sleep(600000); }));
        EXPECT_EQ(DravoWaitBound::TIMED_OUT, bound.GetEnd());
    }
}

TEST(DravoWaitBoundTest, TheOuterCallsBoundHoldsForTheCallsItMakes)
{
    DravoWaitBound bound;
    DravoWaitBoundScope outer(bound, 1, DravoWaitBound::QUERY_TIMEOUT);
    {
        // An inner call with a longer time-out (or none) neither lengthens nor ends the outer one.
        DravoWaitBoundScope inner(bound, 0, DravoWaitBound::CONNECTION_TIMEOUT);
        EXPECT_LE(0, bound.RemainingMilliseconds());
    }
    EXPECT_EQ(1u, bound.GetSeconds());
    EXPECT_EQ("DravoQueryTimeoutExpired", KeyOf([&] { bound.Sleep(600000); }));
}
// A bound that ended before a read or write began (a reader that stopped wanting the block its
// fetch thread was about to ask for, a cancel between two writes of one request) refuses it, and
// the transport is then out of step: the driver cut the exchange short, so what it held on the
// server (an open session) is ended over a connection of its own.
TEST(DravoWaitBoundTest, AReadOrWriteTheBoundRefusesLeavesTheTransportOutOfStep)
{
    using Korva::Dravo::DravoSocketWaits;
    for (const bool isRead : {false, true})
    {
        SCOPED_TRACE(isRead ? "read" : "write");
        DravoWaitBound bound;
        DravoWaitBoundScope scope(bound, 0, DravoWaitBound::QUERY_TIMEOUT);
        DravoSocketWaits waits;
        waits.SetBound(&bound);
        bool isCalled = false;
        auto io = [&]
        {
            if (isRead)
            {
                waits.Read(
                    -1, 0, [](int) {},
                    [&]
                    {
                        isCalled = true;
                        return 1u;
                    });
            }
            else
            {
                waits.Write(
                    -1, 0, [](int) {}, [&] { isCalled = true; });
            }
        };
        EXPECT_EQ("", KeyOf(io));
        EXPECT_FALSE(waits.TakeOutOfStep()) << "a read or write within the bound leaves it in step";
        bound.EndWaits(DravoWaitBound::CANCELED);
        isCalled = false;
        EXPECT_EQ("DravoWaitCanceled", KeyOf(io));
        EXPECT_FALSE(isCalled) << "nothing is read or written once the bound has ended";
        EXPECT_TRUE(waits.TakeOutOfStep());
    }
}
} // namespace ZEVO_UNITY_ID
