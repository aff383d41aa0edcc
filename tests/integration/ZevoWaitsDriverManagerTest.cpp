// Every wait on the server ends: through unixODBC against the test servers' faults (a request
// taken and never answered, an answer trickled a byte a second, an answer cut off half way, a
// status that stays RUNNING), the query time-out ends statement work and the connection time-out
// every other request with HYT00, SQLCancel from another thread ends any of them with HY008, a
// broken transport is 08S01, the statement is never sent again, the server is asked to cancel
// and close an operation whose wait ended, and the connection serves the next statement. Each
// step runs with a bound of its own.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"
#include "ZevoTransportCases.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <pthread.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// What a step ends with: "ok", or the SQLSTATE of the call that failed.
const char* const OK = "ok";

class ZevoWaitsDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Sets a statement attribute that takes a number.
    void SetStatementNumber(SQLINTEGER in_attribute, SQLULEN in_value)
    {
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetStmtAttr(m_statement, in_attribute, reinterpret_cast<SQLPOINTER>(in_value), 0)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    // Runs the statement and reads its columns and rows; the first call that fails names the
    // outcome. Bounded: a wait that never ends fails the test instead of holding the run.
    std::string RunAndRead(const std::string& in_sql)
    {
        std::string outcome = "<hung>";
        ZevoDriverManager::RunBounded(
            in_sql, [&] { outcome = RunAndReadNow(in_sql); }, [&] { m_server.Stop(); },
            std::chrono::seconds(30));
        return outcome;
    }

    std::string RunAndReadNow(const std::string& in_sql)
    {
        if (!SQL_SUCCEEDED(SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS)))
        {
            return State();
        }
        SQLSMALLINT columns = 0;
        if (!SQL_SUCCEEDED(SQLNumResultCols(m_statement, &columns)))
        {
            return State();
        }
        SQLRETURN result = SQL_SUCCESS;
        while (columns > 0 && SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
        }
        const std::string outcome = (columns == 0 || result == SQL_NO_DATA) ? OK : State();
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return outcome;
    }

    // A catalog function, called now: "ok" or the SQLSTATE it failed with.
    enum CatalogCall
    {
        TABLES_OF_DEFAULT,
        ALL_SCHEMAS,
        COLUMNS_OF_DEFAULT
    };
    std::string CatalogOutcomeNow(CatalogCall in_call)
    {
        SQLRETURN result = SQL_ERROR;
        switch (in_call)
        {
        case TABLES_OF_DEFAULT:
            result = SQLTables(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, (SQLCHAR*)"%", SQL_NTS,
                               nullptr, 0);
            break;
        case ALL_SCHEMAS:
            result = SQLTables(m_statement, (SQLCHAR*)"", SQL_NTS, (SQLCHAR*)"%", SQL_NTS, (SQLCHAR*)"",
                               SQL_NTS, nullptr, 0);
            break;
        case COLUMNS_OF_DEFAULT:
            result = SQLColumns(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, (SQLCHAR*)"%", SQL_NTS,
                                (SQLCHAR*)"%", SQL_NTS);
            break;
        }
        const std::string outcome = SQL_SUCCEEDED(result) ? OK : State();
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return outcome;
    }

    // Each catalog function waiting for a request never answered, ended by SQLCancel from another
    // thread: HY008, and the connection answers the same call next.
    struct CatalogCancelCase
    {
        const char* m_what;
        const char* m_script;
        const char* m_method;
        CatalogCall m_call;
    };
    void ExpectSQLCancelEndsCatalogWaits(const std::vector<CatalogCancelCase>& in_cases)
    {
        for (const CatalogCancelCase& c : in_cases)
        {
            SCOPED_TRACE(c.m_what);
            TearDown();
            SetUp();
            Connect("UseNativeQuery=1;");
            m_server.WriteScript(OnServer(c.m_script));
            EXPECT_EQ("HY008", CancelDuring(Method(c.m_method), [&] { return CatalogOutcomeNow(c.m_call); }))
                << ::testing::PrintToString(m_server.Summary());
            m_server.WriteScript("{}");
            std::string again = "<hung>";
            ZevoDriverManager::RunBounded(
                c.m_what, [&] { again = CatalogOutcomeNow(c.m_call); }, [&] { m_server.Stop(); },
                std::chrono::seconds(30));
            EXPECT_EQ(OK, again);
        }
    }

    // SQLTables of every table of "default", bounded like RunAndRead: "ok" or the SQLSTATE it
    // failed with.
    std::string TablesOutcome()
    {
        std::string outcome = "<hung>";
        ZevoDriverManager::RunBounded(
            "SQLTables",
            [&]
            {
                const SQLRETURN result = SQLTables(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS,
                                                   (SQLCHAR*)"%", SQL_NTS, nullptr, 0);
                outcome = SQL_SUCCEEDED(result) ? OK : State();
            },
            [&] { m_server.Stop(); }, std::chrono::seconds(30));
        return outcome;
    }

    // How often the server was asked to run a statement holding in_text.
    int TimesSent(const std::string& in_text) const
    {
        int count = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if ((request.m_method == "ExecuteStatement" || request.m_method == "execute") &&
                request.Statement().find(in_text) != std::string::npos)
            {
                ++count;
            }
        }
        return count;
    }

    // True when the server was asked once to cancel an operation and then, next on the same
    // connection, to close it. Requests of other connections may come between the two: the
    // server records each connection's requests as it reads them, and a request the statement
    // wrote before its wait ended can be read only after the tidy-up's cancel.
    bool WasCancelledThenClosed() const
    {
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        int cancels = 0;
        bool closedNext = false;
        for (size_t i = 0; i < records.size(); ++i)
        {
            if (records[i].m_method != "CancelOperation")
            {
                continue;
            }
            ++cancels;
            closedNext = false;
            for (size_t j = i + 1; j < records.size(); ++j)
            {
                if (records[j].m_connection == records[i].m_connection)
                {
                    closedNext = records[j].m_method == "CloseOperation" &&
                                 OperationOf(records[j]) == OperationOf(records[i]);
                    break;
                }
            }
        }
        return cancels == 1 && closedNext;
    }

    // The operation a request names (its handle's id), empty when it names none.
    static std::string OperationOf(const ZevoTest::RecordedRequest& in_request)
    {
        const rapidjson::Value& fields = in_request.Fields();
        if (!fields.IsObject() || !fields.HasMember("operationHandle") ||
            !fields["operationHandle"].IsObject())
        {
            return std::string();
        }
        const rapidjson::Value& handle = fields["operationHandle"];
        if (!handle.HasMember("operationId") || !handle["operationId"].IsObject())
        {
            return std::string();
        }
        const rapidjson::Value& id = handle["operationId"];
        return (id.HasMember("guid") && id["guid"].IsString()) ? id["guid"].GetString() : std::string();
    }

    // The requests of in_method the server has recorded for in_operation.
    std::vector<ZevoTest::RecordedRequest> RequestsFor(const std::string& in_method,
                                                       const std::string& in_operation) const
    {
        std::vector<ZevoTest::RecordedRequest> found;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == in_method && OperationOf(request) == in_operation)
            {
                found.push_back(request);
            }
        }
        return found;
    }

    // Waits ten seconds at most for a request of in_method for in_operation; true once there is one.
    bool WaitForRequestFor(const std::string& in_method, const std::string& in_operation) const
    {
        for (int attempt = 0; attempt < 400; ++attempt)
        {
            if (!RequestsFor(in_method, in_operation).empty())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    // Cancels the statement once the server has taken a request of in_method while in_call runs
    // on another thread; the call's outcome.
    template <typename Call> std::string CancelDuring(const std::string& in_method, Call in_call)
    {
        std::future<std::string> call = std::async(std::launch::async, in_call);
        EXPECT_TRUE(m_server.WaitForRequest(in_method)) << in_method << " never reached the server";
        EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (call.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        {
            ADD_FAILURE() << "the cancel did not end the wait for " << in_method;
            m_server.Stop();
        }
        return call.get();
    }
};

// The tests that run over both server types, each script written with ZevoServer2's call names
// (OnServer names them as ZevoServer1 does).
using ZevoWaitsOnEitherServerTest = ZevoDriverManager::OnEitherServer<ZevoWaitsDriverManagerTest>;

// A wait of statement work, bounded by a query time-out of 1 second, under each fault.
struct StatementWaitCase
{
    const char* m_what;
    const char* m_settings;
    const char* m_script;
    const char* m_sql;
    const char* m_state;
    // How often the statement reached the server: once, or never when the wait before it ended.
    int m_timesSent;
    // ZevoServer1 has the calls too (it has no asynchronous execution, so no operation status).
    bool m_isOnZevoServer1;
};

const StatementWaitCase STATEMENT_WAITS[] = {
    {"an ExecuteStatement never answered", "",
     R"({"faults": [{"method": "ExecuteStatement", "match": "n = 3", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, true},
    {"an ExecuteStatement answered a byte a second", "",
     R"({"faults": [{"method": "ExecuteStatement", "match": "n = 3", "action": "trickle", "seconds": 1}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, true},
    {"a GetResultSetMetadata never answered", "",
     R"({"faults": [{"method": "GetResultSetMetadata", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, true},
    {"a FetchResults never answered", "", R"({"faults": [{"method": "FetchResults", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, true},
    {"a FetchResults answered a byte a second", "",
     R"({"faults": [{"method": "FetchResults", "action": "trickle", "seconds": 1}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, true},
    {"a status that stays RUNNING", "EnableAsyncExec=1;AsyncExecPollInterval=20;",
     R"({"async_match": "n = 3", "running_polls": 1000000000})", "SELECT n FROM numbers WHERE n = 3", "HYT00",
     1, false},
    {"a GetOperationStatus never answered", "EnableAsyncExec=1;AsyncExecPollInterval=5;",
     R"({"faults": [{"method": "GetOperationStatus", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, false},
    {"an ExecuteStatement answer cut half way", "",
     R"({"faults": [{"method": "ExecuteStatement", "match": "n = 3", "action": "cut"}]})",
     "SELECT n FROM numbers WHERE n = 3", "08S01", 1, true},
    {"a FetchResults answer cut half way", "", R"({"faults": [{"method": "FetchResults", "action": "cut"}]})",
     "SELECT n FROM numbers WHERE n = 3", "08S01", 1, true},
    {"the translated road's statement never answered", "UseNativeQuery=0;",
     R"({"faults": [{"method": "ExecuteStatement", "match": "= 3", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 1, true},
    // The columns of the table the statement reads, asked for before the statement is sent.
    {"the translated road's table look-up never answered", "UseNativeQuery=0;",
     R"({"faults": [{"method": "GetColumns", "action": "hang"}]})", "SELECT n FROM numbers WHERE n = 3",
     "HYT00", 0, true},
    {"the translated road's table look-up answered a byte a second", "UseNativeQuery=0;",
     R"({"faults": [{"method": "GetColumns", "action": "trickle", "seconds": 1}]})",
     "SELECT n FROM numbers WHERE n = 3", "HYT00", 0, true},
    // The server's function list, asked for before a procedure call is sent.
    {"the function list a procedure call looks up never answered", "UseNativeQuery=0;",
     R"({"faults": [{"method": "ExecuteStatement", "match": "SHOW FUNCTIONS", "action": "hang"}]})",
     "{call abs(3)}", "HYT00", 0, true},
};

TEST_P(ZevoWaitsOnEitherServerTest, TheQueryTimeOutEndsEveryWaitOfStatementWorkAndNothingIsSentAgain)
{
    for (const StatementWaitCase& c : STATEMENT_WAITS)
    {
        if (GetParam() == 1 && !c.m_isOnZevoServer1)
        {
            continue;
        }
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        // The case's own settings first: the first of a repeated key is the one that holds.
        Connect(std::string(c.m_settings) + "UseNativeQuery=1;");
        SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, 1);
        m_server.WriteScript(OnServer(c.m_script));
        EXPECT_EQ(c.m_state, RunAndRead(c.m_sql));
        // The record (where the call left it: a fetch's is gone with the close) says what became of
        // the statement: never sent, or perhaps run.
        const std::string records = Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (records.rfind("HYT00", 0) == 0)
        {
            const bool isSaidNotSent = records.find("the statement was not sent,") != std::string::npos;
            const bool isSaidMayHaveRun = records.find("may have run") != std::string::npos;
            EXPECT_EQ(c.m_timesSent == 0, isSaidNotSent) << records;
            EXPECT_EQ(c.m_timesSent != 0, isSaidMayHaveRun) << records;
        }
        else if (c.m_timesSent == 0)
        {
            ADD_FAILURE() << "no HYT00 record: " << records;
        }
        m_server.WriteScript("{}");
        EXPECT_EQ(c.m_timesSent, TimesSent("= 3")) << "the statement was sent again";
        // The connection is usable at once: its transport is rebuilt for the next statement.
        EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
    }
}

// A status that stays RUNNING until the time-out: the server is asked to cancel the operation
// and to close it (beside the call, which has returned: the records are waited for).
// ZevoServer2 only: ZevoServer1 has no CancelOperation or CloseOperation.
TEST_F(ZevoWaitsDriverManagerTest, AnOperationWhoseWaitEndedIsCancelledAndClosedOnTheServer)
{
    Connect("UseNativeQuery=1;EnableAsyncExec=1;AsyncExecPollInterval=20;");
    SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, 1);
    m_server.WriteScript(R"({"async_match": "n = 4", "running_polls": 1000000000})");
    EXPECT_EQ("HYT00", RunAndRead("SELECT n FROM numbers WHERE n = 4"));
    EXPECT_TRUE(m_server.WaitForRequest("CancelOperation"));
    EXPECT_TRUE(WaitForRequestFor("CloseOperation", OperationOf(m_server.Records().back())));
    EXPECT_TRUE(WasCancelledThenClosed()) << ::testing::PrintToString(m_server.Summary());

    // A FetchResults never answered: its operation is cancelled and closed over a new connection.
    m_server.WriteScript(R"({"faults": [{"method": "FetchResults", "action": "hang"}]})");
    m_server.ClearRecords();
    EXPECT_EQ("HYT00", RunAndRead("SELECT n FROM numbers WHERE n = 5"));
    EXPECT_TRUE(m_server.WaitForRequest("CancelOperation"));
    EXPECT_TRUE(WaitForRequestFor("CloseOperation", OperationOf(m_server.Records().back())));
    EXPECT_TRUE(WasCancelledThenClosed()) << ::testing::PrintToString(m_server.Summary());
}

// How the application's wait ends in a tidy-up case.
enum WaitEnd
{
    BY_QUERY_TIMEOUT,
    BY_SQLCANCEL,
    // the server's process stopped (SIGSTOP) between two blocks of a fetch, under the time-out
    BY_FROZEN_SERVER
};

struct TidyUpCase
{
    const char* m_what;
    const char* m_settings;
    const char* m_script;
    const char* m_sql;
    WaitEnd m_end;
    // The query time-out, or when SQLCancel comes, in seconds from the execution's start.
    int m_seconds;
    // The request whose wait the application's bound ends.
    const char* m_waitMethod;
    const char* m_state;
    // The wait ended inside an exchange, so the statement's next request needs a new connection.
    bool m_isLeftOutOfStep;
    // The server answers the tidy-up's cancel, so its close follows.
    bool m_isCancelAnswered;
};

const TidyUpCase TIDY_UPS[] = {
    {"a GetOperationStatus and its CancelOperation never answered, the query time-out",
     "EnableAsyncExec=1;AsyncExecPollInterval=5;",
     R"({"faults": [{"method": "GetOperationStatus", "match": "n = 9", "action": "hang"},
                    {"method": "CancelOperation", "match": "n = 9", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 9", BY_QUERY_TIMEOUT, 5, "GetOperationStatus", "HYT00", true, false},
    {"a GetOperationStatus and its CancelOperation never answered, SQLCancel",
     "EnableAsyncExec=1;AsyncExecPollInterval=5;",
     R"({"faults": [{"method": "GetOperationStatus", "match": "n = 9", "action": "hang"},
                    {"method": "CancelOperation", "match": "n = 9", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 9", BY_SQLCANCEL, 3, "GetOperationStatus", "HY008", true, false},
    {"a status that stays RUNNING and a CancelOperation never answered",
     "EnableAsyncExec=1;AsyncExecPollInterval=20;",
     R"({"async_match": "n = 9", "running_polls": 1000000000,
         "faults": [{"method": "CancelOperation", "match": "n = 9", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 9", BY_QUERY_TIMEOUT, 2, "GetOperationStatus", "HYT00", false, false},
    {"a FetchResults and its CancelOperation never answered", "",
     R"({"faults": [{"method": "FetchResults", "match": "n = 9", "action": "hang"},
                    {"method": "CancelOperation", "match": "n = 9", "action": "hang"}]})",
     "SELECT n FROM numbers WHERE n = 9", BY_QUERY_TIMEOUT, 2, "FetchResults", "HYT00", true, false},
    // A thousand rows, as for ZevoServer1's frozen fetch: ten were all read ahead now and then
    // before the freeze on a loaded machine.
    {"the server frozen between two blocks of a fetch", "RowsFetchedPerBlock=1;", "{}",
     "SELECT a.n FROM numbers a, numbers b, numbers c WHERE a.n > 0", BY_FROZEN_SERVER, 5, "FetchResults",
     "HYT00", true, true},
};

// The cancel and close of an operation whose wait ended do not hold the application's call:
// the call returns at its own bound, however long the server takes over them; they are sent once,
// over a connection of their own; the statement's next request goes over a new connection when
// the ended wait left its own out of step; and SQLDisconnect ends a tidy-up still waiting instead
// of waiting for it.
// ZevoServer2 only: ZevoServer1 has nothing to tidy up (its frozen fetch: ZevoServer1WaitsDriverManagerTest).
TEST_F(ZevoWaitsDriverManagerTest, TheTidyUpOfAnEndedWaitHoldsNeitherTheCallNorTheDisconnect)
{
    using Clock = std::chrono::steady_clock;
    // Beyond each bound: what a loaded machine may add (a sanitized build on two busy cores), well
    // short of the tidy-up's own bound of 10 seconds, which a call or disconnect held by it would
    // wait out.
    const std::chrono::milliseconds slack(3000);
    for (const TidyUpCase& c : TIDY_UPS)
    {
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        Connect(std::string("UseNativeQuery=1;") + c.m_settings);
        m_server.WriteScript(c.m_script);
        const std::chrono::seconds bound(c.m_seconds);
        std::string outcome = "<hung>";
        Clock::duration waited{};
        switch (c.m_end)
        {
        case BY_QUERY_TIMEOUT:
        {
            SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, static_cast<SQLULEN>(c.m_seconds));
            const Clock::time_point start = Clock::now();
            outcome = RunAndRead(c.m_sql);
            waited = Clock::now() - start;
            break;
        }
        case BY_SQLCANCEL:
        {
            const Clock::time_point start = Clock::now();
            std::future<std::string> call =
                std::async(std::launch::async, [&] { return RunAndReadNow(c.m_sql); });
            EXPECT_TRUE(m_server.WaitForRequest(c.m_waitMethod));
            std::this_thread::sleep_until(start + bound);
            EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            if (call.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            {
                ADD_FAILURE() << "the cancel did not end the wait";
                m_server.Stop();
            }
            outcome = call.get();
            waited = Clock::now() - start;
            break;
        }
        case BY_FROZEN_SERVER:
        {
            SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, static_cast<SQLULEN>(c.m_seconds));
            ZevoDriverManager::RunBounded(
                c.m_what,
                [&]
                {
                    ExecDirect(c.m_sql);
                    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    ASSERT_TRUE(m_server.Freeze()) << "the server did not stop";
                    const Clock::time_point start = Clock::now();
                    SQLRETURN result = SQL_SUCCESS;
                    while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                    {
                    }
                    waited = Clock::now() - start;
                    outcome = (result == SQL_NO_DATA) ? "the whole result was read ahead" : State();
                },
                [&] { m_server.Stop(); }, std::chrono::seconds(30));
            m_server.Thaw();
            SQLFreeStmt(m_statement, SQL_CLOSE);
            break;
        }
        }
        EXPECT_EQ(c.m_state, outcome);
        EXPECT_LT(waited, bound + slack)
            << "the call waited " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
            << " ms for a bound of " << c.m_seconds << " s";

        // The tidy-up reaches the server beside the application: the cancel, over a connection of
        // its own, and the close once the cancel is answered.
        std::string operation;
        int waitConnection = -1;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == c.m_waitMethod)
            {
                operation = OperationOf(request);
                waitConnection = request.m_connection;
            }
        }
        ASSERT_FALSE(operation.empty()) << ::testing::PrintToString(m_server.Summary());
        EXPECT_TRUE(WaitForRequestFor("CancelOperation", operation))
            << ::testing::PrintToString(m_server.Summary());
        if (c.m_isCancelAnswered)
        {
            EXPECT_TRUE(WaitForRequestFor("CloseOperation", operation))
                << ::testing::PrintToString(m_server.Summary());
        }
        m_server.WriteScript("{}");

        // The statement's next request: a new connection when the ended wait left its own out of
        // step.
        EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
        int nextConnection = -1;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "ExecuteStatement" &&
                request.Statement().find("n = 2") != std::string::npos)
            {
                nextConnection = request.m_connection;
            }
        }
        EXPECT_NE(-1, nextConnection);
        if (c.m_isLeftOutOfStep)
        {
            EXPECT_NE(waitConnection, nextConnection);
        }

        // The disconnect right after ends a tidy-up still waiting for the server.
        SQLRETURN disconnected = SQL_ERROR;
        const Clock::time_point start = Clock::now();
        ZevoDriverManager::RunBounded(
            "SQLDisconnect",
            [&]
            {
                SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
                m_statement = nullptr;
                disconnected = SQLDisconnect(m_connection);
            },
            [&] { m_server.Stop(); }, std::chrono::seconds(30));
        const Clock::duration disconnecting = Clock::now() - start;
        EXPECT_EQ(SQL_SUCCESS, disconnected) << Diagnostic(SQL_HANDLE_DBC, m_connection);
        EXPECT_LT(disconnecting, slack + slack)
            << "the disconnect took "
            << std::chrono::duration_cast<std::chrono::milliseconds>(disconnecting).count() << " ms";

        // Sent once each, the cancel over a connection that is neither the ended wait's nor the
        // statement's next one.
        const std::vector<ZevoTest::RecordedRequest> cancels = RequestsFor("CancelOperation", operation);
        ASSERT_EQ(1u, cancels.size()) << ::testing::PrintToString(m_server.Summary());
        EXPECT_NE(waitConnection, cancels[0].m_connection);
        EXPECT_NE(nextConnection, cancels[0].m_connection);
        EXPECT_EQ(c.m_isCancelAnswered ? 1u : 0u, RequestsFor("CloseOperation", operation).size())
            << ::testing::PrintToString(m_server.Summary());
        EXPECT_EQ(1, TimesSent(c.m_sql));
    }
}

// A process that ends (exit, static objects destroyed) while a tidy-up still waits for the
// server ends at once and cleanly: the tidy-up's thread is ended and joined before the driver's
// objects go.
// ZevoServer2 only: ZevoServer1 has no tidy-up.
TEST_F(ZevoWaitsDriverManagerTest, AProcessEndingWhileATidyUpWaitsEndsCleanly)
{
    Connect("UseNativeQuery=1;EnableAsyncExec=1;AsyncExecPollInterval=5;");
    SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, 1);
    m_server.WriteScript(R"({"faults": [{"method": "GetOperationStatus", "match": "n = 9", "action": "hang"},
                                        {"method": "CancelOperation", "match": "n = 9", "action": "hang"}]})");
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0)
    {
        alarm(60);
        if (RunAndReadNow("SELECT n FROM numbers WHERE n = 9") != "HYT00")
        {
            _exit(10);
        }
        if (!m_server.WaitForRequest("CancelOperation"))
        {
            _exit(11);
        }
        // exit, not _exit: the static objects are destroyed with the tidy-up's thread still
        // waiting, and the connection is left open, as a program that forgets to disconnect.
        std::exit(0);
    }
    int status = 0;
    pid_t ended = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 0; attempt < 600 && ended == 0; ++attempt)
    {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (ended == 0)
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ADD_FAILURE() << "the process did not end";
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal "
                                   << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    EXPECT_EQ(0, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    // The time-out's second and the tidy-up's end, far below the tidy-up's own 10 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    m_server.WriteScript("{}");
}

// Without a query time-out, waits of statement work go on until SQLCancel ends them.
TEST_P(ZevoWaitsOnEitherServerTest, SQLCancelEndsAnyWaitOfAStatementWithHY008)
{
    struct Case
    {
        const char* m_what;
        const char* m_settings;
        const char* m_script;
        const char* m_method;
        bool m_isOnZevoServer1;
    };
    const Case cases[] = {
        {"an ExecuteStatement never answered", "",
         R"({"faults": [{"method": "ExecuteStatement", "match": "n = 6", "action": "hang"}]})",
         "ExecuteStatement", true},
        // On ZevoServer1 the session's "use" goes ahead of the statement: the cancel waits for the
        // statement itself, however long the "use" takes.
        {"an ExecuteStatement never answered after a slow use", "",
         R"({"faults": [{"method": "ExecuteStatement", "match": "use ", "action": "delay", "seconds": 0.5},
                        {"method": "ExecuteStatement", "match": "n = 6", "action": "hang"}]})",
         "ExecuteStatement", true},
        // ZevoServer1 has no asynchronous execution.
        {"a status that stays RUNNING", "EnableAsyncExec=1;AsyncExecPollInterval=20;",
         R"({"async_match": "n = 6", "running_polls": 1000000000})", "GetOperationStatus", false},
        {"a GetResultSetMetadata never answered", "",
         R"({"faults": [{"method": "GetResultSetMetadata", "action": "hang"}]})", "GetResultSetMetadata",
         true},
        {"a FetchResults never answered", "",
         R"({"faults": [{"method": "FetchResults", "match": "n = 6", "action": "hang"}]})", "FetchResults",
         true},
    };
    for (const Case& c : cases)
    {
        if (GetParam() == 1 && !c.m_isOnZevoServer1)
        {
            continue;
        }
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        Connect(std::string("UseNativeQuery=1;") + c.m_settings);
        m_server.WriteScript(OnServer(c.m_script));
        const std::string outcome = CancelDuring(
            Method(c.m_method), [&] { return RunAndReadNow("SELECT n FROM numbers WHERE n = 6"); });
        EXPECT_EQ("HY008", outcome);
        m_server.WriteScript("{}");
        SQLFreeStmt(m_statement, SQL_CLOSE);
        EXPECT_EQ(1, TimesSent("n = 6"));
        EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
    }
}

