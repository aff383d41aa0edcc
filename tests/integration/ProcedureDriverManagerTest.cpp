// Procedure calls on the SQL engine through unixODBC, over the test store's scripted procedures
// (tests/teststore/TestStoreProcedure.h): the markers the application numbers, and one prepared
// call executed again and again with new values.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <string>
#include <vector>

namespace
{
using UnixOdbcText::U;

// Runs prepared `{call ...}` texts on one connected statement and compares marker types, rows, row
// counts and output values with what the scripted procedures should give. SetUp switches the
// script to the SQL engine and connects, then each test prepares its text once per call form and
// reads it back through DescribedTypes or Rows. Parameters are bound by address, so a test changes
// the bound variable and executes again without binding anew. A result that returns rows has its
// cursor closed before the next execution.
class ProcedureDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside a called function returns from that function alone; this
        // wrapper makes SetUp stop as well, so nothing connects on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_sqlEngine = true;
        ASSERT_NO_FATAL_FAILURE(Connect());
    }

    SQLRETURN Prepare(const std::string& in_text)
    {
        // SQLPrepareW takes a non-const pointer, so the text needs a named, writable copy that
        // lives through the call. SQL_NTS relies on the terminator that u16string keeps after its
        // last unit.
        std::u16string text = U(in_text);
        return SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }

    // The SQL type of each marker as the driver describes it, in marker order.
    std::vector<SQLSMALLINT> DescribedTypes()
    {
        // If SQLNumParams fails, the count stays 0 and the list comes back empty, which then
        // differs from the expected types.
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
        std::vector<SQLSMALLINT> types;
        for (SQLUSMALLINT number = 1; number <= static_cast<SQLUSMALLINT>(count); ++number)
        {
            SQLSMALLINT type = 0;
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            // EXPECT is used because ASSERT can't return from a function with a value. A failed
            // call still adds a 0, so later markers keep their positions in the list.
            EXPECT_EQ(SQL_SUCCESS, SQLDescribeParam(m_statement, number, &type, &size, &digits, &nullable))
                << "marker " << number;
            types.push_back(type);
        }
        return types;
    }

    // Every row of the current result, its columns as text joined by '|'.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        SQLSMALLINT columns = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
        // The loop ends at SQL_NO_DATA and equally at an error, so a failed fetch shows up as
        // missing rows in the caller's comparison.
        while (SQL_SUCCESS == SQLFetch(m_statement))
        {
            std::string row;
            for (SQLUSMALLINT column = 1; column <= static_cast<SQLUSMALLINT>(columns); ++column)
            {
                row += ((1 == column) ? "" : "|") + GetText(column);
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ProcedureDriverManagerTest, MarkersAreNumberedInTheOrderTheyStand)
{
    // add_to(a INTEGER, INOUT b INTEGER, OUT note VARCHAR(20)) RETURNS INTEGER;
    // halve(a INTEGER, OUT h INTEGER) returns nothing.
    struct Call
    {
        const char* m_sql;
        std::vector<SQLSMALLINT> m_types;
    };
    // A literal argument takes no marker number: in `add_to(5, ?, ?)` marker 1 is b and marker 2
    // is note, hence INTEGER, VARCHAR. A leading `? =` is marker 1 and moves the arguments up by
    // one. It is described as INTEGER even for halve, which returns nothing, so `{? = call
    // halve(4, ?)}` has two markers.
    const Call calls[] = {
        {"{call add_to(5, ?, ?)}", {SQL_INTEGER, SQL_VARCHAR}},
        {"{call add_to(?, 5, ?)}", {SQL_INTEGER, SQL_VARCHAR}},
        {"{? = call add_to(?, ?, ?)}", {SQL_INTEGER, SQL_INTEGER, SQL_INTEGER, SQL_VARCHAR}},
        {"{? = call halve(?, ?)}", {SQL_INTEGER, SQL_INTEGER, SQL_INTEGER}},
        {"{? = call halve(4, ?)}", {SQL_INTEGER, SQL_INTEGER}},
    };
    for (const Call& call : calls)
    {
        ASSERT_EQ("0 ", Outcome(Prepare(call.m_sql))) << call.m_sql;
        EXPECT_EQ(call.m_types, DescribedTypes()) << call.m_sql;
        SQLFreeStmt(m_statement, SQL_RESET_PARAMS);
    }
}

TEST_F(ProcedureDriverManagerTest, APreparedCallRunsAgainWithEachExecution)
{
    ASSERT_EQ("0 ", Outcome(Prepare("{call series(?)}")));
    SQLINTEGER count = 0;
    SQLLEN length = 0;
    // The driver reads count through this address at SQLExecute, not now. The length of 0 marks
    // the value as not null; its size follows from SQL_C_SLONG.
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &count, 0, &length));
    // Paired by index with counts below. The 0 gives a result without rows between two that have
    // some, and the repeated 3 shows that an unchanged value runs the call afresh.
    const std::vector<std::vector<std::string>> expected = {
        {"1|row 1", "2|row 2"}, {}, {"1|row 1", "2|row 2", "3|row 3"}, {"1|row 1", "2|row 2", "3|row 3"}};
    const SQLINTEGER counts[] = {2, 0, 3, 3};
    for (size_t run = 0; run < expected.size(); ++run)
    {
        count = counts[run];
        ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement))) << "run " << run;
        EXPECT_EQ(expected[run], Rows()) << "run " << run;
        // An open cursor would make the next SQLExecute fail. The run with 0 rows must succeed
        // here too, so an empty result still opens a cursor.
        ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    }

    // Closing in the middle of the rows starts the next execution from the first row again.
    count = 3;
    ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement)));
    ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    ASSERT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
    // Two of the three rows are still unread here; had any survived the close, "2|row 2" would
    // appear in the comparison below.
    count = 1;
    ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement)));
    EXPECT_EQ((std::vector<std::string>{"1|row 1"}), Rows());
}

