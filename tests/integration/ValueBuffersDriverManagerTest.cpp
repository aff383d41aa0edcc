// Values at the edges of their types through unixODBC against the test ZevoServer2's value
// tables (read on the native road, which describes them as the server's result does): decimals of
// up to 38 digits in the precision and scale the server describes them with,
// and binary values longer than the application's buffer, whose whole length is told in every
// part (clients size their next buffer by it).
#include "ShellCommand.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using ZevoDriverManager::ZevoDriverManagerFixture;

// The bytes of the test server's binary value of that size: every byte value in turn.
std::string BlobValue(std::size_t in_size)
{
    std::string bytes(in_size, '\0');
    for (std::size_t i = 0; i < in_size; ++i)
    {
        bytes[i] = static_cast<char>(i % 256);
    }
    return bytes;
}

std::string Hex(const std::string& in_bytes)
{
    static const char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : in_bytes)
    {
        text += DIGITS[c >> 4];
        text += DIGITS[c & 15];
    }
    return text;
}

// A decimal's text with the optional zero before the point and trailing fraction zeros taken
// away: two texts of one value compare equal.
std::string DecimalValue(std::string in_text)
{
    if (in_text.find('.') != std::string::npos)
    {
        while (!in_text.empty() && (in_text.back() == '0'))
        {
            in_text.pop_back();
        }
        if (!in_text.empty() && (in_text.back() == '.'))
        {
            in_text.pop_back();
        }
    }
    const std::size_t digits = (!in_text.empty() && (in_text[0] == '-')) ? 1 : 0;
    if ((in_text.size() > digits + 1) && (in_text[digits] == '0') && (in_text[digits + 1] == '.'))
    {
        in_text.erase(digits, 1);
    }
    return in_text;
}

class ValueBuffersDriverManagerTest : public ZevoDriverManagerFixture
{
protected:
    std::vector<std::string> ServerArguments() const override { return {"--value-tables"}; }

    // The return code and the first record's SQLSTATE, as "0 ", "1 01S07", "-1 22003".
    std::string Outcome(SQLRETURN in_result)
    {
        std::string outcome = std::to_string(in_result) + " ";
        if ((SQL_SUCCESS != in_result) && (SQL_NO_DATA != in_result))
        {
            outcome += State();
        }
        return outcome;
    }

    void ExpectMaxRowsBoundTheRows(const std::string& in_settings);
};

TEST_F(ValueBuffersDriverManagerTest, DecimalsAreDescribedWithTheServersPrecisionAndScale)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=1;"));
    ExecDirect("select d38_38, d38_0, d30_15, d10_2 from decimals");
    struct Case
    {
        SQLULEN m_precision;
        SQLSMALLINT m_scale;
    };
    const Case cases[] = {{38, 38}, {38, 0}, {30, 15}, {10, 2}};
    for (SQLUSMALLINT column = 1; column <= 4; ++column)
    {
        SCOPED_TRACE(column);
        SQLCHAR name[64];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT scale = -1;
        SQLSMALLINT nullable = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, column, name, sizeof(name), &nameLength, &type,
                                              &size, &scale, &nullable));
        EXPECT_EQ(SQL_DECIMAL, type);
        EXPECT_EQ(cases[column - 1].m_precision, size);
        EXPECT_EQ(cases[column - 1].m_scale, scale);
        SQLLEN precision = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLColAttribute(m_statement, column, SQL_DESC_PRECISION, nullptr, 0, nullptr, &precision));
        EXPECT_EQ(static_cast<SQLLEN>(cases[column - 1].m_precision), precision);
    }
}

// A decimal the translated road computes from a column of many places (an expression, not the
// table's own column) has the server's scale once executed, so none of its places is cut (01S07):
// described before with the driver's 38 and DecimalColumnScale (10), -0.000000000000001 read 0.
TEST_F(ValueBuffersDriverManagerTest, AComputedDecimalKeepsTheServersPlaces)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=0;"));
    struct Case
    {
        const char* m_sql;
        const char* m_text;
    };
    const Case cases[] = {
        {"SELECT d30_15 + 0 FROM decimals WHERE d38_0 = -1", "-0.000000000000001"},
        {"SELECT -d30_15 FROM decimals WHERE d38_0 = -1", "0.000000000000001"},
        {"SELECT {fn ABS(d30_15)} FROM decimals WHERE d38_0 = -1", "0.000000000000001"},
    };
    for (const Case& c : cases)
    {
        for (const SQLSMALLINT cType : {SQL_C_CHAR, SQL_C_WCHAR})
        {
            SCOPED_TRACE(std::string(c.m_sql) + ((SQL_C_CHAR == cType) ? " narrow" : " wide"));
            ExecDirect(c.m_sql);
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT scale = -1;
            ASSERT_EQ(SQL_SUCCESS,
                      SQLDescribeCol(m_statement, 1, nullptr, 0, nullptr, &type, &size, &scale, nullptr));
            EXPECT_EQ(SQL_DECIMAL, type);
            EXPECT_EQ(15, scale);
            SQLWCHAR buffer[64] = {0};
            SQLLEN indicator = 0;
            const SQLRETURN result = SQLGetData(m_statement, 1, cType, buffer, sizeof(buffer), &indicator);
            EXPECT_EQ(SQL_SUCCESS, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            std::string text;
            const char* bytes = reinterpret_cast<const char*>(buffer);
            const SQLLEN width = (SQL_C_CHAR == cType) ? 1 : static_cast<SQLLEN>(sizeof(SQLWCHAR));
            for (SQLLEN at = 0; (indicator > 0) && (at < indicator); at += width)
            {
                text += bytes[at];
            }
            EXPECT_EQ(c.m_text, text);
            ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
        }
    }
}

