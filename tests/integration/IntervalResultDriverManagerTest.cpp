// Interval columns through unixODBC from the test data store: a SQL interval value read back as the
// application's interval structures and as text, with the warnings and errors of values that do not
// fit the application's types.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <string>
#include <vector>

namespace
{
using UnixOdbcText::U;

class IntervalResultDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_makeDataEngines = true;
        Connect(SQL_OV_ODBC3);
    }

    // Runs a query over the scripted interval columns and moves to its first row.
    void Query(const std::vector<Korva::TestStore::ScriptedColumn>& in_columns,
               const std::vector<std::string>& in_row)
    {
        Script().m_typedQueryColumns = in_columns;
        Script().m_queryRows = {in_row};
        std::u16string text = U("SELECT * FROM t");
        ASSERT_EQ("0 ",
                  Outcome(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS)));
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    }

    // A column as the application's interval structure; "<return code> <first SQLSTATE>".
    std::string GetInterval(SQLUSMALLINT in_column, SQLSMALLINT in_cType, SQL_INTERVAL_STRUCT& out_value)
    {
        out_value = {};
        SQLLEN length = 0;
        const std::string outcome =
            Outcome(SQLGetData(m_statement, in_column, in_cType, &out_value, sizeof(out_value), &length));
        // The length of the structure, as the bound path gives it.
        EXPECT_EQ(static_cast<SQLLEN>(sizeof(SQL_INTERVAL_STRUCT)), length) << "column " << in_column;
        return outcome;
    }
};

TEST_F(IntervalResultDriverManagerTest, IntervalValuesReadBackAsStructuresAndText)
{
    ASSERT_NO_FATAL_FAILURE(Query({{"a", SQL_INTERVAL_DAY_TO_SECOND, 2},
                                   {"b", SQL_INTERVAL_DAY_TO_SECOND, 2},
                                   {"c", SQL_INTERVAL_DAY_TO_SECOND, 2},
                                   {"d", SQL_INTERVAL_YEAR_TO_MONTH, 2},
                                   {"e", SQL_INTERVAL_YEAR_TO_MONTH, 2}},
                                  {"-1 02:03:04.5", "-1 02:03:04.5", "-1 02:03:04.5", "5-11", "5-11"}));
    SQL_INTERVAL_STRUCT value;
    EXPECT_EQ("0 ", GetInterval(1, SQL_C_INTERVAL_DAY_TO_SECOND, value));
    EXPECT_EQ(SQL_IS_DAY_TO_SECOND, value.interval_type);
    EXPECT_EQ(SQL_TRUE, value.interval_sign);
    EXPECT_EQ(1u, value.intval.day_second.day);
    EXPECT_EQ(2u, value.intval.day_second.hour);
    EXPECT_EQ(3u, value.intval.day_second.minute);
    EXPECT_EQ(4u, value.intval.day_second.second);
    EXPECT_EQ(500000u, value.intval.day_second.fraction);

    // Regrouped into hours: the minutes and seconds are cut with a warning.
    EXPECT_EQ("1 01S07", GetInterval(2, SQL_C_INTERVAL_HOUR, value));
    EXPECT_EQ(SQL_IS_HOUR, value.interval_type);
    EXPECT_EQ(26u, value.intval.day_second.hour);

    EXPECT_EQ("-1 02:03:04.500000", GetText(3));

    EXPECT_EQ("0 ", GetInterval(4, SQL_C_INTERVAL_MONTH, value));
    EXPECT_EQ(SQL_IS_MONTH, value.interval_type);
    EXPECT_EQ(71u, value.intval.year_month.month);
    // Bound as years, the months are cut with a warning at each fetch.
    SQL_INTERVAL_STRUCT bound = {};
    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    std::u16string text = U("SELECT * FROM t");
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, 5, SQL_C_INTERVAL_YEAR, &bound, sizeof(bound), &length));
    ASSERT_EQ("0 ", Outcome(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS)));
    EXPECT_EQ("1 01S07", Outcome(SQLFetch(m_statement)));
    EXPECT_EQ(SQL_IS_YEAR, bound.interval_type);
    EXPECT_EQ(5u, bound.intval.year_month.year);
    EXPECT_EQ(static_cast<SQLLEN>(sizeof(SQL_INTERVAL_STRUCT)), length);
}

TEST_F(IntervalResultDriverManagerTest, ShortTextBuffersCutOnlyInsideTheFraction)
{
    ASSERT_NO_FATAL_FAILURE(
        Query({{"a", SQL_INTERVAL_DAY_TO_SECOND, 2}, {"b", SQL_INTERVAL_DAY_TO_SECOND, 2}},
              {"3 04:05:06.25", "3 04:05:06.25"}));
    char buffer[32] = {0};
    SQLLEN length = 0;
    // "3 04:05:06.250000" cut to 12 characters and its terminator.
    EXPECT_EQ("1 01S07", Outcome(SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, 13, &length)));
    EXPECT_EQ("3 04:05:06.2", std::string(buffer));
    EXPECT_EQ(17, length);
    // Whole seconds never go.
    EXPECT_EQ("-1 22003", Outcome(SQLGetData(m_statement, 2, SQL_C_CHAR, buffer, 10, &length)));
}
} // namespace
