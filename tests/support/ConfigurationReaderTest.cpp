// The ini-file grammar and where the reader looks for the file.
#include "support/ConfigurationReader.h"
#include "support/ProductException.h"
#include "tests/support/ScratchEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Korva::Support;
using namespace ScratchEnvironment;

// One file of a few lines, read as a whole and by the one-section form.
class IniGrammarTest : public ::testing::Test
{
protected:
    // Writes the text to a scratch file and reads it back into m_sections. A parse error passes
    // through to the caller and leaves in the map what was read before it, which one test below
    // relies on.
    void Load(const std::string& in_content, bool in_keepKeyCase = false)
    {
        // Needed because tests call this repeatedly on one fixture; without it, entries of an
        // earlier text could satisfy a later check.
        m_sections.clear();
        std::string path = m_scratch.Write("grammar.ini", in_content);
        ConfigurationReader reader(in_keepKeyCase);
        reader.LoadConfiguration(m_sections, korva_wstring(m_scratch.Path()), korva_wstring("grammar.ini"),
                                 nullptr);
    }

    // Returns nullopt for a missing section or key, which keeps "not there" apart from an empty
    // value such as the one from "Empty =". It uses find, since operator[] would insert what it
    // was asked for and spoil later size checks.
    std::optional<std::string> Value(const std::string& in_section, const std::string& in_key)
    {
        SectionConfigurationMap::iterator section = m_sections.find(korva_wstring(in_section));
        if (section == m_sections.end())
        {
            return std::nullopt;
        }
        ConfigurationMap::iterator key = section->second.find(korva_wstring(in_key));
        if (key == section->second.end())
        {
            return std::nullopt;
        }
        return key->second.GetStringValue();
    }

    ScratchFolder m_scratch;
    SectionConfigurationMap m_sections;
};

TEST_F(IniGrammarTest, KeyValueLines)
{
    struct Case
    {
        const char* line;
        const char* key;
        const char* value; // null: the line is an error
    };
    // Comments are cut before quotes are judged: in S the text after the semicolon goes, leaving
    // an opening quote with no partner, the same error as in Open. A lone quote, or one just at
    // the end, is kept as text. The first equals sign splits the line, so Inner keeps the second
    // one in its value.
    const Case cases[] = {
        {"Key = Value ; note", "KEY", "Value"},
        {"Name = \"a b\"", "NAME", "a b"},
        {"Name = ' a b '", "NAME", " a b "},
        {"Q = 'a'b'", "Q", nullptr},
        {"S = \"a;b\"", "S", nullptr},
        {"Open = \"abc", "OPEN", nullptr},
        {"Mixed = \"abc'", "MIXED", nullptr},
        {"One = '", "ONE", "'"},
        {"End = abc'", "END", "abc'"},
        {"Empty =", "EMPTY", ""},
        {"Inner = a = b", "INNER", "a = b"},
        {"Tabs\t=\tv\t", "TABS", "v"},
        {"Crlf = x\r", "CRLF", "x"},
        {"Hash = a#b", "HASH", "a"},
        {"= v", "", nullptr},
        {"no equals sign", "", nullptr},
    };
    for (const Case& c : cases)
    {
        std::string content = std::string("[S]\n") + c.line + "\n";
        if (nullptr == c.value)
        {
            try
            {
                Load(content);
                // Records the failure without leaving the test, so the remaining rows still run.
                ADD_FAILURE() << "no error for: " << c.line;
            }
            catch (ProductException& e)
            {
                EXPECT_EQ("IniParseError", KeyOf(e)) << c.line;
                EXPECT_EQ((std::vector<std::string>{"grammar.ini", "2"}), ParamsOf(e)) << c.line;
            }
            continue;
        }
        Load(content);
        EXPECT_EQ(std::optional<std::string>(c.value), Value("S", c.key)) << c.line;
    }
}

TEST_F(IniGrammarTest, SectionsAndKeys)
{
    // Blanks around the brackets are dropped but blanks inside them belong to the name, so "[
    // Driver ]" is a section of its own. "[driver]" reopens the first one: its LogLevel goes from
    // 1 to 3 and Extra is added. The key above the first header lands in the section with the
    // empty name.
    Load("top = 1\n"
         "  [Driver]  \n"
         "LogLevel = 1\n"
         "[ Driver ]\n"
         "LogLevel = 2\n"
         "[driver]\n"
         "loglevel = 3\n"
         "Extra = e\n");
    EXPECT_EQ(std::optional<std::string>("1"), Value("", "TOP"));
    EXPECT_EQ(std::optional<std::string>("3"), Value("DRIVER", "LOGLEVEL"));
    EXPECT_EQ(std::optional<std::string>("e"), Value("DRIVER", "EXTRA"));
    EXPECT_EQ(std::optional<std::string>("2"), Value(" DRIVER ", "LOGLEVEL"));
    EXPECT_EQ(std::nullopt, Value("DRIVER", "TOP"));

    // Section names are stored upper-cased, keys keep their case when asked to.
    Load("[driver]\nLogLevel = 5\n", true);
    ASSERT_EQ(1U, m_sections.size());
    EXPECT_EQ("DRIVER", m_sections.begin()->first.GetAsUTF8());
    EXPECT_EQ("LogLevel", m_sections.begin()->second.begin()->first.GetAsUTF8());
}