// A decimal's display size and octet length hold its widest text: a sign, the integer digits (a
// zero when the scale is the precision), a point and the fraction digits; every value's text fits
// a bound buffer of that size and its terminator.
TEST_F(ValueBuffersDriverManagerTest, EveryDecimalTextFitsItsDisplaySize)
{
    for (const char* settings : {"UseNativeQuery=1;", "UseNativeQuery=0;"})
    {
        SCOPED_TRACE(settings);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(Connect(settings));
        ExecDirect("select d38_38, d38_0, d30_15, d10_2 from decimals");
        SQLLEN displaySizes[4] = {0};
        for (SQLUSMALLINT column = 1; column <= 4; ++column)
        {
            SCOPED_TRACE(column);
            SQLLEN precision = 0;
            SQLLEN scale = 0;
            SQLLEN octets = 0;
            ASSERT_EQ(SQL_SUCCESS, SQLColAttribute(m_statement, column, SQL_DESC_PRECISION, nullptr, 0,
                                                   nullptr, &precision));
            ASSERT_EQ(SQL_SUCCESS,
                      SQLColAttribute(m_statement, column, SQL_DESC_SCALE, nullptr, 0, nullptr, &scale));
            ASSERT_EQ(SQL_SUCCESS, SQLColAttribute(m_statement, column, SQL_DESC_DISPLAY_SIZE, nullptr, 0,
                                                   nullptr, &displaySizes[column - 1]));
            ASSERT_EQ(SQL_SUCCESS, SQLColAttribute(m_statement, column, SQL_DESC_OCTET_LENGTH, nullptr, 0,
                                                   nullptr, &octets));
            // ODBC's precision and two, unless the widest text needs more.
            const SQLLEN widest = 1 + std::max<SQLLEN>(precision - scale, 1) + ((scale > 0) ? 1 + scale : 0);
            EXPECT_EQ(std::max(precision + 2, widest), displaySizes[column - 1]);
            EXPECT_EQ(displaySizes[column - 1], octets);
        }
        // Bound into buffers of the display size and the terminator, read whole (not d10_2, whose
        // 1e400 fails its row with 22003).
        std::vector<std::vector<char>> buffers;
        SQLLEN lengths[3] = {0};
        for (SQLUSMALLINT column = 1; column <= 3; ++column)
        {
            buffers.emplace_back(static_cast<size_t>(displaySizes[column - 1]) + 1, '\0');
            ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, column, SQL_C_CHAR, buffers.back().data(),
                                              displaySizes[column - 1] + 1, &lengths[column - 1]));
        }
        SQLRETURN result;
        int rows = 0;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)) && (rows < 10))
        {
            ++rows;
            for (SQLUSMALLINT column = 1; column <= 3; ++column)
            {
                SCOPED_TRACE(std::string(buffers[column - 1].data()));
                EXPECT_TRUE((SQL_NULL_DATA == lengths[column - 1]) ||
                            (lengths[column - 1] <= displaySizes[column - 1]));
            }
            // The row's warnings are the values' own (01S07 of a value beyond its scale), never a cut text.
            EXPECT_NE(std::string("01004"), (SQL_SUCCESS_WITH_INFO == result) ? State() : std::string());
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(4, rows);
        SQLFreeStmt(m_statement, SQL_UNBIND);
        SQLFreeStmt(m_statement, SQL_CLOSE);
    }
}

// An empty text is a value, not NULL: it reads as "" with length 0, narrow and wide (the server's
// block holds no bytes for it).
TEST_F(ValueBuffersDriverManagerTest, AnEmptyTextReadsAsEmptyWithLengthZero)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=1;"));
    ExecDirect("select ''");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    char text[8] = "xxxxxxx";
    SQLLEN length = -9;
    EXPECT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_CHAR, text, sizeof(text), &length));
    EXPECT_EQ(0, length);
    EXPECT_EQ('\0', text[0]);
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    ExecDirect("select ''");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    SQLWCHAR wide[8] = {'x', 'x'};
    length = -9;
    EXPECT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_WCHAR, wide, sizeof(wide), &length));
    EXPECT_EQ(0, length);
    EXPECT_EQ(0, wide[0]);
}

