// The test servers of testing/ as a user meets them through unixODBC: the test ZevoServer2 answers
// the scalar functions the translated road writes that ZevoQL has, refuses those it lacks, and
// reads Zevo's string literals (backslash escapes), so that what fails against it fails against a
// server; started by hand, the servers listen on the port asked for and their --help lists the
// tables served.
#include "ShellCommand.h"
#include "ZevoDriverManagerFixture.h"
#include "tests/zevo/PythonTestPeer.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Rows = std::vector<std::vector<std::string>>;

class TestServerDriverManagerTest : public ZevoDriverManager::ZevoDriverManagerFixture
{
protected:
    Rows RowsOf(const std::string& in_sql)
    {
        SQLFreeStmt(m_statement, SQL_CLOSE);
        const SQLRETURN result = SQLExecDirect(m_statement, (SQLCHAR*)in_sql.c_str(), SQL_NTS);
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << in_sql << "\n" << Diagnostic(SQL_HANDLE_STMT, m_statement);
        Rows rows;
        if (!SQL_SUCCEEDED(result))
        {
            return rows;
        }
        SQLSMALLINT count = 0;
        EXPECT_EQ(SQL_SUCCESS, SQLNumResultCols(m_statement, &count));
        while (SQL_SUCCEEDED(SQLFetch(m_statement)))
        {
            std::vector<std::string> row;
            for (SQLUSMALLINT c = 1; c <= count; ++c)
            {
                row.push_back(CharData(c));
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// Standard output of a command run through the shell, bounded by timeout(1).
std::string CommandOutput(const std::string& in_command)
{
    return RunShellCommand("timeout 60 " + in_command + " 2>&1").m_output;
}

// A socket bound to a free loopback port, listening when in_listen, and its port; -1 (and port 0)
// when that fails.
int LoopbackSocket(bool in_listen, int& out_port)
{
    out_port = 0;
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        (in_listen && listen(s, 1) != 0) ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        if (s >= 0)
        {
            close(s);
        }
        return -1;
    }
    out_port = ntohs(address.sin_port);
    return s;
}

// A loopback port that was free a moment ago.
int FreePort()
{
    int port = 0;
    const int s = LoopbackSocket(false, port);
    if (s >= 0)
    {
        close(s);
    }
    return port;
}
} // namespace

// Each scalar function the translated road writes under a name SQLite lacks or reads as a keyword,
// with Zevo's meaning: the application's ODBC SQL comes back with the values Zevo would give.
TEST_F(TestServerDriverManagerTest, ScalarFunctionsTheTranslatedRoadWritesAreAnswered)
{
    Connect("UseNativeQuery=0;");
    const std::vector<std::pair<std::string, Rows>> cases = {
        {"SELECT {fn UCASE(name)}, {fn LCASE('MiXed')}, UPPER(name), LOWER('ABC') FROM sample WHERE id = 1",
         {{"ONE", "mixed", "ONE", "abc"}}},
        {"SELECT {fn CONCAT(name, '-')}, name || '+' || name FROM sample ORDER BY id",
         {{"one-", "one+one"}, {"two-", "two+two"}}},
        {"SELECT {fn LOCATE('o', name)}, {fn LOCATE('o', name, 3)}, {fn REPEAT(name, 2)}, "
         "{fn ASCII(name)} FROM sample WHERE id = 2",
         {{"3", "3", "twotwo", "116"}}},
        {"SELECT {fn YEAR(c_timestamp)}, {fn MONTH(c_timestamp)}, {fn DAYOFMONTH(c_timestamp)}, "
         "{fn HOUR(c_timestamp)}, {fn QUARTER(c_timestamp)} FROM alltypes WHERE c_int = 2147483647",
         {{"2024", "2", "29", "13", "1"}}},
        // Today is not known here: that it is a date of this century is.
        {"SELECT COUNT(*) FROM numbers WHERE {fn YEAR({fn CURRENT_DATE()})} >= 2024 AND "
         "{fn YEAR({fn CURDATE()})} >= 2024 AND {fn YEAR({fn NOW()})} >= 2024",
         {{"10"}}},
        {"SELECT {fn TIMESTAMPDIFF(SQL_TSI_DAY, c_timestamp, {fn TIMESTAMPADD(SQL_TSI_DAY, 3, "
         "c_timestamp)})} "
         "FROM alltypes WHERE c_int = 2147483647",
         {{"3"}}},
    };
    for (const auto& c : cases)
    {
        m_server.ClearRecords();
        EXPECT_EQ(c.second, RowsOf(c.first)) << c.first;
        // The rows came from generated ZevoQL, not from the engine.
        const std::vector<std::string> statements = Statements();
        ASSERT_EQ(1u, statements.size()) << c.first;
        EXPECT_NE(std::string::npos, statements[0].find("`c_")) << statements[0];
    }
}

// The ODBC functions that ZevoQL lacks (SQLGetInfo claims none of them) go out under their ODBC
// names and are refused as the server refuses them: LEFT, RIGHT and INSERT are keywords there and
// do not parse as calls, TRUNCATE and COT are no functions. The error is the server's, and the
// statement went out once.
TEST_F(TestServerDriverManagerTest, FunctionsTheDialectLacksAreRefusedAsTheServerRefusesThem)
{
    Connect("UseNativeQuery=0;");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{fn LEFT(name, 2)}", "cannot recognize input near 'LEFT'"},
        {"{fn RIGHT(name, 2)}", "cannot recognize input near 'RIGHT'"},
        {"{fn INSERT(name, 2, 1, 'XY')}", "cannot recognize input near 'INSERT'"},
        {"{fn TRUNCATE(id, 1)}", "Invalid function 'TRUNCATE'"},
        {"{fn COT(id)}", "Invalid function 'COT'"},
    };
    for (const auto& c : cases)
    {
        const std::string sql = "SELECT " + c.first + " FROM sample WHERE id = 2";
        SCOPED_TRACE(sql);
        SQLFreeStmt(m_statement, SQL_CLOSE);
        m_server.ClearRecords();
        EXPECT_EQ(SQL_ERROR, SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), SQL_NTS));
        EXPECT_THAT(Diagnostic(SQL_HANDLE_STMT, m_statement), ::testing::HasSubstr(c.second));
        EXPECT_EQ(1u, Statements().size()) << ::testing::PrintToString(Statements());
    }
}

