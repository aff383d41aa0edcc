#include "zevo/ZevoClient/ThriftTransport/TSaslTransport.h"

#include "zevo/ZevoClient/ThriftTransport/SaslException.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace apache
{
namespace thrift
{
namespace transport
{

namespace
{
const uint32_t HEADER_LENGTH = 5;

void EncodeLength(uint32_t in_length, uint8_t* out_bytes)
{
    out_bytes[0] = static_cast<uint8_t>(in_length >> 24);
    out_bytes[1] = static_cast<uint8_t>(in_length >> 16);
    out_bytes[2] = static_cast<uint8_t>(in_length >> 8);
    out_bytes[3] = static_cast<uint8_t>(in_length);
}

uint32_t DecodeLength(const uint8_t* in_bytes)
{
    return (static_cast<uint32_t>(in_bytes[0]) << 24) | (static_cast<uint32_t>(in_bytes[1]) << 16) |
           (static_cast<uint32_t>(in_bytes[2]) << 8) | static_cast<uint32_t>(in_bytes[3]);
}
} // namespace

TSaslTransport::TSaslTransport(std::shared_ptr<sasl::TSasl> in_sasl, std::shared_ptr<TTransport> in_transport,
                               uint32_t in_bufferSize)
    : m_transport(std::move(in_transport)), m_sasl(std::move(in_sasl)), m_shouldWrap(false), m_isClient(true),
      m_frameRemaining(0), m_maxBufSize(std::max(AdjustMaxBufSize(in_bufferSize), MIN_READ_BUFFER_SIZE)),
      m_readBuffer(m_maxBufSize), m_readPos(0), m_readEnd(0), m_unwrappedPos(0)
{
}

TSaslTransport::~TSaslTransport() {}

uint32_t TSaslTransport::AdjustMaxBufSize(uint32_t in_size)
{
    if (in_size > 65535u)
    {
        return 65536u;
    }
    return std::max(in_size, 1024u);
}

bool TSaslTransport::isOpen() const
{
    return m_transport->isOpen();
}

bool TSaslTransport::peek()
{
    return m_transport->peek();
}

void TSaslTransport::close()
{
    m_transport->close();
}

void TSaslTransport::flush()
{
    m_transport->flush();
}

void TSaslTransport::sendSaslMessage(NegotiationStatus in_status, const uint8_t* in_payload,
                                     uint32_t in_length, bool in_flush)
{
    uint8_t header[HEADER_LENGTH];
    header[0] = static_cast<uint8_t>(in_status);
    EncodeLength(in_payload ? in_length : 0, header + 1);
    m_transport->write(header, HEADER_LENGTH);
    if (in_payload && in_length > 0)
    {
        m_transport->write(in_payload, in_length);
    }
    if (in_flush)
    {
        m_transport->flush();
    }
}

uint8_t* TSaslTransport::receiveSaslMessage(NegotiationStatus* out_status, uint32_t* out_length)
{
    uint8_t header[HEADER_LENGTH];
    m_transport->readAll(header, HEADER_LENGTH);
    const int status = header[0];
    if (status < TSASL_START || status > TSASL_COMPLETE)
    {
        throw TTransportException("invalid sasl status");
    }
    const uint32_t length = DecodeLength(header + 1);
    if (length > MAX_NEGOTIATION_PAYLOAD)
    {
        throw TTransportException("sasl negotiation message too long: " + std::to_string(length) + " bytes");
    }
    m_protoBuf.assign(length, 0);
    if (length > 0)
    {
        m_transport->readAll(m_protoBuf.data(), length);
    }
    if (TSASL_BAD == status || TSASL_ERROR == status)
    {
        // The peer's reason follows the fixed text, so that a refused login says why.
        throw TTransportException("sasl Peer indicated failure: " +
                                  std::string(m_protoBuf.begin(), m_protoBuf.end()));
    }
    *out_status = static_cast<NegotiationStatus>(status);
    *out_length = length;
    return m_protoBuf.data();
}

void TSaslTransport::open()
{
    if (!m_transport->isOpen())
    {
        m_transport->open();
    }
    handleSaslStartMessage();

    NegotiationStatus status = TSASL_INVALID;
    while (!m_sasl->isComplete())
    {
        uint32_t length = 0;
        uint8_t* payload = receiveSaslMessage(&status, &length);
        if (TSASL_COMPLETE == status)
        {
            if (m_isClient)
            {
                m_shouldWrap = m_sasl->GetNegotiatedSSF() > 0;
                return;
            }
        }
        else if (TSASL_OK != status)
        {
            throw TTransportException("Expected COMPLETE or OK, got " + std::to_string(status));
        }
        uint32_t responseLength = 0;
        const uint8_t* response = m_sasl->evaluateChallengeOrResponse(payload, length, &responseLength);
        sendSaslMessage(m_sasl->isComplete() ? TSASL_COMPLETE : TSASL_OK, response, responseLength);
    }
    if (m_isClient && (TSASL_INVALID == status || TSASL_OK == status))
    {
        uint32_t length = 0;
        receiveSaslMessage(&status, &length);
        if (TSASL_COMPLETE != status)
        {
            throw TTransportException("Expected COMPLETE or OK, got " + std::to_string(status));
        }
    }
    m_shouldWrap = m_sasl->GetNegotiatedSSF() > 0;
}

uint32_t TSaslTransport::ReadFrameLength()
{
    uint8_t bytes[4];
    m_transport->readAll(bytes, 4);
    const uint32_t length = DecodeLength(bytes);
    if (length & 0x80000000u)
    {
        throw TTransportException("Frame size has negative value");
    }
    return length;
}

uint32_t TSaslTransport::ReadWrapped(uint8_t* out_buffer, uint32_t in_length)
{
    if (m_unwrappedPos >= m_unwrappedData.size())
    {
        const uint32_t length = ReadFrameLength();
        if (0 == length)
        {
            return 0;
        }
        // Checked before anything is allocated for the frame.
        if (length > m_sasl->GetMaxRecvBufSize() - 4)
        {
            throw sasl::SaslExceedRecBufSizeException();
        }
        std::vector<uint8_t> frame(length + 4);
        EncodeLength(length, frame.data());
        m_transport->readAll(frame.data() + 4, length);
        uint32_t decodedLength = 0;
        const uint8_t* decoded = m_sasl->unwrap(frame.data(), 0, length + 4, &decodedLength);
        m_unwrappedData.assign(decoded, decoded + decodedLength);
        m_unwrappedPos = 0;
    }
    const uint32_t count =
        std::min(in_length, static_cast<uint32_t>(m_unwrappedData.size()) - m_unwrappedPos);
    std::memcpy(out_buffer, m_unwrappedData.data() + m_unwrappedPos, count);
    m_unwrappedPos += count;
    return count;
}

uint32_t TSaslTransport::read(uint8_t* out_buffer, uint32_t in_length)
{
    if (m_shouldWrap)
    {
        return ReadWrapped(out_buffer, in_length);
    }
    uint32_t delivered = 0;
    if (m_readPos < m_readEnd)
    {
        delivered = std::min(in_length, m_readEnd - m_readPos);
        std::memcpy(out_buffer, m_readBuffer.data() + m_readPos, delivered);
        m_readPos += delivered;
        // Buffered bytes belong to the current frame: when they end it, so does this read.
        if (delivered == in_length || 0 == m_frameRemaining)
        {
            return delivered;
        }
    }
    if (0 == m_frameRemaining)
    {
        m_frameRemaining = ReadFrameLength();
        if (0 == m_frameRemaining)
        {
            return delivered;
        }
    }
    const uint32_t wanted = in_length - delivered;
    if (wanted < m_frameRemaining)
    {
        if (wanted < m_maxBufSize)
        {
            const uint32_t chunk = std::min(m_frameRemaining, m_maxBufSize);
            m_transport->readAll(m_readBuffer.data(), chunk);
            m_frameRemaining -= chunk;
            m_readPos = 0;
            m_readEnd = chunk;
            std::memcpy(out_buffer + delivered, m_readBuffer.data(), wanted);
            m_readPos = wanted;
        }
        else
        {
            m_transport->readAll(out_buffer + delivered, wanted);
            m_frameRemaining -= wanted;
        }
        return delivered + wanted;
    }
    const uint32_t rest = m_frameRemaining;
    m_transport->readAll(out_buffer + delivered, rest);
    m_frameRemaining = 0;
    return delivered + rest;
}

void TSaslTransport::write(const uint8_t* in_buffer, uint32_t in_length)
{
    if (m_shouldWrap)
    {
        uint32_t wrappedLength = 0;
        const uint8_t* wrapped = m_sasl->wrap(in_buffer, 0, in_length, &wrappedLength);
        m_transport->write(wrapped, wrappedLength);
        return;
    }
    uint8_t length[4];
    EncodeLength(in_length, length);
    m_transport->write(length, 4);
    m_transport->write(in_buffer, in_length);
}

} // namespace transport
} // namespace thrift
} // namespace apache