// The catalog's precision and scale describe a table's DECIMAL column, in SQLColumns and in a
// translated query's result, whose values then come whole; DecimalColumnScale (and precision 38)
// stand in only for a column the server sends none for (alltypes' c_decimal).
TEST_F(ValueBuffersDriverManagerTest, TranslatedDecimalsTakeTheCatalogsPrecisionAndScale)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=0;DecimalColumnScale=4;"));
    struct Case
    {
        const char* m_table;
        const char* m_column;
        SQLULEN m_precision;
        SQLSMALLINT m_scale;
    };
    const Case cases[] = {{"decimals", "d38_38", 38, 38},
                          {"decimals", "d38_0", 38, 0},
                          {"decimals", "d30_15", 30, 15},
                          {"decimals", "d10_2", 10, 2},
                          {"alltypes", "c_decimal", 38, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_column);
        ASSERT_EQ(SQL_SUCCESS, SQLColumns(m_statement, nullptr, 0, (SQLCHAR*)"default", SQL_NTS,
                                          (SQLCHAR*)c.m_table, SQL_NTS, (SQLCHAR*)c.m_column, SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLINTEGER size = 0;
        SQLSMALLINT digits = -1;
        SQLSMALLINT type = 0;
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 5, SQL_C_SSHORT, &type, 0, &indicator));
        EXPECT_EQ(SQL_DECIMAL, type);
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 7, SQL_C_SLONG, &size, 0, &indicator));
        EXPECT_EQ(static_cast<SQLINTEGER>(c.m_precision), size);
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 9, SQL_C_SSHORT, &digits, 0, &indicator));
        EXPECT_EQ(c.m_scale, digits);
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));

        ExecDirect(std::string("SELECT ") + c.m_column + " FROM " + c.m_table);
        SQLCHAR name[64];
        SQLSMALLINT nameLength = 0;
        SQLULEN precision = 0;
        SQLSMALLINT scale = -1;
        SQLSMALLINT nullable = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLDescribeCol(m_statement, 1, name, sizeof(name), &nameLength, &type,
                                              &precision, &scale, &nullable));
        EXPECT_EQ(SQL_DECIMAL, type);
        EXPECT_EQ(c.m_precision, precision);
        EXPECT_EQ(c.m_scale, scale);
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }
    // The first row's values, every digit of them.
    ExecDirect("SELECT d38_38, d38_0, d30_15, d10_2 FROM decimals");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    const char* const values[] = {"0.12345678901234567890123456789012345678",
                                  "12345678901234567890123456789012345678", "123456789012345.123456789012345",
                                  "12345678.90"};
    for (SQLUSMALLINT column = 1; column <= 4; ++column)
    {
        SCOPED_TRACE(column);
        char buffer[128];
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS,
                  SQLGetData(m_statement, column, SQL_C_CHAR, buffer, sizeof(buffer), &indicator))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(DecimalValue(values[column - 1]),
                  DecimalValue(std::string(buffer, static_cast<size_t>(indicator))));
    }
}

// Every digit the column holds reaches the application; a fraction beyond the column's scale is
// cut with 01S07 and a value beyond its precision is 22003, for that value only.
TEST_F(ValueBuffersDriverManagerTest, DecimalsReadWholeAndOnlyAValueBeyondItsColumnFails)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=1;"));
    struct Case
    {
        const char* m_value; // nullptr: NULL
        const char* m_outcome;
    };
    const Case rows[][4] = {
        {{"0.12345678901234567890123456789012345678", "0 "},
         {"12345678901234567890123456789012345678", "0 "},
         {"123456789012345.123456789012345", "0 "},
         {"12345678.90", "0 "}},
        {{"0.00000000000000000000000000000000000001", "0 "},
         {"-1", "0 "},
         {"-0.000000000000001", "0 "},
         {"", "-1 22003"}},
        {{"-0.5", "0 "}, {"0", "0 "}, {"0.123456789012345", "1 01S07"}, {"-0.01", "0 "}},
        {{nullptr, "0 "}, {nullptr, "0 "}, {nullptr, "0 "}, {nullptr, "0 "}},
    };
    ExecDirect("select d38_38, d38_0, d30_15, d10_2 from decimals");
    for (const auto& row : rows)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        for (SQLUSMALLINT column = 1; column <= 4; ++column)
        {
            const Case& c = row[column - 1];
            SCOPED_TRACE(std::to_string(&row - rows) + " " + std::to_string(column));
            char buffer[128];
            SQLLEN indicator = 0;
            EXPECT_EQ(c.m_outcome, Outcome(SQLGetData(m_statement, column, SQL_C_CHAR, buffer, sizeof(buffer),
                                                      &indicator)));
            if (std::string(c.m_outcome) == "-1 22003")
            {
                continue;
            }
            if (nullptr == c.m_value)
            {
                EXPECT_EQ(SQL_NULL_DATA, indicator);
                continue;
            }
            ASSERT_GE(indicator, 0);
            EXPECT_EQ(DecimalValue(c.m_value),
                      DecimalValue(std::string(buffer, static_cast<size_t>(indicator))));
        }
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

