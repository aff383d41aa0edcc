#include "zevo/ZevoClient/ThriftTransport/DravoTSocket.h"

#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include <thrift/transport/TTransportException.h>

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
    // One send at a time, each under what is left of the bound and the connect: a peer that reads
    // slowly takes a little of a large request at each send, and a time-out given to the whole
    // write would be armed anew by every one of them.
    uint32_t sent = 0;
    while (sent < in_length)
    {
        m_waits->Write(
            getSocketFD(), sendTimeout_, [this](int in_ms) { setSendTimeout(in_ms); },
            [&]
            {
                const uint32_t count = TSocket::write_partial(in_buffer + sent, in_length - sent);
                if (count == 0)
                {
                    throw apache::thrift::transport::TTransportException(
                        apache::thrift::transport::TTransportException::TIMED_OUT, "send timeout expired");
                }
                sent += count;
            });
    }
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
