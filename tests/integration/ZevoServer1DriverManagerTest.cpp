// Through unixODBC against the test ZevoServer1: the connect sequence, every Zevo type read back
// from text rows, the server's exception as the error text, lost connections before and after
// the first block of rows, and replies the driver cannot read.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ZevoDriverManager::NULL_TEXT;

class ZevoServer1DriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    int ServerType() const override { return 1; }

    void Connect(const std::string& in_settings = "")
    {
        ZevoDriverManagerFixture::Connect("UseNativeQuery=1;" + in_settings);
    }

    // The statements sent on each TCP connection, in order.
    std::map<int, std::vector<std::string>> StatementsByConnection()
    {
        std::map<int, std::vector<std::string>> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "execute")
            {
                statements[request.m_connection].push_back(request.Statement());
            }
        }
        return statements;
    }

    size_t CountRecorded(const std::string& in_entry)
    {
        std::vector<std::string> summary = m_server.Summary();
        return static_cast<size_t>(std::count(summary.begin(), summary.end(), in_entry));
    }
};
} // namespace

TEST_F(ZevoServer1DriverManagerTest, ConnectSetsThePropertiesAndEveryConnectionUsesTheSchemaOnce)
{
    m_server.WriteScript(R"({"version": "0.12.0"})");
    // Records are kept from the start: the connect's own requests are checked too.
    std::u16string text = ZevoDriverManager::U(
        "DRIVER={Zevo};ZevoServerType=1;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) +
        ";UseNativeQuery=1;SSP_zevo.b=2;SSP_zevo.a=1");
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        << Diagnostic(SQL_HANDLE_DBC, m_connection);
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    for (int run = 0; run < 2; ++run)
    {
        ExecDirect("select n from numbers");
        EXPECT_EQ(10, CountRows());
        SQLCloseCursor(m_statement);
    }
    std::map<int, std::vector<std::string>> statements = StatementsByConnection();
    ASSERT_GE(statements.size(), 2u);
    // The connection test, then the server's settings read for its version, then the statement.
    EXPECT_THAT(statements.begin()->second, ElementsAre("set zevo.a=1", "set zevo.b=2", "use `default`"));
    EXPECT_THAT(statements.rbegin()->second, ElementsAre("set zevo.a=1", "set zevo.b=2", "use `default`",
                                                         "select n from numbers", "select n from numbers"));
    for (const auto& connection : statements)
    {
        EXPECT_EQ(1, std::count(connection.second.begin(), connection.second.end(), "use `default`"));
    }
    // The settings themselves are never fetched.
    EXPECT_EQ(0u, CountRecorded("fetchAll"));

    SQLCHAR version[32] = {0};
    ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_DBMS_VER, version, sizeof(version), nullptr));
    EXPECT_STREQ("0.12.0", reinterpret_cast<char*>(version));
}

