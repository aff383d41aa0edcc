// The optimizer passes on hand-built trees: cross-join reordering, filter push-down with its
// outer-join limits, and the driver's properties and dumps; each compared as a tree dump.
#include "AEContextDoubles.h"
#include "AEOptimizerFixture.h"

#include "tests/dsi/DSITestSupport.h"

#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/DSIExtPassdownInformation.h"
#include "sqlengine/AEOptimizer/AEFilterOptimizer.h"
#include "sqlengine/AEOptimizer/AEKorvaOptimizer.h"
#include "sqlengine/AEOptimizer/AEReorderer.h"
#include "support/AttributeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEOptimizerFixture;
using namespace Korva::SQLEngine;

class AEOptimizerPassesTest : public ::testing::Test
{
public:
    Cond EqCols(const std::string& in_left, korva_uint16 in_leftColumn, const std::string& in_right,
                korva_uint16 in_rightColumn)
    {
        return m_kit.Eq(m_kit.Col(in_left, in_leftColumn), m_kit.Col(in_right, in_rightColumn));
    }
    Cond EqNum(const std::string& in_table, korva_uint16 in_column, const std::string& in_number)
    {
        return m_kit.Eq(m_kit.Col(in_table, in_column), m_kit.Num(in_number));
    }

    std::string Reordered(AutoPtr<AEQuery>& in_query)
    {
        AEReorderer(nullptr).Optimize(in_query.Get());
        ExpectParentLinks(in_query.Get());
        return Dump(in_query.Get());
    }

    std::string Filtered(AutoPtr<AEQuery>& in_query)
    {
        AEFilterOptimizer(nullptr, &m_acceptAll).Optimize(in_query.Get());
        ExpectParentLinks(in_query.Get());
        return Dump(in_query.Get());
    }

    TreeKit m_kit;
    DSIExtPassdownInformation m_acceptAll;
};

TEST_F(AEOptimizerPassesTest, ReorderingNeedsANestedCrossJoin)
{
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(m_kit.Cross(a, b), EqCols("A", 0, "B", 0)));
    std::string before = Dump(query.Get());
    EXPECT_EQ(before, Reordered(query));

    // A join and a table under the cross join: nothing nested, nothing changes.
    Rel c = m_kit.Table("C");
    Rel d = m_kit.Table("D");
    Rel e = m_kit.Table("E");
    AutoPtr<AEQuery> joined = m_kit.Query(m_kit.Select(
        m_kit.Cross(m_kit.Join(AE_INNER_JOIN, c, d, EqCols("C", 0, "D", 0)), e), EqCols("C", 1, "E", 1)));
    before = Dump(joined.Get());
    EXPECT_EQ(before, Reordered(joined));
}

TEST_F(AEOptimizerPassesTest, ReorderingMovesTheMostComparedPairFirst)
{
    // FROM A, B, C WHERE A.x = C.y AND C.x = A.y AND A.x = 1 (a constant counts nothing).
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    Rel c = m_kit.Table("C");
    AENamedRelationalExpr* tableA = m_kit.Named("A");
    AENamedRelationalExpr* tableC = m_kit.Named("C");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(
        m_kit.Cross(m_kit.Cross(a, b), c),
        m_kit.And(m_kit.And(EqCols("A", 0, "C", 1), EqCols("C", 0, "A", 1)), EqNum("A", 0, "1"))));
    std::string expected = (tableA < tableC) ? "AECrossJoin\n"
                                               "    AECrossJoin\n"
                                               "        AETable: c.s.A\n"
                                               "        AETable: c.s.C\n"
                                               "    AETable: c.s.B\n"
                                             : "AECrossJoin\n"
                                               "    AECrossJoin\n"
                                               "        AETable: c.s.C\n"
                                               "        AETable: c.s.A\n"
                                               "    AETable: c.s.B\n";
    Reordered(query);
    EXPECT_EQ(expected, Dump(Find(query.Get(), AE_NT_CROSS_JOIN)));
}

