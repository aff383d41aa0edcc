// The WebHDFS file manager and HDFS files against the test WebHDFS service: the URLs and order of
// every operation, the two-step operations through the data node, buffering, status replies and
// their validation, deletion, and the failures a caller must see.
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include "WebHdfsErrorCapture.h"
#include "WebHdfsTestServer.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/Waits/DravoThreadWaitBound.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace ZEVO_UNITY_ID
{
using namespace Korva::Dravo;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ZevoTest::CapturedError;
using ZevoTest::CaptureError;

namespace
{
// Gives each test a WebHDFS service and a manager of its own. The manager is destroyed before the
// settings and the server, being declared last. Some tests change m_settings after SetUp and
// expect the next request to follow, so the manager must go on reading this very object.
class HDFSFileManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The address is asked for once the service runs. A failed start is fatal here, and
        // GoogleTest then skips the test body, which would otherwise use a null manager.
        ASSERT_TRUE(m_server.Start());
        m_manager = std::make_unique<HDFSFileManager>(m_server.BaseUrl(), m_settings);
    }

    ZevoTest::WebHdfsTestServer m_server;
    DravoSettings m_settings;
    std::unique_ptr<HDFSFileManager> m_manager;
};

TEST_F(HDFSFileManagerTest, CreateGoesThroughTheDataNodeTheNameNodeNames)
{
    m_manager->CreateHDFSFile("/tmp/korva/t_0");
    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
    // Asserted and not just expected, since the records are indexed right below.
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("name", records[0].m_node);
    EXPECT_EQ("PUT", records[0].m_method);
    EXPECT_EQ("/webhdfs/v1/tmp/korva/t_0?op=CREATE&overwrite=true&permission=600&user.name=hdfs",
              records[0].m_target);
    EXPECT_EQ("data", records[1].m_node);
    EXPECT_EQ("PUT", records[1].m_method);
    EXPECT_EQ("CREATE", records[1].m_op);
    // The creation carries no content; text reaches the file through appends alone.
    EXPECT_EQ(0u, records[1].m_length);
    EXPECT_EQ("hdfs", records[1].Query("user.name")) << "the redirect is followed as received";
    ASSERT_TRUE(m_server.Exists("tmp/korva/t_0"));
    struct stat info = {};
    stat(m_server.LocalPath("tmp/korva/t_0").c_str(), &info);
    // The mask drops the file type bits of st_mode, leaving the permission 600 that the request
    // asked for.
    EXPECT_EQ(0600u, info.st_mode & 0777u);

    // A second creation overwrites the file.
    std::ofstream(m_server.LocalPath("tmp/korva/t_0")) << "old rows";
    m_manager->CreateHDFSFile("/tmp/korva/t_0");
    // The old text is gone because the request says overwrite=true; a second creation is thus a
    // way to empty a file, which other tests here rely on.
    EXPECT_EQ("", m_server.Content("tmp/korva/t_0"));
}

TEST_F(HDFSFileManagerTest, AppendedTextReachesTheFileInOrder)
{
    // The path has no leading slash, unlike in the test above, yet the URL checked below has
    // exactly one between the prefix and the path.
    m_manager->CreateHDFSFile("tmp/korva/t_0");
    m_server.ClearRecords();
    std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("tmp/korva/t_0");
    EXPECT_EQ("tmp/korva/t_0", file->GetFilePath());
    // Opening does the name node's half of the append and keeps the address it names. Later
    // flushes go straight to the data node, which is why the last check of this test lists a
    // single name node request for two appends.
    EXPECT_THAT(m_server.Summary(), ElementsAre("name POST APPEND")) << "opening sends no data";
    EXPECT_EQ("/webhdfs/v1/tmp/korva/t_0?op=APPEND&user.name=hdfs", m_server.Records()[0].m_target);

    file->Insert("1\ta\t");
    // The two bytes of a UTF-8 letter must arrive unchanged, neither escaped nor converted.
    file->Insert("\n2\t\xc3\xa4\t");
    EXPECT_EQ("", m_server.Content("tmp/korva/t_0")) << "small text stays buffered";
    file->Flush();
    file->Flush(); // nothing left: no request
    file->Insert("\n3\tc\t");
    file.reset(); // the destructor sends what is buffered
    EXPECT_EQ("1\ta\t\n2\t\xc3\xa4\t\n3\tc\t", m_server.Content("tmp/korva/t_0"));
    // Three points could send something, two flushes and the destructor, besides the one that
    // finds the buffer empty; the first flush takes two inserts together, so two data requests
    // remain.
    EXPECT_THAT(m_server.Summary(), ElementsAre("name POST APPEND", "data POST APPEND", "data POST APPEND"));
}

