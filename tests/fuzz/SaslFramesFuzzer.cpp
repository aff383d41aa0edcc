// What a server sends over a SASL transport: the negotiation messages of a PLAIN login, then the
// length-framed data the client reads. A refused negotiation or frame is an answer; a crash, a
// hang or an allocation the peer's lengths alone decide is the fault.
#include "FuzzSupport.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslClient.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslClientTransport.h"

#include <sasl/sasl.h>
#include <thrift/TApplicationException.h>

#include <cstdlib>
#include <memory>
#include <vector>

using apache::thrift::TException;

namespace
{
// The PLAIN mechanism's answers to the library: a fixed user and password.
struct PlainCredentials
{
    std::vector<unsigned char> m_secret;
    sasl_callback_t m_callbacks[3];

    PlainCredentials()
    {
        static const char PASSWORD[] = "fuzz";
        m_secret.resize(sizeof(sasl_secret_t) + sizeof(PASSWORD));
        sasl_secret_t* secret = reinterpret_cast<sasl_secret_t*>(m_secret.data());
        secret->len = sizeof(PASSWORD) - 1;
        std::memcpy(secret->data, PASSWORD, sizeof(PASSWORD));
        m_callbacks[0] = {SASL_CB_AUTHNAME, reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(&Name)),
                          this};
        m_callbacks[1] = {SASL_CB_PASS, reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(&Pass)),
                          this};
        m_callbacks[2] = {SASL_CB_LIST_END, nullptr, nullptr};
    }

    static int Name(void*, int, const char** out_result, unsigned* out_length)
    {
        *out_result = "fuzz";
        if (out_length)
        {
            *out_length = 4;
        }
        return SASL_OK;
    }

    static int Pass(sasl_conn_t*, void* in_context, int, sasl_secret_t** out_secret)
    {
        *out_secret =
            reinterpret_cast<sasl_secret_t*>(static_cast<PlainCredentials*>(in_context)->m_secret.data());
        return SASL_OK;
    }
};

PlainCredentials* Start()
{
    if (sasl_client_init(nullptr) != SASL_OK)
    {
        std::abort();
    }
    return new PlainCredentials();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    static PlainCredentials* s_credentials = Start();
    auto peer = std::make_shared<ZevoFuzz::InputPeer>(in_data, in_size);
    try
    {
        auto client = std::make_shared<sasl::TSaslClient>("PLAIN", "", "zevo", "localhost",
                                                          std::map<std::string, std::string>(),
                                                          s_credentials->m_callbacks);
        apache::thrift::transport::TSaslClientTransport transport(client, peer, 1024);
        transport.open();
        // Every byte after the negotiation is frame data; each read ends in its frame.
        ZevoFuzz::ReadAll(transport);
    }
    catch (const TException&)
    {
    }
    return 0;
}
