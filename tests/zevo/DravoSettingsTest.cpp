/*
 * Checks how a connection turns request keys, their aliases and a configuration layer into
 * DravoSettings, and what it then negotiates and logs. The fixture builds a driver, an environment
 * and a connection, and tears them down in reverse. Most tests pass key and value pairs through
 * Read, which calls ReadSettings, and compare the resulting fields. The negotiation and password
 * tests call UpdateConnectionSettings and look at the response map or the log text. Settings can
 * carry over between reads on one connection, so tests that run through independent cases with
 * Read create a new connection for each.
 */
#include "CapturingLogger.h"
#include "ZevoTestEnvironment.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "dsi/Handles/IEnvironment.h"
#include "support/ConnectionSetting.h"
#include "support/ErrorException.h"
#include "tests/support/RecordingWarningListener.h"
#include "zevo/Core/DravoConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoAuthMech;
using Korva::Dravo::DravoConnection;
using Korva::Dravo::DravoServerType;
using Korva::Dravo::DravoSettings;
using Korva::DSI::DSIConnSettingRequestMap;
using Korva::DSI::DSIConnSettingResponseMap;
using Korva::Support::korva_wstring;

// Owns the object chain the tests use. References returned by Read point into the current
// m_connection, so they must not be used after that pointer is reset.
class DravoSettingsTest : public ::testing::Test
{
protected:
    // The order matters: the driver is registered as the singleton before the environment and the
    // connection are created from it. The connection comes back as a more general type and the
    // static_cast is unchecked, so the factory must yield a driver whose connections are
    // DravoConnection objects.
    void SetUp() override
    {
        korva_uint32 id = 0;
        m_driver.reset(Korva::DSI::DSIDriverFactory(id));
        Korva::DSI::DSIDriverSingleton::SetInstance(m_driver.get(), id);
        m_environment.reset(m_driver->CreateEnvironment());
        m_connection.reset(static_cast<DravoConnection*>(m_environment->CreateConnection()));
        m_connection->RegisterWarningListener(&m_listener);
    }

    // Releases the objects in reverse order of creation. The singleton was given a raw pointer, so
    // it is cleared before the driver is destroyed and never points at a dead object.
    void TearDown() override
    {
        m_connection.reset();
        m_environment.reset();
        Korva::DSI::DSIDriverSingleton::SetInstance(nullptr);
        m_driver.reset();
    }

    // Wraps each value as a string Variant, so numbers and flags reach the connection as text, for
    // example "50" or "abc", and the connection has to parse them.
    static DSIConnSettingRequestMap Map(const std::vector<std::pair<std::string, std::string>>& in_entries)
    {
        DSIConnSettingRequestMap map;
        for (const auto& entry : in_entries)
        {
            map.emplace(korva_wstring(entry.first), Korva::Support::Variant(korva_wstring(entry.second)));
        }
        return map;
    }

    // Puts a Host and a Port in front of the caller's entries, since negotiation reports both as
    // required when they are absent. The result is a reference to the connection's own settings,
    // not a copy, so a later Read on the same connection may change what an earlier reference
    // shows.
    const DravoSettings& Read(const std::vector<std::pair<std::string, std::string>>& in_entries)
    {
        std::vector<std::pair<std::string, std::string>> entries = {{"Host", "h"}, {"Port", "1"}};
        entries.insert(entries.end(), in_entries.begin(), in_entries.end());
        m_connection->ReadSettings(Map(entries));
        return m_connection->GetSettings();
    }

    // Declared first and therefore destroyed last: the connection holds a registration of this
    // listener, so the listener has to outlive it.
    RecordingWarningListener m_listener;
    std::unique_ptr<Korva::DSI::IDriver> m_driver;
    std::unique_ptr<Korva::DSI::IEnvironment> m_environment;
    std::unique_ptr<DravoConnection> m_connection;
};

