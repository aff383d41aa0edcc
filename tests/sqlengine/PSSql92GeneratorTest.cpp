/*
 * Checks the SQL generators by parsing statements, rendering the trees as text and judging that
 * text or the error raised instead. The corpus tests send each statement through parse, render,
 * parse again and tree comparison, with one shared routine serving both the SQL-92 and the
 * Transact-SQL generator. The layout tests pin the exact text of single statements, and the
 * refusal tests give the SQL-92 generator trees it must reject and compare the error key and
 * parameters. Nodes are handled as raw pointers into trees held by a root or a fixture object, so
 * that owner has to outlive every use of them.
 */
#include "ErrorExpect.h"
#include "ParseTreeCompare.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/PSFlagParseNode.h"
#include "sqlengine/Parser/PSIntervalLiteralParseNode.h"
#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"
#include "sqlengine/Parser/PSSql92Generator.h"
#include "sqlengine/Parser/PSTransactSqlGenerator.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;
using ParseTreeCompare::Parse;

namespace
{
// The generator writes queries and procedure calls only: a statement that defines or changes
// tables, views, indexes, rights, rows or the session's defaults is refused. Its first word says so.
bool ChangesSomething(const std::string& in_statement)
{
    // Collects the leading run of letters in upper case, so "drop table t" gives "DROP". Text that
    // opens with another character, such as "{call p}" or "(SELECT a FROM t)", gives an empty word
    // and counts as changing nothing.
    std::string word;
    for (const char c : in_statement)
    {
        // The cast matters because isalpha and toupper are undefined for negative values, which a
        // plain char can hold for a UTF-8 byte.
        if (!std::isalpha(static_cast<unsigned char>(c)))
        {
            break;
        }
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The whole word has to match, not a prefix. VALUES is absent on purpose of the check: it
    // fails with another key and is looked up in REFUSED instead.
    for (const char* changing :
         {"ALTER", "CREATE", "DELETE", "DROP", "GRANT", "INSERT", "REVOKE", "SET", "UPDATE"})
    {
        if (word == changing)
        {
            return true;
        }
    }
    return false;
}

// Corpus statements that are no query, set operation or procedure call, and why they are refused.
const std::map<std::string, std::string> REFUSED = {
    {"VALUES 1, 2", "InvalidOperation"},
    {"VALUES (1, DEFAULT)", "InvalidOperation"},
    {"SELECT a FROM t WHERE --(*vendor(Microsoft),product(ODBC) pred a, b, AND*)--", "InvalidArgument"}};

// Functions whose Transact-SQL form is no ODBC SQL, so that text cannot be read back.
bool HasTransactOnlyForm(PSParseNode* in_node)
{
    // The name node alone decides. It sits beside its argument list under the function node, so
    // returning false here ends only this branch; the caller's loop still goes on to the arguments
    // and finds a CAST nested inside, say, UCASE.
    if (PS_DT_SCALARFN == in_node->GetDataType())
    {
        korva_wstring name = in_node->ToString();
        // The node keeps the spelling of the statement, so "cast" and "CAST" are brought to one
        // case before the comparison.
        name.ToUpper();
        return (name == korva_wstring("CONVERT")) || (name == korva_wstring("CAST")) ||
               (name == korva_wstring("CURRENT_TIMESTAMP"));
    }
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        if (HasTransactOnlyForm(in_node->GetChild(i)))
        {
            return true;
        }
    }
    return false;
}

// Turns the library's string into a std::string, which gtest can compare and print.
std::string Text(const korva_wstring& in_text)
{
    return in_text.GetAsUTF8();
}

// Renders every corpus statement with the generator, parses the text back and compares the trees;
// returns how many statements made the round trip, and counts the refused ones.
int RoundTripCorpus(PSSql92Generator& in_generator, const ParseTreeCompare::Rewrites& in_rewrites,
                    bool in_skipTransactOnly, int& out_refusals)
{
    // Reset here, so the count covers this call alone whatever the caller's variable held.
    out_refusals = 0;
    const std::string dir = ZEVO_TEST_DATA_DIR;
    std::vector<std::string> statements = ParseTreeCompare::ReadStatements(dir + "/ParserCorpus.sql");
    // The parser's corpus comes first and the generators' own statements are appended, so both
    // sets go through the same checks below.
    for (const std::string& extra : ParseTreeCompare::ReadStatements(dir + "/GeneratorCorpus.sql"))
    {
        statements.push_back(extra);
    }
    int roundTrips = 0;
    for (const std::string& statement : statements)
    {
        // Names the statement in every failure reported during this pass of the loop, including
        // those from the comparisons further down.
        SCOPED_TRACE(statement);
        // Owns the tree that top points into, so it has to stay in scope until the comparison at
        // the end of the pass.
        auto original = Parse(statement);
        PSParseNode* top = original->GetRootNode();
        korva_wstring text;
        // The error is captured rather than tested at once, because whether it is expected depends
        // on the statement. The branches below sort that out, and text is meaningful only when
        // nothing was raised.
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { text = in_generator.GenerateSqlStatement(top); });
        // Has to come before the general test of m_raised, which would report these expected
        // refusals as failures.
        if (ChangesSomething(statement))
        {
            EXPECT_EQ("FeatureNotSupported", raised.m_key);
            // The fragment entry point must refuse the same tree with the same key, so it offers
            // no way round the check on whole statements.
            EXPECT_EQ("FeatureNotSupported",
                      ErrorExpect::Run([&] { in_generator.GenerateSqlFragment(top); }).m_key);
            ++out_refusals;
            continue;
        }
        // The lookup uses the full text of the statement, so a changed blank or letter in the
        // corpus line must be repeated in REFUSED. These statements add to neither the round trips
        // nor out_refusals.
        auto refused = REFUSED.find(statement);
        if (REFUSED.end() != refused)
        {
            EXPECT_EQ(refused->second, raised.m_key);
            continue;
        }
        // An unexpected error fails the test but not the loop, so one run reports every statement
        // that goes wrong.
        if (raised.m_raised)
        {
            ADD_FAILURE() << raised.m_key;
            continue;
        }
        // Tested only after rendering, so a CAST or CONVERT must still render without an error;
        // just reading the text back is skipped, and the statement is not counted as a round trip.
        if (in_skipTransactOnly && HasTransactOnlyForm(top))
        {
            continue;
        }
        SCOPED_TRACE(Text(text));
        // Declared outside the lambda so that the second tree outlives the guarded call and can be
        // compared and rendered again.
        std::unique_ptr<PSRootParseNode> back;
        ErrorExpect::Raised reparse = ErrorExpect::Run([&] { back = Parse(Text(text)); });
        if (reparse.m_raised)
        {
            ADD_FAILURE() << "the text does not parse: " << reparse.m_key;
            continue;
        }
        // Diff describes the first argument's differences from the second as text, so an empty
        // string means equal trees. The rewrites name the changes of form that are to be accepted.
        EXPECT_EQ("", ParseTreeCompare::Diff(top, back->GetRootNode(), in_rewrites, ""));
        // Rendering is stable: the tree read back renders to the same text (Transact-SQL reads its
        // concatenations back as additions, which are parenthesised).
        if (!in_rewrites.m_concatAsPlus)
        {
            // The same generator object renders the second tree, so this also shows that nothing
            // left over from the first rendering alters the next one.
            EXPECT_EQ(Text(text), Text(in_generator.GenerateSqlStatement(back->GetRootNode())));
        }
        // Counts statements that were read back and compared. A difference found by Diff is a
        // non-fatal failure, so such a statement is counted too; the count shows coverage, not
        // success.
        ++roundTrips;
    }
    return roundTrips;
}

