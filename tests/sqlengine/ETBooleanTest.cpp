// Predicates and connectives of the execution tree in three-valued logic: AND, OR, NOT, IS NULL,
// EXISTS, LIKE, IN over a list through a data store's functor, and the filter that keeps only the
// rows whose condition is true.
#include "ETPredicateTestSupport.h"

#include "sqlengine/ETree/Boolean/ETAnd.h"
#include "sqlengine/ETree/Boolean/ETBooleanTrue.h"
#include "sqlengine/ETree/Boolean/ETComparisonFactory.h"
#include "sqlengine/ETree/Boolean/ETExistsPredicate.h"
#include "sqlengine/ETree/Boolean/ETInVLPredicate.h"
#include "sqlengine/ETree/Boolean/ETLikePredicate.h"
#include "sqlengine/ETree/Boolean/ETNot.h"
#include "sqlengine/ETree/Boolean/ETNullPredicate.h"
#include "sqlengine/ETree/Boolean/ETOr.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETSelect.h"
#include "sqlengine/ETree/Value/ETValueList.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using namespace ETPredTest;
using ETArithTest::Meta;
using Korva::Support::SqlTypeMetadata;

namespace
{
// The operands are handed on as owning pointers and the result comes back as one, so calls nest:
// BoolNot(BoolAnd(a, b)) builds a whole tree in one expression.
AutoPtr<ETBooleanExpr> BoolAnd(AutoPtr<ETBooleanExpr> in_left, AutoPtr<ETBooleanExpr> in_right)
{
    return AutoPtr<ETBooleanExpr>(new ETAnd(in_left, in_right));
}

AutoPtr<ETBooleanExpr> BoolOr(AutoPtr<ETBooleanExpr> in_left, AutoPtr<ETBooleanExpr> in_right)
{
    return AutoPtr<ETBooleanExpr>(new ETOr(in_left, in_right));
}

AutoPtr<ETBooleanExpr> BoolNot(AutoPtr<ETBooleanExpr> in_operand)
{
    return AutoPtr<ETBooleanExpr>(new ETNot(in_operand));
}
} // namespace

// Runs each of the nine pairs of T, F and U through AND, OR and NOT over AND. The order of the
// operands matters to the test because the nodes treat left and right differently: a deciding left
// operand ends the evaluation, a deciding right operand is found only after the left one was read.
TEST(ETBooleanTest, ConnectivesFollowThreeValuedLogic)
{
    // Left, right, AND, OR.
    struct Row
    {
        // Truth values are written as the letters Truth() returns: 'T', 'F' and 'U' for unknown.
        char m_left;
        char m_right;
        char m_and;
        char m_or;
    };
    // Unknown gives way to a deciding operand and wins otherwise: U AND F is F, because no value
    // of the left side could make it true, while U AND T stays U. OR mirrors this, with U OR T
    // being T and U OR F being U.
    const Row rows[] = {{'T', 'T', 'T', 'T'}, {'T', 'F', 'F', 'T'}, {'T', 'U', 'U', 'T'},
                        {'F', 'T', 'F', 'T'}, {'F', 'F', 'F', 'F'}, {'F', 'U', 'F', 'U'},
                        {'U', 'T', 'U', 'T'}, {'U', 'F', 'F', 'U'}, {'U', 'U', 'U', 'U'}};
    for (const Row& row : rows)
    {
        // The one-character string on the left makes the plus a string concatenation; adding the
        // two char members directly would add their numbers.
        SCOPED_TRACE(std::string(1, row.m_left) + " " + row.m_right);
        // Every tree gets leaves of its own from Fixed, since a tree takes its operands through
        // owning pointers.
        AutoPtr<ETBooleanExpr> conj = BoolAnd(Fixed(row.m_left), Fixed(row.m_right));
        AutoPtr<ETBooleanExpr> disj = BoolOr(Fixed(row.m_left), Fixed(row.m_right));
        EXPECT_EQ(row.m_and, Truth(*conj));
        EXPECT_EQ(row.m_or, Truth(*disj));
        AutoPtr<ETBooleanExpr> notAnd = BoolNot(BoolAnd(Fixed(row.m_left), Fixed(row.m_right)));
        // Expected value of NOT (left AND right): unknown is its own negation. For the row F, U
        // the AND is F, so T is expected; for T, U it is U and stays U.
        const char negated = ('U' == row.m_and) ? 'U' : (('T' == row.m_and) ? 'F' : 'T');
        EXPECT_EQ(negated, Truth(*notAnd));
    }
    // Two negations must not turn unknown into a known value.
    AutoPtr<ETBooleanExpr> notNot = BoolNot(BoolNot(Fixed('U')));
    EXPECT_EQ('U', Truth(*notNot));
    ETBooleanTrue truth;
    EXPECT_EQ('T', Truth(truth));
    AutoPtr<ETBooleanExpr> notTrue = BoolNot(AutoPtr<ETBooleanExpr>(new ETBooleanTrue()));
    EXPECT_EQ('F', Truth(*notTrue));
}

