// Settings of one connect attempt: the string over the ini section, the data store's answers,
// the completion modes, the output and browse strings and the further browse steps.
#include "odbc/ConnectionSettings/ConnectionSettings.h"
#include "SettingsDataStore.h"
#include "odbc/Exceptions/ODBCInternalException.h"

#include <gtest/gtest.h>

#include <map>
#include <sqlext.h>
#include <string>

using namespace Korva::ODBC;
using namespace Korva::ODBCTest;
using namespace Korva::Support;

namespace
{
// Checks how ConnectionSettings merges keywords from a connection string or from SQLConnect-style
// arguments with an ini section, then exchanges them with a scripted SettingsDataStore.
// UpdateSettings passes the settings to the store and sorts its answers into required, optional
// and processed ones. The unanswered ones form the browse question, and AddAdditionalSettings
// checks a reply against them before the store is asked again. Tests compare the merged settings
// separately from the output string, because values that come from the section appear only in the
// former.
korva_wstring W(const std::string& in_text)
{
    return korva_wstring(in_text);
}

// Copies the merged settings into a map with case-sensitive UTF-8 keys, so lookups must use the
// stored spelling: "Host" in a string is found as "HOST", while the section's "Port" keeps its
// case. A lookup with at() throws if the key is absent, which fails the test.
std::map<std::string, std::string> Settings(const ConnectionSettings& in_settings)
{
    std::map<std::string, std::string> result;
    for (const auto& entry : in_settings.RetrieveAllSettings())
    {
        result[entry.first.GetAsUTF8()] = entry.second.GetWStringValue().GetAsUTF8();
    }
    return result;
}

// Comparing message keys keeps the expectations independent of the wording of the messages.
std::string KeyOf(const ErrorException& in_error)
{
    return in_error.GetMessageKeyOrText().GetAsUTF8();
}

class ConnectionSettingsTest : public ::testing::Test
{
protected:
    IniScope m_ini;
    // The test framework builds a new fixture for each test, so scripts and prompt counts do not
    // carry over.
    SettingsDataStore m_store;
};

TEST_F(ConnectionSettingsTest, DsnReadsTheDataSourceSectionUnderTheString)
{
    // DSN comes before DRIVER, so the section is SectionSource and DRIVER=b is kept as an ordinary
    // setting. HOST is taken from the string, while Port and UID are filled in from the section.
    ConnectionSettings settings(W("DSN=SectionSource;DRIVER=b;Host=given"));
    const auto all = Settings(settings);
    EXPECT_EQ("given", all.at("HOST"));
    EXPECT_EQ("4242", all.at("Port"));
    EXPECT_EQ("b", all.at("DRIVER"));
    EXPECT_EQ("section-user", all.at("UID"));
    // Section keys reach the data store but not the output string.
    EXPECT_EQ("DSN=SectionSource;DRIVER=b;HOST=given;", settings.GetOutputConnectionString().GetAsUTF8());
}

TEST_F(ConnectionSettingsTest, DriverFirstReadsTheDriverSection)
{
    // The braces are only quoting: the section is looked up as SectionDriver, yet the output
    // string keeps them. Port is absent because the data source section is not read when DRIVER
    // comes first.
    ConnectionSettings settings(W("DRIVER={SectionDriver};DSN=a"));
    const auto all = Settings(settings);
    EXPECT_EQ("driver-host", all.at("HOST"));
    EXPECT_EQ("SectionDriver", all.at("DRIVER"));
    EXPECT_EQ(0u, all.count("Port"));
    EXPECT_EQ("DRIVER={SectionDriver};DSN=a;", settings.GetOutputConnectionString().GetAsUTF8());
}

TEST_F(ConnectionSettingsTest, StringWithoutDsnOrDriverIsRefused)
{
    try
    {
        ConnectionSettings settings(W("HOST=h;UID=u"));
        FAIL();
    }
    catch (const ODBCInternalException& e)
    {
        EXPECT_EQ("InvalidConnStr", KeyOf(e));
    }
}

TEST_F(ConnectionSettingsTest, OutputStringKeepsWrittenFormsInKeyOrder)
{
    // The braces around h are not needed by its text, so their survival shows that the output uses
    // the written form and does not format the value again.
    ConnectionSettings settings(W("UID=u;DSN=d;HOST={h}"));
    EXPECT_EQ("DSN=d;HOST={h};UID=u;", settings.GetOutputConnectionString().GetAsUTF8());
}

TEST_F(ConnectionSettingsTest, SqlConnectFormArgumentsWinOverTheSection)
{
    ConnectionSettings given(W("SectionSource"), W(""), W("p"));
    EXPECT_EQ("", Settings(given).at("UID"));
    EXPECT_EQ("p", Settings(given).at("PWD"));
    EXPECT_EQ("section-host", Settings(given).at("HOST"));

    // A default-constructed string is null and counts as an argument that was not given, so the
    // section's user and password show through.
    ConnectionSettings absent(W("SectionSource"), korva_wstring(), korva_wstring());
    EXPECT_EQ("section-user", Settings(absent).at("UID"));
    EXPECT_EQ("section-secret", Settings(absent).at("PWD"));
}

TEST_F(ConnectionSettingsTest, DataStoreAnswersAreSortedAndProcessedValuesTaken)
{
    // One answer of each kind: A becomes "A:L=?;", optional B gets a leading asterisk and its
    // choices in braces, and processed HOST replaces h without being asked for. Its new value is
    // braced in the output because it contains a semicolon.
    m_store.script = {{"A", SETTING_REQUIRED, "L", {"?"}},
                      {"B", SETTING_OPTIONAL, "", {"1", "2"}},
                      {"HOST", SETTING_PROCESSED, "", {"x;y"}}};
    ConnectionSettings settings(W("DSN=d;HOST=h"));
    settings.UpdateSettings(m_store);
    EXPECT_FALSE(settings.IsRequiredUnknownSettingsEmpty());
    EXPECT_EQ("A:L=?;*B={1,2};", settings.GetBrowseResultString().GetAsUTF8());
    EXPECT_EQ("x;y", Settings(settings).at("HOST"));
    EXPECT_EQ("DSN=d;HOST={x;y};", settings.GetOutputConnectionString().GetAsUTF8());
}

TEST_F(ConnectionSettingsTest, AskingForAGivenKeywordFailsAndChangesNothing)
{
    m_store.script = {{"HOST", SETTING_REQUIRED, "", {"?"}}};
    m_store.isMisbehaving = true;
    ConnectionSettings settings(W("DSN=d;HOST=h"));
    try
    {
        settings.UpdateSettings(m_store);
        FAIL();
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ("UnableToEstConn", KeyOf(e));
        EXPECT_EQ(DIAG_08001, e.GetStateKey());
    }
    // The refused answer must not leave HOST behind as an unanswered requirement.
    EXPECT_TRUE(settings.IsRequiredUnknownSettingsEmpty());
}

struct CompletionCase
{
    // Used as the test name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool isSomethingMissing;
    korva_uint16 mode;
    // False means that the prompt is still called where the mode asks for it but fills in nothing,
    // which gives NO_DATA.
    bool hasDialog;
    const char* expectedKey; // error key, or "" for success, or "NO_DATA"
    int prompts;
};

class CompletionModes : public ::testing::TestWithParam<CompletionCase>
{
protected:
    IniScope m_ini;
    SettingsDataStore m_store;
};

TEST_P(CompletionModes, FollowTheMode)
{
    const CompletionCase& c = GetParam();
    if (c.isSomethingMissing)
    {
        m_store.script = {{"A", SETTING_REQUIRED, "", {"?"}}};
    }
    if (c.hasDialog)
    {
        m_store.dialogFills = {"A"};
    }
    ConnectionSettings settings(W("DSN=d"));
    std::string outcome;
    try
    {
        // Folds the outcomes into one string: a return other than SQL_NO_DATA counts as success
        // and leaves it empty, and an exception leaves its message key.
        outcome =
            (SQL_NO_DATA == settings.UpdateSettingsWithDialog(m_store, nullptr, c.mode)) ? "NO_DATA" : "";
    }
    catch (const ErrorException& e)
    {
        outcome = KeyOf(e);
    }
    EXPECT_EQ(c.expectedKey, outcome);
    EXPECT_EQ(c.prompts, m_store.promptCalls);
    // Only the complete_dialog_fills row meets all three conditions.
    if (outcome.empty() && c.hasDialog && c.isSomethingMissing)
    {
        // A value a dialog entered reaches the output string in its written form.
        EXPECT_EQ("DSN=d;A={dialog;A};", settings.GetOutputConnectionString().GetAsUTF8());
    }
}

// The mode matters only as far as it is needed: the undefined mode 7 fails when A is missing and
// passes when nothing is. SQL_DRIVER_PROMPT calls the prompt even with nothing missing, while
// SQL_DRIVER_COMPLETE does so only when something is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionModes,
    ::testing::Values(
        CompletionCase{"complete_nopromt", false, SQL_DRIVER_NOPROMPT, false, "", 0},
        CompletionCase{"missing_noprompt", true, SQL_DRIVER_NOPROMPT, false,
                       "NotEnoughConnInfoButDriverNoPrompt", 0},
        CompletionCase{"missing_mode7", true, 7, false, "InvalidDriverComplFlag", 0},
        CompletionCase{"complete_mode7", false, 7, false, "", 0},
        CompletionCase{"prompt_shows_nothing", false, SQL_DRIVER_PROMPT, false, "NO_DATA", 1},
        CompletionCase{"complete_shows_nothing", true, SQL_DRIVER_COMPLETE, false, "NO_DATA", 1},
        CompletionCase{"required_shows_nothing", true, SQL_DRIVER_COMPLETE_REQUIRED, false, "NO_DATA", 1},
        CompletionCase{"complete_dialog_fills", true, SQL_DRIVER_COMPLETE, true, "", 1},
        CompletionCase{"complete_needs_no_dialog", false, SQL_DRIVER_COMPLETE, false, "", 0}),
    [](const ::testing::TestParamInfo<CompletionCase>& in_info) { return std::string(in_info.param.name); });

