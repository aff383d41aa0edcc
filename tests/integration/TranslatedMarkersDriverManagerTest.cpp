// Subqueries, parameter markers and statements that change tables on the translated road
// (UseNativeQuery=0), through unixODBC against the test ZevoServer2: the same question gives the
// same rows as on the native road, a marker takes its type from its place or else from the
// application's binding, VALUES rows into a temporary table take their target columns' types, and
// a write to a Zevo table is refused with a message that names the statement kind.
#include "BoundParameters.h"
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
typedef std::vector<std::vector<std::string>> Rows;

using ZevoDriverManager::Binding;

template <typename T> Binding Bound(SQLSMALLINT in_cType, SQLSMALLINT in_sqlType, T in_value)
{
    return {in_cType, in_sqlType, 0, 0, std::string(reinterpret_cast<const char*>(&in_value), sizeof(T))};
}

Binding Text(SQLSMALLINT in_sqlType, const std::string& in_text)
{
    return {SQL_C_CHAR, in_sqlType, 50, 0, in_text};
}

// A statement with markers and the values bound to them, the same question with the values written
// in for the native road, and the rows both read.
struct MarkerCase
{
    const char* m_translated;
    std::vector<Binding> m_values;
    const char* m_native;
    Rows m_rows;
};

class TranslatedMarkersDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        m_hdfs.WriteScript("{\"clock_ms\": 1700000000000}");
        ZevoDriverManagerFixture::SetUp();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void Reconnect(bool in_native)
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        Connect(std::string("UseNativeQuery=") + (in_native ? "1" : "0") +
                ";WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort()) + ";");
    }

    // Prepares in_sql, binds in_values (kept alive by the caller) and executes it.
    SQLRETURN Execute(const std::string& in_sql, std::vector<Binding>& io_values)
    {
        return ZevoDriverManager::ExecuteBound(m_statement, in_sql, io_values, m_lengths);
    }

    // Every row of the current result, each value read as text.
    Rows Fetched()
    {
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        Rows rows;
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

    Rows RowsOf(const std::string& in_sql, std::vector<Binding> in_values = {})
    {
        const SQLRETURN result = Execute(in_sql, in_values);
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << in_sql << "\n" << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return SQL_SUCCEEDED(result) ? Fetched() : Rows();
    }

    // The native road reads in_case's rows from the text with the values written in, and refuses
    // the text with markers while parameters are bound, naming UseNativeQuery; the translated road
    // reads the same rows with the values bound.
    void ExpectTheNativeRows(const MarkerCase& in_case)
    {
        SCOPED_TRACE(in_case.m_translated);
        const HangBound bound(60, in_case.m_translated);
        Reconnect(true);
        const Rows native = RowsOf(in_case.m_native);
        EXPECT_EQ(in_case.m_rows, native);
        if (!in_case.m_values.empty())
        {
            std::vector<Binding> values = in_case.m_values;
            EXPECT_EQ(SQL_ERROR, Execute(in_case.m_translated, values));
            EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr("UseNativeQuery"));
        }
        Reconnect(false);
        EXPECT_EQ(native, RowsOf(in_case.m_translated, in_case.m_values));
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
    std::vector<SQLLEN> m_lengths;
};

