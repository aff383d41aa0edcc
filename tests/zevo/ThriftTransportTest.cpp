// The SASL and HTTP transports against a scripted peer: the bytes they put on the wire and how
// they read what comes back.
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSaslClientTransport.h"
#include "zevo/ZevoClient/ThriftTransport/SaslException.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslClient.h"
#include "zevo/ZevoClient/ThriftTransport/TSaslClientTransport.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TVirtualTransport.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using apache::thrift::transport::TSaslClientTransport;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportException;

namespace
{

// A peer whose replies are fixed in advance: writes are recorded, reads come from the script.
class ScriptedTransport : public apache::thrift::transport::TVirtualTransport<ScriptedTransport>
{
public:
    bool isOpen() const override { return m_open; }
    void open() override { m_open = true; }
    void close() override { m_open = false; }
    void flush() override { ++m_flushes; }

    // This method is not virtual itself: TVirtualTransport forwards the virtual read_virt() to it,
    // and write() is reached the same way.
    uint32_t read(uint8_t* out_buffer, uint32_t in_length)
    {
        if (m_failReads)
        {
            throw TTransportException(TTransportException::END_OF_FILE, "peer closed");
        }
        // At the end of the script the count is 0, not an error. Thrift's readAll() turns such a
        // read into an END_OF_FILE exception, so a reply scripted too short fails the test instead
        // of hanging it.
        const uint32_t count =
            std::min<uint32_t>(in_length, static_cast<uint32_t>(m_script.size() - m_readPos));
        ++m_reads;
        // This keeps the length asked for, not the length delivered, so a test can see how much
        // room the caller offered.
        m_largestRead = std::max(m_largestRead, in_length);
        std::memcpy(out_buffer, m_script.data() + m_readPos, count);
        m_readPos += count;
        return count;
    }

    void write(const uint8_t* in_buffer, uint32_t in_length)
    {
        // The throw comes before the append, so m_written never holds bytes of a refused write.
        if (m_failWrites)
        {
            throw TTransportException(TTransportException::NOT_OPEN, "peer gone");
        }
        m_written.append(reinterpret_cast<const char*>(in_buffer), in_length);
    }

    // Bytes are appended and m_readPos only moves forward, so a reply can be queued during a test
    // and is read after whatever is still unread.
    void Script(const std::string& in_bytes) { m_script += in_bytes; }

    std::string m_written;
    std::string m_script;
    size_t m_readPos = 0;
    int m_reads = 0;
    uint32_t m_largestRead = 0;
    int m_flushes = 0;
    bool m_open = false;
    bool m_failReads = false;
    bool m_failWrites = false;
};

// Most significant byte first, as the SASL and frame headers need it. For example 5000 is 0x1388
// and gives the bytes 00 00 13 88; each cast keeps only the low eight bits of the shifted value.
std::string Be32(uint32_t in_value)
{
    std::string bytes(4, '\0');
    bytes[0] = static_cast<char>(in_value >> 24);
    bytes[1] = static_cast<char>(in_value >> 16);
    bytes[2] = static_cast<char>(in_value >> 8);
    bytes[3] = static_cast<char>(in_value);
    return bytes;
}

// A negotiation message is one status byte, a four-byte length and the payload. SaslMessage(1,
// "PLAIN") is therefore ten bytes: 01, 00 00 00 05 and the five letters.
std::string SaslMessage(int in_status, const std::string& in_payload)
{
    return std::string(1, static_cast<char>(in_status)) + Be32(static_cast<uint32_t>(in_payload.size())) +
           in_payload;
}

// The PLAIN mechanism's answers to the library.
struct PlainCredentials
{
    std::string m_user = "alice";
    std::string m_password = "s3cret";
    // Raw storage for a sasl_secret_t, whose password bytes follow the length within the same
    // block.
    std::vector<unsigned char> m_secret;
    sasl_callback_t m_callbacks[3];

