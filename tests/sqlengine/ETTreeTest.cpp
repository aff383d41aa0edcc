// The execution tree's node machinery: pre-order walks with levels, the visitor's refusals, the
// ETree.log dump, the operand templates' child access and ownership, and the query statement.
#include "ETreeTestDoubles.h"
#include "ErrorExpect.h"

#include "tests/dsi/DSITestSupport.h"

#include "sqlengine/ETree/ETTreeLog.h"
#include "sqlengine/ETree/ETTreeWalker.h"
#include "sqlengine/ETree/Relational/ETDummyTable.h"
#include "sqlengine/ETree/Relational/ETTable.h"
#include "sqlengine/ETree/Statement/ETQuery.h"
#include "support/KorvaSettingReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ETreeTest;
using Support::AutoPtr;
using Support::SharedPtr;

namespace
{
// A under the root with B (which has D) and C: the tree of the walker and log cases.
std::unique_ptr<NamedNode> FourNodeTree()
{
    std::unique_ptr<NamedNode> root(new NamedNode("A"));
    root->Add(new NamedNode("B"))->Add(new NamedNode("D"));
    root->Add(new NamedNode("C"));
    return root;
}

std::vector<std::pair<std::string, korva_uint32>> Walk(ETNode* in_root)
{
    std::vector<std::pair<std::string, korva_uint32>> seen;
    ETTreeWalker walker(in_root);
    while (walker.HasMore())
    {
        const korva_uint32 level = walker.GetNextLevel();
        seen.emplace_back(walker.GetNext()->GetLogString().GetAsUTF8(), level);
    }
    return seen;
}

TEST(ETTreeWalkerTest, PreOrderWithLevels)
{
    std::unique_ptr<NamedNode> root = FourNodeTree();
    EXPECT_EQ((std::vector<std::pair<std::string, korva_uint32>>{{"A", 0}, {"B", 1}, {"D", 2}, {"C", 1}}),
              Walk(root.get()));

    NamedNode single("S");
    EXPECT_EQ((std::vector<std::pair<std::string, korva_uint32>>{{"S", 0}}), Walk(&single));
}

TEST(ETTreeWalkerTest, PastTheEndAndNullRootAreRefused)
{
    NamedNode single("S");
    ETTreeWalker walker(&single);
    walker.GetNext();
    EXPECT_FALSE(walker.HasMore());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { walker.GetNext(); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { walker.GetNextLevel(); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { ETTreeWalker nothing(nullptr); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { ETNodeIterator nothing(nullptr); }).m_key);

    ETNodeIterator children = single.GetChildren();
    EXPECT_FALSE(children.HasMore());
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { children.GetNext(); }).m_key);
}

TEST(ETTreeWalkerTest, SharedValueIsWalkedUnderEachParent)
{
    SharedPtr<ETValueExpr> shared(new CountingValue(std::string("x")));
    SharedPtr<ETValueExpr> left(new TestUnary(shared));
    TestBinary top(left, shared);
    EXPECT_EQ((std::vector<std::pair<std::string, korva_uint32>>{
                  {"Binary", 0}, {"Unary", 1}, {"CountingValue", 2}, {"CountingValue", 1}}),
              Walk(&top));
}

// Serves tables only.
class TableOnlyVisitor : public ETNodeVisitor
{
public:
    void VisitTable(ETTable*) override { ++m_tables; }
    int m_tables = 0;
};

TEST(ETNodeVisitorTest, UnservedNodesAreRefused)
{
    SharedPtr<DSIExtResultSet> table(new MemoryResultSet("", "", "t", {{"a", 4, 0}}));
    ETTable leaf(table, false);
    ETDummyTable dummy;
    TableOnlyVisitor visitor;
    leaf.AcceptVisitor(&visitor);
    EXPECT_EQ(1, visitor.m_tables);
    const ErrorExpect::Raised raised = ErrorExpect::Run([&] { dummy.AcceptVisitor(&visitor); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"DefaultVisit", "ETree/ETNodeVisitor"}),
              ErrorExpect::WithoutLine(raised));
}

class ETTreeLogTest : public ::testing::Test
{
protected:
    ETTreeLogTest()
    {
        Support::KorvaSettingReader::SetLogPath(m_folder.Path());
        Support::KorvaSettingReader::SetLogLevel("LOG_OFF");
    }