// Renders through the other route, where the root is set first and GenerateSqlStatement is called
// without an argument. The local root keeps the tree alive until the text has been copied out.
std::string Render(const std::string& in_statement)
{
    auto root = Parse(in_statement);
    PSSql92Generator generator(false);
    generator.SetRootNode(root.get());
    return Text(generator.GenerateSqlStatement());
}

// A statement and the exact text expected for it, blanks included.
struct LayoutCase
{
    const char* m_statement;
    const char* m_text;
};

// Serves both the Statements and the Expressions lists, which are kept apart only by their prefix
// in the test names.
class Sql92Layout : public testing::TestWithParam<LayoutCase>
{
};
} // namespace

// Every query of the parser's corpus and of the generators' own corpus parses back, once written,
// to the tree it was written from; DDL and DML are refused.
TEST(Sql92GeneratorCorpus, EveryStatementParsesBackToAnEqualTree)
{
    PSSql92Generator generator(false);
    int refusals = 0;
    // The lower bounds keep the test from passing on nothing: with a missing or nearly empty
    // corpus the loop would find no differences and report no failure. Adding statements leaves
    // them valid, while removing many may not.
    EXPECT_GE(RoundTripCorpus(generator, ParseTreeCompare::Rewrites(), false, refusals), 50);
    EXPECT_GE(refusals, 20);
}