// Without a connection time-out, a catalog function's waits (its request, the rows of its
// result) go on until SQLCancel ends them, as a statement's do.
TEST_P(ZevoWaitsOnEitherServerTest, SQLCancelEndsACatalogFunctionsWaitWithHY008)
{
    std::vector<CatalogCancelCase> cases = {
        {"a GetTables of SQLTables never answered",
         R"({"faults": [{"method": "GetTables", "action": "hang"}]})", "GetTables", TABLES_OF_DEFAULT},
        {"a GetColumns of SQLColumns never answered",
         R"({"faults": [{"method": "GetColumns", "action": "hang"}]})", "GetColumns", COLUMNS_OF_DEFAULT},
        {"a GetSchemas of SQLTables never answered",
         R"({"faults": [{"method": "GetSchemas", "action": "hang"}]})", "GetSchemas", ALL_SCHEMAS},
    };
    if (GetParam() == 2)
    {
        // ZevoServer1's catalog calls answer with their whole lists: no fetch of their rows.
        cases.push_back({"the FetchResults of SQLTables never answered",
                         R"({"faults": [{"method": "FetchResults", "action": "hang"}]})", "FetchResults",
                         TABLES_OF_DEFAULT});
        cases.push_back({"the FetchResults of SQLColumns never answered",
                         R"({"faults": [{"method": "FetchResults", "action": "hang"}]})", "FetchResults",
                         COLUMNS_OF_DEFAULT});
        cases.push_back({"the FetchResults of the schema list never answered",
                         R"({"faults": [{"method": "FetchResults", "action": "hang"}]})", "FetchResults",
                         ALL_SCHEMAS});
    }
    ExpectSQLCancelEndsCatalogWaits(cases);
}