TEST_F(ProcedureDriverManagerTest, AProcedureReportsItsRowCount)
{
    ASSERT_EQ("0 ", Outcome(Prepare("{call affect(?)}")));
    SQLINTEGER count = 0;
    SQLLEN length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &count, 0, &length));
    for (const SQLINTEGER given : {4, 1, 7})
    {
        count = given;
        ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement)));
        // Starts at -1 so that the 0 checked below must have been written by the call.
        SQLSMALLINT columns = -1;
        ASSERT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &columns));
        EXPECT_EQ(0, columns);
        // Starts at -2 because -1 is itself an answer of SQLRowCount, for a count that is not
        // available.
        SQLLEN rows = -2;
        ASSERT_EQ(SQL_SUCCESS, SQLRowCount(m_statement, &rows));
        EXPECT_EQ(given, rows);
    }
}

TEST_F(ProcedureDriverManagerTest, OutputParametersAreWrittenAtEachExecution)
{
    ASSERT_EQ("0 ", Outcome(Prepare("{? = call add_to(?, ?, ?)}")));
    SQLINTEGER returned = 0;
    SQLINTEGER a = 0;
    SQLINTEGER b = 0;
    char note[32] = {0};
    SQLLEN lengths[4] = {0, 0, 0, 0};
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_OUTPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &returned, 0, &lengths[0]));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 2, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                            &a, 0, &lengths[1]));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 3, SQL_PARAM_INPUT_OUTPUT, SQL_C_SLONG, SQL_INTEGER,
                                            0, 0, &b, 0, &lengths[2]));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 4, SQL_PARAM_OUTPUT, SQL_C_CHAR, SQL_VARCHAR, 20, 0,
                                            note, sizeof(note), &lengths[3]));
    // The second pair must give 40 as the return value, 20 in b and "a=10 b=30" in note. The third
    // gives 0 and 8, so values left from the run before would be noticed.
    const SQLINTEGER inputs[][2] = {{1, 2}, {10, 30}, {-4, 4}};
    for (const auto& input : inputs)
    {
        a = input[0];
        // b is input and output at once: after the pair {1, 2} it holds 1, so it has to be set
        // again before each execution.
        b = input[1];
        ASSERT_EQ("0 ", Outcome(SQLExecute(m_statement)));
        // ODBC guarantees output parameters and return values once SQLMoreResults has reported
        // SQL_NO_DATA, so the results are drained before the variables are read.
        while (SQL_SUCCEEDED(SQLMoreResults(m_statement)))
        {
        }
        EXPECT_EQ(input[0] + input[1], returned);
        EXPECT_EQ(input[1] - input[0], b);
        EXPECT_EQ("a=" + std::to_string(input[0]) + " b=" + std::to_string(input[1]), std::string(note));
    }
}
} // namespace
