// Temporary tables of a session against the test WebHDFS service and a scripted Zevo client: the
// generated names, the statements and WebHDFS requests of each step in order, the registry and its
// errors, the catalog view, and the clean-up at disconnect with its time-to-live boundaries.
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"

#include "dsi/Data/DSIColumnMetadata.h"
#include "dsi/Data/DSIResultSetColumn.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "support/ErrorException.h"
#include "zevo/DataEngine/TemporaryTable/DravoTempTableMetadataCache.h"
#include "zevo/Settings/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileStatus.h"

#include "FakeZevoClient.h"
#include "WebHdfsErrorCapture.h"
#include "WebHdfsTestServer.h"
#include "tests/support/TypeSingletons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace ZEVO_UNITY_ID
{
using namespace Korva::Dravo;
using ::testing::ElementsAre;
using ZevoTest::CapturedError;
using ZevoTest::CaptureError;

namespace
{
// Both ids are 32 hexadecimal digits long. The length matters: FilterTempTables leaves a name
// alone when its id has only 31.
const std::string SESSION = "0123456789abcdef0123456789abcdef";
const std::string OTHER = "fedcba9876543210fedcba9876543210";
// Milliseconds. Creating a table reads this time back from the server through the timestamp file,
// so an expiry is exactly CLOCK plus the time-to-live and can be written out in full.
constexpr korva_uint64 CLOCK = 1700000000000;

// The Zevo client of a test: statements whose text holds a chosen part fail, as the server's would.
class ScriptedZevoClient : public FakeZevoClient
{
public:
    // Throws before the base class is called, so a failing statement is neither passed on nor
    // counted among those that ran to their end.
    void ExecuteAtMostOnce() override
    {
        for (const std::string& failing : m_failing)
        {
            if (m_query.find(failing) != std::string::npos)
            {
                // The attempt is recorded under a prefix, so a statement sent a second time would
                // still change the size of m_executed even when it fails again.
                m_executed.push_back("failed: " + m_query);
                if (m_isLost)
                {
                    // The statement reached the server; its reply did not come back.
                    if (m_onLost)
                    {
                        // Runs before the throw, because the caller looks at the data file while
                        // handling the lost connection; whatever the server did must be visible by
                        // then.
                        m_onLost();
                    }
                    Korva::Dravo::DravoUtils::ThrowConnectionLost("No more data to read.");
                }
                // CREATE and DROP let this error through with its key unchanged, while a refused
                // LOAD DATA comes out as LoadDataIntoTempTableError.
                throw Korva::Support::ErrorException(
                    Korva::Support::DIAG_HY000, 100,
                    Korva::Support::korva_wstring("DravoTCLIServiceClientStatusError"),
                    {Korva::Support::korva_wstring("40000"),
                     Korva::Support::korva_wstring("refused by the server")},
                    -1, -1);
            }
        }
        FakeZevoClient::ExecuteAtMostOnce();
    }

    // Parts of statement text, matched with case and anywhere in the statement. An empty list lets
    // everything through.
    std::vector<std::string> m_failing;
    // Fail as a connection lost after the statement was sent, after m_onLost ran.
    bool m_isLost = false;
    std::function<void()> m_onLost;
};

// Two lower-case digits for each byte: "#t1" gives 237431 and "default" gives 64656661756c74.
std::string Hex(const std::string& in_text)
{
    std::string hex;
    DravoUtils::EncodeToHex(in_text, hex);
    return hex;
}

// Two clients keep the traffic apart. Statements a test asks for go through m_client; those of the
// clean-up in the manager's destructor go through m_connectionClient, so each list can be checked
// alone.
class TemporaryTableManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTypeSingletons();
        // The server has to be running before the file manager is built, since that takes its base
        // URL.
        ASSERT_TRUE(m_server.Start());
        m_server.WriteScript(R"({"clock_ms": )" + std::to_string(CLOCK) + "}");
        m_settings.m_sessionId = SESSION;
        m_settings.m_hdfsTempTableDir = "/tmp/korva";
        // The plain folder goes into LOAD DATA statements and the encoded one is for URLs. A test
        // that changes the first must encode it again.
        DravoUtils::UrlEncodeHdfsPath(m_settings.m_hdfsTempTableDir, m_settings.m_encodedHdfsTempTableDir);
        m_settings.m_hdfsTimestampFilePath = "/tmp/korva/korvatemp_" + SESSION + "_timestamp";
        m_settings.m_tempTablesEnabled = true;
        m_fileManager = std::make_unique<HDFSFileManager>(m_server.BaseUrl(), m_settings);
        m_fileManager->SetStallTimeout(5);
        // The connection's client is handed over as a function, so it is looked up when needed and
        // not when the manager is built.
        m_manager = std::make_unique<DravoTemporaryTableManager>(
            m_settings, [this] { return &m_connectionClient; }, *m_fileManager);
        // Types 4 and 12 appear as INT and STRING in the CREATE statement expected below.
        m_columns.AddColumn(MakeFakeColumn("a", 4));
        m_columns.AddColumn(MakeFakeColumn("b", 12));
    }

    // Destroying the manager runs the disconnect clean-up, so it happens here while the server,
    // the file manager and both clients still exist. For a test that has already reset the manager
    // this does nothing.
    void TearDown() override { m_manager.reset(); }

    // The generated name of a table of this session made at CLOCK.
    std::string ZevoName(const std::string& in_odbcName, korva_uint64 in_expiry = CLOCK + 600000) const
    {
        // The default expiry is ten minutes after CLOCK. Schema and table digits follow each other
        // with no separator between them.
        return "korvatemp_" + SESSION + "_" + std::to_string(in_expiry) + "_" + Hex("default") +
               Hex(in_odbcName);
    }

    void Create(const std::string& in_odbcName)
    {
        m_manager->CreateTable("default", in_odbcName, &m_columns, m_cache, m_client);
    }

    void AppendRow(const std::string& in_odbcName, const std::string& in_text)
    {
        // The locked handle is a local here and a temporary everywhere else, so no test holds one
        // across two manager calls.
        DravoLockedZevoTemporaryTable table = m_manager->GetLockedZevoTemporaryTable("default", in_odbcName);
        // Starting a row writes the terminator of the row before it. Two rows therefore give
        // "row1\nrow2", with no newline at the end of the file.
        table->StartAppendRow();
        table->Append(in_text);
    }

    // A file in the temporary-table folder with both of its times set to in_time.
    void LeaveFile(const std::string& in_name, korva_uint64 in_timeMs)
    {
        std::filesystem::create_directories(m_server.LocalPath("tmp/korva"));
        const std::string path = m_server.LocalPath("tmp/korva/" + in_name);
        // The unnamed stream is closed at the end of this statement. Were it still open, its late
        // write would replace the times set below.
        std::ofstream(path) << "rows";
        timespec times[2];
        // The milliseconds must survive the split, because the boundaries tested are one
        // millisecond apart: CLOCK - 299999 is 1699999700001, which becomes 1699999700 s and
        // 1000000 ns.
        times[0].tv_sec = static_cast<time_t>(in_timeMs / 1000);
        times[0].tv_nsec = static_cast<long>(in_timeMs % 1000) * 1000000;
        times[1] = times[0];
        utimensat(AT_FDCWD, path.c_str(), times, 0);
    }

    ZevoTest::WebHdfsTestServer m_server;
    DravoSettings m_settings;
    std::unique_ptr<HDFSFileManager> m_fileManager;
    ScriptedZevoClient m_client;
    ScriptedZevoClient m_connectionClient;
    // Bound to m_client, so what it learns about a table comes from the columns scripted there.
    DravoMetadataCache m_cache{m_client};
    Korva::DSI::DSIResultSetColumns m_columns;
    // Declared last and so destroyed first: its destructor still uses the members above it.
    std::unique_ptr<DravoTemporaryTableManager> m_manager;
};

