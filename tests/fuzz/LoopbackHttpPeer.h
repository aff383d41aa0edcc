// An HTTP peer inside the fuzz process: it listens on a loopback port and answers the n-th request
// it receives with the n-th reply it was given, byte for byte, then closes that connection. It is
// made the process's HTTP and HTTPS proxy, so that every request libcurl makes, whatever host a
// reply's Location names, comes here and nothing leaves the machine. Every wait is bounded.
#ifndef KORVA_TESTS_FUZZ_LOOPBACKHTTPPEER_H
#define KORVA_TESTS_FUZZ_LOOPBACKHTTPPEER_H

#include "LoopbackSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>
#include <thread>
#include <vector>

namespace ZevoFuzz
{
class LoopbackHttpPeer
{
public:
    LoopbackHttpPeer()
    {
        m_listener = ListenOnLoopback(m_port);
        const std::string proxy = "http://127.0.0.1:" + std::to_string(m_port);
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        {
            setenv(name, proxy.c_str(), 1);
        }
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        // Lives as long as the process, as the peer does.
        std::thread([this] { Serve(); }).detach();
    }

    // The replies of the next requests, in order; a request beyond them gets the connection closed.
    void SetReplies(std::vector<std::string> in_replies)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_replies = std::move(in_replies);
        m_next = 0;
    }

    // The requests received since the last SetReplies.
    size_t RequestCount()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_next;
    }

private:
    // Reads what is there within a second; false at the end, an error or the bound.
    static bool ReadSome(int in_socket, std::string& io_request)
    {
        pollfd ready = {in_socket, POLLIN, 0};
        if (poll(&ready, 1, 1000) <= 0)
        {
            return false;
        }
        char buffer[4096];
        const ssize_t count = recv(in_socket, buffer, sizeof(buffer), 0);
        if (count <= 0)
        {
            return false;
        }
        io_request.append(buffer, static_cast<size_t>(count));
        return true;
    }

    // The request's head and as much of its body as its Content-Length says, up to 1 MiB.
    static void ReadRequest(int in_socket)
    {
        std::string request;
        size_t headEnd = std::string::npos;
        while ((headEnd = request.find("\r\n\r\n")) == std::string::npos && request.size() < (1u << 20))
        {
            if (!ReadSome(in_socket, request))
            {
                return;
            }
        }
        size_t bodyLength = 0;
        for (size_t line = request.find("\r\n"); line != std::string::npos && line < headEnd;
             line = request.find("\r\n", line + 2))
        {
            static const char NAME[] = "\r\ncontent-length:";
            if (strncasecmp(request.c_str() + line, NAME, sizeof(NAME) - 1) == 0)
            {
                bodyLength = std::strtoul(request.c_str() + line + sizeof(NAME) - 1, nullptr, 10);
            }
        }
        const size_t wanted = headEnd + 4 + std::min<size_t>(bodyLength, 1u << 20);
        while (request.size() < wanted && ReadSome(in_socket, request))
        {
        }
    }

    void Serve()
    {
        for (;;)
        {
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0)
            {
                continue;
            }
            ReadRequest(connection);
            std::string reply;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                if (m_next < m_replies.size())
                {
                    reply = m_replies[m_next];
                }
                ++m_next;
            }
            SendAll(connection, reply);
            // The end of the reply is the end of the connection; the request was read whole, so
            // closing sends no reset over the reply.
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    int m_listener = -1;
    unsigned short m_port = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_replies;
    size_t m_next = 0;
};
} // namespace ZevoFuzz

#endif
