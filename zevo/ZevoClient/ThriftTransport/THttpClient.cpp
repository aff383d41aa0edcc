#include "zevo/ZevoClient/ThriftTransport/THttpClient.h"

#include <thrift/transport/TSocket.h>

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace Korva
{
namespace Dravo
{

using apache::thrift::transport::TTransportException;

namespace
{
const char* const CRLF_TEXT = "\r\n";

// Bytes asked of the socket at once. The base starts with 1 KiB and grows only while a header
// line does not fit, so a reply body of a megabyte took about a thousand reads.
constexpr uint32_t HTTP_READ_BUFFER_SIZE = 256 * 1024;

bool StartsWithNoCase(const char* in_text, const char* in_prefix)
{
    return 0 == strncasecmp(in_text, in_prefix, std::strlen(in_prefix));
}

bool EndsWithNoCase(const char* in_text, const char* in_suffix)
{
    const size_t length = std::strlen(in_text);
    const size_t suffixLength = std::strlen(in_suffix);
    return length >= suffixLength && 0 == strcasecmp(in_text + length - suffixLength, in_suffix);
}

// Leading blanks skipped, digits up to the first other character; no digits is 0. A length that
// does not fit 32 bits is refused rather than wrapped.
uint32_t ParseContentLength(const char* in_value)
{
    while (' ' == *in_value || '\t' == *in_value)
    {
        ++in_value;
    }
    uint64_t length = 0;
    for (; *in_value >= '0' && *in_value <= '9'; ++in_value)
    {
        length = length * 10 + static_cast<uint64_t>(*in_value - '0');
        if (length > std::numeric_limits<uint32_t>::max())
        {
            throw TTransportException(TTransportException::CORRUPTED_DATA, "Content-Length too large");
        }
    }
    return static_cast<uint32_t>(length);
}
} // namespace

THttpClient::THttpClient(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                         const std::string& in_host, const std::string& in_credentials,
                         const std::string& in_path)
    : THttpTransport(std::move(in_transport)), m_host(in_host), m_path(in_path), m_credentials(in_credentials)
{
    GrowReadBuffer();
}

THttpClient::THttpClient(const std::string& in_host, int in_port, const std::string& in_path)
    : THttpTransport(std::make_shared<apache::thrift::transport::TSocket>(in_host, in_port)), m_host(in_host),
      m_path(in_path)
{
    GrowReadBuffer();
}

THttpClient::~THttpClient() {}

void THttpClient::GrowReadBuffer()
{
    // Nothing is read yet; the base frees the buffer with free() and keeps a byte for a NUL.
    char* grown = static_cast<char*>(std::realloc(httpBuf_, HTTP_READ_BUFFER_SIZE + 1));
    if (nullptr == grown)
    {
        throw std::bad_alloc();
    }
    httpBuf_ = grown;
    httpBufSize_ = HTTP_READ_BUFFER_SIZE;
}

void THttpClient::flush()
{
    THttpTransport::flush();

    uint8_t* body = nullptr;
    uint32_t bodyLength = 0;
    writeBuffer_.getBuffer(&body, &bodyLength);

    std::string header;
    header.reserve(256 + m_path.size() + m_host.size() + m_credentials.size());
    header += "POST " + m_path + " HTTP/1.1" + CRLF_TEXT;
    header += "Host: " + m_host + CRLF_TEXT;
    header += "Content-Type: application/x-thrift";
    header += CRLF_TEXT;
    header += "Content-Length: ";
    header += std::to_string(bodyLength);
    header += CRLF_TEXT;
    header += "Accept: application/x-thrift";
    header += CRLF_TEXT;
    header += "User-Agent: Thrift/0.9.0 (C++/THttpClient)";
    header += CRLF_TEXT;
    header += "Cache-Control: no-cache";
    header += CRLF_TEXT;
    if (!m_credentials.empty())
    {
        header += "Authorization: Basic " + m_credentials + CRLF_TEXT;
    }
    header += CRLF_TEXT;

    transport_->write(reinterpret_cast<const uint8_t*>(header.data()), static_cast<uint32_t>(header.size()));
    transport_->write(body, bodyLength);
    transport_->flush();

    writeBuffer_.resetBuffer();
    readHeaders_ = true;
}

void THttpClient::parseHeader(char* in_header)
{
    char* colon = std::strchr(in_header, ':');
    if (!colon)
    {
        return;
    }
    const char* value = colon + 1;
    if (StartsWithNoCase(in_header, "Transfer-Encoding"))
    {
        if (EndsWithNoCase(value, "chunked"))
        {
            chunked_ = true;
        }
    }
    else if (StartsWithNoCase(in_header, "Content-Length"))
    {
        chunked_ = false;
        contentLength_ = ParseContentLength(value);
    }
}

uint32_t THttpClient::ParseChunkSizeLine(const char* in_line)
{
    const char* position = in_line;
    uint64_t size = 0;
    for (; std::isxdigit(static_cast<unsigned char>(*position)) != 0; ++position)
    {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*position)));
        size = size * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
        if (size > std::numeric_limits<uint32_t>::max())
        {
            throw TTransportException(TTransportException::CORRUPTED_DATA,
                                      "HTTP chunk size too large in the response body");
        }
    }
    const bool hasDigits = position != in_line;
    while (' ' == *position || '\t' == *position)
    {
        ++position;
    }
    if (!hasDigits || ('\0' != *position && ';' != *position))
    {
        throw TTransportException(
            TTransportException::CORRUPTED_DATA,
            "the response body's HTTP chunk framing is broken (a chunk-size line that is "
            "not a hexadecimal size)");
    }
    return static_cast<uint32_t>(size);
}

