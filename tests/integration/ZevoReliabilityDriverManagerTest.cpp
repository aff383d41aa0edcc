// What the driver promises when the server or the connection fails, through unixODBC against the
// test servers' scripted states (ZevoServer2's, and ZevoServer1's where it has the call): a
// statement is sent again only when it provably never reached the server and only reads, so the
// server runs every statement at most once; errors carry the SQLSTATE a program can act on (08S01
// with the transport's words, 42000 for ZevoServer2's syntax errors, 22018 for a parameter that is
// not UTF-8); SQLCancel breaks off a wait on the server. Calls that could hang run with a bound.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{
class ZevoReliabilityDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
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

    // How many records of the method the server holds.
    int Count(const std::string& in_method) const
    {
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [&](const ZevoTest::RecordedRequest& in_request)
                                              { return in_request.m_method == in_method; }));
    }

    // The first value of a one-value query, on a statement of its own.
    std::string Value(const std::string& in_sql)
    {
        SQLHSTMT statement = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        std::string value = "<error>";
        if (SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS)) &&
            SQL_SUCCEEDED(SQLFetch(statement)))
        {
            char buffer[64] = {0};
            SQLLEN indicator = 0;
            SQLGetData(statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
            value = buffer;
        }
        else
        {
            ADD_FAILURE() << in_sql << ": " << Diagnostic(SQL_HANDLE_STMT, statement);
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        return value;
    }

    // "SQLSTATE message" of the statement's first record.
    std::string FirstRecord(SQLHSTMT in_statement) const
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_STMT, in_statement, 1, state, &native, message, sizeof(message), &length);
        return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    }

    // An outcome's SQLSTATE, native code and words up to the transport's, without the vendor's
    // prefix: "08S01 (100190) The connection ... it did not run"; any other outcome as it is.
    static std::string Essence(const std::string& in_outcome)
    {
        const std::regex record("^(\\w{5}) (?:\\[[^\\]]*\\])*\\s*(\\(\\d+\\))? ?([^:]*)(:.*)?$");
        std::smatch parts;
        if (!std::regex_match(in_outcome, parts, record))
        {
            return in_outcome;
        }
        return parts[1].str() + " " + parts[2].str() + " " + parts[3].str();
    }

    // Returns once the server has logged no request for a third of a second (five seconds at most).
    void WaitUntilTheServerIsQuiet() const
    {
        size_t seen = m_server.Records().size();
        for (int still = 0, attempt = 0; still < 3 && attempt < 50; ++attempt)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const size_t now = m_server.Records().size();
            still = (now == seen) ? still + 1 : 0;
            seen = now;
        }
    }

    // With each new connection closed by the server before it reads anything, a read is written
    // on a new connection, three connections in turn at most, and a write is never sent again;
    // in_execute names the server's method that runs a statement.
    void ExpectAReadLostBeforeItWasWrittenIsWrittenOnANewConnection(const std::string& in_execute)
    {
        struct Case
        {
            const char* m_sql;
            const char* m_match;
            int m_refusals; // how many new connections the server closes
            const char* m_outcome;
            int m_refused; // connections closed before the statement was written
            int m_sent;
        };
        const Case cases[] = {
            {"SELECT COUNT(*) FROM numbers WHERE n < 131", "n < 131", 1, "ok", 1, 1},
            {"SELECT COUNT(*) FROM numbers WHERE n < 132", "n < 132", 2, "ok", 2, 1},
            {"SELECT COUNT(*) FROM numbers WHERE n < 133", "n < 133", 9,
             "08S01 (100194) The connection to the Zevo server was lost before the statement "
             "was sent, on each of the 3 connections tried in turn; it did not run",
             3, 0},
            {"INSERT INTO numbers VALUES (134)", "(134", 1,
             "08S01 (100190) The connection to the Zevo server was lost before the statement was sent; it "
             "did not run and was not sent again",
             1, 0},
        };
        for (const Case& c : cases)
        {
            // The server drops the connection under a statement; the next one opens a new connection.
            m_server.WriteScript(R"js({"faults": [{"id": ")js" + std::string(c.m_match) +
                                 R"js(", "method": ")js" + in_execute + R"js(", "match": "drop_first",
                                              "times": 1, "action": "drop"}]})js");
            EXPECT_EQ("08S01", Run("SELECT 1 AS drop_first").substr(0, 5));
            // What the last case and the drop left to tidy up beside the calls (closes, a new
            // connection for them) is over before new connections are refused and counted.
            WaitUntilTheServerIsQuiet();
            m_server.WriteScript(R"js({"faults": [{"id": ")js" + std::string(c.m_match) +
                                 R"js(", "method": "Connect", "action": "drop", "times": )js" +
                                 std::to_string(c.m_refusals) + "}]}");
            m_server.ClearRecords();
            const std::string outcome = Run(c.m_sql);
            m_server.WriteScript("{}");
            EXPECT_EQ(c.m_outcome, Essence(outcome)) << c.m_sql << ": " << outcome;
            EXPECT_EQ(c.m_refused, Count("ConnectionRefused")) << c.m_sql;
            EXPECT_EQ(c.m_sent, TimesSent(c.m_match)) << c.m_sql;
            // The connection serves the next statement.
            EXPECT_EQ("0", Value("SELECT COUNT(*) FROM numbers WHERE n = 134")) << c.m_sql;
        }
    }

    // The outcome of one statement: "ok" or its first record, with a bound.
    std::string Run(const std::string& in_sql)
    {
        std::string outcome;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                const SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
                outcome = SQL_SUCCEEDED(result) ? "ok" : FirstRecord(m_statement);
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
        return outcome;
    }

    // The script of one fault on the in_method requests that hold in_match; in_members are the
    // fault's other members ("action" and what it takes).
    static std::string OneFault(const std::string& in_method, const std::string& in_match,
                                const std::string& in_members)
    {
        return R"({"faults": [{"method": ")" + in_method + R"(", "match": ")" + in_match + R"(", )" +
               in_members + "}]}";
    }

    // Where a select failed under a script and the statement's first record then.
    struct FaultedSelect
    {
        std::string m_failedAt; // "execute", "fetch" or "nowhere"
        std::string m_record;
    };

    // Runs in_select, executed and fetched to its end with a bound, while the server holds
    // in_script; the records before it are cleared and the script is emptied after it.
    FaultedSelect SelectUnder(const std::string& in_script, const std::string& in_select)
    {
        m_server.WriteScript(in_script);
        m_server.ClearRecords();
        FaultedSelect outcome{"nowhere", ""};
        ZevoDriverManager::RunBounded(
            in_select,
            [&]
            {
                if (!SQL_SUCCEEDED(SQLExecDirect(m_statement, (SQLCHAR*)in_select.c_str(), SQL_NTS)))
                {
                    outcome.m_failedAt = "execute";
                }
                else if (CountRows() < 0)
                {
                    outcome.m_failedAt = "fetch";
                }
                outcome.m_record = FirstRecord(m_statement);
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
        m_server.WriteScript("{}");
        return outcome;
    }
};

// Each statement under a scripted failure: how often the server was asked to run it, how often it
// ran (its row is in the table), and the SQLSTATE the application gets.
using ZevoReliabilityOnEitherServerTest = ZevoDriverManager::OnEitherServer<ZevoReliabilityDriverManagerTest>;

TEST_P(ZevoReliabilityOnEitherServerTest, AStatementRunsAtMostOnceWhateverTheServerAnswers)
{
    struct Case
    {
        const char* m_what;
        const char* m_value; // the value the INSERT writes into numbers
        // The server's script while it runs, on ZevoServer2 and on ZevoServer1 (nullptr: the
        // server has no such answer).
        const char* m_zevoServer2Script;
        const char* m_zevoServer1Script;
        int m_sent;
        int m_ran;
        const char* m_state;
    };
    const Case cases[] = {
        // ZevoServer1 has no operation states: its execute answers once the statement has run.
        {"ended in ERROR_STATE", "101", R"js({"async_match": "(101", "final_state": "ERROR_STATE"})js",
         nullptr, 1, 1, "HY000"},
        {"ended in CANCELED_STATE", "102", R"js({"async_match": "(102", "final_state": "CANCELED_STATE"})js",
         nullptr, 1, 1, "HY000"},
        {"refused by the server", "103",
         R"js({"faults": [{"method": "ExecuteStatement", "match": "(103", "error_message": "refused"}]})js",
         R"js({"faults": [{"method": "execute", "match": "(103", "message": "refused"}]})js", 1, 0, "HY000"},
        {"connection dropped after the request was written", "104",
         R"js({"faults": [{"method": "ExecuteStatement", "match": "(104", "action": "drop"}]})js",
         R"js({"faults": [{"method": "execute", "match": "(104", "action": "drop"}]})js", 1, 0, "08S01"},
        {"reply lost after it ran", "106",
         R"js({"faults": [{"method": "ExecuteStatement", "match": "(106", "action": "lose_reply"}]})js",
         R"js({"faults": [{"method": "execute", "match": "(106", "action": "lose_reply"}]})js", 1, 1,
         "08S01"},
        {"reply cut half way after it ran", "110",
         R"js({"faults": [{"method": "ExecuteStatement", "match": "(110", "action": "cut"}]})js",
         R"js({"faults": [{"method": "execute", "match": "(110", "action": "cut"}]})js", 1, 1, "08S01"},
        // ZevoServer1 has no sessions.
        {"session gone before it ran", "105",
         R"js({"faults": [{"method": "ExecuteStatement", "match": "(105", "status_code": 4,
                           "error_message": "Invalid SessionHandle"}]})js",
         nullptr, 1, 0, "HY000"},
    };
    Connect("UseNativeQuery=1;EnableAsyncExec=1;AsyncExecPollInterval=5;");
    for (const Case& c : cases)
    {
        const char* script = (GetParam() == 1) ? c.m_zevoServer1Script : c.m_zevoServer2Script;
        if (script == nullptr)
        {
            continue;
        }
        const std::string insert = std::string("INSERT INTO numbers VALUES (") + c.m_value + ")";
        m_server.WriteScript(script);
        m_server.ClearRecords();
        const std::string outcome = Run(insert);
        m_server.WriteScript("{}");
        EXPECT_EQ(c.m_sent, TimesSent(insert)) << c.m_what;
        EXPECT_EQ(c.m_state, outcome.substr(0, 5)) << c.m_what << ": " << outcome;
        EXPECT_EQ(std::to_string(c.m_ran),
                  Value(std::string("SELECT COUNT(*) FROM numbers WHERE n = ") + c.m_value))
            << c.m_what;
    }
}

// A successful reply without what the protocol requires of it is an error naming the reply, never a
// statement without rows nor the end of the data; the statement is sent once.
TEST_P(ZevoReliabilityOnEitherServerTest, AReplyLackingARequiredFieldIsAnErrorNamingIt)
{
    struct Case
    {
        int m_serverType;
        const char* m_method;
        const char* m_field;
        const char* m_failingCall; // "execute" or "fetch"
        const char* m_state;
        const char* m_words; // in the message
        const char* m_match; // what the fault looks for in the statement
    };
    const Case cases[] = {
        {2, "ExecuteStatement", "operationHandle", "execute", "HY000",
         "ExecuteStatement reply says success but lacks its operation handle", "n < 4"},
        // Aimed at this statement's fetch: a block read ahead for the statement before may come after.
        {2, "FetchResults", "results", "fetch", "HY000",
         "FetchResults reply says success but lacks its row set", "n < 4"},
        // ZevoServer1's execute has no result; its getSchema and fetchN answer without theirs.
        {1, "getSchema", "success", "execute", "08S01", "getSchema", "n < 4"},
        {1, "fetchN", "success", "fetch", "08S01", "fetchN", "n < 4"},
    };
    Connect("UseNativeQuery=1;");
    for (const Case& c : cases)
    {
        if (c.m_serverType != GetParam())
        {
            continue;
        }
        SCOPED_TRACE(c.m_method);
        const std::string select = std::string("SELECT n FROM numbers WHERE n < 4 -- ") + c.m_method;
        const FaultedSelect outcome =
            SelectUnder(OneFault(c.m_method, c.m_match,
                                 std::string(R"("action": "omit", "fields": [")") + c.m_field + R"("])"),
                        select);
        EXPECT_EQ(c.m_failingCall, outcome.m_failedAt);
        EXPECT_EQ(c.m_state, outcome.m_record.substr(0, 5)) << outcome.m_record;
        EXPECT_NE(std::string::npos, outcome.m_record.find(c.m_words)) << outcome.m_record;
        EXPECT_EQ(1, TimesSent("n < 4")) << ::testing::PrintToString(m_server.Summary());
        EXPECT_EQ("10", Value("SELECT COUNT(*) FROM numbers"));
    }
}

// A read whose session the server no longer knows runs again in a new session: the server said so
// before running it, and running it cannot change data.
// ZevoServer2 only: ZevoServer1 has no sessions.
TEST_F(ZevoReliabilityDriverManagerTest, AReadWhoseSessionIsGoneRunsInANewSession)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(R"js({"faults": [{"method": "ExecuteStatement", "match": "n = 7", "times": 1,
                                           "status_code": 4, "error_message": "Invalid SessionHandle"}]})js");
    EXPECT_EQ("7", Value("SELECT n FROM numbers WHERE n = 7"));
    EXPECT_EQ(2, TimesSent("n = 7"));
}

// A new session starts in the server's default database, not in the one the lost session was
// told: the read sent again in it goes after the "use" of the connection's schema, as the first
// did, or it would read another schema's table of that name.
// ZevoServer2 only: ZevoServer1 has no sessions (its new connection's "use": ZevoServer1DriverManagerTest).
TEST_F(ZevoReliabilityDriverManagerTest, AReadSentAgainInANewSessionRunsInTheConnectionsSchema)
{
    Connect("UseNativeQuery=1;Schema=sales;");
    m_server.WriteScript(R"js({"faults": [{"method": "ExecuteStatement", "match": "from orders", "times": 1,
                                           "status_code": 4, "error_message": "Invalid SessionHandle"}]})js");
    m_server.ClearRecords();
    EXPECT_EQ("0", Value("SELECT COUNT(*) FROM orders"));
    const std::vector<std::string> summary = m_server.Summary();
    const auto opened = std::find(summary.rbegin(), summary.rend(), "OpenSession");
    ASSERT_NE(summary.rend(), opened) << ::testing::PrintToString(summary);
    std::vector<std::string> inNewSession;
    std::copy_if(opened.base(), summary.end(), std::back_inserter(inNewSession),
                 [](const std::string& in_request) { return in_request.rfind("ExecuteStatement:", 0) == 0; });
    EXPECT_THAT(inNewSession, ::testing::ElementsAre("ExecuteStatement:use `sales`",
                                                     "ExecuteStatement:SELECT COUNT(*) FROM orders"))
        << ::testing::PrintToString(summary);
}

// A connection the server closed between two statements: the next statement sees the close
// before it writes its request, so it is written once, on a new connection, and runs once.
TEST_P(ZevoReliabilityOnEitherServerTest, AConnectionClosedBetweenStatementsIsOpenedAgainBeforeWriting)
{
    Connect("UseNativeQuery=1;");
    // After the statement's last request: ZevoServer1 is asked for the columns after every execute.
    const std::string last = (GetParam() == 1) ? "getSchema" : "ExecuteStatement";
    m_server.WriteScript(R"js({"faults": [{"method": ")js" + last + R"js(", "match": "(108", "times": 1,
                                           "action": "drop_after_reply"}]})js");
    EXPECT_EQ("ok", Run("INSERT INTO numbers VALUES (108)"));
    ASSERT_TRUE(m_server.WaitForRequest("ConnectionDropped"));
    m_server.WriteScript("{}");
    m_server.ClearRecords();
    EXPECT_EQ("ok", Run("INSERT INTO numbers VALUES (109)"));
    EXPECT_EQ(1, TimesSent("(109)"));
    EXPECT_EQ("1", Value("SELECT COUNT(*) FROM numbers WHERE n = 109"));
}

