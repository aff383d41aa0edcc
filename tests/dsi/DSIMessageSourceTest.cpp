// The message source: packages, fallbacks, vendor prefix, cache and parameter substitution.
#include "dsi/Diagnostics/DSIMessageSource.h"
#include "dsi/Diagnostics/DSIMessageManager.h"

#include "DSITestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
const std::string MESSAGES_FOLDER = std::string(ZEVO_TEST_DATA_DIR) + "/messages";

std::vector<korva_wstring> Params(std::initializer_list<const char*> in_params)
{
    std::vector<korva_wstring> params;
    for (const char* param : in_params)
    {
        params.push_back(korva_wstring(param));
    }
    return params;
}

class MessageSourceTest : public ::testing::Test
{
protected:
    MessageSourceTest() : m_driver(&m_log, nullptr) {}

    // The source is made after the folder is set, as the driver does after start-up.
    DSIMessageSource& Source(const std::string& in_folder = MESSAGES_FOLDER)
    {
        KorvaSettingReader::SetErrorMessagesPath(in_folder);
        m_source.reset(new DSIMessageSource(true));
        m_source->RegisterMessages("KorvaZevoODBCMessages", 100);
        m_source->RegisterMessages("CustomMessages", 200);
        return *m_source;
    }

    std::pair<std::string, korva_int32> Load(const std::string& in_locale, const std::string& in_key,
                                             korva_int32 in_componentId)
    {
        korva_wstring text;
        korva_int32 nativeErrorCode = 0;
        m_source->LoadMessage(in_locale, korva_wstring(in_key), in_componentId, text, nativeErrorCode);
        return std::make_pair(text.GetAsUTF8(), nativeErrorCode);
    }

    SettingsScope m_settings;
    RecordingLogger m_log;
    RegisteredDriver m_driver;
    std::unique_ptr<DSIMessageSource> m_source;
};

struct LookupCase
{
    const char* m_name;
    const char* m_locale;
    const char* m_key;
    korva_int32 m_componentId;
    const char* m_text;
    korva_int32 m_nativeErrorCode;
};

class MessageLookupTest : public MessageSourceTest, public ::testing::WithParamInterface<LookupCase>
{
};

TEST_P(MessageLookupTest, Lookup)
{
    Source();
    std::pair<std::string, korva_int32> found =
        Load(GetParam().m_locale, GetParam().m_key, GetParam().m_componentId);
    EXPECT_EQ(GetParam().m_text, found.first);
    EXPECT_EQ(GetParam().m_nativeErrorCode, found.second);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, MessageLookupTest,
    ::testing::Values(
        LookupCase{"FoundWithVendorAndComponent", "en-US", "WithComponent", 3,
                   "[Korva][Conv] (123) Plain text.", 123},
        LookupCase{"FoundWithoutComponent", "en-US", "EmptyComponent", 3, "[Korva](5) No component piece.",
                   5},
        // ODBCMessages serves the ids 1 to 3, each from its own package element.
        LookupCase{"SharedPackageFile", "en-US", "WithComponent", 1,
                   "[Korva][Driver] (1) Same key in package one.", 1},
        // Built-in packages fall back to en-US.
        LookupCase{"BuiltInFallsBackToEnUS", "de-DE", "WithComponent", 3, "[Korva][Conv] (123) Plain text.",
                   123},
        LookupCase{"CustomPackageInItsLocale", "en-US", "StoreMessage", 100,
                   "[Korva][Zevo] (100) Store text %1%.", 100},
        LookupCase{"CustomPackageFlatFileName", "fr-FR", "FlatName", 200,
                   "[Korva][Custom] (200) Found through the flat file name.", 200},
        LookupCase{"UnregisteredComponent", "en-US", "WithComponent", 9,
                   "[DSI] Invalid source component ID: 9", -1},
        LookupCase{"ComponentZeroIsUnregistered", "de-DE", "WithComponent", 0,
                   "[DSI] Invalid source component ID: 0", -1},
        LookupCase{"MissingKey", "en-US", "NoSuchKey", 3, "[DSI]: Error message not found: NoSuchKey", -1},
        LookupCase{"MissingKeyAfterFallback", "de-DE", "NoSuchKey", 3,
                   "[DSI]: Error message not found: NoSuchKey", -1},
        // A code of -1 in the file is a diagnostic text: no vendor prefix.
        LookupCase{"NativeCodeMinusOne", "en-US", "MinusOne", 3, "[Conv] (-1) Not a message %1%.", -1},
        // No built-in file of the package at all: the en-US path is named after the fallback.
        LookupCase{"BuiltInPackageWithoutFile", "en-US", "Anything", 5,
                   "[DSI] The error message Anything could not be found in the en-US locale. Check "
                   "that " ZEVO_TEST_DATA_DIR "/messages/en-US/CSCommonMessages.xml exists.",
                   -1}),
    [](const ::testing::TestParamInfo<LookupCase>& in_info) { return std::string(in_info.param.m_name); });

