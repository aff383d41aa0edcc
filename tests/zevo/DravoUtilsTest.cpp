/*
 * Checks the helpers of DravoUtils for log text, paths, encodings, names, configuration, catalog
 * patterns and decimals. Many tests run a table of cases through one helper and put the case into
 * the failure message. Long log text goes through LogLong, which returns the captured lines, and
 * Prefix and Chunk then part a line after its eighth character. The configuration tests depend on
 * state outside the test instead: the test folder and the KORVAINI variable.
 */
#include "zevo/Utils/DravoUtils.h"
#include "CapturingLogger.h"
#include "ZevoTestEnvironment.h"
#include "support/ErrorException.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "tests/support/RecordingWarningListener.h"
#include "tests/support/ScratchEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ZEVO_UNITY_ID
{
using Korva::Dravo::DravoUtils;
using Korva::Support::korva_wstring;

namespace
{
// The lengths of these three names, 12, 15 and 7, are written out in MAX_CHUNK, which comes to 384
// - 42 = 342. Changing a name means changing that sum.
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoDataEngine";
const char* const FN = "Prepare";

// The longest chunk for the names above: 384 minus their lengths minus the 8-character prefix.
const size_t MAX_CHUNK = 384 - (12 + 15 + 7 + 8);

// Logs one text to a logger of its own, so the lines returned belong to this text alone. By
// default the text is split at blanks and the blank at a cut is dropped; in_keep leaves the split
// character in the output.
std::vector<std::string> LogLong(const std::string& in_text, char in_split = ' ', bool in_keep = false)
{
    CapturingLogger log;
    DravoUtils::LogLongString(&log, NS, CLS, FN, in_text, Korva::Support::LOG_INFO, in_split, in_keep);
    std::vector<std::string> lines;
    for (const CapturingLogger::Line& line : log.m_lines)
    {
        lines.push_back(line.m_text);
    }
    return lines;
}

// The eight characters are three digits, a slash, three digits and a tab, as in "001/003" with the
// tab behind it.
std::string Prefix(const std::string& in_line)
{
    return in_line.substr(0, 8);
}

// A line of exactly eight characters gives an empty chunk; a shorter one makes substr throw and
// fails the test.
std::string Chunk(const std::string& in_line)
{
    return in_line.substr(8);
}
} // namespace

TEST(DravoUtilsLogTest, LongSqlIsCutAtBlanksIntoNumberedChunks)
{
    std::string text;
    while (text.size() < 1000)
    {
        // The text ends in a blank as well, so a blank lost at the end of the last chunk would
        // leave the joined text one character short.
        text += "col" + std::to_string(text.size() % 97) + " ";
    }
    const std::vector<std::string> lines = LogLong(text);
    ASSERT_GT(lines.size(), 2u);
    // Pads the count to three digits for up to 99 lines: 3 becomes "003".
    const std::string count = (lines.size() < 10 ? "00" : "0") + std::to_string(lines.size());
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        char expected[32];
        std::snprintf(expected, sizeof(expected), "%03zu/%s\t", i + 1, count.c_str());
        EXPECT_EQ(Prefix(lines[i]), expected);
        // Strictly less, since the blank at a cut counts towards the 342 characters but is
        // dropped, which leaves at most 341.
        EXPECT_LT(Chunk(lines[i]).size(), MAX_CHUNK);
        joined += (i == 0 ? "" : " ") + Chunk(lines[i]);
    }
    // Dropping the split blanks loses nothing else.
    EXPECT_EQ(joined, text);
}

TEST(DravoUtilsLogTest, TextWithoutSplitCharacterIsCutHard)
{
    // 2 * 342 + 5 = 689 characters, so two full chunks and a rest of five.
    const std::string text(MAX_CHUNK * 2 + 5, 'x');
    const std::vector<std::string> lines = LogLong(text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Chunk(lines[0]).size(), MAX_CHUNK);
    EXPECT_EQ(Chunk(lines[1]).size(), MAX_CHUNK);
    EXPECT_EQ(Chunk(lines[2]), "xxxxx");
}

