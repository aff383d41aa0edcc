// Native ZevoQL through unixODBC against the test ZevoServer2: every Zevo type read back with
// SQLGetData, column descriptions, rows fetched in blocks, a failing block, and re-execution.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ZevoDriverManager::NULL_TEXT;

// Native ZevoQL: every connection takes the native road.
class NativeQueryDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void Connect(const std::string& in_settings = "")
    {
        ZevoDriverManagerFixture::Connect("UseNativeQuery=1;" + in_settings);
    }
};

struct TypeCase
{
    const char* m_name;
    SQLSMALLINT m_sqlType;
    SQLULEN m_size;       // 0: not checked
    SQLSMALLINT m_digits; // checked for DECIMAL only
    std::vector<std::string> m_text;
};
} // namespace

TEST_F(NativeQueryDriverManagerTest, EveryZevoTypeComesBackAsTextAndWideText)
{
    Connect("DefaultStringColumnLength=300;BinaryColumnLength=99;DecimalColumnScale=6;");
    const std::vector<TypeCase> cases = {
        {"c_boolean", SQL_BIT, 0, 0, {"1", "0", NULL_TEXT}},
        {"c_tinyint", SQL_TINYINT, 0, 0, {"127", "-128", NULL_TEXT}},
        {"c_smallint", SQL_SMALLINT, 0, 0, {"32767", "-32768", NULL_TEXT}},
        {"c_int", SQL_INTEGER, 0, 0, {"2147483647", "-2147483648", NULL_TEXT}},
        {"c_bigint", SQL_BIGINT, 0, 0, {"9223372036854775807", "-9223372036854775808", NULL_TEXT}},
        {"c_float", SQL_REAL, 0, 0, {"1.5", "-0.5", NULL_TEXT}},
        {"c_double", SQL_DOUBLE, 0, 0, {"2.25", "-1e+300", NULL_TEXT}},
        {"c_string", SQL_VARCHAR, 300, 0, {"hello", "", NULL_TEXT}},
        {"c_varchar", SQL_VARCHAR, 300, 0, {"NULL", "", NULL_TEXT}},
        {"c_char", SQL_VARCHAR, 300, 0, {"abc", "x", NULL_TEXT}},
        // A decimal keeps the scale the server sent it with, cut only above DecimalColumnScale.
        {"c_decimal", SQL_DECIMAL, 38, 6, {"123.4500", "-0.0100", NULL_TEXT}},
        {"c_date", SQL_VARCHAR, 300, 0, {"2024-02-29", "1970-01-01", NULL_TEXT}},
        // A timestamp is written with the six fractional digits of its precision, none when zero.
        {"c_timestamp",
         SQL_TYPE_TIMESTAMP,
         0,
         0,
         {"2024-02-29 13:45:30.123000", "1970-01-01 00:00:00", NULL_TEXT}},
        {"c_binary", SQL_VARBINARY, 99, 0, {"62696E", "", NULL_TEXT}},
    };
    ExecDirect("select * from alltypes");
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
    ASSERT_EQ(static_cast<SQLSMALLINT>(cases.size()), count);
    for (SQLUSMALLINT c = 1; c <= count; ++c)
    {
        const TypeCase& expected = cases[c - 1];
        SQLCHAR name[64] = {0};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLDescribeCol(m_statement, c, name, sizeof(name), &nameLength, &type,
                                                 &size, &digits, &nullable)));
        EXPECT_EQ(expected.m_name, std::string(reinterpret_cast<char*>(name)));
        EXPECT_EQ(expected.m_sqlType, type) << expected.m_name;
        if (expected.m_size != 0)
        {
            EXPECT_EQ(expected.m_size, size) << expected.m_name;
        }
        if (expected.m_sqlType == SQL_DECIMAL)
        {
            EXPECT_EQ(expected.m_digits, digits);
        }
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

    // The same rows again as wide text and in the columns' default C types.
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    ExecDirect("select c_int, c_double, c_string, c_timestamp from alltypes");
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
    SQLINTEGER integer = 0;
    double number = 0;
    SQLLEN indicator = 0;
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLGetData(m_statement, 1, SQL_C_DEFAULT, &integer, sizeof(integer), &indicator)));
    EXPECT_EQ(2147483647, integer);
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLGetData(m_statement, 2, SQL_C_DEFAULT, &number, sizeof(number), &indicator)));
    EXPECT_EQ(2.25, number);
    EXPECT_EQ("hello", WideData(3));
    SQL_TIMESTAMP_STRUCT stamp = {};
    // SQLGetData's target is shared by the calls before: the default C type's own precision applies.
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 4, SQL_C_DEFAULT, &stamp, sizeof(stamp), &indicator));
    EXPECT_EQ(2024, stamp.year);
    EXPECT_EQ(123000000u, stamp.fraction);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
    EXPECT_EQ(NULL_TEXT, WideData(3));
}

