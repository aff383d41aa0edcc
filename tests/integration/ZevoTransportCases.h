// The transports of the test ZevoServer2 that a connect can take (binary, SASL, TLS, HTTP,
// HTTPS), for tests that try one exchange on each: the server's options and the keywords that
// connect over it, "@name" standing for a file of the test certificates.
#ifndef ZEVO_TESTS_INTEGRATION_ZEVOTRANSPORTCASES_H
#define ZEVO_TESTS_INTEGRATION_ZEVOTRANSPORTCASES_H

#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/TestCertificates.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ZevoDriverManager
{
// The password of the user "ann" on the transports that log in.
inline const std::string TRANSPORT_PASSWORD = "Trickle-Pw";

struct Transport
{
    const char* m_name;
    std::vector<std::string> m_server; // certificate files as "@" + name
    std::string m_settings;            // "@ca.pem" is the CA file
};

inline void PrintTo(const Transport& in_transport, std::ostream* out_stream)
{
    *out_stream << in_transport.m_name;
}

inline const Transport BINARY{"Binary", {}, "AuthMech=0;"};
inline const Transport SASL{"Sasl",
                            {"--transport", "sasl", "--user", "ann:" + TRANSPORT_PASSWORD},
                            "AuthMech=3;UID=ann;PWD=" + TRANSPORT_PASSWORD + ";"};
inline const Transport TLS{"Tls",
                           {"--transport", "sasl", "--user", "ann:" + TRANSPORT_PASSWORD, "--tls-cert",
                            "@right.pem", "--tls-key", "@right.key"},
                           "AuthMech=4;UID=ann;TrustedCerts=@ca.pem;PWD=" + TRANSPORT_PASSWORD + ";"};
inline const Transport HTTP{
    "Http", {"--transport", "http", "--http-path", "/cli"}, "AuthMech=7;HTTPPath=cli;"};
inline const Transport HTTPS{
    "Https",
    {"--transport", "http", "--http-path", "/zevo2/cli", "--user", "ann:" + TRANSPORT_PASSWORD, "--tls-cert",
     "@right.pem", "--tls-key", "@right.key"},
    "AuthMech=8;HTTPPath=cli;UID=ann;TrustedCerts=@ca.pem;PWD=" + TRANSPORT_PASSWORD + ";"};

// Each transport with what its first bytes are (what a fault on the connection's first exchange
// meets).
inline const std::pair<Transport, const char*> ZEVO_SERVER2_TRANSPORTS[] = {{BINARY, "FirstReply"},
                                                                            {SASL, "SaslNegotiation"},
                                                                            {TLS, "TlsHandshake"},
                                                                            {HTTP, "HttpHead"},
                                                                            {HTTPS, "TlsHandshake"}};

// The server's options with the certificate files named (in_certificates may be null for a
// transport without TLS).
inline std::vector<std::string> ServerArgumentsOf(const Transport& in_transport,
                                                  const ZevoTest::TestCertificates* in_certificates)
{
    std::vector<std::string> arguments;
    for (const std::string& argument : in_transport.m_server)
    {
        arguments.push_back(argument[0] == '@' ? in_certificates->Path(argument.substr(1)) : argument);
    }
    return arguments;
}

// The connection string over the transport to the server on in_port, in_settings before the
// transport's own keywords (the first of a repeated key is the one that holds); the certificate
// names localhost.
inline std::string ConnectionStringOver(const Transport& in_transport, int in_serverType, int in_port,
                                        const std::string& in_settings,
                                        const ZevoTest::TestCertificates* in_certificates)
{
    std::string settings = in_settings + in_transport.m_settings;
    const std::string marker = "@ca.pem";
    const size_t at = settings.find(marker);
    if (at != std::string::npos)
    {
        settings.replace(at, marker.size(), in_certificates->Path("ca.pem"));
    }
    return "DRIVER={Zevo};ZevoServerType=" + std::to_string(in_serverType) +
           ";Host=localhost;Port=" + std::to_string(in_port) + ";" + settings;
}

// The fixture of a table of cases each run on one server type and transport (Case has
// m_serverType and m_transport): the server started over the case's transport, the test
// certificates made once for the suite.
template <typename Case>
class TransportCaseFixture : public ZevoDriverManagerFixture, public ::testing::WithParamInterface<Case>
{
protected:
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }

    static void TearDownTestSuite()
    {
        delete s_certificates;
        s_certificates = nullptr;
    }

    int ServerType() const override { return this->GetParam().m_serverType; }

    std::vector<std::string> ServerArguments() const override
    {
        return ServerArgumentsOf(this->GetParam().m_transport, s_certificates);
    }

    static inline ZevoTest::TestCertificates* s_certificates = nullptr;
};
} // namespace ZevoDriverManager

#endif
