// Offering filters, joins and aggregations to a data store's handlers, against a scripted
// handler factory: what is taken becomes a table over the handler's result set, what is refused
// stays for the engine.
#include "AEOptimizerFixture.h"

#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AESearchedDelete.h"
#include "SQLEngine/AETree/Statement/AESearchedUpdate.h"
#include "SQLEngine/AETree/Statement/AESetClause.h"
#include "SQLEngine/AETree/Statement/AESetClauseList.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "SQLEngine/DSIExtOperationHandlerFactory.h"
#include "sqlengine/AEOptimizer/AEPassdownOpOptimizer.h"
#include "sqlengine/IAggregationHandler.h"
#include "sqlengine/IBooleanExprHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEOptimizerFixture;
using namespace Korva::SQLEngine;

// The rows of two tables joined by the data store: the left table's columns, then the right's.
class JoinedTable : public StoreTable
{
public:
    // Both pointers are kept as bare identities for ResolveColumn to compare. The four column
    // names fix the shape the class assumes: two columns from the left table, then two from the
    // right.
    JoinedTable(DSIExtResultSet* in_left, DSIExtResultSet* in_right)
        : StoreTable("L_R", {{"lx"}, {"ly"}, {"rx"}, {"ry"}}), m_left(in_left), m_right(in_right)
    {
    }

    // Translates a column of one of the two joined tables into its position in the joined row.
    // Column 1 of the left table stays 1 (ly), while column 1 of the right table becomes 2 + 1 = 3
    // (ry). A result set that is neither side yields -1.
    korva_int16 ResolveColumn(SharedPtr<DSIExtResultSet> in_table, korva_uint16 in_column) override
    {
        if (in_table.Get() == m_left)
        {
            return static_cast<korva_int16>(in_column);
        }
        // The offset 2 is the number of left columns declared in the constructor. A scripted left
        // table with more than two columns would collide with the right table's positions, so
        // change both together.
        return (in_table.Get() == m_right) ? static_cast<korva_int16>(2 + in_column) : -1;
    }

private:
    // Not owned and not dereferenced here. The match is by address, so the join handler must be
    // given the very result sets that the columns refer to.
    DSIExtResultSet* m_left;
    DSIExtResultSet* m_right;
};

// A handler that takes the conditions whose text (as the tests dump it) is in its list, and
// delivers a result set made on demand when it should.
class ScriptedHandler : public IBooleanExprHandler
{
public:
    // The set of taken texts is copied, but the offer log is held by reference. Whoever supplies
    // the log must therefore outlive the handler, and what the handler takes is fixed at the
    // moment it is created.
    ScriptedHandler(std::set<std::string> in_taken, std::function<SharedPtr<DSIExtResultSet>()> in_result,
                    std::vector<std::string>& io_offers)
        : m_taken(in_taken), m_result(in_result), m_offers(io_offers)
    {
    }

    bool Passdown(AEBooleanExpr* in_condition) override
    {
        std::string text = Dump(in_condition);
        // Logged before the decision, so refused offers count as well. The tests rely on this to
        // see how often, and in what order, the optimizer tried.
        m_offers.push_back(text);
        // The match is on the complete dump, including indentation and the trailing newline. An
        // AND taken whole needs its multi-line text in the set; listing its clauses separately
        // does not match the AND itself.
        return m_taken.count(text) > 0;
    }

    // Runs the callback whatever Passdown answered, so a test can combine "nothing taken" with
    // "rows delivered" and "clause taken" with "nothing delivered".
    SharedPtr<DSIExtResultSet> TakeResult() override { return m_result(); }

private:
    std::set<std::string> m_taken;
    std::function<SharedPtr<DSIExtResultSet>()> m_result;
    std::vector<std::string>& m_offers;
};

// An aggregation handler that computes the aggregation itself (a one-column result set) or refuses.
class ScriptedAggregationHandler : public IAggregationHandler
{
public:
    ScriptedAggregationHandler(const std::string& in_name, bool in_delivers,
                               std::vector<std::string>& io_offers)
        : m_name(in_name), m_delivers(in_delivers), m_offers(io_offers)
    {
    }

