#include "DravoConnectionFixture.h"
#include "ZevoTestEnvironment.h"
#include "dsi/DSIConnPropertyKey.h"
#include "support/AttributeData.h"
#include "zevo/Core/DravoStatement.h"
#include "zevo/ZevoClient/DravoZevoClientFactory.h"

#include <gmock/gmock.h>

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

class DravoConnectTest : public DravoConnectionFixture
{
};

TEST_F(DravoConnectTest, ConnectionClientSendsOpenSessionUseAndCloseOperation)
{
    m_connection->Connect(Request());
    EXPECT_TRUE(m_connection->IsConnected());

    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    ASSERT_GE(records.size(), 3u);
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:use `default`", "CloseOperation"));
    EXPECT_TRUE(records[0].Fields()["configuration"].IsNull()) << "OpenSession carried a configuration";
    EXPECT_EQ(records[0].Fields()["client_protocol"].GetInt(), 0);
    const rapidjson::Value& use = records[1].Fields();
    ASSERT_TRUE(use["confOverlay"].IsObject());
    EXPECT_EQ(use["confOverlay"].MemberCount(), 0u);
    EXPECT_FALSE(use["runAsync"].GetBool());
}

TEST_F(DravoConnectTest, ServerSidePropertiesBecomeSetStatementsInNameOrder)
{
    m_connection->Connect(Request({{"SSP_zevo.b", "2"}, {"  ssp_Zevo.A", "1"}, {"SSP_", "ignored"}}));
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:set zevo.a=1", "CloseOperation",
                            "ExecuteStatement:set zevo.b=2", "CloseOperation",
                            "ExecuteStatement:use `default`", "CloseOperation"));
    EXPECT_TRUE(m_server.Records()[0].Fields()["configuration"].IsNull());
}

TEST_F(DravoConnectTest, ServerSidePropertiesAndDelegationGoIntoTheSessionConfiguration)
{
    m_connection->Connect(
        Request({{"ApplySSPWithQueries", "0"}, {"SSP_zevo.a", "1"}, {"DelegationUID", "bob"}}));
    EXPECT_THAT(FirstConnectionSummary(),
                ElementsAre("OpenSession", "ExecuteStatement:use `default`", "CloseOperation"));
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    const rapidjson::Value& configuration = records[0].Fields()["configuration"];
    ASSERT_TRUE(configuration.IsObject());
    EXPECT_EQ(configuration.MemberCount(), 2u);
    EXPECT_STREQ(configuration["zevo.a"].GetString(), "1");
    EXPECT_STREQ(configuration["zevo.server2.proxy.user"].GetString(), "bob");
}

TEST_F(DravoConnectTest, EmptyConfigurationIsSentWhenPropertiesGoThere)
{
    m_connection->Connect(Request({{"ApplySSPWithQueries", "0"}}));
    const std::vector<ZevoTest::RecordedRequest> records = m_server.Records();
    const rapidjson::Value& configuration = records[0].Fields()["configuration"];
    ASSERT_TRUE(configuration.IsObject());
    EXPECT_EQ(configuration.MemberCount(), 0u);
}

TEST_F(DravoConnectTest, MissingOrInvalidRequiredSettingsNameTheCanonicalKey)
{
    struct Case
    {
        std::string m_key;
        std::string m_value;
        std::string m_named;
    };
    const Case cases[] = {
        {"Host", "", "Host"}, {"Port", "", "Port"}, {"Port", "70000", "Port"}, {"Port", "abc", "Port"}};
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
            request[korva_wstring(c.m_key)] = Korva::Support::Variant(korva_wstring(c.m_value));
        }
        std::unique_ptr<Korva::Support::ErrorException> error =
            ErrorOf([&] { connection->Connect(request); });
        ASSERT_TRUE(error) << c.m_key << "=" << c.m_value;
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DSIReqSettingNotFound");
        ASSERT_EQ(error->GetMessageParams().size(), 1u);
        EXPECT_EQ(error->GetMessageParams()[0].GetAsUTF8(), c.m_named);
        EXPECT_FALSE(connection->IsConnected());
    }
    EXPECT_TRUE(m_server.Records().empty());
}

TEST_F(DravoConnectTest, DeadPortFailsWithTheServerError)
{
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
        EXPECT_EQ(error->GetStateKey(), Korva::Support::DIAG_HY000);
        EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoZevoError");
        EXPECT_THAT(MessageText(*error), ::testing::HasSubstr("Error while talking to the Zevo server: "));
        EXPECT_FALSE(connection->IsConnected());
    }
}

TEST_F(DravoConnectTest, EnvironmentSchemaStillOpensTransportAndSession)
{
    m_connection->Connect(Request({{"Schema", "ZEVO_system"}}));
    EXPECT_THAT(FirstConnectionSummary(), ElementsAre("OpenSession"));
}

TEST_F(DravoConnectTest, SchemaIsLowerCasedAndItsBackquotesDoubled)
{
    std::unique_ptr<Korva::Support::ErrorException> error = ErrorOf(
        [&] {
            m_connection->Connect(Request({{"Schema", "Odd`Name"}}));
        });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessageKeyOrText().GetAsUTF8(), "DravoTCLIServiceClientStatusError");
    EXPECT_THAT(FirstConnectionSummary(), ElementsAre("OpenSession", "ExecuteStatement:use `odd``name`",
                                                      "OpenSession", "ExecuteStatement:use `odd``name`"));
    EXPECT_THAT(MessageText(*error), ::testing::HasSubstr("Database does not exist: odd`name"));
}

TEST_F(DravoConnectTest, PropertiesAnswerZevoAndTheDetectedVersion)
{
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_NAME)), "Zevo");
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), "0.7.0");
    m_server.WriteScript(R"({"version": "0.12.0", "vendor_key": "zevo.vendor=ArborWorks 2.1"})");
    m_connection->Connect(Request());
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_NAME)), "Zevo");
    EXPECT_EQ(WString(m_connection->GetProperty(Korva::DSI::DSI_DBMS_VER)), "0.12.0");
    EXPECT_EQ(m_connection->GetZevoMinorVersion(), 12);
    EXPECT_EQ(m_connection->GetSettings().m_zevoDistributionVendor, "ARBORWORKS");
    EXPECT_EQ(m_connection->GetSettings().m_zevoTypeNames.count("DECIMAL"), 1u);
    EXPECT_EQ(m_connection->GetProperty(Korva::DSI::DSI_CONVERT_TIMESTAMP)->GetUInt32Value(), 162270u);
    EXPECT_EQ(m_connection->GetSettings().m_connectionTestTimeout, 0);
}

TEST_F(DravoConnectTest, VendorWordFollowedByEIsNoVendor)
{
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
    EXPECT_EQ(FirstConnectionSummary().back(), "CloseSession");
}

TEST_F(DravoConnectTest, CatalogIsOnlyZevo)
{
    EXPECT_TRUE(m_connection->IsValidCatalog(korva_wstring("zevo")));
    EXPECT_TRUE(m_connection->IsValidCatalog(korva_wstring("ZEVO")));
    EXPECT_FALSE(m_connection->IsValidCatalog(korva_wstring("")));
}
