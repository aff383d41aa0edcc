/*
 * Connects the driver to a test Zevo server that is started afresh for each test, and checks two
 * sides: what the connection answers and which requests the server recorded. Where a test scripts
 * the server's version, environment rows or faults, it does so before it connects, because version
 * and vendor are detected during Connect. FirstConnectionSummary covers the TCP connection of the
 * shared session; the environment is read over another one, so its "set -v" shows in Records
 * alone. Tests with several cases make a new connection for each or clear the records where one
 * case could show in the next.
 */
#include "DravoConnectionFixture.h"
#include "TestCertificates.h"
#include "ZevoTestEnvironment.h"
#include "dsi/Handles/DSIConnPropertyKey.h"
#include "support/AttributeData.h"
#include "zevo/DataEngine/DravoStatement.h"
#include "zevo/DataEngine/DravoSysEnvTable.h"
#include "zevo/ZevoClient/Catalog/DravoMetadataCache.h"
#include "zevo/ZevoClient/Factory/DravoZevoClientFactory.h"
#include "zevo/ZevoClient/Waits/DravoConnectDeadline.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoStatement;
using Korva::Dravo::IDravoZevoClient;
using Korva::Support::korva_wstring;
using ::testing::ElementsAre;

namespace
{
std::string WString(Korva::Support::AttributeData* in_value)
{
    return in_value->GetWStringValue()->GetAsUTF8();
}
} // namespace

// Adds nothing to the fixture: TEST_F takes the class name as the suite's name, and the fixture's
// defaults, server type 2 over plain TCP, are what these tests use.
class DravoConnectTest : public DravoConnectionFixture
{
};

// A new session is in the default database: only another schema is told with "use".
TEST_F(DravoConnectTest, ConnectionClientSendsOpenSessionUseAndCloseOperation)
{
    m_connection->Connect(Request());
    EXPECT_TRUE(m_connection->IsConnected());
    EXPECT_THAT(FirstConnectionSummary(), ElementsAre("OpenSession"));
    m_connection->Disconnect();
    // FirstConnectionSummary goes by the connection of the oldest record. Without clearing, the
    // second connect would be judged by the requests of the first.
    m_server.ClearRecords();

    m_connection->Connect(Request({{"Schema", "sales"}}));
    EXPECT_TRUE(m_connection->IsConnected());
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    // Guards the indexing below. The records cover all connections, so finding the "use" at index
    // 1 also shows that no other request was recorded between it and OpenSession.
    ASSERT_GE(records.size(), 3u);
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:use `sales`", "CloseOperation"));
    EXPECT_TRUE(records[0].Fields()["configuration"].IsNull()) << "OpenSession carried a configuration";
    EXPECT_EQ(records[0].Fields()["client_protocol"].GetInt(), 0);
    const rapidjson::Value& use = records[1].Fields();
    // The overlay is there but empty, not left out. The object check comes first because
    // MemberCount requires an object.
    ASSERT_TRUE(use["confOverlay"].IsObject());
    EXPECT_EQ(use["confOverlay"].MemberCount(), 0u);
    EXPECT_FALSE(use["runAsync"].GetBool());
}

TEST_F(DravoConnectTest, ServerSidePropertiesBecomeSetStatementsInNameOrder)
{
    // The prefix is matched in any letter case and after leading blanks, and the name is
    // lower-cased: "  ssp_Zevo.A" becomes "set zevo.a=1". It is sent before zevo.b although it is
    // listed after it. "SSP_" alone leaves no name and sends nothing.
    m_connection->Connect(Request({{"SSP_zevo.b", "2"}, {"  ssp_Zevo.A", "1"}, {"SSP_", "ignored"}}));
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:set zevo.a=1", "CloseOperation",
                            "ExecuteStatement:set zevo.b=2", "CloseOperation"));
    EXPECT_TRUE(m_server.Records()[0].Fields()["configuration"].IsNull());
}

TEST_F(DravoConnectTest, ServerSidePropertiesAndDelegationGoIntoTheSessionConfiguration)
{
    // With ApplySSPWithQueries at 0 the property travels inside OpenSession and no "set" is run.
    // The delegated user goes the same way under a name of its own, hence two members.
    m_connection->Connect(
        Request({{"ApplySSPWithQueries", "0"}, {"SSP_zevo.a", "1"}, {"DelegationUID", "bob"}}));
    EXPECT_THAT(FirstConnectionSummary(), ElementsAre("OpenSession"));
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    const rapidjson::Value& configuration = records[0].Fields()["configuration"];
    ASSERT_TRUE(configuration.IsObject());
    EXPECT_EQ(configuration.MemberCount(), 2u);
    EXPECT_STREQ(configuration["zevo.a"].GetString(), "1");
    EXPECT_STREQ(configuration["zevo.server2.proxy.user"].GetString(), "bob");
}

