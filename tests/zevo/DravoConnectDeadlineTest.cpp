// The state of a connect under way: which login time-out holds and who set it, the connection
// test's bound for the whole connect, and the deadline of its waits over the connect's steps.
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"
#include "zevo/Settings/DravoSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoConnectDeadline;
using Korva::Dravo::DravoSettings;

namespace
{
DravoSettings Keys(korva_uint32 in_loginTimeoutKey, korva_int32 in_connectionTestTimeout)
{
    DravoSettings settings;
    settings.m_loginTimeout = in_loginTimeoutKey;
    settings.m_connectionTestTimeout = in_connectionTestTimeout;
    return settings;
}

// A wait's milliseconds lie within in_seconds of now, and not far below.
void ExpectAbout(int in_milliseconds, korva_uint32 in_seconds, const std::string& in_what)
{
    EXPECT_LE(in_milliseconds, static_cast<int>(in_seconds) * 1000) << in_what;
    EXPECT_GT(in_milliseconds, static_cast<int>(in_seconds) * 1000 - 5000) << in_what;
}
} // namespace

// The application's SQL_ATTR_LOGIN_TIMEOUT comes first, then the LoginTimeout key; the connection
// test's bound narrows the waits while the test runs, and the login deadline holds again after it.
TEST(DravoConnectDeadline, TheLoginTimeoutAndTheTestsBoundOverTheConnectsSteps)
{
    struct Case
    {
        const char* m_name;
        korva_uint32 m_attribute;
        korva_uint32 m_key;
        korva_int32 m_test;
        korva_uint32 m_loginSeconds; // 0: none
        const char* m_loginKey;
        korva_uint32 m_testWaitSeconds; // 0: no deadline while the test runs
    };
    const std::vector<Case> cases = {
        {"neither", 0, 0, 30, 0, nullptr, 30},
        {"neither, no test bound", 0, 0, 0, 0, nullptr, 0},
        {"attribute", 20, 0, 30, 20, "SQL_ATTR_LOGIN_TIMEOUT", 20},
        {"key", 0, 20, 30, 20, "LoginTimeout", 20},
        {"attribute over key", 40, 20, 30, 40, "SQL_ATTR_LOGIN_TIMEOUT", 30},
        {"key, no test bound", 0, 20, 0, 20, "LoginTimeout", 20},
        {"test bound shorter", 60, 0, 15, 60, "SQL_ATTR_LOGIN_TIMEOUT", 15},
    };
    for (const Case& c : cases)
    {
        DravoConnectDeadline connect;
        EXPECT_FALSE(connect.IsConnecting()) << c.m_name;
        EXPECT_EQ(-1, connect.RemainingMilliseconds()) << c.m_name;

        connect.BeginConnect(Keys(c.m_key, c.m_test), c.m_attribute);
        EXPECT_TRUE(connect.IsConnecting()) << c.m_name;
        EXPECT_EQ(c.m_test, connect.GetConnectionTestSeconds()) << c.m_name;
        EXPECT_EQ(c.m_loginSeconds > 0, connect.HasLoginTimeout()) << c.m_name;
        EXPECT_EQ(c.m_loginSeconds, connect.GetLoginSeconds()) << c.m_name;
        if (c.m_loginKey != nullptr)
        {
            EXPECT_STREQ(c.m_loginKey, connect.GetLoginKey()) << c.m_name;
        }
        EXPECT_FALSE(connect.IsLoginTimeSpent()) << c.m_name;
        EXPECT_EQ(c.m_loginSeconds, connect.GetLoginSecondsLeft(1000)) << c.m_name;

        const std::string before = std::string(c.m_name) + ", before the test";
        const std::string during = std::string(c.m_name) + ", during the test";
        const std::string after = std::string(c.m_name) + ", after the test";
        if (c.m_loginSeconds > 0)
        {
            ExpectAbout(connect.RemainingMilliseconds(), c.m_loginSeconds, before);
        }
        else
        {
            EXPECT_EQ(-1, connect.RemainingMilliseconds()) << before;
        }
        connect.BeginConnectionTest();
        if (c.m_testWaitSeconds > 0)
        {
            ExpectAbout(connect.RemainingMilliseconds(), c.m_testWaitSeconds, during);
        }
        else
        {
            EXPECT_EQ(-1, connect.RemainingMilliseconds()) << during;
        }
        connect.EndConnectionTest();
        if (c.m_loginSeconds > 0)
        {
            ExpectAbout(connect.RemainingMilliseconds(), c.m_loginSeconds, after);
        }
        else
        {
            EXPECT_EQ(-1, connect.RemainingMilliseconds()) << after;
        }

        // Once the connect has ended nothing of it bounds a wait or names a bound.
        connect.EndConnect();
        EXPECT_FALSE(connect.IsConnecting()) << c.m_name;
        EXPECT_EQ(-1, connect.RemainingMilliseconds()) << c.m_name;
        EXPECT_EQ(0, connect.GetConnectionTestSeconds()) << c.m_name;
        EXPECT_FALSE(connect.HasLoginTimeout()) << c.m_name;
        EXPECT_EQ(0u, connect.GetLoginSecondsLeft(1000)) << c.m_name;
        connect.BeginConnectionTest();
        EXPECT_EQ(-1, connect.RemainingMilliseconds()) << c.m_name << ", a test outside a connect";
    }
}

// The connect reads the keys once, at its start: what the settings hold later (the connection
// test's time-out lifted) changes none of its bounds.
TEST(DravoConnectDeadline, KeepsTheKeysValuesForTheWholeConnect)
{
    DravoSettings settings = Keys(25, 12);
    DravoConnectDeadline connect;
    connect.BeginConnect(settings, 0);
    settings.m_connectionTestTimeout = 0;
    settings.m_loginTimeout = 0;
    EXPECT_EQ(12, connect.GetConnectionTestSeconds());
    EXPECT_EQ(25u, connect.GetLoginSeconds());
    EXPECT_STREQ("LoginTimeout", connect.GetLoginKey());
    // The test's bound still narrows the waits.
    connect.BeginConnectionTest();
    ExpectAbout(connect.RemainingMilliseconds(), 12, "during the test");
}

// The seconds left of the login time-out round up and stay within the most a caller takes; once
// the deadline has passed, the waits get none and the time counts as spent.
TEST(DravoConnectDeadline, TheLoginTimeLeftRoundsUpAndRunsOut)
{
    DravoConnectDeadline connect;
    connect.BeginConnect(Keys(0, 0), 100);
    EXPECT_EQ(100u, connect.GetLoginSecondsLeft(1000));
    EXPECT_EQ(7u, connect.GetLoginSecondsLeft(7));

    DravoConnectDeadline spent;
    // A negative test bound is none; the login deadline of 1 second is waited out.
    spent.BeginConnect(Keys(1, -1), 0);
    spent.BeginConnectionTest();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(spent.IsLoginTimeSpent());
    EXPECT_EQ(0, spent.RemainingMilliseconds());
    EXPECT_EQ(1u, spent.GetLoginSecondsLeft(1000));
}
} // namespace ZEVO_UNITY_ID
