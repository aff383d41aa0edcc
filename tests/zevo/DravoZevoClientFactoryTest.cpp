// The Thrift stacks the client factory builds for each authentication mechanism, and the socket
// time-outs of the connection test.
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "CapturingLogger.h"
#include "DravoConnectionFixture.h"
#include "TCLIService.h"
#include "TestCertificates.h"
#include "ZevoTestEnvironment.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTHttpClient.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocket.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSSLSocketFactory.h"
#include "zevo/ZevoClient/ThriftTransport/DravoTSaslClientTransport.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <gtest/gtest.h>

#include <memory>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoSettings;
using Korva::Dravo::DravoTSSLSocketFactory;
using Korva::Dravo::DravoZevoClientFactory;
namespace Transport = apache::thrift::transport;

namespace
{
// The transport shapes the stack test tells apart. The value picks the expected protocol type in
// one switch and the way down to the socket in the other, so a new kind needs an arm in both.
enum class Kind
{
    BUFFERED,
    SASL,
    HTTP
};

// One authentication mechanism with the stack it must give. The name becomes the suffix of the
// test's name, so it must be unique and hold letters, digits or underscores, as GoogleTest demands
// of parameter names.
struct StackCase
{
    const char* m_name;
    // The number as a connection string would give it; the test casts it to DravoAuthMech without
    // a check.
    korva_uint32 m_authMech;
    Kind m_kind;
    // Checked twice: against the class of the socket, and against the count of registered TLS
    // socket factories, which is 1 with TLS and 0 without.
    bool m_tls;
};

// Takes the same road the settings call for: UsesHttp decides between the two creating methods,
// and the request counter goes to the HTTP one alone. The raw pointer either returns is owned by
// the caller from here on.
std::unique_ptr<Korva::Dravo::CLI::TCLIServiceClient>
Build(DravoZevoClientFactory& io_factory, const DravoSettings& in_settings, korva_uint16& io_requestCount)
{
    const bool http = Korva::Dravo::UsesHttp(in_settings);
    return std::unique_ptr<Korva::Dravo::CLI::TCLIServiceClient>(
        http ? io_factory.CreateZS2ThriftClientForHostedZevo(io_requestCount)
             : io_factory.CreateZS2ThriftClientForNonHostedZevo());
}

// Runs once per StackCase. The certificates belong to the suite, not to the single test, so the
// openssl command runs once for the nine mechanisms; the tests must therefore leave them
// unchanged.
class ClientFactoryStackTest : public ::testing::TestWithParam<StackCase>
{
protected:
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }
    static void TearDownTestSuite()
    {
        delete s_certificates;
        // Cleared so that no stale pointer is left between two runs of the suite in one process,
        // as with GoogleTest's repeat option.
        s_certificates = nullptr;
    }

    static ZevoTest::TestCertificates* s_certificates;
};

ZevoTest::TestCertificates* ClientFactoryStackTest::s_certificates = nullptr;
} // namespace

