// Facts an application reads from the driver and trusts, through unixODBC against the test
// ZevoServer2, each test with the rule it checks.
#include "ShellCommand.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace
{
using ZevoDriverManager::U;
using ZevoDriverManager::ZevoDriverManagerFixture;

class ZevoFactsTest : public ZevoDriverManagerFixture
{
protected:
    // A statement of its own on the connection.
    SQLHSTMT NewStatement()
    {
        SQLHSTMT statement = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        return statement;
    }
};

// The environment table is the SQL engine's, whose literals keep their fractional seconds. ODBC:
// the decimal digits of a type with seconds are its fractional-second digits, narrow and wide.
TEST_F(ZevoFactsTest, DecimalDigitsOfATypeWithSecondsAreItsFractionalSecondDigits)
{
    struct Case
    {
        const char* m_literal;
        SQLSMALLINT m_type;
        SQLULEN m_size; // 0: not looked at
        SQLSMALLINT m_digits;
    };
    const Case cases[] = {
        {"TIME '10:11:12.500'", SQL_TYPE_TIME, 12, 3},
        {"{t '10:11:12'}", SQL_TYPE_TIME, 8, 0},
        {"TIMESTAMP '2024-01-01 10:11:12.500'", SQL_TYPE_TIMESTAMP, 23, 3},
        {"{ts '2024-01-01 10:11:12'}", SQL_TYPE_TIMESTAMP, 19, 0},
        {"12.5", SQL_DECIMAL, 3, 1},
        {"INTERVAL '12.25' SECOND(2, 2)", SQL_INTERVAL_SECOND, 5, 2},
        {"INTERVAL '1:02.5' MINUTE TO SECOND(1)", SQL_INTERVAL_MINUTE_TO_SECOND, 0, 1},
    };
    Connect("UseNativeQuery=0;");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_literal);
        const std::string sql = std::string("SELECT ") + c.m_literal + " FROM ZEVO_SYSTEM.ZEVO_SYSTEM";
        ExecDirect(sql);
        for (const bool isWide : {false, true})
        {
            SCOPED_TRACE(isWide ? "wide" : "narrow");
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = -1;
            SQLSMALLINT nullable = 0;
            SQLSMALLINT nameLength = 0;
            const SQLRETURN result = isWide ? SQLDescribeColW(m_statement, 1, nullptr, 0, &nameLength, &type,
                                                              &size, &digits, &nullable)
                                            : SQLDescribeCol(m_statement, 1, nullptr, 0, &nameLength, &type,
                                                             &size, &digits, &nullable);
            ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_EQ(c.m_type, type);
            if (0 != c.m_size)
            {
                EXPECT_EQ(c.m_size, size);
            }
            EXPECT_EQ(c.m_digits, digits);
        }
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
}

// Text read as a floating-point number is the nearest one the C type holds, a subnormal one too,
// without a warning; only a magnitude beyond the type's range is 22003. Read from a text column
// and written from a text bound to a DOUBLE marker, narrow and wide.
TEST_F(ZevoFactsTest, TextBecomesTheNearestFloatingPointNumberSubnormalsKept)
{
    struct Case
    {
        const char* m_text;
        SQLSMALLINT m_cType;
        double m_expected;   // read as the C type, then widened
        const char* m_state; // "" for SQL_SUCCESS
    };
    const Case cases[] = {
        {"1e-310", SQL_C_DOUBLE, 1e-310, ""},
        {"-2.2250738585072011e-308", SQL_C_DOUBLE, -2.2250738585072011e-308, ""},
        {"4.9406564584124654e-324", SQL_C_DOUBLE, std::numeric_limits<double>::denorm_min(), ""},
        {"1e-400", SQL_C_DOUBLE, 0.0, ""},
        {"1e309", SQL_C_DOUBLE, 0.0, "22003"},
        {"1e-40", SQL_C_FLOAT, static_cast<double>(1e-40f), ""},
        {"1e-46", SQL_C_FLOAT, 0.0, ""},
        {"1e39", SQL_C_FLOAT, 0.0, "22003"},
    };
    Connect("UseNativeQuery=0;");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_text);
        for (const bool isWide : {false, true})
        {
            SCOPED_TRACE(isWide ? "wide" : "narrow");
            const std::string sql = std::string("SELECT '") + c.m_text + "'";
            std::u16string wide = U(sql);
            ASSERT_EQ(SQL_SUCCESS,
                      isWide ? SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(wide.data()), SQL_NTS)
                             : SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            double asDouble = -1;
            float asFloat = -1;
            SQLLEN indicator = 0;
            const SQLRETURN result = (SQL_C_DOUBLE == c.m_cType)
                                         ? SQLGetData(m_statement, 1, SQL_C_DOUBLE, &asDouble, 0, &indicator)
                                         : SQLGetData(m_statement, 1, SQL_C_FLOAT, &asFloat, 0, &indicator);
            const double value = (SQL_C_DOUBLE == c.m_cType) ? asDouble : static_cast<double>(asFloat);
            if ('\0' == c.m_state[0])
            {
                EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                EXPECT_EQ(c.m_expected, value);
            }
            else
            {
                EXPECT_EQ(SQL_ERROR, result);
                EXPECT_EQ(c.m_state, State());
            }
            SQLFreeStmt(m_statement, SQL_CLOSE);
        }
    }
    // The other direction: a text bound to a DOUBLE marker goes as the nearest double.
    for (const Case& c : cases)
    {
        if (SQL_C_DOUBLE != c.m_cType)
        {
            continue;
        }
        SCOPED_TRACE(std::string("bound ") + c.m_text);
        SQLLEN length = SQL_NTS;
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_DOUBLE, 15,
                                                0, const_cast<char*>(c.m_text), 0, &length));
        const SQLRETURN executed = SQLExecDirect(m_statement, (SQLCHAR*)"SELECT ? + 0", SQL_NTS);
        if ('\0' != c.m_state[0])
        {
            EXPECT_EQ(SQL_ERROR, executed);
            EXPECT_EQ(c.m_state, State());
            SQLFreeStmt(m_statement, SQL_CLOSE);
            continue;
        }
        ASSERT_EQ(SQL_SUCCESS, executed) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        double value = -1;
        SQLLEN indicator = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_DOUBLE, &value, 0, &indicator));
        EXPECT_EQ(c.m_expected, value);
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
    SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
}

