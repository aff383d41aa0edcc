// A fixture for tests of the test driver through unixODBC: the driver registered as "ZevoTest"
// with the data source "ZevoTestDSN" in private driver-manager files, the test store's script,
// the handles a test allocates, and readers of diagnostics and of column values.
#ifndef ZEVO_TESTS_INTEGRATION_TESTSTOREDRIVERMANAGERFIXTURE_H
#define ZEVO_TESTS_INTEGRATION_TESTSTOREDRIVERMANAGERFIXTURE_H

#include "TestDriverLibrary.h"
#include "UnixOdbcText.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TestStoreDriverManager
{
using UnixOdbcText::Narrow;
using UnixOdbcText::U;

class TestStoreDriverManagerFixture : public ::testing::Test
{
protected:
    // Loaded here first, the driver manager then shares this copy, so the test can script it.
    void SetUp() override
    {
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-16"}, {"LogLevel", "4"}, {"ODBCInstLib", "libodbcinst.so.2"}});
        m_configuration->RegisterDriver("ZevoTest", ZEVO_TEST_DRIVER_PATH, DataSources());
        m_library = std::make_unique<TestDriverLibrary>();
        ASSERT_TRUE(m_library->IsLoaded());
        m_library->Script().Reset();
    }

    void TearDown() override
    {
        if (nullptr != m_statement)
        {
            SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
            m_statement = nullptr;
        }
        if (nullptr != m_connection)
        {
            SQLDisconnect(m_connection);
            SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
            m_connection = nullptr;
        }
        if (nullptr != m_environment)
        {
            SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
            m_environment = nullptr;
        }
    }

    // The odbc.ini sections.
    virtual std::string DataSources() const
    {
        return "[ZevoTestDSN]\nDriver=ZevoTest\nHOST=from-dsn\nPORT=1\n";
    }

    // An environment for the application's ODBC version and a connection in it.
    void Allocate(SQLINTEGER in_version = SQL_OV_ODBC3)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        ASSERT_EQ(SQL_SUCCESS,
                  SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(in_version)), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
    }

    // Allocates, connects to the data source and allocates a statement.
    void Connect(SQLINTEGER in_version = SQL_OV_ODBC3)
    {
        ASSERT_NO_FATAL_FAILURE(Allocate(in_version));
        std::u16string text = U("DSN=ZevoTestDSN");
        const SQLRETURN result =
            SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                              nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        ASSERT_TRUE(SQL_SUCCEEDED(result)) << DescribeRecords(Records(SQL_HANDLE_DBC, m_connection));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    }

    // The SQLSTATE of the handle's first record, "" when there is none.
    static std::string FirstState(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[512] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(in_type, in_handle, 1, state, &native, message, 512, &length)))
        {
            return "";
        }
        return Narrow(state, 5);
    }

    // A diagnostic record: its SQLSTATE and its text.
    struct Record
    {
        std::string m_state;
        std::string m_message;
    };

    // Every record of the handle, the driver's and the driver manager's.
    static std::vector<Record> Records(SQLSMALLINT in_type, SQLHANDLE in_handle)
    {
        std::vector<Record> records;
        for (SQLSMALLINT i = 1;; ++i)
        {
            SQLWCHAR state[6] = {0};
            SQLWCHAR message[512] = {0};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(SQLGetDiagRecW(in_type, in_handle, i, state, &native, message, 512, &length)))
            {
                return records;
            }
            records.push_back(Record{Narrow(state, 5), Narrow(message, length)});
        }
    }

    // The records as "SQLSTATE text" lines, for failure messages.
    static std::string DescribeRecords(const std::vector<Record>& in_records)
    {
        std::string text;
        for (const Record& record : in_records)
        {
            text += record.m_state + " " + record.m_message + "\n";
        }
        return text;
    }

    // "<return code> <first SQLSTATE>" of a call on the statement (the fixture's by default).
    std::string Outcome(SQLRETURN in_result, SQLHSTMT in_statement = nullptr)
    {
        SQLHSTMT statement = (nullptr != in_statement) ? in_statement : m_statement;
        return std::to_string(in_result) + " " + FirstState(SQL_HANDLE_STMT, statement);
    }

    // A column of the current row as text.
    std::string GetText(SQLUSMALLINT in_column)
    {
        char buffer[64] = {0};
        SQLLEN length = 0;
        EXPECT_EQ(SQL_SUCCESS,
                  SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer, sizeof(buffer), &length));
        return std::string(buffer, static_cast<std::size_t>(length));
    }

    // A column of the current row read as SQL_C_CHAR in parts of in_bufferSize bytes until
    // SQL_NO_DATA: one "<outcome>|<text>|<length>" per part, the outcome as Outcome gives it.
    std::vector<std::string> TextInParts(SQLUSMALLINT in_column, SQLLEN in_bufferSize)
    {
        std::vector<std::string> parts;
        for (;;)
        {
            std::vector<char> buffer(static_cast<std::size_t>(in_bufferSize) + 1, '\0');
            SQLLEN length = 0;
            const SQLRETURN result =
                SQLGetData(m_statement, in_column, SQL_C_CHAR, buffer.data(), in_bufferSize, &length);
            if ((SQL_NO_DATA == result) || (parts.size() > 64))
            {
                return parts;
            }
            parts.push_back(Outcome(result) + "|" + buffer.data() + "|" + std::to_string(length));
        }
    }

    Korva::TestStore::TestStoreScript& Script() { return m_library->Script(); }

    std::unique_ptr<TestDriverConfiguration> m_configuration;
    std::unique_ptr<TestDriverLibrary> m_library;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
};
} // namespace TestStoreDriverManager

#endif
