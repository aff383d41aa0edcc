/*
 * Tests the boolean nodes of the algebraic tree: their kinds, operand ownership, checked casts,
 * cloning and the metadata they hold. The tests build small trees from AutoPtr operands, which the
 * node constructors take over, and then look at them through parent, child and cast methods. Calls
 * expected to fail go through ErrorExpect::Run, which hands back the error's key and parameters
 * for comparison. The fixture compares the shared counter g_live with zero around each test, so a
 * leaked or still held predicate shows up as a failure.
 */
#include "AETreeDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "dsi/Data/DSIColumnMetadata.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace AETreeDoubles;
using ErrorExpect::Raised;

namespace
{
// Expected second parameter of a failed cast, between the method name and the line number.
const std::string SOURCE = "AETree/Boolean/AEBooleanExpr";

// Makes a new node per call because the parent takes ownership. These nodes do not count in
// g_live: an OR holding one predicate and one of these leaves the counter at 1.
AutoPtr<AEBooleanExpr> True()
{
    return AutoPtr<AEBooleanExpr>(new AEBooleanTrue());
}

// The given type is what the node's metadata later reports, so Predicate(12) can be recognised by
// GetSqlType() after cloning.
AutoPtr<AEBooleanExpr> Predicate(korva_int16 in_sqlType = 4)
{
    return AutoPtr<AEBooleanExpr>(new TestPredicate(in_sqlType));
}

// A type description that counts its deletions.
class CountedMetadata : public Korva::Support::SqlTypeMetadata
{
public:
    explicit CountedMetadata(int& io_deleted) : m_deleted(io_deleted) {}
    ~CountedMetadata() override { ++m_deleted; }

private:
    // A reference, so the count can still be read once the object is gone; the counter must
    // outlive the object.
    int& m_deleted;
};

class AEBooleanExprTest : public ::testing::Test
{
protected:
    // A fatal check: with a count left over from an earlier test the body is skipped, since its
    // own g_live expectations would be off.
    void SetUp() override { ASSERT_EQ(0, g_live); }
    // Runs after the test body's locals are destroyed, so trees held on the stack are already
    // released here.
    void TearDown() override { EXPECT_EQ(0, g_live); }
};

TEST_F(AEBooleanExprTest, KindsTextsAndShapes)
{
    AEAnd andNode(True(), True());
    AEOr orNode(True(), True());
    AENot notNode(True());
    AEBooleanTrue trueNode;
    struct Case
    {
        AEBooleanExpr* m_node;
        AENodeType m_kind;
        const char* m_text;
        korva_uint32 m_children;
        bool m_isBinary;
    };
    const Case cases[] = {
        {&andNode, AE_NT_AND, "AEAnd", 2, true},
        {&orNode, AE_NT_OR, "AEOr", 2, true},
        {&notNode, AE_NT_NOT, "AENot", 1, false},
        {&trueNode, AE_NT_BOOLEAN_TRUE, "AEBooleanTrue", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_text);
        EXPECT_EQ(c.m_kind, c.m_node->GetNodeType());
        EXPECT_EQ(c.m_text, c.m_node->GetLogString().GetAsUTF8());
        EXPECT_EQ(c.m_children, c.m_node->GetChildCount());
        EXPECT_EQ(c.m_isBinary, c.m_node->IsBinaryBooleanExpr());
        // A boolean expression need not be a predicate: the connectives and the TRUE node answer
        // false.
        EXPECT_FALSE(c.m_node->IsPredicate());
        EXPECT_EQ(nullptr, c.m_node->GetMetadata());
        EXPECT_EQ(nullptr, c.m_node->GetColumnMetadata());
        EXPECT_FALSE(c.m_node->HasBeenOptimized());
        EXPECT_EQ(nullptr, c.m_node->GetMaterializedExpr());
        EXPECT_TRUE(c.m_node->IsBooleanExpr());
        EXPECT_FALSE(c.m_node->IsRelationalExpr());
    }
}

TEST_F(AEBooleanExprTest, OperandsKeepTheirPlaces)
{
    AutoPtr<AEBooleanExpr> left = Predicate();
    // Kept as a raw pointer because the constructor below empties the AutoPtr, and the node's
    // identity is still needed.
    AEBooleanExpr* leftNode = left.Get();
    AEOr node(left, True());
    EXPECT_TRUE(left.IsNull());
    EXPECT_EQ(leftNode, node.GetChild(0));
    EXPECT_EQ(leftNode, node.GetLeftOperand());
    EXPECT_EQ(&node, leftNode->GetParent());

    // Valid indexes of a binary node are 0 and 1, so 2 is the first one refused.
    Raised raised = ErrorExpect::Run([&] { node.GetChild(2); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ("../../../Include/SQLEngine/AETree/AEBinaryExprT", raised.m_params.front());

    // A null right operand: the left one is deleted and the caller's pointer is empty.
    AutoPtr<AEBooleanExpr> lone = Predicate();
    // The constructor throws, so no destructor runs for the AND itself; the left operand it has
    // already taken must be released on the way out.
    raised = ErrorExpect::Run([&] { AEAnd broken(lone, AutoPtr<AEBooleanExpr>()); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_TRUE(lone.IsNull());
    EXPECT_EQ(1, g_live) << "only the OR's own operand is left";
}

TEST_F(AEBooleanExprTest, ChecksCastsWithTheirFixedLines)
{
    AEAnd andNode(True(), True());
    AEOr orNode(True(), True());
    AENot notNode(True());
    AEBooleanTrue trueNode;
    // Selects the const overloads, which raise their errors from lines of their own: GetAsOr gives
    // 207 on a mutable node and 213 on a const one.
    const AEBooleanExpr& constAnd = andNode;

    EXPECT_EQ(&andNode, andNode.GetAsAnd());
    EXPECT_EQ(&andNode, constAnd.GetAsAnd());
    EXPECT_EQ(&orNode, orNode.GetAsOr());
    EXPECT_EQ(&notNode, notNode.GetAsNot());
    EXPECT_EQ(&trueNode, trueNode.GetAsBooleanTrue());
    EXPECT_EQ(&orNode, orNode.GetAsBinaryBooleanExpr());
    EXPECT_EQ(&andNode, constAnd.GetAsBinaryBooleanExpr());

    struct Case
    {
        std::function<void()> m_cast;
        std::vector<std::string> m_params;
    };
    // The numbers are compared as text with the reported line, so they are part of the expected
    // behaviour and must match exactly.
    const Case cases[] = {
        {[&] { andNode.GetAsOr(); }, {"GetAsOr", SOURCE, "207"}},
        {[&] { constAnd.GetAsOr(); }, {"GetAsOr", SOURCE, "213"}},
        {[&] { notNode.GetAsBinaryBooleanExpr(); }, {"GetAsBinaryBooleanExpr", SOURCE, "51"}},
        {[&] { orNode.GetAsAnd(); }, {"GetAsAnd", SOURCE, "111"}},
        {[&] { andNode.GetAsBooleanTrue(); }, {"GetAsBooleanTrue", SOURCE, "123"}},
        {[&] { andNode.GetAsComparison(); }, {"GetAsComparison", SOURCE, "135"}},
        {[&] { andNode.GetAsExistsPredicate(); }, {"GetAsExistsPredicate", SOURCE, "147"}},
        {[&] { andNode.GetAsInPredicate(); }, {"GetAsInPredicate", SOURCE, "159"}},
        {[&] { andNode.GetAsLikePredicate(); }, {"GetAsLikePredicate", SOURCE, "171"}},
        {[&] { andNode.GetAsNot(); }, {"GetAsNot", SOURCE, "183"}},
        {[&] { andNode.GetAsNullPredicate(); }, {"GetAsNullPredicate", SOURCE, "195"}},
        {[&] { constAnd.GetAsQuantifiedComparison(); }, {"GetAsQuantifiedComparison", SOURCE, "225"}},
        {[&] { trueNode.GetAsValueList(); }, {"GetAsValueList", "AETree/AENode"}},
    };
    for (const Case& c : cases)
    {
        Raised raised = ErrorExpect::Run(c.m_cast);
        EXPECT_EQ("InvalidOperation", raised.m_key);
        // Three parameters pin the line as well, as in GetAsOr with 207. The GetAsValueList entry
        // lists only two, so the line is dropped from the raised error before comparing.
        if (c.m_params.size() == 3)
        {
            EXPECT_EQ(c.m_params, raised.m_params);
        }
        else
        {
            EXPECT_EQ(c.m_params, ErrorExpect::WithoutLine(raised));
        }
    }
}

TEST_F(AEBooleanExprTest, CloneCopiesMetadataAndKeepsMarks)
{
    // The types differ so that swapped operands would be noticed in the copy. Only the right one
    // gets column metadata, which covers both the null and the set case.
    AutoPtr<AEBooleanExpr> conjunction(new AEAnd(Predicate(4), Predicate(12)));
    conjunction->GetAsAnd()->GetRightOperand()->SetColumnMetadata(new Korva::DSI::DSIColumnMetadata());
    AENot source(conjunction);
    int marker = 0;
    // Only the address counts: the pointer is compared and not dereferenced. A node that deleted
    // its materialized expression would free a stack variable here.
    ETBooleanExpr* executed = reinterpret_cast<ETBooleanExpr*>(&marker);
    source.SetMaterializedExpr(executed);
    source.SetHasBeenOptimized(true);

    {
        // The inner block ends the copy's life early, so the source can be checked for damage
        // afterwards.
        AutoPtr<AENot> copy(source.Clone());
        EXPECT_EQ(nullptr, copy->GetParent());
        // The materialized expression is carried over as the same pointer, whereas operands and
        // metadata are duplicated.
        EXPECT_EQ(executed, copy->GetMaterializedExpr());
        EXPECT_TRUE(copy->HasBeenOptimized());
        AEAnd* copiedAnd = copy->GetOperand()->GetAsAnd();
        EXPECT_NE(source.GetOperand(), copiedAnd);
        EXPECT_EQ(copy.Get(), copiedAnd->GetParent());
        const AEAnd* sourceAnd = source.GetOperand()->GetAsAnd();
        for (korva_uint32 i = 0; i < 2; ++i)
        {
            AEBooleanExpr* copied = copiedAnd->GetChild(i)->GetAsBooleanExpr();
            // The const AND yields const children; the cast only serves to reach the getters, and
            // nothing is changed through it.
            AEBooleanExpr* original = const_cast<AENode*>(sourceAnd->GetChild(i))->GetAsBooleanExpr();
            EXPECT_EQ(copiedAnd, copied->GetParent());
            ASSERT_NE(nullptr, copied->GetMetadata());
            // Distinct objects with equal content: since a node deletes its metadata, a shared
            // pointer would be deleted twice.
            EXPECT_NE(original->GetMetadata(), copied->GetMetadata());
            EXPECT_EQ(original->GetMetadata()->GetSqlType(), copied->GetMetadata()->GetSqlType());
        }
        EXPECT_EQ(nullptr, copiedAnd->GetLeftOperand()->GetColumnMetadata());
        ASSERT_NE(nullptr, copiedAnd->GetRightOperand()->GetColumnMetadata());
        EXPECT_NE(sourceAnd->GetRightOperand()->GetColumnMetadata(),
                  copiedAnd->GetRightOperand()->GetColumnMetadata());
    }
    // The source is whole after the copy is gone.
    EXPECT_EQ(12, source.GetOperand()->GetAsAnd()->GetRightOperand()->GetMetadata()->GetSqlType());
}

TEST_F(AEBooleanExprTest, SettersOwnTheirMetadata)
{
    int deleted = 0;
    {
        AEBooleanTrue node;
        CountedMetadata* first = new CountedMetadata(deleted);
        node.SetMetadata(first);
        // Deleting the old object before noticing that it is the new one would leave the node with
        // a dangling pointer.
        node.SetMetadata(first);
        EXPECT_EQ(0, deleted) << "setting the held object again keeps it";
        node.SetMetadata(new CountedMetadata(deleted));
        EXPECT_EQ(1, deleted);
        // Null is accepted here and clears the slot, deleting the second object.
        node.SetMetadata(nullptr);
        EXPECT_EQ(2, deleted);
        node.SetMetadata(new CountedMetadata(deleted));
    }
    EXPECT_EQ(3, deleted) << "the node deletes what it holds";

    AEBooleanTrue node;
    int marker = 0;
    ETBooleanExpr* executed = reinterpret_cast<ETBooleanExpr*>(&marker);
    node.SetMaterializedExpr(executed);
    // Unlike SetMetadata, this setter refuses null, and the pointer set before must survive the
    // failed call.
    Raised raised = ErrorExpect::Run([&] { node.SetMaterializedExpr(nullptr); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"../../../Include/SQLEngine/AETree/AEBooleanExpr"}),
              ErrorExpect::WithoutLine(raised));
    EXPECT_EQ(executed, node.GetMaterializedExpr());
}

} // namespace
} // namespace ZEVO_UNITY_ID