// A connection lost while the statement's session was being opened (a statement's first, or a new
// one after the server said it no longer knew the old): nothing of the statement ran, so a read
// is written on a new connection in a new session and runs once; a write is not sent again and
// the message says it did not run.
// ZevoServer2 only: ZevoServer1 has no OpenSession (its lost connect: ZevoServer1LostBeforeSent...).
TEST_F(ZevoReliabilityDriverManagerTest, AReadWhoseOpenSessionWasLostIsWrittenOnANewConnection)
{
    struct Case
    {
        const char* m_sql;
        const char* m_match;
        bool m_isSessionGone; // the server answers the statement first that it knows no such session
        const char* m_outcome;
        int m_sent;
    };
    const Case cases[] = {
        {"SELECT COUNT(*) FROM numbers WHERE n < 141", "n < 141", false, "ok", 1},
        {"SELECT COUNT(*) FROM numbers WHERE n < 142", "n < 142", true, "ok", 2},
        {"INSERT INTO numbers VALUES (143)", "(143", false,
         "08S01 (100190) The connection to the Zevo server was lost before the statement was sent; it did "
         "not run and was not sent again",
         0},
        {"INSERT INTO numbers VALUES (144)", "(144", true,
         "08S01 (100190) The connection to the Zevo server was lost before the statement was sent; it did "
         "not run and was not sent again",
         1},
    };
    Connect("UseNativeQuery=1;");
    for (const Case& c : cases)
    {
        // A new statement opens its own session; one that has run has it already.
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
        if (c.m_isSessionGone)
        {
            EXPECT_EQ("ok", Run("SELECT 1"));
        }
        const std::string gone =
            std::string(R"js({"method": "ExecuteStatement", "match": ")js") + c.m_match +
            R"js(", "times": 1, "status_code": 4, "error_message": "Invalid SessionHandle"},)js";
        m_server.WriteScript(std::string(R"js({"faults": [)js") + (c.m_isSessionGone ? gone : "") +
                             R"js({"id": ")js" + c.m_match +
                             R"js(", "method": "OpenSession", "times": 1, "action": "drop"}]})js");
        m_server.ClearRecords();
        const std::string outcome = Run(c.m_sql);
        m_server.WriteScript("{}");
        EXPECT_EQ(c.m_outcome, Essence(outcome)) << c.m_sql << ": " << outcome;
        EXPECT_EQ(c.m_sent, TimesSent(c.m_match)) << c.m_sql << ::testing::PrintToString(m_server.Summary());
        // A read opens its session again on a new connection; a write does not.
        EXPECT_EQ(c.m_outcome == std::string("ok") ? 2 : 1, Count("OpenSession"))
            << c.m_sql << ::testing::PrintToString(m_server.Summary());
        EXPECT_EQ("0", Value("SELECT COUNT(*) FROM numbers WHERE n IN (143, 144)")) << c.m_sql;
    }
}

