// Statements the translated road sends to the test ZevoServer2 as written (the engine cannot take
// them), through unixODBC, checked by what the server's request log shows was sent: TOP is
// written as ZevoQL's LIMIT, a parameterised statement runs once and is described before
// execution without running, a WITH query reads its columns, double-quoted names arrive in
// ZevoQL's quotes, a failed metadata request is an error rather than a reason to fall back, and
// narrow text beyond the Basic Multilingual Plane arrives whole.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using ::testing::HasSubstr;
using ::testing::Not;

class TranslatedFallbackDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        Connect("UseNativeQuery=0;");
    }

    // A new connection after the server's script is replaced.
    void Reconnect(const std::string& in_script)
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        SQLDisconnect(m_connection);
        m_server.WriteScript(in_script);
        Connect("UseNativeQuery=0;");
    }

    void Prepare(const std::string& in_sql)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS))
            << in_sql << "\n"
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    // Binds 32-bit integers to the markers, in order; the values live in m_values.
    void BindIntegers(const std::vector<SQLINTEGER>& in_values)
    {
        m_values = in_values;
        for (size_t i = 0; i < m_values.size(); ++i)
        {
            ASSERT_EQ(SQL_SUCCESS,
                      SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                       SQL_C_SLONG, SQL_INTEGER, 0, 0, &m_values[i], 0, nullptr));
        }
    }

    SQLSMALLINT ColumnCount()
    {
        SQLSMALLINT count = -1;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return count;
    }

    // The name and SQL type of a result column, as "name:type".
    std::string Described(SQLUSMALLINT in_column)
    {
        SQLCHAR name[128] = {0};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        const SQLRETURN result = SQLDescribeCol(m_statement, in_column, name, sizeof(name), &nameLength,
                                                &type, &size, &digits, &nullable);
        EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return SQL_SUCCEEDED(result) ? std::string(reinterpret_cast<char*>(name)) + ":" + std::to_string(type)
                                     : "<" + State() + ">";
    }

    std::vector<SQLINTEGER> m_values;
};

// TOP n is ZevoQL's LIMIT n at the end of its query block, however the statement reaches the
// server: executed, described before execution, in a subquery, and with a marker as the count.
TEST_F(TranslatedFallbackDriverManagerTest, TopIsWrittenAsLimitInTextSentAsWritten)
{
    struct TopCase
    {
        const char* m_sql;
        std::vector<SQLINTEGER> m_values;
        std::vector<std::string> m_rows;
        const char* m_sent;
    };
    const std::vector<TopCase> cases = {
        {"SELECT TOP 2 n, CASE WHEN n > 3 THEN 'big' ELSE 'small' END AS k FROM numbers ORDER BY n",
         {},
         {"1|small", "2|small"},
         "SELECT n, CASE WHEN n > 3 THEN 'big' ELSE 'small' END AS k FROM numbers ORDER BY n LIMIT 2"},
        {"SELECT DISTINCT TOP 3 n, COALESCE(n, 0) FROM numbers WHERE n > ? ORDER BY n DESC",
         {4},
         {"10|10", "9|9", "8|8"},
         "SELECT DISTINCT n, COALESCE(n, 0) FROM numbers WHERE n > 4 ORDER BY n DESC LIMIT 3"},
        {"SELECT t.n, CASE WHEN t.n > 5 THEN 'big' ELSE 'small' END FROM (SELECT TOP 2 n FROM numbers ORDER "
         "BY n "
         "DESC) t ORDER BY t.n",
         {},
         {"9|big", "10|big"},
         "SELECT t.n, CASE WHEN t.n > 5 THEN 'big' ELSE 'small' END FROM (SELECT n FROM numbers ORDER BY n "
         "DESC "
         "LIMIT 2) t ORDER BY t.n"},
        // The count's marker moves to the end, and still takes the first value bound.
        {"SELECT TOP ? n, CASE WHEN n > ? THEN 'big' ELSE 'small' END FROM numbers WHERE n < ? ORDER BY n",
         {3, 1, 9},
         {"1|small", "2|big", "3|big"},
         "SELECT n, CASE WHEN n > 1 THEN 'big' ELSE 'small' END FROM numbers WHERE n < 9 ORDER BY n LIMIT 3"},
    };
    for (const TopCase& c : cases)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        m_server.ClearRecords();
        Prepare(c.m_sql);
        BindIntegers(c.m_values);
        // Described before it runs (without markers, by running it): no TOP there either.
        EXPECT_EQ(2, ColumnCount()) << c.m_sql;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << c.m_sql << "\n"
                                                            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(c.m_rows, JoinedRows(2)) << c.m_sql;
        std::vector<std::string> runs;
        for (const std::string& statement : Statements())
        {
            EXPECT_THAT(statement, Not(HasSubstr("TOP"))) << c.m_sql;
            if (!::testing::Matches(::testing::EndsWith(" LIMIT 0"))(statement))
            {
                runs.push_back(statement);
            }
        }
        EXPECT_THAT(runs, ::testing::ElementsAre(c.m_sent)) << c.m_sql;
    }
}