TEST_F(ConnectionSettingsTest, CompleteRequiredPromptsForRequiredOnly)
{
    m_store.script = {{"A", SETTING_REQUIRED, "", {"?"}}};
    m_store.dialogFills = {"A"};
    ConnectionSettings settings(W("DSN=d"));
    EXPECT_EQ(0, settings.UpdateSettingsWithDialog(m_store, nullptr, SQL_DRIVER_COMPLETE_REQUIRED));
    // The table above counts prompts but not their kind, so the prompt type is checked here.
    EXPECT_EQ(Korva::DSI::PROMPT_REQUIRED, m_store.lastPromptType);
}

// Starts each test after a first browse step: A is required and unanswered, and B is optional with
// the choices 1 and 2.
class BrowseStepTest : public ConnectionSettingsTest
{
protected:
    void SetUp() override
    {
        m_store.script = {{"A", SETTING_REQUIRED, "L", {"?"}}, {"B", SETTING_OPTIONAL, "", {"1", "2"}}};
        m_settings.reset(new ConnectionSettings(W("DSN=d")));
        m_settings->UpdateSettings(m_store);
    }
    std::unique_ptr<ConnectionSettings> m_settings;
    RecordingListener m_listener;
};

TEST_F(BrowseStepTest, StepsAreCheckedAgainstWhatIsRequiredAndOffered)
{
    struct Step
    {
        const char* text;
        bool accepted;
        bool warns;
    };
    // In order: 3 is not among B's choices; C was not asked for, the one case that also warns; B=1
    // leaves out the required A; A alone is enough; A with an offered B is accepted.
    for (const Step& step :
         {Step{"A=h;B=3", false, false}, Step{"A=h;C=1", false, true}, Step{"B=1", false, false},
          Step{"A=h", true, false}, Step{"A=h;B=2", true, false}})
    {
        // Each step runs on its own clone, so an accepted step cannot affect the next and
        // m_settings stays as the reference for the comparison below.
        std::unique_ptr<ConnectionSettings> copy(m_settings->Clone());
        m_listener.keys.clear();
        EXPECT_EQ(step.accepted, copy->AddAdditionalSettings(&m_listener, W(step.text))) << step.text;
        EXPECT_EQ(step.warns ? 1u : 0u, m_listener.keys.size()) << step.text;
        if (step.warns)
        {
            EXPECT_EQ("InvalidConnStrAttr", m_listener.keys[0]);
        }
        // A refusal keeps nothing of the step: in "A=h;B=3" the valid A comes first, yet it must
        // not be stored.
        if (!step.accepted)
        {
            EXPECT_EQ(Settings(*m_settings), Settings(*copy)) << step.text;
        }
    }
}