// Checks the short circuit by counting how often the right operand is evaluated, since the truth
// value alone can't show whether it was read.
TEST(ETBooleanTest, DecidedConnectivesSkipTheirRightOperand)
{
    // Both trees share this counter, so a single check for 0 covers the AND and the OR.
    int rightEvaluations = 0;
    AutoPtr<ETBooleanExpr> conj = BoolAnd(Fixed('F'), Fixed('T', &rightEvaluations));
    AutoPtr<ETBooleanExpr> disj = BoolOr(Fixed('T'), Fixed('F', &rightEvaluations));
    EXPECT_EQ('F', Truth(*conj));
    EXPECT_EQ('T', Truth(*disj));
    EXPECT_EQ(0, rightEvaluations);
    // An unknown left operand doesn't decide an AND: the right one can still make it false. So the
    // right operand is read here, which moves the counter from 0 to 1 and turns U into F.
    AutoPtr<ETBooleanExpr> unknownLeft = BoolAnd(Fixed('U'), Fixed('F', &rightEvaluations));
    EXPECT_EQ('F', Truth(*unknownLeft));
    EXPECT_EQ(1, rightEvaluations);

    // The right operand is not asked whether it is open once the left one is closed.
    FixedTruth* left = new FixedTruth('T');
    // The raw pointer is kept so the test can change the leaf's state after the AND has taken it
    // over. It may be used only while that node lives.
    FixedTruth* right = new FixedTruth('T');
    // Braces are needed here: with parentheses the line would declare a function with two
    // parameters called left and right instead of building a node.
    ETAnd both{AutoPtr<ETBooleanExpr>(left), AutoPtr<ETBooleanExpr>(right)};
    // Only the right operand is marked open, so the AND has to report closed because of the left
    // one. Open() on the AND then has to bring it to the open state.
    right->m_isOpen = true;
    EXPECT_FALSE(both.IsOpen());
    both.Open();
    EXPECT_TRUE(both.IsOpen());
}

// Guards against folding unknown into false too early. If c = 5 counted as false, the AND would be
// false and the NOT true, and a filter would let the row with the NULL through.
TEST(ETBooleanTest, NotOverAComparisonWithANullStaysUnknown)
{
    // NOT (c = 5 AND d = 1) with c NULL and d = 1.
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    // The column and the collator factory are passed to the comparisons by reference and by
    // address. Being declared first, they are destroyed after the nodes built from them.
    Korva::DSI::DSIColumnMetadata column;
    DSIExtCollatorFactory collators;
    AutoPtr<ETBooleanExpr> cIs5 = ETComparisonFactory::MakeNewComparison(
        SE_COMP_EQ, integer.Get(), column, Val(Cell()), Val(CellOf(5)), nullptr, &collators, false);
    AutoPtr<ETBooleanExpr> dIs1 = ETComparisonFactory::MakeNewComparison(
        SE_COMP_EQ, integer.Get(), column, Val(CellOf(1)), Val(CellOf(1)), nullptr, &collators, false);
    // Traced: NULL = 5 is U, 1 = 1 is T, U AND T is U, and NOT U is U.
    AutoPtr<ETBooleanExpr> condition = BoolNot(BoolAnd(cIs5, dIs1));
    EXPECT_EQ('U', Truth(*condition));
}

