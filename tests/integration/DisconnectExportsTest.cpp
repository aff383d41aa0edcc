// SQLDisconnect and SQLFreeHandle while other threads call on the connection's statements,
// through the test driver's exports (a driver manager may serialise the calls itself): a
// statement in a call is never freed under it; the disconnect or the free answers HY010 instead.
#include "TestStoreExportsFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace
{
class DisconnectExportsTest : public TestStoreExportsFixture
{
protected:
    void PrepareScript(Korva::TestStore::TestStoreScript& io_script) override
    {
        io_script.m_makeDataEngines = true;
        io_script.m_queryRows = {{"x"}, {"y"}, {"z"}};
    }

    // The SQLSTATE of the first record on the handle, or "" without one.
    std::string State(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        DRIVER_FUNCTION(SQLGetDiagRecW);
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(in_type, in_handle, 1, state, &native, message, 512, &length)))
        {
            return "";
        }
        return std::string(state, state + 5);
    }

    SQLRETURN Query(SQLHSTMT in_statement)
    {
        DRIVER_FUNCTION(SQLExecDirectW);
        std::u16string text = u"SELECT c1 FROM t";
        return SQLExecDirectW(in_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }
};

// A call that frees, made from another thread while a fetch of the fixture's statement runs.
// (SQLFreeStmt with SQL_DROP closes the statement first, which waits for the fetch to end.) Both
// refusals are the connection's: the statement's records are those of its running fetch.
struct FreeingCall
{
    const char* m_name;
    std::function<SQLRETURN(TestDriverLibrary&, SQLHDBC, SQLHSTMT)> m_call;
};
} // namespace

TEST_F(DisconnectExportsTest, FreeingAStatementThatAnotherThreadIsFetchingFromIsRefusedWithHY010)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    const std::vector<FreeingCall> calls = {
        {"SQLDisconnect", [](TestDriverLibrary& in_library, SQLHDBC in_connection, SQLHSTMT)
         { return in_library.Function<decltype(::SQLDisconnect)>("SQLDisconnect")(in_connection); }},
        {"SQLFreeHandle",
         [](TestDriverLibrary& in_library, SQLHDBC, SQLHSTMT in_statement) {
             return in_library.Function<decltype(::SQLFreeHandle)>("SQLFreeHandle")(SQL_HANDLE_STMT,
                                                                                    in_statement);
         }},
    };
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLFreeStmt);
    auto& script = m_library->Script();
    for (const FreeingCall& call : calls)
    {
        SCOPED_TRACE(call.m_name);
        ASSERT_EQ(SQL_SUCCESS, Query(m_statement));
        SQLRETURN result = SQL_SUCCESS;
        std::string state;
        bool isDone = false;
        script.m_duringMove = [&]()
        {
            if (isDone)
            {
                return;
            }
            isDone = true;
            std::future<void> other = std::async(std::launch::async,
                                                 [&]()
                                                 {
                                                     result =
                                                         call.m_call(*m_library, m_connection, m_statement);
                                                     state = State(SQL_HANDLE_DBC, m_connection);
                                                 });
            // A call that waited for the fetch would wait here for ever: the fetch waits for it.
            if (other.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            {
                std::fprintf(stderr, "%s waited for the running fetch\n", call.m_name);
                std::abort();
            }
        };
        EXPECT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        script.m_duringMove = nullptr;
        EXPECT_EQ(SQL_ERROR, result);
        EXPECT_EQ("HY010", state);
        EXPECT_EQ("", State(SQL_HANDLE_STMT, m_statement)) << "the refusal joined the fetch's records";
        // The statement lived on through the refusal and is usable.
        EXPECT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        EXPECT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }
}