// The server closes each new connection before reading anything from it (the SASL handshake):
// a read that never reached the server is written on a new connection, three connections in
// turn at most, then fails with 08S01 saying it did not run; a write is never sent again.
class ZevoLostBeforeSentDriverManagerTest : public ZevoReliabilityDriverManagerTest
{
protected:
    std::vector<std::string> ServerArguments() const override
    {
        return {"--transport", "sasl", "--user", "u:p"};
    }

    void ConnectSasl()
    {
        std::u16string text = ZevoDriverManager::U("DRIVER={Zevo};ZevoServerType=2;AuthMech=3;UID=u;PWD=p;"
                                                   "UseNativeQuery=1;Host=127.0.0.1;Port=" +
                                                   std::to_string(m_server.Port()) + ";");
        SQLWCHAR output[1024] = {0};
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                              output, 1024, &length, SQL_DRIVER_NOPROMPT);
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    }
};

TEST_F(ZevoLostBeforeSentDriverManagerTest, AReadLostBeforeItWasWrittenIsWrittenOnANewConnection)
{
    ConnectSasl();
    ExpectAReadLostBeforeItWasWrittenIsWrittenOnANewConnection("ExecuteStatement");
}

// The same on ZevoServer1, whose connection has no handshake: the server closes each new
// connection before reading its first request (the connection's "use").
class ZevoServer1LostBeforeSentDriverManagerTest : public ZevoReliabilityDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
};

