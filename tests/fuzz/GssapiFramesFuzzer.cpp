// What a server sends over a SASL transport once a GSSAPI login has agreed on a security layer:
// the negotiation messages of its steps (the mechanism's tokens, then the layer's offer), then the
// data as length-framed security-layer buffers, each decoded by the SASL library and read by the
// Thrift protocol above it in small and large reads. GSSAPI itself needs a Kerberos realm, so the
// mechanism's steps are played by a stand-in that completes after the number of steps the input
// chooses and reports the layer's strength; the frames are decoded by the library on a
// connection of its own, as the transport does, with GSSAPI's limit on a frame's length.
// Input: byte 0 chooses the steps (bits 0-1), whether a layer is agreed (bit 2) and the read size
// (bits 3-7); the rest is what the server sends, at most 1 MiB. A refused negotiation or frame is an
// answer; a crash, a hang or an allocation the peer's lengths alone decide is the fault.
#include "FuzzSupport.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/ThriftTransport/TSasl.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslClientTransport.h"

#include <sasl/sasl.h>
#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocol.h>

#include <cstdlib>
#include <memory>

using apache::thrift::TException;

namespace
{
// Frames of a Kerberos security layer are limited to 24 bits of length.
constexpr uint32_t GSSAPI_MAX_RECV_BUF_SIZE = 16777215u;

// The client side of a GSSAPI login without the realm: a token for each step, the chosen layer
// and buffer size for the server's offer, then complete.
class StandInGssapi : public sasl::TSasl
{
public:
    StandInGssapi(int in_steps, bool in_hasLayer) : m_steps(in_steps), m_hasLayer(in_hasLayer)
    {
        // A library connection of its own, whose decoding is the library's; its buffer is
        // allocated once at its largest, so it is kept small.
        if (sasl_client_new("zevo", "localhost", nullptr, nullptr, nullptr, 0, &m_conn) != SASL_OK)
        {
            std::abort();
        }
        sasl_security_properties_t properties = {};
        properties.maxbufsize = 1u << 16;
        sasl_setprop(m_conn, SASL_SEC_PROPS, &properties);
        m_maxRecvBufSize = GSSAPI_MAX_RECV_BUF_SIZE;
    }

    const uint8_t* evaluateChallengeOrResponse(const uint8_t* in_challenge, uint32_t in_length,
                                               uint32_t* out_length) override
    {
        static const uint8_t TOKEN[] = {0x60, 0x2a, 0x06, 0x09, 0x2a, 0x86, 0x48,
                                        0x86, 0xf7, 0x12, 0x01, 0x02, 0x02};
        // The answer to the layer's offer: integrity and privacy refused or taken, 64 KiB buffers.
        static const uint8_t LAYER[] = {0x04, 0x01, 0x00, 0x00};
        static_cast<void>(in_challenge);
        static_cast<void>(in_length);
        if (m_step++ < m_steps)
        {
            *out_length = sizeof(TOKEN);
            return TOKEN;
        }
        m_authenticationComplete = true;
        *out_length = sizeof(LAYER);
        return LAYER;
    }

    std::string getMechanismName() override { return "GSSAPI"; }
    bool hasInitialResponse() override { return true; }
    int GetNegotiatedSSF() override { return (m_hasLayer && m_authenticationComplete) ? 56 : 0; }

private:
    int m_steps;
    bool m_hasLayer;
    int m_step = 0;
};

bool Start()
{
    return sasl_client_init(nullptr) == SASL_OK;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static const bool s_started = Start();
    if (!s_started)
    {
        std::abort();
    }
    if (in_size < 1 || in_size > (1u << 20))
    {
        return 0;
    }
    const int steps = in_data[0] & 3;
    const bool hasLayer = (in_data[0] & 4) != 0;
    const uint32_t readSize = 1 + (in_data[0] >> 3) * 37;
    auto peer = std::make_shared<ZevoFuzz::InputPeer>(in_data + 1, in_size - 1);
    try
    {
        auto transport = std::make_shared<apache::thrift::transport::TSaslClientTransport>(
            std::make_shared<StandInGssapi>(steps, hasLayer), peer, 2048);
        transport->open();
        // A message as the client's protocol reads it, then every byte left in reads of the chosen size.
        static const Korva::Dravo::DravoSettings s_settings;
        std::shared_ptr<apache::thrift::protocol::TProtocol> protocol =
            Korva::Dravo::DravoZevoClientFactory::CreateTProtocol(transport, s_settings);
        std::string name;
        apache::thrift::protocol::TMessageType type;
        int32_t seqid = 0;
        try
        {
            protocol->readMessageBegin(name, type, seqid);
            protocol->skip(apache::thrift::protocol::T_STRUCT);
            protocol->readMessageEnd();
        }
        catch (const apache::thrift::protocol::TProtocolException&)
        {
        }
        std::vector<uint8_t> buffer(readSize);
        for (int reads = 0; reads < 4096; ++reads)
        {
            if (transport->read(buffer.data(), readSize) == 0)
            {
                break;
            }
        }
    }
    catch (const TException&)
    {
    }
    return 0;
}