    PlainCredentials()
    {
        // The structure and the password need one contiguous block. resize() fills it with zeros,
        // so the password is followed by a zero byte although only len bytes count.
        m_secret.resize(sizeof(sasl_secret_t) + m_password.size() + 1);
        sasl_secret_t* secret = reinterpret_cast<sasl_secret_t*>(m_secret.data());
        secret->len = m_password.size();
        std::memcpy(secret->data, m_password.data(), m_password.size());
        // The library's table holds one generic function type, so the real signature is cast away
        // here and the library restores it by callback id. The context is this object's address: a
        // copied or moved PlainCredentials would still point at the old one.
        m_callbacks[0] = {SASL_CB_AUTHNAME, reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(&Name)),
                          this};
        m_callbacks[1] = {SASL_CB_PASS, reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(&Pass)),
                          this};
        // The library finds the end of the table by this entry, as no length is passed along.
        m_callbacks[2] = {SASL_CB_LIST_END, nullptr, nullptr};
    }

    static int Name(void* in_context, int, const char** out_result, unsigned* out_length)
    {
        // The caller gets a pointer into m_user, so the string must stay unchanged while the
        // library uses it. The length is optional and may be null.
        const std::string& user = static_cast<PlainCredentials*>(in_context)->m_user;
        *out_result = user.c_str();
        if (out_length)
        {
            *out_length = static_cast<unsigned>(user.size());
        }
        return SASL_OK;
    }

    static int Pass(sasl_conn_t*, void* in_context, int, sasl_secret_t** out_secret)
    {
        *out_secret =
            reinterpret_cast<sasl_secret_t*>(static_cast<PlainCredentials*>(in_context)->m_secret.data());
        // The secret is lent, not given away: it lives in m_secret and goes with this object.
        return SASL_OK;
    }
};

class SaslTransportTest : public ::testing::Test
{
protected:
    // The library has to be initialised before a client is made from it. Once per suite is enough,
    // and the derived parameterised suite inherits the call.
    static void SetUpTestSuite() { ASSERT_EQ(SASL_OK, sasl_client_init(nullptr)); }

    std::shared_ptr<TSaslClientTransport> MakePlain(uint32_t in_bufferSize = 2048)
    {
        // The property map stays empty because TSaslClient refuses any entry. The callback table
        // is that of the fixture's m_credentials, which outlives the transports that are local to
        // a test.
        auto client = std::make_shared<sasl::TSaslClient>("PLAIN", "", "zevo", "localhost",
                                                          std::map<std::string, std::string>(),
                                                          m_credentials.m_callbacks);
        return std::make_shared<TSaslClientTransport>(client, m_peer, in_bufferSize);
    }

    PlainCredentials m_credentials;
    std::shared_ptr<ScriptedTransport> m_peer = std::make_shared<ScriptedTransport>();
};

} // namespace

// PLAIN: START with the mechanism name, OK with the initial response, then the peer's COMPLETE.
TEST_F(SaslTransportTest, PlainNegotiationWritesStartAndResponseThenAcceptsComplete)
{
    // The reply is queued before open(), which runs the whole negotiation in one call and would
    // otherwise find nothing to read. Status 5 is COMPLETE.
    m_peer->Script(SaslMessage(5, ""));
    std::shared_ptr<TSaslClientTransport> transport = MakePlain();
    transport->open();
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. It is 1 + 5 + 1 + 6 = 13: an empty authorisation name, then the user and the password,
    // each after a zero byte.
    const std::string response = std::string("\0alice\0s3cret", 13);
    EXPECT_EQ(SaslMessage(1, "PLAIN") + SaslMessage(2, response), m_peer->m_written);
    EXPECT_TRUE(m_peer->isOpen());
    // PLAIN brings no security layer, so later frames carry the payload as it is.
    EXPECT_FALSE(transport->ShouldWrap());
}

// One scripted reply, as raw bytes, and the exact exception text it must lead to.
struct NegotiationFailure
{
    std::string m_reply;
    std::string m_text;
};

class SaslNegotiationFailureTest : public SaslTransportTest,
                                   public ::testing::WithParamInterface<NegotiationFailure>
{
};

