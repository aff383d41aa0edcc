// What a failed or doubtful connect tells the user, through unixODBC against the test ZevoServer2
// in each of its modes and a listener that never answers: the missing settings by name, a port
// that is not one, the state applications and pools act on (08001, 28000, HYT00), the server's
// host:port, what did not answer and the key that bounds the wait, the hint that fixes a
// mismatch of server type, SASL or TLS, the TLS checks in words, and a warning for a setting the
// driver does not know or a value its key does not take.
#include "HangBound.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/TestCertificates.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <errno.h>
#include <fcntl.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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
    // Connects with the whole connection string without allocating a statement, and stays
    // connected; the result and every record of the connection. Every record of every connect
    // these tests make, failed or warned, fits in what unixODBC keeps of a connect's record
    // (SQL_MAX_MESSAGE_LENGTH characters with the terminator): a longer one loses its end there.
    std::pair<SQLRETURN, std::string> DriverConnect(const std::string& in_text)
    {
        std::u16string text = ZevoDriverManager::U(in_text);
        const SQLRETURN result =
            SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                              nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        const std::string records = Diagnostic(SQL_HANDLE_DBC, m_connection);
        for (SQLSMALLINT record = 1;; ++record)
        {
            SQLWCHAR state[6] = {0};
            SQLWCHAR message[2048] = {0};
            SQLINTEGER native = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_DBC, m_connection, record, state, &native, message,
                                              2048, &length)))
            {
                break;
            }
            EXPECT_LT(length, SQL_MAX_MESSAGE_LENGTH - 1)
                << "record " << record << " of the connect with " << in_text << " is cut: " << records;
        }
        return {result, records};
    }

    // Connects to the driver (the registered "Zevo" unless in_driver names another) and
    // disconnects again; the result and every record of the connection.
    std::pair<SQLRETURN, std::string> TryConnect(const std::string& in_settings,
                                                 const std::string& in_driver = "DRIVER={Zevo};")
    {
        const std::pair<SQLRETURN, std::string> outcome = DriverConnect(in_driver + in_settings);
        if (SQL_SUCCEEDED(outcome.first))
        {
            SQLDisconnect(m_connection);
        }
        return outcome;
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
        for (int accepted : m_accepted)
        {
            close(accepted);
        }
        m_accepted.clear();
        if (m_socket >= 0)
        {
            close(m_socket);
            m_socket = -1;
        }
    }

    int Port() const { return m_port; }

    // How many connections the kernel completed so far (they stay open, unanswered).
    size_t Connections()
    {
        fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) | O_NONBLOCK);
        for (int accepted = accept(m_socket, nullptr, nullptr); accepted >= 0;
             accepted = accept(m_socket, nullptr, nullptr))
        {
            m_accepted.push_back(accepted);
        }
        return m_accepted.size();
    }

private:
    int m_socket = -1;
    int m_port = 0;
    std::vector<int> m_accepted;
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
    const std::string unbraced = "ZevoServerType=2;AuthMech=3;UID=u;" + Server(m_server.Port()) + "PWD=sec;";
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
        {"port 0", "ZevoServerType=2;Host=127.0.0.1;Port=0", "28000", {"'0'", "not a port number"}},
        // The password's text after its ';' is never shown, only where it begins (after DRIVER).
        {"a password holding ';' unbraced",
         unbraced + "ret",
         "HY000",
         {"(1634) The connection string is not valid at character " +
          std::to_string(std::string("DRIVER={Zevo};").size() + unbraced.size() + 1) +
          ": write the value of PWD in braces, as PWD={...}, when it holds ';' (the text after it has no "
          "'=')."}},
        // Stray text followed by another entry is no part of that entry's key: the same record,
        // and nothing of the connection string is used.
        {"a password holding ';' unbraced, another key after it",
         unbraced + "ret;SSP_a=1",
         "HY000",
         {"(1634) The connection string is not valid at character " +
          std::to_string(std::string("DRIVER={Zevo};").size() + unbraced.size() + 1) +
          ": write the value of PWD in braces"}},
        {"stray text after the user name, AuthMech after it",
         "ZevoServerType=2;" + Server(m_server.Port()) + "UID=ann;PWD=sec;ret;AuthMech=3",
         "HY000",
         {"(1634) The connection string is not valid at character " +
          std::to_string(std::string("DRIVER={Zevo};ZevoServerType=2;").size() +
                         Server(m_server.Port()).size() + std::string("UID=ann;PWD=sec;").size() + 1) +
          ": write the value of PWD in braces"}},
        {"stray text after the port, a key after it",
         "ZevoServerType=2;" + Server(m_server.Port()) + "abc;SSP_a=1",
         "HY000",
         {"(1634) The connection string is not valid at character " +
          std::to_string(std::string("DRIVER={Zevo};ZevoServerType=2;").size() +
                         Server(m_server.Port()).size() + 1)}},
        {"a brace never closed",
         "ZevoServerType=2;AuthMech=3;UID=u;" + Server(m_server.Port()) + "PWD={secret",
         "HY000",
         {"(1635) The connection string is not valid at character " +
          std::to_string(std::string("DRIVER={Zevo};").size() + unbraced.size() - std::string("sec;").size() +
                         1) +
          ": the value of PWD opens a brace that is never closed"}},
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
        // The text of a secret is never shown.
        EXPECT_THAT(outcome.second, Not(HasSubstr("ret;"))) << c.m_name;
        EXPECT_THAT(outcome.second, Not(HasSubstr("secret"))) << c.m_name;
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

