// Filters, projections, CASE, comparisons, IN, ALL/ANY, EXISTS, IS NULL and LIKE from hand-built
// algebraic trees, materialized and run over memory tables. A predicate's truth on each row is read
// from two filters, WHERE p and WHERE NOT p: a row that neither passes is unknown.
#include "AETreeDoubles.h"
#include "EngineStoreDoubles.h"
#include "EngineTreeNodes.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/Boolean/AEAnd.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENot.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETable.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "dsi/Data/IColumns.h"
#include "sqlengine/DSIExtCoercionHandler.h"
#include "sqlengine/DSIExtUnaryFunctor.h"
#include "sqlengine/ETree/Materializer/ETKorvaMaterializer.h"
#include "sqlengine/ETree/Materializer/ETMaterializerUtils.h"
#include "sqlengine/ETree/Result/ETResultFactory.h"
#include "sqlengine/ETree/Result/ETResultSet.h"
#include "sqlengine/IFunctorFactory.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>
#include <sstream>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva;
using namespace Korva::SQLEngine;
using EngineStoreTest::Cell;
using EngineStoreTest::WritableTable;
using ETreeTest::Bytes;
using Support::AutoPtr;
using Support::korva_wstring;
using Support::SharedPtr;

// One entry per run of a query, not per row: Run joins a whole result into a single string, so
// "ab,1" or "0|2" is one element.
typedef std::vector<std::string> Rows;

// One cell of a result as text: "NULL", a number, or the characters.
std::string PredicateCellText(ETDataRequest& io_request)
{
    Support::SqlData* data = io_request.GetSqlData();
    // NULL is settled before the buffer is touched, so the branches below read only real values.
    if (data->IsNull())
    {
        return "NULL";
    }
    const void* buffer = data->GetBuffer();
    switch (data->GetMetadata()->GetSqlType())
    {
    case SQL_INTEGER:
    {
        // The buffer is untyped, so fixed-size values are copied into a local instead of being
        // read through a cast pointer, which also avoids relying on its alignment.
        korva_int32 value = 0;
        std::memcpy(&value, buffer, sizeof(value));
        return std::to_string(value);
    }
    case SQL_BIGINT:
    {
        korva_int64 value = 0;
        std::memcpy(&value, buffer, sizeof(value));
        return std::to_string(value);
    }
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        // Exact numerics are the exception to the copying: the buffer holds a TDWExactNumericType
        // object, which formats itself.
        return static_cast<const Support::TDWExactNumericType*>(buffer)->ToString();
    case SQL_DOUBLE:
    {
        double value = 0;
        std::memcpy(&value, buffer, sizeof(value));
        // A default stream drops trailing zeros and keeps six significant digits, so 2.0 reads "2"
        // and 2.5 reads "2.5".
        std::ostringstream text;
        text << value;
        return text.str();
    }
    default:
        // Character values end up here, as do types without a branch above.
        return ETreeTest::ValueBytes(io_request);
    }
}

// A data store's IN test that holds when the two values share their first byte.
class FirstByteInFunctor : public DSIExtBinaryBooleanFunctor
{
public:
    // Compares one byte of each buffer, without looking at NULL or length. The test that installs
    // this functor materializes the predicate but does not run it, so what matters there is that
    // the functor exists, not its answer.
    bool Evaluate() override
    {
        Support::SqlData* left = m_leftData->GetSqlData();
        Support::SqlData* right = m_rightData->GetSqlData();
        return (0 == std::memcmp(left->GetBuffer(), right->GetBuffer(), 1));
    }
};

// Supplies only an IN test; every other hook declines.
class InOnlyFunctorFactory : public IFunctorFactory
{
public:
    // A hook declines by returning an empty AutoPtr. The signatures must keep matching
    // IFunctorFactory, which override enforces.
    AutoPtr<DSIExtBinaryValueFunctor> CreateBinaryArithmeticFunctor(SEArithmeticExprType,
                                                                    Support::SqlTypeMetadata*) override
    {
        return AutoPtr<DSIExtBinaryValueFunctor>();
    }
    AutoPtr<DSIExtUnaryValueFunctor> CreateNegationFunctor(Support::SqlTypeMetadata*) override
    {
        return AutoPtr<DSIExtUnaryValueFunctor>();
    }
    AutoPtr<DSIExtBinaryBooleanFunctor> CreateComparisonFunctor(SEComparisonType, Support::SqlTypeMetadata*,
                                                                const DSI::DSIColumnMetadata&,
                                                                ICollatorFactory*) override
    {
        return AutoPtr<DSIExtBinaryBooleanFunctor>();
    }
    AutoPtr<DSIExtUnaryFunctor> CreateExistsFunctor(Support::SqlTypeMetadata*) override
    {
        return AutoPtr<DSIExtUnaryFunctor>();
    }
    AutoPtr<DSIExtBinaryBooleanFunctor> CreateLikeFunctor(Support::SqlTypeMetadata*) override
    {
        return AutoPtr<DSIExtBinaryBooleanFunctor>();
    }
    AutoPtr<DSIExtBinaryBooleanFunctor> CreateInFunctor(Support::SqlTypeMetadata*) override
    {
        // Counted so that a test can tell one request for a whole IN list from one request per
        // listed value.
        ++m_inCalls;
        return AutoPtr<DSIExtBinaryBooleanFunctor>(new FirstByteInFunctor());
    }
    int m_inCalls = 0;
};

