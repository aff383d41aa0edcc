// A fixture for tests that call the test driver's exports directly, for what a driver manager
// hides or answers itself: the driver loaded with its data source "ZevoTestDSN", an environment,
// a connection and a statement made through its own functions.
#ifndef ZEVO_TESTS_INTEGRATION_TESTSTOREEXPORTSFIXTURE_H
#define ZEVO_TESTS_INTEGRATION_TESTSTOREEXPORTSFIXTURE_H

#include "TestDriverLibrary.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <memory>
#include <string>

// The driver's own export of an ODBC function, as a local of the same name.
#define DRIVER_FUNCTION(name) auto name = m_library->Function<decltype(::name)>(#name)

class TestStoreExportsFixture : public ::testing::Test
{
protected:
    // Loads the driver, connects to the test data source and allocates a statement; false when
    // this process already started the driver.
    bool Start(SQLINTEGER in_version = SQL_OV_ODBC3)
    {
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-16"}, {"ODBCInstLib", "libodbcinst.so.2"}});
        m_configuration->RegisterDriver("ZevoTest", ZEVO_TEST_DRIVER_PATH,
                                        "[ZevoTestDSN]\nDriver=ZevoTest\nHOST=h\nPORT=1\n");
        m_library = std::make_unique<TestDriverLibrary>();
        EXPECT_TRUE(m_library->IsLoaded());
        if (!m_library->IsLoaded() || (0 != m_library->Script().m_factoryCalls))
        {
            return false;
        }
        m_library->Script().Reset();
        PrepareScript(m_library->Script());
        DRIVER_FUNCTION(SQLAllocHandle);
        DRIVER_FUNCTION(SQLSetEnvAttr);
        DRIVER_FUNCTION(SQLDriverConnectW);
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        EXPECT_EQ(SQL_SUCCESS,
                  SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(static_cast<SQLLEN>(in_version)), 0));
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
        std::u16string text = u"DSN=ZevoTestDSN";
        EXPECT_TRUE(
            SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                            SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)));
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
        return nullptr != m_statement;
    }

    // What the store must do from the connect on; nothing beyond the reset by default.
    virtual void PrepareScript(Korva::TestStore::TestStoreScript&) {}

    // Everything allocated goes before the library unloads (its script goes first at exit).
    void TearDown() override
    {
        if (!m_library || !m_library->IsLoaded())
        {
            return;
        }
        DRIVER_FUNCTION(SQLFreeHandle);
        DRIVER_FUNCTION(SQLDisconnect);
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
    }

    std::unique_ptr<TestDriverConfiguration> m_configuration;
    std::unique_ptr<TestDriverLibrary> m_library;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
    SQLHSTMT m_statement = nullptr;
};

#endif