TEST_F(NativeQueryDriverManagerTest, TenRowsComeInBlocksOfFourThenTheOperationCloses)
{
    Connect("RowsFetchedPerBlock=4;");
    ExecDirect("select n from numbers");
    EXPECT_EQ(10, CountRows());
    std::vector<int> returned;
    std::vector<std::string> tail;
    // The close runs beside the reader once it has the end: it may reach the server a moment later.
    for (int attempt = 0; attempt < 200 && tail.size() < 5; ++attempt)
    {
        if (attempt > 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        returned.clear();
        tail.clear();
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "FetchResults")
            {
                returned.push_back((*request.m_document)["returned"].GetInt());
            }
            if (!returned.empty())
            {
                tail.push_back(request.m_method);
            }
        }
    }
    EXPECT_THAT(returned, ElementsAre(4, 4, 2, 0));
    ASSERT_GE(tail.size(), 5u);
    EXPECT_EQ("CloseOperation", tail[4]);
}

TEST_F(NativeQueryDriverManagerTest, FailureOnTheThirdBlockGivesHY000AfterTheRowsRead)
{
    Connect("RowsFetchedPerBlock=4;");
    m_server.WriteScript(R"({"faults": [{"method": "FetchResults", "after": 2, "action": "status",
                             "status_code": 3, "error_message": "block lost"}]})");
    ExecDirect("select n from numbers");
    int rows = 0;
    SQLRETURN result;
    while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
    {
        ++rows;
    }
    EXPECT_EQ(8, rows);
    EXPECT_EQ(SQL_ERROR, result);
    EXPECT_EQ("HY000", State());
    EXPECT_NE(std::string::npos, Diagnostic(SQL_HANDLE_STMT, m_statement).find("block lost"));
}

TEST_F(NativeQueryDriverManagerTest, PreparedStatementExecutedTwiceReturnsItsRowsTwice)
{
    Connect();
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)"select n from numbers;;  ", SQL_NTS));
    for (int run = 0; run < 2; ++run)
    {
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(10, CountRows()) << "run " << run + 1;
        SQLCloseCursor(m_statement);
    }
    std::vector<std::string> summary = m_server.Summary();
    EXPECT_EQ(2, std::count(summary.begin(), summary.end(), "ExecuteStatement:select n from numbers    "));
}

// Each column of the first row read into its default C type: the bytes the application gets.
TEST_F(NativeQueryDriverManagerTest, EveryZevoTypeComesBackInItsDefaultCType)
{
    Connect("DefaultStringColumnLength=300;BinaryColumnLength=99;DecimalColumnScale=6;");
    ExecDirect("select * from alltypes");
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    const std::vector<std::string> expected = AllTypesFirstRowInDefaultCTypes();
    for (SQLUSMALLINT c = 1; c <= expected.size(); ++c)
    {
        std::string got;
        const SQLLEN length = DefaultCData(c, got);
        EXPECT_EQ(static_cast<SQLLEN>(expected[c - 1].size()), length) << "column " << c;
        EXPECT_EQ(expected[c - 1], got) << "column " << c;
    }
}

