// A session's temporary table against the two test peers: the test ZevoServer2 creates the
// delimited table, loads the data file from the test WebHDFS service's folder and drops it, over a
// real connection and statement client.
#include "DravoConnectionFixture.h"
#include "WebHdfsErrorCapture.h"
#include "WebHdfsTestServer.h"
#include "dsi/Data/DSIResultSetColumns.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/TemporaryTable/DravoTempTableMetadataCache.h"
#include "zevo/DataEngine/TemporaryTable/DravoTemporaryTableManager.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/WebHDFS/HDFSFileManager.h"

#include "FakeZevoClient.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ZEVO_UNITY_ID
{
using namespace Korva::Dravo;
using ZevoTest::CaptureError;

// The fixture joins two peers through one folder: the WebHDFS service writes uploaded files below
// its root, and the ZevoServer2 peer is started with that same root, so it can load them.
// ConnectSession() then builds a chain of objects in which each needs the one before it:
// connection, file manager, table manager, statement and cache. A test calls it first, works
// through m_manager and m_cache, and checks the result in the server's request log and in the
// local folder. TearDown() takes the chain apart before the base fixture closes the connection.
class TemporaryTableServersTest : public DravoConnectionFixture
{
protected:
    void SetUp() override
    {
        // The service starts before the base set-up, so the root that ServerArguments() hands out
        // already belongs to a running service. If it fails to start, ASSERT_TRUE leaves SetUp()
        // at once and the base set-up is skipped.
        ASSERT_TRUE(m_hdfs.Start());
        DravoConnectionFixture::SetUp();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void TearDown() override
    {
        // Members would otherwise outlive the base TearDown(), because their destructors run only
        // after it. The cache goes first, since it was built on the manager and the statement's
        // client. Resetting a pointer the test has already emptied does nothing.
        m_cache.reset();
        m_manager.reset();
        m_fileManager.reset();
        m_statement.reset();
        DravoConnectionFixture::TearDown();
    }

    // Connects with the WebHDFS service as temporary-table store and makes the session's objects.
    void ConnectSession()
    {
        m_connection->Connect(
            Request({{"WebHDFSHost", "127.0.0.1"}, {"WebHDFSPort", std::to_string(m_hdfs.NameNodePort())}}));
        DravoSettings& settings = m_connection->GetSettings();
        ASSERT_TRUE(settings.m_tempTablesEnabled);
        m_fileManager = std::make_unique<HDFSFileManager>(
            settings.m_webHdfsHost + ":" + std::to_string(settings.m_webHdfsPort), settings);
        // The lambda holds a plain pointer and asks for the connection's client at each call, so
        // the connection must outlive the manager.
        DravoConnection* connection = m_connection.get();
        m_manager = std::make_unique<DravoTemporaryTableManager>(
            settings, [connection] { return connection->GetClientFactory()->GetConnectionClient(); },
            *m_fileManager);
        // The unique_ptr takes over the new statement. The cast is unchecked and relies on this
        // connection creating DravoStatement objects.
        m_statement.reset(static_cast<DravoStatement*>(m_connection->CreateStatement()));
        m_cache = std::make_unique<DravoTempTableMetadataCache>(*m_statement->GetClient(), *m_manager);
    }

    // The rows of every load the server made, as JSON texts of its values.
    std::vector<std::string> LoadedRows() const
    {
        std::vector<std::string> rows;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method != "LoadData")
            {
                continue;
            }
            for (const rapidjson::Value& row : request.Fields()["rows"].GetArray())
            {
                std::string text;
                for (const rapidjson::Value& value : row.GetArray())
                {
                    text += text.empty() ? "" : "|";
                    // GetDouble() also accepts integers, so IsInt64() has to be tested first.
                    // std::to_string prints a double with six decimals, which turns 1.5 into
                    // "1.500000". A null becomes "NULL()" to keep it apart from a string that
                    // reads NULL.
                    text += value.IsNull()     ? "NULL()"
                            : value.IsString() ? std::string(value.GetString(), value.GetStringLength())
                            : value.IsInt64()  ? std::to_string(value.GetInt64())
                                               : std::to_string(value.GetDouble());
                }
                rows.push_back(text);
            }
        }
        return rows;
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
    std::unique_ptr<HDFSFileManager> m_fileManager;
    std::unique_ptr<DravoTemporaryTableManager> m_manager;
    std::unique_ptr<DravoStatement> m_statement;
    std::unique_ptr<DravoTempTableMetadataCache> m_cache;
};

TEST_F(TemporaryTableServersTest, RowsWrittenToHdfsAreLoadedIntoTheGeneratedTableAndDroppedWithIt)
{
    ConnectSession();
    Korva::DSI::DSIResultSetColumns columns;
    columns.AddColumn(MakeFakeColumn("id", 4));
    columns.AddColumn(MakeFakeColumn("name", 12));
    columns.AddColumn(MakeFakeColumn("amount", 8));
    columns.AddColumn(MakeFakeColumn("flag", -7));
    IDravoZevoClient& client = *m_statement->GetClient();
    m_manager->CreateTable("default", "#t1", &columns, *m_cache, client);
    // The name is copied because it is still needed for the checks made after the table is
    // dropped.
    const std::string name = m_manager->GetLockedZevoTemporaryTable("default", "#t1")->GetZevoName();

    // Rows as the writer escapes them: a tab, a line feed and a backslash inside a value, the NULL
    // marker, and a text that reads NULL.
    const char* const rows[] = {"1\tone\t1.5\ttrue\t", "2\ta\\\tb\\\nc\t\\N\tfalse\t", "3\tNULL\t\\N\t\\N\t",
                                "4\tx\\\\y\t-2\ttrue\t"};
    for (const char* row : rows)
    {
        DravoLockedZevoTemporaryTable table = m_manager->GetLockedZevoTemporaryTable("default", "#t1");
        table->StartAppendRow();
        table->Append(row);
    }
    m_manager->GetLockedZevoTemporaryTable("default", "#t1")->LoadDataToTable(client);
    // In row 2 a backslash before a tab or line feed makes it part of the value, so
    // "a\<tab>b\<line feed>c" stays one field. A bare \N loads as null, while the plain word NULL
    // in row 3 stays text.
    EXPECT_THAT(LoadedRows(), ::testing::ElementsAre("1|one|1.500000|1", "2|a\tb\nc|NULL()|0",
                                                     "3|NULL|NULL()|NULL()", "4|x\\y|-2.000000|1"));
    EXPECT_FALSE(m_hdfs.Exists("tmp/korva/" + name + "_0")) << "the server moved the loaded file";

    Korva::DSI::DSIResultSetColumns found;
    m_cache->GetColumnsMetadataFromZevo("ZEVO", "default", "#t1", found);
    EXPECT_EQ(4u, found.GetColumnCount());

    m_manager->DropTable("default", "#t1", client);
    EXPECT_THAT(m_server.Summary(),
                ::testing::Contains("ExecuteStatement:DROP TABLE IF EXISTS `default`.`" + name + "`"));
    Korva::DSI::DSIResultSetColumns none;
    EXPECT_EQ(
        "TempTableNotExistError",
        CaptureError([&] { m_cache->GetColumnsMetadataFromZevo("ZEVO", "default", "#t1", none); }).m_key);

    // The session's end leaves nothing of it in HDFS.
    m_manager.reset();
    // Names are collected rather than counted so that a failure shows which files stayed. The
    // iterator throws if the folder is gone, so only its contents may be removed.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_hdfs.LocalPath("tmp/korva")))
    {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, ::testing::IsEmpty());
}
} // namespace ZEVO_UNITY_ID