TEST_F(TemporaryTableManagerTest, CreateReadsTheClockThenCreatesTheGeneratedTable)
{
    Create("#t1");
    const std::string name = ZevoName("#t1");
    // The name is spelled out once as a literal, which also checks the ZevoName helper that the
    // other tests rely on.
    EXPECT_EQ("korvatemp_" + SESSION + "_1700000600000_64656661756c74237431", name);
    ASSERT_EQ(1u, m_client.m_executed.size());
    // The statement carries a real tab and a real newline as delimiters, but two backslashes for
    // the escape character and one backslash before N, as Zevo reads those literals itself.
    EXPECT_EQ(
        "CREATE TABLE `default`.`" + name +
            "` (`a` INT, `b` STRING) ROW FORMAT DELIMITED FIELDS TERMINATED BY '\t' ESCAPED BY '\\\\' LINES "
            "TERMINATED BY '\n' NULL DEFINED AS '\\N'",
        m_client.m_executed[0]);
    // WebHDFS writes a file in two steps, first to the name node and then to the data node it
    // points to. The status request that follows reads the time the server gave the new file.
    EXPECT_THAT(m_server.Summary(), ElementsAre("name PUT MKDIRS", "name PUT CREATE", "data PUT CREATE",
                                                "name GET GETFILESTATUS"));
    EXPECT_EQ("/webhdfs/v1/tmp/korva?op=MKDIRS&permission=700&user.name=hdfs",
              m_server.Records()[0].m_target);
    // The timestamp file has one fixed name per session, so overwrite=true is needed to write it
    // again.
    EXPECT_EQ("/webhdfs/v1/tmp/korva/korvatemp_" + SESSION +
                  "_timestamp?op=CREATE&overwrite=true&permission=600&user.name=hdfs",
              m_server.Records()[1].m_target);
    // The server describes the table it made.
    m_client.m_columns["default." + name] = {"a", "b"};
    // The cache knows the table by its generated name; the ODBC name is known to the manager's
    // registry.
    EXPECT_TRUE(m_cache.HasTable("default", name));
    EXPECT_TRUE(m_manager->HasTempTable("default", "#t1"));
    // The registry looks at the schema as well, so the same table name under another schema is not
    // found.
    EXPECT_FALSE(m_manager->HasTempTable("sales", "#t1"));
    EXPECT_EQ(2u, m_manager->GetLockedZevoTemporaryTable("default", "#t1")->GetColumnCount());

    // The duplicate is caught in the registry before anything is sent, which is why the statement
    // count below stays at 1.
    const CapturedError again = CaptureError([&] { Create("#t1"); });
    EXPECT_EQ("TempTableAlreadyExistsError", again.m_key);
    EXPECT_EQ(Korva::Support::DIAG_42S01, again.m_state);
    EXPECT_EQ("ZEVO.default.#t1", again.Param(0));
    EXPECT_EQ(1u, m_client.m_executed.size());

    m_manager->DropTable("default", "#t1", m_client);
    EXPECT_EQ("DROP TABLE IF EXISTS `default`.`" + name + "`", m_client.m_executed.back());
    EXPECT_FALSE(m_manager->HasTempTable("default", "#t1"));
    const CapturedError missing =
        CaptureError([&] { m_manager->GetLockedZevoTemporaryTable("default", "#t1"); });
    EXPECT_EQ("TempTableNotExistError", missing.m_key);
    EXPECT_EQ(Korva::Support::DIAG_42S02, missing.m_state);
    EXPECT_EQ("ZEVO.default.#t1", missing.Param(0));
    // Once dropped, the name is free again. The clock stands still, so the second table even gets
    // the same generated name.
    Create("#t1");
    EXPECT_TRUE(m_manager->HasTempTable("default", "#t1"));

    const size_t sent = m_client.m_executed.size();
    // Dropping a name the session does not have is silent: no error and no statement.
    m_manager->DropTable("default", "#never", m_client);
    EXPECT_EQ(sent, m_client.m_executed.size());
}