namespace
{
// The timestamp texts a server may send: fractions of every length, none, all zeros, more digits
// than the column's precision (zeros or not), fields out of range (year 0, a day past the month's
// end, a leap day of a year that has none, second 62), leap days and seconds, another form, NULL.
const std::vector<std::string> TIMESTAMP_TEXTS = {
    "2024-02-29 13:45:30.123",      "2024-02-29 13:45:30.123456",    "2024-02-29 13:45:30.123456789",
    "2024-02-29 13:45:30.1",        "2024-02-29 13:45:30.000120",    "1970-01-01 00:00:00",
    "1970-01-01 00:00:00.000",      "0001-01-01 23:59:59.999999",    "9999-12-31 23:59:59.9999990",
    "2024-13-45 25:61:61.5",        "2023-02-29 00:00:00",           "2024-02-29T13:45:30",
    " 2024-02-29 13:45:30",         "2024-02-29 13:45:30.12345678x", "2000-02-29 00:00:00.5",
    "1900-02-29 00:00:00",          "0000-06-15 12:00:00",           "2024-04-31 12:00:00",
    "2024-06-30 23:59:60.25",       "2024-06-30 23:59:62",           "2024-01-01 00:00:00.1234567",
    "2024-01-01 00:00:00.12345600", "2024-01-01 00:00:00.000000001", ""};

// One way of reading a timestamp column with SQLGetData: the C type and buffer length.
struct TimestampRead
{
    const char* m_name;
    SQLSMALLINT m_cType;
    SQLLEN m_bufferLength;
};

// What one SQLGetData call answered.
struct GetDataAnswer
{
    SQLRETURN m_result;
    std::string m_state;
    SQLLEN m_indicator;
    std::string m_bytes;
};
} // namespace

