// A connect whose peer trickles its bytes, one at a time, through unixODBC: every exchange of the
// connect on both servers and every transport (binary, SASL, TLS, HTTP, HTTPS): the TLS handshake,
// the SASL negotiation, the HTTP response head, the session, the server-side properties, the
// "use", the server's settings ("set -v") and the tidy-ups (their CloseOperation, CloseSession).
// However slowly the bytes come, the connect ends within the login time-out (or the connection
// test's bound): a failed test with HYT00 (or 08001 naming ConnectionTestTimeout), a failed
// settings query with 01000, a tidy-up never at all. Each case has a bound of its own and runs in
// a process of its own, beside the others.
#include "BoundedCall.h"
#include "ZevoDriverManagerFixture.h"
#include "ZevoTransportCases.h"
#include "tests/zevo/TestCertificates.h"

#include <gmock/gmock.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using ::testing::HasSubstr;

using ZevoDriverManager::Transport;

// How a connect whose exchange trickles ends.
enum Outcome
{
    FAILS_HYT00, // the login time-out ends the connection test
    FAILS_08001, // the connection test's own bound ends it
    WARNS_01000, // the server's settings are not read; the connect succeeds
    SUCCEEDS     // a tidy-up is given up; the connect succeeds
};

// One exchange of the connect, trickled a byte a second.
struct Exchange
{
    const char* m_name;
    // The trickle fault (ZevoServer2's call names; ZevoServer1's where the server is).
    std::string m_fault;
    // Keywords that make the connect take the exchange, and bound it.
    std::string m_settings;
    Outcome m_outcome;
};

struct TrickleCase
{
    std::string m_name;
    int m_serverType;
    Transport m_transport;
    Exchange m_exchange;
};

const char* const LOGIN = "LoginTimeout=3;";
// The bound of each case: the connect's own bound of 3 seconds and the test's margin.
constexpr std::chrono::seconds CASE_BOUND(9);

std::string Trickle(const std::string& in_method, const std::string& in_match = "")
{
    return R"({"faults": [{"method": ")" + in_method + R"(", )" +
           (in_match.empty() ? std::string() : R"("match": ")" + in_match + R"(", )") +
           R"("action": "trickle", "seconds": 1}]})";
}

// The exchanges of a ZevoServer2 connect; the first one's name says what the transport's first
// bytes are.
std::vector<Exchange> ZevoServer2Exchanges(const char* in_firstBytes)
{
    return {
        {in_firstBytes, Trickle("Connect"), LOGIN, FAILS_HYT00},
        {"OpenSession", Trickle("OpenSession"), LOGIN, FAILS_HYT00},
        {"OpenSessionUnderTheConnectionTest", Trickle("OpenSession"),
         "ConnectionTestTimeout=3;LoginTimeout=60;", FAILS_08001},
        {"ServerSideProperty", Trickle("ExecuteStatement", "set trickled"),
         std::string(LOGIN) + "ApplySSPWithQueries=1;SSP_trickled=1;", FAILS_HYT00},
        {"ServerSidePropertyClose", Trickle("CloseOperation", "set trickled"),
         std::string(LOGIN) + "ApplySSPWithQueries=1;SSP_trickled=1;", SUCCEEDS},
        {"Use", Trickle("ExecuteStatement", "use"), std::string(LOGIN) + "Schema=sales;", FAILS_HYT00},
        {"UseClose", Trickle("CloseOperation", "use"), std::string(LOGIN) + "Schema=sales;", SUCCEEDS},
        {"Settings", Trickle("ExecuteStatement", "set -v"), LOGIN, WARNS_01000},
        {"SettingsRows", Trickle("FetchResults", "set -v"), LOGIN, WARNS_01000},
        {"SettingsClose", Trickle("CloseOperation", "set -v"), LOGIN, SUCCEEDS},
        {"CloseSession", Trickle("CloseSession"), LOGIN, SUCCEEDS},
    };
}