TEST(ETBooleanTest, IsNullCountsEmptyValuesOnlyUnderTheSetting)
{
    AutoPtr<SqlTypeMetadata> text = Meta(SQL_VARCHAR);
    struct Row
    {
        // Cell() is NULL and Cell("") is a value of length zero. The two differ unless the flag in
        // the next field is set.
        Cell m_value;
        bool m_emptyIsNull;
        char m_expected;
    };
    // The setting reaches only the zero-length value. A single blank is not NULL under either
    // setting, although comparisons elsewhere in these tests ignore trailing blanks.
    const Row rows[] = {{Cell(), false, 'T'},    {Cell(""), false, 'F'}, {Cell(""), true, 'T'},
                        {Cell(" "), false, 'F'}, {Cell(" "), true, 'F'}, {Cell("a"), true, 'F'}};
    for (const Row& row : rows)
    {
        ETNullPredicate isNull(text.Get(), Val(row.m_value), row.m_emptyIsNull);
        EXPECT_EQ(row.m_expected, Truth(isNull));
        ETNot notNull{
            AutoPtr<ETBooleanExpr>(new ETNullPredicate(text.Get(), Val(row.m_value), row.m_emptyIsNull))};
        // IS NULL gives no unknown, even for a NULL operand, so the negated expectation needs just
        // two outcomes.
        EXPECT_EQ(('T' == row.m_expected) ? 'F' : 'T', Truth(notNull));
    }
}

TEST(ETBooleanTest, ExistsResetsItsSubqueryForEveryTest)
{
    // The pointer stays with the test to read the counters after the predicate has taken ownership
    // of the rows.
    CellRows* rows = new CellRows(IntCells({1, 2}));
    // Written with braces because parentheses would turn the line into the declaration of a
    // function with a parameter named rows.
    ETExistsPredicate exists{AutoPtr<ETRelationalExpr>(rows)};
    exists.Open();
    EXPECT_EQ('T', Truth(exists));
    EXPECT_EQ('T', Truth(exists));
    // Two tests give two resets, so opening adds none. They also give two moves over a relation of
    // two rows: the first row settles each test and the second is not fetched. Without the reset,
    // the second test would go on from the first row rather than start over.
    EXPECT_EQ(2, rows->m_resets);
    EXPECT_EQ(2, rows->m_moves);
    // Over no rows EXISTS is false, not unknown, so its negation is true.
    ETNot notExists{
        AutoPtr<ETBooleanExpr>(new ETExistsPredicate(AutoPtr<ETRelationalExpr>(new CellRows({}))))};
    EXPECT_EQ('T', Truth(notExists));
}