// Each mismatch of server type, SASL and TLS against each mode of the test server: the connection
// could not be made (08001), the message names host:port and the step that failed, and the hint
// names the setting that fixes it. Every case is bounded by ConnectionTestTimeout.
TEST_F(ZevoConnectErrorsDriverManagerTest, AMismatchOfServerTypeSaslOrTlsGetsTheHintThatFixesIt)
{
    ZevoTest::TestCertificates certificates;
    ASSERT_TRUE(certificates.m_ok);
    ZevoTest::ZevoTestServer sasl;
    ZevoTest::ZevoTestServer tls;
    ZevoTest::ZevoTestServer http;
    ZevoTest::ZevoTestServer https;
    ZevoTest::ZevoTestServer zevoServer1;
    ASSERT_TRUE(sasl.Start({"--transport", "sasl", "--user", "u:p"}));
    ASSERT_TRUE(tls.Start({"--transport", "sasl", "--user", "u:p", "--tls-cert",
                           certificates.Path("right.pem"), "--tls-key", certificates.Path("right.key")}));
    ASSERT_TRUE(http.Start({"--transport", "http", "--http-path", "/cliservice"}));
    ASSERT_TRUE(https.Start({"--transport", "http", "--http-path", "/zevo2", "--tls-cert",
                             certificates.Path("right.pem"), "--tls-key", certificates.Path("right.key")}));
    zevoServer1.SetServerType(1);
    ASSERT_TRUE(zevoServer1.Start());
    const std::string ca = "TrustedCerts=" + certificates.Path("ca.pem") + ";";
    struct Case
    {
        const char* m_name;
        int m_port;
        std::string m_settings;
        std::vector<std::string> m_texts;
    };
    const std::vector<Case> cases = {
        {"the default server type against a plain ZevoServer2",
         m_server.Port(),
         "",
         {"answered the first request in another protocol", "ZevoServerType=2"}},
        {"the default server type against a SASL ZevoServer2",
         sasl.Port(),
         "",
         {"closed the connection", "ZevoServerType=2 and AuthMech=3"}},
        {"no SASL against a SASL server",
         sasl.Port(),
         "ZevoServerType=2;AuthMech=0;",
         {"without answering the session request", "AuthMech=3"}},
        {"no SASL against a TLS server",
         tls.Port(),
         "ZevoServerType=2;AuthMech=0;",
         {"without answering the session request", "AuthMech=4"}},
        {"SASL against a TLS server",
         tls.Port(),
         "ZevoServerType=2;AuthMech=3;UID=u;PWD=p;",
         {"without answering the SASL negotiation", "expects TLS", "AuthMech=4"}},
        {"SASL against a plain server",
         m_server.Port(),
         "ZevoServerType=2;AuthMech=3;UID=u;PWD=p;",
         {"no reply to the SASL negotiation within 2 seconds", "ConnectionTestTimeout", "AuthMech=0"}},
        {"TLS against a plain server",
         m_server.Port(),
         "ZevoServerType=2;AuthMech=4;UID=u;PWD=p;" + ca,
         {"TLS handshake", "did not take the TLS handshake", "AuthMech=0"}},
        {"TLS against a SASL server",
         sasl.Port(),
         "ZevoServerType=2;AuthMech=4;UID=u;PWD=p;" + ca,
         {"TLS handshake", "AuthMech=3"}},
        {"binary against an HTTP server",
         http.Port(),
         "ZevoServerType=2;AuthMech=0;",
         {"no reply to the session request", "AuthMech=7", "may be hung or overloaded"}},
        {"HTTP against a SASL server",
         sasl.Port(),
         "ZevoServerType=2;AuthMech=7;HTTPPath=cliservice;",
         {"HTTP request", "did not answer in HTTP", "AuthMech=3"}},
        {"HTTP against an HTTPS server",
         https.Port(),
         "ZevoServerType=2;AuthMech=7;",
         {"HTTP request", "takes HTTPS", "AuthMech=8"}},
        {"a wrong HTTPPath",
         http.Port(),
         "ZevoServerType=2;AuthMech=7;HTTPPath=zevo;",
         {"answered 404 Not Found to the HTTP request for the path /zevo", "set HTTPPath"}},
        {"no HTTPPath where the server has one",
         http.Port(),
         "ZevoServerType=2;AuthMech=7;",
         {"answered 404 Not Found to the HTTP request for the path /:", "set HTTPPath"}},
        {"ZevoServerType=2 against a ZevoServer1",
         zevoServer1.Port(),
         "ZevoServerType=2;AuthMech=0;",
         {"may be a ZevoServer1", "ZevoServerType=1"}},
    };
    for (const Case& c : cases)
    {
        const std::pair<SQLRETURN, std::string> outcome =
            TryConnect("ConnectionTestTimeout=2;" + c.m_settings + Server(c.m_port));
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.m_name;
        EXPECT_EQ("08001", outcome.second.substr(0, 5)) << c.m_name << ": " << outcome.second;
        EXPECT_THAT(outcome.second, HasSubstr("127.0.0.1:" + std::to_string(c.m_port))) << c.m_name;
        for (const std::string& text : c.m_texts)
        {
            EXPECT_THAT(outcome.second, HasSubstr(text)) << c.m_name;
        }
    }
    // The settings that match each server connect, without a hint.
    const std::vector<std::pair<int, std::string>> matching = {
        {m_server.Port(), "ZevoServerType=2;AuthMech=0;"},
        {sasl.Port(), "ZevoServerType=2;AuthMech=3;UID=u;PWD=p;"},
        {tls.Port(), "ZevoServerType=2;AuthMech=4;UID=u;PWD=p;" + ca},
        {http.Port(), "ZevoServerType=2;AuthMech=7;HTTPPath=/cliservice;"},
        {http.Port(), "ZevoServerType=2;AuthMech=7;HTTPPath=cliservice;"},
        {https.Port(), "ZevoServerType=2;AuthMech=8;UID=u;PWD=p;" + ca},
        {zevoServer1.Port(), "ZevoServerType=1;AuthMech=0;"}};
    for (const auto& entry : matching)
    {
        const std::pair<SQLRETURN, std::string> good = TryConnect(entry.second + Server(entry.first));
        EXPECT_EQ(SQL_SUCCESS, good.first) << entry.second << ": " << good.second;
    }
}

