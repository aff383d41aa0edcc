// The translated road through unixODBC against the test ZevoServer2 (UseNativeQuery=0): ODBC SQL
// reaches the server as generated ZevoQL and returns what the native road returns; parameter sets
// are written into one text each; text the SQL engine cannot translate goes to the server as
// written, without the ZEVO qualifiers; the driver's environment table is read by the SQL engine.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
// The position of c_date in the table of every Zevo type.
const size_t DATE_COLUMN = 11;

class TranslatedQueryDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Every row of the current result, each column read as text.
    std::vector<std::vector<std::string>> Rows()
    {
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        std::vector<std::vector<std::string>> rows;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            std::vector<std::string> row;
            for (SQLUSMALLINT c = 1; c <= count; ++c)
            {
                row.push_back(CharData(c));
            }
            rows.push_back(row);
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return rows;
    }

    // The rows of in_sql on a new connection with the given road.
    std::vector<std::vector<std::string>> RowsOnRoad(const std::string& in_sql, bool in_native)
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        Connect(std::string("UseNativeQuery=") + (in_native ? "1" : "0") +
                ";DefaultStringColumnLength=300;BinaryColumnLength=99;DecimalColumnScale=6;");
        ExecDirect(in_sql);
        return Rows();
    }
};
} // namespace

// The same SELECT over the table of every Zevo type gives the same values on both roads; the
// translated one sends the generated text.
TEST_F(TranslatedQueryDriverManagerTest, EveryZevoTypeReadsAsOnTheNativeRoad)
{
    const std::string sql = "SELECT c_boolean, c_tinyint, c_smallint, c_int, c_bigint, c_float, c_double, "
                            "c_string, c_varchar, c_char, c_decimal, c_date, c_timestamp, c_binary "
                            "FROM alltypes";
    const std::vector<std::vector<std::string>> native = RowsOnRoad(sql, true);
    ASSERT_EQ(3u, native.size());
    EXPECT_THAT(Statements(), ::testing::ElementsAre(sql));

    // The translated road describes the columns as the table does (SQLColumns): a DATE column
    // reads as a TIMESTAMP at midnight, where the native road's result calls it text.
    std::vector<std::vector<std::string>> expected = native;
    for (std::vector<std::string>& row : expected)
    {
        if (ZevoDriverManager::NULL_TEXT != row[DATE_COLUMN])
        {
            row[DATE_COLUMN] += " 00:00:00";
        }
    }
    const std::vector<std::vector<std::string>> translated = RowsOnRoad(sql, false);
    EXPECT_EQ(expected, translated);
    const std::vector<std::string> statements = Statements();
    ASSERT_EQ(1u, statements.size());
    EXPECT_NE(std::string::npos, statements[0].find("FROM `default`.`alltypes`")) << statements[0];

    // SELECT * of one table stays a star.
    EXPECT_EQ(expected, RowsOnRoad("SELECT * FROM alltypes", false));
    EXPECT_THAT(Statements(), ::testing::ElementsAre("SELECT * FROM `default`.`alltypes`  "
                                                     "`c_64656661756c745f616c6c7479706573` "));
}

// Statements whose ZevoQL differs in shape from the ODBC SQL read as on the native road: a sort
// on a column not selected (the generated text selects it too; the application sees only its
// own columns), a sorted union (a derived table sorted by its aliases) and a row limit on a union
// branch (a derived table of its own).
TEST_F(TranslatedQueryDriverManagerTest, ReshapedStatementsReadAsOnTheNativeRoad)
{
    const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> cases = {
        {"SELECT c_int FROM alltypes ORDER BY c_bigint DESC",
         {{"2147483647"}, {"-2147483648"}, {ZevoDriverManager::NULL_TEXT}}},
        {"SELECT n FROM numbers WHERE n < 3 UNION SELECT n FROM numbers WHERE n > 8 OR n = 1 ORDER BY 1 DESC",
         {{"10"}, {"9"}, {"2"}, {"1"}}},
        {"SELECT TOP 2 n FROM numbers UNION ALL SELECT n FROM numbers WHERE n = 10", {{"1"}, {"2"}, {"10"}}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, RowsOnRoad(c.first, false)) << c.first;
        for (const std::string& statement : Statements())
        {
            EXPECT_NE(std::string::npos, statement.find("`c_")) << statement;
        }
    }
}