TEST_F(ZevoServer1DriverManagerTest, EveryZevoTypeComesBackAsTextWithNulls)
{
    Connect("DefaultStringColumnLength=300;BinaryColumnLength=99;DecimalColumnScale=6;");
    struct TypeCase
    {
        const char* m_name;
        SQLSMALLINT m_sqlType;
        std::vector<std::string> m_text;
    };
    const std::vector<TypeCase> cases = {
        {"c_boolean", SQL_BIT, {"1", "0", NULL_TEXT}},
        {"c_tinyint", SQL_TINYINT, {"127", "-128", NULL_TEXT}},
        {"c_smallint", SQL_SMALLINT, {"32767", "-32768", NULL_TEXT}},
        {"c_int", SQL_INTEGER, {"2147483647", "-2147483648", NULL_TEXT}},
        {"c_bigint", SQL_BIGINT, {"9223372036854775807", "-9223372036854775808", NULL_TEXT}},
        {"c_float", SQL_REAL, {"1.5", "-0.5", NULL_TEXT}},
        {"c_double", SQL_DOUBLE, {"2.25", "-1e+300", NULL_TEXT}},
        {"c_string", SQL_VARCHAR, {"hello", "", NULL_TEXT}},
        // Text rows cannot tell a value of the four letters NULL from a NULL.
        {"c_varchar", SQL_VARCHAR, {NULL_TEXT, "", NULL_TEXT}},
        {"c_char", SQL_VARCHAR, {"abc", "x", NULL_TEXT}},
        {"c_decimal", SQL_DECIMAL, {"123.4500", "-0.0100", NULL_TEXT}},
        {"c_date", SQL_VARCHAR, {"2024-02-29", "1970-01-01", NULL_TEXT}},
        {"c_timestamp", SQL_TYPE_TIMESTAMP, {"2024-02-29 13:45:30.123000", "1970-01-01 00:00:00", NULL_TEXT}},
        {"c_binary", SQL_VARBINARY, {"62696E", "", NULL_TEXT}},
    };
    ExecDirect("select * from alltypes");
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
    ASSERT_EQ(static_cast<SQLSMALLINT>(cases.size()), count);
    for (SQLUSMALLINT c = 1; c <= count; ++c)
    {
        SQLCHAR name[64] = {0};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLDescribeCol(m_statement, c, name, sizeof(name), &nameLength, &type,
                                                 &size, &digits, &nullable)));
        EXPECT_EQ(cases[c - 1].m_name, std::string(reinterpret_cast<char*>(name)));
        EXPECT_EQ(cases[c - 1].m_sqlType, type) << cases[c - 1].m_name;
    }
    for (size_t row = 0; row < 3; ++row)
    {
        ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        for (SQLUSMALLINT c = 1; c <= count; ++c)
        {
            EXPECT_EQ(cases[c - 1].m_text[row], CharData(c)) << cases[c - 1].m_name << " row " << row + 1;
        }
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

// Each column of the first and the last row read into its default C type.
TEST_F(ZevoServer1DriverManagerTest, EveryZevoTypeComesBackInItsDefaultCType)
{
    Connect("DefaultStringColumnLength=300;BinaryColumnLength=99;DecimalColumnScale=6;");
    ExecDirect("select * from alltypes");
    std::vector<std::string> expected = AllTypesFirstRowInDefaultCTypes();
    // Text rows cannot tell a value of the four letters NULL from a NULL.
    expected[8] = NULL_TEXT;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    for (SQLUSMALLINT c = 1; c <= expected.size(); ++c)
    {
        std::string got;
        const SQLLEN length = DefaultCData(c, got);
        if (expected[c - 1] == NULL_TEXT)
        {
            EXPECT_EQ(SQL_NULL_DATA, length) << "column " << c;
            continue;
        }
        EXPECT_EQ(static_cast<SQLLEN>(expected[c - 1].size()), length) << "column " << c;
        EXPECT_EQ(expected[c - 1], got) << "column " << c;
    }
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
    for (SQLUSMALLINT c = 1; c <= expected.size(); ++c)
    {
        std::string got;
        EXPECT_EQ(SQL_NULL_DATA, DefaultCData(c, got)) << "column " << c;
    }
}

TEST_F(ZevoServer1DriverManagerTest, TheServersExceptionIsTheErrorText)
{
    Connect();
    EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)"select * from nowhere", SQL_NTS));
    EXPECT_EQ("HY000", State());
    EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement),
                HasSubstr("Error from the Zevo server: no such table: nowhere"));
}

// The server may have moved past the rows of the lost reply: the query is not run again for them.
TEST_F(ZevoServer1DriverManagerTest, ADropBeforeTheFirstBlockFailsTheFetchAndRunsNothingAgain)
{
    Connect("RowsFetchedPerBlock=4;");
    m_server.WriteScript(R"({"faults": [{"method": "fetchN", "action": "drop", "times": 1}]})");
    ExecDirect("select n from numbers");
    EXPECT_EQ(-1, CountRows());
    EXPECT_EQ(1u, CountRecorded("execute:select n from numbers"));
    // The next statement reconnects.
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect("select n from numbers");
    EXPECT_EQ(10, CountRows()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
}

TEST_F(ZevoServer1DriverManagerTest, ADropAfterTheFirstBlockGives08S01AfterItsRows)
{
    Connect("RowsFetchedPerBlock=4;");
    m_server.WriteScript(R"({"faults": [{"method": "fetchN", "action": "drop", "after": 1}]})");
    ExecDirect("select n from numbers");
    int rows = 0;
    SQLRETURN result;
    while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
    {
        ++rows;
    }
    EXPECT_EQ(4, rows);
    EXPECT_EQ(SQL_ERROR, result);
    // A lost connection, in the transport's words: not an error the server reported.
    EXPECT_EQ("08S01", State());
    EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), Not(HasSubstr("Error from the Zevo server")));
    EXPECT_EQ(1u, CountRecorded("execute:select n from numbers"));
}

