// Markers on the engine road (the environment table and temporary tables, statements the SQL
// engine runs itself), through unixODBC against the test ZevoServer2 with its WebHDFS peer: a marker
// takes the type the application bound, what is computed from it (aggregates, arithmetic, CASE,
// comparisons) is typed from that binding and described so after execution, and a value is never
// read as another type's bytes. Every row is read three ways: SQLGetData narrow, SQLGetData wide and
// bound columns.
#include "BoundParameters.h"
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
typedef std::vector<std::vector<std::string>> MarkerRows;

using ZevoDriverManager::Binding;

template <typename T> Binding Fixed(SQLSMALLINT in_cType, SQLSMALLINT in_sqlType, T in_value)
{
    return {in_cType, in_sqlType, 0, 0, std::string(reinterpret_cast<const char*>(&in_value), sizeof(T))};
}

Binding Integer(SQLINTEGER in_value)
{
    return Fixed(SQL_C_SLONG, SQL_INTEGER, in_value);
}

Binding Double(double in_value)
{
    return Fixed(SQL_C_DOUBLE, SQL_DOUBLE, in_value);
}

// Decimal text, as an application holding a decimal value binds it (size and digits of the text).
Binding DecimalText(const std::string& in_text, SQLULEN in_precision, SQLSMALLINT in_scale)
{
    return {SQL_C_CHAR, SQL_DECIMAL, in_precision, in_scale, in_text};
}

// A SQL_NUMERIC_STRUCT of a value below 2^64 in magnitude with in_scale places (SQLBindParameter
// leaves the descriptor's scale for it at 0: a value with places needs SQLSetDescField).
Binding NumericStruct(bool in_isNegative, unsigned long long in_unscaled, SQLCHAR in_precision,
                      SQLSCHAR in_scale)
{
    SQL_NUMERIC_STRUCT value = {};
    value.precision = in_precision;
    value.scale = in_scale;
    value.sign = in_isNegative ? 0 : 1;
    for (int i = 0; i < 8; ++i)
    {
        value.val[i] = static_cast<SQLCHAR>((in_unscaled >> (8 * i)) & 0xFF);
    }
    Binding binding = Fixed(SQL_C_NUMERIC, SQL_NUMERIC, value);
    binding.m_size = in_precision;
    binding.m_digits = in_scale;
    return binding;
}

Binding Narrow(const std::string& in_text)
{
    return {SQL_C_CHAR, SQL_VARCHAR, 50, 0, in_text};
}

// UTF-8 text bound as UTF-16, the driver manager's wide form.
Binding Wide(const std::string& in_text)
{
    std::u16string wide;
    for (size_t i = 0; i < in_text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(in_text[i]);
        char32_t code = lead;
        size_t extra = 0;
        if (lead >= 0xF0)
        {
            code = lead & 0x07;
            extra = 3;
        }
        else if (lead >= 0xE0)
        {
            code = lead & 0x0F;
            extra = 2;
        }
        else if (lead >= 0xC0)
        {
            code = lead & 0x1F;
            extra = 1;
        }
        for (size_t k = 1; k <= extra; ++k)
        {
            code = (code << 6) | (static_cast<unsigned char>(in_text[i + k]) & 0x3F);
        }
        if (code >= 0x10000)
        {
            // Beyond the BMP: a surrogate pair.
            wide += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
        else
        {
            wide += static_cast<char16_t>(code);
        }
        i += extra + 1;
    }
    return {SQL_C_WCHAR, SQL_WVARCHAR, 50, 0,
            std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t))};
}

// NULL: a text binding of no size and no bytes.
Binding Null()
{
    return {SQL_C_CHAR, SQL_VARCHAR, 0, 0, std::string()};
}

