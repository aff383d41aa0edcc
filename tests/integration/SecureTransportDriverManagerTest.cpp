// The built driver connects through unixODBC to the test ZevoServer2 over its secure transports:
// SASL PLAIN, TLS with the certificate checks, and HTTPS with Basic credentials; refused logins
// and refused certificates come back as diagnostics, and no password reaches a log.
#include "TestDriverLibrary.h"
#include "UnixOdbcText.h"
#include "tests/zevo/TestCertificates.h"
#include "tests/zevo/ZevoTestServer.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <dirent.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Each case starts a server with its own options, makes one connect through the driver manager and
// judges the return code, the first diagnostic, the requests the server recorded and the driver's
// log files. The certificate files are made once for the suite and shared through a static
// pointer, while the server, the driver configuration and the ODBC handles belong to one case.
// SetUp has to start the server before Connect can name its port, and to register the driver
// before Connect can name it. PASSWORD goes into the server's options and the connection string,
// and is then the text that must be absent from diagnostics and logs.
const char* const PASSWORD = "Tr4nsport-Pw";

using UnixOdbcText::Narrow;
using UnixOdbcText::U;

// One row of the table at the end. A row that must connect gives an empty m_error and leaves
// m_state alone; a refused one gives both, m_state being compared whole and m_error looked for
// anywhere in the message.
struct TransportCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as googletest requires.
    const char* m_name;
    // Server options after the certificate folder's files are filled in ("@" + name).
    std::vector<std::string> m_server;
    // Connection string keywords after DRIVER, HOST and PORT.
    std::string m_settings;
    // Empty when the connect must succeed, else a text of its diagnostic.
    const char* m_error;
    // The diagnostic's SQLSTATE when it fails.
    const char* m_state = "";
};

