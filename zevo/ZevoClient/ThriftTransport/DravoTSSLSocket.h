// A TLS socket whose peer is checked after the handshake: the chain against the trusted
// certificates, then the server's names against the host.
#ifndef KORVA_DRAVO_DRAVOTSSLSOCKET_H
#define KORVA_DRAVO_DRAVOTSSLSOCKET_H

#include <thrift/transport/TSSLSocket.h>

#include <memory>
#include <string>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace Dravo
{

struct DravoSettings;
class DravoSocketWaits;

class DravoTSSLSocket : public apache::thrift::transport::TSSLSocket
{
public:
    // in_log (may be null) receives a warning whenever a setting lets a certificate through
    // that the checks would have refused.
    DravoTSSLSocket(const DravoSettings& in_settings,
                    std::shared_ptr<apache::thrift::transport::SSLContext> in_context,
                    const std::string& in_host, int in_port, Support::ILogger* in_log);

    // Closes with the guard below: the base's own close would write to a dead peer unguarded.
    ~DravoTSSLSocket() override;

    // Every operation that may write to the socket runs with SIGPIPE held back, so that a
    // peer that went away fails the call instead of ending the application.
    bool peek() override;
    void open() override;
    void close() override;
    uint32_t read(uint8_t* out_buffer, uint32_t in_length) override;
    void write(const uint8_t* in_buffer, uint32_t in_length) override;
    uint32_t write_partial(const uint8_t* in_buffer, uint32_t in_length) override;
    void flush() override;

    // Whether the certificate names in_host, by the rules of RFC 6125: an address literal only by
    // an IP address entry; a host name by a DNS subjectAltName, the common name counting only when
    // there is none; a wildcard only as the whole left-most label of a name of three labels or
    // more whose rest is not a public suffix.
    static bool NamesHost(X509* in_certificate, const std::string& in_host);

    // Whether the TLS handshake and the checks of the server's certificate went through.
    bool IsHandshakeDone() const { return m_handshakeDone; }

    // Reads and writes from now on wait no longer than the bound of the exchange running on the
    // socket, and a cancel can end them.
    void SetSocketWaits(std::shared_ptr<DravoSocketWaits> in_waits) { m_waits = std::move(in_waits); }

    // Before each read or write of the socket's TLS layer: the library waits for the (non-blocking)
    // descriptor with the socket's time-outs, several times within one read or write of ours when
    // the bytes come slowly (a handshake, a record trickled a byte at a time), so each wait gets
    // only what is left of the time that read or write was given, and none is made once it has
    // run out.
    static long WatchIo(BIO* in_bio, int in_operation, const char* in_argument, size_t in_length,
                        int in_integer, long in_long, int in_result, size_t* out_processed);

protected:
    void authorize() override;

private:
    // Runs one read or write of the library's under WatchIo; a wait WatchIo ended is raised as a
    // time-out, and the socket keeps its own time-outs after it.
    template <typename Call> auto Watched(Call in_call) -> decltype(in_call());

    // ALLOW when the certificate names the host (NamesHost), DENY when the access manager's
    // address rule refuses the peer, SKIP otherwise.
    apache::thrift::transport::AccessManager::Decision CheckNames(X509* in_certificate);
    void Warn(const std::string& in_message) const;
    // A failed handshake said in words: what the certificate check refused and the key that
    // changes it, when the check refused it; else the library's own exception.
    [[noreturn]] void RethrowHandshakeFailure(const apache::thrift::transport::TSSLException& in_error);
    // The names the certificate carries, for a message.
    static std::string CertificateNames(X509* in_certificate);

    const DravoSettings& m_settings;
    Support::ILogger* m_log;
    bool m_handshakeDone = false;
    // WatchIo refused a read or write whose time had run out.
    bool m_isIoTimedOut = false;
    std::shared_ptr<DravoSocketWaits> m_waits;
};

} // namespace Dravo
} // namespace Korva

#endif
