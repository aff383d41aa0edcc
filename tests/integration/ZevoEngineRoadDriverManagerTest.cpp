// The SQL engine over Zevo tables through unixODBC against the test ZevoServer2 (UseNativeQuery=0):
// a statement may read any number of Zevo-backed tables (self-joins, correlated subqueries, a
// server table beside the environment table) and two statements of one connection may be read
// alternately, each result reading its own rows; every execution of a prepared statement reads its
// rows anew; a statement without a known row count answers -1. Every call that could hang runs
// with a bound.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <gmock/gmock.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
using EngineRoadRows = std::vector<std::string>;

// One environment row as the driver lists it.
struct EngineRoadEnvRow
{
    std::string m_key;
    std::string m_value;
};

class ZevoEngineRoadDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Blocks of two rows, so that the reads of two tables take turns on the connection many times.
    void ConnectEngineRoad()
    {
        Connect("UseNativeQuery=0;RowsFetchedPerBlock=2;SSP_ring.a=ring.b;SSP_ring.b=ring.c;"
                "SSP_ring.c=end;SSP_ring.d=ring.a;");
    }

    // Every row of the statement's current result, its columns joined by "|", sorted.
    static EngineRoadRows SortedRows(SQLHSTMT in_statement)
    {
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(in_statement, &count));
        EngineRoadRows rows;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(in_statement)))
        {
            rows.push_back(RowText(in_statement, count));
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, in_statement);
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Fetches the two statements' results in turn, a row of each at a time, until both end: each
    // row's text (its first in_count columns) goes to its statement's list, unsorted.
    static void FetchInTurn(SQLHSTMT in_first, SQLSMALLINT in_firstCount, EngineRoadRows& io_first,
                            SQLHSTMT in_second, SQLSMALLINT in_secondCount, EngineRoadRows& io_second)
    {
        bool firstDone = false;
        bool secondDone = false;
        while (!firstDone || !secondDone)
        {
            if (!firstDone && !(firstDone = !SQL_SUCCEEDED(SQLFetch(in_first))))
            {
                io_first.push_back(RowText(in_first, in_firstCount));
            }
            if (!secondDone && !(secondDone = !SQL_SUCCEEDED(SQLFetch(in_second))))
            {
                io_second.push_back(RowText(in_second, in_secondCount));
            }
        }
    }

    static std::string RowText(SQLHSTMT in_statement, SQLSMALLINT in_count)
    {
        std::string text;
        for (SQLUSMALLINT c = 1; c <= in_count; ++c)
        {
            char buffer[512] = {0};
            SQLLEN indicator = 0;
            const SQLRETURN result =
                SQLGetData(in_statement, c, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
            EXPECT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, in_statement);
            text += (c > 1 ? "|" : "");
            text += (indicator == SQL_NULL_DATA) ? ZevoDriverManager::NULL_TEXT : buffer;
        }
        return text;
    }

    // The environment rows the driver lists, read once by a plain query.
    std::vector<EngineRoadEnvRow> EnvironmentRows()
    {
        std::vector<EngineRoadEnvRow> rows;
        ZevoDriverManager::RunBounded(
            "listing the environment table",
            [&]
            {
                ExecDirect("SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM");
                for (const std::string& row : SortedRows(m_statement))
                {
                    const size_t bar = row.find('|');
                    rows.push_back({row.substr(0, bar), row.substr(bar + 1)});
                }
                SQLCloseCursor(m_statement);
            },
            [&] { m_server.Stop(); });
        return rows;
    }

    // The rows of the prepared statement's execution, with a bound.
    EngineRoadRows ExecutePrepared(SQLHSTMT in_statement, const std::string& in_what)
    {
        EngineRoadRows rows;
        ZevoDriverManager::RunBounded(
            in_what,
            [&]
            {
                const SQLRETURN result = SQLExecute(in_statement);
                ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, in_statement);
                rows = SortedRows(in_statement);
                SQLCloseCursor(in_statement);
            },
            [&] { m_server.Stop(); });
        return rows;
    }
};

