#include "ErrorExpect.h"
#include "StubConnection.h"

#include "tests/dsi/DSITestSupport.h"

#include "SQLEngine/Parser/PSParser.h"
#include "SQLEngine/Parser/PSRootParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSParseTreeBuilder.h"
#include "sqlengine/Parser/PSParseTreeLog.h"
#include "support/DiagState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{

korva_wstring FromUTF8(const std::string& in_text)
{
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_text.data()),
                         static_cast<korva_int32>(in_text.size()), Korva::Support::ENC_UTF8);
}

// One line per node, indented by depth, as the parse-tree log describes each node.
void Dump(PSParseNode* in_node, int in_depth, std::string& io_out)
{
    io_out += std::string(2 * in_depth, ' ');
    if (in_node->GetDataType() == PS_DT_FLAG)
    {
        // Some flags have no keyword text; name them by kind and value.
        io_out += "PS_DT_FLAG: " + std::to_string(in_node->GetNonTerminalType()) + "/" +
                  std::to_string(in_node->GetFlagValue());
    }
    else
    {
        io_out += in_node->GetLogString().GetAsUTF8();
    }
    if (in_node->GetDataType() == PS_DT_PARAMETER &&
        static_cast<PSParameterParseNode*>(in_node)->IsDefaultValue())
    {
        io_out += " (default)";
    }
    io_out += "\n";
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        Dump(in_node->GetChild(i), in_depth + 1, io_out);
    }
}

std::string ParseAndDump(const std::string& in_statement, StubConnection* in_connection = nullptr)
{
    StubConnection connection;
    std::unique_ptr<PSRootParseNode> root(
        PSParser::Parse(in_connection ? in_connection : &connection, FromUTF8(in_statement), false));
    std::string out;
    Dump(root->GetRootNode(), 0, out);
    return out;
}

// The corpus: statements, one a line, each followed in the golden file by its tree.
std::vector<std::string> ReadLines(const std::string& in_path)
{
    std::ifstream in(in_path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.rfind("#", 0) != 0)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string ReadFile(const std::string& in_path)
{
    std::ifstream in(in_path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Every statement of the corpus parses to the tree recorded beside it, as the parse-tree log
// writes it. Set ZEVO_WRITE_GOLDEN to record the trees again after a deliberate change, then
// review the difference.
TEST(ParserCorpus, TreesMatchTheGoldenParseTreeLog)
{
    Korva::DSITest::SettingsScope settings;
    Korva::DSITest::TempFolder folder;
    Korva::Support::KorvaSettingReader::SetLogPath(folder.Path());
    Korva::Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
    const std::string logFile = folder.Path() + "/ParseTree.log";

    const std::string dir = ZEVO_TEST_DATA_DIR;
    std::string actual;
    for (const std::string& statement : ReadLines(dir + "/ParserCorpus.sql"))
    {
        std::remove(logFile.c_str());
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                StubConnection connection;
                std::unique_ptr<PSRootParseNode> root(
                    PSParser::Parse(&connection, FromUTF8(statement), false));
                PSParseTreeLog log(korva_wstring("ParseTree.log"));
                log.DumpParseTreeToLog(root->GetRootNode());
            });
        EXPECT_FALSE(raised.m_raised) << statement << ": " << raised.m_key;
        actual += "-- " + statement + "\n" + ReadFile(logFile) + "\n";
    }
    if (std::getenv("ZEVO_WRITE_GOLDEN"))
    {
        std::ofstream(dir + "/ParserCorpus.log") << actual;
    }
    EXPECT_EQ(ReadFile(dir + "/ParserCorpus.log"), actual);
}

// Each pair's first spelling parses to the tree of its second.
static void ExpectParsedAsTheSameTree(const std::vector<std::pair<const char*, const char*>>& in_pairs)
{
    for (const auto& pair : in_pairs)
    {
        EXPECT_EQ(ParseAndDump(pair.second), ParseAndDump(pair.first)) << pair.first;
    }
}

// LIMIT folds into the TOP of its query: both spellings give one tree.
TEST(ParserLimit, LimitAndTopGiveTheSameTree)
{
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"SELECT a FROM t ORDER BY a DESC LIMIT 10", "SELECT TOP 10 a FROM t ORDER BY a DESC"},
        {"SELECT a FROM t LIMIT ?", "SELECT TOP ? a FROM t"},
        {"SELECT a FROM t WHERE EXISTS (SELECT b FROM u LIMIT 1)",
         "SELECT a FROM t WHERE EXISTS (SELECT TOP 1 b FROM u)"},
        {"SELECT a FROM t LIMIT 1 UNION SELECT b FROM u LIMIT 2",
         "SELECT TOP 1 a FROM t UNION SELECT TOP 2 b FROM u"},
    };
    ExpectParsedAsTheSameTree(pairs);
}

