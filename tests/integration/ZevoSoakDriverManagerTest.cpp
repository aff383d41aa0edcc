// Connect, query, fetch all and disconnect, over and over through unixODBC against each test
// server: every connection's sockets, fetch threads and sessions must go with it. The long
// form with memory figures is bench/soak.sh.
#include "SoakCycle.h"
#include "ZevoDriverManagerFixture.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
const int WARM_UP_CYCLES = 20;
const int CYCLES = 500;

class ZevoSoakDriverManagerFixture : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    std::string ConnectionString() const
    {
        return "DRIVER={Zevo};ZevoServerType=" + std::to_string(ServerType()) +
               ";AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) +
               ";RowsFetchedPerBlock=3;";
    }
};

using ZevoSoakDriverManagerTest = ZevoDriverManager::OnEitherServer<ZevoSoakDriverManagerFixture>;

// The first cycles load the driver and make its process-wide objects; from then on nothing may
// grow. Blocks of three rows make every query use the fetch thread for several blocks.
TEST_P(ZevoSoakDriverManagerTest, FiveHundredCyclesLeaveNoDescriptorOrThreadBehind)
{
    const std::string query = "select n from numbers";
    for (int cycle = 0; cycle < WARM_UP_CYCLES; ++cycle)
    {
        ASSERT_EQ("", ZevoSoak::ConnectQueryDisconnect(m_environment, ConnectionString(), query));
    }
    const ZevoSoak::ProcessCounts before = ZevoSoak::Measure();
    for (int cycle = 0; cycle < CYCLES; ++cycle)
    {
        ASSERT_EQ("", ZevoSoak::ConnectQueryDisconnect(m_environment, ConnectionString(), query))
            << "cycle " << cycle;
    }
    const ZevoSoak::ProcessCounts after = ZevoSoak::MeasureOnceThreadsEnd(before.m_threads);
    EXPECT_LE(after.m_descriptors, before.m_descriptors);
    EXPECT_LE(after.m_threads, before.m_threads);
}

// Statements on one connection, each read to its end and freed.
TEST_P(ZevoSoakDriverManagerTest, FiveHundredStatementsOnOneConnectionLeaveNoDescriptorOrThreadBehind)
{
    Connect("RowsFetchedPerBlock=3;");
    const std::string query = "select n from numbers";
    for (int statement = 0; statement < WARM_UP_CYCLES; ++statement)
    {
        ASSERT_EQ("", ZevoSoak::QueryAndFetchAll(m_connection, query));
    }
    const ZevoSoak::ProcessCounts before = ZevoSoak::Measure();
    for (int statement = 0; statement < CYCLES; ++statement)
    {
        ASSERT_EQ("", ZevoSoak::QueryAndFetchAll(m_connection, query)) << "statement " << statement;
    }
    const ZevoSoak::ProcessCounts after = ZevoSoak::MeasureOnceThreadsEnd(before.m_threads);
    EXPECT_LE(after.m_descriptors, before.m_descriptors);
    EXPECT_LE(after.m_threads, before.m_threads);
}
// Several connections on several threads at once, each with its own fetch thread: every cycle
// succeeds and nothing is left behind (ThreadSanitizer runs this one too).
TEST_P(ZevoSoakDriverManagerTest, ConnectionsOnSeveralThreadsAtOnceAllSucceed)
{
    const std::string query = "select n from numbers";
    ASSERT_EQ("", ZevoSoak::ConnectQueryDisconnect(m_environment, ConnectionString(), query));
    const ZevoSoak::ProcessCounts before = ZevoSoak::Measure();
    const int threadCount = 4;
    std::vector<std::string> failures(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int cycle = 0; cycle < 10 && failures[t].empty(); ++cycle)
                {
                    failures[t] = ZevoSoak::ConnectQueryDisconnect(m_environment, ConnectionString(), query);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    for (int t = 0; t < threadCount; ++t)
    {
        EXPECT_EQ("", failures[t]) << "thread " << t;
    }
    const ZevoSoak::ProcessCounts after = ZevoSoak::MeasureOnceThreadsEnd(before.m_threads);
    EXPECT_LE(after.m_descriptors, before.m_descriptors);
    EXPECT_LE(after.m_threads, before.m_threads);
}

BOTH_SERVER_TYPES(ZevoSoakDriverManagerTest);
} // namespace
