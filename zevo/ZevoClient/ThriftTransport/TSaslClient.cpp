#include "zevo/ZevoClient/ThriftTransport/TSaslClient.h"

#include "zevo/ZevoClient/ThriftTransport/SaslException.h"

namespace sasl
{

namespace
{
// Frames of a Kerberos security layer are limited to 24 bits of length.
const uint32_t GSSAPI_MAX_RECV_BUF_SIZE = 16777215u;
} // namespace

TSaslClient::TSaslClient(const std::string& in_mechanisms, const std::string& /* in_authenticationId */,
                         const std::string& in_protocol, const std::string& in_serverName,
                         const std::map<std::string, std::string>& in_props, sasl_callback_t* in_callbacks)
    : m_clientStarted(false)
{
    if (!in_props.empty())
    {
        throw SaslClientImplException("Properties not yet supported");
    }
    int result = sasl_client_new(in_protocol.c_str(), in_serverName.c_str(), nullptr, nullptr, in_callbacks,
                                 0, &m_conn);
    if (SASL_OK != result)
    {
        Fail(result);
    }
    sasl_security_properties_t properties = {};
    properties.min_ssf = 0;
    properties.max_ssf = 4294967295u;
    properties.maxbufsize = 2147483647u;
    properties.security_flags = 0;
    properties.property_names = nullptr;
    properties.property_values = nullptr;
    result = sasl_setprop(m_conn, SASL_SEC_PROPS, &properties);
    if (SASL_OK != result)
    {
        Fail(result);
    }
    m_mechanisms = in_mechanisms;
    m_chosenMechanism = in_mechanisms;
}

void TSaslClient::Fail(int in_result) const
{
    if (m_conn)
    {
        throw SaslClientImplException(ErrorDetail());
    }
    const char* text = sasl_errstring(in_result, nullptr, nullptr);
    throw SaslClientImplException(text ? text : "SASL error");
}

const uint8_t* TSaslClient::evaluateChallengeOrResponse(const uint8_t* in_challenge, uint32_t in_length,
                                                        uint32_t* out_length)
{
    const char* output = nullptr;
    unsigned outputLength = 0;
    int result;
    if (!m_clientStarted)
    {
        const char* chosen = nullptr;
        result = sasl_client_start(m_conn, m_mechanisms.c_str(), nullptr, &output, &outputLength, &chosen);
        m_clientStarted = true;
        if ((SASL_OK == result || SASL_CONTINUE == result) && chosen)
        {
            m_chosenMechanism = chosen;
            if ("GSSAPI" == m_chosenMechanism)
            {
                m_maxRecvBufSize = GSSAPI_MAX_RECV_BUF_SIZE;
            }
        }
    }
    else
    {
        if (0 == in_length)
        {
            *out_length = 0;
            return nullptr;
        }
        result = sasl_client_step(m_conn, reinterpret_cast<const char*>(in_challenge), in_length, nullptr,
                                  &output, &outputLength);
    }
    if (SASL_OK == result)
    {
        m_authenticationComplete = true;
    }
    else if (SASL_CONTINUE != result)
    {
        throw SaslClientImplException(ErrorDetail());
    }
    *out_length = outputLength;
    return reinterpret_cast<const uint8_t*>(output);
}

} // namespace sasl