TEST_F(DravoConnectTest, EmptyConfigurationIsSentWhenPropertiesGoThere)
{
    // No property is given, yet the field is an empty object and not null as in a plain connect:
    // the setting, not the number of properties, decides whether it is sent.
    m_connection->Connect(Request({{"ApplySSPWithQueries", "0"}}));
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    const rapidjson::Value& configuration = records[0].Fields()["configuration"];
    ASSERT_TRUE(configuration.IsObject());
    EXPECT_EQ(configuration.MemberCount(), 0u);
}

TEST_F(DravoConnectTest, MissingOrInvalidRequiredSettingsNameTheCanonicalKey)
{
    // m_named is the key expected as the message's first parameter. An empty m_value means that
    // the key is left out of the request, not that it is given empty.
    struct Case
    {
        std::string m_key;
        std::string m_value;
        std::string m_named;
        std::string m_messageKey;
    };
    // A port given but not a port number is named with its value, under the same state.
    const Case cases[] = {{"Host", "", "Host", "DSIReqSettingNotFound"},
                          {"Port", "", "Port", "DSIReqSettingNotFound"},
                          {"Port", "70000", "Port", "InvalidPortSetting"},
                          {"Port", "abc", "Port", "InvalidPortSetting"},
                          {"Port", "0", "Port", "InvalidPortSetting"}};
    for (const Case& c : cases)
    {
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        Korva::DSI::DSIConnSettingRequestMap request = Request();
        if (c.m_value.empty())
        {
            request.erase(korva_wstring(c.m_key));
        }
        else
        {
            // Indexing replaces the value that Request has already put there; emplace would keep
            // the old one, and the connect would go through.
            request[korva_wstring(c.m_key)] = Korva::Support::Variant(korva_wstring(c.m_value));
        }
        std::unique_ptr<Korva::Support::ErrorException> error =
            ErrorOf([&] { connection->Connect(request); });
        ASSERT_TRUE(error) << c.m_key << "=" << c.m_value;
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), c.m_messageKey);
        EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_28000);
        ASSERT_GE(error->GetMessageParams().size(), 1u);
        EXPECT_EQ(error->GetMessageParams()[0].GetAsUTF8(), c.m_named);
        // An invalid port has its value as a second parameter. For a missing key there is no value
        // to name, so the check above asks for at least one parameter.
        if (c.m_messageKey == "InvalidPortSetting")
        {
            ASSERT_EQ(error->GetMessageParams().size(), 2u);
            EXPECT_EQ(error->GetMessageParams()[1].GetAsUTF8(), c.m_value);
        }
        EXPECT_FALSE(connection->IsConnected());
    }
    // The settings are checked before the first request goes out: none of the five cases left a
    // record at the server.
    EXPECT_TRUE(m_server.Records().empty());
}

TEST_F(DravoConnectTest, DeadPortFailsWith08001NamingTheServer)
{
    // Built before Stop, since Request asks the server for its port. Afterwards nothing listens
    // there and the connect is refused.
    const Korva::DSI::DSIConnSettingRequestMap request = Request();
    m_server.Stop();
    for (const char* schema : {"default", "ZEVO_SYSTEM"})
    {
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        Korva::DSI::DSIConnSettingRequestMap withSchema = request;
        withSchema[korva_wstring("Schema")] = Korva::Support::Variant(korva_wstring(schema));
        std::unique_ptr<Korva::Support::ErrorException> error =
            ErrorOf([&] { connection->Connect(withSchema); });
        ASSERT_TRUE(error) << schema;
        EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_08001);
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "ConnectNoTcp");
        EXPECT_THAT(MessageText(*error), ::testing::HasSubstr("Could not connect to 127.0.0.1:"));
        EXPECT_THAT(MessageText(*error), ::testing::HasSubstr("Connection refused"));
        EXPECT_FALSE(connection->IsConnected());
    }
}

TEST_F(DravoConnectTest, EnvironmentSchemaStillOpensTransportAndSession)
{
    // The name is recognised in mixed letter case. It gets no "use", unlike sales above: the
    // summary ends with OpenSession.
    m_connection->Connect(Request({{"Schema", "ZEVO_system"}}));
    EXPECT_THAT(FirstConnectionSummary(), ElementsAre("OpenSession"));
}

TEST_F(DravoConnectTest, SchemaIsLowerCasedAndItsBackquotesDoubled)
{
    std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf(
        [&] {
            // Odd`Name is lower-cased to odd`name, and doubling its backquote gives `odd``name`
            // with the quotes around it. The server reads the pair as one again, which is why its
            // message below has the single backquote.
            m_connection->Connect(Request({{"Schema", "Odd`Name"}}));
        });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoTCLIServiceClientStatusError");
    // The server's answer about the statement itself: it is not sent again; the failed connect
    // closes the session it opened at once.
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:use `odd``name`", "CloseSession"));
    EXPECT_THAT(MessageText(*error), ::testing::HasSubstr("Database does not exist: odd`name"));
}

