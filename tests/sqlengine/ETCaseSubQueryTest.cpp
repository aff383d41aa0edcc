// CASE nodes (searched and simple) and the subquery operator: which branch is read, how often the
// operand and the conditions are evaluated, WHEN NULL, and when a correlated subquery runs again.
#include "ETPredicateTestSupport.h"

#include "sqlengine/ETree/Boolean/ETExistsPredicate.h"
#include "sqlengine/ETree/ETMoveRequest.h"
#include "sqlengine/ETree/Relational/ETSubQuery.h"
#include "sqlengine/ETree/Value/ETNull.h"
#include "sqlengine/ETree/Value/ETSearchedCase.h"
#include "sqlengine/ETree/Value/ETSimpleCase.h"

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
// The CASE's value as text, "<null>" for NULL.
std::string CaseText(ETValueExpr& in_case)
{
    // Retrieves into a request of its own and returns a copy of the bytes, so the text outlives
    // the request. The length comes from the data, not from a terminating zero, and is looked at
    // only when the value isn't NULL.
    AutoPtr<SqlTypeMetadata> text = Meta(SQL_VARCHAR);
    ETDataRequest out(text.Get(), true);
    out.SetMaxSize(-1);
    in_case.RetrieveData(out);
    Korva::Support::SqlData* data = out.GetSqlData();
    return data->IsNull() ? "<null>"
                          : std::string(static_cast<const char*>(data->GetBuffer()), data->GetLength());
}

// The clauses of one CASE can share both counters, which then hold totals: conditions evaluated
// and results read. Either pointer may be null when a test doesn't count.
SharedPtr<ETValueExpr> SearchedClause(char in_truth, const std::string& in_result, int* io_evaluations,
                                      int* io_retrieves)
{
    return SharedPtr<ETValueExpr>(
        new ETSearchedWhenClause(Fixed(in_truth, io_evaluations), Val(in_result, io_retrieves)));
}
} // namespace

// Conditions are tried in order until one is true; F and U are both passed over. That makes three
// evaluations for F, U, T, with the fourth clause left alone, and one result read, that of
// "three". The ELSE value has no counter, so only the returned text shows it was not taken.
TEST(ETCaseTest, SearchedCaseReadsTheFirstTrueBranchOnly)
{
    int evaluations = 0;
    int retrieves = 0;
    AutoPtr<ETValueList> clauses(new ETValueList());
    clauses->Append(SearchedClause('F', "one", &evaluations, &retrieves));
    clauses->Append(SearchedClause('U', "two", &evaluations, &retrieves));
    clauses->Append(SearchedClause('T', "three", &evaluations, &retrieves));
    clauses->Append(SearchedClause('T', "four", &evaluations, &retrieves));
    ETSearchedCase withElse(clauses, Val(Cell("else")));
    EXPECT_EQ("three", CaseText(withElse));
    EXPECT_EQ(3, evaluations);
    EXPECT_EQ(1, retrieves);

    AutoPtr<ETValueList> none(new ETValueList());
    none->Append(SearchedClause('F', "one", nullptr, nullptr));
    none->Append(SearchedClause('U', "two", nullptr, nullptr));
    // A null pointer stands for a missing ELSE, and a CASE in which no condition is true then
    // yields NULL.
    ETSearchedCase withoutElse(none, SharedPtr<ETValueExpr>());
    EXPECT_EQ("<null>", CaseText(withoutElse));
    // Fixes the number behind the node type rather than the constant's name, so renumbering the
    // enumeration shows up here.
    EXPECT_EQ(33, static_cast<int>(withoutElse.GetNodeType()));
}

namespace
{
// Holds the type, column and collator factory whose addresses Make puts into the comparisons. An
// object of this struct must therefore outlive the CASE nodes made from it, which the tests ensure
// by declaring it first.
struct CaseSimple
{
    AutoPtr<SqlTypeMetadata> m_text = Meta(SQL_VARCHAR);
    Korva::DSI::DSIColumnMetadata m_column;
    DSIExtCollatorFactory m_collators;