// An explicit join or a derived table inside the FROM list: only the direct cross-join operands
// change places, and the members of a chosen pair that are not such operands are left alone.
TEST_F(AEOptimizerPassesTest, ReorderingLeavesJoinOperandsAndDerivedTablesInPlace)
{
    // FROM A, B JOIN C ON B.x = C.x, D WHERE B.y = D.y AND B.x = D.x AND A.x = D.x
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    Rel c = m_kit.Table("C");
    Rel d = m_kit.Table("D");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(
        m_kit.Cross(m_kit.Cross(a, m_kit.Join(AE_INNER_JOIN, b, c, EqCols("B", 0, "C", 0))), d),
        m_kit.And(m_kit.And(EqCols("B", 1, "D", 1), EqCols("B", 0, "D", 0)), EqCols("A", 0, "D", 0))));
    Reordered(query);
    std::string dump = Dump(Find(query.Get(), AE_NT_CROSS_JOIN));
    EXPECT_NE(std::string::npos, dump.find("AEJoin: AE_INNER_JOIN\n"
                                           "            AETable: c.s.B\n"
                                           "            AETable: c.s.C\n"))
        << dump;

    // A table inside a derived table never leaves it.
    Rel e = m_kit.Table("E");
    Rel f = m_kit.Table("F");
    Rel g = m_kit.Table("G");
    Rel inner = m_kit.Table("H");
    Rel derived = m_kit.Derived(m_kit.Cross(inner, g), "V");
    AutoPtr<AEQuery> nested = m_kit.Query(m_kit.Select(
        m_kit.Cross(m_kit.Cross(e, f), derived), m_kit.And(EqCols("E", 0, "H", 0), EqCols("F", 0, "H", 1))));
    Reordered(nested);
    AENode* subQuery = Find(nested.Get(), AE_NT_SUB_QUERY);
    EXPECT_EQ("AESubQuery: V\n"
              "    AECrossJoin\n"
              "        AETable: c.s.H\n"
              "        AETable: c.s.G\n",
              Dump(subQuery));
}

TEST_F(AEOptimizerPassesTest, FiltersGoToTheirTablesAndJoins)
{
    // FROM A, B WHERE A.x = 1 AND A.y = B.y
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> query =
        m_kit.Query(m_kit.Select(m_kit.Cross(a, b), m_kit.And(EqNum("A", 0, "1"), EqCols("A", 1, "B", 1))));
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_INNER_JOIN\n"
              "        AESelect\n"
              "            AETable: c.s.A\n"
              "            A.x EQ 1 [opt]\n"
              "        AETable: c.s.B\n"
              "        A.y EQ B.y [opt]\n",
              Filtered(query));

    // NOT (B.x < 2) reaches B as B.x >= 2; an OR over both tables stays above them.
    Rel c = m_kit.Table("C");
    Rel d = m_kit.Table("D");
    AutoPtr<AEQuery> negated = m_kit.Query(m_kit.Select(
        m_kit.Cross(c, d), m_kit.And(m_kit.Not(m_kit.Cmp(m_kit.Col("D", 0), SE_COMP_LT, m_kit.Num("2"))),
                                     m_kit.Or(EqNum("C", 0, "1"), EqNum("D", 1, "1")))));
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_INNER_JOIN\n"
              "        AETable: c.s.C\n"
              "        AESelect\n"
              "            AETable: c.s.D\n"
              "            D.x GE 2 [opt]\n"
              "        AEOr [opt]\n"
              "            C.x EQ 1 [opt]\n"
              "            D.y EQ 1 [opt]\n",
              Filtered(negated));
}

TEST_F(AEOptimizerPassesTest, FiltersStayAboveOuterJoinsThatRefuseThem)
{
    // A LEFT JOIN (B JOIN C ON B.k = C.k) ON A.k = B.k WHERE B.z = 5: below the outer join the
    // filter would keep A's rows padded with NULLs.
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    Rel c = m_kit.Table("C");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(
        m_kit.Join(AE_LEFT_OUTER_JOIN, a, m_kit.Join(AE_INNER_JOIN, b, c, EqCols("B", 0, "C", 0)),
                   EqCols("A", 0, "B", 0)),
        EqNum("B", 1, "5")));
    std::string before = Dump(query.Get());
    std::string after = Filtered(query);
    EXPECT_NE(std::string::npos, after.find("    AESelect\n        AEJoin: AE_LEFT_OUTER_JOIN\n")) << after;
    EXPECT_NE(std::string::npos, after.find("\n        B.y EQ 5 [opt]\n")) << after;

    // FROM X, (A LEFT JOIN B ON A.k = B.k) WHERE B.z = 5: nor into the outer join's condition.
    Rel x = m_kit.Table("X");
    Rel a2 = m_kit.Table("A");
    Rel b2 = m_kit.Table("B");
    AutoPtr<AEQuery> crossed = m_kit.Query(m_kit.Select(
        m_kit.Cross(x, m_kit.Join(AE_LEFT_OUTER_JOIN, a2, b2, EqCols("A", 0, "B", 0))), EqNum("B", 1, "5")));
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_INNER_JOIN\n"
              "        AETable: c.s.X\n"
              "        AEJoin: AE_LEFT_OUTER_JOIN\n"
              "            AETable: c.s.A\n"
              "            AETable: c.s.B\n"
              "            A.x EQ B.x [opt]\n"
              "        B.y EQ 5 [opt]\n",
              Filtered(crossed));

    // A filter on the preserved side goes below the outer join.
    Rel a3 = m_kit.Table("A");
    Rel b3 = m_kit.Table("B");
    AutoPtr<AEQuery> preserved = m_kit.Query(
        m_kit.Select(m_kit.Join(AE_LEFT_OUTER_JOIN, a3, b3, EqCols("A", 0, "B", 0)), EqNum("A", 1, "5")));
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_LEFT_OUTER_JOIN\n"
              "        AESelect\n"
              "            AETable: c.s.A\n"
              "            A.y EQ 5 [opt]\n"
              "        AETable: c.s.B\n"
              "        A.x EQ B.x [opt]\n",
              Filtered(preserved));
}