TEST_F(DravoConnectTest, PropertiesAnswerZevoAndTheDetectedVersion)
{
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_NAME)), "Zevo");
    // Asked before connecting: 0.7.0 is the version assumed until a server has told another.
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), "0.7.0");
    m_server.WriteScript(R"({"version": "0.12.0", "vendor_key": "zevo.vendor=ArborWorks 2.1"})");
    m_connection->Connect(Request());
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_NAME)), "Zevo");
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), "0.12.0");
    EXPECT_EQ(m_connection->GetZevoMinorVersion(), 12);
    // The row's value is "ArborWorks 2.1": the vendor word is upper-cased and the rest of the
    // value dropped.
    EXPECT_EQ(m_connection->GetSettings().m_zevoDistributionVendor, "ARBORWORKS");
    EXPECT_EQ(m_connection->GetSettings().m_zevoTypeNames.count("DECIMAL"), 1u);
    EXPECT_EQ(m_connection->GetProperty(Korva::DSI::DSI_CONVERT_TIMESTAMP)->GetUInt32Value(), 162270u);
    EXPECT_EQ(m_connection->GetSettings().m_connectionTestTimeout, 0);
}

// The settings keep what the keys said: the login time-out the connect used, the application's
// SQL_ATTR_LOGIN_TIMEOUT or the key's, is the connect's, and nothing of that connect is left once
// it is done.
TEST_F(DravoConnectTest, TheSettingsKeepTheLoginTimeoutKeyAndTheConnectLeavesNoState)
{
    struct Case
    {
        korva_uint32 m_attribute;
        const char* m_key; // null: not given
        korva_uint32 m_kept;
    };
    // What is kept follows the key alone: an attribute of 4 without a key leaves 0, and with a key
    // of 9 the 9 stays, whatever the attribute said.
    const std::vector<Case> cases = {{0, nullptr, 0}, {4, nullptr, 0}, {0, "9", 9}, {4, "9", 9}};
    for (const Case& c : cases)
    {
        // Set in every round, also to 0, because all rounds use the same connection and the 4 of
        // the second would otherwise still hold in the third.
        m_connection->SetProperty(Korva::DSI::DSI_CONN_LOGIN_TIMEOUT,
                                  Korva::Support::AttributeData::MakeNewUInt32AttributeData(c.m_attribute));
        m_connection->Connect((c.m_key != nullptr) ? Request({{"LoginTimeout", c.m_key}}) : Request());
        const std::string name =
            "attribute " + std::to_string(c.m_attribute) + ", key " + (c.m_key ? c.m_key : "none");
        EXPECT_EQ(c.m_kept, m_connection->GetSettings().m_loginTimeout) << name;
        const Korva::Dravo::DravoConnectDeadline& connect =
            m_connection->GetClientFactory()->GetConnectDeadline();
        EXPECT_FALSE(connect.IsConnecting()) << name;
        EXPECT_FALSE(connect.HasLoginTimeout()) << name;
        EXPECT_EQ(0, connect.GetConnectionTestSeconds()) << name;
        EXPECT_EQ(-1, connect.RemainingMilliseconds()) << name;
        m_connection->Disconnect();
    }
}

