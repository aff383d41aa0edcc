// Prepared and direct statements through unixODBC against the test ZevoServer2 behaving as each
// server release the driver supports behaves: a run that ends at once, one that stays RUNNING for
// a few status polls, one that compiles first (PENDING), a server that describes an operation only
// once it has finished, and a server that ignores runAsync and answers only after the run. Every
// road (native, translated with and without markers), with asynchronous execution off and on, runs
// prepare, execute, time-out and cancel over each: a change that works on one behaviour and breaks
// another fails here. Each call runs with a bound of its own.
#include "BoundedCall.h"
#include "ShellCommand.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace ServerBehaviours
{
const char* const OK = "ok";

struct Behaviour
{
    const char* m_name;
    // The script keys that make the test server behave so.
    const char* m_script;
    // The server describes an operation that still runs: SQLPrepare need not wait for the run.
    bool m_describesRunning;
    // runAsync is ignored: every run has ended when ExecuteStatement is answered.
    bool m_isSynchronous;
};

// gtest prints a parameter by its name.
inline void PrintTo(const Behaviour& in_behaviour, std::ostream* out_stream)
{
    *out_stream << in_behaviour.m_name;
}

const Behaviour BEHAVIOURS[] = {
    {"FinishesAtOnce", "", true, false},
    {"RunsForSomePolls", R"("running_polls": 3)", true, false},
    {"CompilesFirst", R"("pending_polls": 2, "running_polls": 2)", true, false},
    {"DescribesOnlyFinished", R"("running_polls": 3, "metadata_when_finished": true)", false, false},
    {"CompilesFirstDescribesOnlyFinished",
     R"("pending_polls": 2, "running_polls": 2, "metadata_when_finished": true)", false, false},
    {"Synchronous", R"("ignores_run_async": true)", true, true},
};

// One statement on one road: the settings it is run with, its text, a value bound to its marker
// (none when empty) and the rows it gives.
struct Road
{
    const char* m_name;
    const char* m_settings;
    const char* m_text;
    const char* m_parameter;
    const char* m_row;
};

const Road ROADS[] = {
    {"native", "UseNativeQuery=1;", "SELECT n FROM numbers WHERE n = 3", "", "3"},
    {"translated", "UseNativeQuery=0;", "SELECT n FROM numbers WHERE n = 3", "", "3"},
    {"translated without FROM", "UseNativeQuery=0;", "SELECT 1", "", "1"},
    {"translated with a marker", "UseNativeQuery=0;", "SELECT n FROM numbers WHERE n = ?", "3", "3"},
    {"native in wide text", "UseNativeQuery=1;", "SELECT name FROM sample WHERE id = 2", "", "two"},
};

// A query that runs longer than any bound here, on each road that sends its query at SQLPrepare to
// learn its columns (the translated road knows a table's columns without asking the server, but
// not those of a SELECT without FROM); m_match is found in the text the road sends.
struct LongRoad
{
    const char* m_name;
    const char* m_settings;
    const char* m_query;
    const char* m_match;
};
const LongRoad LONG_ROADS[] = {
    {"native", "UseNativeQuery=1;", "SELECT n FROM numbers WHERE n = 3", "n = 3"},
    {"translated", "UseNativeQuery=0;", "SELECT 3 AS long_three", "long_three"},
};

const char* const ASYNC_SETTINGS[] = {"", "EnableAsyncExec=1;AsyncExecPollInterval=20;"};

class ZevoServerBehavioursDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                              public ::testing::WithParamInterface<Behaviour>
{
protected:
    // The behaviour's script, with more keys after it.
    std::string Script(const std::string& in_more = "") const
    {
        std::string keys = GetParam().m_script;
        if (!keys.empty() && !in_more.empty())
        {
            keys += ", ";
        }
        return "{" + keys + in_more + "}";
    }

    // The run of the road's query lasts longer than any bound here: a status that stays RUNNING,
    // or on a synchronous server an answer that comes only after a while.
    std::string RunsLong(const LongRoad& in_road) const
    {
        return GetParam().m_isSynchronous
                   ? Script(std::string(R"("faults": [{"method": "ExecuteStatement", "match": ")") +
                            in_road.m_match + R"(", "action": "delay", "seconds": 4}])")
                   : Script(std::string(R"("async_match": ")") + in_road.m_match +
                            R"(", "running_polls": 1000000000)");
    }

    // SQLPrepare itself waits for the run: the server describes no running operation, or runs the
    // statement before it answers.
    bool WaitsAtPrepare() const { return !GetParam().m_describesRunning || GetParam().m_isSynchronous; }

    // A new connection with in_settings, and its statement.
    void Reconnect(const std::string& in_settings)
    {
        if (m_statement != nullptr)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        Connect(in_settings);
    }

    std::string Prepare(const std::string& in_sql)
    {
        return Bounded("SQLPrepare",
                       [&] { return SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS); });
    }

    std::string PrepareWide(const std::string& in_sql)
    {
        std::u16string text = ZevoDriverManager::U(in_sql);
        return Bounded(
            "SQLPrepareW",
            [&] { return SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS); });
    }

    std::string Execute()
    {
        return Bounded("SQLExecute", [&] { return SQLExecute(m_statement); });
    }

    std::string ExecDirect(const std::string& in_sql)
    {
        return Bounded("SQLExecDirect",
                       [&] { return SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS); });
    }

    void SetTimeout(SQLULEN in_seconds)
    {
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(in_seconds), 0)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    // The marker's value, kept for as long as the statement may read it.
    void BindParameter(const char* in_value)
    {
        m_parameter = in_value;
        m_parameterLength = SQL_NTS;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_INTEGER,
                                                   0, 0, m_parameter.data(), 0, &m_parameterLength)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        ZevoDriverManager::RunBounded(
            "the rows", [&] { rows = JoinedRows(1); }, [&] { m_server.Stop(); }, std::chrono::seconds(20));
        return rows;
    }

    SQLSMALLINT ColumnCount()
    {
        SQLSMALLINT count = -1;
        EXPECT_TRUE(SQL_SUCCEEDED(SQLNumResultCols(m_statement, &count)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return count;
    }

    int TimesSent(const std::string& in_text) const
    {
        int count = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            count += ((request.m_method == "ExecuteStatement") && (request.Statement() == in_text)) ? 1 : 0;
        }
        return count;
    }

    // The statements sent that hold in_text.
    int TimesSentHolding(const std::string& in_text) const
    {
        int count = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            count += ((request.m_method == "ExecuteStatement") &&
                      (request.Statement().find(in_text) != std::string::npos))
                         ? 1
                         : 0;
        }
        return count;
    }

    int Requests(const std::string& in_method) const
    {
        int count = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            count += (request.m_method == in_method) ? 1 : 0;
        }
        return count;
    }

    // The tidy-up of an ended wait runs beside the call, which has returned: its cancel is waited
    // for, ten seconds at most.
    bool WaitForCancel() const
    {
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            if (Requests("CancelOperation") > 0)
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    std::string m_parameter;
    SQLLEN m_parameterLength = 0;
};