// The statements that read a Zevo-backed table more than once, or two of them, each prepared once
// and executed three times; the expected rows come from the listing of the environment table.
TEST_F(ZevoEngineRoadDriverManagerTest, StatementsReadingSeveralZevoTablesGiveTheirRowsAtEveryExecution)
{
    ConnectEngineRoad();
    const std::vector<EngineRoadEnvRow> env = EnvironmentRows();
    ASSERT_GE(env.size(), 6u);
    std::map<std::string, int> keys;
    for (const EngineRoadEnvRow& row : env)
    {
        ++keys[row.m_key];
    }
    ASSERT_EQ(1, keys["ring.a"]);

    EngineRoadRows selfJoin;
    EngineRoadRows exists;
    EngineRoadRows in;
    for (const EngineRoadEnvRow& a : env)
    {
        for (const EngineRoadEnvRow& b : env)
        {
            if (a.m_value == b.m_key)
            {
                selfJoin.push_back(a.m_key + "|" + b.m_key);
            }
        }
        if (keys.count(a.m_value) != 0)
        {
            exists.push_back(a.m_key);
        }
        if (std::any_of(env.begin(), env.end(),
                        [&](const EngineRoadEnvRow& b) { return b.m_value == a.m_key; }))
        {
            in.push_back(a.m_key);
        }
    }
    std::sort(selfJoin.begin(), selfJoin.end());
    std::sort(exists.begin(), exists.end());
    std::sort(in.begin(), in.end());
    // The planted rows make every form non-trivial: ring.a to ring.b to ring.c, and ring.d to ring.a.
    ASSERT_EQ(3u, selfJoin.size());
    const std::string n = std::to_string(env.size());
    // The test server's table sample holds two rows.
    const std::string twice = std::to_string(2 * env.size());

    struct Case
    {
        const char* m_sql;
        EngineRoadRows m_rows;
    };
    const Case cases[] = {
        {"SELECT a.ENVKEY, b.ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM a JOIN ZEVO_SYSTEM.ZEVO_SYSTEM b "
         "ON a.ENVVALUE = b.ENVKEY",
         selfJoin},
        {"SELECT a.ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM a WHERE EXISTS (SELECT 1 FROM "
         "ZEVO_SYSTEM.ZEVO_SYSTEM b WHERE b.ENVKEY = a.ENVVALUE)",
         exists},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY IN (SELECT ENVVALUE FROM "
         "ZEVO_SYSTEM.ZEVO_SYSTEM)",
         in},
        {"SELECT COUNT(*) FROM ZEVO_SYSTEM.ZEVO_SYSTEM a, ZEVO_SYSTEM.ZEVO_SYSTEM b",
         {std::to_string(env.size() * env.size())}},
        {"SELECT COUNT(*) FROM ZEVO_SYSTEM.ZEVO_SYSTEM", {n}},
        {"SELECT COUNT(*) FROM sample b, ZEVO_SYSTEM.ZEVO_SYSTEM a", {twice}},
    };
    for (const Case& c : cases)
    {
        SQLHSTMT statement = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        bool prepared = false;
        ZevoDriverManager::RunBounded(
            std::string("preparing ") + c.m_sql,
            [&]
            {
                const SQLRETURN result = SQLPrepare(statement, (SQLCHAR*)c.m_sql, SQL_NTS);
                ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, statement);
                prepared = true;
            },
            [&] { m_server.Stop(); });
        for (int execution = 1; prepared && execution <= 3; ++execution)
        {
            EXPECT_EQ(c.m_rows, ExecutePrepared(statement, c.m_sql))
                << c.m_sql << " at execution " << execution;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
}

// Two statements of one connection, each reading Zevo-backed tables, fetched in turn row by row.
TEST_F(ZevoEngineRoadDriverManagerTest, TwoStatementsOfOneConnectionReadAlternately)
{
    ConnectEngineRoad();
    const std::vector<EngineRoadEnvRow> env = EnvironmentRows();
    ASSERT_FALSE(env.empty());
    SQLHSTMT other = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &other));
    EngineRoadRows first;
    EngineRoadRows second;
    ZevoDriverManager::RunBounded(
        "two statements read in turn",
        [&]
        {
            ExecDirect("SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM");
            const char* const join = "SELECT a.ENVKEY, b.ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM a, "
                                     "ZEVO_SYSTEM.ZEVO_SYSTEM b WHERE a.ENVKEY = b.ENVKEY";
            ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(other, (SQLCHAR*)join, SQL_NTS)))
                << Diagnostic(SQL_HANDLE_STMT, other);
            FetchInTurn(m_statement, 1, first, other, 2, second);
        },
        [&] { m_server.Stop(); });
    SQLFreeHandle(SQL_HANDLE_STMT, other);
    EngineRoadRows keys;
    EngineRoadRows pairs;
    for (const EngineRoadEnvRow& row : env)
    {
        keys.push_back(row.m_key);
        pairs.push_back(row.m_key + "|" + row.m_key);
    }
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(keys, first);
    EXPECT_EQ(pairs, second);
}

