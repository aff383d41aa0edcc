// The Zevo clients' SASL transport, which the client factory builds for every SASL AuthMech
// (UsesSasl: 1 to 4) in CreateZS2ThriftClientForNonHostedZevo: starts the SASL library once per
// process, answers the library's questions (user name, password, realm) from the connection
// settings and picks the mechanism by AuthMech (GSSAPI for Kerberos, PLAIN for a user name).
#ifndef KORVA_DRAVO_DRAVOTSASLCLIENTTRANSPORT_H
#define KORVA_DRAVO_DRAVOTSASLCLIENTTRANSPORT_H

#include "zevo/ZevoClient/ThriftTransport/TSaslClientTransport.h"

#include <sasl/sasl.h>

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace Dravo
{

struct DravoSettings;

class DravoTSaslClientTransport : public apache::thrift::transport::TSaslClientTransport
{
public:
    // in_log (may be null) receives the library's own messages.
    DravoTSaslClientTransport(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                              const DravoSettings& in_settings, Support::ILogger* in_log);

    // Wipes the password copy before freeing it.
    ~DravoTSaslClientTransport() override;

    // Starts the SASL library for the process; raises "DravoFailedInitializeSaslClientLib" and
    // leaves it stopped when it cannot start, so that the next connection tries again.
    static void InitializeSaslLib();

    // The callback ids installed, in order, without the terminator.
    std::vector<unsigned long> GetCallbackIds() const;

private:
    // Wipes and frees the password copy.
    void ReleaseSecret();

    static int SaslLoggingCallback(void* in_context, int in_level, const char* in_message);
    static int SaslGetAuthenticationIDCallback(void* in_context, int in_id, const char** out_result,
                                               unsigned* out_length);
    static int SaslGetRealmCallback(void* in_context, int in_id, const char** in_availableRealms,
                                    const char** out_result);
    static int SaslGetSecretCallBack(sasl_conn_t* in_conn, void* in_context, int in_id,
                                     sasl_secret_t** out_secret);

    sasl_callback_t m_callbacks[4];
    sasl_secret_t* m_secret;
    std::string m_authenticationId;
    std::string m_realm;
    Support::ILogger* m_log;
};

} // namespace Dravo
} // namespace Korva

#endif