TEST_F(TemporaryTableManagerTest, TheExpiryAddsTheTimeToLiveInFull)
{
    // The setting is in minutes: 10 adds 10 * 60000 = 600000. The last case adds 6000000000, which
    // does not fit in 32 bits and would wrap to 1705032704 if multiplied there. Zero makes a table
    // expire at its own creation time.
    const std::pair<korva_uint32, korva_uint64> cases[] = {
        {0, CLOCK}, {10, CLOCK + 600000}, {100000, CLOCK + 6000000000ull}};
    for (const auto& [ttl, expiry] : cases)
    {
        // Changed after the manager was built and still effective, so the setting has to be read
        // for each table and not copied at construction.
        m_settings.m_tempTableTtl = ttl;
        const std::string odbcName = "#ttl" + std::to_string(ttl);
        Create(odbcName);
        EXPECT_EQ(ZevoName(odbcName, expiry),
                  m_manager->GetLockedZevoTemporaryTable("default", odbcName)->GetZevoName());
    }
    // Names are encoded byte by byte from UTF-8; an empty schema adds no digits.
    DravoZevoTemporaryTable table(
        "", "#\xc3\xa4", *m_manager, *m_fileManager, [this] { return &m_connectionClient; }, m_settings);
    // Set after the table object was made: the time-to-live counts when the name is generated. The
    // letter after the # is two bytes in UTF-8, hence 23, c3, a4.
    m_settings.m_tempTableTtl = 0;
    EXPECT_EQ("korvatemp_" + SESSION + "_" + std::to_string(CLOCK) + "_23c3a4",
              table.GenerateZevoTempTableName());
}

TEST_F(TemporaryTableManagerTest, RowsGoToADataFileThatLoadDataMovesIntoTheTable)
{
    Create("#t1");
    const std::string name = ZevoName("#t1");
    m_server.ClearRecords();
    AppendRow("#t1", "1\ta\t");
    AppendRow("#t1", "2\tb\t");
    // The APPEND has only reached the name node here. Its data node half is recorded when the
    // upload ends, which LoadDataToTable brings about.
    EXPECT_THAT(m_server.Summary(), ElementsAre("name PUT CREATE", "data PUT CREATE", "name POST APPEND"))
        << "the data file is created empty and opened, rows stay buffered";
    // The number at the end counts the data files of a table and starts at 0.
    EXPECT_EQ("/webhdfs/v1/tmp/korva/" + name + "_0?op=CREATE&overwrite=true&permission=600&user.name=hdfs",
              m_server.Records()[0].m_target);

    m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client);
    // The upload must be finished before LOAD DATA names the file. The fake client only records
    // the statement and moves nothing, so the content can still be read afterwards.
    EXPECT_EQ("1\ta\t\n2\tb\t", m_server.Content("tmp/korva/" + name + "_0"));
    EXPECT_EQ("data POST APPEND", m_server.Summary().back());
    EXPECT_EQ("LOAD DATA INPATH '/tmp/korva/" + name + "_0' INTO TABLE `default`.`" + name + "`",
              m_client.m_executed.back());

    // Nothing new: no second load.
    const size_t sent = m_client.m_executed.size();
    m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client);
    EXPECT_EQ(sent, m_client.m_executed.size());

    // The next rows start the next data file, without a leading terminator.
    AppendRow("#t1", "3\tc\t");
    m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client);
    // Loading ends a data file, and the next row opens one with the next number, so a file already
    // handed to Zevo is never written again.
    EXPECT_EQ("3\tc\t", m_server.Content("tmp/korva/" + name + "_1"));
    EXPECT_EQ("LOAD DATA INPATH '/tmp/korva/" + name + "_1' INTO TABLE `default`.`" + name + "`",
              m_client.m_executed.back());
}