// A parameterised statement sent as written runs once, at SQLExecute. Prepared, nothing is sent;
// its columns asked for before execution come from a text that returns no rows; a statement
// that writes is never sent to be described.
TEST_F(TranslatedFallbackDriverManagerTest, AParameterisedStatementRunsOnceAtExecution)
{
    const std::string sql =
        "SELECT n, CASE WHEN n > ? THEN 'big' ELSE 'small' END AS k FROM numbers WHERE n < ?";
    Prepare(sql);
    EXPECT_THAT(Statements(), ::testing::IsEmpty()) << "sent at SQLPrepare";
    BindIntegers({2, 4});
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ((std::vector<std::string>{"1|small", "2|small", "3|big"}), JoinedRows(2));
    EXPECT_THAT(Statements(),
                ::testing::ElementsAre(
                    "SELECT n, CASE WHEN n > 2 THEN 'big' ELSE 'small' END AS k FROM numbers WHERE n < 4"));

    // Described before execution: the text with NULL values, wrapped so that no row comes back.
    SQLFreeStmt(m_statement, SQL_CLOSE);
    Prepare(sql);
    m_server.ClearRecords();
    ASSERT_EQ(2, ColumnCount());
    EXPECT_EQ("k:12", Described(2));
    const std::vector<std::string> describing = Statements();
    ASSERT_EQ(1u, describing.size());
    EXPECT_THAT(describing[0], HasSubstr("LIMIT 0"));
    EXPECT_THAT(describing[0], HasSubstr("n > NULL"));
    m_server.ClearRecords();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ((std::vector<std::string>{"1|small", "2|small", "3|big"}), JoinedRows(2));
    EXPECT_EQ(1u, Statements().size());

    // A statement that writes is not run to learn that it has no columns.
    SQLFreeStmt(m_statement, SQL_CLOSE);
    SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
    Prepare("INSERT OVERWRITE TABLE sample SELECT id, name FROM sample WHERE id = ?");
    m_server.ClearRecords();
    EXPECT_EQ(0, ColumnCount());
    EXPECT_THAT(Statements(), ::testing::IsEmpty());
}

// A WITH query with a marker is a query: its columns read after execution and before it.
TEST_F(TranslatedFallbackDriverManagerTest, AParameterisedWithQueryReadsItsColumns)
{
    const std::string sql = "WITH x AS (SELECT n FROM numbers WHERE n > ?) SELECT COUNT(*) AS c FROM x";
    Prepare(sql);
    BindIntegers({2});
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    ASSERT_EQ(1, ColumnCount());
    EXPECT_THAT(Described(1), ::testing::StartsWith("c:"));
    EXPECT_EQ((std::vector<std::string>{"8"}), JoinedRows(1));

    SQLFreeStmt(m_statement, SQL_CLOSE);
    SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
    Prepare(sql);
    BindIntegers({2});
    ASSERT_EQ(1, ColumnCount());
    EXPECT_THAT(Described(1), ::testing::StartsWith("c:"));
    m_server.ClearRecords();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ((std::vector<std::string>{"8"}), JoinedRows(1));
    EXPECT_THAT(
        Statements(),
        ::testing::ElementsAre("WITH x AS (SELECT n FROM numbers WHERE n > 2) SELECT COUNT(*) AS c FROM x"));
}

