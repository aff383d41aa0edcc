// The built driver connects through unixODBC to the test ZevoServer2 over a plain socket: the
// requests the connect sends, server-side properties and delegation, the refusals of a missing
// host and of a dead port, the DBMS name a connected application reads, and what SQLBrowseConnect
// asks for.
#include "TestDriverLibrary.h"
#include "tests/zevo/ZevoTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::u16string U(const std::string& in_text)
{
    return std::u16string(in_text.begin(), in_text.end());
}

std::string Narrow(const SQLWCHAR* in_text, SQLINTEGER in_length)
{
    std::string text;
    for (SQLINTEGER i = 0; i < in_length && 0 != in_text[i]; ++i)
    {
        text += static_cast<char>(in_text[i]);
    }
    return text;
}

class ZevoConnectDriverManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start()) << "the test ZevoServer2 did not start";
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-16"}, {"LogLevel", "4"}, {"ODBCInstLib", "libodbcinst.so.2"}});
        // A data source without a host.
        m_configuration->RegisterDriver(
            "Zevo", ZEVO_DRIVER_PATH,
            "[NoHost]\nDriver=Zevo\nZevoServerType=2\nPort=" + std::to_string(m_server.Port()) + "\n");
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        ASSERT_EQ(SQL_SUCCESS, SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                             reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
    }

    void TearDown() override
    {
        if (nullptr != m_connection)
        {
            SQLDisconnect(m_connection);
            SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        }
        if (nullptr != m_environment)
        {
            SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        }
        m_server.ExpectNoStatementSentTwice();
        m_server.Stop();
    }

    // Connects with DRIVER and ZevoServerType=2 before the given keywords.
    SQLRETURN Connect(const std::string& in_settings)
    {
        std::u16string text = U("DRIVER={Zevo};ZevoServerType=2;" + in_settings);
        std::vector<SQLWCHAR> output(1024, 0);
        SQLSMALLINT length = 0;
        return SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                 output.data(), static_cast<SQLSMALLINT>(output.size()), &length,
                                 SQL_DRIVER_NOPROMPT);
    }

    std::string HostAndPort() const { return "Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) + ";"; }

    // The first diagnostic on the connection: its SQLSTATE and its text.
    std::pair<std::string, std::string> FirstDiagnostic()
    {
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRecW(SQL_HANDLE_DBC, m_connection, 1, state, &native, message, 1024, &length)))
        {
            return {};
        }
        return {Narrow(state, 5), Narrow(message, length)};
    }

    // "Method" or "Method:statement" of the requests on the server's first connection.
    std::vector<std::string> FirstConnectionSummary() const
    {
        std::vector<std::string> summary;
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        for (const ZevoTest::RecordedRequest& request : records)
        {
            if (request.m_connection != records.front().m_connection)
            {
                continue;
            }
            const std::string statement = request.Statement();
            summary.push_back(statement.empty() ? request.m_method : request.m_method + ":" + statement);
        }
        return summary;
    }

    ZevoTest::ZevoTestServer m_server;
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
};
} // namespace

// A new session is in the default database: a connection to another schema tells it with "use".
TEST_F(ZevoConnectDriverManagerTest, ConnectsAndTestsTheConnectionWithOpenSessionUseAndCloseOperation)
{
    const SQLRETURN result = Connect(HostAndPort() + "AuthMech=0;Schema=sales;");
    const std::pair<std::string, std::string> diagnostic = FirstDiagnostic();
    ASSERT_TRUE(SQL_SUCCEEDED(result)) << diagnostic.first << " " << diagnostic.second;

    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    ASSERT_GE(records.size(), 3u);
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:use `sales`", "CloseOperation"));
    EXPECT_TRUE(records[0].Fields()["configuration"].IsNull()) << "OpenSession carried a configuration";
    const rapidjson::Value& use = records[1].Fields();
    ASSERT_TRUE(use["confOverlay"].IsObject());
    EXPECT_EQ(0u, use["confOverlay"].MemberCount());
    EXPECT_FALSE(use["runAsync"].GetBool());

    SQLWCHAR name[64] = {0};
    SQLSMALLINT length = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetInfoW(m_connection, SQL_DBMS_NAME, name, sizeof(name), &length));
    EXPECT_EQ("Zevo", Narrow(name, length / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR))));
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
}

TEST_F(ZevoConnectDriverManagerTest, ServerSidePropertiesAreSentAsStatementsOrInTheSessionConfiguration)
{
    {
        ASSERT_TRUE(SQL_SUCCEEDED(Connect(HostAndPort() + "SSP_zevo.b=2;SSP_zevo.a=1;")))
            << FirstDiagnostic().second;
        EXPECT_THAT(FirstConnectionSummary(),
                    ElementsAre("OpenSession", "ExecuteStatement:set zevo.a=1", "CloseOperation",
                                "ExecuteStatement:set zevo.b=2", "CloseOperation"));
        EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
    }
    m_server.ClearRecords();
    {
        ASSERT_TRUE(
            SQL_SUCCEEDED(Connect(HostAndPort() + "ApplySSPWithQueries=0;SSP_zevo.a=1;DelegationUID=bob;")))
            << FirstDiagnostic().second;
        EXPECT_THAT(FirstConnectionSummary(), ElementsAre("OpenSession"));
        // The records own the parsed documents: they must outlive the reference into them.
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        ASSERT_FALSE(records.empty());
        const rapidjson::Value& configuration = records[0].Fields()["configuration"];
        ASSERT_TRUE(configuration.IsObject());
        EXPECT_EQ(2u, configuration.MemberCount());
        EXPECT_STREQ("1", configuration["zevo.a"].GetString());
        EXPECT_STREQ("bob", configuration["zevo.server2.proxy.user"].GetString());
    }
}

