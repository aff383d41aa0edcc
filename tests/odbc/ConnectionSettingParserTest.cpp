// Connection-string syntax: parsing into decoded and as-written values, quoting, and the
// output and browse-result strings.
#include "odbc/ConnectionSettings/ConnectionSettingParser.h"
#include "support/ErrorException.h"
#include "tests/odbc/GeneratedConnectionText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace Korva::ODBC;
using namespace Korva::Support;
using Korva::DSI::DSIConnSettingRequestMap;

namespace
{
korva_wstring W(const char* in_text)
{
    return korva_wstring(std::string(in_text));
}

typedef std::vector<std::pair<std::string, std::string>> Entries;

// The map's entries as UTF-8 pairs, in the map's order.
Entries Dump(const DSIConnSettingRequestMap& in_map)
{
    Entries result;
    for (const auto& entry : in_map)
    {
        result.emplace_back(entry.first.GetAsUTF8(), entry.second.GetWStringValue().GetAsUTF8());
    }
    return result;
}

struct ParseCase
{
    const char* input;
    bool isDriverFirst;
    Entries settings;
    Entries output;
};

class ParseConnectionString : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseConnectionString, DecodesAndKeepsWrittenForm)
{
    const ParseCase& c = GetParam();
    DSIConnSettingRequestMap settings;
    DSIConnSettingRequestMap output;
    EXPECT_EQ(c.isDriverFirst, ConnectionSettingParser::ParseConnectionString(W(c.input), settings, output));
    EXPECT_EQ(c.settings, Dump(settings));
    EXPECT_EQ(c.output, Dump(output));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseConnectionString,
    ::testing::Values(
        ParseCase{"", false, {}, {}}, ParseCase{";;;", false, {}, {}},
        // Keys lose the blanks the parser skips between entries, and only those: U+001C to U+001F
        // and U+2003 are part of the key, so no key reads back empty or beginning with ";".
        ParseCase{"\x1c=1;\x1f=2;\xe2\x80\x83K\r\n=3",
                  false,
                  {{"\x1c", "1"}, {"\x1f", "2"}, {"\xe2\x80\x83K", "3"}},
                  {{"\x1c", "1"}, {"\x1f", "2"}, {"\xe2\x80\x83K", "3"}}},
        ParseCase{"DSN=a; ", false, {{"DSN", "a"}}, {{"DSN", "a"}}},
        ParseCase{"  host  =  h p  ;Port=1",
                  false,
                  {{"HOST", "h p  "}, {"PORT", "1"}},
                  {{"HOST", "h p  "}, {"PORT", "1"}}},
        ParseCase{"DRIVER={Some Driver};DSN=x",
                  true,
                  {{"DRIVER", "Some Driver"}, {"DSN", "x"}},
                  {{"DRIVER", "{Some Driver}"}, {"DSN", "x"}}},
        ParseCase{
            "DSN=x;DRIVER={y}", false, {{"DRIVER", "y"}, {"DSN", "x"}}, {{"DRIVER", "{y}"}, {"DSN", "x"}}},
        ParseCase{"HOST={a;b}}c}", false, {{"HOST", "a;b}c"}}, {{"HOST", "{a;b}}c}"}}},
        ParseCase{"A={}", false, {{"A", ""}}, {{"A", "{}"}}},
        ParseCase{"A={ x=;{ }", false, {{"A", " x=;{ "}}, {{"A", "{ x=;{ }"}}},
        ParseCase{"uid=a;UID=b", false, {{"UID", "a"}}, {{"UID", "a"}}},
        ParseCase{"A={x}y=1", false, {{"A", "x"}, {"Y", "1"}}, {{"A", "{x}"}, {"Y", "1"}}},
        ParseCase{"A={x} ; B=a}b{=", false, {{"A", "x"}, {"B", "a}b{="}}, {{"A", "{x}"}, {"B", "a}b{="}}},
        ParseCase{"x=1;dsn=d;driver=v",
                  false,
                  {{"DRIVER", "v"}, {"DSN", "d"}, {"X", "1"}},
                  {{"DRIVER", "v"}, {"DSN", "d"}, {"X", "1"}}},
        ParseCase{"Grüße={ä;ö}", false, {{"GRÜSSE", "ä;ö"}}, {{"GRÜSSE", "{ä;ö}"}}}));

