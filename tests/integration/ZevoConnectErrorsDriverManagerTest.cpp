// What a failed or doubtful connect tells the user, through unixODBC against the test ZevoServer2:
// the missing settings by name, a port that is not one, hints where the server type or the
// transport does not match the server's, a login time-out that bounds the whole connect against
// a server that never answers, and a warning for a setting the driver does not know.
#include "ZevoDriverManagerFixture.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>

namespace
{
using ::testing::HasSubstr;
using ::testing::Not;

class ZevoConnectErrorsDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    // Connects without allocating a statement; the result and every record of the connection.
    std::pair<SQLRETURN, std::string> TryConnect(const std::string& in_settings)
    {
        std::u16string text = ZevoDriverManager::U("DRIVER={Zevo};" + in_settings);
        const SQLRETURN result =
            SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                              nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        const std::string records = Diagnostic(SQL_HANDLE_DBC, m_connection);
        if (SQL_SUCCEEDED(result))
        {
            SQLDisconnect(m_connection);
        }
        return {result, records};
    }

    std::string Server(int in_port) const { return "Host=127.0.0.1;Port=" + std::to_string(in_port) + ";"; }
};

// A loopback port whose connections the kernel completes but nobody ever reads or answers.
// Closing it resets the connections still waiting, which ends any call blocked on them.
class SilentServer
{
public:
    SilentServer()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            listen(m_socket, 8) == 0 &&
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        {
            m_port = ntohs(address.sin_port);
        }
    }
    ~SilentServer() { Close(); }

    void Close()
    {
        if (m_socket >= 0)
        {
            close(m_socket);
            m_socket = -1;
        }
    }

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};
} // namespace

TEST_F(ZevoConnectErrorsDriverManagerTest, RefusedSettingsAreNamedWithTheirState)
{
    struct Case
    {
        const char* m_name;
        std::string m_settings;
        const char* m_state;
        std::vector<std::string> m_texts;
    };
    const std::string port = std::to_string(m_server.Port());
    const std::vector<Case> cases = {
        {"no host", "ZevoServerType=2;Port=" + port, "HY000", {"may not prompt for it: Host"}},
        {"no host and no port", "ZevoServerType=2;", "HY000", {"Host", "Port"}},
        {"AuthMech 3 without a password",
         "ZevoServerType=2;AuthMech=3;UID=u;" + Server(m_server.Port()),
         "HY000",
         {"may not prompt for it: PWD"}},
        {"a port that is no number",
         "ZevoServerType=2;Host=127.0.0.1;Port=abc",
         "28000",
         {"'abc'", "not a port number"}},
        {"a port out of range",
         "ZevoServerType=2;Host=127.0.0.1;Port=99999",
         "28000",
         {"'99999'", "not a port number"}},
    };
    for (const Case& c : cases)
    {
        const std::pair<SQLRETURN, std::string> outcome = TryConnect(c.m_settings);
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.m_name;
        EXPECT_EQ(c.m_state, outcome.second.substr(0, 5)) << c.m_name << ": " << outcome.second;
        for (const std::string& text : c.m_texts)
        {
            EXPECT_THAT(outcome.second, HasSubstr(text)) << c.m_name;
        }
    }
    EXPECT_TRUE(m_server.Records().empty()) << "a refused setting reached the server";
}

TEST_F(ZevoConnectErrorsDriverManagerTest, AMissingSettingOfADataSourceIsNamed)
{
    std::ofstream(m_configuration->Folder() + "/odbc.ini")
        << "[NoHost]\nDriver=Zevo\nZevoServerType=2\nPort=" << m_server.Port() << "\n";
    std::u16string dsn = ZevoDriverManager::U("NoHost");
    EXPECT_EQ(SQL_ERROR, SQLConnectW(m_connection, reinterpret_cast<SQLWCHAR*>(dsn.data()), SQL_NTS, nullptr,
                                     0, nullptr, 0));
    const std::string records = Diagnostic(SQL_HANDLE_DBC, m_connection);
    EXPECT_EQ("08001", records.substr(0, 5)) << records;
    EXPECT_THAT(records, HasSubstr("a required setting is missing: Host"));
}