// A recipe for a predicate rather than a finished tree. Truth needs the predicate twice, each time
// over a new table node, and a tree is given away to the query that runs it. The argument is the
// table node whose columns the predicate must read.
typedef std::function<AutoPtr<AEBooleanExpr>(AETable* in_t)> PredicateMaker;

// The helpers are public: the case tables build their predicates through them.
class ETPredicateMaterializerTest : public ::testing::Test, public EngineStoreTest::EngineTreeNodes
{
public:
    void SetUp() override
    {
        InstallTypeSingletons();
        // t: a, b INTEGER, s VARCHAR(10) and the row number id; rows (1, 1, 'ab'), (1, 2, 'a_c'),
        // (1, NULL, 'abc  '), (NULL, NULL, NULL).
        WritableTable* t = m_store.m_engine.Add(new WritableTable(
            "t",
            {{"a", SQL_INTEGER, 0}, {"b", SQL_INTEGER, 0}, {"s", SQL_VARCHAR, 10}, {"id", SQL_INTEGER, 0}}));
        // A default Cell is NULL. The id column equals the row's position, 0 to 3, and is never
        // NULL; Truth depends on both when it turns ids back into rows.
        t->m_rows = {
            {Bytes<korva_int32>(1), Bytes<korva_int32>(1), std::string("ab"), Bytes<korva_int32>(0)},
            {Bytes<korva_int32>(1), Bytes<korva_int32>(2), std::string("a_c"), Bytes<korva_int32>(1)},
            {Bytes<korva_int32>(1), Cell(), std::string("abc  "), Bytes<korva_int32>(2)},
            {Cell(), Cell(), Cell(), Bytes<korva_int32>(3)}};
        // u: 1 and NULL; v: 2 and 3; e: no rows.
        m_store.m_engine.Add(new WritableTable("u", {{"x", SQL_INTEGER, 0}}))->m_rows = {
            {Bytes<korva_int32>(1)}, {Cell()}};
        m_store.m_engine.Add(new WritableTable("v", {{"x", SQL_INTEGER, 0}}))->m_rows = {
            {Bytes<korva_int32>(2)}, {Bytes<korva_int32>(3)}};
        // No rows are assigned, which gives the empty subqueries their input.
        m_store.m_engine.Add(new WritableTable("e", {{"x", SQL_INTEGER, 0}}));
        // w: the doubles 2.0 and 2.5, compared with t's integers as doubles.
        m_store.m_engine.Add(new WritableTable("w", {{"x", SQL_DOUBLE, 0}}))->m_rows = {{Bytes<double>(2.0)},
                                                                                        {Bytes<double>(2.5)}};
    }

    AutoPtr<AETable> Table(const std::string& in_name) { return TableNode(m_store.m_engine, in_name); }

    AutoPtr<AEBooleanExpr> Compare(SEComparisonType in_operator, SharedPtr<AEValueExpr> in_left,
                                   SharedPtr<AEValueExpr> in_right)
    {
        // AEComparison takes a list on either side, so a scalar comparison is a pair of one-value
        // lists. Longer lists make a row comparison, which a later test builds by hand.
        return AutoPtr<AEBooleanExpr>(
            new AEComparison(&m_handler, in_operator, List({in_left}), List({in_right})));
    }

    static AutoPtr<AEBooleanExpr> Not(AutoPtr<AEBooleanExpr> in_operand)
    {
        // The operand moves into the new node; the caller must not use it afterwards.
        return AutoPtr<AEBooleanExpr>(new AENot(in_operand));
    }

