// TLS sockets against a local TLS server with certificates made by the test: chain and name checks
// per authentication mechanism, and the settings that relax them for one socket.
#include "TestCertificates.h"
#include "support/ErrorException.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocketFactory.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoTSSLSocketFactory;

namespace
{

using Certificates = ZevoTest::TestCertificates;

// A TLS server for one connection on a free loopback port, presenting the named certificate.
class OneShotTlsServer
{
public:
    // in_dropAfterHandshake: the server goes away right after the handshake, unread data and all.
    OneShotTlsServer(const Certificates& in_certificates, const std::string& in_name,
                     bool in_dropAfterHandshake = false)
        : m_dropAfterHandshake(in_dropAfterHandshake)
    {
        // A name such as "right" picks right.pem and right.key. The certificate is loaded first,
        // so that OpenSSL can check the private key against it.
        m_context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_chain_file(m_context, in_certificates.Path(in_name + ".pem").c_str());
        SSL_CTX_use_PrivateKey_file(m_context, in_certificates.Path(in_name + ".key").c_str(),
                                    SSL_FILETYPE_PEM);
        // The zeroed address leaves the port at 0, so bind lets the kernel pick a free one and
        // getsockname reads it back for Port().
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Listening starts before the constructor returns, so a client may connect at once: its
        // connection waits in the backlog until Serve accepts it.
        listen(m_listener, 1);
        // Started last, because Serve reads the context and the listener without any lock.
        m_thread = std::thread([this] { Serve(); });
    }

    ~OneShotTlsServer()
    {
        // On Linux this wakes an accept still waiting because no client ever connected; without it
        // the join below would wait forever.
        shutdown(m_listener, SHUT_RDWR);
        close(m_listener);
        // Serve makes its SSL object from m_context, so the thread has to end before the context
        // is freed.
        m_thread.join();
        SSL_CTX_free(m_context);
    }

    int Port() const { return m_port; }

private:
    // Runs on m_thread and echoes a single byte, which is enough to prove that application data
    // went both ways.
    void Serve()
    {
        const int connection = accept(m_listener, nullptr, nullptr);
        // Reached when the destructor shuts the listener down before a client came.
        if (connection < 0)
        {
            return;
        }
        SSL* ssl = SSL_new(m_context);
        SSL_set_fd(ssl, connection);
        // A client that refuses the certificate makes either the handshake or the read below fail;
        // in both cases nothing is echoed and the connection is simply closed.
        if (SSL_accept(ssl) > 0 && !m_dropAfterHandshake)
        {
            char byte;
            if (SSL_read(ssl, &byte, 1) == 1)
            {
                SSL_write(ssl, &byte, 1);
            }
            // Called once: it sends the closing alert and does not wait for the client's own.
            SSL_shutdown(ssl);
        }
        // SSL_set_fd leaves the descriptor with the caller, so SSL_free does not close it and the
        // close below is needed. When m_dropAfterHandshake is set, control comes here without
        // SSL_shutdown, and the client gets no closing alert.
        SSL_free(ssl);
        close(connection);
    }

