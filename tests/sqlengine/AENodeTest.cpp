/*
 * Checks how expression tree nodes own their operands, report their kind, copy, compare and
 * validate themselves, using small test doubles beside real Boolean nodes. Boolean operands travel
 * in AutoPtr handles, which a node empties when it takes them, while value operands travel in
 * SharedPtr handles, whose reference counts the tests follow. Attaching an operand sets its parent
 * link, and taking it out leaves that link unchanged. The fixture compares the shared counter
 * g_live with zero around each test, so nodes built in a test must be gone when its body ends.
 */
#include "AETreeDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
// Passed to ExpectRaised as expected text, these paths tell which node template refused a call:
// AENot is checked against UNARY, AEAnd against BINARY and AEBooleanTrue against TERMINAL.
const std::string UNARY = "../../../Include/SQLEngine/AETree/AEUnaryExprT";
const std::string BINARY = "../../../Include/SQLEngine/AETree/AEBinaryExprT";
const std::string TERNARY = "../../../Include/SQLEngine/AETree/AETernaryExprT";
const std::string TERMINAL = "../../../Include/SQLEngine/AETree/AETerminalExprT";
const std::string LIST = "../../../Include/SQLEngine/AETree/AENodeListT";

// Makes a new node on each call, because the constructor that receives an AutoPtr empties it and
// one handle cannot serve two operands.
AutoPtr<AEBooleanExpr> True()
{
    return AutoPtr<AEBooleanExpr>(new AEBooleanTrue());
}

// Every test starts and ends with no double alive, so a leak or a double delete shows.
class AENodeTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so a test does not run on a
    // counter that is already off.
    void SetUp() override { ASSERT_EQ(0, g_live); }
    // Runs after the body's local nodes and handles are destroyed, so doubles held on the stack no
    // longer count.
    void TearDown() override { EXPECT_EQ(0, g_live); }
};