    std::string Dump(ETNode* in_root)
    {
        {
            ETTreeLog log(Support::korva_wstring("ETree.log"));
            log.DumpToLog(in_root);
        }
        std::ifstream file(m_folder.Path() + "/ETree.log");
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    DSITest::SettingsScope m_settings;
    DSITest::TempFolder m_folder;
};

TEST_F(ETTreeLogTest, IndentsFourBlanksPerLevelAndHidesPercents)
{
    std::unique_ptr<NamedNode> root = FourNodeTree();
    root->Add(new NamedNode("LIKE 'a%b'"));
    EXPECT_EQ("A\n    B\n        D\n    C\n    LIKE 'a<percent>b'\n", Dump(root.get()));
}

TEST_F(ETTreeLogTest, QueryOverTableAtLevelZero)
{
    SharedPtr<DSIExtResultSet> table(new MemoryResultSet("cat", "", "t", {{"a", 4, 0}}));
    ETQuery query(AutoPtr<ETRelationalExpr>(new ETTable(table, false)));
    EXPECT_EQ("ETQuery\n    ETTable: cat..t\n", Dump(&query));
}

TEST(ETOperandTemplateTest, ChildIndexesOutOfRangeAreRefused)
{
    std::vector<std::string> log;
    SharedPtr<ETValueExpr> left(new CountingValue(std::string("l"), &log, "left"));
    SharedPtr<ETValueExpr> right(new CountingValue(std::string("r"), &log, "right"));
    TestUnary unary(left);
    TestBinary binary(left, right);
    EXPECT_EQ(left.Get(), unary.GetChild(0));
    EXPECT_EQ(right.Get(), binary.GetChild(1));
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { unary.GetChild(1); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { binary.GetChild(2); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { TestUnary none{SharedPtr<ETValueExpr>()}; }).m_key);
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { TestBinary none(left, SharedPtr<ETValueExpr>()); }).m_key);
}

TEST(ETOperandTemplateTest, SharedValueOutlivesItsFirstParentAndRightGoesFirst)
{
    std::vector<std::string> log;
    SharedPtr<ETValueExpr>* shared =
        new SharedPtr<ETValueExpr>(new CountingValue(std::string("s"), &log, "shared"));
    TestUnary* first = new TestUnary(*shared);
    TestUnary* second = new TestUnary(*shared);
    delete shared;
    delete first;
    EXPECT_TRUE(log.empty());
    delete second;
    EXPECT_EQ((std::vector<std::string>{"delete shared"}), log);

    log.clear();
    {
        TestBinary binary(SharedPtr<ETValueExpr>(new CountingValue(std::string("l"), &log, "left")),
                          SharedPtr<ETValueExpr>(new CountingValue(std::string("r"), &log, "right")));
    }
    EXPECT_EQ((std::vector<std::string>{"delete right", "delete left"}), log);
}

TEST(ETOperandTemplateTest, TwoOperandIsOpenDoesNotAskTheRightWhenTheLeftIsClosed)
{
    CountingValue* left = new CountingValue(std::string("l"));
    CountingValue* right = new CountingValue(std::string("r"));
    TestBinary binary{SharedPtr<ETValueExpr>(left), SharedPtr<ETValueExpr>(right)};
    EXPECT_FALSE(binary.IsOpen());
    EXPECT_EQ(0, right->m_isOpenAsked);
    binary.Open();
    EXPECT_TRUE(binary.IsOpen());
    binary.Update();
    binary.Reset();
    EXPECT_EQ(1, left->m_updates);
    EXPECT_EQ(1, right->m_resets);
}

TEST(ETValueExprTest, DownCastsOfTheBaseAreRefused)
{
    CountingValue value(std::string("v"));
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { value.GetAsParameter(); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { value.GetAsColumnRef(); }).m_key);
}

TEST(ETQueryTest, HoldsItsOperatorAndRefusesOtherKinds)
{
    ETRelationalExpr* dummy = new ETDummyTable();
    ETQuery query{AutoPtr<ETRelationalExpr>(dummy)};
    EXPECT_EQ(ET_NT_QUERY, query.GetNodeType());
    EXPECT_EQ(1u, query.GetChildCount());
    EXPECT_EQ(dummy, query.GetChild(0));
    EXPECT_EQ(&query, query.GetAsQuery());
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { query.GetChild(1); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { query.GetAsRowCountStatement(); }).m_key);
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { query.GetAsProcedureCall(); }).m_key);
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { ETQuery none{AutoPtr<ETRelationalExpr>()}; }).m_key);
}
} // namespace
} // namespace ZEVO_UNITY_ID