// Three parameter sets: three texts with the values written in, run in order, each its own
// result with its own rows.
TEST_F(TranslatedQueryDriverManagerTest, ThreeParameterSetsSendThreeTexts)
{
    Connect("UseNativeQuery=0;");
    ASSERT_EQ(SQL_SUCCESS,
              SQLPrepare(m_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n >= ? AND n < ?", SQL_NTS));
    SQLSMALLINT parameters = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &parameters));
    ASSERT_EQ(2, parameters);
    SQLBIGINT low[3] = {2, 5, 9};
    SQLBIGINT high[3] = {4, 6, 100};
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                            low, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                            high, 0, nullptr));
    m_server.ClearRecords();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);

    const std::vector<std::string> statements = Statements();
    ASSERT_EQ(3u, statements.size());
    const char* const bounds[3][2] = {{">= 2", "< 4"}, {">= 5", "< 6"}, {">= 9", "< 100"}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NE(std::string::npos, statements[i].find(bounds[i][0])) << statements[i];
        EXPECT_NE(std::string::npos, statements[i].find(bounds[i][1])) << statements[i];
        EXPECT_EQ(std::string::npos, statements[i].find('?')) << statements[i];
    }
    const std::vector<std::vector<std::vector<std::string>>> expected = {
        {{"2"}, {"3"}}, {{"5"}}, {{"9"}, {"10"}}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(expected[i], Rows()) << "set " << (i + 1);
        const SQLRETURN more = SQLMoreResults(m_statement);
        EXPECT_EQ((i < 2) ? SQL_SUCCESS : SQL_NO_DATA, more) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
}

// EXCEPT is not written as ZevoQL: the text goes to the server as written but for the upper-case
// catalog qualifiers ZEVO, which Zevo does not know.
TEST_F(TranslatedQueryDriverManagerTest, TextTheEngineRejectsGoesNativeWithoutTheZevoQualifiers)
{
    Connect("UseNativeQuery=0;");
    ExecDirect(
        "SELECT n FROM ZEVO.default.numbers EXCEPT SELECT n FROM \"ZEVO\".default.numbers WHERE n > 2");
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"1"}, {"2"}}), Rows());
    EXPECT_THAT(Statements(), ::testing::ElementsAre("SELECT n FROM default.numbers EXCEPT SELECT n FROM "
                                                     "default.numbers WHERE n > 2"));
}

// The environment table lives in the driver: reading it sends nothing to the server.
TEST_F(TranslatedQueryDriverManagerTest, TheEnvironmentTableNeverReachesTheServer)
{
    Connect("UseNativeQuery=0;");
    // Until the engine executes every operator, it may answer "not supported" (HYC00).
    const SQLRETURN result =
        SQLExecDirect(m_statement, (SQLCHAR*)"SELECT ENVKEY, ENVVALUE FROM ZEVO_SYSTEM.ZEVO_SYSTEM", SQL_NTS);
    if (SQL_SUCCEEDED(result))
    {
        EXPECT_FALSE(Rows().empty());
    }
    else
    {
        EXPECT_EQ("HYC00", State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }
    for (const std::string& statement : Statements())
    {
        EXPECT_EQ(std::string::npos, statement.find("ZEVO_SYSTEM")) << statement;
        EXPECT_EQ(std::string::npos, statement.find("zevo_system")) << statement;
    }
}

// DATABASE() and USER() answer what the connection answers to SQLGetInfo, read when the statement
// is prepared: a current catalog set afterwards shows in the next statement, not in the prepared one.
TEST_F(TranslatedQueryDriverManagerTest, DatabaseAndUserAreTheConnectionsOwnAnswers)
{
    Connect("UseNativeQuery=0;");
    auto info = [this](SQLUSMALLINT in_type)
    {
        char text[256] = {0};
        SQLSMALLINT length = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, in_type, text, sizeof(text), &length));
        return std::string(text, static_cast<size_t>(length));
    };
    const std::string sql = "SELECT {fn DATABASE()}, {fn USER()}, ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM";
    ExecDirect(sql);
    const std::vector<std::vector<std::string>> rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ("ZEVO", info(SQL_DATABASE_NAME));
    for (const std::vector<std::string>& row : rows)
    {
        EXPECT_EQ(info(SQL_DATABASE_NAME), row[0]);
        EXPECT_EQ(info(SQL_USER_NAME), row[1]);
    }

    SQLHSTMT prepared = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &prepared));
    ASSERT_EQ(SQL_SUCCESS,
              SQLPrepare(prepared, (SQLCHAR*)"SELECT {fn DATABASE()} FROM ZEVO_SYSTEM.ZEVO_SYSTEM", SQL_NTS));
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetConnectAttr(m_connection, SQL_ATTR_CURRENT_CATALOG, (SQLCHAR*)"zevo", SQL_NTS))
        << Diagnostic(SQL_HANDLE_DBC, m_connection);
    EXPECT_EQ("zevo", info(SQL_DATABASE_NAME));
    ExecDirect(sql);
    for (const std::vector<std::string>& row : Rows())
    {
        EXPECT_EQ("zevo", row[0]);
    }
    ASSERT_EQ(SQL_SUCCESS, SQLExecute(prepared)) << Diagnostic(SQL_HANDLE_STMT, prepared);
    char value[64] = {0};
    SQLLEN indicator = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(prepared));
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(prepared, 1, SQL_C_CHAR, value, sizeof(value), &indicator));
    EXPECT_EQ("ZEVO", std::string(value));
    SQLFreeHandle(SQL_HANDLE_STMT, prepared);
    EXPECT_TRUE(Statements().empty());
}