// The ODBC LIKE escape clause, braced or in the long vendor form, gives the tree of ESCAPE.
TEST(ParserLikeEscape, OdbcEscapeClauseGivesTheTreeOfEscape)
{
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"SELECT a FROM t WHERE b LIKE 'a!%' {escape '!'}", "SELECT a FROM t WHERE b LIKE 'a!%' ESCAPE '!'"},
        {"SELECT a FROM t WHERE b NOT LIKE 'a\\_%' {ESCAPE '\\'} AND c = 1",
         "SELECT a FROM t WHERE b NOT LIKE 'a\\_%' ESCAPE '\\' AND c = 1"},
        {"SELECT a FROM t WHERE b LIKE ? --(*vendor(Microsoft),product(ODBC) escape ? *)--",
         "SELECT a FROM t WHERE b LIKE ? ESCAPE ?"},
    };
    ExpectParsedAsTheSameTree(pairs);
}

TEST(ParserParameters, MarkersAreNumberedInTextOrderPerStatement)
{
    std::string first = ParseAndDump("SELECT ? + ?, ? FROM t");
    EXPECT_NE(std::string::npos, first.find("1"));
    EXPECT_EQ(first, ParseAndDump("SELECT ? + ?, ? FROM t"));
    std::string call = ParseAndDump("{? = call s.p(?, , ?)}");
    EXPECT_EQ(call, ParseAndDump("{? = call s.p(?, , ?)}"));
}

struct ParserErrorCase
{
    const char* m_statement;
    const char* m_key;
    int m_state;
    std::vector<std::string> m_params;
};

class ParserErrorTest : public ::testing::TestWithParam<ParserErrorCase>
{
};

TEST_P(ParserErrorTest, RaisesTheNamedError)
{
    const ParserErrorCase& c = GetParam();
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { ParseAndDump(c.m_statement); });
    ASSERT_TRUE(raised.m_raised) << c.m_statement;
    EXPECT_EQ(c.m_key, raised.m_key) << c.m_statement;
    EXPECT_EQ(c.m_state, raised.m_state) << c.m_statement;
    EXPECT_EQ(c.m_params, raised.m_params) << c.m_statement;
}

using Korva::Support::DIAG_42000;
using Korva::Support::DIAG_HY000;