// Bad values raise no error here. A scale of 50, a length of 0, a flag of "2", a server type of
// "3" and the text "abc" all leave the default in place. The flag case shows that a nonzero number
// other than 1 does not count as true.
TEST_F(DravoSettingsTest, ValuesOutOfRangeOrUnparsableKeepTheDefaults)
{
    const DravoSettings& s = Read({{"Schema", "Sales"},
                                   {"DecimalColumnScale", "50"},
                                   {"BinaryColumnLength", "0"},
                                   {"FastSQLPrepare", "2"},
                                   {"ZevoServerType", "3"},
                                   {"ConnectionTestTimeout", "abc"}});
    // The schema is a valid value, but it is stored in lower case.
    EXPECT_EQ(s.m_schema, "sales");
    EXPECT_EQ(s.m_decimalColumnScale, 38);
    EXPECT_EQ(s.m_binaryColumnLength, 32767);
    EXPECT_FALSE(s.m_fastSqlPrepare);
    EXPECT_EQ(s.m_zevoServerType, DravoServerType::ZEVO_SERVER_1);
    EXPECT_EQ(s.m_connectionTestTimeout, 30);
    // The request names none of the next three settings, so these are the values a plain connect
    // gets, including a 32-character session id.
    EXPECT_EQ(s.m_authMech, DravoAuthMech::NO_AUTHENTICATION);
    EXPECT_EQ(s.m_sessionId.size(), 32u);
    EXPECT_TRUE(s.m_tempTablesEnabled);
}

TEST_F(DravoSettingsTest, ConnectionStringWinsOverTheLayerFileUnlessTheFileTakesPrecedence)
{
    // The request has no RowsFetchedPerBlock, so 777 comes from the layer file. The three reads
    // share one connection: the second replaces 777 with 555, and the third gets 777 again
    // although the request still says 555.
    EXPECT_EQ(Read({}).m_rowsFetchedPerBlock, 777);
    EXPECT_EQ(Read({{"RowsFetchedPerBlock", "555"}}).m_rowsFetchedPerBlock, 555);
    EXPECT_EQ(
        Read({{"RowsFetchedPerBlock", "555"}, {"DriverConfigTakePrecedence", "1"}}).m_rowsFetchedPerBlock,
        777);
}

TEST_F(DravoSettingsTest, AliasesFillKeysTheRequestLacks)
{
    const DravoSettings& s = Read(
        {{"ZevoServerType", "2"}, {"ZS2AuthMech", "1"}, {"KrbHostFQDN", "kdc"}, {"KrbServiceName", "zevo"}});
    EXPECT_EQ(s.m_authMech, DravoAuthMech::KERBEROS);
    // No realm is in the request under either name, so this value comes from outside it.
    EXPECT_EQ(s.m_krbRealm, "FILEREALM");
}

TEST_F(DravoSettingsTest, EveryAliasKeySetsItsSetting)
{
    struct Case
    {
        const char* m_alias;
        // A pointer to member lets one loop check a different string field for each alias.
        std::string DravoSettings::*m_field;
        // The other keys the alias's mechanism needs.
        std::vector<std::pair<std::string, std::string>> m_others;
    };
    const std::vector<std::pair<std::string, std::string>> kerberos = {
        {"AuthMech", "1"}, {"KrbHostFQDN", "kdc"}, {"KrbServiceName", "zevo"}};
    // Each row leaves out the main key its alias stands for, so the expected value can only have
    // arrived through the alias. For example, the "Password" row gives UID but no PWD.
    const Case cases[] = {
        {"ZS2KrbServiceName", &DravoSettings::m_krbServiceName, {{"AuthMech", "1"}, {"KrbHostFQDN", "kdc"}}},
        {"ZS2KrbRealm", &DravoSettings::m_krbRealm, kerberos},
        {"ZS2HostFQDN", &DravoSettings::m_krbHostFqdn, {{"AuthMech", "1"}, {"KrbServiceName", "zevo"}}},
        {"User ID", &DravoSettings::m_uid, {{"AuthMech", "3"}, {"PWD", "p"}}},
        {"UserName", &DravoSettings::m_uid, {{"AuthMech", "3"}, {"PWD", "p"}}},
        {"Password", &DravoSettings::m_pwd, {{"AuthMech", "3"}, {"UID", "u"}}},
    };
    for (const Case& c : cases)
    {
        // Starts each case without settings left by the previous one. The new connection is
        // created before reset destroys the old one, so both exist for a moment.
        m_connection.reset(static_cast<DravoConnection*>(m_environment->CreateConnection()));
        std::vector<std::pair<std::string, std::string>> entries = {{"ZevoServerType", "2"},
                                                                    {c.m_alias, "aliasvalue"}};
        entries.insert(entries.end(), c.m_others.begin(), c.m_others.end());
        const DravoSettings& s = Read(entries);
        EXPECT_EQ(s.*c.m_field, "aliasvalue") << c.m_alias;
    }
    m_connection.reset(static_cast<DravoConnection*>(m_environment->CreateConnection()));
    // Checked apart from the table because m_authMech is an enum, while the table's member
    // pointers take string fields only.
    EXPECT_EQ(Read({{"ZevoServerType", "2"}, {"ZS2AuthMech", "7"}}).m_authMech, DravoAuthMech::HTTP);
}