// The server runs the statement and its reply is lost: sent once whatever its first word, the
// row written once, and the next statement works on a new connection.
TEST_F(ZevoServer1DriverManagerTest, AStatementWhoseReplyWasLostRanOnceAndIsNotSentAgain)
{
    const char* const statements[] = {"with q as (select 21 as n) insert into numbers select n from q",
                                      "insert into numbers values (22)"};
    Connect();
    for (const char* statement : statements)
    {
        SCOPED_TRACE(statement);
        m_server.WriteScript(std::string(R"({"faults": [{"method": "execute", "match": ")") + statement +
                             R"(", "action": "lose_reply"}]})");
        m_server.ClearRecords();
        EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)statement, SQL_NTS));
        EXPECT_EQ("08S01", State());
        EXPECT_EQ(1u, CountRecorded(std::string("execute:") + statement));
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
    m_server.WriteScript("{}");
    ExecDirect("select count(*) from numbers where n in (21, 22)");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("2", CharData(1));
}

TEST_F(ZevoServer1DriverManagerTest, AStatementThatMayHaveRunIsNotSentAgain)
{
    Connect();
    m_server.WriteScript(R"({"faults": [{"method": "execute", "match": "insert", "action": "drop"}]})");
    EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)"insert into numbers values (11)", SQL_NTS));
    EXPECT_EQ("08S01", State());
    EXPECT_EQ(1u, CountRecorded("execute:insert into numbers values (11)"));
}