TEST_F(ZevoServer1LostBeforeSentDriverManagerTest, AReadLostBeforeItWasWrittenIsWrittenOnANewConnection)
{
    Connect("UseNativeQuery=1;");
    ExpectAReadLostBeforeItWasWrittenIsWrittenOnANewConnection("execute");
}

// ZevoServer1 keeps the current database per connection: a connection the server closed between
// two statements is opened again and told the connection's schema before the next statement, or
// it would read another schema's table of that name. (ZevoServer2 keeps it per session:
// AReadSentAgainInANewSessionRunsInTheConnectionsSchema.)
TEST_F(ZevoServer1LostBeforeSentDriverManagerTest, AConnectionOpenedAgainRunsInTheConnectionsSchema)
{
    Connect("UseNativeQuery=1;Schema=sales;");
    // After the statement's last request, the columns asked for after every execute.
    m_server.WriteScript(R"js({"faults": [{"method": "getSchema", "match": "orders", "times": 1,
                                           "action": "drop_after_reply"}]})js");
    EXPECT_EQ("ok", Run("INSERT INTO orders VALUES (1, 2.5)"));
    ASSERT_TRUE(m_server.WaitForRequest("ConnectionDropped"));
    m_server.WriteScript("{}");
    m_server.ClearRecords();
    EXPECT_EQ("1", Value("SELECT COUNT(*) FROM orders"));
    std::vector<std::string> statements;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        if (request.m_method == "execute")
        {
            statements.push_back(request.Statement());
        }
    }
    EXPECT_THAT(statements, ::testing::ElementsAre("use `sales`", "SELECT COUNT(*) FROM orders"));
}