// SQLGetInfo's masks and codes as the driver has always answered them, in numbers: the source
// spells them with the ODBC names, and a misspelt or missing flag shows here.
TEST_F(DravoConnectTest, InfoMasksKeepTheirValues)
{
    using namespace Korva::DSI;
    struct Case
    {
        DSIConnPropertyKey m_key;
        korva_uint32 m_value;
    };
    // These are asked before any connect, so the answers must not depend on a server. Each number
    // is a whole mask or code: one flag more or less changes it and fails its row.
    const Case uint32s[] = {{DSI_AGGREGATE_FUNCTIONS, 127u},
                            {DSI_CATALOG_USAGE, 1u},
                            {DSI_CONN_AUTO_IPD, 1u},
                            {DSI_CONN_AUTOCOMMIT, 1u},
                            {DSI_CONVERT_FUNCTIONS, 1u},
                            {DSI_CREATE_TABLE, 1u},
                            {DSI_DROP_TABLE, 1u},
                            {DSI_INSERT_STATEMENT, 1u},
                            {DSI_NUMERIC_FUNCTIONS, 8386415u},
                            {DSI_OJ_CAPABILITIES, 7u},
                            {DSI_SCHEMA_USAGE, 5u},
                            {DSI_SQL_CONFORMANCE, 1u},
                            {DSI_SQL92_PREDICATES, 5638u},
                            {DSI_SQL92_RELATIONAL_JOIN_OPERATORS, 346u},
                            {DSI_SQL92_ROW_VALUE_CONSTRUCTOR, 1u},
                            {DSI_SQL92_STRING_FUNCTIONS, 207u},
                            {DSI_SQL92_VALUE_EXPRESSIONS, 2u},
                            {DSI_STRING_FUNCTIONS, 277753u},
                            {DSI_UNION, 2u},
                            {DSI_CONN_CONNECTION_DEAD, 0u}};
    for (const Case& c : uint32s)
    {
        EXPECT_EQ(m_connection->GetProperty(c.m_key)->GetUInt32Value(), c.m_value) << c.m_key;
    }
    const Case uint16s[] = {{DSI_CATALOG_LOCATION, 1u},
                            {DSI_CORRELATION_NAME, 2u},
                            {DSI_CURSOR_COMMIT_BEHAVIOR, 1u},
                            {DSI_CURSOR_ROLLBACK_BEHAVIOR, 1u},
                            {DSI_GROUP_BY, 2u},
                            {DSI_IDENTIFIER_CASE, 2u},
                            {DSI_NULL_COLLATION, 1u},
                            {DSI_QUOTED_IDENTIFIER_CASE, 2u},
                            {DSI_CONCAT_NULL_BEHAVIOR, 0u},
                            {DSI_TXN_CAPABLE, 0u}};
    for (const Case& c : uint16s)
    {
        EXPECT_EQ(m_connection->GetProperty(c.m_key)->GetUInt16Value(), c.m_value) << c.m_key;
    }
    EXPECT_EQ(m_connection->GetProperty(DSI_ODBC_SQL_CONFORMANCE)->GetInt16Value(), 1);
    EXPECT_EQ(m_connection->GetProperty(DSI_CONN_ANSI_APP)->GetInt32Value(), 0);
    EXPECT_EQ(m_connection->GetProperty(DSI_CURSOR_SENSITIVITY)->GetUIntNativeValue(), 0u);

    // The conversions follow the server's version: without and with BINARY and TIMESTAMP.
    for (const auto& [version, mask] :
         {std::pair<const char*, korva_uint32>{"0.7.1", 29150u}, {"0.12.0", 162270u}})
    {
        // The first script comes out as {"version": "0.7.1"}. The larger mask is the smaller one
        // with two more flags: 29150 + 2048 + 131072 = 162270.
        m_server.WriteScript(std::string(R"({"version": ")") + version + "\"}");
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        connection->Connect(Request());
        EXPECT_EQ(connection->GetProperty(DSI_CONVERT_BIGINT)->GetUInt32Value(), mask) << version;
        EXPECT_EQ(connection->GetProperty(DSI_CONVERT_VARCHAR)->GetUInt32Value(), mask) << version;
    }
}

TEST_F(DravoConnectTest, VendorWordFollowedByEIsNoVendor)
{
    // The four letters "takr" count as a vendor unless an e follows them, so takredo does not
    // match, while "Takr 3" in a later test does.
    m_server.WriteScript(R"({"version": "0.7.1", "vendor_key": "build.by=takredo"})");
    m_connection->Connect(Request());
    EXPECT_EQ(m_connection->GetSettings().m_zevoDistributionVendor, "UNKNOWN");
    EXPECT_TRUE(m_connection->GetSettings().m_zevoTypeNames.empty());
    EXPECT_EQ(m_connection->GetProperty(Korva::DSI::DSI_CONVERT_TIMESTAMP)->GetUInt32Value(), 0u);
}

TEST_F(DravoConnectTest, AsyncExecutionNeedsBothTheSettingAndZevo012)
{
    struct Case
    {
        const char* m_version;
        Settings m_settings;
        bool m_async;
    };
    // Each of the last three rows differs from the first in one thing: an older server, no
    // setting, or ForceSynchronousExec, which overrides EnableAsyncExec.
    const Case cases[] = {{"0.12.0", {{"EnableAsyncExec", "1"}}, true},
                          {"0.11.0", {{"EnableAsyncExec", "1"}}, false},
                          {"0.12.0", {}, false},
                          {"0.12.0", {{"EnableAsyncExec", "1"}, {"ForceSynchronousExec", "1"}}, false}};
    for (const Case& c : cases)
    {
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_version + "\"}");
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        connection->Connect(Request(c.m_settings));
        EXPECT_EQ(connection->GetSettings().m_asyncExecEnabled, c.m_async) << c.m_version;
    }
}