// A load is sent once. After a lost reply the data file tells: gone, the server loaded it, and the
// table goes on; still there, as after a refusal, the table refuses every later load and row,
// naming the failure, and nothing is sent again.
TEST_F(TemporaryTableManagerTest, AFailedLoadIsReportedAndNeverSentAgain)
{
    // m_isFileMoved counts only when the reply is lost, as a refusal does not run m_onLost.
    const struct
    {
        const char* m_what;
        bool m_isLost;
        bool m_isFileMoved;
        const char* m_key;
        bool m_isUsable;
    } cases[] = {
        {"refused", false, false, "LoadDataIntoTempTableError", false},
        {"reply lost, the file loaded", true, true, "DravoConnectionLost", true},
        {"reply lost, the file still there", true, false, "DravoConnectionLost", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_what);
        // Each round makes the table anew under the same generated name, which works because the
        // round before ended with a drop.
        Create("#t1");
        AppendRow("#t1", "1\ta\t");
        const std::string name = ZevoName("#t1");
        m_client.m_failing = {"LOAD DATA"};
        m_client.m_isLost = c.m_isLost;
        m_client.m_onLost = [&]
        {
            if (c.m_isFileMoved)
            {
                // Stands for the server moving the file into the table, the one trace by which a
                // load that succeeded can be told after its reply is lost.
                std::filesystem::remove(m_server.LocalPath("tmp/korva/" + name + "_0"));
            }
        };
        const CapturedError error = CaptureError(
            [&] { m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client); });
        EXPECT_EQ(c.m_key, error.m_key);
        // The client answers normally again from here, so an error in the second attempt can only
        // come from the state the table kept.
        m_client.m_failing.clear();
        const size_t sent = m_client.m_executed.size();
        // Either call may raise the error: a table whose load failed refuses the row before the
        // load is reached.
        const CapturedError later = CaptureError(
            [&]
            {
                AppendRow("#t1", "2\tb\t");
                m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client);
            });
        if (c.m_isUsable)
        {
            // The number moves on to 1 although the first load raised an error, because file 0 now
            // belongs to the table.
            EXPECT_FALSE(later.m_raised) << later.m_key;
            EXPECT_EQ("LOAD DATA INPATH '/tmp/korva/" + name + "_1' INTO TABLE `default`.`" + name + "`",
                      m_client.m_executed.back());
        }
        else
        {
            EXPECT_EQ("TempTableLoadFailedError", later.m_key);
            EXPECT_EQ("#t1", later.Param(0));
            EXPECT_EQ(sent, m_client.m_executed.size()) << "nothing sent again";
            // The file still holds the first row alone, so the refused second row did not reach
            // it.
            EXPECT_EQ("1\ta\t", m_server.Content("tmp/korva/" + name + "_0"));
        }
        // Dropped whatever its state.
        m_manager->DropTable("default", "#t1", m_client);
        EXPECT_FALSE(m_manager->HasTempTable("default", "#t1"));
        // m_onLost still refers to this round's locals. With m_isLost false it cannot run before
        // the next round replaces it.
        m_client.m_isLost = false;
    }
}

// A folder setting with a quote cannot end the LOAD statement's literal.
TEST_F(TemporaryTableManagerTest, TheLoadPathIsQuotedAndARelativeFolderGetsItsSlash)
{
    // The folder is tmp/it's\x, with one quote and one backslash. SetUp encoded another folder, so
    // the next line encodes this one.
    m_settings.m_hdfsTempTableDir = "tmp/it's\\x";
    DravoUtils::UrlEncodeHdfsPath(m_settings.m_hdfsTempTableDir, m_settings.m_encodedHdfsTempTableDir);
    Create("#t1");
    AppendRow("#t1", "1\t");
    m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client);
    // Quote and backslash each get a backslash in the statement, giving it\'s\\x, and the missing
    // leading slash is added.
    EXPECT_EQ("LOAD DATA INPATH '/tmp/it\\'s\\\\x/" + ZevoName("#t1") + "_0' INTO TABLE `default`.`" +
                  ZevoName("#t1") + "`",
              m_client.m_executed.back());
    // On the server the folder has its plain name: the escapes belong to the statement only.
    EXPECT_EQ("1\t", m_server.Content("tmp/it's\\x/" + ZevoName("#t1") + "_0"));
}