TEST_F(IniGrammarTest, ErrorKeepsEarlierEntriesInSectionMap)
{
    try
    {
        // Line numbers count blank and comment lines: the header is 1, the key 2, the blank 3, the
        // comment 4 and "bad" 5. Reading stops there, so "lost" is not stored.
        Load("[A]\nkept = 1\n\n# comment\nbad\nlost = 2\n");
        FAIL() << "no error";
    }
    catch (ProductException& e)
    {
        EXPECT_EQ((std::vector<std::string>{"grammar.ini", "5"}), ParamsOf(e));
    }
    EXPECT_EQ(std::optional<std::string>("1"), Value("A", "KEPT"));
    EXPECT_EQ(std::nullopt, Value("A", "LOST"));
}

TEST_F(IniGrammarTest, OneSectionRead)
{
    m_scratch.Write("one.ini", "Top = t\n[driver]\nA = 1\n[Other]\nB = 2\n");
    ConfigurationReader reader(false);
    korva_wstring section("Driver");
    ConfigurationMap keys;
    // A leftover entry; the size check after the read shows that a successful read replaces the
    // map instead of adding to it.
    keys[korva_wstring("STALE")] = Variant(std::string("x"));
    reader.LoadConfiguration(keys, korva_wstring(m_scratch.Path()), korva_wstring("one.ini"), &section);
    ASSERT_EQ(1U, keys.size());
    // The key was read as "A" and is found as "a", so lookup in this map ignores case.
    EXPECT_EQ("1", keys[korva_wstring("a")].GetStringValue());

    // A null section asks for the keys above the first header, not for the whole file.
    reader.LoadConfiguration(keys, korva_wstring(m_scratch.Path()), korva_wstring("one.ini"), nullptr);
    ASSERT_EQ(1U, keys.size());
    EXPECT_EQ("t", keys[korva_wstring("TOP")].GetStringValue());

    korva_wstring missingSection("Nowhere");
    // A section that is not in the file is no error; it yields an empty map and drops the entry of
    // the previous read.
    reader.LoadConfiguration(keys, korva_wstring(m_scratch.Path()), korva_wstring("one.ini"),
                             &missingSection);
    EXPECT_TRUE(keys.empty());

    // A failed read leaves the caller's map as it was.
    m_scratch.Write("broken.ini", "[Driver]\nA = 1\noops\n");
    keys[korva_wstring("KEEP")] = Variant(std::string("k"));
    // "A = 1" is valid and comes before the bad line, yet it must not reach the map. The section
    // map behaves the other way and keeps earlier entries.
    EXPECT_THROW(reader.LoadConfiguration(keys, korva_wstring(m_scratch.Path()), korva_wstring("broken.ini"),
                                          &section),
                 ProductException);
    ASSERT_EQ(1U, keys.size());
    EXPECT_EQ("k", keys[korva_wstring("KEEP")].GetStringValue());
}

TEST_F(IniGrammarTest, FileSearchFallsBackToHome)
{
    ScopedEnv home("HOME", m_scratch.Path().c_str());
    // Both files lie in the one folder that also serves as HOME, so the value read tells which
    // name was tried: the home search uses the name with a leading dot.
    m_scratch.Write(".hidden.ini", "[S]\nFrom = home\n");
    m_scratch.Write("hidden.ini", "[S]\nFrom = folder\n");
    ConfigurationReader reader(false);

    struct Case
    {
        std::string folder;
        const char* from; // null: nothing found
    };
    // A missing folder falls back to the home file, while "$ETC" without the file yields nothing.
    // "$HOME" gives "home" even though the undotted file is in that folder too.
    const Case cases[] = {
        {m_scratch.Path(), "folder"},
        {m_scratch.Path() + "/nowhere", "home"},
        {"$HOME", "home"},
        {"$ETC", nullptr},
    };
    for (const Case& c : cases)
    {
        SectionConfigurationMap sections;
        reader.LoadConfiguration(sections, korva_wstring(c.folder), korva_wstring("hidden.ini"), nullptr);
        if (nullptr == c.from)
        {
            // A file that is not found leaves the map empty and throws nothing, so a caller can't
            // tell it from an empty file by the map.
            EXPECT_TRUE(sections.empty()) << c.folder;
            continue;
        }
        EXPECT_EQ(c.from, sections[korva_wstring("S")][korva_wstring("FROM")].GetStringValue()) << c.folder;
    }
}