TEST_P(ClientFactoryStackTest, BuildsTheStackOfTheMechanismClosed)
{
    // Stops here when the certificates are missing, because a TLS case would otherwise fail
    // further down for a reason that has nothing to do with its stack.
    ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
    const StackCase& c = GetParam();
    DravoSettings settings;
    settings.m_zevoServerType = Korva::Dravo::DravoServerType::ZEVO_SERVER_2;
    settings.m_authMech = static_cast<Korva::Dravo::DravoAuthMech>(c.m_authMech);
    settings.m_host = "localhost";
    // Nothing needs to listen on this port: the stack is only built, and the test expects its
    // socket to be still closed.
    settings.m_port = 1;
    settings.m_uid = "u";
    settings.m_pwd = "p";
    // The Kerberos names, the user and the certificate file are filled in for every case, so the
    // mechanism is the one setting that differs between them.
    settings.m_krbServiceName = "zevo";
    settings.m_krbHostFqdn = "localhost";
    settings.m_trustedCerts = s_certificates->Path("ca.pem");
    CapturingLogger log;
    RecordingWarningListener listener;
    // Lives outside the block below because the HTTP stack gets it by reference: it must outlast
    // the client, and it is read once more after the client is gone.
    korva_uint16 requests = 0;
    {
        // The block ends the lifetime of the factory and the client before the last two checks.
        // The client is declared second and so is destroyed first, while its factory still exists.
        DravoZevoClientFactory factory(settings, log, listener);
        std::unique_ptr<Korva::Dravo::CLI::TCLIServiceClient> client = Build(factory, settings, requests);
        // One protocol object serves both directions, so looking at the input side below covers
        // the output side too.
        EXPECT_EQ(client->getInputProtocol(), client->getOutputProtocol());
        // The binary protocol, over the concrete transport where the factory knows it.
        const std::shared_ptr<apache::thrift::protocol::TProtocol> protocol = client->getInputProtocol();
        // The template argument is what is tested. A binary protocol over the general TTransport
        // is another class, so the cast would give null for it even though the bytes on the wire
        // were the same.
        switch (c.m_kind)
        {
        case Kind::BUFFERED:
            EXPECT_TRUE(std::dynamic_pointer_cast<
                        apache::thrift::protocol::TBinaryProtocolT<Transport::TBufferedTransport>>(protocol));
            break;
        case Kind::SASL:
            // The protocol is typed on Thrift's TSaslTransport, while the object beneath it is
            // expected further down to be the driver's own DravoTSaslClientTransport.
            EXPECT_TRUE(std::dynamic_pointer_cast<
                        apache::thrift::protocol::TBinaryProtocolT<Transport::TSaslTransport>>(protocol));
            break;
        case Kind::HTTP:
            // The fetch reads replies through it without a virtual call per field.
            EXPECT_TRUE(
                std::dynamic_pointer_cast<
                    apache::thrift::protocol::TBinaryProtocolT<Korva::Dravo::DravoTHttpClient>>(protocol));
            break;
        }
        std::shared_ptr<Transport::TTransport> transport = client->getInputProtocol()->getTransport();
        std::shared_ptr<Transport::TTransport> socket;
        // Goes one layer down, from the outermost transport to the socket. Each arm asserts its
        // cast first, because the line after it dereferences the result of the same cast and a
        // null there would crash the whole test program.
        switch (c.m_kind)
        {
        case Kind::BUFFERED:
            ASSERT_TRUE(std::dynamic_pointer_cast<Transport::TBufferedTransport>(transport));
            socket =
                std::dynamic_pointer_cast<Transport::TBufferedTransport>(transport)->getUnderlyingTransport();
            break;
        case Kind::SASL:
            ASSERT_TRUE(std::dynamic_pointer_cast<Korva::Dravo::DravoTSaslClientTransport>(transport));
            socket = std::dynamic_pointer_cast<Korva::Dravo::DravoTSaslClientTransport>(transport)
                         ->getUnderlyingTransport();
            break;
        case Kind::HTTP:
            ASSERT_TRUE(std::dynamic_pointer_cast<Korva::Dravo::DravoTHttpClient>(transport));
            socket = std::dynamic_pointer_cast<Korva::Dravo::DravoTHttpClient>(transport)
                         ->getUnderlyingTransport();
            break;
        }
        // Holds for a TLS socket as well, which is a TSocket too; the next check is what tells the
        // two apart.
        ASSERT_TRUE(std::dynamic_pointer_cast<Transport::TSocket>(socket));
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<Korva::Dravo::DravoTSSLSocket>(socket)),
                  c.m_tls);
        EXPECT_FALSE(socket->isOpen());
        // A connection that never speaks TLS never makes the TLS socket factory.
        EXPECT_EQ(DravoTSSLSocketFactory::RegisteredCount(), c.m_tls ? 1u : 0u);
    }
    // The registration must end with the factory and client. One left over from a TLS case, such
    // as mechanism 6, would also make the next plain case, 7, count 1 where it expects 0.
    EXPECT_EQ(DravoTSSLSocketFactory::RegisteredCount(), 0u);
    // Building a stack sends nothing, so the counter handed to the HTTP client is still where it
    // started.
    EXPECT_EQ(requests, 0u);
}