// SQLPrepare, its columns, SQLExecute and the rows, twice on one prepared statement, then the same
// text by SQLExecDirect: on every road, asynchronous execution off and on, whatever the server
// reports of the run. Nothing is refused because the run has not finished, and no execution
// sends its statement twice (the fixture checks that at its end).
TEST_P(ZevoServerBehavioursDriverManagerTest, EveryRoadPreparesExecutesAndFetches)
{
    for (const char* async : ASYNC_SETTINGS)
    {
        for (const Road& road : ROADS)
        {
            SCOPED_TRACE(std::string(road.m_name) + " " + async);
            Reconnect(std::string(road.m_settings) + async);
            m_server.WriteScript(Script());
            if (*road.m_parameter != '\0')
            {
                BindParameter(road.m_parameter);
            }
            const bool isWide = std::string(road.m_name).find("wide") != std::string::npos;
            ASSERT_EQ(OK, isWide ? PrepareWide(road.m_text) : Prepare(road.m_text))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(1, ColumnCount());
            for (int run = 0; run < 2; ++run)
            {
                ASSERT_EQ(OK, Execute()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                EXPECT_EQ(1, ColumnCount());
                EXPECT_EQ(std::vector<std::string>{road.m_row}, Rows());
            }
            SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
            if (*road.m_parameter == '\0')
            {
                ASSERT_EQ(OK, ExecDirect(road.m_text)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                EXPECT_EQ(std::vector<std::string>{road.m_row}, Rows());
            }
        }
    }
}

// A prepared native query against a server that finishes at once sends it once, asks its state at
// most once and its columns once (twice where the server refuses to describe a running
// operation); a server that answers only after the run is polled once.
TEST_P(ZevoServerBehavioursDriverManagerTest, APreparedQueryIsSentOnceAndPolledOnlyAsTheServerNeeds)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(Script());
    const std::string query = "SELECT n FROM numbers WHERE n = 3";
    ASSERT_EQ(OK, Prepare(query));
    ASSERT_EQ(OK, Execute());
    EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
    EXPECT_EQ(1, TimesSent(query));
    // A server that describes only finished operations refuses the first ask of a running one.
    EXPECT_EQ(GetParam().m_describesRunning ? 1 : 2, Requests("GetResultSetMetadata"));
    if (std::string(GetParam().m_name) == "FinishesAtOnce" || GetParam().m_isSynchronous)
    {
        EXPECT_EQ(1, Requests("GetOperationStatus")) << "a run already over was polled again";
    }
}

// A query that runs longer than its time-out: the time-out ends the wait with HYT00 wherever the
// wait is (at SQLExecute when the server describes a running operation, else at SQLPrepare, which
// leaves the statement unprepared), the server is asked to cancel, and nothing is sent again.
// A time-out set after SQLPrepare bounds the run wherever the server lets SQLPrepare end before it.
TEST_P(ZevoServerBehavioursDriverManagerTest, TheQueryTimeOutEndsTheRunWhereverItIsWaitedFor)
{
    struct Case
    {
        const char* m_name;
        bool m_isSetBeforePrepare;
    };
    for (const LongRoad& road : LONG_ROADS)
    {
        for (const Case& c :
             {Case{"time-out set before SQLPrepare", true}, Case{"time-out set after SQLPrepare", false}})
        {
            SCOPED_TRACE(std::string(road.m_name) + ", " + c.m_name);
            const bool waitsAtPrepare = WaitsAtPrepare();
            if (!c.m_isSetBeforePrepare && waitsAtPrepare)
            {
                continue; // SQLPrepare waits for the run: a time-out set after it has nothing to bound
            }
            Reconnect(road.m_settings);
            m_server.WriteScript(RunsLong(road));
            if (c.m_isSetBeforePrepare)
            {
                SetTimeout(1);
            }
            const auto start = std::chrono::steady_clock::now();
            if (waitsAtPrepare)
            {
                EXPECT_EQ("HYT00", Prepare(road.m_query));
            }
            else
            {
                ASSERT_EQ(OK, Prepare(road.m_query));
                SetTimeout(1);
                EXPECT_EQ("HYT00", Execute());
            }
            const auto waited = std::chrono::steady_clock::now() - start;
            EXPECT_GE(waited, std::chrono::milliseconds(800)) << "the wait ended before its time-out";
            EXPECT_LT(waited, std::chrono::seconds(8)) << "the wait outlasted its time-out";
            EXPECT_EQ(1, TimesSentHolding(road.m_match)) << "the statement was sent again";
            if (!GetParam().m_isSynchronous)
            {
                EXPECT_TRUE(WaitForCancel()) << "the server was not asked to cancel the operation";
            }
        }
    }
}

// SQLCancel from another thread ends the wait for a long run with HY008, at SQLPrepare or at
// SQLExecute as the server makes the wait fall.
TEST_P(ZevoServerBehavioursDriverManagerTest, SQLCancelEndsTheWaitForTheRun)
{
    for (const LongRoad& road : LONG_ROADS)
    {
        SCOPED_TRACE(road.m_name);
        Reconnect(road.m_settings);
        m_server.WriteScript(RunsLong(road));
        const bool waitsAtPrepare = WaitsAtPrepare();
        if (!waitsAtPrepare)
        {
            ASSERT_EQ(OK, Prepare(road.m_query));
        }
        std::thread canceller(
            [this]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                SQLCancel(m_statement);
            });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ("HY008", waitsAtPrepare ? Prepare(road.m_query) : Execute());
        canceller.join();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4))
            << "the cancel did not end the wait";
        EXPECT_EQ(1, TimesSentHolding(road.m_match)) << "the statement was sent again";
    }
}

// isql prepares what it is given: it answers a SELECT whatever the server reports of the run.
TEST_P(ZevoServerBehavioursDriverManagerTest, IsqlAnswersASelect)
{
    m_server.WriteScript(Script());
    const std::string connection =
        "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) +
        ";UseNativeQuery=1";
    const ShellCommandRun run =
        RunShellCommand("echo 'SELECT n FROM numbers WHERE n = 3' | " + std::string(ZEVO_SANITIZER_PRELOAD) +
                        "timeout 30 isql -b -v -k '" + connection + "' 2>&1");
    EXPECT_EQ(0, run.m_status) << run.m_output;
    EXPECT_NE(std::string::npos, run.m_output.find("| 3 ")) << run.m_output;
    EXPECT_EQ(std::string::npos, run.m_output.find("[ISQL]ERROR")) << run.m_output;
}

INSTANTIATE_TEST_SUITE_P(ServerReleases, ZevoServerBehavioursDriverManagerTest,
                         ::testing::ValuesIn(BEHAVIOURS),
                         [](const ::testing::TestParamInfo<Behaviour>& in_info)
                         { return in_info.param.m_name; });
} // namespace ServerBehaviours