    // SELECT * FROM in_table [WHERE in_condition] as a subquery; correlated when it reads the
    // outer row.
    AutoPtr<AERelationalExpr> SubQuery(const std::string& in_table,
                                       const std::function<AutoPtr<AEBooleanExpr>(AETable*)>& in_condition,
                                       bool in_isCorrelated)
    {
        AutoPtr<AETable> table(Table(in_table));
        AutoPtr<AERelationalExpr> operand;
        // An empty function means no WHERE, and the table itself becomes the operand.
        if (in_condition)
        {
            // The condition is built while table still holds the node, because Detach empties the
            // pointer. Its columns then refer to the very node that becomes the operand of the
            // select.
            AutoPtr<AEBooleanExpr> condition(in_condition(table.Get()));
            operand.Attach(new AESelect(AutoPtr<AERelationalExpr>(table.Detach()), condition));
        }
        else
        {
            operand.Attach(table.Detach());
        }
        // The correlation flag is not worked out from the condition. A caller whose condition
        // reads an outer column has to pass true here and also mark that column as outer, as the
        // correlated cases do with the third argument of Column.
        return AutoPtr<AERelationalExpr>(new AESubQuery(operand, korva_wstring(""), in_isCorrelated, false));
    }

    // The right side is a plain AENode because it may be a value list or a subquery. Callers
    // detach their typed pointer and wrap it again to get this type.
    AutoPtr<AEBooleanExpr> In(SharedPtr<AEValueExpr> in_left, AutoPtr<AENode> in_right)
    {
        return AutoPtr<AEBooleanExpr>(new AEInPredicate(&m_handler, List({in_left}), in_right));
    }

    AutoPtr<AEBooleanExpr> Quantified(SEComparisonType in_operator, SEQuantifierType in_quantifier,
                                      SharedPtr<AEValueExpr> in_left, AutoPtr<AERelationalExpr> in_subquery)
    {
        // As in Compare, the single left value travels as a one-value list; the subquery supplies
        // the values it is compared with.
        return AutoPtr<AEBooleanExpr>(
            new AEQuantifiedComparison(&m_handler, in_operator, in_quantifier, List({in_left}), in_subquery));
    }

    AutoPtr<AEBooleanExpr> Like(SharedPtr<AEValueExpr> in_value, const std::string& in_pattern,
                                const std::string& in_escape = std::string())
    {
        // An empty in_escape passes a null expression, meaning the predicate has no ESCAPE clause,
        // rather than a literal with no characters.
        return AutoPtr<AEBooleanExpr>(
            new AELikePredicate(&m_handler, in_value, Text(in_pattern),
                                in_escape.empty() ? SharedPtr<AEValueExpr>() : Text(in_escape)));
    }

    // SELECT in_items(t) FROM t [WHERE in_where(t)], run three times from one prepared tree; the
    // rows of each run joined by "|" and their cells by ",".
    Rows Run(const std::function<std::vector<SharedPtr<AEValueExpr>>(AETable*)>& in_items,
             const PredicateMaker& in_where = PredicateMaker())
    {
        AutoPtr<AETable> table(Table("t"));
        // The raw pointer is kept because table gives up the node two lines below. The node lives
        // on inside the query tree, so the select items and the condition can both refer to it,
        // and they must use this same node.
        AETable* t = table.Get();
        AutoPtr<AEValueList> items(List(in_items(t)));
        AutoPtr<AERelationalExpr> source(table.Detach());
        if (in_where)
        {
            AutoPtr<AEBooleanExpr> condition(in_where(t));
            // The former source becomes the operand of the select, and source then holds the
            // select. The projection is therefore placed above the filter and sees just the rows
            // that pass.
            source.Attach(new AESelect(source, condition));
        }
        AutoPtr<AEStatement> query(new AEQuery(AutoPtr<AEQueryOperation>(new AEProject(source, items))));
        // The result is made from a raw pointer to the tree. As query is declared first, it is
        // destroyed last and outlives the result.
        std::unique_ptr<ETResult> result(ETResultFactory::Create(query.Get(), &m_store.m_executorContext));
        Rows runs;
        // Repeating the cycle of materialize, read and close on one result shows that nothing left
        // by one run, such as a cursor position or subquery rows, changes the next.
        for (int run = 0; run < 3; ++run)
        {
            result->Materialize();
            result->SetCursorType(DSI::DSI_FORWARD_ONLY);
            DSI::IColumns* columns = result->GetSelectColumns();
            std::string rows;
            while (result->Move(DSI::DSI_DIR_NEXT, 0))
            {
                rows += rows.empty() ? "" : "|";
                for (korva_uint16 i = 0; i < columns->GetColumnCount(); ++i)
                {
                    // A new request for each cell, typed from the column's own metadata, so no
                    // value or NULL mark carries over from the cell before.
                    ETDataRequest request(columns->GetColumn(i)->GetMetadata(), true);
                    request.SetMaxSize(-1);
                    result->RetrieveData(i, request.GetSqlData(), 0, -1);
                    rows += (0 == i ? "" : ",") + PredicateCellText(request);
                }
            }
            // Closed before the loop materializes again, so the next run starts from the first
            // row.
            result->CloseCursor();
            runs.push_back(rows);
        }
        // These are non-fatal checks: a difference between runs is reported, and the caller still
        // gets the rows for its own comparison.
        EXPECT_EQ(runs[0], runs[1]);
        EXPECT_EQ(runs[0], runs[2]);
        return runs;
    }