// Requests that are not statement work wait no longer than the connection time-out.
TEST_P(ZevoWaitsOnEitherServerTest, TheConnectionTimeOutEndsCatalogAndCloseWaits)
{
    Connect("UseNativeQuery=1;");
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLSetConnectAttr(m_connection, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0)));
    m_server.WriteScript(OnServer(R"({"faults": [{"method": "GetTables", "action": "hang"}]})"));
    EXPECT_EQ("HYT00", TablesOutcome());
    SQLFreeStmt(m_statement, SQL_CLOSE);
    // So does a request of SQLColumns (ZevoServer1 asks for each table's columns apart): the
    // listing ends with it, never without that table's columns.
    m_server.WriteScript(OnServer(R"({"faults": [{"method": "GetColumns", "action": "hang"}]})"));
    std::string columns = "<hung>";
    ZevoDriverManager::RunBounded(
        "SQLColumns", [&] { columns = CatalogOutcomeNow(COLUMNS_OF_DEFAULT); }, [&] { m_server.Stop(); },
        std::chrono::seconds(30));
    EXPECT_EQ("HYT00", columns) << ::testing::PrintToString(m_server.Summary());
    m_server.WriteScript("{}");
    EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
    if (GetParam() == 1)
    {
        return; // ZevoServer1 has no close of an operation.
    }

    // A close the server never answers (the use's before the statement, then the statement's
    // own) ends the cursor all the same: the operation is the server's to drop with the session.
    m_server.WriteScript(R"({"faults": [{"method": "CloseOperation", "times": 2, "action": "hang"}]})");
    ZevoDriverManager::RunBounded(
        "SQLExecDirect", [&] { ExecDirect("SELECT n FROM numbers WHERE n = 2"); }, [&] { m_server.Stop(); },
        std::chrono::seconds(30));
    SQLRETURN closed = SQL_ERROR;
    ZevoDriverManager::RunBounded(
        "SQLFreeStmt(SQL_CLOSE)", [&] { closed = SQLFreeStmt(m_statement, SQL_CLOSE); },
        [&] { m_server.Stop(); }, std::chrono::seconds(30));
    EXPECT_TRUE(SQL_SUCCEEDED(closed)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    m_server.WriteScript("{}");
    EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
}