class ParseConnectionStringError : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ParseConnectionStringError, RaisesInvalidConnStr)
{
    DSIConnSettingRequestMap settings;
    DSIConnSettingRequestMap output;
    try
    {
        ConnectionSettingParser::ParseConnectionString(W(GetParam()), settings, output);
        FAIL() << "no error for " << GetParam();
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ("InvalidConnStr", e.GetMessageKeyOrText().GetAsUTF8());
        EXPECT_EQ(DIAG_HY000, e.GetStateKey());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseConnectionStringError,
                         ::testing::Values(" \t ", "DSN=a;; ", "=x", "A=1;=x", "FOO", "FOO;BAR=1",
                                           " x ;A=1"));

// A string the parser refuses, with the character and the key its record names.
struct RefusalCase
{
    const char* m_text;
    const char* m_character;
    const char* m_key;
};

// Each string is refused (HY000) with in_messageKey, naming the character and the key and nothing
// of the text.
void ExpectRefusedNaming(const char* in_messageKey, const std::vector<RefusalCase>& in_cases)
{
    for (const RefusalCase& c : in_cases)
    {
        SCOPED_TRACE(c.m_text);
        DSIConnSettingRequestMap settings;
        DSIConnSettingRequestMap output;
        try
        {
            ConnectionSettingParser::ParseConnectionString(W(c.m_text), settings, output);
            ADD_FAILURE() << "no error";
        }
        catch (const ErrorException& e)
        {
            EXPECT_EQ(in_messageKey, e.GetMessageKeyOrText().GetAsUTF8());
            EXPECT_EQ(DIAG_HY000, e.GetStateKey());
            std::vector<std::string> params;
            for (const korva_wstring& param : e.GetMessageParams())
            {
                params.push_back(param.GetAsUTF8());
            }
            EXPECT_EQ((std::vector<std::string>{c.m_character, c.m_key}), params);
        }
    }
}

// Text without "=" after an unbraced value (a password holding ";", cut there) names the key and
// the character where the text begins, never the text itself, and says to brace the value.
TEST(ConnectionSettingParserTest, TextAfterAnUnbracedValueNamesItsKeyAndPlace)
{
    const std::vector<RefusalCase> cases = {
        {"PWD=sec;ret", "9", "PWD"},
        {"DSN=d;pwd = a;b;;c", "15", "PWD"},
        {"A=1; B", "6", "A"},
        // Characters, not bytes: the key holds two of two bytes each.
        {"Grüße=x;y", "9", "GRÜSSE"},
        // Followed by another entry: the stray text is no part of that entry's key.
        {"DSN=d;PWD=sec;ret;SSP_a=1", "15", "PWD"},
        {"DSN=d;abc;SSP_a=1", "7", "DSN"},
        {"UID=ann;PWD=sec;ret;AuthMech=3", "17", "PWD"},
        // After a braced value too.
        {"A={1}; B", "8", "A"},
        {"DRIVER={Zevo};x;Host=h", "15", "DRIVER"}};
    ExpectRefusedNaming("InvalidConnStrEntry", cases);
}

// A brace never closed names the key and where the brace is, whatever the text after it.
TEST(ConnectionSettingParserTest, AnUnclosedBraceNamesItsKeyAndPlace)
{
    const std::vector<RefusalCase> cases = {{"PWD={secret", "5", "PWD"},
                                            {"A={abc}}", "3", "A"},
                                            {"DSN=d;pwd = {a;b=c", "13", "PWD"},
                                            {"Grüße={x", "7", "GRÜSSE"}};
    ExpectRefusedNaming("InvalidConnStrBrace", cases);
}

TEST(ConnectionSettingParserTest, NullStringIsRefusedAndEarlierEntriesStay)
{
    DSIConnSettingRequestMap settings;
    DSIConnSettingRequestMap output;
    EXPECT_THROW(ConnectionSettingParser::ParseConnectionString(korva_wstring(), settings, output),
                 ErrorException);

    EXPECT_THROW(ConnectionSettingParser::ParseConnectionString(W("A=1;B={2"), settings, output),
                 ErrorException);
    EXPECT_EQ((Entries{{"A", "1"}}), Dump(settings));
}

TEST(ConnectionSettingParserTest, KeysAlreadyGivenByTheCallerWin)
{
    DSIConnSettingRequestMap settings;
    DSIConnSettingRequestMap output;
    settings[W("Host")] = Variant(W("first"));
    output[W("Port")] = Variant(W("{old}"));
    ConnectionSettingParser::ParseConnectionString(W("HOST=second;PORT=2"), settings, output);
    EXPECT_EQ((Entries{{"Host", "first"}, {"PORT", "2"}}), Dump(settings));
    // The output map keeps what it held.
    EXPECT_EQ((Entries{{"Port", "{old}"}}), Dump(output));
}

class FormatAttrValue : public ::testing::TestWithParam<std::pair<const char*, const char*>>
{
};

TEST_P(FormatAttrValue, BracesOnlyWhereNeeded)
{
    EXPECT_EQ(GetParam().second, ConnectionSettingParser::FormatAttrValue(W(GetParam().first)).GetAsUTF8());
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatAttrValue,
                         ::testing::Values(std::make_pair("a;b", "{a;b}"), std::make_pair("x}y", "{x}}y}"),
                                           std::make_pair("a b", "a b"), std::make_pair("abc123", "abc123"),
                                           std::make_pair("", ""), std::make_pair("  ", "{  }"),
                                           std::make_pair(" x", "{ x}"), std::make_pair("x\t", "{x\t}"),
                                           std::make_pair("\x1cx\x1f", "\x1cx\x1f"),
                                           std::make_pair("p@ss", "{p@ss}"), std::make_pair("{", "{{}"),
                                           std::make_pair("}", "{}}}")));

TEST(ConnectionSettingParserTest, FormattedValuesParseBack)
{
    for (const char* value : {"a;b", "x}y", "}}", "{a}", "=;", "plain", " lead", "trail\r", "\t", " {x} "})
    {
        DSIConnSettingRequestMap settings;
        DSIConnSettingRequestMap output;
        korva_wstring text = W("K=") + ConnectionSettingParser::FormatAttrValue(W(value)) + W(";");
        ConnectionSettingParser::ParseConnectionString(text, settings, output);
        EXPECT_EQ(value, settings.begin()->second.GetWStringValue().GetAsUTF8()) << text.GetAsUTF8();
    }
}

// Generated strings of keys and values from the characters that matter to the syntax (the blanks
// the parser skips and those it does not, separators, braces, text beyond ASCII): whatever parses
// is written back, by its written forms and by FormatAttrValue of its values, as a string that
// reads as the same settings and writes back as itself.
TEST(ConnectionSettingParserTest, GeneratedStringsReadBackAsTheSameSettings)
{
    GeneratedConnectionText generated(96, {"a", "B", "z9", " ", "\t", "\r\n", "\x1c", "\x1f", ";", "=", "{",
                                           "}", "}}", "\xc3\xa9", "\xe2\x80\x83", "\xc3\x9f"});
    auto parse = [](const korva_wstring& in_text, DSIConnSettingRequestMap& out_settings,
                    DSIConnSettingRequestMap& out_output)
    { return ConnectionSettingParser::ParseConnectionString(in_text, out_settings, out_output); };
    int parsed = 0;
    for (int i = 0; i < 4000; ++i)
    {
        std::string input;
        for (std::uint32_t entry = generated.Next(4) + 1; entry > 0; --entry)
        {
            // One piece a statement: the order of the picks is the same with every compiler.
            if (0 == generated.Next(3))
            {
                input += (0 == generated.Next(2)) ? "DSN" : "DRIVER";
            }
            else
            {
                input += generated.Text(3);
            }
            input += generated.Text(1);
            input += generated.ValuePart(4);
        }
        DSIConnSettingRequestMap settings;
        DSIConnSettingRequestMap output;
        bool isDriverFirst = false;
        try
        {
            isDriverFirst = parse(W(input.c_str()), settings, output);
        }
        catch (const ErrorException&)
        {
            continue;
        }
        ++parsed;
        for (const auto& entry : settings)
        {
            EXPECT_EQ(std::string::npos, entry.first.GetAsUTF8().find(';')) << "a key holds ';': " << input;
        }
        DSIConnSettingRequestMap formatted;
        for (const auto& entry : settings)
        {
            formatted[entry.first] =
                Variant(ConnectionSettingParser::FormatAttrValue(entry.second.GetWStringValue()));
        }
        for (const DSIConnSettingRequestMap* written : {&output, &formatted})
        {
            const korva_wstring built =
                ConnectionSettingParser::BuildConnectionString(*written, isDriverFirst);
            DSIConnSettingRequestMap again;
            DSIConnSettingRequestMap againOutput;
            bool isDriverFirstAgain = !isDriverFirst;
            try
            {
                isDriverFirstAgain = parse(built, again, againOutput);
            }
            catch (const ErrorException&)
            {
                ADD_FAILURE() << "the written string does not parse: " << built.GetAsUTF8() << " from "
                              << input;
                continue;
            }
            EXPECT_EQ(Dump(settings), Dump(again)) << built.GetAsUTF8() << " from " << input;
            EXPECT_EQ(isDriverFirst, isDriverFirstAgain) << built.GetAsUTF8();
            EXPECT_EQ(
                built.GetAsUTF8(),
                ConnectionSettingParser::BuildConnectionString(againOutput, isDriverFirstAgain).GetAsUTF8());
        }
    }
    // Most generated strings are connection strings.
    EXPECT_GT(parsed, 1000);
}

// Generated connection strings with stray text (no "=") put before, between and after their
// entries, at every place in turn: never a success, never a key taking it in; after an entry, the
// record names that entry's key and the character where the stray text begins; before any entry,
// the string is not valid.
TEST(ConnectionSettingParserTest, StrayTextAnywhereNamesTheKeyBeforeItAndWhereItBegins)
{
    GeneratedConnectionText keys(7, {"a", "B", "z9", "_", "\xc3\xa9", "\xc3\x9f"});
    GeneratedConnectionText values(11, {"a", " ", "\t", ";", "=", "{", "}", "\xc3\xa9", "\xe2\x80\x83"});
    // No "=" and no ";"; braces and blanks inside it are text like any other.
    GeneratedConnectionText stray(13, {"r", "et", " ", "{", "}", "\xc3\x9f", "\xe2\x80\x83"});
    int tried = 0;
    for (int i = 0; i < 300; ++i)
    {
        std::vector<std::string> entries;
        std::vector<std::string> entryKeys;
        for (std::uint32_t count = keys.Next(4) + 1; count > 0; --count)
        {
            const std::string key = "k" + keys.Text(3);
            korva_wstring upper = W(key.c_str());
            upper.ToUpper();
            entryKeys.push_back(upper.GetAsUTF8());
            entries.push_back(
                key + "=" + ConnectionSettingParser::FormatAttrValue(W(values.Text(4).c_str())).GetAsUTF8() +
                ";");
        }
        const std::string text = "x" + stray.Text(3);
        for (std::size_t at = 0; at <= entries.size(); ++at)
        {
            std::string input;
            for (std::size_t e = 0; e < at; ++e)
            {
                input += entries[e];
            }
            std::size_t character = 1;
            for (char c : input)
            {
                character += (0x80 != (static_cast<unsigned char>(c) & 0xC0)) ? 1 : 0;
            }
            input += text + ((at < entries.size() || 0 == stray.Next(2)) ? ";" : "");
            for (std::size_t e = at; e < entries.size(); ++e)
            {
                input += entries[e];
            }
            SCOPED_TRACE(input);
            ++tried;
            DSIConnSettingRequestMap settings;
            DSIConnSettingRequestMap output;
            try
            {
                ConnectionSettingParser::ParseConnectionString(W(input.c_str()), settings, output);
                ADD_FAILURE() << "no error";
            }
            catch (const ErrorException& e)
            {
                if (0 == at)
                {
                    EXPECT_EQ("InvalidConnStr", e.GetMessageKeyOrText().GetAsUTF8());
                    continue;
                }
                EXPECT_EQ("InvalidConnStrEntry", e.GetMessageKeyOrText().GetAsUTF8());
                std::vector<std::string> params;
                for (const korva_wstring& param : e.GetMessageParams())
                {
                    params.push_back(param.GetAsUTF8());
                }
                EXPECT_EQ((std::vector<std::string>{std::to_string(character), entryKeys[at - 1]}), params);
            }
        }
    }
    EXPECT_GT(tried, 600);
}

TEST(ConnectionSettingParserTest, BuildsOutputStringWithSectionKeyFirst)
{
    DSIConnSettingRequestMap map;
    EXPECT_EQ("", ConnectionSettingParser::BuildConnectionString(map, false).GetAsUTF8());

    map[W("UID")] = Variant(W("u"));
    map[W("HOST")] = Variant(W("{p;q}"));
    map[W("DSN")] = Variant(W("x"));
    EXPECT_EQ("DSN=x;HOST={p;q};UID=u;",
              ConnectionSettingParser::BuildConnectionString(map, false).GetAsUTF8());

    map[W("DRIVER")] = Variant(W("d"));
    EXPECT_EQ("DRIVER=d;DSN=x;HOST={p;q};UID=u;",
              ConnectionSettingParser::BuildConnectionString(map, true).GetAsUTF8());
    EXPECT_EQ("DSN=x;DRIVER=d;HOST={p;q};UID=u;",
              ConnectionSettingParser::BuildConnectionString(map, false).GetAsUTF8());
}

TEST(ConnectionSettingParserTest, BuildsBrowseResultString)
{
    ConnectionSettingMap map;
    EXPECT_EQ("", ConnectionSettingParser::BuildConnectionString(map).GetAsUTF8());

    ConnectionSetting host(SETTING_REQUIRED);
    host.InsertValue(Variant(W("?")));
    ConnectionSetting uid(SETTING_OPTIONAL);
    uid.SetLabel(W("User ID"));
    map.insert(std::make_pair(W("UID"), uid));
    map.insert(std::make_pair(W("HOST"), host));
    EXPECT_EQ("HOST=?;*UID:User ID={};", ConnectionSettingParser::BuildConnectionString(map).GetAsUTF8());

    ConnectionSetting mech(SETTING_OPTIONAL);
    mech.InsertValue(Variant(W("x")));
    mech.InsertValue(Variant(W("y")));
    ConnectionSettingMap choices;
    choices.insert(std::make_pair(W("B"), mech));
    EXPECT_EQ("*B={x,y};", ConnectionSettingParser::BuildConnectionString(choices).GetAsUTF8());
}
} // namespace
