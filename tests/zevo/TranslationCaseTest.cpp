// The translation cases: every ".cases" file of the translations folder, each statement parsed,
// built and written as ZevoQL (see TranslationCaseFile.h for the format), and the format's own
// reading of blocks, values and marked trailing blanks.
#include "TranslationBed.h"
#include "TranslationCaseFile.h"
#include "ZevoTestEnvironment.h"

#include <gtest/gtest.h>

#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::TranslationCases;

// A text as a case line: trailing blanks marked with " |".
std::string CaseLineOf(const std::string& in_text)
{
    // Only the last character decides. "LIMIT 5  " with two blanks becomes "LIMIT 5  |": the bar
    // goes straight after the text's own blanks, so the parser's rule of dropping the bar alone
    // gives both blanks back. An empty text stays empty.
    return (!in_text.empty() && (' ' == in_text.back())) ? in_text + "|" : in_text;
}

// Turns parsed values back into the form a "with" line has, so that a printed block can be
// compared with, or pasted into, a case file.
std::string CaseValuesText(const std::vector<CaseValue>& in_values)
{
    std::string text;
    for (const CaseValue& value : in_values)
    {
        std::string written = value ? *value : std::string("NULL");
        // A parsed text value keeps its outer quotes but has its inner quotes single, so 'it's,
        // here' must be written as 'it''s, here'. Numbers and forms such as DOUBLE:0.5 do not
        // start with a quote and are copied as they are. The size check keeps size() - 2 from
        // wrapping around on a lone quote.
        if (value && (2 <= value->size()) && ('\'' == value->front()))
        {
            // A text value: its inner quotes doubled again.
            written = "'";
            for (char c : value->substr(1, value->size() - 2))
            {
                written += ('\'' == c) ? std::string("''") : std::string(1, c);
            }
            written += "'";
        }
        // An empty text so far means the first value, which gets no separator. This relies on a
        // value not being written as nothing, and the parser refuses empty values.
        text += (text.empty() ? "" : ", ") + written;
    }
    return text;
}

// The block as the file writes it, from the case's expectations or from what the translation
// gave; comparing the two shows the whole block that was made.
std::string CaseBlock(const TranslationCase& in_case, CaseRoad in_road, const std::string& in_errorKey,
                      const std::string& in_text, const std::string& in_nativeErrorKey,
                      const std::vector<std::pair<std::string, std::string>>& in_sets)
{
    // The SQL, the parameter values and the choice to show a native text come from in_case for
    // both the expected and the actual block. A difference between the two can therefore only come
    // from the road, the keys, the texts or the number of sets.
    std::string block;
    switch (in_road)
    {
    case CASE_TRANSLATED:
        block = "translate\n";
        break;
    case CASE_NATIVE:
        // The refusal key is part of the first line, so a statement refused for another reason
        // than the case names gives a different block.
        block = "native " + in_errorKey + "\n";
        break;
    default:
        block = "engine\n";
        break;
    }
    block += in_case.m_sql + "\n";
    // What is sent to Zevo is compared only when the case states it. A native case without a ----
    // part checks the refusal key alone.
    if ((CASE_NATIVE == in_road) && in_case.m_hasNativeText)
    {
        return block + "----\n" +
               (in_nativeErrorKey.empty() ? CaseLineOf(in_text) : "error " + in_nativeErrorKey) + "\n";
    }
    // Engine blocks, and native ones without a text, end after the SQL. If a case expects a
    // translation and the statement is refused, the actual block is this short form and its first
    // line shows the key.
    if (CASE_TRANSLATED != in_road)
    {
        return block;
    }
    block += "----\n" + CaseLineOf(in_text) + "\n";
    // The loop follows the results and not the case's sets, so a missing result shows up as a
    // missing "with" line.
    for (size_t i = 0; i < in_sets.size(); ++i)
    {
        // With more results than the case has sets, the extra ones are printed with no values
        // instead of reading past the end of m_parameterSets.
        const std::vector<CaseValue> values = (i < in_case.m_parameterSets.size())
                                                  ? in_case.m_parameterSets[i].m_values
                                                  : std::vector<CaseValue>();
        block += "with " + CaseValuesText(values) + "\n";
        // An error key takes precedence: when it is set, the text of the pair is not shown.
        block += in_sets[i].second.empty() ? CaseLineOf(in_sets[i].first) + "\n"
                                           : "error " + in_sets[i].second + "\n";
    }
    return block;
}