// ODBC's SQLSetConnectOption: a statement option set on the connection is set on the statements
// it has and is the default of every statement allocated later, whether set with
// SQLSetConnectAttr or SQLSetConnectOption (which unixODBC maps to it).
TEST_F(ZevoFactsTest, StatementOptionsSetOnTheConnectionReachEveryStatementOfIt)
{
    struct Case
    {
        const char* m_name;
        SQLUSMALLINT m_option;
        SQLULEN m_value;
    };
    const Case cases[] = {
        {"SQL_MAX_ROWS", SQL_MAX_ROWS, 7},
        {"SQL_QUERY_TIMEOUT", SQL_QUERY_TIMEOUT, 11},
        {"SQL_MAX_LENGTH", SQL_MAX_LENGTH, 300},
        {"SQL_BIND_TYPE", SQL_BIND_TYPE, 24},
        {"SQL_NOSCAN", SQL_NOSCAN, SQL_NOSCAN_ON},
        {"SQL_RETRIEVE_DATA", SQL_RETRIEVE_DATA, SQL_RD_OFF},
        {"SQL_ROWSET_SIZE", SQL_ROWSET_SIZE, 4},
        {"SQL_CONCURRENCY", SQL_CONCURRENCY, SQL_CONCUR_READ_ONLY},
        {"SQL_CURSOR_TYPE", SQL_CURSOR_TYPE, SQL_CURSOR_FORWARD_ONLY},
    };
    for (const bool isOdbc2Call : {false, true})
    {
        SCOPED_TRACE(isOdbc2Call ? "SQLSetConnectOption" : "SQLSetConnectAttr");
        TearDown();
        SetUp();
        Connect("UseNativeQuery=0;");
        SQLHSTMT before = m_statement;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.m_name);
            const SQLRETURN set = isOdbc2Call ? SQLSetConnectOption(m_connection, c.m_option, c.m_value)
                                              : SQLSetConnectAttr(m_connection, c.m_option,
                                                                  reinterpret_cast<SQLPOINTER>(c.m_value), 0);
            ASSERT_EQ(SQL_SUCCESS, set) << Diagnostic(SQL_HANDLE_DBC, m_connection);
            SQLHSTMT after = NewStatement();
            for (SQLHSTMT statement : {before, after})
            {
                SCOPED_TRACE(statement == before ? "allocated before" : "allocated after");
                SQLULEN value = 12345;
                EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(statement, c.m_option, &value, 0, nullptr))
                    << Diagnostic(SQL_HANDLE_STMT, statement);
                EXPECT_EQ(c.m_value, value);
            }
            SQLFreeHandle(SQL_HANDLE_STMT, after);
        }
        // And the options act: a later statement's result stops at SQL_MAX_ROWS.
        SQLSetConnectAttr(m_connection, SQL_ATTR_ROW_BIND_TYPE,
                          reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
        SQLSetConnectAttr(m_connection, SQL_ROWSET_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
        SQLSetConnectAttr(m_connection, SQL_ATTR_RETRIEVE_DATA, reinterpret_cast<SQLPOINTER>(SQL_RD_ON), 0);
        SQLHSTMT later = NewStatement();
        ASSERT_EQ(SQL_SUCCESS, SQLExecDirect(later, (SQLCHAR*)"SELECT n FROM numbers", SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, later);
        int rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(later)))
        {
            ++rows;
        }
        EXPECT_EQ(7, rows);
        SQLFreeHandle(SQL_HANDLE_STMT, later);
    }
}