INSTANTIATE_TEST_SUITE_P(
    Errors, ParserErrorTest,
    ::testing::Values(
        ParserErrorCase{"SELECT * FROM WHERE",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT * FROM WHERE<<< ??? >>>"}},
        ParserErrorCase{
            "SELECT a FROM  ", "ParsingFailure", DIAG_42000, {"syntax error", "SELECT a FROM  <<< ??? >>>"}},
        ParserErrorCase{"FOO", "ParsingFailure", DIAG_42000, {"syntax error", "FOO<<< ??? >>>"}},
        ParserErrorCase{"", "ParsingFailure", DIAG_42000, {"syntax error", "<<< ??? >>>"}},
        ParserErrorCase{"SELECT 1;", "ParsingFailure", DIAG_42000, {"syntax error", "SELECT 1;<<< ??? >>>"}},
        ParserErrorCase{"SELECT \xC3\xA9 FROM WHERE x",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT \xC3\xA9 FROM WHERE<<< ??? >>> x"}},
        ParserErrorCase{"SELECT TOP 5 PERCENT a FROM t",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT TOP 5 PERCENT<<< ??? >>> a FROM t"}},
        ParserErrorCase{"SELECT TOP 5 a FROM t LIMIT 10", "TopAndLimit", DIAG_42000, {}},
        // A WITH names each query once, in any letter case; the message names the second.
        ParserErrorCase{"WITH x AS (SELECT a FROM t), x AS (SELECT b FROM u) SELECT * FROM x",
                        "DuplicateWithName",
                        DIAG_42000,
                        {"x"}},
        ParserErrorCase{
            "WITH q AS (SELECT a FROM t), r AS (SELECT a FROM q), Q AS (SELECT 1 FROM t) SELECT 1 FROM r",
            "DuplicateWithName",
            DIAG_42000,
            {"Q"}},
        // A comment is white space; one never closed is a slash and a star.
        ParserErrorCase{"SELECT a FROM t /* open",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT a FROM t /<<< ??? >>>* open"}},
        ParserErrorCase{"SELECT a FROM t LIMIT 1.5",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT a FROM t LIMIT <<< ??? >>>1.5"}},
        ParserErrorCase{
            "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 LIMIT 3",
            "ParsingFailure",
            DIAG_42000,
            {"syntax error", "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 <<< ??? >>>LIMIT 3"}},
        ParserErrorCase{"SELECT {x '2020-01-31'} FROM t",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT {x <<< ??? >>>'2020-01-31'} FROM t"}},
        ParserErrorCase{"SELECT a FROM {xj t LEFT JOIN u ON a = b}", "UknownParsingFailure", DIAG_HY000, {}},
        ParserErrorCase{"SELECT a FROM t WHERE --(*vendor(Other),product(ODBC) pred a, b, AND*)--",
                        "UknownParsingFailure",
                        DIAG_HY000,
                        {}},
        ParserErrorCase{"SELECT INTERVAL '1' DAY (0) FROM t", "LeadingPrecisionRangeError", DIAG_HY000, {}},
        ParserErrorCase{"SELECT INTERVAL '1' DAY (10) FROM t", "LeadingPrecisionRangeError", DIAG_HY000, {}},
        ParserErrorCase{
            "SELECT INTERVAL '1' DAY TO SECOND (10) FROM t", "FractionalPrecisionRangeError", DIAG_HY000, {}},
        ParserErrorCase{
            "CREATE TABLE t (a INTERVAL SECOND (10))", "LeadingPrecisionRangeError", DIAG_HY000, {}},
        // Forms the grammar leaves out on purpose.
        ParserErrorCase{"DROP TABLE t RESTRICT",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "DROP TABLE t RESTRICT<<< ??? >>>"}},
        ParserErrorCase{
            "DROP VIEW v", "ParsingFailure", DIAG_42000, {"syntax error", "DROP VIEW v<<< ??? >>>"}},
        ParserErrorCase{"UPDATE t SET s.a = 1",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "UPDATE t SET s.<<< ??? >>>a = 1"}},
        ParserErrorCase{"SELECT CAST(a AS DECIMAL(10,)) FROM t",
                        "ParsingFailure",
                        DIAG_42000,
                        {"syntax error", "SELECT CAST(a AS DECIMAL(10,)<<< ??? >>>) FROM t"}},
        ParserErrorCase{"CALL p", "ParsingFailure", DIAG_42000, {"syntax error", "CALL<<< ??? >>> p"}}));

// An expression nested past the parser's stack ends with "memory exhausted", not a crash.
TEST(ParserStack, DeepNestingExhaustsTheStack)
{
    std::string statement = "SELECT " + std::string(12000, '(') + "1" + std::string(12000, ')');
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { ParseAndDump(statement); });
    ASSERT_TRUE(raised.m_raised);
    EXPECT_EQ("ParsingFailure", raised.m_key);
    ASSERT_EQ(2u, raised.m_params.size());
    EXPECT_EQ("memory exhausted", raised.m_params[0]);
}

// A group-by list as long as the connection's limit passes; one more fails.
TEST(ParserLimits, GroupByCountsAgainstTheLimit)
{
    StubConnection connection;
    connection.SetUInt16(Korva::DSI::DSI_MAX_COLUMNS_IN_GROUP_BY, 2);
    EXPECT_NO_THROW(ParseAndDump("SELECT a FROM t GROUP BY a, b", &connection));
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { ParseAndDump("SELECT a FROM t GROUP BY a, b, c", &connection); });
    EXPECT_EQ("MaxColumnsInGroupByExceeded", raised.m_key);
}

namespace
{

// A statement whose tree grows one level per repeated piece: in_head, then in_count pieces.
std::string Chain(const std::string& in_head, const std::string& in_piece, int in_count)
{
    std::string statement = in_head;
    statement.reserve(in_head.size() + in_piece.size() * static_cast<size_t>(in_count));
    for (int i = 0; i < in_count; ++i)
    {
        statement += in_piece;
    }
    return statement;
}

struct ChainCase
{
    const char* m_name;
    const char* m_head;
    const char* m_piece;
};

std::string ChainCaseName(const ::testing::TestParamInfo<ChainCase>& in_info)
{
    return in_info.param.m_name;
}

} // namespace

// Long left-deep chains: what a person writes parses, a machine-made chain deep enough to
// overflow a later stage's recursion is refused with the limit error, never a crash.
class ParserDepthTest : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(ParserDepthTest, ThousandsOfTermsPassAndDeeperChainsAreRefused)
{
    const ChainCase& c = GetParam();
    StubConnection connection;
    ErrorExpect::Raised passed = ErrorExpect::Run(
        [&]
        {
            std::unique_ptr<PSRootParseNode> root(
                PSParser::Parse(&connection, FromUTF8(Chain(c.m_head, c.m_piece, 2000)), false));
            EXPECT_NE(nullptr, root.get());
        });
    EXPECT_FALSE(passed.m_raised) << passed.m_key;

    for (int count : {static_cast<int>(PSParseTreeBuilder::MAX_TREE_DEPTH), 5000})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                std::unique_ptr<PSRootParseNode> root(
                    PSParser::Parse(&connection, FromUTF8(Chain(c.m_head, c.m_piece, count)), false));
            });
        ASSERT_TRUE(raised.m_raised) << count;
        EXPECT_EQ("MaxParseTreeDepthExceeded", raised.m_key);
        EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
        EXPECT_EQ(std::vector<std::string>{std::to_string(PSParseTreeBuilder::MAX_TREE_DEPTH)},
                  raised.m_params);
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, ParserDepthTest,
                         ::testing::Values(ChainCase{"Plus", "SELECT 1", "+1"},
                                           ChainCase{"Concat", "SELECT a", " || a"},
                                           ChainCase{"And", "SELECT a FROM t WHERE a = 1", " AND a = 1"},
                                           ChainCase{"Or", "SELECT a FROM t WHERE a = 1", " OR a = 1"},
                                           ChainCase{"Union", "SELECT a FROM t", " UNION SELECT a FROM t"}),
                         ChainCaseName);

