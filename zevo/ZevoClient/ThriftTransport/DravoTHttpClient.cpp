#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"

namespace Korva
{
namespace Dravo
{

DravoTHttpClient::DravoTHttpClient(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                                   const std::string& in_host, const std::string& in_credentials,
                                   const std::string& in_path, uint16_t& io_requestCount)
    : THttpClient(std::move(in_transport), in_host, in_credentials, in_path), m_requestCount(io_requestCount)
{
}

void DravoTHttpClient::flush()
{
    THttpClient::flush();
    ++m_requestCount;
}

bool DravoTHttpClient::parseStatusLine(char* in_status)
{
    // The base splits the line in place; the whole line tells a refused login from a broken one.
    const std::string line(in_status);
    try
    {
        return THttpClient::parseStatusLine(in_status);
    }
    catch (const apache::thrift::transport::TTransportException&)
    {
        throw apache::thrift::transport::TTransportException("Bad Status: " + line);
    }
}

} // namespace Dravo
} // namespace Korva
