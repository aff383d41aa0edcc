// The simple pass-down handler bases: which conditions and aggregations reach the data store's
// column operations, with which arguments, and which are refused.
#include "AEOptimizerFixture.h"

#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "sqlengine/DSIExtSimpleAggregationHandler.h"
#include "sqlengine/DSIExtSimpleBooleanExprHandler.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEOptimizerFixture;
using namespace Korva::SQLEngine;

// Indexed directly by an SEComparisonType value, so the order here must follow that enumeration. A
// changed order would print the wrong operator in the recorded lines.
const char* const OP_NAMES[] = {"EQ", "NE", "GT", "GE", "LT", "LE"};

// Writes each call it receives as a line of text and accepts them all.
class RecordingConditionHandler : public DSIExtSimpleBooleanExprHandler
{
public:
    SharedPtr<DSIExtResultSet> TakeResult() override { return SharedPtr<DSIExtResultSet>(); }

    // The sign arrives apart from the literal: for -5 the literal still reads 5 and in_isNegated
    // is true. A store that ignores the flag would compare with the wrong value.
    bool PassdownColumnLiteralComparison(const DSIExtColumnRef& in_column, AELiteral* in_literal,
                                         bool in_isNegated, SEComparisonType in_op) override
    {
        m_calls += "col" + std::to_string(in_column.m_column) + " " + OP_NAMES[in_op] + " " +
                   (in_isNegated ? "-" : "") + in_literal->GetLiteralValue().GetAsUTF8() + "\n";
        return true;
    }
    bool PassdownColumnColumnComparison(const DSIExtColumnRef& in_left, const DSIExtColumnRef& in_right,
                                        SEComparisonType in_op) override
    {
        m_calls += "col" + std::to_string(in_left.m_column) + " " + OP_NAMES[in_op] + " col" +
                   std::to_string(in_right.m_column) + "\n";
        return true;
    }
    bool PassdownColumnInList(const DSIExtColumnRef& in_column,
                              const std::vector<LiteralItem>& in_list) override
    {
        // Each list item pairs a literal with its own sign flag. The items 1, negated 2 and 3 are
        // therefore written as "col0 IN 1 -2 3".
        m_calls += "col" + std::to_string(in_column.m_column) + " IN";
        for (const LiteralItem& item : in_list)
        {
            m_calls +=
                std::string(" ") + (item.second ? "-" : "") + item.first->GetLiteralValue().GetAsUTF8();
        }
        m_calls += "\n";
        return true;
    }
    // One operation serves both tests: in_isNull is false for IS NOT NULL, so the handler sees no
    // separate NOT.
    bool PassdownColumnNullTest(const DSIExtColumnRef& in_column, bool in_isNull) override
    {
        m_calls += "col" + std::to_string(in_column.m_column) + (in_isNull ? " IS NULL\n" : " IS NOT NULL\n");
        return true;
    }

    // Grows by one line per accepted operation and is never reset here, so a handler must be new
    // for each condition whose calls are compared.
    std::string m_calls;
};

class DSIExtPassdownHandlersTest : public ::testing::Test
{
public:
    // The table is built through m_kit, so m_kit has to stay declared before m_table: members are
    // initialised in the order of their declaration.
    DSIExtPassdownHandlersTest() : m_table(m_kit.Table("T", {"a", "b"})) {}

    // Builds a negation node over the value. Minus(Num("5")) is thus a tree of two nodes and not a
    // literal with the text -5, and the handler has to look through the negation to find the
    // literal.
    Val Minus(Val in_value) { return Val(new AENegate(in_value)); }

    // What the handler's column operations received for the condition, "refused" when it said no.
    std::string Offered(Cond in_condition)
    {
        // A new handler per condition keeps the lines of an earlier condition out of the result.
        RecordingConditionHandler handler;
        bool isTaken = handler.Passdown(in_condition.Get());
        return isTaken ? handler.m_calls : "refused";
    }

    TreeKit m_kit;
    Rel m_table;
};

TEST_F(DSIExtPassdownHandlersTest, ConditionsOnSingleColumns)
{
    Val a = m_kit.Col("T", 0);
    Val b = m_kit.Col("T", 1);
    // The column stands on the right here, and the handler puts it first. The operator has to be
    // mirrored with it: 5 < a becomes a > 5, so LT is reported as GT.
    EXPECT_EQ("col0 GT 5\n", Offered(m_kit.Cmp(m_kit.Num("5"), SE_COMP_LT, a)));
    EXPECT_EQ("col0 EQ -5\n", Offered(m_kit.Cmp(Minus(m_kit.Num("5")), SE_COMP_EQ, a)));
    // With the column already on the left the operator stays as it is; just the sign is taken off
    // the literal.
    EXPECT_EQ("col1 LE -2\n", Offered(m_kit.Cmp(b, SE_COMP_LE, Minus(m_kit.Num("2")))));
    EXPECT_EQ("col0 NE col1\n", Offered(m_kit.Cmp(a, SE_COMP_NE, b)));
    EXPECT_EQ("col1 IS NULL\n", Offered(m_kit.IsNull(b)));
    // NOT directly over a null test is folded into the test itself and arrives as one call with
    // in_isNull false.
    EXPECT_EQ("col1 IS NOT NULL\n", Offered(m_kit.Not(m_kit.IsNull(b))));
    EXPECT_EQ(
        "col0 IN 1 -2 3\n",
        Offered(Cond(new AEInPredicate(
            m_kit.Handler(), Values({a}),
            AutoPtr<AENode>(Values({m_kit.Num("1"), Minus(m_kit.Num("2")), m_kit.Num("3")}).Detach())))));
}