// A catalog call whose connection is lost, or whose answer is cut half way, also when sent again
// on a new connection, is 08S01 with the transport's words, not an error of the server's.
TEST_P(ZevoWaitsOnEitherServerTest, ACatalogCallOnABrokenConnectionIs08S01)
{
    Connect("UseNativeQuery=1;");
    for (const char* action : {"drop", "cut"})
    {
        SCOPED_TRACE(action);
        m_server.WriteScript(std::string(R"({"faults": [{"method": ")") + Method("GetTables") +
                             R"(", "times": 2, "action": ")" + action + R"(", "id": ")" + action + R"("}]})");
        const std::string outcome = TablesOutcome();
        SQLFreeStmt(m_statement, SQL_CLOSE);
        EXPECT_EQ("08S01", outcome);
        m_server.WriteScript("{}");
        EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
    }
}

// A close lost with its connection after every row has come only tidies up: the catalog call or
// the fetch succeeds with all its rows (never HY000), and the next request opens a new connection.
// ZevoServer2 only: ZevoServer1 has no CloseOperation.
TEST_F(ZevoWaitsDriverManagerTest, ACloseLostAfterEveryRowCameFailsNothing)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(R"({"faults": [{"method": "CloseOperation", "action": "drop", "id": "tables"}]})");
    EXPECT_EQ(OK, TablesOutcome());
    SQLFreeStmt(m_statement, SQL_CLOSE);
    m_server.WriteScript(
        R"({"faults": [{"method": "CloseOperation", "match": "n = 2", "action": "drop", "id": "fetch"}]})");
    EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
    EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 3"));
    bool dropped = false;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        dropped = dropped || request.m_method == "CloseOperation";
    }
    EXPECT_TRUE(dropped) << "no close reached the server";
}

