// The optimizer's rewriting toolkit: detaching conditions, moving filters to lower relational
// nodes, converting joins, and searching trees; each rewrite compared as a tree dump.
#include "AEOptimizerFixture.h"

#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/DSIExtPassdownInformation.h"
#include "sqlengine/AEManipulator/AENodeExtractor.h"
#include "sqlengine/AEManipulator/AETreeManipulator.h"
#include "sqlengine/AEManipulator/AETreeSearcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEOptimizerFixture;
using Korva::SQLEngine::AENodeExtractor;
using Korva::SQLEngine::AETreeManipulator;
using Korva::SQLEngine::AETreeSearcher;

const char* const EXTRACTOR = "AEManipulator/AENodeExtractor";
const char* const MANIPULATOR = "AEManipulator/AETreeManipulator";

class AETreeManipulatorTest : public ::testing::Test
{
public:
    // Conditions a..d: A.x = 1 .. 4.
    Cond C(int in_n) { return m_kit.Eq(m_kit.Col("A", 0), m_kit.Num(std::to_string(in_n))); }

    TreeKit m_kit;
};

// Conditions of one selection: which clause is extracted, what is handed back and what stays.
TEST_F(AETreeManipulatorTest, ExtractingAnAndOperandDissolvesTheAnd)
{
    struct Case
    {
        std::string m_name;
        std::function<Cond(AETreeManipulatorTest&)> m_condition;
        int m_extracted; // pre-order number among the comparisons
        std::string m_handedBack;
        std::string m_left;
    };
    const std::vector<Case> cases = {
        {"left of AND(a, b)", [](auto& t) { return t.m_kit.And(t.C(1), t.C(2)); }, 0, "A.x EQ 1", "A.x EQ 2"},
        {"right of AND(a, b)", [](auto& t) { return t.m_kit.And(t.C(1), t.C(2)); }, 1, "A.x EQ 2",
         "A.x EQ 1"},
        {"equivalent operands: the left one goes", [](auto& t) { return t.m_kit.And(t.C(1), t.C(1)); }, 1,
         "A.x EQ 1", "A.x EQ 1"},
        {"b of AND(AND(a, b), c)", [](auto& t) { return t.m_kit.And(t.m_kit.And(t.C(1), t.C(2)), t.C(3)); },
         1, "A.x EQ 2", "AEAnd\n    A.x EQ 1\n    A.x EQ 3"},
        {"c of AND(AND(a, b), AND(c, d))",
         [](auto& t) { return t.m_kit.And(t.m_kit.And(t.C(1), t.C(2)), t.m_kit.And(t.C(3), t.C(4))); }, 2,
         "A.x EQ 3", "AEAnd\n    AEAnd\n        A.x EQ 1\n        A.x EQ 2\n    A.x EQ 4"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_name);
        Rel table = m_kit.Table("A");
        Rel select = m_kit.Select(table, test.m_condition(*this));
        AEBooleanExpr* filter =
            Find(select.Get(), Korva::SQLEngine::AE_NT_COMPARISON, test.m_extracted)->GetAsBooleanExpr();
        Cond handedBack =
            AENodeExtractor::ExtractFilterFromBooleanExpr(filter->GetParent()->GetAsBooleanExpr(), filter);
        ASSERT_FALSE(handedBack.IsNull());
        EXPECT_EQ(test.m_handedBack + "\n", Dump(handedBack.Get()));
        AESelect* selection = select->GetAsSelect();
        std::string left = Dump(selection->GetSelectCond());
        std::string expected;
        std::stringstream lines(test.m_left);
        for (std::string line; std::getline(lines, line);)
        {
            expected += line + "\n";
        }
        EXPECT_EQ(expected, left);
        ExpectParentLinks(select.Get());
    }
}