// A statement sent to Zevo that has no row count to tell answers -1, never the data store's
// unsigned "unknown".
TEST_F(ZevoEngineRoadDriverManagerTest, StatementsWithoutAKnownRowCountAnswerMinusOne)
{
    Connect("UseNativeQuery=1;");
    for (const char* sql :
         {"CREATE TABLE rowcounts (a INT)", "INSERT INTO rowcounts VALUES (1), (2)", "DROP TABLE rowcounts"})
    {
        ExecDirect(sql);
        SQLLEN count = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLRowCount(m_statement, &count)) << sql;
        EXPECT_EQ(-1, count) << sql;
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
}
// Temporary tables (the test WebHDFS service beside the server) on the engine road: a prepared
// INSERT from a temporary table copies its rows at every execution, and a temporary table read
// twice in one statement or beside the environment table counts every pair, at every execution.
class ZevoEngineRoadTemporaryTableTest : public ZevoEngineRoadDriverManagerTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        ZevoEngineRoadDriverManagerTest::SetUp();
        Connect("UseNativeQuery=0;RowsFetchedPerBlock=2;WebHDFSHost=127.0.0.1;WebHDFSPort=" +
                std::to_string(m_hdfs.NameNodePort()) + ExtraSettings());
    }

    // Keywords the connection string ends with.
    virtual std::string ExtraSettings() const { return ""; }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    // The statement prepared once, its row count or its rows at each of three executions.
    std::vector<std::string> ThreeExecutions(const std::string& in_sql, bool in_rowCount)
    {
        std::vector<std::string> outcomes;
        SQLHSTMT statement = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepare(statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS)))
                    << Diagnostic(SQL_HANDLE_STMT, statement);
                for (int execution = 0; execution < 3; ++execution)
                {
                    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(statement)))
                        << Diagnostic(SQL_HANDLE_STMT, statement);
                    SQLLEN count = 0;
                    if (in_rowCount)
                    {
                        EXPECT_EQ(SQL_SUCCESS, SQLRowCount(statement, &count));
                        outcomes.push_back(std::to_string(count));
                    }
                    else
                    {
                        const EngineRoadRows rows = SortedRows(statement);
                        outcomes.push_back(rows.empty() ? "" : rows.front());
                    }
                    SQLCloseCursor(statement);
                }
            },
            [&] { m_server.Stop(); });
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        return outcomes;
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TEST_F(ZevoEngineRoadTemporaryTableTest, TemporaryTablesAreReadAnewAtEveryExecution)
{
    ExecDirect("CREATE TABLE `#a` (n INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    for (const char* value : {"1", "2", "3"})
    {
        ExecDirect(std::string("INSERT INTO `#a` VALUES (") + value + ")");
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
    ExecDirect("CREATE TABLE `#b` (n INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    const size_t env = EnvironmentRows().size();
    ASSERT_GT(env, 0u);

    EXPECT_EQ((std::vector<std::string>{"3", "3", "3"}),
              ThreeExecutions("INSERT INTO `#b` SELECT n FROM `#a`", true));
    EXPECT_EQ((std::vector<std::string>{"9", "9", "9"}),
              ThreeExecutions("INSERT INTO `#b` SELECT x.n FROM `#a` x, `#a` y", true));
    EXPECT_EQ((std::vector<std::string>{"9", "9", "9"}),
              ThreeExecutions("SELECT COUNT(*) FROM `#a` x, `#a` y", false));
    const std::string pairs = std::to_string(3 * env);
    EXPECT_EQ((std::vector<std::string>{pairs, pairs, pairs}),
              ThreeExecutions("SELECT COUNT(*) FROM `#a` a, ZEVO_SYSTEM.ZEVO_SYSTEM e", false));
    EXPECT_EQ((std::vector<std::string>{"36", "36", "36"}),
              ThreeExecutions("SELECT COUNT(*) FROM `#b`", false));
}

// SQL_ATTR_MAX_ROWS on the engine road: at most that many rows of a query reach the application,
// from a temporary table, the environment table, a join of the two and a catalog function, set
// before SQLExecDirect, before SQLPrepare or between prepare and execute. It bounds only the rows
// returned: an aggregate still counts every row and INSERT ... SELECT still copies every row.
TEST_F(ZevoEngineRoadTemporaryTableTest, MaxRowsBoundsTheRowsReturnedOnly)
{
    ExecDirect("CREATE TABLE `#m` (n INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect("INSERT INTO `#m` VALUES (1), (2), (3), (4), (5)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect("CREATE TABLE `#copy` (n INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    const size_t env = EnvironmentRows().size();
    ASSERT_GE(env, 3u);
    const auto setMaxRows = [&](SQLULEN in_rows)
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_MAX_ROWS, reinterpret_cast<SQLPOINTER>(in_rows), 0));
    };
    const auto rowsOf = [&](const std::string& in_sql)
    {
        EngineRoadRows rows;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                ExecDirect(in_sql);
                rows = SortedRows(m_statement);
                SQLCloseCursor(m_statement);
            },
            [&] { m_server.Stop(); });
        return rows;
    };
    setMaxRows(2);
    for (const char* sql : {"SELECT n FROM `#m`", "SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM",
                            "SELECT m.n, e.ENVKEY FROM `#m` m, ZEVO_SYSTEM.ZEVO_SYSTEM e"})
    {
        EXPECT_EQ(2u, rowsOf(sql).size()) << sql;
    }
    // The first rows of the order asked for.
    EXPECT_EQ((EngineRoadRows{"4", "5"}), rowsOf("SELECT n FROM `#m` ORDER BY n DESC"));
    EXPECT_EQ((EngineRoadRows{"5"}), rowsOf("SELECT COUNT(*) FROM `#m`"));
    EXPECT_EQ((EngineRoadRows{std::to_string(5 * env)}),
              rowsOf("SELECT COUNT(*) FROM `#m` m, ZEVO_SYSTEM.ZEVO_SYSTEM e"));
    ExecDirect("INSERT INTO `#copy` SELECT n FROM `#m`");
    SQLLEN count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLRowCount(m_statement, &count));
    EXPECT_EQ(5, count);
    SQLFreeStmt(m_statement, SQL_CLOSE);

    // Prepared with the limit, and the limit set between prepare and execute.
    SQLCHAR query[] = "SELECT n FROM `#m`";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, query, SQL_NTS));
    EXPECT_EQ(2u, ExecutePrepared(m_statement, "the prepared query").size());
    setMaxRows(0);
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, query, SQL_NTS));
    setMaxRows(4);
    EXPECT_EQ(4u, ExecutePrepared(m_statement, "the prepared query, limit after prepare").size());
    setMaxRows(0);
    EXPECT_EQ(5u, ExecutePrepared(m_statement, "the prepared query, no limit").size());
    EXPECT_EQ((EngineRoadRows{"1", "2", "3", "4", "5"}), rowsOf("SELECT n FROM `#copy`"));

    // A catalog function's rows, too.
    setMaxRows(1);
    EngineRoadRows columns;
    ZevoDriverManager::RunBounded(
        "SQLColumns",
        [&]
        {
            ASSERT_EQ(SQL_SUCCESS, SQLColumns(m_statement, nullptr, 0, nullptr, 0, (SQLCHAR*)"alltypes",
                                              SQL_NTS, nullptr, 0));
            columns = SortedRows(m_statement);
            SQLCloseCursor(m_statement);
        },
        [&] { m_server.Stop(); });
    EXPECT_EQ(1u, columns.size());
}

