// The types the translated road (UseNativeQuery=0) describes its result columns with, through
// unixODBC against the test ZevoServer2: the type of what the server computes, so that no value is
// cut to fit a guess. A marker takes the SQL type the application bound wherever nothing else types
// it (aggregate arguments, set-operation branches), an arithmetic operand bound to a fraction types
// the expression as that literal would, "/" gives a DOUBLE, FLOAT is double precision; and values
// sent at execution time (SQLPutData) are written like any bound value. A statement the translated
// road refuses goes as written, its ODBC escapes replaced unless SQL_ATTR_NOSCAN is on.
#include "BoundParameters.h"
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
typedef std::vector<std::vector<std::string>> Rows;

using ZevoDriverManager::Binding;

Binding Double(double in_value)
{
    return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0,
            std::string(reinterpret_cast<const char*>(&in_value), sizeof(double))};
}

Binding Integer(SQLINTEGER in_value)
{
    return {SQL_C_SLONG, SQL_INTEGER, 10, 0,
            std::string(reinterpret_cast<const char*>(&in_value), sizeof(SQLINTEGER))};
}

Binding Text(const std::string& in_text)
{
    return {SQL_C_CHAR, SQL_VARCHAR, 50, 0, in_text};
}

// Wide text as unixODBC passes it: UTF-16 (the texts here are ASCII).
Binding WideText(const std::string& in_text)
{
    std::string bytes;
    for (char c : in_text)
    {
        bytes += c;
        bytes += '\0';
    }
    return {SQL_C_WCHAR, SQL_WVARCHAR, 50, 0, bytes};
}

// A decimal as applications bind one: its text, with the precision and scale it has.
Binding Decimal(const std::string& in_text, SQLULEN in_precision, SQLSMALLINT in_scale)
{
    return {SQL_C_CHAR, SQL_NUMERIC, in_precision, in_scale, in_text};
}

Binding Date(SQLSMALLINT in_year, SQLUSMALLINT in_month, SQLUSMALLINT in_day)
{
    SQL_DATE_STRUCT value = {in_year, in_month, in_day};
    return {SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0,
            std::string(reinterpret_cast<const char*>(&value), sizeof(value))};
}

// A statement, its bindings, the SQL type each result column must be described with and the rows
// (in any order), each value read as text.
struct TypingCase
{
    const char* m_sql;
    std::vector<Binding> m_values;
    std::vector<SQLSMALLINT> m_types;
    Rows m_rows;
};

// Texts that read as numbers compare as numbers (to 13 digits): a double read as text has 15
// significant digits.
bool SameValue(const std::string& in_expected, const std::string& in_actual)
{
    if (in_expected == in_actual)
    {
        return true;
    }
    char* expectedEnd = nullptr;
    char* actualEnd = nullptr;
    const double expected = std::strtod(in_expected.c_str(), &expectedEnd);
    const double actual = std::strtod(in_actual.c_str(), &actualEnd);
    if (in_expected.empty() || in_actual.empty() || (*expectedEnd != '\0') || (*actualEnd != '\0'))
    {
        return false;
    }
    return std::fabs(expected - actual) <= 1e-13 * std::max(1.0, std::fabs(expected));
}

std::string RowsText(const Rows& in_rows)
{
    std::string text;
    for (const std::vector<std::string>& row : in_rows)
    {
        text += "(";
        for (const std::string& value : row)
        {
            text += value + "|";
        }
        text += ") ";
    }
    return text;
}

const char* const MARKER_BESIDE_SEVEN =
    "SELECT ? AS c0 FROM numbers WHERE n = 1 UNION SELECT 7 AS c0 FROM numbers WHERE n = 1";
const char* const MARKER_BESIDE_X =
    "SELECT ? AS c0 FROM numbers WHERE n = 1 UNION SELECT 'x' AS c0 FROM numbers WHERE n = 1";

