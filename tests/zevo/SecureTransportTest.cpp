// Connections over each secure transport against the test ZevoServer2 speaking the server side:
// SASL PLAIN, TLS with certificate checks, HTTP and HTTPS with Basic credentials, and Kerberos
// through GSSAPI against a KDC of the test's own. A statement runs over each.
#include "DravoConnectionFixture.h"
#include "KerberosRealm.h"
#include "TestCertificates.h"
#include "ZevoTestEnvironment.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Rows/DravoRowSetBuffer.h"
#include "zevo/ZevoClient/Runner/IDravoZevoClient.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoStatement;
using Korva::Dravo::IDravoZevoClient;
using ::testing::HasSubstr;

namespace
{
const char* const QUERY = "select id, name from sample";
const char* const USER = "ann";
const char* const PASSWORD = "s3cret-Pw";
// Base64 of "ann:s3cret-Pw".
const char* const BASIC_CREDENTIALS = "Basic YW5uOnMzY3JldC1Qdw==";

std::string StringField(const ZevoTest::RecordedRequest& in_request, const char* in_name)
{
    const rapidjson::Value& fields = in_request.Fields();
    return fields.IsObject() && fields.HasMember(in_name) && fields[in_name].IsString()
               ? fields[in_name].GetString()
               : std::string();
}

// The records of one kind (a transport event or a Thrift method), in order.
std::vector<ZevoTest::RecordedRequest> RecordsOf(const ZevoTest::ZevoTestServer& in_server,
                                                 const std::string& in_method)
{
    std::vector<ZevoTest::RecordedRequest> found;
    for (const ZevoTest::RecordedRequest& request : in_server.Records())
    {
        if (request.m_method == in_method)
        {
            found.push_back(request);
        }
    }
    return found;
}

// How often in_part occurs in in_text.
size_t Occurrences(const std::string& in_text, const std::string& in_part)
{
    size_t count = 0;
    for (size_t at = in_text.find(in_part); at != std::string::npos; at = in_text.find(in_part, at + 1))
    {
        ++count;
    }
    return count;
}

// Every TCP connection that carried a Thrift call, and every one that carried a transport event
// of in_event.
std::pair<std::set<int>, std::set<int>> ConnectionsWith(const ZevoTest::ZevoTestServer& in_server,
                                                        const std::string& in_event)
{
    std::set<int> calls;
    std::set<int> events;
    for (const ZevoTest::RecordedRequest& request : in_server.Records())
    {
        (request.m_method == in_event ? events : calls).insert(request.m_connection);
    }
    return {calls, events};
}
} // namespace

// A connection over one transport: the server's options and the connection's settings.
class SecureTransportFixture : public DravoConnectionFixture
{
protected:
    std::vector<std::string> ServerArguments() const override { return m_serverArguments; }

