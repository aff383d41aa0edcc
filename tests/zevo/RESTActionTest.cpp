// The WebHDFS HTTP client against the test WebHDFS service: statuses, redirects handed back,
// bodies, encoding, interruption, dead and stalled servers.
#include "zevo/ZevoClient/WebHDFS/RESTAction.h"

#include "WebHdfsErrorCapture.h"
#include "WebHdfsTestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::Dravo;
using ZevoTest::CapturedError;
using ZevoTest::CaptureError;

namespace
{
// Runs RESTAction against real sockets: the fixture's WebHdfsTestServer, which is started for each
// test, or a local peer that sends fixed bytes. A test usually prepares the service with files or
// a fault script, sets an endpoint and perhaps a parameter, and sends the request. Requests meant
// to fail run inside CaptureError(), which hands back the error's key and parameters for checking.
// The service's records and stored files then show what really went over the wire, as opposed to
// what the client reports.
class RESTActionTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no test runs without its
    // service.
    void SetUp() override { ASSERT_TRUE(m_server.Start()); }

    // A file the service holds, so that status requests succeed.
    void MakeFile(const std::string& in_path, const std::string& in_content)
    {
        // An ofstream does not create folders: for "d/f" the folder "d" has to exist first, or the
        // write would fail silently.
        std::filesystem::create_directories(std::filesystem::path(m_server.LocalPath(in_path)).parent_path());
        std::ofstream(m_server.LocalPath(in_path)) << in_content;
    }

    ZevoTest::WebHdfsTestServer m_server;
};

TEST_F(RESTActionTest, GetReadsTheBodyAndAddsTheParameterAsQuery)
{
    MakeFile("d/f", "abc");
    RESTAction action(m_server.BaseUrl());
    std::string body;
    action.SetEndpoint("/webhdfs/v1/d/f");
    action.SetParameter("op=GETFILESTATUS");
    // The endpoint has no query of its own, so Get() joins the two with a '?', giving
    // /webhdfs/v1/d/f?op=GETFILESTATUS.
    action.Get(body);
    EXPECT_EQ(200, action.GetResponseCode());
    EXPECT_NE(std::string::npos, body.find("\"FileStatus\""));

    // The same target, now with the query in the endpoint and no new parameter. Had the first
    // request's parameter survived, it would show up in the second record.
    action.SetEndpoint("/webhdfs/v1/d/f?op=GETFILESTATUS");
    action.Get(body);
    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
    // Fatal on purpose: the lines below index both records.
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("/webhdfs/v1/d/f?op=GETFILESTATUS", records[0].m_target);
    EXPECT_EQ("/webhdfs/v1/d/f?op=GETFILESTATUS", records[1].m_target) << "an empty parameter adds no '?'";
    EXPECT_EQ("*/*", records[0].Header("content-type"));
    EXPECT_FALSE(records[0].HasHeader("accept")) << "an empty accept type sends no Accept header";
}

// Failing statuses carry the status and the server's RemoteException; the object stays usable.
TEST_F(RESTActionTest, ErrorStatusesRaiseTheStatusAndTheRemoteException)
{
    for (int status : {400, 403, 404, 500, 503})
    {
        SCOPED_TRACE(status);
        // The fault is keyed by the operation, so it must name the one in the endpoint below. For
        // 404 the script reads "status": 404, "message": "it broke", and the error is expected to
        // carry "404" and "IOException: it broke".
        m_server.WriteScript(
            R"({"faults": [{"method": "name GETFILESTATUS", "action": "status", "status": )" +
            std::to_string(status) + R"(, "message": "it broke"}]})");
        RESTAction action(m_server.BaseUrl());
        std::string body;
        action.SetEndpoint("/webhdfs/v1/x?op=GETFILESTATUS");
        const CapturedError error = CaptureError([&] { action.Get(body); });
        EXPECT_EQ("DravoWebHFDSErr", error.m_key);
        EXPECT_EQ(std::to_string(status), error.Param(0));
        EXPECT_EQ("IOException: it broke", error.Param(1));
        // The status stays readable from the action after the error was raised.
        EXPECT_EQ(status, action.GetResponseCode());
    }
    // From here one action goes through a failure and then a success, with no scripted fault: the
    // service itself answers 404 for the missing file.
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/missing?op=GETFILESTATUS");
    std::string body;
    const CapturedError missing = CaptureError([&] { action.Get(body); });
    EXPECT_EQ("404", missing.Param(0));
    EXPECT_THAT(missing.Param(1), ::testing::HasSubstr("FileNotFoundException"));
    MakeFile("present", "");
    // Same object as the one that just failed, which is what shows that an error leaves it usable.
    action.SetEndpoint("/webhdfs/v1/present?op=GETFILESTATUS");
    EXPECT_NO_THROW(action.Get(body));
}