TEST_F(TemporaryTableManagerTest, AFailedCreateLeavesNothingToDrop)
{
    m_client.m_failing = {"CREATE TABLE"};
    const CapturedError error = CaptureError([&] { Create("#t1"); });
    EXPECT_EQ("DravoTCLIServiceClientStatusError", error.m_key);
    // A table enters the registry only if its CREATE succeeded, so the drop below finds nothing
    // and sends nothing.
    EXPECT_FALSE(m_manager->HasTempTable("default", "#t1"));
    m_server.ClearRecords();
    m_manager->DropTable("default", "#t1", m_client);
    EXPECT_TRUE(m_connectionClient.m_executed.empty());
    EXPECT_THAT(m_client.m_executed, ElementsAre("failed: " + m_client.m_query));
    EXPECT_TRUE(m_server.Records().empty());
}

TEST_F(TemporaryTableManagerTest, DroppingAFillingTableDeletesItsFileAndSendsNoBufferedRow)
{
    Create("#t1");
    AppendRow("#t1", "1\ta\t");
    m_server.ClearRecords();
    m_manager->DropTable("default", "#t1", m_client);
    EXPECT_EQ("DROP TABLE IF EXISTS `default`.`" + ZevoName("#t1") + "`", m_client.m_executed.back());
    // Only the DELETE shows. A "data POST APPEND" would mean the buffered row was sent for a file
    // about to be deleted.
    EXPECT_THAT(m_server.Summary(), ElementsAre("name DELETE DELETE"));
    EXPECT_EQ("/webhdfs/v1/tmp/korva/" + ZevoName("#t1") + "_0?OP=DELETE&recursive=false&user.name=hdfs",
              m_server.Records()[0].m_target);
    EXPECT_FALSE(m_server.Exists("tmp/korva/" + ZevoName("#t1") + "_0"));
}

// A WebHDFS failure while rows are written reaches the caller as the WebHDFS error; the file made
// before it is deleted with the table, so nothing is left behind.
TEST_F(TemporaryTableManagerTest, AWebHdfsFailureWhileWritingLeavesNoFileBehind)
{
    Create("#t1");
    const std::string file = "tmp/korva/" + ZevoName("#t1") + "_0";
    // The fault hits the APPEND, after the CREATE of the same file has succeeded, so an empty file
    // is left for the drop to remove.
    m_server.WriteScript(R"({"clock_ms": )" + std::to_string(CLOCK) +
                         R"(, "faults": [{"method": "name APPEND", "action": "status", "status": 500}]})");
    CapturedError error = CaptureError([&] { AppendRow("#t1", "1\t"); });
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
    EXPECT_EQ("500", error.Param(0));
    EXPECT_TRUE(m_server.Exists(file));

    // Now the data connection breaks. The row is only buffered, so AppendRow succeeds and the
    // error appears when the load finishes the upload.
    m_server.WriteScript(R"({"clock_ms": )" + std::to_string(CLOCK) +
                         R"(, "faults": [{"method": "data APPEND", "action": "drop"}]})");
    // A failure to open the file does not close the table to further rows, unlike a failed load.
    AppendRow("#t1", "1\t");
    error = CaptureError(
        [&] { m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client); });
    EXPECT_EQ("DravoWebHFDSErr", error.m_key);
    // LOAD DATA must not follow a broken upload, or Zevo would take in an incomplete file.
    EXPECT_THAT(m_client.m_executed, ::testing::Not(::testing::Contains(::testing::HasSubstr("LOAD DATA"))));

    m_manager->DropTable("default", "#t1", m_client);
    EXPECT_FALSE(m_server.Exists(file));
}

TEST_F(TemporaryTableManagerTest, ListingsLoseEveryGeneratedNameAndRecordOtherSessionsTables)
{
    const std::string other = "korvatemp_" + OTHER + "_1700000000999_" + Hex("default") + Hex("#x");
    const std::string mine = "korvatemp_" + SESSION + "_1700000000999_" + Hex("default") + Hex("#y");
    // Prefix, id and expiry fit, but zz is not hexadecimal. The name is hidden and not recorded,
    // so no clean-up will drop that table.
    const std::string oddTail = "korvatemp_" + OTHER + "_5_zz";
    const std::string shortId = "korvatemp_" + OTHER.substr(1) + "_5_61";
    std::vector<std::string> names = {"orders", other,  mine, "korvatempx_" + OTHER + "_5_61",
                                      shortId,  oddTail};
    // The session's own table is hidden as well but gets no record; its removal goes through the
    // registry. The expiry recorded for the other one is the number read from its name.
    m_manager->FilterTempTables("default", names);
    EXPECT_THAT(names, ElementsAre("orders", "korvatempx_" + OTHER + "_5_61", shortId));
    const auto records = m_manager->GetExpiryRecords();
    ASSERT_EQ(1u, records.size());
    EXPECT_THAT(records.at("default"), ElementsAre(std::make_pair(other, 1700000000999ull)))
        << "a generated name of another form is hidden but never dropped";
}