// Two statements of one connection, one on a temporary table and one joining it with the
// environment table, fetched in turn row by row, three times over.
TEST_F(ZevoEngineRoadTemporaryTableTest, TwoStatementsReadATemporaryTableAlternately)
{
    ExecDirect("CREATE TABLE `#a` (n INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect("INSERT INTO `#a` VALUES (1), (2), (3), (4), (5)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    const size_t env = EnvironmentRows().size();
    ASSERT_GT(env, 0u);
    SQLHSTMT other = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &other));
    for (int round = 1; round <= 3; ++round)
    {
        EngineRoadRows first;
        EngineRoadRows second;
        ZevoDriverManager::RunBounded(
            "two statements on a temporary table read in turn",
            [&]
            {
                ExecDirect("SELECT n FROM `#a`");
                const char* const join = "SELECT a.n, e.ENVKEY FROM `#a` a, ZEVO_SYSTEM.ZEVO_SYSTEM e";
                ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(other, (SQLCHAR*)join, SQL_NTS)))
                    << Diagnostic(SQL_HANDLE_STMT, other);
                FetchInTurn(m_statement, 1, first, other, 2, second);
                SQLCloseCursor(m_statement);
                SQLCloseCursor(other);
            },
            [&] { m_server.Stop(); });
        EXPECT_EQ(5u, first.size()) << "round " << round;
        EXPECT_EQ(5 * env, second.size()) << "round " << round;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, other);
}

