// The room an application gives for a value against the test ZevoServer2: a negative buffer
// length or octet length is refused with HY090 wherever it is given, and no fetch or SQLGetData
// writes past the room in force, whatever the value's type or the C type it is written as; a null
// buffer where the driver must write is refused with HY009, and no null output pointer crashes. The
// calls go through unixODBC where it passes them to the driver; those it refuses itself reach the
// driver's own exports, on the driver's handles of the same statement (SQL_DRIVER_HSTMT and
// SQL_DRIVER_HDESC), as a program that loads the driver directly calls them.
#include "ZevoDriverRoadFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace ZevoDriverManager;

// The first row of alltypes, a column of each family of converters that writes text or bytes.
const char* const QUERY =
    "select c_string, c_int, c_double, c_decimal, c_timestamp, c_binary, c_bigint, c_date from alltypes";

// An application buffer of ROOM bytes inside a guarded area: any byte written past the room is an
// overrun.
constexpr std::size_t ROOM = 2;
constexpr unsigned char GUARD = 0xAB;

struct GuardedBuffer
{
    GuardedBuffer() { std::memset(m_bytes, GUARD, sizeof(m_bytes)); }

    // The first byte past the room that is not the guard's, or -1.
    int FirstOverrun() const
    {
        for (std::size_t i = ROOM; i < sizeof(m_bytes); ++i)
        {
            if (GUARD != m_bytes[i])
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    unsigned char m_bytes[256];
};

class BufferLengthsDriverManagerTest : public ZevoDriverRoadFixture
{
protected:
    // A fresh result of QUERY with nothing bound.
    void Reopen()
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_UNBIND));
        ASSERT_NO_FATAL_FAILURE(ExecDirect(QUERY));
    }
};

// How a case gives its room: a column binding, the ARD record's fields one by one or at once, or
// SQLGetData.
enum Giving
{
    BIND_COL,
    DESC_FIELD,
    DESC_REC,
    GET_DATA
};

const char* GivingName(Giving in_giving)
{
    switch (in_giving)
    {
    case BIND_COL:
        return "SQLBindCol";
    case DESC_FIELD:
        return "SQLSetDescField";
    case DESC_REC:
        return "SQLSetDescRec";
    default:
        return "SQLGetData";
    }
}