    // Unlike the filter and join handlers, acceptance and result come in one step: a result set
    // means the aggregation was taken, an empty pointer means it was refused. The offer is logged
    // in both cases.
    SharedPtr<DSIExtResultSet> Passdown(AEAggregate* in_aggregate) override
    {
        m_offers.push_back(Dump(in_aggregate));
        return m_delivers ? SharedPtr<DSIExtResultSet>(new StoreTable(m_name, {{"n"}}))
                          : SharedPtr<DSIExtResultSet>();
    }

private:
    std::string m_name;
    bool m_delivers;
    std::vector<std::string>& m_offers;
};

// Switches decide which handlers exist and what they deliver, and the handlers it creates write to
// one shared log. Set the switches before running the optimizer, because a handler copies its
// settings on creation, and keep the factory alive as long as its handlers, which refer to
// m_offers.
class ScriptedFactory : public DSIExtOperationHandlerFactory
{
public:
    AutoPtr<IBooleanExprHandler> CreateFilterHandler(SharedPtr<DSIExtResultSet> in_table) override
    {
        if (!m_hasFilterHandler)
        {
            return AutoPtr<IBooleanExprHandler>();
        }
        std::string name;
        korva_wstring tableName;
        in_table->GetTableName(tableName);
        // The apostrophe makes a replaced table visible in a dump: a filter result over A appears
        // as A', and conditions rebound to it read A'.x instead of A.x.
        name = tableName.GetAsUTF8() + "'";
        // Copied to a local so that the callback captures plain values and does not depend on the
        // factory's switch when it runs later.
        bool delivers = m_filterDelivers;
        return AutoPtr<IBooleanExprHandler>(new ScriptedHandler(
            m_filterTaken,
            [name, delivers]
            {
                return delivers ? SharedPtr<DSIExtResultSet>(new StoreTable(name, {{"x"}, {"y"}}))
                                : SharedPtr<DSIExtResultSet>();
            },
            m_offers));
    }

    // The join type is ignored, so the same conditions are taken for inner and outer joins.
    // Differences between the join tests therefore come from how the optimizer makes its offers,
    // not from this handler.
    AutoPtr<IBooleanExprHandler> CreateJoinHandler(SharedPtr<DSIExtResultSet> in_left,
                                                   SharedPtr<DSIExtResultSet> in_right, AEJoinType) override
    {
        if (!m_hasJoinHandler)
        {
            return AutoPtr<IBooleanExprHandler>();
        }
        // The callback captures raw pointers, which do not keep the operands' result sets alive.
        // JoinedTable merely compares them with the result set passed to ResolveColumn.
        DSIExtResultSet* left = in_left.Get();
        DSIExtResultSet* right = in_right.Get();
        return AutoPtr<IBooleanExprHandler>(new ScriptedHandler(
            m_joinTaken, [left, right] { return SharedPtr<DSIExtResultSet>(new JoinedTable(left, right)); },
            m_offers));
    }

    // The result is named after its source, so an aggregation over A shows up as A_counted in the
    // dump.
    AutoPtr<IAggregationHandler> CreateAggregationHandler(SharedPtr<DSIExtResultSet> in_table) override
    {
        if (!m_hasAggregationHandler)
        {
            return AutoPtr<IAggregationHandler>();
        }
        korva_wstring tableName;
        in_table->GetTableName(tableName);
        return AutoPtr<IAggregationHandler>(new ScriptedAggregationHandler(tableName.GetAsUTF8() + "_counted",
                                                                           m_aggregationDelivers, m_offers));
    }

    // Filter handlers are on by default, join and aggregation handlers are off. A test about joins
    // or aggregations has to switch its handler on, and its filter handler stays active unless
    // switched off.
    bool m_hasFilterHandler = true;
    bool m_filterDelivers = true;
    std::set<std::string> m_filterTaken;
    bool m_hasJoinHandler = false;
    std::set<std::string> m_joinTaken;
    bool m_hasAggregationHandler = false;
    bool m_aggregationDelivers = true;
    // Collects offers of all three kinds in the order made. It is not reset between optimizer
    // runs, so a test with several runs clears it before counting again.
    std::vector<std::string> m_offers;
};

