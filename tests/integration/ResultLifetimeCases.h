// The cases of a statement's result and its description, run on either road to the test driver:
// through unixODBC (the functions this program links) or straight into the driver's exports (the
// same functions found in the loaded library). A call refused on an open cursor leaves the cursor
// as it was.
#ifndef ZEVO_TESTS_INTEGRATION_RESULTLIFETIMECASES_H
#define ZEVO_TESTS_INTEGRATION_RESULTLIFETIMECASES_H

#include "TestStoreScript.h"
#include "UnixOdbcText.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ResultLifetime
{
// The functions the cases call, as one road reaches them.
struct Calls
{
#define RESULT_LIFETIME_CALL(name) decltype(&::name) name
    RESULT_LIFETIME_CALL(SQLAllocHandle);
    RESULT_LIFETIME_CALL(SQLFreeHandle);
    RESULT_LIFETIME_CALL(SQLExecDirect);
    RESULT_LIFETIME_CALL(SQLExecDirectW);
    RESULT_LIFETIME_CALL(SQLPrepareW);
    RESULT_LIFETIME_CALL(SQLExecute);
    RESULT_LIFETIME_CALL(SQLFetch);
    RESULT_LIFETIME_CALL(SQLGetData);
    RESULT_LIFETIME_CALL(SQLCloseCursor);
    RESULT_LIFETIME_CALL(SQLFreeStmt);
    RESULT_LIFETIME_CALL(SQLMoreResults);
    RESULT_LIFETIME_CALL(SQLTables);
    RESULT_LIFETIME_CALL(SQLColumns);
    RESULT_LIFETIME_CALL(SQLGetTypeInfo);
    RESULT_LIFETIME_CALL(SQLBindParameter);
    RESULT_LIFETIME_CALL(SQLNumResultCols);
    RESULT_LIFETIME_CALL(SQLDescribeCol);
    RESULT_LIFETIME_CALL(SQLDescribeColW);
    RESULT_LIFETIME_CALL(SQLColAttribute);
    RESULT_LIFETIME_CALL(SQLColAttributeW);
    RESULT_LIFETIME_CALL(SQLGetDescField);
    RESULT_LIFETIME_CALL(SQLGetDescFieldW);
    RESULT_LIFETIME_CALL(SQLGetDescRec);
    RESULT_LIFETIME_CALL(SQLGetDescRecW);
    RESULT_LIFETIME_CALL(SQLCopyDesc);
    RESULT_LIFETIME_CALL(SQLGetStmtAttr);
    RESULT_LIFETIME_CALL(SQLGetDiagRecW);
#undef RESULT_LIFETIME_CALL
};

// The table of calls from a function that finds each by name (F<decltype(::name)>(#name)).
#define RESULT_LIFETIME_CALLS(find)                                                                          \
    ResultLifetime::Calls                                                                                    \
    {                                                                                                        \
        find(SQLAllocHandle), find(SQLFreeHandle), find(SQLExecDirect), find(SQLExecDirectW),                \
            find(SQLPrepareW), find(SQLExecute), find(SQLFetch), find(SQLGetData), find(SQLCloseCursor),     \
            find(SQLFreeStmt), find(SQLMoreResults), find(SQLTables), find(SQLColumns),                      \
            find(SQLGetTypeInfo), find(SQLBindParameter), find(SQLNumResultCols), find(SQLDescribeCol),      \
            find(SQLDescribeColW), find(SQLColAttribute), find(SQLColAttributeW), find(SQLGetDescField),     \
            find(SQLGetDescFieldW), find(SQLGetDescRec), find(SQLGetDescRecW), find(SQLCopyDesc),            \
            find(SQLGetStmtAttr), find(SQLGetDiagRecW)                                                       \
    }

class Cases
{
public:
    // in_connection is connected to the test data source; the script is the driver's.
    Cases(const Calls& in_calls, SQLHDBC in_connection, Korva::TestStore::TestStoreScript& io_script)
        : m_calls(in_calls), m_connection(in_connection), m_script(io_script)
    {
        m_script.m_makeDataEngines = true;
        m_script.m_queryColumns = {"ID", "NAME"};
        m_script.m_queryRows = {{"1", "a"}, {"2", "b"}, {"3", "c"}};
        m_script.m_metadataColumns = {"TABLE_NAME", "KIND"};
        m_script.m_metadataRows = {{"t1", "x"}, {"t2", "y"}, {"t3", "z"}};
    }

    ~Cases()
    {
        if (nullptr != m_statement)
        {
            m_calls.SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        }
    }

    Cases(const Cases&) = delete;
    Cases& operator=(const Cases&) = delete;

    // The refused call and the cursor it finds: opened by a direct query, a prepared one or a
    // catalog function, fetched from or not. The cursor stays open where it was and closes as
    // before. in_isBeforeFetchRefusalKept: whether the road keeps a cursor on which nothing was
    // fetched yet through a refused prepare or catalog call (unixODBC takes its statement back to
    // allocated then, whatever the driver keeps).
    void RefusedCallsChangeNothing(bool in_isBeforeFetchRefusalKept)
    {
        struct Opener
        {
            const char* m_name;
            std::function<SQLRETURN()> m_open;
            std::string m_firstColumn;
            std::vector<std::string> m_firstCells;
        };
        const Opener openers[] = {
            {"direct query", [&] { return ExecDirect("SELECT id, name FROM sample"); }, "ID", {"1", "2"}},
            {"prepared query",
             [&]
             {
                 const SQLRETURN prepared = Prepare("SELECT id, name FROM sample");
                 return SQL_SUCCEEDED(prepared) ? m_calls.SQLExecute(m_statement) : prepared;
             },
             "ID",
             {"1", "2"}},
            {"SQLTables", [&] { return Tables(); }, "TABLE_NAME", {"t1", "t2"}},
        };
        struct Refused
        {
            const char* m_name;
            std::function<SQLRETURN()> m_call;
            bool m_isExecution;
        };
        const Refused refusals[] = {
            {"SQLExecDirectW", [&] { return ExecDirect("SELECT id FROM other"); }, true},
            {"SQLExecDirect",
             [&]
             {
                 SQLCHAR text[] = "SELECT id FROM other";
                 return m_calls.SQLExecDirect(m_statement, text, SQL_NTS);
             },
             true},
            {"SQLPrepareW", [&] { return Prepare("SELECT id FROM other"); }, false},
            {"SQLTables", [&] { return Tables(); }, false},
            {"SQLColumns",
             [&] { return m_calls.SQLColumns(m_statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0); },
             false},
            {"SQLGetTypeInfo", [&] { return m_calls.SQLGetTypeInfo(m_statement, SQL_ALL_TYPES); }, false},
        };
        for (const Opener& opener : openers)
        {
            for (const Refused& refused : refusals)
            {
                for (bool fetched : {false, true})
                {
                    if (!fetched && !refused.m_isExecution && !in_isBeforeFetchRefusalKept)
                    {
                        continue;
                    }
                    const std::string name = std::string(opener.m_name) + ", " + refused.m_name +
                                             (fetched ? ", after a fetch" : ", before any fetch");
                    ASSERT_NO_FATAL_FAILURE(Renew());
                    ASSERT_TRUE(SQL_SUCCEEDED(opener.m_open())) << name;
                    if (fetched)
                    {
                        ASSERT_EQ(SQL_SUCCESS, m_calls.SQLFetch(m_statement)) << name;
                    }
                    EXPECT_EQ("-1 24000", Outcome(refused.m_call())) << name;
                    SQLSMALLINT count = 0;
                    EXPECT_EQ(SQL_SUCCESS, m_calls.SQLNumResultCols(m_statement, &count)) << name;
                    EXPECT_EQ(2, count) << name;
                    SQLCHAR column[64] = {0};
                    SQLSMALLINT length = 0;
                    EXPECT_EQ(SQL_SUCCESS,
                              m_calls.SQLDescribeCol(m_statement, 1, column, sizeof(column), &length, nullptr,
                                                     nullptr, nullptr, nullptr))
                        << name;
                    EXPECT_EQ(opener.m_firstColumn, reinterpret_cast<char*>(column)) << name;
                    SQLSMALLINT type = 0;
                    EXPECT_EQ(SQL_SUCCESS,
                              m_calls.SQLGetDescField(Ird(), 1, SQL_DESC_TYPE, &type, 0, nullptr))
                        << name;
                    EXPECT_EQ(SQL_VARCHAR, type) << name;
                    EXPECT_EQ("0 ", Outcome(m_calls.SQLFetch(m_statement))) << name;
                    EXPECT_EQ(opener.m_firstCells[fetched ? 1 : 0], GetText(1)) << name;
                    EXPECT_EQ("0 ", Outcome(m_calls.SQLCloseCursor(m_statement))) << name;
                    EXPECT_EQ("0 ", Outcome(ExecDirect("SELECT id FROM other"))) << name;
                    EXPECT_EQ("0 ", Outcome(m_calls.SQLFetch(m_statement))) << name;
                    EXPECT_EQ("1", GetText(1)) << name;
                }
            }
        }
    }

private:
    SQLRETURN ExecDirect(const std::string& in_text)
    {
        std::u16string text = UnixOdbcText::U(in_text);
        return m_calls.SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }

    SQLRETURN Prepare(const std::string& in_text)
    {
        std::u16string text = UnixOdbcText::U(in_text);
        return m_calls.SQLPrepareW(m_statement, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS);
    }

    SQLRETURN Tables()
    {
        return m_calls.SQLTables(m_statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    }

    // A new statement for each case: the cases share the connection only.
    void Renew()
    {
        if (nullptr != m_statement)
        {
            m_calls.SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
        }
        ASSERT_EQ(SQL_SUCCESS, m_calls.SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    }

    SQLHDESC Ird()
    {
        SQLHDESC ird = nullptr;
        EXPECT_EQ(SQL_SUCCESS, m_calls.SQLGetStmtAttr(m_statement, SQL_ATTR_IMP_ROW_DESC, &ird, 0, nullptr));
        return ird;
    }

    // "<return code> <the handle's first SQLSTATE>".
    std::string Outcome(SQLRETURN in_result, SQLSMALLINT in_type = SQL_HANDLE_STMT,
                        SQLHANDLE in_handle = nullptr)
    {
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::string text = std::to_string(in_result) + " ";
        if (SQL_SUCCEEDED(m_calls.SQLGetDiagRecW(in_type, (nullptr == in_handle) ? m_statement : in_handle, 1,
                                                 state, &native, message, 512, &length)))
        {
            text += UnixOdbcText::Narrow(state, 5);
        }
        return text;
    }

    std::string GetText(SQLUSMALLINT in_column)
    {
        char buffer[64] = {0};
        SQLLEN length = 0;
        EXPECT_EQ(SQL_SUCCESS,
                  m_calls.SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &length));
        return std::string(buffer, (length > 0) ? static_cast<std::size_t>(length) : 0);
    }

    const Calls& m_calls;
    SQLHDBC m_connection;
    Korva::TestStore::TestStoreScript& m_script;
    SQLHSTMT m_statement = nullptr;
};
} // namespace ResultLifetime

#endif
