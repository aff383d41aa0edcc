// The WebHDFS HTTP client against the test WebHDFS service: statuses, redirects handed back,
// bodies, encoding, interruption, dead and stalled servers.
#include "zevo/ZevoClient/RESTAction.h"

#include "WebHdfsErrorCapture.h"
#include "WebHdfsTestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace ZEVO_UNITY_ID
{
using namespace Korva::Dravo;
using ZevoTest::CapturedError;
using ZevoTest::CaptureError;

namespace
{
class RESTActionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_server.Start()); }

    // A file the service holds, so that status requests succeed.
    void MakeFile(const std::string& in_path, const std::string& in_content)
    {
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
    action.Get(body);
    EXPECT_EQ(200, action.GetResponseCode());
    EXPECT_NE(std::string::npos, body.find("\"FileStatus\""));

    action.SetEndpoint("/webhdfs/v1/d/f?op=GETFILESTATUS");
    action.Get(body);
    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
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
        EXPECT_EQ(status, action.GetResponseCode());
    }
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/missing?op=GETFILESTATUS");
    std::string body;
    const CapturedError missing = CaptureError([&] { action.Get(body); });
    EXPECT_EQ("404", missing.Param(0));
    EXPECT_THAT(missing.Param(1), ::testing::HasSubstr("FileNotFoundException"));
    MakeFile("present", "");
    action.SetEndpoint("/webhdfs/v1/present?op=GETFILESTATUS");
    EXPECT_NO_THROW(action.Get(body));
}

TEST_F(RESTActionTest, ARedirectComesBackToTheCallerWithItsLocation)
{
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/d/t_0?op=CREATE&overwrite=true");
    action.Put("", "");
    EXPECT_EQ(307, action.GetResponseCode());
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(m_server.DataNodePort()) +
                  "/webhdfs/v1/d/t_0?op=CREATE&namenoderpcaddress=localhost:8020&overwrite=true",
              action.GetLocation())
        << "no carriage return or line feed stays in the location";
    EXPECT_THAT(m_server.Summary(), ::testing::ElementsAre("name PUT CREATE"))
        << "libcurl followed the redirect";
    EXPECT_FALSE(m_server.Exists("d/t_0"));

    // Header names are case-insensitive in HTTP.
    m_server.WriteScript(R"({"faults": [{"method": "name CREATE", "action": "location", "header": "location",
                                         "location": "http://127.0.0.1:1/x"}]})");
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
    EXPECT_EQ("row", action.TakeParameter());
}

TEST_F(RESTActionTest, PutAndPostSendTheParameterAsBodyAndNeverPrintTheReply)
{
    MakeFile("d/f", "");
    RESTAction dataNode("http://127.0.0.1:" + std::to_string(m_server.DataNodePort()) +
                        "/webhdfs/v1/d/f?op=CREATE&overwrite=true");
    dataNode.Put("", "");
    EXPECT_EQ(201, dataNode.GetResponseCode());
    EXPECT_EQ("", m_server.Content("d/f")) << "an empty parameter sends an empty body";

    RESTAction append("http://127.0.0.1:" + std::to_string(m_server.DataNodePort()) +
                      "/webhdfs/v1/d/f?op=APPEND");
    append.SetParameter(std::string("a\tb\nc\0d", 7));
    append.Post("", "");
    append.SetParameter("e");
    append.Post("", "");
    EXPECT_EQ(std::string("a\tb\nc\0de", 8), m_server.Content("d/f"));
    for (const ZevoTest::WebHdfsRequest& request : m_server.Records())
    {
        EXPECT_FALSE(request.HasHeader("expect")) << "an upload waited for a 100 reply";
        EXPECT_FALSE(request.HasHeader("content-type"));
    }

    m_server.WriteScript(
        R"({"faults": [{"method": "data APPEND", "action": "body", "body": "{\"boolean\": true}"}]})");
    ::testing::internal::CaptureStdout();
    append.SetParameter("f");
    append.Post("", "");
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
}

TEST_F(RESTActionTest, EncodeEscapesEverythingButUnreservedCharacters)
{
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
        std::string encoded = "old";
        action.Encode(input, encoded);
        EXPECT_EQ(expected, encoded) << input;
    }
}

TEST_F(RESTActionTest, AnUnknownRequestTypeIsRefused)
{
    RESTAction action(m_server.BaseUrl());
    action.SetEndpoint("/webhdfs/v1/x");
    const CapturedError error = CaptureError([&] { action.DoAction(7, "", "", true); });
    EXPECT_EQ("DravoUnknownHttpRequestType", error.m_key);
    EXPECT_EQ("7", error.Param(0));
    EXPECT_TRUE(m_server.Records().empty());
}

// Only HTTP is spoken: a URL of another scheme (a redirect could name one) reaches nothing.
TEST_F(RESTActionTest, OnlyHttpUrlsAreRequested)
{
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
        action.SetParameter("overwritten");
        EXPECT_TRUE(CaptureError([&] { action.Put("", ""); }).m_raised) << url;
    }
    EXPECT_EQ("secret", m_server.Content("secret"));
}

TEST_F(RESTActionTest, InterruptResponseFailsARunningGetAndNotTheNext)
{
    MakeFile("f", "");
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
    interrupter.join();
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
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
    EXPECT_EQ(0, dead.GetResponseCode());

    RESTAction action(m_server.BaseUrl());
    m_server.WriteScript(R"({"faults": [{"method": "name GETFILESTATUS", "action": "drop"}]})");
    action.SetEndpoint("/webhdfs/v1/x?op=GETFILESTATUS");
    error = CaptureError([&] { action.Get(body); });
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);

    m_server.WriteScript(
        R"({"faults": [{"method": "name GETFILESTATUS", "action": "delay", "seconds": 120}]})");
    action.SetStallTimeout(1);
    action.SetEndpoint("/webhdfs/v1/x?op=GETFILESTATUS");
    error = CaptureError([&] { action.Get(body); });
    EXPECT_EQ("Timeout was reached", error.Param(0));
}
} // namespace
} // namespace ZEVO_UNITY_ID