// Credentials the server refused are 28000, with the server's words; over SASL and over HTTP.
TEST_F(ZevoConnectErrorsDriverManagerTest, RefusedCredentialsAre28000)
{
    ZevoTest::ZevoTestServer sasl;
    ZevoTest::ZevoTestServer http;
    ASSERT_TRUE(sasl.Start({"--transport", "sasl", "--user", "u:p"}));
    ASSERT_TRUE(http.Start({"--transport", "http", "--user", "u:p"}));
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"ZevoServerType=2;AuthMech=3;UID=u;PWD=wrong;" + Server(sasl.Port()), "Error validating the login"},
        {"ZevoServerType=2;AuthMech=7;" + Server(http.Port()), "401 Unauthorized"}};
    for (const auto& c : cases)
    {
        const std::pair<SQLRETURN, std::string> outcome = TryConnect(c.first);
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.first;
        EXPECT_EQ("28000", outcome.second.substr(0, 5)) << outcome.second;
        EXPECT_THAT(outcome.second, HasSubstr("refused the login"));
        EXPECT_THAT(outcome.second, HasSubstr(c.second));
        EXPECT_THAT(outcome.second, Not(HasSubstr("wrong")));
    }
}

// TLS without TrustedCerts uses the system's store (OpenSSL's default file, which SSL_CERT_FILE
// moves here to the test CA); a TrustedCerts file that does not exist is refused by key and path;
// refused certificates are said in words with the key that changes the outcome.
TEST_F(ZevoConnectErrorsDriverManagerTest, TlsTrustsTheSystemStoreAndSaysWhyACertificateIsRefused)
{
    ZevoTest::TestCertificates certificates;
    ASSERT_TRUE(certificates.m_ok);
    auto start = [&](ZevoTest::ZevoTestServer& io_server, const std::string& in_name)
    {
        return io_server.Start({"--transport", "sasl", "--user", "u:p", "--tls-cert",
                                certificates.Path(in_name + ".pem"), "--tls-key",
                                certificates.Path(in_name + ".key")});
    };
    ZevoTest::ZevoTestServer right;
    ZevoTest::ZevoTestServer other;
    ZevoTest::ZevoTestServer expired;
    ZevoTest::ZevoTestServer self;
    ASSERT_TRUE(start(right, "right"));
    ASSERT_TRUE(start(other, "other"));
    ASSERT_TRUE(start(expired, "expired"));
    ASSERT_TRUE(start(self, "self"));
    const std::string tls = "ZevoServerType=2;AuthMech=4;UID=u;PWD=p;ConnectionTestTimeout=5;";
    const std::string ca = "TrustedCerts=" + certificates.Path("ca.pem") + ";";
    auto at = [](const ZevoTest::ZevoTestServer& in_server)
    { return "Host=localhost;Port=" + std::to_string(in_server.Port()) + ";"; };
    struct Case
    {
        const char* m_name;
        std::string m_systemStore; // SSL_CERT_FILE
        std::string m_settings;
        const char* m_state; // empty: connects
        std::vector<std::string> m_texts;
    };
    const std::string nowhere = certificates.Path("no-such-store.pem");
    const std::vector<Case> cases = {
        {"the system store holds the CA", certificates.Path("ca.pem"), tls + at(right), "", {}},
        {"the system store lacks the CA",
         nowhere,
         tls + at(right),
         "08001",
         {"localhost:", "issued by an authority that the system's trust store does not trust",
          "TrustedCerts"}},
        {"a self-signed certificate allowed without TrustedCerts",
         nowhere,
         tls + "AllowSelfSignedServerCert=1;" + at(self),
         "",
         {}},
        {"TrustedCerts names no file",
         certificates.Path("ca.pem"),
         tls + "TrustedCerts=/nonexistent.pem;" + at(right),
         "HY000",
         {"/nonexistent.pem", "TrustedCerts", "does not exist"}},
        {"another host name",
         nowhere,
         tls + ca + at(other),
         "08001",
         {"does not name the host localhost", "DNS:other.example", "CAIssuedCertNamesMismatch=1"}},
        {"expired", nowhere, tls + ca + at(expired), "08001", {"has expired"}},
        {"self-signed",
         nowhere,
         tls + ca + at(self),
         "08001",
         {"self-signed", "AllowSelfSignedServerCert=1"}},
    };
    const char* saved = std::getenv("SSL_CERT_FILE");
    const std::string previous = saved ? saved : "";
    for (const Case& c : cases)
    {
        setenv("SSL_CERT_FILE", c.m_systemStore.c_str(), 1);
        const std::pair<SQLRETURN, std::string> outcome = TryConnect(c.m_settings);
        if (*c.m_state == '\0')
        {
            EXPECT_TRUE(SQL_SUCCEEDED(outcome.first)) << c.m_name << ": " << outcome.second;
            continue;
        }
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.m_name;
        EXPECT_EQ(c.m_state, outcome.second.substr(0, 5)) << c.m_name << ": " << outcome.second;
        for (const std::string& text : c.m_texts)
        {
            EXPECT_THAT(outcome.second, HasSubstr(text)) << c.m_name;
        }
    }
    if (saved != nullptr)
    {
        setenv("SSL_CERT_FILE", previous.c_str(), 1);
    }
    else
    {
        unsetenv("SSL_CERT_FILE");
    }
}

