// SQLCancel from another thread while the statement's own call runs, through the test driver's
// exports: the cancel only reaches the data store, and the running call ends the sequence.
#include "TestStoreExportsFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <algorithm>
#include <string>
#include <thread>

namespace
{
class CancelExportsTest : public TestStoreExportsFixture
{
protected:
    void PrepareScript(Korva::TestStore::TestStoreScript& io_script) override
    {
        io_script.m_makeDataEngines = true;
    }

    // A query of two rows executed directly, its first row fetched.
    void FetchTheFirstOfTwoRows()
    {
        DRIVER_FUNCTION(SQLExecDirectW);
        DRIVER_FUNCTION(SQLFetch);
        m_library->Script().m_queryRows = {{"x"}, {"y"}};
        std::u16string text = u"SELECT c1 FROM t";
        ASSERT_EQ(SQL_SUCCESS,
                  SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS));
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    }

    std::string State()
    {
        DRIVER_FUNCTION(SQLGetDiagRecW);
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRecW(SQL_HANDLE_STMT, m_statement, 1, state, &native, message, 512, &length)))
        {
            return "";
        }
        m_lastMessage.assign(message, message + std::min<SQLSMALLINT>(length, 511));
        return std::string(state, state + 5);
    }

    // The message of the last record State() read.
    std::string m_lastMessage;
};
} // namespace

TEST_F(CancelExportsTest, ACancelDuringTheLastParamDataEndsTheSequenceInTheOwningCall)
{
    if (!Start())
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLBindParameter);
    DRIVER_FUNCTION(SQLExecDirectW);
    DRIVER_FUNCTION(SQLParamData);
    DRIVER_FUNCTION(SQLPutData);
    DRIVER_FUNCTION(SQLCancel);
    DRIVER_FUNCTION(SQLExecute);
    DRIVER_FUNCTION(SQLFreeHandle);

    SQLLEN indicator = SQL_DATA_AT_EXEC;
    ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, 0,
                                            reinterpret_cast<SQLPOINTER>(1), 0, &indicator));
    std::u16string text = u"INSERT INTO t VALUES (?)";
    ASSERT_EQ(SQL_NEED_DATA, SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS));
    SQLPOINTER token = nullptr;
    ASSERT_EQ(SQL_NEED_DATA, SQLParamData(m_statement, &token));
    char piece[] = "abc";
    ASSERT_EQ(SQL_SUCCESS, SQLPutData(m_statement, piece, 3));

    SQLRETURN cancelResult = SQL_ERROR;
    int cancelsSeenByTheStore = -1;
    auto& script = m_library->Script();
    script.m_duringExecute = [&]()
    {
        std::thread canceller([&]() { cancelResult = SQLCancel(m_statement); });
        canceller.join();
        cancelsSeenByTheStore = script.m_executorCancels;
    };
    EXPECT_EQ(SQL_ERROR, SQLParamData(m_statement, &token));
    script.m_duringExecute = nullptr;
    EXPECT_EQ("HY008", State());
    EXPECT_EQ(SQL_SUCCESS, cancelResult);
    // The other thread only forwarded the cancel; the owning call gave the execution up.
    EXPECT_EQ(1, cancelsSeenByTheStore);
    EXPECT_EQ(2, script.m_executorCancels);
    // Back in the allocated state: nothing is prepared.
    EXPECT_EQ(SQL_ERROR, SQLExecute(m_statement));
    EXPECT_EQ("HY010", State());
    EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_STMT, m_statement));
    m_statement = nullptr;
}

TEST_F(CancelExportsTest, CancelWithoutARunningCallClosesTheCursorOfAnODBC2Application)
{
    if (!Start(SQL_OV_ODBC2))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLCancel);
    ASSERT_NO_FATAL_FAILURE(FetchTheFirstOfTwoRows());
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, SQLCancel(m_statement));
    EXPECT_EQ("01S05", State());
    // The statement was executed directly: closing it leaves it allocated.
    EXPECT_EQ(SQL_ERROR, SQLFetch(m_statement));
    EXPECT_EQ("S1010", State());
}

TEST_F(CancelExportsTest, CancelWithoutARunningCallLeavesAnODBC3ApplicationsCursorOpen)
{
    if (!Start(SQL_OV_ODBC3))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLFetch);
    DRIVER_FUNCTION(SQLCancel);
    ASSERT_NO_FATAL_FAILURE(FetchTheFirstOfTwoRows());
    EXPECT_EQ(SQL_SUCCESS, SQLCancel(m_statement));
    EXPECT_EQ(SQL_SUCCESS, SQLFetch(m_statement));
    EXPECT_EQ(SQL_NO_DATA, SQLFetch(m_statement));
}

TEST_F(CancelExportsTest, CancelsRacingGetDataNeverChangeTheStateUnderIt)
{
    if (!Start(SQL_OV_ODBC2))
    {
        GTEST_SKIP() << "needs a process of its own";
    }
    DRIVER_FUNCTION(SQLGetData);
    DRIVER_FUNCTION(SQLCancel);
    ASSERT_NO_FATAL_FAILURE(FetchTheFirstOfTwoRows());
    // A cancel that finds SQLGetData running leaves the cursor alone; one that finds no call
    // closes it, and SQLGetData then fails on the closed cursor. Either way the state is never
    // replaced while SQLGetData reads it (the sanitized build watches for that).
    std::thread canceller(
        [&]()
        {
            for (int i = 0; i < 200; ++i)
            {
                const SQLRETURN result = SQLCancel(m_statement);
                EXPECT_TRUE(SQL_SUCCEEDED(result)) << result;
            }
        });
    bool isClosed = false;
    for (int i = 0; i < 2000; ++i)
    {
        char buffer[8] = {0};
        SQLLEN length = 0;
        const SQLRETURN result = SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length);
        // The value once, then no more data until a cancel closes the cursor, then sequence errors.
        EXPECT_TRUE((SQL_SUCCESS == result) || ((SQL_NO_DATA == result) && !isClosed) ||
                    (SQL_ERROR == result))
            << result;
        isClosed = isClosed || (SQL_ERROR == result);
    }
    canceller.join();
    char buffer[8] = {0};
    SQLLEN length = 0;
    const SQLRETURN last = SQLGetData(m_statement, 1, SQL_C_CHAR, buffer, sizeof(buffer), &length);
    if (SQL_ERROR == last)
    {
        EXPECT_EQ("S1010", State()) << m_lastMessage;
    }
    else
    {
        // Every cancel came while a read ran.
        EXPECT_FALSE(isClosed);
        EXPECT_EQ(SQL_NO_DATA, last);
    }
}