// Statements on a temporary table made with ODBC type names, each prepared once and executed in
// turn three times: every execution of a query reads the rows inserted before it, also those
// inserted after it was prepared, whether Zevo answers it as one generated query or the engine
// reads the table beside the environment table.
TEST_F(ZevoEngineRoadTemporaryTableTest, PreparedStatementsReadTheRowsInsertedBeforeEachExecution)
{
    ExecDirect("CREATE TABLE \"#x\" (a INTEGER, b VARCHAR(20), d DATE)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    const char* const texts[] = {
        "INSERT INTO \"#x\" VALUES (?, 'row', {d '2024-01-02'})",
        "SELECT a, b FROM \"#x\"",
        ("SELECT x.a, e.ENVKEY FROM \"#x\" x, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = "
         "'sys.env.zevo.version'"),
    };
    std::vector<SQLHSTMT> statements;
    for (const char* text : texts)
    {
        SQLHSTMT statement = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        statements.push_back(statement);
        ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepare(statement, (SQLCHAR*)text, SQL_NTS)))
            << text << ": " << Diagnostic(SQL_HANDLE_STMT, statement);
    }
    SQLINTEGER value = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(statements[0], 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &value, 0, nullptr));
    EngineRoadRows plain;
    EngineRoadRows joined;
    for (int round = 1; round <= 3; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        value = round;
        plain.push_back(std::to_string(round) + "|row");
        joined.push_back(std::to_string(round) + "|sys.env.zevo.version");
        ZevoDriverManager::RunBounded(
            "a round of prepared temporary-table statements",
            [&]
            {
                ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(statements[0])))
                    << Diagnostic(SQL_HANDLE_STMT, statements[0]);
                SQLLEN count = 0;
                EXPECT_EQ(SQL_SUCCESS, SQLRowCount(statements[0], &count));
                EXPECT_EQ(1, count);
                for (size_t i = 1; i < statements.size(); ++i)
                {
                    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(statements[i])))
                        << texts[i] << ": " << Diagnostic(SQL_HANDLE_STMT, statements[i]);
                    EXPECT_EQ(i == 1 ? plain : joined, SortedRows(statements[i])) << texts[i];
                    SQLCloseCursor(statements[i]);
                }
            },
            [&] { m_server.Stop(); });
    }

    // Dropped and made again, the table is another one: the statements prepared on the first
    // fail naming it, and nothing is sent to Zevo for them.
    ExecDirect("DROP TABLE \"#x\"");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    ExecDirect("CREATE TABLE \"#x\" (a INTEGER, b VARCHAR(20), d DATE)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    m_server.ClearRecords();
    for (size_t i = 0; i < statements.size(); ++i)
    {
        SCOPED_TRACE(texts[i]);
        SQLRETURN result = SQLExecute(statements[i]);
        if (SQL_SUCCEEDED(result))
        {
            // The engine may report it at the first fetch.
            result = SQLFetch(statements[i]);
        }
        EXPECT_EQ(SQL_ERROR, result);
        const std::string text = Diagnostic(SQL_HANDLE_STMT, statements[i]);
        EXPECT_THAT(text, ::testing::StartsWith("42S02"));
        EXPECT_THAT(text, ::testing::HasSubstr("#x was dropped after the statement was prepared"));
        SQLCloseCursor(statements[i]);
    }
    EXPECT_THAT(Statements(), ::testing::IsEmpty());
    for (SQLHSTMT statement : statements)
    {
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
    ExecDirect("SELECT COUNT(*) FROM \"#x\"");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("0", CharData(1)) << "a statement prepared anew reads the new table";
}

// CREATE TABLE with ODBC type names and DROP TABLE of a temporary table, each prepared once and
// executed in turn three times, make and remove the table each time. A prepared DROP that Zevo
// refuses fails at each execution, and the table stays readable.
TEST_F(ZevoEngineRoadTemporaryTableTest, PreparedCreateAndDropRunAtEveryExecution)
{
    SQLHSTMT create = nullptr;
    SQLHSTMT drop = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &create));
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &drop));
    const char* const createText = "CREATE TABLE \"#y\" (a INTEGER, b VARCHAR(20), d DATE, n NUMERIC(5,1))";
    ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepare(create, (SQLCHAR*)createText, SQL_NTS)))
        << Diagnostic(SQL_HANDLE_STMT, create);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(create))) << Diagnostic(SQL_HANDLE_STMT, create);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepare(drop, (SQLCHAR*)"DROP TABLE \"#y\"", SQL_NTS)))
        << Diagnostic(SQL_HANDLE_STMT, drop);
    for (int round = 1; round <= 3; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 1)
        {
            ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(create))) << Diagnostic(SQL_HANDLE_STMT, create);
        }
        SQLLEN count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLRowCount(create, &count));
        EXPECT_EQ(-1, count);
        ExecDirect("INSERT INTO \"#y\" (a) VALUES (" + std::to_string(round) + ")");
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ExecDirect("SELECT a FROM \"#y\"");
        EXPECT_EQ(1, CountRows()) << "each round's table is a new one";
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(drop))) << Diagnostic(SQL_HANDLE_STMT, drop);
        EXPECT_EQ(SQL_SUCCESS, SQLRowCount(drop, &count));
        EXPECT_EQ(-1, count);
    }

    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(create))) << Diagnostic(SQL_HANDLE_STMT, create);
    m_server.WriteScript(R"({"faults": [{"method": "ExecuteStatement", "match": "drop table", "times": 100,
                             "action": "status", "status_code": 3, "error_message": "drop refused"}]})");
    for (int execution = 1; execution <= 3; ++execution)
    {
        EXPECT_EQ(SQL_ERROR, SQLExecute(drop)) << "execution " << execution;
        EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, drop), ::testing::HasSubstr("drop refused"));
        ExecDirect("SELECT a FROM \"#y\"");
        EXPECT_EQ(0, CountRows()) << "the table stays";
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
    m_server.WriteScript("{}");
    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecute(drop))) << Diagnostic(SQL_HANDLE_STMT, drop);
    SQLFreeHandle(SQL_HANDLE_STMT, create);
    SQLFreeHandle(SQL_HANDLE_STMT, drop);
}