TEST_F(RESTActionTest, ARedirectComesBackToTheCallerWithItsLocation)
{
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/d/t_0?op=CREATE&overwrite=true");
    action.Put("", "");
    // With redirects allowed, a 307 is a result and not an error: the caller reads the location
    // and sends the data there itself.
    EXPECT_EQ(307, action.GetResponseCode());
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(m_server.DataNodePort()) +
                  "/webhdfs/v1/d/t_0?op=CREATE&namenoderpcaddress=localhost:8020&overwrite=true",
              action.GetLocation())
        << "no carriage return or line feed stays in the location";
    // A followed redirect would add a second record, from the data node, and would create the file
    // checked below.
    EXPECT_THAT(m_server.Summary(), ::testing::ElementsAre("name PUT CREATE"))
        << "libcurl followed the redirect";
    EXPECT_FALSE(m_server.Exists("d/t_0"));

    // Header names are case-insensitive in HTTP.
    m_server.WriteScript(R"({"faults": [{"method": "name CREATE", "action": "location", "header": "location",
                                         "location": "http://127.0.0.1:1/x"}]})");
    // The action is reused, so the location checked next must replace the one from the first
    // reply.
    action.SetEndpoint("/webhdfs/v1/d/t_0?op=CREATE");
    action.Put("", "");
    EXPECT_EQ("http://127.0.0.1:1/x", action.GetLocation());

    // A request that must not be redirected fails on a 307 and keeps its data.
    action.SetRedirectAllowed(false);
    action.SetEndpoint("/webhdfs/v1/d/t_0?op=APPEND");
    MakeFile("d/t_0", "");
    action.SetParameter("row");
    const CapturedError error = CaptureError([&] { action.Post("", ""); });
    EXPECT_EQ("307", error.Param(0));
    // The caller gets the unsent row back and can send it again elsewhere; a successful request
    // uses its parameter up.
    EXPECT_EQ("row", action.TakeParameter());
}

TEST_F(RESTActionTest, PutAndPostSendTheParameterAsBodyAndNeverPrintTheReply)
{
    MakeFile("d/f", "");
    // The whole URL goes into the constructor and no endpoint is set, the way a redirect's
    // location is used.
    RESTAction dataNode("http://127.0.0.1:" + std::to_string(m_server.DataNodePort()) +
                        "/webhdfs/v1/d/f?op=CREATE&overwrite=true");
    dataNode.Put("", "");
    EXPECT_EQ(201, dataNode.GetResponseCode());
    EXPECT_EQ("", m_server.Content("d/f")) << "an empty parameter sends an empty body";

    RESTAction append("http://127.0.0.1:" + std::to_string(m_server.DataNodePort()) +
                      "/webhdfs/v1/d/f?op=APPEND");
    // The length is given because a plain literal would end at the zero byte: a, tab, b, newline,
    // c, zero, d make 7 bytes, and all must arrive.
    append.SetParameter(std::string("a\tb\nc\0d", 7));
    append.Post("", "");
    append.SetParameter("e");
    append.Post("", "");
    // 7 bytes from the first append and 1 from the second make 8. A parameter that was kept after
    // the first Post() would make the content longer.
    EXPECT_EQ(std::string("a\tb\nc\0de", 8), m_server.Content("d/f"));
    // libcurl can add both headers to an upload by itself, so their absence shows that the client
    // turns them off.
    for (const ZevoTest::WebHdfsRequest& request : m_server.Records())
    {
        EXPECT_FALSE(request.HasHeader("expect")) << "an upload waited for a 100 reply";
        EXPECT_FALSE(request.HasHeader("content-type"));
    }

    // libcurl writes a reply's body to standard output unless it is given somewhere else to put
    // it, so this reply has a body and the output is captured.
    m_server.WriteScript(
        R"({"faults": [{"method": "data APPEND", "action": "body", "body": "{\"boolean\": true}"}]})");
    ::testing::internal::CaptureStdout();
    append.SetParameter("f");
    append.Post("", "");
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
}