TEST(ETBooleanTest, LikeMatchesUnitByUnit)
{
    AutoPtr<SqlTypeMetadata> text = Meta(SQL_VARCHAR);
    struct Row
    {
        Cell m_value;
        Cell m_pattern;
        // Two levels of optional: an empty outer one means there is no ESCAPE clause at all, which
        // differs from an ESCAPE whose value is NULL.
        std::optional<Cell> m_escape;
        bool m_emptyIsNull;
        char m_expected;
    };
    // Blanks at the end are forgiven in the value but not in the pattern: 'abc  ' LIKE 'abc' is T,
    // 'abc' LIKE 'abc ' is F. With 'abc ' LIKE 'ab_' the underscore takes the c and the blank left
    // over is ignored. The escape counts before '_', '%' or itself; before another character, as
    // in 'a!x', it stands for itself. Of the escape '!?' the first character is enough. Under the
    // last flag two empty or two NULL sides match, while a NULL value against 'a%' remains U.
    const Row rows[] = {
        {Cell("abc"), Cell("a%"), std::nullopt, false, 'T'},
        {Cell("abc"), Cell("A%"), std::nullopt, false, 'F'},
        {Cell("abc  "), Cell("abc"), std::nullopt, false, 'T'},
        {Cell("abc"), Cell("abc "), std::nullopt, false, 'F'},
        {Cell("abc "), Cell("ab_"), std::nullopt, false, 'T'},
        {Cell("ab"), Cell("ab_"), std::nullopt, false, 'F'},
        {Cell(""), Cell("%"), std::nullopt, false, 'T'},
        {Cell(""), Cell("_"), std::nullopt, false, 'F'},
        {Cell(""), Cell(""), std::nullopt, false, 'T'},
        {Cell("x"), Cell(""), std::nullopt, false, 'F'},
        {Cell("a_c"), Cell("a!_c"), Cell("!"), false, 'T'},
        {Cell("abc"), Cell("a!_c"), Cell("!"), false, 'F'},
        {Cell("a%"), Cell("a!%"), Cell("!"), false, 'T'},
        {Cell("a!"), Cell("a!!"), Cell("!"), false, 'T'},
        {Cell("a!x"), Cell("a!x"), Cell("!"), false, 'T'},
        {Cell("a_c"), Cell("a!_c"), Cell("!?"), false, 'T'},
        {Cell(), Cell("a%"), std::nullopt, false, 'U'},
        {Cell("a"), Cell(), std::nullopt, false, 'U'},
        {Cell(""), Cell(""), std::nullopt, true, 'T'},
        {Cell(), Cell(), std::nullopt, true, 'T'},
        {Cell("a"), Cell(""), std::nullopt, true, 'F'},
        {Cell(), Cell("a%"), std::nullopt, true, 'U'},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_value.value_or("<null>") + " LIKE " + row.m_pattern.value_or("<null>"));
        // A null pointer as the last argument tells the predicate that the LIKE has no ESCAPE.
        ETLikePredicate like(text.Get(), row.m_emptyIsNull, Val(row.m_value), Val(row.m_pattern),
                             row.m_escape ? Val(*row.m_escape) : SharedPtr<ETValueExpr>());
        EXPECT_EQ(row.m_expected, Truth(like));
        // The negation needs a predicate on the heap that it can own, so a second one is built
        // from the same row rather than reusing the local one.
        ETNot notLike{AutoPtr<ETBooleanExpr>(
            new ETLikePredicate(text.Get(), row.m_emptyIsNull, Val(row.m_value), Val(row.m_pattern),
                                row.m_escape ? Val(*row.m_escape) : SharedPtr<ETValueExpr>()))};
        EXPECT_EQ(('U' == row.m_expected) ? 'U' : (('T' == row.m_expected) ? 'F' : 'T'), Truth(notLike));
    }

    // Wide text: '_' is one character, not one byte.
    AutoPtr<SqlTypeMetadata> wide = WideMeta(SQL_WVARCHAR);
    // The underscore has to take both bytes of the 'b'; if it took one, the zero byte behind it
    // would be left and the match would fail. The blank at the end is ignored as in narrow text.
    ETLikePredicate wideLike(wide.Get(), false, Val(Utf16("ab ")), Val(Utf16("a_")),
                             SharedPtr<ETValueExpr>());
    EXPECT_EQ('T', Truth(wideLike));
    // Narrow UTF-8 text too: a two-byte character is one character.
    ETLikePredicate narrowTwoBytes(text.Get(), false, Val(Cell("\xC3\xA9")), Val(Cell("_")),
                                   SharedPtr<ETValueExpr>());
    EXPECT_EQ('T', Truth(narrowTwoBytes));
    // The counterpart of the check above: matching by bytes would let the two underscores take one
    // byte each and give T.
    ETLikePredicate narrowTwoUnderscores(text.Get(), false, Val(Cell("\xC3\xA9")), Val(Cell("__")),
                                         SharedPtr<ETValueExpr>());
    EXPECT_EQ('F', Truth(narrowTwoUnderscores));
}

namespace
{
// Equality of two integers, as a data store's IN functor.
class BoolIntEquals : public DSIExtBinaryBooleanFunctor
{
public:
    // Reads both buffers as int without asking for NULL, so it suits SQL_INTEGER operands alone.
    // The unknown results expected below for NULL elements therefore have to come from the
    // predicate, as this functor can return just true or false.
    bool Evaluate() override
    {
        return *static_cast<int*>(m_leftData->GetSqlData()->GetBuffer()) ==
               *static_cast<int*>(m_rightData->GetSqlData()->GetBuffer());
    }
};
} // namespace