// Each column (a family of writers) in each C type that writes text or bytes, with each negative
// length, given in each way on the road that reaches the driver with it. After the refusal, the
// fetch or SQLGetData that follows writes at most the room in force: the ROOM bytes set before for
// a descriptor field, nothing at all for a binding that failed (the column is unbound).
TEST_F(BufferLengthsDriverManagerTest, ANegativeRoomIsRefusedAndNothingIsWrittenPastTheRoomInForce)
{
    struct Way
    {
        Giving m_giving;
        Road m_road;
    };
    // unixODBC refuses a negative SQLBindCol and SQLGetData buffer length itself; it passes the
    // descriptor calls on.
    const Way ways[] = {{BIND_COL, DRIVER}, {DESC_FIELD, MANAGER}, {DESC_REC, MANAGER}, {GET_DATA, DRIVER}};
    const SQLSMALLINT cTypes[] = {SQL_C_CHAR, SQL_C_WCHAR, SQL_C_BINARY};
    const SQLLEN lengths[] = {-1, SQL_NTS, SQL_NO_TOTAL, LONG_MIN};
    auto bindCol = Export<decltype(::SQLBindCol)>("SQLBindCol");
    auto getData = Export<decltype(::SQLGetData)>("SQLGetData");
    auto setDescField = Export<decltype(::SQLSetDescField)>("SQLSetDescField");
    auto setDescRec = Export<decltype(::SQLSetDescRec)>("SQLSetDescRec");
    int cases = 0;
    for (const Way& way : ways)
    {
        for (SQLUSMALLINT column = 1; column <= 8; ++column)
        {
            for (SQLSMALLINT cType : cTypes)
            {
                for (SQLLEN length : lengths)
                {
                    SCOPED_TRACE(std::string(GivingName(way.m_giving)) + " on the " + RoadName(way.m_road) +
                                 ", column " + std::to_string(column) + ", C type " + std::to_string(cType) +
                                 ", length " + std::to_string(length));
                    ++cases;
                    ASSERT_NO_FATAL_FAILURE(Reopen());
                    GuardedBuffer buffer;
                    SQLLEN indicator = 0;
                    const SQLHSTMT statement = StatementOn(way.m_road);
                    switch (way.m_giving)
                    {
                    case BIND_COL:
                        ASSERT_EQ(SQL_SUCCESS,
                                  SQLBindCol(m_statement, column, cType, buffer.m_bytes, ROOM, &indicator));
                        EXPECT_EQ("-1 HY090",
                                  Outcome(way.m_road, SQL_HANDLE_STMT, statement,
                                          ((MANAGER == way.m_road) ? &::SQLBindCol : bindCol)(
                                              statement, column, cType, buffer.m_bytes, length, &indicator)));
                        SQLFetch(m_statement);
                        break;
                    case DESC_FIELD:
                    {
                        const SQLHDESC ard = DescriptorOn(way.m_road, SQL_ATTR_APP_ROW_DESC);
                        auto set = (MANAGER == way.m_road) ? &::SQLSetDescField : setDescField;
                        ASSERT_EQ(SQL_SUCCESS,
                                  set(ard, column, SQL_DESC_TYPE, reinterpret_cast<SQLPOINTER>(cType), 0));
                        ASSERT_EQ(SQL_SUCCESS, set(ard, column, SQL_DESC_OCTET_LENGTH,
                                                   reinterpret_cast<SQLPOINTER>(ROOM), 0));
                        EXPECT_EQ("-1 HY090", Outcome(way.m_road, SQL_HANDLE_DESC, ard,
                                                      set(ard, column, SQL_DESC_OCTET_LENGTH,
                                                          reinterpret_cast<SQLPOINTER>(length), 0)));
                        SQLLEN inForce = 0;
                        EXPECT_EQ(SQL_SUCCESS,
                                  SQLGetDescField(DescriptorOn(MANAGER, SQL_ATTR_APP_ROW_DESC), column,
                                                  SQL_DESC_OCTET_LENGTH, &inForce, 0, nullptr));
                        EXPECT_EQ(static_cast<SQLLEN>(ROOM), inForce);
                        ASSERT_EQ(SQL_SUCCESS, set(ard, column, SQL_DESC_INDICATOR_PTR, &indicator, 0));
                        ASSERT_EQ(SQL_SUCCESS, set(ard, column, SQL_DESC_OCTET_LENGTH_PTR, &indicator, 0));
                        ASSERT_EQ(SQL_SUCCESS, set(ard, column, SQL_DESC_DATA_PTR, buffer.m_bytes, 0));
                        SQLFetch(m_statement);
                        break;
                    }
                    case DESC_REC:
                    {
                        const SQLHDESC ard = DescriptorOn(way.m_road, SQL_ATTR_APP_ROW_DESC);
                        EXPECT_EQ("-1 HY090",
                                  Outcome(way.m_road, SQL_HANDLE_DESC, ard,
                                          ((MANAGER == way.m_road) ? &::SQLSetDescRec : setDescRec)(
                                              ard, column, cType, 0, length, 0, 0, buffer.m_bytes, &indicator,
                                              &indicator)));
                        SQLFetch(m_statement);
                        break;
                    }
                    case GET_DATA:
                        ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
                        EXPECT_EQ("-1 HY090",
                                  Outcome(way.m_road, SQL_HANDLE_STMT, statement,
                                          ((MANAGER == way.m_road) ? &::SQLGetData : getData)(
                                              statement, column, cType, buffer.m_bytes, length, &indicator)));
                        break;
                    }
                    EXPECT_EQ(-1, buffer.FirstOverrun());
                }
            }
        }
    }
    EXPECT_EQ(4 * 8 * 3 * 4, cases);
}