TEST_F(RESTActionTest, EncodeEscapesEverythingButUnreservedCharacters)
{
    // Escaping works on bytes, not characters: the two UTF-8 bytes c3 a4 become two escapes. The
    // string with a zero byte carries its length, 3, so that the byte is part of the input.
    const std::pair<std::string, std::string> cases[] = {{"a b", "a%20b"},
                                                         {"x=y", "x%3Dy"},
                                                         {"a/b", "a%2Fb"},
                                                         {"AZaz09-._~", "AZaz09-._~"},
                                                         {"&?#%", "%26%3F%23%25"},
                                                         {"\xc3\xa4", "%C3%A4"},
                                                         {std::string("a\0b", 3), "a%00b"},
                                                         {"", ""}};
    RESTAction action(m_server.BaseUrl());
    for (const auto& [input, expected] : cases)
    {
        // Starts with old content, so a result that was appended instead of replaced would fail
        // the comparison.
        std::string encoded = "old";
        action.Encode(input, encoded);
        EXPECT_EQ(expected, encoded) << input;
    }
}

TEST_F(RESTActionTest, AnUnknownRequestTypeIsRefused)
{
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/x");
    // 7 is not a known request type. The error carries the number, and the empty record list below
    // shows that nothing was sent before the refusal.
    const CapturedError error = CaptureError([&] { action.DoAction(7, "", "", true); });
    EXPECT_EQ("DravoUnknownHttpRequestType", error.m_key);
    EXPECT_EQ("7", error.Param(0));
    EXPECT_TRUE(m_server.Records().empty());
}

// Only HTTP is spoken: a URL of another scheme (a redirect could name one) reaches nothing.
TEST_F(RESTActionTest, OnlyHttpUrlsAreRequested)
{
    // The file really exists and can be read, so a GET that returns nothing shows that the scheme
    // was refused and not that the path was wrong.
    const std::string local = m_server.LocalPath("secret");
    std::ofstream(local) << "secret";
    for (const std::string& url :
         std::vector<std::string>{"file://" + local, "ftp://127.0.0.1:1/x", "gopher://127.0.0.1:1/x"})
    {
        RESTAction action(url);
        std::string body;
        const CapturedError error = CaptureError([&] { action.Get(body); });
        EXPECT_EQ("DravoWebHFDSErr", error.m_key) << url;
        EXPECT_EQ("", body);
        // libcurl can also write through a file URL. A PUT that got through would replace the
        // content, which the check after the loop compares.
        action.SetParameter("overwritten");
        EXPECT_TRUE(CaptureError([&] { action.Put("", ""); }).m_raised) << url;
    }
    EXPECT_EQ("secret", m_server.Content("secret"));
}

TEST_F(RESTActionTest, InterruptResponseFailsARunningGetAndNotTheNext)
{
    MakeFile("f", "");
    // The reply is held back for 1.5 seconds and the interruption comes after 0.3, so it falls
    // while Get() is waiting.
    m_server.WriteScript(
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "delay", "seconds": 1.5}]})");
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
    std::thread interrupter(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            action.InterruptResponse();
        });
    std::string body;
    const CapturedError error = CaptureError([&] { action.Get(body); });
    // Joined before the checks: the thread uses the action by reference, and destroying a thread
    // that is still joinable ends the program.
    interrupter.join();
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
    // This is libcurl's text for a callback that did not accept the data it was given.
    EXPECT_EQ("Failed writing received data to disk/application", error.Param(0));

    action.InterruptResponse(); // between requests it has no effect
    action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
    EXPECT_NO_THROW(action.Get(body));
}

TEST_F(RESTActionTest, DeadDroppingAndStalledServersFailWithoutHanging)
{
    // A port nobody listens on.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is 0, so the kernel picks a free one. The socket never listens and is closed again,
    // so a connection to that port is refused.
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    socklen_t length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int deadPort = ntohs(address.sin_port);
    close(listener);

    RESTAction dead("127.0.0.1:" + std::to_string(deadPort));
    dead.SetEndpoint("/webhdfs/v1/x?op=GETFILESTATUS");
    std::string body;
    CapturedError error = CaptureError([&] { dead.Get(body); });
    EXPECT_EQ("Couldn't connect to server", error.Param(0));
    EXPECT_THAT(error.Param(1), ::testing::HasSubstr("127.0.0.1"));
    // No reply arrived, so there is no HTTP status to report.
    EXPECT_EQ(0, dead.GetResponseCode());

    RESTAction action(m_server.BaseUrl());
    // The connection is accepted and then closed without a reply, unlike the refused one above.
    m_server.WriteScript(R"({"faults": [{"method": "name GETFILESTATUS", "action": "drop"}]})");
    action.SetEndpoint("/webhdfs/v1/x?op=GETFILESTATUS");
    error = CaptureError([&] { action.Get(body); });
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);

    m_server.WriteScript(
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "delay", "seconds": 120}]})");
    // One second against a delay of 120, so the request can only end in time through the stall
    // time-out.
    action.SetStallTimeout(1);
    action.SetEndpoint("/webhdfs/v1/x?op=GETFILESTATUS");
    error = CaptureError([&] { action.Get(body); });
    EXPECT_EQ("Timeout was reached", error.Param(0));
}