TEST_F(DravoSettingsTest, PlaceholderWordOfUserNameAuthenticationIsASetting)
{
    const DravoSettings& s = Read({{"ZevoServerType", "2"}, {"AuthMech", "2"}});
    // With neither UID nor PWD given, the placeholder fills both.
    EXPECT_EQ(s.m_uid, "anonymous");
    EXPECT_EQ(s.m_pwd, "anonymous");
    // This destroys the settings that s refers to, so the checks on s have to come before it.
    m_connection.reset(static_cast<DravoConnection*>(m_environment->CreateConnection()));
    const DravoSettings& t =
        Read({{"ZevoServerType", "2"}, {"AuthMech", "2"}, {"UID", "ann"}, {"PlainAuthPlaceholder", "guest"}});
    // A given UID is kept, and the placeholder "guest" goes only into the password.
    EXPECT_EQ(t.m_uid, "ann");
    EXPECT_EQ(t.m_pwd, "guest");
}

TEST_F(DravoSettingsTest, HttpsKeepsTemporaryTablesOffAndBuildsBasicCredentials)
{
    const DravoSettings& s = Read({{"ZevoServerType", "2"},
                                   {"AuthMech", "6"},
                                   {"User ID", "ann"},
                                   {"Password", "s3cret"},
                                   {"HTTPPath", "cli"}});
    EXPECT_FALSE(s.m_tempTablesEnabled);
    // Base64 of "ann:s3cret", the user and password joined by a colon. Both were given under their
    // aliases, so aliases are resolved before the credentials are built.
    EXPECT_EQ(s.m_basicCredentials, "YW3sTyCdH1JqxU==");
    EXPECT_EQ(s.m_httpPath, "/zevo2/cli");
    // Compares just the last 11 characters, the length of "cacerts.pem", because the directory
    // depends on the installation. A path shorter than that would make substr throw and fail the
    // test.
    EXPECT_EQ(s.m_trustedCerts.substr(s.m_trustedCerts.size() - 11), "cacerts.pem");
}

TEST_F(DravoSettingsTest, HttpPathJoinsThePrefixWithOneSlash)
{
    struct Case
    {
        const char* m_authMech;
        const char* m_path;
        const char* m_expected;
    };
    // Mechanisms 5 and 7 have an empty prefix and 8 has "/zevo2". A leading slash is added only
    // when missing, so "cli" and "/cli" both give "/zevo2/cli". A trailing slash in the input
    // stays, but an empty path adds none after the prefix.
    const Case cases[] = {
        {"7", "", "/"},
        {"7", "cli", "/cli"},
        {"7", "/cli", "/cli"},
        {"7", "/", "/"},
        {"8", "", "/zevo2"},
        {"8", "cli", "/zevo2/cli"},
        {"8", "/cli", "/zevo2/cli"},
        {"8", "cli/", "/zevo2/cli/"},
        {"5", "a/b", "/a/b"},
    };
    for (const Case& c : cases)
    {
        m_connection.reset(static_cast<DravoConnection*>(m_environment->CreateConnection()));
        const DravoSettings& s = Read({{"ZevoServerType", "2"},
                                       {"AuthMech", c.m_authMech},
                                       {"UID", "u"},
                                       {"PWD", "p"},
                                       {"HTTPPath", c.m_path}});
        EXPECT_EQ(s.m_httpPath, c.m_expected)
            << "AuthMech " << c.m_authMech << ", HTTPPath \"" << c.m_path << "\"";
    }
}

