// The query time-out of a prepared statement on the native road, through unixODBC: SQLPrepare
// sends the query to learn its columns, and the time-out in force when SQLExecute is called bounds
// the wait for that query's run: on expiry HYT00, the server asked to cancel and close the
// operation, nothing sent again, and the statement stays prepared. A time-out at SQLPrepare itself
// leaves the statement prepared or plainly unprepared. Each step runs with a bound of its own.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace PreparedWaits
{
const char* const OK = "ok";

// Asynchronous execution with a status that stays RUNNING for as long as the test lasts: a query
// that runs longer than any time-out here.
const char* const ASYNC = "UseNativeQuery=1;EnableAsyncExec=1;AsyncExecPollInterval=20;";
const char* const RUNS_LONG = R"({"async_match": "n = 3", "running_polls": 1000000000})";
const char* const QUERY = "SELECT n FROM numbers WHERE n = 3";

class ZevoPreparedWaitsDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetTimeout(SQLULEN in_seconds)
    {
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(in_seconds), 0)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    std::string Prepare(const std::string& in_sql)
    {
        return Bounded("SQLPrepare",
                       [&] { return SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS); });
    }

    std::string Execute()
    {
        return Bounded("SQLExecute", [&] { return SQLExecute(m_statement); });
    }

    // The rows of the executed statement as text, then the cursor closed.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        ZevoDriverManager::RunBounded(
            "the rows", [&] { rows = JoinedRows(1); }, [&] { m_server.Stop(); }, std::chrono::seconds(20));
        return rows;
    }

    int TimesSent(const std::string& in_text) const
    {
        int count = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if ((request.m_method == Method("ExecuteStatement")) &&
                request.Statement().find(in_text) != std::string::npos)
            {
                ++count;
            }
        }
        return count;
    }

    // Ends the connection, so that the next Connect reads the server's version anew.
    void Disconnect()
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
        }
        SQLDisconnect(m_connection);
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

    // The tidy-up of an ended wait runs beside the call, which has returned: its cancel and close
    // are waited for, ten seconds at most.
    bool WaitForCancelAndClose() const
    {
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            bool isCancelled = false;
            for (const ZevoTest::RecordedRequest& request : m_server.Records())
            {
                isCancelled = isCancelled || (request.m_method == "CancelOperation");
                if (isCancelled && request.m_method == "CloseOperation")
                {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
};

// The time-out set between SQLPrepare and SQLExecute bounds the run of the query the prepare sent.
// ZevoServer2 only: ZevoServer1 has no asynchronous start.
TEST_F(ZevoPreparedWaitsDriverManagerTest, ATimeOutSetAfterPrepareBoundsTheExecution)
{
    Connect(ASYNC);
    m_server.WriteScript(RUNS_LONG);
    EXPECT_EQ(OK, Prepare(QUERY));
    SQLSMALLINT columns = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(1, columns) << "the prepared statement describes its columns";
    SetTimeout(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ("HYT00", Execute());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(1, TimesSent("n = 3")) << "the statement was sent again";
    EXPECT_TRUE(WaitForCancelAndClose());
    EXPECT_EQ(1, Requests("CancelOperation")) << "the server was not asked to cancel the operation";
    EXPECT_LE(1, Requests("CloseOperation")) << "the operation was not closed";

    // Still prepared: executed again once the query runs as usual, it returns its row.
    m_server.WriteScript("{}");
    SetTimeout(0);
    EXPECT_EQ(OK, Execute());
    EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
}

// With the default settings (EnableAsyncExec=0) the query SQLPrepare sends is still started
// asynchronously on a server that can run it so: the time-out set after SQLPrepare bounds the
// execution's wait, which ends with HYT00 at about its bound, the query sent once.
// ZevoServer2 only: ZevoServer1 has no asynchronous start.
TEST_F(ZevoPreparedWaitsDriverManagerTest, ByDefaultATimeOutSetAfterPrepareBoundsTheExecution)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(RUNS_LONG);
    EXPECT_EQ(OK, Prepare(QUERY));
    SetTimeout(2);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ("HYT00", Execute());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(1500)) << "the wait ended before its time-out";
    EXPECT_LT(waited, std::chrono::seconds(10)) << "the wait outlasted its time-out";
    EXPECT_EQ(1, TimesSent("n = 3")) << "the statement was sent again";
    EXPECT_TRUE(WaitForCancelAndClose());
    EXPECT_EQ(1, Requests("CancelOperation")) << "the server was not asked to cancel the operation";

    // Still prepared; the executions EnableAsyncExec=0 governs run synchronously.
    m_server.WriteScript("{}");
    SetTimeout(0);
    EXPECT_EQ(OK, Execute());
    EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
    EXPECT_EQ(2, TimesSent("n = 3"));
}

// The tests that run over both server types. ZevoServer1 has no asynchronous execution: the
// tests of a time-out set after the prepare's query was started do not apply to it.
using ZevoPreparedWaitsOnEitherServerTest =
    ZevoDriverManager::OnEitherServer<ZevoPreparedWaitsDriverManagerTest>;

// Where the prepare's query cannot be started asynchronously (ForceSynchronousExec=1, a server
// older than 0.12, or ZevoServer1, which answers execute once the statement has run) SQLPrepare
// waits for its run, as the server answers only then: a time-out set after SQLPrepare has nothing
// left to bound, and SQLExecute gives the rows of that run.
TEST_P(ZevoPreparedWaitsOnEitherServerTest, WithoutAsynchronousStartThePrepareWaitsForTheRun)
{
    struct Case
    {
        const char* m_settings;
        const char* m_version;
    };
    const std::vector<Case> cases =
        (GetParam() == 1)
            ? std::vector<Case>{{"UseNativeQuery=1;EnableAsyncExec=1;", "0.13.0"}}
            : std::vector<Case>{{"UseNativeQuery=1;ForceSynchronousExec=1;", "0.13.0"},
                                {"UseNativeQuery=1;ForceSynchronousExec=1;EnableAsyncExec=1;", "0.13.0"},
                                {"UseNativeQuery=1;", "0.11.0"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_settings) + " server " + c.m_version);
        Disconnect();
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_version + R"("})");
        Connect(c.m_settings);
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_version +
                             R"(", "async_match": "n = 3", "running_polls": 1000000000, "faults": [)"
                             R"({"id": ")" +
                             std::string(c.m_settings) + c.m_version + R"(", "method": ")" +
                             Method("ExecuteStatement") +
                             R"(", "match": "n = 3", "action": "delay",)"
                             R"( "seconds": 2}]})");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OK, Prepare(QUERY));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900))
            << "the prepare did not wait for the run";
        SetTimeout(1);
        EXPECT_EQ(OK, Execute());
        EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
        EXPECT_EQ(1, TimesSent("n = 3"));
        EXPECT_EQ(0, Requests("GetOperationStatus")) << "the query was run asynchronously";
    }
}

