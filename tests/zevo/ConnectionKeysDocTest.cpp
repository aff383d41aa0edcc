// docs/connection-keys.md is the users' reference of the connection keys: every row of the driver's
// key table is in it with its aliases, type and default, every key in it has a row, each default it
// gives is what the driver uses when the key is absent, and the odbc.ini template agrees with it.
#include "ZevoTestEnvironment.h"
#include "dsi/Diagnostics/DSILog.h"
#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/Handles/DSIDriverFactory.h"
#include "dsi/Handles/IEnvironment.h"
#include "support/ConfigurationReader.h"
#include "zevo/Core/DravoConnection.h"
#include "zevo/Settings/DravoAuthMech.h"
#include "zevo/Settings/DravoSettings.h"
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
#include <type_traits>
#include <variant>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoConnection;
using Korva::Dravo::DravoConnectionKey;
using Korva::Dravo::DravoKeyType;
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

// One row of a key table: the key, its type and default as written, the whole row.
struct DocRow
{
    std::string m_type;
    std::string m_default;
    std::string m_row;
};

std::string Trim(const std::string& in_text)
{
    const size_t first = in_text.find_first_not_of(' ');
    const size_t last = in_text.find_last_not_of(' ');
    return (first == std::string::npos) ? std::string() : in_text.substr(first, last - first + 1);
}