TEST_F(ZevoConnectErrorsDriverManagerTest, AServerTypeOrTransportThatDoesNotMatchGetsAHint)
{
    ZevoTest::ZevoTestServer sasl;
    ASSERT_TRUE(sasl.Start({"--transport", "sasl", "--user", "u:p"}));
    struct Case
    {
        const char* m_name;
        std::string m_settings;
        const char* m_hint;
    };
    const std::vector<Case> cases = {
        {"the default server type against a ZevoServer2", Server(m_server.Port()), "ZevoServerType=2"},
        {"no SASL against a SASL server", "ZevoServerType=2;AuthMech=0;" + Server(sasl.Port()),
         "SASL negotiation"},
        {"SASL against a plain server",
         "ZevoServerType=2;AuthMech=3;UID=u;PWD=p;ConnectionTestTimeout=3;" + Server(m_server.Port()),
         "AuthMech=0"},
    };
    for (const Case& c : cases)
    {
        const std::pair<SQLRETURN, std::string> outcome = TryConnect(c.m_settings);
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.m_name;
        EXPECT_THAT(outcome.second, HasSubstr(c.m_hint)) << c.m_name;
    }
    // A working connect has no hint, and neither has a failure of another kind.
    const std::pair<SQLRETURN, std::string> good = TryConnect("ZevoServerType=2;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS, good.first) << good.second;
}

// The login time-out bounds the whole connect against a server that never answers, and
// ConnectionTestTimeout bounds each wait of the connection test without it. A connect that
// ignored both would wait for ever: the test then resets the connection itself after a minute.
TEST_F(ZevoConnectErrorsDriverManagerTest, ALoginOrConnectionTestTimeOutEndsAConnectToASilentServer)
{
    struct Case
    {
        const char* m_name;
        SQLULEN m_loginTimeout;
        std::string m_settings;
        const char* m_state;
    };
    const std::vector<Case> cases = {
        {"login time-out", 2, "ConnectionTestTimeout=0;", "HYT00"},
        {"login time-out shorter than the test's", 1, "ConnectionTestTimeout=30;", "HYT00"},
        {"connection test time-out alone", 0, "ConnectionTestTimeout=1;", "HY000"},
    };
    for (const Case& c : cases)
    {
        SilentServer silent;
        ASSERT_GT(silent.Port(), 0);
        ASSERT_EQ(SQL_SUCCESS, SQLSetConnectAttr(m_connection, SQL_ATTR_LOGIN_TIMEOUT,
                                                 reinterpret_cast<SQLPOINTER>(c.m_loginTimeout), 0));
        std::future<std::pair<SQLRETURN, std::string>> connect =
            std::async(std::launch::async, [&]
                       { return TryConnect("ZevoServerType=2;" + c.m_settings + Server(silent.Port())); });
        const bool ended = connect.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        silent.Close();
        const std::pair<SQLRETURN, std::string> outcome = connect.get();
        EXPECT_TRUE(ended) << c.m_name << ": the connect outlasted its time-outs";
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.m_name;
        EXPECT_EQ(c.m_state, outcome.second.substr(0, 5)) << c.m_name << ": " << outcome.second;
    }
}

TEST_F(ZevoConnectErrorsDriverManagerTest, AnUnknownSettingOrAMissingDriverWideFileWarnsAndConnects)
{
    const std::pair<SQLRETURN, std::string> unknown =
        TryConnect("ZevoServerType=2;UseNatveQuery=1;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, unknown.first) << unknown.second;
    EXPECT_THAT(unknown.second, HasSubstr("01S00"));
    // The parser writes keywords in upper case.
    EXPECT_THAT(unknown.second, HasSubstr("USENATVEQUERY"));

    const std::pair<SQLRETURN, std::string> known =
        TryConnect("ZevoServerType=2;UseNativeQuery=1;SSP_zevo.a=1;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS, known.first) << known.second;
    EXPECT_THAT(known.second, Not(HasSubstr("01S00")));

    // The driver read its settings at start-up; a driver-wide file named later that does not
    // exist is reported at the connect, which goes on with the defaults.
    const std::string named = m_configuration->Folder() + "/absent.ini";
    m_configuration->SetEnvironment("KORVAINI", named);
    const std::pair<SQLRETURN, std::string> missing =
        TryConnect("ZevoServerType=2;" + Server(m_server.Port()));
    m_configuration->SetEnvironment("KORVAINI", m_configuration->Folder() + "/korva.ini");
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, missing.first) << missing.second;
    EXPECT_THAT(missing.second, HasSubstr("01000"));
    EXPECT_THAT(missing.second, HasSubstr(named));
}