// A binary value longer than the buffer: every part but the last is cut with 01004 and tells the
// length of the rest in the C type asked for, bytes of binary, hexadecimal digits of text.
TEST_F(ValueBuffersDriverManagerTest, ABinaryValueReadInPartsTellsTheLengthOfTheRestInEachPart)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=1;"));
    struct Case
    {
        SQLSMALLINT m_cType;
        SQLLEN m_bufferLength;
    };
    const Case cases[] = {
        {SQL_C_BINARY, 32767}, {SQL_C_CHAR, 32768}, {SQL_C_BINARY, 4096}, {SQL_C_CHAR, 1001}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.m_cType) + " " + std::to_string(c.m_bufferLength));
        ExecDirect("select blob_size, blob_value from blobs");
        for (std::size_t size : {40000, 70000})
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
            const std::string value = (SQL_C_BINARY == c.m_cType) ? BlobValue(size) : Hex(BlobValue(size));
            const std::size_t terminator = (SQL_C_BINARY == c.m_cType) ? 0 : 1;
            std::string read;
            std::vector<char> buffer(static_cast<std::size_t>(c.m_bufferLength));
            for (int part = 0;; ++part)
            {
                ASSERT_LT(part, 1000) << "the value never ends";
                SQLLEN indicator = 0;
                const SQLRETURN result =
                    SQLGetData(m_statement, 2, c.m_cType, buffer.data(), c.m_bufferLength, &indicator);
                if (SQL_NO_DATA == result)
                {
                    break;
                }
                const std::size_t rest = value.size() - read.size();
                ASSERT_EQ(static_cast<SQLLEN>(rest), indicator) << "part " << part;
                if (rest + terminator > static_cast<std::size_t>(c.m_bufferLength))
                {
                    ASSERT_EQ("1 01004", Outcome(result)) << "part " << part;
                    // Text parts hold whole bytes' digits.
                    std::size_t written = static_cast<std::size_t>(c.m_bufferLength) - terminator;
                    written -= written % ((SQL_C_BINARY == c.m_cType) ? 1 : 2);
                    read.append(buffer.data(), written);
                }
                else
                {
                    ASSERT_EQ("0 ", Outcome(result)) << "part " << part;
                    read.append(buffer.data(), rest);
                }
            }
            for (char& digit : read)
            {
                // Hexadecimal digits in either case.
                digit = (SQL_C_BINARY == c.m_cType) ? digit : static_cast<char>(std::toupper(digit));
            }
            EXPECT_EQ(value, read);
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    }
}

// Bound, one row at a time and as a block: the cut value's indicator is its whole length.
TEST_F(ValueBuffersDriverManagerTest, ABoundBinaryValueLongerThanItsBufferTellsItsWholeLength)
{
    ASSERT_NO_FATAL_FAILURE(Connect("UseNativeQuery=1;"));
    for (SQLULEN rows : {1, 2})
    {
        SCOPED_TRACE(rows);
        std::vector<char> values(2 * 32767);
        SQLLEN indicators[2] = {0, 0};
        SQLUSMALLINT statuses[2] = {99, 99};
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                              reinterpret_cast<SQLPOINTER>(rows), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 2, SQL_C_BINARY, values.data(), 32767, indicators));
        ExecDirect("select blob_size, blob_value from blobs");
        const std::size_t sizes[] = {40000, 70000};
        for (SQLULEN first = 0; first < 2; first += rows)
        {
            ASSERT_EQ("1 01004", Outcome(SQLFetch(m_statement)));
            for (SQLULEN i = 0; i < rows; ++i)
            {
                SCOPED_TRACE(first + i);
                EXPECT_EQ(static_cast<SQLLEN>(sizes[first + i]), indicators[i]);
                EXPECT_EQ(BlobValue(sizes[first + i]).substr(0, 32767),
                          std::string(&values[i * 32767], 32767));
                EXPECT_EQ(SQL_ROW_SUCCESS_WITH_INFO, statuses[i]);
            }
        }
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
    }
}

// A block of DOUBLE and TIMESTAMP values into narrower C types: each row's status says what its
// conversions posted, a warning (01S07) as SQL_ROW_SUCCESS_WITH_INFO, an error (22003) as
// SQL_ROW_ERROR.
TEST_F(ValueBuffersDriverManagerTest, RowStatusesTellEachRowsWarningsAndErrors)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    struct Case
    {
        const char* m_column;
        SQLSMALLINT m_cType;
        SQLUSMALLINT m_statuses[3];
    };
    // alltypes holds 2.25, -1e300, NULL and 2024-02-29 13:45:30.123, 1970-01-01 00:00:00, NULL.
    const Case cases[] = {
        {"c_double", SQL_C_SLONG, {SQL_ROW_SUCCESS_WITH_INFO, SQL_ROW_ERROR, SQL_ROW_SUCCESS}},
        {"c_timestamp", SQL_C_TYPE_DATE, {SQL_ROW_SUCCESS_WITH_INFO, SQL_ROW_SUCCESS, SQL_ROW_SUCCESS}},
        {"c_decimal", SQL_C_SLONG, {SQL_ROW_SUCCESS_WITH_INFO, SQL_ROW_SUCCESS_WITH_INFO, SQL_ROW_SUCCESS}},
        {"c_int", SQL_C_SLONG, {SQL_ROW_SUCCESS, SQL_ROW_SUCCESS, SQL_ROW_SUCCESS}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_column);
        char values[3][32];
        SQLLEN indicators[3] = {0, 0, 0};
        SQLUSMALLINT statuses[3] = {99, 99, 99};
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_STATUS_PTR, statuses, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, c.m_cType, values, sizeof(values[0]), indicators));
        ExecDirect(std::string("select ") + c.m_column + " from alltypes");
        const bool isClean = (SQL_ROW_SUCCESS == c.m_statuses[0]) && (SQL_ROW_SUCCESS == c.m_statuses[1]);
        EXPECT_EQ(isClean ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO, SQLFetch(m_statement));
        for (int row = 0; row < 3; ++row)
        {
            EXPECT_EQ(c.m_statuses[row], statuses[row]) << "row " << row + 1;
        }
        EXPECT_EQ(SQL_NULL_DATA, indicators[2]);
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE,
                                              reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0));
    }
}