class AEPassdownOpOptimizerTest : public ::testing::Test
{
public:
    // A reference to column in_column of a statement's target table.
    static Val TargetColumn(AETable* in_target, korva_uint16 in_column)
    {
        // Supplies a non-null address to stand for the query scope. It is static so that the
        // address stays valid after this function returns, but there is no scope object behind it
        // to read from.
        static int s_scope = 0;
        Korva::SQLEngine::AEColumnInfo info;
        info.m_queryScope = reinterpret_cast<Korva::SQLEngine::AEQueryScope*>(&s_scope);
        info.m_namedRelationalExpr = in_target;
        info.m_colNum = in_column;
        return Val(new AEColumn(info));
    }

    Cond EqNum(const std::string& in_table, korva_uint16 in_column, const std::string& in_number)
    {
        return m_kit.Eq(m_kit.Col(in_table, in_column), m_kit.Num(in_number));
    }

    // Rewrites the query in place, checks the parent links of the resulting tree and returns its
    // dump. A test expecting no change must dump the query beforehand, since the old tree is gone
    // afterwards.
    std::string PassedDown(AutoPtr<AEQuery>& in_query)
    {
        AEPassdownOpOptimizer(&m_factory).Optimize(in_query.Get());
        ExpectParentLinks(in_query.Get());
        return Dump(in_query.Get());
    }

    TreeKit m_kit;
    ScriptedFactory m_factory;
};

TEST_F(AEPassdownOpOptimizerTest, FactoryWithoutHandlersChangesNothing)
{
    m_factory.m_hasFilterHandler = false;
    m_factory.m_hasJoinHandler = false;
    Rel a = m_kit.Table("A");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Select(a, EqNum("A", 0, "1")));
    std::string before = Dump(query.Get());
    // The filter handler is the one this query could have used: with it present, the default
    // delivery would have turned A into A' even with nothing taken.
    EXPECT_EQ(before, PassedDown(query));
}

TEST_F(AEPassdownOpOptimizerTest, FilterTakenWholeOrClauseByClause)
{
    // Taken whole: the selection disappears and the table reads the handler's rows.
    m_factory.m_filterTaken = {"AEAnd\n    A.x EQ 1\n    A.y EQ 2\n"};
    Rel a = m_kit.Table("A");
    AutoPtr<AEQuery> whole = m_kit.Query(m_kit.Select(a, m_kit.And(EqNum("A", 0, "1"), EqNum("A", 1, "2"))));
    EXPECT_EQ("AEQuery\n    AETable: c.s.A'\n", PassedDown(whole));

    // The first and the third of three clauses: the second stays with the engine.
    m_factory.m_filterTaken = {"B.x EQ 1\n", "B.x EQ 3\n"};
    m_factory.m_offers.clear();
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> clauses = m_kit.Query(
        m_kit.Select(b, m_kit.And(m_kit.And(EqNum("B", 0, "1"), EqNum("B", 0, "2")), EqNum("B", 0, "3"))));
    EXPECT_EQ("AEQuery\n    AESelect\n        AETable: c.s.B'\n        B'.x EQ 2\n", PassedDown(clauses));
    // One offer for the complete condition, which is refused, then one for each of the three
    // clauses: 1 + 3 = 4. The nested AND on the left is flattened and not offered as a unit of its
    // own.
    EXPECT_EQ(4u, m_factory.m_offers.size());

    // Nothing taken, but a result set delivered: the table reads it, the condition stays whole.
    m_factory.m_filterTaken = {};
    Rel c = m_kit.Table("C");
    AutoPtr<AEQuery> none = m_kit.Query(m_kit.Select(c, EqNum("C", 0, "1")));
    EXPECT_EQ("AEQuery\n    AESelect\n        AETable: c.s.C'\n        C'.x EQ 1\n", PassedDown(none));

    // Clauses taken but no result set: nothing changes.
    m_factory.m_filterTaken = {"D.x EQ 1\n"};
    // Dropping the taken clause here would lose the filter, since no rows come back with it
    // already applied. The optimizer may remove clauses only once it holds a result set.
    m_factory.m_filterDelivers = false;
    Rel d = m_kit.Table("D");
    AutoPtr<AEQuery> undelivered =
        m_kit.Query(m_kit.Select(d, m_kit.And(EqNum("D", 0, "1"), EqNum("D", 0, "2"))));
    std::string before = Dump(undelivered.Get());
    EXPECT_EQ(before, PassedDown(undelivered));
}