// Mechanisms 0 to 8, one test each, named by the generator at the end, for example ".../Kerberos".
// The pairs 3 and 4, 5 and 6, 7 and 8 expect the same kind of stack and differ in TLS alone.
INSTANTIATE_TEST_SUITE_P(Mechanisms, ClientFactoryStackTest,
                         ::testing::Values(StackCase{"NoAuthentication", 0, Kind::BUFFERED, false},
                                           StackCase{"Kerberos", 1, Kind::SASL, false},
                                           StackCase{"UserName", 2, Kind::SASL, false},
                                           StackCase{"UserNameAndPassword", 3, Kind::SASL, false},
                                           StackCase{"UserNameAndPasswordSsl", 4, Kind::SASL, true},
                                           StackCase{"HostedZevoEmulator", 5, Kind::HTTP, false},
                                           StackCase{"HostedZevoService", 6, Kind::HTTP, true},
                                           StackCase{"Http", 7, Kind::HTTP, false},
                                           StackCase{"Https", 8, Kind::HTTP, true}),
                         [](const ::testing::TestParamInfo<StackCase>& in_info)
                         { return std::string(in_info.param.m_name); });

// Socket time-outs come from ConnectionTestTimeout when the stack is built: set while the
// connection test runs, none for every stack built after it.
class ClientFactoryTimeoutTest : public DravoConnectionFixture
{
protected:
    // The receive and send time-outs, in milliseconds, of a socket the factory builds now.
    static std::pair<long, long> TimeoutsOfANewSocket(DravoZevoClientFactory& io_factory)
    {
        // The factory's settings must give a buffered stack without SASL: the two casts below are
        // not checked, and another transport would make the first of them null.
        std::unique_ptr<Korva::Dravo::CLI::TCLIServiceClient> client(
            io_factory.CreateZS2ThriftClientForNonHostedZevo());
        std::shared_ptr<Transport::TSocket> socket = std::dynamic_pointer_cast<Transport::TSocket>(
            std::dynamic_pointer_cast<Transport::TBufferedTransport>(
                client->getInputProtocol()->getTransport())
                ->getUnderlyingTransport());
        // There is no descriptor to ask before the socket is open, and Thrift sets the time-outs
        // on it while opening. So something must be listening at the host and port of the
        // settings.
        socket->open();
        timeval receive = {};
        timeval send = {};
        socklen_t length = sizeof(timeval);
        getsockopt(socket->getSocketFD(), SOL_SOCKET, SO_RCVTIMEO, &receive, &length);
        // getsockopt writes the size it used back into length, so the size is set again before the
        // second call.
        length = sizeof(timeval);
        getsockopt(socket->getSocketFD(), SOL_SOCKET, SO_SNDTIMEO, &send, &length);
        socket->close();
        // Turns seconds and microseconds into milliseconds: {7, 0} gives 7 * 1000 + 0 = 7000. A
        // time of {0, 0} means the socket waits without limit.
        return {receive.tv_sec * 1000 + receive.tv_usec / 1000, send.tv_sec * 1000 + send.tv_usec / 1000};
    }
};

TEST_F(ClientFactoryTimeoutTest, TheSettingAtBuildTimeGivesTheSocketsTimeouts)
{
    // 7 must give 7000 ms in both directions and 0 must give no time-out. Settings and factory are
    // made anew each turn, so the first value cannot carry over into the second.
    for (const int seconds : {7, 0})
    {
        DravoSettings settings;
        settings.m_host = "127.0.0.1";
        settings.m_port = static_cast<korva_uint16>(m_server.Port());
        settings.m_connectionTestTimeout = seconds;
        CapturingLogger log;
        DravoZevoClientFactory factory(settings, log, m_listener);
        EXPECT_EQ(TimeoutsOfANewSocket(factory), std::make_pair(seconds * 1000L, seconds * 1000L)) << seconds;
    }
}

TEST_F(ClientFactoryTimeoutTest, StacksBuiltAfterTheConnectionTestHaveNone)
{
    // The setting of 7 seconds is in force for the connection test within Connect. The socket made
    // afterwards by the connection's own factory must show 0, so the value may not outlive that
    // test.
    m_connection->Connect(Request({{"ConnectionTestTimeout", "7"}}));
    EXPECT_EQ(TimeoutsOfANewSocket(*m_connection->GetClientFactory()), std::make_pair(0L, 0L));
}