// A reply the driver cannot read (a negative or huge row count, more rows than were asked for, a
// row longer than any reply may hold, garbage, a reply to another call) fails its call at once
// with 08S01 naming the reply, whatever the length fields claim; one that stops short fails when
// the server closes, or at the query time-out while it stays silent. The connection may then be
// out of step with its replies: it is dropped, the statement is not sent again, and the same
// statement handle's next statement, or the next catalog call, works on a new connection.
TEST_F(ZevoServer1DriverManagerTest, AMalformedReplyFailsItsCallAndTheNextRequestConnectsAnew)
{
    struct Case
    {
        const char* m_what;
        const char* m_method; // the call whose reply is broken
        std::string m_fault;  // the rest of the server's "malformed" fault
        const char* m_state;
        const char* m_words; // in the message; null for the transport's own words
    };
    // A whole execute reply (strict header, name, sequence number, an empty result).
    const std::string executeReply = "8001000200000007"
                                     "65786563757465"
                                     "00000000"
                                     "00";
    // A call of fetchN (message type 1), as a server would never send.
    const std::string fetchNCall = "8001000100000006"
                                   "66657463684e"
                                   "00000000"
                                   "0800010000000400";
    const std::vector<Case> cases = {
        {"a negative row count", "fetchN", R"("reply": "count", "value": -1)", "08S01",
         "The Zevo server's fetchN reply could not be read"},
        {"a row count of 2^31-1", "fetchN", R"("reply": "count", "value": 2147483647)", "08S01",
         "The Zevo server's fetchN reply could not be read"},
        {"one row more than asked for", "fetchN", R"("reply": "count", "value": 5)", "08S01",
         "at most 4 were asked for"},
        // A length past what the driver reads of one value: too large, whether or not it is true.
        {"a row of 2^31-1 bytes", "fetchN", R"("reply": "string_length", "value": 2147483647)", "08S01",
         "The Zevo server's fetchN reply is larger than the driver reads"},
        {"garbage for rows", "fetchN", R"("reply": "garbage")", "08S01",
         "The Zevo server's fetchN reply could not be read"},
        {"an execute reply for rows", "fetchN", R"("reply": "garbage", "hex": ")" + executeReply + "\"",
         "08S01", "where the reply to fetchN was awaited"},
        {"a call for rows", "fetchN", R"("reply": "garbage", "hex": ")" + fetchNCall + "\"", "08S01",
         "a message of type 1 where the reply to fetchN was awaited"},
        {"garbage for the statement", "execute", R"("reply": "garbage")", "08S01",
         "The Zevo server's execute reply could not be read"},
        {"garbage for the columns", "getSchema", R"("reply": "garbage")", "08S01",
         "The Zevo server's getSchema reply could not be read"},
        {"a row longer than what came, then the close", "fetchN",
         R"("reply": "string_length", "value": 1000, "close": true)", "08S01", nullptr},
        {"a row longer than what came, then silence", "fetchN", R"("reply": "string_length", "value": 1000)",
         "HYT00", "query time-out"},
    };
    Connect("RowsFetchedPerBlock=4;");
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(3), 0));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        const std::string query = std::string("select n from numbers -- ") + c.m_what;
        m_server.WriteScript(std::string(R"({"faults": [{"method": ")") + c.m_method + R"(", "match": "-- )" +
                             c.m_what + R"(", "action": "malformed", )" + c.m_fault + "}]}");
        m_server.ClearRecords();
        std::string failure;
        int rows = -1;
        ZevoDriverManager::RunBounded(
            c.m_what,
            [&]
            {
                if (SQL_SUCCEEDED(SQLExecDirect(m_statement, (SQLCHAR*)query.c_str(), SQL_NTS)))
                {
                    rows = CountRows();
                }
                failure = (rows < 0) ? Diagnostic(SQL_HANDLE_STMT, m_statement) : "none";
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
        EXPECT_EQ(-1, rows) << "the broken reply was taken for rows";
        EXPECT_EQ(c.m_state, failure.substr(0, 5)) << failure;
        if (c.m_words != nullptr)
        {
            EXPECT_THAT(failure, HasSubstr(c.m_words));
        }
        EXPECT_THAT(failure, Not(HasSubstr("Error from the Zevo server")));
        EXPECT_EQ(1u, CountRecorded("MalformedReply")) << "the fault did not apply";
        EXPECT_EQ(1u, CountRecorded("execute:" + query)) << "the statement was sent again";

        m_server.WriteScript("{}");
        ZevoDriverManager::RunBounded(
            "the next statement",
            [&]
            {
                ExecDirect("select n from numbers");
                EXPECT_EQ(10, CountRows()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
    }
}

// The connection's own client (catalog calls) drops a connection whose reply it could not read,
// and the next catalog call works on a new one.
TEST_F(ZevoServer1DriverManagerTest, AMalformedCatalogReplyFailsTheCallAndTheNextOneWorks)
{
    Connect();
    const auto tables = [&](std::string& out_failure)
    {
        int rows = 0;
        ZevoDriverManager::RunBounded(
            "SQLTables",
            [&]
            {
                rows = SQL_SUCCEEDED(SQLTables(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS, nullptr,
                                               0, nullptr, 0))
                           ? CountRows()
                           : -1;
                out_failure = (rows < 0) ? Diagnostic(SQL_HANDLE_STMT, m_statement) : "none";
                SQLFreeStmt(m_statement, SQL_CLOSE);
            },
            [&] { m_server.Stop(); });
        return rows;
    };
    for (const char* fault : {R"("reply": "count", "value": -1)", R"("reply": "garbage")"})
    {
        SCOPED_TRACE(fault);
        m_server.WriteScript(
            std::string(R"({"faults": [{"method": "get_all_tables", "action": "malformed", )") + fault +
            "}]}");
        std::string failure;
        EXPECT_EQ(-1, tables(failure));
        EXPECT_EQ("08S01", failure.substr(0, 5)) << failure;
        EXPECT_THAT(failure, HasSubstr("The Zevo server's get_all_tables reply could not be read"));
        m_server.WriteScript("{}");
        EXPECT_LT(0, tables(failure)) << failure;
    }
}

// A statement's connection applies the connection's server-side properties when it opens: a reply
// to one of those "set" statements that the driver cannot read fails the statement with 08S01
// naming the reply, before the statement is sent; the next statement opens a new connection.
TEST_F(ZevoServer1DriverManagerTest, AMalformedReplyToASettingFailsTheStatementBeforeItIsSent)
{
    Connect("SSP_zevo.x=1;");
    m_server.WriteScript(
        R"({"faults": [{"method": "execute", "match": "set zevo.x", "action": "malformed", "reply": "garbage"}]})");
    std::string failure;
    ZevoDriverManager::RunBounded(
        "a statement on a new connection",
        [&]
        {
            EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)"select n from numbers", SQL_NTS));
            failure = Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLFreeStmt(m_statement, SQL_CLOSE);
        },
        [&] { m_server.Stop(); });
    EXPECT_EQ("08S01", failure.substr(0, 5)) << failure;
    EXPECT_THAT(failure, HasSubstr("The Zevo server's execute reply could not be read"));
    EXPECT_EQ(1u, CountRecorded("MalformedReply")) << "the fault did not apply";
    EXPECT_EQ(0u, CountRecorded("execute:select n from numbers"));
    m_server.WriteScript("{}");
    ZevoDriverManager::RunBounded(
        "the next statement",
        [&]
        {
            ExecDirect("select n from numbers");
            EXPECT_EQ(10, CountRows()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        },
        [&] { m_server.Stop(); });
}