// A time-out set before SQLPrepare: the prepare learns the columns without waiting for the run,
// and the execution's wait ends with HYT00; the statement stays prepared.
// ZevoServer2 only: ZevoServer1 has no asynchronous start.
TEST_F(ZevoPreparedWaitsDriverManagerTest, ATimeOutSetBeforePrepareBoundsTheExecutionNotThePrepare)
{
    Connect(ASYNC);
    m_server.WriteScript(RUNS_LONG);
    SetTimeout(1);
    EXPECT_EQ(OK, Prepare(QUERY));
    EXPECT_EQ("HYT00", Execute());
    EXPECT_EQ(1, TimesSent("n = 3")) << "the statement was sent again";
    m_server.WriteScript("{}");
    EXPECT_EQ(OK, Execute());
    EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
}

// A run that ends within the time-out set after SQLPrepare gives its rows, and the query is sent
// once, at the prepare.
TEST_P(ZevoPreparedWaitsOnEitherServerTest, ARunWithinTheTimeOutGivesItsRowsAndIsSentOnce)
{
    Connect(ASYNC);
    m_server.WriteScript(R"({"async_match": "n = 3", "running_polls": 5})");
    EXPECT_EQ(OK, Prepare(QUERY));
    SetTimeout(10);
    EXPECT_EQ(OK, Execute());
    EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
    EXPECT_EQ(1, TimesSent("n = 3"));
    EXPECT_EQ(0, Requests("CancelOperation"));
}

// The prepare's own wait ends under the time-out in force at SQLPrepare (a server that takes the
// statement and never answers it): the statement is plainly not prepared (the driver manager
// refuses SQLExecute with HY010, as after any failed prepare), and it prepares and runs again as
// usual once the server answers.
TEST_P(ZevoPreparedWaitsOnEitherServerTest, APrepareThatTimesOutLeavesTheStatementUnprepared)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(
        OnServer(R"({"faults": [{"method": "ExecuteStatement", "match": "n = 3", "action": "hang"}]})"));
    SetTimeout(1);
    EXPECT_EQ("HYT00", Prepare(QUERY));
    EXPECT_EQ("HY010", Execute());
    m_server.WriteScript("{}");
    EXPECT_EQ(OK, Prepare(QUERY));
    EXPECT_EQ(OK, Execute());
    EXPECT_EQ(std::vector<std::string>{"3"}, Rows());
}

BOTH_SERVER_TYPES(ZevoPreparedWaitsOnEitherServerTest);
} // namespace PreparedWaits