// Differs from the SQL-92 run in two ways: concatenations may come back as additions, and
// statements using CONVERT, CAST or CURRENT_TIMESTAMP are rendered but not read back.
TEST(TransactSqlGeneratorCorpus, EveryStatementParsesBackToAnEqualTree)
{
    PSTransactSqlGenerator generator;
    ParseTreeCompare::Rewrites rewrites;
    // Accepts + where the first tree has ||. It also turns off the check that a second rendering
    // gives the same text, since the additions read back gain parentheses.
    rewrites.m_concatAsPlus = true;
    int refusals = 0;
    EXPECT_GE(RoundTripCorpus(generator, rewrites, true, refusals), 50);
    EXPECT_GE(refusals, 20);
}

TEST_P(Sql92Layout, WritesTheExactText)
{
    EXPECT_EQ(GetParam().m_text, Render(GetParam().m_statement));
}

// Blanks inside the expected text count, such as the one in COUNT(* ) and the one after a join
// condition. Several cases show a normal form rather than the input's spelling: LIMIT 10 is
// written as TOP 10, a plain comma list of tables as CROSS JOIN, and LEFT JOIN as LEFT OUTER JOIN.
INSTANTIATE_TEST_SUITE_P(
    Statements, Sql92Layout,
    testing::Values(
        LayoutCase{"SELECT a FROM t", "SELECT \"a\" FROM \"t\""}, LayoutCase{"SELECT 1", "SELECT 1"},
        LayoutCase{"SELECT DISTINCT TOP 5 a FROM t", "SELECT DISTINCT TOP 5 \"a\" FROM \"t\""},
        LayoutCase{"SELECT a FROM t ORDER BY a DESC LIMIT 10",
                   "SELECT TOP 10 \"a\" FROM \"t\" ORDER BY \"a\" DESC"},
        LayoutCase{"SELECT a FROM s, t, u", "SELECT \"a\" FROM \"s\" CROSS JOIN \"t\" CROSS JOIN \"u\""},
        LayoutCase{"SELECT c..t.x, t.*, * FROM c..t",
                   "SELECT \"c\"..\"t\".\"x\", \"t\".*, * FROM \"c\"..\"t\""},
        LayoutCase{"SELECT a FROM t WHERE a = 1 GROUP BY a HAVING COUNT(*) > 1",
                   "SELECT \"a\" FROM \"t\" WHERE \"a\" = 1 GROUP BY \"a\" HAVING COUNT(* ) > 1"},
        LayoutCase{"SELECT a FROM t UNION SELECT b FROM u",
                   "(SELECT \"a\" FROM \"t\") UNION (SELECT \"b\" FROM \"u\")"},
        LayoutCase{"SELECT a FROM t EXCEPT ALL SELECT b FROM u",
                   "(SELECT \"a\" FROM \"t\") EXCEPT ALL (SELECT \"b\" FROM \"u\")"},
        LayoutCase{"(SELECT a FROM t) ORDER BY a", "SELECT \"a\" FROM \"t\" ORDER BY \"a\""},
        LayoutCase{"SELECT * FROM (SELECT a FROM t) AS x (c)",
                   "SELECT * FROM (SELECT \"a\" FROM \"t\") AS \"x\"(\"c\")"},
        LayoutCase{"SELECT * FROM a LEFT JOIN b ON a.x = b.x",
                   "SELECT * FROM \"a\" LEFT OUTER JOIN \"b\" ON \"a\".\"x\" = \"b\".\"x\" "},
        LayoutCase{"SELECT * FROM {oj a RIGHT OUTER JOIN b ON a.x = b.x}",
                   "SELECT * FROM {OJ \"a\" RIGHT OUTER JOIN \"b\" ON \"a\".\"x\" = \"b\".\"x\" }"},
        // The escape stands only in a comma list.
        LayoutCase{"SELECT * FROM {oj a FULL JOIN b ON a.x = b.x}, c",
                   "SELECT * FROM {OJ \"a\" FULL OUTER JOIN \"b\" ON \"a\".\"x\" = \"b\".\"x\" }, \"c\""},
        LayoutCase{"SELECT * FROM a CROSS JOIN b", "SELECT * FROM \"a\" CROSS JOIN \"b\""},
        LayoutCase{"{? = call s.p(?)}", "{? =  CALL \"s\".\"p\" (?) }"},
        LayoutCase{"{call p}", "{CALL \"p\" }"}, LayoutCase{"{call p()}", "{CALL \"p\" () }"},
        // A defaulted argument stays an empty place.
        LayoutCase{"{call c..p(1, , ?)}", "{CALL \"c\"..\"p\" (1, , ?) }"}));