class SecureTransportDriverManagerTest : public ::testing::TestWithParam<TransportCase>
{
protected:
    // Runs once before the first case. A failed openssl run is not reported here but through m_ok,
    // which SetUp checks for each case.
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }

    static void TearDownTestSuite()
    {
        delete s_certificates;
        // With --gtest_repeat the suite is set up again in the same process, and the pointer must
        // not name the deleted set meanwhile.
        s_certificates = nullptr;
    }

    // An ASSERT that fails here skips the test body but not TearDown, so the handles may still be
    // null there.
    void SetUp() override
    {
        ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
        std::vector<std::string> arguments;
        for (const std::string& argument : GetParam().m_server)
        {
            // "@right.pem" becomes the full path of right.pem, while "--user" goes through as
            // written. An empty argument does too, since index 0 of an empty std::string reads as
            // a null character.
            arguments.push_back(argument[0] == '@' ? s_certificates->Path(argument.substr(1)) : argument);
        }
        ASSERT_TRUE(m_server.Start(arguments)) << "the test ZevoServer2 did not start";
        // The most detailed log level, so that a secret written anywhere shows up.
        m_configuration = std::make_unique<TestDriverConfiguration>(std::map<std::string, std::string>{
            {"DriverManagerEncoding", "UTF-16"}, {"LogLevel", "6"}, {"ODBCInstLib", "libodbcinst.so.2"}});
        // The name has to match DRIVER={Zevo} in Connect, which is how unixODBC finds the library
        // to load.
        m_configuration->RegisterDriver("Zevo", ZEVO_DRIVER_PATH, "");
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &m_environment));
        // The version must be set before a connection is allocated, or unixODBC refuses the
        // allocation. The number itself travels in the pointer argument.
        ASSERT_EQ(SQL_SUCCESS, SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION,
                                             reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection));
    }

    void TearDown() override
    {
        if (nullptr != m_connection)
        {
            // The result is ignored on purpose: after a refused connect, or after the test's own
            // disconnect, there is nothing to disconnect and the call reports an error. A handle
            // that is still connected could not be freed.
            SQLDisconnect(m_connection);
            SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        }
        if (nullptr != m_environment)
        {
            // Comes after the connection, because an environment that still has connections cannot
            // be freed.
            SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        }
        m_server.ExpectNoStatementSentTwice();
        m_server.Stop();
    }

    // HOST is localhost in every case, which is the name the certificate has to carry. The cases
    // therefore vary the certificate and never the host.
    SQLRETURN Connect(const std::string& in_settings)
    {
        std::u16string text = U("DRIVER={Zevo};HOST=localhost;PORT=" + std::to_string(m_server.Port()) +
                                ";ZevoServerType=2;" + in_settings);
        std::vector<SQLWCHAR> output(1024, 0);
        SQLSMALLINT length = 0;
        // Both lengths of the wide call count characters, not bytes, so the vector's size is
        // passed as it is.
        return SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                 output.data(), static_cast<SQLSMALLINT>(output.size()), &length,
                                 SQL_DRIVER_NOPROMPT);
    }

    // The first diagnostic: its SQLSTATE and its text.
    std::pair<std::string, std::string> FirstDiagnostic()
    {
        SQLWCHAR state[6] = {0};
        SQLWCHAR message[1024] = {0};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRecW(SQL_HANDLE_DBC, m_connection, 1, state, &native, message, 1024, &length)))
        {
            // A connect without any diagnostic ends here with two empty strings, since SQL_NO_DATA
            // does not count as success.
            return {};
        }
        // Within what unixODBC keeps of a connect's record, which loses the end of a longer one.
        EXPECT_LT(length, SQL_MAX_MESSAGE_LENGTH - 1) << Narrow(message, length);
        return {Narrow(state, 5), Narrow(message, length)};
    }

    // Every log file the driver wrote.
    std::string AllLogs() const
    {
        std::string text;
        const std::string folder = m_configuration->Folder();
        DIR* dir = opendir(folder.c_str());
        // A folder that cannot be opened skips the loop and gives an empty text. The test still
        // fails then, because it also demands the masked PWD in the logs, so missing logs cannot
        // pass for logs without a password.
        while (dir != nullptr)
        {
            dirent* entry = readdir(dir);
            if (entry == nullptr)
            {
                break;
            }
            const std::string name = entry->d_name;
            // Needs at least one character before the ending: "a.log" is read, while ".log", "."
            // and ".." are passed over.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".log") == 0)
            {
                std::ifstream in(folder + "/" + name);
                std::stringstream content;
                // Inserting an empty file sets the fail bit of the stream. The stream is made anew
                // for each file, so this yields an empty text and does not affect the next file.
                content << in.rdbuf();
                text += content.str();
            }
        }
        if (dir != nullptr)
        {
            closedir(dir);
        }
        return text;
    }

    static ZevoTest::TestCertificates* s_certificates;
    ZevoTest::ZevoTestServer m_server;
    // Has to outlive the connect, since AllLogs reads the log files from its folder.
    std::unique_ptr<TestDriverConfiguration> m_configuration;
    SQLHENV m_environment = nullptr;
    SQLHDBC m_connection = nullptr;
};

ZevoTest::TestCertificates* SecureTransportDriverManagerTest::s_certificates = nullptr;
} // namespace

TEST_P(SecureTransportDriverManagerTest, ConnectsOrReportsTheRefusal)
{
    const TransportCase& c = GetParam();
    // A copy, because the parameter is const and the path of ca.pem is known only once the suite
    // has made its certificates, after the table was built.
    std::string settings = c.m_settings;
    const std::string marker = "@ca.pem";
    if (settings.find(marker) != std::string::npos)
    {
        // Replaces the first marker only, and a row holds at most one. The rows without TLS hold
        // none and connect with their settings unchanged.
        settings.replace(settings.find(marker), marker.size(), s_certificates->Path("ca.pem"));
    }
    const SQLRETURN result = Connect(settings);
    // Read before any other call on the connection, as the next ODBC call on a handle discards its
    // diagnostics.
    const std::pair<std::string, std::string> diagnostic = FirstDiagnostic();
    if (*c.m_error)
    {
        EXPECT_EQ(SQL_ERROR, result);
        EXPECT_EQ(c.m_state, diagnostic.first);
        EXPECT_NE(std::string::npos, diagnostic.second.find(c.m_error)) << diagnostic.second;
        // Covers the wrong passwords too: they are PASSWORD followed by "-wrong", so a message
        // that quoted one would contain PASSWORD.
        EXPECT_EQ(std::string::npos, diagnostic.second.find(PASSWORD)) << diagnostic.second;
    }
    else
    {
        // SQL_SUCCESS_WITH_INFO passes as well; the diagnostic is printed only when the connect
        // failed.
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << diagnostic.first << " " << diagnostic.second;
        // A successful return code alone would not show that this server was reached, so its
        // records must hold an OpenSession request.
        bool sessionOpened = false;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            sessionOpened = sessionOpened || request.m_method == "OpenSession";
        }
        EXPECT_TRUE(sessionOpened);
        EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection));
    }
    // Collected after both outcomes, and after the disconnect of a successful case, so what the
    // driver logs while closing is searched too.
    const std::string logs = AllLogs();
    // The settings were logged at the debug level, the password masked.
    EXPECT_NE(std::string::npos, logs.find("PWD=****")) << logs.substr(0, 2000);
    EXPECT_EQ(std::string::npos, logs.find(PASSWORD)) << "a password reached a log";
}

