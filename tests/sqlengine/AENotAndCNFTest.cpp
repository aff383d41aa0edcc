// NOT over a comparison becomes the opposite comparison in its place; other NOTs stay. The CNF
// walker reads a condition's AND tree as clauses and removes chosen ones.
#include "AEOptimizerFixture.h"

#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "sqlengine/AEManipulator/AEDeMorgansProcessor.h"
#include "sqlengine/AEOptimizer/AECNFWalker.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEOptimizerFixture;
using Korva::SQLEngine::AECNFWalker;
using Korva::SQLEngine::AEDeMorgansProcessor;

class AENotAndCNFTest : public ::testing::Test
{
public:
    AENotAndCNFTest() : m_table(m_kit.Table("A")) {}

    // The number tells clauses apart in a dump: C(2) reads "A.x EQ 2".
    Cond C(int in_n) { return m_kit.Eq(m_kit.Col("A", 0), m_kit.Num(std::to_string(in_n))); }

    // Must stay declared before m_table, because members are initialised in declaration order and
    // m_table is built from the kit.
    TreeKit m_kit;
    Rel m_table;
};

TEST_F(AENotAndCNFTest, NegatedComparisonsTurnAround)
{
    using namespace Korva::SQLEngine;
    // Each pair must cover equality exactly once: the opposite of GT is LE, not LT, since NOT (x >
    // y) also holds for x = y.
    const std::vector<std::pair<SEComparisonType, std::string>> cases = {
        {SE_COMP_EQ, "NE"}, {SE_COMP_NE, "EQ"}, {SE_COMP_GT, "LE"},
        {SE_COMP_GE, "LT"}, {SE_COMP_LT, "GE"}, {SE_COMP_LE, "GT"}};
    for (const auto& [op, reversed] : cases)
    {
        // NOT (A.x op A.y) AND A.x = 1 under a selection: the left operand of the AND changes.
        Rel select =
            m_kit.Select(m_kit.Table("B"),
                         m_kit.And(m_kit.Not(m_kit.Cmp(m_kit.Col("A", 0), op, m_kit.Col("A", 1))), C(1)));
        AENot* negation = Find(select.Get(), AE_NT_NOT)->GetAsBooleanExpr()->GetAsNot();
        AEBooleanExpr* result = AEDeMorgansProcessor::ProcessNot(m_kit.Handler(), negation);
        // The dump starts from the selection, so it proves that the new comparison was hooked into
        // the AND and that the right operand stayed as it was.
        EXPECT_EQ("AEAnd\n    A.x " + reversed + " A.y\n    A.x EQ 1\n",
                  Dump(select->GetAsSelect()->GetSelectCond()));
        // The returned node is the one now in the tree, so a caller goes on with it and not with
        // the NOT it passed in.
        EXPECT_EQ(select->GetAsSelect()->GetSelectCond()->GetAsAnd()->GetLeftOperand(), result);
        // The new comparison comes back unmarked, unlike a NOT that stays, which is marked along
        // with its operand.
        EXPECT_FALSE(result->HasBeenOptimized());
        ExpectParentLinks(select.Get());
    }
    ExpectRaised([] { AEDeMorgansProcessor::ReverseComparisonType(static_cast<SEComparisonType>(6)); },
                 "InvalidArgument", {"AEManipulator/AEDeMorgansProcessor"});
}

TEST_F(AENotAndCNFTest, OtherNotsStayAndAreMarked)
{
    using namespace Korva::SQLEngine;
    // Factories are used so that each operand is built inside the loop that consumes it. The last
    // two show that a NOT is neither pushed into an AND nor cancelled against another NOT.
    const std::vector<std::function<Cond()>> operands = {
        [&]
        { return Cond(new AELikePredicate(m_kit.Handler(), m_kit.Col("A", 0), m_kit.Col("A", 1), Val())); },
        [&] { return m_kit.IsNull(m_kit.Col("A", 0)); },
        [&] { return m_kit.And(C(1), C(2)); },
        [&] { return m_kit.Not(C(1)); },
    };
    for (const auto& operand : operands)
    {
        Rel select = m_kit.Select(m_kit.Table("B"), m_kit.Not(operand()));
        std::string before = Dump(select.Get());
        AENot* negation = select->GetAsSelect()->GetSelectCond()->GetAsNot();
        // With nothing to turn around, the same node comes back, so the result can be used in both
        // cases.
        EXPECT_EQ(negation, AEDeMorgansProcessor::ProcessNot(m_kit.Handler(), negation));
        EXPECT_TRUE(negation->HasBeenOptimized());
        EXPECT_TRUE(negation->GetOperand()->HasBeenOptimized());
        // Puts both marks back to false so that the tree is in its earlier state when the two
        // texts are compared.
        negation->SetHasBeenOptimized(false);
        negation->GetOperand()->SetHasBeenOptimized(false);
        EXPECT_EQ(before, Dump(select.Get()));
    }
}

