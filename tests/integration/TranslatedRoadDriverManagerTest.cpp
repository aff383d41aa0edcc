// The translated road against the test ZevoServer2, which types expressions as a server does
// (integer arithmetic stays integer, "/" and AVG give DOUBLE, decimal literals DECIMAL), through
// unixODBC: each statement runs on the translated road and on the native road, and the rows must
// hold the same values; parameters of every writable SQL type, bound from the C types an
// application uses, give the rows their values written as literals give; a statement that falls
// back to the native road keeps its markers and gets the bound values written in.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using Rows = std::vector<std::vector<std::string>>;

// Two values agree when both read as the same number (decimal scales and double digits differ
// between the roads' column types) or as the same text.
bool SameValue(const std::string& in_left, const std::string& in_right)
{
    // Equal text settles strings, dates and the NULL text at once, and two empty values as well.
    // Past this point the texts differ, so they can agree only as numbers.
    if (in_left == in_right)
    {
        return true;
    }
    char* leftEnd = nullptr;
    char* rightEnd = nullptr;
    const double left = std::strtod(in_left.c_str(), &leftEnd);
    const double right = std::strtod(in_right.c_str(), &rightEnd);
    // strtod stops at the first character it cannot use, so "2000-01-01" leaves its end pointer on
    // the "-" and counts as text, not as 2000. An empty string needs its own test: its end pointer
    // already stands on the terminator, and it would otherwise pass as the number 0 and agree with
    // "0".
    if (in_left.empty() || in_right.empty() || (*leftEnd != '\0') || (*rightEnd != '\0'))
    {
        return false;
    }
    // The tolerance is relative for large values and absolute below 1. "10922.3333333333" and
    // "10922.333333333334" may differ by about 1.1e-5, while two values near zero may differ by
    // 1e-9; without the 1.0 the limit would shrink to nothing around 0.
    return std::fabs(left - right) <= 1e-9 * std::max({1.0, std::fabs(left), std::fabs(right)});
}

// Compares by position, so the order of rows counts: a statement without ORDER BY agrees only if
// both roads deliver its rows in the same order. Two empty results are the same, which is why the
// tests check the native rows for being non-empty, or for their number, before they call this.
bool SameRows(const Rows& in_left, const Rows& in_right)
{
    if (in_left.size() != in_right.size())
    {
        return false;
    }
    for (size_t r = 0; r < in_left.size(); ++r)
    {
        // The column loop runs over the left row and indexes the right one with the same number,
        // so the widths must be equal before it starts.
        if (in_left[r].size() != in_right[r].size())
        {
            return false;
        }
        for (size_t c = 0; c < in_left[r].size(); ++c)
        {
            if (!SameValue(in_left[r][c], in_right[r][c]))
            {
                return false;
            }
        }
    }
    return true;
}

// Serves the failure messages: {{"1", "a"}, {"2", "b"}} becomes "[1, a] [2, b] ", and an empty
// result an empty string.
std::string Print(const Rows& in_rows)
{
    std::string text;
    for (const std::vector<std::string>& row : in_rows)
    {
        text += "[";
        for (size_t c = 0; c < row.size(); ++c)
        {
            text += (c == 0 ? "" : ", ") + row[c];
        }
        text += "] ";
    }
    return text;
}