TEST_F(AEOptimizerPassesTest, OuterJoinConditionsStay)
{
    // ON A.k = B.k AND A.flag = 1: the preserved side's part and the part over both sides stay.
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(
        m_kit.Join(AE_LEFT_OUTER_JOIN, a, b, m_kit.And(EqCols("A", 0, "B", 0), EqNum("A", 1, "1"))));
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_LEFT_OUTER_JOIN\n"
              "        AETable: c.s.A\n"
              "        AETable: c.s.B\n"
              "        AEAnd [opt]\n"
              "            A.x EQ B.x [opt]\n"
              "            A.y EQ 1 [opt]\n",
              Filtered(query));
}

TEST_F(AEOptimizerPassesTest, FiltersWithoutNamesOrWithGroupingResultsStay)
{
    // WHERE 1 = 1 AND outer.x = 2 (an outer reference) AND EXISTS (...) AND proxy = 3
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    Rel outer = m_kit.Table("O");
    Rel inside = m_kit.Table("I");
    Val proxy(new AEProxyColumn(m_kit.Num("7"), nullptr, m_kit.Named("B"), 0));
    Cond condition =
        m_kit.And(m_kit.And(m_kit.Eq(m_kit.Num("1"), m_kit.Num("1")),
                            m_kit.Eq(m_kit.Col("O", 0, true), m_kit.Num("2"))),
                  m_kit.And(Cond(new AEExistsPredicate(inside)), m_kit.Eq(proxy, m_kit.Num("3"))));
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(m_kit.Cross(a, b), condition));
    std::string after = Filtered(query);
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_INNER_JOIN\n"
              "        AETable: c.s.A\n"
              "        AETable: c.s.B\n"
              "        AEAnd [opt]\n"
              "            AEAnd [opt]\n"
              "                1 EQ 1 [opt]\n"
              "                O.x EQ 2 [opt]\n"
              "            AEAnd [opt]\n"
              "                AEExistsPredicate [opt]\n"
              "                    AETable: c.s.I\n"
              "                AEProxyColumn: B.x EQ 3 [opt]\n",
              after);
}

TEST_F(AEOptimizerPassesTest, DerivedTablesKeepOuterFilters)
{
    // FROM (SELECT * FROM A, B) V, A WHERE A.x = 1 AND V.x = 2: the inner A has the outer A's
    // name, but the filter reads the outer A and goes there, never into the derived table; the
    // filter on V stays above it.
    Rel innerA = m_kit.Table("A");
    Rel innerB = m_kit.Table("B");
    Rel derived = m_kit.Derived(m_kit.Cross(innerA, innerB), "V");
    Rel a = m_kit.Table("A");
    AutoPtr<AEQuery> query =
        m_kit.Query(m_kit.Select(m_kit.Cross(derived, a), m_kit.And(EqNum("A", 0, "1"), EqNum("V", 0, "2"))));
    EXPECT_EQ("AEQuery\n"
              "    AEJoin: AE_INNER_JOIN\n"
              "        AESubQuery: V\n"
              "            AECrossJoin\n"
              "                AETable: c.s.A\n"
              "                AETable: c.s.B\n"
              "        AESelect\n"
              "            AETable: c.s.A\n"
              "            A.x EQ 1 [opt]\n"
              "        V.x EQ 2 [opt]\n",
              Filtered(query));
}
} // namespace
} // namespace ZEVO_UNITY_ID