TEST_F(AENotAndCNFTest, WholeConditionAndEquivalentNots)
{
    using namespace Korva::SQLEngine;
    // A NOT that is a join's whole condition.
    Rel join = m_kit.Join(AE_INNER_JOIN, m_kit.Table("B"), m_kit.Table("C"),
                          m_kit.Not(m_kit.Cmp(m_kit.Col("A", 0), SE_COMP_LT, m_kit.Col("A", 1))));
    // Here the parent is the join itself, so the replacement has to go into its condition place
    // and not into an operand of an AND.
    AEDeMorgansProcessor::ProcessNot(m_kit.Handler(),
                                     Find(join.Get(), AE_NT_NOT)->GetAsBooleanExpr()->GetAsNot());
    EXPECT_EQ("A.x GE A.y\n", Dump(join->GetAsJoin()->GetJoinCond()));

    // Two equivalent NOTs: the left one first, then the right one is told apart.
    Rel select = m_kit.Select(m_kit.Table("B"), m_kit.And(m_kit.Not(C(1)), m_kit.Not(C(1))));
    AEDeMorgansProcessor::ProcessNot(m_kit.Handler(),
                                     Find(select.Get(), AE_NT_NOT)->GetAsBooleanExpr()->GetAsNot());
    // The right NOT is equivalent to the one just replaced yet still stands, so the place was not
    // chosen by comparing content.
    EXPECT_EQ("AEAnd\n    A.x NE 1\n    AENot\n        A.x EQ 1\n",
              Dump(select->GetAsSelect()->GetSelectCond()));
    AEDeMorgansProcessor::ProcessNot(m_kit.Handler(),
                                     Find(select.Get(), AE_NT_NOT)->GetAsBooleanExpr()->GetAsNot());
    EXPECT_EQ("AEAnd\n    A.x NE 1\n    A.x NE 1\n", Dump(select->GetAsSelect()->GetSelectCond()));
    ExpectParentLinks(select.Get());
}

// The clauses the walker returns, in order.
std::string WalkClauses(AECNFWalker& in_walker)
{
    std::string clauses;
    // Starts at the walker's current position and leaves it at the end, so a second full walk
    // needs a Reset first.
    while (in_walker.HasMoreClauses())
    {
        clauses += Dump(in_walker.GetNextClause());
    }
    return clauses;
}