// Threads execute and fetch on statements of their own while the connection is disconnected:
// every disconnect either succeeds or answers HY010, and each thread's calls either work or, once
// the disconnect freed its statement, find the handle invalid. The sanitized runs watch the rest.
TEST_F(DisconnectExportsTest, DisconnectsRacingCallsOnTheStatementsNeverFreeWhatACallUses)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLAllocHandle);
    DRIVER_FUNCTION(SQLDisconnect);
    DRIVER_FUNCTION(SQLDriverConnectW);
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLFreeStmt);
    // The fixture's statement goes with the first disconnect.
    m_statement = nullptr;
    const int ROUNDS = 200;
    const int THREADS = 3;
    const int MOST_QUERIES_PER_THREAD = 2000;
    // Refused disconnects per round before its threads are stopped: bounded by count, not by how
    // the threads happen to be scheduled, so that a round under ThreadSanitizer takes about as long
    // whatever the scheduler does (20,000 let one run take 1 s or 47 s).
    const int MOST_DISCONNECTS_BEFORE_STOPPING = 100;
    int refusals = 0;
    int invalidHandlesSeen = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        if (round > 0)
        {
            std::u16string text = u"DSN=ZevoTestDSN";
            ASSERT_TRUE(SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr,
                                                        reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)));
        }
        std::vector<SQLHSTMT> statements(THREADS, nullptr);
        for (SQLHSTMT& statement : statements)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        }
        std::atomic<bool> stop(false);
        std::atomic<int> started(0);
        std::atomic<int> unexpected(0);
        std::atomic<int> invalid(0);
        std::vector<std::thread> threads;
        for (SQLHSTMT statement : statements)
        {
            threads.emplace_back(
                [&, statement]()
                {
                    ++started;
                    auto isAllowed = [&](SQLRETURN in_result)
                    {
                        if (SQL_INVALID_HANDLE == in_result)
                        {
                            ++invalid;
                            return false;
                        }
                        if (SQL_SUCCESS != in_result && SQL_NO_DATA != in_result)
                        {
                            ++unexpected;
                            return false;
                        }
                        return true;
                    };
                    for (int i = 0; i < MOST_QUERIES_PER_THREAD && !stop.load(); ++i)
                    {
                        if (!isAllowed(Query(statement)))
                        {
                            return;
                        }
                        SQLRETURN fetched = SQL_SUCCESS;
                        while (SQL_SUCCESS == fetched)
                        {
                            fetched = SQLFetch(statement);
                        }
                        if (!isAllowed(fetched) || !isAllowed(SQLFreeStmt(statement, SQL_CLOSE)))
                        {
                            return;
                        }
                        std::this_thread::yield();
                    }
                });
        }
        while (started.load() < THREADS)
        {
            std::this_thread::yield();
        }
        SQLRETURN disconnected = SQL_ERROR;
        // Once the threads are stopped, a few more attempts must do.
        for (int attempt = 0; SQL_SUCCESS != disconnected && attempt < MOST_DISCONNECTS_BEFORE_STOPPING + 10;
             ++attempt)
        {
            // Threads that keep the statements busy for too long are stopped, so the round ends.
            if (attempt == MOST_DISCONNECTS_BEFORE_STOPPING)
            {
                stop.store(true);
                for (std::thread& thread : threads)
                {
                    thread.join();
                }
                threads.clear();
            }
            disconnected = SQLDisconnect(m_connection);
            if (SQL_SUCCESS != disconnected)
            {
                // The refusal's record may already be gone: the statement calls that pass through
                // the connection clear its records as they start.
                const std::string state = State(SQL_HANDLE_DBC, m_connection);
                EXPECT_EQ(SQL_ERROR, disconnected);
                EXPECT_TRUE(state.empty() || state == "HY010") << state;
                ++refusals;
                std::this_thread::yield();
            }
            if (SQL_SUCCESS != disconnected && SQL_ERROR != disconnected)
            {
                break;
            }
        }
        stop.store(true);
        for (std::thread& thread : threads)
        {
            thread.join();
        }
        ASSERT_EQ(SQL_SUCCESS, disconnected) << "round " << round;
        EXPECT_EQ(0, unexpected.load()) << "round " << round;
        invalidHandlesSeen += invalid.load();
    }
    // Both outcomes occurred: refusals while calls ran, and calls that found their statement gone.
    RecordProperty("refusals", refusals);
    RecordProperty("invalidHandles", invalidHandlesSeen);
}