TEST_F(DSIExtPassdownHandlersTest, EverythingElseIsRefused)
{
    Val a = m_kit.Col("T", 0);
    Val b = m_kit.Col("T", 1);
    // A column against arithmetic, two row values, a literal against a literal.
    EXPECT_EQ("refused", Offered(m_kit.Cmp(a, SE_COMP_EQ, Minus(b))));
    // Compares the row (a, b) with (1, 2). Each side holds two values, while the column operations
    // take one column on a side.
    EXPECT_EQ("refused", Offered(Cond(new AEComparison(m_kit.Handler(), SE_COMP_EQ, Values({a, b}),
                                                       Values({m_kit.Num("1"), m_kit.Num("2")})))));
    EXPECT_EQ("refused", Offered(m_kit.Eq(m_kit.Num("1"), m_kit.Num("1"))));
    // An IN list holding a column; NOT over a comparison; AND and OR keep the default.
    EXPECT_EQ("refused",
              Offered(Cond(new AEInPredicate(m_kit.Handler(), Values({a}),
                                             AutoPtr<AENode>(Values({m_kit.Num("1"), b}).Detach())))));
    // NOT is accepted over a null test but not over a comparison, although a = 1 by itself would
    // be taken.
    EXPECT_EQ("refused", Offered(m_kit.Not(m_kit.Eq(a, m_kit.Num("1")))));
    EXPECT_EQ("refused", Offered(m_kit.And(m_kit.IsNull(a), m_kit.IsNull(b))));
    RecordingConditionHandler handler;
    // A constant condition is not answered with false like the cases above: it ends in the
    // visitor's default, which raises an error. The handler is called directly for this, since
    // Offered reports just taken or refused.
    Cond always = m_kit.True();
    ExpectRaised([&] { handler.Passdown(always.Get()); }, "InvalidOperation",
                 {"DefaultVisit", "AETree/AENodeVisitor"});
}

// Accepts functions on columns, refuses every grouping column.
class FunctionsOnlyHandler : public DSIExtSimpleAggregationHandler
{
public:
    SharedPtr<DSIExtResultSet> CreateResult() override
    {
        // An accepted aggregation is recognised by a result that is not null, so this has to
        // return a real object. Its content is not read by the test.
        return SharedPtr<DSIExtResultSet>(new StoreTable("agg", {{"n"}}));
    }
    bool SetCountStarFn(SEAggrFunctionID) override { return true; }
    bool SetAggregateFnOnColumn(SEAggrFunctionID, korva_uint16, bool) override { return true; }
    bool SetAggregateFnOnLiteral(SEAggrFunctionID, AELiteral*, bool) override { return true; }
    bool SetGroupingColumn(korva_uint16) override { return false; }
};

TEST_F(DSIExtPassdownHandlersTest, AggregationIsTakenWholeOrNotAtAll)
{
    // SUM over one column with an empty grouping list needs no call to SetGroupingColumn, so the
    // handler can take the whole aggregation.
    Val sum(new AEAggrFunction(SE_FUNCT_SUM, SE_SET_QUANTIFIER_ALL, m_kit.Col("T", 0)));
    AEAggregate accepted(m_kit.Table("U", {"a"}), AutoPtr<AEValueList>(), AEAggregate::OrdinalReferenceMap(),
                         Values({sum}), nullptr);
    FunctionsOnlyHandler handler;
    EXPECT_FALSE(handler.Passdown(&accepted).IsNull());

    // A refused grouping entry: nothing of the aggregation is taken.
    Val grouped = m_kit.Col("T", 1);
    Val count(new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_ALL, m_kit.Col("T", 0)));
    // The column is both the grouping entry and an item of the select list. COUNT alone would be
    // accepted, but the refused grouping column makes the whole pass-down return null, so the
    // caller never gets a result that covers half of the work.
    AEAggregate mixed(m_kit.Table("V", {"a"}), Values({grouped}), AEAggregate::OrdinalReferenceMap(),
                      Values({count, grouped}), nullptr);
    // The same handler took an aggregation just before; that earlier success must not show through
    // in this answer.
    EXPECT_TRUE(handler.Passdown(&mixed).IsNull());
}
} // namespace
} // namespace ZEVO_UNITY_ID