std::string Utf8(const SQLWCHAR* in_text, size_t in_units)
{
    std::string text;
    for (size_t i = 0; i < in_units; ++i)
    {
        char32_t code = in_text[i];
        if ((code >= 0xD800) && (code < 0xDC00) && (i + 1 < in_units))
        {
            code = 0x10000 + ((code - 0xD800) << 10) + (in_text[++i] - 0xDC00);
        }
        if (code < 0x80)
        {
            text += static_cast<char>(code);
        }
        else if (code < 0x800)
        {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// A number is compared as a number (2.5 and 2.5000 are one value); any other text exactly.
bool IsSameCell(const std::string& in_expected, const std::string& in_read)
{
    char* expectedEnd = nullptr;
    char* readEnd = nullptr;
    const double expected = std::strtod(in_expected.c_str(), &expectedEnd);
    const double read = std::strtod(in_read.c_str(), &readEnd);
    if (in_expected.empty() || in_read.empty() || (*expectedEnd != '\0') || (*readEnd != '\0'))
    {
        return in_expected == in_read;
    }
    return std::fabs(expected - read) <= 1e-12 * std::max(1.0, std::fabs(expected));
}

// A statement, its bound values, the SQL types its columns are described with after execution
// (0: not checked) and the rows it reads, in order.
struct EngineMarkerCase
{
    std::string m_sql;
    std::vector<Binding> m_values;
    std::vector<SQLSMALLINT> m_types;
    MarkerRows m_rows;
};

class ZevoEngineMarkersDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        m_hdfs.WriteScript("{\"clock_ms\": 1700000000000}");
        ZevoDriverManagerFixture::SetUp();
        // Three environment rows of known keys and values; a statement filters on acc.% to see
        // only them.
        Connect("UseNativeQuery=0;SSP_acc.n1=x;SSP_acc.n2=yy;SSP_acc.n3=zzz;WebHDFSHost=127.0.0.1;"
                "WebHDFSPort=" +
                std::to_string(m_hdfs.NameNodePort()) + ";");
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    // A temporary table #items (id, qty) with the rows (1, 0) .. (7, 6).
    void MakeItems()
    {
        ExecDirect("CREATE TABLE `#items` (id INT, qty INT)");
        ExecDirect("INSERT INTO `#items` VALUES (1, 0), (2, 1), (3, 2), (4, 3), (5, 4), (6, 5), (7, 6)");
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }

    // Binds every value, NULL where a character binding holds no bytes, then executes.
    SQLRETURN ExecuteCase(const EngineMarkerCase& in_case)
    {
        m_values = in_case.m_values;
        SQLFreeStmt(m_statement, SQL_CLOSE);
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
        SQLFreeStmt(m_statement, SQL_UNBIND);
        // Prepared wide: the statement's own text may hold more than ASCII.
        std::string sql = Wide(in_case.m_sql).m_bytes;
        SQLRETURN result = SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(sql.data()),
                                       static_cast<SQLINTEGER>(sql.size() / sizeof(SQLWCHAR)));
        m_lengths.assign(m_values.size(), 0);
        for (size_t i = 0; SQL_SUCCEEDED(result) && (i < m_values.size()); ++i)
        {
            Binding& value = m_values[i];
            const bool isText = (SQL_C_CHAR == value.m_cType) || (SQL_C_WCHAR == value.m_cType);
            m_lengths[i] = isText ? static_cast<SQLLEN>(value.m_bytes.size()) : 0;
            if (isText && value.m_bytes.empty() && (0 == value.m_size))
            {
                m_lengths[i] = SQL_NULL_DATA;
            }
            result = SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                      value.m_cType, value.m_sqlType, value.m_size, value.m_digits,
                                      value.m_bytes.data(), static_cast<SQLLEN>(value.m_bytes.size()),
                                      &m_lengths[i]);
        }
        return SQL_SUCCEEDED(result) ? SQLExecute(m_statement) : result;
    }

    enum ReadWay
    {
        READ_NARROW,
        READ_WIDE,
        READ_BOUND
    };

    // Every row of the executed statement, read in_way; a warning on a read fails.
    MarkerRows Read(ReadWay in_way, SQLSMALLINT in_columns)
    {
        std::vector<std::vector<char>> buffers(static_cast<size_t>(in_columns), std::vector<char>(512, 0));
        std::vector<SQLLEN> indicators(static_cast<size_t>(in_columns), 0);
        if (READ_BOUND == in_way)
        {
            for (SQLUSMALLINT c = 1; c <= in_columns; ++c)
            {
                EXPECT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, c, SQL_C_CHAR, buffers[c - 1].data(), 512,
                                                  &indicators[c - 1]));
            }
        }
        MarkerRows rows;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            std::vector<std::string> row;
            for (SQLUSMALLINT c = 1; c <= in_columns; ++c)
            {
                SQLLEN& indicator = indicators[c - 1];
                std::string cell;
                if (READ_WIDE == in_way)
                {
                    SQLWCHAR wide[256] = {0};
                    EXPECT_EQ(SQL_SUCCESS,
                              SQLGetData(m_statement, c, SQL_C_WCHAR, wide, sizeof(wide), &indicator))
                        << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    cell = (SQL_NULL_DATA == indicator)
                               ? std::string()
                               : Utf8(wide, static_cast<size_t>(indicator) / sizeof(SQLWCHAR));
                }
                else if (READ_NARROW == in_way)
                {
                    EXPECT_EQ(SQL_SUCCESS,
                              SQLGetData(m_statement, c, SQL_C_CHAR, buffers[c - 1].data(), 512, &indicator))
                        << Diagnostic(SQL_HANDLE_STMT, m_statement);
                    cell.assign(buffers[c - 1].data());
                }
                else
                {
                    cell.assign(buffers[c - 1].data());
                }
                row.push_back((SQL_NULL_DATA == indicator) ? ZevoDriverManager::NULL_TEXT : cell);
            }
            rows.push_back(row);
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLFreeStmt(m_statement, SQL_UNBIND);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        return rows;
    }

    // Executes the case once per way of reading: each execution describes the columns with the
    // case's types and reads its rows.
    void ExpectCase(const EngineMarkerCase& in_case)
    {
        SCOPED_TRACE(in_case.m_sql);
        const HangBound bound(60, in_case.m_sql);
        for (ReadWay way : {READ_NARROW, READ_WIDE, READ_BOUND})
        {
            SCOPED_TRACE(way);
            const SQLRETURN result = ExecuteCase(in_case);
            ASSERT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLSMALLINT columns = 0;
            ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
            ASSERT_EQ(in_case.m_types.size(), static_cast<size_t>(columns));
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
            {
                SQLCHAR name[128];
                SQLSMALLINT nameLength = 0;
                SQLSMALLINT type = 0;
                SQLULEN size = 0;
                SQLSMALLINT digits = 0;
                SQLSMALLINT nullable = 0;
                ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, c, name, sizeof(name), &nameLength, &type,
                                                      &size, &digits, &nullable));
                if (0 != in_case.m_types[c - 1])
                {
                    EXPECT_EQ(in_case.m_types[c - 1], type) << "column " << c;
                }
            }
            const MarkerRows rows = Read(way, columns);
            ASSERT_EQ(in_case.m_rows.size(), rows.size()) << ::testing::PrintToString(rows);
            for (size_t r = 0; r < rows.size(); ++r)
            {
                ASSERT_EQ(in_case.m_rows[r].size(), rows[r].size());
                for (size_t c = 0; c < rows[r].size(); ++c)
                {
                    EXPECT_TRUE(IsSameCell(in_case.m_rows[r][c], rows[r][c]))
                        << "row " << r << " column " << c << ": expected " << in_case.m_rows[r][c]
                        << ", read " << rows[r][c];
                }
            }
        }
    }

    // Every operator a derived table's or a scalar subquery's column can feed, over a marker there
    // that only its binding types (defined below the tests).
    void ExpectOperatorsOverMarkerFedColumns();

    ZevoTest::WebHdfsTestServer m_hdfs;
    std::vector<Binding> m_values;
    std::vector<SQLLEN> m_lengths;
};

const char* const ENV_ROWS = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY LIKE 'acc.%'";

std::string OverEnv(const std::string& in_select)
{
    return in_select + ENV_ROWS;
}

// A query over #items beside one environment row: the engine runs it (the server has no such table).
std::string OverItems(const std::string& in_select, const std::string& in_condition = "1 = 1",
                      const std::string& in_rest = "")
{
    return in_select + " FROM `#items`, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = 'acc.n1' AND (" +
           in_condition + ")" + (in_rest.empty() ? "" : " " + in_rest);
}

