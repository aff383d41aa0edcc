#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"

#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

namespace Korva
{
namespace Dravo
{
DravoTSocket::DravoTSocket(const std::string& in_host, int in_port,
                           std::shared_ptr<DravoSocketWaits> in_waits)
    : TSocket(in_host, in_port), m_waits(std::move(in_waits))
{
}

uint32_t DravoTSocket::read(uint8_t* out_buffer, uint32_t in_length)
{
    if (!m_waits)
    {
        return TSocket::read(out_buffer, in_length);
    }
    return m_waits->Read(
        getSocketFD(), recvTimeout_, [this](int in_ms) { setRecvTimeout(in_ms); },
        [&] { return TSocket::read(out_buffer, in_length); });
}

void DravoTSocket::write(const uint8_t* in_buffer, uint32_t in_length)
{
    if (!m_waits)
    {
        TSocket::write(in_buffer, in_length);
        return;
    }
    m_waits->Write(
        getSocketFD(), sendTimeout_, [this](int in_ms) { setSendTimeout(in_ms); },
        [&] { TSocket::write(in_buffer, in_length); });
}
} // namespace Dravo
} // namespace Korva