TEST_F(HDFSFileManagerTest, TheBufferIsSentOnceItHoldsMoreThanTenMebibytes)
{
    m_manager->CreateHDFSFile("big");
    std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("big");
    // Leaves out the requests of creating and opening, so the counts below are those of the
    // inserts.
    m_server.ClearRecords();
    // Exactly the threshold is still held back; the buffer must exceed it. One more byte then
    // sends everything in a single request of threshold + 1 bytes, not just the surplus.
    file->Insert(std::string(DRAVO_HDFS_FILE_FLUSH_THRESHOLD, 'x'));
    EXPECT_TRUE(m_server.Records().empty());
    file->Insert("y");
    EXPECT_EQ(0u, file->GetBufferedSize());
    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(DRAVO_HDFS_FILE_FLUSH_THRESHOLD + 1, records[0].m_length);
}

TEST_F(HDFSFileManagerTest, AFailedFlushKeepsItsBytesForTheNextTry)
{
    m_manager->CreateHDFSFile("f");
    std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("f");
    file->Insert("row 1");
    // A scripted fault is used up by the request it hits, so a flush that follows without a new
    // script, as the one further down, succeeds.
    m_server.WriteScript(R"({"faults": [{"method": "data APPEND", "action": "status", "status": 500}]})");
    CapturedError error = CaptureError([&] { file->Flush(); });
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
    EXPECT_EQ("500", error.Param(0));
    // The five bytes of "row 1" are still there: the buffer may be emptied only once the service
    // has accepted them, or a failed flush would lose rows.
    EXPECT_EQ(5u, file->GetBufferedSize());

    // A data node that redirects again is not followed, and the bytes stay too.
    m_server.WriteScript(R"({"faults": [{"method": "data APPEND", "action": "location",
                                         "location": "http://127.0.0.1:1/elsewhere"}]})");
    error = CaptureError([&] { file->Flush(); });
    // The redirect's own status is reported, which shows that it was taken as the final reply and
    // that the address in it was not contacted.
    EXPECT_EQ("307", error.Param(0));
    EXPECT_EQ(5u, file->GetBufferedSize());

    file->Flush();
    EXPECT_EQ("row 1", m_server.Content("f"));
    file->Insert("dropped");
    // Without this the destructor would send the text, as it does for any file with bytes left in
    // its buffer.
    file->DiscardBuffer();
    file.reset();
    EXPECT_EQ("row 1", m_server.Content("f"));
}

