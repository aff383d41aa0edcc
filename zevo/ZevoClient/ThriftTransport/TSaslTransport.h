// The SASL transport under AuthMech 1 to 4, this driver's own code (the Thrift library ships no SASL
// transport for C++), though declared in the library's namespace apache::thrift::transport beside
// the TVirtualTransport it builds on. open() runs the SASL negotiation, after opening the
// transport beneath when needed (a TLS socket's handshake runs there); then every write is framed
// with a four-byte big-endian length, passed through the security layer when one was agreed.
// TSaslClientTransport speaks the client's first step; DravoTSaslClientTransport, derived from
// that, is the one the client factory builds.
//
// Negotiation messages are a status byte (1 START, 2 OK, 3 BAD, 4 ERROR, 5 COMPLETE), a four-byte
// big-endian payload length and the payload.
#ifndef KORVA_DRAVO_TSASLTRANSPORT_H
#define KORVA_DRAVO_TSASLTRANSPORT_H

#include "zevo/ZevoClient/ThriftTransport/TSasl.h"

#include <thrift/transport/TVirtualTransport.h>

#include <cstring>
#include <memory>
#include <vector>

namespace apache
{
namespace thrift
{
namespace transport
{

enum NegotiationStatus
{
    TSASL_INVALID = -1,
    TSASL_START = 1,
    TSASL_OK = 2,
    TSASL_BAD = 3,
    TSASL_ERROR = 4,
    TSASL_COMPLETE = 5
};

class TSaslTransport : public TVirtualTransport<TSaslTransport>
{
public:
    // The largest negotiation payload taken from a peer: tokens of every mechanism are far
    // smaller, so a larger length is a broken or hostile peer and nothing is allocated for it.
    static const uint32_t MAX_NEGOTIATION_PAYLOAD = 1u << 20;

    ~TSaslTransport() override;

    bool isOpen() const override;
    bool peek() override;
    // Opens the underlying transport when needed and negotiates.
    void open() override;
    void close() override;
    void flush() override;

    // Delivers data of the current frame only, never crossing into the next one.
    uint32_t read(uint8_t* out_buffer, uint32_t in_length);

    // All in_length bytes; served inline from the read buffer when it holds them (the protocol
    // reads each value this way), else read frame by frame.
    uint32_t readAll(uint8_t* out_buffer, uint32_t in_length)
    {
        if (!m_shouldWrap && m_readEnd - m_readPos >= in_length)
        {
            std::memcpy(out_buffer, m_readBuffer.data() + m_readPos, in_length);
            m_readPos += in_length;
            return in_length;
        }
        return apache::thrift::transport::readAll(*this, out_buffer, in_length);
    }
    // Every call becomes one frame.
    void write(const uint8_t* in_buffer, uint32_t in_length);

    // 65536 above 65535, at least 1024.
    static uint32_t AdjustMaxBufSize(uint32_t in_size);

    // The read buffer of unwrapped frames is never smaller: a FetchResults reply runs to
    // megabytes, and a small buffer costs a receive call for every few rows.
    static constexpr uint32_t MIN_READ_BUFFER_SIZE = 256 * 1024;

    // Whether the negotiation set up a security layer.
    bool ShouldWrap() const { return m_shouldWrap; }

    // The transport beneath, a socket or TLS socket.
    std::shared_ptr<TTransport> getUnderlyingTransport() const { return m_transport; }

protected:
    // A client transport over in_transport; the session may be attached later.
    TSaslTransport(std::shared_ptr<sasl::TSasl> in_sasl, std::shared_ptr<TTransport> in_transport,
                   uint32_t in_bufferSize);

    void SetSasl(std::shared_ptr<sasl::TSasl> in_sasl) { m_sasl = std::move(in_sasl); }

    // The side's first step of the negotiation.
    virtual void handleSaslStartMessage() = 0;

    void sendSaslMessage(NegotiationStatus in_status, const uint8_t* in_payload, uint32_t in_length,
                         bool in_flush = true);
    // The payload of the next negotiation message; BAD and ERROR from the peer are raised.
    uint8_t* receiveSaslMessage(NegotiationStatus* out_status, uint32_t* out_length);

    std::shared_ptr<TTransport> m_transport;
    std::shared_ptr<sasl::TSasl> m_sasl;

private:
    uint32_t ReadFrameLength();
    uint32_t ReadWrapped(uint8_t* out_buffer, uint32_t in_length);

    bool m_shouldWrap;
    bool m_isClient;
    std::vector<uint8_t> m_protoBuf;
    uint32_t m_frameRemaining;
    uint32_t m_maxBufSize;
    std::vector<uint8_t> m_readBuffer;
    uint32_t m_readPos;
    uint32_t m_readEnd;
    std::vector<uint8_t> m_unwrappedData;
    uint32_t m_unwrappedPos;
};

} // namespace transport
} // namespace thrift
} // namespace apache

#endif