// A temporary table read again within one execution (a nested-loop join's inner side, a correlated
// subquery) asks the server for its rows once per table the statement names, and again at every
// execution. The environment table in each statement keeps it on the engine road (alone, a join of
// temporary tables goes to Zevo as one generated query).
TEST_F(ZevoEngineRoadTemporaryTableTest, ATableReadAgainWithinOneExecutionIsAskedForOnce)
{
    ExecDirect("CREATE TABLE `#a` (n INT)");
    SQLFreeStmt(m_statement, SQL_CLOSE);
    for (const char* value : {"1", "2", "3", "4"})
    {
        ExecDirect(std::string("INSERT INTO `#a` VALUES (") + value + ")");
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
    struct Case
    {
        const char* m_sql;
        const char* m_rows;
        size_t m_tableReads;
    };
    const Case cases[] = {
        {"SELECT x.n, y.n FROM `#a` x, `#a` y, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE x.n + 1 < y.n AND "
         "e.ENVKEY = 'sys.env.zevo.version'",
         "1|3 1|4 2|4", 3},
        {"SELECT x.n FROM `#a` x, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = 'sys.env.zevo.version' AND "
         "EXISTS (SELECT 1 FROM `#a` y WHERE y.n = x.n * 2)",
         "1 2", 3},
        {"SELECT COUNT(*) FROM `#a` x, `#a` y, `#a` z, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = "
         "'sys.env.zevo.version'",
         "64", 4},
        {"SELECT COUNT(*) FROM `#a` x, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = 'no such key'", "0", 2},
    };
    for (const Case& c : cases)
    {
        SQLHSTMT statement = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepare(statement, (SQLCHAR*)c.m_sql, SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, statement);
        for (int execution = 1; execution <= 3; ++execution)
        {
            m_server.ClearRecords();
            std::string rows;
            for (const std::string& row : ExecutePrepared(statement, c.m_sql))
            {
                rows += (rows.empty() ? "" : " ") + row;
            }
            EXPECT_EQ(c.m_rows, rows) << c.m_sql << " at execution " << execution;
            size_t reads = 0;
            for (const ZevoTest::RecordedRequest& request : m_server.Records())
            {
                const std::string statement = request.Statement();
                reads += ((request.m_method == "ExecuteStatement") &&
                          ((statement.rfind("SELECT ", 0) == 0) || (statement == "set -v")))
                             ? 1
                             : 0;
            }
            EXPECT_EQ(c.m_tableReads, reads) << c.m_sql << " at execution " << execution;
        }
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    }
}

// A STRING value longer than the column size the driver describes (DefaultStringColumnLength, a
// reporting convention: Zevo strings are unbounded) is kept whole where the engine keeps rows
// (ORDER BY, DISTINCT, GROUP BY, UNION, COUNT(DISTINCT), the replayed inner side of a join): the
// row keeps the cell's bytes, the whole value goes to the long-value cache, and three values alike
// in their first 300 characters sort, group and match by their whole values, with the size
// described or raised.
class ZevoEngineRoadLongStringTest : public ZevoEngineRoadTemporaryTableTest
{
protected:
    void FillTable()
    {
        ExecDirect("CREATE TABLE `#l` (n INT, v STRING)");
        SQLFreeStmt(m_statement, SQL_CLOSE);
        for (const char* row : {"1, '@1'", "2, '@2'", "3, '@1'"})
        {
            std::string values = row;
            values.replace(values.find('@'), 1, std::string(300, 'a'));
            ExecDirect("INSERT INTO `#l` VALUES (" + values + ")");
            SQLFreeStmt(m_statement, SQL_CLOSE);
        }
    }

    // The statement's rows in order, each "a|b", joined by spaces; or "error <state> <records>".
    std::string Answer(const std::string& in_sql)
    {
        std::string answer;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
                SQLSMALLINT count = 0;
                while (SQL_SUCCEEDED(result) && SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                {
                    SQLNumResultCols(m_statement, &count);
                    answer += (answer.empty() ? "" : " ") + RowText(m_statement, count);
                }
                if (SQL_NO_DATA != result)
                {
                    answer = "error " + State() + " " + Diagnostic(SQL_HANDLE_STMT, m_statement);
                }
                SQLCloseCursor(m_statement);
            },
            [&] { m_server.Stop(); });
        return answer;
    }
};