// A listener that accepts and never answers: each bound ends the connect once (one TCP
// connection), the message names host:port, what did not answer and the key that set the bound,
// and HYT00 answers only a login time-out. A connect that ignored its bound would wait for ever:
// the test resets the connection itself after a minute.
TEST_F(ZevoConnectErrorsDriverManagerTest, EachBoundEndsAConnectToASilentServerOnceAndIsNamed)
{
    struct Case
    {
        const char* m_name;
        SQLULEN m_loginTimeout;
        std::string m_settings;
        int m_bound;
        const char* m_state;
        std::vector<std::string> m_texts;
    };
    const std::vector<Case> cases = {
        {"login time-out",
         2,
         "ZevoServerType=2;ConnectionTestTimeout=0;",
         2,
         "HYT00",
         {"login time-out of 2 seconds (set by SQL_ATTR_LOGIN_TIMEOUT)", "no reply to the session request"}},
        {"login time-out shorter than the test's",
         1,
         "ZevoServerType=2;ConnectionTestTimeout=30;",
         1,
         "HYT00",
         {"SQL_ATTR_LOGIN_TIMEOUT"}},
        {"the LoginTimeout key",
         0,
         "ZevoServerType=2;ConnectionTestTimeout=0;LoginTimeout=1;",
         1,
         "HYT00",
         {"login time-out of 1 seconds (set by LoginTimeout)"}},
        {"the application's time-out over the key",
         1,
         "ZevoServerType=2;ConnectionTestTimeout=0;LoginTimeout=50;",
         1,
         "HYT00",
         {"SQL_ATTR_LOGIN_TIMEOUT"}},
        {"connection test time-out alone",
         0,
         "ZevoServerType=2;ConnectionTestTimeout=1;",
         1,
         "08001",
         {"no reply to the session request within 1 seconds", "ConnectionTestTimeout",
          "may be hung or overloaded"}},
        {"the default server type",
         0,
         "ConnectionTestTimeout=1;",
         1,
         "08001",
         {"no reply to the first request within 1 seconds", "ConnectionTestTimeout", "AuthMech=7",
          "may be hung or overloaded"}},
    };
    for (const Case& c : cases)
    {
        SilentServer silent;
        ASSERT_GT(silent.Port(), 0);
        ASSERT_EQ(SQL_SUCCESS, SQLSetConnectAttr(m_connection, SQL_ATTR_LOGIN_TIMEOUT,
                                                 reinterpret_cast<SQLPOINTER>(c.m_loginTimeout), 0));
        const auto begin = std::chrono::steady_clock::now();
        std::future<std::pair<SQLRETURN, std::string>> connect =
            std::async(std::launch::async, [&] { return TryConnect(c.m_settings + Server(silent.Port())); });
        const bool ended = connect.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        const size_t connections = silent.Connections();
        silent.Close();
        const std::pair<SQLRETURN, std::string> outcome = connect.get();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        EXPECT_TRUE(ended) << c.m_name << ": the connect outlasted its time-outs";
        EXPECT_EQ(SQL_ERROR, outcome.first) << c.m_name;
        EXPECT_EQ(c.m_state, outcome.second.substr(0, 5)) << c.m_name << ": " << outcome.second;
        EXPECT_THAT(outcome.second, HasSubstr("127.0.0.1:" + std::to_string(silent.Port()))) << c.m_name;
        for (const std::string& text : c.m_texts)
        {
            EXPECT_THAT(outcome.second, HasSubstr(text)) << c.m_name;
        }
        // Bounded once: one connection, and not a second wait of the bound after the first.
        EXPECT_EQ(1u, connections) << c.m_name;
        EXPECT_GE(seconds, c.m_bound * 0.9) << c.m_name;
        EXPECT_LT(seconds, 2.0 * c.m_bound + 10) << c.m_name;
    }
}

// The environment query at the end of the connect waits no longer than ConnectionTestTimeout
// when the application sets no login time-out.
TEST_F(ZevoConnectErrorsDriverManagerTest, TheServersSettingsQueryIsBoundedByTheConnectionTest)
{
    m_server.WriteScript(
        R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "action": "delay", "seconds": 50}]})");
    std::future<std::pair<SQLRETURN, std::string>> connect = std::async(
        std::launch::async,
        [&] { return TryConnect("ZevoServerType=2;ConnectionTestTimeout=2;" + Server(m_server.Port())); });
    const bool ended = connect.wait_for(std::chrono::seconds(40)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the settings query outlasted ConnectionTestTimeout";
    if (!ended)
    {
        m_server.Stop();
    }
    connect.get();
    bool asked = false;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        asked = asked || request.Statement() == "set -v";
    }
    EXPECT_TRUE(asked) << "the connect did not ask for the server's settings";
}

// The server's settings only inform the connect: a "set -v" that fails, whatever way, leaves the
// connect successful with SQL_SUCCESS_WITH_INFO and a 01000 record naming the step and why, within
// the smaller of ConnectionTestTimeout and the login time-out (a byte trickled each second is no
// way around it). Each case is bounded.
struct UnreadSettingsCase
{
    const char* m_what;
    const char* m_settings;
    const char* m_script;
    const char* m_why;
};

class ZevoConnectSettingsDriverManagerTest : public ZevoConnectErrorsDriverManagerTest
{
protected:
    void ExpectConnectWarnsOfUnreadSettings(const std::vector<UnreadSettingsCase>& in_cases)
    {
        for (const UnreadSettingsCase& c : in_cases)
        {
            SCOPED_TRACE(c.m_what);
            TearDown();
            SetUp();
            m_server.WriteScript(c.m_script);
            std::future<std::pair<SQLRETURN, std::string>> connect =
                std::async(std::launch::async,
                           [&]
                           {
                               return TryConnect("ZevoServerType=" + std::to_string(ServerType()) + ";" +
                                                 c.m_settings + Server(m_server.Port()));
                           });
            const bool ended = connect.wait_for(std::chrono::seconds(40)) == std::future_status::ready;
            EXPECT_TRUE(ended) << "the settings query outlasted its bound";
            if (!ended)
            {
                m_server.Stop();
            }
            const std::pair<SQLRETURN, std::string> outcome = connect.get();
            EXPECT_EQ(SQL_SUCCESS_WITH_INFO, outcome.first) << outcome.second;
            EXPECT_EQ("01000", outcome.second.substr(0, 5)) << outcome.second;
            EXPECT_THAT(outcome.second, HasSubstr("settings (\"set -v\") could not be read"))
                << outcome.second;
            EXPECT_THAT(outcome.second, HasSubstr(c.m_why)) << outcome.second;
        }
    }
};