// Translates one statement with all its parameter sets in a single call and compares whole blocks.
// The check is non-fatal, so the remaining cases still run after a mismatch.
void RunTranslationCase(TranslationBed::TranslationWorld& io_world, const TranslationCase& in_case)
{
    std::vector<std::vector<CaseValue>> sets;
    // Pairs of text and error key, the same shape as the translation's m_setTexts, so both sides
    // go through CaseBlock unchanged.
    std::vector<std::pair<std::string, std::string>> expectedSets;
    for (const CaseParameterSet& set : in_case.m_parameterSets)
    {
        sets.push_back(set.m_values);
        expectedSets.emplace_back(set.m_text, set.m_errorKey);
    }
    const TranslationBed::Translation translation = io_world.Translate(in_case.m_sql, sets);
    EXPECT_EQ(CaseBlock(in_case, in_case.m_road, in_case.m_errorKey, in_case.m_text, in_case.m_nativeErrorKey,
                        expectedSets),
              CaseBlock(in_case, translation.m_road, translation.m_errorKey, translation.m_text,
                        translation.m_nativeErrorKey, translation.m_setTexts));
}

std::string TranslationFolder()
{
    return std::string(ZEVO_SOURCE_DIR) + "/tests/zevo/translations";
}

TEST(TranslationCaseTest, EveryCaseOfTheTranslationsFolder)
{
    const std::vector<std::string> files = ListTranslationCaseFiles(TranslationFolder());
    // Without this check a wrong or empty folder would let the test pass with no case run.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files)
    {
        std::string error;
        const TranslationCaseFile file = ReadTranslationCases(path, error);
        // A malformed file ends the test here, before a world exists for it; a file without cases
        // is only reported and the loop goes on.
        ASSERT_TRUE(error.empty()) << path << ": " << error;
        EXPECT_FALSE(file.m_cases.empty()) << path;
        {
            // One world serves all cases of a file, with that file's tables. The inner scope
            // destroys it before the settings are installed again below; reinstalling inside the
            // scope would do so while its statement chain is still alive.
            TranslationBed::TranslationWorld world;
            world.SetTables(file.m_tables);
            for (const TranslationCase& translationCase : file.m_cases)
            {
                // A failure inside the shared helper would otherwise point at the helper only; the
                // trace adds the case file, the line of the case and its SQL.
                SCOPED_TRACE(path + ":" + std::to_string(translationCase.m_line) + "\n" +
                             translationCase.m_sql);
                RunTranslationCase(world, translationCase);
            }
        }
        // The world's statement chain brings a settings reader of its own.
        ZevoTest::InstallSettings();
    }
}