// Each statement names the environment table (one of its rows), which keeps it on the engine road.
#define LONG_STRING_ENV " ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = 'sys.env.zevo.version'"
const char* const LONG_STRING_KEPT_ROWS[] = {
    "SELECT n FROM `#l`," LONG_STRING_ENV " ORDER BY v DESC, n",
    "SELECT COUNT(*) FROM (SELECT DISTINCT v FROM `#l`," LONG_STRING_ENV ") d",
    "SELECT RIGHT(v, 1), COUNT(*) FROM `#l`," LONG_STRING_ENV " GROUP BY v ORDER BY 1",
    "SELECT COUNT(*) FROM (SELECT v FROM `#l`," LONG_STRING_ENV " UNION SELECT v FROM `#l`) u",
    "SELECT COUNT(DISTINCT v) FROM `#l`," LONG_STRING_ENV,
    "SELECT a.n, b.n, LENGTH(b.v) FROM `#l` a, `#l` b," LONG_STRING_ENV " AND a.v = b.v ORDER BY 1, 2",
};

const char* const LONG_STRING_KEPT_ANSWERS[] = {"2 1 3", "2", "1|2 2|1",
                                                "2",     "2", "1|1|301 1|3|301 2|2|301 3|1|301 3|3|301"};

TEST_F(ZevoEngineRoadLongStringTest, IsKeptWholeWhereTheEngineKeepsRows)
{
    FillTable();
    EXPECT_EQ("1|301 2|301 3|301", Answer("SELECT n, LENGTH(v) FROM `#l`," LONG_STRING_ENV " ORDER BY n"));
    for (size_t i = 0; i < std::size(LONG_STRING_KEPT_ROWS); ++i)
    {
        EXPECT_EQ(LONG_STRING_KEPT_ANSWERS[i], Answer(LONG_STRING_KEPT_ROWS[i])) << LONG_STRING_KEPT_ROWS[i];
    }
}

class ZevoEngineRoadRaisedStringSizeTest : public ZevoEngineRoadLongStringTest
{
protected:
    std::string ExtraSettings() const override { return ";DefaultStringColumnLength=1000"; }
};

TEST_F(ZevoEngineRoadRaisedStringSizeTest, AnswersFromTheWholeValues)
{
    FillTable();
    for (size_t i = 0; i < std::size(LONG_STRING_KEPT_ROWS); ++i)
    {
        EXPECT_EQ(LONG_STRING_KEPT_ANSWERS[i], Answer(LONG_STRING_KEPT_ROWS[i])) << LONG_STRING_KEPT_ROWS[i];
    }
}