// Errors a program can act on: the server's syntax errors with its words and 42000, a connection
// lost during a fetch with 08S01 and the transport's words, a parameter that is not UTF-8 refused
// with 22018 before anything is sent.
TEST_P(ZevoReliabilityOnEitherServerTest, ErrorsCarryTheStateAProgramCanActOn)
{
    Connect("UseNativeQuery=1;");
    const std::string refused = Run("SELECT * FROM no_such_table");
    // ZevoServer1's exception gives the driver its message alone: a general error.
    EXPECT_EQ((GetParam() == 1) ? "HY000" : "42000", refused.substr(0, 5)) << refused;
    EXPECT_NE(std::string::npos, refused.find("no_such_table")) << refused;

    m_server.WriteScript(
        OnServer(R"({"faults": [{"method": "FetchResults", "times": 1, "action": "drop"}]})"));
    std::string lost;
    ZevoDriverManager::RunBounded(
        "a fetch on a dropped connection",
        [&]
        {
            ExecDirect("SELECT n FROM numbers");
            SQLRETURN result;
            while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
            {
            }
            lost = (SQL_ERROR == result) ? FirstRecord(m_statement) : "no error";
            SQLFreeStmt(m_statement, SQL_CLOSE);
        },
        [&] { m_server.Stop(); });
    m_server.WriteScript("{}");
    EXPECT_EQ("08S01", lost.substr(0, 5)) << lost;
    EXPECT_EQ(std::string::npos, lost.find("error code")) << lost;
    // The connection serves the next statement.
    EXPECT_EQ("10", Value("SELECT COUNT(*) FROM numbers"));

    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    SQLDisconnect(m_connection);
    Connect("UseNativeQuery=0;");
    char text[] = "a\xff\xfe";
    SQLLEN length = 3;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, 0,
                                            text, sizeof(text), &length));
    m_server.ClearRecords();
    const SQLRETURN result =
        SQLExecDirect(m_statement, (SQLCHAR*)"SELECT id FROM sample WHERE name = ?", SQL_NTS);
    EXPECT_EQ(SQL_ERROR, result);
    const std::string record = FirstRecord(m_statement);
    EXPECT_EQ("22018", record.substr(0, 5)) << record;
    EXPECT_NE(std::string::npos, record.find("Parameter 1")) << record;
    EXPECT_EQ(0, TimesSent("name =")) << "the text went to the server";
    SQLFreeStmt(m_statement, SQL_CLOSE);
    SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
    EXPECT_EQ("2", Value("SELECT COUNT(*) FROM sample"));
}