TEST(DravoUtilsLogTest, KeptSplitCharacterBeginsTheNextChunk)
{
    // The '<' stands at position 332, inside the first 342 characters, so the first chunk ends
    // before it. The rest has 345 characters and its only '<' at position 0, where another cut
    // would give an empty chunk and no progress.
    const std::string text = std::string(MAX_CHUNK - 10, 'a') + "<b>" + std::string(MAX_CHUNK, 'c');
    const std::vector<std::string> lines = LogLong(text, '<', true);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Chunk(lines[0]), std::string(MAX_CHUNK - 10, 'a'));
    EXPECT_EQ(Chunk(lines[1]).substr(0, 3), "<b>");
}

TEST(DravoUtilsLogTest, MoreThan999ChunksAllCount999)
{
    std::string text;
    for (int i = 0; i < 1200; ++i)
    {
        // 341 letters and a blank fill the limit of 342 exactly, so no two groups share a chunk
        // and 1200 groups give 1200 lines.
        text += std::string(MAX_CHUNK - 1, 'y') + " ";
    }
    const std::vector<std::string> lines = LogLong(text);
    ASSERT_EQ(lines.size(), 1200u);
    EXPECT_EQ(Prefix(lines[0]), "001/999\t");
    EXPECT_EQ(Prefix(lines[997]), "998/999\t");
    // The number stops at 999, so the 202 lines from index 998 to 1199 share one prefix. It
    // thereby keeps the eight characters that the chunk length is reckoned with.
    for (size_t i = 998; i < lines.size(); ++i)
    {
        EXPECT_EQ(Prefix(lines[i]), "999/999\t") << i;
    }
}

TEST(DravoUtilsLogTest, EmptyTextWritesNothingAndLongNamesWriteOneLine)
{
    EXPECT_TRUE(LogLong("").empty());
    CapturingLogger log;
    // At 400 characters the class name alone exceeds the 384, which leaves no room for a chunk.
    // The text must still come out, whole and on one line.
    const std::string longName(400, 'n');
    DravoUtils::LogLongString(&log, NS, longName.c_str(), FN, "select 1", Korva::Support::LOG_INFO, ' ',
                              false);
    ASSERT_EQ(log.m_lines.size(), 1u);
    EXPECT_EQ(log.m_lines[0].m_text, "001/001\tselect 1");
}

TEST(DravoUtilsLogTest, LogStringWritesVerbatimAtItsLevelAndNothingAtOff)
{
    CapturingLogger log;
    // The percent signs must arrive as they are; a text taken for a format would look for
    // arguments that nobody passed.
    DravoUtils::LogString(&log, NS, CLS, FN, "like '%s%d'", Korva::Support::LOG_DEBUG);
    DravoUtils::LogString(&log, NS, CLS, FN, "never", Korva::Support::LOG_OFF);
    ASSERT_EQ(log.m_lines.size(), 1u);
    EXPECT_EQ(log.m_lines[0].m_level, Korva::Support::LOG_DEBUG);
    EXPECT_EQ(log.m_lines[0].m_text, "like '%s%d'");
}

TEST(DravoUtilsTextTest, ConcatPutsOneSeparatorBetween)
{
    struct Case
    {
        std::string m_left;
        std::string m_right;
        std::string m_expected;
    };
    // A separator is added when neither side brings one, which includes an empty left side. When
    // both bring one, both are kept, hence the double slash in the last case.
    const Case cases[] = {{"", "korvatemp_", "/korvatemp_"},
                          {"/tmp/korva", "korvatemp_", "/tmp/korva/korvatemp_"},
                          {"/tmp/korva/", "korvatemp_", "/tmp/korva/korvatemp_"},
                          {"/tmp/korva", "/korvatemp_", "/tmp/korva/korvatemp_"},
                          {"/tmp/korva/", "/korvatemp_", "/tmp/korva//korvatemp_"}};
    for (const Case& c : cases)
    {
        std::string text = c.m_left;
        DravoUtils::Concat(text, c.m_right, '/');
        EXPECT_EQ(text, c.m_expected) << c.m_left << " + " << c.m_right;
    }
}