TEST(ETBooleanTest, InListThroughAFunctorIsUnknownOnlyWithoutAMatch)
{
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    struct Row
    {
        std::optional<int> m_left;
        std::vector<std::optional<int>> m_list;
        char m_expected;
    };
    // A match outweighs a NULL in the list: 5 IN (1, NULL, 5) is T. Without a match the NULL might
    // have been equal, so 2 IN (1, NULL, 5) is U, while 2 IN (1, 5) is F. A NULL on the left gives
    // U against elements but F against an empty list, where there is nothing to compare.
    const Row rows[] = {{5, {1, std::nullopt, 5}, 'T'}, {2, {1, std::nullopt, 5}, 'U'}, {2, {1, 5}, 'F'},
                        {std::nullopt, {1, 5}, 'U'},    {std::nullopt, {}, 'F'},        {1, {1, 5}, 'T'}};
    for (const Row& row : rows)
    {
        AutoPtr<ETValueList> list(new ETValueList());
        // Sized in full before the loop, because the elements' addresses are handed to the values;
        // a vector growing inside the loop could move its elements and leave those pointers
        // dangling.
        std::vector<int> retrieves(row.m_list.size(), 0);
        for (size_t index = 0; index < row.m_list.size(); ++index)
        {
            list->Append(Val(row.m_list[index] ? CellOf(*row.m_list[index]) : Cell(), &retrieves[index]));
        }
        ETInVLPredicate in(integer.Get(), Val(row.m_left ? CellOf(*row.m_left) : Cell()), list,
                           new BoolIntEquals());
        EXPECT_EQ(row.m_expected, Truth(in));
        // Comparing with the optional is false for NULL, so only the row 1 IN (1, 5) gets here.
        // The check for an empty vector protects back().
        if ((1 == row.m_left) && !retrieves.empty())
        {
            // A match on the first element reads no other.
            EXPECT_EQ(0, retrieves.back());
        }
    }
}

// The rows 1, NULL, 3, 2 meet the condition value >= 2 with F, U, T, T. Both F and U drop the row,
// so 3 and 2 are left, in the order of the input.
TEST(ETBooleanTest, FilterKeepsOnlyRowsWhoseConditionIsTrue)
{
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    Korva::DSI::DSIColumnMetadata column;
    DSIExtCollatorFactory collators;
    // Shared by two users: the filter owns the relation and moves it, while the condition's
    // CurrentRow only borrows the pointer to read from it.
    CellRows* rows = new CellRows(IntCells({1, std::nullopt, 3, 2}));
    // The condition reads the relation's current row through a value over it.
    class CurrentRow : public ETArithTest::FixedValue<int>
    {
    public:
        // The 0 given to the base class is a filler; the override below delivers column 0 of
        // whatever row the filter has moved to.
        explicit CurrentRow(CellRows* in_rows) : FixedValue<int>(0), m_rows(in_rows) {}
        bool RetrieveData(ETDataRequest& io_request) override { return m_rows->RetrieveData(0, io_request); }
        CellRows* m_rows;
    };
    AutoPtr<ETBooleanExpr> condition = ETComparisonFactory::MakeNewComparison(
        SE_COMP_GE, integer.Get(), column, SharedPtr<ETValueExpr>(new CurrentRow(rows)), Val(CellOf(2)),
        nullptr, &collators, false);
    ETSelect filter{AutoPtr<ETRelationalExpr>(rows), condition};
    filter.Open(Korva::DSI::DSI_FORWARD_ONLY);
    // The number of rows that pass is not known before the condition has been evaluated for them,
    // so the filter reports -1.
    EXPECT_EQ(-1, filter.GetRowCount());
    std::vector<int> kept;
    const ETMoveRequest next;
    while (filter.Move(next))
    {
        // A new request for each row keeps a NULL flag or value of one row from reaching the next.
        ETDataRequest out(integer.Get(), true);
        filter.RetrieveData(0, out);
        kept.push_back(*static_cast<int*>(out.GetSqlData()->GetBuffer()));
    }
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{3, 2}), kept);
    // The loop above ran to the end. After the reset a single Move has to pass over 1 and NULL
    // again and stop at 3.
    filter.Reset();
    EXPECT_TRUE(filter.Move(next));
}
} // namespace ZEVO_UNITY_ID
