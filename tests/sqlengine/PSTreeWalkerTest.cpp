#include "ErrorExpect.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNodeIterator.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSTreeWalker.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
// Each step of a walk is written as name:level; after a node named in in_skipAfter the walker
// skips its subtree.
class TreeWalkerTest : public ::testing::Test
{
protected:
    PSParseNode* Inner(const std::string& in_name, std::initializer_list<PSParseNode*> in_children)
    {
        // Inner nodes are named here, since a non-terminal's text is its kind's.
        PSParseNode* node = m_tree.Node(PS_NT_VALUE_LIST, in_children);
        m_names[node] = in_name;
        return node;
    }

    std::string Names(PSParseNode* in_start, const std::set<std::string>& in_skipAfter = {})
    {
        PSTreeWalker walker(in_start);
        std::string steps;
        while (walker.HasMore())
        {
            unsigned level = walker.GetNextLevel();
            PSParseNode* node = walker.GetNext();
            std::string name = m_names.count(node) ? m_names[node] : node->ToString().GetAsUTF8();
            steps += (steps.empty() ? "" : " ") + name + ":" + std::to_string(level);
            if (in_skipAfter.count(name))
            {
                walker.SkipSubTree();
            }
        }
        return steps;
    }

    ParseTreeNodes m_tree;
    std::map<PSParseNode*, std::string> m_names;
};

TEST_F(TreeWalkerTest, PreOrderWithLevelsAndSkips)
{
    // R(A(A1, A2), B)
    PSParseNode* a = Inner("A", {m_tree.Leaf("A1"), m_tree.Leaf("A2")});
    PSParseNode* r = Inner("R", {a, m_tree.Leaf("B")});
    EXPECT_EQ("R:0 A:1 A1:2 A2:2 B:1", Names(r));
    EXPECT_EQ("R:0 A:1 B:1", Names(r, {"A"}));
    EXPECT_EQ("R:0 A:1 A1:2 A2:2 B:1", Names(r, {"A2"}));
    EXPECT_EQ("A:0 A1:1 A2:1", Names(a));
}

TEST_F(TreeWalkerTest, SkipEndsTheWalkWhenNothingFollows)
{
    // R(A(A1, A2))
    PSParseNode* r = Inner("R", {Inner("A", {m_tree.Leaf("A1"), m_tree.Leaf("A2")})});
    EXPECT_EQ("R:0 A:1", Names(r, {"A"}));
    EXPECT_EQ("R:0", Names(r, {"R"}));
}

TEST_F(TreeWalkerTest, SkipClimbsToTheNextOpenAncestor)
{
    // R(A(X(X1, X2)), B)
    PSParseNode* x = Inner("X", {m_tree.Leaf("X1"), m_tree.Leaf("X2")});
    PSParseNode* r = Inner("R", {Inner("A", {x}), m_tree.Leaf("B")});
    EXPECT_EQ("R:0 A:1 X:2 B:1", Names(r, {"X"}));

    PSTreeWalker walker(r);
    walker.GetNext();
    walker.GetNext();
    walker.GetNext();
    EXPECT_EQ("B", walker.SkipSubTree()->ToString().GetAsUTF8());
    EXPECT_EQ(1u, walker.GetNextLevel());
}

TEST_F(TreeWalkerTest, NullNodesAndEmptyNonTerminalsAreReturned)
{
    PSParseNode* r = Inner("R", {m_tree.Add(new PSNullParseNode()), Inner("E", {}), m_tree.Leaf("B")});
    EXPECT_EQ("R:0 NULL:1 E:1 B:1", Names(r));
    // Skipping after a node without children changes nothing.
    EXPECT_EQ("R:0 NULL:1 E:1 B:1", Names(r, {"NULL", "E"}));
}

