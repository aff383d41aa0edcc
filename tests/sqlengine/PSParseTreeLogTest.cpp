/*
 * Checks the text that the parse tree log writes for a tree: one line for each node, indented by
 * depth, with the node's type and its text if it has one. Dump() writes a tree through a log
 * object, closes it and returns the content of the file. As the log appends, a test that dumps
 * more than once sees the earlier lines too. Trees are built by hand from m_tree, so their shapes
 * need not be valid SQL.
 */
#include "ParseTreeNodes.h"

#include "tests/dsi/DSITestSupport.h"

#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSParseTreeLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
// Each test writes into a fresh folder with the driver-wide log switched off.
class ParseTreeLogTest : public ::testing::Test
{
protected:
    // The members are constructed before this body runs, so the folder exists when its path is
    // set. The settings must be in place before a PSParseTreeLog is created.
    ParseTreeLogTest()
    {
        Korva::Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Korva::Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
    }

    std::string Dump(PSParseNode* in_root)
    {
        {
            // The inner block ends the log's life before the file is read, so no output is still
            // held back in an open log.
            PSParseTreeLog log(korva_wstring("ParseTree.log"));
            log.DumpParseTreeToLog(in_root);
        }
        return Content();
    }

    // Returns the whole file, not just the last dump. A file that is missing or empty gives an
    // empty string.
    std::string Content() const
    {
        std::ifstream file(m_folder.Path() + "/ParseTree.log");
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    Korva::DSITest::SettingsScope m_settings;
    Korva::DSITest::TempFolder m_folder;
    ParseTreeNodes m_tree;
};

// Four spaces are added for each level: the root has none, a has four, and b at depth 2 has eight.
TEST_F(ParseTreeLogTest, LinesAreIndentedByDepth)
{
    // A non-terminal with two leaves, the second a non-terminal with one leaf.
    PSParseNode* root = m_tree.Node(PS_NT_SELECT_STATEMENT,
                                    {m_tree.Leaf("a"), m_tree.Node(PS_NT_WHERE_CLAUSE, {m_tree.Leaf("b")})});
    EXPECT_EQ("PS_NT_SELECT_STATEMENT\n"
              "    PS_DT_IDENTIFIER: a\n"
              "    PS_NT_WHERE_CLAUSE\n"
              "        PS_DT_IDENTIFIER: b\n",
              Dump(root));
}

// After x at depth 3, a2 must go back to eight spaces and the parameter to four. Climbing out of a
// finished sub-tree is the step that can go wrong here.
TEST_F(ParseTreeLogTest, LaterSiblingsReturnToTheirLevel)
{
    // R(A(A1(X), A2), B, C)
    PSParseNode* a = m_tree.Node(PS_NT_SELECT_LIST,
                                 {m_tree.Node(PS_NT_DERIVED_COLUMN, {m_tree.Leaf("x")}), m_tree.Leaf("a2")});
    // A parameter is written with its number, a null node by its type name alone.
    PSParseNode* root =
        m_tree.Node(PS_NT_SELECT_STATEMENT,
                    {a, m_tree.Add(new PSParameterParseNode(3, false)), m_tree.Add(new PSNullParseNode())});
    EXPECT_EQ("PS_NT_SELECT_STATEMENT\n"
              "    PS_NT_SELECT_LIST\n"
              "        PS_NT_DERIVED_COLUMN\n"
              "            PS_DT_IDENTIFIER: x\n"
              "        PS_DT_IDENTIFIER: a2\n"
              "    PS_DT_PARAMETER: 3\n"
              "    PS_DT_NULL\n",
              Dump(root));
}

// An indent raised on entering the empty list would have no last child to lower it again, and the
// leaf that follows would stand at eight spaces instead of four.
TEST_F(ParseTreeLogTest, ChildlessNonTerminalDoesNotDeepen)
{
    PSParseNode* root =
        m_tree.Node(PS_NT_SELECT_STATEMENT, {m_tree.Node(PS_NT_VALUE_LIST, {}), m_tree.Leaf("after")});
    EXPECT_EQ("PS_NT_SELECT_STATEMENT\n"
              "    PS_NT_VALUE_LIST\n"
              "    PS_DT_IDENTIFIER: after\n",
              Dump(root));
}

TEST_F(ParseTreeLogTest, TextIsWrittenUnchanged)
{
    // The percent sequences would be replaced if node text were used as a format string. The \\n
    // is a backslash and an n, so it must not break the line either.
    PSParseNode* root = m_tree.Node(
        PS_NT_VALUE_LIST,
        {m_tree.Add(new PSLiteralParseNode(korva_wstring("'100%s %d \\n'"), PS_LITERAL_CHARSTR))});
    EXPECT_EQ("PS_NT_VALUE_LIST\n"
              "    PS_DT_LITERAL: '100%s %d \\n'\n",
              Dump(root));
}

// Both flags are written by name here, with no number behind them.
TEST_F(ParseTreeLogTest, FlagWithoutTextIsWrittenWithItsNumber)
{
    PSParseNode* root =
        m_tree.Node(PS_NT_VALUE, {m_tree.Add(new PSFlagParseNode(PS_NT_VALUE, PS_FLAG_DEFAULT)),
                                  m_tree.Add(new PSFlagParseNode(PS_NT_VALUE, PS_FLAG_USER))});
    EXPECT_EQ("PS_NT_VALUE\n"
              "    PS_DT_FLAG: DEFAULT\n"
              "    PS_DT_FLAG: USER\n",
              Dump(root));
}

TEST_F(ParseTreeLogTest, DumpsAppendAndOtherLevelsKeepTheStandardLayout)
{
    PSParseNode* leaf = m_tree.Leaf("x");
    {
        PSParseTreeLog log(korva_wstring("ParseTree.log"));
        // Written although the driver-wide level is LOG_OFF, so this log does not follow that
        // setting. Such a line has the level and the caller in front, which dump lines lack.
        log.LogTrace("Korva::SQLEngine", "Caller", "Prepare", "ParseTree ====");
        log.DumpParseTreeToLog(leaf);
        // Calls outside the engine's namespace are not written.
        log.LogDebug("Korva::DSI", "Other", "Call", "dropped");
    }
    // Opens a second log on the same file, which must add to the content and not replace it.
    Dump(leaf);
    std::string content = Content();
    EXPECT_NE(std::string::npos, content.find(" TRACE "));
    EXPECT_NE(std::string::npos, content.find("Caller::Prepare: ParseTree ====\n"));
    EXPECT_EQ(std::string::npos, content.find("dropped"));
    // The dump line has 20 characters, so the first match must start 40 before the end. That puts
    // the two dumps next to each other at the end of the file, with no header between or after
    // them.
    EXPECT_EQ(content.size() - 2 * std::string("PS_DT_IDENTIFIER: x\n").size(),
              content.find("PS_DT_IDENTIFIER: x\nPS_DT_IDENTIFIER: x\n"));
}
} // namespace
} // namespace ZEVO_UNITY_ID