// A literal holding a quote or a backslash reaches the server with Zevo's backslash escapes on the
// translated road and as the application wrote it on the native one; both read back the same text.
TEST_F(TestServerDriverManagerTest, EscapedLiteralsReadAsTheirTextOnBothRoads)
{
    struct Case
    {
        std::string m_translated;
        std::string m_native;
        std::string m_text;
    };
    const std::vector<Case> cases = {
        {"'it''s'", "'it\\'s'", "it's"},
        {"'back\\slash'", "'back\\\\slash'", "back\\slash"},
        {"'\"quoted\"'", "\"\\\"quoted\\\"\"", "\"quoted\""},
        {"'tab\tand ''both\\'''", "'tab\\tand \\'both\\\\\\''", "tab\tand 'both\\'"},
    };
    for (const bool native : {false, true})
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
        m_statement = nullptr;
        SQLDisconnect(m_connection);
        Connect(native ? "UseNativeQuery=1;" : "UseNativeQuery=0;");
        for (const Case& c : cases)
        {
            const std::string literal = native ? c.m_native : c.m_translated;
            const std::string sql = "SELECT " + literal + ", id FROM sample WHERE id = 1";
            EXPECT_EQ((Rows{{c.m_text, "1"}}), RowsOf(sql)) << sql;
        }
    }
}