// Every timestamp value read in its C type and as text, with buffers that hold it whole, exactly,
// one character short and shorter than the date and time, answers as the converting road does
// (SQL_C_DEFAULT and SQL_ARD_TYPE always take it): the value, its length, 01S07, 01004, 22003,
// 22007 and a second read of the same value.
TEST_F(NativeQueryDriverManagerTest, TimestampsReadAsTheConvertingRoadReadsThem)
{
    Connect();
    std::string values;
    for (const std::string& text : TIMESTAMP_TEXTS)
    {
        values += std::string(values.empty() ? "" : " union all ") + "select " +
                  (text.empty() ? std::string("null") : "'" + text + "'") + " as x";
    }
    // The column's name types it as a timestamp; the second column is read on the converting road.
    const std::string query = "select x as c_timestamp, x as c_timestamp from (" + values + ")";
    const std::vector<TimestampRead> reads = {
        {"Struct", SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)},
        {"StructLengthZero", SQL_C_TYPE_TIMESTAMP, 0},
        {"TextWhole", SQL_C_CHAR, 64},
        {"TextExactly", SQL_C_CHAR, 27},
        {"TextOneShort", SQL_C_CHAR, 26},
        {"TextWithoutFraction", SQL_C_CHAR, 20},
        {"TextShorterThanDateAndTime", SQL_C_CHAR, 19},
        {"TextNone", SQL_C_CHAR, 0},
    };
    SQLHDESC ard = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_APP_ROW_DESC, &ard, 0, nullptr));
    const auto read = [this](SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQLLEN in_bufferLength)
    {
        unsigned char buffer[80];
        std::memset(buffer, 0xA5, sizeof(buffer));
        SQLLEN indicator = -77;
        GetDataAnswer answer;
        answer.m_result = SQLGetData(m_statement, in_column, in_cType, buffer, in_bufferLength, &indicator);
        if ((SQL_SUCCESS_WITH_INFO == answer.m_result) || (SQL_ERROR == answer.m_result))
        {
            answer.m_state = State();
        }
        answer.m_indicator = indicator;
        answer.m_bytes.assign(reinterpret_cast<char*>(buffer), sizeof(buffer));
        return answer;
    };
    for (const TimestampRead& r : reads)
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetDescField(ard, 2, SQL_DESC_CONCISE_TYPE,
                                  reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(r.m_cType)), 0));
        ExecDirect(query);
        const SQLSMALLINT converting = (SQL_C_CHAR == r.m_cType) ? SQL_ARD_TYPE : SQL_C_DEFAULT;
        for (const std::string& text : TIMESTAMP_TEXTS)
        {
            ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
            const GetDataAnswer first = read(1, r.m_cType, r.m_bufferLength);
            const GetDataAnswer second = read(1, r.m_cType, r.m_bufferLength);
            const GetDataAnswer expectedFirst = read(2, converting, r.m_bufferLength);
            const GetDataAnswer expectedSecond = read(2, converting, r.m_bufferLength);
            const std::string where = std::string(r.m_name) + " of '" + text + "'";
            EXPECT_EQ(expectedFirst.m_result, first.m_result) << where;
            EXPECT_EQ(expectedFirst.m_state, first.m_state) << where;
            EXPECT_EQ(expectedFirst.m_indicator, first.m_indicator) << where;
            EXPECT_EQ(expectedFirst.m_bytes, first.m_bytes) << where;
            EXPECT_EQ(expectedSecond.m_result, second.m_result) << where << ", read again";
            EXPECT_EQ(expectedSecond.m_state, second.m_state) << where << ", read again";
            EXPECT_EQ(expectedSecond.m_bytes, second.m_bytes) << where << ", read again";
        }
        EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }

    // What the converting road answers, pinned for the common forms.
    ASSERT_EQ(SQL_SUCCESS, SQLSetDescField(ard, 2, SQL_DESC_CONCISE_TYPE,
                                           reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(SQL_C_CHAR)), 0));
    ExecDirect(query);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    SQL_TIMESTAMP_STRUCT stamp = {};
    SQLLEN indicator = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLGetData(m_statement, 1, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof(stamp), &indicator));
    EXPECT_EQ(123000000u, stamp.fraction);
    EXPECT_EQ(static_cast<SQLLEN>(sizeof(stamp)), indicator);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("2024-02-29 13:45:30.123456", CharData(1));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // Nanoseconds are cut to the six digits of the C type and of the column's precision.
    ASSERT_EQ(SQL_SUCCESS_WITH_INFO,
              SQLGetData(m_statement, 1, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof(stamp), &indicator));
    EXPECT_EQ("01S07", State());
    EXPECT_EQ(123456000u, stamp.fraction);
    char text[64] = {0};
    ASSERT_EQ(SQL_SUCCESS_WITH_INFO, SQLGetData(m_statement, 2, SQL_C_CHAR, text, sizeof(text), &indicator));
    EXPECT_EQ("01004", State());
    EXPECT_STREQ("2024-02-29 13:45:30.123456", text);
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("2024-02-29 13:45:30.100000", CharData(1));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("1970-01-01 00:00:00", CharData(1));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ("1970-01-01 00:00:00", CharData(1));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    // Fields out of range are refused on both roads.
    for (const char* refused : {"2024-13-45 25:61:61.5", "2023-02-29 00:00:00"})
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
        EXPECT_EQ(SQL_ERROR,
                  SQLGetData(m_statement, 1, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof(stamp), &indicator));
        EXPECT_EQ("22007", State()) << refused;
        EXPECT_EQ(SQL_ERROR, SQLGetData(m_statement, 2, SQL_C_CHAR, text, sizeof(text), &indicator));
        EXPECT_EQ("22007", State()) << refused;
    }
}