TEST_F(AEPassdownOpOptimizerTest, InnerJoinBecomesOneTable)
{
    // A JOIN B ON A.x = B.x AND A.y = 1 AND B.y = 2: the join handler takes the first two, the new
    // table's filter handler refuses the third, which stays in a selection over the new table
    // and reads the joined table's fourth column.
    m_factory.m_hasJoinHandler = true;
    m_factory.m_joinTaken = {"A.x EQ B.x\n", "A.y EQ 1\n"};
    m_factory.m_filterTaken = {};
    // The new L_R table is itself offered the leftover condition. If the filter handler delivered,
    // L_R would be replaced by a two-column L_R' that has no fourth column for B.y to map to.
    m_factory.m_filterDelivers = false;
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Project(
        m_kit.Join(AE_INNER_JOIN, a, b,
                   m_kit.And(m_kit.And(m_kit.Eq(m_kit.Col("A", 0), m_kit.Col("B", 0)), EqNum("A", 1, "1")),
                             EqNum("B", 1, "2"))),
        {m_kit.Col("A", 1)}));
    // Both references are remapped through JoinedTable: B.y is right column 1, so 2 + 1 = 3 gives
    // ry, and the projected A.y is left column 1, which stays 1 and gives ly.
    EXPECT_EQ("AEQuery\n"
              "    AEProject\n"
              "        AESelect\n"
              "            AETable: c.s.L_R\n"
              "            L_R.ry EQ 2\n"
              "        AEValueList\n"
              "            AEColumn: c.s.L_R.ly\n",
              PassedDown(query));
}

TEST_F(AEPassdownOpOptimizerTest, OuterJoinConditionIsOfferedWhole)
{
    m_factory.m_hasJoinHandler = true;
    m_factory.m_joinTaken = {"A.x EQ B.x\n"};
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(
        m_kit.Join(AE_LEFT_OUTER_JOIN, a, b,
                   m_kit.And(m_kit.Eq(m_kit.Col("A", 0), m_kit.Col("B", 0)), EqNum("A", 1, "1"))));
    std::string before = Dump(query.Get());
    EXPECT_EQ(before, PassedDown(query));
    EXPECT_EQ((std::vector<std::string>{"AEAnd\n    A.x EQ B.x\n    A.y EQ 1\n"}), m_factory.m_offers);
}

TEST_F(AEPassdownOpOptimizerTest, CrossJoinsAreNeverOffered)
{
    m_factory.m_hasJoinHandler = true;
    m_factory.m_filterTaken = {"A.x EQ 1\n"};
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    // The selection on A is still passed down below the cross join, which proves the optimizer
    // visits its operands. B has no condition to offer and so keeps its name. An offered join
    // would have shown up as L_R.
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Cross(m_kit.Select(a, EqNum("A", 0, "1")), b));
    EXPECT_EQ("AEQuery\n    AECrossJoin\n        AETable: c.s.A'\n        AETable: c.s.B\n",
              PassedDown(query));
}

TEST_F(AEPassdownOpOptimizerTest, DeleteWhereCondition)
{
    m_factory.m_filterTaken = {"T.x EQ 1\n"};
    AutoPtr<AETable> target = NewTable("T", {{"x"}, {"y"}});
    Korva::SQLEngine::AEColumnInfo info;
    int scope = 0;
    info.m_queryScope = reinterpret_cast<Korva::SQLEngine::AEQueryScope*>(&scope);
    // The column refers to the target by raw pointer, which has to be read before target is handed
    // to the statement below.
    info.m_namedRelationalExpr = target.Get();
    info.m_colNum = 0;
    Val column(new AEColumn(info));
    AESearchedDelete statement(target, m_kit.Eq(column, m_kit.Num("1")));
    AEPassdownOpOptimizer(&m_factory).Optimize(static_cast<AERowCountStatement*>(&statement));
    // A delete keeps its condition operand even when the handler took everything, so the taken
    // condition is replaced by AEBooleanTrue rather than removed as a selection would be.
    EXPECT_EQ("AESearchedDelete\n    AETable: c.s.T'\n    AEBooleanTrue\n", Dump(&statement));

    // Without WHERE nothing is offered.
    m_factory.m_offers.clear();
    // A statement without WHERE is represented by a condition that is simply true, the same form
    // that remains after a condition has been taken whole.
    AESearchedDelete everything(NewTable("U", {{"x"}}), m_kit.True());
    AEPassdownOpOptimizer(&m_factory).Optimize(static_cast<AERowCountStatement*>(&everything));
    EXPECT_TRUE(m_factory.m_offers.empty());
}