TEST_F(ZevoConnectSettingsDriverManagerTest, AFailedSettingsQueryWarnsAndTheConnectSucceeds)
{
    ExpectConnectWarnsOfUnreadSettings({
        {"set -v never answered", "ConnectionTestTimeout=2;",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "action": "hang"}]})",
         "within 2 seconds"},
        {"set -v answered a byte a second", "ConnectionTestTimeout=2;",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "action": "trickle", "seconds": 1}]})",
         "within 2 seconds"},
        {"its rows never sent", "ConnectionTestTimeout=2;",
         R"({"faults": [{"method": "FetchResults", "match": "set -v", "action": "hang"}]})",
         "within 2 seconds"},
        {"its rows sent a byte a second", "ConnectionTestTimeout=2;",
         R"({"faults": [{"method": "FetchResults", "match": "set -v", "action": "trickle", "seconds": 1}]})",
         "within 2 seconds"},
        {"the login time-out the smaller bound", "ConnectionTestTimeout=30;LoginTimeout=2;",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "action": "hang"}]})",
         "within 2 seconds"},
        {"the connection test the smaller bound", "ConnectionTestTimeout=2;LoginTimeout=60;",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "action": "hang"}]})",
         "within 2 seconds"},
        {"its answer cut half way", "",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "times": 5, "action": "cut"}]})",
         "set -v"},
        {"an error answer", "",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "times": 5, "action": "status",
             "status_code": 3, "error_message": "no settings today"}]})",
         "no settings today"},
        {"the connection closed", "",
         R"({"faults": [{"method": "ExecuteStatement", "match": "set -v", "times": 5, "action": "drop"}]})",
         "set -v"},
    });
}

class ZevoServer1ConnectSettingsDriverManagerTest : public ZevoConnectSettingsDriverManagerTest
{
protected:
    int ServerType() const override { return 1; }
};

TEST_F(ZevoServer1ConnectSettingsDriverManagerTest, AFailedSettingsQueryWarnsAndTheConnectSucceeds)
{
    ExpectConnectWarnsOfUnreadSettings({
        {"set -v never answered", "ConnectionTestTimeout=2;",
         R"({"faults": [{"method": "execute", "match": "set -v", "action": "hang"}]})", "within 2 seconds"},
        {"its rows never sent", "ConnectionTestTimeout=30;LoginTimeout=2;",
         R"({"faults": [{"method": "fetchN", "match": "set -v", "action": "hang"},
                        {"method": "fetchAll", "match": "set -v", "action": "hang"}]})",
         "within 2 seconds"},
        {"an error answer", "",
         R"({"faults": [{"method": "execute", "match": "set -v", "times": 5, "action": "error",
             "message": "no settings today"}]})",
         "no settings today"},
    });
}

// A value its key does not take keeps the key's default: the connect answers 01S00 naming the
// key, the value given and the value used, and a value that would change results is never used.
TEST_F(ZevoConnectErrorsDriverManagerTest, AValueItsKeyDoesNotTakeWarnsAndTheDefaultIsUsed)
{
    struct Case
    {
        std::string m_setting;
        std::string m_texts; // "key is 'value'", then the value used
        const char* m_used;
    };
    const std::vector<Case> cases = {
        {"AuthMech=9", "AuthMech is '9'", "0 is used"},
        {"AuthMech=three", "AuthMech is 'three'", "0 is used"},
        {"AuthMech=-1", "AuthMech is '-1'", "0 is used"},
        {"AuthMech=99999999999", "AuthMech is '99999999999'", "0 is used"},
        {"RowsFetchedPerBlock=0", "RowsFetchedPerBlock is '0'", "10000 is used"},
        {"RowsFetchedPerBlock=-1", "RowsFetchedPerBlock is '-1'", "10000 is used"},
        {"RowsFetchedPerBlock=abc", "RowsFetchedPerBlock is 'abc'", "10000 is used"},
        {"ConnectionTestTimeout=-5", "ConnectionTestTimeout is '-5'", "30 is used"},
        {"LoginTimeout=soon", "LoginTimeout is 'soon'", "0 is used"},
        {"UseNativeQuery=yes", "UseNativeQuery is 'yes'", "0 is used"},
        {"DefaultStringColumnLength=-1", "DefaultStringColumnLength is '-1'", "255 is used"},
        {"DefaultStringColumnLength=0", "DefaultStringColumnLength is '0'", "255 is used"},
        {"DecimalColumnScale=-3", "DecimalColumnScale is '-3'", "10 is used"},
        {"WebHDFSPort=0", "WebHDFSPort is '0'", "50070 is used"},
        {"WebHDFSPort=70000", "WebHDFSPort is '70000'", "50070 is used"},
    };
    for (const Case& c : cases)
    {
        const auto [result, records] =
            DriverConnect("DRIVER={Zevo};ZevoServerType=2;" + c.m_setting + ";" + Server(m_server.Port()));
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO, result) << c.m_setting << ": " << records;
        EXPECT_THAT(records, HasSubstr("01S00")) << c.m_setting;
        EXPECT_THAT(records, HasSubstr(c.m_texts)) << c.m_setting;
        EXPECT_THAT(records, HasSubstr(c.m_used)) << c.m_setting << ": " << records;
        if (!SQL_SUCCEEDED(result))
        {
            continue;
        }
        // Every row comes back, whatever block size was asked for.
        SQLHSTMT statement = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &statement));
        EXPECT_TRUE(
            SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"SELECT * FROM default.sample", SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, statement);
        int rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement)))
        {
            ++rows;
        }
        EXPECT_GT(rows, 0) << c.m_setting;
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        SQLDisconnect(m_connection);
    }
    // A server type no key takes: ZevoServer1 is used, which this ZevoServer2 does not answer.
    const std::pair<SQLRETURN, std::string> type =
        TryConnect("ZevoServerType=two;" + Server(m_server.Port()));
    EXPECT_THAT(type.second, HasSubstr("ZevoServerType is 'two'"));
    EXPECT_THAT(type.second, HasSubstr("1 is used"));
    // A time-out beyond what a socket's milliseconds hold is capped, not wrapped into a negative.
    const std::pair<SQLRETURN, std::string> large =
        TryConnect("ZevoServerType=2;ConnectionTestTimeout=2147484;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS, large.first) << large.second;
}

