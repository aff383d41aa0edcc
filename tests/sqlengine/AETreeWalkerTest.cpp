#include "AETreeDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AETreeWalker.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace AETreeDoubles;
using ErrorExpect::Raised;
using ErrorExpect::Run;
using ErrorExpect::WithoutLine;

namespace
{
using Step = std::pair<std::string, korva_uint32>;

std::string Name(const AENode* in_node)
{
    return in_node->GetLogString().GetAsUTF8();
}

// The walk as (node text, level reported before the node) pairs.
std::vector<Step> Walk(AENode* in_root)
{
    std::vector<Step> steps;
    AETreeWalker walker(in_root);
    while (walker.HasMore())
    {
        korva_uint32 level = walker.GetNextLevel();
        steps.emplace_back(Name(walker.GetNext()), level);
    }
    return steps;
}

// root(A(C), B): the values are named after their place in the tree.
SharedPtr<AEValueExpr> SmallTree()
{
    return SharedPtr<AEValueExpr>(
        new TestBinaryValue(SharedPtr<AEValueExpr>(new TestUnaryValue(Value("C"))), Value("B")));
}

TEST(AETreeWalkerTest, SingleLeaf)
{
    TestValue leaf("L");
    AETreeWalker walker(&leaf);
    EXPECT_TRUE(walker.HasMore());
    EXPECT_EQ(0u, walker.GetNextLevel());
    EXPECT_EQ(&leaf, walker.PeekNext());
    EXPECT_EQ(&leaf, walker.GetNext());
    EXPECT_FALSE(walker.HasMore());
    EXPECT_EQ(nullptr, walker.PeekNext());
    ExpectRaised([&] { walker.GetNextLevel(); }, "InvalidOperation", {"GetNextLevel", "AETree/AETreeWalker"});
    ExpectRaised([&] { walker.GetNext(); }, "InvalidOperation", {"GetNext", "AETree/AETreeWalker"});
}

TEST(AETreeWalkerTest, PreOrderWithLevels)
{
    SharedPtr<AEValueExpr> root = SmallTree();
    EXPECT_EQ((std::vector<Step>{
                  {"TestBinaryValue", 0}, {"TestUnaryValue", 1}, {"TestValue: C", 2}, {"TestValue: B", 1}}),
              Walk(root.Get()));
}

TEST(AETreeWalkerTest, SkipLeavesOutTheSubtreeOfTheNodeReturnedLast)
{
    struct Case
    {
        const char* m_name;
        int m_skipAfter; // skip right after this many GetNext calls
        std::vector<std::string> m_rest;
    };
    const Case cases[] = {
        {"skip below A", 2, {"TestValue: B"}},
        {"skip below the root ends the walk", 1, {}},
        {"skip after a leaf changes nothing", 3, {"TestValue: B"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        SharedPtr<AEValueExpr> root = SmallTree();
        AETreeWalker walker(root.Get());
        for (int i = 0; i < c.m_skipAfter; ++i)
        {
            walker.GetNext();
        }
        walker.SkipCurSubTree();
        walker.SkipCurSubTree(); // a second skip concerns the same node and changes nothing more
        std::vector<std::string> rest;
        while (walker.HasMore())
        {
            EXPECT_EQ(1u, walker.GetNextLevel());
            rest.push_back(Name(walker.GetNext()));
        }
        EXPECT_EQ(c.m_rest, rest);
    }
}

TEST(AETreeWalkerTest, SkipPassesOverASharedChildWhoseParentIsElsewhere)
{
    // X hangs under A and under B; its parent link names B, its last attacher.
    SharedPtr<AEValueExpr> x = Value("X");
    SharedPtr<AEValueExpr> a(new TestUnaryValue(x));
    SharedPtr<AEValueExpr> b(new TestBinaryValue(x, Value("Y")));
    TestBinaryValue root(a, b);
    ASSERT_EQ(b.Get(), x->GetParent());

    AETreeWalker walker(&root);
    walker.GetNext();
    EXPECT_EQ(a.Get(), walker.GetNext());
    walker.SkipCurSubTree();
    EXPECT_EQ(1u, walker.GetNextLevel());
    EXPECT_EQ(b.Get(), walker.GetNext()) << "the skipped subtree's shared child must not come next";
    EXPECT_EQ(x.Get(), walker.GetNext());
    EXPECT_EQ("TestValue: Y", Name(walker.GetNext()));
    EXPECT_FALSE(walker.HasMore());
}

TEST(AETreeWalkerTest, EmptyChildPlacesArePassedOver)
{
    TestBinaryValue root(Value("L"), SharedPtr<AEValueExpr>(new TestUnaryValue(Value("R"))));
    SharedPtr<AEValueExpr> left = root.TakeLeftOperand();
    EXPECT_EQ((std::vector<Step>{{"TestBinaryValue", 0}, {"TestUnaryValue", 1}, {"TestValue: R", 2}}),
              Walk(&root));

    // The iterator alone hands the empty place out as null.
    AENodeIterator children = root.GetChildren();
    EXPECT_EQ(nullptr, children.GetNext());
    EXPECT_NE(nullptr, children.GetNext());
    EXPECT_FALSE(children.HasMore());

    // A node whose only child place is empty: skipping after it changes nothing.
    TestUnaryValue lone(Value("gone"));
    SharedPtr<AEValueExpr> gone = lone.TakeOperand();
    AETreeWalker walker(&lone);
    walker.GetNext();
    walker.SkipCurSubTree();
    EXPECT_FALSE(walker.HasMore());
}

TEST(AETreeWalkerTest, IteratorOrderAndRefusals)
{
    SharedPtr<AEValueExpr> root = SmallTree();
    AENodeIterator children = root->GetChildren();
    EXPECT_EQ(root->GetChild(0), children.GetNext());
    EXPECT_EQ(root->GetChild(1), children.GetNext());
    EXPECT_FALSE(children.HasMore());
    ExpectRaised([&] { children.GetNext(); }, "InvalidOperation", {"GetNext", "AETree/AENodeIterator"});
    EXPECT_FALSE(children.HasMore()) << "a refused step does not move the iterator";

    TestValue leaf("L");
    EXPECT_FALSE(leaf.GetChildren().HasMore());

    // Children added during the walk are seen.
    TestValueList list;
    AENodeIterator items = list.GetChildren();
    EXPECT_FALSE(items.HasMore());
    list.AddNode(Value("late"));
    EXPECT_TRUE(items.HasMore());

    ExpectRaised([] { AENodeIterator it(nullptr); }, "InvalidArgument", {"AETree/AENodeIterator"});
    ExpectRaised([] { AETreeWalker walker(nullptr); }, "InvalidArgument", {"AETree/AETreeWalker"});
    ExpectRaised(
        [&]
        {
            AETreeWalker walker(root.Get());
            walker.SkipCurSubTree();
        },
        "InvalidOperation", {"SkipCurSubTree", "AETree/AETreeWalker"});
}

// Records the visits it receives; handles AND and OR, leaves everything else to the base.
class LogicVisitor : public AENodeVisitor
{
public:
    void VisitAnd(AEAnd* in_node) override { m_seen.push_back("And:" + Name(in_node)); }
    void VisitOr(AEOr* in_node) override { m_seen.push_back("Or:" + Name(in_node)); }
    std::vector<std::string> m_seen;
};

// Handles every node through DefaultVisit.
class DefaultVisitor : public AENodeVisitor
{
public:
    void DefaultVisit(AENode* in_node) override { m_seen.push_back(Name(in_node)); }
    std::vector<std::string> m_seen;
};

TEST(AENodeVisitorTest, EachClassCallsItsOwnVisit)
{
    AEAnd andNode(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()), AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
    AEOr orNode(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()), AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
    AENot notNode(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()));
    AEBooleanTrue trueNode;

    LogicVisitor logic;
    andNode.AcceptVisitor(logic);
    orNode.AcceptVisitor(logic);
    EXPECT_EQ((std::vector<std::string>{"And:AEAnd", "Or:AEOr"}), logic.m_seen);
    for (AENode* node : std::vector<AENode*>{&notNode, &trueNode})
    {
        ExpectRaised([&] { node->AcceptVisitor(logic); }, "InvalidOperation",
                     {"DefaultVisit", "AETree/AENodeVisitor"});
    }

    DefaultVisitor all;
    for (AENode* node : std::vector<AENode*>{&andNode, &orNode, &notNode, &trueNode})
    {
        node->AcceptVisitor(all);
    }
    EXPECT_EQ((std::vector<std::string>{"AEAnd", "AEOr", "AENot", "AEBooleanTrue"}), all.m_seen);
}

} // namespace
} // namespace ZEVO_UNITY_ID
