// docs/connection-keys.md is the users' reference of the connection keys: every key the driver
// defines is in it with its aliases, every key in it is one the driver reads, each default it gives
// is what the driver uses when the key is absent, and the odbc.ini template agrees with it.
#include "ZevoTestEnvironment.h"
#include "dsi/DSIDriverFactory.h"
#include "dsi/DSIDriverSingleton.h"
#include "dsi/IDriver.h"
#include "dsi/IEnvironment.h"
#include "support/ConfigurationReader.h"
#include "zevo/Core/DravoConnection.h"
#include "zevo/Core/DravoSettings.h"
#include "zevo/Utils/DravoUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoConnection;
using Korva::Dravo::DravoSettings;
using Korva::DSI::DSIConnSettingRequestMap;
using Korva::Support::korva_wstring;
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string ReadFile(const std::string& in_path)
{
    std::ifstream in(in_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One row of a key table: the key, its default as written, the whole row.
struct DocRow
{
    std::string m_default;
    std::string m_row;
};

// The rows of the key tables, up to the driver manager's keys (the driver-wide [Driver] table
// after them holds no connection keys).
std::map<std::string, DocRow> DocumentedKeys()
{
    const std::string text = ReadFile(std::string(ZEVO_SOURCE_DIR) + "/docs/connection-keys.md");
    const std::string keys = text.substr(0, text.find("## Driver manager keys"));
    std::map<std::string, DocRow> rows;
    static const std::regex ROW(R"(^\| `([^`]+)` \| [^|]+ \| ([^|]+) \|.*$)");
    std::istringstream lines(keys);
    std::string line;
    while (std::getline(lines, line))
    {
        std::smatch match;
        if (std::regex_match(line, match, ROW))
        {
            rows[match[1]] = DocRow{match[2], line};
        }
    }
    return rows;
}

// A default written as one literal value in backquotes; empty for "(required)", "(none)" and
// defaults that depend on other keys.
std::string LiteralDefault(const std::string& in_written)
{
    static const std::regex LITERAL(R"(^\s*`([^`]*)`\s*$)");
    std::smatch match;
    return std::regex_match(in_written, match, LITERAL) ? std::string(match[1]) : std::string();
}

// The key names the driver defines.
std::set<std::string> DriverKeys()
{
    const std::string header = ReadFile(std::string(ZEVO_SOURCE_DIR) + "/zevo/Core/DravoSettings.h");
    static const std::regex KEY(R"re(constexpr const char\* DRAVO_\w+_KEY = "([^"]+)")re");
    std::set<std::string> keys;
    for (std::sregex_iterator it(header.begin(), header.end(), KEY), end; it != end; ++it)
    {
        keys.insert((*it)[1]);
    }
    return keys;
}

// Every setting but the session's random identifier and what is made from it.
auto Comparable(const DravoSettings& s)
{
    return std::make_tuple(
        s.m_serverSideProperties, s.m_zevoTypeNames, s.m_host, s.m_schema, s.m_zevoDistributionVendor,
        s.m_krbRealm, s.m_krbServiceName, s.m_uid, s.m_pwd, s.m_delegationUid, s.m_basicCredentials,
        s.m_krbHostFqdn, s.m_trustedCerts, s.m_httpPath, s.m_hdfsTempTableDir, s.m_encodedHdfsTempTableDir,
        s.m_hdfsUser, s.m_tableRowTerminator, s.m_tableFieldDelimiter, s.m_webHdfsHost,
        s.m_defaultStringColumnLength, s.m_binaryColumnLength, s.m_rowsFetchedPerBlock,
        s.m_connectionTestTimeout, s.m_tSaslTransportBufSize, s.m_decimalColumnScale, s.m_sysTblRowLimit,
        s.m_asyncExecPollInterval, s.m_tempTableTtl, s.m_zevoServerType, s.m_webHdfsPort, s.m_port,
        s.m_fastSqlPrepare, s.m_useNativeQuery, s.m_fixUnquotedDefaultSchemaName, s.m_applySspWithQueries,
        s.m_caIssuedCertNamesMismatch, s.m_allowSelfSignedServerCert, s.m_tempTablesEnabled,
        s.m_asyncExecEnabled, s.m_driverConfigTakePrecedence, s.m_authMech);
}

class ConnectionKeysDocTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        korva_uint32 id = 0;
        m_driver.reset(Korva::DSI::DSIDriverFactory(id));
        Korva::DSI::DSIDriverSingleton::SetInstance(m_driver.get(), id);
        m_environment.reset(m_driver->CreateEnvironment());
    }

    void TearDown() override
    {
        m_environment.reset();
        Korva::DSI::DSIDriverSingleton::SetInstance(nullptr);
        m_driver.reset();
    }

    // The settings a new connection reads from the entries (the first of a repeated key wins).
    decltype(Comparable(DravoSettings())) Read(const Entries& in_entries)
    {
        std::unique_ptr<DravoConnection> connection(
            static_cast<DravoConnection*>(m_environment->CreateConnection()));
        DSIConnSettingRequestMap map;
        for (const auto& entry : in_entries)
        {
            map.emplace(korva_wstring(entry.first), Korva::Support::Variant(korva_wstring(entry.second)));
        }
        connection->ReadSettings(map);
        return Comparable(connection->GetSettings());
    }

    std::unique_ptr<Korva::DSI::IDriver> m_driver;
    std::unique_ptr<Korva::DSI::IEnvironment> m_environment;
};

TEST_F(ConnectionKeysDocTest, EveryKeyOfTheDriverIsDocumentedWithItsAliases)
{
    const std::map<std::string, DocRow> documented = DocumentedKeys();
    ASSERT_GT(documented.size(), 30u);
    const std::set<std::string> driverKeys = DriverKeys();
    ASSERT_GT(driverKeys.size(), 30u);

    // Aliases are documented in the row of the key they stand for.
    std::set<std::string> aliases;
    for (const auto& row : documented)
    {
        const std::vector<std::string>* keyAliases = Korva::Dravo::GetConnectionKeyAliases(row.first);
        for (const std::string& alias : (keyAliases != nullptr) ? *keyAliases : std::vector<std::string>())
        {
            EXPECT_NE(std::string::npos, row.second.m_row.find("`" + alias + "`"))
                << "alias " << alias << " of " << row.first;
            aliases.insert(alias);
        }
    }
    for (const std::string& key : driverKeys)
    {
        EXPECT_TRUE(documented.count(key) != 0 || aliases.count(key) != 0) << key << " is not documented";
    }
    for (const auto& row : documented)
    {
        if (row.first != std::string(Korva::Dravo::SSP_PREFIX) + "<name>")
        {
            EXPECT_EQ(1u, driverKeys.count(row.first))
                << row.first << " is documented but not a key of the driver";
        }
    }
}

// Giving a key its documented default changes no setting, in each setting's context (the TLS keys
// are read for AuthMech 4, the placeholder word for AuthMech 2).
TEST_F(ConnectionKeysDocTest, DocumentedDefaultsAreTheDriversDefaults)
{
    const std::vector<Entries> contexts = {
        {{"Host", "h"}, {"Port", "1"}},
        {{"Host", "h"},
         {"Port", "1"},
         {"ZevoServerType", "2"},
         {"AuthMech", "4"},
         {"UID", "u"},
         {"PWD", "p"}},
        {{"Host", "h"}, {"Port", "1"}, {"ZevoServerType", "2"}, {"AuthMech", "2"}},
    };
    // Keys the test program's own driver-wide file sets: absent from a connection, they take the
    // file's value, not the driver's default.
    const Korva::Support::ConfigurationMap& fileKeys = Korva::Dravo::DravoUtils::GetDriverConfigurations();
    int checked = 0;
    for (const auto& row : DocumentedKeys())
    {
        const std::string value = LiteralDefault(row.second.m_default);
        if (value.empty() || fileKeys.count(korva_wstring(row.first)) != 0)
        {
            continue;
        }
        ++checked;
        for (const Entries& context : contexts)
        {
            Entries given = context;
            given.emplace_back(row.first, value);
            EXPECT_EQ(Read(context), Read(given)) << row.first << "=" << value << " is not the default";
        }
    }
    EXPECT_GT(checked, 20);
}

// The odbc.ini template lists documented keys only, and its commented defaults are the documented ones.
TEST_F(ConnectionKeysDocTest, TheOdbcIniTemplateAgreesWithTheDocument)
{
    const std::map<std::string, DocRow> documented = DocumentedKeys();
    const std::set<std::string> managerKeys = {"Driver", "Description"};
    std::istringstream lines(ReadFile(std::string(ZEVO_SOURCE_DIR) + "/resources/config/odbc.ini"));
    static const std::regex SETTING(R"(^(#\s*)?(\w+)=(\S*)$)");
    std::string line;
    int settings = 0;
    while (std::getline(lines, line))
    {
        std::smatch match;
        if (!std::regex_match(line, match, SETTING) || managerKeys.count(match[2]) != 0)
        {
            continue;
        }
        ++settings;
        const std::string key = match[2];
        const auto row = documented.find(key);
        ASSERT_NE(documented.end(), row) << key << " of the template is not documented";
        const std::string value = match[3];
        const std::string documentedDefault = LiteralDefault(row->second.m_default);
        if (match[1].matched && !value.empty() && !documentedDefault.empty())
        {
            EXPECT_EQ(documentedDefault, value) << key;
        }
    }
    EXPECT_GT(settings, 30);
}
} // namespace ZEVO_UNITY_ID