std::vector<TrickleCase> AllCases()
{
    std::vector<TrickleCase> cases;
    for (const auto& [transport, firstBytes] : ZevoDriverManager::ZEVO_SERVER2_TRANSPORTS)
    {
        for (const Exchange& exchange : ZevoServer2Exchanges(firstBytes))
        {
            cases.push_back({std::string("ZevoServer2") + transport.m_name + "_" + exchange.m_name, 2,
                             transport, exchange});
        }
    }
    const std::vector<Exchange> zevoServer1 = {
        {"FirstReply", Trickle("Connect"), LOGIN, FAILS_HYT00},
        {"FirstReplyUnderTheConnectionTest", Trickle("Connect"), "ConnectionTestTimeout=3;LoginTimeout=60;",
         FAILS_08001},
        {"ServerSideProperty", Trickle("execute", "set trickled"), std::string(LOGIN) + "SSP_trickled=1;",
         FAILS_HYT00},
        {"Use", Trickle("execute", "use"), std::string(LOGIN) + "Schema=sales;", FAILS_HYT00},
        {"Settings", Trickle("execute", "set -v"), LOGIN, WARNS_01000},
        {"SettingsRows", Trickle("fetchN", "set -v"), LOGIN, WARNS_01000},
    };
    for (const Exchange& exchange : zevoServer1)
    {
        cases.push_back(
            {std::string("ZevoServer1Binary_") + exchange.m_name, 1, ZevoDriverManager::BINARY, exchange});
    }
    return cases;
}

class ZevoTricklingConnectDriverManagerTest : public ZevoDriverManager::TransportCaseFixture<TrickleCase>
{
protected:
    std::string Settings() const
    {
        return ZevoDriverManager::ConnectionStringOver(GetParam().m_transport, ServerType(), m_server.Port(),
                                                       GetParam().m_exchange.m_settings, s_certificates);
    }
};

void PrintTo(const TrickleCase& in_case, std::ostream* out_stream)
{
    *out_stream << in_case.m_name;
}

TEST_P(ZevoTricklingConnectDriverManagerTest, TheConnectEndsWithinItsBound)
{
    ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
    const Exchange& exchange = GetParam().m_exchange;
    m_server.WriteScript(exchange.m_fault);
    SQLRETURN result = SQL_ERROR;
    std::string records;
    ZevoDriverManager::RunBounded(
        "the connect whose " + std::string(exchange.m_name) + " trickles",
        [&]
        {
            std::u16string text = ZevoDriverManager::U(Settings());
            result = SQLDriverConnectW(m_connection, nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                                       SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
            records = Diagnostic(SQL_HANDLE_DBC, m_connection);
        },
        [&] { m_server.Stop(); }, CASE_BOUND);
    switch (exchange.m_outcome)
    {
    case FAILS_HYT00:
        EXPECT_EQ(SQL_ERROR, result) << records;
        EXPECT_EQ("HYT00", records.substr(0, 5)) << records;
        EXPECT_THAT(records, HasSubstr("login time-out of 3 seconds")) << records;
        break;
    case FAILS_08001:
        EXPECT_EQ(SQL_ERROR, result) << records;
        EXPECT_EQ("08001", records.substr(0, 5)) << records;
        EXPECT_THAT(records, HasSubstr("within 3 seconds (the bound set by ConnectionTestTimeout)"))
            << records;
        break;
    case WARNS_01000:
        EXPECT_EQ(SQL_SUCCESS_WITH_INFO, result) << records;
        EXPECT_THAT(records, HasSubstr("settings (\"set -v\") could not be read")) << records;
        break;
    case SUCCEEDS:
        EXPECT_TRUE(SQL_SUCCEEDED(result)) << records;
        break;
    }
    // The trickled request was made: the case tested the exchange it names.
    bool isAsked = exchange.m_fault.find("\"Connect\"") != std::string::npos;
    for (const ZevoTest::RecordedRequest& request : m_server.Records())
    {
        isAsked = isAsked || exchange.m_fault.find("\"" + request.m_method + "\"") != std::string::npos;
    }
    EXPECT_TRUE(isAsked) << "the connect did not make the trickled request";
}

INSTANTIATE_TEST_SUITE_P(Trickling, ZevoTricklingConnectDriverManagerTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TrickleCase>& in_info)
                         { return in_info.param.m_name; });
} // namespace