// Nested arithmetic and logic get parentheses that show the tree: 1 + 2 * 3 becomes (1 + (2 * 3)),
// while a lone comparison stays bare. Escapes such as {fn ...} and {d ...} are replaced by plain
// forms. In intervals the sign moves inside the quotes, and a leading precision left out of the
// statement is written as 9, so '1' YEAR ends as YEAR(9).
INSTANTIATE_TEST_SUITE_P(
    Expressions, Sql92Layout,
    testing::Values(
        LayoutCase{"SELECT a FROM t WHERE (a, b) <> (1, 2) AND (a) = 1",
                   "SELECT \"a\" FROM \"t\" WHERE ((\"a\", \"b\") <> (1, 2) AND \"a\" = 1)"},
        LayoutCase{"SELECT 1 + 2 * 3, 'a' || 'b' || 'c', a / b - c",
                   "SELECT (1 + (2 * 3)), 'a' || 'b' || 'c', "
                   "((\"a\" / \"b\") - \"c\")"},
        // A concatenation is parenthesised only where it would read back otherwise.
        LayoutCase{"SELECT a || b + c, (a || b) * c, a - (b || c), a || (b || c)",
                   "SELECT (\"a\" || \"b\" + \"c\"), ((\"a\" || \"b\") * \"c\"), (\"a\" - (\"b\" || \"c\")), "
                   "\"a\" || (\"b\" || \"c\")"},
        LayoutCase{"SELECT a FROM t WHERE a = 1 AND b = 2 OR c = 3",
                   "SELECT \"a\" FROM \"t\" WHERE ((\"a\" = 1 AND \"b\" = 2) OR \"c\" = 3)"},
        LayoutCase{"SELECT a FROM t WHERE NOT (a = 1 AND b = 2)",
                   "SELECT \"a\" FROM \"t\" WHERE NOT (\"a\" = 1 AND \"b\" = 2)"},
        // A sign never meets another sign ("--" opens a comment) nor a bare concatenation.
        LayoutCase{"SELECT -a, -(-a), -(a || b), -(a + b), - - 5",
                   "SELECT -\"a\", -(-\"a\"), -(\"a\" || \"b\"), "
                   "-(\"a\" + \"b\"), 5"},
        LayoutCase{"SELECT a FROM t WHERE a IS NULL AND b IS NOT NULL",
                   "SELECT \"a\" FROM \"t\" WHERE (\"a\" IS NULL AND \"b\" IS NOT NULL)"},
        LayoutCase{"SELECT a FROM t WHERE a LIKE 'x%' OR a NOT LIKE 'x!%' ESCAPE '!'",
                   "SELECT \"a\" FROM \"t\" WHERE (\"a\" LIKE 'x%' OR \"a\" NOT LIKE 'x!%' ESCAPE '!')"},
        LayoutCase{
            "SELECT a FROM t WHERE a IN (1, 2) OR a NOT IN (SELECT b FROM u)",
            "SELECT \"a\" FROM \"t\" WHERE (\"a\" IN (1, 2) OR \"a\" NOT IN (SELECT \"b\" FROM \"u\"))"},
        LayoutCase{"SELECT a FROM t WHERE a NOT BETWEEN 1 AND 2",
                   "SELECT \"a\" FROM \"t\" WHERE \"a\" NOT BETWEEN 1 AND 2"},
        LayoutCase{"SELECT a FROM t WHERE a <> ALL (SELECT b FROM u)",
                   "SELECT \"a\" FROM \"t\" WHERE \"a\" <> ALL (SELECT \"b\" FROM \"u\")"},
        LayoutCase{"SELECT a FROM t WHERE a = ANY (SELECT c FROM u ORDER BY c)",
                   "SELECT \"a\" FROM \"t\" WHERE \"a\" = ANY (SELECT \"c\" FROM \"u\" ORDER BY \"c\")"},
        LayoutCase{"SELECT a FROM t WHERE EXISTS (SELECT * FROM u)",
                   "SELECT \"a\" FROM \"t\" WHERE EXISTS (SELECT * FROM \"u\")"},
        LayoutCase{"SELECT CASE WHEN a > 1 THEN 'z' END, CASE a WHEN 1 THEN 'x' WHEN 2 THEN 'y' ELSE 'w' END",
                   "SELECT CASE WHEN \"a\" > 1 THEN 'z' END, CASE \"a\" WHEN 1 THEN 'x' WHEN 2 THEN 'y' ELSE "
                   "'w' END"},
        LayoutCase{"SELECT NULLIF(a, b), COALESCE(a, b, c)",
                   "SELECT NULLIF(\"a\", \"b\"), COALESCE(\"a\", \"b\", \"c\")"},
        LayoutCase{"SELECT COUNT(*), COUNT(DISTINCT a), AVG(ALL a), STDDEV_POP(a), VAR(a)",
                   "SELECT COUNT(* ), COUNT(DISTINCT \"a\"), AVG(ALL \"a\"), STDDEV_POP(\"a\"), VAR(\"a\")"},
        LayoutCase{"SELECT {fn UCASE(a)}, USER(), now(), CONVERT(a, SQL_VARCHAR)",
                   "SELECT UCASE(\"a\"), USER(), now(), CONVERT ( \"a\", SQL_VARCHAR )"},
        LayoutCase{
            "SELECT CAST(a AS SQL_INTEGER), CAST(a AS INTEGER), {fn TIMESTAMPADD(SQL_TSI_DAY, 1, d)}",
            "SELECT CAST(\"a\" AS SQL_INTEGER), CAST(\"a\" AS INTEGER), TIMESTAMPADD(SQL_TSI_DAY, 1, \"d\")"},
        LayoutCase{"SELECT CAST(a AS DECIMAL(10,2)), CAST(a AS NUMERIC (4))",
                   "SELECT CAST(\"a\" AS DECIMAL(10, 2)), CAST(\"a\" AS NUMERIC(4))"},
        // A function name from a delimited identifier stays quoted.
        LayoutCase{"SELECT \"x(1) FROM s --\"(a)", "SELECT \"x(1) FROM s --\"(\"a\")"},
        LayoutCase{"SELECT \"a\"\"b\", 'it''s', '', 1.5E3, NULL, ?",
                   "SELECT \"a\"\"b\", 'it''s', '', 1.5E3, NULL, ?"},
        LayoutCase{"SELECT {d '2001-01-31'}, {t '10:00:00'}, {ts '2001-01-31 10:00:00'}, DATE 'x''y'",
                   "SELECT DATE '2001-01-31', TIME '10:00:00', TIMESTAMP '2001-01-31 10:00:00', DATE 'x''y'"},
        LayoutCase{
            "SELECT INTERVAL '1-6' YEAR (2) TO MONTH, INTERVAL - '5' DAY (3), INTERVAL '12.5' SECOND (2, 3)",
            "SELECT INTERVAL '1-6' YEAR(2) TO MONTH, INTERVAL '-5' DAY(3), INTERVAL '12.5' SECOND(2, 3)"},
        LayoutCase{"SELECT INTERVAL '3 4:05:06' DAY TO SECOND (4), INTERVAL '1' YEAR",
                   "SELECT INTERVAL '3 4:05:06' DAY(9) TO SECOND(4), INTERVAL '1' YEAR(9)"}));