// KORVAINI naming what is not a regular file (a FIFO without a writer, a folder, a device without
// end, named by mistake): the first connect, which loads the driver and reads the driver-wide file,
// neither waits nor reads for ever; it goes on with the defaults and warns with the 01000 a missing
// file gets. Each kind in a process of its own: the file is read once. Without the file no
// setting names the messages folder: the library finds the texts where it looks by itself (beside
// it in the build folder, under share/ when installed).
class ZevoDriverWideFileKindTest : public ZevoConnectErrorsDriverManagerTest,
                                   public ::testing::WithParamInterface<const char*>
{
protected:
    // A path of that kind ("a FIFO", "a folder", "a device").
    std::string PathOfKind(const std::string& in_kind)
    {
        if (in_kind == "a FIFO")
        {
            const std::string path = m_configuration->Folder() + "/fifo.ini";
            EXPECT_EQ(0, mkfifo(path.c_str(), 0600));
            return path;
        }
        if (in_kind == "a folder")
        {
            const std::string path = m_configuration->Folder() + "/folder.ini";
            std::filesystem::create_directory(path);
            return path;
        }
        return "/dev/zero";
    }

    // The warning's text as the message file gives it.
    static std::string Warning(const std::string& in_path, const std::string& in_kind)
    {
        return "The driver-wide file " + in_path + " named by KORVAINI is " + in_kind +
               ", not a regular file; the driver reads the file of that name as a dot-file in the home "
               "folder or "
               "in /etc instead when there is one, else uses its defaults.";
    }
};