TEST_F(DravoConnectTest, StatementsGetTheirOwnClients)
{
    m_connection->Connect(Request());
    std::unique_ptr<DravoStatement> first(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    std::unique_ptr<DravoStatement> second(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    // PeekClient does not make a client; GetClient makes it on first use and then returns the same
    // one. Calling GetClient here instead would create what the check says is not there.
    EXPECT_EQ(first->PeekClient(), nullptr);
    IDravoZevoClient* firstClient = first->GetClient();
    EXPECT_EQ(first->GetClient(), firstClient);
    EXPECT_NE(second->GetClient(), firstClient);
    IDravoZevoClient* shared = m_connection->GetClientFactory()->GetConnectionClient();
    EXPECT_EQ(m_connection->GetClientFactory()->GetConnectionClient(), shared);
    EXPECT_NE(firstClient, shared);
    EXPECT_NE(second->GetClient(), shared);
}

TEST_F(DravoConnectTest, DisconnectClosesTheSharedSession)
{
    m_connection->Connect(Request());
    m_connection->Disconnect();
    EXPECT_FALSE(m_connection->IsConnected());
    // The shared session was opened on the first connection and has to be closed over it, as the
    // last request there. back() needs a non-empty summary, which OpenSession provides.
    EXPECT_EQ(FirstConnectionSummary().back(), "CloseSession");
}

TEST_F(DravoConnectTest, CatalogIsOnlyZevo)
{
    // Needs no connect. The name is compared in any letter case, and an empty name is refused
    // rather than taken as no restriction.
    EXPECT_TRUE(m_connection->IsValidCatalog(korva_wstring("zevo")));
    EXPECT_TRUE(m_connection->IsValidCatalog(korva_wstring("ZEVO")));
    EXPECT_FALSE(m_connection->IsValidCatalog(korva_wstring("")));
}

// Server version and vendor, read from the server's "set -v" rows --------------------------------

namespace
{
// A script whose "set -v" answer is exactly these key=value rows.
std::string EnvironmentScript(const std::vector<std::string>& in_rows)
{
    std::string rows;
    for (const std::string& row : in_rows)
    {
        // The first row gets no comma, as rows is still empty then: a=1 and b=2 become "a=1",
        // "b=2". The rows are put in as they are, so they must not hold a quote or a backslash,
        // which JSON would need escaped. No rows at all give an empty list.
        rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
    }
    return R"({"env_rows": [)" + rows + "]}";
}
} // namespace

TEST_F(DravoConnectTest, EnvironmentRowsGiveTheVersionAndTheVendor)
{
    struct Case
    {
        std::vector<std::string> m_rows;
        const char* m_version;
        const char* m_vendor;
    };
    // In the first four rows the winning text is taken away one at a time: zevo-exec beats
    // zevo-service, that beats zevo-common, and that beats zevo-hwi. The plain zevo-0.9 stands
    // first in the value and still loses; its pattern counts when the row has no better one, and
    // is content with two numbers, as in zevo-1.2.jar. 0.7.0 and UNKNOWN are the answers when
    // nothing is found.
    const Case cases[] = {
        // Within a row the version patterns count in order, whatever the order of the texts.
        {{"j=zevo-0.9:zevo-hwi-0.9.1:zevo-common-0.10.2:zevo-service-0.11.3:zevo-exec-0.12.0"},
         "0.12.0",
         "UNKNOWN"},
        {{"j=zevo-0.9:zevo-hwi-0.9.1:zevo-common-0.10.2:zevo-service-0.11.3"}, "0.11.3", "UNKNOWN"},
        {{"j=zevo-0.9:zevo-hwi-0.9.1:zevo-common-0.10.2"}, "0.10.2", "UNKNOWN"},
        {{"j=zevo-0.9:zevo-hwi-0.9.1"}, "0.9.1", "UNKNOWN"},
        {{"jars=/lib/zevo-1.2.jar"}, "1.2", "UNKNOWN"},
        // The first row that names a version wins over better patterns in later rows.
        {{"a=zevo-service-0.10.1.jar", "b=zevo-exec-0.12.0.jar"}, "0.10.1", "UNKNOWN"},
        // Versions count only in values; "zevo-exec-" without three numbers is no version.
        {{"zevo-exec-0.12.0=x", "a=zevo-exec-0.12.jar", "b=zevo-exec"}, "0.7.0", "UNKNOWN"},
        // Vendor words in keys and values, in any letter case, upper-cased.
        {{"a=zevo-exec-0.12.0.jar", "NimBora.home=/opt"}, "0.12.0", "NIMBORA"},
        {{"build.by=Takr 3", "a=zevo-exec-0.12.0.jar"}, "0.12.0", "TAKR"},
        {{"dist=arborworks", "x=DataMast"}, "0.7.0", "ARBORWORKS"},
        {{"x=DataMast", "dist=arborworks"}, "0.7.0", "DATAMAST"},
        // The vendor patterns count in order, each on the key before the value.
        {{"arborworks.home=nimbora"}, "0.7.0", "NIMBORA"},
        // The four letters followed by an e, or by nothing, are no vendor.
        {{"build.by=takredo", "TAKRE=1", "takr=x", "y=TAKR"}, "0.7.0", "UNKNOWN"},
        {{}, "0.7.0", "UNKNOWN"},
        // Values far longer than a string column are read whole.
        {{"classpath=" + std::string(5000, 'x') + ":/lib/zevo-exec-0.12.0.jar:" + std::string(300, 'y') +
          "datamast"},
         "0.12.0",
         "DATAMAST"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.m_rows));
        m_server.WriteScript(EnvironmentScript(c.m_rows));
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        connection->Connect(Request());
        EXPECT_EQ(WString(connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), c.m_version);
        EXPECT_EQ(connection->GetSettings().m_zevoDistributionVendor, c.m_vendor);
    }
}

TEST_F(DravoConnectTest, TheVersionDecidesTheTypesAndTheConversions)
{
    struct Case
    {
        const char* m_version;
        korva_uint16 m_major;
        korva_uint16 m_minor;
        std::set<std::string> m_types;
        korva_uint32 m_mask;
        korva_uint32 m_decimal;
        korva_uint32 m_timestamp;
    };
    const std::set<std::string> all = {"BINARY", "DECIMAL", "TIMESTAMP"};
    // Each step has a row on both sides. 0.10.2 shows that the parts are compared as numbers,
    // since 10 comes after 8; 1.0.0 shows that the major version counts first, as its minor 0
    // alone would look older than 0.7. "snapshot" has no numbers and gets the assumed 0.7.
    const Case cases[] = {
        {"snapshot", 0, 7, {}, 29150, 0, 0},
        {"0.7.1", 0, 7, {}, 29150, 0, 0},
        {"0.8.0", 0, 8, {"BINARY", "TIMESTAMP"}, 162270, 0, 162270},
        {"0.10.2", 0, 10, {"BINARY", "TIMESTAMP"}, 162270, 0, 162270},
        {"0.11.0", 0, 11, all, 162270, 162270, 162270},
        {"0.12.0", 0, 12, all, 162270, 162270, 162270},
        {"1.0.0", 1, 0, all, 162270, 162270, 162270},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_version);
        m_server.WriteScript(std::string(R"({"version": ")") + c.m_version + "\"}");
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        connection->Connect(Request());
        EXPECT_EQ(connection->GetZevoMajorVersion(), c.m_major);
        EXPECT_EQ(connection->GetZevoMinorVersion(), c.m_minor);
        EXPECT_EQ(connection->GetSettings().m_zevoTypeNames, c.m_types);
        auto value = [&](Korva::DSI::DSIConnPropertyKey in_key)
        { return connection->GetProperty(in_key)->GetUInt32Value(); };
        // VARCHAR converts under every version listed, with a mask that follows the version;
        // DECIMAL, TIMESTAMP and VARBINARY answer 0 until the server has the type.
        EXPECT_EQ(value(Korva::DSI::DSI_CONVERT_VARCHAR), c.m_mask);
        EXPECT_EQ(value(Korva::DSI::DSI_CONVERT_DECIMAL), c.m_decimal);
        EXPECT_EQ(value(Korva::DSI::DSI_CONVERT_TIMESTAMP), c.m_timestamp);
        EXPECT_EQ(value(Korva::DSI::DSI_CONVERT_VARBINARY), c.m_timestamp);
    }
}

