// Native ZevoQL through unixODBC against the test ZevoServer2: every Zevo type read back with
// SQLGetData, column descriptions, rows fetched in blocks, a failing block, and re-execution.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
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
        {"c_decimal", SQL_DECIMAL, 38, 6, {"123.4500", "-.0100", NULL_TEXT}},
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
    EXPECT_THAT(returned, ElementsAre(4, 4, 2, 0));
    ASSERT_FALSE(tail.empty());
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