TEST(DravoUtilsTextTest, HexEqualityAndEscaping)
{
    std::string hex = "unchanged";
    // Empty input leaves the output as it was, while other input replaces it: nothing of
    // "unchanged" is left before "00ab".
    DravoUtils::EncodeToHex(std::string(), hex);
    EXPECT_EQ(hex, "unchanged");
    // The length is given because the zero byte would otherwise end the literal at once.
    DravoUtils::EncodeToHex(std::string("\x00\xAB", 2), hex);
    EXPECT_EQ(hex, "00ab");

    // Not plain equality: two empty texts do not count as equal, and neither does a null text
    // against anything here.
    EXPECT_FALSE(DravoUtils::IsEqual("", 0, "", 0));
    EXPECT_FALSE(DravoUtils::IsEqual(nullptr, 1, "a", 1));
    EXPECT_FALSE(DravoUtils::IsEqual("ab", 2, "abc", 3));
    EXPECT_TRUE(DravoUtils::IsEqual("abc", 3, "abc", 3));

    const std::map<char, std::string> escapes = {{'\t', "\\t"}, {'\n', "\\n"}};
    std::string escaped;
    DravoUtils::EscapeCharactersInString(escapes, escapes.end(), "a\tb\nc", 5, escaped);
    EXPECT_EQ(escaped, "a\\tb\\nc");
}

// Standard base64 with padding, appended: the published test vectors, and bytes that a cell of
// delimited text could not carry as they are.
TEST(DravoUtilsTextTest, Base64)
{
    // Texts with a zero byte are built with their length, or they would be cut at it. Worked case:
    // "f" is 01100110, split into 011001 and 10 filled up to 100000, so 25 and 32, which are Z and
    // g, then two padding signs.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\x00", 1), "AA=="},
        {"\xff", "/w=="},
        {std::string("\x00\xff\x00", 3), "AP8A"},
        {"\xfb\xff\xbf", "+/+/"},
        {"\t\n\r\\", "CQoNXA=="},
        {"\\N", "XE4="},
    };
    for (const auto& [bytes, expected] : cases)
    {
        // The leading x shows that the helper appends; had it overwritten the text, the comparison
        // would fail.
        std::string text = "x";
        DravoUtils::AppendBase64(bytes.data(), bytes.size(), text);
        std::string hex;
        // Labels a failure in hex, since several of the inputs are not printable.
        DravoUtils::EncodeToHex(bytes, hex);
        EXPECT_EQ("x" + expected, text) << hex;
    }
}

TEST(DravoUtilsTextTest, ThreePartNames)
{
    struct Case
    {
        const char* m_id;
        bool m_found;
        const char* m_catalog;
        const char* m_schema;
        const char* m_table;
    };
    // Two dots are needed for success, and whatever follows a third one is dropped. An empty
    // middle part still counts as found. "ZEVO.sales" fails although catalog and schema have
    // already been written, so a caller has to look at the result before using the outputs.
    const Case cases[] = {{"ZEVO.sales.orders", true, "ZEVO", "sales", "orders"},
                          {"ZEVO..orders", true, "ZEVO", "", "orders"},
                          {"ZEVO.sales.orders.extra", true, "ZEVO", "sales", "orders"},
                          {"ZEVO.sales", false, "ZEVO", "sales", "-"},
                          {"", false, "-", "-", "-"}};
    for (const Case& c : cases)
    {
        // The dash marks an output the helper did not touch, as distinct from one it set to empty.
        korva_wstring catalog("-"), schema("-"), table("-");
        EXPECT_EQ(DravoUtils::Extract3PartNameFromTableIdStr(korva_wstring(c.m_id), catalog, schema, table),
                  c.m_found)
            << c.m_id;
        EXPECT_EQ(catalog.GetAsUTF8(), c.m_catalog) << c.m_id;
        EXPECT_EQ(schema.GetAsUTF8(), c.m_schema) << c.m_id;
        EXPECT_EQ(table.GetAsUTF8(), c.m_table) << c.m_id;
    }
}