uint32_t THttpClient::read_virt(uint8_t* out_buffer, uint32_t in_length)
{
    checkReadBytesAvailable(in_length);
    if (0 == readBuffer_.available_read())
    {
        readBuffer_.resetBuffer();
        if (0 == ReadMoreBody())
        {
            return 0;
        }
    }
    return readBuffer_.read(out_buffer, in_length);
}

uint32_t THttpClient::readAll_virt(uint8_t* out_buffer, uint32_t in_length)
{
    // Through read_virt, not the base's own read.
    return apache::thrift::transport::readAll(static_cast<apache::thrift::transport::TTransport&>(*this),
                                              out_buffer, in_length);
}

uint32_t THttpClient::ReadMoreBody()
{
    if (httpPos_ == httpBufLen_)
    {
        // Nothing read is left: the next bytes go to the start. The base's refill doubles the
        // buffer whenever less than a quarter of it is free, so refilling after the end of the
        // last reply doubled it for about one reply in four, without bound, until the asked
        // size passed the largest message and the connection was given up.
        httpPos_ = 0;
        httpBufLen_ = 0;
        refill();
    }
    if (readHeaders_)
    {
        readHeaders();
    }
    if (chunked_)
    {
        return ReadCheckedChunk();
    }
    const uint32_t size = readContent(contentLength_);
    readHeaders_ = true;
    return size;
}

uint32_t THttpClient::ReadCheckedChunk()
{
    const uint32_t size = ParseChunkSizeLine(readLine());
    if (0 == size)
    {
        readChunkedFooters();
        return 0;
    }
    const uint32_t length = readContent(size);
    if ('\0' != *readLine())
    {
        throw TTransportException(
            TTransportException::CORRUPTED_DATA,
            "the response body's HTTP chunk framing is broken (a chunk longer than its size)");
    }
    return length;
}

bool THttpClient::parseStatusLine(char* in_status)
{
    char* blank = std::strchr(in_status, ' ');
    if (!blank)
    {
        throw TTransportException(std::string("Bad Status: ") + in_status);
    }
    // Split in place: the protocol ends at the first blank, the code at the next.
    *blank = '\0';
    char* code = blank + 1;
    char* codeEnd = std::strchr(code, ' ');
    if (!codeEnd)
    {
        throw TTransportException(std::string("Bad Status: ") + in_status);
    }
    *codeEnd = '\0';
    if (0 == std::strcmp(code, "200"))
    {
        return true;
    }
    if (0 == std::strcmp(code, "100"))
    {
        return false;
    }
    throw TTransportException(std::string("Bad Status: ") + in_status);
}

} // namespace Dravo
} // namespace Korva
