// Descriptor records up to the highest number there is (65535) through unixODBC: bound, copied
// between descriptors of every kind and checked at execution, each within a bound.
#include "HangBound.h"
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::U;

constexpr SQLUSMALLINT HIGHEST = 65535;

class HighestRecordDriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TestStoreDriverManagerFixture::SetUp());
        Script().m_makeDataEngines = true;
    }

    void TearDown() override
    {
        if (nullptr != m_explicit)
        {
            SQLFreeHandle(SQL_HANDLE_DESC, m_explicit);
            m_explicit = nullptr;
        }
        if (nullptr != m_other)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_other);
            m_other = nullptr;
        }
        TestStoreDriverManagerFixture::TearDown();
    }

    SQLHDESC Descriptor(SQLHSTMT in_statement, SQLINTEGER in_attribute)
    {
        SQLHDESC descriptor = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(in_statement, in_attribute, &descriptor, 0, nullptr));
        return descriptor;
    }

    // The descriptor's count, read as the unsigned number it is (the field is a SQLSMALLINT; record
    // numbers above 32767 are beyond SQLGetDescField's reach, so the count is what shows them).
    static std::string Count(SQLHDESC in_descriptor)
    {
        SQLSMALLINT count = 0;
        const SQLRETURN result = SQLGetDescField(in_descriptor, 0, SQL_DESC_COUNT, &count, 0, nullptr);
        return std::to_string(result) + " " + std::to_string(static_cast<SQLUSMALLINT>(count));
    }

    SQLHDESC m_explicit = nullptr;
    SQLHSTMT m_other = nullptr;
};

// Record 65535 bound as a column or a parameter, or made by its own fields, copied from each kind of
// descriptor to the kinds it may be copied to: every copy ends, with every record.
TEST_F(HighestRecordDriverManagerTest, ACopyOfTheHighestRecordEnds)
{
    ASSERT_NO_FATAL_FAILURE(Connect(SQL_OV_ODBC3));
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_other));
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DESC, m_connection, &m_explicit));
    static char buffer[64];
    static SQLLEN indicator;
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, HIGHEST, SQL_C_CHAR, buffer, sizeof(buffer), &indicator));
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, HIGHEST, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                            10, 0, buffer, sizeof(buffer), &indicator));
    const SQLHDESC ard = Descriptor(m_statement, SQL_ATTR_APP_ROW_DESC);
    const SQLHDESC apd = Descriptor(m_statement, SQL_ATTR_APP_PARAM_DESC);
    const SQLHDESC ipd = Descriptor(m_statement, SQL_ATTR_IMP_PARAM_DESC);
    struct Case
    {
        const char* m_name;
        std::function<SQLHDESC()> m_source;
        std::function<SQLHDESC()> m_target;
    };
    const Case cases[] = {
        {"the ARD into an explicit descriptor", [&] { return ard; }, [&] { return m_explicit; }},
        {"the APD into an explicit descriptor", [&] { return apd; }, [&] { return m_explicit; }},
        {"an explicit descriptor into another statement's ARD", [&] { return m_explicit; },
         [&] { return Descriptor(m_other, SQL_ATTR_APP_ROW_DESC); }},
        {"the IPD into another statement's IPD", [&] { return ipd; },
         [&] { return Descriptor(m_other, SQL_ATTR_IMP_PARAM_DESC); }},
    };
    for (const Case& c : cases)
    {
        HangBound bound(30, std::string("SQLCopyDesc of ") + c.m_name);
        const SQLHDESC target = c.m_target();
        EXPECT_EQ(SQL_SUCCESS, SQLCopyDesc(c.m_source(), target)) << c.m_name;
        EXPECT_EQ("0 65535", Count(target)) << c.m_name;
    }
}

// A statement of 65535 markers, each bound: the check that every marker is bound ends and finds
// them all, and every value goes to the data store.
TEST_F(HighestRecordDriverManagerTest, TheHighestNumberOfMarkersIsExecuted)
{
    ASSERT_NO_FATAL_FAILURE(Connect(SQL_OV_ODBC3));
    static char value[8] = "v";
    static SQLLEN length = SQL_NTS;
    std::string markers = "UPDATE t SET a = ?";
    for (SQLUSMALLINT parameter = 1; parameter < HIGHEST; ++parameter)
    {
        markers += ", ?";
    }
    for (SQLUINTEGER parameter = 1; parameter <= HIGHEST; ++parameter)
    {
        ASSERT_EQ(SQL_SUCCESS,
                  SQLBindParameter(m_statement, static_cast<SQLUSMALLINT>(parameter), SQL_PARAM_INPUT,
                                   SQL_C_CHAR, SQL_VARCHAR, 10, 0, value, sizeof(value), &length));
    }
    {
        HangBound bound(60, "SQLExecDirect of 65535 markers");
        std::u16string text = U(markers);
        EXPECT_EQ("0 ",
                  Outcome(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS)));
        ASSERT_EQ(1u, Script().m_executedRows.size());
        EXPECT_EQ(std::string::npos, Script().m_executedRows[0].find_first_not_of("1: v"));
    }
}

// A result of 65535 columns, the last one bound: the checks of the bound columns and the fetch end,
// and the last value goes where it is bound.
TEST_F(HighestRecordDriverManagerTest, TheHighestNumberOfColumnsIsFetched)
{
    ASSERT_NO_FATAL_FAILURE(Connect(SQL_OV_ODBC3));
    Script().m_queryColumns.clear();
    for (SQLUINTEGER column = 1; column <= HIGHEST; ++column)
    {
        Script().m_queryColumns.push_back("C" + std::to_string(column));
    }
    std::vector<std::string> row(HIGHEST, "x");
    row.back() = "last";
    Script().m_queryRows = {row};
    char buffer[16] = {0};
    SQLLEN indicator = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLBindCol(m_statement, HIGHEST, SQL_C_CHAR, buffer, sizeof(buffer), &indicator));
    HangBound bound(60, "a fetch of 65535 columns");
    std::u16string text = U("SELECT * FROM wide");
    ASSERT_EQ("0 ", Outcome(SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS)));
    SQLSMALLINT count = 0;
    EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
    EXPECT_EQ(HIGHEST, static_cast<SQLUSMALLINT>(count));
    EXPECT_EQ("0 ", Outcome(SQLFetch(m_statement)));
    EXPECT_STREQ("last", buffer);
    EXPECT_EQ(4, indicator);
}
} // namespace