TEST_F(TemporaryTableManagerTest, TableExistenceErrorsNameTemporaryTablesInFull)
{
    struct Case
    {
        Korva::Support::DiagState m_state;
        const char* m_param;
        bool m_expected;
        const char* m_fullName;
    };
    // An empty catalog becomes ZEVO and an empty schema becomes the one passed in, here sales. A
    // name with no dots stays as it is. Without the # the table is not temporary, and HY000 is not
    // an existence error.
    const Case cases[] = {
        {Korva::Support::DIAG_42S02, ".default.#t1", true, "ZEVO.default.#t1"},
        {Korva::Support::DIAG_42S02, "..#t1", true, "ZEVO.sales.#t1"},
        {Korva::Support::DIAG_42S01, "#t1", true, "#t1"},
        {Korva::Support::DIAG_42S02, "default.t1", false, ""},
        {Korva::Support::DIAG_42S02, "ZEVO.default.t1", false, ""},
        {Korva::Support::DIAG_HY000, "..#t1", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_param);
        const Korva::Support::ErrorException error(c.m_state, 100, Korva::Support::korva_wstring("x"),
                                                   {Korva::Support::korva_wstring(c.m_param)}, -1, -1);
        std::string fullName;
        EXPECT_EQ(c.m_expected,
                  DravoTemporaryTableManager::IsTempTableExistenceError(error, fullName, "sales"));
        // The full name is compared only on success; callers should not read it after false.
        if (c.m_expected)
        {
            EXPECT_EQ(c.m_fullName, fullName);
        }
    }
    const Korva::Support::ErrorException noParameter(Korva::Support::DIAG_42S02, 100,
                                                     Korva::Support::korva_wstring("x"), -1, -1);
    std::string fullName;
    // An error without parameters must give false before the first parameter is read.
    EXPECT_FALSE(DravoTemporaryTableManager::IsTempTableExistenceError(noParameter, fullName, "sales"));
}

// At disconnect the session's tables go, then other sessions' expired tables and files: a data
// file whose expiry is now is deleted, a table whose expiry is now is kept (strictly earlier), and
// a timestamp file is abandoned 300,000 ms after its last use.
TEST_F(TemporaryTableManagerTest, DisconnectDropsTheSessionsTablesAndWhatExpiredOfOthers)
{
    Create("#mine");
    AppendRow("#mine", "1\t");
    const std::string expiredTable =
        "korvatemp_" + OTHER + "_" + std::to_string(CLOCK - 1) + "_" + Hex("default") + Hex("#a");
    const std::string liveTable =
        "korvatemp_" + OTHER + "_" + std::to_string(CLOCK) + "_" + Hex("default") + Hex("#b");
    // The clean-up lists tables through the connection's client. The name orders is there to show
    // that ordinary tables stay.
    m_connectionClient.m_tables["default"] = {"orders", expiredTable, liveTable};

    const std::string dueFile =
        "korvatemp_" + OTHER + "_" + std::to_string(CLOCK) + "_" + Hex("default") + Hex("#a") + "_0";
    const std::string liveFile =
        "korvatemp_" + OTHER + "_" + std::to_string(CLOCK + 1) + "_" + Hex("default") + Hex("#b") + "_0";
    const std::string abandonedStamp = "korvatemp_" + OTHER + "_timestamp";
    const std::string aliveStamp = "korvatemp_" + std::string(32, 'a') + "_timestamp";
    const std::string oddFile = "korvatemp_" + OTHER + "_1_zz_0";
    // Both data files get the same time, so only the expiry in their names can decide which one
    // goes.
    LeaveFile(dueFile, CLOCK);
    LeaveFile(liveFile, CLOCK);
    // Exactly 300000 ms old is abandoned; one millisecond younger, on the next line, is still in
    // use.
    LeaveFile(abandonedStamp, CLOCK - 300000);
    LeaveFile(aliveStamp, CLOCK - 299999);
    // Its expiry of 1 and its age would both condemn it, but the zz in its name is not
    // hexadecimal, so it is left alone.
    LeaveFile(oddFile, 0);
    LeaveFile("notours", 0);

    // Resetting the manager is the disconnect.
    m_manager.reset();
    EXPECT_THAT(m_connectionClient.m_executed,
                ElementsAre("DROP TABLE IF EXISTS `default`.`" + ZevoName("#mine") + "`",
                            "DROP TABLE IF EXISTS `default`.`" + expiredTable + "`"));
    EXPECT_FALSE(m_server.Exists("tmp/korva/" + ZevoName("#mine") + "_0"));
    EXPECT_FALSE(m_server.Exists("tmp/korva/" + dueFile));
    EXPECT_TRUE(m_server.Exists("tmp/korva/" + liveFile));
    EXPECT_FALSE(m_server.Exists("tmp/korva/" + abandonedStamp));
    EXPECT_TRUE(m_server.Exists("tmp/korva/" + aliveStamp));
    EXPECT_TRUE(m_server.Exists("tmp/korva/" + oddFile));
    EXPECT_TRUE(m_server.Exists("tmp/korva/notours"));
    EXPECT_FALSE(m_server.Exists("tmp/korva/korvatemp_" + SESSION + "_timestamp"));
    // With recursive=false a DELETE cannot take a folder with content along, even if a path were
    // wrong.
    for (const ZevoTest::WebHdfsRequest& request : m_server.Records())
    {
        if (request.m_method == "DELETE")
        {
            EXPECT_EQ("false", request.Query("recursive"));
        }
    }
}