TEST_F(AETreeManipulatorTest, NothingIsExtractedFromUnderNotOrOr)
{
    Rel tA1 = m_kit.Table("A");
    Rel select = m_kit.Select(tA1, m_kit.Or(m_kit.Not(C(1)), C(2)));
    std::string before = Dump(select.Get());
    AEBooleanExpr* first = Find(select.Get(), Korva::SQLEngine::AE_NT_COMPARISON)->GetAsBooleanExpr();
    EXPECT_TRUE(AENodeExtractor::ExtractFilterFromBooleanExpr(first->GetParent()->GetAsBooleanExpr(), first)
                    .IsNull());
    AEBooleanExpr* second = Find(select.Get(), Korva::SQLEngine::AE_NT_COMPARISON, 1)->GetAsBooleanExpr();
    EXPECT_TRUE(AENodeExtractor::ExtractFilterFromBooleanExpr(second->GetParent()->GetAsBooleanExpr(), second)
                    .IsNull());
    EXPECT_EQ(before, Dump(select.Get()));
    // And under the ProcessFilter of the toolkit, such a filter stays, marked.
    EXPECT_TRUE(AETreeManipulator::ProcessFilter(second).IsNull());
    EXPECT_TRUE(second->HasBeenOptimized());
}

// A conjunct of an AND that stands under a NOT or an OR, however deep, holds for no row on its
// own: it stays where it is, and nothing is raised.
TEST_F(AETreeManipulatorTest, NothingIsExtractedFromAnAndUnderNotOrOr)
{
    struct Case
    {
        std::string m_name;
        std::function<Cond(AETreeManipulatorTest&)> m_condition;
    };
    const std::vector<Case> cases = {
        {"NOT(AND(a, b))", [](auto& t) { return t.m_kit.Not(t.m_kit.And(t.C(1), t.C(2))); }},
        {"AND(c, NOT(AND(a, b)))",
         [](auto& t) { return t.m_kit.And(t.C(3), t.m_kit.Not(t.m_kit.And(t.C(1), t.C(2)))); }},
        {"OR(AND(AND(a, b), c), d)",
         [](auto& t) { return t.m_kit.Or(t.m_kit.And(t.m_kit.And(t.C(1), t.C(2)), t.C(3)), t.C(4)); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.m_name);
        Rel table = m_kit.Table("A");
        Rel select = m_kit.Select(table, test.m_condition(*this));
        const std::string before = Dump(select.Get());
        for (int n = 0; n < 4; ++n)
        {
            AENode* found = Find(select.Get(), Korva::SQLEngine::AE_NT_COMPARISON, n);
            if ((nullptr == found) || (Korva::SQLEngine::AE_NT_AND != found->GetParent()->GetNodeType()))
            {
                continue;
            }
            if ((Korva::SQLEngine::AE_NT_SELECT == found->GetParent()->GetParent()->GetNodeType()))
            {
                // The outer AND's own operand is a filter: only those under the NOT or OR count.
                continue;
            }
            AEBooleanExpr* filter = found->GetAsBooleanExpr();
            EXPECT_TRUE(AETreeManipulator::ProcessFilter(filter).IsNull()) << n;
            EXPECT_TRUE(filter->HasBeenOptimized()) << n;
        }
        // Only the marks of the filters offered change.
        EXPECT_EQ(before, std::regex_replace(Dump(select.Get()), std::regex(" \\[opt\\]"), ""));
        ExpectParentLinks(select.Get());
    }
}

TEST_F(AETreeManipulatorTest, ExtractingRelationalConditions)
{
    // A join keeps its place with TRUE as condition.
    Rel tA2 = m_kit.Table("A");
    Rel tB3 = m_kit.Table("B");
    AutoPtr<AEQuery> joined = m_kit.Query(m_kit.Join(Korva::SQLEngine::AE_INNER_JOIN, tA2, tB3, C(1)));
    Cond fromJoin =
        AENodeExtractor::ExtractFilterFromRelationalExpr(joined->GetOperand()->GetAsRelationalExpr());
    EXPECT_EQ("A.x EQ 1\n", Dump(fromJoin.Get()));
    EXPECT_EQ("AEQuery\n    AEJoin: AE_INNER_JOIN\n        AETable: c.s.A\n        AETable: c.s.B\n        "
              "AEBooleanTrue\n",
              Dump(joined.Get()));

    // A selection that is the left operand of a cross join leaves it.
    Rel tA4 = m_kit.Table("A");
    Rel tB5 = m_kit.Table("B");
    AutoPtr<AEQuery> crossed = m_kit.Query(m_kit.Cross(m_kit.Select(tA4, C(1)), tB5));
    Cond fromLeft = AENodeExtractor::ExtractFilterFromRelationalExpr(
        Find(crossed.Get(), Korva::SQLEngine::AE_NT_SELECT)->GetAsRelationalExpr());
    EXPECT_EQ("AEQuery\n    AECrossJoin\n        AETable: c.s.A\n        AETable: c.s.B\n",
              Dump(crossed.Get()));

    // A selection directly under the query.
    Rel tA6 = m_kit.Table("A");
    AutoPtr<AEQuery> filtered = m_kit.Query(m_kit.Select(tA6, C(1)));
    Cond fromTop =
        AENodeExtractor::ExtractFilterFromRelationalExpr(filtered->GetOperand()->GetAsRelationalExpr());
    EXPECT_EQ("AEQuery\n    AETable: c.s.A\n", Dump(filtered.Get()));
    ExpectParentLinks(filtered.Get());

    // Under a sorted TOP the selection cannot leave; nothing changes.
    AutoPtr<std::vector<Korva::SQLEngine::SESortSpec>> keys(
        new std::vector<Korva::SQLEngine::SESortSpec>{{0, true}});
    Rel tA7 = m_kit.Table("A");
    AutoPtr<AEQuery> topped = m_kit.Query(
        Rel(new Korva::SQLEngine::AETopNSort(m_kit.Select(tA7, C(1)), m_kit.Num("3"), false, keys, 1)));
    std::string before = Dump(topped.Get());
    ExpectRaised(
        [&]
        {
            AENodeExtractor::ExtractFilterFromRelationalExpr(
                Find(topped.Get(), Korva::SQLEngine::AE_NT_SELECT)->GetAsRelationalExpr());
        },
        "InvalidArgument", {EXTRACTOR});
    EXPECT_EQ(before, Dump(topped.Get()));
}

TEST_F(AETreeManipulatorTest, PushingFiltersToLowerNodes)
{
    Korva::SQLEngine::DSIExtPassdownInformation acceptAll;

    // The whole condition of the selection above a cross join goes down to table A.
    Rel tA8 = m_kit.Table("A");
    Rel tB9 = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(m_kit.Cross(tA8, tB9), C(1)));
    AEBooleanExpr* filter = Find(query.Get(), Korva::SQLEngine::AE_NT_COMPARISON)->GetAsBooleanExpr();
    AETreeManipulator::PushDownFilter(
        &acceptAll, filter, Find(query.Get(), Korva::SQLEngine::AE_NT_TABLE)->GetAsRelationalExpr());
    EXPECT_EQ("AEQuery\n"
              "    AECrossJoin\n"
              "        AESelect\n"
              "            AETable: c.s.A\n"
              "            A.x EQ 1 [opt]\n"
              "        AETable: c.s.B\n",
              Dump(query.Get()));
    ExpectParentLinks(query.Get());

    // One operand of an AND goes into a selection further down: AND(filter, old condition).
    Rel tA10 = m_kit.Table("A");
    Rel tB11 = m_kit.Table("B");
    AutoPtr<AEQuery> nested =
        m_kit.Query(m_kit.Select(m_kit.Cross(m_kit.Select(tA10, C(3)), tB11), m_kit.And(C(1), C(2))));
    // Pre-order meets the inner selection's condition first.
    AEBooleanExpr* second = Find(nested.Get(), Korva::SQLEngine::AE_NT_COMPARISON, 2)->GetAsBooleanExpr();
    AETreeManipulator::PushDownFilter(
        &acceptAll, second, Find(nested.Get(), Korva::SQLEngine::AE_NT_SELECT, 1)->GetAsRelationalExpr());
    EXPECT_EQ("AEQuery\n"
              "    AESelect\n"
              "        AECrossJoin\n"
              "            AESelect\n"
              "                AETable: c.s.A\n"
              "                AEAnd\n"
              "                    A.x EQ 2 [opt]\n"
              "                    A.x EQ 3\n"
              "            AETable: c.s.B\n"
              "        A.x EQ 1\n",
              Dump(nested.Get()));
    ExpectParentLinks(nested.Get());
}