    // CASE operand WHEN values[i] THEN results[i] ... [ELSE]; a WHEN of std::nullopt is WHEN NULL.
    AutoPtr<ETSimpleCase> Make(SharedPtr<ETValueExpr> in_operand, const std::vector<Cell>& in_whens,
                               SharedPtr<ETValueExpr> in_else, ETCaseOperandConverter in_convert = nullptr)
    {
        AutoPtr<ETValueList> clauses(new ETValueList());
        // The type and column lists run parallel to the clauses: entry i describes the comparison
        // with WHEN i, so the loop adds exactly one of each per clause.
        ETSimpleCaseComparisons comparisons;
        comparisons.m_collatorFactory = &m_collators;
        comparisons.m_operandType = m_text.Get();
        comparisons.m_convert = in_convert;
        for (size_t index = 0; index < in_whens.size(); ++index)
        {
            // WHEN NULL is built as an ETNull node, not as a value that happens to deliver NULL.
            SharedPtr<ETValueExpr> when =
                in_whens[index] ? Val(in_whens[index]) : SharedPtr<ETValueExpr>(new ETNull());
            // Results are named by position, r0, r1 and so on, so the text returned tells which
            // branch was taken.
            clauses->Append(
                SharedPtr<ETValueExpr>(new ETSimpleWhenClause(when, Val("r" + std::to_string(index)))));
            comparisons.m_comparisonTypes.push_back(m_text.Get());
            comparisons.m_comparisonColumns.push_back(&m_column);
        }
        return AutoPtr<ETSimpleCase>(new ETSimpleCase(in_operand, clauses, in_else, comparisons));
    }
};
} // namespace

// Five WHEN values are compared before the match at index 4, yet the operand is read once. The
// second retrieval reads it again, giving 2, so the value is held for one retrieval and not
// beyond, where a new row could have changed it.
TEST(ETCaseTest, SimpleCaseReadsItsOperandOncePerRetrieval)
{
    CaseSimple simple;
    int operandReads = 0;
    AutoPtr<ETSimpleCase> node =
        simple.Make(Val(Cell("e"), &operandReads), {Cell("a"), Cell("b"), Cell("c"), Cell("d"), Cell("e")},
                    SharedPtr<ETValueExpr>());
    node->Open();
    EXPECT_EQ("r4", CaseText(*node));
    EXPECT_EQ(1, operandReads);
    EXPECT_EQ("r4", CaseText(*node));
    EXPECT_EQ(2, operandReads);

    struct Row
    {
        Cell m_operand;
        bool m_hasElse;
        std::string m_expected;
    };
    // A NULL operand is matched by WHEN NULL, where an ordinary equality would be unknown. 'a '
    // equals 'a' because the trailing blank is ignored, and 'q' finds neither a branch nor an
    // ELSE.
    const Row rows[] = {{Cell(), true, "r1"},
                        {Cell("x"), true, "else"},
                        {Cell("a "), true, "r0"},
                        {Cell("q"), false, "<null>"}};
    for (const Row& row : rows)
    {
        // CASE x WHEN 'a' THEN r0 WHEN NULL THEN r1 [ELSE 'else'] END.
        AutoPtr<ETSimpleCase> withNull =
            simple.Make(Val(row.m_operand), {Cell("a"), Cell()},
                        row.m_hasElse ? Val(Cell("else")) : SharedPtr<ETValueExpr>());
        EXPECT_EQ(row.m_expected, CaseText(*withNull));
    }
}