TEST_F(AEPassdownOpOptimizerTest, UpdateWhereConditionTakenWholePartlyOrNotAtAll)
{
    // The first fields script the factory and the statement; m_table, m_condition and m_offers are
    // the expected outcome. m_what labels a failing case in the test output.
    struct Case
    {
        const char* m_what;
        bool m_hasFilterHandler;
        bool m_delivers;
        std::set<std::string> m_taken;
        bool m_hasWhere;
        const char* m_table;
        const char* m_condition;
        // Expected number of offers: 1 when the whole AND is taken at once, 3 when it is refused
        // and its two clauses follow, 0 when there is no handler or no WHERE.
        std::size_t m_offers;
    };
    const Case cases[] = {
        {"taken whole",
         true,
         true,
         {"AEAnd\n    T.x EQ 1\n    T.y EQ 2\n"},
         true,
         "AETable: c.s.T'\n",
         "AEBooleanTrue\n",
         1},
        {"one clause of two", true, true, {"T.y EQ 2\n"}, true, "AETable: c.s.T'\n", "T'.x EQ 1\n", 3},
        {"nothing taken, rows delivered",
         true,
         true,
         {},
         true,
         "AETable: c.s.T'\n",
         "AEAnd\n    T'.x EQ 1\n    T'.y EQ 2\n",
         3},
        {"taken but nothing delivered",
         true,
         false,
         {"T.y EQ 2\n"},
         true,
         "AETable: c.s.T\n",
         "AEAnd\n    T.x EQ 1\n    T.y EQ 2\n",
         3},
        {"no filter handler",
         false,
         true,
         {},
         true,
         "AETable: c.s.T\n",
         "AEAnd\n    T.x EQ 1\n    T.y EQ 2\n",
         0},
        {"no WHERE", true, true, {}, false, "AETable: c.s.T\n", "AEBooleanTrue\n", 0},
    };
    for (const Case& c : cases)
    {
        // The factory is shared by all cases, so each switch that matters here, and the log, is
        // set again. The statement is also rebuilt, because optimizing changes it in place.
        m_factory.m_hasFilterHandler = c.m_hasFilterHandler;
        m_factory.m_filterDelivers = c.m_delivers;
        m_factory.m_filterTaken = c.m_taken;
        m_factory.m_offers.clear();
        AutoPtr<AETable> target = NewTable("T", {{"x"}, {"y"}});
        AETable* table = target.Get();
        AutoPtr<AESetClauseList> assignments(new AESetClauseList());
        // The downcast holds because TargetColumn creates an AEColumn and returns it under the
        // more general expression type.
        assignments->AddNode(SharedPtr<AESetClause>(new AESetClause(
            SharedPtr<AEColumn>(static_cast<AEColumn*>(TargetColumn(table, 1).Get())), m_kit.Num("5"))));
        Cond where = c.m_hasWhere ? m_kit.And(m_kit.Eq(TargetColumn(table, 0), m_kit.Num("1")),
                                              m_kit.Eq(TargetColumn(table, 1), m_kit.Num("2")))
                                  : m_kit.True();
        AESearchedUpdate statement(target, assignments, where);
        AEPassdownOpOptimizer(&m_factory).Optimize(static_cast<AERowCountStatement*>(&statement));
        EXPECT_EQ(c.m_table, Dump(statement.GetFirstOperand())) << c.m_what;
        EXPECT_EQ(c.m_condition, Dump(statement.GetThirdOperand())) << c.m_what;
        EXPECT_EQ(c.m_offers, m_factory.m_offers.size()) << c.m_what;
        // The assignments are never offered and still write the target table.
        EXPECT_EQ(table, statement.GetFirstOperand());
        EXPECT_EQ(table, statement.GetSecondOperand()->GetClause(0)->GetColumn()->GetNamedRelationalExpr());
        ExpectParentLinks(&statement);
    }
}