TEST_F(TemporaryTableManagerTest, ACleanUpThatCannotReachHdfsStillEnds)
{
    Create("#mine");
    AppendRow("#mine", "1\t");
    m_server.Stop();
    m_connectionClient.m_failing = {"DROP"};
    // Both WebHDFS and Zevo fail here, and the destructor has to absorb both: an exception that
    // leaves a destructor normally ends the process.
    EXPECT_NO_THROW(m_manager.reset());
}

// Nothing made, nothing to clean: a session that never made a table or wrote to WebHDFS contacts
// neither WebHDFS nor Zevo at its end.
TEST_F(TemporaryTableManagerTest, ASessionThatMadeNothingCleansNothing)
{
    std::vector<std::string> names;
    m_manager->AppendTempTablesOdbcNames("default", names);
    EXPECT_FALSE(m_manager->HasTempTable("default", "#t1"));
    // An expired table that a cleaning session would drop. It stays, because asking for names and
    // listing them does not count as having made something.
    m_connectionClient.m_tables["default"] = {"korvatemp_" + OTHER + "_" + std::to_string(CLOCK - 1) + "_" +
                                              Hex("default") + Hex("#a")};
    m_server.ClearRecords();
    m_manager.reset();
    EXPECT_TRUE(m_server.Records().empty());
    EXPECT_TRUE(m_connectionClient.m_executed.empty());
}

// A DROP that Zevo refuses raises its error and leaves the table, its rows and its file as they
// were; the next DROP drops it.
TEST_F(TemporaryTableManagerTest, ARefusedDropIsRaisedAndTheTableStays)
{
    Create("#t1");
    AppendRow("#t1", "1\t");
    const std::string file = "tmp/korva/" + ZevoName("#t1") + "_0";
    m_client.m_failing = {"DROP TABLE"};
    // Zevo is asked before the file is touched. Deleting the file first would lose the buffered
    // session's rows when the DROP is refused.
    const CapturedError error = CaptureError([&] { m_manager->DropTable("default", "#t1", m_client); });
    EXPECT_EQ("DravoTCLIServiceClientStatusError", error.m_key);
    EXPECT_TRUE(m_manager->HasTempTable("default", "#t1"));
    EXPECT_TRUE(m_server.Exists(file));
    m_client.m_failing.clear();
    m_manager->DropTable("default", "#t1", m_client);
    EXPECT_FALSE(m_manager->HasTempTable("default", "#t1"));
    EXPECT_FALSE(m_server.Exists(file));
}

// The CREATE, LOAD DATA and DROP the manager sends each end their operation on the server.
TEST_F(TemporaryTableManagerTest, EveryStatementSentEndsItsOperation)
{
    Create("#t1");
    AppendRow("#t1", "1\t");
    m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(m_client);
    m_manager->DropTable("default", "#t1", m_client);
    EXPECT_EQ(3u, m_client.m_executed.size());
    // An operation that is not closed would stay open on the server, so the count of closed ones
    // has to match the statements sent.
    EXPECT_EQ(m_client.m_executed.size(), m_client.m_closed);
}

// The first WebHDFS request sent is MKDIRS of the temporary-table folder with permission 700.
TEST_F(TemporaryTableManagerTest, TheFolderIsMadeFirstWithPermission700)
{
    Create("#t1");
    const std::vector<ZevoTest::WebHdfsRequest> records = m_server.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ("MKDIRS", records[0].m_op);
    EXPECT_EQ("700", records[0].Query("permission"));
    struct stat folder = {};
    ASSERT_EQ(0, stat(m_server.LocalPath("tmp/korva").c_str(), &folder));
    // The mask leaves out the file type bits that stat returns along with the permissions.
    EXPECT_EQ(0700u, folder.st_mode & 0777u);
    // A second table shows that the folder request belongs to the session and not to each table.
    Create("#t2");
    size_t folders = 0;
    for (const ZevoTest::WebHdfsRequest& request : m_server.Records())
    {
        folders += (request.m_op == "MKDIRS") ? 1 : 0;
    }
    EXPECT_EQ(1u, folders) << "made once per session";
}