// Filters that are already where they would go, or targets that take nothing, change only the mark.
TEST_F(AETreeManipulatorTest, FiltersThatStayAreMarked)
{
    Korva::SQLEngine::DSIExtPassdownInformation acceptAll;

    // A join whose condition already holds an equivalent of the filter.
    Rel tA12 = m_kit.Table("A");
    Rel tB13 = m_kit.Table("B");
    AutoPtr<AEQuery> joined = m_kit.Query(
        m_kit.Select(m_kit.Join(Korva::SQLEngine::AE_INNER_JOIN, tA12, tB13, m_kit.And(C(2), C(1))), C(1)));
    std::string before = Dump(joined.Get());
    AEBooleanExpr* filter = joined->GetOperand()->GetAsRelationalExpr()->GetAsSelect()->GetSelectCond();
    AETreeManipulator::PushToJoin(filter,
                                  Find(joined.Get(), Korva::SQLEngine::AE_NT_JOIN)->GetAsRelationalExpr());
    EXPECT_TRUE(filter->HasBeenOptimized());
    filter->SetHasBeenOptimized(false);
    EXPECT_EQ(before, Dump(joined.Get()));

    // A cross join whose selection already has the filter as its condition.
    Rel tA14 = m_kit.Table("A");
    Rel tB15 = m_kit.Table("B");
    AutoPtr<AEQuery> crossed = m_kit.Query(m_kit.Select(m_kit.Cross(tA14, tB15), C(1)));
    before = Dump(crossed.Get());
    filter = crossed->GetOperand()->GetAsRelationalExpr()->GetAsSelect()->GetSelectCond();
    AETreeManipulator::PushDownFilter(
        &acceptAll, filter, Find(crossed.Get(), Korva::SQLEngine::AE_NT_CROSS_JOIN)->GetAsRelationalExpr());
    EXPECT_TRUE(filter->HasBeenOptimized());
    filter->SetHasBeenOptimized(false);
    EXPECT_EQ(before, Dump(crossed.Get()));

    // A derived table takes nothing.
    Rel tT16 = m_kit.Table("T");
    Rel tA17 = m_kit.Table("A");
    AutoPtr<AEQuery> derived =
        m_kit.Query(m_kit.Select(m_kit.Cross(m_kit.Derived(tT16, "D"), tA17), m_kit.And(C(1), C(2))));
    before = Dump(derived.Get());
    filter = Find(derived.Get(), Korva::SQLEngine::AE_NT_COMPARISON)->GetAsBooleanExpr();
    AETreeManipulator::PushDownFilter(
        &acceptAll, filter, Find(derived.Get(), Korva::SQLEngine::AE_NT_SUB_QUERY)->GetAsRelationalExpr());
    EXPECT_TRUE(filter->HasBeenOptimized());
    filter->SetHasBeenOptimized(false);
    EXPECT_EQ(before, Dump(derived.Get()));
}

