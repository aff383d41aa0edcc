// Attributes and states as the ODBC rules give them, through unixODBC: every statement and
// connection attribute can be set to the value it has (its default, on a new handle); a valid
// attribute the driver does not support, or a value of it the driver does not support, is HYC00
// (HY092 only for a number that names no attribute); SQLDescribeParam beyond SQLNumParams is
// 07009, SQLGetTypeInfo of a type that is none is HY004.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace AttributeStates
{
// An attribute and its name.
struct AttributeCase
{
    SQLINTEGER m_attribute;
    const char* m_name;
};

const AttributeCase STATEMENT_ATTRIBUTES[] = {
    {SQL_ATTR_QUERY_TIMEOUT, "SQL_ATTR_QUERY_TIMEOUT"},
    {SQL_ATTR_MAX_ROWS, "SQL_ATTR_MAX_ROWS"},
    {SQL_ATTR_NOSCAN, "SQL_ATTR_NOSCAN"},
    {SQL_ATTR_MAX_LENGTH, "SQL_ATTR_MAX_LENGTH"},
    {SQL_ATTR_ASYNC_ENABLE, "SQL_ATTR_ASYNC_ENABLE"},
    {SQL_ATTR_ROW_BIND_TYPE, "SQL_ATTR_ROW_BIND_TYPE"},
    {SQL_ATTR_CURSOR_TYPE, "SQL_ATTR_CURSOR_TYPE"},
    {SQL_ATTR_CONCURRENCY, "SQL_ATTR_CONCURRENCY"},
    {SQL_ATTR_KEYSET_SIZE, "SQL_ATTR_KEYSET_SIZE"},
    {SQL_ATTR_SIMULATE_CURSOR, "SQL_ATTR_SIMULATE_CURSOR"},
    {SQL_ATTR_RETRIEVE_DATA, "SQL_ATTR_RETRIEVE_DATA"},
    {SQL_ATTR_USE_BOOKMARKS, "SQL_ATTR_USE_BOOKMARKS"},
    {SQL_ATTR_ENABLE_AUTO_IPD, "SQL_ATTR_ENABLE_AUTO_IPD"},
    {SQL_ATTR_FETCH_BOOKMARK_PTR, "SQL_ATTR_FETCH_BOOKMARK_PTR"},
    {SQL_ATTR_PARAM_BIND_OFFSET_PTR, "SQL_ATTR_PARAM_BIND_OFFSET_PTR"},
    {SQL_ATTR_PARAM_BIND_TYPE, "SQL_ATTR_PARAM_BIND_TYPE"},
    {SQL_ATTR_PARAM_OPERATION_PTR, "SQL_ATTR_PARAM_OPERATION_PTR"},
    {SQL_ATTR_PARAM_STATUS_PTR, "SQL_ATTR_PARAM_STATUS_PTR"},
    {SQL_ATTR_PARAMS_PROCESSED_PTR, "SQL_ATTR_PARAMS_PROCESSED_PTR"},
    {SQL_ATTR_PARAMSET_SIZE, "SQL_ATTR_PARAMSET_SIZE"},
    {SQL_ATTR_ROW_BIND_OFFSET_PTR, "SQL_ATTR_ROW_BIND_OFFSET_PTR"},
    {SQL_ATTR_ROW_OPERATION_PTR, "SQL_ATTR_ROW_OPERATION_PTR"},
    {SQL_ATTR_ROW_STATUS_PTR, "SQL_ATTR_ROW_STATUS_PTR"},
    {SQL_ATTR_ROWS_FETCHED_PTR, "SQL_ATTR_ROWS_FETCHED_PTR"},
    {SQL_ATTR_ROW_ARRAY_SIZE, "SQL_ATTR_ROW_ARRAY_SIZE"},
    {SQL_ATTR_CURSOR_SCROLLABLE, "SQL_ATTR_CURSOR_SCROLLABLE"},
    {SQL_ATTR_CURSOR_SENSITIVITY, "SQL_ATTR_CURSOR_SENSITIVITY"},
    {SQL_ATTR_METADATA_ID, "SQL_ATTR_METADATA_ID"},
    {SQL_ATTR_APP_ROW_DESC, "SQL_ATTR_APP_ROW_DESC"},
    {SQL_ATTR_APP_PARAM_DESC, "SQL_ATTR_APP_PARAM_DESC"},
};

// Connection attributes an application may set on an open connection (not SQL_ATTR_TXN_ISOLATION:
// a data source without transactions reports 0, which unixODBC refuses to pass on).
const AttributeCase CONNECTION_ATTRIBUTES[] = {
    {SQL_ATTR_ACCESS_MODE, "SQL_ATTR_ACCESS_MODE"},
    {SQL_ATTR_AUTOCOMMIT, "SQL_ATTR_AUTOCOMMIT"},
    {SQL_ATTR_CONNECTION_TIMEOUT, "SQL_ATTR_CONNECTION_TIMEOUT"},
    {SQL_ATTR_ASYNC_ENABLE, "SQL_ATTR_ASYNC_ENABLE"},
    {SQL_ATTR_METADATA_ID, "SQL_ATTR_METADATA_ID"},
    {SQL_ATTR_QUIET_MODE, "SQL_ATTR_QUIET_MODE"},
};

class AttributeStatesDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    std::string StateOf(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(in_type, in_handle, 1, state, &native, message, 1024, &length);
        return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
    }
};