TEST(TranslationCaseFileTest, BlocksValuesAndMarkedBlanks)
{
    const std::string text = "# a comment\n"
                             "table default.t (a INTEGER, b VARCHAR(10), d DECIMAL(10,2))\n"
                             "table default.`we``ird` (`x y` INTEGER, `a``b` VARCHAR)\n"
                             "\n"
                             "translate\n"
                             "SELECT a\n"
                             "FROM t\n"
                             "----\n"
                             "SELECT x LIMIT 5  |\n"
                             "with 1, 'it''s, here', NULL, -2.5\n"
                             "SELECT 1\n"
                             "with NULL, '', 'x', 0\n"
                             "error DravoUnknownType\n"
                             "\n"
                             "native DravoUnsupportSQLType\n"
                             "SELECT CAST(a AS DATE) FROM t\n"
                             "\n"
                             "engine\n"
                             "SELECT * FROM ZEVO_SYSTEM.ZEVO_SYSTEM\n";
    std::string error;
    const TranslationCaseFile file = ParseTranslationCases(text, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(2u, file.m_tables.size());
    EXPECT_EQ("default", file.m_tables[0].m_schema);
    // The comma inside DECIMAL(10,2) must not split the column list: three columns, not four.
    ASSERT_EQ(3u, file.m_tables[0].m_columns.size());
    EXPECT_EQ("VARCHAR", file.m_tables[0].m_columns[1].m_type);
    EXPECT_EQ("DECIMAL", file.m_tables[0].m_columns[2].m_type);
    // A doubled backquote inside a quoted name stands for one, so `we``ird` is read as we`ird.
    EXPECT_EQ("we`ird", file.m_tables[1].m_name);
    ASSERT_EQ(2u, file.m_tables[1].m_columns.size());
    EXPECT_EQ("x y", file.m_tables[1].m_columns[0].m_name);
    EXPECT_EQ("a`b", file.m_tables[1].m_columns[1].m_name);

    ASSERT_EQ(3u, file.m_cases.size());
    const TranslationCase& translated = file.m_cases[0];
    EXPECT_EQ(CASE_TRANSLATED, translated.m_road);
    EXPECT_EQ("SELECT a\nFROM t", translated.m_sql);
    // The bar is gone and both blanks before it remain.
    EXPECT_EQ("SELECT x LIMIT 5  ", translated.m_text);
    ASSERT_EQ(2u, translated.m_parameterSets.size());
    // The outer quotes are kept, which tells the text '1' from the number 1. The comma inside the
    // quotes does not end the value, and NULL is an empty optional, distinct from the text ''.
    const std::vector<CaseValue> first = {std::string("1"), std::string("'it's, here'"), CaseValue(),
                                          std::string("-2.5")};
    EXPECT_EQ(first, translated.m_parameterSets[0].m_values);
    EXPECT_EQ("SELECT 1", translated.m_parameterSets[0].m_text);
    EXPECT_EQ("DravoUnknownType", translated.m_parameterSets[1].m_errorKey);
    EXPECT_EQ(CASE_NATIVE, file.m_cases[1].m_road);
    EXPECT_EQ("DravoUnsupportSQLType", file.m_cases[1].m_errorKey);
    EXPECT_EQ(CASE_ENGINE, file.m_cases[2].m_road);
}

TEST(TranslationCaseFileTest, MalformedBlocksNameTheirLine)
{
    // The line named is the one that cannot be accepted, such as the blank line where ---- was
    // due. When a block ends before something it still needs, as after a "with" line, its first
    // line is named instead.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"select 1\n", "line 1: a block starts with table, translate, native <key> or engine"},
        {"translate\nSELECT 1\n\n", "line 3: a translated case needs its text after ----"},
        {"translate\nSELECT 1\n----\nx\nSELECT 2\n",
         "line 5: expected a text, a with line, or a text or error after it"},
        {"translate\nSELECT ?\n----\nx\nwith 'open\n",
         "line 5: expected a text, a with line, or a text or error after it"},
        {"translate\nSELECT ?\n----\nx\nwith 1\n", "line 1: a with line without its text"},
        {"native X\nSELECT 1\n----\n", "line 1: a native case needs its text or error after ----"},
        {"native X\nSELECT 1\n----\nSELECT 1\nSELECT 2\n",
         "line 5: a native case has one text or error after ----"},
        {"engine\nSELECT 1\n----\n", "line 3: an engine case has no texts"},
        {"table t (a INTEGER)\n", "line 1: a table is written table schema.name (column TYPE, ...)"},
        {"table s.`t (a INTEGER)\n", "line 1: a table is written table schema.name (column TYPE, ...)"},
    };
    for (const auto& c : cases)
    {
        std::string error;
        ParseTranslationCases(c.first, error);
        EXPECT_EQ(c.second, error) << c.first;
    }
}

// What the generated executor registers is what the ODBC layer converts each value into; a
// parameter takes the type of what it is compared with.
TEST(TranslationCaseTest, ParametersAreRegisteredWithTheirInferredTypes)
{
    {
        // The scope ends the world before the settings are installed again, as in the test over
        // the case files.
        TranslationBed::TranslationWorld world;
        world.SetTables({{"default", "t", {{"a", "INTEGER"}, {"b", "VARCHAR"}, {"c", "DOUBLE"}}}});
        const TranslationBed::Translation translation =
            world.Translate("SELECT a FROM t WHERE a = ? AND b = ? AND c > ?");
        ASSERT_EQ(CASE_TRANSLATED, translation.m_road) << translation.m_errorKey;
        // In marker order: each ? takes the type of the column it is compared with, a, b and then
        // c.
        const std::vector<korva_int16> expected = {SQL_INTEGER, SQL_VARCHAR, SQL_DOUBLE};
        EXPECT_EQ(expected, translation.m_parameterTypes);
    }
    ZevoTest::InstallSettings();
}
} // namespace
} // namespace ZEVO_UNITY_ID