TEST_F(MessageSourceTest, CustomPackageHasNoFallbackLocale)
{
    Source();
    // en-US holds the store's file; fr-FR does not and must not borrow it.
    std::pair<std::string, korva_int32> found = Load("fr-FR", "StoreMessage", 100);
    EXPECT_EQ("[DSI] The error message StoreMessage could not be found in the fr-FR locale. Check that " +
                  MESSAGES_FOLDER + "/fr-FR/KorvaZevoODBCMessages.xml exists.",
              found.first);
    EXPECT_EQ(-1, found.second);
}

TEST_F(MessageSourceTest, BuiltInIdsCannotBeRedirected)
{
    Source().RegisterMessages("KorvaZevoODBCMessages", std::vector<korva_int32>{3, 100, 101});
    EXPECT_EQ("[Korva][Conv] (123) Plain text.", Load("en-US", "WithComponent", 3).first);
    // 101 was free and now names the store's package, whose file has no package 101.
    EXPECT_EQ("[DSI]: Error message not found: StoreMessage", Load("en-US", "StoreMessage", 101).first);
}

TEST_F(MessageSourceTest, VendorNameReplacesThePrefix)
{
    Source().SetVendorName(korva_wstring("Vendor"));
    EXPECT_EQ("[Vendor][Conv] (123) Plain text.", Load("en-US", "WithComponent", 3).first);
}

TEST_F(MessageSourceTest, WithoutVendorPrefixFlag)
{
    KorvaSettingReader::SetErrorMessagesPath(MESSAGES_FOLDER);
    DSIMessageSource source(false);
    korva_wstring text;
    korva_int32 nativeErrorCode = 0;
    source.LoadMessage("en-US", korva_wstring("WithComponent"), 3, text, nativeErrorCode);
    EXPECT_EQ("[Conv] (123) Plain text.", text.GetAsUTF8());
}

// Found texts are cached under the requested locale: once the file is emptied, the cached
// text still comes back, while texts never looked up are gone.
TEST_F(MessageSourceTest, FoundTextsAreCachedPerRequestedLocale)
{
    TempFolder folder;
    std::string file = folder.Write("en-US/ODBCMessages.xml",
                                    "<M><Package ID='3'><Error Key='A' NativeErrorCode='1'>a</Error>"
                                    "<Error Key='B' NativeErrorCode='2'>b</Error></Package></M>");
    Source(folder.Path());
    EXPECT_EQ("[Korva](1) a", Load("de-DE", "A", 3).first);

    folder.Write("en-US/ODBCMessages.xml", "");
    EXPECT_EQ(std::make_pair(std::string("[Korva](1) a"), 1), Load("de-DE", "A", 3));
    EXPECT_EQ("[DSI]: Error message not found: A", Load("en-US", "A", 3).first);
    EXPECT_EQ("[DSI]: Error message not found: B", Load("de-DE", "B", 3).first);
}

// A missing key is not cached: once the file holds it, the next lookup finds it.
TEST_F(MessageSourceTest, MissingKeysAreLookedUpAgain)
{
    TempFolder folder;
    folder.Write("en-US/ODBCMessages.xml", "<M><Package ID='3'></Package></M>");
    Source(folder.Path());
    EXPECT_EQ(-1, Load("en-US", "Late", 3).second);

    folder.Write("en-US/ODBCMessages.xml",
                 "<M><Package ID='3'><Error Key='Late' NativeErrorCode='3'>late</Error></Package></M>");
    EXPECT_EQ(std::make_pair(std::string("[Korva](3) late"), 3), Load("en-US", "Late", 3));
}

