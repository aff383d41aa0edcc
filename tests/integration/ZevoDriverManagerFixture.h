// A fixture for tests of the built driver through unixODBC against a test Zevo server (ZevoServer2
// unless a test asks for ZevoServer1): the
// server started for the test, the driver registered as "Zevo" in private driver-manager files,
// an environment and a connection, and readers of diagnostics and of column values.
#ifndef ZEVO_TESTS_INTEGRATION_ZEVODRIVERMANAGERFIXTURE_H
#define ZEVO_TESTS_INTEGRATION_ZEVODRIVERMANAGERFIXTURE_H

#include "BoundedCall.h"
#include "TestDriverLibrary.h"
#include "tests/zevo/ZevoTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZevoDriverManager
{
inline std::u16string U(const std::string& in_text)
{
    return std::u16string(in_text.begin(), in_text.end());
}

// What the value readers return for SQL_NULL_DATA.
const char* const NULL_TEXT = "<null>";

// ZevoServer2's calls and the ZevoServer1 calls that do their work.
const std::pair<const char*, const char*> ZEVO_SERVER1_METHODS[] = {
    {"ExecuteStatement", "execute"},     {"GetResultSetMetadata", "getSchema"}, {"FetchResults", "fetchN"},
    {"GetSchemas", "get_all_databases"}, {"GetTables", "get_all_tables"},       {"GetColumns", "get_schema"}};

class ZevoDriverManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server.SetServerType(ServerType());
        ASSERT_TRUE(m_server.Start(ServerArguments())) << "the test Zevo server did not start";
        Configure("0");
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        ASSERT_EQ(SQL_SUCCESS, SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                             reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
    }

    void TearDown() override
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        }
        if (nullptr != m_connection)
        {
            SQLDisconnect(m_connection);
            SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        }
        if (nullptr != m_environment)
        {
            SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        }
        // Whatever the test looked at, no statement reached the server twice for one execution.
        m_server.ExpectNoStatementSentTwice();
        m_server.Stop();
    }

    // Private driver-manager files, made anew, with the driver registered as "Zevo" and its log at
    // in_logLevel. The driver reads them when the driver manager loads it, at the first connect.
    void Configure(const std::string& in_logLevel)
    {
        m_configuration.reset();
        m_configuration = std::make_unique<TestDriverConfiguration>(
            std::map<std::string, std::string>{{"DriverManagerEncoding", "UTF-16"},
                                               {"LogLevel", in_logLevel},
                                               {"ODBCInstLib", "libodbcinst.so.2"}});
        m_configuration->RegisterDriver("Zevo", ZEVO_DRIVER_PATH, "\n");
    }

    // 2 for ZevoServer2, 1 for ZevoServer1: the test server started and the ZevoServerType asked for.
    virtual int ServerType() const { return 2; }

    // The name on this test's server of a call named as ZevoServer2 names it: ZevoServer1's
    // execute, getSchema, fetchN and metastore calls stand for ExecuteStatement,
    // GetResultSetMetadata, FetchResults and the catalog requests; a call ZevoServer1 lacks keeps
    // its name (and no request of it ever comes).
    std::string Method(const std::string& in_zevoServer2Method) const
    {
        if (ServerType() != 1)
        {
            return in_zevoServer2Method;
        }
        for (const auto& [zevoServer2, zevoServer1] : ZEVO_SERVER1_METHODS)
        {
            if (in_zevoServer2Method == zevoServer2)
            {
                return zevoServer1;
            }
        }
        return in_zevoServer2Method;
    }

    // A fault script written with ZevoServer2's call names, each "name" in quotes named as this
    // test's server names it (see Method).
    std::string OnServer(const std::string& in_script) const
    {
        std::string script = in_script;
        for (const auto& [zevoServer2, zevoServer1] : ZEVO_SERVER1_METHODS)
        {
            const std::string quoted = std::string("\"") + zevoServer2 + "\"";
            for (size_t at = script.find(quoted); at != std::string::npos; at = script.find(quoted, at))
            {
                script.replace(at, quoted.size(), "\"" + Method(zevoServer2) + "\"");
                at += 1;
            }
        }
        return script;
    }

    // The test server's extra options.
    virtual std::vector<std::string> ServerArguments() const { return {}; }

    // Connects with the extra keywords after DRIVER, server type, AuthMech 0, host and port, and
    // allocates a statement.
    void Connect(const std::string& in_settings = "")
    {
        std::u16string text =
            U("DRIVER={Zevo};ZevoServerType=" + std::to_string(ServerType()) +
              ";AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) + ";" + in_settings);
        SQLWCHAR output[1024] = {0};
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                              output, 1024, &length, SQL_DRIVER_NOPROMPT);
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
        m_server.ClearRecords();
    }

    // The statements the server was asked to run since the records were cleared, without the
    // session's own "use" and "set" statements.
    std::vector<std::string> Statements()
    {
        std::vector<std::string> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            const std::string statement = request.Statement();
            // ZevoServer2 runs a statement with ExecuteStatement, ZevoServer1 with execute.
            const bool isExecution =
                (request.m_method == "ExecuteStatement") || (request.m_method == "execute");
            if (isExecution && (statement.rfind("use ", 0) != 0) && (statement.rfind("set ", 0) != 0))
            {
                statements.push_back(statement);
            }
        }
        return statements;
    }

    // Every diagnostic record of the handle as "SQLSTATE text" lines.
    static std::string Diagnostic(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        std::string text;
        for (SQLSMALLINT record = 1;; ++record)
        {
            SQLCHAR state[6] = {0};
            SQLCHAR message[1024] = {0};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(
                    SQLGetDiagRec(in_type, in_handle, record, state, &native, message, 1024, &length)))
            {
                return text;
            }
            text +=
                std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message) + "\n";
        }
    }

    std::string State()
    {
        SQLCHAR state[6] = {0};
        SQLCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(SQL_HANDLE_STMT, m_statement, 1, state, &native, message, 1024, &length);
        return reinterpret_cast<char*>(state);
    }

    // Runs one call that may hang with a bound of 20 s (the server stopped when it is reached):
    // "ok", or the SQLSTATE of the statement's first record.
    template <typename Call> std::string Bounded(const std::string& in_what, Call in_call)
    {
        std::string outcome = "<hung>";
        ZevoDriverManager::RunBounded(
            in_what,
            [&]
            {
                const SQLRETURN result = in_call();
                outcome = SQL_SUCCEEDED(result) ? "ok" : State();
            },
            [&] { m_server.Stop(); }, std::chrono::seconds(20));
        return outcome;
    }

    void ExecDirect(const std::string& in_sql)
    {
        SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    }

    std::string CharData(SQLUSMALLINT in_column)
    {
        char buffer[256] = {0};
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &indicator);
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        return (indicator == SQL_NULL_DATA) ? NULL_TEXT : std::string(buffer, static_cast<size_t>(indicator));
    }

    std::string WideData(SQLUSMALLINT in_column)
    {
        SQLWCHAR buffer[256] = {0};
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(m_statement, in_column, SQL_C_WCHAR, buffer, sizeof(buffer), &indicator);
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        if (indicator == SQL_NULL_DATA)
        {
            return NULL_TEXT;
        }
        std::string text;
        for (SQLLEN i = 0; i < indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)); ++i)
        {
            text += static_cast<char>(buffer[i]);
        }
        return text;
    }

    // Reads a column with SQL_C_DEFAULT into out_bytes; returns the length or indicator reported.
    SQLLEN DefaultCData(SQLUSMALLINT in_column, std::string& out_bytes)
    {
        unsigned char buffer[512];
        std::memset(buffer, 0xA5, sizeof(buffer));
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(m_statement, in_column, SQL_C_DEFAULT, buffer, sizeof(buffer), &indicator);
        EXPECT_EQ(SQL_SUCCESS, result) << in_column << " " << Diagnostic(SQL_HANDLE_STMT, m_statement);
        out_bytes.assign(reinterpret_cast<char*>(buffer),
                         indicator > 0 ? static_cast<std::size_t>(indicator) : 0);
        return indicator;
    }

    // The bytes of a value as an application buffer holds them.
    template <typename T> static std::string Bytes(const T& in_value)
    {
        return std::string(reinterpret_cast<const char*>(&in_value), sizeof(in_value));
    }

    // The first row of the test server's table alltypes as its columns' default C types hold it.
    static std::vector<std::string> AllTypesFirstRowInDefaultCTypes()
    {
        const SQL_TIMESTAMP_STRUCT stamp = {2024, 2, 29, 13, 45, 30, 123000000};
        return {Bytes(static_cast<unsigned char>(1)),
                Bytes(static_cast<signed char>(127)),
                Bytes(static_cast<SQLSMALLINT>(32767)),
                Bytes(static_cast<SQLINTEGER>(2147483647)),
                Bytes(static_cast<SQLBIGINT>(9223372036854775807LL)),
                Bytes(1.5f),
                Bytes(2.25),
                "hello",
                "NULL",
                "abc",
                "123.4500",
                "2024-02-29",
                Bytes(stamp),
                "bin"};
    }

    // Every row of the statement's result, its first in_columns columns as text joined by '|',
    // then closes the cursor. Unbound columns are read in ascending order.
    std::vector<std::string> JoinedRows(SQLSMALLINT in_columns)
    {
        std::vector<std::string> rows;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            std::string row;
            for (SQLUSMALLINT column = 1; column <= in_columns; ++column)
            {
                row += (1 == column ? "" : "|") + CharData(column);
            }
            rows.push_back(row);
        }
        EXPECT_EQ(SQL_NO_DATA, result) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        EXPECT_LE(in_columns, count);
        EXPECT_EQ(SQL_SUCCESS, SQLCloseCursor(m_statement));
        return rows;
    }

    // Rows fetched with SQLFetch until the end, or -1 after an error.
    int CountRows()
    {
        int rows = 0;
        SQLRETURN result;
        while (SQL_SUCCEEDED(result = SQLFetch(m_statement)))
        {
            ++rows;
        }
        return (result == SQL_NO_DATA) ? rows : -1;
    }

    ZevoTest::ZevoTestServer m_server;
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
};
// A fixture run over either server type, the test's parameter (2 or 1), instantiated with
// BOTH_SERVER_TYPES.
template <typename Fixture> class OnEitherServer : public Fixture, public ::testing::WithParamInterface<int>
{
protected:
    int ServerType() const override { return this->GetParam(); }
};

// The instances' names: ZevoServer2, ZevoServer1.
inline std::string ServerTypeName(const ::testing::TestParamInfo<int>& in_info)
{
    return "ZevoServer" + std::to_string(in_info.param);
}
} // namespace ZevoDriverManager

// Instantiates the TEST_Ps of a fixture made with OnEitherServer for each server type.
#define BOTH_SERVER_TYPES(fixture)                                                                           \
    INSTANTIATE_TEST_SUITE_P(BothServerTypes, fixture, ::testing::Values(2, 1),                              \
                             ZevoDriverManager::ServerTypeName)

#endif
