// The tree builder's SQL cases: each file of the trees folder holds blocks of a statement and
// the tree it builds (as the algebraic-tree log dumps it), or the error it raises.
//
//   tree                                   error <SQLSTATE> <key> [parameters]
//   SELECT 1                               SELECT * FROM t, t
//   ----
//   AEQuery
//       ...
//
// Blocks are separated by blank lines; "#" starts a comment line. Parameters are separated by
// blanks, or by " | " when one holds a blank (a lone parameter holding a blank follows "| "); in
// those of an internal error "#" stands for the source line.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;

namespace
{
// One block of a .tree file. Both kinds fill m_sql; a tree block adds m_dump, an error block adds
// m_sqlState, m_key and m_params, and m_isError tells which set counts.
struct TreeCase
{
    // The block's header line, counted from 1, so that a failure can point into the file.
    int m_line = 0;
    bool m_isError = false;
    std::string m_sql;
    std::string m_dump;
    std::string m_sqlState;
    std::string m_key;
    std::vector<std::string> m_params;
};

// Cuts at runs of whitespace, so doubled or trailing blanks give no empty words and a line of
// blanks gives an empty vector.
std::vector<std::string> SplitTreeCaseWords(const std::string& in_text)
{
    std::istringstream stream(in_text);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
    {
        words.push_back(word);
    }
    return words;
}

// Reads line by line with two pieces of state: current is the open block, or null between blocks,
// and inDump tells whether text goes to the dump or to the statement. A blank line resets both, so
// neither a statement nor a dump can hold an empty line.
std::vector<TreeCase> ParseTreeCases(const std::string& in_text)
{
    std::vector<TreeCase> cases;
    std::istringstream stream(in_text);
    std::string line;
    int lineNumber = 0;
    TreeCase* current = nullptr;
    bool inDump = false;
    while (std::getline(stream, line))
    {
        ++lineNumber;
        // A file with CRLF line ends must parse the same: a leftover carriage return would hide
        // blank lines and the "----" separator.
        if (!line.empty() && ('\r' == line.back()))
        {
            line.pop_back();
        }
        if (line.empty())
        {
            current = nullptr;
            inDump = false;
            continue;
        }
        // Only between blocks is "#" a comment; inside one, such a line belongs to the statement
        // or the dump.
        if ((nullptr == current) && ('#' == line[0]))
        {
            continue;
        }
        if (nullptr == current)
        {
            std::vector<std::string> words = SplitTreeCaseWords(line);
            // Growing the vector may move its elements. That is harmless here because current is
            // null at this point and is taken anew from back().
            cases.emplace_back();
            current = &cases.back();
            current->m_line = lineNumber;
            if ((1 == words.size()) && ("tree" == words[0]))
            {
                continue;
            }
            if ((3 <= words.size()) && ("error" == words[0]))
            {
                current->m_isError = true;
                current->m_sqlState = words[1];
                current->m_key = words[2];
                current->m_params.assign(words.begin() + 3, words.end());
                const std::string::size_type bar = line.find(" | ");
                // A lone parameter shows as a bar right after the key: in "error 42000 K | a b"
                // words[3] is "|". Without a fourth word the test looks at the key itself, which
                // keeps the index in range.
                const bool lone = ("|" == words[3 < words.size() ? 3 : 2]);
                if ((std::string::npos != bar) || lone)
                {
                    // Parameters holding blanks are separated by " | ".
                    current->m_params.clear();
                    std::string rest = line.substr(line.find(words[2]) + words[2].size() + 1);
                    if (lone)
                    {
                        rest.erase(0, 2);
                    }
                    // Cuts the rest at each bar: "a b | c" gives "a b" in the loop, and "c" is
                    // left for the push after it.
                    for (std::string::size_type at = rest.find(" | "); std::string::npos != at;
                         at = rest.find(" | "))
                    {
                        current->m_params.push_back(rest.substr(0, at));
                        rest.erase(0, at + 3);
                    }
                    current->m_params.push_back(rest);
                }
                continue;
            }
            // A malformed header fails the test and drops all cases of this text, since the lines
            // after it can no longer be assigned to a block.
            ADD_FAILURE() << "line " << lineNumber << ": a block starts with tree or error";
            return {};
        }
        // An error block has no dump, so there a "----" line would count as part of the statement.
        if (!current->m_isError && ("----" == line))
        {
            inDump = true;
            continue;
        }
        // The newline is put back on every line, the last one included, so an expected dump
        // matches only output that ends in a newline.
        std::string& target = inDump ? current->m_dump : current->m_sql;
        target += line + "\n";
    }
    return cases;
}

// The SQLSTATEs the builder's errors carry.
std::string SqlStateText(int in_state)
{
    switch (in_state)
    {
    case Korva::Support::DIAG_07006:
        return "07006";
    case Korva::Support::DIAG_21S01:
        return "21S01";
    case Korva::Support::DIAG_22003:
        return "22003";
    case Korva::Support::DIAG_22012:
        return "22012";
    case Korva::Support::DIAG_22018:
        return "22018";
    case Korva::Support::DIAG_42000:
        return "42000";
    case Korva::Support::DIAG_42S01:
        return "42S01";
    case Korva::Support::DIAG_42S02:
        return "42S02";
    case Korva::Support::DIAG_42S22:
        return "42S22";
    case Korva::Support::DIAG_HY000:
        return "HY000";
    case Korva::Support::DIAG_HYC00:
        return "HYC00";
    default:
        // An unlisted state shows its number in the failed comparison instead of passing for a
        // known SQLSTATE.
        return "state " + std::to_string(in_state);
    }
}

void RunTreeCase(const TreeCase& in_case)
{
    // Each case gets its own bed, so nothing built for one statement carries over to the next.
    TreeBuilderBed bed;
    if (!in_case.m_isError)
    {
        std::string dump;
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                AutoPtr<AEStatement> statement = bed.Build(in_case.m_sql);
                // The dump is taken inside the lambda because the statement is released when the
                // lambda ends.
                dump = bed.Dump(statement.Get());
            });
        ASSERT_FALSE(raised.m_raised) << raised.m_key << " " << ::testing::PrintToString(raised.m_params);
        EXPECT_EQ(in_case.m_dump, dump);
        return;
    }
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { bed.Build(in_case.m_sql); });
    ASSERT_TRUE(raised.m_raised);
    EXPECT_EQ(in_case.m_sqlState, SqlStateText(raised.m_state));
    EXPECT_EQ(in_case.m_key, raised.m_key);
    std::vector<std::string> params = raised.m_params;
    // Only when the case asks for it and the raised error does end with a line is that last
    // parameter masked; the source line may then move without breaking the case.
    if (!in_case.m_params.empty() && ("#" == in_case.m_params.back()) && ErrorExpect::EndsWithLine(raised))
    {
        params.back() = "#";
    }
    EXPECT_EQ(in_case.m_params, params);
}