TEST_F(AEPassdownOpOptimizerTest, AJoinIsOfferedOnlyOnceItsSelectionBecameATable)
{
    m_factory.m_hasJoinHandler = true;
    // The text names B', a table that exists only after the filter on B has been taken. The join
    // can thus be accepted only if its operands were optimized first.
    m_factory.m_joinTaken = {"A.x EQ B'.x\n"};
    struct Case
    {
        const char* m_what;
        std::set<std::string> m_filterTaken;
        bool m_filterDelivers;
        std::vector<std::string> m_offers;
        const char* m_tree;
    };
    const Case cases[] = {
        {"the selection taken",
         {"B.y EQ 1\n"},
         true,
         {"B.y EQ 1\n", "A.x EQ B'.x\n"},
         "AEQuery\n    AETable: c.s.L_R\n"},
        {"the selection refused",
         {},
         false,
         {"B.y EQ 1\n"},
         "AEQuery\n    AEJoin: AE_INNER_JOIN\n        AETable: c.s.A\n        AESelect\n            AETable: "
         "c.s.B\n        "
         "    B.y EQ "
         "1\n        A.x EQ B.x\n"},
    };
    for (const Case& c : cases)
    {
        m_factory.m_filterTaken = c.m_filterTaken;
        m_factory.m_filterDelivers = c.m_filterDelivers;
        m_factory.m_offers.clear();
        // Fresh tables for each case, since the previous run may have replaced the result sets
        // behind them.
        Rel a = m_kit.Table("A");
        Rel b = m_kit.Table("B");
        AutoPtr<AEQuery> query = m_kit.Query(m_kit.Join(AE_INNER_JOIN, a, m_kit.Select(b, EqNum("B", 1, "1")),
                                                        m_kit.Eq(m_kit.Col("A", 0), m_kit.Col("B", 0))));
        EXPECT_EQ(c.m_tree, PassedDown(query)) << c.m_what;
        EXPECT_EQ(c.m_offers, m_factory.m_offers) << c.m_what;
    }
}

TEST_F(AEPassdownOpOptimizerTest, NothingBelowAUnionIsOffered)
{
    // Both conditions would be taken if offered, so the unchanged tree and the empty log come from
    // the optimizer stopping at the union, not from a refusing handler.
    m_factory.m_filterTaken = {"A.x EQ 1\n", "B.x EQ 1\n"};
    Rel a = m_kit.Table("A");
    Rel b = m_kit.Table("B");
    AutoPtr<AEQuery> query = m_kit.Query(Rel(new Korva::SQLEngine::AEUnion(
        m_kit.Handler(), m_kit.Select(a, EqNum("A", 0, "1")), m_kit.Select(b, EqNum("B", 0, "1")), true)));
    std::string before = Dump(query.Get());
    EXPECT_EQ(before, PassedDown(query));
    EXPECT_TRUE(m_factory.m_offers.empty());
}

TEST_F(AEPassdownOpOptimizerTest, ADerivedTableBecomesItsTableUnlessCorrelated)
{
    m_factory.m_filterTaken = {"A.x EQ 1\n"};
    Rel a = m_kit.Table("A");
    Rel derived = m_kit.Derived(m_kit.Select(a, EqNum("A", 0, "1")), "D");
    // The projection refers to the derived table D, not to A. Once D collapses into its table,
    // column 1 of D has to be rebound to column 1 of A', which the expected dump shows as A'.y.
    AutoPtr<AEQuery> query = m_kit.Query(m_kit.Project(derived, {m_kit.Col("D", 1)}));
    EXPECT_EQ("AEQuery\n    AEProject\n        AETable: c.s.A'\n        AEValueList\n            AEColumn: "
              "c.s.A'.y\n",
              PassedDown(query));

    m_factory.m_offers.clear();
    Rel b = m_kit.Table("B");
    Rel correlatedTable = m_kit.Derived(m_kit.Select(b, EqNum("B", 0, "1")), "E", true);
    AutoPtr<AEQuery> correlated = m_kit.Query(m_kit.Project(correlatedTable, {m_kit.Col("E", 1)}));
    std::string before = Dump(correlated.Get());
    EXPECT_EQ(before, PassedDown(correlated));
    // The empty log is the stronger check: the inner filter was not even tried. An offer would
    // have been logged, and the delivered rows would have turned B into B'.
    EXPECT_TRUE(m_factory.m_offers.empty());
}
// SELECT COUNT(*) FROM <operand>: the select list reads the aggregation through a proxy column.
struct CountedQuery
{
    AutoPtr<AEQuery> m_query;
    // Points into the tree owned by m_query and is valid only while that query keeps the node. It
    // lets a test inspect which relation the proxy column reads after the rewrite.
    AEProxyColumn* m_count = nullptr;
};

