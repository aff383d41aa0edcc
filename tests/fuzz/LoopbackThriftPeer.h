// A Thrift server inside the fuzz process: it listens on a loopback port and answers each whole
// binary-protocol call it receives, on whichever of its connections, with the next reply it was
// given, in the order the calls arrive. A reply is written with the call's own name and sequence
// id before its body, or as its raw bytes; a reply that is not exactly one whole message is written
// and its connection closed, so the client never waits for bytes that will not come. Past the last reply
// every call gets its connection closed. Every wait is bounded.
#ifndef KORVA_TESTS_FUZZ_LOOPBACKTHRIFTPEER_H
#define KORVA_TESTS_FUZZ_LOOPBACKTHRIFTPEER_H

#include "LoopbackSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZevoFuzz
{
class LoopbackThriftPeer
{
public:
    struct Reply
    {
        // The bytes as they are, with no message header written before them.
        bool m_isRaw = false;
        // The header's message type is an exception, not a reply.
        bool m_isException = false;
        // The connection is closed once the reply is written.
        bool m_closeAfter = false;
        std::string m_bytes;
    };

    LoopbackThriftPeer()
    {
        m_listener = ListenOnLoopback(m_port);
        // Lives as long as the process, as the peer does.
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return m_port; }

    // The replies of the next calls, in order; every connection of the earlier replies is closed.
    void SetReplies(std::vector<Reply> in_replies)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_replies = std::move(in_replies);
        m_next = 0;
        m_calls.clear();
        ++m_generation;
    }

    // The names of the calls received since the last SetReplies.
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_calls;
    }

private:
    struct Connection
    {
        int m_socket;
        unsigned m_generation;
        std::string m_received;
    };

    // Reads one whole message at the start of in_bytes: its length, or 0 when the bytes end
    // before it does; -1 when they are no message.
    static long MessageLength(const std::string& in_bytes, std::string* out_name, int32_t* out_seqid)
    {
        auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
            reinterpret_cast<uint8_t*>(const_cast<char*>(in_bytes.data())),
            static_cast<uint32_t>(in_bytes.size()));
        // No string or container is longer than the bytes: a length beyond them allocates nothing.
        const auto limit = static_cast<int32_t>(in_bytes.size());
        apache::thrift::protocol::TBinaryProtocol protocol(buffer, limit, limit, false, true);
        std::string name;
        apache::thrift::protocol::TMessageType type;
        int32_t seqid = 0;
        try
        {
            protocol.readMessageBegin(name, type, seqid);
            apache::thrift::protocol::skip(protocol, apache::thrift::protocol::T_STRUCT);
            protocol.readMessageEnd();
        }
        catch (const apache::thrift::transport::TTransportException&)
        {
            return 0;
        }
        catch (const apache::thrift::TException&)
        {
            return -1;
        }
        if (out_name != nullptr)
        {
            *out_name = name;
        }
        if (out_seqid != nullptr)
        {
            *out_seqid = seqid;
        }
        return static_cast<long>(in_bytes.size() - buffer->available_read());
    }

    // Answers the call; false when the connection is to be closed.
    bool Answer(Connection& io_connection, const std::string& in_name, int32_t in_seqid)
    {
        Reply reply;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (io_connection.m_generation != m_generation)
            {
                return false;
            }
            m_calls.push_back(in_name);
            if (m_next >= m_replies.size())
            {
                return false;
            }
            reply = m_replies[m_next++];
        }
        std::string message;
        if (reply.m_isRaw)
        {
            message = reply.m_bytes;
        }
        else
        {
            auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
            apache::thrift::protocol::TBinaryProtocol protocol(buffer);
            protocol.writeMessageBegin(in_name,
                                       reply.m_isException ? apache::thrift::protocol::T_EXCEPTION
                                                           : apache::thrift::protocol::T_REPLY,
                                       in_seqid);
            message = buffer->getBufferAsString() + reply.m_bytes;
        }
        // A client may read another length than the message's own (its code reads a list's elements
        // as the types it expects, whatever the list declares): the connection stays open only
        // after a reply that is one whole message, so that the client never waits for more.
        SendAll(io_connection.m_socket, message);
        const long length = MessageLength(message, nullptr, nullptr);
        return !reply.m_closeAfter && length > 0 && length == static_cast<long>(message.size());
    }

    // Takes every whole call off the connection's bytes; false when it is to be closed.
    bool Serve(Connection& io_connection)
    {
        char bytes[65536];
        const ssize_t count = recv(io_connection.m_socket, bytes, sizeof(bytes), 0);
        if (count <= 0)
        {
            return false;
        }
        io_connection.m_received.append(bytes, static_cast<size_t>(count));
        for (;;)
        {
            std::string name;
            int32_t seqid = 0;
            const long length = MessageLength(io_connection.m_received, &name, &seqid);
            if (length < 0)
            {
                return false;
            }
            if (length == 0)
            {
                // A call is far smaller than this; more would be no client's.
                return io_connection.m_received.size() < (1u << 22);
            }
            io_connection.m_received.erase(0, static_cast<size_t>(length));
            if (!Answer(io_connection, name, seqid))
            {
                return false;
            }
        }
    }

    void Serve()
    {
        std::vector<Connection> connections;
        for (;;)
        {
            unsigned generation = 0;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                generation = m_generation;
            }
            for (size_t i = 0; i < connections.size();)
            {
                if (connections[i].m_generation != generation)
                {
                    close(connections[i].m_socket);
                    connections.erase(connections.begin() + static_cast<long>(i));
                    continue;
                }
                ++i;
            }
            std::vector<pollfd> ready(1, pollfd{m_listener, POLLIN, 0});
            for (const Connection& connection : connections)
            {
                ready.push_back(pollfd{connection.m_socket, POLLIN, 0});
            }
            if (poll(ready.data(), ready.size(), 50) <= 0)
            {
                continue;
            }
            for (size_t i = ready.size(); i-- > 1;)
            {
                if ((ready[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !Serve(connections[i - 1]))
                {
                    close(connections[i - 1].m_socket);
                    connections.erase(connections.begin() + static_cast<long>(i - 1));
                }
            }
            if ((ready[0].revents & POLLIN) != 0)
            {
                const int socket = accept(m_listener, nullptr, nullptr);
                if (socket >= 0)
                {
                    // Made for the replies given last, whenever this loop read the generation.
                    std::lock_guard<std::mutex> guard(m_mutex);
                    connections.push_back(Connection{socket, m_generation, std::string()});
                }
            }
        }
    }

    int m_listener = -1;
    unsigned short m_port = 0;
    std::mutex m_mutex;
    std::vector<Reply> m_replies;
    size_t m_next = 0;
    unsigned m_generation = 0;
    std::vector<std::string> m_calls;
};
} // namespace ZevoFuzz

#endif