// SQLGetInfo answers values ODBC defines: one row count for the whole array (SQL_PARC_NO_BATCH)
// and a result set of each set of a SELECT (SQL_PAS_BATCH), as the driver gives them.
TEST_F(ZevoFactsTest, ParameterArrayFactsAreDefinedValuesThatDescribeTheDriver)
{
    Connect("UseNativeQuery=0;");
    SQLUINTEGER rowCounts = 99;
    SQLUINTEGER selects = 99;
    ASSERT_EQ(SQL_SUCCESS,
              SQLGetInfo(m_connection, SQL_PARAM_ARRAY_ROW_COUNTS, &rowCounts, sizeof(rowCounts), nullptr));
    ASSERT_EQ(SQL_SUCCESS,
              SQLGetInfo(m_connection, SQL_PARAM_ARRAY_SELECTS, &selects, sizeof(selects), nullptr));
    EXPECT_EQ(static_cast<SQLUINTEGER>(SQL_PARC_NO_BATCH), rowCounts);
    EXPECT_EQ(static_cast<SQLUINTEGER>(SQL_PAS_BATCH), selects);

    // A SELECT of three sets: a result set of each, in set order.
    SQLBIGINT values[3] = {2, 5, 9};
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                            values, 0, nullptr));
    ExecDirect("SELECT n FROM numbers WHERE n = ?");
    std::vector<std::string> results;
    do
    {
        std::string rows;
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            rows += CharData(1) + ";";
        }
        results.push_back(rows);
    } while (SQL_SUCCESS == SQLMoreResults(m_statement));
    EXPECT_EQ((std::vector<std::string>{"2;", "5;", "9;"}), results);
}

// The row counts that follow from SQL_PARC_NO_BATCH: an INSERT of several sets counts them all in
// one row count, which DBD::ODBC's native array execution (execute_array with
// odbc_array_operations) takes for the rows the whole array affected. An INSERT takes rows into a
// temporary table, so the WebHDFS service runs beside the server.
class ZevoArrayClientTest : public ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        ZevoDriverManagerFixture::SetUp();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TEST_F(ZevoArrayClientTest, AnInsertOfSeveralSetsCountsThemAllInOneRowCount)
{
    Connect("UseNativeQuery=0;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()));
    ExecDirect("CREATE TABLE \"#sets\" (a INTEGER)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    SQLINTEGER values[3] = {1, 2, 3};
    SQLUSMALLINT statuses[3] = {99, 99, 99};
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAM_STATUS_PTR, statuses, 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            values, 0, nullptr));
    ExecDirect("INSERT INTO \"#sets\" VALUES (?)");
    SQLLEN count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLRowCount(m_statement, &count));
    EXPECT_EQ(3, count);
    EXPECT_EQ(SQL_NO_DATA, SQLMoreResults(m_statement));
    EXPECT_EQ((std::vector<SQLUSMALLINT>{SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS}),
              (std::vector<SQLUSMALLINT>{statuses[0], statuses[1], statuses[2]}));
}

TEST_F(ZevoArrayClientTest, DbdOdbcNativeArrayInsertCountsEverySet)
{
    if (0 != RunShellCommand("perl -MDBD::ODBC -e 1 >/dev/null 2>&1").m_status)
    {
        GTEST_SKIP() << "DBD::ODBC is not installed";
    }
    const std::string script = m_configuration->Folder() + "/array.pl";
    std::ofstream(script) << "use strict; use DBI;\n"
                             "my $dbh = DBI->connect(\"dbi:ODBC:$ARGV[0]\", '', '',\n"
                             "    {RaiseError => 1, PrintError => 0, odbc_array_operations => 1});\n"
                             "$dbh->do('CREATE TABLE \"#arr\" (a INTEGER, b VARCHAR(10))');\n"
                             "my $sth = $dbh->prepare('INSERT INTO \"#arr\" VALUES (?, ?)');\n"
                             "my @status;\n"
                             "my ($tuples, $total) = $sth->execute_array({ArrayTupleStatus => \\@status},\n"
                             "    [1 .. 5], [qw(a b c d e)]);\n"
                             "my ($count) = $dbh->selectrow_array('SELECT COUNT(*) FROM \"#arr\"');\n"
                             "print \"tuples $tuples affected $total rows $count\\n\";\n";
    const std::string connection =
        "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) +
        ";UseNativeQuery=0;WebHDFSHost=127.0.0.1;" + "WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort());
    const ShellCommandRun run = RunShellCommand(std::string(ZEVO_SANITIZER_PRELOAD) + " timeout 120 perl " +
                                                script + " '" + connection + "' 2>&1");
    EXPECT_EQ(0, run.m_status) << run.m_output;
    EXPECT_NE(std::string::npos, run.m_output.find("tuples 5 affected 5 rows 5")) << run.m_output;
}
} // namespace