// Most refused rows repeat an accepted one with a single change, so the refusal can be put down to
// it: SaslPlainWrongPassword alters only the password of SaslPlain, and TlsAnotherHostName only
// the certificate and key of TlsSaslPlain. A new refused row should keep to this.
INSTANTIATE_TEST_SUITE_P(
    Transports, SecureTransportDriverManagerTest,
    ::testing::Values(
        TransportCase{"SaslPlain",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD},
                      std::string("AuthMech=3;UID=ann;PWD=") + PASSWORD,
                      ""},
        TransportCase{"SaslPlainWrongPassword",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD},
                      std::string("AuthMech=3;UID=ann;PWD=") + PASSWORD + "-wrong",
                      "sasl Peer indicated failure: Error validating the login",
                      "28000"},
        TransportCase{"TlsSaslPlain",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD, "--tls-cert",
                       "@right.pem", "--tls-key", "@right.key"},
                      std::string("AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      ""},
        TransportCase{"TlsAnotherHostName",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD, "--tls-cert",
                       "@other.pem", "--tls-key", "@other.key"},
                      std::string("AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      "does not name the host localhost",
                      "08001"},
        TransportCase{"TlsCommonNameBesideAnotherDnsName",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD, "--tls-cert",
                       "@cnhost.pem", "--tls-key", "@cnhost.key"},
                      std::string("AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      "does not name the host localhost (it names DNS:other.example, CN=localhost)",
                      "08001"},
        TransportCase{"TlsOnlyOtherIpAddresses",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD, "--tls-cert",
                       "@iponly.pem", "--tls-key", "@iponly.key"},
                      std::string("AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      "does not name the host localhost (it names IP:127.0.0.2, IP:::2)",
                      "08001"},
        // Named in part, the fix after the names kept within what a record holds.
        TransportCase{"TlsFortyOtherNames",
                      {"--transport", "sasl", "--user", std::string("ann:") + PASSWORD, "--tls-cert",
                       "@many.pem", "--tls-key", "@many.key"},
                      std::string("AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      " more); connect with a name it carries, or set CAIssuedCertNamesMismatch=1",
                      "08001"},
        TransportCase{"HttpsBareWildcard",
                      {"--transport", "http", "--http-path", "/zevo2/cli", "--user",
                       std::string("ann:") + PASSWORD, "--tls-cert", "@star.pem", "--tls-key", "@star.key"},
                      std::string("AuthMech=8;HTTPPath=cli;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      "does not name the host localhost (it names DNS:*, CN=star.example)",
                      "08001"},
        TransportCase{"Https",
                      {"--transport", "http", "--http-path", "/zevo2/cli", "--user",
                       std::string("ann:") + PASSWORD, "--tls-cert", "@right.pem", "--tls-key", "@right.key"},
                      std::string("AuthMech=8;HTTPPath=cli;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD,
                      ""},
        TransportCase{"HttpsWrongPassword",
                      {"--transport", "http", "--http-path", "/zevo2/cli", "--user",
                       std::string("ann:") + PASSWORD, "--tls-cert", "@right.pem", "--tls-key", "@right.key"},
                      std::string("AuthMech=8;HTTPPath=cli;UID=ann;TrustedCerts=@ca.pem;PWD=") + PASSWORD +
                          "-wrong",
                      "Bad Status: HTTP/1.1 401 Unauthorized",
                      "28000"}),
    [](const ::testing::TestParamInfo<TransportCase>& in_info) { return std::string(in_info.param.m_name); });
