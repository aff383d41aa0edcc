// Statements allocated, executed, fetched, cancelled and freed on many threads at once through
// unixODBC, each thread on its own connection or all on one: no free is refused, no handle is
// found invalid and every value read is the one its own query asked for (ThreadSanitizer runs it
// too).
#include "ZevoDriverManagerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// One run of the test: m_threads threads, all on a single connection when m_isOneConnection is
// true, otherwise on one each. {8, true} puts eight threads on one handle; {8, false} opens eight
// connections and shares none.
struct ThreadsCase
{
    const char* m_name;
    int m_threads;
    bool m_isOneConnection;
};

// What the threads of a run met; the first unexpected answer is kept to be shown.
struct Tally
{
    // Atomic because every thread of a run counts here. m_frees counts each first try at a free,
    // refused ones included, so it is the total that m_refusedFrees is shown against.
    std::atomic<long> m_frees{0};
    std::atomic<long> m_queries{0};
    std::atomic<long> m_refusedFrees{0};
    std::atomic<long> m_invalidHandles{0};
    std::atomic<long> m_wrongValues{0};
    std::atomic<long> m_otherFailures{0};
    std::mutex m_lock;
    std::string m_first;

    // Adds one to the given counter and keeps the text if none is kept yet. The counter needs no
    // lock, but the string does: two threads failing together would otherwise both find it empty
    // and write it. The text kept is that of the first thread to take the lock.
    void Note(std::atomic<long>& io_count, const std::string& in_what)
    {
        ++io_count;
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_first.empty())
        {
            m_first = in_what;
        }
    }
};

// Each test thread runs Work on the handle it is given, with all its findings going into one
// Tally. Work, Check and Free are static and use no fixture members, so what threads share is the
// tally and, in some cases, the connection.
class ZevoStatementThreadsDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                              public ::testing::WithParamInterface<ThreadsCase>
{
protected:
    // A connection of its own; null (with the failure noted) when it could not connect.
    SQLHDBC Connect(Tally& io_tally)
    {
        SQLHDBC connection = nullptr;
        if (SQL_SUCCESS != SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection))
        {
            io_tally.Note(io_tally.m_otherFailures, "SQLAllocHandle(DBC)");
            return nullptr;
        }
        // Held in a named, writable string because SQLDriverConnectW takes a non-const pointer.
        std::u16string text =
            ZevoDriverManager::U("DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
                                 std::to_string(m_server.Port()) + ";");
        const SQLRETURN result =
            SQLDriverConnectW(connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS, nullptr,
                              0, nullptr, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(result))
        {
            io_tally.Note(io_tally.m_otherFailures, "connect: " + Diagnostic(SQL_HANDLE_DBC, connection));
            // The handle was allocated but never connected, so it is freed without SQLDisconnect;
            // the caller gets null and has nothing to release.
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
            return nullptr;
        }
        return connection;
    }

    static void Disconnect(SQLHDBC in_connection)
    {
        SQLDisconnect(in_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, in_connection);
    }

    // Notes a call's answer other than success; false when the statement is no longer usable.
    static bool Check(Tally& io_tally, SQLRETURN in_result, const char* in_call, SQLHSTMT in_statement)
    {
        if (SQL_SUCCEEDED(in_result))
        {
            return true;
        }
        if (SQL_INVALID_HANDLE == in_result)
        {
            io_tally.Note(io_tally.m_invalidHandles, std::string(in_call) + ": SQL_INVALID_HANDLE");
            return false;
        }
        io_tally.Note(io_tally.m_otherFailures,
                      std::string(in_call) + ": " + Diagnostic(SQL_HANDLE_STMT, in_statement));
        // The failure is noted but the handle is still valid, so the caller may go on to cancel
        // and free it. Whoever needs success itself must also look at the result, as Work does
        // after SQLExecDirect.
        return true;
    }

    // Frees the statement; a refusal is noted with the connection's record (where it is posted)
    // and the statement freed again once the run is over.
    static void Free(Tally& io_tally, SQLHDBC in_connection, SQLHSTMT in_statement,
                     std::vector<SQLHSTMT>& io_leftOver)
    {
        const SQLRETURN result = SQLFreeHandle(SQL_HANDLE_STMT, in_statement);
        ++io_tally.m_frees;
        if (SQL_SUCCESS == result)
        {
            return;
        }
        if (SQL_INVALID_HANDLE == result)
        {
            // An invalid handle is not put in io_leftOver: there is nothing left that a second
            // free could release.
            io_tally.Note(io_tally.m_invalidHandles, "SQLFreeHandle: SQL_INVALID_HANDLE");
            return;
        }
        io_tally.Note(io_tally.m_refusedFrees, "SQLFreeHandle: " + Diagnostic(SQL_HANDLE_DBC, in_connection) +
                                                   Diagnostic(SQL_HANDLE_STMT, in_statement));
        io_leftOver.push_back(in_statement);
    }

    // One thread's work until the deadline: a query with a value of the thread's own, fetched and
    // checked, then a burst of statements allocated, cancelled idle and freed.
    static void Work(Tally& io_tally, SQLHDBC in_connection, int in_thread,
                     std::chrono::steady_clock::time_point in_deadline)
    {
        // Local to the thread, so it needs no lock.
        std::vector<SQLHSTMT> leftOver;
        // The first round runs whatever the time. With 32 threads some may start late, and the
        // closing check on m_queries counts on a query from each.
        for (int round = 0; (0 == round) || (std::chrono::steady_clock::now() < in_deadline); ++round)
        {
            SQLHSTMT statement = nullptr;
            if (SQL_SUCCESS != SQLAllocHandle(SQL_HANDLE_STMT, in_connection, &statement))
            {
                io_tally.Note(io_tally.m_otherFailures,
                              "SQLAllocHandle(STMT): " + Diagnostic(SQL_HANDLE_DBC, in_connection));
                return;
            }
            // Always 1 to 10, and different for neighbouring threads in the same round: thread 3
            // in round 0 asks for 4, thread 9 in round 1 for (9 + 1) % 10 + 1 = 1. A row that
            // strayed in from a neighbour's statement would thus show as a wrong value.
            const int wanted = (in_thread + round) % 10 + 1;
            const std::string query = "select n from numbers where n = " + std::to_string(wanted);
            SQLRETURN result = SQLExecDirect(
                statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(query.c_str())), SQL_NTS);
            if (Check(io_tally, result, "SQLExecDirect", statement) && SQL_SUCCEEDED(result))
            {
                ++io_tally.m_queries;
                int rows = 0;
                // result is reused for SQLGetData inside the loop, but the next SQLFetch
                // overwrites it, so a normal end leaves SQL_NO_DATA here.
                while (SQL_SUCCEEDED(result = SQLFetch(statement)))
                {
                    SQLINTEGER value = 0;
                    SQLLEN indicator = 0;
                    result = SQLGetData(statement, 1, SQL_C_SLONG, &value, 0, &indicator);
                    if (!Check(io_tally, result, "SQLGetData", statement))
                    {
                        break;
                    }
                    // rows goes up only when the value is right, since || stops at a mismatch. A
                    // second matching row makes it 2 and is noted too.
                    if (SQL_SUCCEEDED(result) && ((value != wanted) || (++rows > 1)))
                    {
                        io_tally.Note(io_tally.m_wrongValues, query + " read " + std::to_string(value));
                    }
                }
                if (SQL_NO_DATA != result)
                {
                    Check(io_tally, result, "SQLFetch", statement);
                }
                else if (1 != rows)
                {
                    io_tally.Note(io_tally.m_wrongValues, query + " read " + std::to_string(rows) + " rows");
                }
            }
            Check(io_tally, SQLCancel(statement), "SQLCancel", statement);
            Free(io_tally, in_connection, statement, leftOver);
            // Many short-lived handles per round make allocations and frees on different threads
            // overlap far more often than the queries alone would.
            for (int pair = 0; pair < 256; ++pair)
            {
                if (SQL_SUCCESS != SQLAllocHandle(SQL_HANDLE_STMT, in_connection, &statement))
                {
                    io_tally.Note(io_tally.m_otherFailures, "SQLAllocHandle(STMT)");
                    return;
                }
                Check(io_tally, SQLCancel(statement), "SQLCancel", statement);
                Free(io_tally, in_connection, statement, leftOver);
            }
        }
        // This second try is not tallied: the refusal was already counted in Free.
        for (SQLHSTMT statement : leftOver)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        }
    }
};
} // namespace

