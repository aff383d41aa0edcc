// One SASL session over the Cyrus SASL library: the negotiation steps a mechanism needs and, once
// a security layer is agreed, the encoding and decoding of data frames.
#ifndef KORVA_DRAVO_TSASL_H
#define KORVA_DRAVO_TSASL_H

#include <sasl/sasl.h>

#include <cstdint>
#include <string>

namespace sasl
{

class TSasl
{
public:
    // Disposes of the library connection.
    virtual ~TSasl();

    TSasl(const TSasl&) = delete;
    TSasl& operator=(const TSasl&) = delete;

    // The next response for a challenge from the peer; the bytes belong to the library and last
    // until its next call.
    virtual const uint8_t* evaluateChallengeOrResponse(const uint8_t* in_challenge, uint32_t in_length,
                                                       uint32_t* out_length) = 0;

    // The mechanism in use.
    virtual std::string getMechanismName() { return std::string(); }

    // Whether the mechanism speaks first.
    virtual bool hasInitialResponse() { return false; }

    bool isComplete() const { return m_authenticationComplete; }

    // The security-layer buffer for in_length bytes at in_bytes + in_offset.
    const uint8_t* wrap(const uint8_t* in_bytes, uint32_t in_offset, uint32_t in_length,
                        uint32_t* out_length);

    // The data of one security-layer buffer (its four length bytes included); refuses a buffer
    // longer than the session accepts.
    const uint8_t* unwrap(const uint8_t* in_bytes, uint32_t in_offset, uint32_t in_length,
                          uint32_t* out_length);

    // The negotiated security strength factor; 0 when it cannot be read. Virtual so that the frame
    // reader of a security layer can be driven without a Kerberos realm (the fuzz harness).
    virtual int GetNegotiatedSSF();

    // The largest security-layer buffer unwrap accepts.
    uint32_t GetMaxRecvBufSize() const { return m_maxRecvBufSize; }

protected:
    TSasl();

    // The library's detail text for the last failure of the connection.
    std::string ErrorDetail() const;

    bool m_authenticationComplete;
    sasl_conn_t* m_conn;
    uint32_t m_maxRecvBufSize;
};

} // namespace sasl

#endif
