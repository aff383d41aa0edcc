/*
 * Builds two small trees, dumps them through the text log and the graph log, and compares the
 * files written with stored files or literal text. The fixture points the log path at a temporary
 * folder before a log is opened. Each log object lives in a block of its own, so that it is closed
 * before its file is read. Opening the same name again extends the text log but starts the graph
 * file anew. Graph nodes are identified by their addresses, which differ from run to run, so they
 * are numbered in walking order before the comparison.
 */
#include "AETreeDoubles.h"

#include "tests/dsi/DSITestSupport.h"

#include "SQLEngine/AETree/AESort.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/SEInvalidArgumentException.h"
#include "sqlengine/AETree/AEGraphVizLog.h"
#include "sqlengine/AETree/AETreeLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ZEVO_UNITY_ID
{
using namespace AETreeDoubles;

namespace
{
// The statement at the top of a query tree, holding the query operation.
class TestQuery : public AEUnaryExprT<AENode, AEQueryOperation, AutoPtr<AEQueryOperation>>
{
public:
    explicit TestQuery(AutoPtr<AEQueryOperation> in_operation) : AEUnaryExprT(in_operation) {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    TestQuery* Clone() const override { return new TestQuery(*this); }
    AENodeType GetNodeType() const override { return AE_NT_QUERY; }
    korva_wstring GetLogString() const override { return korva_wstring("TestQuery"); }
};

// A file that can not be opened gives an empty string, not an error.
std::string ReadFile(const std::string& in_path)
{
    std::ifstream file(in_path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Each test writes into a fresh log folder with the driver-wide log switched off.
class AETreeLogTest : public ::testing::Test
{
protected:
    AETreeLogTest()
    {
        // The members are built before this body runs, so the folder already exists and m_settings
        // was set up before any setting changes.
        Korva::Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        // The tree logs write their files even at this level, as the tests below show.
        Korva::Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
    }

    // A query with a sorted TOP over a sort over a table; the row count's texts hold percents.
    static AutoPtr<AENode> QueryTree()
    {
        AutoPtr<AERelationalExpr> sort(new AESort(Table({"a", "b"}), KeyOnFirstColumn(), 0));
        // The percents reveal a node text used as a format string: "a%%b" would come out as "a%b".
        SharedPtr<AEValueExpr> rowCount(new TestBinaryValue(Value("10%"), Value("a%%b")));
        AutoPtr<AEQueryOperation> top(new AETopNSort(sort, rowCount, true, KeyOnFirstColumn(), 1));
        return AutoPtr<AENode>(new TestQuery(top));
    }

    // NOT (TRUE OR p) AND TRUE.
    static AutoPtr<AENode> ConditionTree()
    {
        AutoPtr<AEBooleanExpr> disjunction(new AEOr(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()),
                                                    AutoPtr<AEBooleanExpr>(new TestPredicate())));
        AutoPtr<AEBooleanExpr> conjunction(new AEAnd(AutoPtr<AEBooleanExpr>(new AENot(disjunction)),
                                                     AutoPtr<AEBooleanExpr>(new AEBooleanTrue())));
        // The holder has the boolean type, so the node is moved into one of the general type.
        return AutoPtr<AENode>(conjunction.Detach());
    }

    // Makes a new vector on each call, because the sort and the TOP each take over their own.
    static AutoPtr<std::vector<SESortSpec>> KeyOnFirstColumn()
    {
        return AutoPtr<std::vector<SESortSpec>>(new std::vector<SESortSpec>{{0, true}});
    }

    // The graph file with every node's address replaced by its pre-order number, so that it can
    // be compared with a fixed text.
    std::string GraphWithNumberedNodes(AENode* in_root, const std::string& in_fileName) const
    {
        // Needs the very tree that was dumped, still alive, since the nodes are found in the text
        // by address.
        std::string graph = ReadFile(m_folder.Path() + "/" + in_fileName);
        AETreeWalker walker(in_root);
        for (int number = 1; walker.HasMore(); ++number)
        {
            // The closing quote belongs to the search text, so that an address does not match the
            // start of a longer one. If the second node lies at 4096, then 4096" becomes #2".
            std::string address = std::to_string(reinterpret_cast<std::uintptr_t>(walker.GetNext())) + "\"";
            std::string replacement = "#" + std::to_string(number) + "\"";
            // Replaces every occurrence, as a node is named once per edge it takes part in.
            for (std::string::size_type at = graph.find(address); std::string::npos != at;
                 at = graph.find(address, at))
            {
                graph.replace(at, address.size(), replacement);
            }
        }
        return graph;
    }

    Korva::DSITest::SettingsScope m_settings;
    Korva::DSITest::TempFolder m_folder;
};

TEST_F(AETreeLogTest, TextDumpsAppendToTheLog)
{
    AutoPtr<AENode> query = QueryTree();
    AutoPtr<AENode> condition = ConditionTree();
    {
        AETreeLog log(korva_wstring("AETree.log"));
        log.DumpToLog(query.Get());
    }
    {
        AETreeLog log(korva_wstring("AETree.log"));
        log.DumpToLog(condition.Get());
    }
    // The stored file holds both dumps, the query first, so a second log that emptied the file
    // would fail here.
    EXPECT_EQ(ReadFile(std::string(ZEVO_TEST_DATA_DIR) + "/AETree.log"),
              ReadFile(m_folder.Path() + "/AETree.log"));
}

TEST_F(AETreeLogTest, CallersHeaderLinesKeepTheStandardLayout)
{
    // Lives on the stack, so the log must not delete what it dumps.
    TestValue leaf("only");
    {
        AETreeLog log(korva_wstring("AETree.log"));
        log.LogTrace("Korva::SQLEngine", "AETreeLogTest", "Header", "Pre-Optimize %s", "=====");
        log.DumpToLog(&leaf);
        // The refused null adds nothing to the file, which the last check of this test confirms.
        EXPECT_THROW(log.DumpToLog(nullptr), SEInvalidArgumentException);
    }
    std::string content = ReadFile(m_folder.Path() + "/AETree.log");
    std::string::size_type header = content.find("AETreeLogTest::Header: Pre-Optimize =====\n");
    ASSERT_NE(std::string::npos, header) << content;
    EXPECT_NE(0u, header) << "the header line starts with the time and level";
    // Skips the first line, whose time varies, and requires the rest to be the leaf alone.
    EXPECT_EQ("TestValue: only\n", content.substr(content.find('\n') + 1));
}

TEST_F(AETreeLogTest, GraphFileHoldsTheLastDump)
{
    AutoPtr<AENode> condition = ConditionTree();
    {
        AEGraphVizLog graph(korva_wstring("AETreePreOptimize.dot"));
        graph.DumpToLog(condition.Get());
    }
    AutoPtr<AENode> query = QueryTree();
    {
        AEGraphVizLog graph(korva_wstring("AETreePreOptimize.dot"));
        graph.DumpToLog(query.Get());
    }
    // Only the query may remain, although the condition was written under the same name before.
    EXPECT_EQ(ReadFile(std::string(ZEVO_TEST_DATA_DIR) + "/AETree.dot"),
              GraphWithNumberedNodes(query.Get(), "AETreePreOptimize.dot"));

    TestValue leaf("only");
    {
        AEGraphVizLog graph(korva_wstring("Leaf.dot"));
        graph.DumpToLog(&leaf);
        EXPECT_THROW(graph.DumpToLog(nullptr), SEInvalidArgumentException);
    }
    // A lone leaf produces no lines of its own. The null dump opens a second graph before it
    // raises, which leaves the last brace unclosed; this also shows that dumps through one object
    // follow each other.
    EXPECT_EQ("digraph query {\n}\ndigraph query {\n", ReadFile(m_folder.Path() + "/Leaf.dot"));

    // The file is opened in the constructor, so a folder that does not exist is reported there and
    // not at the first dump.
    EXPECT_THROW(AEGraphVizLog(korva_wstring("missing-folder/x.dot")), Korva::Support::ErrorException);
}

} // namespace
} // namespace ZEVO_UNITY_ID