// IN, NOT IN, EXISTS and NOT EXISTS over subqueries, with markers in the subquery, beside it and
// as the tested value: the translated road (values bound) reads the rows the native road reads
// (values written in). An IN over a subquery written with a second pair of parentheses would be a
// one-value list holding a scalar subquery: only its first row would count.
TEST_F(TranslatedMarkersDriverManagerTest, SubqueryPredicatesReadAsOnTheNativeRoad)
{
    const MarkerCase cases[] = {
        {"SELECT n FROM numbers WHERE n IN (SELECT id FROM sample) ORDER BY n",
         {},
         "SELECT n FROM numbers WHERE n IN (SELECT id FROM sample) ORDER BY n",
         {{"1"}, {"2"}}},
        {"SELECT n FROM numbers WHERE n NOT IN (SELECT id FROM sample) AND n < 5 ORDER BY n",
         {},
         "SELECT n FROM numbers WHERE n NOT IN (SELECT id FROM sample) AND n < 5 ORDER BY n",
         {{"3"}, {"4"}}},
        {"SELECT n FROM numbers WHERE n IN (SELECT n FROM numbers WHERE n > ?) ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(7))},
         "SELECT n FROM numbers WHERE n IN (SELECT n FROM numbers WHERE n > 7) ORDER BY n",
         {{"8"}, {"9"}, {"10"}}},
        {"SELECT n FROM numbers WHERE n NOT IN (SELECT n FROM numbers WHERE n > ?) ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(2))},
         "SELECT n FROM numbers WHERE n NOT IN (SELECT n FROM numbers WHERE n > 2) ORDER BY n",
         {{"1"}, {"2"}}},
        {"SELECT n FROM numbers WHERE ? IN (SELECT id FROM sample) AND n < 3 ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(2))},
         "SELECT n FROM numbers WHERE 2 IN (SELECT id FROM sample) AND n < 3 ORDER BY n",
         {{"1"}, {"2"}}},
        {"SELECT n FROM numbers WHERE ? IN (SELECT id FROM sample) ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(5))},
         "SELECT n FROM numbers WHERE 5 IN (SELECT id FROM sample) ORDER BY n",
         {}},
        {"SELECT n FROM numbers WHERE ? NOT IN (SELECT n FROM numbers WHERE n > ?) AND n = 1",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(3)), Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(4))},
         "SELECT n FROM numbers WHERE 3 NOT IN (SELECT n FROM numbers WHERE n > 4) AND n = 1",
         {{"1"}}},
        {"SELECT n FROM numbers WHERE EXISTS (SELECT id FROM sample WHERE sample.id = numbers.n) ORDER BY n",
         {},
         "SELECT n FROM numbers WHERE EXISTS (SELECT id FROM sample WHERE sample.id = numbers.n) ORDER BY n",
         {{"1"}, {"2"}}},
        {"SELECT n FROM numbers WHERE NOT EXISTS (SELECT id FROM sample WHERE sample.id = numbers.n) "
         "AND n < ? ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(5))},
         "SELECT n FROM numbers WHERE NOT EXISTS (SELECT id FROM sample WHERE sample.id = numbers.n) "
         "AND n < 5 ORDER BY n",
         {{"3"}, {"4"}}},
        {"SELECT n FROM numbers WHERE EXISTS (SELECT id FROM sample WHERE name = ?) AND n < 3 ORDER BY n",
         {Text(SQL_VARCHAR, "two")},
         "SELECT n FROM numbers WHERE EXISTS (SELECT id FROM sample WHERE name = 'two') AND n < 3 ORDER BY n",
         {{"1"}, {"2"}}},
    };
    for (const MarkerCase& c : cases)
    {
        ExpectTheNativeRows(c);
    }
}

// Markers whose type comes from beside them: a CASE branch (from another branch, or the value the
// branches give), COALESCE's other arguments, NULLIF's other argument. The translated road (values
// bound) reads the rows the native road reads with the literal written in; the native road itself
// refuses the text with markers and names UseNativeQuery rather than sending a `?` to the server.
TEST_F(TranslatedMarkersDriverManagerTest, MarkersInCaseCoalesceAndNullifReadAsOnTheNativeRoad)
{
    const MarkerCase cases[] = {
        {"SELECT n, CASE WHEN n = 1 THEN ? END FROM numbers WHERE n < 3 ORDER BY n",
         {Text(SQL_VARCHAR, "x")},
         "SELECT n, CASE WHEN n = 1 THEN 'x' END FROM numbers WHERE n < 3 ORDER BY n",
         {{"1", "x"}, {"2", ZevoDriverManager::NULL_TEXT}}},
        {"SELECT n, CASE WHEN n = 1 THEN 'a' ELSE ? END FROM numbers WHERE n < 3 ORDER BY n",
         {Text(SQL_VARCHAR, "b")},
         "SELECT n, CASE WHEN n = 1 THEN 'a' ELSE 'b' END FROM numbers WHERE n < 3 ORDER BY n",
         {{"1", "a"}, {"2", "b"}}},
        {"SELECT n, CASE WHEN n = 1 THEN ? ELSE n END FROM numbers WHERE n < 3 ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(100))},
         "SELECT n, CASE WHEN n = 1 THEN 100 ELSE n END FROM numbers WHERE n < 3 ORDER BY n",
         {{"1", "100"}, {"2", "2"}}},
        {"SELECT n, CASE n WHEN ? THEN 'hit' ELSE 'miss' END FROM numbers WHERE n < 3 ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(2))},
         "SELECT n, CASE n WHEN 2 THEN 'hit' ELSE 'miss' END FROM numbers WHERE n < 3 ORDER BY n",
         {{"1", "miss"}, {"2", "hit"}}},
        {"SELECT c_tinyint, COALESCE(c_int, ?) FROM alltypes ORDER BY c_tinyint",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(0))},
         "SELECT c_tinyint, COALESCE(c_int, 0) FROM alltypes ORDER BY c_tinyint",
         {{ZevoDriverManager::NULL_TEXT, "0"}, {"-128", "-2147483648"}, {"127", "2147483647"}}},
        {"SELECT c_tinyint, COALESCE(c_string, ?) FROM alltypes ORDER BY c_tinyint",
         {Text(SQL_VARCHAR, "none")},
         "SELECT c_tinyint, COALESCE(c_string, 'none') FROM alltypes ORDER BY c_tinyint",
         {{ZevoDriverManager::NULL_TEXT, "none"}, {"-128", ""}, {"127", "hello"}}},
        {"SELECT n, NULLIF(?, n) FROM numbers WHERE n < 4 ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(2))},
         "SELECT n, NULLIF(2, n) FROM numbers WHERE n < 4 ORDER BY n",
         {{"1", "2"}, {"2", ZevoDriverManager::NULL_TEXT}, {"3", "2"}}},
        {"SELECT n FROM numbers WHERE COALESCE(?, n) = n ORDER BY n",
         {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(3))},
         "SELECT n FROM numbers WHERE COALESCE(3, n) = n ORDER BY n",
         {{"3"}}},
    };
    for (const MarkerCase& c : cases)
    {
        ExpectTheNativeRows(c);
    }
}

