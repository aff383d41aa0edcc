#include "zevo/DataEngine/DravoFetchThread.h"
#include "CapturingLogger.h"
#include "zevo/Core/DravoDriver.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoFetchThread;
using Korva::Dravo::DravoRowSetBuffer;

namespace
{
// Serves blocks of the given sizes, then an empty one; the block numbered m_failingBlock (from 1)
// records a generic failure instead.
class ScriptedClient : public Korva::Dravo::IDravoZevoClient
{
public:
    std::vector<int> m_blocks;
    int m_failingBlock = 0;
    std::atomic<int> m_fetches{0};
    // The ends the client heard of, and the thread that told it; the reader's only.
    int m_endsTaken = 0;
    std::thread::id m_endThread;

    void FetchNRows(DravoRowSetBuffer& io_buffer, korva_int32) override
    {
        const int block = ++m_fetches;
        if (block == m_failingBlock)
        {
            io_buffer.m_hasGenericError = true;
            return;
        }
        io_buffer.m_hasGenericError = false;
        io_buffer.m_numRows = (block <= static_cast<int>(m_blocks.size())) ? m_blocks[block - 1] : 0;
        io_buffer.m_hasRows = io_buffer.m_numRows > 0;
    }

    void ExecuteAtMostOnce() override {}
    const std::vector<std::string>& GetFunctions() override { return m_functionNames; }
    void GetSchemaNames(std::vector<std::string>&) override {}
    void GetResultSetSchema(Korva::DSI::DSIResultSetColumns&) override {}
    void GetTableNames(std::vector<std::string>&, const std::string&) override {}
    void GetTableSchema(Korva::DSI::DSIResultSetColumns&, const std::string&, const std::string&,
                        const std::string&) override
    {
    }
    bool IsExecuted() override { return true; }
    void OnEndOfData() override
    {
        ++m_endsTaken;
        m_endThread = std::this_thread::get_id();
    }
    // The fetch thread never reads cells.
    Korva::Dravo::DravoRowReader& GetRowReader() override { throw std::logic_error("no rows are read"); }
    void SetQuery(const std::string&) override {}
    void TestConnection() override {}
};

struct ReadOutcome
{
    std::vector<int> m_blockSizes;
    bool m_failed = false;
};

// Reads until the end or the first failure, then asks once more.
ReadOutcome ReadAll(ScriptedClient& io_client, bool& out_askedAgainAnswer)
{
    CapturingLogger log;
    DravoFetchThread thread(&io_client, &log, 4);
    thread.Start();
    ReadOutcome outcome;
    DravoRowSetBuffer* buffer = nullptr;
    try
    {
        while (thread.GetNextBuffer(buffer))
        {
            outcome.m_blockSizes.push_back(buffer->m_numRows);
        }
    }
    catch (const Korva::Support::ErrorException&)
    {
        outcome.m_failed = true;
    }
    // Asking again after the end or a failure must answer at once, never wait.
    out_askedAgainAnswer = thread.GetNextBuffer(buffer);
    thread.Stop();
    thread.Join();
    return outcome;
}

struct FetchCase
{
    const char* m_name;
    std::vector<int> m_blocks;
    int m_failingBlock;
    std::vector<int> m_expectedBlocks;
    bool m_expectFailure;
};

class DravoFetchThreadTest : public ::testing::TestWithParam<FetchCase>
{
};

TEST_P(DravoFetchThreadTest, ReaderGetsEveryBlockInOrderThenTheEnd)
{
    const FetchCase& c = GetParam();
    ScriptedClient client;
    client.m_blocks = c.m_blocks;
    client.m_failingBlock = c.m_failingBlock;
    bool askedAgain = true;
    ReadOutcome outcome = ReadAll(client, askedAgain);
    EXPECT_EQ(c.m_expectedBlocks, outcome.m_blockSizes);
    EXPECT_EQ(c.m_expectFailure, outcome.m_failed);
    EXPECT_FALSE(askedAgain);
    // One block ahead at most: never more fetches than blocks read plus two.
    EXPECT_LE(client.m_fetches.load(), static_cast<int>(outcome.m_blockSizes.size()) + 2);
    // The client hears of the end once, from the reader, and not after a failure.
    EXPECT_EQ(c.m_expectFailure ? 0 : 1, client.m_endsTaken);
    if (!c.m_expectFailure)
    {
        EXPECT_EQ(std::this_thread::get_id(), client.m_endThread);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, DravoFetchThreadTest,
                         ::testing::Values(FetchCase{"Empty", {}, 0, {}, false},
                                           FetchCase{"OneBlock", {4}, 0, {4}, false},
                                           FetchCase{"TenRowsByFour", {4, 4, 2}, 0, {4, 4, 2}, false},
                                           FetchCase{"FailureOnThirdBlock", {4, 4, 4, 4}, 3, {4, 4}, true},
                                           FetchCase{"FailureOnFirstBlock", {4}, 1, {}, true}),
                         [](const ::testing::TestParamInfo<FetchCase>& in_info)
                         { return in_info.param.m_name; });

// A reader that stops after the first block leaves the worker waiting for a free buffer; stopping
// wakes it and the join returns.
TEST(DravoFetchThreadStopTest, StopWakesAWorkerWaitingForAFreeBuffer)
{
    ScriptedClient client;
    client.m_blocks = {4, 4, 4, 4, 4};
    CapturingLogger log;
    DravoFetchThread thread(&client, &log, 4);
    thread.Start();
    DravoRowSetBuffer* buffer = nullptr;
    ASSERT_TRUE(thread.GetNextBuffer(buffer));
    EXPECT_EQ(4, buffer->m_numRows);
    thread.Stop();
    thread.Join();
    EXPECT_LE(client.m_fetches.load(), 2);
}
} // namespace
} // namespace ZEVO_UNITY_ID