TEST_F(BrowseStepTest, AcceptedStepCompletesAndConnectsWithoutOptionalKeywords)
{
    EXPECT_TRUE(m_settings->AddAdditionalSettings(&m_listener, W("A={h;1}")));
    // The script still lists A and B, but A now has a value, so nothing required remains. B stays
    // unanswered without holding up the connection, and is left out of the output.
    m_settings->UpdateSettings(m_store);
    EXPECT_TRUE(m_settings->IsRequiredUnknownSettingsEmpty());
    EXPECT_EQ("DSN=d;A={h;1};", m_settings->GetOutputConnectionString().GetAsUTF8());
}

TEST_F(BrowseStepTest, RestartKeepsOnlyTheSectionKeyInTheOutput)
{
    ConnectionSettings settings(W("DSN=SectionSource;Host=given;Bogus=1"));
    settings.RemoveExceptDSNOrDriver();
    const auto all = Settings(settings);
    EXPECT_EQ(0u, all.count("BOGUS"));
    EXPECT_EQ("section-host", all.at("HOST"));
    // Neither the dropped keyword nor the host is handed back: the host now comes from the section.
    EXPECT_EQ("DSN=SectionSource;", settings.GetOutputConnectionString().GetAsUTF8());
}

TEST_F(BrowseStepTest, DroppingCredentialsRemovesThemWhereverTheyCameFrom)
{
    // The user comes from the string and the password from the section. Unlike the restart above,
    // the section's values must not reappear after the removal.
    ConnectionSettings settings(W("DSN=SectionSource;uid=u"));
    settings.RemoveUidPwdSettings();
    const auto all = Settings(settings);
    EXPECT_EQ(0u, all.count("UID"));
    EXPECT_EQ(0u, all.count("PWD"));
    EXPECT_EQ("DSN=SectionSource;", settings.GetOutputConnectionString().GetAsUTF8());
}

TEST_F(BrowseStepTest, AssignmentRestoresAnEarlierCopy)
{
    std::unique_ptr<ConnectionSettings> copy(m_settings->Clone());
    EXPECT_TRUE(m_settings->AddAdditionalSettings(&m_listener, W("A=h")));
    *m_settings = *copy;
    // The step added A only to m_settings, so the clone must not share its state. The assignment
    // has to bring back the unanswered questions as well as the given values, or the browse string
    // would no longer ask for A.
    EXPECT_EQ(0u, Settings(*m_settings).count("A"));
    EXPECT_EQ("A:L=?;*B={1,2};", m_settings->GetBrowseResultString().GetAsUTF8());
}
} // namespace