// Rows of packed structures put lengths and indicators at any byte offset: each is written whole
// there, not through a misaligned pointer (the undefined-behaviour sanitizer stops on that).
TEST_F(ValueBuffersDriverManagerTest, RowWiseColumnsInPackedStructuresGetTheirLengths)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    // A row as a packed structure lays it out: a pad byte, the integer, its indicator, the text and
    // its length.
    const std::size_t INTEGER = 1;
    const std::size_t INTEGER_INDICATOR = INTEGER + sizeof(SQLINTEGER);
    const std::size_t TEXT = INTEGER_INDICATOR + sizeof(SQLLEN);
    const std::size_t TEXT_SIZE = 8;
    const std::size_t TEXT_LENGTH = TEXT + TEXT_SIZE;
    const std::size_t ROW = TEXT_LENGTH + sizeof(SQLLEN);
    ASSERT_NE(0u, INTEGER_INDICATOR % alignof(SQLLEN));
    alignas(SQLLEN) unsigned char rows[3 * ROW];
    std::memset(rows, 0x55, sizeof(rows));
    const auto at = [&](int in_row, std::size_t in_offset) { return rows + in_row * ROW + in_offset; };
    const auto lengthAt = [&](int in_row, std::size_t in_offset)
    {
        SQLLEN length = 0;
        std::memcpy(&length, at(in_row, in_offset), sizeof(length));
        return length;
    };
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(ROW), 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_SLONG, at(0, INTEGER), 0,
                                      reinterpret_cast<SQLLEN*>(at(0, INTEGER_INDICATOR))));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 2, SQL_C_CHAR, at(0, TEXT), TEXT_SIZE,
                                      reinterpret_cast<SQLLEN*>(at(0, TEXT_LENGTH))));
    ExecDirect("select c_int, c_string from alltypes");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // alltypes holds 2147483647 "hello", -2147483648 "" and a row of NULLs.
    const SQLLEN integerIndicators[3] = {sizeof(SQLINTEGER), sizeof(SQLINTEGER), SQL_NULL_DATA};
    const SQLLEN textLengths[3] = {5, 0, SQL_NULL_DATA};
    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(row + 1);
        EXPECT_EQ(integerIndicators[row], lengthAt(row, INTEGER_INDICATOR));
        EXPECT_EQ(textLengths[row], lengthAt(row, TEXT_LENGTH));
    }
    SQLINTEGER first = 0;
    std::memcpy(&first, at(0, INTEGER), sizeof(first));
    EXPECT_EQ(2147483647, first);
    EXPECT_STREQ("hello", reinterpret_cast<const char*>(at(0, TEXT)));
    EXPECT_STREQ("", reinterpret_cast<const char*>(at(1, TEXT)));
}

// Every Zevo type bound in its default C type into rows of packed structures, as clients that
// pack each value's indicator right after the value lay them out, and reached through an odd
// SQL_ATTR_ROW_BIND_OFFSET_PTR: every value, length and indicator sits at a misaligned place and is
// written whole there (the undefined-behaviour sanitizer stops on a misaligned store), nothing
// outside its place is touched.
TEST_F(ValueBuffersDriverManagerTest, EveryDefaultCTypeInPackedRowsAtAnOddBindOffset)
{
    ASSERT_NO_FATAL_FAILURE(Connect(
        "UseNativeQuery=1;DefaultStringColumnLength=300;BinaryColumnLength=99;DecimalColumnScale=6;"));
    const std::vector<std::string> first = AllTypesFirstRowInDefaultCTypes();
    // Fixed-width values take their own size; text and binary a buffer of 16 bytes.
    const std::size_t TEXT_SIZE = 16;
    std::vector<std::size_t> valueAt;
    std::vector<std::size_t> sizes;
    std::size_t row = 1; // a pad byte first
    for (SQLUSMALLINT c = 1; c <= first.size(); ++c)
    {
        const bool isFixed = (c <= 7) || (c == 13);
        sizes.push_back(isFixed ? first[c - 1].size() : TEXT_SIZE);
        valueAt.push_back(row);
        row += sizes.back() + sizeof(SQLLEN);
    }
    const std::size_t ROWS = 3;
    const SQLLEN OFFSET = 3;
    std::vector<unsigned char> rows(OFFSET + ROWS * row + 8, 0x55);
    const std::vector<unsigned char> untouched = rows;
    const auto at = [&](std::size_t in_row, std::size_t in_offset)
    { return rows.data() + OFFSET + in_row * row + in_offset; };
    SQLLEN offset = OFFSET;
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(row), 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(ROWS), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_OFFSET_PTR, &offset, 0));
    for (SQLUSMALLINT c = 1; c <= first.size(); ++c)
    {
        // The bound addresses are those of row 0 before the offset.
        unsigned char* value = rows.data() + valueAt[c - 1];
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindCol(m_statement, c, SQL_C_DEFAULT, value, static_cast<SQLLEN>(sizes[c - 1]),
                             reinterpret_cast<SQLLEN*>(value + sizes[c - 1])))
            << c;
    }
    ExecDirect("select * from alltypes");
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    const auto lengthAt = [&](std::size_t in_row, std::size_t in_place)
    {
        SQLLEN length = 0;
        std::memcpy(&length, at(in_row, in_place), sizeof(length));
        return length;
    };
    for (SQLUSMALLINT c = 1; c <= first.size(); ++c)
    {
        SCOPED_TRACE("column " + std::to_string(c));
        const std::size_t place = valueAt[c - 1];
        const std::size_t indicator = place + sizes[c - 1];
        const std::string& expected = first[c - 1];
        EXPECT_EQ(static_cast<SQLLEN>(expected.size()), lengthAt(0, indicator));
        EXPECT_EQ(expected, std::string(reinterpret_cast<const char*>(at(0, place)), expected.size()));
        // The third row is all NULL.
        EXPECT_EQ(SQL_NULL_DATA, lengthAt(2, indicator));
    }
    EXPECT_TRUE(std::equal(rows.begin(), rows.begin() + OFFSET + 1, untouched.begin()))
        << "written before the first row's first value";
    EXPECT_TRUE(std::equal(rows.end() - 8, rows.end(), untouched.end() - 8)) << "written past the last row";
}

