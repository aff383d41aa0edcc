#include "zevo/ZevoClient/ThriftTransport/TSaslClientTransport.h"

namespace apache
{
namespace thrift
{
namespace transport
{

TSaslClientTransport::TSaslClientTransport(std::shared_ptr<sasl::TSasl> in_saslClient,
                                           std::shared_ptr<TTransport> in_transport, uint32_t in_bufferSize)
    : TSaslTransport(std::move(in_saslClient), std::move(in_transport), in_bufferSize)
{
}

void TSaslClientTransport::handleSaslStartMessage()
{
    uint32_t responseLength = 0;
    const uint8_t* response = nullptr;
    if (m_sasl->hasInitialResponse())
    {
        response = m_sasl->evaluateChallengeOrResponse(nullptr, 0, &responseLength);
    }
    const std::string mechanism = m_sasl->getMechanismName();
    sendSaslMessage(TSASL_START, reinterpret_cast<const uint8_t*>(mechanism.data()),
                    static_cast<uint32_t>(mechanism.size()), false);
    sendSaslMessage(TSASL_OK, response, responseLength, true);
    m_transport->flush();
}

} // namespace transport
} // namespace thrift
} // namespace apache