// A timestamp whose fields are out of range is refused with 22007 and a message naming the text
// and the column, on the direct and the converting road, for every C type that reads a timestamp
// and in a bound column; the rows after it read as before. A leap day and NULL are read as ever.
TEST_F(NativeQueryDriverManagerTest, TimestampsWithFieldsOutOfRangeAreRefusedOnEveryRead)
{
    Connect();
    struct Row
    {
        std::string m_text; // "" for NULL
        bool m_isValid;
    };
    const std::vector<Row> rows = {{"2024-02-29 13:45:30.123", true},
                                   {"2024-13-45 25:61:61", false},
                                   {"2024-02-29 00:00:00", true},
                                   {"2023-02-29 00:00:00", false},
                                   {"2100-02-29 12:00:00.5", false},
                                   {"2024-01-15 24:00:00", false},
                                   {"", true},
                                   {"1970-01-01 00:00:00", true}};
    const std::vector<SQLSMALLINT> cTypes = {SQL_C_TYPE_TIMESTAMP, SQL_C_CHAR,      SQL_C_WCHAR,
                                             SQL_C_TYPE_DATE,      SQL_C_TYPE_TIME, SQL_C_BINARY,
                                             SQL_C_DEFAULT};
    std::string values;
    for (const Row& row : rows)
    {
        values += std::string(values.empty() ? "" : " union all ") + "select " +
                  (row.m_text.empty() ? std::string("null") : "'" + row.m_text + "'") + " as x";
    }
    // One column for each C type.
    std::string columns;
    for (size_t c = 0; c < cTypes.size(); ++c)
    {
        columns += std::string(columns.empty() ? "" : ", ") + "x as c_timestamp";
    }
    const std::string query = "select " + columns + " from (" + values + ")";

    ExecDirect(query);
    for (const Row& row : rows)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        for (size_t c = 0; c < cTypes.size(); ++c)
        {
            const SQLUSMALLINT column = static_cast<SQLUSMALLINT>(c + 1);
            const std::string where = "'" + row.m_text + "' as C type " + std::to_string(cTypes[c]);
            unsigned char buffer[128] = {0};
            SQLLEN indicator = -77;
            const SQLRETURN result =
                SQLGetData(m_statement, column, cTypes[c], buffer, sizeof(buffer), &indicator);
            if (row.m_isValid)
            {
                EXPECT_TRUE(SQL_SUCCEEDED(result))
                    << where << ": " << Diagnostic(SQL_HANDLE_STMT, m_statement);
                EXPECT_EQ(row.m_text.empty(), SQL_NULL_DATA == indicator) << where;
                continue;
            }
            EXPECT_EQ(SQL_ERROR, result) << where;
            EXPECT_EQ("22007", State()) << where;
            const std::string diagnostic = Diagnostic(SQL_HANDLE_STMT, m_statement);
            EXPECT_THAT(diagnostic,
                        ::testing::HasSubstr("The timestamp " + row.m_text + " of column " +
                                             std::to_string(column) + " has a field out of range"))
                << where;
            EXPECT_EQ(-77, indicator) << where;
        }
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));

    // Bound as the structure: the row with fields out of range fails its fetch, the others fetch.
    ExecDirect(query);
    SQL_TIMESTAMP_STRUCT stamp = {};
    SQLLEN indicator = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLBindCol(m_statement, 1, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof(stamp), &indicator));
    for (const Row& row : rows)
    {
        const SQLRETURN result = SQLFetch(m_statement);
        if (row.m_isValid)
        {
            EXPECT_EQ(SQL_SUCCESS, result) << row.m_text << ": " << Diagnostic(SQL_HANDLE_STMT, m_statement);
            if (!row.m_text.empty())
            {
                EXPECT_EQ(row.m_text.substr(0, 4), std::to_string(stamp.year)) << row.m_text;
            }
            continue;
        }
        EXPECT_EQ(SQL_ERROR, result) << row.m_text;
        EXPECT_EQ("22007", State()) << row.m_text;
    }
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));

    // A date comes as text, which the character conversions check: a day out of range is no date
    // (22018, as for any text that is no date).
    ExecDirect("select x as c_date from (select '2023-02-29' as x union all select '2024-02-29' as x)");
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    SQL_DATE_STRUCT date = {};
    EXPECT_EQ(SQL_ERROR, SQLGetData(m_statement, 1, SQL_C_TYPE_DATE, &date, sizeof(date), &indicator));
    EXPECT_EQ("22018", State());
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_TYPE_DATE, &date, sizeof(date), &indicator));
    EXPECT_EQ(29, date.day);
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
}