TEST_P(SaslNegotiationFailureTest, RefusesTheReply)
{
    m_peer->Script(GetParam().m_reply);
    std::shared_ptr<TSaslClientTransport> transport = MakePlain();
    try
    {
        transport->open();
        // Reached only if open() returns normally; FAIL() then records the failure and leaves the
        // test.
        FAIL() << "negotiation succeeded";
    }
    catch (const TTransportException& e)
    {
        EXPECT_EQ(GetParam().m_text, e.what());
    }
}

// Statuses 0 and 6 lie just outside the accepted range of 1 to 5. Status 2 lies within it but is
// refused, because PLAIN has nothing more to send after its one response and only COMPLETE can
// follow. Statuses 3 and 4 report the peer's own text, which may be empty.
INSTANTIATE_TEST_SUITE_P(
    Replies, SaslNegotiationFailureTest,
    ::testing::Values(NegotiationFailure{SaslMessage(2, ""), "Expected COMPLETE or OK, got 2"},
                      NegotiationFailure{SaslMessage(0, ""), "invalid sasl status"},
                      NegotiationFailure{SaslMessage(6, ""), "invalid sasl status"},
                      NegotiationFailure{SaslMessage(3, "Error validating the login"),
                                         "sasl Peer indicated failure: Error validating the login"},
                      NegotiationFailure{SaslMessage(4, ""), "sasl Peer indicated failure: "},
                      // A length no mechanism needs is refused before anything is allocated.
                      NegotiationFailure{std::string(1, '\5') + Be32(0x7FFFFFFF),
                                         "sasl negotiation message too long: 2147483647 bytes"}));

TEST(SaslBufferSize, IsClampedTo1024Through65536)
{
    using apache::thrift::transport::TSaslTransport;
    // Each pair is the requested size and the size used. Both limits appear with a value on each
    // side: 65535 and 65536 pass unchanged, while 70000 is cut to 65536.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 1024}, {100, 1024}, {1024, 1024}, {2048, 2048}, {65535, 65535}, {65536, 65536}, {70000, 65536}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, TSaslTransport::AdjustMaxBufSize(c.first)) << c.first;
    }
}

// After the negotiation: every write is one frame, reads stay inside the current frame.
TEST_F(SaslTransportTest, FramesWritesAndReadsWithinOneFrame)
{
    m_peer->Script(SaslMessage(5, ""));
    std::shared_ptr<TSaslClientTransport> transport = MakePlain();
    transport->open();
    // The negotiation's bytes are dropped so that the next comparison sees frames alone.
    m_peer->m_written.clear();

    apache::thrift::protocol::TBinaryProtocol protocol(transport);
    protocol.writeI32(7);
    // One writeI32() gives a four-byte header and four bytes of payload, already on the wire
    // without a flush().
    EXPECT_EQ(Be32(4) + Be32(7), m_peer->m_written);

    // Both frames are available at once, so a read that ignored the frame's end would visibly run
    // into "xyz".
    m_peer->Script(Be32(6) + "abcdef" + Be32(3) + "xyz");
    uint8_t buffer[16] = {};
    EXPECT_EQ(2u, transport->read(buffer, 2));
    EXPECT_EQ(0, std::memcmp(buffer, "ab", 2));
    // 4 bytes remain in the frame: a read of 10 returns them, not bytes of the next frame.
    EXPECT_EQ(4u, transport->read(buffer, 10));
    EXPECT_EQ(0, std::memcmp(buffer, "cdef", 4));
    // The first frame is used up by 2 + 4 bytes, so this read takes the next header and returns
    // that frame's 3 bytes.
    EXPECT_EQ(3u, transport->read(buffer, 10));
    EXPECT_EQ(0, std::memcmp(buffer, "xyz", 3));
}