    void TearDown() override
    {
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    // Runs in_query on a statement of its own and reads its first block; the rows read.
    korva_int32 RunQuery(const char* in_query = QUERY)
    {
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        IDravoZevoClient* client = m_statement->GetClient();
        client->SetQuery(in_query);
        client->ExecuteAtMostOnce();
        Korva::Dravo::DravoRowSetBuffer buffer;
        client->FetchNRows(buffer, 10);
        buffer.ThrowFailure();
        return buffer.m_numRows;
    }

    // A reply of some 200 KB: many read buffers, frames and security-layer blocks long.
    void RunLargeQuery()
    {
        EXPECT_EQ(RunQuery("select hex(randomblob(50000)) as a, hex(randomblob(50000)) as b"), 1);
    }

    // The connect error's message text; empty when the connect succeeded.
    std::string ConnectError(const Settings& in_settings)
    {
        try
        {
            m_connection->Connect(Request(in_settings));
        }
        catch (const Korva::Support::ErrorException& e)
        {
            // A connection that could not be made, or a login the server refused.
            EXPECT_TRUE(e.GetStateKey() == Korva::Support::DIAG_08001 ||
                        e.GetStateKey() == Korva::Support::DIAG_28000)
                << MessageText(e);
            return MessageText(e);
        }
        return std::string();
    }

    std::vector<std::string> m_serverArguments;
    std::unique_ptr<DravoStatement> m_statement;
};

// SASL PLAIN over TCP ----------------------------------------------------------------------------

namespace
{
struct PlainCase
{
    const char* m_name;
    const char* m_authMech;
    const char* m_uid;
    const char* m_pwd;
    // The user the server must see; empty when the login must be refused.
    const char* m_authenticatedUser;
};
} // namespace

class SaslPlainTest : public SecureTransportFixture, public ::testing::WithParamInterface<PlainCase>
{
protected:
    SaslPlainTest()
    {
        m_serverArguments = {"--transport", "sasl",           "--user", std::string(USER) + ":" + PASSWORD,
                             "--user",      "guest:anonymous"};
    }
};

TEST_P(SaslPlainTest, LogsInAndRunsAStatementOrIsRefused)
{
    const PlainCase& c = GetParam();
    Settings settings = {{"AuthMech", c.m_authMech}, {"UID", c.m_uid}};
    if (*c.m_pwd)
    {
        settings.push_back({"PWD", c.m_pwd});
    }
    const std::string error = ConnectError(settings);
    const std::vector<ZevoTest::RecordedRequest> negotiations = RecordsOf(m_server, "SaslNegotiation");
    ASSERT_FALSE(negotiations.empty());
    if (*c.m_authenticatedUser)
    {
        ASSERT_EQ(error, "");
        EXPECT_EQ(RunQuery(), 2);
        RunLargeQuery();
        // Every TCP connection that carried a call negotiated first: the connection's client, the
        // server detection's and the statement's.
        const std::pair<std::set<int>, std::set<int>> connections =
            ConnectionsWith(m_server, "SaslNegotiation");
        EXPECT_GE(connections.first.size(), 2u);
        EXPECT_EQ(connections.first, connections.second);
        for (const ZevoTest::RecordedRequest& negotiation : RecordsOf(m_server, "SaslNegotiation"))
        {
            EXPECT_EQ(StringField(negotiation, "mechanism"), "PLAIN");
            EXPECT_EQ(StringField(negotiation, "user"), c.m_authenticatedUser);
            EXPECT_EQ(StringField(negotiation, "authzid"), "");
        }
    }
    else
    {
        EXPECT_THAT(error, HasSubstr("sasl Peer indicated failure: Error validating the login"));
        EXPECT_EQ(StringField(negotiations.front(), "refused"), "Error validating the login");
        EXPECT_TRUE(RecordsOf(m_server, "OpenSession").empty());
        EXPECT_FALSE(m_connection->IsConnected());
    }
    // Neither the right nor a wrong password reaches a log.
    const std::string logs = ZevoTest::AllLogText();
    EXPECT_EQ(logs.find(PASSWORD), std::string::npos);
    EXPECT_EQ(logs.find("Wrong-Pw"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Logins, SaslPlainTest,
                         ::testing::Values(PlainCase{"UserNameAndPassword", "3", USER, PASSWORD, USER},
                                           PlainCase{"UserNameOnlySendsThePlaceholder", "2", "guest", "",
                                                     "guest"},
                                           PlainCase{"WrongPasswordIsRefused", "3", USER, "Wrong-Pw", ""},
                                           PlainCase{"UnknownUserIsRefused", "3", "mallory", PASSWORD, ""}),
                         [](const ::testing::TestParamInfo<PlainCase>& in_info)
                         { return std::string(in_info.param.m_name); });

// TLS under SASL PLAIN (AuthMech 4) ----------------------------------------------------------------

namespace
{
struct TlsCase
{
    const char* m_name;
    const char* m_certificate;
    const char* m_host;
    const char* m_namesMismatch;
    const char* m_allowSelfSigned;
    // Empty when the connection must succeed, else a text its error must contain.
    const char* m_error;
    // The setting a WARN line must name for letting the certificate through; empty for none.
    const char* m_relaxedBy;
};
} // namespace

class TlsSaslTest : public SecureTransportFixture, public ::testing::WithParamInterface<TlsCase>
{
protected:
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }

    static void TearDownTestSuite()
    {
        delete s_certificates;
        s_certificates = nullptr;
    }

    TlsSaslTest()
    {
        const std::string name = GetParam().m_certificate;
        m_serverArguments = {"--transport", "sasl",
                             "--user",      std::string(USER) + ":" + PASSWORD,
                             "--tls-cert",  s_certificates->Path(name + ".pem"),
                             "--tls-key",   s_certificates->Path(name + ".key")};
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
        SecureTransportFixture::SetUp();
    }

    static ZevoTest::TestCertificates* s_certificates;
};

ZevoTest::TestCertificates* TlsSaslTest::s_certificates = nullptr;

TEST_P(TlsSaslTest, ChecksTheServerCertificateThenLogsIn)
{
    const TlsCase& c = GetParam();
    const size_t relaxationsBefore = Occurrences(ZevoTest::AllLogText(), " is set.");
    const std::string error = ConnectError({{"AuthMech", "4"},
                                            {"Host", c.m_host},
                                            {"UID", USER},
                                            {"PWD", PASSWORD},
                                            {"TrustedCerts", s_certificates->Path("ca.pem")},
                                            {"CAIssuedCertNamesMismatch", c.m_namesMismatch},
                                            {"AllowSelfSignedServerCert", c.m_allowSelfSigned}});
    if (*c.m_error)
    {
        EXPECT_THAT(error, HasSubstr(c.m_error));
        EXPECT_TRUE(RecordsOf(m_server, "SaslNegotiation").empty())
            << "credentials went to an unchecked peer";
        return;
    }
    ASSERT_EQ(error, "");
    EXPECT_EQ(RunQuery(), 2);
    RunLargeQuery();
    const std::pair<std::set<int>, std::set<int>> connections = ConnectionsWith(m_server, "SaslNegotiation");
    EXPECT_EQ(connections.first, connections.second);
    // Each TLS socket of the connection logs the relaxation that let its certificate through.
    const std::string logs = ZevoTest::AllLogText();
    const size_t relaxations = Occurrences(logs, " is set.") - relaxationsBefore;
    if (*c.m_relaxedBy)
    {
        EXPECT_EQ(relaxations, connections.first.size());
        EXPECT_NE(logs.find(std::string("because ") + c.m_relaxedBy + " is set"), std::string::npos);
    }
    else
    {
        EXPECT_EQ(relaxations, 0u) << "a relaxation was logged";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, TlsSaslTest,
    ::testing::Values(
        TlsCase{"CaSignedForTheHost", "right", "localhost", "0", "0", "", ""},
        TlsCase{"CaSignedForTheAddress", "right", "127.0.0.1", "0", "0", "", ""},
        TlsCase{"AnotherHostNameIsRefused", "other", "localhost", "0", "0",
                "does not name the host localhost", ""},
        TlsCase{"AnotherHostNameWhenMismatchIsAllowed", "other", "localhost", "1", "0", "",
                "CAIssuedCertNamesMismatch"},
        TlsCase{"SelfSignedIsRefused", "self", "localhost", "0", "0", "self-signed and not trusted", ""},
        TlsCase{"SelfSignedWhenAllowed", "self", "localhost", "0", "1", "", "AllowSelfSignedServerCert"}),
    [](const ::testing::TestParamInfo<TlsCase>& in_info) { return std::string(in_info.param.m_name); });

// HTTP and HTTPS (AuthMech 7 and 8) -------------------------------------------------------------

namespace
{
struct HttpCase
{
    const char* m_name;
    const char* m_authMech;
    // The path the server serves, as the connection must build it from "cliservice".
    const char* m_serverPath;
    bool m_tls;
    // The mechanism's name as the connection's settings log shows it.
    const char* m_displayName;
};
} // namespace

class HttpTransportTest : public SecureTransportFixture, public ::testing::WithParamInterface<HttpCase>
{
protected:
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }

    static void TearDownTestSuite()
    {
        delete s_certificates;
        s_certificates = nullptr;
    }

    HttpTransportTest()
    {
        const HttpCase& c = GetParam();
        m_serverArguments = {"--transport", "http", "--http-path", c.m_serverPath};
        if (c.m_tls)
        {
            // Only the HTTPS server checks credentials: plain HTTP must send none.
            m_serverArguments.insert(m_serverArguments.end(),
                                     {"--user", std::string(USER) + ":" + PASSWORD, "--tls-cert",
                                      s_certificates->Path("right.pem"), "--tls-key",
                                      s_certificates->Path("right.key")});
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
        SecureTransportFixture::SetUp();
    }

    Settings HttpSettings(const char* in_password) const
    {
        return {{"AuthMech", GetParam().m_authMech},
                {"Host", "localhost"},
                {"HTTPPath", "cliservice"},
                {"UID", USER},
                {"PWD", in_password},
                {"TrustedCerts", s_certificates->Path("ca.pem")},
                // The emulator and the service always execute asynchronously: poll without waiting.
                {"AsyncExecPollInterval", "1"}};
    }

    static ZevoTest::TestCertificates* s_certificates;
};

ZevoTest::TestCertificates* HttpTransportTest::s_certificates = nullptr;

TEST_P(HttpTransportTest, EveryPostCarriesThePathTheHostAndTheCredentials)
{
    const HttpCase& c = GetParam();
    ASSERT_EQ(ConnectError(HttpSettings(PASSWORD)), "");
    EXPECT_EQ(RunQuery(), 2);

    const std::vector<ZevoTest::RecordedRequest> posts = RecordsOf(m_server, "HttpRequest");
    ASSERT_GE(posts.size(), 5u);
    EXPECT_EQ(posts.size(), m_server.Records().size() - posts.size()) << "one POST per Thrift call";
    for (const ZevoTest::RecordedRequest& post : posts)
    {
        EXPECT_EQ(StringField(post, "request_line"), std::string("POST ") + c.m_serverPath + " HTTP/1.1");
        const rapidjson::Value& headers = post.Fields()["headers"];
        // A port other than the scheme's own stays in the Host header.
        EXPECT_EQ(std::string(headers["host"].GetString()), "localhost:" + std::to_string(m_server.Port()));
        EXPECT_EQ(std::string(headers["content-type"].GetString()), "application/x-thrift");
        if (c.m_tls)
        {
            ASSERT_TRUE(headers.HasMember("authorization"));
            EXPECT_EQ(std::string(headers["authorization"].GetString()), BASIC_CREDENTIALS);
        }
        else
        {
            EXPECT_FALSE(headers.HasMember("authorization")) << "credentials sent in the clear";
        }
    }
    const std::string logs = ZevoTest::AllLogText();
    EXPECT_EQ(logs.find(PASSWORD), std::string::npos);
    EXPECT_EQ(logs.find(BASIC_CREDENTIALS + 6), std::string::npos);
    EXPECT_NE(logs.find(std::string("Authentication Mechanism: ") + GetParam().m_displayName),
              std::string::npos);
}

TEST_P(HttpTransportTest, ChunkedRepliesAreJoined)
{
    m_server.WriteScript(R"({"http_chunked": true})");
    ASSERT_EQ(ConnectError(HttpSettings(PASSWORD)), "");
    EXPECT_EQ(RunQuery(), 2);
    RunLargeQuery();
}

// Plain HTTP sends no credentials at all, so a wrong password changes nothing there.
TEST_P(HttpTransportTest, WrongPasswordIsRefusedWithTheWholeStatusLine)
{
    const std::string error = ConnectError(HttpSettings("Wrong-Pw"));
    if (!GetParam().m_tls)
    {
        EXPECT_EQ(error, "");
        return;
    }
    EXPECT_THAT(error, HasSubstr("Bad Status: HTTP/1.1 401 Unauthorized"));
    EXPECT_TRUE(RecordsOf(m_server, "OpenSession").empty());
}

TEST_P(HttpTransportTest, NewConnectionAfterTheRequestCount)
{
    ASSERT_EQ(ConnectError(HttpSettings(PASSWORD)), "");
    m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    IDravoZevoClient* client = m_statement->GetClient();
    m_server.ClearRecords();
    std::vector<int> connections;
    // Bounded: each statement is a few requests, and the stack is replaced after 446 of them.
    for (int i = 0; i < 400; ++i)
    {
        client->SetQuery("use `default`");
        client->ExecuteAtMostOnce();
        if (i % 20 != 19)
        {
            continue;
        }
        // The statement's own connections: those its statements went over (a tidy-up of the
        // connect may still send its cancel and close over a connection of its own).
        std::set<int> seen;
        for (const ZevoTest::RecordedRequest& request : RecordsOf(m_server, "ExecuteStatement"))
        {
            seen.insert(request.m_connection);
        }
        if (seen.size() > 1)
        {
            connections.assign(seen.begin(), seen.end());
            break;
        }
    }
    ASSERT_EQ(connections.size(), 2u) << "the stack was never replaced";
    std::map<int, int> perConnection;
    for (const ZevoTest::RecordedRequest& request : RecordsOf(m_server, "HttpRequest"))
    {
        ++perConnection[request.m_connection];
    }
    EXPECT_EQ(perConnection[connections.front()], 446);
    EXPECT_GE(perConnection[connections.back()], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Transports, HttpTransportTest,
    ::testing::Values(HttpCase{"Http", "7", "/cliservice", false, "HTTP"},
                      HttpCase{"Https", "8", "/zevo2/cliservice", true, "HTTPS"},
                      HttpCase{"HostedZevoEmulator", "5", "/cliservice", false, "Hosted Zevo Emulator"},
                      HttpCase{"HostedZevoService", "6", "/zevo2/cliservice", true, "Hosted Zevo Service"}),
    [](const ::testing::TestParamInfo<HttpCase>& in_info) { return std::string(in_info.param.m_name); });

// Kerberos through SASL GSSAPI (AuthMech 1) ----------------------------------------------------------

namespace
{
struct KerberosCase
{
    const char* m_name;
    // Security layers the server offers: 1 none, 2 integrity, 4 confidentiality.
    const char* m_layers;
    const char* m_serviceName;
    bool m_withTicket;
    // The layer the client must choose; 0 when the login must fail.
    int m_chosenLayer;
    // What the error must say when the login fails.
    const char* m_error;
};
} // namespace

class KerberosTest : public SecureTransportFixture, public ::testing::WithParamInterface<KerberosCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_realm = new ZevoTest::KerberosRealm();
        if (!s_realm->Start(s_why))
        {
            s_realm->Stop();
        }
        else
        {
            s_why.clear();
        }
    }

    static void TearDownTestSuite()
    {
        delete s_realm;
        s_realm = nullptr;
    }

    KerberosTest()
    {
        m_serverArguments = {
            "--transport",       "sasl",     "--sasl-mechanism",      "GSSAPI", "--gss-layers",
            GetParam().m_layers, "--keytab", s_realm->ServiceKeytab()};
    }

    void SetUp() override
    {
        if (!s_why.empty())
        {
            GTEST_SKIP() << "no local KDC, Kerberos not tested: " << s_why;
        }
        SecureTransportFixture::SetUp();
    }

    static ZevoTest::KerberosRealm* s_realm;
    static std::string s_why;
};

ZevoTest::KerberosRealm* KerberosTest::s_realm = nullptr;
std::string KerberosTest::s_why;

TEST_P(KerberosTest, AuthenticatesWithTheTicketAndRunsAStatement)
{
    const KerberosCase& c = GetParam();
    const std::string cache = getenv("KRB5CCNAME");
    if (!c.m_withTicket)
    {
        setenv("KRB5CCNAME", (cache + ".absent").c_str(), 1);
    }
    const std::string error = ConnectError({{"AuthMech", "1"},
                                            {"Host", ZevoTest::KerberosRealm::HOST},
                                            {"KrbHostFQDN", ZevoTest::KerberosRealm::HOST},
                                            {"KrbServiceName", c.m_serviceName},
                                            {"KrbRealm", ZevoTest::KerberosRealm::REALM}});
    setenv("KRB5CCNAME", cache.c_str(), 1);
    if (c.m_chosenLayer == 0)
    {
        EXPECT_THAT(error, HasSubstr("GSSAPI Error: "));
        EXPECT_THAT(error, HasSubstr(c.m_error));
        if (!c.m_withTicket)
        {
            // The user is told how to get a ticket.
            EXPECT_THAT(error, HasSubstr("kinit"));
        }
        EXPECT_TRUE(RecordsOf(m_server, "OpenSession").empty());
        return;
    }
    ASSERT_EQ(error, "");
    EXPECT_EQ(RunQuery(), 2);
    RunLargeQuery();
    const std::pair<std::set<int>, std::set<int>> connections = ConnectionsWith(m_server, "SaslNegotiation");
    EXPECT_EQ(connections.first, connections.second);
    for (const ZevoTest::RecordedRequest& negotiation : RecordsOf(m_server, "SaslNegotiation"))
    {
        EXPECT_EQ(StringField(negotiation, "mechanism"), "GSSAPI");
        EXPECT_EQ(StringField(negotiation, "user"),
                  std::string(ZevoTest::KerberosRealm::CLIENT) + "@" + ZevoTest::KerberosRealm::REALM);
        EXPECT_EQ(negotiation.Fields()["layer"].GetInt(), c.m_chosenLayer);
        // The client acts as the ticket's principal, never as another identity.
        EXPECT_EQ(StringField(negotiation, "authzid"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, KerberosTest,
                         ::testing::Values(KerberosCase{"NoSecurityLayer", "1", "zevo", true, 1, ""},
                                           KerberosCase{"Integrity", "3", "zevo", true, 2, ""},
                                           KerberosCase{"ConfidentialityWhenOffered", "7", "zevo", true, 4,
                                                        ""},
                                           KerberosCase{"UnknownServicePrincipalFails", "7", "nosuchservice",
                                                        true, 0, "not found in Kerberos database"},
                                           KerberosCase{"NoTicketFails", "7", "zevo", false, 0,
                                                        "No Kerberos credentials available"}),
                         [](const ::testing::TestParamInfo<KerberosCase>& in_info)
                         { return std::string(in_info.param.m_name); });
} // namespace ZEVO_UNITY_ID