// An append whose reply never came is not sent again blindly: the file's length says whether it
// landed. When it cannot say, the file takes nothing more. Each case starts from an empty file.
TEST_F(HDFSFileManagerTest, AnAppendWhoseReplyWasLostIsCheckedNotSentAgain)
{
    // One way an append can go wrong, with the state expected right after the faulty flush and
    // again after a flush without faults.
    struct Case
    {
        const char* m_what;
        const char* m_faults;
        // Whether SetLength tells the file its length before the append. Without a length to
        // compare with, a lost reply cannot be settled.
        bool m_isLengthKnown;
        bool m_flushFails;
        const char* m_contentAfter; // after the faulty flush
        size_t m_buffered;          // bytes still buffered after it
        // True where the file must have closed itself: it could not find out whether the bytes
        // landed, and sending them again might write the row twice.
        bool m_laterFlushFails;     // a flush after the faults are gone
        const char* m_contentAtEnd;
    };
    // In the first case the length goes from 0 to 5, so the append landed and the flush succeeds.
    // In the second it is still 0, so the flush fails but keeps its 5 bytes, and the next one
    // sends them. In the last two nothing can tell, so the content stays one "row 1" and later
    // flushes fail.
    const Case cases[] = {
        {"landed, reply lost", R"([{"id": 1, "method": "data APPEND", "action": "drop_after_serving"}])",
         true, false, "row 1", 0, false, "row 1"},
        {"dropped before it was served", R"([{"id": 2, "method": "data APPEND", "action": "drop"}])", true,
         true, "", 5, false, "row 1"},
        {"refused", R"([{"id": 3, "method": "data APPEND", "action": "status", "status": 500}])", true, true,
         "", 5, false, "row 1"},
        {"reply lost and the length cannot be asked",
         R"([{"id": 4, "method": "data APPEND", "action": "drop_after_serving"},
             {"id": 99, "method": "name GETFILESTATUS", "action": "status", "status": 500}])",
         true, true, "row 1", 5, true, "row 1"},
        {"reply lost, length not known before",
         R"([{"id": 5, "method": "data APPEND", "action": "drop_after_serving"}])", false, true, "row 1", 5,
         true, "row 1"},
    };
    // Each fault has an id of its own: the service counts a fault's uses by its whole text.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        // Creating the file again empties it, so each case starts at length 0, the value SetLength
        // is given.
        m_manager->CreateHDFSFile("f");
        std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("f");
        if (c.m_isLengthKnown)
        {
            file->SetLength(0);
        }
        file->Insert("row 1");
        m_server.WriteScript(std::string(R"({"faults": )") + c.m_faults + "}");
        const CapturedError error = CaptureError([&] { file->Flush(); });
        // An empty key means that nothing was raised. The parameters are printed to show which
        // error came when the expectation fails.
        EXPECT_EQ(c.m_flushFails, !error.m_key.empty()) << error.Param(0) << " " << error.Param(1);
        EXPECT_EQ(c.m_contentAfter, m_server.Content("f"));
        EXPECT_EQ(c.m_buffered, file->GetBufferedSize());
        // Takes the faults away, so a failure of the next flush comes from the file's own state
        // and not from the service.
        m_server.WriteScript("{}");
        EXPECT_EQ(c.m_laterFlushFails, !CaptureError([&] { file->Flush(); }).m_key.empty());
        EXPECT_EQ(c.m_contentAtEnd, m_server.Content("f"));
        // Some cases end with bytes still buffered. They are dropped here so that the destructor
        // has nothing to send into the next case.
        file->DiscardBuffer();
    }

    // A later append, once a connection to the data node had served one: its lost reply makes no
    // second append either (a reused connection that dies would be written again by libcurl).
    m_manager->CreateHDFSFile("g");
    std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("g");
    // The known length has to move on with each append: 0 at first, 1 after "a". Finding 2 after
    // the lost reply then proves that "b" landed, and the content is "ab" and not "abb".
    file->SetLength(0);
    file->Insert("a");
    file->Flush();
    m_server.WriteScript(
        R"({"faults": [{"id": 6, "method": "data APPEND", "action": "drop_after_serving"}]})");
    file->Insert("b");
    EXPECT_TRUE(CaptureError([&] { file->Flush(); }).m_key.empty());
    EXPECT_EQ("ab", m_server.Content("g"));
}