    // The truth of a predicate on each row of t: T, F or U.
    std::string Truth(const PredicateMaker& in_predicate)
    {
        // Selects the id alone, so a result such as "0|2" is simply the list of rows that passed
        // the filter.
        auto id = [&](AETable* in_t) { return std::vector<SharedPtr<AEValueExpr>>{Column(in_t, 3)}; };
        // Bars at both ends let a search for "|2|" find an id in the first or last place too. An
        // empty result becomes "||", which contains no id. For b = 2, holds is "|1|" and fails is
        // "|0|"; ids 2 and 3 are in neither, so the answer is "FTUU".
        const std::string holds = "|" + Run(id, in_predicate)[0] + "|";
        const std::string fails =
            "|" + Run(id, [&](AETable* in_t) { return Not(in_predicate(in_t)); })[0] + "|";
        std::string letters;
        // The bound is the number of rows in t. Adding a row there means changing this bound and
        // the expected letters in the case tables.
        for (int row = 0; row < 4; ++row)
        {
            const std::string key = "|" + std::to_string(row) + "|";
            const bool isTrue = std::string::npos != holds.find(key);
            const bool isFalse = std::string::npos != fails.find(key);
            // No predicate can hold together with its negation, so a row in both lists points to
            // an engine error. The letter would then be T, but the test has already failed.
            EXPECT_FALSE(isTrue && isFalse) << "row " << row;
            letters += isTrue ? 'T' : (isFalse ? 'F' : 'U');
        }
        return letters;
    }

    EngineStoreTest::EngineChain m_store;
    // Comparison and arithmetic nodes keep company with this handler by address. As a fixture
    // member it outlives the trees, which are locals of the tests and helpers.
    DSIExtCoercionHandler m_handler;
};

// One line of a case table: a label for failure messages, a maker and the expected letters, one
// for each row of t in id order. The maker receives the fixture as an argument, so its lambda can
// reach the public helpers without capturing this.
struct TruthCase
{
    const char* m_name;
    std::function<AutoPtr<AEBooleanExpr>(ETPredicateMaterializerTest&, AETable*)> m_predicate;
    const char* m_truth;
};

// Rows of t: (a, b) = (1, 1), (1, 2), (1, NULL), (NULL, NULL).
TEST_F(ETPredicateMaterializerTest, ComparisonsAndConnectivesFollowThreeValuedLogic)
{
    typedef ETPredicateMaterializerTest F;
    const std::vector<TruthCase> cases = {
        {"a = b", [](F& f, AETable* t) { return f.Compare(SE_COMP_EQ, f.Column(t, 0), f.Column(t, 1)); },
         "TFUU"},
        {"a <> b", [](F& f, AETable* t) { return f.Compare(SE_COMP_NE, f.Column(t, 0), f.Column(t, 1)); },
         "FTUU"},
        {"b < 2", [](F& f, AETable* t) { return f.Compare(SE_COMP_LT, f.Column(t, 1), F::Number("2")); },
         "TFUU"},
        {"b >= 2", [](F& f, AETable* t) { return f.Compare(SE_COMP_GE, f.Column(t, 1), F::Number("2")); },
         "FTUU"},
        {"b > 1.5, compared as decimals",
         [](F& f, AETable* t)
         {
             // The literal is a decimal while b is an integer, so the two sides need a common
             // type: 1 > 1.5 is false and 2 > 1.5 is true. Cutting the literal down to 1 would
             // still give these letters, as 1 > 1 is false.
             return f.Compare(SE_COMP_GT, f.Column(t, 1),
                              SharedPtr<AEValueExpr>(
                                  new AELiteral(PS_LITERAL_DECIMAL, korva_wstring("1.5"), false, true)));
         },
         "FTUU"},
        {"NOT (a = 1 AND b = 1)",
         [](F& f, AETable* t)
         {
             // With b NULL and a = 1, the AND is true AND unknown, which is unknown, and NOT
             // leaves it unknown. With b = 2 the AND is false, so the negation holds.
             return F::Not(
                 AutoPtr<AEBooleanExpr>(new AEAnd(f.Compare(SE_COMP_EQ, f.Column(t, 0), F::Number("1")),
                                                  f.Compare(SE_COMP_EQ, f.Column(t, 1), F::Number("1")))));
         },
         "FTUU"},
        {"b = 2 OR a = 1",
         [](F& f, AETable* t)
         {
             // In the third row b = 2 is unknown but a = 1 is true, and one true side is enough
             // for OR. In the last row both sides are unknown, and so is the result.
             return AutoPtr<AEBooleanExpr>(new AEOr(f.Compare(SE_COMP_EQ, f.Column(t, 1), F::Number("2")),
                                                    f.Compare(SE_COMP_EQ, f.Column(t, 0), F::Number("1"))));
         },
         "TTTU"},
        {"b = 2 AND a = 1",
         [](F& f, AETable* t)
         {
             // The same third row under AND: unknown AND true stays unknown, where OR gave true.
             return AutoPtr<AEBooleanExpr>(new AEAnd(f.Compare(SE_COMP_EQ, f.Column(t, 1), F::Number("2")),
                                                     f.Compare(SE_COMP_EQ, f.Column(t, 0), F::Number("1"))));
         },
         "FTUU"},
        {"b IS NULL",
         [](F& f, AETable* t)
         { return AutoPtr<AEBooleanExpr>(new AENullPredicate(F::List({f.Column(t, 1)}))); },
         "FFTT"},
        {"s = 'abc' (trailing spaces ignored)",
         [](F& f, AETable* t) { return f.Compare(SE_COMP_EQ, f.Column(t, 2), F::Text("abc")); }, "FFTU"},
        {"s > 'abc'", [](F& f, AETable* t) { return f.Compare(SE_COMP_GT, f.Column(t, 2), F::Text("abc")); },
         "FFFU"},
        {"(a) = (1) as a one-value row",
         [](F& f, AETable* t) { return f.Compare(SE_COMP_EQ, f.Column(t, 0), F::Number("1")); }, "TTTU"},
    };
    for (const TruthCase& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // The lambda is called twice by Truth, once for the predicate and once for its negation,
        // and builds a separate tree each time.
        EXPECT_EQ(c.m_truth, Truth([&](AETable* t) { return c.m_predicate(*this, t); }));
    }
}