TEST_F(SaslTransportTest, LargeReadsBypassTheBufferAndStillStopAtTheFrame)
{
    m_peer->Script(SaslMessage(5, ""));
    std::shared_ptr<TSaslClientTransport> transport = MakePlain(1024);
    transport->open();
    std::string payload(5000, 'p');
    payload[4999] = 'q';
    // The frame is nearly five times the 1024-byte buffer chosen above, and a one-byte frame
    // follows it directly to catch a read that goes too far.
    m_peer->Script(Be32(5000) + payload + Be32(1) + "n");
    std::vector<uint8_t> buffer(8000);
    EXPECT_EQ(3000u, transport->read(buffer.data(), 3000));
    // There is room for 8000 bytes, but 5000 - 3000 = 2000 are left in the frame.
    EXPECT_EQ(2000u, transport->read(buffer.data(), 8000));
    // The marker was at 4999 in the payload; after the 3000 bytes already taken it lands at 1999,
    // which shows that nothing was lost or repeated between the two reads.
    EXPECT_EQ('q', buffer[1999]);
    EXPECT_EQ(1u, transport->read(buffer.data(), 8000));
    EXPECT_EQ('n', buffer[0]);
}

TEST_F(SaslTransportTest, NegativeFrameLengthIsRefused)
{
    m_peer->Script(SaslMessage(5, ""));
    std::shared_ptr<TSaslClientTransport> transport = MakePlain();
    transport->open();
    // With the top bit set the header reads as -2147483648 in a signed 32-bit integer. It must be
    // refused before it serves as a length.
    m_peer->Script(Be32(0x80000000u));
    uint8_t buffer[4];
    try
    {
        transport->read(buffer, 4);
        FAIL() << "read succeeded";
    }
    catch (const TTransportException& e)
    {
        EXPECT_STREQ("Frame size has negative value", e.what());
    }
}

TEST(SaslClient, PropertiesAreRefused)
{
    try
    {
        // A single entry is enough to be refused, and the exception comes from the constructor, so
        // no client exists afterwards.
        sasl::TSaslClient client("PLAIN", "", "zevo", "localhost", {{"k", "v"}}, nullptr);
        FAIL() << "client made";
    }
    catch (const sasl::SaslClientImplException& e)
    {
        EXPECT_STREQ("Properties not yet supported", e.what());
    }
}

// ---- HTTP ----

namespace
{

// Each header in in_headers brings its own line end, and the one added here makes the blank line
// that closes the header block. With no headers the result is the status line and a blank line, as
// the 100 Continue reply below needs.
std::string Response(const std::string& in_statusLine, const std::string& in_headers,
                     const std::string& in_body)
{
    return in_statusLine + "\r\n" + in_headers + "\r\n" + in_body;
}

class HttpClientTest : public ::testing::Test
{
protected:
    // Clients made here share the fixture's peer and its request counter m_count, which they
    // update.
    std::shared_ptr<Korva::Dravo::DravoTHttpClient> Make(const std::string& in_credentials)
    {
        return std::make_shared<Korva::Dravo::DravoTHttpClient>(m_peer, "zevo.example.com", in_credentials,
                                                                "/cliservice", m_count);
    }

    // The client holds the body back until flush(), since Content-Length comes before it on the
    // wire. Clearing the record first makes the result this one request, whatever was sent
    // earlier.
    std::string Send(Korva::Dravo::DravoTHttpClient& io_client, const std::string& in_body)
    {
        m_peer->m_written.clear();
        io_client.write(reinterpret_cast<const uint8_t*>(in_body.data()),
                        static_cast<uint32_t>(in_body.size()));
        io_client.flush();
        return m_peer->m_written;
    }

    // readAll() repeats the read until in_length bytes have come and throws if the script ends
    // first. It takes the body only; the end of a chunked reply is left for readEnd().
    std::string ReadBody(Korva::Dravo::DravoTHttpClient& io_client, uint32_t in_length)
    {
        std::string body(in_length, '\0');
        io_client.readAll(reinterpret_cast<uint8_t*>(&body[0]), in_length);
        return body;
    }

