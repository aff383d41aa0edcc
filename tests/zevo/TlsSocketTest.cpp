// TLS sockets against a local TLS server with certificates made by the test: chain and name checks
// per authentication mechanism, and the settings that relax them for one socket.
#include "zevo/Core/DravoSettings.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSSLAccessManager.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocketFactory.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoTSSLSocketFactory;

namespace
{

// The certificates: a test CA, server certificates it signed (for this host by DNS and IP name,
// for another name, by common name only) and a self-signed one.
class Certificates
{
public:
    Certificates()
    {
        m_folder = std::filesystem::temp_directory_path() / ("zevo-tls-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        const std::string dir = m_folder.string();
        const std::string script =
            "set -e; cd '" + dir +
            "'; "
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Zevo "
            "Test CA' "
            "2>/dev/null; "
            "issue() { openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout $1.key -out $1.csr -subj \"$2\" "
            "2>/dev/null; "
            "  if [ -n \"$3\" ]; then printf 'subjectAltName=%s\\n' \"$3\" > $1.ext; else : > $1.ext; fi; "
            "  openssl x509 -req -in $1.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out $1.pem -days 2 "
            "  -extfile $1.ext 2>/dev/null; }; "
            "issue right '/CN=ignored.example' 'DNS:localhost,IP:127.0.0.1'; "
            "issue other '/CN=other.example' 'DNS:other.example'; "
            "issue cnonly '/CN=LOCALHOST' ''; "
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout self.key -out self.pem -days 2 -subj "
            "'/CN=localhost' "
            "2>/dev/null";
        m_ok = 0 == std::system(("bash -c \"" + Escape(script) + "\"").c_str());
    }

    ~Certificates() { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& in_name) const { return (m_folder / in_name).string(); }

    bool m_ok = false;

private:
    static std::string Escape(const std::string& in_text)
    {
        std::string out;
        for (char c : in_text)
        {
            if ('"' == c || '\\' == c || '$' == c)
            {
                out += '\\';
            }
            out += c;
        }
        return out;
    }

    std::filesystem::path m_folder;
};

// A TLS server for one connection on a free loopback port, presenting the named certificate.
class OneShotTlsServer
{
public:
    OneShotTlsServer(const Certificates& in_certificates, const std::string& in_name)
    {
        m_context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_chain_file(m_context, in_certificates.Path(in_name + ".pem").c_str());
        SSL_CTX_use_PrivateKey_file(m_context, in_certificates.Path(in_name + ".key").c_str(),
                                    SSL_FILETYPE_PEM);
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 1);
        m_thread = std::thread([this] { Serve(); });
    }

    ~OneShotTlsServer()
    {
        shutdown(m_listener, SHUT_RDWR);
        close(m_listener);
        m_thread.join();
        SSL_CTX_free(m_context);
    }

    int Port() const { return m_port; }

private:
    void Serve()
    {
        const int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
        {
            return;
        }
        SSL* ssl = SSL_new(m_context);
        SSL_set_fd(ssl, connection);
        if (SSL_accept(ssl) > 0)
        {
            char byte;
            if (SSL_read(ssl, &byte, 1) == 1)
            {
                SSL_write(ssl, &byte, 1);
            }
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(connection);
    }

    SSL_CTX* m_context;
    int m_listener;
    int m_port = 0;
    std::thread m_thread;
};

struct TlsCase
{
    const char* m_name;
    const char* m_certificate;
    const char* m_host;
    korva_uint32 m_authMech;
    bool m_allowSelfSigned;
    bool m_namesMismatch;
    // Empty when the exchange must succeed, else a text the error must contain.
    const char* m_error;
};

class TlsSocketTest : public ::testing::TestWithParam<TlsCase>
{
protected:
    static void SetUpTestSuite()
    {
        // The local server may write to a client that has already given up on its certificate.
        signal(SIGPIPE, SIG_IGN);
        s_certificates = new Certificates();
    }
    static void TearDownTestSuite()
    {
        delete s_certificates;
        s_certificates = nullptr;
    }