// The close of an operation whose rows have all come runs beside the reader: the SQLFetch that
// answers SQL_NO_DATA returns at once, within the query time-out, although the server never
// answers the close, or trickles its answer; the close still reaches the server and gives up at
// its own bound (the connection time-out, 4 seconds here). ZevoServer2 only: ZevoServer1 has no
// CloseOperation.
TEST_F(ZevoWaitsDriverManagerTest, TheCloseAtTheEndOfTheRowsDoesNotHoldTheLastFetch)
{
    for (const char* action : {"hang", "trickle"})
    {
        SCOPED_TRACE(action);
        TearDown();
        SetUp();
        Connect("UseNativeQuery=1;");
        ASSERT_TRUE(SQL_SUCCEEDED(
            SQLSetConnectAttr(m_connection, SQL_ATTR_CONNECTION_TIMEOUT, reinterpret_cast<SQLPOINTER>(4), 0)))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, 2);
        m_server.WriteScript(
            std::string(R"({"faults": [{"method": "CloseOperation", "match": "n = 2", "action": ")") +
            action + R"(", "seconds": 1}]})");
        ExecDirect("SELECT n FROM numbers WHERE n = 2");
        SQLRETURN last = SQL_SUCCESS;
        ZevoDriverManager::RunBounded(
            "the fetches of every row and the end",
            [&]
            {
                while (SQL_SUCCEEDED(last = SQLFetch(m_statement)))
                {
                }
            },
            [&] { m_server.Stop(); }, std::chrono::seconds(3));
        EXPECT_EQ(SQL_NO_DATA, last) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_TRUE(m_server.WaitForRequest("CloseOperation")) << "no close reached the server";
    }
}