    uint16_t m_count = 0;
    std::shared_ptr<ScriptedTransport> m_peer = std::make_shared<ScriptedTransport>();
};

// The closing blank line is left out so that a test can append an Authorization header. The length
// of 5 fits only a five-byte body such as "hello".
const char* const HEADERS_WITHOUT_CREDENTIALS = "POST /cliservice HTTP/1.1\r\n"
                                                "Host: zevo.example.com\r\n"
                                                "Content-Type: application/x-thrift\r\n"
                                                "Content-Length: 5\r\n"
                                                "Accept: application/x-thrift\r\n"
                                                "User-Agent: Thrift/0.9.0 (C++/THttpClient)\r\n"
                                                "Cache-Control: no-cache\r\n";

} // namespace

TEST_F(HttpClientTest, RequestCarriesTheHeadersAndCredentialsOnlyWhenGiven)
{
    std::shared_ptr<Korva::Dravo::DravoTHttpClient> plain = Make("");
    EXPECT_EQ(std::string(HEADERS_WITHOUT_CREDENTIALS) + "\r\nhello", Send(*plain, "hello"));

    std::shared_ptr<Korva::Dravo::DravoTHttpClient> basic = Make("YWxpY2U6czNjcmV0");
    // The credentials are expected exactly as passed in, already encoded, with only the scheme put
    // before them. The header comes last, before the blank line.
    EXPECT_EQ(std::string(HEADERS_WITHOUT_CREDENTIALS) + "Authorization: Basic YWxpY2U6czNjcmV0\r\n\r\nhello",
              Send(*basic, "hello"));
    // Two different clients have each sent one request, and both are counted in the shared
    // m_count.
    EXPECT_EQ(2, m_count);
}

TEST_F(HttpClientTest, FailedSendIsNotCounted)
{
    std::shared_ptr<Korva::Dravo::DravoTHttpClient> client = Make("");
    m_peer->m_failWrites = true;
    EXPECT_THROW(Send(*client, "hello"), TTransportException);
    EXPECT_EQ(0, m_count);
}

TEST_F(HttpClientTest, ReadsLengthAndChunkedBodiesWithHeadersInAnyCase)
{
    std::shared_ptr<Korva::Dravo::DravoTHttpClient> client = Make("");
    // The header names differ in case, and the second has no blank after its colon. The chunks of
    // 3 and 2 bytes join to "third". The 100 Continue reply is an interim one, to be skipped in
    // favour of the 200 behind it.
    const std::pair<std::string, std::string> responses[] = {
        {Response("HTTP/1.1 200 OK", "content-length: 5\r\n", "first"), "first"},
        {Response("HTTP/1.1 200 OK", "CONTENT-LENGTH:6\r\nX-Other: 1\r\n", "second"), "second"},
        {Response("HTTP/1.1 200 OK", "Transfer-Encoding: CHUNKED\r\n", "3\r\nthi\r\n2\r\nrd\r\n0\r\n\r\n"),
         "third"},
        {Response("HTTP/1.1 100 Continue", "", "") +
             Response("HTTP/1.1 200 OK", "Content-Length: 4\r\n", "four"),
         "four"},
    };
    // One client reads all the replies, so a byte left over from one would spoil the status line
    // of the next.
    for (const auto& response : responses)
    {
        Send(*client, "q");
        m_peer->Script(response.first);
        EXPECT_EQ(response.second, ReadBody(*client, static_cast<uint32_t>(response.second.size())));
        // This consumes what follows the body, such as the closing zero-length chunk, before the
        // next request goes out.
        client->readEnd();
    }
}