// The rows-fetched count goes to the address given, aligned or not (RODBC's is not): written
// whole, not through a misaligned pointer (the undefined-behaviour sanitizer stops on that).
TEST_F(ValueBuffersDriverManagerTest, TheRowsFetchedCountIsWrittenAtAnyAddress)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    alignas(SQLULEN) unsigned char place[2 * sizeof(SQLULEN)];
    std::memset(place, 0x55, sizeof(place));
    ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, place + 4, 0));
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(2), 0));
    ExecDirect("select c_int from alltypes");
    // alltypes has three rows: a block of two, then the last one.
    for (SQLULEN expected : {2, 1})
    {
        ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLULEN fetched = 0;
        std::memcpy(&fetched, place + 4, sizeof(fetched));
        EXPECT_EQ(expected, fetched);
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    EXPECT_EQ(0x55, place[0]);
    EXPECT_EQ(0x55, place[sizeof(place) - 1]);
}

// SQL_C_DEFAULT of a TIMESTAMP is SQL_C_TYPE_TIMESTAMP, fraction and all, bound or read.
TEST_F(ValueBuffersDriverManagerTest, ATimestampAsTheDefaultCTypeKeepsItsFraction)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    const SQL_TIMESTAMP_STRUCT expected = {2024, 2, 29, 13, 45, 30, 123000000};
    for (SQLSMALLINT cType : {SQL_C_DEFAULT, SQL_C_TYPE_TIMESTAMP})
    {
        SCOPED_TRACE(cType);
        SQL_TIMESTAMP_STRUCT bound = {};
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, cType, &bound, sizeof(bound), &indicator));
        ExecDirect("select c_timestamp, c_timestamp from alltypes");
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        EXPECT_EQ(Bytes(expected), Bytes(bound));
        EXPECT_EQ(static_cast<SQLLEN>(sizeof(bound)), indicator);
        SQL_TIMESTAMP_STRUCT read = {};
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 2, cType, &read, sizeof(read), &indicator));
        EXPECT_EQ(Bytes(expected), Bytes(read));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
    }
}

// A zero-length character buffer takes no byte but its indicator tells NULL or the whole length,
// bound or read, narrow or wide.
TEST_F(ValueBuffersDriverManagerTest, AZeroLengthTextBufferStillTellsTheLengthOrNull)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    for (SQLSMALLINT cType : {SQL_C_CHAR, SQL_C_WCHAR})
    {
        SCOPED_TRACE(cType);
        const SQLLEN unit = (SQL_C_CHAR == cType) ? 1 : static_cast<SQLLEN>(sizeof(SQLWCHAR));
        char untouched = 'x';
        SQLLEN indicator = 12345;
        ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, cType, &untouched, 0, &indicator));
        ExecDirect("select c_string, c_string from alltypes");
        // hello, the empty text, NULL.
        const SQLLEN lengths[] = {5 * unit, 0, SQL_NULL_DATA};
        for (SQLLEN length : lengths)
        {
            SCOPED_TRACE(length);
            indicator = 12345;
            const SQLRETURN fetched = SQLFetch(m_statement);
            // Even the empty text's terminator does not fit.
            EXPECT_EQ((length >= 0) ? "1 01004" : "0 ", Outcome(fetched));
            EXPECT_EQ(length, indicator);
            EXPECT_EQ('x', untouched);
            indicator = 12345;
            const SQLRETURN read = SQLGetData(m_statement, 2, cType, &untouched, 0, &indicator);
            EXPECT_EQ((length >= 0) ? "1 01004" : "0 ", Outcome(read));
            EXPECT_EQ(length, indicator);
        }
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
    }
}