// u holds 1 and NULL, v holds 2 and 3, e is empty.
TEST_F(ETPredicateMaterializerTest, InAllAnyAndExistsWeighNullRowsAndEmptySubqueries)
{
    typedef ETPredicateMaterializerTest F;
    // A subquery over the whole table, with neither a WHERE nor a link to the outer row.
    auto whole = [](F& f, const char* in_table)
    { return f.SubQuery(in_table, std::function<AutoPtr<AEBooleanExpr>(AETable*)>(), false); };
    auto inTable = [whole](F& f, AETable* t, const char* in_table)
    { return f.In(f.Column(t, 1), AutoPtr<AENode>(whole(f, in_table).Detach())); };
    // With u, b = 1 finds a match and is true, but b = 2 meets false for 1 and unknown for NULL,
    // so IN is unknown rather than false. With e there is nothing to compare: IN and ANY are false
    // and ALL is true, even for a NULL b. Against the doubles in w, 2 equals 2.0, so IN holds for
    // it while b < ALL does not.
    const std::vector<TruthCase> cases = {
        {"b IN (1, 3)",
         [](F& f, AETable* t) {
             return f.In(f.Column(t, 1), AutoPtr<AENode>(F::List({F::Number("1"), F::Number("3")}).Detach()));
         },
         "TFUU"},
        {"b IN (2)",
         [](F& f, AETable* t)
         { return f.In(f.Column(t, 1), AutoPtr<AENode>(F::List({F::Number("2")}).Detach())); },
         "FTUU"},
        {"b IN (SELECT x FROM u)", [inTable](F& f, AETable* t) { return inTable(f, t, "u"); }, "TUUU"},
        {"b NOT IN (SELECT x FROM u)", [inTable](F& f, AETable* t) { return F::Not(inTable(f, t, "u")); },
         "FUUU"},
        {"b IN (SELECT x FROM e)", [inTable](F& f, AETable* t) { return inTable(f, t, "e"); }, "FFFF"},
        {"b IN (SELECT x FROM w), doubles", [inTable](F& f, AETable* t) { return inTable(f, t, "w"); },
         "FTUU"},
        {"b < ALL (SELECT x FROM w), doubles",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_LT, SE_QUANT_ALL, f.Column(t, 1), whole(f, "w")); },
         "TFUU"},
        {"b NOT IN (SELECT x FROM e)", [inTable](F& f, AETable* t) { return F::Not(inTable(f, t, "e")); },
         "TTTT"},
        {"b > ALL (SELECT x FROM v)",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_GT, SE_QUANT_ALL, f.Column(t, 1), whole(f, "v")); },
         "FFUU"},
        {"b < ALL (SELECT x FROM v)",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_LT, SE_QUANT_ALL, f.Column(t, 1), whole(f, "v")); },
         "TFUU"},
        {"b <> ALL (SELECT x FROM u)",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_NE, SE_QUANT_ALL, f.Column(t, 1), whole(f, "u")); },
         "FUUU"},
        {"b = ANY (SELECT x FROM u)",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_EQ, SE_QUANT_ANY, f.Column(t, 1), whole(f, "u")); },
         "TUUU"},
        {"b > ALL (SELECT x FROM e)",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_GT, SE_QUANT_ALL, f.Column(t, 1), whole(f, "e")); },
         "TTTT"},
        {"b = ANY (SELECT x FROM e)",
         [whole](F& f, AETable* t)
         { return f.Quantified(SE_COMP_EQ, SE_QUANT_ANY, f.Column(t, 1), whole(f, "e")); },
         "FFFF"},
        {"EXISTS (SELECT * FROM u)",
         [whole](F& f, AETable*) { return AutoPtr<AEBooleanExpr>(new AEExistsPredicate(whole(f, "u"))); },
         "TTTT"},
        {"EXISTS (SELECT * FROM e)",
         [whole](F& f, AETable*) { return AutoPtr<AEBooleanExpr>(new AEExistsPredicate(whole(f, "e"))); },
         "FFFF"},
    };
    for (const TruthCase& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        EXPECT_EQ(c.m_truth, Truth([&](AETable* t) { return c.m_predicate(*this, t); }));
    }
}