// The keys of the engine's message file.
std::set<std::string> EngineMessageKeys()
{
    // If the file cannot be read the set stays empty, and every error case other than HY000 then
    // fails its key check.
    std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/SQLEngineMessages.xml");
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    std::set<std::string> keys;
    std::regex keyPattern("Key=\"(\\w+)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), keyPattern), end; it != end; ++it)
    {
        keys.insert((*it)[1]);
    }
    return keys;
}

// Every case of the trees folder; the SQL errors among them reach the application, so each key has
// a message text.
TEST(AEBuilderTreeCaseTest, EveryCaseOfTheTreesFolder)
{
    const std::set<std::string> messageKeys = EngineMessageKeys();
    const std::filesystem::path folder =
        std::filesystem::path(ZEVO_SOURCE_DIR) / "tests" / "sqlengine" / "trees";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // Other files may lie in the folder; they are neither parsed nor counted.
        if (".tree" != entry.path().extension())
        {
            continue;
        }
        ++files;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        for (const TreeCase& treeCase : ParseTreeCases(text.str()))
        {
            // A failed assertion inside RunTreeCase returns only from that function, so the loop
            // goes on; this trace tells which file, line and statement failed.
            SCOPED_TRACE(entry.path().filename().string() + ":" + std::to_string(treeCase.m_line) + " " +
                         treeCase.m_sql);
            RunTreeCase(treeCase);
            // HY000 marks the internal errors, whose keys are not looked up in this message file.
            if (treeCase.m_isError && ("HY000" != treeCase.m_sqlState))
            {
                EXPECT_EQ(1u, messageKeys.count(treeCase.m_key)) << treeCase.m_key;
            }
        }
    }
    // Without this check a folder holding no .tree file would let the test pass with nothing run.
    EXPECT_LT(0, files);
}
} // namespace
} // namespace ZEVO_UNITY_ID