// A timestamp as text in every buffer size: the whole text with its length, or a text cut with
// 01004 and the whole length; down to the seconds-only text, 22003 below it.
TEST_F(ValueBuffersDriverManagerTest, ATimestampAsTextInEveryBufferSize)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    const std::string seconds = "2024-02-29 13:45:30";
    for (SQLSMALLINT cType : {SQL_C_CHAR, SQL_C_WCHAR})
    {
        const SQLLEN unit = (SQL_C_CHAR == cType) ? 1 : static_cast<SQLLEN>(sizeof(SQLWCHAR));
        ExecDirect("select c_timestamp from alltypes");
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        const std::string whole = (SQL_C_CHAR == cType) ? CharData(1) : WideData(1);
        ASSERT_EQ(0u, whole.rfind(seconds + ".123", 0)) << whole;
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        for (SQLLEN bufferLength = 1; bufferLength <= 30 * unit; ++bufferLength)
        {
            SCOPED_TRACE(std::to_string(cType) + " " + std::to_string(bufferLength));
            ExecDirect("select c_timestamp from alltypes");
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
            unsigned char buffer[128];
            std::memset(buffer, 0xA5, sizeof(buffer));
            SQLLEN indicator = 0;
            const std::string outcome =
                Outcome(SQLGetData(m_statement, 1, cType, buffer, bufferLength, &indicator));
            ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
            if (bufferLength < static_cast<SQLLEN>(seconds.size() + 1) * unit)
            {
                EXPECT_EQ("-1 22003", outcome);
                continue;
            }
            std::string written;
            for (SQLLEN i = 0; i + unit <= bufferLength; i += unit)
            {
                const char c = static_cast<char>(buffer[i]);
                if ((0 == c) && ((1 == unit) || (0 == buffer[i + 1])))
                {
                    break;
                }
                written += c;
            }
            ASSERT_LT(static_cast<SQLLEN>(written.size()) * unit, bufferLength);
            EXPECT_EQ(0u, whole.rfind(written, 0)) << written;
            // The written text is the value when only zeros of the fraction are left out.
            const bool isWhole = (written.size() >= seconds.size() + 4) &&
                                 (std::string::npos == whole.find_first_not_of('0', written.size()));
            if (isWhole)
            {
                EXPECT_EQ("0 ", outcome) << written;
                EXPECT_EQ(static_cast<SQLLEN>(written.size()) * unit, indicator);
            }
            else
            {
                EXPECT_EQ("1 01004", outcome) << written;
                EXPECT_EQ(static_cast<SQLLEN>(whole.size()) * unit, indicator);
            }
        }
    }
}

// A double's text cut in a character buffer is 01004 with the whole text's length, narrow and
// wide alike; a buffer without room for the whole digits is 22003.
TEST_F(ValueBuffersDriverManagerTest, ADoubleAsTextInShortBuffers)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    struct Case
    {
        SQLSMALLINT m_cType;
        SQLLEN m_bufferLength;
        const char* m_outcome;
        const char* m_written;
    };
    // 2.25 has 4 characters.
    const Case cases[] = {
        {SQL_C_CHAR, 5, "0 ", "2.25"},      {SQL_C_CHAR, 4, "1 01004", "2.2"},
        {SQL_C_CHAR, 3, "1 01004", "2."},   {SQL_C_CHAR, 2, "1 01004", "2"},
        {SQL_C_CHAR, 1, "-1 22003", ""},    {SQL_C_WCHAR, 10, "0 ", "2.25"},
        {SQL_C_WCHAR, 8, "1 01004", "2.2"}, {SQL_C_WCHAR, 7, "1 01004", "2."},
        {SQL_C_WCHAR, 6, "1 01004", "2."},  {SQL_C_WCHAR, 4, "1 01004", "2"},
        {SQL_C_WCHAR, 2, "-1 22003", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.m_cType) + " " + std::to_string(c.m_bufferLength));
        const SQLLEN unit = (SQL_C_CHAR == c.m_cType) ? 1 : static_cast<SQLLEN>(sizeof(SQLWCHAR));
        ExecDirect("select c_double from alltypes");
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        unsigned char buffer[32];
        std::memset(buffer, 0, sizeof(buffer));
        SQLLEN indicator = 0;
        EXPECT_EQ(c.m_outcome,
                  Outcome(SQLGetData(m_statement, 1, c.m_cType, buffer, c.m_bufferLength, &indicator)));
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        if ('-' == c.m_outcome[0])
        {
            continue;
        }
        EXPECT_EQ(4 * unit, indicator);
        std::string written;
        for (SQLLEN i = 0; (i < c.m_bufferLength) && (0 != buffer[i]); i += unit)
        {
            written += static_cast<char>(buffer[i]);
        }
        EXPECT_EQ(c.m_written, written);
    }
}

// A decimal read as binary gives the same bytes whichever way it is fetched.
TEST_F(ValueBuffersDriverManagerTest, ADecimalAsBinaryHasTheSameBytesInABlockAndAlone)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    std::vector<std::string> alone;
    ExecDirect("select c_decimal from alltypes");
    for (int row = 0; row < 2; ++row)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        unsigned char buffer[64];
        std::memset(buffer, 0x5A, sizeof(buffer));
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_BINARY, buffer, sizeof(buffer), &indicator))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_GT(indicator, 0);
        alone.emplace_back(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(indicator));
    }
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    unsigned char block[2][64];
    std::memset(block, 0xA5, sizeof(block));
    SQLLEN indicators[2] = {0, 0};
    ASSERT_EQ(SQL_SUCCESS,
              SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(2), 0));
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 1, SQL_C_BINARY, block, sizeof(block[0]), indicators));
    ExecDirect("select c_decimal from alltypes");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    for (int row = 0; row < 2; ++row)
    {
        SCOPED_TRACE(row);
        ASSERT_EQ(static_cast<SQLLEN>(alone[row].size()), indicators[row]);
        EXPECT_EQ(alone[row], std::string(reinterpret_cast<char*>(block[row]), alone[row].size()));
    }
}