// Once the connection test has passed, any failure of "set -v" only costs the detection.
TEST_F(DravoConnectTest, ARefusedEnvironmentKeepsTheDefaultsAndTheConnection)
{
    // Two requests are made to fail, the statement and the fetch of its rows, each in two ways:
    // with an error status or by dropping the connection. The match on "set -v" leaves other
    // statements alone.
    for (
        const char* fault :
        // Every try fails, resent ones included.
        {R"({"method": "ExecuteStatement", "match": "set -v", "times": 99, "action": "status", "status_code": 3})",
         R"({"method": "ExecuteStatement", "match": "set -v", "times": 99, "action": "drop"})",
         R"({"method": "FetchResults", "times": 99, "action": "status", "status_code": 3})",
         R"({"method": "FetchResults", "times": 99, "action": "drop"})"})
    {
        SCOPED_TRACE(fault);
        // The script does name 0.12.0 and nimbora. Had the rows been read they would show, so
        // 0.7.0 and UNKNOWN below prove that the defaults stood.
        m_server.WriteScript(
            std::string(R"({"version": "0.12.0", "vendor_key": "dist=nimbora", "faults": [)") + fault + "]}");
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        connection->Connect(Request());
        EXPECT_TRUE(connection->IsConnected());
        EXPECT_EQ(WString(connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), "0.7.0");
        EXPECT_EQ(connection->GetSettings().m_zevoDistributionVendor, "UNKNOWN");
        EXPECT_EQ(connection->GetZevoMinorVersion(), 7);
    }
}

