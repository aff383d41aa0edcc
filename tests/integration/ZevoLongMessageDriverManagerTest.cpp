// Through unixODBC against both test Zevo servers: a server's error text of any length reaches the
// application cut to a few thousand characters, marked as cut, in every way a record is read
// (narrow and wide), while the log keeps the whole text.
#include "UnixOdbcText.h"
#include "ZevoDriverManagerFixture.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using UnixOdbcText::Narrow;

class ZevoLongMessageDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture,
                                         public ::testing::WithParamInterface<int>
{
protected:
    int ServerType() const override { return GetParam(); }

    std::string AllLogs() const
    {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(m_configuration->Folder()))
        {
            if (entry.path().extension() == ".log")
            {
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                all += text.str();
            }
        }
        return all;
    }
};

TEST_P(ZevoLongMessageDriverManagerTest, AHugeServerMessageIsCutInTheRecordAndWholeInTheLog)
{
    Configure("2");
    Connect(ServerType() == 1 ? "UseNativeQuery=1;" : "");
    // Longer than the 32,767 characters a record could report, with a mark at its far end.
    const std::string serverText = "refused: " + std::string(40000, 'x') + " END-OF-SERVER-TEXT";
    m_server.WriteScript(
        ServerType() == 1 ? R"({"faults": [{"method": "execute", "match": "sample", "action": "error", )"
                            R"("message": ")" +
                                serverText + R"("}]})"
                          : R"({"faults": [{"method": "ExecuteStatement", "match": "sample", )"
                            R"("action": "status", "status_code": 3, "error_code": 7, "error_message": ")" +
                                serverText + R"("}]})");
    ASSERT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)"SELECT name FROM sample", SQL_NTS));

    // The length first, as clients that size their buffer from it ask.
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, m_statement, 1, state, &native, nullptr, 0, &length)));
    EXPECT_GT(length, 1000);
    EXPECT_LE(length, 4096);
    std::vector<SQLCHAR> narrow(static_cast<size_t>(length) + 1, 0);
    ASSERT_EQ(SQL_SUCCESS, SQLGetDiagRec(SQL_HANDLE_STMT, m_statement, 1, state, &native, narrow.data(),
                                         static_cast<SQLSMALLINT>(narrow.size()), &length));
    const std::string text(reinterpret_cast<char*>(narrow.data()), static_cast<size_t>(length));
    EXPECT_NE(std::string::npos, text.find("refused: xxxx")) << text.substr(0, 200);
    EXPECT_EQ("...", text.substr(text.size() - 3));
    EXPECT_EQ(std::string::npos, text.find("END-OF-SERVER-TEXT"));

    SQLWCHAR wideState[6] = {0};
    std::vector<SQLWCHAR> wide(8192, 0);
    SQLSMALLINT wideLength = 0;
    ASSERT_EQ(SQL_SUCCESS, SQLGetDiagRecW(SQL_HANDLE_STMT, m_statement, 1, wideState, &native, wide.data(),
                                          static_cast<SQLSMALLINT>(wide.size()), &wideLength));
    EXPECT_EQ(text, Narrow(wide.data(), wideLength));
    SQLSMALLINT fieldLength = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLGetDiagField(SQL_HANDLE_STMT, m_statement, 1, SQL_DIAG_MESSAGE_TEXT, nullptr, 0, &fieldLength)));
    // unixODBC answers the narrow call with the wide text's length in bytes.
    EXPECT_LE(fieldLength, 2 * 4096);

    m_server.WriteScript("{}");
    EXPECT_NE(std::string::npos, AllLogs().find(serverText)) << "the log lost the whole text";
}

INSTANTIATE_TEST_SUITE_P(BothServers, ZevoLongMessageDriverManagerTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& in_info)
                         { return "ZevoServer" + std::to_string(in_info.param); });
} // namespace
