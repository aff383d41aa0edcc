// One per connection that speaks TLS: owns the TLS context with the trusted certificates, requires
// a verified peer certificate and makes the connection's sockets.
#ifndef KORVA_DRAVO_DRAVOTSSLSOCKETFACTORY_H
#define KORVA_DRAVO_DRAVOTSSLSOCKETFACTORY_H

#include <openssl/ssl.h>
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
class DravoSSLAccessManager;

class DravoTSSLSocketFactory : public apache::thrift::transport::TSSLSocketFactory
{
public:
    // Loads the trusted certificates (raising when it cannot) and registers the settings for the
    // verification callback of this factory's context.
    DravoTSSLSocketFactory(DravoSettings& in_settings, Support::ILogger* in_log = nullptr);

    // Removes the registration.
    ~DravoTSSLSocketFactory() override;

    // A client socket over the factory's context, not yet opened.
    std::shared_ptr<apache::thrift::transport::TSSLSocket> createSocket(const std::string& in_host,
                                                                        int in_port) override;

    // The OpenSSL verification callback: accepts a self-signed chain where the registered
    // settings of the store allow it, otherwise keeps OpenSSL's verdict.
    static int SslVerifyCallback(int in_preverified, X509_STORE_CTX* in_context);

    // How many factories are registered; for tests.
    static size_t RegisteredCount();

private:
    // TrustedCerts when given (a file that does not exist is refused by name); without it the
    // file beside the library, or the system's store when that file is not there.
    void LoadTrust();

    DravoSettings& m_settings;
    X509_STORE* m_certStore;
    Support::ILogger* m_log;
    std::shared_ptr<DravoSSLAccessManager> m_accessManager;
};

} // namespace Dravo
} // namespace Korva

#endif
