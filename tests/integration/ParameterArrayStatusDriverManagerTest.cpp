// Arrays of parameters through unixODBC against either test Zevo server: every set that ran reads
// SQL_PARAM_SUCCESS (or SUCCESS_WITH_INFO, or ERROR for the set the execution failed in, which is
// counted as processed), and only the sets that never ran read SQL_PARAM_UNUSED.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace
{
class ParameterArrayStatusTest
    : public ZevoDriverManager::OnEitherServer<ZevoDriverManager::ZevoDriverManagerFixture>
{
protected:
    // Binds the three sets' values of "n = ?" with a status array and a processed count.
    void BindThreeSets()
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAM_STATUS_PTR, m_statuses, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLSetStmtAttr(m_statement, SQL_ATTR_PARAMS_PROCESSED_PTR, &m_processed, 0));
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0,
                                                0, m_values, 0, nullptr));
    }

    // The current result's first column, row by row, leaving the results after it.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            rows.push_back(CharData(1));
        }
        return rows;
    }

    std::vector<SQLUSMALLINT> Statuses() const { return {m_statuses[0], m_statuses[1], m_statuses[2]}; }

    SQLBIGINT m_values[3] = {2, 5, 9};
    SQLUSMALLINT m_statuses[3] = {99, 99, 99};
    SQLULEN m_processed = 99;
};

// Three sets of a SELECT, translated to ZevoQL and, for a text the driver's SQL engine does not
// take (EXCEPT), sent with the values written over its markers: each set's own result, and each
// set read as run.
TEST_P(ParameterArrayStatusTest, EverySetOfASuccessfulExecutionReadsSuccess)
{
    for (const char* query :
         {"SELECT n FROM numbers WHERE n = ?", "SELECT n FROM numbers WHERE n = ? EXCEPT SELECT 100"})
    {
        SCOPED_TRACE(query);
        TearDown();
        SetUp();
        Connect("UseNativeQuery=0;");
        BindThreeSets();
        ASSERT_EQ(SQL_SUCCESS, SQLExecDirect(m_statement, (SQLCHAR*)query, SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(3u, m_processed);
        EXPECT_EQ((std::vector<SQLUSMALLINT>{SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS, SQL_PARAM_SUCCESS}),
                  Statuses());
        for (int set = 0; set < 3; ++set)
        {
            EXPECT_EQ((std::vector<std::string>{std::to_string(m_values[set])}), Rows()) << "set " << set;
            EXPECT_EQ(set < 2 ? SQL_SUCCESS : SQL_NO_DATA, SQLMoreResults(m_statement));
        }
    }
}

// The server refuses the second set's statement: the first ran, the second ran in error and is
// counted, the third never ran.
TEST_P(ParameterArrayStatusTest, TheSetAnExecutionFailsInReadsErrorAndTheRestUnused)
{
    Connect("UseNativeQuery=0;");
    m_server.WriteScript(GetParam() == 1
                             ? R"({"faults": [{"method": "execute", "match": "= 5", "action": "error"}]})"
                             : R"({"faults": [{"method": "ExecuteStatement", "match": "= 5",)"
                               R"( "action": "status", "status_code": 3}]})");
    BindThreeSets();
    EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n = ?", SQL_NTS));
    EXPECT_EQ(2u, m_processed);
    EXPECT_EQ((std::vector<SQLUSMALLINT>{SQL_PARAM_SUCCESS, SQL_PARAM_ERROR, SQL_PARAM_UNUSED}), Statuses());
    m_server.WriteScript("{}");
}

BOTH_SERVER_TYPES(ParameterArrayStatusTest);
} // namespace