// SQL_IDENTIFIER_QUOTE_CHAR is '"' on this road: names quoted so reach the server in backquotes,
// a backquote inside one doubled; string literals keep their double quotes.
TEST_F(TranslatedFallbackDriverManagerTest, DoubleQuotedNamesArriveInZevoQLQuotes)
{
    SQLCHAR quote[4] = {0};
    SQLSMALLINT length = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLGetInfo(m_connection, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof(quote), &length));
    ASSERT_STREQ("\"", reinterpret_cast<char*>(quote));

    ExecDirect("CREATE TABLE \"rc_q\" (\"k\" INT, \"s\" varchar(255))");
    EXPECT_THAT(Statements(), ::testing::Each(Not(HasSubstr("\""))));
    m_server.ClearRecords();
    ExecDirect("DROP TABLE \"rc_q\"");
    EXPECT_THAT(Statements(), ::testing::Each(Not(HasSubstr("\""))));

    m_server.ClearRecords();
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect(
        "SELECT \"n\" AS \"a`b\", CASE WHEN \"n\" > 9 THEN 'x\"y' ELSE 'z' END AS \"say \"\"hi\"\"\" FROM "
        "\"numbers\" WHERE \"n\" > 8");
    EXPECT_THAT(Described(1), ::testing::StartsWith("a`b:"));
    EXPECT_EQ("say \"hi\":12", Described(2));
    EXPECT_EQ((std::vector<std::string>{"9|z", "10|x\"y"}), JoinedRows(2));
    EXPECT_THAT(Statements(),
                ::testing::ElementsAre("SELECT `n` AS `a``b`, CASE WHEN `n` > 9 THEN 'x\\\"y' ELSE "
                                       "'z' END AS `say \"hi\"` FROM `numbers` WHERE `n` > 8"));
}

// The server's answer to the metadata request is its own error, reported with its SQLSTATE; the
// statement does not go to the server as written instead. The faults last, so that the client's
// own retry meets them too.
TEST_F(TranslatedFallbackDriverManagerTest, AFailedMetadataRequestIsReportedNotFallenBackFrom)
{
    struct FaultCase
    {
        const char* m_fault;
        const char* m_state;
    };
    const std::vector<FaultCase> cases = {
        {R"({"method": "GetColumns", "action": "status", "status_code": 3, "error_message": "metastore down",
             "sql_state": "HY000", "times": 100})",
         "HY000"},
        {R"({"method": "GetColumns", "action": "drop", "times": 100})", "08S01"},
    };
    const std::string sql =
        "SELECT c_date, c_int / 2 AS half, c_decimal FROM alltypes WHERE c_int IS NOT NULL";
    for (const FaultCase& c : cases)
    {
        Reconnect(std::string(R"({"faults": [)") + c.m_fault + "]}");
        EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS)) << c.m_fault;
        EXPECT_EQ(c.m_state, State()) << c.m_fault << "\n" << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_THAT(Statements(), ::testing::IsEmpty()) << c.m_fault;
    }
    // Once the server answers, the statement takes the translated road and reads its types.
    Reconnect("{}");
    ExecDirect(sql);
    EXPECT_EQ("c_date:93", Described(1));
    EXPECT_EQ((std::vector<std::string>{"2024-02-29 00:00:00", "1970-01-01 00:00:00"}), JoinedRows(1));
}

// Narrow statement text is UTF-8 whole: a character beyond the Basic Multilingual Plane arrives
// as its four bytes on the translated road and on text sent as written. The connection is made
// with the narrow functions, as a narrow application makes it, so that the driver manager hands
// the driver the narrow text itself.
TEST_F(TranslatedFallbackDriverManagerTest, NarrowTextBeyondTheBasicPlaneArrivesWhole)
{
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    SQLDisconnect(m_connection);
    const std::string text =
        "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) +
        ";UseNativeQuery=0;";
    ASSERT_TRUE(SQL_SUCCEEDED(SQLDriverConnect(m_connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS,
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        << Diagnostic(SQL_HANDLE_DBC, m_connection);
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    const std::string face = "\xF0\x9F\x98\x80";
    const std::vector<std::string> statements = {
        "SELECT '" + face + "' AS e FROM numbers WHERE n = 1",
        "SELECT CASE WHEN n = 1 THEN '" + face + "' ELSE 'x' END AS e FROM numbers WHERE n = 1",
    };
    for (const std::string& sql : statements)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        m_server.ClearRecords();
        ExecDirect(sql);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << sql;
        SQLWCHAR wide[8] = {0};
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_WCHAR, wide, sizeof(wide), &indicator))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(4, indicator) << sql;
        EXPECT_EQ(0xD83D, wide[0]);
        EXPECT_EQ(0xDE00, wide[1]);
        const std::vector<std::string> sent = Statements();
        ASSERT_EQ(1u, sent.size());
        EXPECT_THAT(sent[0], HasSubstr("'" + face + "'")) << sql;
    }
}
} // namespace
