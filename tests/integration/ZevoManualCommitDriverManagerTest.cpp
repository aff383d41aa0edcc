// Manual-commit mode through unixODBC against the test ZevoServer2 and the test WebHDFS service:
// the driver has no transactions, so SQL_AUTOCOMMIT_OFF is substituted (01S02) and autocommit
// stays on; SQLEndTran commits or rolls back nothing and succeeds. A client that starts in
// manual-commit mode (pyodbc's default connect) works, and a rollback leaves what ran.
#include "ShellCommand.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/WebHdfsTestServer.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace
{
using ::testing::HasSubstr;

class ZevoManualCommitDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_hdfs.Start());
        ZevoDriverManagerFixture::SetUp();
    }

    std::vector<std::string> ServerArguments() const override { return {"--hdfs-root", m_hdfs.Root()}; }

    std::string Settings() const
    {
        return "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" +
               std::to_string(m_server.Port()) +
               ";UseNativeQuery=1;WebHDFSHost=127.0.0.1;WebHDFSPort=" + std::to_string(m_hdfs.NameNodePort());
    }

    ZevoTest::WebHdfsTestServer m_hdfs;
};
} // namespace

TEST_F(ZevoManualCommitDriverManagerTest, AutocommitOffIsSubstitutedWith01S02AndEndTranSucceeds)
{
    Connect("UseNativeQuery=1");
    const SQLRETURN set = SQLSetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT,
                                            reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    EXPECT_EQ(SQL_SUCCESS_WITH_INFO, set);
    SQLCHAR state[6] = {0};
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    ASSERT_EQ(SQL_SUCCESS,
              SQLGetDiagRec(SQL_HANDLE_DBC, m_connection, 1, state, &native, message, 1024, &length));
    EXPECT_STREQ("01S02", reinterpret_cast<char*>(state));
    EXPECT_THAT(reinterpret_cast<char*>(message), HasSubstr("autocommit stays on"));

    SQLUINTEGER autocommit = 99;
    ASSERT_EQ(SQL_SUCCESS, SQLGetConnectAttr(m_connection, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr));
    EXPECT_EQ(SQL_AUTOCOMMIT_ON, autocommit);
    SQLUSMALLINT capable = 99;
    ASSERT_EQ(SQL_SUCCESS, SQLGetInfo(m_connection, SQL_TXN_CAPABLE, &capable, sizeof(capable), nullptr));
    EXPECT_EQ(SQL_TC_NONE, capable);
    for (SQLSMALLINT completion : {SQL_COMMIT, SQL_ROLLBACK})
    {
        EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_DBC, m_connection, completion)) << completion;
        EXPECT_EQ(SQL_SUCCESS, SQLEndTran(SQL_HANDLE_ENV, m_environment, completion)) << completion;
    }
}

// pyodbc connects in manual-commit mode by default; its commit, rollback and close all succeed,
// and the rolled-back INSERT stays: every statement was committed when it ran.
TEST_F(ZevoManualCommitDriverManagerTest, PyodbcsDefaultConnectInsertsCommitsRollsBackAndCloses)
{
    const std::string script = m_configuration->Folder() + "/manual_commit.py";
    std::ofstream(script)
        << "import sys\n"
           "import pyodbc\n"
           "connection = pyodbc.connect(sys.argv[1])\n"
           "assert not connection.autocommit\n"
           "cursor = connection.cursor()\n"
           "cursor.execute('CREATE TABLE `#m` (k INT)')\n"
           "cursor.execute('INSERT INTO `#m` VALUES (1)')\n"
           "connection.commit()\n"
           "cursor.execute('INSERT INTO `#m` VALUES (2)')\n"
           "connection.rollback()\n"
           "print('rows', sorted(int(row[0]) for row in cursor.execute('SELECT k FROM `#m`')))\n"
           "connection.close()\n"
           "print('closed')\n";
    // Python is not built with the sanitizers: a sanitized driver needs their runtime loaded first.
    const std::string command = std::string(ZEVO_SANITIZER_PRELOAD) + " timeout 120 /usr/bin/python3 " +
                                script + " '" + Settings() + "' 2>&1";
    const ShellCommandRun run = RunShellCommand(command);
    const std::string& output = run.m_output;
    EXPECT_EQ(0, run.m_status) << output;
    EXPECT_THAT(output, HasSubstr("rows [1, 2]\nclosed\n")) << output;
}
