/*
 * Prepares a SASL client session over another transport and answers the library's questions while
 * it negotiates. The constructor starts the library, copies the credentials into members, fills a
 * callback table and hands that table to a new TSaslClient. The library later calls the static
 * functions with this object as context, and they return pointers into its members. The object
 * must therefore stay at one address, with those members unchanged, while the session is in use.
 * The library start-up is shared by the process and guarded by its own lock; the rest belongs to
 * one transport.
 */
#include "zevo/ZevoClient/ThriftTransport/DravoTSaslClientTransport.h"

#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/ScopeGuard.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoConstants.h"
#include "zevo/ZevoClient/ThriftTransport/SaslException.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslClient.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Korva
{
namespace Dravo
{

namespace
{
std::mutex& SaslLibLock()
{
    static std::mutex s_lock;
    return s_lock;
}

// Read and written only under SaslLibLock; it turns true only after a successful start.
bool s_isSaslLibInitialized = false;

// No process-wide callbacks: every connection brings its own.
sasl_callback_t s_initSaslCallbacks[] = {{SASL_CB_LIST_END, nullptr, nullptr}};

// The SASL table stores callbacks of different signatures as one plain function type, and the
// library picks the real signature by the entry's id. The compiler cannot check the match, so an
// id paired with the wrong function would be called with the wrong arguments.
template <typename Function> int (*AsCallback(Function in_function))()
{
    return reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(in_function));
}
} // namespace

void DravoTSaslClientTransport::InitializeSaslLib()
{
    // Held across the start itself, so a second connection waits until the library is ready
    // instead of using it half started.
    std::lock_guard<std::mutex> lock(SaslLibLock());
    if (s_isSaslLibInitialized)
    {
        return;
    }
    const int result = sasl_client_init(s_initSaslCallbacks);
    if (SASL_OK != result)
    {
        sasl_done();
        const char* text = sasl_errstring(result, nullptr, nullptr);
        throw Support::ErrorException(Support::DIAG_HY000, DRAVO_COMPONENT_ID,
                                      Support::korva_wstring("DravoFailedInitializeSaslClientLib"),
                                      {Support::korva_wstring(text ? text : "")}, -1, -1);
    }
    s_isSaslLibInitialized = true;
}

// The base is built with a null session because the table the session needs lives in this class's
// members, which do not exist until the base is done; SetSasl supplies it at the end.
DravoTSaslClientTransport::DravoTSaslClientTransport(
    std::shared_ptr<apache::thrift::transport::TTransport> in_transport, const DravoSettings& in_settings,
    Support::ILogger* in_log)
    : TSaslClientTransport(nullptr, std::move(in_transport), in_settings.m_tSaslTransportBufSize),
      m_secret(nullptr), m_log(in_log)
{
    InitializeSaslLib();
    const char* mechanism = SaslMechanismOf(in_settings.m_authMech);
    if (mechanism == nullptr)
    {
        throw sasl::SaslClientImplException(
            "AuthMech " + std::to_string(static_cast<korva_uint32>(in_settings.m_authMech)) +
            " has no SASL mechanism");
    }

    // The table has four slots and the fullest cases use all of them: log, name, realm and
    // terminator for Kerberos, or log, name, password and terminator for a user name. Another
    // callback in either branch needs a larger m_callbacks.
    size_t count = 0;
    m_callbacks[count++] = {SASL_CB_LOG, AsCallback(&SaslLoggingCallback), this};
    if (UsesKerberos(in_settings))
    {
        // An empty service name or realm installs no callback, so the library is not given an
        // empty string as an answer.
        if (!in_settings.m_krbServiceName.empty())
        {
            m_authenticationId = in_settings.m_krbServiceName;
            m_callbacks[count++] = {SASL_CB_AUTHNAME, AsCallback(&SaslGetAuthenticationIDCallback), this};
        }
        if (!in_settings.m_krbRealm.empty())
        {
            m_realm = in_settings.m_krbRealm;
            m_callbacks[count++] = {SASL_CB_GETREALM, AsCallback(&SaslGetRealmCallback), this};
        }
    }
    else if (UsesUserName(in_settings))
    {
        m_authenticationId = in_settings.m_uid;
        m_callbacks[count++] = {SASL_CB_AUTHNAME, AsCallback(&SaslGetAuthenticationIDCallback), this};
        const std::string& password = in_settings.m_pwd;
        // The length travels in len, so a password may hold any byte, and an empty one still gives
        // a valid secret. For "abc", len is 3 and the extra byte takes the terminator at data[3].
        m_secret = static_cast<sasl_secret_t*>(std::malloc(sizeof(sasl_secret_t) + password.size() + 1));
        if (!m_secret)
        {
            throw std::bad_alloc();
        }
        m_secret->len = password.size();
        std::memcpy(m_secret->data, password.data(), password.size());
        m_secret->data[password.size()] = '\0';
        m_callbacks[count++] = {SASL_CB_PASS, AsCallback(&SaslGetSecretCallBack), this};
    }
    m_callbacks[count] = {SASL_CB_LIST_END, nullptr, nullptr};

    // The destructor does not run for a transport that was never made.
    Support::ScopeGuard undo([this]() { ReleaseSecret(); });
    SetSasl(std::make_shared<sasl::TSaslClient>(mechanism, in_settings.m_uid, in_settings.m_krbServiceName,
                                                in_settings.m_krbHostFqdn,
                                                std::map<std::string, std::string>(), m_callbacks));
    // From here the destructor releases the secret; until here the guard does, should TSaslClient
    // throw.
    undo.Dismiss();
}

DravoTSaslClientTransport::~DravoTSaslClientTransport()
{
    ReleaseSecret();
}

void DravoTSaslClientTransport::ReleaseSecret()
{
    if (m_secret)
    {
        // The password copy never outlives the transport in readable form.
        volatile unsigned char* bytes = m_secret->data;
        // Writing through a volatile pointer keeps the compiler from dropping these stores as
        // useless just before the free.
        for (size_t i = 0; i < m_secret->len; ++i)
        {
            bytes[i] = 0;
        }
        std::free(m_secret);
        // Makes a second call do nothing.
        m_secret = nullptr;
    }
}

std::vector<unsigned long> DravoTSaslClientTransport::GetCallbackIds() const
{
    std::vector<unsigned long> ids;
    // Relies on the terminator the constructor writes last. With a user name the result is
    // SASL_CB_LOG, SASL_CB_AUTHNAME, SASL_CB_PASS.
    for (const sasl_callback_t* callback = m_callbacks; SASL_CB_LIST_END != callback->id; ++callback)
    {
        ids.push_back(callback->id);
    }
    return ids;
}

int DravoTSaslClientTransport::SaslLoggingCallback(void* in_context, int in_level, const char* in_message)
{
    if (!in_message)
    {
        return SASL_BADPARAM;
    }
    Support::ILogger* log = static_cast<DravoTSaslClientTransport*>(in_context)->m_log;
    if (!log)
    {
        // Having no logger is not an error, so the library is told that the message was handled.
        return SASL_OK;
    }
    if (SASL_LOG_ERR == in_level)
    {
        log->LogError("Korva::Dravo", "DravoZevoClientFactory", "SaslLoggingCallback", "%s", in_message);
    }
    else if (SASL_LOG_NOTE == in_level)
    {
        log->LogInfo("Korva::Dravo", "DravoZevoClientFactory", "SaslLoggingCallback", "%s", in_message);
    }
    else
    {
        // Takes all remaining levels, SASL_LOG_WARN and SASL_LOG_FAIL included, so those show up
        // only in a debug log.
        log->LogDebug("Korva::Dravo", "DravoZevoClientFactory", "SaslLoggingCallback", "%s", in_message);
    }
    return SASL_OK;
}

int DravoTSaslClientTransport::SaslGetAuthenticationIDCallback(void* in_context, int in_id,
                                                               const char** out_result, unsigned* out_length)
{
    if (!out_result || SASL_CB_AUTHNAME != in_id)
    {
        return SASL_BADPARAM;
    }
    // The name is the service name under Kerberos and the user's name otherwise. The library gets
    // a pointer into the member, not a copy, and may pass a null out_length when it does not want
    // the size.
    const std::string& name = static_cast<DravoTSaslClientTransport*>(in_context)->m_authenticationId;
    *out_result = name.c_str();
    if (out_length)
    {
        *out_length = static_cast<unsigned>(name.size());
    }
    return SASL_OK;
}

int DravoTSaslClientTransport::SaslGetRealmCallback(void* in_context, int in_id,
                                                    const char** /* in_availableRealms */,
                                                    const char** out_result)
{
    // The realms on offer are ignored: the configured one is the answer, and this callback is
    // installed only when that is not empty.
    if (SASL_CB_GETREALM != in_id)
    {
        return SASL_FAIL;
    }
    *out_result = static_cast<DravoTSaslClientTransport*>(in_context)->m_realm.c_str();
    return SASL_OK;
}

int DravoTSaslClientTransport::SaslGetSecretCallBack(sasl_conn_t* /* in_conn */, void* in_context, int in_id,
                                                     sasl_secret_t** out_secret)
{
    // The secret is lent, not given: the transport keeps ownership and frees it in ReleaseSecret.
    if (SASL_CB_PASS != in_id)
    {
        return SASL_FAIL;
    }
    *out_secret = static_cast<DravoTSaslClientTransport*>(in_context)->m_secret;
    return SASL_OK;
}

} // namespace Dravo
} // namespace Korva