namespace
{
// Hand-made nodes and parsed trees that live as long as one case.
class Trees : public ParseTreeNodes
{
public:
    // Parses a statement and returns its top node while keeping the root, so a case can use the
    // pointer without owning anything. Later calls leave earlier pointers valid: growing the
    // vector moves the owning pointers, not the trees.
    PSParseNode* Parsed(const std::string& in_statement)
    {
        m_roots.push_back(Parse(in_statement));
        return m_roots.back()->GetRootNode();
    }

private:
    std::vector<std::unique_ptr<PSRootParseNode>> m_roots;
};

// One call the generator must reject. The call is a function taking the generator and the node
// store, so a case can build whatever malformed tree it needs.
struct RefusalCase
{
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters and digits.
    const char* m_name;
    std::function<void(PSSql92Generator&, Trees&)> m_call;
    const char* m_key;
    // Expected parameters without the trailing line. An empty list means that they are not
    // compared, as for DmlStatement, where the key alone is checked.
    std::vector<std::string> m_params;
};

class Sql92Refusals : public testing::TestWithParam<RefusalCase>
{
};

// The parameters of errors that name just the class before the line; cases that also name the
// method spell out their own list.
const std::vector<std::string> SQL92_LINE = {"PSSql92Generator"};

// Gives hand-made nodes the type that the generator's methods for single node kinds take.
PSNonTerminalParseNode* AsNT(PSParseNode* in_node)
{
    return in_node->GetAsNonTerminalParseNode();
}
} // namespace