// A select-list marker has nothing beside it that gives a type: it takes the SQL type the
// application bound, and the column it feeds is described by that type after the execution, so
// the value reads back whole and as written on the native road.
TEST_F(TranslatedMarkersDriverManagerTest, ASelectListMarkerTakesTheBoundType)
{
    const struct
    {
        Binding m_value;
        const char* m_literal;
        SQLSMALLINT m_described;
    } cases[] = {
        {Text(SQL_VARCHAR, "x"), "'x'", SQL_VARCHAR},
        // Zevo's text columns are described as VARCHAR.
        {Text(SQL_CHAR, "abc"), "'abc'", SQL_VARCHAR},
        {Bound(SQL_C_DOUBLE, SQL_DOUBLE, 2.5), "2.5", SQL_DOUBLE},
        {Bound(SQL_C_FLOAT, SQL_REAL, 1.5f), "1.5", SQL_REAL},
        {Bound(SQL_C_SLONG, SQL_INTEGER, SQLINTEGER(-7)), "-7", SQL_INTEGER},
        {Bound(SQL_C_SBIGINT, SQL_BIGINT, SQLBIGINT(9000000000LL)), "9000000000", SQL_BIGINT},
        {Bound(SQL_C_SSHORT, SQL_SMALLINT, SQLSMALLINT(300)), "300", SQL_SMALLINT},
        {Bound(SQL_C_STINYINT, SQL_TINYINT, static_cast<signed char>(-5)), "-5", SQL_TINYINT},
        {Text(SQL_DOUBLE, "1.75"), "1.75", SQL_DOUBLE},
        // Decimals as typed literals: a bare number is a BIGINT or a DOUBLE in ZevoQL.
        {{SQL_C_CHAR, SQL_DECIMAL, 10, 2, "12.50"}, "CAST('12.50' AS DECIMAL(10,2))", SQL_DECIMAL},
        {Bound(SQL_C_BIT, SQL_BIT, static_cast<unsigned char>(1)), "true", SQL_BIT},
        {Text(SQL_WVARCHAR, "wide"), "'wide'", SQL_VARCHAR},
        {Text(SQL_LONGVARCHAR, "long"), "'long'", SQL_VARCHAR},
        // Dates and times are written as Zevo timestamps, and described as such.
        {Bound(SQL_C_TYPE_DATE, SQL_TYPE_DATE, SQL_DATE_STRUCT{2024, 2, 29}),
         "from_utc_timestamp('2024-02-29 00:00:00', 'UTC+00:00')", SQL_TYPE_TIMESTAMP},
        {Bound(SQL_C_TYPE_TIME, SQL_TYPE_TIME, SQL_TIME_STRUCT{10, 11, 12}),
         "from_utc_timestamp('1970-01-01 10:11:12', 'UTC+00:00')", SQL_TYPE_TIMESTAMP},
        {{SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3,
          Bound(0, 0, SQL_TIMESTAMP_STRUCT{2024, 2, 29, 13, 45, 30, 120000000}).m_bytes},
         "from_utc_timestamp('2024-02-29 13:45:30.12', 'UTC+00:00')",
         SQL_TYPE_TIMESTAMP},
        // NUMERIC is described as Zevo's DECIMAL, and ODBC's FLOAT is a double.
        {{SQL_C_CHAR, SQL_NUMERIC, 10, 2, "12.50"}, "CAST('12.50' AS DECIMAL(10,2))", SQL_DECIMAL},
        {Bound(SQL_C_DOUBLE, SQL_FLOAT, 2.5), "2.5", SQL_DOUBLE},
        {Bound(SQL_C_ULONG, SQL_INTEGER, SQLUINTEGER(7)), "7", SQL_INTEGER},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_literal);
        const HangBound bound(60, c.m_literal);
        Reconnect(true);
        const Rows native =
            RowsOf(std::string("SELECT n, ") + c.m_literal + " AS tag FROM numbers WHERE n < 3 ORDER BY n");
        ASSERT_EQ(2u, native.size());
        Reconnect(false);
        EXPECT_EQ(native, RowsOf("SELECT n, ? AS tag FROM numbers WHERE n < 3 ORDER BY n", {c.m_value}));
        SQLSMALLINT type = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLDescribeCol(m_statement, 2, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr));
        EXPECT_EQ(c.m_described, type);
    }
}