TEST_F(AENodeTest, CastsOfTheBaseNameThemselves)
{
    // A value list refuses every cast in the table, GetAsValueList included, which makes it a fit
    // receiver for all seven.
    TestValueList list;
    // Calls through this reference pick the const overloads, which have to raise the same error as
    // the non-const ones.
    const AENode& constList = list;
    struct Case
    {
        const char* m_name;
        std::function<void()> m_cast;
        std::function<void()> m_constCast;
    };
    const Case cases[] = {
        {"GetAsBooleanExpr", [&] { list.GetAsBooleanExpr(); }, [&] { constList.GetAsBooleanExpr(); }},
        {"GetAsQueryOperation", [&] { list.GetAsQueryOperation(); },
         [&] { constList.GetAsQueryOperation(); }},
        {"GetAsRelationalExpr", [&] { list.GetAsRelationalExpr(); },
         [&] { constList.GetAsRelationalExpr(); }},
        {"GetAsSetClauseList", [&] { list.GetAsSetClauseList(); }, [&] { constList.GetAsSetClauseList(); }},
        {"GetAsStatement", [&] { list.GetAsStatement(); }, [&] { constList.GetAsStatement(); }},
        {"GetAsValueExpr", [&] { list.GetAsValueExpr(); }, [&] { constList.GetAsValueExpr(); }},
        {"GetAsValueList", [&] { list.GetAsValueList(); }, [&] { constList.GetAsValueList(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // The cast's own name is part of the expected text, so an error that named another cast
        // would fail here.
        ExpectRaised(c.m_cast, "InvalidOperation", {c.m_name, "AETree/AENode"});
        ExpectRaised(c.m_constCast, "InvalidOperation", {c.m_name, "AETree/AENode"});
    }
}

TEST_F(AENodeTest, CategoryTestsAndOwnCasts)
{
    AEBooleanTrue condition;
    TestValue value("a");
    TestValueList list;
    TestTernary ternary(True(), Value("b"), True());

    EXPECT_TRUE(condition.IsBooleanExpr());
    EXPECT_EQ(&condition, condition.GetAsBooleanExpr());
    EXPECT_TRUE(value.IsValueExpr());
    EXPECT_EQ(&value, value.GetAsValueExpr());
    // The const reference to the base checks that the const overload also reaches the value's own
    // cast.
    EXPECT_EQ(&value, static_cast<const AENode&>(value).GetAsValueExpr());
    ExpectRaised([&] { value.GetAsBooleanExpr(); }, "InvalidOperation",
                 {"GetAsBooleanExpr", "AETree/AENode"});
    ExpectRaised([&] { condition.GetAsRelationalExpr(); }, "InvalidOperation",
                 {"GetAsRelationalExpr", "AETree/AENode"});

    // Both nodes hold typed children but belong to no category themselves, so a caller cannot
    // infer a node's category from its operands.
    for (const AENode* node : std::vector<const AENode*>{&list, &ternary})
    {
        EXPECT_FALSE(node->IsBooleanExpr());
        EXPECT_FALSE(node->IsQueryOperation());
        EXPECT_FALSE(node->IsRelationalExpr());
        EXPECT_FALSE(node->IsStatement());
        EXPECT_FALSE(node->IsValueExpr());
    }
}

TEST_F(AENodeTest, NewNodesHaveNoParentUntilAttached)
{
    AutoPtr<AEBooleanExpr> operand(new AEBooleanTrue());
    // The raw pointer is kept because the constructor below empties the handle; it stays valid as
    // long as node owns the operand.
    AEBooleanExpr* raw = operand.Get();
    EXPECT_EQ(nullptr, raw->GetParent());
    AENot node(operand);
    EXPECT_TRUE(operand.IsNull());
    EXPECT_EQ(&node, raw->GetParent());
    EXPECT_EQ(nullptr, node.GetParent());
}

TEST_F(AENodeTest, UnaryOperandIsTakenAndSetBack)
{
    AENot node(True());
    // A unary node has one place, index 0, so 1 is the first index out of range.
    ExpectRaised([&] { node.GetChild(1); }, "InvalidArgument", {UNARY});
    ExpectRaised([&] { static_cast<const AENot&>(node).GetChild(1); }, "InvalidArgument", {UNARY});

    // An occupied place refuses the new operand, which is deleted with the argument.
    AutoPtr<AEBooleanExpr> extra(new TestPredicate());
    ExpectRaised([&] { node.SetOperand(extra); }, "InvalidOperation", {"SetOperand", UNARY});
    // Zero proves that the refused TestPredicate is gone. The AEBooleanTrue still held by node is
    // not a counted double.
    EXPECT_EQ(0, g_live);

    AutoPtr<AEBooleanExpr> taken = node.TakeOperand();
    EXPECT_EQ(nullptr, node.GetOperand());
    // Index 0 stays valid after the take and yields null instead of raising, so code that walks
    // children must expect null here.
    EXPECT_EQ(nullptr, node.GetChild(0));
    // The link still names the former owner, so a parent link alone does not prove that the parent
    // holds the node.
    EXPECT_EQ(&node, taken->GetParent()) << "taking leaves the parent link as it was";
    ExpectRaised([&] { node.TakeOperand(); }, "InvalidOperation", {"TakeOperand", UNARY});
    // The place is empty at this point, so the null argument is the sole reason for the refusal,
    // and the error kind differs from that of an occupied place.
    ExpectRaised([&] { node.SetOperand(AutoPtr<AEBooleanExpr>()); }, "InvalidArgument", {UNARY});

    AENot other(True());
    // The operand arrives with a link to other; attaching it must overwrite that link with node.
    node.SetOperand(other.TakeOperand());
    EXPECT_EQ(&node, node.GetOperand()->GetParent());
    EXPECT_EQ(node.GetOperand(), node.GetChild(0));
}

TEST_F(AENodeTest, BinaryOperandsAreTakenAndSetBack)
{
    // The two operands have different node types, so the exchange further down can be seen by
    // type.
    AEAnd node(True(), AutoPtr<AEBooleanExpr>(new TestPredicate()));
    EXPECT_EQ(2u, node.GetChildCount());
    ExpectRaised([&] { node.GetChild(2); }, "InvalidArgument", {BINARY});

    ExpectRaised([&] { node.SetLeftOperand(True()); }, "InvalidOperation", {"SetLeftOperand", BINARY});
    ExpectRaised([&] { node.SetRightOperand(True()); }, "InvalidOperation", {"SetRightOperand", BINARY});
    // The one live double is the TestPredicate on the right, which the refused calls left in
    // place.
    EXPECT_EQ(1, g_live);

    // Both places have to be emptied before the exchange, since setting an occupied one raises.
    AutoPtr<AEBooleanExpr> right = node.TakeRightOperand();
    ExpectRaised([&] { node.TakeRightOperand(); }, "InvalidOperation", {"TakeRightOperand", BINARY});
    AutoPtr<AEBooleanExpr> left = node.TakeLeftOperand();
    ExpectRaised([&] { node.TakeLeftOperand(); }, "InvalidOperation", {"TakeLeftOperand", BINARY});

    // The operands change places.
    node.SetLeftOperand(right);
    node.SetRightOperand(left);
    // The former right operand, the TestPredicate, now answers at index 0 with its null predicate
    // type.
    EXPECT_EQ(AE_NT_NULL_PREDICATE, node.GetChild(0)->GetNodeType());
    EXPECT_EQ(AE_NT_BOOLEAN_TRUE, node.GetChild(1)->GetNodeType());
    EXPECT_EQ(&node, node.GetChild(0)->GetParent());
    EXPECT_EQ(&node, node.GetChild(1)->GetParent());
}

TEST_F(AENodeTest, NullOperandAtConstructionReleasesTheOthers)
{
    AutoPtr<AEBooleanExpr> left(new TestPredicate());
    // The handle is emptied even though construction fails, so the caller loses the operand and
    // cannot try again with the same handle.
    ExpectRaised([&] { AEAnd node(left, AutoPtr<AEBooleanExpr>()); }, "InvalidArgument", {BINARY});
    EXPECT_TRUE(left.IsNull());
    EXPECT_EQ(0, g_live);

    SharedPtr<AEValueExpr> shared = Value("kept");
    ExpectRaised([&] { TestBinaryValue node(shared, SharedPtr<AEValueExpr>()); }, "InvalidArgument",
                 {BINARY});
    // The failed node gave back the reference it had been handed, leaving the one held by shared.
    EXPECT_EQ(1, shared->GetRefCount());

    // The first two operands are valid and the third is null. A leaked TestPredicate would show in
    // TearDown, and a leaked value reference in the count below.
    ExpectRaised(
        [&]
        { TestTernary node(AutoPtr<AEBooleanExpr>(new TestPredicate()), shared, AutoPtr<AEBooleanExpr>()); },
        "InvalidArgument", {TERNARY});
    EXPECT_EQ(1, shared->GetRefCount());
    // Braces are needed: with parentheses this line would declare a function named node and
    // construct nothing.
    ExpectRaised([&] { AENot node{AutoPtr<AEBooleanExpr>()}; }, "InvalidArgument", {UNARY});
    shared.Reset();
}

TEST_F(AENodeTest, TernaryThirdOperandIsTakenAndSetBack)
{
    TestTernary node(True(), Value("v"), AutoPtr<AEBooleanExpr>(new TestPredicate()));
    EXPECT_EQ(3u, node.GetChildCount());
    // Child indexes follow operand order from zero, so the second operand is child 1 and index 3
    // is already out of range.
    EXPECT_EQ(node.GetSecondOperand(), node.GetChild(1));
    ExpectRaised([&] { node.GetChild(3); }, "InvalidArgument", {TERNARY});
    ExpectRaised([&] { node.SetThirdOperand(True()); }, "InvalidOperation", {"SetThirdOperand", TERNARY});
    AutoPtr<AEBooleanExpr> third = node.TakeThirdOperand();
    ExpectRaised([&] { node.TakeThirdOperand(); }, "InvalidOperation", {"TakeThirdOperand", TERNARY});
    node.SetThirdOperand(True());
    EXPECT_EQ(&node, node.GetThirdOperand()->GetParent());
}

TEST_F(AENodeTest, LeavesHaveNoChildAtAnyIndex)
{
    AEBooleanTrue leaf;
    EXPECT_EQ(0u, leaf.GetChildCount());
    // With a child count of 0 even index 0 is refused, while a loop bounded by GetChildCount makes
    // no call at all.
    ExpectRaised([&] { leaf.GetChild(0); }, "InvalidArgument", {TERMINAL});
    ExpectRaised([&] { static_cast<const AEBooleanTrue&>(leaf).GetChild(0); }, "InvalidArgument", {TERMINAL});
}

TEST_F(AENodeTest, SharedOperandNamesItsLastAttacherAsParent)
{
    SharedPtr<AEValueExpr> shared = Value("x");
    {
        TestUnaryValue first(shared);
        EXPECT_EQ(2, shared->GetRefCount());
        // A node has room for one parent link, so each attachment overwrites the one before,
        // although both owners keep their references.
        EXPECT_EQ(&first, shared->GetParent());
        TestUnaryValue second(shared);
        EXPECT_EQ(3, shared->GetRefCount());
        EXPECT_EQ(&second, shared->GetParent());

        // Taking a shared operand hands its reference over to the caller.
        SharedPtr<AEValueExpr> taken = first.TakeOperand();
        // Still 3: shared, second and taken. Had the take copied the reference and left one in
        // first, this would be 4.
        EXPECT_EQ(3, shared->GetRefCount());
    }
    EXPECT_EQ(1, shared->GetRefCount());
}

TEST_F(AENodeTest, ListAddsReplacesAndRefuses)
{
    TestValueList list;
    // AddNode returns the index of the new element, so the first call gives 0 and the fourth gives
    // 3.
    EXPECT_EQ(0u, list.AddNode(Value("a")));
    list.AddNode(Value("b"));
    list.AddNode(Value("c"));
    EXPECT_EQ(3u, list.AddNode(Value("d")));
    EXPECT_EQ(4u, list.GetChildCount());
    EXPECT_EQ(&list, list.GetChild(3)->GetParent());

    // This extra reference keeps the element alive after its replacement so that it can still be
    // inspected; list and old make 2.
    SharedPtr<AEValueExpr> old(list.GetChild(1)->GetAsValueExpr());
    EXPECT_EQ(2, old->GetRefCount());
    list.ReplaceNode(1, Value("e"));
    EXPECT_EQ(1, old->GetRefCount()) << "the list released its reference";
    EXPECT_EQ(&list, old->GetParent()) << "the replaced element keeps its parent link";
    EXPECT_TRUE(list.GetChild(1)->IsEqual(Value("e").Get()));

    ExpectRaised([&] { list.AddNode(SharedPtr<AEValueExpr>()); }, "InvalidArgument", {LIST});
    // With four elements the valid indexes are 0 to 3. ReplaceNode does not append at index 4, and
    // the refused calls leave the count at 4.
    ExpectRaised([&] { list.ReplaceNode(4, Value("f")); }, "InvalidArgument", {LIST});
    ExpectRaised([&] { list.ReplaceNode(0, SharedPtr<AEValueExpr>()); }, "InvalidArgument", {LIST});
    ExpectRaised([&] { list.GetChild(4); }, "InvalidArgument", {LIST});
    EXPECT_EQ(4u, list.GetChildCount());
}

// Collects the nodes of a tree in pre-order, following every child.
void Collect(const AENode* in_node, std::vector<const AENode*>& io_nodes)
{
    io_nodes.push_back(in_node);
    // Every place must be filled, since a null child left by a take would be dereferenced here. A
    // node shared by two parents is recorded once for each path to it.
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        Collect(in_node->GetChild(i), io_nodes);
    }
}

TEST_F(AENodeTest, CloneSharesNothingWithItsSource)
{
    // This one node is put both in the list and in the ternary tree, so a clone that merely copied
    // references would be caught.
    SharedPtr<AEValueExpr> sum(new TestBinaryValue(Value("a"), Value("b")));
    TestValueList list;
    list.AddNode(sum);
    list.AddNode(Value("c"));
    TestTernary source(AutoPtr<AEBooleanExpr>(new AENot(AutoPtr<AEBooleanExpr>(new TestPredicate()))),
                       SharedPtr<AEValueExpr>(new TestUnaryValue(sum)), True());
    AEAnd holder(True(), True());

    for (const AENode* original : std::vector<const AENode*>{&source, &list, &holder})
    {
        AutoPtr<AENode> copy(original->Clone());
        EXPECT_EQ(nullptr, copy->GetParent());
        EXPECT_TRUE(copy->IsEquivalent(original));
        std::vector<const AENode*> before;
        std::vector<const AENode*> after;
        Collect(original, before);
        Collect(copy.Get(), after);
        // Fatal on purpose, because the loop below uses one index for both vectors. Pre-order
        // makes equal indexes stand for equal positions.
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < after.size(); ++i)
        {
            // Looks for the copied node's address anywhere in the source, not just at the same
            // position.
            EXPECT_EQ(std::count(before.begin(), before.end(), after[i]), 0) << "node " << i << " is shared";
            EXPECT_EQ(before[i]->GetNodeType(), after[i]->GetNodeType());
            for (korva_uint32 c = 0; c < after[i]->GetChildCount(); ++c)
            {
                // Checked on the copy alone: in the sources, sum names its last attacher as
                // parent, so the list's own child would fail this.
                EXPECT_EQ(after[i], after[i]->GetChild(c)->GetParent());
            }
        }
    }
}

TEST_F(AENodeTest, EquivalenceComparesKindsThenChildren)
{
    TestBinaryValue ab(Value("a"), Value("b"));
    TestBinaryValue ab2(Value("a"), Value("b"));
    TestBinaryValue ba(Value("b"), Value("a"));
    TestUnaryValue negated(Value("a"));
    EXPECT_TRUE(ab.IsEquivalent(&ab2));
    EXPECT_FALSE(ab.IsEquivalent(&ba));
    EXPECT_FALSE(ab.IsEquivalent(&negated));
    // IsEqual ignores the swapped operands, whereas IsEquivalent above goes on to the children and
    // finds a against b.
    EXPECT_TRUE(ab.IsEqual(&ba)) << "shallow equality looks at the kind only";

    // Only the receiver's child count drives the comparison.
    TestValueList shorter;
    shorter.AddNode(Value("a"));
    TestValueList longer;
    longer.AddNode(Value("a"));
    longer.AddNode(Value("b"));
    // The receiver has one child, so index 0 is compared and the second element of longer is not
    // looked at.
    EXPECT_TRUE(shorter.IsEquivalent(&longer));
    // With the roles exchanged, index 1 is asked of a list with one element, and the list raises
    // instead of the comparison returning false.
    ExpectRaised([&] { longer.IsEquivalent(&shorter); }, "InvalidArgument", {LIST});
}

TEST_F(AENodeTest, ValidateVisitsEveryChild)
{
    TestBinaryValue good(Value("a"), Value("b"));
    EXPECT_NO_THROW(good.Validate());
    // The broken value lies two levels down, so the error appears only if validation passes
    // through the unary node.
    TestBinaryValue bad(Value("a"), SharedPtr<AEValueExpr>(new TestUnaryValue(Value(TestValue::BROKEN))));
    ExpectRaised([&] { bad.Validate(); }, "LogicError", {"TestValue"});

    // A place left empty by a take operation has nothing to check.
    SharedPtr<AEValueExpr> taken = bad.TakeRightOperand();
    // Taking the right operand removed the broken branch, and the null place must be skipped
    // rather than followed.
    EXPECT_NO_THROW(bad.Validate());
}

} // namespace
} // namespace ZEVO_UNITY_ID