CountedQuery CountOver(TreeKit& in_kit, Rel in_operand)
{
    SharedPtr<AEValueExpr> countStar(new AECountStarAggrFunction());
    AutoPtr<AEValueList> aggregates = Values({countStar});
    AutoPtr<AERelationalExpr> aggregation(new AEAggregate(
        in_operand, AutoPtr<AEValueList>(), AEAggregate::OrdinalReferenceMap(), aggregates, nullptr));
    // The proxy column takes the aggregation's raw pointer, so it must be built before aggregation
    // is handed to the projection. It shares the COUNT(*) expression with the aggregate list.
    AEProxyColumn* count = new AEProxyColumn(countStar, nullptr, aggregation.Get(), 0);
    CountedQuery counted;
    counted.m_count = count;
    counted.m_query = in_kit.Query(in_kit.Project(aggregation, {Val(count)}));
    return counted;
}

TEST_F(AEPassdownOpOptimizerTest, AnAggregationOverATableIsOfferedAndItsProxyColumnsFollowTheNewTable)
{
    m_factory.m_hasAggregationHandler = true;
    CountedQuery taken = CountOver(m_kit, m_kit.Table("A"));
    const std::string takenDump = PassedDown(taken.m_query);
    // There is no selection in this query, so the filter handler has nothing to receive and the
    // one logged offer is the aggregation.
    EXPECT_EQ(1u, m_factory.m_offers.size());
    EXPECT_NE(std::string::npos, takenDump.find("AETable: c.s.A_counted")) << takenDump;
    EXPECT_EQ(std::string::npos, takenDump.find("AEAggregate")) << takenDump;
    // Has to be a fatal check, because the next line calls through the pointer.
    ASSERT_NE(nullptr, taken.m_count->GetRelationalExpr());
    EXPECT_EQ(AE_NT_TABLE, taken.m_count->GetRelationalExpr()->GetNodeType());

    // Refused (no result set) or no handler at all: the engine keeps the aggregation.
    for (const bool hasHandler : {true, false})
    {
        m_factory.m_hasAggregationHandler = hasHandler;
        m_factory.m_aggregationDelivers = false;
        m_factory.m_offers.clear();
        CountedQuery kept = CountOver(m_kit, m_kit.Table(hasHandler ? "B" : "C"));
        const std::string before = Dump(kept.m_query.Get());
        EXPECT_EQ(before, PassedDown(kept.m_query)) << (hasHandler ? "refused" : "no handler");
        EXPECT_EQ(hasHandler ? 1u : 0u, m_factory.m_offers.size());
        // A refused aggregation must leave the proxy column on the AEAggregate node; redirecting
        // it too early would break the select list although the dump of the tree might look the
        // same.
        EXPECT_EQ(AE_NT_AGGREGATE, kept.m_count->GetRelationalExpr()->GetNodeType());
    }
}

TEST_F(AEPassdownOpOptimizerTest, AnAggregationOverWhatStaysASelectionIsNotOffered)
{
    // The filter handler refuses the condition and delivers nothing: the selection stays, so the
    // aggregation's operand is no table and nothing is offered to an aggregation handler.
    m_factory.m_hasAggregationHandler = true;
    // The aggregation handler itself would still deliver, as that switch keeps its default of
    // true. An unchanged tree therefore means it was not asked.
    m_factory.m_filterDelivers = false;
    Rel d = m_kit.Table("D");
    CountedQuery counted = CountOver(m_kit, m_kit.Select(d, EqNum("D", 0, "1")));
    const std::string before = Dump(counted.m_query.Get());
    EXPECT_EQ(before, PassedDown(counted.m_query));
    // The log is not empty here, since the refused filter condition was offered and recorded. The
    // check therefore looks for an aggregation among the entries instead of expecting none.
    for (const std::string& offer : m_factory.m_offers)
    {
        EXPECT_EQ(std::string::npos, offer.find("AEAggregate")) << offer;
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