TEST(ETCaseTest, SimpleCaseComparesThroughTheConverterItIsGiven)
{
    CaseSimple simple;
    int conversions = 0;
    // Stands for a conversion: delivers the operand in upper case.
    ETCaseOperandConverter upper = [&conversions](SharedPtr<ETValueExpr>, SqlTypeMetadata*, SqlTypeMetadata*)
    {
        ++conversions;
        return Val(Cell("B"));
    };
    AutoPtr<ETSimpleCase> node =
        simple.Make(Val(Cell("b")), {Cell("b"), Cell("B")}, SharedPtr<ETValueExpr>(), upper);
    // Checked before anything is retrieved: the converter has already run once per WHEN while the
    // node was built. Unconverted, 'b' would have matched the first WHEN and given r0; the
    // converted 'B' matches the second.
    EXPECT_EQ(2, conversions);
    EXPECT_EQ("r1", CaseText(*node));
}

// Contrasts the two ways a subquery starts over: a correlated one closes and reopens its relation,
// since its rows depend on the outer row, while an uncorrelated one only resets it.
TEST(ETSubQueryTest, CorrelatedSubqueryRunsAgainOnEveryReset)
{
    CellRows* rows = new CellRows(IntCells({1}));
    ETSubQuery* correlated = new ETSubQuery(AutoPtr<ETRelationalExpr>(rows), true, false, false);
    // Building the correlated node is enough to allow its relation to be opened again after a
    // close; without that permission a relation may drop what it needs for a second run.
    EXPECT_TRUE(rows->CanReopenAfterClose());
    ETExistsPredicate exists{AutoPtr<ETRelationalExpr>(correlated)};
    exists.Open();
    // Opening the predicate leaves the relation closed, although the tree already reports open:
    // the first run waits for the first reset.
    EXPECT_EQ(0, rows->m_opens);
    EXPECT_TRUE(exists.IsOpen());
    for (int outer = 0; outer < 3; ++outer)
    {
        EXPECT_EQ('T', Truth(exists));
    }
    // Each of the three tests opens the relation. A close comes before the second and third
    // opening but not before the first, which makes two, and the last run is still open.
    EXPECT_EQ(3, rows->m_opens);
    EXPECT_EQ(2, rows->m_closes);

    CellRows* fromRows = new CellRows(IntCells({1, 2}));
    // Uncorrelated: the relation is opened by Open itself, and the reset below reaches it as a
    // reset, leaving the count of openings at 1.
    ETSubQuery derived(AutoPtr<ETRelationalExpr>(fromRows), false, false, true);
    derived.Open(Korva::DSI::DSI_FORWARD_ONLY);
    EXPECT_EQ(1, fromRows->m_opens);
    derived.Reset();
    EXPECT_EQ(1, fromRows->m_resets);
    EXPECT_EQ(1, fromRows->m_opens);
    EXPECT_FALSE(derived.IsOffsetSupported());
}

TEST(ETSubQueryTest, OuterJoinOperandWithoutARowReadsNull)
{
    AutoPtr<SqlTypeMetadata> integer = Meta(SQL_INTEGER);
    // Differs from the derived subquery in the test above in the second flag, which makes column 0
    // read as NULL instead of failing while there is no current row.
    ETSubQuery inner(AutoPtr<ETRelationalExpr>(new CellRows(IntCells({7}))), false, true, true);
    inner.Open(Korva::DSI::DSI_FORWARD_ONLY);
    ETDataRequest out(integer.Get(), true);
    EXPECT_FALSE(inner.RetrieveData(0, out));
    EXPECT_TRUE(out.GetSqlData()->IsNull());
    ASSERT_TRUE(inner.Move(ETMoveRequest()));
    // The request is used again, so the NULL flag left by the read before the first row is cleared
    // first; otherwise the 7 could still be marked as NULL.
    out.GetSqlData()->SetNull(false);
    inner.RetrieveData(0, out);
    EXPECT_EQ(7, *static_cast<int*>(out.GetSqlData()->GetBuffer()));
    EXPECT_FALSE(inner.Move(ETMoveRequest()));
    // The NULL answer has its limits: asking for column 1 here, after the last row, must raise an
    // error.
    EXPECT_ANY_THROW(inner.RetrieveData(1, out));
}
} // namespace ZEVO_UNITY_ID