TEST_F(DravoSettingsTest, AuthMechSurvivesIntoAZevoServer1ConnectAndIsRefused)
{
    // The connection is deliberately not recreated between the two reads. The second request names
    // no AuthMech, so the 4 reported in the error must be left from this first read.
    Read({{"ZevoServerType", "2"}, {"AuthMech", "4"}, {"UID", "u"}, {"PWD", "p"}});
    try
    {
        Read({{"ZevoServerType", "1"}, {"UID", "u"}, {"PWD", "p"}});
        ADD_FAILURE() << "no error";
    }
    catch (const Korva::Support::ErrorException& e)
    {
        EXPECT_EQ(e.GetMessageKeyOrText().GetAsUTF8(), "InvalidZS1AuthMechError");
        EXPECT_EQ(e.GetStateKey(), Korva::Support::DIAG_08001);
        // A fatal check, because the next lines index both parameters.
        ASSERT_EQ(e.GetMessageParams().size(), 2u);
        EXPECT_EQ(e.GetMessageParams()[0].GetAsUTF8(), "4");
        EXPECT_EQ(e.GetMessageParams()[1].GetAsUTF8(), "User Name and Password (SSL)");
    }
}

TEST_F(DravoSettingsTest, NegotiationAsksForWhatTheMechanismNeeds)
{
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> m_request;
        // Listed in the order the response map iterates, because the comparison below is between
        // ordered vectors: PWD comes before UID.
        std::vector<std::string> m_required;
    };
    const Case cases[] = {
        {{}, {"Host", "Port"}},
        {{{"Host", "h"}, {"Port", "1"}, {"ZevoServerType", "2"}, {"AuthMech", "3"}}, {"PWD", "UID"}},
        // A password given only under its alias is given, with every mechanism that takes one.
        {{{"Host", "h"}, {"Port", "1"}, {"ZevoServerType", "2"}, {"AuthMech", "3"}, {"Password", "p"}},
         {"UID"}},
        {{{"Host", "h"}, {"Port", "1"}, {"ZevoServerType", "2"}, {"AuthMech", "4"}, {"Password", "p"}},
         {"UID"}},
        {{{"Host", "h"},
          {"Port", "1"},
          {"ZevoServerType", "2"},
          {"AuthMech", "6"},
          {"Password", "p"},
          {"UID", "u"}},
         {}},
        {{{"Host", "h"}, {"Port", "1"}, {"ZevoServerType", "2"}, {"AuthMech", "1"}},
         {"KrbHostFQDN", "KrbServiceName"}},
    };
    for (const Case& c : cases)
    {
        DSIConnSettingResponseMap response;
        m_connection->UpdateConnectionSettings(Map(c.m_request), response);
        std::vector<std::string> required;
        for (const auto& entry : response)
        {
            if (entry.second->GetStatus() == Korva::Support::SETTING_REQUIRED)
            {
                required.push_back(entry.first.GetAsUTF8());
            }
            // The response map holds raw pointers that the caller must delete. The status is read
            // first, and the key stays valid because it belongs to the map.
            delete entry.second;
        }
        EXPECT_EQ(required, c.m_required);
    }
}