// The inner condition reads a column of t, so its rows differ from one outer row to the next. The
// expected letters cover outer values that match, that do not match and that are NULL.
TEST_F(ETPredicateMaterializerTest, CorrelatedSubqueriesRunAgainForEveryOuterRow)
{
    typedef ETPredicateMaterializerTest F;
    const std::vector<TruthCase> cases = {
        {"EXISTS (SELECT * FROM u WHERE u.x = t.b)",
         [](F& f, AETable* t)
         {
             // A NULL b makes u.x = t.b unknown for both rows of u, the inner filter drops them,
             // and EXISTS is false. EXISTS counts rows and so does not become unknown.
             return AutoPtr<AEBooleanExpr>(new AEExistsPredicate(f.SubQuery(
                 "u", [&](AETable* u) { return f.Compare(SE_COMP_EQ, f.Column(u, 0), f.Column(t, 1, true)); },
                 true)));
         },
         "TFFF"},
        // For a NULL a the subquery is empty, so ANY is false rather than unknown.
        {"b < ANY (SELECT x FROM v WHERE v.x > t.a)",
         [](F& f, AETable* t)
         {
             // With a = 1 the subquery keeps 2 and 3, so b = 1 and b = 2 both lie below 3 and
             // hold, while a NULL b is unknown against the rows that remain.
             return f.Quantified(SE_COMP_LT, SE_QUANT_ANY, f.Column(t, 1),
                                 f.SubQuery(
                                     "v",
                                     [&](AETable* v)
                                     { return f.Compare(SE_COMP_GT, f.Column(v, 0), f.Column(t, 0, true)); },
                                     true));
         },
         "TTUF"},
        {"b IN (SELECT x FROM v WHERE v.x > t.b)",
         [](F& f, AETable* t)
         {
             // This case exposes reused rows. For b = 1 the subquery yields 2 and 3, for b = 2
             // just 3, and neither contains b. If the rows of the first outer row were kept for
             // the second, 2 would be found and the letter would be T.
             return f.In(f.Column(t, 1), AutoPtr<AENode>(f.SubQuery(
                                                              "v",
                                                              [&](AETable* v) {
                                                                  return f.Compare(SE_COMP_GT, f.Column(v, 0),
                                                                                   f.Column(t, 1, true));
                                                              },
                                                              true)
                                                             .Detach()));
         },
         "FFFF"},
    };
    for (const TruthCase& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        EXPECT_EQ(c.m_truth, Truth([&](AETable* t) { return c.m_predicate(*this, t); }));
    }
}

// s holds 'ab', 'a_c', 'abc  ' and NULL.
TEST_F(ETPredicateMaterializerTest, LikeMatchesPatternsWithAndWithoutEscapes)
{
    struct Case
    {
        const char* m_pattern;
        const char* m_escape;
        const char* m_truth;
    };
    // In "a_" the underscore stands for exactly one character, so 'ab' matches and 'a_c' does not.
    // Once escaped, it matches just itself: "a!_c" accepts 'a_c' but rejects 'abc  '. Unescaped,
    // "a_c" accepts both, the two trailing blanks being ignored. In "abc " the pattern's blank
    // uses up one of them and the other is ignored.
    const std::vector<Case> cases = {
        {"a%", "", "TTTU"},
        {"a_", "", "TFFU"},
        {"a\\_%", "\\", "FTFU"},
        {"a!_c", "!", "FTFU"},
        {"%c%", "", "FTTU"},
        {"_b", "", "TFFU"},
        {"ab", "", "TFFU"},
        {"%", "", "TTTU"},
        {"abc%", "", "FFTU"},
        // Trailing blanks of the value are ignored once the pattern is used up.
        {"a_c", "", "FTTU"},
        {"abc", "", "FFTU"},
        {"abc ", "", "FFTU"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_pattern) + " ESCAPE " + c.m_escape);
        EXPECT_EQ(c.m_truth, Truth([&](AETable* t) { return Like(Column(t, 2), c.m_pattern, c.m_escape); }));
    }
    // NOT LIKE turns the letters of "%c%" around for the first three rows and leaves the NULL
    // value unknown.
    EXPECT_EQ("TFFU", Truth([&](AETable* t) { return Not(Like(Column(t, 2), "%c%")); }));
}

