// Interval parameters through unixODBC into the test data store: application interval structures
// and interval text bound to interval parameters reach the store as the right interval values, and
// values that do not fit come back as the interval SQLSTATEs.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::U;

class IntervalParameterDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_makeDataEngines = true;
        Connect(SQL_OV_ODBC3);
    }

    // Executes an insert of one parameter; "<return code> <first SQLSTATE>".
    std::string Insert()
    {
        std::u16string text = U("INSERT INTO t VALUES (?)");
        return Outcome(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS));
    }

    // The value the store received for the last execution.
    std::string Received()
    {
        return Script().m_executedRows.empty() ? std::string("none") : Script().m_executedRows.back();
    }

    // Sets the parameter's leading and seconds precisions on the IPD.
    void SetIpdPrecisions(SQLINTEGER in_leading, SQLSMALLINT in_seconds)
    {
        SQLHDESC ipd = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, SQL_ATTR_IMP_PARAM_DESC, &ipd, 0, nullptr));
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLSetDescField(ipd, 1, SQL_DESC_DATETIME_INTERVAL_PRECISION,
                                          reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(in_leading)), 0)));
        ASSERT_TRUE(SQL_SUCCEEDED(SQLSetDescField(
            ipd, 1, SQL_DESC_PRECISION, reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(in_seconds)), 0)));
    }

    SQL_INTERVAL_STRUCT m_interval = {};
    SQLLEN m_length = 0;
};

TEST_F(IntervalParameterDriverManagerTest, ApplicationStructuresReachTheStoreAsIntervalValues)
{
    m_interval.interval_type = SQL_IS_DAY_TO_SECOND;
    m_interval.interval_sign = SQL_TRUE;
    m_interval.intval.day_second = {1, 2, 3, 4, 500000};
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_INTERVAL_DAY_TO_SECOND,
                                               SQL_INTERVAL_DAY_TO_SECOND, 0, 6, &m_interval,
                                               sizeof(m_interval), &m_length)));
    SetIpdPrecisions(2, 6);
    ASSERT_EQ("0 ", Insert());
    EXPECT_EQ("1: -1 02:03:04.500000", Received());

    // Regrouped into another day-time type: 49 hours 30 minutes as MINUTE.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    m_interval = {};
    m_interval.interval_type = SQL_IS_HOUR_TO_MINUTE;
    m_interval.intval.day_second.hour = 49;
    m_interval.intval.day_second.minute = 30;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_INTERVAL_HOUR_TO_MINUTE,
                                               SQL_INTERVAL_MINUTE, 0, 0, &m_interval, sizeof(m_interval),
                                               &m_length)));
    SetIpdPrecisions(4, 0);
    ASSERT_EQ("0 ", Insert());
    EXPECT_EQ("1: 2970", Received());

    // A lost fraction digit is a warning, the value still sent.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    m_interval = {};
    m_interval.interval_type = SQL_IS_SECOND;
    m_interval.intval.day_second.second = 5;
    m_interval.intval.day_second.fraction = 123456;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_INTERVAL_SECOND,
                                               SQL_INTERVAL_SECOND, 0, 3, &m_interval, sizeof(m_interval),
                                               &m_length)));
    SetIpdPrecisions(2, 3);
    EXPECT_EQ("1 01S07", Insert());
    EXPECT_EQ("1: 5.123", Received());

    // A field beyond its range is an interval field overflow and nothing is sent.
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    Script().m_executedRows.clear();
    m_interval = {};
    m_interval.intval.day_second.day = 1;
    m_interval.intval.day_second.hour = 30;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_INTERVAL_DAY_TO_HOUR,
                                               SQL_INTERVAL_DAY_TO_HOUR, 0, 0, &m_interval,
                                               sizeof(m_interval), &m_length)));
    SetIpdPrecisions(2, 0);
    EXPECT_EQ("-1 22015", Insert());
    EXPECT_EQ("none", Received());
}

TEST_F(IntervalParameterDriverManagerTest, TextReachesTheStoreAsIntervalValues)
{
    char text[32] = "-1 02:03:04.5";
    SQLLEN length = SQL_NTS;
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                       SQL_INTERVAL_DAY_TO_SECOND, 0, 6, text, sizeof(text), &length)));
    SetIpdPrecisions(2, 6);
    ASSERT_EQ("0 ", Insert());
    EXPECT_EQ("1: -1 02:03:04.500000", Received());

    std::strcpy(text, "5-11");
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                       SQL_INTERVAL_YEAR_TO_MONTH, 0, 0, text, sizeof(text), &length)));
    SetIpdPrecisions(2, 0);
    ASSERT_EQ("0 ", Insert());
    EXPECT_EQ("1: 5-11", Received());

    // Wide text in the driver manager's UTF-16.
    std::u16string wide = U("90");
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_WCHAR,
                                               SQL_INTERVAL_MINUTE, 0, 0, wide.data(), 0, &length)));
    SetIpdPrecisions(2, 0);
    ASSERT_EQ("0 ", Insert());
    EXPECT_EQ("1: 90", Received());

    // Units the type cannot hold, a leading field too wide, and text that is no interval.
    Script().m_executedRows.clear();
    std::strcpy(text, "1:30");
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_RESET_PARAMS));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_INTERVAL_HOUR,
                                               0, 0, text, sizeof(text), &length)));
    SetIpdPrecisions(2, 0);
    EXPECT_EQ("-1 22015", Insert());
    std::strcpy(text, "100");
    EXPECT_EQ("-1 22015", Insert());
    std::strcpy(text, "1 day");
    EXPECT_EQ("-1 22018", Insert());
    EXPECT_EQ("none", Received());
}
} // namespace