// The Thrift library's own failure texts go to the driver log, not to the application's stderr.
TEST_F(ClientFactoryTimeoutTest, ThriftLibraryOutputGoesToTheDriverLog)
{
    const Korva::DSI::DSIConnSettingRequestMap request = Request();
    // With the server gone the connect fails inside TSocket::open(), which is where the library
    // writes the text looked for below.
    m_server.Stop();
    ::testing::internal::CaptureStderr();
    std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf([&] { m_connection->Connect(request); });
    // Taken before the first assertion, so that the capture has ended whichever way the test
    // leaves and GoogleTest's own messages are not swallowed.
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    // Needed for the next check to mean anything: had the connect succeeded, there would be no
    // failure text and its absence from stderr would prove nothing.
    ASSERT_TRUE(error);
    EXPECT_EQ(stderrText.find("TSocket::open()"), std::string::npos) << stderrText;
    const std::string logs = ZevoTest::AllLogText();
    EXPECT_NE(logs.find("ThriftOutput"), std::string::npos);
    EXPECT_NE(logs.find("TSocket::open()"), std::string::npos);
}

// The scheme follows from the mechanism, so the same port can be dropped or kept: 443 is left out
// under mechanism 8 but written under 7, and 80 the other way round. A bare IPv6 address gets
// brackets, "::1" becoming "[::1]", and one that has them already gets no second pair.
TEST(ClientFactoryHttpHost, KeepsOnlyAPortOtherThanTheSchemesOwn)
{
    const struct
    {
        const char* m_host;
        korva_uint16 m_port;
        korva_uint32 m_authMech;
        const char* m_header;
    } cases[] = {
        {"zevo.example", 443, 8, "zevo.example"},
        {"zevo.example", 10001, 8, "zevo.example:10001"},
        {"zevo.example", 80, 8, "zevo.example:80"},
        {"zevo.example", 80, 7, "zevo.example"},
        {"zevo.example", 443, 7, "zevo.example:443"},
        {"zevo.example", 443, 6, "zevo.example"},
        {"zevo.example", 80, 5, "zevo.example"},
        {"::1", 10001, 7, "[::1]:10001"},
        {"::1", 80, 7, "[::1]"},
        {"[::1]", 443, 8, "[::1]"},
    };
    for (const auto& c : cases)
    {
        DravoSettings settings;
        settings.m_host = c.m_host;
        settings.m_port = c.m_port;
        settings.m_authMech = static_cast<Korva::Dravo::DravoAuthMech>(c.m_authMech);
        EXPECT_EQ(DravoZevoClientFactory::GetHttpHostHeader(settings), c.m_header)
            << c.m_host << " " << c.m_port << " AuthMech " << c.m_authMech;
    }
}

namespace
{
// A FetchResults reply whose row list declares in_declared rows and holds in_present empty ones.
std::shared_ptr<Transport::TMemoryBuffer> FetchRepliesBytes(int32_t in_declared, int32_t in_present)
{
    namespace P = apache::thrift::protocol;
    // Written field by field because the generated classes would write the true size of their
    // list, and the cases need a declared size that differs from the rows that follow.
    auto buffer = std::make_shared<Transport::TMemoryBuffer>();
    P::TBinaryProtocol out(buffer);
    // The binary protocol puts no names on the wire, just types, field numbers and values. The
    // numbers 1, 3 and 2 used here must therefore match the generated reader's, while the strings
    // serve the human reader.
    out.writeStructBegin("TFetchResultsResp");
    out.writeFieldBegin("status", P::T_STRUCT, 1);
    out.writeStructBegin("TStatus");
    out.writeFieldBegin("statusCode", P::T_I32, 1);
    out.writeI32(0);
    out.writeFieldEnd();
    // Ends the status structure on the wire. Without this stop byte the reader would take the next
    // field, the results, for one of the status.
    out.writeFieldStop();
    out.writeStructEnd();
    out.writeFieldEnd();
    out.writeFieldBegin("results", P::T_STRUCT, 3);
    out.writeStructBegin("TRowSet");
    out.writeFieldBegin("startRowOffset", P::T_I64, 1);
    out.writeI64(0);
    out.writeFieldEnd();
    out.writeFieldBegin("rows", P::T_LIST, 2);
    // This size alone is what the reader sees before it makes room for the rows; nothing here
    // checks it against in_present.
    out.writeListBegin(P::T_STRUCT, static_cast<uint32_t>(in_declared));
    for (int32_t i = 0; i < in_present; ++i)
    {
        // A row takes 9 bytes: 3 for the field header, 5 for the empty list's type and size, 1 for
        // the stop. The largest reply, of 200000 rows, thus stays below 2 MB.
        out.writeStructBegin("TRow");
        out.writeFieldBegin("colVals", P::T_LIST, 1);
        out.writeListBegin(P::T_STRUCT, 0);
        out.writeListEnd();
        out.writeFieldEnd();
        out.writeFieldStop();
        out.writeStructEnd();
    }
    out.writeListEnd();
    out.writeFieldEnd();
    out.writeFieldStop();
    out.writeStructEnd();
    out.writeFieldEnd();
    out.writeFieldStop();
    out.writeStructEnd();
    return buffer;
}
} // namespace

