// The client side of a SASL session: starts the library's client with the mechanisms asked for
// and steps through the server's challenges.
#ifndef KORVA_DRAVO_TSASLCLIENT_H
#define KORVA_DRAVO_TSASLCLIENT_H

#include "zevo/ZevoClient/ThriftTransport/TSasl.h"

#include <map>
#include <string>

namespace sasl
{

class TSaslClient : public TSasl
{
public:
    // Creates the library's client for the service on the server host. The callbacks supply the
    // user name, password or realm and must outlive the session; the user name argument is not
    // used. Properties are not supported: a non-empty map is refused.
    TSaslClient(const std::string& in_mechanisms, const std::string& in_authenticationId,
                const std::string& in_protocol, const std::string& in_serverName,
                const std::map<std::string, std::string>& in_props, sasl_callback_t* in_callbacks);

    const uint8_t* evaluateChallengeOrResponse(const uint8_t* in_challenge, uint32_t in_length,
                                               uint32_t* out_length) override;

    std::string getMechanismName() override { return m_chosenMechanism; }

    bool hasInitialResponse() override { return true; }

private:
    [[noreturn]] void Fail(int in_result) const;

    std::string m_mechanisms;
    std::string m_chosenMechanism;
    bool m_clientStarted;
};

} // namespace sasl

#endif