// SQL_ATTR_MAX_ROWS set before the statement is prepared, before it is executed or between the
// two: at most that many rows reach the application, from a query on the road in_settings chooses
// and from a catalog function.
void ValueBuffersDriverManagerTest::ExpectMaxRowsBoundTheRows(const std::string& in_settings)
{
    ASSERT_NO_FATAL_FAILURE(Connect(in_settings));
    const auto rows = [&](SQLULEN in_rowsetSize)
    {
        SQLULEN fetched = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                              reinterpret_cast<SQLPOINTER>(in_rowsetSize), 0));
        EXPECT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
        SQLULEN count = 0;
        for (int round = 0; (round < 20) && SQL_SUCCEEDED(SQLFetch(m_statement)); ++round)
        {
            count += fetched;
        }
        EXPECT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
        EXPECT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0));
        return count;
    };
    const auto setMaxRows = [&](SQLULEN in_maxRows)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_MAX_ROWS,
                                              reinterpret_cast<SQLPOINTER>(in_maxRows), 0));
    };
    SQLCHAR query[] = "select n from numbers";
    setMaxRows(3);
    ExecDirect("select n from numbers");
    EXPECT_EQ(3u, rows(1));
    ExecDirect("select n from numbers");
    EXPECT_EQ(3u, rows(2));
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, query, SQL_NTS));
    ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement));
    EXPECT_EQ(3u, rows(1));
    setMaxRows(0);
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, query, SQL_NTS));
    setMaxRows(4);
    ASSERT_EQ(SQL_SUCCESS, SQLExecute(m_statement));
    EXPECT_EQ(4u, rows(3));
    setMaxRows(0);
    ExecDirect("select n from numbers");
    EXPECT_EQ(10u, rows(4));
    setMaxRows(20);
    ExecDirect("select n from numbers");
    EXPECT_EQ(10u, rows(1));
    setMaxRows(1);
    ASSERT_EQ(SQL_SUCCESS, SQLTables(m_statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
    EXPECT_EQ(1u, rows(1));
}

TEST_F(ValueBuffersDriverManagerTest, MaxRowsBoundsTheRowsOnTheNativeRoad)
{
    ExpectMaxRowsBoundTheRows("UseNativeQuery=1;");
}

TEST_F(ValueBuffersDriverManagerTest, MaxRowsBoundsTheRowsOnTheTranslatedRoad)
{
    ExpectMaxRowsBoundTheRows("UseNativeQuery=0;");
}

// pyodbc reads the long decimals exactly (it takes a warning on SQLGetData for more data to come,
// so a cut decimal could not be read at all) and a binary value longer than its first buffer,
// and its fast_executemany binds row-wise parameter arrays through the bind offset.
// With the test WebHDFS service, for a temporary table to insert into.
class ValueBuffersPyodbcTest : public ValueBuffersDriverManagerTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        ValueBuffersDriverManagerTest::SetUp();
    }

    std::vector<std::string> ServerArguments() const override
    {
        return {"--value-tables", "--hdfs-root", m_hdfs.Root()};
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TEST_F(ValueBuffersPyodbcTest, PyodbcReadsLongDecimalsAndBinariesAndInsertsArrays)
{
    const std::string script = m_configuration->Folder() + "/values.py";
    std::ofstream(script)
        << "import decimal, sys\n"
           "import pyodbc\n"
           "connection = pyodbc.connect(sys.argv[1], autocommit=True)\n"
           "cursor = connection.cursor()\n"
           "row = cursor.execute('select d38_38, d38_0, d30_15 from decimals').fetchone()\n"
           "assert row[0] == decimal.Decimal('0.12345678901234567890123456789012345678'), row[0]\n"
           "assert row[1] == decimal.Decimal('12345678901234567890123456789012345678'), row[1]\n"
           "assert row[2] == decimal.Decimal('123456789012345.123456789012345'), row[2]\n"
           "values = [bytes(row[0]) for row in cursor.execute('select blob_value from blobs')]\n"
           "assert [len(v) for v in values] == [40000, 70000], [len(v) for v in values]\n"
           "assert values[1] == bytes(i % 256 for i in range(70000))\n"
           "connection.close()\n"
           "# The translated road, which tells the markers.\n"
           "connection = pyodbc.connect(sys.argv[1].replace('UseNativeQuery=1', 'UseNativeQuery=0'), "
           "autocommit=True)\n"
           "cursor = connection.cursor()\n"
           "cursor.fast_executemany = True\n"
           "cursor.execute('CREATE TABLE `#v` (k INT, s STRING)')\n"
           "cursor.executemany('INSERT INTO `#v` VALUES (?, ?)', [(10, 'ten'), (11, 'eleven'), (12, 'x')])\n"
           "print('inserted', cursor.execute('SELECT count(*) FROM `#v` WHERE k >= 10').fetchone()[0])\n"
           "connection.close()\n"
           "print('closed')\n";
    const std::string settings =
        "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) +
        ";UseNativeQuery=1;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort());
    // Python is not built with the sanitizers: a sanitized driver needs their runtime loaded first.
    const std::string command = std::string(ZEVO_SANITIZER_PRELOAD) + " timeout 120 /usr/bin/python3 " +
                                script + " '" + settings + "' 2>&1";
    const ShellCommandRun run = RunShellCommand(command);
    const std::string& output = run.m_output;
    EXPECT_EQ(0, run.m_status) << output;
    EXPECT_NE(std::string::npos, output.find("inserted 3\nclosed\n")) << output;
}
} // namespace