// A query time-out beyond what the driver keeps is answered with 01S02 and the largest it keeps.
// No server call: one server is enough.
TEST_F(ZevoWaitsDriverManagerTest, AQueryTimeOutBeyondTheLargestKeptIsChangedWith01S02)
{
    Connect();
    const SQLULEN tooLarge = SQLULEN(1) << 40;
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO,
              SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(tooLarge), 0));
    EXPECT_EQ("01S02", State());
    SQLULEN kept = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, &kept, 0, nullptr));
    EXPECT_EQ(SQLULEN(4294967295u), kept);
    EXPECT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT,
                                          reinterpret_cast<SQLPOINTER>(SQLULEN(30)), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, &kept, 0, nullptr));
    EXPECT_EQ(SQLULEN(30), kept);
}

// SQLDisconnect from another thread while a statement waits for the server does not wait for it:
// HY010 at once; after the wait ends (here by a cancel) the disconnect succeeds.
TEST_P(ZevoWaitsOnEitherServerTest, ADisconnectWhileAStatementWaitsIsRefusedAtOnceWithHY010)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(
        OnServer(R"({"faults": [{"method": "ExecuteStatement", "match": "n = 7", "action": "hang"}]})"));
    std::future<std::string> call =
        std::async(std::launch::async, [&] { return RunAndReadNow("SELECT n FROM numbers WHERE n = 7"); });
    ASSERT_TRUE(m_server.WaitForRequest(Method("ExecuteStatement")));
    SQLRETURN refused = SQL_SUCCESS;
    ZevoDriverManager::RunBounded(
        "SQLDisconnect", [&] { refused = SQLDisconnect(m_connection); }, [&] { SQLCancel(m_statement); },
        std::chrono::seconds(10));
    EXPECT_EQ(SQL_ERROR, refused);
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(SQL_HANDLE_DBC, m_connection, 1, state, &native, nullptr, 0, &length);
    EXPECT_STREQ("HY010", reinterpret_cast<char*>(state));
    EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
    if (call.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the cancel did not end the statement";
        m_server.Stop();
    }
    EXPECT_EQ("HY008", call.get());
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
}

// SQLFreeHandle of a statement from another thread while the statement's own call waits for the
// server does not wait for it either: HY010 at once, on the connection alone (the statement's
// records are the running call's, which ends with its own HY008 and nothing else); once a cancel
// has ended the call, the statement is freed.
TEST_P(ZevoWaitsOnEitherServerTest, AFreeHandleOfAStatementWhileItWaitsIsRefusedAtOnceWithHY010)
{
    enum Call
    {
        EXECUTE,
        TABLES,
        COLUMNS,
        FETCH
    };
    struct Case
    {
        const char* m_what;
        const char* m_script;
        const char* m_method;
        Call m_call;
    };
    const Case cases[] = {
        {"an ExecuteStatement never answered",
         R"({"faults": [{"method": "ExecuteStatement", "match": "n = 7", "action": "hang"}]})",
         "ExecuteStatement", EXECUTE},
        {"a GetTables of SQLTables never answered",
         R"({"faults": [{"method": "GetTables", "action": "hang"}]})", "GetTables", TABLES},
        {"a GetColumns of SQLColumns never answered",
         R"({"faults": [{"method": "GetColumns", "action": "hang"}]})", "GetColumns", COLUMNS},
        {"a FetchResults of SQLFetch never answered",
         R"({"faults": [{"method": "FetchResults", "action": "hang"}]})", "FetchResults", FETCH},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        Connect("UseNativeQuery=1;RowsFetchedPerBlock=2;");
        if (FETCH == c.m_call)
        {
            ExecDirect("SELECT n FROM numbers");
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        }
        m_server.WriteScript(OnServer(c.m_script));
        m_server.ClearRecords();
        std::future<std::string> call = std::async(
            std::launch::async,
            [&]
            {
                switch (c.m_call)
                {
                case EXECUTE:
                    SQLExecDirect(m_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n = 7", SQL_NTS);
                    break;
                case TABLES:
                    SQLTables(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, (SQLCHAR*)"%", SQL_NTS,
                              nullptr, 0);
                    break;
                case COLUMNS:
                    SQLColumns(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, (SQLCHAR*)"%", SQL_NTS,
                               (SQLCHAR*)"%", SQL_NTS);
                    break;
                case FETCH:
                    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
                    {
                    }
                    break;
                }
                return Diagnostic(SQL_HANDLE_STMT, m_statement);
            });
        ASSERT_TRUE(m_server.WaitForRequest(Method(c.m_method)));
        if (FETCH == c.m_call)
        {
            // The rows already fetched are read at once; then the fetch waits for the block.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        SQLRETURN refused = SQL_SUCCESS;
        ZevoDriverManager::RunBounded(
            "SQLFreeHandle", [&] { refused = SQLFreeHandle(SQL_HANDLE_STMT, m_statement); },
            [&] { SQLCancel(m_statement); }, std::chrono::seconds(10));
        EXPECT_EQ(SQL_ERROR, refused);
        SQLCHAR state[6] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_DBC, m_connection, 1, state, &native, nullptr, 0, &length);
        EXPECT_STREQ("HY010", reinterpret_cast<char*>(state));
        EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
        if (call.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        {
            ADD_FAILURE() << "the cancel did not end the call";
            m_server.Stop();
        }
        const std::string records = call.get();
        EXPECT_EQ(0u, records.rfind("HY008 ", 0)) << records;
        EXPECT_EQ(1, std::count(records.begin(), records.end(), '\n')) << records;
        m_server.WriteScript("{}");
        EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_STMT, m_statement));
        m_statement = nullptr;
    }
}