// The name node may send the data anywhere in its cluster, but only over HTTP, and it must say where.
TEST_F(HDFSFileManagerTest, OnlyAnHttpRedirectOfTheNameNodeIsFollowed)
{
    const std::string local = m_server.LocalPath("victim");
    std::ofstream(local) << "keep";
    struct Case
    {
        const char* m_op;
        std::string m_fault;
    };
    // Covers a scheme that is not HTTP, a redirect without an address, and, last, a plain 200
    // where a redirect was due. Each has to fail for the operation it is paired with.
    const Case cases[] = {
        {"CREATE", R"("action": "location", "location": "file://)" + local + "\""},
        {"APPEND", R"("action": "location", "location": "file://)" + local + "\""},
        {"CREATE", R"("action": "location", "location": "ftp://127.0.0.1:1/x")"},
        {"CREATE", R"("action": "no_location")"},
        {"APPEND", R"("action": "no_location")"},
        {"CREATE", R"("action": "body", "status": 200, "body": "{}")"},
    };
    // The file must exist for the APPEND cases, so that opening it fails because of the redirect
    // and not because the file is missing.
    m_manager->CreateHDFSFile("f");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_fault);
        m_server.WriteScript(std::string(R"({"faults": [{"method": "name )") + c.m_op + "\", " + c.m_fault +
                             "}]}");
        m_server.ClearRecords();
        const CapturedError error = CaptureError(
            [&]
            {
                if (std::string(c.m_op) == "CREATE")
                {
                    m_manager->CreateHDFSFile("f");
                }
                else
                {
                    m_manager->OpenHDFSFile("f");
                }
            });
        EXPECT_EQ("DravoWebHFDSErr", error.m_key);
        // The one record is the request to the name node. A data node request would make it two.
        EXPECT_EQ(1u, m_server.Records().size()) << "a second request went out";
    }
    EXPECT_EQ("keep", m_server.Content("victim"));
}

TEST_F(HDFSFileManagerTest, StatusAndListingReadEveryField)
{
    // Fixes the service's clock before the files are made, so that the modification time can be
    // compared exactly, in milliseconds.
    m_server.WriteScript(R"({"clock_ms": 1700000000123})");
    m_manager->CreateHDFSFile("/dir/a");
    m_manager->CreateHDFSFile("/dir/b");
    std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("/dir/b");
    file->Insert("12345");
    // Destroying the file sends the five buffered bytes; the status asked for afterwards would
    // otherwise still give length 0.
    file.reset();
    m_server.ClearRecords();

    const HDFSFileStatus status = m_manager->GetHDFSFileStatus("/dir/b");
    EXPECT_EQ(5u, status.length);
    EXPECT_EQ(1700000000123u, status.modificationTime);
    EXPECT_EQ("FILE", status.type);
    EXPECT_EQ("600", status.permission);
    EXPECT_EQ("hdfs", status.owner);
    EXPECT_EQ("supergroup", status.group);
    EXPECT_EQ(3u, status.replication);
    EXPECT_EQ(134217728u, status.blockSize);

    // Starts with seven entries to show that the listing replaces what the vector held instead of
    // adding to it. The empty folder below shows the same with the two entries left over from this
    // call.
    std::vector<HDFSFileStatus> list(7);
    m_manager->GetStatusOfFilesInDirectory("/dir", list);
    ASSERT_EQ(2u, list.size());
    // A listing names its entries by pathSuffix, relative to the folder asked for, so a caller has
    // to put the folder in front to get a full path.
    EXPECT_EQ("a", list[0].pathSuffix);
    EXPECT_EQ(0u, list[0].length);
    EXPECT_EQ("b", list[1].pathSuffix);
    EXPECT_EQ(5u, list[1].length);

    std::filesystem::create_directories(m_server.LocalPath("empty"));
    m_manager->GetStatusOfFilesInDirectory("empty", list);
    EXPECT_TRUE(list.empty());

    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
    // One status request and two listings, the second for the empty folder.
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ("/webhdfs/v1/dir/b?op=GETFILESTATUS&user.name=hdfs", records[0].m_target);
    EXPECT_EQ("/webhdfs/v1/dir?op=LISTSTATUS&user.name=hdfs", records[1].m_target);
    EXPECT_EQ("*/*", records[0].Header("content-type"));
}

TEST_F(HDFSFileManagerTest, RepliesThatDoNotHoldTheStatusesRaiseJsonParseError)
{
    struct Case
    {
        const char* m_op;
        std::string m_body;
        const char* m_param; // empty: only the key is checked
    };
    // Nesting deep enough to exhaust the stack of a recursive parser.
    const std::string deepArrays(150000, '[');
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i)
    {
        deepObjects += R"({"a":)";
    }
    // This one parses, so it gets past the parser to the check of the members. That check has to
    // refuse the array standing where the status object should be without walking down into it.
    const std::string wellFormedDeep =
        R"({"FileStatus": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Members are checked in a fixed order, and the first that fails is the one named. With
    // accessTime to modificationTime present, the missing owner is reported; with a number for
    // group, the check stops there and does not reach the absent length.
    const Case cases[] = {
        {"LISTSTATUS", "{}", "FileStatuses member not found."},
        {"LISTSTATUS", R"({"FileStatuses": {}})", "FileStatus member not found."},
        {"LISTSTATUS", R"({"FileStatuses": {"FileStatus": {}}})", "FileStatus member is not an array."},
        {"LISTSTATUS", R"({"FileStatuses": {"FileStatus": [7]}})", ""},
        {"GETFILESTATUS", "{}", "FileStatus member not found."},
        {"GETFILESTATUS", "[]", ""},
        {"GETFILESTATUS", R"({"FileStatus": {"accessTime": 1, "blockSize": 2, "group": "g", "length": 3,
                              "modificationTime": 4}})",
         "owner member not found."},
        {"GETFILESTATUS", R"({"FileStatus": {"accessTime": "1"}})",
         "accessTime member is not an unsigned number."},
        {"GETFILESTATUS", R"({"FileStatus": {"accessTime": -1}})",
         "accessTime member is not an unsigned number."},
        {"GETFILESTATUS", R"({"FileStatus": {"accessTime": 1, "blockSize": 2, "group": 5}})",
         "group member is not a string."},
        {"GETFILESTATUS", "not json", ""},
        {"GETFILESTATUS", "", ""},
        {"GETFILESTATUS", deepArrays, ""},
        {"LISTSTATUS", deepObjects, ""},
        {"GETFILESTATUS", wellFormedDeep, "an object was expected where accessTime should be."},
    };
    std::filesystem::create_directories(m_server.LocalPath("d"));
    for (const Case& c : cases)
    {
        // Cut to 80 characters, because the deep bodies run to hundreds of thousands.
        SCOPED_TRACE(c.m_body.substr(0, 80));
        rapidjson::StringBuffer escaped;
        rapidjson::Writer<rapidjson::StringBuffer> writer(escaped);
        // The body is placed in the script as a JSON string, so its quotes have to be escaped. The
        // writer adds the outer quotes itself, which is why none are written around it below.
        writer.String(c.m_body.c_str(), static_cast<rapidjson::SizeType>(c.m_body.size()));
        m_server.WriteScript(std::string(R"({"faults": [{"method": "name )") + c.m_op +
                             R"(", "action": "body", "body": )" + escaped.GetString() + "}]}");
        std::vector<HDFSFileStatus> list;
        const CapturedError error = CaptureError(
            [&]
            {
                if (std::string(c.m_op) == "LISTSTATUS")
                {
                    m_manager->GetStatusOfFilesInDirectory("d", list);
                }
                else
                {
                    m_manager->GetHDFSFileStatus("d");
                }
            });
        EXPECT_EQ("JSONParseError", error.m_key);
        if (*c.m_param != '\0')
        {
            EXPECT_EQ(c.m_param, error.Param(0));
        }
        else
        {
            // Where the text is the parser's own it is not pinned down, but an empty one would
            // leave the user without a reason.
            EXPECT_NE("", error.Param(0));
        }
    }
}