// Rows of a VALUES list take the types of the INSERT's target columns: markers are described as
// their columns, a row may mix markers, literals of any type that converts to its column and
// DEFAULT, and a row of another length than the target list is refused with 21S01. The rows read
// back from the temporary table.
TEST_F(TranslatedMarkersDriverManagerTest, ValuesRowsIntoATemporaryTableTakeTheTargetTypes)
{
    Reconnect(false);
    std::vector<Binding> none;
    ASSERT_TRUE(SQL_SUCCEEDED(Execute("CREATE TABLE `#v` (k INT, s STRING)", none)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);

    const std::string twoRows = "INSERT INTO `#v` (s, k) VALUES (?, 1), (?, 2)";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)twoRows.c_str(), SQL_NTS))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    for (SQLUSMALLINT number : {1, 2})
    {
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLDescribeParam(m_statement, number, &type, &size, nullptr, nullptr))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(SQL_VARCHAR, type) << number;
    }
    std::vector<Binding> texts = {Text(SQL_VARCHAR, "one"), Text(SQL_VARCHAR, "two")};
    ASSERT_TRUE(SQL_SUCCEEDED(Execute(twoRows, texts))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    std::vector<Binding> mixed = {Text(SQL_VARCHAR, "three")};
    ASSERT_TRUE(SQL_SUCCEEDED(Execute("INSERT INTO `#v` (s) VALUES (?), ('four')", mixed)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    ASSERT_TRUE(SQL_SUCCEEDED(Execute("INSERT INTO `#v` VALUES (DEFAULT, 'five'), (6, 'six')", none)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    // Literals of other types than their column, beside rows that have the column's type.
    ASSERT_TRUE(SQL_SUCCEEDED(Execute("INSERT INTO `#v` VALUES (7, NULL), ('8', 8), (NULL, 'nine')", none)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);

    EXPECT_EQ(SQL_ERROR, Execute("INSERT INTO `#v` (k, s) VALUES (7, 'seven'), (8)", none));
    EXPECT_EQ("21S01", State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);

    // The server sorts NULL first.
    EXPECT_EQ((Rows{{ZevoDriverManager::NULL_TEXT, "five"},
                    {ZevoDriverManager::NULL_TEXT, "four"},
                    {ZevoDriverManager::NULL_TEXT, "nine"},
                    {ZevoDriverManager::NULL_TEXT, "three"},
                    {"1", "one"},
                    {"2", "two"},
                    {"6", "six"},
                    {"7", ZevoDriverManager::NULL_TEXT},
                    {"8", "8"}}),
              RowsOf("SELECT k, s FROM `#v` ORDER BY k, s"));
}

// INSERT, UPDATE and DELETE on a Zevo table (not a temporary one) are refused on the translated
// road, each with a message of its own that names the table and the way to send it as written.
TEST_F(TranslatedMarkersDriverManagerTest, WritesToAZevoTableAreRefusedByKind)
{
    const struct
    {
        const char* m_sql;
        const char* m_text;
    } cases[] = {
        {"INSERT INTO numbers VALUES (11)", "INSERT cannot add rows to the Zevo table ZEVO.default.numbers"},
        {"UPDATE numbers SET n = 0 WHERE n = 1",
         "UPDATE cannot change rows of the Zevo table ZEVO.default.numbers"},
        {"DELETE FROM numbers WHERE n = 1",
         "DELETE cannot remove rows of the Zevo table ZEVO.default.numbers"},
    };
    Reconnect(false);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        std::vector<Binding> none;
        EXPECT_EQ(SQL_ERROR, Execute(c.m_sql, none));
        const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_THAT(diagnostic, ::testing::HasSubstr(c.m_text));
        EXPECT_THAT(diagnostic, ::testing::HasSubstr("UseNativeQuery=1"));
        EXPECT_THAT(diagnostic, ::testing::Not(::testing::HasSubstr("not found")));
    }
    EXPECT_EQ((Rows{{"10"}}), RowsOf("SELECT COUNT(*) FROM numbers"));
}
} // namespace