// The other places a length names the room of a buffer the driver writes, or of text it reads: a
// negative one is refused with HY090 where ODBC makes it an error. SQL_NTS stands for a text's own
// length only where the driver reads the text; a number's buffer has the number's size, whatever
// length comes with it.
TEST_F(BufferLengthsDriverManagerTest, TheOtherNegativeBufferLengthsAreRefused)
{
    SQLCHAR text[64] = {0};
    SQLINTEGER length = 0;
    SQLSMALLINT shortLength = 0;
    SQLLEN indicator = 0;
    SQLULEN number = 0;
    ASSERT_NO_FATAL_FAILURE(Reopen());
    auto bindParameter = Export<decltype(::SQLBindParameter)>("SQLBindParameter");
    auto getInfo = Export<decltype(::SQLGetInfo)>("SQLGetInfo");
    auto getInfoW = Export<decltype(::SQLGetInfoW)>("SQLGetInfoW");
    auto getConnectAttrW = Export<decltype(::SQLGetConnectAttrW)>("SQLGetConnectAttrW");
    auto getStmtAttrW = Export<decltype(::SQLGetStmtAttrW)>("SQLGetStmtAttrW");
    auto getDescFieldW = Export<decltype(::SQLGetDescFieldW)>("SQLGetDescFieldW");
    auto setDescField = Export<decltype(::SQLSetDescField)>("SQLSetDescField");
    auto setDescFieldW = Export<decltype(::SQLSetDescFieldW)>("SQLSetDescFieldW");
    auto getCursorNameW = Export<decltype(::SQLGetCursorNameW)>("SQLGetCursorNameW");
    auto describeColW = Export<decltype(::SQLDescribeColW)>("SQLDescribeColW");
    auto colAttributeW = Export<decltype(::SQLColAttributeW)>("SQLColAttributeW");
    const SQLHDBC connection = m_driverConnection;
    const SQLHSTMT statement = m_driverStatement;
    const SQLHDESC ird = DescriptorOn(DRIVER, SQL_ATTR_IMP_ROW_DESC);
    const SQLHDESC ipd = DescriptorOn(DRIVER, SQL_ATTR_IMP_PARAM_DESC);
    const SQLHDESC apd = DescriptorOn(DRIVER, SQL_ATTR_APP_PARAM_DESC);
    ASSERT_EQ(SQL_SUCCESS, setDescField(apd, 1, SQL_DESC_TYPE, reinterpret_cast<SQLPOINTER>(SQL_C_CHAR), 0));
    ASSERT_EQ(SQL_SUCCESS, setDescField(ipd, 1, SQL_DESC_TYPE, reinterpret_cast<SQLPOINTER>(SQL_VARCHAR), 0));
    const SQLPOINTER minusOne = reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(-1));
    const DriverCallCase cases[] = {
        {"SQLBindParameter input", SQL_HANDLE_STMT, statement,
         [&]
         {
             return bindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 10, 0, text, -1,
                                  &indicator);
         },
         "-1 HY090"},
        {"SQLBindParameter output", SQL_HANDLE_STMT, statement,
         [&]
         {
             return bindParameter(statement, 1, SQL_PARAM_OUTPUT, SQL_C_CHAR, SQL_VARCHAR, 10, 0, text,
                                  SQL_NTS, &indicator);
         },
         "-1 HY090"},
        {"APD SQL_DESC_OCTET_LENGTH", SQL_HANDLE_DESC, apd,
         [&] { return setDescField(apd, 1, SQL_DESC_OCTET_LENGTH, minusOne, 0); }, "-1 HY090"},
        {"SQLGetInfo text", SQL_HANDLE_DBC, connection,
         [&] { return getInfo(connection, SQL_DBMS_NAME, text, -1, &shortLength); }, "-1 HY090"},
        {"SQLGetInfoW text", SQL_HANDLE_DBC, connection,
         [&] { return getInfoW(connection, SQL_DBMS_NAME, text, -1, &shortLength); }, "-1 HY090"},
        {"SQLGetInfoW number", SQL_HANDLE_DBC, connection,
         [&] { return getInfoW(connection, SQL_MAX_COLUMNS_IN_SELECT, &number, -1, &shortLength); }, "0"},
        {"SQLGetConnectAttrW text", SQL_HANDLE_DBC, connection,
         [&] { return getConnectAttrW(connection, SQL_ATTR_CURRENT_CATALOG, text, -1, &length); },
         "-1 HY090"},
        {"SQLGetConnectAttrW text SQL_NTS", SQL_HANDLE_DBC, connection,
         [&] { return getConnectAttrW(connection, SQL_ATTR_CURRENT_CATALOG, text, SQL_NTS, &length); },
         "-1 HY090"},
        {"SQLGetStmtAttrW number", SQL_HANDLE_STMT, statement,
         [&] { return getStmtAttrW(statement, SQL_ATTR_QUERY_TIMEOUT, &number, -1, &length); }, "0"},
        {"SQLGetCursorNameW", SQL_HANDLE_STMT, statement,
         [&] { return getCursorNameW(statement, reinterpret_cast<SQLWCHAR*>(text), -1, &shortLength); },
         "-1 HY090"},
        {"SQLDescribeColW", SQL_HANDLE_STMT, statement,
         [&]
         {
             return describeColW(statement, 1, reinterpret_cast<SQLWCHAR*>(text), -1, &shortLength, nullptr,
                                 nullptr, nullptr, nullptr);
         },
         "-1 HY090"},
        {"SQLColAttributeW name", SQL_HANDLE_STMT, statement,
         [&] { return colAttributeW(statement, 1, SQL_DESC_NAME, text, -2, &shortLength, nullptr); },
         "-1 HY090"},
        {"SQLGetDescFieldW name", SQL_HANDLE_DESC, ird,
         [&] { return getDescFieldW(ird, 1, SQL_DESC_NAME, text, -1, &length); }, "-1 HY090"},
        {"SQLGetDescFieldW name SQL_NTS", SQL_HANDLE_DESC, ird,
         [&] { return getDescFieldW(ird, 1, SQL_DESC_NAME, text, SQL_NTS, &length); }, "-1 HY090"},
        {"SQLSetDescFieldW name", SQL_HANDLE_DESC, ipd,
         [&] { return setDescFieldW(ipd, 1, SQL_DESC_NAME, text, -2); }, "-1 HY090"},
        {"SQLSetDescFieldW name SQL_NTS", SQL_HANDLE_DESC, ipd,
         [&] { return setDescFieldW(ipd, 1, SQL_DESC_NAME, text, SQL_NTS); }, "0"},
    };
    auto getDiagFieldW = Export<decltype(::SQLGetDiagFieldW)>("SQLGetDiagFieldW");
    for (const DriverCallCase& c : cases)
    {
        // The ANSI forms post their refusal on top of the records of the call before: there are
        // none.
        SQLINTEGER records = 0;
        getDiagFieldW(c.m_type, c.m_handle, 0, SQL_DIAG_NUMBER, &records, 0, nullptr);
        if ((0 != records) && (SQL_HANDLE_DBC == c.m_type))
        {
            ASSERT_EQ(SQL_SUCCESS, getInfoW(connection, SQL_DBMS_NAME, text, sizeof(text), &shortLength));
        }
        else if ((0 != records) && (SQL_HANDLE_STMT == c.m_type))
        {
            ASSERT_EQ(SQL_SUCCESS, getStmtAttrW(statement, SQL_ATTR_QUERY_TIMEOUT, &number, 0, nullptr));
        }
        else if (0 != records)
        {
            ASSERT_EQ(SQL_SUCCESS, getDescFieldW(c.m_handle, 0, SQL_DESC_COUNT, &shortLength, 0, nullptr));
        }
        EXPECT_EQ(c.m_outcome, Outcome(DRIVER, c.m_type, c.m_handle, c.m_call())) << c.m_name;
    }
}
} // namespace

