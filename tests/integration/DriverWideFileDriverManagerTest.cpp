// The driver-wide file named by KORVAINI, read by both layers through unixODBC: the ODBC layer's
// [Driver] section and the Zevo layer's keys above it, against the test ZevoServer2.
#include "ZevoDriverManagerFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class DriverWideFileDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ZevoDriverManagerFixture::SetUp();
        // The server type comes from the file too: the connection strings below leave it out.
        m_configuration->PrependLayerSettings("ZevoServerType=2\nRowsFetchedPerBlock=3\n");
    }

    // Rows each FetchResults request asked for and got, in order.
    void FetchBlocks(std::vector<int>& out_asked, std::vector<int>& out_returned) const
    {
        for (const ZevoTest::RecordedRequest& request : m_server.Records())
        {
            if (request.m_method == "FetchResults")
            {
                out_asked.push_back(request.Fields()["maxRows"].GetInt());
                out_returned.push_back((*request.m_document)["returned"].GetInt());
            }
        }
    }
};

struct PrecedenceCase
{
    const char* m_settings;
    int m_blockRows;
    std::vector<int> m_returned;
};
} // namespace

TEST_F(DriverWideFileDriverManagerTest, SevenRowsComeInBlocksOfThreeFromTheFile)
{
    Connect("UseNativeQuery=1;");
    ExecDirect("select n from numbers where n <= 7");
    EXPECT_EQ(7, CountRows());
    std::vector<int> asked, returned;
    FetchBlocks(asked, returned);
    EXPECT_THAT(asked, ElementsAre(3, 3, 3, 3));
    EXPECT_THAT(returned, ElementsAre(3, 3, 1, 0));
}

TEST_F(DriverWideFileDriverManagerTest, ConnectionStringWinsUnlessTheFileTakesPrecedence)
{
    const std::vector<PrecedenceCase> cases = {
        {"RowsFetchedPerBlock=4;", 4, {4, 3, 0}},
        {"RowsFetchedPerBlock=4;DriverConfigTakePrecedence=1;", 3, {3, 3, 1, 0}},
        {"RowsFetchedPerBlock=4;DriverConfigTakePrecedence=0;", 4, {4, 3, 0}},
    };
    for (const PrecedenceCase& c : cases)
    {
        const std::string text =
            "DRIVER={Zevo};UseNativeQuery=1;Host=127.0.0.1;Port=" + std::to_string(m_server.Port()) + ";" +
            c.m_settings;
        SQLHDBC connection = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection));
        const SQLRETURN connected = SQLDriverConnect(connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS,
                                                     nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        ASSERT_TRUE(SQL_SUCCEEDED(connected)) << c.m_settings << Diagnostic(SQL_HANDLE_DBC, connection);
        SQLHSTMT statement = nullptr;
        ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement));
        m_server.ClearRecords();
        ASSERT_TRUE(
            SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"select n from numbers where n <= 7", SQL_NTS)))
            << Diagnostic(SQL_HANDLE_STMT, statement);
        int rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement)))
        {
            ++rows;
        }
        EXPECT_EQ(7, rows) << c.m_settings;
        std::vector<int> asked, returned;
        FetchBlocks(asked, returned);
        EXPECT_THAT(asked, ElementsAreArray(std::vector<int>(c.m_returned.size(), c.m_blockRows)))
            << c.m_settings;
        EXPECT_THAT(returned, ElementsAreArray(c.m_returned)) << c.m_settings;
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        SQLDisconnect(connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    }
}