// SQLCancel from another thread: a fetch that waits for a reply the server never sends ends as
// cancelled, and the connection serves the next statement; so does a statement whose answer the
// server never sends, which is not sent again.
TEST_P(ZevoReliabilityOnEitherServerTest, CancelBreaksOffAWaitingFetchAndAWaitingStatement)
{
    Connect("UseNativeQuery=1;");
    m_server.WriteScript(OnServer(
        R"({"faults": [{"method": "FetchResults", "times": 1, "action": "delay", "seconds": 120}]})"));
    ExecDirect("SELECT n FROM numbers");
    std::future<std::string> fetch =
        std::async(std::launch::async,
                   [&]
                   {
                       const SQLRETURN result = SQLFetch(m_statement);
                       return (SQL_ERROR == result) ? FirstRecord(m_statement) : std::to_string(result);
                   });
    ASSERT_TRUE(m_server.WaitForRequest(Method("FetchResults")));
    EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    if (fetch.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the cancel did not reach the waiting fetch";
        m_server.Stop();
    }
    const std::string outcome = fetch.get();
    EXPECT_EQ("HY008", outcome.substr(0, 5)) << outcome;
    m_server.WriteScript("{}");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    EXPECT_EQ("ok", Run("SELECT n FROM numbers WHERE n = 2"));
    EXPECT_EQ("10", Value("SELECT COUNT(*) FROM numbers"));

    m_server.WriteScript(
        OnServer(R"js({"faults": [{"method": "ExecuteStatement", "match": "(107", "action": "hang"}]})js"));
    m_server.ClearRecords();
    std::future<std::string> insert =
        std::async(std::launch::async,
                   [&]
                   {
                       const SQLRETURN result =
                           SQLExecDirect(m_statement, (SQLCHAR*)"INSERT INTO numbers VALUES (107)", SQL_NTS);
                       return std::to_string(result) + " " + FirstRecord(m_statement);
                   });
    ASSERT_TRUE(m_server.WaitForRequest(Method("ExecuteStatement")));
    EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
    if (insert.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the statement did not end";
        m_server.Stop();
    }
    const std::string canceled = insert.get();
    EXPECT_EQ("-1 HY008", canceled.substr(0, 8)) << canceled;
    m_server.WriteScript("{}");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    EXPECT_EQ(1, TimesSent("(107")) << "the statement was sent again";
    EXPECT_EQ("0", Value("SELECT COUNT(*) FROM numbers WHERE n = 107"));
}

BOTH_SERVER_TYPES(ZevoReliabilityOnEitherServerTest);
} // namespace

