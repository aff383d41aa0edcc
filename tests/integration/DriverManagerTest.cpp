// The test driver through unixODBC's driver manager, with a private odbcinst.ini and odbc.ini.
// The driver manager loads the driver, makes its environment, sets the application's ODBC
// version and connects, which the driver refuses when the store lacks a setting; what the driver
// posted reaches the application through the driver manager's diagnostics.
#include "TestStoreDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using UnixOdbcText::Narrow;

class DriverManagerTest : public TestStoreDriverManager::TestStoreDriverManagerFixture
{
protected:
    // A data source that names its driver only.
    std::string DataSources() const override { return "[ZevoTestDSN]\nDriver=ZevoTest\n"; }

    // Connects with the given application ODBC version; returns the connect's result and the
    // records on the connection.
    SQLRETURN Connect(SQLINTEGER in_version, std::vector<Record>& out_records)
    {
        SQLHENV environment = nullptr;
        SQLHDBC connection = nullptr;
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment));
        EXPECT_EQ(SQL_SUCCESS,
                  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(static_cast<std::intptr_t>(in_version)), 0));
        EXPECT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection));
        std::u16string text = u"DSN=ZevoTestDSN;";
        SQLRETURN result = SQLDriverConnectW(connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        const std::vector<Record> records = Records(SQL_HANDLE_DBC, connection);
        for (size_t i = 0; i < records.size(); ++i)
        {
            // The same state through the field form.
            SQLWCHAR fieldState[6] = {0};
            SQLSMALLINT fieldLength = 0;
            EXPECT_TRUE(SQL_SUCCEEDED(SQLGetDiagFieldW(SQL_HANDLE_DBC, connection,
                                                       static_cast<SQLSMALLINT>(i + 1), SQL_DIAG_SQLSTATE,
                                                       fieldState, sizeof(fieldState), &fieldLength)));
            EXPECT_EQ(records[i].m_state, Narrow(fieldState, 5));
        }
        out_records.insert(out_records.end(), records.begin(), records.end());
        EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_DBC, connection));
        EXPECT_EQ(SQL_SUCCESS, SQLFreeHandle(SQL_HANDLE_ENV, environment));
        return result;
    }

    // The record the driver posted (the driver manager adds its own).
    static const Record* DriverRecord(const std::vector<Record>& in_records, const std::string& in_text)
    {
        for (const Record& record : in_records)
        {
            if (std::string::npos != record.m_message.find(in_text))
            {
                return &record;
            }
        }
        return nullptr;
    }
};
} // namespace

TEST_F(DriverManagerTest, TheDriversRefusalReachesTheApplicationInBothOdbcForms)
{
    struct Case
    {
        SQLINTEGER m_version;
        const char* m_state;
    };
    m_library->Script().m_settings = {{"SERVER", 1, "Server", {"?"}}};
    for (const Case& c : {Case{SQL_OV_ODBC3, "HY000"}, Case{SQL_OV_ODBC2, "S1000"}})
    {
        std::vector<Record> records;
        EXPECT_EQ(SQL_ERROR, Connect(c.m_version, records));
        const Record* record =
            DriverRecord(records, "lacks a required setting and the driver may not prompt");
        ASSERT_NE(nullptr, record);
        EXPECT_EQ(c.m_state, record->m_state);
    }
    // The driver manager made, used and freed the driver's environments.
    EXPECT_EQ(1, m_library->Script().m_factoryCalls);
    EXPECT_EQ(2, m_library->Script().m_environmentsMade);
    EXPECT_EQ(2, m_library->Script().m_environmentsDeleted);
    const std::string log = m_configuration->ReadDriverLog();
    EXPECT_NE(std::string::npos, log.find("Environment::SQLSetEnvAttr: Attribute: 200")) << log;
    EXPECT_NE(std::string::npos, log.find("Environment::SQLGetEnvAttr: Attribute: 200")) << log;
}

TEST_F(DriverManagerTest, TheStoresRequestForIntegratedSecurityEndsInARefusalTheApplicationReads)
{
    m_library->Script().m_integratedSecurity = true;
    std::vector<Record> records;
    EXPECT_EQ(SQL_ERROR, Connect(SQL_OV_ODBC3, records));
    const Record* record = DriverRecord(records, "Integrated security is not supported on this platform.");
    ASSERT_NE(nullptr, record);
    EXPECT_EQ("HY000", record->m_state);
}