// The road is a setting of the connection string, so a test changes it by connecting anew. RowsOf
// does the whole trip for one statement (connect, execute, fetch); tests that bind parameters or
// look at single return codes call Reconnect themselves and use Fetch for the rows.
class TranslatedRoadDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // A new connection on the given road.
    void Reconnect(bool in_native, const std::string& in_settings = "")
    {
        // A statement handle that is not null means that this test has connected before. The
        // statement goes before its connection is closed, and the member is cleared so that
        // nothing uses the freed handle; m_connection is disconnected but not freed here.
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
            SQLDisconnect(m_connection);
        }
        // The semicolon after the road is written here, so in_settings starts with a key and not
        // with a separator.
        Connect(std::string("UseNativeQuery=") + (in_native ? "1" : "0") + ";" + in_settings);
    }

    // Every row of the current result, each value read as text; fetch warnings (a fraction cut
    // to fit the described type) are allowed, errors fail.
    Rows Fetch()
    {
        // The column count belongs to the current result. Fetch therefore comes after a successful
        // execution, and again after each SQLMoreResults that opens another result.
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        Rows rows;
        SQLRETURN result;
        // The guard ends a result that never runs out. The fetch stands before the guard in the
        // condition, so stopping at 1000 rows leaves a success code in result, and the check for
        // SQL_NO_DATA after the loop reports it.
        for (int guard = 0; SQL_SUCCEEDED(result = SQLFetch(m_statement)) && guard < 1000; ++guard)
        {
            std::vector<std::string> row;
            for (SQLUSMALLINT c = 1; c <= count; ++c)
            {
                char buffer[256] = {0};
                // A NULL is told by the indicator alone: the buffer stays zeroed and would
                // otherwise read as an empty string.
                SQLLEN indicator = 0;
                const SQLRETURN got =
                    SQLGetData(m_statement, c, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
                EXPECT_TRUE(SQL_SUCCEEDED(got)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                // The return code is looked at before the indicator, because after a failed read
                // the indicator may still hold its initial 0 and the value would pass for empty
                // text. The placeholder keeps the row at its full width, so later columns stay in
                // their places in a comparison.
                row.push_back(!SQL_SUCCEEDED(got)            ? "<error>"
                              : (indicator == SQL_NULL_DATA) ? ZevoDriverManager::NULL_TEXT
                                                             : std::string(buffer));
            }
            rows.push_back(row);
        }
        // Tells the regular end of the rows from a fetch that failed halfway, which leaves the
        // loop in the same way.
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return rows;
    }

    // Runs one statement on a fresh connection, so no cursor, binding or setting of the case
    // before reaches it. A statement that fails has already failed the test through the EXPECT;
    // the "<failed>" row gives the caller something to print and lets the next cases run.
    Rows RowsOf(const std::string& in_sql, bool in_native)
    {
        Reconnect(in_native);
        const SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << in_sql << "\n" << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return SQL_SUCCEEDED(result) ? Fetch() : Rows{{"<failed>"}};
    }
};

// One question for both roads. With a null m_native the same text runs on both, which works as
// long as it has no ODBC escape and no type name that ZevoQL spells differently.
struct TranslatedRoadCase
{
    // The ODBC SQL of the case. Escapes such as {fn MOD(n, 3)} and names such as VARCHAR or
    // INTEGER belong here; their counterparts in m_native are (n % 3), STRING and INT.
    const char* m_translated;
    // The same question in ZevoQL, when the ODBC text is not already that.
    const char* m_native;
};

// Expressions whose server type differs from the type the engine describes: every value the
// server sends arrives, none becomes NULL, and each equals the native road's.
TEST_F(TranslatedRoadDriverManagerTest, ExpressionsReadAsTheNativeRoadReadsThem)
{
    // The casts to REAL and FLOAT use n * 1.5 and n / 4, which are halves and quarters of small
    // integers. A single-precision value holds these exactly, so the comparison does not depend on
    // the precision either road reads them with.
    const std::vector<TranslatedRoadCase> cases = {
        {"SELECT 1.5 FROM alltypes", nullptr},
        {"SELECT c_int * 1.5, c_smallint * 2 + 1, c_tinyint - 1 FROM alltypes", nullptr},
        {"SELECT c_int / 2, c_bigint / 4, c_int / 3 FROM alltypes", nullptr},
        {"SELECT n / 4, n * 2 + 1, n - 0.5, -n FROM numbers", nullptr},
        {"SELECT c_decimal * 2, c_decimal + 1, c_decimal / 4 FROM alltypes", nullptr},
        {"SELECT c_float + c_double, c_double * 2 FROM alltypes", nullptr},
        {"SELECT AVG(c_decimal), AVG(c_int), SUM(c_decimal), SUM(c_smallint) FROM alltypes", nullptr},
        {"SELECT AVG(n), MIN(n - 1), MAX(n * 3), SUM(n / 2) FROM numbers", nullptr},
        {"SELECT {fn ROUND(1.25, 1)}, {fn FLOOR(1.7)}, {fn CEILING(1.2)} FROM numbers WHERE n = 1",
         "SELECT ROUND(1.25, 1), FLOOR(1.7), CEILING(1.2) FROM numbers WHERE n = 1"},
        {"SELECT {fn FLOOR(c_double)}, {fn CEILING(c_float)}, {fn ROUND(c_double, 1)} FROM alltypes",
         "SELECT FLOOR(c_double), CEILING(c_float), ROUND(c_double, 1) FROM alltypes"},
        {"SELECT {fn ABS(n - 5)}, {fn MOD(n, 3)} FROM numbers", "SELECT ABS(n - 5), (n % 3) FROM numbers"},
        {"SELECT CAST(n AS DOUBLE), CAST(n AS SMALLINT), CAST(n AS VARCHAR), CAST(n * 1.5 AS INTEGER) FROM "
         "numbers",
         "SELECT CAST(n AS DOUBLE), CAST(n AS SMALLINT), CAST(n AS STRING), CAST(n * 1.5 AS INT) FROM "
         "numbers"},
        {"SELECT CAST(n AS BIGINT), CAST(n AS TINYINT), CAST(n * 1.5 AS REAL), CAST(n / 4 AS FLOAT) FROM "
         "numbers",
         "SELECT CAST(n AS BIGINT), CAST(n AS TINYINT), CAST(n * 1.5 AS FLOAT), CAST(n / 4 AS FLOAT) FROM "
         "numbers"},
        {"SELECT {fn CONVERT(c_bigint, SQL_DOUBLE)}, {fn CONVERT(c_boolean, SQL_INTEGER)} FROM alltypes",
         "SELECT CAST(c_bigint AS DOUBLE), CAST(c_boolean AS INT) FROM alltypes"},
    };
    for (const TranslatedRoadCase& c : cases)
    {
        // The native rows are the reference and are read first, so that the connection and the
        // server's records looked at below are those of the translated run.
        const Rows native = RowsOf(c.m_native != nullptr ? c.m_native : c.m_translated, true);
        const Rows translated = RowsOf(c.m_translated, false);
        // Without rows there would be nothing to compare, and two empty results would pass as
        // equal.
        ASSERT_FALSE(native.empty()) << c.m_translated;
        EXPECT_TRUE(SameRows(native, translated))
            << c.m_translated << "\nnative:     " << Print(native) << "\ntranslated: " << Print(translated);
        const std::vector<std::string> statements = Statements();
        ASSERT_EQ(1u, statements.size()) << c.m_translated;
        // Equal rows alone do not prove a translation, since a statement passed on as written
        // would give them too. Generated names start with a backquote and "c_", and no text in the
        // cases holds a backquote, so finding one shows that the text was generated.
        EXPECT_NE(std::string::npos, statements[0].find("`c_")) << "not translated: " << statements[0];
    }
}

// A division is described as the DOUBLE the server computes, so nothing is cut; where the value
// does not fit the description at all (ABS of the smallest INT is beyond INT), reading it fails
// with 22003 and the next rows still read.
TEST_F(TranslatedRoadDriverManagerTest, AValueWiderThanItsDescriptionIsCutOrRefused)
{
    // The rows stand in the order the server returns them. c_smallint holds 32767 and -32768,
    // hence the two quotients by 3. The smallest INT is -2147483648, and its absolute value
    // 2147483648 is one more than the largest INT, 2147483647.
    const struct
    {
        const char* m_sql;
        // Each row's value and the state its reading reports (none, a warning, or 22003: no value).
        std::vector<std::pair<std::string, std::string>> m_rows;
    } cases[] = {
        // "/" gives a DOUBLE, as the server computes it: nothing is cut.
        {"SELECT c_smallint / 3 FROM alltypes",
         {{"10922.3333333333", ""}, {"-10922.6666666667", ""}, {ZevoDriverManager::NULL_TEXT, ""}}},
        {"SELECT {fn ABS(c_int)} FROM alltypes",
         {{"2147483647", ""}, {"", "22003"}, {ZevoDriverManager::NULL_TEXT, ""}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_sql);
        Reconnect(false);
        ExecDirect(c.m_sql);
        for (const std::pair<std::string, std::string>& row : c.m_rows)
        {
            SCOPED_TRACE(row.first);
            const SQLRETURN fetched = SQLFetch(m_statement);
            // The refusal may come from the fetch or, further down, from SQLGetData; both are
            // accepted if the state is 22003. Going on with the next row is part of the test, as
            // the cursor must survive the error. A failed fetch of a row that should have a value
            // falls through to the ASSERT.
            if ((SQL_ERROR == fetched) && ("22003" == row.second))
            {
                EXPECT_EQ(row.second, State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                continue;
            }
            ASSERT_TRUE(SQL_SUCCEEDED(fetched)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            char buffer[64] = {0};
            SQLLEN indicator = 0;
            const SQLRETURN result =
                SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
            // A refused value leaves nothing to compare, so the buffer and the indicator are not
            // looked at.
            if ("22003" == row.second)
            {
                EXPECT_EQ(SQL_ERROR, result) << buffer;
                EXPECT_EQ(row.second, State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
                continue;
            }
            // An empty state demands plain SQL_SUCCESS. A quotient that arrived with a truncation
            // warning would fail here even if its visible digits were right.
            EXPECT_EQ(row.second.empty() ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO, result);
            EXPECT_EQ(row.first, (indicator == SQL_NULL_DATA) ? std::string(ZevoDriverManager::NULL_TEXT)
                                                              : std::string(buffer));
            if (!row.second.empty())
            {
                EXPECT_EQ(row.second, State()) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            }
        }
        // The table lists all rows of the result, so a further row fails the test, as does a
        // cursor that an earlier 22003 has left unusable.
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    }
}

// A value the application cannot have converted is refused with 07006 and a text that says so,
// never "Error message not found": a column read as a C type it has no conversion to, and a
// parameter bound with a C type that has no conversion to its SQL type.
TEST_F(TranslatedRoadDriverManagerTest, AnUnsupportedConversionIsRefusedWithItsText)
{
    // Pairs for which ODBC defines no conversion from the column's SQL type to the C type: a date
    // to an integer, a timestamp to a double, an integer to a date.
    const struct
    {
        const char* m_column;
        SQLSMALLINT m_cType;
    } columns[] = {{"c_date", SQL_C_SLONG}, {"c_timestamp", SQL_C_DOUBLE}, {"c_int", SQL_C_TYPE_DATE}};
    // The same in the other direction, from the application's C type to the SQL type named for the
    // parameter.
    const struct
    {
        SQLSMALLINT m_cType;
        SQLSMALLINT m_sqlType;
    } parameters[] = {
        {SQL_C_TYPE_DATE, SQL_INTEGER}, {SQL_C_TYPE_TIMESTAMP, SQL_DOUBLE}, {SQL_C_SLONG, SQL_TYPE_DATE}};
    // Shared by reads and parameters. It captures this and not the handle, so it asks the
    // statement that is current when it is called, also after a Reconnect has replaced it.
    const auto expectRefused = [this](SQLRETURN in_result)
    {
        EXPECT_EQ(SQL_ERROR, in_result);
        EXPECT_EQ("07006", State());
        const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_THAT(diagnostic, ::testing::HasSubstr("conversion is not supported"));
        EXPECT_THAT(diagnostic, ::testing::Not(::testing::HasSubstr("not found")));
    };
    for (const auto& c : columns)
    {
        SCOPED_TRACE(c.m_column);
        Reconnect(false);
        char buffer[64] = {0};
        SQLLEN indicator = 0;
        ExecDirect(std::string("SELECT ") + c.m_column + " FROM alltypes");
        ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        expectRefused(SQLGetData(m_statement, 1, c.m_cType, buffer, sizeof(buffer), &indicator));
    }
    for (const auto& p : parameters)
    {
        SCOPED_TRACE(p.m_cType);
        Reconnect(false);
        // The bytes do not matter, since the pair of types decides the refusal; 64 bytes are
        // enough for each C type in the table. The indicator is 0 and not SQL_NULL_DATA, so there
        // is a value to convert, where a NULL would need no conversion.
        SQLCHAR value[64] = {0};
        SQLLEN indicator = 0;
        const std::string sql = "SELECT n FROM numbers WHERE n = ?";
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const SQLRETURN bound = SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, p.m_cType, p.m_sqlType, 10,
                                                 0, value, sizeof(value), &indicator);
        // ODBC lets a driver report 07006 when the parameter is bound or when the statement is
        // executed. A refused binding is judged by its own return code, and the statement is then
        // not executed.
        expectRefused(SQL_SUCCEEDED(bound) ? SQLExecute(m_statement) : bound);
    }
}

// The test server types a result column by the expression as a server does, not by the values
// SQLite happens to compute.
TEST_F(TranslatedRoadDriverManagerTest, TheServerTypesExpressionsByItsOwnRules)
{
    // On the native road the column types are those of the server's result, with no description by
    // the SQL engine in between.
    Reconnect(true);
    ExecDirect("SELECT n * 2, n / 2, AVG(n), 1.5, SUM(n), FLOOR(2.5), c_smallint + 1 FROM numbers, alltypes "
               "WHERE c_int = 0 OR c_int > 0 GROUP BY n, c_smallint");
    // Entry i belongs to column i + 1. The type follows the expression and not the value: n / 2 is
    // DOUBLE even where the quotient is whole, FLOOR(2.5) is BIGINT although its argument is a
    // decimal, and c_smallint + 1 widens to INTEGER.
    const std::vector<SQLSMALLINT> expected = {SQL_BIGINT, SQL_DOUBLE, SQL_DOUBLE, SQL_DECIMAL,
                                               SQL_BIGINT, SQL_BIGINT, SQL_INTEGER};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SQLLEN type = 0;
        // A numeric attribute comes back through the last argument, so the arguments for text are
        // null. The description is there after execution, without a fetch.
        ASSERT_EQ(SQL_SUCCESS, SQLColAttribute(m_statement, static_cast<SQLUSMALLINT>(i + 1),
                                               SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &type));
        EXPECT_EQ(expected[i], type) << "column " << (i + 1);
    }
}

// One parameter: the C type and value the application binds and the SQL type it names.
struct ParameterCase
{
    const char* m_name;
    SQLSMALLINT m_cType;
    // The value as it lies in the application's memory. A std::string carries its own length, so
    // zero bytes inside integers, structures and wide text are kept.
    std::string m_bytes;
    SQLSMALLINT m_sqlType;
    // Size and digits matter for text, binary, decimal and timestamp types; cases with a
    // fixed-size type pass 0 for both.
    SQLULEN m_columnSize;
    SQLSMALLINT m_digits;
    // The statement with a marker, and the same with the value written as a literal.
    const char* m_withMarker;
    // Runs on the native road, so it is written as ZevoQL: STRING in a CAST, unhex for bytes,
    // from_utc_timestamp for dates and times.
    const char* m_withLiteral;
    // The number of rows the literal must find. It keeps a literal that matches nothing from
    // agreeing with a marker that matches nothing.
    size_t m_rows;
};

// Copies the object's bytes in the machine's own order. Naming the type fixes the width:
// Bytes<SQLINTEGER>(7) is four bytes long, as SQL_C_SLONG expects. T must be a plain type without
// pointers to data of its own.
template <typename T> std::string Bytes(const T& in_value)
{
    return std::string(reinterpret_cast<const char*>(&in_value), sizeof(T));
}

// Builds the ODBC structure from an unscaled integer: 25 with scale 1 stands for 2.5. The sign is
// 1 for positive and 0 for negative. in_value fills four bytes of val, and the memset keeps the
// others zero; they are part of the number as well.
SQL_NUMERIC_STRUCT Numeric(SQLCHAR in_precision, SQLSCHAR in_scale, SQLCHAR in_sign, unsigned in_value)
{
    SQL_NUMERIC_STRUCT value;
    std::memset(&value, 0, sizeof(value));
    value.precision = in_precision;
    value.scale = in_scale;
    value.sign = in_sign;
    // The lowest byte goes first, whatever the machine's own order: 300 gives val[0] = 44 and
    // val[1] = 1.
    for (int i = 0; i < 4; ++i)
    {
        value.val[i] = static_cast<SQLCHAR>((in_value >> (8 * i)) & 0xFF);
    }
    return value;
}

// Parameters of every C type an application binds (signed and unsigned integers, text, wide text,
// numbers, dates and times, bytes), to every SQL type ZevoQL can write: the rows equal those of
// the value written as a literal.
TEST_F(TranslatedRoadDriverManagerTest, ParametersOfEveryWritableTypeActAsTheirLiterals)
{
    // SQL_C_WCHAR has two-byte units under unixODBC, while wchar_t has four bytes on Linux, so the
    // text is a u16string and its length in bytes is twice its size.
    const std::u16string wideHello = u"hello";
    const SQL_DATE_STRUCT date = {2000, 1, 1};
    const SQL_TIME_STRUCT time = {10, 11, 12};
    // The last member is the fraction in nanoseconds.
    const SQL_TIMESTAMP_STRUCT stamp = {2024, 2, 29, 13, 45, 30, 0};
    // The values 2.5 and "2.50" all have to act like this literal. It finds 3 to 10, which is 8
    // rows.
    const char* const moreThanTwoAndAHalf = "SELECT n FROM numbers WHERE n > 2.5";
    // The numbers table holds 1 to 10, so n >= 7 finds 4 rows. Wide text written as bytes, such as
    // "7\0", needs the explicit length, because a std::string made from the bare literal would end
    // at the first zero. Text bound to a binary type is read as hexadecimal digits: the six
    // characters "62696E" are the same three bytes that the binary cases bind as "bin".
    const std::vector<ParameterCase> cases = {
        {"long to integer", SQL_C_SLONG, Bytes<SQLINTEGER>(7), SQL_INTEGER, 0, 0,
         "SELECT n FROM numbers WHERE n >= ?", "SELECT n FROM numbers WHERE n >= 7", 4},
        {"text to integer", SQL_C_CHAR, "7", SQL_INTEGER, 0, 0, "SELECT n FROM numbers WHERE n >= ?",
         "SELECT n FROM numbers WHERE n >= 7", 4},
        {"short to smallint", SQL_C_SSHORT, Bytes<SQLSMALLINT>(-32768), SQL_SMALLINT, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_smallint = ?",
         "SELECT c_int FROM alltypes WHERE c_smallint = -32768", 1},
        {"tinyint to tinyint", SQL_C_STINYINT, Bytes<SQLSCHAR>(127), SQL_TINYINT, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_tinyint = ?", "SELECT c_int FROM alltypes WHERE c_tinyint = 127",
         1},
        {"bigint to bigint", SQL_C_SBIGINT, Bytes<SQLBIGINT>(9223372036854775807LL), SQL_BIGINT, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_bigint = ?",
         "SELECT c_int FROM alltypes WHERE c_bigint = 9223372036854775807", 1},
        {"bit to bit", SQL_C_BIT, Bytes<SQLCHAR>(1), SQL_BIT, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_boolean = ?", "SELECT c_int FROM alltypes WHERE c_boolean = 1",
         1},
        {"float to real", SQL_C_FLOAT, Bytes(1.5f), SQL_REAL, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_float = ?", "SELECT c_int FROM alltypes WHERE c_float = 1.5", 1},
        {"double to float", SQL_C_DOUBLE, Bytes(2.5), SQL_FLOAT, 0, 0, "SELECT n FROM numbers WHERE n > ?",
         moreThanTwoAndAHalf, 8},
        {"double to double", SQL_C_DOUBLE, Bytes(2.25), SQL_DOUBLE, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_double = ?", "SELECT c_int FROM alltypes WHERE c_double = 2.25",
         1},
        {"double to decimal", SQL_C_DOUBLE, Bytes(2.5), SQL_DECIMAL, 10, 2,
         "SELECT n FROM numbers WHERE n > ?", moreThanTwoAndAHalf, 8},
        {"text to decimal", SQL_C_CHAR, "2.50", SQL_DECIMAL, 10, 2, "SELECT n FROM numbers WHERE n > ?",
         moreThanTwoAndAHalf, 8},
        // The application descriptor's scale (0 unless set) reads the structure's digits.
        {"numeric to numeric", SQL_C_NUMERIC, Bytes(Numeric(10, 0, 1, 3)), SQL_NUMERIC, 10, 1,
         "SELECT n FROM numbers WHERE n > ?", "SELECT n FROM numbers WHERE n > 3.0", 7},
        {"long to decimal", SQL_C_SLONG, Bytes<SQLINTEGER>(9), SQL_DECIMAL, 10, 0,
         "SELECT n FROM numbers WHERE n > ?", "SELECT n FROM numbers WHERE n > 9", 1},
        {"text to varchar", SQL_C_CHAR, "hello", SQL_VARCHAR, 20, 0,
         "SELECT c_int FROM alltypes WHERE c_string = ?",
         "SELECT c_int FROM alltypes WHERE c_string = 'hello'", 1},
        {"text to char", SQL_C_CHAR, "abc", SQL_CHAR, 3, 0, "SELECT c_int FROM alltypes WHERE c_char = ?",
         "SELECT c_int FROM alltypes WHERE c_char = 'abc'", 1},
        {"wide text to wide varchar", SQL_C_WCHAR,
         std::string(reinterpret_cast<const char*>(wideHello.data()), wideHello.size() * 2), SQL_WVARCHAR, 20,
         0, "SELECT c_int FROM alltypes WHERE c_string = ?",
         "SELECT c_int FROM alltypes WHERE c_string = 'hello'", 1},
        {"long to varchar", SQL_C_SLONG, Bytes<SQLINTEGER>(5), SQL_VARCHAR, 20, 0,
         "SELECT n FROM numbers WHERE CAST(n AS VARCHAR) = ?",
         "SELECT n FROM numbers WHERE CAST(n AS STRING) = '5'", 1},
        {"date to date", SQL_C_TYPE_DATE, Bytes(date), SQL_TYPE_DATE, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_timestamp > ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp > from_utc_timestamp('2000-01-01 00:00:00', "
         "'UTC+00:00')",
         1},
        {"text to date", SQL_C_CHAR, "2000-01-01", SQL_TYPE_DATE, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_timestamp > ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp > from_utc_timestamp('2000-01-01 00:00:00', "
         "'UTC+00:00')",
         1},
        {"timestamp to timestamp", SQL_C_TYPE_TIMESTAMP, Bytes(stamp), SQL_TYPE_TIMESTAMP, 23, 3,
         "SELECT c_int FROM alltypes WHERE c_timestamp >= ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp >= from_utc_timestamp('2024-02-29 13:45:30', "
         "'UTC+00:00')",
         1},
        {"text to timestamp", SQL_C_CHAR, "1970-01-01 00:00:00.5", SQL_TYPE_TIMESTAMP, 23, 3,
         "SELECT c_int FROM alltypes WHERE c_timestamp < ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp < from_utc_timestamp('1970-01-01 00:00:00.5', "
         "'UTC+00:00')",
         1},
        {"time to time", SQL_C_TYPE_TIME, Bytes(time), SQL_TYPE_TIME, 0, 0,
         "SELECT c_int FROM alltypes WHERE c_timestamp > ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp > from_utc_timestamp('1970-01-01 10:11:12', "
         "'UTC+00:00')",
         1},
        {"binary to varbinary", SQL_C_BINARY, "bin", SQL_VARBINARY, 10, 0,
         "SELECT c_int FROM alltypes WHERE c_binary = ?",
         "SELECT c_int FROM alltypes WHERE c_binary = unhex('62696E')", 1},
        {"text to binary", SQL_C_CHAR, "62696E", SQL_BINARY, 3, 0,
         "SELECT c_int FROM alltypes WHERE c_binary = ?",
         "SELECT c_int FROM alltypes WHERE c_binary = unhex('62696E')", 1},
        {"binary to long varbinary", SQL_C_BINARY, "bin", SQL_LONGVARBINARY, 10, 0,
         "SELECT c_int FROM alltypes WHERE c_binary = ?",
         "SELECT c_int FROM alltypes WHERE c_binary = unhex('62696E')", 1},
        {"unsigned long to integer", SQL_C_ULONG, Bytes<SQLUINTEGER>(7), SQL_INTEGER, 0, 0,
         "SELECT n FROM numbers WHERE n >= ?", "SELECT n FROM numbers WHERE n >= 7", 4},
        {"unsigned short to smallint", SQL_C_USHORT, Bytes<SQLUSMALLINT>(7), SQL_SMALLINT, 0, 0,
         "SELECT n FROM numbers WHERE n >= ?", "SELECT n FROM numbers WHERE n >= 7", 4},
        {"unsigned tinyint to tinyint", SQL_C_UTINYINT, Bytes<SQLCHAR>(7), SQL_TINYINT, 0, 0,
         "SELECT n FROM numbers WHERE n >= ?", "SELECT n FROM numbers WHERE n >= 7", 4},
        {"unsigned bigint to bigint", SQL_C_UBIGINT, Bytes<SQLUBIGINT>(7), SQL_BIGINT, 0, 0,
         "SELECT n FROM numbers WHERE n >= ?", "SELECT n FROM numbers WHERE n >= 7", 4},
        {"wide text to integer", SQL_C_WCHAR, std::string("7\0", 2), SQL_INTEGER, 0, 0,
         "SELECT n FROM numbers WHERE n >= ?", "SELECT n FROM numbers WHERE n >= 7", 4},
        {"text to long varchar", SQL_C_CHAR, "hello", SQL_LONGVARCHAR, 100, 0,
         "SELECT c_int FROM alltypes WHERE c_string = ?",
         "SELECT c_int FROM alltypes WHERE c_string = 'hello'", 1},
        {"wide text to wide char", SQL_C_WCHAR, std::string("a\0b\0c\0", 6), SQL_WCHAR, 3, 0,
         "SELECT c_int FROM alltypes WHERE c_char = ?", "SELECT c_int FROM alltypes WHERE c_char = 'abc'", 1},
        {"text to wide long varchar", SQL_C_CHAR, "hello", SQL_WLONGVARCHAR, 100, 0,
         "SELECT c_int FROM alltypes WHERE c_string = ?",
         "SELECT c_int FROM alltypes WHERE c_string = 'hello'", 1},
        {"timestamp to date", SQL_C_TYPE_TIMESTAMP, Bytes(SQL_TIMESTAMP_STRUCT{2000, 1, 1, 0, 0, 0, 0}),
         SQL_TYPE_DATE, 0, 0, "SELECT c_int FROM alltypes WHERE c_timestamp > ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp > from_utc_timestamp('2000-01-01 00:00:00', "
         "'UTC+00:00')",
         1},
        {"date to timestamp", SQL_C_TYPE_DATE, Bytes(date), SQL_TYPE_TIMESTAMP, 19, 0,
         "SELECT c_int FROM alltypes WHERE c_timestamp > ?",
         "SELECT c_int FROM alltypes WHERE c_timestamp > from_utc_timestamp('2000-01-01 00:00:00', "
         "'UTC+00:00')",
         1},
    };
    for (const ParameterCase& c : cases)
    {
        const Rows native = RowsOf(c.m_withLiteral, true);
        ASSERT_EQ(c.m_rows, native.size()) << c.m_name << ": " << c.m_withLiteral;

        Reconnect(false);
        // SQLBindParameter stores the addresses and the driver reads the value and its length when
        // the statement executes, so both variables must live, unmoved, beyond SQLExecDirect. The
        // copy also gives the non-const pointer that the call wants.
        std::string buffer = c.m_bytes;
        // The length is given in bytes and not as SQL_NTS, since binary values have no terminator
        // and the wide ones carry none among their counted bytes.
        SQLLEN length = static_cast<SQLLEN>(buffer.size());
        // The parameter is bound before the driver has seen any statement, as SQLExecDirect
        // prepares and executes in one call; the types named here are all it has to go by at this
        // point.
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, c.m_cType, c.m_sqlType, c.m_columnSize,
                                   c.m_digits, buffer.data(), static_cast<SQLLEN>(buffer.size()), &length))
            << c.m_name << "\n"
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)c.m_withMarker, SQL_NTS);
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << c.m_name << "\n" << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const Rows translated = Fetch();
        EXPECT_TRUE(SameRows(native, translated))
            << c.m_name << "\nliteral: " << Print(native) << "\nmarker:  " << Print(translated) << "\n"
            << (Statements().empty() ? "" : Statements().back());
    }
}

// A type ZevoQL has no literal of is refused with the parameter's number and both its types.
TEST_F(TranslatedRoadDriverManagerTest, AParameterTypeZevoQLCannotWriteIsNamed)
{
    Reconnect(false);
    SQLGUID guid;
    std::memset(&guid, 0x11, sizeof(guid));
    SQLINTEGER first = 1;
    // The first parameter is one ZevoQL can write. The message must therefore pass over it and
    // name the second, which a fixed "Parameter 1" would not do. With a null indicator the value
    // counts as present and not NULL.
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &first, 0, nullptr));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_GUID, SQL_GUID, 36, 0,
                                            &guid, sizeof(guid), nullptr));
    EXPECT_EQ(
        SQL_ERROR,
        SQLExecDirect(m_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n = ? AND c_string <> ?", SQL_NTS));
    const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ("HYC00", State()) << diagnostic;
    EXPECT_THAT(diagnostic, ::testing::HasSubstr("Parameter 2"));
    EXPECT_THAT(diagnostic, ::testing::HasSubstr("SQL_GUID"));
    EXPECT_THAT(diagnostic, ::testing::HasSubstr("SQL_C_GUID"));
}

// Statements the engine sends down the native road keep their markers: the driver writes the
// bound values over them (never over a "?" in a string or a comment of either kind), one text per
// parameter set.
TEST_F(TranslatedRoadDriverManagerTest, FallbackStatementsGetTheirValuesWrittenIn)
{
    struct FallbackCase
    {
        const char* m_withMarkers;
        std::vector<SQLINTEGER> m_values;
        // The reference for the rows, not for the text sent: in the case with the line comment it
        // leaves the comment out. The test therefore compares results and does not expect the
        // driver to send this wording.
        const char* m_withLiterals;
    };
    // CASE, EXCEPT and COALESCE over NULLIF are the shapes that fall back here. The third case has
    // five question marks but two markers; the others stand in strings and in a line comment,
    // which ends at the line break, so that the EXCEPT after it still counts.
    const std::vector<FallbackCase> cases = {
        {"SELECT n, CASE WHEN n > ? THEN 'big' ELSE 'small' END FROM numbers",
         {7},
         "SELECT n, CASE WHEN n > 7 THEN 'big' ELSE 'small' END FROM numbers"},
        {"SELECT n FROM numbers WHERE n > ? EXCEPT SELECT n FROM numbers WHERE n > ?",
         {3, 8},
         "SELECT n FROM numbers WHERE n > 3 EXCEPT SELECT n FROM numbers WHERE n > 8"},
        {"SELECT n, 'why?' FROM numbers WHERE n < ? -- or ?\nEXCEPT SELECT n, 'why?' FROM numbers WHERE n = "
         "?",
         {4, 2},
         "SELECT n, 'why?' FROM numbers WHERE n < 4 EXCEPT SELECT n, 'why?' FROM numbers WHERE n = 2"},
        {"SELECT n FROM numbers WHERE n < ? /* or n > ?*/ EXCEPT SELECT n FROM numbers WHERE n = ?",
         {4, 2},
         "SELECT n FROM numbers WHERE n < 4 /* or n > ?*/ EXCEPT SELECT n FROM numbers WHERE n = 2"},
        {"SELECT COALESCE(NULLIF(n, ?), 0) FROM numbers WHERE n < ?",
         {2, 4},
         "SELECT COALESCE(NULLIF(n, 2), 0) FROM numbers WHERE n < 4"},
    };
    for (const FallbackCase& c : cases)
    {
        const Rows native = RowsOf(c.m_withLiterals, true);
        ASSERT_FALSE(native.empty()) << c.m_withLiterals;

        Reconnect(false);
        ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)c.m_withMarkers, SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLSMALLINT count = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
        // The count must leave out question marks in strings and comments, or an application would
        // be asked for values that have no place in the statement.
        EXPECT_EQ(static_cast<SQLSMALLINT>(c.m_values.size()), count) << c.m_withMarkers;
        // The addresses of the elements are bound below, so the vector must not grow or go away
        // before SQLExecute has read them.
        std::vector<SQLINTEGER> values = c.m_values;
        for (size_t i = 0; i < values.size(); ++i)
        {
            ASSERT_EQ(SQL_SUCCESS,
                      SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                       SQL_C_SLONG, SQL_INTEGER, 0, 0, &values[i], 0, nullptr));
        }
        // Clearing after the preparation leaves just what the execution sends, so the count of one
        // below cannot include anything sent earlier.
        m_server.ClearRecords();
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        const Rows fallback = Fetch();
        EXPECT_TRUE(SameRows(native, fallback))
            << c.m_withMarkers << "\nliteral: " << Print(native) << "\nmarker:  " << Print(fallback);
        const std::vector<std::string> statements = Statements();
        ASSERT_EQ(1u, statements.size()) << c.m_withMarkers;
        // The opposite of the check for translated statements: a generated name here would mean
        // that the engine had translated the text, and the writing of values over markers would
        // not have been tested.
        EXPECT_EQ(std::string::npos, statements[0].find("`c_")) << "translated: " << statements[0];
        // The blank after the question mark matters: those that must stay in strings and comments
        // are followed by a quote, a line break or an asterisk, and a search for a bare "?" would
        // find them.
        EXPECT_EQ(std::string::npos, statements[0].find("? ")) << statements[0];
    }
}

