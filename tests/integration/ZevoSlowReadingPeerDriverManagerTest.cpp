// A peer that reads slowly, through unixODBC: the test server takes what the driver sends at about
// 2 KB a second through a small receive buffer, so that a request larger than the buffers leaves
// the driver's send waiting for room, a little of it going at each send. Every request of the
// connect and of a statement that can be large is tried on both servers and every transport (the
// HTTPS login, the session with its server-side properties, their "set", the "use", the statement
// itself; the requests of fixed size fit the socket buffers, which no slow reader can fill): however long the
// whole write would take, the connect ends within the login time-out and the statement within its query
// time-out, with HYT00. Each case has a bound of its own and runs in a process of its own, beside the others.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"
#include "ZevoTransportCases.h"
#include "tests/zevo/TestCertificates.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace ZevoSlowReading
{
using ::testing::HasSubstr;
using ZevoDriverManager::Transport;

// Stands for a value far larger than the socket buffers on both sides (8 MB).
const char* const BIG = "@big";
const size_t BIG_LENGTH = 8 << 20;

const char* const SLOW_READER = R"({"faults": [{"method": "Connect", "action": "slow_read", "times": 1000,
                                               "bytes_per_second": 2048}]})";

// The bound of each case: the call's own bound of 3 seconds and the test's margin.
constexpr std::chrono::seconds CASE_BOUND(9);

// A loopback port that nobody listened on a moment ago: a connect to it is refused at once.
int ClosedPort()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
    {
        return -1;
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = -1;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    {
        port = ntohs(address.sin_port);
    }
    close(s);
    return port;
}

// One large request: made by the connect (the slow reader meets the connect), or by a statement on
// a connection made before the slow reader.
struct Request
{
    const char* m_name;
    bool m_isOfTheConnect;
    std::string m_settings; // after the transport's keywords
    std::string m_sql;      // the statement's
};

struct SlowReadCase
{
    std::string m_name;
    int m_serverType;
    Transport m_transport;
    Request m_request;
};

const char* const SMALL_SQL = "SELECT n FROM numbers WHERE n = 3";
const std::string BIG_SQL = std::string("SELECT '") + BIG + "' AS v";

std::vector<Request> ZevoServer2Requests(const std::string& in_transportName)
{
    std::vector<Request> requests = {
        {"OpenSession", true, std::string("ApplySSPWithQueries=0;SSP_big=") + BIG + ";", ""},
        {"ServerSideProperty", true, std::string("ApplySSPWithQueries=1;SSP_big=") + BIG + ";", ""},
        {"Use", true, std::string("Schema=") + BIG + ";", ""},
        {"StatementOpenSession", false, std::string("ApplySSPWithQueries=0;SSP_big=") + BIG + ";", SMALL_SQL},
        {"StatementServerSideProperty", false, std::string("ApplySSPWithQueries=1;SSP_big=") + BIG + ";",
         SMALL_SQL},
        {"ExecuteStatement", false, "", BIG_SQL},
    };
    // The HTTP head carries the password. (A SASL negotiation holds no more than the server takes,
    // 1 MB, which the socket buffers take whole.)
    if (in_transportName == "Https")
    {
        requests.push_back({"Login", true, std::string("PWD=") + BIG + ";", ""});
    }
    return requests;
}

std::vector<SlowReadCase> AllCases()
{
    std::vector<SlowReadCase> cases;
    for (const auto& [transport, firstBytes] : ZevoDriverManager::ZEVO_SERVER2_TRANSPORTS)
    {
        for (const Request& request : ZevoServer2Requests(transport.m_name))
        {
            cases.push_back({std::string("ZevoServer2") + transport.m_name + "_" + request.m_name, 2,
                             transport, request});
        }
    }
    const std::vector<Request> zevoServer1 = {
        {"ServerSideProperty", true, std::string("SSP_big=") + BIG + ";", ""},
        {"Use", true, std::string("Schema=") + BIG + ";", ""},
        {"StatementServerSideProperty", false, std::string("SSP_big=") + BIG + ";", SMALL_SQL},
        {"ExecuteStatement", false, "", BIG_SQL},
    };
    for (const Request& request : zevoServer1)
    {
        cases.push_back(
            {std::string("ZevoServer1Binary_") + request.m_name, 1, ZevoDriverManager::BINARY, request});
    }
    return cases;
}