// pthread_cancel of an application thread inside a call that waits for the server unwinds
// through the driver (no "exception not rethrown" abort) and leaves nothing held: the statement
// is freed and the connection ended from another thread. Each case runs in a process of its own,
// bounded, so that an abort fails only the case.
TEST_P(ZevoWaitsOnEitherServerTest, AThreadCancelledInsideAWaitUnwindsAndReleasesWhatTheCallHeld)
{
    // What the cancelled thread calls.
    using Call = void (*)(SQLHSTMT);
    const Call query = [](SQLHSTMT in_statement)
    {
        SQLExecDirect(in_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n = 8", SQL_NTS);
        SQLFetch(in_statement);
    };
    const Call tables = [](SQLHSTMT in_statement) {
        SQLTables(in_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, (SQLCHAR*)"%", SQL_NTS, nullptr, 0);
    };
    const Call columns = [](SQLHSTMT in_statement)
    {
        SQLColumns(in_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, (SQLCHAR*)"%", SQL_NTS,
                   (SQLCHAR*)"%", SQL_NTS);
    };
    struct Case
    {
        const char* m_what;
        const char* m_settings;
        const char* m_script;
        const char* m_method;
        Call m_call;
        bool m_isOnZevoServer1;
    };
    const Case cases[] = {
        {"an ExecuteStatement never answered", "",
         R"({"faults": [{"method": "ExecuteStatement", "match": "n = 8", "action": "hang"}]})",
         "ExecuteStatement", query, true},
        {"a FetchResults never answered", "", R"({"faults": [{"method": "FetchResults", "action": "hang"}]})",
         "FetchResults", query, true},
        // ZevoServer1 has no asynchronous execution.
        {"a status that stays RUNNING", "EnableAsyncExec=1;AsyncExecPollInterval=20;",
         R"({"async_match": "n = 8", "running_polls": 1000000000})", "GetOperationStatus", query, false},
        {"a GetTables of SQLTables never answered", "",
         R"({"faults": [{"method": "GetTables", "action": "hang"}]})", "GetTables", tables, true},
        {"a GetColumns of SQLColumns never answered", "",
         R"({"faults": [{"method": "GetColumns", "action": "hang"}]})", "GetColumns", columns, true},
    };
    for (const Case& c : cases)
    {
        if (GetParam() == 1 && !c.m_isOnZevoServer1)
        {
            continue;
        }
        SCOPED_TRACE(c.m_what);
        Connect(std::string("UseNativeQuery=1;") + c.m_settings);
        m_server.WriteScript(OnServer(c.m_script));
        const std::string method = Method(c.m_method);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_NE(-1, child);
        if (child == 0)
        {
            alarm(60);
            pthread_t thread;
            SQLHSTMT statement = m_statement;
            struct Work
            {
                SQLHSTMT m_statement;
                Call m_call;
            } work = {statement, c.m_call};
            auto run = [](void* in_work) -> void*
            {
                const Work& work = *static_cast<const Work*>(in_work);
                work.m_call(work.m_statement);
                return nullptr;
            };
            if (pthread_create(&thread, nullptr, run, &work) != 0)
            {
                _exit(10);
            }
            if (!m_server.WaitForRequest(method))
            {
                _exit(11);
            }
            pthread_cancel(thread);
            void* result = nullptr;
            pthread_join(thread, &result);
            if (result != PTHREAD_CANCELED)
            {
                _exit(12);
            }
            if (SQLFreeHandle(SQL_HANDLE_STMT, statement) != SQL_SUCCESS)
            {
                _exit(13);
            }
            _exit(SQLDisconnect(m_connection) == SQL_SUCCESS ? 0 : 14);
        }
        int status = 0;
        pid_t ended = 0;
        for (int attempt = 0; attempt < 1200 && ended == 0; ++attempt)
        {
            ended = waitpid(child, &status, WNOHANG);
            if (ended == 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        if (ended == 0)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the cancelled call's process hung";
        }
        EXPECT_TRUE(WIFEXITED(status))
            << "ended by signal " << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
        EXPECT_EQ(0, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        m_server.WriteScript("{}");
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        SQLDisconnect(m_connection);
    }
}

// ZevoServer1's own form of the tidy-up cases, which has nothing to tidy up.
class ZevoServer1WaitsDriverManagerTest : public ZevoWaitsDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
};

// A ZevoServer1 frozen (SIGSTOP) between two blocks of a fetch: HYT00 at the query time-out, with
// nothing sent to tidy up after it (the protocol has no cancel or close of a query; the next call
// connects anew), the next statement served once the server runs again, the disconnect at once.
TEST_F(ZevoServer1WaitsDriverManagerTest, AServerFrozenMidFetchEndsTheFetchAtTheQueryTimeOut)
{
    using Clock = std::chrono::steady_clock;
    Connect("UseNativeQuery=1;RowsFetchedPerBlock=1;");
    SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, 2);
    std::string outcome = "<hung>";
    Clock::duration waited{};
    ZevoDriverManager::RunBounded(
        "the fetch",
        [&]
        {
            // A thousand rows: far more than the fetch thread can read ahead before the freeze,
            // however slowly this process runs (ten rows were all read ahead now and then under
            // ThreadSanitizer).
            ExecDirect("SELECT a.n FROM numbers a, numbers b, numbers c WHERE a.n > 0");
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            ASSERT_TRUE(m_server.Freeze()) << "the server did not stop";
            const Clock::time_point start = Clock::now();
            SQLRETURN result = SQL_SUCCESS;
            while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
            {
            }
            waited = Clock::now() - start;
            outcome = (result == SQL_NO_DATA) ? "the whole result was read ahead" : State();
        },
        [&] { m_server.Stop(); }, std::chrono::seconds(30));
    m_server.Thaw();
    EXPECT_EQ("HYT00", outcome);
    EXPECT_LT(waited, std::chrono::seconds(3)) << "the fetch waited beyond its bound";
    SQLFreeStmt(m_statement, SQL_CLOSE);
    EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));

    const Clock::time_point start = Clock::now();
    SQLRETURN disconnected = SQL_ERROR;
    ZevoDriverManager::RunBounded(
        "SQLDisconnect",
        [&]
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            disconnected = SQLDisconnect(m_connection);
        },
        [&] { m_server.Stop(); }, std::chrono::seconds(30));
    EXPECT_EQ(SQL_SUCCESS, disconnected) << Diagnostic(SQL_HANDLE_DBC, m_connection);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(1, TimesSent("a.n > 0"));
}