// The rows of the key tables, up to the driver manager's keys (the driver-wide [Driver] table
// after them holds no connection keys).
std::map<std::string, DocRow> DocumentedKeys()
{
    const std::string text = ReadFile(std::string(ZEVO_SOURCE_DIR) + "/docs/connection-keys.md");
    const std::string keys = text.substr(0, text.find("## Driver manager keys"));
    std::map<std::string, DocRow> rows;
    static const std::regex ROW(R"(^\| `([^`]+)` \| ([^|]+) \| ([^|]+) \|.*$)");
    std::istringstream lines(keys);
    std::string line;
    while (std::getline(lines, line))
    {
        std::smatch match;
        if (std::regex_match(line, match, ROW))
        {
            rows[match[1]] = DocRow{Trim(match[2]), match[3], line};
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

// The key names the driver's header defines as constants.
std::set<std::string> HeaderKeys()
{
    const std::string header = ReadFile(std::string(ZEVO_SOURCE_DIR) + "/zevo/Settings/DravoSettings.h");
    static const std::regex KEY(R"re(constexpr const char\* DRAVO_\w+_KEY = "([^"]+)")re");
    std::set<std::string> keys;
    for (std::sregex_iterator it(header.begin(), header.end(), KEY), end; it != end; ++it)
    {
        keys.insert((*it)[1]);
    }
    return keys;
}

const char* TypeName(DravoKeyType in_type)
{
    switch (in_type)
    {
    case DravoKeyType::TEXT:
        return "text";
    case DravoKeyType::INTEGER:
        return "integer";
    case DravoKeyType::PORT:
        return "port";
    case DravoKeyType::FLAG:
        return "flag";
    }
    return "";
}

// A member's value as text.
std::string MemberText(const DravoConnectionKey& in_key, const DravoSettings& in_settings)
{
    return std::visit(
        [&](auto in_member) -> std::string
        {
            const auto& value = in_settings.*in_member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>)
            {
                return value;
            }
            else if constexpr (std::is_enum_v<Value>)
            {
                return std::to_string(static_cast<std::underlying_type_t<Value>>(value));
            }
            else
            {
                return std::to_string(value);
            }
        },
        in_key.m_member);
}

// Every member a key fills and what the connect makes of the keys, but the session's random
// identifier and what is made from it.
auto Comparable(const DravoSettings& s)
{
    std::vector<std::string> members;
    for (const DravoConnectionKey& key : Korva::Dravo::GetConnectionKeys())
    {
        members.push_back(std::string(key.m_name) + "=" + MemberText(key, s));
    }
    return std::make_tuple(members, s.m_serverSideProperties, s.m_zevoTypeNames, s.m_zevoDistributionVendor,
                           s.m_basicCredentials, s.m_trustedCertsDefault, s.m_encodedHdfsTempTableDir,
                           s.m_tableRowTerminator, s.m_tableFieldDelimiter, s.m_tempTablesEnabled,
                           s.m_asyncExecEnabled, s.m_asyncStartAtPrepare);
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

// Each row of the key table is documented under its name, with its aliases, its type and, where
// the document gives one value, its default; each documented key has a row.
TEST_F(ConnectionKeysDocTest, EveryRowIsDocumentedWithItsAliasesTypeAndDefault)
{
    const std::map<std::string, DocRow> documented = DocumentedKeys();
    ASSERT_GT(documented.size(), 30u);
    const std::vector<DravoConnectionKey>& rows = Korva::Dravo::GetConnectionKeys();
    ASSERT_GT(rows.size(), 30u);
    const DravoSettings defaults;
    std::set<std::string> names;
    for (const DravoConnectionKey& key : rows)
    {
        names.insert(key.m_name);
        const auto doc = documented.find(key.m_name);
        if (doc == documented.end())
        {
            ADD_FAILURE() << key.m_name << " is not documented";
            continue;
        }
        for (const std::string& alias : key.m_aliases)
        {
            EXPECT_NE(std::string::npos, doc->second.m_row.find("`" + alias + "`"))
                << "alias " << alias << " of " << key.m_name;
        }
        EXPECT_EQ(doc->second.m_type, TypeName(key.m_type)) << key.m_name;
        // A literal default in the document is the row's; a key whose default is another key's
        // value or a file's says so in words.
        const std::string written = LiteralDefault(doc->second.m_default);
        if (key.m_default != nullptr)
        {
            EXPECT_EQ(written, key.m_default) << key.m_name;
            EXPECT_EQ(MemberText(key, defaults), key.m_default)
                << key.m_name << ": the settings do not start at the row's default";
        }
        else if (!written.empty())
        {
            ADD_FAILURE() << key.m_name << " is documented with the default " << written << " but has none";
        }
    }
    for (const auto& row : documented)
    {
        if (row.first != std::string(Korva::Dravo::SSP_PREFIX) + "<name>")
        {
            EXPECT_EQ(1u, names.count(row.first)) << row.first << " is documented but has no row";
        }
    }
}

// A row's member is of its type, a range is a number's, and a key the header names has a row (or
// is an alias).
TEST_F(ConnectionKeysDocTest, RowsAgreeWithTheirMembersAndTheHeader)
{
    for (const DravoConnectionKey& key : Korva::Dravo::GetConnectionKeys())
    {
        const DravoKeyType memberType = std::visit(
            [](auto in_member)
            {
                using Value = std::remove_reference_t<decltype(DravoSettings().*in_member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                {
                    return DravoKeyType::TEXT;
                }
                else if constexpr (std::is_same_v<Value, bool>)
                {
                    return DravoKeyType::FLAG;
                }
                else if constexpr (std::is_same_v<Value, korva_uint16>)
                {
                    return DravoKeyType::PORT;
                }
                else
                {
                    return DravoKeyType::INTEGER;
                }
            },
            key.m_member);
        EXPECT_EQ(TypeName(memberType), std::string(TypeName(key.m_type))) << key.m_name;
        EXPECT_TRUE(std::visit([](auto in_member) { return in_member != nullptr; }, key.m_member))
            << key.m_name;
        if (key.m_takes != nullptr || key.m_min != 0 || key.m_max != 0)
        {
            EXPECT_NE(key.m_type, DravoKeyType::TEXT) << key.m_name << ": a range on text";
            EXPECT_LE(key.m_min, key.m_max) << key.m_name;
        }
        EXPECT_EQ(Korva::Dravo::FindConnectionKey(key.m_name), &key) << key.m_name;
    }
    for (const std::string& name : HeaderKeys())
    {
        const DravoConnectionKey* key = Korva::Dravo::FindConnectionKey(name);
        EXPECT_NE(key, nullptr) << name << " is named in DravoSettings.h but has no row";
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

// The AuthMech line lists each AuthMech of the driver's table ("`0` ...; `1` ...; ..."), no more and
// no fewer, and the keys' ranges name its last one: a new row without its words fails here.
TEST_F(ConnectionKeysDocTest, TheAuthMechLineListsEveryAuthMech)
{
    const std::map<std::string, DocRow> documented = DocumentedKeys();
    const auto row = documented.find("AuthMech");
    ASSERT_NE(row, documented.end());
    // The meaning is the row's fourth cell (three cells dropped); each entry starts it or follows "; ".
    std::string meaning = row->second.m_row;
    for (int cell = 0; cell < 3; ++cell)
    {
        meaning.erase(0, meaning.find('|', 1));
    }
    static const std::regex ENTRY(R"((?:^\| |; )`(\d+)` )");
    std::vector<korva_uint32> listed;
    for (std::sregex_iterator it(meaning.begin(), meaning.end(), ENTRY), end; it != end; ++it)
    {
        listed.push_back(static_cast<korva_uint32>(std::stoul((*it)[1])));
    }
    std::vector<korva_uint32> mechs;
    for (korva_uint32 mech = 0;
         *Korva::Dravo::DisplayNameOf(static_cast<Korva::Dravo::DravoAuthMech>(mech)) != 0; ++mech)
    {
        mechs.push_back(mech);
    }
    ASSERT_EQ(mechs.size(), Korva::Dravo::DRAVO_AUTH_MECH_COUNT);
    EXPECT_EQ(listed, mechs) << "the AuthMech line of docs/connection-keys.md: " << meaning;
    const std::string text = ReadFile(std::string(ZEVO_SOURCE_DIR) + "/docs/connection-keys.md");
    const std::string range = "`AuthMech` (0 to " + std::to_string(mechs.back()) + ")";
    EXPECT_NE(text.find(range), std::string::npos) << range << " is not in docs/connection-keys.md";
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
// The LogLevel names the reference and the ini template offer are names the driver reads, each as
// a level that logs (OFF aside), and the name they say means OFF does: a name the driver does not
// know turns logging off.
TEST(LogLevelDocTest, EveryLevelNameOfferedIsReadAsALevel)
{
    using Korva::DSI::DSILog;
    using Korva::Support::LOG_OFF;
    const std::string doc = ReadFile(std::string(ZEVO_SOURCE_DIR) + "/docs/connection-keys.md");
    const size_t rowStart = doc.find("| `LogLevel` |");
    ASSERT_NE(std::string::npos, rowStart);
    const std::string row = doc.substr(rowStart, doc.find('\n', rowStart) - rowStart);
    const std::string ini =
        ReadFile(std::string(ZEVO_SOURCE_DIR) + "/resources/config/korva.zevoodbc.ini.in");
    const size_t commentStart = ini.find("LogLevel is");
    ASSERT_NE(std::string::npos, commentStart);
    const std::string comment =
        ini.substr(commentStart, ini.find("\n# The logs", commentStart) - commentStart);
    struct Text
    {
        const char* m_where;
        std::string m_text;
        std::regex m_name;
    };
    for (const Text& t : {Text{"docs/connection-keys.md", row, std::regex("`([A-Z_]*[A-Z])`")},
                          Text{"korva.zevoodbc.ini.in", comment, std::regex("\\b([A-Z]{3,})\\b")}})
    {
        SCOPED_TRACE(t.m_where);
        const size_t otherwise = t.m_text.find("Any other name");
        ASSERT_NE(std::string::npos, otherwise) << "says what any other name means: " << t.m_text;
        const std::string offered = t.m_text.substr(0, otherwise);
        const std::string rest = t.m_text.substr(otherwise);
        std::set<std::string> names;
        for (std::sregex_iterator it(offered.begin(), offered.end(), t.m_name), end; it != end; ++it)
        {
            names.insert((*it)[1]);
        }
        EXPECT_EQ(1u, names.count("WARNING")) << offered;
        for (const std::string& name : names)
        {
            const auto level = DSILog::ConvertStringToLogLevel(name);
            EXPECT_EQ(name == "OFF", level == LOG_OFF) << name;
        }
        EXPECT_NE(std::string::npos, rest.find("WARN")) << rest;
        EXPECT_EQ(LOG_OFF, DSILog::ConvertStringToLogLevel(std::string("WARN")));
    }
}
} // namespace ZEVO_UNITY_ID