// The sockets the process has open.
size_t OpenSockets()
{
    size_t count = 0;
    // Each entry is a symbolic link, and one for a socket reads like "socket:[12345]". The count
    // covers the whole process, the test's own sockets included, so only differences between two
    // counts mean something.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        // A descriptor may be closed between the listing and the reading, the one used for the
        // listing among them; with an error code such an entry is skipped instead of throwing.
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.string().rfind("socket:", 0) == 0)
        {
            ++count;
        }
    }
    return count;
}

// A reply whose body never ends fails the request, whether it comes fast (the size bound) or slowly
// (the time bound), for a body that is kept and one that is dropped; each request of the table runs
// in a fresh action, bounded by the stall time-out of 2 seconds.
TEST_F(RESTActionTest, ARepliesBodyWithoutEndFailsOnItsSizeOrItsTime)
{
    struct Case
    {
        const char* m_what;
        const char* m_method;
        const char* m_chunking; // the fault's chunk and interval
        const char* m_expected; // the error's first parameter
    };
    // The fast rows send 262144 bytes about every millisecond and so reach the size bound first.
    // The trickled rows send 16 bytes every 0.05 seconds, about 320 a second: too little for the
    // size bound, yet never silent for 2 seconds, so only a bound on the total time ends them.
    const Case cases[] = {
        {"fast, kept", "GET", R"("chunk": 262144, "interval": 0.001)", "reply too large:"},
        {"fast, dropped", "DELETE", R"("chunk": 262144, "interval": 0.001)", "reply too large:"},
        {"trickled, kept", "GET", R"("chunk": 16, "interval": 0.05)", "reply too long:"},
        {"trickled, dropped", "PUT", R"("chunk": 16, "interval": 0.05)", "reply too long:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        // The operation goes into both the fault and the endpoint; if they differed, the fault
        // would not apply to the request.
        const std::string op = std::string(c.m_method) == "GET"      ? "GETFILESTATUS"
                               : std::string(c.m_method) == "DELETE" ? "DELETE"
                                                                     : "MKDIRS";
        // For the first row this gives {"faults": [{"method": "name GETFILESTATUS", "action":
        // "endless", "chunk": 262144, "interval": 0.001}]}.
        m_server.WriteScript(R"({"faults": [{"method": "name )" + op + R"(", "action": "endless", )" +
                             c.m_chunking + "}]}");
        RESTAction action(m_server.BaseUrl());
        action.SetStallTimeout(2);
        action.SetEndpoint("/webhdfs/v1/x?op=" + op);
        std::string body;
        const CapturedError error = CaptureError(
            [&]
            {
                if (std::string(c.m_method) == "GET")
                {
                    action.Get(body);
                }
                else if (std::string(c.m_method) == "DELETE")
                {
                    action.Delete();
                }
                else
                {
                    action.Put("", "");
                }
            });
        EXPECT_EQ("DravoWebHFDSErr", error.m_key);
        EXPECT_EQ(c.m_expected, error.Param(0)) << error.Param(1);
        // Bites only for GET, the one method here that fills the body: what was kept must stay
        // within the limit even though the reply went on.
        EXPECT_LE(body.size(), DRAVO_WEBHDFS_REPLY_BYTE_LIMIT);
    }
}

// A request that failed leaves no connection behind, whatever failed: the next request opens a
// new one and succeeds.
TEST_F(RESTActionTest, AFailedRequestClosesItsConnection)
{
    MakeFile("f", "abc");
    const char* const faults[] = {
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "status", "status": 500}]})",
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "status", "status": 403}]})",
        // Twice: libcurl sends a read again by itself when a reused connection dies before the reply.
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "drop", "times": 2}]})",
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "body", "status": 307}]})",
    };
    RESTAction action(m_server.BaseUrl());
    // Makes the 307 in the last script a failure; with redirects allowed it would be handed back
    // as a result.
    action.SetRedirectAllowed(false);
    std::string body;
    // Counted before the first request, so it holds the sockets of the test itself but no
    // connection of this action.
    const size_t before = OpenSockets();
    for (const char* fault : faults)
    {
        SCOPED_TRACE(fault);
        m_server.WriteScript(fault);
        action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
        EXPECT_EQ("DravoWebHFDSErr", CaptureError([&] { action.Get(body); }).m_key);
        // From the second script on, the failing request starts with a connection kept by the
        // round before, and that one has to be gone too. With 4 sockets at the start, the count is
        // 4 after the failure, higher after the success, and unchanged after the next success.
        EXPECT_EQ(before, OpenSockets());
        // A script without faults, so the same request is now served normally.
        m_server.WriteScript("{}");
        action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
        EXPECT_NO_THROW(action.Get(body));
        const size_t kept = OpenSockets();
        EXPECT_LT(before, kept) << "a request that succeeded keeps its connection until the next";
        action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
        EXPECT_NO_THROW(action.Get(body));
        EXPECT_EQ(kept, OpenSockets()) << "the next request's connection takes the kept one's place";
    }
}