namespace
{
// SQLGetData has nowhere to put the value without a buffer: a null one is refused with HY009, in
// every C type and whatever the length and indicator given (the driver managers refuse it
// themselves; a program that loads the driver directly reaches the driver with it). The refusal
// reads nothing: each value is still there to read afterwards.
TEST_F(BufferLengthsDriverManagerTest, SQLGetDataRefusesANullBufferForTheValue)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    // An ARD record of column 2 for SQL_ARD_TYPE, with no buffer of its own.
    ASSERT_EQ(SQL_SUCCESS, SQLSetDescField(DescriptorOn(MANAGER, SQL_ATTR_APP_ROW_DESC), 2, SQL_DESC_TYPE,
                                           reinterpret_cast<SQLPOINTER>(SQL_C_SLONG), 0));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
    auto getData = Export<decltype(::SQLGetData)>("SQLGetData");
    SQLLEN indicator = 0;
    struct Case
    {
        SQLUSMALLINT m_column;
        SQLSMALLINT m_cType;
        SQLLEN m_length;
        SQLLEN* m_indicator;
    };
    const Case cases[] = {
        {2, SQL_C_SLONG, 0, &indicator},
        {2, SQL_C_SLONG, 4, &indicator},
        {2, SQL_C_SLONG, 4, nullptr},
        {2, SQL_C_CHAR, 0, &indicator},
        {2, SQL_ARD_TYPE, 4, &indicator},
        {2, SQL_C_DEFAULT, 4, &indicator},
        {1, SQL_C_CHAR, 0, &indicator},
        {1, SQL_C_CHAR, 16, nullptr},
        {1, SQL_C_WCHAR, 16, &indicator},
        {1, SQL_C_BINARY, 16, &indicator},
        {1, SQL_C_DEFAULT, 16, &indicator},
        {3, SQL_C_DOUBLE, 8, &indicator},
        {4, SQL_C_CHAR, 16, &indicator},
        {4, SQL_C_NUMERIC, 0, &indicator},
        {5, SQL_C_TYPE_TIMESTAMP, 0, &indicator},
        {5, SQL_C_CHAR, 32, &indicator},
        {6, SQL_C_BINARY, 16, &indicator},
        {7, SQL_C_SBIGINT, 8, &indicator},
        {8, SQL_C_TYPE_DATE, 0, &indicator},
        {8, SQL_C_WCHAR, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ("-1 HY009", Outcome(DRIVER, SQL_HANDLE_STMT, m_driverStatement,
                                      getData(m_driverStatement, c.m_column, c.m_cType, nullptr, c.m_length,
                                              c.m_indicator)))
            << "column " << c.m_column << ", C type " << c.m_cType << ", length " << c.m_length;
    }
    EXPECT_EQ("hello", CharData(1));
    EXPECT_EQ("2147483647", CharData(2));
    EXPECT_EQ("123.4500", CharData(4));
}

// The other output pointers a direct caller may leave null: ODBC says which the driver may take
// as "not wanted" (it then writes nothing there) and which it refuses with HY009. None crashes.
TEST_F(BufferLengthsDriverManagerTest, NullOutputPointersAreRefusedOrLeftUnwritten)
{
    ASSERT_NO_FATAL_FAILURE(Reopen());
    const SQLHDBC connection = m_driverConnection;
    const SQLHENV environment = m_driverEnvironment;
    const SQLHSTMT statement = m_driverStatement;
    const SQLHDESC ard = DescriptorOn(DRIVER, SQL_ATTR_APP_ROW_DESC);
    const SQLHDESC ird = DescriptorOn(DRIVER, SQL_ATTR_IMP_ROW_DESC);
    SQLINTEGER length = 0;
    SQLSMALLINT shortLength = 0;
    const DriverCallCase cases[] = {
        {"SQLGetFunctions", SQL_HANDLE_DBC, connection,
         [&] {
             return Export<decltype(::SQLGetFunctions)>("SQLGetFunctions")(connection, SQL_API_SQLFETCH,
                                                                           nullptr);
         },
         "-1 HY009"},
        {"SQLGetFunctions all", SQL_HANDLE_DBC, connection,
         [&]
         {
             return Export<decltype(::SQLGetFunctions)>("SQLGetFunctions")(
                 connection, SQL_API_ODBC3_ALL_FUNCTIONS, nullptr);
         },
         "-1 HY009"},
        {"SQLGetInfoW number", SQL_HANDLE_DBC, connection,
         [&]
         {
             return Export<decltype(::SQLGetInfoW)>("SQLGetInfoW")(connection, SQL_MAX_COLUMNS_IN_SELECT,
                                                                   nullptr, 0, &shortLength);
         },
         "0"},
        {"SQLGetInfoW text", SQL_HANDLE_DBC, connection,
         [&]
         {
             return Export<decltype(::SQLGetInfoW)>("SQLGetInfoW")(connection, SQL_DBMS_NAME, nullptr, 0,
                                                                   &shortLength);
         },
         "0"},
        {"SQLGetConnectAttrW number", SQL_HANDLE_DBC, connection,
         [&]
         {
             return Export<decltype(::SQLGetConnectAttrW)>("SQLGetConnectAttrW")(
                 connection, SQL_ATTR_AUTOCOMMIT, nullptr, 0, &length);
         },
         "0"},
        {"SQLGetStmtAttrW number", SQL_HANDLE_STMT, statement,
         [&]
         {
             return Export<decltype(::SQLGetStmtAttrW)>("SQLGetStmtAttrW")(statement, SQL_ATTR_QUERY_TIMEOUT,
                                                                           nullptr, 0, &length);
         },
         "0"},
        {"SQLGetStmtAttrW descriptor", SQL_HANDLE_STMT, statement,
         [&]
         {
             return Export<decltype(::SQLGetStmtAttrW)>("SQLGetStmtAttrW")(statement, SQL_ATTR_APP_ROW_DESC,
                                                                           nullptr, 0, &length);
         },
         "0"},
        {"SQLGetEnvAttr", SQL_HANDLE_ENV, environment,
         [&]
         {
             return Export<decltype(::SQLGetEnvAttr)>("SQLGetEnvAttr")(environment, SQL_ATTR_ODBC_VERSION,
                                                                       nullptr, 0, &length);
         },
         "0"},
        {"SQLGetDescFieldW number", SQL_HANDLE_DESC, ard,
         [&]
         {
             return Export<decltype(::SQLGetDescFieldW)>("SQLGetDescFieldW")(ard, 0, SQL_DESC_ARRAY_SIZE,
                                                                             nullptr, 0, &length);
         },
         "0"},
        {"SQLGetDescFieldW record", SQL_HANDLE_DESC, ird,
         [&]
         {
             return Export<decltype(::SQLGetDescFieldW)>("SQLGetDescFieldW")(ird, 1, SQL_DESC_TYPE, nullptr,
                                                                             0, &length);
         },
         "0"},
        {"SQLColAttributeW", SQL_HANDLE_STMT, statement,
         [&]
         {
             return Export<decltype(::SQLColAttributeW)>("SQLColAttributeW")(statement, 1, SQL_DESC_TYPE,
                                                                             nullptr, 0, nullptr, nullptr);
         },
         "0"},
        {"SQLNumResultCols", SQL_HANDLE_STMT, statement,
         [&] { return Export<decltype(::SQLNumResultCols)>("SQLNumResultCols")(statement, nullptr); }, "0"},
        {"SQLRowCount", SQL_HANDLE_STMT, statement,
         [&] { return Export<decltype(::SQLRowCount)>("SQLRowCount")(statement, nullptr); }, "0"},
        {"SQLNumParams", SQL_HANDLE_STMT, statement,
         [&] { return Export<decltype(::SQLNumParams)>("SQLNumParams")(statement, nullptr); }, "0"},
        {"SQLGetDescRecW", SQL_HANDLE_DESC, ird,
         [&]
         {
             return Export<decltype(::SQLGetDescRecW)>("SQLGetDescRecW")(
                 ird, 1, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
         },
         "0"},
        {"SQLGetDiagRecW", SQL_HANDLE_STMT, statement,
         [&]
         {
             return Export<decltype(::SQLGetDiagRecW)>("SQLGetDiagRecW")(
                 SQL_HANDLE_STMT, statement, 1, nullptr, nullptr, nullptr, 0, nullptr);
         },
         "100"},
        {"SQLAllocHandle", SQL_HANDLE_DBC, connection,
         [&] {
             return Export<decltype(::SQLAllocHandle)>("SQLAllocHandle")(SQL_HANDLE_STMT, connection,
                                                                         nullptr);
         },
         "-1 HY009"},
        {"SQLGetDiagFieldW", SQL_HANDLE_STMT, statement,
         [&]
         {
             return Export<decltype(::SQLGetDiagFieldW)>("SQLGetDiagFieldW")(
                 SQL_HANDLE_STMT, statement, 0, SQL_DIAG_NUMBER, nullptr, 0, nullptr);
         },
         "0"},
        {"SQLGetCursorNameW", SQL_HANDLE_STMT, statement,
         [&] {
             return Export<decltype(::SQLGetCursorNameW)>("SQLGetCursorNameW")(statement, nullptr, 0,
                                                                               nullptr);
         },
         "0"},
        {"SQLParamData", SQL_HANDLE_STMT, statement,
         [&] { return Export<decltype(::SQLParamData)>("SQLParamData")(statement, nullptr); }, "-1 HY010"},
    };
    for (const DriverCallCase& c : cases)
    {
        EXPECT_EQ(c.m_outcome, Outcome(DRIVER, c.m_type, c.m_handle, c.m_call())) << c.m_name;
    }
}
} // namespace