// Three parameter sets of a fallback statement: three texts, three results, in order.
TEST_F(TranslatedRoadDriverManagerTest, FallbackParameterSetsSendOneTextEach)
{
    Reconnect(false);
    ASSERT_EQ(
        SQL_SUCCESS,
        SQLPrepare(m_statement,
                   (SQLCHAR*)"SELECT n FROM numbers WHERE n = ? EXCEPT SELECT n FROM numbers WHERE n > 8",
                   SQL_NTS));
    // One array holds the values of all sets. Binding by column is the ODBC default, so set i
    // reads values[i], and the step between elements follows from the C type, which is why the
    // buffer length can be 0.
    SQLINTEGER values[3] = {2, 9, 5};
    // The attribute is an integer that ODBC takes in place of the pointer, hence the cast; it is
    // not the address of a 3.
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            values, 0, nullptr));
    m_server.ClearRecords();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_THAT(
        Statements(),
        ::testing::ElementsAre("SELECT n FROM numbers WHERE n = 2 EXCEPT SELECT n FROM numbers WHERE n > 8",
                               "SELECT n FROM numbers WHERE n = 9 EXCEPT SELECT n FROM numbers WHERE n > 8",
                               "SELECT n FROM numbers WHERE n = 5 EXCEPT SELECT n FROM numbers WHERE n > 8"));
    // The right side of the EXCEPT is 9 and 10. It leaves 2 and 5 alone but removes 9, so the
    // second set gives an empty result, which must still appear in its turn and not be skipped.
    const std::vector<Rows> expected = {{{"2"}}, {}, {{"5"}}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i], Fetch()) << "set " << (i + 1);
        // Moves to the next set's result and may come only after the current one has been read,
        // since it discards what is left of it. After the third there is none.
        EXPECT_EQ((i < 2) ? SQL_SUCCESS : SQL_NO_DATA, SQLMoreResults(m_statement));
    }
}