// A fetch reply is about a megabyte: the socket is asked for large pieces of it, as the binary
// transports ask, not for a kilobyte or two at a time.
TEST_F(HttpClientTest, LargeBodiesAreReadInFewReadsOfThePeer)
{
    const std::string body(1 << 20, 'x');
    std::ostringstream size;
    // Chunk sizes are written in hexadecimal: 1048576 bytes become "100000".
    size << std::hex << body.size();
    const std::pair<std::string, std::string> responses[] = {
        {"length",
         Response("HTTP/1.1 200 OK", "Content-Length: " + std::to_string(body.size()) + "\r\n", body)},
        {"chunked", Response("HTTP/1.1 200 OK", "Transfer-Encoding: chunked\r\n",
                             size.str() + "\r\n" + body + "\r\n0\r\n\r\n")},
    };
    for (const auto& response : responses)
    {
        std::shared_ptr<Korva::Dravo::DravoTHttpClient> client = Make("");
        Send(*client, "q");
        m_peer->m_reads = 0;
        m_peer->Script(response.second);
        EXPECT_EQ(body, ReadBody(*client, static_cast<uint32_t>(body.size()))) << response.first;
        client->readEnd();
        // At most 8 reads for 1048576 bytes means an average of at least 131072 bytes each. Status
        // line, headers and chunk marks count towards the same 8 reads.
        EXPECT_GE(8, m_peer->m_reads) << response.first;
    }
}

// Replies that end in the last quarter of the read buffer, one after another on one connection:
// the buffer is reused from its start, never doubled for the next reply.
TEST_F(HttpClientTest, ManyRepliesKeepTheReadBufferItsSize)
{
    std::shared_ptr<Korva::Dravo::DravoTHttpClient> client = Make("");
    // 204800 bytes end beyond 196608, where the last quarter of a 262144-byte buffer begins, and
    // still fit into it together with the headers.
    const std::string body(200 * 1024, 'y');
    for (int i = 0; i < 12; ++i)
    {
        Send(*client, "q");
        m_peer->Script(
            Response("HTTP/1.1 200 OK", "Content-Length: " + std::to_string(body.size()) + "\r\n", body));
        ASSERT_EQ(body, ReadBody(*client, static_cast<uint32_t>(body.size()))) << i;
        client->readEnd();
    }
    // The buffer cannot be seen from here, so the largest length ever asked of the peer stands for
    // it. Over twelve replies a growing buffer would show as a request above 262144 bytes.
    EXPECT_GE(256u * 1024u, m_peer->m_largestRead);
}

TEST_F(HttpClientTest, RefusedStatusReportsTheWholeLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.1 401 Unauthorized", "Bad Status: HTTP/1.1 401 Unauthorized"},
        {"HTTP/1.1 500 Internal Server Error", "Bad Status: HTTP/1.1 500 Internal Server Error"},
        {"garbage", "Bad Status: garbage"},
    };
    for (const auto& c : cases)
    {
        // Each case has a peer of its own, so bytes that a refused reply leaves unread cannot
        // reach the next case.
        std::shared_ptr<ScriptedTransport> peer = std::make_shared<ScriptedTransport>();
        Korva::Dravo::DravoTHttpClient client(peer, "h", "", "/", m_count);
        client.write(reinterpret_cast<const uint8_t*>("q"), 1);
        client.flush();
        peer->Script(Response(c.first, "Content-Length: 0\r\n", ""));
        uint8_t byte;
        try
        {
            // The status line is examined on the first read, not in flush(), so this is where the
            // refusal appears.
            client.read(&byte, 1);
            FAIL() << c.first;
        }
        catch (const TTransportException& e)
        {
            EXPECT_EQ(c.second, e.what());
        }
    }
}

// The plain client reports only what precedes the first blank, as its line is split in place.
TEST(HttpClientBase, RefusedStatusKeepsOnlyTheProtocol)
{
    // This base client takes neither credentials nor a counter. For the same 401 line its message
    // ends after "HTTP/1.1", whereas DravoTHttpClient reports the line in full.
    auto peer = std::make_shared<ScriptedTransport>();
    Korva::Dravo::THttpClient client(peer, "h", "", "/");
    client.write(reinterpret_cast<const uint8_t*>("q"), 1);
    client.flush();
    peer->Script(Response("HTTP/1.1 401 Unauthorized", "", ""));
    uint8_t byte;
    try
    {
        client.read(&byte, 1);
        FAIL() << "read succeeded";
    }
    catch (const TTransportException& e)
    {
        EXPECT_STREQ("Bad Status: HTTP/1.1", e.what());
    }
}