// Each case gets a new generator and node store, so no root or state carries over; NoRoot relies
// on this, as it needs a generator on which SetRootNode was not called.
TEST_P(Sql92Refusals, RaisesTheKeyWithItsParameters)
{
    PSSql92Generator generator(false);
    Trees nodes;
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { GetParam().m_call(generator, nodes); });
    EXPECT_EQ(GetParam().m_key, raised.m_key);
    // The line is checked only for being present at the end and is left out of the comparison, so
    // edits that shift the generator's source do not break the cases.
    if (!GetParam().m_params.empty())
    {
        EXPECT_EQ(GetParam().m_params, ErrorExpect::WithoutLine(raised));
        EXPECT_TRUE(ErrorExpect::EndsWithLine(raised));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sql92Refusals,
    testing::Values(
        RefusalCase{"DmlStatement",
                    [](PSSql92Generator& g, Trees& n) { g.GenerateSqlStatement(n.Parsed("DELETE FROM t")); },
                    "FeatureNotSupported",
                    {}},
        RefusalCase{"DdlFragment",
                    [](PSSql92Generator& g, Trees& n) { g.GenerateSqlFragment(n.Parsed("DROP TABLE t")); },
                    "FeatureNotSupported",
                    {}},
        RefusalCase{"ValuesStatement",
                    [](PSSql92Generator& g, Trees& n) { g.GenerateSqlStatement(n.Parsed("VALUES 1")); },
                    "InvalidOperation",
                    {"GenerateSqlStatement", "PSSql92Generator"}},
        RefusalCase{"SortedSelectAsStatement",
                    [](PSSql92Generator& g, Trees& n)
                    {
                        PSParseNode* top =
                            n.Parsed("SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b)");
                        // Walks to the subquery: child 4 of the select holds the search condition,
                        // its child 0 is the IN predicate, and child 2 of that is the sorted
                        // select. A change in the order of the tree's children breaks this path.
                        PSParseNode* sorted = top->GetChild(4)->GetChild(0)->GetChild(2);
                        g.GenerateSqlStatement(sorted);
                    },
                    "InvalidOperation",
                    {"GenerateSqlStatement", "PSSql92Generator"}},
        RefusalCase{"OrderedSetOperation",
                    [](PSSql92Generator& g, Trees& n)
                    { g.GenerateSqlStatement(n.Parsed("SELECT a FROM t UNION SELECT b FROM u ORDER BY 1")); },
                    "InvalidArgument", SQL92_LINE},
        RefusalCase{"NullNode", [](PSSql92Generator& g, Trees&) { g.GenerateSqlFragment(nullptr); },
                    "InvalidArgument", SQL92_LINE},
        RefusalCase{"NoRoot", [](PSSql92Generator& g, Trees&) { g.GenerateSqlStatement(); },
                    "InvalidArgument", SQL92_LINE},
        RefusalCase{"IdentifierStatement",
                    [](PSSql92Generator& g, Trees& n) { g.GenerateSqlStatement(n.Leaf("a")); },
                    "InvalidOperation",
                    {}},
        RefusalCase{"WrongKind",
                    [](PSSql92Generator& g, Trees& n) {
                        // The node has the two operands an AND would have, so only its kind can
                        // cause the refusal.
                        g.GenerateAnd(AsNT(n.Node(PS_NT_OR, {n.Leaf("a"), n.Leaf("b")})));
                    },
                    "InvalidArgument", SQL92_LINE},
        RefusalCase{"BetweenRangeNotAnd",
                    [](PSSql92Generator& g, Trees& n)
                    {
                        // The outer node is a proper BETWEEN with operand, flag and range, but the
                        // range is an OR of its two bounds where an AND belongs. The fault lies
                        // below the argument, hence InvalidParseTree and not the InvalidArgument
                        // of WrongKind.
                        PSParseNode* flag = n.Add(new PSFlagParseNode(PS_NT_IS_OR_IS_NOT, PS_FLAG_IS));
                        g.GenerateBetweenPredicate(
                            AsNT(n.Node(PS_NT_BETWEEN,
                                        {n.Leaf("a"), flag, n.Node(PS_NT_OR, {n.Leaf("b"), n.Leaf("c")})})));
                    },
                    "InvalidParseTree", SQL92_LINE},
        RefusalCase{"CaseWithoutClauses",
                    [](PSSql92Generator& g, Trees& n)
                    {
                        // The CASE node itself has the right kind and two children; what is
                        // refused is the empty list of WHEN clauses, which would leave nothing
                        // between CASE and END.
                        g.GenerateSearchedCase(
                            AsNT(n.Node(PS_NT_SEARCHED_CASE, {n.Node(PS_NT_SEARCHED_WHEN_CLAUSE_LIST, {}),
                                                              n.Add(new PSNullParseNode())})));
                    },
                    "InvalidArgument", SQL92_LINE},
        RefusalCase{"ConvertWithThreeArguments",
                    [](PSSql92Generator& g, Trees& n)
                    {
                        // Builds the nesting of a scalar function call: the outer node holds a
                        // function node, which holds the name and the argument list. Three
                        // arguments are one more than in CONVERT(a, SQL_VARCHAR), which the layout
                        // cases render.
                        PSParseNode* fn =
                            n.Node(PS_NT_FUNC,
                                   {n.Add(new PSScalarFnParseNode(korva_wstring("CONVERT"))),
                                    n.Node(PS_NT_PARAMETER_LIST, {n.Leaf("a"), n.Leaf("b"), n.Leaf("c")})});
                        g.GenerateConvertScalarFn(AsNT(n.Node(PS_NT_SCALAR_FN, {fn})));
                    },
                    "InvalidParseTree", SQL92_LINE},
        RefusalCase{"CharacterLiteralWithoutQuotes",
                    [](PSSql92Generator& g, Trees& n) {
                        // The quotes are part of a character literal's text, so a bare abc is
                        // refused rather than quoted by the generator.
                        g.GenerateCharacterLiteral(
                            n.Add(new PSLiteralParseNode(korva_wstring("abc"), PS_LITERAL_CHARSTR)));
                    },
                    "InvalidArgument", SQL92_LINE},
        RefusalCase{"IntervalOfAnotherType",
                    [](PSSql92Generator& g, Trees& n)
                    {
                        // The node's class is that of an interval but its literal type is decimal,
                        // so the refusal has to come from the type and not from the class.
                        g.GenerateIntervalLiteral(n.Add(
                            new PSIntervalLiteralParseNode(PS_LITERAL_DECIMAL, korva_wstring("1"), 2, 6)));
                    },
                    "InvalidOperation",
                    {"GenerateIntervalLiteral", "PSSql92Generator"}},
        RefusalCase{"SortSpecificationWithThreeChildren",
                    [](PSSql92Generator& g, Trees& n)
                    {
                        g.GenerateSortSpecification(
                            AsNT(n.Node(PS_NT_SORT_SPECIFICATION, {n.Leaf("a"), n.Leaf("b"), n.Leaf("c")})));
                    },
                    "InvalidParseTree", SQL92_LINE},
        RefusalCase{
            "ColumnReferenceWithAnotherFlag",
            [](PSSql92Generator& g, Trees& n)
            {
                // One null node fills the first three places, and the fourth holds a flag where a
                // column name would stand. Its value is PS_FLAG_ALL, which the generator does not
                // accept there.
                PSParseNode* none = n.Add(new PSNullParseNode());
                PSParseNode* flag = n.Add(new PSFlagParseNode(PS_NT_COLUMN_NAME, PS_FLAG_ALL));
                g.GenerateColumnReference(AsNT(n.Node(PS_NT_COLUMN_REFERENCE, {none, none, none, flag})));
            },
            "InvalidArgument", SQL92_LINE}),
    [](const testing::TestParamInfo<RefusalCase>& in_info) { return std::string(in_info.param.m_name); });

// A sorted select is parenthesised through the visitor and bare as a fragment.
TEST(Sql92Generator, SortedSelectFragmentHasNoParentheses)
{
    auto root = Parse("SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b)");
    // The same path as in the SortedSelectAsStatement case: this node is refused as a statement
    // but accepted as a fragment.
    PSParseNode* sorted = root->GetRootNode()->GetChild(4)->GetChild(0)->GetChild(2);
    PSSql92Generator generator(false);
    EXPECT_EQ("SELECT \"b\" FROM \"u\" ORDER BY \"b\"", Text(generator.GenerateSqlFragment(sorted)));
    // Rendering the parent IN predicate reaches the same select from above, and there the
    // parentheses are needed to set the subquery off.
    EXPECT_EQ("\"a\" IN (SELECT \"b\" FROM \"u\" ORDER BY \"b\")",
              Text(generator.GenerateSqlFragment(root->GetRootNode()->GetChild(4)->GetChild(0))));
}
} // namespace ZEVO_UNITY_ID