// A peer on a loopback port that answers each connection's request with the next of its replies,
// byte for byte, and closes it; a request past them finds the port closed.
class RawHttpPeer
{
public:
    // The socket listens before the thread starts and before the constructor returns, so BaseUrl()
    // already has its port and a client may connect at once, even if the thread has not reached
    // accept() yet.
    explicit RawHttpPeer(std::vector<std::string> in_replies) : m_replies(std::move(in_replies))
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(m_listener, 4);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // The thread reads the members through this, so it starts only after the listener and port
        // are set.
        m_thread = std::thread(
            [this]
            {
                for (const std::string& reply : m_replies)
                {
                    const int connection = accept(m_listener, nullptr, nullptr);
                    std::string request;
                    char buffer[4096];
                    // A client that connects and then sends nothing holds the thread for at most 5
                    // seconds per read.
                    timeval bound = {5, 0};
                    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
                    // The headers end at an empty line, which may arrive split over several reads,
                    // so the search runs over everything collected so far. A request body is not
                    // waited for.
                    while (request.find("\r\n\r\n") == std::string::npos)
                    {
                        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
                        if (count <= 0)
                        {
                            break;
                        }
                        request.append(buffer, static_cast<size_t>(count));
                    }
                    // Without MSG_NOSIGNAL, a client that has already hung up could end the whole
                    // process with SIGPIPE.
                    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
                    shutdown(connection, SHUT_WR);
                    close(connection);
                }
                close(m_listener);
            });
    }
    // The thread accepts one connection per reply, so this waits until all replies were asked for.
    // A user of the peer must make that many connections.
    ~RawHttpPeer() { m_thread.join(); }

    std::string BaseUrl() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    std::vector<std::string> m_replies;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

// Two GETs on one action, the second answered with a reply whose first header line begins with a
// blank; 0 when that reply is refused with the WebHDFS error or read without the line.
int ReadAReplyThatContinuesNothingAfterAnother()
{
    // The first reply is well formed and gives the action a finished request with header lines of
    // its own. In the second, the line after the status begins with a blank, the old mark of a
    // continued header, but there is no header before it to continue.
    RawHttpPeer peer({"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}",
                      "HTTP/1.1 200 OK\r\n \rfolded: x\r\nContent-Length: 2\r\n\r\n{}"});
    RESTAction action(peer.BaseUrl());
    action.SetStallTimeout(5);
    std::string body;
    action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
    action.Get(body);
    // Both replies carry the body "{}", so one left over from the first would pass for the second.
    body.clear();
    action.SetEndpoint("/webhdfs/v1/f?op=GETFILESTATUS");
    const CapturedError error = CaptureError([&] { action.Get(body); });
    // Two outcomes count: an error with the WebHDFS key, or a body read in full. Another error, or
    // a body other than "{}", gives 2.
    const bool answered = error.m_raised ? (error.m_key == "DravoWebHFDSErr") : (body == "{}");
    return answered ? 0 : 2;
}

// HTTP lets a recipient refuse a reply whose first header line begins with a blank (it continues
// nothing) or drop that line; an action that has run a request before must do one of them too,
// not crash. Run in a child process, so that a crash is this test's failure.
TEST_F(RESTActionTest, AReplyWhoseFirstHeaderLineContinuesNothingIsReadSafelyAfterAnother)
{
    // In this style the child starts the test program anew and runs only this test, instead of
    // continuing from a bare fork, which would carry over just one of the process's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A crash ends the child by a signal and a wrong outcome ends it with 2; neither is an exit
    // with code 0.
    EXPECT_EXIT(std::exit(ReadAReplyThatContinuesNothingAfterAnother()), ::testing::ExitedWithCode(0), "");
}
} // namespace
} // namespace ZEVO_UNITY_ID