TEST_P(ZevoDriverWideFileKindTest, WhatIsNoRegularFileIsNeverWaitedOnAndWarns)
{
    const std::string path = PathOfKind(GetParam());
    m_configuration->SetEnvironment("KORVAINI", path);
    HangBound bound(60, "the first connect with KORVAINI naming " + std::string(GetParam()));
    const std::pair<SQLRETURN, std::string> outcome =
        TryConnect("ZevoServerType=2;LoginTimeout=5;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, outcome.first) << outcome.second;
    EXPECT_THAT(outcome.second, HasSubstr("01000"));
    EXPECT_THAT(outcome.second, HasSubstr("01000 [Korva][Zevo] (100530) " + Warning(path, GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZevoDriverWideFileKindTest,
                         ::testing::Values("a FIFO", "a folder", "a device"),
                         [](const ::testing::TestParamInfo<const char*>& in_info)
                         {
                             std::string name = std::string(in_info.param).substr(2);
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

// A missing file, named before the driver has loaded: the warning is told in words, as the file
// that would name the messages folder is not there.
TEST_F(ZevoDriverWideFileKindTest, AMissingFileIsToldInWordsAtTheFirstConnect)
{
    const std::string path = m_configuration->Folder() + "/missing.ini";
    m_configuration->SetEnvironment("KORVAINI", path);
    const std::pair<SQLRETURN, std::string> outcome =
        TryConnect("ZevoServerType=2;LoginTimeout=5;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, outcome.first) << outcome.second;
    EXPECT_THAT(
        outcome.second,
        HasSubstr(
            "01000 [Korva][Zevo] (100121) The driver-wide file " + path +
            " named by KORVAINI does not exist; the driver reads the file of that name as a dot-file in "
            "the home folder or in /etc instead when there is one, else uses its defaults."));
}

// Named after the driver has loaded (its messages found through the file it read then), each kind
// gets the warning that says what the path is, as a missing file gets the one that says so.
TEST_F(ZevoDriverWideFileKindTest, TheWarningSaysWhatThePathIs)
{
    const std::pair<SQLRETURN, std::string> first = TryConnect("ZevoServerType=2;" + Server(m_server.Port()));
    ASSERT_EQ(SQL_SUCCESS, first.first) << first.second;
    for (const char* kind : {"a FIFO", "a folder", "a device"})
    {
        const std::string path = PathOfKind(kind);
        m_configuration->SetEnvironment("KORVAINI", path);
        HangBound bound(60, std::string("a connect with KORVAINI naming ") + kind);
        const std::pair<SQLRETURN, std::string> outcome =
            TryConnect("ZevoServerType=2;" + Server(m_server.Port()));
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO, outcome.first) << outcome.second;
        EXPECT_THAT(outcome.second, HasSubstr("01000 [Korva][Zevo] (100530) " + Warning(path, kind)));
    }
}

// Many unknown keys give one 01S00 record naming the first twenty and counting the rest, however
// many there are: a record each would bury the application under thousands.
TEST_F(ZevoConnectErrorsDriverManagerTest, ManyUnknownSettingsGiveOneRecordNamingThem)
{
    auto count = [](const std::string& in_records, const std::string& in_text)
    {
        std::size_t found = 0;
        for (std::size_t at = in_records.find(in_text); at != std::string::npos;
             at = in_records.find(in_text, at + 1))
        {
            ++found;
        }
        return found;
    };
    const struct
    {
        int m_keys;
        const char* m_last; // the last key named
        const char* m_more; // the count of the rest, empty when all are named
    } cases[] = {{3, "UNKNOWNKEY2", ""}, {1000, "UNKNOWNKEY10", "and 980 more"}};
    for (const auto& c : cases)
    {
        std::string keys;
        for (int i = 0; i < c.m_keys; ++i)
        {
            keys += "UnknownKey" + std::to_string(i) + "=v;";
        }
        const std::pair<SQLRETURN, std::string> outcome =
            TryConnect("ZevoServerType=2;" + keys + Server(m_server.Port()));
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO, outcome.first) << outcome.second.substr(0, 500);
        EXPECT_EQ(1u, count(outcome.second, "01S00")) << outcome.second.substr(0, 500);
        EXPECT_THAT(outcome.second, HasSubstr("UNKNOWNKEY0, UNKNOWNKEY1")) << c.m_keys;
        EXPECT_THAT(outcome.second, HasSubstr(c.m_last)) << c.m_keys;
        EXPECT_THAT(outcome.second, HasSubstr(c.m_more)) << c.m_keys;
        EXPECT_THAT(outcome.second, HasSubstr("are not known to the driver")) << c.m_keys;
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

// A driver-wide encoding name in another case is that encoding, and one the driver cannot use is
// ignored with a line in the driver's log: either way the environment comes without a warning
// (which unixODBC turns into IM004 at every connect) and wide text reads back whole. Each case
// loads a copy of the library of its own, which reads the driver-wide file anew.
TEST_F(ZevoConnectErrorsDriverManagerTest, AnEncodingNameInAnotherCaseOrUnusableLeavesTheDriverUsable)
{
    struct Case
    {
        const char* m_name;
        const char* m_logged;
    };
    const std::string folder = m_configuration->Folder();
    int copy = 0;
    for (const Case& c :
         {Case{"utf-16", nullptr},
          Case{"FOO", "The DriverManagerEncoding setting FOO is not an encoding the driver can use"}})
    {
        SCOPED_TRACE(c.m_name);
        const std::string library = folder + "/copy" + std::to_string(++copy);
        std::filesystem::create_directories(library);
        std::filesystem::copy_file(ZEVO_DRIVER_PATH, library + "/libzevoodbc.so");
        std::ofstream(folder + "/korva.ini")
            << "[Driver]\nErrorMessagesPath=" << ZEVO_SOURCE_DIR << "/resources/messages\nLogPath=" << library
            << "\nLogLevel=3\nDriverManagerEncoding=" << c.m_name << "\nODBCInstLib=libodbcinst.so.2\n";
        const std::pair<SQLRETURN, std::string> outcome = DriverConnect(
            "DRIVER=" + library + "/libzevoodbc.so;ZevoServerType=2;AuthMech=0;UseNativeQuery=1;" +
            Server(m_server.Port()));
        ASSERT_EQ(SQL_SUCCESS, outcome.first) << outcome.second;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
        std::u16string query = u"SELECT 'Gr\u00fc\u00dfe \u2713' AS t";
        ASSERT_EQ(SQL_SUCCESS,
                  SQLExecDirectW(m_statement, reinterpret_cast<SQLWCHAR*>(query.data()), SQL_NTS))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        ASSERT_EQ(SQL_SUCCESS, SQLFetch(m_statement)) << Diagnostic(SQL_HANDLE_STMT, m_statement);
        SQLWCHAR text[32] = {0};
        SQLLEN length = 0;
        ASSERT_EQ(SQL_SUCCESS, SQLGetData(m_statement, 1, SQL_C_WCHAR, text, sizeof(text), &length))
            << Diagnostic(SQL_HANDLE_STMT, m_statement);
        EXPECT_EQ(u"Gr\u00fc\u00dfe \u2713", std::u16string(reinterpret_cast<char16_t*>(text)));
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        SQLDisconnect(m_connection);
        std::ifstream in(library + "/KorvaZevoODBC.log");
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (nullptr != c.m_logged)
        {
            EXPECT_THAT(log, HasSubstr(c.m_logged));
        }
        else
        {
            EXPECT_THAT(log, Not(HasSubstr("is not an encoding the driver can use")));
        }
    }
}

// The connection log names the process that loaded the driver and the width it was built for.
TEST_F(ZevoConnectErrorsDriverManagerTest, TheConnectionLogNamesTheApplicationAndTheBuildsWidth)
{
    Configure("4");
    const std::pair<SQLRETURN, std::string> outcome =
        TryConnect("ZevoServerType=2;" + Server(m_server.Port()));
    ASSERT_EQ(SQL_SUCCESS, outcome.first) << outcome.second;
    std::string logs;
    for (const auto& entry : std::filesystem::directory_iterator(m_configuration->Folder()))
    {
        if (entry.path().extension() == ".log")
        {
            std::ifstream in(entry.path());
            logs += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    EXPECT_THAT(logs, HasSubstr(std::string(program_invocation_short_name) + " loaded this " +
                                std::to_string(sizeof(void*) * 8) + "-bit driver"));
    EXPECT_THAT(logs, Not(HasSubstr("Unknown loaded")));
}

// A driver-wide file whose ErrorMessagesPath is gone (one a removed package left behind): the
// message files installed beside the library are read instead, and the connect says so (01000).
TEST_F(ZevoConnectErrorsDriverManagerTest, AMessageFolderThatIsGoneFallsBackToTheFilesBesideTheLibrary)
{
    const std::string folder = m_configuration->Folder();
    const std::string library = folder + "/lib";
    std::filesystem::create_directories(library);
    std::filesystem::copy_file(ZEVO_DRIVER_PATH, library + "/libzevoodbc.so");
    std::filesystem::copy(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US", library + "/en-US",
                          std::filesystem::copy_options::recursive);
    const std::string gone = folder + "/removed/messages";
    std::ofstream(folder + "/korva.ini") << "[Driver]\nErrorMessagesPath=" << gone
                                         << "\nDriverManagerEncoding=UTF-16\nODBCInstLib=libodbcinst.so.2\n";
    auto connect = [&](const std::string& in_settings)
    { return TryConnect(in_settings, "DRIVER=" + library + "/libzevoodbc.so;"); };
    const auto good = connect("ZevoServerType=2;" + Server(m_server.Port()));
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, good.first) << good.second;
    EXPECT_THAT(good.second, HasSubstr("01000"));
    EXPECT_THAT(good.second, HasSubstr(gone));
    EXPECT_THAT(good.second, HasSubstr("message files installed with the driver are used"));
    // A failure reads in words, not as a message that could not be found.
    const int port = m_server.Port();
    m_server.Stop();
    const auto refused = connect("ZevoServerType=2;" + Server(port));
    EXPECT_EQ(SQL_ERROR, refused.first);
    EXPECT_THAT(refused.second, HasSubstr("Could not connect to 127.0.0.1:" + std::to_string(port)));
}

// Every AuthMech with either server type. ZevoServer2 gives each what it asks for, against a test
// server of the transport it names. ZevoServer1 speaks over a plain socket without a login: an
// AuthMech asking for TLS or Kerberos fails with 08001 naming ZevoServerType, AuthMech and the fix
// before anything is sent (to a port that would take the connection); one asking for a login it
// cannot make connects with 01S00 saying that it was not used.
TEST_F(ZevoConnectErrorsDriverManagerTest, EveryAuthMechWithEitherServerTypeGivesWhatItAsksOrNamesTheFix)
{
    ZevoTest::TestCertificates certificates;
    ASSERT_TRUE(certificates.m_ok);
    const std::vector<std::string> tlsFiles = {"--tls-cert", certificates.Path("right.pem"), "--tls-key",
                                               certificates.Path("right.key")};
    const std::string ca = "TrustedCerts=" + certificates.Path("ca.pem") + ";";
    ZevoTest::ZevoTestServer sasl;
    ZevoTest::ZevoTestServer tls;
    ZevoTest::ZevoTestServer http;
    ZevoTest::ZevoTestServer https;
    ZevoTest::ZevoTestServer zevoServer1;
    // AuthMech 2 sends the placeholder word as the password.
    ASSERT_TRUE(sasl.Start({"--transport", "sasl", "--user", "u:p", "--user", "ann:anonymous"}));
    std::vector<std::string> tlsArguments = {"--transport", "sasl", "--user", "u:p"};
    tlsArguments.insert(tlsArguments.end(), tlsFiles.begin(), tlsFiles.end());
    ASSERT_TRUE(tls.Start(tlsArguments));
    ASSERT_TRUE(http.Start({"--transport", "http", "--http-path", "/cliservice"}));
    std::vector<std::string> httpsArguments = {"--transport",       "http",   "--http-path",
                                               "/zevo2/cliservice", "--user", "u:p"};
    httpsArguments.insert(httpsArguments.end(), tlsFiles.begin(), tlsFiles.end());
    ASSERT_TRUE(https.Start(httpsArguments));
    zevoServer1.SetServerType(1);
    ASSERT_TRUE(zevoServer1.Start());

    const std::string login = "UID=u;PWD=p;KrbHostFQDN=localhost;KrbServiceName=zevo;HTTPPath=cliservice;";
    const std::pair<int, std::string> zevoServer2[] = {
        {m_server.Port(), "AuthMech=0;"},
        // No Kerberos realm here: the failure names what to fix.
        {m_server.Port(), "AuthMech=1;"},
        {sasl.Port(), "AuthMech=2;UID=ann;"},
        {sasl.Port(), "AuthMech=3;"},
        {tls.Port(), "AuthMech=4;" + ca},
        {http.Port(), "AuthMech=5;"},
        {https.Port(), "AuthMech=6;" + ca},
        {http.Port(), "AuthMech=7;"},
        {https.Port(), "AuthMech=8;" + ca},
    };
    for (int mech = 0; mech < 9; ++mech)
    {
        SCOPED_TRACE("ZevoServerType=2;AuthMech=" + std::to_string(mech));
        const std::pair<SQLRETURN, std::string> outcome =
            TryConnect("ConnectionTestTimeout=5;ZevoServerType=2;" + zevoServer2[mech].second + login +
                       Server(zevoServer2[mech].first));
        if (mech == 1)
        {
            EXPECT_EQ(SQL_ERROR, outcome.first) << outcome.second;
            EXPECT_THAT(outcome.second, HasSubstr("Kerberos")) << outcome.second;
            continue;
        }
        EXPECT_EQ(SQL_SUCCESS, outcome.first) << outcome.second;
    }

    // The password's alias serves wherever PWD does.
    for (const auto& [port, mech] : {std::pair<int, std::string>{sasl.Port(), "AuthMech=3;"},
                                     std::pair<int, std::string>{tls.Port(), "AuthMech=4;" + ca},
                                     std::pair<int, std::string>{https.Port(), "AuthMech=8;" + ca}})
    {
        SCOPED_TRACE(mech + "Password=p");
        const std::pair<SQLRETURN, std::string> outcome =
            TryConnect("ZevoServerType=2;" + mech + "UID=u;Password=p;HTTPPath=cliservice;" + Server(port));
        EXPECT_EQ(SQL_SUCCESS, outcome.first) << outcome.second;
    }

    SilentServer silent;
    for (int mech = 0; mech < 9; ++mech)
    {
        const std::string asked = "AuthMech=" + std::to_string(mech);
        SCOPED_TRACE("ZevoServerType=1;" + asked);
        const bool isRefused = mech == 1 || mech == 4 || mech == 6 || mech == 8;
        zevoServer1.ClearRecords();
        const std::pair<SQLRETURN, std::string> outcome =
            TryConnect("ZevoServerType=1;" + asked + ";" + login + ca +
                       Server(isRefused ? silent.Port() : zevoServer1.Port()));
        if (isRefused)
        {
            EXPECT_EQ(SQL_ERROR, outcome.first) << outcome.second;
            EXPECT_EQ("08001", outcome.second.substr(0, 5)) << outcome.second;
            EXPECT_THAT(outcome.second, HasSubstr("ZevoServerType=1 cannot use " + asked));
            EXPECT_THAT(outcome.second, HasSubstr("Connect with ZevoServerType=2"));
            EXPECT_THAT(outcome.second, HasSubstr("or with AuthMech=0"));
            EXPECT_EQ(0u, silent.Connections()) << "the connect reached the server";
            continue;
        }
        EXPECT_TRUE(SQL_SUCCEEDED(outcome.first)) << outcome.second;
        EXPECT_FALSE(zevoServer1.Records().empty()) << "the connect did not reach the server";
        if (mech == 0)
        {
            EXPECT_EQ(SQL_SUCCESS, outcome.first) << outcome.second;
            continue;
        }
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO, outcome.first) << outcome.second;
        EXPECT_EQ("01S00", outcome.second.substr(0, 5)) << outcome.second;
        EXPECT_THAT(outcome.second, HasSubstr("ZevoServerType=1 takes no login: " + asked));
        EXPECT_THAT(outcome.second, Not(HasSubstr("PWD=p")));
    }
}
