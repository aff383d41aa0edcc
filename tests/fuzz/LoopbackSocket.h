// The socket work the fuzz processes' loopback peers share: a listener on a free loopback port, and
// a write of a whole reply whose every wait is bounded.
#ifndef KORVA_TESTS_FUZZ_LOOPBACKSOCKET_H
#define KORVA_TESTS_FUZZ_LOOPBACKSOCKET_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ZevoFuzz
{
// Listens on a port of the loopback address the system chooses; its number in out_port. A peer that
// cannot listen is of no use to the fuzzer, which stops.
inline int ListenOnLoopback(unsigned short& out_port)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        std::perror("loopback peer");
        std::abort();
    }
    out_port = ntohs(address.sin_port);
    return listener;
}

// Writes in_bytes whole, waiting at most a second for each part to be taken; stops early when the
// client went away or stopped reading.
inline void SendAll(int in_socket, const std::string& in_bytes)
{
    for (size_t sent = 0; sent < in_bytes.size();)
    {
        pollfd ready = {in_socket, POLLOUT, 0};
        if (poll(&ready, 1, 1000) <= 0)
        {
            return;
        }
        const ssize_t count = send(in_socket, in_bytes.data() + sent, in_bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
        {
            return;
        }
        sent += static_cast<size_t>(count);
    }
}
} // namespace ZevoFuzz

#endif
