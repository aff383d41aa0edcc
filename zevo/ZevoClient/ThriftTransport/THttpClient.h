// The HTTP transport under every HTTP AuthMech (5 to 8), this driver's own: sends each Thrift
// message as the body of one HTTP/1.1 POST and reads the reply from the response body. Beside the
// usual headers it sends "Cache-Control: no-cache" and, when credentials are given, an
// "Authorization: Basic" header on every request. DravoTHttpClient, derived from it, is the one
// the client factory builds.
//
// It is declared in Korva::Dravo, not beside the Thrift transports it derives from: the Thrift
// library ships a class apache::thrift::transport::THttpClient of its own
// (<thrift/transport/THttpClient.h>, without credentials or checked chunks), and a second class
// of that name there would collide with it wherever both are seen.
#ifndef KORVA_DRAVO_THTTPCLIENT_H
#define KORVA_DRAVO_THTTPCLIENT_H

#include <thrift/transport/THttpTransport.h>

#include <memory>
#include <string>

namespace Korva
{
namespace Dravo
{

class THttpClient : public apache::thrift::transport::THttpTransport
{
public:
    // Over an existing (unopened) transport; in_credentials is the Base64 token sent after
    // "Authorization: Basic ", or empty for none.
    THttpClient(std::shared_ptr<apache::thrift::transport::TTransport> in_transport,
                const std::string& in_host, const std::string& in_credentials, const std::string& in_path);

    // Over a plain socket of its own, without credentials.
    THttpClient(const std::string& in_host, int in_port, const std::string& in_path);

    ~THttpClient() override;

    // Sends the bytes written since the last flush as one request.
    void flush() override;

    // The response body, read as the base class reads it, but with every chunk's framing checked:
    // a size line that is not hexadecimal, or a chunk not followed by its line end, fails the
    // read at once (instead of being read as the last chunk, whose trailer may never end).
    uint32_t read_virt(uint8_t* out_buffer, uint32_t in_length) override;
    uint32_t readAll_virt(uint8_t* out_buffer, uint32_t in_length) override;
    // The same for callers that name this type (a protocol over a concrete transport), in place
    // of the base's unchecked ones.
    uint32_t read(uint8_t* out_buffer, uint32_t in_length)
    {
        return THttpClient::read_virt(out_buffer, in_length);
    }
    uint32_t readAll(uint8_t* out_buffer, uint32_t in_length)
    {
        return THttpClient::readAll_virt(out_buffer, in_length);
    }

    // The size a chunk-size line gives (hexadecimal digits, then blanks or an extension after
    // ";"); throws TTransportException (CORRUPTED_DATA) for any other line.
    static uint32_t ParseChunkSizeLine(const char* in_line);

    // The transport beneath, a socket or TLS socket.
    std::shared_ptr<apache::thrift::transport::TTransport> getUnderlyingTransport() const
    {
        return transport_;
    }

protected:
    void parseHeader(char* in_header) override;
    // True for the final status 200, false for 100 (continue); any other status is an error.
    bool parseStatusLine(char* in_status) override;

    // The next piece of the body into readBuffer_ (0 at its end).
    uint32_t ReadMoreBody();
    uint32_t ReadCheckedChunk();

    std::string m_host;
    std::string m_path;
    std::string m_credentials;

private:
    // The socket is read 256 KiB at a time, as the binary transports read it.
    void GrowReadBuffer();
};

} // namespace Dravo
} // namespace Korva

#endif