// An aggregate over a marker is typed from the binding (MAX of text is text, SUM of a double a
// double, MIN of a decimal that decimal) and reads the bound value, never its bytes as the INTEGER a
// marker is described with before execution; a NULL binding is NULL.
TEST_F(ZevoEngineMarkersDriverManagerTest, AggregatesOverMarkersAreTypedFromTheBinding)
{
    const EngineMarkerCase cases[] = {
        {OverEnv("SELECT COUNT(*), MAX(?)"),
         {DecimalText("12", 2, 0)},
         {SQL_BIGINT, SQL_DECIMAL},
         {{"3", "12"}}},
        {OverEnv("SELECT COUNT(*), MAX(?)"),
         {NumericStruct(false, 12, 2, 0)},
         {SQL_BIGINT, SQL_NUMERIC},
         {{"3", "12"}}},
        {OverEnv("SELECT MAX(?)"), {Narrow("abc")}, {SQL_VARCHAR}, {{"abc"}}},
        {OverEnv("SELECT MAX(?)"), {Wide("été")}, {SQL_WVARCHAR}, {{"été"}}},
        {OverEnv("SELECT MIN(?)"), {Narrow("été")}, {SQL_VARCHAR}, {{"été"}}},
        {OverEnv("SELECT SUM(?)"), {Double(2.5)}, {SQL_DOUBLE}, {{"7.5"}}},
        {OverEnv("SELECT MIN(?)"), {DecimalText("2.50", 3, 2)}, {SQL_DECIMAL}, {{"2.50"}}},
        {OverEnv("SELECT MIN(?)"), {NumericStruct(true, 25, 2, 0)}, {SQL_NUMERIC}, {{"-25"}}},
        {OverEnv("SELECT AVG(?)"), {DecimalText("2.50", 3, 2)}, {SQL_DECIMAL}, {{"2.5"}}},
        {OverEnv("SELECT MAX(?)"), {Integer(7)}, {SQL_INTEGER}, {{"7"}}},
        {OverEnv("SELECT MAX(?)"), {Null()}, {SQL_VARCHAR}, {{ZevoDriverManager::NULL_TEXT}}},
        {OverEnv("SELECT SUM(DISTINCT ({fn LENGTH(ENVKEY)} + ?))"), {Double(0.5)}, {SQL_DOUBLE}, {{"6.5"}}},
        {OverEnv("SELECT MIN(COALESCE(?, ?))"),
         {DecimalText("2.50", 3, 2), Integer(3)},
         {SQL_DECIMAL},
         {{"2.50"}}},
        {OverEnv("SELECT MAX(?), MIN(?)"),
         {Double(0.25), Narrow("x")},
         {SQL_DOUBLE, SQL_VARCHAR},
         {{"0.25", "x"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// One level further in: an aggregate, arithmetic or a function over a derived table's, a scalar
// subquery's or a UNION branch's column that a marker feeds is typed from the binding, so the
// bound value is never written into a cell made for the type the column had at prepare.
TEST_F(ZevoEngineMarkersDriverManagerTest, WhatIsComputedOverAMarkerFedColumnIsTypedFromTheBinding)
{
    const std::string derived = "(SELECT ? AS c" + std::string(ENV_ROWS) + ") x";
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const EngineMarkerCase cases[] = {
        {"SELECT MAX(x.c), SUM(x.c) FROM " + derived,
         {DecimalText("2.50", 3, 2)},
         {SQL_DECIMAL, SQL_DECIMAL},
         {{"2.50", "7.50"}}},
        {"SELECT MAX(x.c), SUM(x.c) FROM " + derived,
         {Double(2.25)},
         {SQL_DOUBLE, SQL_DOUBLE},
         {{"2.25", "6.75"}}},
        {"SELECT MAX(x.c), MIN(x.c) FROM " + derived,
         {Narrow("abc")},
         {SQL_VARCHAR, SQL_VARCHAR},
         {{"abc", "abc"}}},
        {"SELECT MAX(x.c) FROM " + derived, {Wide("été")}, {SQL_WVARCHAR}, {{"été"}}},
        {"SELECT MAX(x.c), COUNT(x.c) FROM " + derived,
         {Null()},
         {0, SQL_BIGINT},
         {{ZevoDriverManager::NULL_TEXT, "0"}}},
        {"SELECT MAX(x.c) FROM " + derived, {Integer(7)}, {SQL_INTEGER}, {{"7"}}},
        {"SELECT x.c + 1 FROM (SELECT ? AS c" + one + ") x", {Double(2.25)}, {SQL_DOUBLE}, {{"3.25"}}},
        {"SELECT MAX(y.c) FROM (SELECT x.c FROM " + derived + ") y",
         {DecimalText("2.50", 3, 2)},
         {SQL_DECIMAL},
         {{"2.50"}}},
        {"SELECT MAX(x.c) FROM (SELECT ? AS c" + one + " UNION SELECT 7" + one + ") x",
         {Double(2.25)},
         {SQL_DOUBLE},
         {{"7"}}},
        {"SELECT MIN(x.c), SUM(x.c) FROM (SELECT 7 AS c" + one + " UNION ALL SELECT ?" + one + ") x",
         {DecimalText("2.50", 3, 2)},
         {SQL_DECIMAL, SQL_DECIMAL},
         {{"2.50", "9.50"}}},
        {"SELECT (SELECT ?" + one + ") + 1" + one, {Double(2.25)}, {SQL_DOUBLE}, {{"3.25"}}},
        {"SELECT (SELECT ?" + one + ")" + one, {Narrow("abc")}, {SQL_VARCHAR}, {{"abc"}}},
        {"SELECT (SELECT MAX(x.c) FROM " + derived + ")" + one, {Double(2.25)}, {SQL_DOUBLE}, {{"2.25"}}},
        {"SELECT DISTINCT x.c FROM " + derived, {DecimalText("2.50", 3, 2)}, {SQL_DECIMAL}, {{"2.50"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// The same over a temporary table's rows (beside an environment row, so that the engine runs it).
TEST_F(ZevoEngineMarkersDriverManagerTest, WhatIsComputedOverAMarkerFedColumnOfATemporaryTable)
{
    MakeItems();
    const EngineMarkerCase cases[] = {
        {"SELECT MAX(x.c), SUM(x.c) FROM (" + OverItems("SELECT ? AS c", "qty < 2") + ") x",
         {Double(2.25)},
         {SQL_DOUBLE, SQL_DOUBLE},
         {{"2.25", "4.5"}}},
        {"SELECT x.q, MAX(x.c) FROM (" + OverItems("SELECT qty AS q, ? AS c", "qty < 2") +
             ") x GROUP BY x.q ORDER BY x.q",
         {DecimalText("2.50", 3, 2)},
         {SQL_INTEGER, SQL_DECIMAL},
         {{"0", "2.50"}, {"1", "2.50"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// The same aggregates over a temporary table's rows, grouped.
TEST_F(ZevoEngineMarkersDriverManagerTest, AggregatesOverMarkersOnATemporaryTable)
{
    MakeItems();
    const EngineMarkerCase cases[] = {
        {OverItems("SELECT qty, MAX(?)", "qty < 2", "GROUP BY qty ORDER BY qty"),
         {Narrow("abc")},
         {SQL_INTEGER, SQL_VARCHAR},
         {{"0", "abc"}, {"1", "abc"}}},
        {OverItems("SELECT SUM(qty * ?)"), {Double(0.5)}, {SQL_DOUBLE}, {{"10.5"}}},
        {OverItems("SELECT MIN(?)"), {DecimalText("-0.05", 3, 2)}, {SQL_DECIMAL}, {{"-0.05"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// A fraction bound beside an integer is compared and computed in the wider type, as a literal is:
// qty = -0.05 finds no qty 0, BETWEEN 1.5 AND 6.5 leaves 1 out, and no value is cut (01S07) or
// refused (22003) for not being an integer.
TEST_F(ZevoEngineMarkersDriverManagerTest, AFractionBesideAnIntegerIsComparedInTheWiderType)
{
    MakeItems();
    const EngineMarkerCase cases[] = {
        {OverItems("SELECT id", "qty = ?"), {DecimalText("-0.05", 3, 2)}, {SQL_INTEGER}, {}},
        {OverItems("SELECT id", "qty = ?"), {Double(3.5)}, {SQL_INTEGER}, {}},
        {OverItems("SELECT id", "qty = ?"), {Double(3.0)}, {SQL_INTEGER}, {{"4"}}},
        {OverItems("SELECT id", "qty < ?", "ORDER BY id"), {Double(0.5)}, {SQL_INTEGER}, {{"1"}}},
        {OverItems("SELECT id", "qty > ?", "ORDER BY id"),
         {NumericStruct(true, 1, 1, 0)},
         {SQL_INTEGER},
         {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}}},
        {OverItems("SELECT id", "id BETWEEN ? AND ?", "ORDER BY id"),
         {Double(1.5), DecimalText("6.5", 2, 1)},
         {SQL_INTEGER},
         {{"2"}, {"3"}, {"4"}, {"5"}, {"6"}}},
        {OverItems("SELECT id", "qty IN (?, 2)", "ORDER BY id"), {Double(1.5)}, {SQL_INTEGER}, {{"3"}}},
        {OverItems("SELECT 0.1 * (qty + ?)", "id = 4"), {Double(0.5)}, {0}, {{"0.35"}}},
        {OverItems("SELECT qty + ?", "id = 4"), {DecimalText("0.25", 3, 2)}, {0}, {{"3.25"}}},
        {OverItems("SELECT NULLIF(?, 3)", "id = 1"), {DecimalText("-0.05", 3, 2)}, {0}, {{"-0.05"}}},
        {OverItems("SELECT AVG(NULLIF(?, 0))"), {Double(0.1)}, {SQL_DOUBLE}, {{"0.1"}}},
        {OverEnv("SELECT ENVKEY") + " AND {fn LENGTH(ENVVALUE)} = ?", {Double(2.5)}, {0}, {}},
        {OverEnv("SELECT ENVKEY") + " AND {fn LENGTH(ENVVALUE)} = ?", {Double(2.0)}, {0}, {{"acc.n2"}}},
        {OverEnv("SELECT ENVKEY") + " AND {fn LENGTH(ENVVALUE)} < ? ORDER BY ENVKEY",
         {DecimalText("2.5", 2, 1)},
         {0},
         {{"acc.n1"}, {"acc.n2"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// A CASE is typed from its THEN and ELSE values, whatever type a marker in a WHEN condition was
// bound with: the text result keeps every character.
TEST_F(ZevoEngineMarkersDriverManagerTest, ACaseIsTypedFromItsBranchesWhateverTheWhenMarker)
{
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const EngineMarkerCase cases[] = {
        {"SELECT CASE WHEN ? = 1 THEN 'v' ELSE 'xyz' END" + one, {Double(0.3)}, {0}, {{"xyz"}}},
        {"SELECT CASE WHEN ? = 1 THEN 'v' ELSE 'xyz' END" + one, {Double(1.0)}, {0}, {{"v"}}},
        {"SELECT CASE WHEN ? = 1 THEN 'v' ELSE 'xyz' END" + one, {DecimalText("0.3", 2, 1)}, {0}, {{"xyz"}}},
        {"SELECT CASE WHEN ? = 1 THEN 'v' ELSE 'xyz' END" + one, {Integer(0)}, {0}, {{"xyz"}}},
        {"SELECT CASE WHEN 2 >= ? THEN ENVKEY ELSE 'no' END" + one, {Double(1.5)}, {0}, {{"acc.n1"}}},
        {"SELECT CASE WHEN ? > 0 THEN 'x''y' ELSE 'été' END" + one, {Double(0.5)}, {0}, {{"x'y"}}},
        {"SELECT CASE WHEN ? > 0 THEN 'x''y' ELSE 'été' END" + one, {Double(-0.5)}, {0}, {{"été"}}},
        {"SELECT CASE ? WHEN 1 THEN 'one' ELSE 'other' END" + one, {Double(1.5)}, {0}, {{"other"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// Statements with markers that nothing but the binding types: a set operation's branch takes the
// other branch's type, two markers compared meet as text, and a COALESCE of markers under || is a
// text. SQLDescribeParam gives such a marker as SQL_VARCHAR, which every value converts into.
TEST_F(ZevoEngineMarkersDriverManagerTest, MarkersOnlyTheBindingTypesAreAccepted)
{
    const EngineMarkerCase cases[] = {
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1' UNION SELECT ? FROM "
         "ZEVO_SYSTEM.ZEVO_SYSTEM ORDER BY 1",
         {Narrow("abc")},
         {0},
         {{"abc"}, {"acc.n1"}}},
        {"SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1' UNION SELECT ? FROM "
         "ZEVO_SYSTEM.ZEVO_SYSTEM ORDER BY 1",
         {Wide("été")},
         {0},
         {{"acc.n1"}, {"été"}}},
        {OverEnv("SELECT COUNT(*)") + " AND ? < ?", {Narrow(""), Narrow("été")}, {SQL_BIGINT}, {{"3"}}},
        {OverEnv("SELECT COUNT(*)") + " AND ? < ?", {Wide("été"), Wide("")}, {SQL_BIGINT}, {{"0"}}},
        {OverEnv("SELECT COUNT(*)") + " AND ? = ?", {Integer(2), Double(2.0)}, {SQL_BIGINT}, {{"3"}}},
        {"SELECT ' ' || COALESCE(?, ?) || ' ' FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'",
         {Null(), Narrow("b")},
         {0},
         {{" b "}}},
        {"SELECT ' ' || COALESCE(?, ?) || ' ' FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'",
         {Wide("é"), Narrow("b")},
         {0},
         {{" é "}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
    // Described before execution as text of the connection's literal length.
    const std::string sql = "SELECT ? FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLDescribeParam(m_statement, 1, &type, &size, &digits, &nullable))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(SQL_VARCHAR, type);
    EXPECT_LT(0u, size);
}

// One prepared statement bound again with other types between executions: each execution types
// and describes the column from its own binding, digits included (a DECIMAL's scale does not stay
// on the INTEGER bound after it).
TEST_F(ZevoEngineMarkersDriverManagerTest, ARebindingTypesTheNextExecutionAnew)
{
    const HangBound bound(60, "rebinding a prepared statement");
    const std::string sql = OverEnv("SELECT MAX(?)");
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
    struct Rebinding
    {
        Binding m_value;
        SQLSMALLINT m_type;
        SQLSMALLINT m_digits;
        std::string m_read;
    };
    const Rebinding bindings[] = {
        {DecimalText("1.25", 3, 2), SQL_DECIMAL, 2, "1.25"},
        {Integer(7), SQL_INTEGER, 0, "7"},
        {Narrow("abc"), SQL_VARCHAR, 0, "abc"},
        {Double(0.5), SQL_DOUBLE, 0, "0.5"},
    };
    for (const Rebinding& rebinding : bindings)
    {
        SCOPED_TRACE(rebinding.m_read);
        Binding value = rebinding.m_value;
        SQLLEN length = (SQL_C_CHAR == value.m_cType) ? static_cast<SQLLEN>(value.m_bytes.size()) : 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, value.m_cType, value.m_sqlType,
                                   value.m_size, value.m_digits, value.m_bytes.data(),
                                   static_cast<SQLLEN>(value.m_bytes.size()), &length));
        ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLCHAR name[64];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = -1;
        SQLSMALLINT nullable = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, 1, name, sizeof(name), &nameLength, &type, &size,
                                              &digits, &nullable));
        EXPECT_EQ(rebinding.m_type, type);
        EXPECT_EQ(rebinding.m_digits, digits);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_TRUE(IsSameCell(rebinding.m_read, CharData(1))) << CharData(1);
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }
}
// Characters beyond the BMP are one character each for the text functions, in a temporary table's
// column, a marker bound narrow or wide and a literal: LENGTH counts them once, LEFT, RIGHT and
// SUBSTRING never cut one in two, LOCATE counts positions in characters.
TEST_F(ZevoEngineMarkersDriverManagerTest, TextFunctionsCountCharactersBeyondTheBmpOnce)
{
    ExecDirect("CREATE TABLE `#texts` (id INT, s STRING)");
    ASSERT_EQ(SQL_SUCCESS, ExecuteCase({"INSERT INTO `#texts` VALUES (1, ?)", {Wide("a😀b")}, {}, {}}))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    SQLFreeStmt(m_statement, SQL_CLOSE);
    const std::string functions = "SELECT {fn LENGTH(@)}, {fn LEFT(@, 2)}, {fn RIGHT(@, 2)}, "
                                  "{fn SUBSTRING(@, 2, 1)}, {fn LOCATE('b', @)}";
    auto over = [&functions](const std::string& in_value)
    {
        std::string text = functions;
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        {
            text.replace(at, 1, in_value);
        }
        return text;
    };
    const MarkerRows expected = {{"3", "a😀", "😀b", "😀", "3"}};
    const EngineMarkerCase cases[] = {
        {over("s") + " FROM `#texts`, ZEVO_SYSTEM.ZEVO_SYSTEM e WHERE e.ENVKEY = 'acc.n1'",
         {},
         {0, 0, 0, 0, 0},
         expected},
        {over("'a😀b'") + ENV_ROWS + " AND ENVKEY = 'acc.n1'", {}, {0, 0, 0, 0, 0}, expected},
        {over("?") + ENV_ROWS + " AND ENVKEY = 'acc.n1'",
         std::vector<Binding>(5, Narrow("a😀b")),
         {0, 0, 0, 0, 0},
         expected},
        {over("?") + ENV_ROWS + " AND ENVKEY = 'acc.n1'",
         std::vector<Binding>(5, Wide("a😀b")),
         {0, 0, 0, 0, 0},
         expected},
        {"SELECT {fn LENGTH(COALESCE(?, 'q'))}, {fn LOCATE('😀', ?, 2)}" + std::string(ENV_ROWS) +
             " AND ENVKEY = 'acc.n1'",
         {Wide("😀😀x"), Narrow("x😀😀")},
         {0, 0},
         {{"3", "2"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// A decimal marker beside a literal with a fraction: the result's scale follows the bound value's
// scale, worked out again at execution (DECIMAL(5,2) 100.25 + 1.5 is 101.75, never 101.7).
TEST_F(ZevoEngineMarkersDriverManagerTest, ADecimalMarkerBesideAFractionKeepsItsPlaces)
{
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const EngineMarkerCase cases[] = {
        {"SELECT ? + 1.5" + one, {DecimalText("100.25", 5, 2)}, {SQL_DECIMAL}, {{"101.75"}}},
        {"SELECT ? + 1.5" + one, {DecimalText("0.25", 3, 2)}, {SQL_DECIMAL}, {{"1.75"}}},
        {"SELECT ? * 1.5" + one, {DecimalText("100.25", 5, 2)}, {SQL_DECIMAL}, {{"150.375"}}},
        {"SELECT 1.5 - ?" + one, {DecimalText("0.125", 4, 3)}, {SQL_DECIMAL}, {{"1.375"}}},
        {"SELECT CASE WHEN 1 = 1 THEN ? ELSE 0 END * 2" + one, {DecimalText("2.5", 2, 1)}, {0}, {{"5"}}},
        {"SELECT (SELECT ?" + one + ") + 1" + one, {DecimalText("2.50", 3, 2)}, {SQL_DECIMAL}, {{"3.5"}}},
        {"SELECT ? + 1.5" + one, {Integer(100)}, {SQL_DECIMAL}, {{"101.5"}}},
        {"SELECT ? + 1.5" + one, {Double(0.25)}, {SQL_DOUBLE}, {{"1.75"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}

// {fn SIGN(?)} is the sign of the bound value whatever its type, and LENGTH of a narrow text that a
// COALESCE, NULLIF or CASE hands on counts its characters once.
TEST_F(ZevoEngineMarkersDriverManagerTest, SignAndLengthOfMarkersHandedOnAreTheBoundValues)
{
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const EngineMarkerCase cases[] = {
        {"SELECT {fn SIGN(?)}" + one, {Integer(12)}, {0}, {{"1"}}},
        {"SELECT {fn SIGN(?)}" + one, {Integer(-5)}, {0}, {{"-1"}}},
        {"SELECT {fn SIGN(?)}" + one, {Integer(0)}, {0}, {{"0"}}},
        {"SELECT {fn SIGN(?)}" + one, {DecimalText("2.75", 3, 2)}, {0}, {{"1"}}},
        {"SELECT {fn SIGN(?)}" + one, {DecimalText("-0.5", 2, 1)}, {0}, {{"-1"}}},
        {"SELECT {fn SIGN(?)}" + one, {NumericStruct(false, 12, 2, 0)}, {0}, {{"1"}}},
        {"SELECT {fn SIGN(?)}" + one, {Double(-2.5)}, {0}, {{"-1"}}},
        {"SELECT {fn SIGN(?)}" + one, {Null()}, {0}, {{ZevoDriverManager::NULL_TEXT}}},
        {"SELECT {fn LENGTH(COALESCE(?, ?))}" + one, {Narrow("ab"), Narrow("zz")}, {SQL_INTEGER}, {{"2"}}},
        {"SELECT {fn LENGTH(NULLIF(?, 'q'))}" + one, {Narrow("abc")}, {SQL_INTEGER}, {{"3"}}},
        {"SELECT {fn LENGTH(CASE WHEN 1 = 1 THEN ? END)}" + one, {Narrow("abcde")}, {SQL_INTEGER}, {{"5"}}},
        {"SELECT {fn LENGTH(COALESCE(?, ?))}" + one, {Null(), Wide("été")}, {SQL_INTEGER}, {{"3"}}},
        {"SELECT {fn LEFT(COALESCE(?, ?), 2)}" + one, {Narrow("abc"), Narrow("z")}, {0}, {{"ab"}}},
        {"SELECT {fn LOCATE('c', NULLIF(?, 'q'))}" + one, {Narrow("abc")}, {SQL_INTEGER}, {{"3"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}
// A COALESCE, NULLIF or CASE of markers alone takes its type from the bindings at execution, as a
// lone marker does: beside text in a UNION, under MIN, and with bindings of types that do not
// combine (then a text every value converts into). A text bound beside a number in arithmetic is
// read as a number, as the translated road reads it, or fails with 22018 naming the text.
TEST_F(ZevoEngineMarkersDriverManagerTest, MarkersOnlyExpressionsAreTypedFromTheBindings)
{
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const EngineMarkerCase cases[] = {
        {"SELECT COALESCE(?, ?) AS c0" + one + " UNION ALL SELECT 'a'" + one + " ORDER BY 1",
         {Narrow(""), Narrow("q")},
         {0},
         {{""}, {"a"}}},
        {"SELECT NULLIF(?, ?) AS c0" + one + " UNION SELECT 'a'" + one + " ORDER BY 1",
         {Narrow("b"), Narrow("q")},
         {0},
         {{"a"}, {"b"}}},
        {"SELECT CASE WHEN 1 = 1 THEN ? ELSE ? END" + one + " UNION ALL SELECT ENVKEY" + one + " ORDER BY 1",
         {Wide("été"), Narrow("x")},
         {0},
         {{"acc.n1"}, {"été"}}},
        {OverEnv("SELECT MIN(COALESCE(?, ?))"), {Null(), Integer(4)}, {0}, {{"4"}}},
        {OverEnv("SELECT MAX(COALESCE(?, ?))"), {Integer(3), Narrow("x")}, {0}, {{"3"}}},
        {"SELECT ? + 1.5" + one, {Narrow("100.25")}, {0}, {{"101.75"}}},
        {"SELECT 2 * ?" + one, {Wide("2.5")}, {0}, {{"5"}}},
        {"SELECT ? + ?" + one, {Narrow("ab"), Narrow("cd")}, {0}, {{"abcd"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
    const EngineMarkerCase refused = {"SELECT ? + 1.5" + one, {Narrow("abc")}, {0}, {}};
    ASSERT_EQ(SQL_SUCCESS, ExecuteCase(refused)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    char value[64];
    SQLLEN indicator = 0;
    EXPECT_EQ(SQL_ERROR, SQLGetData(m_statement, 1, SQL_C_CHAR, value, sizeof(value), &indicator));
    const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_THAT(diagnostic, ::testing::HasSubstr("22018"));
    EXPECT_THAT(diagnostic, ::testing::HasSubstr("'abc'"));
}
// A WITH over the environment table or a temporary table runs on the engine, as every statement
// reading them does (Zevo has neither): its names read as derived tables, markers included.
TEST_F(ZevoEngineMarkersDriverManagerTest, AWithOverTheEnvironmentOrATemporaryTableRunsOnTheEngine)
{
    MakeItems();
    const EngineMarkerCase cases[] = {
        {"WITH x AS (SELECT ENVKEY FROM ZEVO_SYSTEM.ZEVO_SYSTEM) SELECT COUNT(*) FROM x WHERE ENVKEY LIKE "
         "'acc.%'",
         {},
         {SQL_BIGINT},
         {{"3"}}},
        {"WITH x (k, v) AS (" + OverEnv("SELECT ENVKEY, ENVVALUE") +
             "), y AS (SELECT k, {fn LENGTH(v)} AS n FROM x WHERE k <> ?) SELECT k, n FROM y ORDER BY k",
         {Narrow("acc.n2")},
         {0, SQL_INTEGER},
         {{"acc.n1", "1"}, {"acc.n3", "3"}}},
        {"WITH x AS (SELECT id, qty FROM `#items` WHERE qty > ?) SELECT COUNT(*), MAX(x.id) FROM x",
         {Integer(3)},
         {SQL_BIGINT, SQL_INTEGER},
         {{"3", "7"}}},
        {"WITH x AS (SELECT ? AS c" + std::string(ENV_ROWS) + ") SELECT MAX(x.c), SUM(x.c) FROM x",
         {DecimalText("2.50", 3, 2)},
         {SQL_DECIMAL, SQL_DECIMAL},
         {{"2.50", "7.50"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}
// Markers met more than once: a NULLIF's argument is tested and given, so what is computed from
// its markers is typed again in both places (no value is cut to the type it had at prepare, read
// with 01S07); and a UNION whose branches are a marker and a CASE of markers is typed once both
// have taken their bindings.
TEST_F(ZevoEngineMarkersDriverManagerTest, MarkersMetTwiceAreTypedFromTheBindingsInEveryPlace)
{
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const EngineMarkerCase cases[] = {
        {"SELECT NULLIF((? + ?), 0)" + one,
         {DecimalText("18.88", 4, 2), Double(1.875)},
         {SQL_DOUBLE},
         {{"20.755"}}},
        {"SELECT {fn ROUND(2.5 * 1.0 / NULLIF((? + ?), 0), 4)}" + one,
         {DecimalText("18.88", 4, 2), Double(1.875)},
         {SQL_DOUBLE},
         {{"0.1205"}}},
        {"SELECT x.c FROM (SELECT ? AS c" + one + " UNION ALL SELECT COALESCE(?, ?)" + one + ") x ORDER BY 1",
         {Wide("a"), Null(), Narrow("b")},
         {0},
         {{"a"}, {"b"}}},
        {"SELECT x.c FROM (SELECT CASE WHEN ? > 0 THEN ? ELSE ? END AS c" + one + " UNION ALL SELECT ?" +
             one + ") x ORDER BY 1",
         {Integer(1), Narrow("😀"), Wide("z"), Narrow("a")},
         {0},
         {{"a"}, {"😀"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
}
} // namespace

// The same on ZevoServer1: the engine road does not ask the server but for the environment rows.
class ZevoEngineMarkersServer1DriverManagerTest : public ZevoEngineMarkersDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
    std::vector<std::string> ServerArguments() const override { return {}; }
};

// Prepared before the values are bound, as pyodbc does: the statement prepares as it does over a
// lone marker, and each operator meets the bound type when it runs (text joins text, a text that
// reads as a number is a number in arithmetic, a NULL gives way to the other COALESCE value).
void ZevoEngineMarkersDriverManagerTest::ExpectOperatorsOverMarkerFedColumns()
{
    const std::string one = " FROM ZEVO_SYSTEM.ZEVO_SYSTEM WHERE ENVKEY = 'acc.n1'";
    const std::string derived = " FROM (SELECT ? AS c" + one + ") x";
    const std::string scalar = "(SELECT ?" + one + ")";
    const std::string count = "SELECT COUNT(*)" + derived + " WHERE ";
    const std::string countOne = "SELECT COUNT(*)" + one + " AND ";
    const EngineMarkerCase cases[] = {
        {"SELECT x.c || '!'" + derived, {Narrow("a")}, {0}, {{"a!"}}},
        {"SELECT x.c || '!'" + derived, {Wide("été")}, {0}, {{"été!"}}},
        {"SELECT '[' || x.c || ']'" + derived, {Narrow("12")}, {0}, {{"[12]"}}},
        {"SELECT x.c || x.c" + derived, {Wide("é")}, {0}, {{"éé"}}},
        {"SELECT x.c || '!'" + derived, {Null()}, {0}, {{ZevoDriverManager::NULL_TEXT}}},
        {"SELECT " + scalar + " || '!'" + one, {Narrow("a")}, {0}, {{"a!"}}},
        {"SELECT '!' || " + scalar + one, {Wide("été")}, {0}, {{"!été"}}},
        {"SELECT y.d || '!' FROM (SELECT x.c AS d" + derived + ") y", {Narrow("a")}, {0}, {{"a!"}}},
        {"SELECT x.c || '!' FROM (SELECT ? AS c" + one + " UNION ALL SELECT ?" + one + ") x",
         {Narrow("a"), Wide("b")},
         {0},
         {{"a!"}, {"b!"}}},
        {"SELECT x.c || '!' FROM (SELECT COALESCE(?, ?) AS c" + one + ") x",
         {Null(), Narrow("b")},
         {0},
         {{"b!"}}},
        {"SELECT x.c + 1, x.c * 2" + derived, {Narrow("12")}, {SQL_DOUBLE, SQL_DOUBLE}, {{"13", "24"}}},
        {"SELECT 1 - " + scalar + one, {Wide("12")}, {SQL_DOUBLE}, {{"-11"}}},
        {"SELECT x.c + 1.5" + derived, {DecimalText("2.25", 3, 2)}, {SQL_DECIMAL}, {{"3.75"}}},
        {"SELECT x.c / 2" + derived, {Null()}, {0}, {{ZevoDriverManager::NULL_TEXT}}},
        {"SELECT COALESCE(x.c, 'z')" + derived, {Narrow("a")}, {0}, {{"a"}}},
        {"SELECT COALESCE(" + scalar + ", 'z')" + one, {Wide("é")}, {0}, {{"é"}}},
        {"SELECT NULLIF(" + scalar + ", 'a')" + one, {Narrow("b")}, {0}, {{"b"}}},
        {"SELECT CASE WHEN 1 = 1 THEN x.c ELSE 'e' END" + derived, {Wide("été")}, {0}, {{"été"}}},
        {"SELECT CASE WHEN x.c = 'a' THEN 'y' ELSE 'n' END" + derived, {Narrow("a")}, {0}, {{"y"}}},
        {"SELECT CASE x.c WHEN 'a' THEN 'y' ELSE 'n' END" + derived, {Narrow("b")}, {0}, {{"n"}}},
        {"SELECT NULLIF(x.c, 'a')" + derived, {Narrow("12")}, {0}, {{"12"}}},
        {"SELECT {fn LENGTH(x.c)}, {fn UCASE(x.c)}, {fn CONCAT(x.c, '!')}" + derived,
         {Wide("été")},
         {0, 0, 0},
         {{"3", "ÉTÉ", "été!"}}},
        {count + "x.c = 'a'", {Narrow("a")}, {SQL_BIGINT}, {{"1"}}},
        {count + "'b' > x.c", {Wide("a")}, {SQL_BIGINT}, {{"1"}}},
        {count + "x.c LIKE 'é%'", {Wide("été")}, {SQL_BIGINT}, {{"1"}}},
        {count + "x.c IN ('a', 'b')", {Narrow("b")}, {SQL_BIGINT}, {{"1"}}},
        {count + "x.c BETWEEN 'a' AND 'b'", {Narrow("ab")}, {SQL_BIGINT}, {{"1"}}},
        {count + "x.c = 1", {Integer(1)}, {SQL_BIGINT}, {{"1"}}},
        {countOne + scalar + " = 'a'", {Narrow("a")}, {SQL_BIGINT}, {{"1"}}},
        {countOne + scalar + " < 'b'", {Wide("a")}, {SQL_BIGINT}, {{"1"}}},
        {countOne + scalar + " BETWEEN -1 AND 2", {Double(1.5)}, {SQL_BIGINT}, {{"1"}}},
        {countOne + scalar + " IN ('a', 'b')", {Wide("b")}, {SQL_BIGINT}, {{"1"}}},
        {"SELECT CASE " + scalar + " WHEN 1 THEN 'one' WHEN 2 THEN 'two' END" + one,
         {Integer(2)},
         {0},
         {{"two"}}},
        {countOne + scalar + " BETWEEN 'a' AND 'b'", {Narrow("ab")}, {SQL_BIGINT}, {{"1"}}},
        {"SELECT x.c FROM (SELECT ? AS c" + one + ") x UNION ALL SELECT 'zz'" + one,
         {Narrow("a")},
         {0},
         {{"a"}, {"zz"}}},
    };
    for (const EngineMarkerCase& c : cases)
    {
        ExpectCase(c);
    }
    // What is computed over an aggregate of such a column, or of a marker, reads the aggregate
    // through the aggregation's columns: it is typed from the binding too.
    const EngineMarkerCase aggregated[] = {
        {"SELECT MAX(x.c) + 1" + derived, {Double(2.25)}, {SQL_DOUBLE}, {{"3.25"}}},
        {"SELECT MIN(x.c) * 2" + derived, {DecimalText("2.25", 3, 2)}, {SQL_DECIMAL}, {{"4.50"}}},
        {"SELECT MAX(?) + 1" + one, {Double(2.25)}, {SQL_DOUBLE}, {{"3.25"}}},
        {"SELECT COUNT(*)" + one + " HAVING MAX(?) > 2", {Double(2.25)}, {SQL_BIGINT}, {{"1"}}},
        {"SELECT {fn LENGTH(MAX(x.c))}" + derived, {Wide("été")}, {0}, {{"3"}}},
        {"SELECT y.m || '!' FROM (SELECT MAX(?) AS m" + one + ") y", {Narrow("a")}, {0}, {{"a!"}}},
        {"SELECT MAX(?) + 1" + one, {Narrow("12")}, {SQL_DOUBLE}, {{"13"}}},
    };
    for (const EngineMarkerCase& c : aggregated)
    {
        ExpectCase(c);
    }
    // A number under || is refused as with a literal (1 || '!'), when the statement runs; the
    // message names the concatenation the statement wrote.
    for (const std::string& sql : {"SELECT x.c || '!'" + derived, "SELECT " + scalar + " || '!'" + one})
    {
        SCOPED_TRACE(sql);
        const EngineMarkerCase refused = {sql, {Integer(1)}, {}, {}};
        EXPECT_EQ(SQL_ERROR, ExecuteCase(refused));
        EXPECT_EQ("42000", State());
        EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr("for concatenation"));
    }
}

TEST_F(ZevoEngineMarkersDriverManagerTest, OperatorsOverAMarkerFedColumnTakeTheBoundType)
{
    ExpectOperatorsOverMarkerFedColumns();
}

TEST_F(ZevoEngineMarkersServer1DriverManagerTest, OperatorsOverAMarkerFedColumnTakeTheBoundType)
{
    ExpectOperatorsOverMarkerFedColumns();
}