// The limit is the stack's safety, not a data-source limit: the no-limits flag keeps it, and a
// chain far past it is measured and dropped without deep recursion.
TEST(ParserDepth, NoLimitsFlagKeepsTheDepthLimit)
{
    StubConnection connection;
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&] { delete PSParser::Parse(&connection, FromUTF8(Chain("SELECT 1", "+1", 100000)), true); });
    EXPECT_EQ("MaxParseTreeDepthExceeded", raised.m_key);
}

// A statement longer than the connection's limit is refused before anything is parsed; one of
// exactly the limit parses.
TEST(ParserLimits, StatementLengthIsCheckedFirst)
{
    StubConnection connection;
    connection.SetUInt32(Korva::DSI::DSI_MAX_STATEMENT_LEN, 15);
    EXPECT_NO_THROW(ParseAndDump("SELECT a FROM t", &connection));
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { ParseAndDump("SELECT a FROM tt", &connection); });
    EXPECT_EQ("MaxStatementLenExceeded", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"15"}, raised.m_params);
    // Even text that would be a syntax error is refused for its length first.
    raised = ErrorExpect::Run([&] { ParseAndDump("SELECT FROM WHERE", &connection); });
    EXPECT_EQ("MaxStatementLenExceeded", raised.m_key);
}

// Parses share no state: two threads parsing the whole corpus at once get the trees one thread
// gets.
TEST(ParserThreads, TwoThreadsParseTheCorpusAlike)
{
    const std::vector<std::string> statements =
        ReadLines(std::string(ZEVO_TEST_DATA_DIR) + "/ParserCorpus.sql");
    ASSERT_FALSE(statements.empty());
    std::vector<std::string> expected;
    for (const std::string& statement : statements)
    {
        expected.push_back(ParseAndDump(statement));
    }
    auto work = [&](std::vector<std::string>& out)
    {
        for (int round = 0; round < 5; ++round)
        {
            for (const std::string& statement : statements)
            {
                out.push_back(ParseAndDump(statement));
            }
        }
    };
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::thread a(work, std::ref(first));
    std::thread b(work, std::ref(second));
    a.join();
    b.join();
    ASSERT_EQ(expected.size() * 5, first.size());
    ASSERT_EQ(expected.size() * 5, second.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(expected[i % expected.size()], first[i]);
        EXPECT_EQ(expected[i % expected.size()], second[i]);
    }
}
// Nodes are kept for reuse by the thread that frees them: trees parsed on one thread and freed on
// another, whose blocks then serve that thread's parses, still read alike; the sanitized build
// checks that no block is used after it was freed or left behind when a thread ends.
TEST(ParserThreads, TreesFreedOnAnotherThreadServeItsParses)
{
    const std::vector<std::string> statements =
        ReadLines(std::string(ZEVO_TEST_DATA_DIR) + "/ParserCorpus.sql");
    ASSERT_FALSE(statements.empty());
    std::vector<std::unique_ptr<PSRootParseNode>> trees;
    std::thread maker(
        [&]
        {
            StubConnection connection;
            for (const std::string& statement : statements)
            {
                trees.emplace_back(PSParser::Parse(&connection, FromUTF8(statement), false));
            }
        });
    maker.join();
    std::vector<std::string> dumped;
    std::thread freer(
        [&]
        {
            trees.clear();
            for (const std::string& statement : statements)
            {
                dumped.push_back(ParseAndDump(statement));
            }
        });
    freer.join();
    ASSERT_EQ(statements.size(), dumped.size());
    for (size_t i = 0; i < statements.size(); ++i)
    {
        EXPECT_EQ(ParseAndDump(statements[i]), dumped[i]);
    }
}
} // namespace ZEVO_UNITY_ID