TEST_F(DravoSettingsTest, PasswordsNeverReachTheLog)
{
    DSIConnSettingResponseMap response;
    m_connection->UpdateConnectionSettings(Map({{"PWD", "pw-one-9f3"},
                                                {"Password", "pw-two-7c1"},
                                                {"PlainAuthPlaceholder", "pw-three-2b8"},
                                                {"UID", "u"}}),
                                           response);
    for (const auto& entry : response)
    {
        delete entry.second;
    }
    // Destroying the connection first means that anything it logs on the way out is searched as
    // well.
    m_connection.reset();
    const std::string log = ZevoTest::AllLogText();
    // These two checks prove that the request was logged and masked. Without them an empty log
    // would pass the search for secrets below.
    EXPECT_THAT(log, ::testing::HasSubstr("DSIConnSettingRequestMap"));
    EXPECT_THAT(log, ::testing::HasSubstr("PWD=****"));
    for (const char* secret : {"pw-one-9f3", "pw-two-7c1", "pw-three-2b8"})
    {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}
// The connection log's lines of the settings: Host, Port, then the server's vendor and version;
// the lines of the mechanism's keys only; no secret, whatever the mechanism.
TEST_F(DravoSettingsTest, TheSettingsLogShowsTheMechanismsKeysAndNoSecret)
{
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> m_request;
        std::vector<std::string> m_shown;
        std::vector<std::string> m_hidden;
    };
    // Added to every case, so masking is tested even with mechanisms that use no password. PWD
    // also serves the rows whose mechanism needs one. The key "SSP_fs.key" is expected in the log
    // without its "SSP_" prefix, as "fs.key=****".
    const std::vector<std::pair<std::string, std::string>> secrets = {
        {"PWD", "pw-one-4d2"}, {"DelegationUID", "pw-two-8e1"}, {"SSP_fs.key", "pw-three-5a7"}};
    // Hidden lines can belong to keys the request does set: mechanism 8 is given an HTTPPath, yet
    // no "HTTP path:" line may appear. A timeout of 0 prints as "No Timeout", not "0 seconds".
    const Case cases[] = {
        {{{"AuthMech", "0"}},
         {"Authentication Mechanism: No Authentication", "Connection Test Timeout: 30 seconds",
          "Delegation UID: ****", "   fs.key=****"},
         {"User name:", "HTTP path:", "Trusted certs:", "Realm:"}},
        {{{"AuthMech", "1"}, {"KrbHostFQDN", "kdc"}, {"KrbServiceName", "zevo"}, {"KrbRealm", "R"}},
         {"Realm: R", "Host FQDN: kdc", "Service name: zevo"},
         {"User name:", "HTTP path:"}},
        {{{"AuthMech", "3"}, {"UID", "ann"}}, {"User name: ann"}, {"HTTP path:", "Trusted certs:"}},
        {{{"AuthMech", "5"}, {"HTTPPath", "cli"}}, {"HTTP path: /cli"}, {"User name:", "Trusted certs:"}},
        {{{"AuthMech", "8"}, {"UID", "ann"}, {"TrustedCerts", "/ca.pem"}, {"HTTPPath", "cli"}},
         {"User name: ann", "Trusted certs: /ca.pem", "WebHDFS Host: "},
         {"HTTP path:"}},
        {{{"AuthMech", "0"}, {"ConnectionTestTimeout", "0"}, {"FastSQLPrepare", "1"}},
         {"Connection Test Timeout: No Timeout", "Fast SQLPrepare: enabled", "Native Query: disabled"},
         {}},
    };
    for (const Case& c : cases)
    {
        m_connection.reset(static_cast<DravoConnection*>(m_environment->CreateConnection()));
        std::vector<std::pair<std::string, std::string>> request = {{"ZevoServerType", "2"}};
        request.insert(request.end(), secrets.begin(), secrets.end());
        request.insert(request.end(), c.m_request.begin(), c.m_request.end());
        CapturingLogger log;
        Korva::Dravo::LogConnectionKeys(Read(request), "3.1.0", log);
        std::vector<std::string> lines;
        for (const CapturingLogger::Line& line : log.m_lines)
        {
            lines.push_back(line.m_text);
        }
        const std::string context = ::testing::PrintToString(c.m_request);
        // Guards the range begin() to begin() + 5 below, which would run past the end of a shorter
        // vector.
        ASSERT_GE(lines.size(), 5u) << context;
        EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 5),
                    ::testing::ElementsAre("Host: h", "Port: 1", "Zevo vendor: UNKNOWN",
                                           "Zevo version: 3.1.0", "Schema: default"))
            << context;
        for (const std::string& shown : c.m_shown)
        {
            EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith(shown))) << context;
        }
        for (const std::string& hidden : c.m_hidden)
        {
            EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::StartsWith(hidden)))) << context;
        }
        for (const auto& secret : secrets)
        {
            // Looks for the secret anywhere in a line, whereas the shown and hidden checks above
            // match line beginnings only.
            for (const std::string& line : lines)
            {
                EXPECT_EQ(line.find(secret.second), std::string::npos) << line;
            }
        }
    }
}
} // namespace ZEVO_UNITY_ID