TEST_F(ETPredicateMaterializerTest, FilterAndProjectionReadTheRowsThatHold)
{
    // SELECT s, a FROM t WHERE a = 1 AND b <> 2: the row with a NULL b is unknown and left out.
    Rows runs = Run(
        [&](AETable* t) {
            return std::vector<SharedPtr<AEValueExpr>>{Column(t, 2), Column(t, 0)};
        },
        [&](AETable* t)
        {
            // Row 0 passes both sides, row 1 fails b <> 2, row 2 is true AND unknown, and row 3 is
            // unknown on both sides. A filter keeps a row only when its condition is true.
            return AutoPtr<AEBooleanExpr>(new AEAnd(Compare(SE_COMP_EQ, Column(t, 0), Number("1")),
                                                    Compare(SE_COMP_NE, Column(t, 1), Number("2"))));
        });
    EXPECT_EQ("ab,1", runs[0]);
    // SELECT a + b, b * 3, -a FROM t.
    runs = Run(
        [&](AETable* t)
        {
            // A NULL operand makes the sum or product NULL, but each item is worked out on its
            // own: in the third row b is NULL while a is 1, so the first two cells are NULL and
            // the last is still -1.
            return std::vector<SharedPtr<AEValueExpr>>{
                SharedPtr<AEValueExpr>(new AEAdd(&m_handler, Column(t, 0), Column(t, 1))),
                SharedPtr<AEValueExpr>(new AEMultiply(&m_handler, Column(t, 1), Number("3"))),
                SharedPtr<AEValueExpr>(new AENegate(Column(t, 0)))};
        });
    EXPECT_EQ("2,3,-1|3,6,-1|NULL,NULL,-1|NULL,NULL,NULL", runs[0]);
}

TEST_F(ETPredicateMaterializerTest, CaseChoosesTheFirstMatchingClause)
{
    // CASE b WHEN 1 THEN 'one' WHEN 2 THEN 'two' ELSE 'other' END, and the searched form without
    // ELSE: CASE WHEN b > 1 THEN s END.
    Rows runs = Run(
        [&](AETable* t)
        {
            AutoPtr<AEValueList> simple(new AEValueList());
            // Clauses are tried in the order they are added. Each holds just the value to compare
            // with; the operand b is given once, to AESimpleCase.
            simple->AddNode(SharedPtr<AEValueExpr>(new AESimpleWhenClause(Number("1"), Text("one"))));
            simple->AddNode(SharedPtr<AEValueExpr>(new AESimpleWhenClause(Number("2"), Text("two"))));
            AutoPtr<AEValueList> searched(new AEValueList());
            // A searched clause carries a complete condition instead of a value, so AESearchedCase
            // is given no operand.
            searched->AddNode(SharedPtr<AEValueExpr>(
                new AESearchedWhenClause(Compare(SE_COMP_GT, Column(t, 1), Number("1")), Column(t, 2))));
            // A NULL b equals neither 1 nor 2, so the simple form falls through to ELSE and gives
            // 'other'. The null pointer passed to the searched form means no ELSE, and rows
            // without a true condition give NULL: b = 1 fails 1 > 1, and a NULL b is unknown.
            return std::vector<SharedPtr<AEValueExpr>>{
                SharedPtr<AEValueExpr>(new AESimpleCase(Column(t, 1), simple, Text("other"), &m_handler)),
                SharedPtr<AEValueExpr>(new AESearchedCase(searched, SharedPtr<AEValueExpr>(), &m_handler))};
        });
    EXPECT_EQ("one,NULL|two,a_c|other,NULL|other,NULL", runs[0]);
}