    static Certificates* s_certificates;
};

Certificates* TlsSocketTest::s_certificates = nullptr;

} // namespace

TEST_P(TlsSocketTest, ChecksTheChainAndTheNameAsTheSettingsSay)
{
    ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
    const TlsCase& c = GetParam();
    OneShotTlsServer server(*s_certificates, c.m_certificate);
    DravoSettings settings;
    settings.m_trustedCerts = s_certificates->Path("ca.pem");
    settings.m_authMech = c.m_authMech;
    settings.m_allowSelfSignedServerCert = c.m_allowSelfSigned;
    settings.m_caIssuedCertNamesMismatch = c.m_namesMismatch;
    std::string error;
    {
        DravoTSSLSocketFactory factory(settings);
        EXPECT_EQ(1u, DravoTSSLSocketFactory::RegisteredCount());
        std::shared_ptr<apache::thrift::transport::TSSLSocket> socket =
            factory.createSocket(c.m_host, server.Port());
        try
        {
            socket->open();
            const uint8_t byte = 'z';
            socket->write(&byte, 1);
            socket->flush();
            uint8_t echoed = 0;
            socket->readAll(&echoed, 1);
            EXPECT_EQ('z', echoed);
            socket->close();
        }
        catch (const apache::thrift::transport::TTransportException& e)
        {
            error = e.what();
            socket->close();
        }
    }
    EXPECT_EQ(0u, DravoTSSLSocketFactory::RegisteredCount());
    if (std::string(c.m_error).empty())
    {
        EXPECT_EQ("", error);
    }
    else
    {
        EXPECT_NE(std::string::npos, error.find(c.m_error)) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, TlsSocketTest,
    ::testing::Values(
        TlsCase{"CaSignedByDnsName", "right", "localhost", 8, false, false, ""},
        TlsCase{"CaSignedByIpAddress", "right", "127.0.0.1", 8, false, false, ""},
        TlsCase{"CommonNameOnlyInAnotherCase", "cnonly", "localhost", 8, false, false, ""},
        TlsCase{"OtherNameRefusedForHttps", "other", "localhost", 8, false, true,
                "authorize: cannot authorize peer"},
        TlsCase{"OtherNameRefusedForSsl", "other", "localhost", 4, false, false,
                "authorize: cannot authorize peer"},
        TlsCase{"OtherNameAcceptedWhenMismatchAllowed", "other", "localhost", 4, false, true, ""},
        TlsCase{"SelfSignedRefused", "self", "localhost", 4, false, false, "certificate verify failed"},
        TlsCase{"SelfSignedAcceptedWhenAllowed", "self", "localhost", 4, true, false, ""},
        TlsCase{"SelfSignedRefusedForHttpsEvenWhenAllowed", "self", "localhost", 8, true, false,
                "certificate verify failed"}),
    [](const ::testing::TestParamInfo<TlsCase>& in_info) { return std::string(in_info.param.m_name); });

TEST(TlsTrustedCertificates, MissingFileIsRefused)
{
    DravoSettings settings;
    settings.m_trustedCerts = "/nonexistent/zevo-ca.pem";
    try
    {
        DravoTSSLSocketFactory factory(settings);
        FAIL() << "factory made";
    }
    catch (const apache::thrift::transport::TSSLException& e)
    {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("SSL_CTX_load_verify_locations"));
    }
    EXPECT_EQ(0u, DravoTSSLSocketFactory::RegisteredCount());
}

// The name rule alone: case-insensitive, a wildcard covers one label.
TEST(TlsNameRule, WildcardCoversOneLabel)
{
    DravoSettings settings;
    Korva::Dravo::DravoSSLAccessManager manager(settings);
    using apache::thrift::transport::AccessManager;
    const struct
    {
        const char* m_host;
        const char* m_name;
        AccessManager::Decision m_decision;
    } cases[] = {
        {"db.example.test", "*.example.test", AccessManager::ALLOW},
        {"deep.db.example.test", "*.example.test", AccessManager::SKIP},
        {"DB.Example.Test", "db.example.test", AccessManager::ALLOW},
        {"db.example.test", "other.example.test", AccessManager::SKIP},
        {"", "db.example.test", AccessManager::SKIP},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.m_decision, manager.verify(c.m_host, c.m_name, static_cast<int>(std::strlen(c.m_name))))
            << c.m_host << " / " << c.m_name;
    }
}