TEST_F(TreeWalkerTest, LeafWalkEndsAfterTheLeaf)
{
    PSParseNode* leaf = m_tree.Leaf("L");
    PSTreeWalker walker(leaf);
    // Nothing has been returned yet, so there is nothing to skip.
    EXPECT_EQ(leaf, walker.SkipSubTree());
    EXPECT_EQ(0u, walker.GetNextLevel());
    EXPECT_EQ(leaf, walker.GetNext());
    EXPECT_FALSE(walker.HasMore());
    EXPECT_EQ(nullptr, walker.SkipSubTree());

    ErrorExpect::Raised next = ErrorExpect::Run([&] { walker.GetNext(); });
    EXPECT_EQ("InvalidOperation", next.m_key);
    EXPECT_EQ((std::vector<std::string>{"GetNext", "PSTreeWalker"}), ErrorExpect::WithoutLine(next));
    ErrorExpect::Raised level = ErrorExpect::Run([&] { walker.GetNextLevel(); });
    EXPECT_EQ("InvalidOperation", level.m_key);
    EXPECT_EQ((std::vector<std::string>{"GetNextLevel", "PSTreeWalker"}), ErrorExpect::WithoutLine(level));
}

TEST(TreeWalkerNullTest, NullStartIsInvalidArgument)
{
    ErrorExpect::Raised walker = ErrorExpect::Run([] { PSTreeWalker walker(nullptr); });
    EXPECT_EQ("InvalidArgument", walker.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSTreeWalker"}, ErrorExpect::WithoutLine(walker));
    ErrorExpect::Raised iterator = ErrorExpect::Run([] { PSNodeIterator iterator(nullptr); });
    EXPECT_EQ("InvalidArgument", iterator.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSNodeIterator"}, ErrorExpect::WithoutLine(iterator));
}

// A tree deeper than any call stack would take is walked without recursion.
TEST(TreeWalkerDepthTest, DeepChainIsWalked)
{
    ParseTreeNodes tree;
    PSParseNode* node = tree.Leaf("bottom");
    const int depth = 200000;
    for (int i = 0; i < depth; ++i)
    {
        node = tree.Node(PS_NT_VALUE_LIST, {node});
    }
    PSTreeWalker walker(node);
    unsigned count = 0;
    unsigned lastLevel = 0;
    while (walker.HasMore())
    {
        lastLevel = walker.GetNextLevel();
        walker.GetNext();
        ++count;
    }
    EXPECT_EQ(static_cast<unsigned>(depth + 1), count);
    EXPECT_EQ(static_cast<unsigned>(depth), lastLevel);
}

TEST(NodeIteratorTest, ChildrenInOrderThenRefused)
{
    ParseTreeNodes tree;
    PSParseNode* first = tree.Leaf("first");
    PSParseNode* second = tree.Leaf("second");
    PSParseNode* node = tree.Node(PS_NT_COLUMN_NAME_LIST, {first, second});
    PSNodeIterator iterator = node->GetChildren();
    ASSERT_TRUE(iterator.HasMore());
    EXPECT_EQ(first, iterator.GetNext());

    PSNodeIterator copy = iterator;
    EXPECT_EQ(second, iterator.GetNext());
    EXPECT_FALSE(iterator.HasMore());
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { iterator.GetNext(); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"GetNext", "PSNodeIterator"}), ErrorExpect::WithoutLine(raised));

    // The copy goes on from where it was taken, on its own.
    ASSERT_TRUE(copy.HasMore());
    EXPECT_EQ(second, copy.GetNext());

    // The count is read at every step: a child appended later is still handed out.
    PSParseNode* third = tree.Leaf("third");
    node->AddChild(third);
    ASSERT_TRUE(copy.HasMore());
    EXPECT_EQ(third, copy.GetNext());
}

TEST(NodeIteratorTest, LeafHasNoChildren)
{
    PSLiteralParseNode literal(korva_wstring("1"), PS_LITERAL_USINT);
    EXPECT_FALSE(literal.GetChildren().HasMore());
}
} // namespace
} // namespace ZEVO_UNITY_ID