// A marker one level further in (a UNION branch beside a literal, a derived table's column under an
// aggregate or arithmetic, a scalar subquery) feeds a column whose type the prepare fixed from the
// literal or a guess.
std::vector<TypingCase> DeeperMarkerCases()
{
    return {
        {MARKER_BESIDE_SEVEN, {Double(2.25)}, {SQL_DOUBLE}, {{"2.25"}, {"7"}}},
        {MARKER_BESIDE_SEVEN, {Decimal("1.25", 3, 2)}, {SQL_DECIMAL}, {{"1.25"}, {"7"}}},
        {MARKER_BESIDE_SEVEN, {Text("abc")}, {SQL_VARCHAR}, {{"abc"}, {"7"}}},
        {MARKER_BESIDE_X, {Text("abc")}, {SQL_VARCHAR}, {{"abc"}, {"x"}}},
        {MARKER_BESIDE_X, {WideText("abcd")}, {SQL_VARCHAR}, {{"abcd"}, {"x"}}},
        {MARKER_BESIDE_SEVEN, {WideText("abc")}, {SQL_VARCHAR}, {{"abc"}, {"7"}}},
        {"SELECT MAX(x.c), SUM(x.c) FROM (SELECT ? AS c FROM numbers WHERE n < 3) x",
         {Double(2.25)},
         {SQL_DOUBLE, SQL_DOUBLE},
         {{"2.25", "4.5"}}},
        {"SELECT MAX(x.c) FROM (SELECT ? AS c FROM numbers WHERE n < 3) x",
         {Decimal("2.50", 3, 2)},
         {SQL_DECIMAL},
         {{"2.50"}}},
        {"SELECT MIN(x.c) FROM (SELECT ? AS c FROM numbers WHERE n < 3) x",
         {Text("abc")},
         {SQL_VARCHAR},
         {{"abc"}}},
        {"SELECT x.c + 1 FROM (SELECT ? AS c FROM numbers WHERE n = 1) x",
         {Double(2.25)},
         {SQL_DOUBLE},
         {{"3.25"}}},
        {"SELECT n, (SELECT MAX(?) FROM numbers) FROM numbers WHERE n = 2",
         {Double(0.5)},
         {SQL_BIGINT, SQL_DOUBLE},
         {{"2", "0.5"}}},
    };
}

class TranslatedTypingDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        Connect("UseNativeQuery=0;");
    }

    SQLRETURN Execute(const std::string& in_sql, std::vector<Binding>& io_values)
    {
        return ZevoDriverManager::ExecuteBound(m_statement, in_sql, io_values, m_lengths);
    }

    // Every row, each value read as text; a warning on the way (a value cut) fails.
    Rows Fetched(SQLSMALLINT in_count)
    {
        Rows rows;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            std::vector<std::string> row;
            for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(in_count); ++c)
            {
                char buffer[256] = {0};
                SQLLEN indicator = 0;
                const SQLRETURN got =
                    SQLGetData(m_statement, c, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
                EXPECT_EQ(SQL_SUCCESS, got)
                    << "column " << c << ": " << Diagnostic(SQL_HANDLE_STMT, m_statement);
                row.push_back((SQL_NULL_DATA == indicator)
                                  ? std::string("NULL")
                                  : std::string(buffer, static_cast<size_t>(indicator)));
            }
            rows.push_back(row);
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    void ExpectTyped(const TypingCase& in_case)
    {
        SCOPED_TRACE(in_case.m_sql);
        const HangBound bound(60, in_case.m_sql);
        std::vector<Binding> values = in_case.m_values;
        const SQLRETURN result = Execute(in_case.m_sql, values);
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLSMALLINT count = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        // No types given: only the rows count.
        const bool checksTypes = !in_case.m_types.empty();
        ASSERT_TRUE(!checksTypes || (in_case.m_types.size() == static_cast<size_t>(count)));
        for (SQLUSMALLINT c = 1; checksTypes && (c <= static_cast<SQLUSMALLINT>(count)); ++c)
        {
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            ASSERT_EQ(SQL_SUCCESS,
                      SQLDescribeCol(m_statement, c, nullptr, 0, nullptr, &type, &size, &digits, &nullable));
            EXPECT_EQ(in_case.m_types[c - 1], type) << "column " << c;
        }
        Rows expected = in_case.m_rows;
        std::sort(expected.begin(), expected.end());
        const Rows actual = Fetched(count);
        bool same = expected.size() == actual.size();
        for (size_t r = 0; same && (r < expected.size()); ++r)
        {
            same = expected[r].size() == actual[r].size();
            for (size_t c = 0; same && (c < expected[r].size()); ++c)
            {
                same = SameValue(expected[r][c], actual[r][c]);
            }
        }
        EXPECT_TRUE(same) << "expected " << RowsText(expected) << "\nread     " << RowsText(actual);
    }

    std::vector<SQLLEN> m_lengths;
};