// The result is as long as the name plus its backquotes plus two: a`b has three characters, one of
// them a backquote, and gives six.
TEST(DravoUtilsTextTest, IdentifiersAreBackquotedWithInnerBackquotesDoubled)
{
    EXPECT_EQ(DravoUtils::QuoteIdentifier("sales"), "`sales`");
    EXPECT_EQ(DravoUtils::QuoteIdentifier("a`b"), "`a``b`");
    // The doubled backquote does not close the identifier, so the text after it remains part of
    // the name.
    EXPECT_EQ(DravoUtils::QuoteIdentifier("x`; drop table t; --"), "`x``; drop table t; --`");
    // Backquotes at either end, side by side, alone, and no name at all.
    EXPECT_EQ(DravoUtils::QuoteIdentifier("`a"), "```a`");
    EXPECT_EQ(DravoUtils::QuoteIdentifier("a`"), "`a```");
    EXPECT_EQ(DravoUtils::QuoteIdentifier("a``b"), "`a````b`");
    EXPECT_EQ(DravoUtils::QuoteIdentifier("`"), "````");
    EXPECT_EQ(DravoUtils::QuoteIdentifier(""), "``");
}

TEST(DravoUtilsConfigTest, LayerFileGivesOnlyTheKeysAboveTheFirstSection)
{
    EXPECT_EQ(DravoUtils::GetDriverConfigPath().GetAsUTF8(), ZevoTest::TestFolder());
    std::string value;
    EXPECT_TRUE(DravoUtils::ReadDriverConfigurationUTF8(korva_wstring("rowsfetchedperblock"), value));
    EXPECT_EQ(value, "777");
    // A key that is not found leaves the output alone, so a caller can put its default there
    // beforehand.
    std::string untouched = "keep";
    EXPECT_FALSE(DravoUtils::ReadDriverConfigurationUTF8(korva_wstring("BinaryColumnLength"), untouched));
    EXPECT_EQ(untouched, "keep");
}

TEST(DravoUtilsConfigTest, KorvainiNamesTheFileNotAFolder)
{
    struct Case
    {
        const char* m_korvaini; // null: unset
        const char* m_fileName;
    };
    // What follows the last slash is the name; an unset variable gives the default name, the same
    // one that GetConfigBranding returns in the test below.
    const Case cases[] = {{"/opt/cfg/my.ini", "my.ini"},
                          {"my.ini", "my.ini"},
                          {"/my.ini", "my.ini"},
                          {nullptr, "korva.zevoodbc.ini"}};
    for (const Case& c : cases)
    {
        ScratchEnvironment::ScopedEnv korvaini("KORVAINI", c.m_korvaini);
        EXPECT_EQ(DravoUtils::GetDriverConfigFileName().GetAsUTF8(), c.m_fileName)
            << (c.m_korvaini ? c.m_korvaini : "unset");
    }
}

TEST(DravoUtilsConfigTest, BrandingAndDefaultCertificates)
{
    EXPECT_EQ(DravoUtils::GetConfigBranding().GetAsUTF8(), "korva.zevoodbc.ini");
    const std::string certs = DravoUtils::GetDefaultTrustedCertsPath().GetAsUTF8();
    // Stops the test on a shorter path, where size() - 12 would wrap around and substr would
    // throw.
    ASSERT_GE(certs.size(), 12u);
    EXPECT_EQ(certs.substr(certs.size() - 12), "/cacerts.pem");
}