// The data store names Host as required, so the driver refuses before the data store connects:
// SQLDriverConnect may not prompt for it, and SQLConnect's data source does not give it.
TEST_F(ZevoConnectDriverManagerTest, AMissingHostIsRefusedAsARequiredSettingAndNothingIsSent)
{
    EXPECT_EQ(SQL_ERROR, Connect("Port=" + std::to_string(m_server.Port()) + ";"));
    std::pair<std::string, std::string> diagnostic = FirstDiagnostic();
    EXPECT_EQ("HY000", diagnostic.first);
    EXPECT_THAT(diagnostic.second,
                HasSubstr("lacks a required setting and the driver may not prompt for it"));

    std::u16string dsn = U("NoHost");
    EXPECT_EQ(SQL_ERROR, SQLConnectW(m_connection, reinterpret_cast<SQLWCHAR*>(dsn.data()), SQL_NTS, nullptr,
                                     0, nullptr, 0));
    diagnostic = FirstDiagnostic();
    EXPECT_EQ("08001", diagnostic.first) << diagnostic.second;
    EXPECT_TRUE(m_server.Records().empty());
}

// A port nobody listens on: the connection could not be made (08001, what pools retry), with the
// server's host:port and the system's words.
TEST_F(ZevoConnectDriverManagerTest, ADeadPortFailsTheConnectWith08001NamingTheServer)
{
    const std::string settings = HostAndPort();
    const std::string port = std::to_string(m_server.Port());
    m_server.Stop();
    EXPECT_EQ(SQL_ERROR, Connect(settings));
    const std::pair<std::string, std::string> diagnostic = FirstDiagnostic();
    EXPECT_EQ("08001", diagnostic.first) << diagnostic.second;
    EXPECT_THAT(diagnostic.second, HasSubstr("Could not connect to 127.0.0.1:" + port));
    EXPECT_THAT(diagnostic.second, HasSubstr("Connection refused"));
}

// SQLBrowseConnect through the driver manager asks for what the server type and AuthMech need,
// Host and Port first, and connects once they are given.
TEST_F(ZevoConnectDriverManagerTest, BrowseConnectAsksForWhatTheMechanismNeedsThenConnects)
{
    auto browse = [](SQLHDBC in_connection, const std::string& in_text, std::string& out_asked)
    {
        std::u16string text = U(in_text);
        std::vector<SQLWCHAR> output(4096, 0);
        SQLSMALLINT length = 0;
        const SQLRETURN result =
            SQLBrowseConnectW(in_connection, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS, output.data(),
                              static_cast<SQLSMALLINT>(output.size()), &length);
        out_asked = Narrow(output.data(), length);
        return result;
    };
    std::string asked;
    ASSERT_EQ(SQL_NEED_DATA, browse(m_connection, "DRIVER={Zevo};ZevoServerType=2", asked));
    EXPECT_THAT(asked, HasSubstr("Host:Host=?;"));
    EXPECT_THAT(asked, HasSubstr("Port:Port=?;"));
    // ZevoServer2's own keys are offered; a mechanism's are not, without one.
    EXPECT_THAT(asked, HasSubstr("*DelegationUID:DelegationUID=?;"));
    EXPECT_THAT(asked, HasSubstr("*Schema:Schema=?;"));
    EXPECT_THAT(asked, ::testing::Not(HasSubstr("UID:UID")));
    EXPECT_EQ(SQL_SUCCESS, browse(m_connection, HostAndPort() + "AuthMech=0", asked));
    EXPECT_THAT(asked, HasSubstr("HOST=127.0.0.1;"));
    EXPECT_THAT(FirstConnectionSummary(), ::testing::Contains("OpenSession"));

    // A mechanism with a password asks for both names; Kerberos for its host and service.
    struct Case
    {
        const char* m_mechanism;
        std::vector<const char*> m_required;
        std::vector<const char*> m_optional;
    };
    const Case cases[] = {
        {"AuthMech=3", {"UID:UID=?;", "PWD:PWD=?;"}, {}},
        // A password given by its alias is given.
        {"AuthMech=3;Password=p", {"UID:UID=?;"}, {}},
        {"AuthMech=4;UID=u", {"PWD:PWD=?;"}, {"*TrustedCerts:TrustedCerts=?;"}},
        {"AuthMech=1",
         {"KrbHostFQDN:KrbHostFQDN=?;", "KrbServiceName:KrbServiceName=?;"},
         {"*KrbRealm:KrbRealm=?;"}},
        {"AuthMech=8;UID=u", {"PWD:PWD=?;"}, {"*HTTPPath:HTTPPath=?;", "*TrustedCerts:TrustedCerts=?;"}},
    };
    for (const Case& c : cases)
    {
        SQLHDBC connection = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection));
        const SQLRETURN result =
            browse(connection, "DRIVER={Zevo};ZevoServerType=2;" + HostAndPort() + c.m_mechanism, asked);
        EXPECT_EQ(SQL_NEED_DATA, result) << c.m_mechanism;
        for (const char* key : c.m_required)
        {
            EXPECT_THAT(asked, HasSubstr(key)) << c.m_mechanism;
            EXPECT_THAT(asked, ::testing::Not(HasSubstr(std::string("*") + key))) << c.m_mechanism;
        }
        for (const char* key : c.m_optional)
        {
            EXPECT_THAT(asked, HasSubstr(key)) << c.m_mechanism;
        }
        SQLDisconnect(connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    }
}