// Markers that nothing beside them types take the bound type wherever they stand: as an aggregate's
// argument, in each branch of a set operation; the columns they feed are described by it.
TEST_F(TranslatedTypingDriverManagerTest, MarkersInAggregatesAndSetOperationsTakeTheBoundType)
{
    const TypingCase cases[] = {
        {"SELECT MIN(?) FROM numbers", {Double(0.001)}, {SQL_DOUBLE}, {{"0.001"}}},
        {"SELECT SUM(?) FROM numbers WHERE n < 8", {Double(0.5)}, {SQL_DOUBLE}, {{"3.5"}}},
        {"SELECT SUM(DISTINCT ?) FROM numbers", {Decimal("0.30", 3, 2)}, {SQL_DECIMAL}, {{"0.3"}}},
        {"SELECT MAX(?) FROM numbers", {Text("a")}, {SQL_VARCHAR}, {{"a"}}},
        {"SELECT COUNT(?) FROM numbers WHERE n > 7", {Text("a")}, {SQL_BIGINT}, {{"3"}}},
        {"SELECT ? FROM numbers WHERE n = 1 UNION ALL SELECT ? FROM numbers WHERE n = 2",
         {Text("a"), Text("b")},
         {SQL_VARCHAR},
         {{"a"}, {"b"}}},
        {"SELECT n, ? FROM numbers WHERE n = 9 UNION SELECT 0, ? FROM numbers WHERE n = 1",
         {Double(1.5), Double(-0.5)},
         {SQL_BIGINT, SQL_DOUBLE},
         {{"9", "1.5"}, {"0", "-0.5"}}},
        {"SELECT ? FROM numbers WHERE n = 9", {Decimal("2.50", 3, 2)}, {SQL_DECIMAL}, {{"2.50"}}},
        {"SELECT ? AS x FROM numbers WHERE n = 1", {Integer(7)}, {SQL_INTEGER}, {{"7"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// Once executed, a column a marker feeds deeper in is described as the server computes the text
// sent, so the value bound reads back whole, without 01S07 and without a cut to the literal's
// length.
TEST_F(TranslatedTypingDriverManagerTest, AColumnAMarkerFeedsDeeperInIsDescribedAsExecuted)
{
    for (const TypingCase& c : DeeperMarkerCases())
    {
        ExpectTyped(c);
    }
    // An application that sizes its buffer by the description gets the whole text.
    std::vector<Binding> values = {Text("abcdef")};
    ASSERT_TRUE(SQL_SUCCEEDED(Execute(MARKER_BESIDE_X, values))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    SQLULEN size = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLDescribeCol(m_statement, 1, nullptr, 0, nullptr, nullptr, &size, nullptr, nullptr));
    EXPECT_LE(6u, size);
}

// Each execution of one prepared statement is described by its own values: a double bound first
// and an integer next reads as an INTEGER the second time, as a fresh statement would.
TEST_F(TranslatedTypingDriverManagerTest, EachExecutionIsDescribedByItsOwnValues)
{
    const HangBound bound(60, "executions with other values");
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)MARKER_BESIDE_SEVEN, SQL_NTS));
    const struct
    {
        Binding m_value;
        SQLSMALLINT m_type;
    } executions[] = {{Double(2.25), SQL_DOUBLE}, {Integer(5), SQL_INTEGER}, {Text("abc"), SQL_VARCHAR}};
    for (const auto& execution : executions)
    {
        Binding value = execution.m_value;
        SQLLEN length = (SQL_C_CHAR == value.m_cType) ? static_cast<SQLLEN>(value.m_bytes.size()) : 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, value.m_cType, value.m_sqlType,
                                   value.m_size, value.m_digits, value.m_bytes.data(),
                                   static_cast<SQLLEN>(value.m_bytes.size()), &length));
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLSMALLINT type = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLDescribeCol(m_statement, 1, nullptr, 0, nullptr, &type, nullptr, nullptr, nullptr));
        EXPECT_EQ(execution.m_type, type);
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }
}

// ZevoServer1 describes the same columns by its own types (the test server types a computed column
// by its values, so a decimal is text there unless its precision and scale are known): the values
// read whole all the same.
class TranslatedTypingZevoServer1Test : public TranslatedTypingDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
};

TEST_F(TranslatedTypingZevoServer1Test, AColumnAMarkerFeedsDeeperInReadsWhole)
{
    for (TypingCase c : DeeperMarkerCases())
    {
        c.m_types.clear();
        ExpectTyped(c);
    }
}