// An error reply nested however deep is reported by its status; its body is read without
// recursion.
TEST_F(HDFSFileManagerTest, ADeeplyNestedErrorBodyIsReportedByItsStatus)
{
    rapidjson::StringBuffer escaped;
    rapidjson::Writer<rapidjson::StringBuffer> writer(escaped);
    // Begins like a WebHDFS error and then breaks off inside its arrays, so no exception name or
    // message can be taken from it.
    const std::string body = R"({"RemoteException": )" + std::string(150000, '[');
    writer.String(body.c_str(), static_cast<rapidjson::SizeType>(body.size()));
    m_server.WriteScript(
        std::string(
            R"({"faults": [{"method": "name GETFILESTATUS", "action": "body", "status": 500, "body": )") +
        escaped.GetString() + "}]}");
    const CapturedError error = CaptureError([&] { m_manager->GetHDFSFileStatus("d"); });
    // The HTTP failure takes precedence: the unreadable body must not turn it into a
    // JSONParseError. The status is reported and the second parameter, which would carry the
    // service's message, stays empty.
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
    EXPECT_EQ("500", error.Param(0));
    EXPECT_EQ("", error.Param(1));
}

TEST_F(HDFSFileManagerTest, DeleteNamesItsUserEscapedAndNeverRecurses)
{
    m_manager->CreateHDFSFile("d/a");
    m_manager->CreateHDFSFile("d/b");
    m_server.ClearRecords();
    m_manager->Delete("d/a");
    // The name holds a space, "&" and "=". Unescaped, it would end the parameter early and add a
    // second user.name, so the deletion would run under another user than the one passed.
    m_manager->Delete("d/b", "bob smith&user.name=hdfs");
    // Changed after the manager was made, and the next request follows it: with no user set, the
    // user.name parameter is left out altogether instead of being sent empty.
    m_settings.m_hdfsUser.clear();
    // The file does not exist. The call is not wrapped in CaptureError, so an exception would fail
    // the test: deleting what is already gone counts as success.
    m_manager->Delete("d/missing");
    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ("DELETE", records[0].m_method);
    EXPECT_EQ("/webhdfs/v1/d/a?OP=DELETE&recursive=false&user.name=hdfs", records[0].m_target);
    EXPECT_EQ("/webhdfs/v1/d/b?OP=DELETE&recursive=false&user.name=bob%20smith%26user.name%3Dhdfs",
              records[1].m_target);
    EXPECT_EQ("bob smith&user.name=hdfs", records[1].Query("user.name"));
    EXPECT_EQ("/webhdfs/v1/d/missing?OP=DELETE&recursive=false", records[2].m_target);
    EXPECT_FALSE(m_server.Exists("d/a"));
    EXPECT_FALSE(m_server.Exists("d/b"));

    // A folder that still holds files is not emptied.
    m_settings.m_hdfsUser = "hdfs";
    m_manager->CreateHDFSFile("d/c");
    // The request says recursive=false, so the service refuses a folder that is not empty. A
    // caller who wants the folder gone has to delete its files first.
    const CapturedError error = CaptureError([&] { m_manager->Delete("d"); });
    EXPECT_EQ("403", error.Param(0));
    EXPECT_THAT(error.Param(1), ::testing::HasSubstr("PathIsNotEmptyDirectoryException"));
    EXPECT_TRUE(m_server.Exists("d/c"));
}