// A package file that is missing is looked for once in a locale, a built-in one as a custom one:
// a file written afterwards into the same folder is not seen by this source, while a source made
// afterwards (a new process) finds it.
TEST_F(MessageSourceTest, MissingPackageFileIsLookedForOnce)
{
    const struct
    {
        const char* m_file;
        const char* m_content;
        korva_int32 m_componentId;
    } cases[] = {
        {"en-US/KorvaZevoODBCMessages.xml",
         "<M><Package ID='100'><Error Key='K' NativeErrorCode='4'>s</Error></Package></M>", 100},
        {"en-US/ODBCMessages.xml",
         "<M><Package ID='3'><Error Key='K' NativeErrorCode='4'>s</Error></Package></M>", 3},
    };
    for (const auto& c : cases)
    {
        SettingsScope settings;
        TempFolder folder;
        Source(folder.Path());
        const std::string missing =
            "[DSI] The error message K could not be found in the en-US locale. Check that " + folder.Path() +
            "/" + c.m_file + " exists.";
        EXPECT_EQ(std::make_pair(missing, -1), Load("en-US", "K", c.m_componentId)) << c.m_file;

        folder.Write(c.m_file, c.m_content);
        EXPECT_EQ(std::make_pair(missing, -1), Load("en-US", "K", c.m_componentId)) << c.m_file;

        Source(folder.Path());
        EXPECT_EQ(std::make_pair(std::string("[Korva](4) s"), 4), Load("en-US", "K", c.m_componentId))
            << c.m_file;
        EXPECT_EQ("[DSI]: Error message not found: Other", Load("en-US", "Other", c.m_componentId).first)
            << c.m_file;
    }
}

TEST_F(MessageSourceTest, ComponentIdsOutsideOneToSevenAreCustom)
{
    for (korva_int32 id : {-1, 0, 8, 100})
    {
        EXPECT_TRUE(DSIMessageManager::IsCustomComponentID(id)) << id;
    }
    for (korva_int32 id = 1; id <= 7; ++id)
    {
        EXPECT_FALSE(DSIMessageManager::IsCustomComponentID(id)) << id;
    }
}

// Parameters reach found texts only.
TEST_F(MessageSourceTest, ParametersAreSubstitutedInFoundTexts)
{
    Source();
    korva_wstring text;
    korva_int32 nativeErrorCode = 0;
    m_source->LoadMessage("en-US", korva_wstring("TwoParams"), 3, Params({"x", "y"}), text, nativeErrorCode);
    EXPECT_EQ("[Korva][Conv] (10) y before x.", text.GetAsUTF8());
    EXPECT_EQ(10, nativeErrorCode);

    // The form without the native code gives the same text.
    korva_wstring sameText;
    m_source->LoadMessage("en-US", korva_wstring("TwoParams"), 3, Params({"x", "y"}), sameText);
    EXPECT_EQ(text, sameText);

    m_source->LoadMessage("en-US", korva_wstring("MinusOne"), 3, Params({"x"}), text, nativeErrorCode);
    EXPECT_EQ("[Conv] (-1) Not a message %1%.", text.GetAsUTF8());
    EXPECT_TRUE(m_log.m_lines.empty());
}

TEST_F(MessageSourceTest, ErrorExceptionTextThroughTheSource)
{
    Source();
    ErrorException withParams(DIAG_HY000, 3, korva_wstring("TwoParams"), Params({"1", "2"}), -1, -1);
    EXPECT_EQ("[Korva][Conv] (10) 2 before 1.",
              withParams.GetMessageText(m_source.get(), "en-US").GetAsUTF8());
    EXPECT_EQ(10, withParams.GetNativeErrorCode(m_source.get(), "en-US"));
}

struct SubstitutionCase
{
    const char* m_name;
    const char* m_text;
    std::vector<const char*> m_params;
    const char* m_result;
    std::vector<std::string> m_warnings;
};

class SubstitutionTest : public ::testing::TestWithParam<SubstitutionCase>
{
protected:
    SubstitutionTest() : m_driver(&m_log, nullptr) {}

    RecordingLogger m_log;
    RegisteredDriver m_driver;
};

TEST_P(SubstitutionTest, Substitutes)
{
    std::vector<korva_wstring> params;
    for (const char* param : GetParam().m_params)
    {
        params.push_back(korva_wstring(param));
    }
    korva_wstring result =
        DSIMessageSource::GetParameterizedMessage(korva_wstring(GetParam().m_text), params);

    EXPECT_EQ(GetParam().m_result, result.GetAsUTF8());
    EXPECT_EQ(GetParam().m_warnings, m_log.Messages(LOG_WARNING));
    for (const LoggedLine& line : m_log.m_lines)
    {
        EXPECT_EQ("GetParmeterizedMessage", line.m_function);
    }
}

const std::string USED_TWICE = "The parameter with index = 0 has been used multiple times in error" +
                               std::string(29, ' ') + "message (1)\n.";