// A fraction bound beside an integer column types the product as the literal would, and a bound
// double is written as a floating-point literal, so the server computes in doubles.
TEST_F(TranslatedTypingDriverManagerTest, AFractionBesideAnIntegerIsNotCut)
{
    const TypingCase cases[] = {
        {"SELECT n * ? FROM numbers WHERE n = 5", {Double(0.5)}, {SQL_DOUBLE}, {{"2.5"}}},
        {"SELECT n * ? FROM numbers WHERE n = 5", {Decimal("0.5", 2, 1)}, {SQL_DECIMAL}, {{"2.5"}}},
        {"SELECT n + ? FROM numbers WHERE n = 5", {Double(-0.25)}, {SQL_DOUBLE}, {{"4.75"}}},
        {"SELECT n / ? FROM numbers WHERE n = 9", {Double(2.0)}, {SQL_DOUBLE}, {{"4.5"}}},
        // An integer beside an integer stays one.
        {"SELECT n * ? FROM numbers WHERE n = 5", {Integer(3)}, {SQL_BIGINT}, {{"15"}}},
        // 3e9 is beyond an INT: written as an integer literal the product would wrap.
        {"SELECT n * ? FROM numbers WHERE n = 2", {Double(3e9)}, {SQL_DOUBLE}, {{"6000000000"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// An integer literal beside an integer column is an integer, as the server computes it: the sum or
// product is an integer and AVG of it a DOUBLE, never a decimal cut to ten places; a literal with a
// fraction still makes the expression a decimal.
TEST_F(TranslatedTypingDriverManagerTest, AnIntegerLiteralKeepsIntegerArithmeticInteger)
{
    const TypingCase cases[] = {
        {"SELECT AVG(n * 1) FROM numbers WHERE n IN (1, 2, 4)", {}, {SQL_DOUBLE}, {{"2.3333333333333335"}}},
        {"SELECT AVG(n + 1), SUM(n - 1) FROM numbers WHERE n IN (1, 2, 4)",
         {},
         {SQL_DOUBLE, SQL_BIGINT},
         {{"3.3333333333333335", "4"}}},
        {"SELECT n + 1, n * 2, 2 - n, -3 * n FROM numbers WHERE n = 5",
         {},
         {SQL_BIGINT, SQL_BIGINT, SQL_BIGINT, SQL_BIGINT},
         {{"6", "10", "-3", "-15"}}},
        // Beyond an INT the literal is a BIGINT, and so is the product.
        {"SELECT n * 3000000000 FROM numbers WHERE n = 3", {}, {SQL_BIGINT}, {{"9000000000"}}},
        {"SELECT n * 1.5, n + 0.25 FROM numbers WHERE n = 3",
         {},
         {SQL_DECIMAL, SQL_DECIMAL},
         {{"4.5", "3.25"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// A decimal computed with more places than the driver's DecimalColumnScale (10) describes is read
// with the server's scale once executed: never cut to 0 with 01S07.
const TypingCase MANY_PLACES_CASES[] = {
    {"SELECT n * 0.000000000001 FROM numbers WHERE n = 3", {}, {SQL_DECIMAL}, {{"0.000000000003"}}},
    {"SELECT n + 0.000000000025, n FROM numbers WHERE n = 2",
     {},
     {SQL_DECIMAL, SQL_BIGINT},
     {{"2.000000000025", "2"}}},
};

TEST_F(TranslatedTypingDriverManagerTest, AComputedDecimalOfManyPlacesIsNotCut)
{
    for (const TypingCase& c : MANY_PLACES_CASES)
    {
        ExpectTyped(c);
    }
}

TEST_F(TranslatedTypingZevoServer1Test, AComputedDecimalOfManyPlacesIsNotCut)
{
    for (const TypingCase& c : MANY_PLACES_CASES)
    {
        ExpectTyped(c);
    }
}

// "/" gives a DOUBLE in ZevoQL whatever its operands, FLOAT is double precision, LENGTH leaves
// trailing blanks out, and || joins markers as texts.
TEST_F(TranslatedTypingDriverManagerTest, ColumnsAreDescribedAsTheServerComputesThem)
{
    const TypingCase cases[] = {
        {"SELECT c_smallint / 3 FROM alltypes WHERE c_smallint > 0",
         {},
         {SQL_DOUBLE},
         {{"10922.333333333334"}}},
        {"SELECT n / 2, n / 7, n / 0.3 FROM numbers WHERE n = 9",
         {},
         {SQL_DOUBLE, SQL_DOUBLE, SQL_DOUBLE},
         {{"4.5", "1.2857142857142858", "30.000000000000004"}}},
        {"SELECT (n / 4) + 1 FROM numbers WHERE n = 2", {}, {SQL_DOUBLE}, {{"1.5"}}},
        {"SELECT CAST(? AS FLOAT), {fn CONVERT(?, SQL_FLOAT)}, {fn CONVERT(?, SQL_DOUBLE)} FROM numbers "
         "WHERE n = 1",
         {Double(0.1), Double(0.1), Double(0.1)},
         {SQL_DOUBLE, SQL_DOUBLE, SQL_DOUBLE},
         {{"0.1", "0.1", "0.1"}}},
        {"SELECT {fn LENGTH('ab  ')}, {fn LENGTH(name)} FROM sample WHERE id = 1",
         {},
         {SQL_INTEGER, SQL_INTEGER},
         {{"2", "3"}}},
        {"SELECT ? || ? FROM numbers WHERE n = 1", {Text("a"), Text("b")}, {SQL_VARCHAR}, {{"ab"}}},
        {"SELECT ? || ? FROM numbers WHERE n = 1", {Integer(1), Integer(2)}, {SQL_VARCHAR}, {{"12"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// The test server compares as a server does where a comparison with another database needs it:
// LIKE tells letter cases apart.
TEST_F(TranslatedTypingDriverManagerTest, LikeTellsLetterCasesApart)
{
    const TypingCase cases[] = {
        {"SELECT name FROM sample WHERE name LIKE 'o%'", {}, {SQL_VARCHAR}, {{"one"}}},
        {"SELECT name FROM sample WHERE name LIKE 'O%'", {}, {SQL_VARCHAR}, {}},
        {"SELECT name FROM sample WHERE name LIKE ?", {Text("T%")}, {SQL_VARCHAR}, {}},
        {"SELECT name FROM sample WHERE {fn UCASE(name)} LIKE ?", {Text("T%")}, {SQL_VARCHAR}, {{"two"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// Decimals, dates and timestamps compare by value as a server compares them, though the test server
// keeps them as text: 123.4500 is above 9 and equal to 123.45, a date equals the midnight a date
// parameter is written as.
TEST_F(TranslatedTypingDriverManagerTest, DatesAndDecimalsCompareAsValues)
{
    const TypingCase cases[] = {
        {"SELECT c_int FROM alltypes WHERE c_decimal > 9", {}, {SQL_INTEGER}, {{"2147483647"}}},
        {"SELECT c_int FROM alltypes WHERE c_decimal = 123.45", {}, {SQL_INTEGER}, {{"2147483647"}}},
        {"SELECT c_int FROM alltypes WHERE c_decimal = ?",
         {Decimal("123.45", 5, 2)},
         {SQL_INTEGER},
         {{"2147483647"}}},
        {"SELECT c_int FROM alltypes WHERE c_decimal < -0.001", {}, {SQL_INTEGER}, {{"-2147483648"}}},
        {"SELECT c_int FROM alltypes WHERE c_decimal BETWEEN -1 AND 200 ORDER BY c_decimal",
         {},
         {SQL_INTEGER},
         {{"-2147483648"}, {"2147483647"}}},
        {"SELECT c_int FROM alltypes WHERE c_date = ?", {Date(2024, 2, 29)}, {SQL_INTEGER}, {{"2147483647"}}},
        {"SELECT c_int FROM alltypes WHERE c_date = {d '1970-01-01'}", {}, {SQL_INTEGER}, {{"-2147483648"}}},
        {"SELECT c_int FROM alltypes WHERE c_timestamp > ?",
         {Date(2024, 2, 29)},
         {SQL_INTEGER},
         {{"2147483647"}}},
        {"SELECT c_int FROM alltypes WHERE c_timestamp = ?",
         {Date(1970, 1, 1)},
         {SQL_INTEGER},
         {{"-2147483648"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// A statement the driver cannot translate (CASE) is described before execution from its text with
// NULL over the markers; once executed, the text with the bound values describes its columns, so a
// fraction bound to a CASE branch beside an integer is not cut to that integer, nor text read as one.
TEST_F(TranslatedTypingDriverManagerTest, AFallbackStatementIsDescribedByItsExecutedText)
{
    const TypingCase cases[] = {
        {"SELECT n, CASE WHEN n = 1 THEN ? ELSE n END FROM numbers WHERE n < 3",
         {Double(2.5)},
         {SQL_BIGINT, SQL_DOUBLE},
         {{"1", "2.5"}, {"2", "2"}}},
        {"SELECT n, CASE n WHEN 1 THEN ? WHEN ? THEN n + 7 END FROM numbers WHERE n < 4",
         {Decimal("-13.48", 4, 2), Integer(2)},
         {SQL_BIGINT, SQL_DECIMAL},
         {{"1", "-13.48"}, {"2", "9"}, {"3", "NULL"}}},
        {"SELECT CASE WHEN n > 1 THEN ? END FROM numbers WHERE n < 3",
         {Text("it's")},
         {SQL_VARCHAR},
         {{"NULL"}, {"it's"}}},
        // COALESCE's value is of its arguments' common type, not of the first one's.
        {"SELECT n, COALESCE(?, n) FROM numbers WHERE n < 3",
         {Decimal("-18.58", 4, 2)},
         {SQL_BIGINT, SQL_DECIMAL},
         {{"1", "-18.58"}, {"2", "-18.58"}}},
        {"SELECT n, COALESCE(n, ?) FROM numbers WHERE n < 3",
         {Double(0.25)},
         {SQL_BIGINT, SQL_DOUBLE},
         {{"1", "1"}, {"2", "2"}}},
        // An integer beside text is text: the text bound is not read as an integer.
        {"SELECT n, COALESCE(CASE WHEN n > 1 THEN n END, ?) FROM numbers WHERE n < 3",
         {Text("2.5")},
         {SQL_BIGINT, SQL_VARCHAR},
         {{"1", "2.5"}, {"2", "2"}}},
        {"SELECT n, COALESCE(CASE WHEN n > 1 THEN n END, ?) FROM numbers WHERE n < 3",
         {WideText("2.5")},
         {SQL_BIGINT, SQL_VARCHAR},
         {{"1", "2.5"}, {"2", "2"}}},
        {"SELECT n, CASE WHEN n = 1 THEN ? ELSE n END FROM numbers WHERE n < 3",
         {Text("x")},
         {SQL_BIGINT, SQL_VARCHAR},
         {{"1", "x"}, {"2", "2"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// A marker that nothing types is described as a VARCHAR, which every value converts into: a client
// that binds the described type passes text.
TEST_F(TranslatedTypingDriverManagerTest, AMarkerNothingTypesIsDescribedAsText)
{
    const HangBound bound(60, "SQLDescribeParam");
    const std::string sql = "SELECT n, ? AS tag FROM numbers WHERE n = 1";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLDescribeParam(m_statement, 1, &type, &size, &digits, &nullable))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(SQL_VARCHAR, type);
    EXPECT_LT(0u, size);
    ExpectTyped({sql.c_str(), {Text("x")}, {SQL_BIGINT, SQL_VARCHAR}, {{"1", "x"}}});
}

// A data-at-execution sequence cancelled after a piece leaves nothing behind: the next execution's
// value is its own pieces only.
TEST_F(TranslatedTypingDriverManagerTest, ACancelledValueSentAtExecutionTimeIsForgotten)
{
    const HangBound bound(60, "cancelled data at execution");
    const std::string sql = "SELECT ?, ?, n FROM numbers WHERE n = 1";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
    SQLLEN atExec[2] = {SQL_LEN_DATA_AT_EXEC(0), SQL_LEN_DATA_AT_EXEC(0)};
    for (SQLUSMALLINT number : {1, 2})
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 20, 0,
                                   reinterpret_cast<SQLPOINTER>(number), 0, &atExec[number - 1]));
    }
    // The first value is sent whole (the next SQLParamData hands it on), then the second is cancelled.
    for (const std::string prefix : {"stale", "fresh"})
    {
        SCOPED_TRACE(prefix);
        ASSERT_EQ(SQL_NEED_DATA, SQLExecute(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLPOINTER token = nullptr;
        for (const char* suffix : {"1", "2"})
        {
            ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
            const std::string value = prefix + suffix;
            ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, const_cast<char*>(value.c_str()), SQL_NTS));
        }
        if ("stale" == prefix)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLCancel(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            continue;
        }
        ASSERT_TRUE(SQL_SUCCEEDED(SQLParamData(m_statement, &token)))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ("fresh1", CharData(1));
        EXPECT_EQ("fresh2", CharData(2));
    }
}

// On the native road the markers are counted, so that an application binds its values and is told
// why they cannot go with the text rather than that the count does not match.
TEST_F(TranslatedTypingDriverManagerTest, TheNativeRoadCountsMarkersAndRefusesTheirValues)
{
    const HangBound bound(60, "native markers");
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    SQLDisconnect(m_connection);
    Connect("UseNativeQuery=1;");
    const std::string sql = "SELECT n FROM numbers WHERE n = ? AND 'a?' <> ?";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
    EXPECT_EQ(2, count);
    std::vector<Binding> values = {Integer(1), Text("b")};
    EXPECT_EQ(SQL_ERROR, Execute(sql, values));
    EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr("UseNativeQuery"));
}

// Values sent at execution time, in one or several pieces, reach the server whole: text and binary,
// short and beyond 32,767 bytes.
TEST_F(TranslatedTypingDriverManagerTest, ValuesSentAtExecutionTimeAreWrittenWhole)
{
    struct PushCase
    {
        SQLSMALLINT m_cType;
        SQLSMALLINT m_sqlType;
        size_t m_length;
        size_t m_pieces;
    };
    const PushCase cases[] = {
        {SQL_C_CHAR, SQL_VARCHAR, 5, 1},         {SQL_C_CHAR, SQL_VARCHAR, 300, 3},
        {SQL_C_CHAR, SQL_LONGVARCHAR, 40000, 2}, {SQL_C_BINARY, SQL_VARBINARY, 300, 1},
        {SQL_C_BINARY, SQL_VARBINARY, 32767, 3}, {SQL_C_BINARY, SQL_LONGVARBINARY, 40000, 2},
    };
    for (const PushCase& c : cases)
    {
        const std::string what = std::to_string(c.m_length) + " bytes in " + std::to_string(c.m_pieces);
        SCOPED_TRACE(what);
        const HangBound bound(60, what);
        std::string value;
        for (size_t i = 0; i < c.m_length; ++i)
        {
            value += static_cast<char>((SQL_C_CHAR == c.m_cType) ? ('a' + (i % 26)) : (i % 251));
        }
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        const std::string sql = "SELECT ?, n FROM numbers WHERE n = 1";
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
        SQLLEN atExec = SQL_LEN_DATA_AT_EXEC(static_cast<SQLLEN>(c.m_length));
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, c.m_cType, c.m_sqlType,
                                                c.m_length, 0, reinterpret_cast<SQLPOINTER>(1), 0, &atExec));
        ASSERT_EQ(SQL_NEED_DATA, SQLExecute(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLPOINTER token = nullptr;
        ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
        const size_t piece = (c.m_length + c.m_pieces - 1) / c.m_pieces;
        for (size_t at = 0; at < c.m_length; at += piece)
        {
            const size_t length = std::min(piece, c.m_length - at);
            ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, const_cast<char*>(value.data() + at),
                                              static_cast<SQLLEN>(length)))
                << Diagnostic(SQL_HANDLE_STMT, m_statement);
        }
        const SQLRETURN done = SQLParamData(m_statement, &token);
        ASSERT_TRUE(SQL_SUCCEEDED(done)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        std::string read(c.m_length + 1, '\0');
        SQLLEN indicator = 0;
        const SQLSMALLINT cType = (SQL_C_CHAR == c.m_cType) ? SQL_C_CHAR : SQL_C_BINARY;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLGetData(m_statement, 1, cType, &read[0], static_cast<SQLLEN>(read.size()), &indicator))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(static_cast<SQLLEN>(c.m_length), indicator);
        read.resize(c.m_length);
        EXPECT_TRUE(value == read);
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    }
}

// A subquery that names a table of an enclosing three-table join reaches it under the name the
// written statement gives it, also where the first two tables are written as a derived table.
TEST_F(TranslatedTypingDriverManagerTest, ACorrelatedSubqueryReachesEveryTableOfAThreeTableJoin)
{
    const char* const join = "SELECT s.name, s2.id FROM sample s JOIN numbers n ON s.id = n.n "
                             "JOIN sample s2 ON n.n = s2.id ";
    const TypingCase cases[] = {
        {"WHERE EXISTS (SELECT 1 FROM numbers x WHERE x.n = n.n + 9)", {}, {}, {{"one", "1"}}},
        {"WHERE NOT EXISTS (SELECT 1 FROM numbers x WHERE x.n = s.id + 9)", {}, {}, {{"two", "2"}}},
        {"WHERE s2.id IN (SELECT x.n FROM numbers x WHERE x.n = s2.id * 2 - 1)", {}, {}, {{"one", "1"}}},
        {"WHERE n.n = (SELECT MAX(x.id) FROM sample x WHERE x.id <= s.id AND x.id < ?)",
         {Integer(2)},
         {},
         {{"one", "1"}}},
    };
    for (const TypingCase& c : cases)
    {
        const std::string sql = std::string(join) + c.m_sql;
        TypingCase whole = c;
        whole.m_sql = sql.c_str();
        whole.m_types = {SQL_VARCHAR, SQL_BIGINT};
        ExpectTyped(whole);
    }
}

// The first tables of a three-table join go into a derived table; tables that share column names
// (a self-join) pass each column on under a name of its own, so the outer block reads the table it
// names: under the outer join, s2's columns are NULL where no row of s2 matched, not s's values.
TEST_F(TranslatedTypingDriverManagerTest, AJoinsSharedColumnNamesReadTheTableTheyName)
{
    const TypingCase cases[] = {
        {"SELECT s.id, s2.id, s2.name FROM sample s LEFT OUTER JOIN sample s2 ON s.id = s2.id + 1 "
         "JOIN numbers n ON n.n = s.id",
         {},
         {},
         {{"1", "NULL", "NULL"}, {"2", "1", "one"}}},
        {"SELECT s2.name, n.n FROM sample s JOIN sample s2 ON s2.id = 3 - s.id JOIN numbers n ON n.n = s2.id",
         {},
         {},
         {{"two", "2"}, {"one", "1"}}},
        {"SELECT s.name FROM sample s LEFT OUTER JOIN sample s2 ON s.id = s2.id + 1 "
         "JOIN numbers n ON n.n = s.id WHERE s2.id IS NULL",
         {},
         {},
         {{"one"}}},
        {"SELECT * FROM sample s LEFT OUTER JOIN sample s2 ON s2.id = s.id + 1 JOIN numbers n ON n.n = s.id",
         {},
         {},
         {{"1", "one", "2", "two", "1"}, {"2", "two", "NULL", "NULL", "2"}}},
        {"SELECT s2.name, COUNT(*) FROM sample s JOIN sample s2 ON s2.id >= s.id "
         "JOIN numbers n ON n.n <= s2.id GROUP BY s2.name",
         {},
         {},
         {{"one", "1"}, {"two", "4"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// A statement the translated road refuses (CASE, a NULLIF over an outer join) is sent as written,
// each ODBC escape in it replaced by the ZevoQL the translated road writes: it runs and gives the
// rows. Escapes inside a literal stay; markers keep their places.
TEST_F(TranslatedTypingDriverManagerTest, AFallbackStatementsEscapesAreWrittenAsZevoQL)
{
    const TypingCase cases[] = {
        {"SELECT id, CASE WHEN id > 1 THEN {fn UCASE(name)} ELSE 'small' END FROM sample",
         {},
         {},
         {{"1", "small"}, {"2", "TWO"}}},
        {"SELECT c_int FROM alltypes WHERE COALESCE(c_date, {d '2000-01-01'}) > {d '1999-01-01'}",
         {},
         {},
         {{"2147483647"}, {"NULL"}}},
        {"SELECT s.id, NULLIF(n.n, 2) FROM {oj sample s LEFT OUTER JOIN numbers n ON s.id = n.n}",
         {},
         {},
         {{"1", "1"}, {"2", "NULL"}}},
        {"SELECT {fn CONVERT(c_double, SQL_FLOAT)} FROM alltypes", {}, {}, {{"2.25"}, {"-1e300"}, {"NULL"}}},
        {"SELECT CASE WHEN id > ? THEN {fn LCASE(?)} END FROM sample",
         {Integer(1), Text("AB")},
         {},
         {{"NULL"}, {"ab"}}},
    };
    for (const TypingCase& c : cases)
    {
        m_server.ClearRecords();
        ExpectTyped(c);
        for (const std::string& sent : Statements())
        {
            EXPECT_EQ(std::string::npos, sent.find('{')) << sent;
        }
    }
    const TypingCase literal = {"SELECT CASE WHEN id = 1 THEN '{fn UCASE(x)}' END FROM sample",
                                {},
                                {},
                                {{"{fn UCASE(x)}"}, {"NULL"}}};
    ExpectTyped(literal);
}

// A fallback statement's string literals read as SQL means them, as the translated road's do: a
// doubled quote is one quote (Zevo reads 'it''s' as two literals joined, its), a backslash is a
// backslash (Zevo reads 'a\b' as a and a backspace), inside escapes too; markers beside literals
// take their values, and a literal ending in a backslash ends there.
TEST_F(TranslatedTypingDriverManagerTest, AFallbackStatementsLiteralsReadAsSQLMeansThem)
{
    const TypingCase cases[] = {
        {"SELECT id, CASE WHEN id = 1 THEN 'it''s' ELSE 'a\\b' END FROM sample",
         {},
         {},
         {{"1", "it's"}, {"2", "a\\b"}}},
        {"SELECT CASE WHEN id = 1 THEN {fn CONCAT('it''s', {fn LCASE('A\\B')})} END FROM sample WHERE id = 1",
         {},
         {},
         {{"it'sa\\b"}}},
        {"SELECT CASE WHEN id = ? THEN 'x''?' ELSE ? END, '''' FROM sample WHERE name <> '?'''",
         {Integer(1), Text("o'k\\")},
         {},
         {{"x'?", "'"}, {"o'k\\", "'"}}},
        {"SELECT id FROM sample WHERE CASE WHEN id = 1 THEN 'a\\' ELSE ? END = ?",
         {Text("x"), Text("a\\")},
         {},
         {{"1"}}},
    };
    for (const TypingCase& c : cases)
    {
        ExpectTyped(c);
    }
}

// SQL_ATTR_NOSCAN on: the statement goes as written, literals too.
TEST_F(TranslatedTypingDriverManagerTest, NoScanSendsAFallbackStatementsLiteralsAsWritten)
{
    const HangBound bound(60, "NOSCAN literals");
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_NOSCAN, reinterpret_cast<SQLPOINTER>(SQL_NOSCAN_ON), 0));
    const std::string sql = "SELECT CASE WHEN id = 1 THEN 'it''s' ELSE 'a\\b' END FROM sample";
    m_server.ClearRecords();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    const std::vector<std::string> sent = Statements();
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].find("'it''s' ELSE 'a\\b'")) << sent[0];
}

// SQL_ATTR_NOSCAN on: the text goes with its braces, and the server refuses them.
TEST_F(TranslatedTypingDriverManagerTest, NoScanSendsAFallbackStatementsEscapesAsWritten)
{
    const HangBound bound(60, "NOSCAN");
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_NOSCAN, reinterpret_cast<SQLPOINTER>(SQL_NOSCAN_ON), 0));
    const std::string sql = "SELECT id, CASE WHEN id > 1 THEN {fn UCASE(name)} ELSE 'small' END FROM sample";
    EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
    const std::vector<std::string> sent = Statements();
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].find("{fn UCASE(name)}")) << sent[0];
}

// An escape ZevoQL has no text for stops the statement at prepare, named, before anything is sent.
TEST_F(TranslatedTypingDriverManagerTest, AFallbackEscapeWithoutZevoQLIsRefusedBeforeSending)
{
    const HangBound bound(60, "unwritable escapes");
    const char* const statements[] = {
        "SELECT CASE WHEN id > 1 THEN {fn NOSUCHFN(name)} END FROM sample",
        "SELECT CASE WHEN id > 1 THEN {fn UCASE(name, name)} END FROM sample",
        "SELECT id FROM sample WHERE CASE WHEN id > 1 THEN {d '2000-02-30'} END IS NULL",
        "{call nosuchproc(1)}",
    };
    for (const char* sql : statements)
    {
        SCOPED_TRACE(sql);
        m_server.ClearRecords();
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ASSERT_EQ(SQL_ERROR, SQLPrepare(m_statement, (SQLCHAR*)sql, SQL_NTS));
        const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(0u, diagnostic.rfind("42000", 0)) << diagnostic;
        const std::string text(sql);
        const size_t open = text.find('{');
        const std::string escape = text.substr(open, text.find('}', open) + 1 - open);
        EXPECT_NE(std::string::npos, diagnostic.find(escape)) << diagnostic;
        // The engine may have asked the server about the procedure; the statement never went.
        for (const std::string& sent : Statements())
        {
            EXPECT_EQ(std::string::npos, sent.find(escape)) << sent;
        }
    }
}
} // namespace