TEST_F(HDFSFileManagerTest, EveryRequestCarriesTheUserName)
{
    m_server.WriteScript(R"({"require_user": true})");
    m_manager->CreateHDFSFile("u/f");
    // The file is a temporary, destroyed at the end of this statement, so its "x" is sent before
    // the status is asked for.
    m_manager->OpenHDFSFile("u/f")->Insert("x");
    m_manager->GetHDFSFileStatus("u/f");
    std::vector<HDFSFileStatus> list;
    m_manager->GetStatusOfFilesInDirectory("u", list);
    m_manager->Delete("u/f");
    // The records include the data node's, so the name must survive the redirect as well.
    for (const ZevoTest::WebHdfsRequest& request : m_server.Records())
    {
        EXPECT_EQ("hdfs", request.Query("user.name")) << request.m_target;
    }
    m_settings.m_hdfsUser.clear();
    const CapturedError error = CaptureError([&] { m_manager->GetHDFSFileStatus("u"); });
    EXPECT_EQ("401", error.Param(0));
    // The service's exception name and message are joined with a colon into one parameter.
    EXPECT_EQ("SecurityException: Authentication required", error.Param(1));
}

TEST_F(HDFSFileManagerTest, AStoppedOrStalledNameNodeFailsEveryOperation)
{
    m_server.WriteScript(R"({"faults": [{"method": "name CREATE", "action": "delay", "seconds": 120}]})");
    // The service would answer after 120 seconds; one second of silence must end the request
    // instead.
    m_manager->SetStallTimeout(1);
    CapturedError error = CaptureError([&] { m_manager->CreateHDFSFile("f"); });
    // libcurl's own text for the failure, passed on as the first parameter where an HTTP status
    // would otherwise stand.
    EXPECT_EQ("Timeout was reached", error.Param(0));

    // From here on there is no service to connect to, so each operation has to fail at its first
    // request, to the name node.
    m_server.Stop();
    const std::vector<std::function<void()>> calls = {[&] { m_manager->CreateHDFSFile("f"); },
                                                      [&] { m_manager->OpenHDFSFile("f"); },
                                                      [&] { m_manager->GetHDFSFileStatus("f"); },
                                                      [&]
                                                      {
                                                          std::vector<HDFSFileStatus> list;
                                                          m_manager->GetStatusOfFilesInDirectory("d", list);
                                                      },
                                                      [&] { m_manager->Delete("f"); }};
    for (const std::function<void()>& call : calls)
    {
        error = CaptureError(call);
        EXPECT_EQ("DravoWebHFDSErr", error.m_key);
        EXPECT_EQ("Couldn't connect to server", error.Param(0));
    }
}