// --help of the test ZevoServer2, run as a program, names every table the server serves.
TEST_F(TestServerDriverManagerTest, HelpListsEveryTableServed)
{
    const std::string help =
        CommandOutput(std::string(ZEVO_SOURCE_DIR) + "/testing/zevoserver2/zevoserver2.py --help");
    Connect();
    ASSERT_EQ(SQL_SUCCESS,
              SQLTables(m_statement, nullptr, 0, (SQLCHAR*)"%", SQL_NTS, (SQLCHAR*)"%", SQL_NTS, nullptr, 0))
        << Diagnostic(SQL_HANDLE_STMT, m_statement);
    int tables = 0;
    while (SQL_SUCCEEDED(SQLFetch(m_statement)))
    {
        const std::string schema = CharData(2);
        const std::string name = schema + "." + CharData(3);
        // The environment table is the driver's own, not the server's.
        if (schema == "ZEVO_SYSTEM")
        {
            continue;
        }
        EXPECT_NE(std::string::npos, help.find("  " + name + " (")) << name << " missing from\n" << help;
        ++tables;
    }
    EXPECT_GE(tables, 3);
    EXPECT_NE(
        std::string::npos,
        CommandOutput(std::string(ZEVO_SOURCE_DIR) + "/testing/webhdfs/webhdfs.py --help").find("--port"));
}

// Both servers listen on the port they are given: the driver connects to the test ZevoServer2 there,
// and the WebHDFS service reports its name node there.
TEST_F(TestServerDriverManagerTest, ServersListenOnTheGivenPort)
{
    const int port = FreePort();
    ASSERT_GT(port, 0);
    ZevoTest::ZevoTestServer server;
    ASSERT_TRUE(server.Start({"--port", std::to_string(port)}));
    EXPECT_EQ(port, server.Port());
    SQLHDBC connection = nullptr;
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection));
    const std::string text =
        "DRIVER={Zevo};ZevoServerType=2;AuthMech=0;Host=127.0.0.1;Port=" + std::to_string(port) + ";";
    EXPECT_TRUE(SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, nullptr,
                                               0, nullptr, SQL_DRIVER_NOPROMPT)))
        << Diagnostic(SQL_HANDLE_DBC, connection);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);

    const int nameNodePort = FreePort();
    ASSERT_GT(nameNodePort, 0);
    char folder[] = "/tmp/webhdfs-port-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string portFile = std::string(folder) + "/port";
    pid_t pid = ZevoTest::StartPythonPeer(
        {"python3", std::string(ZEVO_SOURCE_DIR) + "/testing/webhdfs/webhdfs.py", "--port",
         std::to_string(nameNodePort), "--root", std::string(folder) + "/hdfs", "--port-file", portFile,
         "--lifetime", "120"});
    int reported = 0;
    EXPECT_TRUE(ZevoTest::WaitForPythonPeer(
        pid, [&] { return static_cast<bool>(std::ifstream(portFile) >> reported); }));
    EXPECT_EQ(nameNodePort, reported);
    ZevoTest::StopPythonPeer(pid);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A port given by hand that another program holds: the test ZevoServer2 says so in one line and
// ends at once (scripts/demo --port stops on it), instead of a traceback and a server never up.
TEST_F(TestServerDriverManagerTest, ATakenPortIsSaidAndTheServerEnds)
{
    int held = 0;
    const int holder = LoopbackSocket(true, held);
    ASSERT_LE(0, holder);
    const std::string port = std::to_string(held);
    // timeout(1) ends a server that would serve (status 124); --lifetime bounds it too.
    const ShellCommandRun result =
        RunShellCommand("timeout 60 /usr/bin/python3 " + std::string(ZEVO_SOURCE_DIR) +
                        "/testing/zevoserver2/zevoserver2.py --gen-dir " + std::string(ZEVO_BINARY_DIR) +
                        "/testing/zevoserver2/gen-py --lifetime 60 --port " + port + " 2>&1");
    close(holder);
    ASSERT_TRUE(WIFEXITED(result.m_status)) << result.m_output;
    EXPECT_NE(0, WEXITSTATUS(result.m_status)) << result.m_output;
    EXPECT_NE(124, WEXITSTATUS(result.m_status)) << result.m_output;
    EXPECT_THAT(result.m_output,
                ::testing::HasSubstr("cannot listen on 127.0.0.1 port " + port + ": the port is taken"));
    EXPECT_THAT(result.m_output, ::testing::Not(::testing::HasSubstr("Traceback")));
}