// ---- The Zevo layer's SASL transport ----

namespace
{
// m_name becomes part of the test's name, so it may hold only letters, digits and underscores.
// m_authMech is the number that the test casts to DravoAuthMech, and m_ids lists the expected
// callbacks in order.
struct CallbackCase
{
    const char* m_name;
    korva_uint32 m_authMech;
    const char* m_serviceName;
    const char* m_realm;
    std::vector<unsigned long> m_ids;
};
} // namespace

class DravoSaslCallbackTest : public ::testing::TestWithParam<CallbackCase>
{
};

TEST_P(DravoSaslCallbackTest, InstallsTheCallbacksTheMechanismNeeds)
{
    const CallbackCase& c = GetParam();
    Korva::Dravo::DravoSettings settings;
    settings.m_authMech = static_cast<Korva::Dravo::DravoAuthMech>(c.m_authMech);
    settings.m_krbServiceName = c.m_serviceName;
    settings.m_krbRealm = c.m_realm;
    settings.m_krbHostFqdn = "localhost";
    settings.m_uid = "alice";
    settings.m_pwd = "s3cret";
    // The transport is never opened: the callback list has to be complete once the constructor
    // returns.
    Korva::Dravo::DravoTSaslClientTransport transport(std::make_shared<ScriptedTransport>(), settings,
                                                      nullptr);
    EXPECT_EQ(c.m_ids, transport.GetCallbackIds());
}

// Mechanism 1 adds the name and realm callbacks when service and realm are given, and never one
// for a password. Mechanisms 2 to 4 share one list, so the password callback is expected for the
// user name alone as well. The comparison is by vector, so the order counts too.
INSTANTIATE_TEST_SUITE_P(
    Mechanisms, DravoSaslCallbackTest,
    ::testing::Values(
        CallbackCase{"KerberosWithoutNames", 1, "", "", {SASL_CB_LOG}},
        CallbackCase{"KerberosWithServiceAndRealm",
                     1,
                     "zevo",
                     "EXAMPLE.TEST",
                     {SASL_CB_LOG, SASL_CB_AUTHNAME, SASL_CB_GETREALM}},
        CallbackCase{"UserName", 2, "zevo", "", {SASL_CB_LOG, SASL_CB_AUTHNAME, SASL_CB_PASS}},
        CallbackCase{"UserAndPassword", 3, "zevo", "", {SASL_CB_LOG, SASL_CB_AUTHNAME, SASL_CB_PASS}},
        CallbackCase{"UserAndPasswordSsl", 4, "zevo", "", {SASL_CB_LOG, SASL_CB_AUTHNAME, SASL_CB_PASS}}),
    [](const ::testing::TestParamInfo<CallbackCase>& in_info) { return std::string(in_info.param.m_name); });

// The settings' user name and password reach the server in the PLAIN response.
TEST(DravoSaslTransport, PlainSendsTheSettingsCredentials)
{
    Korva::Dravo::DravoSettings settings;
    settings.m_authMech = Korva::Dravo::DravoAuthMech::USER_NAME_AND_PASSWORD;
    settings.m_krbServiceName = "zevo";
    settings.m_krbHostFqdn = "localhost";
    settings.m_uid = "bob";
    settings.m_pwd = "pa55";
    auto peer = std::make_shared<ScriptedTransport>();
    peer->Script(SaslMessage(5, ""));
    // No callback table is passed in, unlike in MakePlain(): the transport builds its own from the
    // settings, which is what this test checks.
    Korva::Dravo::DravoTSaslClientTransport transport(peer, settings, nullptr);
    transport.open();
    // The response is 1 + 3 + 1 + 4 = 9 bytes, with the length given because of the zero bytes
    // inside.
    EXPECT_EQ(SaslMessage(1, "PLAIN") + SaslMessage(2, std::string("\0bob\0pa55", 9)), peer->m_written);
}
} // namespace ZEVO_UNITY_ID
