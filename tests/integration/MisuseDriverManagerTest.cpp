// Calls an application gets wrong, against the test ZevoServer2: each is refused with the SQLSTATE
// ODBC gives it and changes nothing, and no record's text is the driver's own internals (a source
// file, a line). The calls go through unixODBC where it passes them to the driver, and straight
// into the driver's exports where it answers them itself.
#include "ZevoDriverRoadFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <functional>
#include <string>

namespace
{
using namespace ZevoDriverManager;

class MisuseDriverManagerTest : public ZevoDriverRoadFixture
{
};

TEST_F(MisuseDriverManagerTest, EachMisuseGetsItsSQLSTATE)
{
    const SQLPOINTER zero = reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(0));
    const SQLPOINTER five = reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(5));
    SQLINTEGER value = 0;
    SQLULEN number = 0;
    SQLLEN indicator = 0;
    SQLCHAR text[64] = {0};
    SQLSMALLINT shortLength = 0;
    SQLINTEGER length = 0;
    // Where a case starts: a statement with nothing open, or on the first row of a result.
    enum Start
    {
        IDLE,
        ON_ROW
    };
    struct Case
    {
        const char* m_name;
        Start m_start;
        Road m_road;
        SQLSMALLINT m_type;
        std::function<SQLHANDLE()> m_handle;
        std::function<SQLRETURN(SQLHANDLE)> m_call;
        const char* m_outcome;
    };
    auto managerStatement = [&] { return m_statement; };
    auto driverStatement = [&] { return m_driverStatement; };
    auto managerConnection = [&] { return m_connection; };
    auto driverConnection = [&] { return m_driverConnection; };
    auto managerEnvironment = [&] { return m_environment; };
    auto driverEnvironment = [&] { return m_driverEnvironment; };
    auto ard = [&](Road in_road)
    { return [this, in_road] { return DescriptorOn(in_road, SQL_ATTR_APP_ROW_DESC); }; };
    auto ipd = [&](Road in_road)
    { return [this, in_road] { return DescriptorOn(in_road, SQL_ATTR_IMP_PARAM_DESC); }; };
    auto prepare = Export<decltype(::SQLPrepare)>("SQLPrepare");
    auto prepareW = Export<decltype(::SQLPrepareW)>("SQLPrepareW");
    auto execDirect = Export<decltype(::SQLExecDirect)>("SQLExecDirect");
    auto execDirectW = Export<decltype(::SQLExecDirectW)>("SQLExecDirectW");
    auto nativeSql = Export<decltype(::SQLNativeSql)>("SQLNativeSql");
    auto nativeSqlW = Export<decltype(::SQLNativeSqlW)>("SQLNativeSqlW");
    auto bindParameter = Export<decltype(::SQLBindParameter)>("SQLBindParameter");
    auto bindCol = Export<decltype(::SQLBindCol)>("SQLBindCol");
    auto getData = Export<decltype(::SQLGetData)>("SQLGetData");
    auto getStmtAttr = Export<decltype(::SQLGetStmtAttr)>("SQLGetStmtAttr");
    auto getStmtAttrW = Export<decltype(::SQLGetStmtAttrW)>("SQLGetStmtAttrW");
    auto setStmtAttr = Export<decltype(::SQLSetStmtAttr)>("SQLSetStmtAttr");
    auto setStmtAttrW = Export<decltype(::SQLSetStmtAttrW)>("SQLSetStmtAttrW");
    auto setConnectAttr = Export<decltype(::SQLSetConnectAttr)>("SQLSetConnectAttr");
    auto setConnectAttrW = Export<decltype(::SQLSetConnectAttrW)>("SQLSetConnectAttrW");
    auto endTran = Export<decltype(::SQLEndTran)>("SQLEndTran");
    auto getInfo = Export<decltype(::SQLGetInfo)>("SQLGetInfo");
    auto getInfoW = Export<decltype(::SQLGetInfoW)>("SQLGetInfoW");
    auto freeHandle = Export<decltype(::SQLFreeHandle)>("SQLFreeHandle");
    auto setDescField = Export<decltype(::SQLSetDescField)>("SQLSetDescField");
    auto getDescField = Export<decltype(::SQLGetDescField)>("SQLGetDescField");
    auto colAttribute = Export<decltype(::SQLColAttribute)>("SQLColAttribute");
    const Case cases[] = {
        // Text that is not there.
        {"SQLPrepare(NULL)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLPrepare(h, nullptr, SQL_NTS); }, "-1 HY009"},
        {"SQLPrepare(NULL) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return prepare(h, nullptr, SQL_NTS); }, "-1 HY009"},
        {"SQLPrepareW(NULL) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return prepareW(h, nullptr, SQL_NTS); }, "-1 HY009"},
        {"SQLExecDirect(NULL)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLExecDirect(h, nullptr, SQL_NTS); }, "-1 HY009"},
        {"SQLExecDirect(NULL) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return execDirect(h, nullptr, SQL_NTS); }, "-1 HY009"},
        {"SQLExecDirectW(NULL) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return execDirectW(h, nullptr, SQL_NTS); }, "-1 HY009"},
        {"SQLNativeSql(NULL)", IDLE, MANAGER, SQL_HANDLE_DBC, managerConnection,
         [&](SQLHANDLE h) { return ::SQLNativeSql(h, nullptr, SQL_NTS, text, sizeof(text), &length); },
         "-1 HY009"},
        {"SQLNativeSql(NULL) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return nativeSql(h, nullptr, SQL_NTS, text, sizeof(text), &length); },
         "-1 HY009"},
        {"SQLNativeSqlW(NULL) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return nativeSqlW(h, nullptr, SQL_NTS, nullptr, 0, &length); }, "-1 HY009"},
        // Input-output types other than input, input-output and output.
        {"SQLBindParameter io 0", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h)
         { return ::SQLBindParameter(h, 1, 0, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0, &indicator); },
         "-1 HY105"},
        {"SQLBindParameter io 0 driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h)
         { return bindParameter(h, 1, 0, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0, &indicator); },
         "-1 HY105"},
        {"SQLBindParameter io 7", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h)
         { return ::SQLBindParameter(h, 1, 7, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0, &indicator); },
         "-1 HY105"},
        {"SQLBindParameter io 7 driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h)
         { return bindParameter(h, 1, 7, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0, &indicator); },
         "-1 HY105"},
        {"SQLBindParameter io SQL_RETURN_VALUE driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) {
             return bindParameter(h, 1, SQL_RETURN_VALUE, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0,
                                  &indicator);
         },
         "-1 HY105"},
        {"IPD SQL_DESC_PARAMETER_TYPE 7", IDLE, MANAGER, SQL_HANDLE_DESC, ipd(MANAGER),
         [&](SQLHANDLE h)
         { return ::SQLSetDescField(h, 1, SQL_DESC_PARAMETER_TYPE, reinterpret_cast<SQLPOINTER>(7), 0); },
         "-1 HY105"},
        {"IPD SQL_DESC_PARAMETER_TYPE 7 driver", IDLE, DRIVER, SQL_HANDLE_DESC, ipd(DRIVER),
         [&](SQLHANDLE h)
         { return setDescField(h, 1, SQL_DESC_PARAMETER_TYPE, reinterpret_cast<SQLPOINTER>(7), 0); },
         "-1 HY105"},
        // Completion types other than commit and rollback.
        {"SQLEndTran(DBC, 5)", IDLE, MANAGER, SQL_HANDLE_DBC, managerConnection,
         [&](SQLHANDLE h) { return ::SQLEndTran(SQL_HANDLE_DBC, h, 5); }, "-1 HY012"},
        {"SQLEndTran(DBC, 5) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return endTran(SQL_HANDLE_DBC, h, 5); }, "-1 HY012"},
        {"SQLEndTran(ENV, 5)", IDLE, MANAGER, SQL_HANDLE_ENV, managerEnvironment,
         [&](SQLHANDLE h) { return ::SQLEndTran(SQL_HANDLE_ENV, h, 5); }, "-1 HY012"},
        {"SQLEndTran(ENV, 5) driver", IDLE, DRIVER, SQL_HANDLE_ENV, driverEnvironment,
         [&](SQLHANDLE h) { return endTran(SQL_HANDLE_ENV, h, 5); }, "-1 HY012"},
        // Statement attributes: -1 is SQL_ATTR_CURSOR_SCROLLABLE, -3 is none.
        {"SQLGetStmtAttr(SQL_ATTR_CURSOR_SCROLLABLE)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLGetStmtAttr(h, SQL_ATTR_CURSOR_SCROLLABLE, &number, 0, nullptr); },
         "0"},
        {"SQLGetStmtAttr(-3)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLGetStmtAttr(h, -3, &number, 0, nullptr); }, "-1 HY092"},
        {"SQLGetStmtAttr(-3) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return getStmtAttr(h, -3, &number, 0, nullptr); }, "-1 HY092"},
        {"SQLGetStmtAttrW(-3) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return getStmtAttrW(h, -3, &number, 0, nullptr); }, "-1 HY092"},
        {"SQLSetStmtAttr(SQL_ATTR_CURSOR_SCROLLABLE, SQL_SCROLLABLE)", IDLE, MANAGER, SQL_HANDLE_STMT,
         managerStatement,
         [&](SQLHANDLE h) {
             return ::SQLSetStmtAttr(h, SQL_ATTR_CURSOR_SCROLLABLE,
                                     reinterpret_cast<SQLPOINTER>(SQL_SCROLLABLE), 0);
         },
         "-1 HY024"},
        {"SQLSetStmtAttr(-3)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLSetStmtAttr(h, -3, zero, 0); }, "-1 HY092"},
        {"SQLSetStmtAttr(-3) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return setStmtAttr(h, -3, zero, 0); }, "-1 HY092"},
        {"SQLSetStmtAttrW(-3) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return setStmtAttrW(h, -3, zero, 0); }, "-1 HY092"},
        // Arrays of no rows or parameter sets.
        {"SQLSetStmtAttr(SQL_ATTR_ROW_ARRAY_SIZE, 0)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, zero, 0); }, "-1 HY024"},
        {"SQLSetStmtAttr(SQL_ATTR_ROW_ARRAY_SIZE, 0) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return setStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, zero, 0); }, "-1 HY024"},
        {"SQLSetStmtAttrW(SQL_ATTR_PARAMSET_SIZE, 0)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLSetStmtAttrW(h, SQL_ATTR_PARAMSET_SIZE, zero, 0); }, "-1 HY024"},
        {"SQLSetStmtAttr(SQL_ATTR_PARAMSET_SIZE, 0) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return setStmtAttr(h, SQL_ATTR_PARAMSET_SIZE, zero, 0); }, "-1 HY024"},
        {"ARD SQL_DESC_ARRAY_SIZE 0", IDLE, MANAGER, SQL_HANDLE_DESC, ard(MANAGER),
         [&](SQLHANDLE h) { return ::SQLSetDescField(h, 0, SQL_DESC_ARRAY_SIZE, zero, 0); }, "-1 HY024"},
        // Connection attributes: 0 is the statement attribute SQL_ATTR_QUERY_TIMEOUT, set for the
        // connection's statements; -100 is none.
        {"SQLSetConnectAttr(SQL_ATTR_QUERY_TIMEOUT)", IDLE, MANAGER, SQL_HANDLE_DBC, managerConnection,
         [&](SQLHANDLE h) { return ::SQLSetConnectAttr(h, SQL_ATTR_QUERY_TIMEOUT, five, 0); }, "0"},
        {"SQLSetConnectAttr(-100)", IDLE, MANAGER, SQL_HANDLE_DBC, managerConnection,
         [&](SQLHANDLE h) { return ::SQLSetConnectAttr(h, -100, zero, 0); }, "-1 HY092"},
        {"SQLSetConnectAttr(-100) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return setConnectAttr(h, -100, zero, 0); }, "-1 HY092"},
        {"SQLSetConnectAttrW(-100) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return setConnectAttrW(h, -100, zero, 0); }, "-1 HY092"},
        // Information types that do not exist.
        {"SQLGetInfo(9999)", IDLE, MANAGER, SQL_HANDLE_DBC, managerConnection,
         [&](SQLHANDLE h) { return ::SQLGetInfo(h, 9999, text, sizeof(text), &shortLength); }, "-1 HY096"},
        {"SQLGetInfo(9999) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return getInfo(h, 9999, text, sizeof(text), &shortLength); }, "-1 HY096"},
        {"SQLGetInfoW(9999) driver", IDLE, DRIVER, SQL_HANDLE_DBC, driverConnection,
         [&](SQLHANDLE h) { return getInfoW(h, 9999, text, sizeof(text), &shortLength); }, "-1 HY096"},
        // Descriptors: an implicit one is the statement's; fields that do not exist.
        {"SQLFreeHandle(implicit ARD)", IDLE, MANAGER, SQL_HANDLE_DESC, ard(MANAGER),
         [&](SQLHANDLE h) { return ::SQLFreeHandle(SQL_HANDLE_DESC, h); }, "-1 HY017"},
        {"SQLFreeHandle(implicit ARD) driver", IDLE, DRIVER, SQL_HANDLE_DESC, ard(DRIVER),
         [&](SQLHANDLE h) { return freeHandle(SQL_HANDLE_DESC, h); }, "-1 HY017"},
        {"SQLSetDescField(9999)", IDLE, MANAGER, SQL_HANDLE_DESC, ard(MANAGER),
         [&](SQLHANDLE h) { return ::SQLSetDescField(h, 1, 9999, zero, 0); }, "-1 HY091"},
        {"SQLSetDescField(9999) driver", IDLE, DRIVER, SQL_HANDLE_DESC, ard(DRIVER),
         [&](SQLHANDLE h) { return setDescField(h, 1, 9999, zero, 0); }, "-1 HY091"},
        {"SQLGetDescField(9999) driver", IDLE, DRIVER, SQL_HANDLE_DESC, ard(DRIVER),
         [&](SQLHANDLE h) { return getDescField(h, 1, 9999, &number, 0, nullptr); }, "-1 HY091"},
        {"SQLColAttribute(9999)", ON_ROW, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLColAttribute(h, 1, 9999, nullptr, 0, nullptr, &indicator); },
         "-1 HY091"},
        {"SQLColAttribute(9999) driver", ON_ROW, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return colAttribute(h, 1, 9999, nullptr, 0, nullptr, &indicator); }, "-1 HY091"},
        // C type codes that are no C types.
        {"SQLBindCol(12345)", IDLE, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLBindCol(h, 1, 12345, text, sizeof(text), &indicator); }, "-1 HY003"},
        {"SQLBindCol(12345) driver", IDLE, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return bindCol(h, 1, 12345, text, sizeof(text), &indicator); }, "-1 HYC00"},
        {"SQLGetData(12345)", ON_ROW, MANAGER, SQL_HANDLE_STMT, managerStatement,
         [&](SQLHANDLE h) { return ::SQLGetData(h, 1, 12345, text, sizeof(text), &indicator); }, "-1 HY003"},
        {"SQLGetData(12345) driver", ON_ROW, DRIVER, SQL_HANDLE_STMT, driverStatement,
         [&](SQLHANDLE h) { return getData(h, 1, 12345, text, sizeof(text), &indicator); }, "-1 HY003"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        if (ON_ROW == c.m_start)
        {
            ASSERT_NO_FATAL_FAILURE(ExecDirect("select c_string, c_int from alltypes"));
            ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(m_statement)));
        }
        const SQLHANDLE handle = c.m_handle();
        std::string messages;
        EXPECT_EQ(c.m_outcome, Outcome(c.m_road, c.m_type, handle, c.m_call(handle), &messages));
        EXPECT_EQ(std::string::npos, messages.find(".cpp")) << messages;
        EXPECT_EQ(std::string::npos, messages.find("TypedDataWrapper")) << messages;
    }
}
} // namespace