// Names and ODBC search patterns as a catalog request's patterns, whose escape is '\': a name
// matches only itself; a pattern keeps its wildcards and its escaped characters stay literal,
// whatever the ODBC escape was; an escape before any other character is itself, never dropped.
TEST(DravoUtilsTest, CatalogPatternsKeepWildcardsAndEscapeLiterals)
{
    struct Case
    {
        const char* m_text;
        // Used only for a pattern; empty means that the pattern has no escape character.
        const char* m_escape;
        bool m_isPattern;
        const char* m_expected;
    };
    // Traced with '!' as the escape: in "a!_b%" the pair "!_" becomes "\_" and the % stays a
    // wildcard; "!!" becomes a single '!', which needs no escape in the result. A backslash is
    // then an ordinary character and is doubled, as in "a\b_".
    const Case cases[] = {
        {"all_types", "", false, "all\\_types"},
        {"50%", "", false, "50\\%"},
        {"a\\b", "", false, "a\\\\b"},
        {"plain", "", false, "plain"},
        {"", "", false, ""},
        {"def%", "\\", true, "def%"},
        {"n_mbers", "\\", true, "n_mbers"},
        {"all\\_types", "\\", true, "all\\_types"},
        {"a\\\\b", "\\", true, "a\\\\b"},
        {"a\\%", "\\", true, "a\\%"},
        {"x\\", "\\", true, "x\\\\"},
        {"it\\ems", "\\", true, "it\\\\ems"},
        {"it\\_ems", "\\", true, "it\\_ems"},
        {"%' OR '1'='1", "\\", true, "%' OR '1'='1"},
        {"a!b!", "!", true, "a!b!"},
        {"a!!b", "!", true, "a!b"},
        {"a!_b%", "!", true, "a\\_b%"},
        {"a\\b_", "!", true, "a\\\\b_"},
        {"a_b", "", true, "a_b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_text) + " escape " + c.m_escape);
        EXPECT_EQ(c.m_expected, c.m_isPattern ? DravoUtils::ToCatalogPattern(c.m_text, c.m_escape)
                                              : DravoUtils::EscapeCatalogPattern(c.m_text));
    }
}
// A decimal the server sent keeps its column's precision and scale: more fraction digits than the
// scale are cut with 01S07, more integer digits than precision minus scale are 22003 for that value;
// leading zeros and the sign count for nothing, and an exponent moves digits across the point.
TEST(DravoUtilsDecimalTest, ValuesAreFittedToTheColumnsPrecisionAndScale)
{
    struct Case
    {
        const char* m_text;
        korva_int16 m_precision;
        korva_int16 m_scale;
        const char* m_expected; // the fitted value, or "22003"
        bool m_isCut;
    };
    // With (5,2) three integer digits fit: 1E2 is 100 and passes, 1E3 is 1000 and fails, and so
    // does -1234, though it has fewer than five digits. Extra fraction digits are cut without
    // rounding up: 12345E-4 is 1.2345 and gives 1.23. A cut to zero loses its sign but keeps the
    // scale, "0.00". With (38,38) no integer digit is left, so 1.5 fails while a leading zero
    // passes.
    const Case cases[] = {
        {"123.45", 5, 2, "123.45", false},
        {"-000123.45", 5, 2, "-123.45", false},
        {"+0.5", 5, 2, "0.5", false},
        {".25", 5, 2, "0.25", false},
        {"000", 5, 2, "0", false},
        {"999", 3, 0, "999", false},
        {"1000", 3, 0, "22003", false},
        {"1234.5", 5, 2, "22003", false},
        {"-1234", 5, 2, "22003", false},
        {"12.345", 5, 2, "12.34", true},
        {"-0.001", 5, 2, "0.00", true},
        {"1E2", 5, 2, "100", false},
        {"1E3", 5, 2, "22003", false},
        {"12345E-4", 5, 2, "1.23", true},
        {"0.1234567890123456789012345678901234567", 38, 38, "0.1234567890123456789012345678901234567", false},
        {"1.5", 38, 38, "22003", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_text) + " in (" + std::to_string(c.m_precision) + "," +
                     std::to_string(c.m_scale) + ")");
        // New for each case, so the warnings counted below come from this value alone.
        RecordingWarningListener listener;
        Korva::Support::TDWExactNumericType value(std::string(c.m_text), true);
        const korva_uint32 length = static_cast<korva_uint32>(std::string(c.m_text).size());
        std::string fitted;
        try
        {
            // Changes value in place; the original text goes along separately and comes back as
            // the parameter of the warning.
            DravoUtils::FitDecimalToColumn(value, c.m_precision, c.m_scale, c.m_text, length, listener, 3, 1);
            fitted = value.ToString();
        }
        catch (const Korva::Support::ErrorException& e)
        {
            EXPECT_EQ(Korva::Support::DIAG_22003, e.GetStateKey());
            // Puts the error where the fitted value would be, so one comparison serves both
            // outcomes and an error that was not expected shows up there as well.
            fitted = "22003";
        }
        EXPECT_EQ(c.m_expected, fitted);
        // A value refused with 22003 must leave no warning either. The assertion also guards the
        // access to the first warning below.
        ASSERT_EQ(c.m_isCut ? 1u : 0u, listener.m_warnings.size());
        if (c.m_isCut)
        {
            EXPECT_EQ(Korva::Support::DIAG_01S07, listener.m_warnings[0].m_state);
            // The warning names the text as the server sent it, such as "12.345", not the
            // shortened value.
            EXPECT_EQ(std::vector<std::string>{c.m_text}, listener.m_warnings[0].m_params);
        }
    }
}
} // namespace ZEVO_UNITY_ID
