#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"

#include "support/ILogger.h"
#include "support/ScopeGuard.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSigPipeGuard.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include <libpsl.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace Korva
{
namespace Dravo
{

using apache::thrift::transport::AccessManager;
using apache::thrift::transport::TSSLException;

namespace
{
// Whether a certificate name is a wildcard over a public suffix ("*.co.uk"), which would cover
// every domain registered under it.
bool IsPublicSuffixWildcard(const char* in_name)
{
    if ('*' != in_name[0] || '.' != in_name[1])
    {
        return false;
    }
    std::string suffix(in_name + 2);
    for (char& c : suffix)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The list installed with the system when it is newer than the library's own copy.
    static const psl_ctx_t* const s_list = []
    {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return nullptr != latest ? latest : psl_builtin();
    }();
    // Without a list, every wildcard is refused rather than any accepted blindly.
    return nullptr == s_list || 1 == psl_is_public_suffix2(s_list, suffix.c_str(), PSL_TYPE_ICANN);
}

bool IsSelfSigned(long in_result)
{
    return X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT == in_result ||
           X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN == in_result;
}

// Where the chain was checked: the file given or found, or the system's store.
std::string TrustSource(const DravoSettings& in_settings)
{
    struct stat info;
    if (in_settings.m_trustedCertsDefault && stat(in_settings.m_trustedCerts.c_str(), &info) != 0)
    {
        return "the system's trust store";
    }
    return in_settings.m_trustedCerts;
}

// What a refused chain means for the user, and the key that changes it.
std::string VerifyFailureWords(long in_result, const DravoSettings& in_settings)
{
    const std::string library = X509_verify_cert_error_string(in_result);
    switch (in_result)
    {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return "the server's certificate has expired (" + library +
               "); no setting accepts an expired certificate: the server needs a renewed one";
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return "the server's certificate is not valid yet (" + library + "); check the clocks of both hosts";
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return "the server's certificate is self-signed and not trusted by " + TrustSource(in_settings) +
               " (" + library +
               "); give it or its issuer's certificate file in TrustedCerts, or set "
               "AllowSelfSignedServerCert=1 (AuthMech=4 only)";
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_CERT_UNTRUSTED:
        return "the server's certificate is issued by an authority that " + TrustSource(in_settings) +
               " does not trust (" + library + "); give the issuing CA's certificate file in TrustedCerts";
    default:
        return "the server's certificate was refused (" + library + ")";
    }
}
} // namespace

DravoTSSLSocket::DravoTSSLSocket(const DravoSettings& in_settings,
                                 std::shared_ptr<apache::thrift::transport::SSLContext> in_context,
                                 const std::string& in_host, int in_port, Support::ILogger* in_log)
    : TSSLSocket(std::move(in_context), in_host, in_port), m_settings(in_settings), m_log(in_log)
{
}

DravoTSSLSocket::~DravoTSSLSocket()
{
    try
    {
        close();
    }
    catch (...)
    {
    }
}

bool DravoTSSLSocket::peek()
{
    DravoSigPipeGuard guard;
    try
    {
        return TSSLSocket::peek();
    }
    catch (const TSSLException& e)
    {
        RethrowHandshakeFailure(e);
    }
}

void DravoTSSLSocket::open()
{
    DravoSigPipeGuard guard;
    TSSLSocket::open();
    // The TLS objects are made now rather than at the first read or write, so that every read and
    // write of the connection, the handshake's among them, passes WatchIo.
    initializeHandshakeParams();
    if (ssl_ != nullptr)
    {
        BIO* bio = SSL_get_rbio(ssl_);
        BIO_set_callback_arg(bio, reinterpret_cast<char*>(this));
        BIO_set_callback_ex(bio, &DravoTSSLSocket::WatchIo);
    }
}

long DravoTSSLSocket::WatchIo(BIO* in_bio, int in_operation, const char*, size_t, int, long, int in_result,
                              size_t*)
{
    if (in_operation != BIO_CB_READ && in_operation != BIO_CB_WRITE)
    {
        return in_result;
    }
    DravoTSSLSocket* self = reinterpret_cast<DravoTSSLSocket*>(BIO_get_callback_arg(in_bio));
    if (self == nullptr || !self->m_waits)
    {
        return in_result;
    }
    const int left = self->m_waits->IoMillisecondsLeft();
    if (left < 0)
    {
        return in_result;
    }
    if (left == 0)
    {
        // Refused as a socket refuses a read past its time-out; no retry is left for the library.
        self->m_isIoTimedOut = true;
        BIO_clear_retry_flags(in_bio);
        errno = ETIMEDOUT;
        return -1;
    }
    self->recvTimeout_ = left;
    self->sendTimeout_ = left;
    return in_result;
}

template <typename Call> auto DravoTSSLSocket::Watched(Call in_call) -> decltype(in_call())
{
    const int recvTimeout = recvTimeout_;
    const int sendTimeout = sendTimeout_;
    m_isIoTimedOut = false;
    struct Restore
    {
        DravoTSSLSocket& m_socket;
        int m_recv;
        int m_send;
        ~Restore()
        {
            m_socket.recvTimeout_ = m_recv;
            m_socket.sendTimeout_ = m_send;
        }
    } restore{*this, recvTimeout, sendTimeout};
    try
    {
        return in_call();
    }
    catch (const apache::thrift::transport::TTransportException&)
    {
        if (!m_isIoTimedOut)
        {
            throw;
        }
    }
    throw apache::thrift::transport::TTransportException(
        apache::thrift::transport::TTransportException::TIMED_OUT, "TLS read or write timed out");
}

void DravoTSSLSocket::close()
{
    DravoSigPipeGuard guard;
    if (ssl_ != nullptr && isOpen())
    {
        // The close notice is a courtesy: a peer that has stopped reading (a request left part way
        // in a full send buffer) would hold the close for the socket's whole time-out.
        pollfd descriptor{getSocketFD(), POLLOUT, 0};
        if (poll(&descriptor, 1, 0) != 1 || 0 == (descriptor.revents & POLLOUT))
        {
            SSL_set_quiet_shutdown(ssl_, 1);
        }
    }
    TSSLSocket::close();
}

uint32_t DravoTSSLSocket::read(uint8_t* out_buffer, uint32_t in_length)
{
    DravoSigPipeGuard guard;
    try
    {
        if (!m_waits)
        {
            return TSSLSocket::read(out_buffer, in_length);
        }
        return m_waits->Read(
            getSocketFD(), recvTimeout_, [this](int in_ms) { setRecvTimeout(in_ms); },
            [&] { return Watched([&] { return TSSLSocket::read(out_buffer, in_length); }); });
    }
    catch (const TSSLException& e)
    {
        RethrowHandshakeFailure(e);
    }
}

void DravoTSSLSocket::write(const uint8_t* in_buffer, uint32_t in_length)
{
    DravoSigPipeGuard guard;
    try
    {
        if (!m_waits)
        {
            TSSLSocket::write(in_buffer, in_length);
            return;
        }
        m_waits->Write(
            getSocketFD(), sendTimeout_, [this](int in_ms) { setSendTimeout(in_ms); },
            [&] { Watched([&] { TSSLSocket::write(in_buffer, in_length); }); });
    }
    catch (const TSSLException& e)
    {
        RethrowHandshakeFailure(e);
    }
}

uint32_t DravoTSSLSocket::write_partial(const uint8_t* in_buffer, uint32_t in_length)
{
    DravoSigPipeGuard guard;
    try
    {
        return TSSLSocket::write_partial(in_buffer, in_length);
    }
    catch (const TSSLException& e)
    {
        RethrowHandshakeFailure(e);
    }
}

void DravoTSSLSocket::flush()
{
    DravoSigPipeGuard guard;
    try
    {
        TSSLSocket::flush();
    }
    catch (const TSSLException& e)
    {
        RethrowHandshakeFailure(e);
    }
}

void DravoTSSLSocket::Warn(const std::string& in_message) const
{
    if (m_log)
    {
        m_log->LogWarning("Korva::Dravo", "DravoTSSLSocket", "authorize", "%s", in_message.c_str());
    }
}

AccessManager::Decision DravoTSSLSocket::CheckNames(X509* in_certificate)
{
    if (!access_)
    {
        return AccessManager::ALLOW;
    }
    sockaddr_storage address;
    socklen_t addressLength = sizeof(address);
    std::memset(&address, 0, sizeof(address));
    if (0 != getpeername(getSocketFD(), reinterpret_cast<sockaddr*>(&address), &addressLength))
    {
        address.ss_family = AF_UNSPEC;
    }
    const AccessManager::Decision decision = access_->verify(address);
    if (AccessManager::SKIP != decision)
    {
        return decision;
    }
    return NamesHost(in_certificate, getHost()) ? AccessManager::ALLOW : AccessManager::SKIP;
}

bool DravoTSSLSocket::NamesHost(X509* in_certificate, const std::string& in_host)
{
    if (in_host.empty())
    {
        return false;
    }
    // The name the user gave is the reference: an address is never matched by a DNS name or the
    // common name, and a host name never by the address it resolved to.
    unsigned char address[sizeof(in6_addr)];
    if (1 == inet_pton(AF_INET, in_host.c_str(), address) ||
        1 == inet_pton(AF_INET6, in_host.c_str(), address))
    {
        return 1 == X509_check_ip_asc(in_certificate, in_host.c_str(), 0);
    }
    char* matched = nullptr;
    int result = X509_check_host(in_certificate, in_host.data(), in_host.size(),
                                 X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, &matched);
    if (1 == result && nullptr != matched && IsPublicSuffixWildcard(matched))
    {
        // Only one wildcard can cover a host, the one for its parent domain; that domain being a
        // public suffix, only a name spelt out in full may match.
        result = X509_check_host(in_certificate, in_host.data(), in_host.size(), X509_CHECK_FLAG_NO_WILDCARDS,
                                 nullptr);
    }
    OPENSSL_free(matched);
    return 1 == result;
}

void DravoTSSLSocket::authorize()
{
    // The chain: verified, or self-signed where the settings allow it for this socket alone.
    const long result = SSL_get_verify_result(ssl_);
    const bool selfSignedAllowed = IsSelfSigned(result) && MayRelaxCertificateChecks(m_settings) &&
                                   m_settings.m_allowSelfSignedServerCert;
    if (X509_V_OK != result && !selfSignedAllowed)
    {
        throw TSSLException(VerifyFailureWords(result, m_settings));
    }
    if (selfSignedAllowed)
    {
        Warn("Accepted a self-signed server certificate for host " + getHost() +
             " because AllowSelfSignedServerCert is set.");
    }

    X509* certificate = SSL_get1_peer_certificate(ssl_);
    if (!certificate)
    {
        throw TSSLException("authorize: required certificate not present");
    }
    AccessManager::Decision decision = AccessManager::SKIP;
    std::string names;
    {
        Support::ScopeGuard certificateGoes([certificate]() { X509_free(certificate); });
        decision = CheckNames(certificate);
        if (AccessManager::ALLOW != decision)
        {
            names = CertificateNames(certificate);
        }
    }

    if (AccessManager::ALLOW == decision)
    {
        m_handshakeDone = true;
        return;
    }
    // The name check is relaxed only where the settings say so, and only for this socket.
    const bool namesRelaxed = MayRelaxCertificateChecks(m_settings) &&
                              (selfSignedAllowed || m_settings.m_caIssuedCertNamesMismatch);
    if (namesRelaxed)
    {
        Warn("Accepted a server certificate that does not name host " + getHost() + " because " +
             (selfSignedAllowed ? "AllowSelfSignedServerCert" : "CAIssuedCertNamesMismatch") + " is set.");
        m_handshakeDone = true;
        return;
    }
    const std::string relax = MayRelaxCertificateChecks(m_settings)
                                  ? ", or set CAIssuedCertNamesMismatch=1"
                                  : " (CAIssuedCertNamesMismatch applies to AuthMech=4 only)";
    throw TSSLException("the server's certificate does not name the host " + getHost() + " (it names " +
                        names + "); connect with a name it carries" + relax);
}

std::string DravoTSSLSocket::CertificateNames(X509* in_certificate)
{
    std::vector<std::string> all;
    auto add = [&](const std::string& in_name) { all.push_back(in_name); };
    STACK_OF(GENERAL_NAME)* alternatives = static_cast<STACK_OF(GENERAL_NAME)*>(
        X509_get_ext_d2i(in_certificate, NID_subject_alt_name, nullptr, nullptr));
    if (alternatives)
    {
        const int count = sk_GENERAL_NAME_num(alternatives);
        for (int i = 0; i < count; ++i)
        {
            const GENERAL_NAME* name = sk_GENERAL_NAME_value(alternatives, i);
            if (GEN_DNS == name->type)
            {
                const unsigned char* data = ASN1_STRING_get0_data(name->d.ia5);
                add("DNS:" +
                    std::string(reinterpret_cast<const char*>(data), ASN1_STRING_length(name->d.ia5)));
            }
            else if (GEN_IPADD == name->type)
            {
                // Named as written to connect to it: 4 bytes for IPv4, 16 for IPv6.
                const unsigned char* data = ASN1_STRING_get0_data(name->d.iPAddress);
                const int length = ASN1_STRING_length(name->d.iPAddress);
                char text[INET6_ADDRSTRLEN] = "";
                const int family = (4 == length) ? AF_INET : (16 == length) ? AF_INET6 : AF_UNSPEC;
                add(AF_UNSPEC != family && nullptr != inet_ntop(family, data, text, sizeof(text))
                        ? "IP:" + std::string(text)
                        : "an IP address of " + std::to_string(length) + " bytes");
            }
        }
        sk_GENERAL_NAME_pop_free(alternatives, GENERAL_NAME_free);
    }
    X509_NAME* subject = X509_get_subject_name(in_certificate);
    for (int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1); index >= 0;
         index = X509_NAME_get_index_by_NID(subject, NID_commonName, index))
    {
        unsigned char* utf8 = nullptr;
        const int length =
            ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
        if (length >= 0 && utf8)
        {
            add("CN=" + std::string(reinterpret_cast<const char*>(utf8), length));
        }
        OPENSSL_free(utf8);
    }
    // A certificate of many names is named in part, so that the refusal keeps its fix within what
    // a driver manager keeps of a record.
    const std::size_t ROOM = 240;
    std::string names;
    std::size_t shown = 0;
    for (; shown < all.size() && (0 == shown || names.size() + 2 + all[shown].size() <= ROOM); ++shown)
    {
        names += (names.empty() ? "" : ", ") + all[shown];
    }
    if (shown < all.size())
    {
        names += " and " + std::to_string(all.size() - shown) + " more";
    }
    return names.empty() ? "no name" : names;
}

void DravoTSSLSocket::RethrowHandshakeFailure(const TSSLException& in_error)
{
    // A chain the check refused during the handshake: the library says only "certificate
    // verify failed".
    if (!m_handshakeDone && ssl_ != nullptr)
    {
        const long result = SSL_get_verify_result(ssl_);
        if (X509_V_OK != result)
        {
            throw TSSLException(VerifyFailureWords(result, m_settings));
        }
    }
    throw in_error;
}

} // namespace Dravo
} // namespace Korva