// The fetch thread reaches the end of a multi-block answer while the reader is still on its last
// block: the query must not run a second time (a "use" and "set -v" that nobody fetches or closes).
TEST_F(DravoConnectTest, ASlowReaderOfAMultiBlockEnvironmentRunsItOnce)
{
    // With two rows in a block these six make three blocks; the fifth and sixth rows are the last
    // one.
    const std::vector<std::string> rows = {"a=1", "b=2", "c=3", "d=4", "e=5", "f=6"};
    m_server.WriteScript(EnvironmentScript(rows));
    m_connection->Connect(Request({{"RowsFetchedPerBlock", "2"}}));
    // Connect has run a "set -v" of its own to detect the version. It must not be counted below,
    // nor its CloseOperation taken for the one awaited.
    m_server.ClearRecords();
    std::unique_ptr<DravoStatement> statement(static_cast<DravoStatement*>(m_connection->CreateStatement()));
    Korva::Dravo::DravoMetadataCache cache(*m_connection->GetClientFactory()->GetConnectionClient());
    Korva::Dravo::DravoSysEnvTable table(*statement, m_connection->GetSettings(), cache, "ZEVO",
                                         "ZEVO_SYSTEM", "ZEVO_SYSTEM");
    table.GetSelectColumns();
    auto endFetched = [&]
    {
        const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        return std::any_of(records.begin(), records.end(),
                           [](const ZevoTest::RecordedRequest& in_request)
                           { return in_request.m_method == "CloseOperation"; });
    };
    size_t read = 0;
    while (table.Move(Korva::DSI::DSI_DIR_NEXT, 0))
    {
        ++read;
        // On the first row of the last block the reader waits until the fetch thread has found the
        // end of the data and closed the operation.
        if (read == rows.size() - 1)
        {
            // The reader is on row 6 - 1 = 5, which opens the third block. The wait is bounded to
            // 1000 steps of 10 ms, about ten seconds, so that a fetch thread that does not get
            // there fails the test instead of hanging it.
            for (int i = 0; i < 1000 && !endFetched(); ++i)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ASSERT_TRUE(endFetched()) << "the fetch thread never reached the end of the data";
            // The close can be recorded before the client has its answer; the short sleep lets the
            // fetch thread go on from there, to where a second run would start.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The server's rows, then the driver's two.
    EXPECT_EQ(read, rows.size() + 2);
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const ZevoTest::RecordedRequest& in_request)
                            { return in_request.Statement() == "set -v"; }),
              1);
}

// The environment is read on a session of its own, which is closed however the reading ended: a
// reading stopped while a block was still coming leaves its transport out of step, so that close
// goes over a connection of its own, after Connect has returned. The shared session stays open.
TEST_F(DravoConnectTest, TheEnvironmentSessionIsClosedAfterReadingIt)
{
    // The session's id as recorded in the request. A request without a sessionHandle, such as
    // OpenSession, must not be passed in, so the loop below picks by statement or method first.
    auto session = [](const ZevoTest::RecordedRequest& in_request)
    { return std::string(in_request.Fields()["sessionHandle"]["sessionId"]["guid"].GetString()); };
    for (const char* script :
         {// Both found on the first rows: the reading stops before the end.
          R"({"env_rows": ["a=zevo-exec-0.12.0.jar", "b=nimbora", "c=d"]})",
          // Read to the end.
          R"({"version": "0.12.0"})",
          // Refused.
          R"({"faults": [{"method": "FetchResults", "times": 9, "action": "status", "status_code": 3}]})"})
    {
        SCOPED_TRACE(script);
        m_server.WriteScript(script);
        // The connection of the round before is gone by now and may have left records of its
        // closing, which belong to no session of this round.
        m_server.ClearRecords();
        std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
        // A schema that needs a "use" marks the shared session in the records; without it that
        // session would run no statement to know it by.
        connection->Connect(Request({{"Schema", "sales"}}));
        std::set<std::string> environment;
        std::set<std::string> shared;
        std::set<std::string> closed;
        // The close can come after Connect has returned, so the records are polled for up to ten
        // seconds. If none comes, closed stays empty and the last check of the round fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
        while (std::none_of(records.begin(), records.end(),
                            [](const ZevoTest::RecordedRequest& in_request)
                            { return in_request.m_method == "CloseSession"; }) &&
               std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            records = m_server.Records();
        }
        for (const ZevoTest::RecordedRequest& request : records)
        {
            if (request.Statement() == "set -v")
            {
                environment.insert(session(request));
            }
            else if (request.Statement() == "use `sales`")
            {
                shared.insert(session(request));
            }
            else if (request.m_method == "CloseSession")
            {
                closed.insert(session(request));
            }
        }
        // The shared session runs "use"; the environment's runs "set -v", which needs none.
        ASSERT_EQ(environment.size(), 1u);
        EXPECT_EQ(0u, shared.count(*environment.begin()));
        EXPECT_EQ(shared.size(), 1u);
        // Equal, not merely included: the shared session must not be among the closed ones while
        // connection still lives, which it does until the end of the round.
        EXPECT_EQ(closed, environment);
    }
}