TEST(HDFSFileManagerPathTest, UrlEncodeHdfsPathEncodesEachPieceAndKeepsTheSlashes)
{
    // Every piece between slashes is escaped by itself and the slashes stay, so the empty piece in
    // "a//b" and the one after a trailing slash are kept. A "%" in the path becomes "%25": the
    // path is taken as not yet encoded.
    const std::pair<std::string, std::string> cases[] = {{"/tmp/my dir/", "/tmp/my%20dir/"},
                                                         {"a//b", "a//b"},
                                                         {"/tmp/korva", "/tmp/korva"},
                                                         {"tmp/x", "tmp/x"},
                                                         {"/a=b/c?d", "/a%3Db/c%3Fd"},
                                                         {"/\xc3\xa4/%", "/%C3%A4/%25"},
                                                         {"/", "/"}};
    for (const auto& [path, expected] : cases)
    {
        // Filled beforehand to show that the result replaces the old text and is not appended to
        // it.
        std::string encoded = "old";
        DravoUtils::UrlEncodeHdfsPath(path, encoded);
        EXPECT_EQ(expected, encoded) << path;
    }
    // An empty path is the exception: the output keeps what it held, so a caller who reuses a
    // string has to clear it first.
    std::string untouched = "old";
    DravoUtils::UrlEncodeHdfsPath("", untouched);
    EXPECT_EQ("old", untouched);
}

