/*
 * Builds the TLS context for a connection's sockets and decides which certificate chains it
 * accepts. The constructor loads the trust, then files the settings in a process-wide map under
 * the context's certificate store, and the verification callback finds them again through that
 * store during a handshake. One lock guards the map, since factories and handshakes may run on
 * different threads. The map and the sockets refer to the settings without owning them, so the
 * settings must outlive both.
 */
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocketFactory.h"

#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSSLAccessManager.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"

#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/Utils/DravoUtils.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

namespace Korva
{
namespace Dravo
{

namespace
{
// Settings by certificate store: the callback knows only the store of the context it verifies.
std::recursive_mutex& FactoryLock()
{
    static std::recursive_mutex s_lock;
    return s_lock;
}

std::map<X509_STORE*, DravoSettings*>& SettingsByStore()
{
    static std::map<X509_STORE*, DravoSettings*> s_map;
    return s_map;
}
} // namespace

DravoTSSLSocketFactory::DravoTSSLSocketFactory(DravoSettings& in_settings, Support::ILogger* in_log)
    : TSSLSocketFactory(apache::thrift::transport::SSLTLS), m_settings(in_settings), m_certStore(nullptr),
      m_log(in_log)
{
    // Runs before the registration below, so a throw from here leaves no map entry behind; the
    // destructor, which erases the entry, does not run for a half-built factory.
    LoadTrust();
    authenticate(true);
    m_accessManager = std::make_shared<DravoSSLAccessManager>(m_settings);
    access(m_accessManager);

    std::lock_guard<std::recursive_mutex> lock(FactoryLock());
    m_certStore = SSL_CTX_get_cert_store(ctx_->get());
    SettingsByStore()[m_certStore] = &m_settings;
    // Has to follow authenticate(true), which sets the verify mode with no callback and would drop
    // this one if it came later.
    SSL_CTX_set_verify(ctx_->get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, &SslVerifyCallback);
}

DravoTSSLSocketFactory::~DravoTSSLSocketFactory()
{
    // The entry goes while ctx_ still keeps the store alive, so no new store can have taken the
    // same address as its key. A socket that still shares the context afterwards gets OpenSSL's
    // own verdict.
    std::lock_guard<std::recursive_mutex> lock(FactoryLock());
    SettingsByStore().erase(m_certStore);
}

std::shared_ptr<apache::thrift::transport::TSSLSocket>
DravoTSSLSocketFactory::createSocket(const std::string& in_host, int in_port)
{
    std::shared_ptr<DravoTSSLSocket> socket =
        std::make_shared<DravoTSSLSocket>(m_settings, ctx_, in_host, in_port, m_log);
    // The base's createSocket would pass on the role and the access manager; this override
    // replaces it, so both are set by hand.
    socket->server(false);
    socket->access(m_accessManager);
    return socket;
}

void DravoTSSLSocketFactory::LoadTrust()
{
    const std::string& path = m_settings.m_trustedCerts;
    struct stat info;
    const bool exists = !path.empty() && stat(path.c_str(), &info) == 0;
    if (!exists && m_settings.m_trustedCertsDefault)
    {
        // No file given and none installed beside the library: the system's store, as every TLS
        // client here uses (OpenSSL's default file and folder, which SSL_CERT_FILE and
        // SSL_CERT_DIR may move).
        if (SSL_CTX_set_default_verify_paths(ctx_->get()) != 1)
        {
            throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                          Support::korva_wstring("TrustStoreUnavailable"), -1, -1);
        }
        if (m_log != nullptr)
        {
            m_log->LogInfo("Korva::Dravo", "DravoTSSLSocketFactory", "LoadTrust",
                           "TrustedCerts is not set and %s does not exist: the system's trust store is used.",
                           path.c_str());
        }
        return;
    }
    // Reached with m_trustedCertsDefault off: a path that was set but does not exist fails here
    // and is not quietly replaced by the system's store.
    if (!exists)
    {
        throw Support::ErrorException(
            Support::DIAG_HY000, DRAVO_COMPONENT_ID, Support::korva_wstring("TrustedCertsFileMissing"),
            {Support::korva_wstring(DRAVO_TRUSTED_CERTS_KEY), DravoUtils::FromUTF8(path)}, -1, -1);
    }
    try
    {
        loadTrustedCertificates(path.c_str());
    }
    catch (const apache::thrift::transport::TSSLException& e)
    {
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      Support::korva_wstring("TrustedCertsFileUnreadable"),
                                      {Support::korva_wstring(DRAVO_TRUSTED_CERTS_KEY),
                                       DravoUtils::FromUTF8(path), DravoUtils::FromUTF8(e.what())},
                                      -1, -1);
    }
}

int DravoTSSLSocketFactory::SslVerifyCallback(int in_preverified, X509_STORE_CTX* in_context)
{
    // Held until the return, so that a factory on another thread cannot unregister its settings
    // while they are being read.
    std::lock_guard<std::recursive_mutex> lock(FactoryLock());
    auto found = SettingsByStore().find(X509_STORE_CTX_get0_store(in_context));
    if (SettingsByStore().end() == found)
    {
        return in_preverified;
    }
    const DravoSettings& settings = *found->second;
    const int error = X509_STORE_CTX_get_error(in_context);
    // OpenSSL calls back for each problem separately, so only the self-signed verdict is
    // overturned. A chain that is self-signed and also expired gets 1 for the first error, then
    // keeps 0 for the expiry, and the handshake fails.
    if ((X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT == error || X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN == error) &&
        MayRelaxCertificateChecks(settings) && settings.m_allowSelfSignedServerCert)
    {
        return 1;
    }
    return in_preverified;
}

size_t DravoTSSLSocketFactory::RegisteredCount()
{
    std::lock_guard<std::recursive_mutex> lock(FactoryLock());
    return SettingsByStore().size();
}

} // namespace Dravo
} // namespace Korva