// A data store that refuses filters but takes joins.
class JoinsOnlyPassdown : public Korva::SQLEngine::DSIExtPassdownInformation
{
public:
    bool CanHandlePassdown(AEBooleanExpr*) override { return false; }
    bool CanHandlePassdown(AERelationalExpr*) override { return true; }
};

TEST_F(AETreeManipulatorTest, FilterStaysAboveAJoinTheDataStoreTakesWhole)
{
    JoinsOnlyPassdown joinsOnly;
    Rel tA18 = m_kit.Table("A");
    Rel tB19 = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(
        m_kit.Join(Korva::SQLEngine::AE_INNER_JOIN, tA18, tB19, m_kit.True()), m_kit.And(C(1), C(2))));
    std::string before = Dump(query.Get());
    AEBooleanExpr* filter = Find(query.Get(), Korva::SQLEngine::AE_NT_COMPARISON)->GetAsBooleanExpr();
    AETreeManipulator::PushDownFilter(
        &joinsOnly, filter, Find(query.Get(), Korva::SQLEngine::AE_NT_TABLE)->GetAsRelationalExpr());
    EXPECT_TRUE(filter->HasBeenOptimized());
    filter->SetHasBeenOptimized(false);
    EXPECT_EQ(before, Dump(query.Get()));
}

