// The HTTP transport of a ZevoServer2 client, which the client factory builds for every HTTP
// AuthMech (CreateZS2ThriftClientForHostedZevo): counts the requests it sends, so that the client
// can replace its connection after a number of them, and reports a refused request with the
// whole status line the server sent.
#ifndef KORVA_DRAVO_DRAVOTHTTPCLIENT_H
#define KORVA_DRAVO_DRAVOTHTTPCLIENT_H

#include "zevo/ZevoClient/ThriftTransport/THttpClient.h"

#include <cstdint>

namespace Korva
{
namespace Dravo
{

class DravoTHttpClient : public THttpClient
{
public:
    // io_requestCount lives in the client that owns this transport.
    DravoTHttpClient(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                     const std::string& in_host, const std::string& in_credentials,
                     const std::string& in_path, uint16_t& io_requestCount);

    // Sends the request, then counts it; a failed send is not counted.
    void flush() override;

    // Bytes of the reply body already buffered are copied inline; the rest as the base reads it.
    // The fetch reads every field through the protocol of this concrete type
    // (DravoFetchResultsReader), and the base's read is an out-of-line call for each. Inlined
    // into every field's read, so that the copy of a field's few bytes is not a memcpy call.
    [[gnu::always_inline]] uint32_t readAll(uint8_t* out_buffer, uint32_t in_length)
    {
        if (readBuffer_.available_read() >= in_length)
        {
            return readBuffer_.read(out_buffer, in_length);
        }
        return THttpClient::readAll(out_buffer, in_length);
    }

protected:
    bool parseStatusLine(char* in_status) override;

private:
    uint16_t& m_requestCount;
};

} // namespace Dravo
} // namespace Korva

#endif
