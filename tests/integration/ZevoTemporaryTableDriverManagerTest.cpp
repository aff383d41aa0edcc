// Temporary tables' clean-up through unixODBC, against the test ZevoServer2 and the test WebHDFS
// service: at SQLDisconnect the session removes what other sessions left behind and has expired
// (tables strictly before now, data files at now, timestamp files unused for five minutes), keeps
// the rest, and a clean-up that cannot reach HDFS never fails the disconnect.
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
using ::testing::Contains;
using ::testing::Not;

// The name node's clock in these tests, in milliseconds.
constexpr long long TEMP_NOW = 1700000000000LL;

// Another session's identifier: 32 hexadecimal digits, as the driver makes them.
const std::string OTHER_SESSION = "0123456789abcdef0123456789abcdef";

// "default" and "#a" in hexadecimal, as a generated name carries them.
const std::string OTHER_NAMES_HEX = std::string("64656661756c74") + "2361";

std::string OtherTable(long long in_expiry)
{
    return "korvatemp_" + OTHER_SESSION + "_" + std::to_string(in_expiry) + "_" + OTHER_NAMES_HEX;
}

class ZevoTemporaryTableDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        m_hdfs.WriteScript("{\"clock_ms\": " + std::to_string(TEMP_NOW) + "}");
        ZevoDriverManagerFixture::SetUp();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    void ConnectWithHdfs(int in_port)
    {
        Connect("UseNativeQuery=1;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(in_port));
    }

    // A file in the service's temporary-table folder, last used at in_usedMs.
    void PutFile(const std::string& in_name, long long in_usedMs)
    {
        const std::string path = m_hdfs.LocalPath("tmp/korva/" + in_name);
        std::filesystem::create_directories(m_hdfs.LocalPath("tmp/korva"));
        std::ofstream(path) << "1\t\n";
        const timespec used{static_cast<time_t>(in_usedMs / 1000),
                            static_cast<long>(in_usedMs % 1000) * 1000000};
        const timespec times[2] = {used, used};
        ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
    }

    std::vector<std::string> Statements() const
    {
        std::vector<std::string> statements;
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "ExecuteStatement")
            {
                statements.push_back(request.Statement());
            }
        }
        return statements;
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};

TEST_F(ZevoTemporaryTableDriverManagerTest, DisconnectRemovesWhatOtherSessionsLeftAndHasExpired)
{
    ConnectWithHdfs(m_hdfs.NameNodePort());
    for (long long expiry : {TEMP_NOW - 1, TEMP_NOW, TEMP_NOW + 1})
    {
        ExecDirect("CREATE TABLE `default`.`" + OtherTable(expiry) + "` (a INT)");
    }
    PutFile(OtherTable(TEMP_NOW) + "_0", TEMP_NOW);
    PutFile(OtherTable(TEMP_NOW + 1) + "_0", TEMP_NOW);
    PutFile("korvatemp_" + OTHER_SESSION + "_timestamp", TEMP_NOW - 300000);
    PutFile("korvatemp_fedcba9876543210fedcba9876543210_timestamp", TEMP_NOW - 299999);
    PutFile("orders_0", 0);
    m_server.ClearRecords();

    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);

    // A table goes only once its expiry lies strictly before the name node's clock.
    const std::vector<std::string> statements = Statements();
    EXPECT_THAT(statements, Contains("DROP TABLE IF EXISTS `default`.`" + OtherTable(TEMP_NOW - 1) + "`"));
    EXPECT_THAT(statements, Not(Contains("DROP TABLE IF EXISTS `default`.`" + OtherTable(TEMP_NOW) + "`")));
    EXPECT_THAT(statements,
                Not(Contains("DROP TABLE IF EXISTS `default`.`" + OtherTable(TEMP_NOW + 1) + "`")));
    // A data file goes at its expiry; a timestamp file after five minutes without use; names of any
    // other form, and this session's own timestamp file's fellow sessions, stay.
    EXPECT_FALSE(m_hdfs.Exists("tmp/korva/" + OtherTable(TEMP_NOW) + "_0"));
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/" + OtherTable(TEMP_NOW + 1) + "_0"));
    EXPECT_FALSE(m_hdfs.Exists("tmp/korva/korvatemp_" + OTHER_SESSION + "_timestamp"));
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/korvatemp_fedcba9876543210fedcba9876543210_timestamp"));
    EXPECT_TRUE(m_hdfs.Exists("tmp/korva/orders_0"));
    // The session's own timestamp file, written to read the clock, is gone with it.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_hdfs.LocalPath("tmp/korva")))
    {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(3u, left.size());
}

TEST_F(ZevoTemporaryTableDriverManagerTest, ADisconnectThatCannotReachHdfsSucceeds)
{
    const int port = m_hdfs.NameNodePort();
    m_hdfs.Stop();
    ConnectWithHdfs(port);
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    EXPECT_EQ(SQL_SUCCESS, SQLDisconnect(m_connection)) << Diagnostic(SQL_HANDLE_DBC, m_connection);
}
} // namespace
