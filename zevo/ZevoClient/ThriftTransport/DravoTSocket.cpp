#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"

#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include <sys/socket.h>

#include <cerrno>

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

bool DravoTSocket::IsClosedByPeer(apache::thrift::transport::TSocket& in_socket)
{
    if (!in_socket.isOpen())
    {
        return false;
    }
    char byte = 0;
    const ssize_t count = recv(in_socket.getSocketFD(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (count == 0)
    {
        return true;
    }
    return count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}
} // namespace Dravo
} // namespace Korva