    const bool m_dropAfterHandshake;
    SSL_CTX* m_context;
    int m_listener;
    int m_port = 0;
    std::thread m_thread;
};

// One row of the table below: what the server presents, how the client is set up and what must
// come of it.
struct TlsCase
{
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* m_name;
    const char* m_certificate;
    // Both the address the client connects to and the name its certificate check uses.
    const char* m_host;
    // Cast to DravoAuthMech by the test; the rows named for HTTPS carry 8 and those named for SSL
    // carry 4.
    korva_uint32 m_authMech;
    bool m_allowSelfSigned;
    bool m_namesMismatch;
    // Empty when the exchange must succeed, else a text the error must contain.
    const char* m_error;
};

class TlsSocketTest : public ::testing::TestWithParam<TlsCase>
{
protected:
    // Runs once for all rows, so they share one set of certificates. The ignored SIGPIPE applies
    // to the whole process and outlasts this suite; TlsDeadPeer sets the default action itself and
    // so does not depend on test order.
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
    // Declared outside the inner block, so the server outlives the socket and its thread is joined
    // only after the client has closed.
    OneShotTlsServer server(*s_certificates, c.m_certificate);
    DravoSettings settings;
    settings.m_trustedCerts = s_certificates->Path("ca.pem");
    settings.m_authMech = static_cast<Korva::Dravo::DravoAuthMech>(c.m_authMech);
    settings.m_allowSelfSignedServerCert = c.m_allowSelfSigned;
    settings.m_caIssuedCertNamesMismatch = c.m_namesMismatch;
    std::string error;
    {
        // The inner block bounds the factory's life: the count is 1 while it exists and must be
        // back at 0 after the brace. Both checks assume that no other factory is alive in the
        // process.
        DravoTSSLSocketFactory factory(settings);
        EXPECT_EQ(1u, DravoTSSLSocketFactory::RegisteredCount());
        std::shared_ptr<apache::thrift::transport::TSSLSocket> socket =
            factory.createSocket(c.m_host, server.Port());
        try
        {
            // The whole exchange is inside the try, so a refusal is caught whether it comes from
            // open or from the first read or write.
            socket->open();
            const uint8_t byte = 'z';
            socket->write(&byte, 1);
            socket->flush();
            // Starts at a value other than 'z', so the comparison cannot pass by accident.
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
    // Success needs its own branch: searching for an empty text finds it in any string, so an
    // unexpected error would pass the check below.
    if (std::string(c.m_error).empty())
    {
        EXPECT_EQ("", error);
    }
    else
    {
        EXPECT_NE(std::string::npos, error.find(c.m_error)) << error;
    }
}

// Rows work in pairs. The "other" certificate with m_namesMismatch set is refused under 8 and
// accepted under 4; "self" with m_allowSelfSigned set behaves the same way. A change that lets
// either setting relax 8 breaks one of these rows.
INSTANTIATE_TEST_SUITE_P(
    Certificates, TlsSocketTest,
    ::testing::Values(
        TlsCase{"CaSignedByDnsName", "right", "localhost", 8, false, false, ""},
        TlsCase{"CaSignedByIpAddress", "right", "127.0.0.1", 8, false, false, ""},
        TlsCase{"CommonNameOnlyInAnotherCase", "cnonly", "localhost", 8, false, false, ""},
        TlsCase{"OtherNameRefusedForHttps", "other", "localhost", 8, false, true,
                "does not name the host localhost"},
        TlsCase{"CommonNameIgnoredBesideAnotherDnsName", "cnhost", "localhost", 8, false, false,
                "does not name the host localhost"},
        TlsCase{"BareWildcardRefused", "star", "localhost", 8, false, false,
                "does not name the host localhost"},
        TlsCase{"OtherNameRefusedForSsl", "other", "localhost", 4, false, false,
                "does not name the host localhost"},
        TlsCase{"OtherNameAcceptedWhenMismatchAllowed", "other", "localhost", 4, false, true, ""},
        TlsCase{"SelfSignedRefused", "self", "localhost", 4, false, false, "self-signed and not trusted"},
        TlsCase{"SelfSignedAcceptedWhenAllowed", "self", "localhost", 4, true, false, ""},
        TlsCase{"SelfSignedRefusedForHttpsEvenWhenAllowed", "self", "localhost", 8, true, false,
                "self-signed and not trusted"}),
    [](const ::testing::TestParamInfo<TlsCase>& in_info) { return std::string(in_info.param.m_name); });

// A file given in TrustedCerts must exist and hold certificates; without TrustedCerts, a default
// file that is not installed gives the system's store.
TEST(TlsTrustedCertificates, AGivenFileMustBeReadableAndTheDefaultFallsBackToTheSystemStore)
{
    const std::string notPem = ::testing::TempDir() + "zevo-not-a-certificate.pem";
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // factory reads it.
    std::ofstream(notPem) << "not a certificate\n";
    struct Case
    {
        const char* m_name;
        std::string m_path;
        bool m_isDefault;
        const char* m_key; // the error's message key, empty when the factory is made
    };
    // The first and last rows both name a missing file; only m_isDefault decides between an error
    // and a factory.
    const std::vector<Case> cases = {
        {"given file missing", "/nonexistent/zevo-ca.pem", false, "TrustedCertsFileMissing"},
        {"given file not PEM", notPem, false, "TrustedCertsFileUnreadable"},
        {"default file missing", "/nonexistent/cacerts.pem", true, ""},
    };
    for (const Case& c : cases)
    {
        DravoSettings settings;
        settings.m_trustedCerts = c.m_path;
        settings.m_trustedCertsDefault = c.m_isDefault;
        // Stays empty when the constructor does not throw, which is what the last row expects.
        std::string key;
        try
        {
            DravoTSSLSocketFactory factory(settings);
        }
        catch (const Korva::Support::ErrorException& e)
        {
            key = e.GetMessageKeyOrText().GetAsUTF8();
            // Guards the two indexed reads below: the setting's name comes first, then the path.
            ASSERT_GE(e.GetMessageParams().size(), 2u) << c.m_name;
            EXPECT_EQ("TrustedCerts", e.GetMessageParams()[0].GetAsUTF8()) << c.m_name;
            EXPECT_EQ(c.m_path, e.GetMessageParams()[1].GetAsUTF8()) << c.m_name;
        }
        EXPECT_EQ(c.m_key, key) << c.m_name;
        // Holds on both roads: a factory that was made is already destroyed here, and one whose
        // constructor threw, and so never runs its destructor, must not stay counted.
        EXPECT_EQ(0u, DravoTSSLSocketFactory::RegisteredCount()) << c.m_name;
    }
    std::remove(notPem.c_str());
}

// The name rule alone, over certificates made here with the names of each case: the host as the
// user gave it is the reference, a DNS subjectAltName hides the common name, and a wildcard is one
// whole left-most label over a domain that is not a public suffix.
TEST(TlsNameRule, TheCertificateMustNameTheHostAsRfc6125Says)
{
    // Some rows mark less obvious limits. An IP alternative does not hide the common name:
    // "localhost" still matches beside IP:127.0.0.1. An IP host matches only an IP alternative,
    // never a common name or DNS entry with the same text. A refused wildcard does not spoil its
    // neighbours: example.co.uk passes through its exact entry beside *.co.uk.
    const struct
    {
        const char* m_host;
        const char* m_commonName;   // empty: none
        const char* m_alternatives; // subjectAltName as the openssl command writes it; empty: none
        bool m_names;
    } cases[] = {
        {"localhost", "localhost", "", true},
        {"localhost", "localhost", "DNS:other.example", false},
        {"localhost", "other.example", "DNS:other.example,DNS:localhost", true},
        {"localhost", "localhost", "IP:127.0.0.1", true},
        {"localhost", "other.example", "IP:127.0.0.1", false},
        {"localhost", "", "", false},
        {"", "localhost", "DNS:localhost", false},
        {"DB.Example.Test", "", "DNS:db.example.test", true},
        {"db.example.test", "", "DNS:DB.EXAMPLE.TEST", true},
        {"db.example.test", "", "DNS:other.example.test", false},
        {"localhost", "", "DNS:*", false},
        {"db", "", "DNS:*", false},
        {"db.example.test", "", "DNS:*", false},
        {"db.example.test", "", "DNS:*.example.test", true},
        {"deep.db.example.test", "", "DNS:*.example.test", false},
        {"example.test", "", "DNS:*.example.test", false},
        {"example.test", "", "DNS:*.test", false},
        {"example.com", "", "DNS:*.com", false},
        {"example.co.uk", "", "DNS:*.co.uk", false},
        {"db.example.co.uk", "", "DNS:*.example.co.uk", true},
        {"example.co.uk", "", "DNS:*.co.uk,DNS:example.co.uk", true},
        {"db1.example.test", "", "DNS:db*.example.test", false},
        {"foo.example.test", "", "DNS:f*o.example.test", false},
        {"a.b.example.test", "", "DNS:a.*.example.test", false},
        {"db.example.test", "*.example.test", "", true},
        {"db.example.test", "*.example.test", "DNS:other.example.test", false},
        {"127.0.0.1", "", "IP:127.0.0.1", true},
        {"127.0.0.1", "", "IP:127.0.0.2", false},
        {"127.0.0.1", "127.0.0.1", "", false},
        {"127.0.0.1", "", "DNS:127.0.0.1", false},
        {"::1", "", "IP:::1", true},
        {"::1", "", "IP:127.0.0.1", false},
    };
    for (const auto& c : cases)
    {
        // Neither signed nor given a key: only the names matter to the rule under test.
        std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        ASSERT_NE(nullptr, certificate);
        // An empty text adds no entry at all, so the row tests an absent common name, not an empty
        // one.
        if (*c.m_commonName)
        {
            X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(c.m_commonName), -1, -1, 0);
        }
        if (*c.m_alternatives)
        {
            X509_EXTENSION* extension =
                X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, c.m_alternatives);
            // A null result means the row's text could not be parsed as a subjectAltName.
            ASSERT_NE(nullptr, extension) << c.m_alternatives;
            // The certificate takes its own copy, so the extension is still freed here.
            X509_add_ext(certificate.get(), extension, -1);
            X509_EXTENSION_free(extension);
        }
        EXPECT_EQ(c.m_names, Korva::Dravo::DravoTSSLSocket::NamesHost(certificate.get(), c.m_host))
            << "host " << c.m_host << ", CN " << c.m_commonName << ", " << c.m_alternatives;
    }
}

// A server that goes away leaves writes (and the closing alert) failing with EPIPE; the application
// keeps its default SIGPIPE action and must not be ended by it.
TEST(TlsDeadPeer, WritesFailWithoutEndingTheProcess)
{
    Certificates certificates;
    ASSERT_TRUE(certificates.m_ok) << "the openssl command could not make the test certificates";
    // The default action ends the process, so a SIGPIPE that escapes the socket code kills the
    // test run. The old action is kept for the end of the test.
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    struct sigaction oldAction = {};
    ASSERT_EQ(0, sigaction(SIGPIPE, &defaultAction, &oldAction));

    std::string error;
    {
        OneShotTlsServer server(certificates, "right", true);
        DravoSettings settings;
        settings.m_trustedCerts = certificates.Path("ca.pem");
        settings.m_authMech = Korva::Dravo::DravoAuthMech::HTTPS;
        DravoTSSLSocketFactory factory(settings);
        std::shared_ptr<apache::thrift::transport::TSSLSocket> socket =
            factory.createSocket("localhost", server.Port());
        // Outside the try, so a failed connection is not mistaken for the write failure expected
        // below.
        socket->open();
        // With the loop's bound, at most 4096 * 16384 bytes, or 64 MiB, are written.
        const std::vector<uint8_t> block(16384, 'z');
        try
        {
            // Bounded: the peer's reset arrives after the first few blocks.
            for (int i = 0; i < 4096; ++i)
            {
                socket->write(block.data(), static_cast<uint32_t>(block.size()));
                socket->flush();
            }
        }
        catch (const apache::thrift::transport::TTransportException& e)
        {
            error = e.what();
        }
        // Still under the default action, so the close is tested against SIGPIPE as well as the
        // writes.
        socket->close();
    }
    // A SIGPIPE raised while blocked stays pending and would strike later. This is checked before
    // the old action returns, because setting a signal to ignored discards a pending one and would
    // hide it.
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    EXPECT_EQ(0, sigismember(&pending, SIGPIPE)) << "a SIGPIPE was left pending";
    sigaction(SIGPIPE, &oldAction, nullptr);
    EXPECT_FALSE(error.empty()) << "writing to a closed peer did not fail";
}
} // namespace ZEVO_UNITY_ID
