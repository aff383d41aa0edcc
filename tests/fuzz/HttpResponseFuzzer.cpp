// What a server sends back over the HTTP transport: status lines, headers (chunked or with a
// length) and the body the Thrift client reads, after one request. A refused response is an
// answer; a crash, a hang or an allocation the peer's lengths alone decide is the fault.
#include "FuzzSupport.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"

#include <thrift/TApplicationException.h>

#include <memory>

using apache::thrift::TException;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_data, size_t in_size)
{
    auto peer = std::make_shared<ZevoFuzz::InputPeer>(in_data, in_size);
    uint16_t requestCount = 0;
    try
    {
        Korva::Dravo::DravoTHttpClient client(peer, "zevo.example.com", "ZnV6ejpmdXp6", "/cliservice",
                                              requestCount);
        client.open();
        static const uint8_t REQUEST[] = "request";
        client.write(REQUEST, sizeof(REQUEST) - 1);
        client.flush();
        ZevoFuzz::ReadAll(client);
    }
    catch (const TException&)
    {
    }
    return 0;
}