// The HTTP mechanisms of the hosted service (AuthMech 5 without TLS, 6 with TLS and credentials)
// name their vendor themselves; the version still comes from the server.
class DravoHostedServiceConnectTest : public DravoConnectionFixture,
                                      public ::testing::WithParamInterface<const char*>
{
protected:
    // Made once for the suite and shared by both parameters, so the openssl command does not have
    // to run again for each test.
    static void SetUpTestSuite() { s_certificates = new ZevoTest::TestCertificates(); }

    static void TearDownTestSuite()
    {
        delete s_certificates;
        s_certificates = nullptr;
    }

    // GetParam gives a char pointer; without the std::string, == would compare addresses.
    bool IsTls() const { return std::string(GetParam()) == "6"; }

    // Called from the fixture's SetUp, so the parameter picks the server: plain HTTP at the root,
    // or HTTPS with a user and a password. HostedSettings names no path, which leaves the choice
    // of it to the driver.
    std::vector<std::string> ServerArguments() const override
    {
        if (!IsTls())
        {
            return {"--transport", "http", "--http-path", "/"};
        }
        return {"--transport", "http",
                "--http-path", "/zevo2",
                "--user",      "ann:pw",
                "--tls-cert",  s_certificates->Path("right.pem"),
                "--tls-key",   s_certificates->Path("right.key")};
    }

    void SetUp() override
    {
        // Has to be checked before the fixture's SetUp, which asks for the certificate paths when
        // it starts the server. A failed ASSERT returns from here without a server, and GoogleTest
        // then skips the test body but still runs TearDown, which copes with the empty pointers.
        ASSERT_TRUE(s_certificates->m_ok) << "the openssl command could not make the test certificates";
        DravoConnectionFixture::SetUp();
    }

    Settings HostedSettings() const
    {
        // AuthMech and Host replace the ones that Request puts in. The same list serves both
        // mechanisms; ann and pw match the --user given to the server for 6.
        return {{"AuthMech", GetParam()},
                {"Host", "localhost"},
                {"UID", "ann"},
                {"PWD", "pw"},
                {"TrustedCerts", s_certificates->Path("ca.pem")},
                {"AsyncExecPollInterval", "1"}};
    }

    // Static because SetUpTestSuite runs before a test object exists.
    static ZevoTest::TestCertificates* s_certificates;
};

ZevoTest::TestCertificates* DravoHostedServiceConnectTest::s_certificates = nullptr;

TEST_P(DravoHostedServiceConnectTest, TheVendorIsFixedAndTheVersionComesFromTheServer)
{
    // The row dist=nimbora gives the vendor NIMBORA under AuthMech 0, so ARBORWORKS below shows
    // that the mechanism decides. 0.11.2 is older than the 0.12 that asynchronous execution needs
    // there.
    m_server.WriteScript(R"({"env_rows": ["dist=nimbora", "a=/lib/zevo-exec-0.11.2.jar"]})");
    m_connection->Connect(Request(HostedSettings()));
    EXPECT_EQ(m_connection->GetSettings().m_zevoDistributionVendor, "ARBORWORKS");
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), "0.11.2");
    EXPECT_EQ(m_connection->GetProperty(Korva::DSI::DSI_CONVERT_DECIMAL)->GetUInt32Value(), 162270u);
    // The service runs statements asynchronously whatever the version, unless told not to.
    EXPECT_TRUE(m_connection->GetSettings().m_asyncExecEnabled);
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [](const ZevoTest::RecordedRequest& in_request)
                            { return in_request.Statement() == "set -v"; }));

    Settings synchronous = HostedSettings();
    synchronous.push_back({"ForceSynchronousExec", "1"});
    std::unique_ptr<Korva::Dravo::DravoConnection> connection(NewConnection());
    connection->Connect(Request(synchronous));
    EXPECT_FALSE(connection->GetSettings().m_asyncExecEnabled);
    EXPECT_EQ(connection->GetSettings().m_zevoDistributionVendor, "ARBORWORKS");
}

// Strings and not numbers, because the parameter goes unchanged into the AuthMech setting.
INSTANTIATE_TEST_SUITE_P(AuthMech, DravoHostedServiceConnectTest, ::testing::Values("5", "6"));
} // namespace ZEVO_UNITY_ID