TEST_F(AENotAndCNFTest, WalkerReadsTheAndTreeAsClauses)
{
    struct Case
    {
        std::string m_name;
        std::function<Cond()> m_condition;
        korva_uint32 m_count;
        std::string m_clauses;
    };
    // Clauses come out left to right whatever the shape of the AND tree. An OR is not opened:
    // AND(OR(1, 2), 3) gives 2 clauses, not 3.
    const std::vector<Case> cases = {
        {"one comparison", [&] { return C(1); }, 1, "A.x EQ 1\n"},
        {"left-deep", [&] { return m_kit.And(m_kit.And(C(1), C(2)), C(3)); }, 3,
         "A.x EQ 1\nA.x EQ 2\nA.x EQ 3\n"},
        {"bushy", [&] { return m_kit.And(m_kit.And(C(1), C(2)), m_kit.And(C(3), C(4))); }, 4,
         "A.x EQ 1\nA.x EQ 2\nA.x EQ 3\nA.x EQ 4\n"},
        {"OR is one clause", [&] { return m_kit.And(m_kit.Or(C(1), C(2)), C(3)); }, 2,
         "AEOr\n    A.x EQ 1\n    A.x EQ 2\nA.x EQ 3\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_name);
        Cond condition = test.m_condition();
        // The walker works on the caller's handle, as the removals in the next test show, so the
        // handle has to outlive it.
        AECNFWalker walker(condition);
        EXPECT_EQ(test.m_count, walker.GetClauseCount());
        EXPECT_EQ(test.m_clauses, WalkClauses(walker));
        // Reading past the last clause raises instead of returning null, so callers ask
        // HasMoreClauses first.
        ExpectRaised([&] { walker.GetNextClause(); }, "InvalidOperation",
                     {"GetNextClause", "AEOptimizer/AECNFWalker"});
        walker.Reset();
        EXPECT_EQ(test.m_clauses, WalkClauses(walker));
    }
    Cond empty;
    // A walker cannot be built on an empty handle, though its own removals may empty the handle
    // later.
    ExpectRaised([&] { AECNFWalker walker(empty); }, "InvalidArgument", {"AEOptimizer/AECNFWalker"});
}

TEST_F(AENotAndCNFTest, WalkerRemovesClauses)
{
    // The only clause: the handle is left empty.
    Cond single = C(1);
    AECNFWalker singleWalker(single);
    // A clause becomes current by being read, and that is the one RemoveCurClause takes out and
    // hands to its caller.
    singleWalker.GetNextClause();
    EXPECT_EQ("A.x EQ 1\n", Dump(singleWalker.RemoveCurClause().Get()));
    EXPECT_TRUE(single.IsNull());
    EXPECT_EQ(0u, singleWalker.GetClauseCount());

    // AND(a, b): removing a leaves b; then b, leaving nothing.
    Cond pair = m_kit.And(C(1), C(2));
    AECNFWalker pairWalker(pair);
    pairWalker.GetNextClause();
    pairWalker.RemoveCurClause();
    // An AND with one operand left is not kept: the remaining comparison moves up into the handle
    // itself.
    EXPECT_EQ("A.x EQ 2\n", Dump(pair.Get()));
    EXPECT_EQ("A.x EQ 2\n", Dump(pairWalker.GetNextClause()));
    pairWalker.RemoveCurClause();
    EXPECT_TRUE(pair.IsNull());

    // AND(AND(a, b), c): removing b leaves AND(a, c) and the walk goes on with c; two removals in
    // a row are refused.
    Cond three = m_kit.And(m_kit.And(C(1), C(2)), C(3));
    AECNFWalker walker(three);
    walker.GetNextClause();
    walker.GetNextClause();
    EXPECT_EQ("A.x EQ 2\n", Dump(walker.RemoveCurClause().Get()));
    // After a removal no clause is current until the next GetNextClause, so a second call has
    // nothing to remove.
    ExpectRaised([&] { walker.RemoveCurClause(); }, "InvalidOperation",
                 {"RemoveCurClause", "AEOptimizer/AECNFWalker"});
    EXPECT_EQ("AEAnd\n    A.x EQ 1\n    A.x EQ 3\n", Dump(three.Get()));
    ExpectParentLinks(three.Get());
    // The removal neither skips nor repeats a clause: after 1 and the removed 2, the walk gives 3.
    EXPECT_EQ("A.x EQ 3\n", Dump(walker.GetNextClause()));
    walker.Reset();
    EXPECT_EQ("A.x EQ 1\nA.x EQ 3\n", WalkClauses(walker));

    // A deeper AND dissolves into its sibling on its own side.
    Cond bushy = m_kit.And(m_kit.And(C(1), C(2)), m_kit.And(C(3), C(4)));
    AECNFWalker bushyWalker(bushy);
    // Three reads make "A.x EQ 3" current, the left operand of the right-hand AND. Its removal
    // puts "A.x EQ 4" in that AND's place and leaves the left-hand AND alone.
    for (int i = 0; i < 3; ++i)
    {
        bushyWalker.GetNextClause();
    }
    bushyWalker.RemoveCurClause();
    EXPECT_EQ("AEAnd\n    AEAnd\n        A.x EQ 1\n        A.x EQ 2\n    A.x EQ 4\n", Dump(bushy.Get()));
    EXPECT_EQ("A.x EQ 4\n", Dump(bushyWalker.GetNextClause()));
    // The walk has already reached its end here, yet the three remaining clauses 1, 2 and 4 all
    // go, so the current position does not limit RemoveAll.
    bushyWalker.RemoveAll();
    EXPECT_TRUE(bushy.IsNull());
    EXPECT_FALSE(bushyWalker.HasMoreClauses());
}
} // namespace
} // namespace ZEVO_UNITY_ID