std::string WithBig(std::string in_text)
{
    const size_t at = in_text.find(BIG);
    if (at != std::string::npos)
    {
        in_text.replace(at, std::string(BIG).size(), std::string(BIG_LENGTH, 'x'));
    }
    return in_text;
}

class ZevoSlowReadingPeerDriverManagerTest : public ZevoDriverManager::TransportCaseFixture<SlowReadCase>
{
protected:
    std::u16string ConnectionString(const std::string& in_bounds, int in_port) const
    {
        return ZevoDriverManager::U(WithBig(ZevoDriverManager::ConnectionStringOver(
            GetParam().m_transport, ServerType(), in_port, GetParam().m_request.m_settings + in_bounds,
            s_certificates)));
    }

    std::u16string ConnectionString(const std::string& in_bounds) const
    {
        return ConnectionString(in_bounds, m_server.Port());
    }

    // The driver reads the 8 MB value and encodes it before the connect's first wait, which takes
    // seconds in an unoptimised, sanitized build: the connect's bound adds the time the same connect
    // takes to fail at once against a port nobody listens on, measured here in the same run.
    std::chrono::seconds BoundOfTheConnect()
    {
        const int port = ClosedPort();
        if (port < 0)
        {
            ADD_FAILURE() << "no loopback port could be found for the reference connect";
            return CASE_BOUND;
        }
        std::u16string text = ConnectionString("LoginTimeout=3;", port);
        const auto start = std::chrono::steady_clock::now();
        ZevoDriverManager::RunBounded(
            "the connect to a closed port",
            [&]
            {
                SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()), SQL_NTS,
                                  nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
            },
            [] {}, std::chrono::seconds(60));
        const auto spent =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
        return CASE_BOUND + spent + std::chrono::seconds(1);
    }
};

void PrintTo(const SlowReadCase& in_case, std::ostream* out_stream)
{
    *out_stream << in_case.m_name;
}

TEST_P(ZevoSlowReadingPeerDriverManagerTest, TheCallEndsWithinItsBound)
{
    ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
    const Request& request = GetParam().m_request;
    SQLRETURN result = SQL_ERROR;
    std::string records;
    if (request.m_isOfTheConnect)
    {
        const std::chrono::seconds bound = BoundOfTheConnect();
        m_server.WriteScript(SLOW_READER);
        ZevoDriverManager::RunBounded(
            std::string("the connect whose ") + request.m_name + " is read slowly",
            [&]
            {
                std::u16string text = ConnectionString("LoginTimeout=3;");
                result = SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                           SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
                records = Diagnostic(SQL_HANDLE_DBC, m_connection);
            },
            [&] { m_server.Stop(); }, bound);
        EXPECT_EQ(SQL_ERROR, result) << records;
        EXPECT_EQ("HYT00", records.substr(0, 5)) << records;
        EXPECT_THAT(records, HasSubstr("login time-out of 3 seconds")) << records;
        return;
    }
    std::u16string text = ConnectionString("UseNativeQuery=1;");
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        << Diagnostic(SQL_HANDLE_DBC, m_connection);
    ASSERT_EQ(SQL_SUCCESS, SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement));
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLSetStmtAttr(m_statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(3)), 0)));
    m_server.WriteScript(SLOW_READER);
    const std::string sql = WithBig(request.m_sql);
    ZevoDriverManager::RunBounded(
        std::string("the statement whose ") + request.m_name + " is read slowly",
        [&]
        {
            result = SQLExecDirect(m_statement, (SQLCHAR*)sql.c_str(), static_cast<SQLINTEGER>(sql.size()));
            records = Diagnostic(SQL_HANDLE_STMT, m_statement);
        },
        [&] { m_server.Stop(); }, CASE_BOUND);
    EXPECT_EQ(SQL_ERROR, result) << records;
    EXPECT_EQ("HYT00", records.substr(0, 5)) << records;
}

INSTANTIATE_TEST_SUITE_P(SlowReading, ZevoSlowReadingPeerDriverManagerTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<SlowReadCase>& in_info)
                         { return in_info.param.m_name; });
} // namespace ZevoSlowReading