// With UseNativeQuery=1 the markers are counted, so that an application binds its values; the
// statement executed with values bound is refused at once, naming the setting, and nothing
// reaches the server.
TEST_F(TranslatedRoadDriverManagerTest, NativeQueriesRefuseBoundValuesForTheirMarkers)
{
    Reconnect(true);
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n = ?", SQL_NTS));
    // Starts at -1, a count no statement has, so that a call that succeeds without writing the
    // count is noticed.
    SQLSMALLINT count = -1;
    ASSERT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
    EXPECT_EQ(1, count);
    SQLINTEGER value = 2;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &value, 0, nullptr));
    // Whatever connecting or preparing has sent is dropped, so the empty list below speaks for the
    // refused execution alone.
    m_server.ClearRecords();
    EXPECT_EQ(SQL_ERROR, SQLExecute(m_statement));
    EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr("UseNativeQuery"));
    EXPECT_TRUE(Statements().empty());

    // A "?" in a string is no marker: the statement runs with the values bound.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    // SQL_CLOSE ends the cursor but keeps the bindings, so the value for parameter 1 is still
    // bound here. The refusal must depend on a marker in the text and not on the mere presence of
    // a bound value.
    ExecDirect("SELECT n, 'why?' FROM numbers WHERE n = 2");
    EXPECT_EQ((Rows{{"2", "why?"}}), Fetch());
    // Nor is one in a block comment.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    ExecDirect("SELECT n FROM numbers /* or n = ? */ WHERE n = 2");
    EXPECT_EQ((Rows{{"2"}}), Fetch());
}
} // namespace
