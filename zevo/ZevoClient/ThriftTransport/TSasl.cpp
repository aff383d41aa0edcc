#include "zevo/ZevoClient/ThriftTransport/TSasl.h"

#include "zevo/ZevoClient/ThriftTransport/SaslException.h"

namespace sasl
{

TSasl::TSasl() : m_authenticationComplete(false), m_conn(nullptr), m_maxRecvBufSize(2147483647u) {}

TSasl::~TSasl()
{
    if (m_conn)
    {
        sasl_dispose(&m_conn);
    }
}

std::string TSasl::ErrorDetail() const
{
    const char* detail = m_conn ? sasl_errdetail(m_conn) : nullptr;
    return detail ? std::string(detail) : std::string("SASL error");
}

const uint8_t* TSasl::wrap(const uint8_t* in_bytes, uint32_t in_offset, uint32_t in_length,
                           uint32_t* out_length)
{
    const char* output = nullptr;
    unsigned outputLength = 0;
    int result = sasl_encode(m_conn, reinterpret_cast<const char*>(in_bytes) + in_offset, in_length, &output,
                             &outputLength);
    if (SASL_OK != result)
    {
        throw SaslException(ErrorDetail());
    }
    *out_length = outputLength;
    return reinterpret_cast<const uint8_t*>(output);
}

const uint8_t* TSasl::unwrap(const uint8_t* in_bytes, uint32_t in_offset, uint32_t in_length,
                             uint32_t* out_length)
{
    if (in_length > m_maxRecvBufSize)
    {
        throw SaslExceedRecBufSizeException();
    }
    const char* output = nullptr;
    unsigned outputLength = 0;
    int result = sasl_decode(m_conn, reinterpret_cast<const char*>(in_bytes) + in_offset, in_length, &output,
                             &outputLength);
    if (SASL_OK != result)
    {
        throw SaslException(ErrorDetail());
    }
    *out_length = outputLength;
    return reinterpret_cast<const uint8_t*>(output);
}

int TSasl::GetNegotiatedSSF()
{
    const void* value = nullptr;
    if (!m_conn || (SASL_OK != sasl_getprop(m_conn, SASL_SSF, &value)) || !value)
    {
        return 0;
    }
    return *static_cast<const sasl_ssf_t*>(value);
}

} // namespace sasl