TEST_F(AETreeManipulatorTest, JoinConversionsRoundTrip)
{
    Rel tA20 = m_kit.Table("A");
    Rel tB21 = m_kit.Table("B");
    AutoPtr<AEQuery> query =
        m_kit.Query(m_kit.Project(m_kit.Select(m_kit.Cross(tA20, tB21), C(1)), {m_kit.Col("A", 0)}));
    AETreeManipulator::ConvertCrossJoinToJoin(
        Find(query.Get(), Korva::SQLEngine::AE_NT_CROSS_JOIN)->GetAsRelationalExpr(),
        Find(query.Get(), Korva::SQLEngine::AE_NT_SELECT)->GetAsRelationalExpr());
    EXPECT_EQ("AEQuery\n"
              "    AEProject\n"
              "        AEJoin: AE_INNER_JOIN\n"
              "            AETable: c.s.A\n"
              "            AETable: c.s.B\n"
              "            A.x EQ 1\n"
              "        AEValueList\n"
              "            AEColumn: c.s.A.x\n",
              Dump(query.Get()));
    ExpectParentLinks(query.Get());

    // A join whose condition is not TRUE is refused before anything moves.
    AERelationalExpr* join = Find(query.Get(), Korva::SQLEngine::AE_NT_JOIN)->GetAsRelationalExpr();
    std::string before = Dump(query.Get());
    ExpectRaised([&] { AETreeManipulator::ConvertJoinToCrossJoin(join); }, "InvalidOperation",
                 {"ConvertJoinToCrossJoin", MANIPULATOR});
    EXPECT_EQ(before, Dump(query.Get()));

    Cond condition = join->GetAsJoin()->TakeJoinCond();
    join->GetAsJoin()->SetJoinCond(m_kit.True());
    AETreeManipulator::ConvertJoinToCrossJoin(join);
    EXPECT_EQ("AEQuery\n"
              "    AEProject\n"
              "        AECrossJoin\n"
              "            AETable: c.s.A\n"
              "            AETable: c.s.B\n"
              "        AEValueList\n"
              "            AEColumn: c.s.A.x\n",
              Dump(query.Get()));
    ExpectParentLinks(query.Get());
}

// An outer join left with a TRUE condition beside the converted join is no emptied node: the
// conversion must not take it for the node it replaces.
TEST_F(AETreeManipulatorTest, ConvertingAJoinBesideAnOuterJoinWithTrueCondition)
{
    Rel tA22 = m_kit.Table("A");
    Rel tB23 = m_kit.Table("B");
    Rel tC24 = m_kit.Table("C");
    Rel tD25 = m_kit.Table("D");
    AutoPtr<AEQuery> query =
        m_kit.Query(m_kit.Cross(m_kit.Join(Korva::SQLEngine::AE_LEFT_OUTER_JOIN, tA22, tB23, m_kit.True()),
                                m_kit.Join(Korva::SQLEngine::AE_INNER_JOIN, tC24, tD25, m_kit.True())));
    AETreeManipulator::ConvertJoinToCrossJoin(
        Find(query.Get(), Korva::SQLEngine::AE_NT_JOIN, 1)->GetAsRelationalExpr());
    EXPECT_EQ("AEQuery\n"
              "    AECrossJoin\n"
              "        AEJoin: AE_LEFT_OUTER_JOIN\n"
              "            AETable: c.s.A\n"
              "            AETable: c.s.B\n"
              "            AEBooleanTrue\n"
              "        AECrossJoin\n"
              "            AETable: c.s.C\n"
              "            AETable: c.s.D\n",
              Dump(query.Get()));
    ExpectParentLinks(query.Get());
}