// A length field of the server's never makes the decoding allocate more entries than a reply can
// honestly carry: a block of the rows asked for, or the floor every other container stays under.
TEST(ClientFactoryProtocol, ContainersOfARepliesAreBoundedByTheRowsAskedFor)
{
    // The bound is the larger of the rows per block and 65536. With 10000 asked for, 65536 rows
    // are read and 65537 refused; with 200000, that many are read and 200001 refused; with -1 the
    // floor of 65536 holds.
    const struct
    {
        korva_int32 m_rowsPerBlock;
        int32_t m_declared;
        int32_t m_present;
        bool m_read;
    } cases[] = {
        {10000, 10000, 10000, true}, {10000, 65536, 65536, true},    {10000, 65537, 0, false},
        {10000, 50000000, 0, false}, {200000, 200000, 200000, true}, {200000, 200001, 0, false},
        {-1, 65536, 65536, true},    {-1, 1 << 30, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.m_rowsPerBlock << " rows per block, " << c.m_declared << " rows declared");
        DravoSettings settings;
        settings.m_rowsFetchedPerBlock = c.m_rowsPerBlock;
        // The settings must be complete before this call, since the protocol gets its bound from
        // them here.
        auto protocol =
            DravoZevoClientFactory::CreateTProtocol(FetchRepliesBytes(c.m_declared, c.m_present), settings);
        Korva::Dravo::CLI::TFetchResultsResp reply;
        if (c.m_read)
        {
            reply.read(protocol.get());
            EXPECT_EQ(reply.results.rows.size(), static_cast<size_t>(c.m_present));
        }
        else
        {
            try
            {
                reply.read(protocol.get());
                ADD_FAILURE() << "the reply was read";
            }
            catch (const apache::thrift::protocol::TProtocolException& e)
            {
                // The type matters: a reader that accepted the size and then ran out of bytes
                // would fail too, but with a transport exception, which this handler does not
                // catch.
                EXPECT_EQ(e.getType(), apache::thrift::protocol::TProtocolException::SIZE_LIMIT);
            }
            // The refusal comes while the list's header is read, before the vector is resized, so
            // no row has been made.
            EXPECT_TRUE(reply.results.rows.empty());
        }
    }
}

// A string's length field beyond what a message may hold is refused before anything is allocated.
TEST(ClientFactoryProtocol, AStringLongerThanAMessageIsRefused)
{
    namespace P = apache::thrift::protocol;
    // Both lengths are positive, the second being the largest an int32_t holds, so it is the size
    // limit and not the check for negative lengths that must refuse them.
    for (int32_t declared : {200000000, 0x7fffffff})
    {
        auto buffer = std::make_shared<Transport::TMemoryBuffer>();
        P::TBinaryProtocol out(buffer);
        out.writeStructBegin("TStatus");
        out.writeFieldBegin("statusCode", P::T_I32, 1);
        out.writeI32(3);
        out.writeFieldEnd();
        out.writeFieldBegin("errorMessage", P::T_STRING, 5);
        // A string is its length followed by its bytes. Only the length is written, so the refusal
        // has to come from this number and not from anything read after it.
        out.writeI32(declared);
        auto protocol = DravoZevoClientFactory::CreateTProtocol(buffer, DravoSettings());
        Korva::Dravo::CLI::TStatus status;
        try
        {
            status.read(protocol.get());
            ADD_FAILURE() << "the status was read";
        }
        catch (const apache::thrift::protocol::TProtocolException& e)
        {
            EXPECT_EQ(e.getType(), P::TProtocolException::SIZE_LIMIT) << declared;
        }
    }
}
} // namespace ZEVO_UNITY_ID