// What a new statement reports for each attribute, set again, is accepted.
TEST_F(AttributeStatesDriverManagerTest, EveryStatementAttributeTakesTheValueItHas)
{
    Connect("UseNativeQuery=1;");
    for (const AttributeCase& c : STATEMENT_ATTRIBUTES)
    {
        SCOPED_TRACE(c.m_name);
        SQLULEN value = 0;
        const SQLRETURN got = SQLGetStmtAttr(m_statement, c.m_attribute, &value, sizeof(value), nullptr);
        ASSERT_EQ(SQL_SUCCESS, got) << StateOf(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(SQL_SUCCESS,
                  SQLSetStmtAttr(m_statement, c.m_attribute, reinterpret_cast<SQLPOINTER>(value), 0))
            << StateOf(SQL_HANDLE_STMT, m_statement);
        SQLULEN again = 1;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, c.m_attribute, &again, sizeof(again), nullptr));
        EXPECT_EQ(value, again);
    }
}

// A value the driver cannot honour of an attribute ODBC defines: HYC00, and the attribute keeps
// its value.
struct UnsupportedValueCase
{
    SQLINTEGER m_attribute;
    const char* m_name;
    SQLULEN m_value;
    SQLULEN m_kept;
};

const UnsupportedValueCase UNSUPPORTED_STATEMENT_VALUES[] = {
    {SQL_ATTR_ASYNC_ENABLE, "SQL_ATTR_ASYNC_ENABLE", SQL_ASYNC_ENABLE_ON, SQL_ASYNC_ENABLE_OFF},
    {SQL_ATTR_KEYSET_SIZE, "SQL_ATTR_KEYSET_SIZE", 10, 0},
    {SQL_ATTR_SIMULATE_CURSOR, "SQL_ATTR_SIMULATE_CURSOR", SQL_SC_NON_UNIQUE, SQL_SC_UNIQUE},
};

TEST_F(AttributeStatesDriverManagerTest, AValueOfAValidAttributeTheDriverLacksIsHYC00)
{
    Connect("UseNativeQuery=1;");
    for (const UnsupportedValueCase& c : UNSUPPORTED_STATEMENT_VALUES)
    {
        SCOPED_TRACE(c.m_name);
        EXPECT_EQ(SQL_ERROR,
                  SQLSetStmtAttr(m_statement, c.m_attribute, reinterpret_cast<SQLPOINTER>(c.m_value), 0));
        EXPECT_EQ("HYC00", State());
        SQLULEN value = 99;
        EXPECT_EQ(SQL_SUCCESS, SQLGetStmtAttr(m_statement, c.m_attribute, &value, sizeof(value), nullptr));
        EXPECT_EQ(c.m_kept, value);
    }
    // A number that names no attribute stays HY092.
    EXPECT_EQ(SQL_ERROR, SQLSetStmtAttr(m_statement, 9999, nullptr, 0));
    EXPECT_EQ("HY092", State());
}

// The connection's attributes set to their values once a statement exists (the connection passes
// some on to its statements).
TEST_F(AttributeStatesDriverManagerTest, EveryConnectionAttributeTakesTheValueItHasBesideAStatement)
{
    Connect("UseNativeQuery=1;");
    for (const AttributeCase& c : CONNECTION_ATTRIBUTES)
    {
        SCOPED_TRACE(c.m_name);
        SQLULEN value = 0;
        const SQLRETURN got = SQLGetConnectAttr(m_connection, c.m_attribute, &value, sizeof(value), nullptr);
        ASSERT_EQ(SQL_SUCCESS, got) << StateOf(SQL_HANDLE_DBC, m_connection);
        EXPECT_EQ(SQL_SUCCESS,
                  SQLSetConnectAttr(m_connection, c.m_attribute, reinterpret_cast<SQLPOINTER>(value), 0))
            << StateOf(SQL_HANDLE_DBC, m_connection);
    }
    EXPECT_EQ(SQL_ERROR, SQLSetConnectAttr(m_connection, SQL_ATTR_ASYNC_ENABLE,
                                           reinterpret_cast<SQLPOINTER>(SQL_ASYNC_ENABLE_ON), 0));
    EXPECT_EQ("HYC00", StateOf(SQL_HANDLE_DBC, m_connection).substr(0, 5));
}

// A parameter number beyond the statement's parameters names no descriptor record: 07009.
TEST_F(AttributeStatesDriverManagerTest, DescribingAParameterBeyondTheCountIs07009)
{
    Connect("UseNativeQuery=0;");
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)"SELECT n FROM numbers WHERE n = ?", SQL_NTS))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    SQLSMALLINT count = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLNumParams(m_statement, &count));
    ASSERT_EQ(1, count);
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    EXPECT_TRUE(SQL_SUCCEEDED(SQLDescribeParam(m_statement, 1, &type, &size, &digits, &nullable)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    for (SQLUSMALLINT number : {2, 3, 100})
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(SQL_ERROR, SQLDescribeParam(m_statement, number, &type, &size, &digits, &nullable));
        EXPECT_EQ("07009", State());
    }
    // A statement without parameters has none to describe.
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)"SELECT n FROM numbers", SQL_NTS));
    EXPECT_EQ(SQL_ERROR, SQLDescribeParam(m_statement, 1, &type, &size, &digits, &nullable));
    EXPECT_EQ("07009", State());
}

// SQLGetTypeInfo of a number that is no SQL type: HY004; of a type the driver lacks, an empty
// result.
TEST_F(AttributeStatesDriverManagerTest, TypeInformationOfATypeThatIsNoneIsHY004)
{
    Connect("UseNativeQuery=1;");
    for (SQLSMALLINT type : {999, -999, 13})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(SQL_ERROR, SQLGetTypeInfo(m_statement, type));
        EXPECT_EQ("HY004", State());
    }
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_INTEGER)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(1, CountRows());
    ASSERT_EQ(SQL_SUCCESS, SQLFreeStmt(m_statement, SQL_CLOSE));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetTypeInfo(m_statement, SQL_GUID)))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(0, CountRows());
}
} // namespace AttributeStates