namespace
{
// Numbers the protocol does not define, put in a reply's enum fields, are refused with an error
// naming the number: never read as one of the values it defines, never a crash or a stop of the
// sanitizers. The connection serves the next statement.
// ZevoServer2 only: ZevoServer1's replies have no enum fields.
TEST_F(ZevoReliabilityDriverManagerTest, AnEnumValueTheProtocolDoesNotDefineIsRefusedNamingIt)
{
    struct Case
    {
        const char* m_method;
        const char* m_values;
        const char* m_number;
    };
    const Case cases[] = {
        {"GetResultSetMetadata", R"("type_id": 9999)", "9999"},
        {"ExecuteStatement", R"("status_code": 99)", "99"},
        {"FetchResults", R"("status_code": 99)", "99"},
        {"GetOperationStatus", R"("operation_state": 99)", "99"},
        {"GetOperationStatus", R"("status_code": 99)", "99"},
    };
    // Asynchronous execution, so that the operation's state is asked for.
    Connect("UseNativeQuery=1;EnableAsyncExec=1;AsyncExecPollInterval=5;");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_method) + " " + c.m_values);
        const std::string select = std::string("SELECT n FROM numbers -- ") + c.m_method + " " + c.m_values;
        // The fault names this statement: a request of another operation (the connect's settings
        // query may still be fetching or being tidied up beside it) does not take it.
        const std::string match = std::string(R"("match": "-- )") + c.m_method + R"(", )";
        m_server.WriteScript(std::string(R"({"faults": [{"method": ")") + c.m_method + R"(", )" + match +
                             R"("action": "rewrite", "values": {)" + c.m_values + "}}]}");
        m_server.ClearRecords();
        std::string failure = "none";
        ZevoDriverManager::RunBounded(
            select,
            [&]
            {
                if (!SQL_SUCCEEDED(SQLExecDirect(m_statement, (SQLCHAR*)select.c_str(), SQL_NTS)) ||
                    CountRows() < 0)
                {
                    failure = FirstRecord(m_statement);
                }
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
        m_server.WriteScript("{}");
        EXPECT_EQ("HY000", failure.substr(0, 5)) << failure;
        EXPECT_TRUE(
            std::regex_search(failure, std::regex(std::string("(^|[^0-9])") + c.m_number + "([^0-9]|$)")))
            << failure;
        EXPECT_EQ(1, TimesSent("-- " + std::string(c.m_method))) << "the statement was sent again";
        EXPECT_EQ("10", Value("SELECT COUNT(*) FROM numbers"));
    }
}

// The environment table over either server type: a statement's read of it fails when the
// server's "set -v" fails (refused, its connection lost, lost or broken in the middle of its
// rows, ended in an error state), rather than answering with the driver's own rows alone or a
// part of the server's; the next read gives the whole table again.
class ZevoEnvironmentTableDriverManagerTest : public ZevoReliabilityDriverManagerTest,
                                              public ::testing::WithParamInterface<int>
{
protected:
    int ServerType() const override { return GetParam(); }

    // The table's rows as "key=value", or the first record of the failure, with a bound.
    std::vector<std::string> Read(std::string& out_failure)
    {
        std::vector<std::string> rows;
        out_failure = "none";
        ZevoDriverManager::RunBounded(
            "reading the environment table",
            [&]
            {
                if (!SQL_SUCCEEDED(SQLExecDirect(
                        m_statement, (SQLCHAR*)"SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM",
                        SQL_NTS)))
                {
                    out_failure = FirstRecord(m_statement);
                    SQLFreeStmt(m_statement, SQL_CLOSE);
                    return;
                }
                SQLRETURN result;
                while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                {
                    const std::string key = CharData(1);
                    rows.push_back(key + "=" + CharData(2));
                }
                if (SQL_NO_DATA != result)
                {
                    out_failure = FirstRecord(m_statement);
                }
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
        return rows;
    }
};

// A setting's value may hold equals signs of its own (a connection URL, Java options): the row
// splits at its first one, and the value comes back whole.
TEST_P(ZevoEnvironmentTableDriverManagerTest, AValueWithEqualsSignsComesBackWhole)
{
    const std::vector<std::string> settings = {
        "metastore.url=jdbc:derby:;databaseName=metastore_db;create=true", "java.opts=-Da=1 -Db=2",
        "only.sign==", "empty.value="};
    std::string rows;
    for (const std::string& setting : settings)
    {
        rows += (rows.empty() ? "\"" : ", \"") + setting + "\"";
    }
    m_server.WriteScript("{\"env_rows\": [" + rows + "]}");
    Connect("");
    std::string failure;
    const std::vector<std::string> read = Read(failure);
    ASSERT_EQ("none", failure);
    for (const std::string& setting : settings)
    {
        EXPECT_THAT(read, ::testing::Contains(setting));
    }
}

TEST_P(ZevoEnvironmentTableDriverManagerTest, AFailedSettingsQueryFailsTheReadOfTheTable)
{
    struct Case
    {
        const char* m_what;
        std::string m_script; // what the server's script holds besides its settings
        const char* m_state;
    };
    // The server's usual settings rows and one more, read a row a block, so that a fault can come
    // after the first; the version lets the statements run asynchronously on ZevoServer2.
    const std::string settings = R"("version": "0.13.0", "vendor_key": "zevo.vendor=ArborWorks")";
    const std::vector<Case> cases =
        (GetParam() == 2)
            ? std::vector<
                  Case>{{"refused",
                         R"("faults": [{"method": "ExecuteStatement", "match": "set -v", "action": "status",
                                  "status_code": 3, "error_message": "no settings"}])",
                         "HY000"},
                        {"its connection lost",
                         R"("faults": [{"method": "ExecuteStatement", "match": "set -v",
                                              "action": "drop"}])",
                         "08S01"},
                        {"lost after its first rows", R"("faults": [{"method": "FetchResults", "after": 1,
                                                   "action": "drop"}])",
                         "08S01"},
                        {"ended in ERROR_STATE", R"("async_match": "set -v", "final_state": "ERROR_STATE")",
                         "HY000"}}
            : std::vector<Case>{
                  {"refused",
                   R"("faults": [{"method": "execute", "match": "set -v", "message": "no settings"}])",
                   "HY000"},
                  {"its connection lost",
                   R"("faults": [{"method": "execute", "match": "set -v", "action": "drop"}])", "08S01"},
                  {"lost after its first rows",
                   R"("faults": [{"method": "fetchN", "match": "set -v", "after": 1,
                                                   "action": "drop"}])",
                   "08S01"},
                  {"broken after its first rows",
                   R"("faults": [{"method": "fetchN", "match": "set -v", "after": 1,
                                                     "action": "malformed", "reply": "count", "value": -1}])",
                   "08S01"}};
    m_server.WriteScript("{" + settings + "}");
    Connect("RowsFetchedPerBlock=1;EnableAsyncExec=1;AsyncExecPollInterval=5;");
    std::string failure;
    const std::vector<std::string> whole = Read(failure);
    ASSERT_EQ("none", failure);
    ASSERT_THAT(whole, ::testing::Contains("zevo.vendor=ArborWorks"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        m_server.WriteScript("{" + settings + ", " + c.m_script + "}");
        const std::vector<std::string> rows = Read(failure);
        EXPECT_EQ(c.m_state, failure.substr(0, 5)) << failure << " after " << rows.size() << " rows";
        EXPECT_LT(rows.size(), whole.size());
        m_server.WriteScript("{" + settings + "}");
        EXPECT_EQ(whole, Read(failure)) << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(BothServerTypes, ZevoEnvironmentTableDriverManagerTest, ::testing::Values(2, 1),
                         [](const ::testing::TestParamInfo<int>& in_info)
                         { return "ZevoServer" + std::to_string(in_info.param); });
} // namespace

namespace
{
// A reply whose header answers another call, carries another sequence id, or is no reply at all:
// the reply the statement waits for, on the transport of the fixture.
struct MisreplyCase
{
    const char* m_method; // the request whose reply is changed
    const char* m_as;     // how: "name", "seqid" or "type"
    const char* m_failingCall;
};

const MisreplyCase MISREPLY_CASES[] = {
    {"ExecuteStatement", "name", "execute"},      {"ExecuteStatement", "seqid", "execute"},
    {"ExecuteStatement", "type", "execute"},      {"GetResultSetMetadata", "name", "execute"},
    {"GetResultSetMetadata", "seqid", "execute"}, {"FetchResults", "name", "fetch"},
    {"FetchResults", "seqid", "fetch"},           {"FetchResults", "type", "fetch"},
};
} // namespace

// A reply that does not answer the call just written is refused before its body is read: the
// statement fails at once with 08S01 naming the call (not after the bytes that would never come),
// it is not sent again, and the next statement runs on a new connection.
class ZevoMisreplyDriverManagerTest : public ZevoReliabilityDriverManagerTest
{
protected:
    virtual bool OverHttp() const { return false; }

    void ConnectToTheServer()
    {
        if (!OverHttp())
        {
            Connect("UseNativeQuery=1;");
            return;
        }
        std::u16string text = ZevoDriverManager::U("DRIVER={Zevo};ZevoServerType=2;AuthMech=7;HTTPPath=cli;"
                                                   "Host=127.0.0.1;UseNativeQuery=1;Port=" +
                                                   std::to_string(m_server.Port()) + ";");
        SQLWCHAR output[1024] = {0};
        SQLSMALLINT length = 0;
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                            SQL_NTS, output, 1024, &length, SQL_DRIVER_NOPROMPT)))
            << Diagnostic(SQL_HANDLE_DBC, m_connection);
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    }

    void RunTheCases()
    {
        ASSERT_NO_FATAL_FAILURE(ConnectToTheServer());
        int index = 0;
        for (const MisreplyCase& c : MISREPLY_CASES)
        {
            SCOPED_TRACE(std::string(c.m_method) + " answered with another " + c.m_as);
            const std::string tag = "misreply " + std::to_string(++index);
            const std::string select = "SELECT n FROM numbers WHERE n < 4 -- " + tag;
            // The fault is matched to this statement's own calls: a block the statement before
            // asked for ahead may reach the server after the script is written, and must not
            // take it.
            const FaultedSelect outcome = SelectUnder(
                OneFault(Method(c.m_method), tag,
                         R"("id": ")" + tag + R"(", "action": "misreply", "as": ")" + c.m_as + R"(")"),
                select);
            EXPECT_EQ(c.m_failingCall, outcome.m_failedAt) << outcome.m_record;
            EXPECT_EQ("08S01", outcome.m_record.substr(0, 5)) << outcome.m_record;
            EXPECT_NE(std::string::npos,
                      outcome.m_record.find(Method(c.m_method) + " reply could not be read"))
                << outcome.m_record;
            EXPECT_EQ(1, TimesSent(tag)) << ::testing::PrintToString(m_server.Summary());
            // The next statement works, on a connection in step with its replies.
            EXPECT_EQ("2", Value("SELECT n FROM numbers WHERE n = 2"));
        }
    }
};

TEST_F(ZevoMisreplyDriverManagerTest, AReplyToAnotherCallFailsTheStatementOnceWith08S01)
{
    RunTheCases();
}

class ZevoMisreplyOverHttpDriverManagerTest : public ZevoMisreplyDriverManagerTest
{
protected:
    bool OverHttp() const override { return true; }
    std::vector<std::string> ServerArguments() const override
    {
        return {"--transport", "http", "--http-path", "/cli"};
    }
};

// ZevoServer2 only: ZevoServer1 has no HTTP transport.
TEST_F(ZevoMisreplyOverHttpDriverManagerTest, AReplyToAnotherCallFailsTheStatementOnceWith08S01)
{
    RunTheCases();
}

// The same over ZevoServer1: its execute, getSchema and fetchN.
class ZevoServer1MisreplyDriverManagerTest : public ZevoMisreplyDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
};

TEST_F(ZevoServer1MisreplyDriverManagerTest, AReplyToAnotherCallFailsTheStatementOnceWith08S01)
{
    RunTheCases();
}