// A statement's session opened by an OpenSession whose reply comes after the application's wait
// ended: the call returns at its own bound, and the late reply is read beside it and the session
// it opened closed, once, over binary and HTTP (where no server can tie a session to a TCP
// connection). ZevoServer2 only: ZevoServer1 has no sessions.
class ZevoLateSessionDriverManagerTest : public ZevoWaitsDriverManagerTest,
                                         public ::testing::WithParamInterface<ZevoDriverManager::Transport>
{
protected:
    std::vector<std::string> ServerArguments() const override
    {
        return ZevoDriverManager::ServerArgumentsOf(GetParam(), nullptr);
    }

    void ConnectOver(const std::string& in_settings)
    {
        std::u16string text = ZevoDriverManager::U(
            ZevoDriverManager::ConnectionStringOver(GetParam(), 2, m_server.Port(), in_settings, nullptr));
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                            SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
        m_server.ClearRecords();
    }

    // The sessions the server's OpenSession replies opened, in order.
    std::vector<std::string> OpenedSessions() const
    {
        std::vector<std::string> sessions;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "OpenSession" && request.m_document->HasMember("session"))
            {
                sessions.push_back((*request.m_document)["session"].GetString());
            }
        }
        return sessions;
    }

    // How often the server was asked to close in_session.
    int ClosesOf(const std::string& in_session) const
    {
        int count = 0;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            const rapidjson::Value& fields = request.Fields();
            if (request.m_method == "CloseSession" && fields.HasMember("sessionHandle") &&
                fields["sessionHandle"]["sessionId"]["guid"].GetString() == in_session)
            {
                ++count;
            }
        }
        return count;
    }
};

TEST_P(ZevoLateSessionDriverManagerTest, ASessionOpenedAfterTheWaitEndedIsClosedOnce)
{
    enum End
    {
        BY_SQLCANCEL,
        BY_QUERY_TIMEOUT,
        BY_SQLCANCEL_AFTER_A_REFUSED_FREE
    };
    const struct
    {
        const char* m_what;
        End m_end;
        const char* m_state;
    } cases[] = {
        {"SQLCancel", BY_SQLCANCEL, "HY008"},
        {"a query time-out of 1 second", BY_QUERY_TIMEOUT, "HYT00"},
        {"SQLCancel after a refused SQLFreeHandle", BY_SQLCANCEL_AFTER_A_REFUSED_FREE, "HY008"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        TearDown();
        SetUp();
        ConnectOver("UseNativeQuery=1;");
        if (c.m_end == BY_QUERY_TIMEOUT)
        {
            SetStatementNumber(SQL_ATTR_QUERY_TIMEOUT, 1);
        }
        // Longer than the wait, well within the bound for tidying up (10 seconds).
        m_server.WriteScript(R"({"faults": [{"method": "OpenSession", "action": "delay", "seconds": 2}]})");
        std::future<std::string> call = std::async(
            std::launch::async, [&] { return RunAndReadNow("SELECT n FROM numbers WHERE n = 3"); });
        EXPECT_TRUE(m_server.WaitForRequest("OpenSession")) << "the statement opened no session";
        if (c.m_end == BY_SQLCANCEL_AFTER_A_REFUSED_FREE)
        {
            EXPECT_EQ(SQL_ERROR, SQLFreeHandle(SQL_HANDLE_STMT, m_statement));
        }
        if (c.m_end != BY_QUERY_TIMEOUT)
        {
            EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        }
        if (call.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
        {
            ADD_FAILURE() << "the statement's wait for its session did not end";
            m_server.Stop();
        }
        EXPECT_EQ(c.m_state, call.get());
        if (c.m_end == BY_QUERY_TIMEOUT)
        {
            // The wait ended before the statement went out.
            const std::string records = Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_NE(std::string::npos, records.find("the statement was not sent,")) << records;
        }
        const std::vector<std::string> opened = OpenedSessions();
        ASSERT_EQ(1u, opened.size()) << ::testing::PrintToString(m_server.Summary());
        // Beside the application: waited for, ten seconds at most.
        for (int attempt = 0; attempt < 400 && ClosesOf(opened[0]) == 0; ++attempt)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        EXPECT_EQ(1, ClosesOf(opened[0])) << ::testing::PrintToString(m_server.Summary());
        // Nothing closes it again: neither the statement's end nor the connection's.
        m_server.WriteScript("{}");
        EXPECT_EQ(OK, RunAndRead("SELECT n FROM numbers WHERE n = 2"));
        EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_STMT, m_statement));
        m_statement = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
        EXPECT_EQ(1, ClosesOf(opened[0])) << ::testing::PrintToString(m_server.Summary());
    }
}

INSTANTIATE_TEST_SUITE_P(Transports, ZevoLateSessionDriverManagerTest,
                         ::testing::Values(ZevoDriverManager::BINARY, ZevoDriverManager::HTTP),
                         [](const ::testing::TestParamInfo<ZevoDriverManager::Transport>& in_info)
                         { return std::string(in_info.param.m_name); });

BOTH_SERVER_TYPES(ZevoWaitsOnEitherServerTest);
} // namespace