// A clean-up whose first WebHDFS request gets no answer sends no other WebHDFS request: the
// session's end costs one request's time-out. The Zevo table is dropped all the same.
TEST_F(TemporaryTableManagerTest, ACleanUpStopsUsingWebHdfsAfterItsFirstFailure)
{
    Create("#mine");
    AppendRow("#mine", "1\t");
    std::string faults;
    // All these operations are delayed, so whichever request the clean-up sends first is the one
    // that stalls.
    for (const char* op : {"CREATE", "APPEND", "DELETE", "GETFILESTATUS", "LISTSTATUS", "MKDIRS"})
    {
        faults += std::string(faults.empty() ? "" : ", ") + R"({"method": "name )" + op +
                  R"(", "action": "delay", "seconds": 30, "times": 100})";
    }
    m_server.WriteScript(R"({"clock_ms": )" + std::to_string(CLOCK) + R"(, "faults": [)" + faults + "]}");
    // Far below the 30 seconds of delay, so the request gives up long before an answer could come.
    m_fileManager->SetStallTimeout(1);
    m_server.ClearRecords();
    m_manager.reset();
    EXPECT_EQ(1u, m_server.Records().size());
    EXPECT_THAT(m_connectionClient.m_executed,
                ::testing::Contains("DROP TABLE IF EXISTS `default`.`" + ZevoName("#mine") + "`"));
}

// Puts the catalog view on top of the same manager and clients, to test what applications see of
// the session's tables.
class TempTableMetadataCacheTest : public TemporaryTableManagerTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the cache takes a reference to the manager made there.
        TemporaryTableManagerTest::SetUp();
        m_tempCachePtr = std::make_unique<DravoTempTableMetadataCache>(m_client, *m_manager);
    }

    void TearDown() override
    {
        // For the same reason the cache goes before the manager it refers to.
        m_tempCachePtr.reset();
        TemporaryTableManagerTest::TearDown();
    }

    std::unique_ptr<DravoTempTableMetadataCache> m_tempCachePtr;
};

TEST_F(TempTableMetadataCacheTest, TheSessionsTablesShowUnderTheirOdbcNamesAndGeneratedOnesAreHidden)
{
    m_manager->CreateTable("default", "#t1", &m_columns, *m_tempCachePtr, m_client);
    const std::string name = ZevoName("#t1");
    // The listing holds generated names, as Zevo would return them. The session's own is turned
    // back into #t1 after the ordinary tables; the other session's is removed.
    m_client.m_tables["default"] = {"orders", name,
                                    "korvatemp_" + OTHER + "_5_" + Hex("default") + Hex("#z")};
    std::vector<std::string> tables;
    m_tempCachePtr->GetTables("default", tables);
    EXPECT_THAT(tables, ElementsAre("orders", "#t1"));
    EXPECT_TRUE(m_tempCachePtr->HasTable("default", "#t1"));
    EXPECT_FALSE(m_tempCachePtr->HasTable("default", "#t2"));
    // Adding a # name to the cache has no effect, since the manager's registry alone decides
    // whether such a table exists.
    m_tempCachePtr->AddTable("default", "#t2");
    EXPECT_FALSE(m_tempCachePtr->HasTable("default", "#t2"));

    std::string converted = "#t1";
    // The name is replaced in place. One without # stays unchanged, and an unknown # name raises
    // an error and is not sent on to Zevo.
    m_tempCachePtr->ConverToZevoTableName("default", converted);
    EXPECT_EQ(name, converted);
    std::string plain = "orders";
    m_tempCachePtr->ConverToZevoTableName("default", plain);
    EXPECT_EQ("orders", plain);
    std::string unknown = "#nope";
    EXPECT_EQ("TempTableNotExistError",
              CaptureError([&] { m_tempCachePtr->ConverToZevoTableName("default", unknown); }).m_key);

    // The columns are scripted under the generated name only, so asking for #t1 finds them only if
    // the name is translated first.
    m_client.m_columns["default." + name] = {"a", "b"};
    Korva::DSI::DSIResultSetColumns columns;
    m_tempCachePtr->GetColumnsMetadataFromZevo("ZEVO", "default", "#t1", columns);
    EXPECT_EQ(2u, columns.GetColumnCount());
}

TEST_F(TempTableMetadataCacheTest, ATableGoneFromZevoLeavesTheSession)
{
    m_manager->CreateTable("default", "#t1", &m_columns, *m_tempCachePtr, m_client);
    Korva::DSI::DSIResultSetColumns columns;
    // No columns are scripted for the generated name, which the cache takes to mean that the table
    // is gone from Zevo.
    const CapturedError gone =
        CaptureError([&] { m_tempCachePtr->GetColumnsMetadataFromZevo("ZEVO", "default", "#t1", columns); });
    EXPECT_EQ("DravoTempTableNoLongerExistError", gone.m_key);
    EXPECT_EQ(Korva::Support::DIAG_42S02, gone.m_state);
    EXPECT_EQ("ZEVO.default.#t1", gone.Param(0));
    EXPECT_FALSE(m_manager->HasTempTable("default", "#t1"));
    // Works only because the stale entry left the registry; otherwise this would raise
    // TempTableAlreadyExistsError.
    m_manager->CreateTable("default", "#t1", &m_columns, *m_tempCachePtr, m_client);

    // A name the session never had gets a different error from one whose table has disappeared.
    const CapturedError never = CaptureError(
        [&] { m_tempCachePtr->GetColumnsMetadataFromZevo("ZEVO", "default", "#nope", columns); });
    EXPECT_EQ("TempTableNotExistError", never.m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