TEST_F(ETPredicateMaterializerTest, RowValuesAndMalformedPredicatesAreRefused)
{
    ETKorvaMaterializer materializer(&m_store.m_executorContext);
    AutoPtr<AETable> table(Table("t"));
    // The materializer is driven directly here, without a result or a cursor. The table goes first
    // because the predicates below refer to its columns.
    materializer.MaterializeRelationalExpr(table.Get(), nullptr);
    AETable* t = table.Get();

    // Both sides have two values, so the refusal concerns the row shape itself and not sides of
    // unequal length.
    AutoPtr<AEBooleanExpr> rows(new AEComparison(&m_handler, SE_COMP_EQ, List({Column(t, 0), Column(t, 1)}),
                                                 List({Number("1"), Number("2")})));
    EXPECT_EQ("RowConstructorNotSupported",
              ErrorExpect::Run([&] { materializer.MaterializeBooleanExpr(rows.Get()); }).m_key);
    AutoPtr<AEBooleanExpr> inRow(new AEInPredicate(&m_handler, List({Column(t, 0), Column(t, 1)}),
                                                   AutoPtr<AENode>(List({Number("1")}).Detach())));
    EXPECT_EQ("RowConstructorNotSupported",
              ErrorExpect::Run([&] { materializer.MaterializeBooleanExpr(inRow.Get()); }).m_key);
    // The same two-column row draws a different error key from IS NULL than from the comparison
    // and IN, so the keys are checked one by one.
    AutoPtr<AEBooleanExpr> nullRow(new AENullPredicate(List({Column(t, 0), Column(t, 1)})));
    EXPECT_EQ("InvalidAET",
              ErrorExpect::Run([&] { materializer.MaterializeBooleanExpr(nullRow.Get()); }).m_key);
    // The operand is a bare table instead of an AESubQuery, which the SubQuery helper would have
    // put around it.
    AutoPtr<AEBooleanExpr> exists(new AEExistsPredicate(AutoPtr<AERelationalExpr>(Table("u").Detach())));
    EXPECT_EQ("InvalidArgument",
              ErrorExpect::Run([&] { materializer.MaterializeBooleanExpr(exists.Get()); }).m_key);
}

TEST_F(ETPredicateMaterializerTest, InListBecomesAnOrChainUnlessTheStoreTestsIt)
{
    AutoPtr<AETable> table(Table("t"));
    AETable* t = table.Get();
    // One tree serves both blocks, so the only difference between them is the functor factory.
    // Each block has its own materializer and drops its materialized nodes at the closing brace.
    AutoPtr<AEBooleanExpr> in(
        In(Column(t, 1), AutoPtr<AENode>(List({Number("1"), Number("2"), Number("3")}).Detach())));
    {
        ETKorvaMaterializer materializer(&m_store.m_executorContext);
        // The table is materialized before the predicate that reads its column, and leaf keeps the
        // result alive until the end of the block.
        AutoPtr<ETRelationalExpr> leaf(materializer.MaterializeRelationalExpr(t, nullptr));
        AutoPtr<ETBooleanExpr> chain(materializer.MaterializeBooleanExpr(in.Get()));
        // OR(OR(b = 1, b = 2), b = 3).
        ASSERT_EQ(ET_NT_OR, chain->GetNodeType());
        EXPECT_EQ(ET_NT_OR, chain->GetChild(0)->GetNodeType());
        EXPECT_NE(ET_NT_OR, chain->GetChild(1)->GetNodeType());
        // The predicate node remembers what was built for it, and that is the outermost OR, not
        // one of the comparisons below it.
        EXPECT_EQ(chain.Get(), in->GetMaterializedExpr());

        AutoPtr<AEValueList> one(List({Number("4")}));
        AutoPtr<AEValueList> none(new AEValueList());
        // Shared rather than owned by one node, since a chain has to use the same left value in
        // several comparisons.
        SharedPtr<ETValueExpr> left(materializer.MaterializeValueExpr(Column(t, 1).Get()));
        Support::SqlTypeMetadata* type = in->GetMetadata();
        // One value needs no OR and gives the bare comparison; the empty list below gives a null
        // pointer, so a caller has to expect that.
        EXPECT_NE(
            ET_NT_OR,
            ETMaterializerUtils::ChainOrComparisons(&materializer, one.Get(), left, type)->GetNodeType());
        EXPECT_TRUE(ETMaterializerUtils::ChainOrComparisons(&materializer, none.Get(), left, type).IsNull());
    }
    {
        // Declared before the materializer that receives its address, so it is destroyed after it.
        InOnlyFunctorFactory functors;
        ETKorvaMaterializer materializer(&m_store.m_executorContext, &functors);
        AutoPtr<ETRelationalExpr> leaf(materializer.MaterializeRelationalExpr(t, nullptr));
        AutoPtr<ETBooleanExpr> tested(materializer.MaterializeBooleanExpr(in.Get()));
        EXPECT_EQ(ET_NT_IN_VL_PREDICATE, tested->GetNodeType());
        // One request covers the whole list of three values.
        EXPECT_EQ(1, functors.m_inCalls);
    }
}
} // namespace
} // namespace ZEVO_UNITY_ID