TEST_P(ZevoStatementThreadsDriverManagerTest, NoFreeIsRefusedNoHandleIsLostAndEveryValueIsRight)
{
    const ThreadsCase& c = GetParam();
    Tally tally;
    SQLHDBC shared = c.m_isOneConnection ? Connect(tally) : nullptr;
    // Only the shared connection has been tried by now; separate ones are checked as they are
    // opened below.
    ASSERT_EQ("", tally.m_first);
    // With one connection every entry is the same handle, so threads index the vector alike in
    // both cases, but it must be disconnected only once.
    std::vector<SQLHDBC> connections(c.m_threads, shared);
    if (!c.m_isOneConnection)
    {
        for (SQLHDBC& connection : connections)
        {
            connection = Connect(tally);
            ASSERT_NE(nullptr, connection) << tally.m_first;
        }
    }
    // A bounded run: each thread goes on for the same time, however fast the build.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    std::vector<std::thread> threads;
    for (int t = 0; t < c.m_threads; ++t)
    {
        // t is captured by value because the loop goes on changing it; the rest is by reference
        // and must outlive the threads. No ASSERT may return between here and the joins, as
        // destroying a joinable std::thread ends the process.
        threads.emplace_back([&, t] { Work(tally, connections[t], t, deadline); });
    }
    // All threads must be done before the connections they use are closed and the tally's totals
    // are read.
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    if (c.m_isOneConnection)
    {
        Disconnect(shared);
    }
    else
    {
        for (SQLHDBC connection : connections)
        {
            Disconnect(connection);
        }
    }
    // m_first is shared by all the counters, so the text shown may belong to a different kind of
    // failure than the one that failed the check.
    EXPECT_EQ(0, tally.m_refusedFrees.load()) << "of " << tally.m_frees.load() << " frees; " << tally.m_first;
    EXPECT_EQ(0, tally.m_invalidHandles.load()) << tally.m_first;
    EXPECT_EQ(0, tally.m_wrongValues.load()) << tally.m_first;
    EXPECT_EQ(0, tally.m_otherFailures.load()) << tally.m_first;
    EXPECT_GE(tally.m_queries.load(), c.m_threads) << "every thread ran a query";
}

// The same three thread counts run both ways, so a failure in only one group points to sharing a
// connection or to work across connections. GoogleTest needs each name unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Threads, ZevoStatementThreadsDriverManagerTest,
                         ::testing::Values(ThreadsCase{"TwoOnTheirOwnConnections", 2, false},
                                           ThreadsCase{"EightOnTheirOwnConnections", 8, false},
                                           ThreadsCase{"ThirtyTwoOnTheirOwnConnections", 32, false},
                                           ThreadsCase{"TwoOnOneConnection", 2, true},
                                           ThreadsCase{"EightOnOneConnection", 8, true},
                                           ThreadsCase{"ThirtyTwoOnOneConnection", 32, true}),
                         [](const ::testing::TestParamInfo<ThreadsCase>& in_info)
                         { return std::string(in_info.param.m_name); });
