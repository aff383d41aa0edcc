// A plain socket whose reads and writes wait no longer than the bound of the exchange running
// on it, and that a cancel can end.
#ifndef KORVA_DRAVO_DRAVOTSOCKET_H
#define KORVA_DRAVO_DRAVOTSOCKET_H

#include <thrift/transport/TSocket.h>

#include <memory>
#include <string>

namespace Korva
{
namespace Dravo
{
class DravoSocketWaits;

class DravoTSocket : public apache::thrift::transport::TSocket
{
public:
    DravoTSocket(const std::string& in_host, int in_port, std::shared_ptr<DravoSocketWaits> in_waits);

    uint32_t read(uint8_t* out_buffer, uint32_t in_length) override;
    void write(const uint8_t* in_buffer, uint32_t in_length) override;

    // What reads and writes wait under from now on: a transport handed to another thread (a
    // tidy-up) waits under that thread's bound.
    void SetSocketWaits(std::shared_ptr<DravoSocketWaits> in_waits) { m_waits = std::move(in_waits); }

    // Whether the peer has closed or reset the open connection of in_socket (a TLS socket too),
    // seen without waiting before a request is written: a request written now could not reach
    // it. Bytes waiting prove nothing either way (a TLS record may be among them).
    static bool IsClosedByPeer(apache::thrift::transport::TSocket& in_socket);

private:
    std::shared_ptr<DravoSocketWaits> m_waits;
};
} // namespace Dravo
} // namespace Korva

#endif