TEST_F(AETreeManipulatorTest, InsertingAndSidesOfConditions)
{
    Rel table = m_kit.Table("A");
    // Two equivalent operands: either is taken for the left one.
    Cond both = m_kit.And(C(1), C(1));
    AEAnd* conjunction = both->GetAsAnd();
    EXPECT_TRUE(AETreeManipulator::IsLeftOperand(conjunction, conjunction->GetLeftOperand()));
    EXPECT_TRUE(AETreeManipulator::IsLeftOperand(conjunction, conjunction->GetRightOperand()));
    Cond two = m_kit.And(C(1), C(2));
    EXPECT_FALSE(AETreeManipulator::IsLeftOperand(two.Get(), two->GetAsAnd()->GetRightOperand()));

    // InsertFilter replaces the child on the side asked for, deleting the old one.
    AETreeManipulator::InsertFilter(two.Get(), C(3), false);
    EXPECT_EQ("AEAnd\n    A.x EQ 1\n    A.x EQ 3\n", Dump(two.Get()));
    Cond negation = m_kit.Not(C(1));
    AETreeManipulator::InsertFilter(negation.Get(), C(4), true);
    EXPECT_EQ("AENot\n    A.x EQ 4\n", Dump(negation.Get()));
    Rel tA26 = m_kit.Table("A");
    Rel select = m_kit.Select(tA26, C(1));
    AETreeManipulator::InsertFilter(select.Get(), C(2), true);
    EXPECT_EQ("AESelect\n    AETable: c.s.A\n    A.x EQ 2\n", Dump(select.Get()));
    Val value = m_kit.Num("1");
    ExpectRaised([&] { AETreeManipulator::InsertFilter(value.Get(), C(2), true); }, "LogicError",
                 {MANIPULATOR});
}

TEST_F(AETreeManipulatorTest, Searches)
{
    Rel tA27 = m_kit.Table("A");
    Rel tB28 = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(m_kit.Cross(m_kit.Select(tA27, C(1)), tB28), C(1)));
    EXPECT_EQ(query.Get(), AETreeSearcher::FindSubTreeOfType(query.Get(), Korva::SQLEngine::AE_NT_QUERY));
    EXPECT_EQ(Find(query.Get(), Korva::SQLEngine::AE_NT_SELECT, 1),
              AETreeSearcher::FindSubTreeOfType(Find(query.Get(), Korva::SQLEngine::AE_NT_CROSS_JOIN),
                                                Korva::SQLEngine::AE_NT_SELECT));
    EXPECT_FALSE(AETreeSearcher::FindNodeTypeInTree(Korva::SQLEngine::AE_NT_JOIN, query.Get()));
    // The first equivalent node in pre-order: the inner selection's condition, met before the
    // outer one's because the outer selection's operand comes first.
    AENode* outerCondition = query->GetOperand()->GetAsRelationalExpr()->GetAsSelect()->GetSelectCond();
    AENode* innerCondition = Find(query.Get(), Korva::SQLEngine::AE_NT_COMPARISON);
    EXPECT_NE(outerCondition, innerCondition);
    EXPECT_EQ(innerCondition, AETreeSearcher::FindSubtree(query.Get(), outerCondition));
    ExpectRaised([&] { AETreeSearcher::FindNodeTypeInTree(Korva::SQLEngine::AE_NT_AND, nullptr); },
                 "InvalidArgument", {"AETree/AETreeWalker"});
}
} // namespace
} // namespace ZEVO_UNITY_ID