// The folder is encoded without libcurl (every connection does it); each byte but the separator
// comes out as libcurl's escaping writes it.
TEST(HDFSFileManagerPathTest, UrlEncodeHdfsPathEncodesEveryByteAsLibcurlDoes)
{
    // Serves for its Encode alone; no request is made, so the address can stay empty.
    RESTAction action("");
    for (int byte = 0; byte < 256; ++byte)
    {
        // Left out because the two differ here by design: the path encoding keeps the separator,
        // while libcurl's escaping would write "%2F".
        if ('/' == byte)
        {
            continue;
        }
        // The explicit length of 1 keeps the zero byte in the test; built from a C string, that
        // piece would be empty.
        const std::string piece(1, static_cast<char>(byte));
        std::string expected;
        action.Encode(piece, expected);
        std::string encoded;
        DravoUtils::UrlEncodeHdfsPath(piece, encoded);
        EXPECT_EQ(expected, encoded) << "byte " << byte;
    }
}
// Requests made under a statement's bound (DravoThreadWaitBound): one the service takes and never
// answers ends when the bound is ended from another thread (HY008) or its time runs out (HYT00);
// under a bound ended already nothing is sent; an append given up on may still land, so its file
// takes nothing more.
TEST_F(HDFSFileManagerTest, ABoundEndsARequestUnderWayAndAnAppendGivenUpOnClosesTheFile)
{
    m_manager->CreateHDFSFile("f");
    std::unique_ptr<HDFSFile> file = m_manager->OpenHDFSFile("f");
    // The length is known, so the refusal checked after the loop comes from the abandoned append
    // and not from a length that was missing all along.
    file->SetLength(0);
    const struct
    {
        const char* m_fault;
        // 0 sets no deadline, so the case depends on the cancelling thread; 1 lets the time run
        // out and the thread leaves at once.
        korva_uint32 m_seconds;
        Korva::Support::DiagState m_state;
        std::function<void()> m_call;
    } cases[] = {
        {R"([{"id": 1, "method": "name GETFILESTATUS", "action": "delay", "seconds": 30}])", 0,
         Korva::Support::DIAG_HY008, [&] { m_manager->GetHDFSFileStatus("f"); }},
        {R"([{"id": 2, "method": "name GETFILESTATUS", "action": "delay", "seconds": 30}])", 1,
         Korva::Support::DIAG_HYT00, [&] { m_manager->GetHDFSFileStatus("f"); }},
        {R"([{"id": 3, "method": "data APPEND", "action": "delay", "seconds": 30}])", 0,
         Korva::Support::DIAG_HY008,
         [&]
         {
             file->Insert("row 1");
             file->Flush();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_fault);
        m_server.WriteScript(std::string(R"({"faults": )") + c.m_fault + "}");
        m_server.ClearRecords();
        DravoWaitBound bound;
        std::atomic<bool> isDone{false};
        // Cancels from outside while the main thread is held in the request. It uses bound, isDone
        // and the case by reference, so it has to be joined before the turn of the loop ends.
        std::thread canceller(
            [&]
            {
                // Ended once the service has the request (a time-out case ends by itself).
                for (int i = 0; (i < 400) && !isDone && (0 == c.m_seconds); ++i)
                {
                    // Waiting for the record makes sure the request is under way. A cancel before
                    // that would stop the call without sending anything, which is the separate
                    // case at the end of this test. The wait is limited to 400 * 25 ms, or 10
                    // seconds.
                    if (!m_server.Records().empty())
                    {
                        bound.EndWaits(DravoWaitBound::CANCELED);
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(25));
                }
            });
        const auto start = std::chrono::steady_clock::now();
        CapturedError error;
        {
            // Puts the bound in force for this thread, and the manager's calls pick it up without
            // being handed it. The block ends it right after the call.
            DravoThreadWaitBound scope(bound, c.m_seconds, DravoWaitBound::QUERY_TIMEOUT);
            error = CaptureError(c.m_call);
        }
        // Lets the thread leave its loop at the next look when the call ended without a cancel, so
        // that the join does not wait out the full 10 seconds.
        isDone = true;
        canceller.join();
        EXPECT_TRUE(error.m_raised);
        EXPECT_EQ(c.m_state, error.m_state) << error.m_key;
        // Well before the service would answer (30 s).
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
    // The append given up on: the file takes nothing more, also without faults.
    m_server.WriteScript("{}");
    // Fails by the file's own state, since neither a fault nor a bound is left. The service may
    // still write the abandoned row, and a second append could then double it.
    EXPECT_THAT(CaptureError([&] { file->Flush(); }).Param(1), HasSubstr("takes no more"));
    // The row is still buffered; dropping it leaves the destructor at the end of the test nothing
    // to send.
    file->DiscardBuffer();

    // Under a bound ended already, nothing is sent.
    DravoWaitBound ended;
    DravoThreadWaitBound scope(ended, 0, DravoWaitBound::QUERY_TIMEOUT);
    // Comes after the scope has armed the bound, as there is nothing to end in one that is not
    // armed.
    ended.EndWaits(DravoWaitBound::CANCELED);
    m_server.ClearRecords();
    EXPECT_EQ(Korva::Support::DIAG_HY008, CaptureError([&] { m_manager->GetHDFSFileStatus("f"); }).m_state);
    // The bound is looked at before the request goes out: the call raises HY008 and the service
    // sees nothing.
    EXPECT_TRUE(m_server.Records().empty());
}
} // namespace
} // namespace ZEVO_UNITY_ID