INSTANTIATE_TEST_SUITE_P(
    Placeholders, SubstitutionTest,
    ::testing::Values(
        SubstitutionCase{"InOrder", "a %1% b %2%", {"x", "y"}, "a x b y", {}},
        SubstitutionCase{"Swapped", "%2% %1%", {"x", "y"}, "y x", {}},
        SubstitutionCase{"UsedTwice", "(1) %1% and %1%", {"x"}, "(1) x and x", {USED_TWICE}},
        SubstitutionCase{"OutOfRange",
                         "[V][C] (7) %3%",
                         {"x"},
                         "[V][C] (7) %3%",
                         {"The parameter with index = 2 is out of range in error message [V][C] (7)\n.",
                          "The parameter with index = 0 has not been used in error message [V][C] (7)\n."}},
        SubstitutionCase{"LonePercent", "100%", {}, "100%", {}},
        SubstitutionCase{"ZeroIsNoPlaceholder", "%0%", {}, "%0%", {}},
        SubstitutionCase{"PercentBeforePlaceholder", "50% of %1%", {"x"}, "50% of x", {}},
        SubstitutionCase{"DoublePercent", "%%1%", {"x"}, "%x", {}},
        SubstitutionCase{"NegativeNumber",
                         "(2) %-1%",
                         {},
                         "(2) %-1%",
                         {"The parameter with index = -2 is out of range in error message (2)\n."}},
        SubstitutionCase{"NoClosingParenthesis",
                         "no code %1%",
                         {"x", "y"},
                         "no code x",
                         {"The parameter with index = 1 has not been used in error message \n."}},
        SubstitutionCase{"ParametersWithPercent", "%1%%2%", {"%2%", "b"}, "%2%b", {}},
        SubstitutionCase{"NoParameters", "plain text", {}, "plain text", {}}),
    [](const ::testing::TestParamInfo<SubstitutionCase>& in_info)
    { return std::string(in_info.param.m_name); });

TEST(SubstitutionWithoutDriverTest, LeavesTheTextAsItIs)
{
    ASSERT_EQ(nullptr, DSIDriverSingleton::GetDSIDriver());
    korva_wstring result =
        DSIMessageSource::GetParameterizedMessage(korva_wstring("a %1% b %3%"), Params({"x", "y"}));
    EXPECT_EQ("a %1% b %3%", result.GetAsUTF8());
}

struct FailureCase
{
    const char* m_name;
    RecordingLogger::ThrowKind m_throw;
    std::vector<std::string> m_errors;
};

class SubstitutionFailureTest : public ::testing::TestWithParam<FailureCase>
{
};

// A failure inside the substitution (here: the log itself throwing) returns the text unchanged.
TEST_P(SubstitutionFailureTest, ReturnsTheTextAndLogsTheFailure)
{
    RecordingLogger log;
    log.m_throwOnWarning = GetParam().m_throw;
    RegisteredDriver driver(&log, nullptr);

    korva_wstring result =
        DSIMessageSource::GetParameterizedMessage(korva_wstring("(1) %3%"), Params({"a", "b"}));

    EXPECT_EQ("(1) %3%", result.GetAsUTF8());
    EXPECT_EQ(GetParam().m_errors, log.Messages(LOG_ERROR));
    for (const LoggedLine& line : log.m_lines)
    {
        EXPECT_EQ("GetParameterizedMessage", line.m_function);
    }
}

const std::string PREVIOUS_ERROR =
    "Previous error occurred while generating the parameterized error message for "
    "error message \"(1) %3%\" with arguments [\"a\", \"b\"].";

INSTANTIATE_TEST_SUITE_P(
    Failures, SubstitutionFailureTest,
    ::testing::Values(
        FailureCase{"ErrorException",
                    RecordingLogger::THROW_ERROR_EXCEPTION,
                    {"ErrorException thrown: \"LogBroken\".", PREVIOUS_ERROR}},
        FailureCase{
            "StandardException", RecordingLogger::THROW_STD_EXCEPTION, {"log broken", PREVIOUS_ERROR}},
        FailureCase{"Other",
                    RecordingLogger::THROW_OTHER,
                    {"Unknown error occurred while generating the parameterized error message for "
                     "error message \"(1) %3%\" with arguments [\"a\", \"b\"]."}}),
    [](const ::testing::TestParamInfo<FailureCase>& in_info) { return std::string(in_info.param.m_name); });
} // namespace
