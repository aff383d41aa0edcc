// Through unixODBC against both test Zevo servers with the log at DEBUG: no secret the application
// gave (passwords, server-side properties, the delegated user, bound parameter values) reaches a
// log file, and every log file is readable by its owner alone.
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
class ZevoLogSecretsDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                        public ::testing::WithParamInterface<int>
{
protected:
    int ServerType() const override { return GetParam(); }

    // Every log file of the driver's log folder, by name, with its text.
    std::map<std::string, std::string> LogFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_configuration->Folder()))
        {
            if (entry.path().extension() == ".log")
            {
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                files[entry.path().filename().string()] = text.str();
            }
        }
        return files;
    }
};

TEST_P(ZevoLogSecretsDriverManagerTest, NoSecretReachesALogAndLogsAreTheOwnersAlone)
{
    // The driver reads its log settings when the driver manager loads it, at the first connect.
    Configure("5");
    const mode_t oldMask = umask(0022);
    Connect(std::string(ServerType() == 1 ? "UseNativeQuery=1;" : "") +
            "PWD=secretPassword1;SSP_fs.s3a.secret.key=secretStorageKey2;DelegationUID=secretUser3;");
    umask(oldMask);

    // The test ZevoServer1 runs its statements as written, so there the statement goes natively,
    // without a marker.
    const bool isNative = ServerType() == 1;
    const char* const select =
        isNative ? "SELECT name FROM sample WHERE name <> 'x'" : "SELECT name FROM sample WHERE name <> ?";
    ASSERT_EQ(SQL_SUCCESS, SQLPrepare(m_statement, (SQLCHAR*)select, SQL_NTS));
    char value[] = "secretValue4";
    SQLLEN length = SQL_NTS;
    if (!isNative)
    {
        ASSERT_EQ(SQL_SUCCESS, SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 40,
                                                0, value, sizeof(value), &length));
    }
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(m_statement))) << Diagnostic(SQL_HANDLE_STMT, m_statement);
    EXPECT_EQ(2, CountRows());
    SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    m_statement = nullptr;
    SQLDisconnect(m_connection);

    const std::map<std::string, std::string> files = LogFiles();
    ASSERT_FALSE(files.empty());
    std::string all;
    for (const auto& [name, text] : files)
    {
        SCOPED_TRACE(name);
        all += text;
        for (const char* secret : {"secretPassword1", "secretStorageKey2", "secretUser3", "secretValue4"})
        {
            EXPECT_EQ(std::string::npos, text.find(secret)) << secret;
        }
        struct stat info = {};
        ASSERT_EQ(0, stat((m_configuration->Folder() + "/" + name).c_str(), &info));
        EXPECT_EQ(0600u, info.st_mode & 0777u);
    }
    EXPECT_NE(std::string::npos, all.find("fs.s3a.secret.key")) << "the property itself is still named";
    EXPECT_NE(std::string::npos, all.find("SELECT name FROM sample")) << "the statement is still logged";
}

INSTANTIATE_TEST_SUITE_P(BothServers, ZevoLogSecretsDriverManagerTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& in_info)
                         { return "ZevoServer" + std::to_string(in_info.param); });
} // namespace