// The environment table describes ENVKEY and ENVVALUE as VARCHAR(255), but a server's values may
// run to thousands of characters (class paths): sorted, grouped and made distinct they come back
// whole, as do 200 two-byte characters (within 255 characters, beyond 255 bytes).
class ZevoEngineRoadLongEnvValueTest : public ZevoEngineRoadDriverManagerTest
{
protected:
    void SetUp() override
    {
        ZevoEngineRoadDriverManagerTest::SetUp();
        const std::string path(3000, 'p');
        m_values = {{"long.a", path + "/a.jar"},
                    {"long.b", path + "/b.jar"},
                    {"long.c", path + "/a.jar"},
                    {"wide.e", ""}};
        for (int i = 0; i < 200; ++i)
        {
            m_values["wide.e"] += "\u00e9";
        }
        std::string rows;
        for (const auto& entry : m_values)
        {
            rows += (rows.empty() ? "\"" : ", \"") + entry.first + "=" + entry.second + "\"";
        }
        m_server.WriteScript("{\"env_rows\": [" + rows + "]}");
        m_values["wide.e"].clear();
        for (int i = 0; i < 200; ++i)
        {
            m_values["wide.e"] += "\xc3\xa9";
        }
        ConnectEngineRoad();
    }

    // The statement's rows in order, their columns read whole and joined by "|", rows by spaces.
    std::string WholeRows(const std::string& in_sql)
    {
        std::string answer;
        ZevoDriverManager::RunBounded(
            in_sql,
            [&]
            {
                ExecDirect(in_sql);
                SQLSMALLINT count = 0;
                SQLNumResultCols(m_statement, &count);
                SQLRETURN result;
                while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
                {
                    std::string row;
                    for (SQLUSMALLINT c = 1; c <= count; ++c)
                    {
                        std::vector<char> buffer(16384, 0);
                        SQLLEN indicator = 0;
                        EXPECT_EQ(SQL_SUCCESS, SQLGetData(m_statement, c, SQL_C_CHAR, buffer.data(),
                                                          static_cast<SQLLEN>(buffer.size()), &indicator))
                            << Diagnostic(SQL_HANDLE_STMT, m_statement);
                        row += (c > 1 ? "|" : "");
                        row += (indicator == SQL_NULL_DATA) ? ZevoDriverManager::NULL_TEXT : buffer.data();
                    }
                    answer += (answer.empty() ? "" : " ") + row;
                }
                EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                SQLCloseCursor(m_statement);
            },
            [&] { m_server.Stop(); });
        return answer;
    }

    std::map<std::string, std::string> m_values;
};

#define LONG_ENV_ROWS " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'long.%' OR ENVKEY = 'wide.e'"

TEST_F(ZevoEngineRoadLongEnvValueTest, ComeBackWholeOrderedGroupedAndDistinct)
{
    const std::string a = m_values["long.a"];
    const std::string b = m_values["long.b"];
    const std::string e = m_values["wide.e"];
    EXPECT_EQ("long.a|" + a + " long.b|" + b + " long.c|" + a + " wide.e|" + e,
              WholeRows("SELECT *" LONG_ENV_ROWS " ORDER BY ENVKEY"));
    EXPECT_EQ("wide.e|" + e + " long.b|" + b + " long.a|" + a + " long.c|" + a,
              WholeRows("SELECT ENVKEY, ENVVALUE" LONG_ENV_ROWS " ORDER BY ENVVALUE DESC, ENVKEY"));
    EXPECT_EQ(a + "|2 " + b + "|1 " + e + "|1",
              WholeRows("SELECT ENVVALUE, COUNT(*)" LONG_ENV_ROWS " GROUP BY ENVVALUE ORDER BY ENVVALUE"));
    EXPECT_EQ(a + " " + b + " " + e, WholeRows("SELECT DISTINCT ENVVALUE" LONG_ENV_ROWS " ORDER BY 1"));
    EXPECT_EQ("3", WholeRows("SELECT COUNT(DISTINCT ENVVALUE)" LONG_ENV_ROWS));
    EXPECT_EQ("long.a|long.c long.c|long.a",
              WholeRows("SELECT x.ENVKEY, y.ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM x, ZEVO_SYSTEM.ZEVO_SYSTEM y "
                        "WHERE x.ENVVALUE = y.ENVVALUE AND x.ENVKEY <> y.ENVKEY ORDER BY 1"));
}
} // namespace
