/*
 * Checks how a filter condition is copied into parsed queries so that it restricts the tables they
 * read. The parameterized cases parse a statement, decorate it with a template built by
 * Template(), render the tree and compare the text, then parse that text again and compare the
 * trees. The remaining tests cover statements without a query, templates that hold a query, and
 * refused calls. Ownership of the template runs through them: a successful call consumes it, a
 * refused one leaves it with the caller. The static counter in CountedIdentifier shows which
 * happened, so it is reset before a template is built.
 */
#include "ErrorExpect.h"
#include "ParseTreeCompare.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/PSIdentifierParseNode.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParseTreeDecorator.h"
#include "sqlengine/Parser/PSParseTreeFactory.h"
#include "sqlengine/Parser/PSSql92Generator.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using ParseTreeCompare::Parse;

namespace
{
const korva_wstring EMPTY;

// An identifier that counts its destructions, to show the template is destroyed exactly once.
class CountedIdentifier : public PSIdentifierParseNode
{
public:
    // There is no Clone override here, so copies cloned into the tree by the base class are plain
    // identifiers and do not raise the count.
    explicit CountedIdentifier(const char* in_name) : PSIdentifierParseNode(korva_wstring(in_name)) {}
    ~CountedIdentifier() override { ++s_destroyed; }
    // Shared by the tests of this file, so a test sets it to 0 before it starts counting.
    static int s_destroyed;
};
int CountedIdentifier::s_destroyed = 0;

// "c" = 1 on the column c, qualified by the catalog and schema given; its column node is counted.
PSNonTerminalParseNode* Template(const char* in_catalog = "", const char* in_schema = "")
{
    // The table name stays empty because the decorator fills it in for the table being filtered.
    // Catalog and schema are passed in the order schema, catalog here.
    AutoPtr<PSNonTerminalParseNode> filter = PSParseTreeFactory::BuildBinaryComparisonFilter(
        SE_COMP_EQ, korva_wstring("1"), PS_LITERAL_USINT, korva_wstring("c"), EMPTY, korva_wstring(in_schema),
        korva_wstring(in_catalog));
    // Child 0 of the comparison is its left operand, and child 0 of that is the column reference.
    // Its four parts are catalog, schema, table and column, so index 3 is the column name.
    PSParseNode* reference = filter->GetChild(0)->GetChild(0);
    // The factory's column node is freed by hand, as the counted node takes over its place in the
    // next step.
    delete reference->GetChild(3);
    reference->SetChild(3, new CountedIdentifier("c"));
    // Detach gives the caller a raw pointer that it has to pass on or free.
    return filter.Detach();
}

// Renders the complete statement from its root, in contrast to rendering a fragment of a tree.
std::string Render(PSRootParseNode& in_root)
{
    PSSql92Generator generator(false);
    generator.SetRootNode(&in_root);
    return generator.GenerateSqlStatement().GetAsUTF8();
}

// One row of the table: the statement to parse, the qualifiers put into the template, and the SQL
// expected after decoration. An empty qualifier is an absent part, which the decorator takes from
// the table if the table has one. With catalog "k2" and table s.t, the column becomes
// "k2"."s"."t"."c": the catalog comes from the template, schema and table from the statement.
struct DecorationCase
{
    const char* m_statement;
    const char* m_catalog;
    const char* m_schema;
    const char* m_text;
};

class DecoratedText : public testing::TestWithParam<DecorationCase>
{
};
} // namespace

// Each case is decorated with "c" = 1, rendered, and the text read back gives the decorated tree.
TEST_P(DecoratedText, MatchesAndParsesBack)
{
    auto root = Parse(GetParam().m_statement);
    PSParseTreeDecorator decorator(root.get());
    CountedIdentifier::s_destroyed = 0;
    // The decorator owns the template from here on, so the test keeps no pointer to it.
    decorator.InsertFilterOnAllTables(Template(GetParam().m_catalog, GetParam().m_schema));
    // Counted while the tree is still alive, so this is the template itself and not its copies.
    // The count is 1 for SELECT 1, where no copy is needed, and also for t1, t2, where two copies
    // are made.
    EXPECT_EQ(1, CountedIdentifier::s_destroyed);
    std::string text = Render(*root);
    EXPECT_EQ(GetParam().m_text, text);
    // Reading the text back catches wrong grouping that a text comparison alone would accept, for
    // example an expected string with misplaced parentheses. An empty Diff result means that the
    // trees agree.
    auto back = Parse(text);
    EXPECT_EQ("", ParseTreeCompare::Diff(root->GetRootNode(), back->GetRootNode(),
                                         ParseTreeCompare::Rewrites(), ""));
}

// Each new condition goes in front of what is there already, with AND. For t1 JOIN t2 with WHERE a
// = 2, the t1 filter gives (t1 AND a = 2), then the t2 filter gives (t2 AND (t1 AND a = 2)), so
// the last table comes first in the text. A derived table such as d gets no filter of its own; the
// tables inside its query do.
INSTANTIATE_TEST_SUITE_P(
    QueryBlocks, DecoratedText,
    testing::Values(
        DecorationCase{"SELECT 1", "", "", "SELECT 1"},
        DecorationCase{"SELECT a FROM t", "", "", "SELECT \"a\" FROM \"t\" WHERE \"t\".\"c\" = 1"},
        // A correlation name alone qualifies; the template's catalog and schema stay.
        DecorationCase{"SELECT a FROM t AS x", "k", "s",
                       "SELECT \"a\" FROM \"t\" AS \"x\" WHERE \"k\".\"s\".\"x\".\"c\" = 1"},
        DecorationCase{"SELECT a FROM k.s.t", "", "",
                       "SELECT \"a\" FROM \"k\".\"s\".\"t\" WHERE \"k\".\"s\".\"t\".\"c\" = 1"},
        DecorationCase{"SELECT a FROM s.t", "k2", "",
                       "SELECT \"a\" FROM \"s\".\"t\" WHERE \"k2\".\"s\".\"t\".\"c\" = 1"},
        DecorationCase{
            "SELECT * FROM t1, t2", "", "",
            "SELECT * FROM \"t1\" CROSS JOIN \"t2\" WHERE (\"t2\".\"c\" = 1 AND \"t1\".\"c\" = 1)"},
        DecorationCase{
            "SELECT * FROM t1 JOIN t2 ON t1.x = t2.x WHERE a = 2", "", "",
            "SELECT * FROM \"t1\" INNER JOIN \"t2\" ON \"t1\".\"x\" = \"t2\".\"x\"  WHERE (\"t2\".\"c\" = 1 "
            "AND (\"t1\".\"c\" = 1 AND \"a\" = 2))"},
        DecorationCase{"SELECT * FROM (SELECT a FROM t) AS d", "", "",
                       "SELECT * FROM (SELECT \"a\" FROM \"t\" WHERE \"t\".\"c\" = 1) AS \"d\""},
        DecorationCase{
            "SELECT * FROM (SELECT a FROM t) AS d, u", "", "",
            "SELECT * FROM (SELECT \"a\" FROM \"t\" WHERE \"t\".\"c\" = 1) AS \"d\" CROSS JOIN \"u\" "
            "WHERE \"u\".\"c\" = 1"},
        DecorationCase{
            "SELECT a FROM t WHERE a IN (SELECT b FROM u)", "", "",
            "SELECT \"a\" FROM \"t\" WHERE (\"t\".\"c\" = 1 AND \"a\" IN (SELECT \"b\" FROM \"u\" WHERE "
            "\"u\".\"c\" = 1))"},
        DecorationCase{"SELECT a FROM t UNION SELECT b FROM u", "", "",
                       "(SELECT \"a\" FROM \"t\" WHERE \"t\".\"c\" = 1) UNION (SELECT \"b\" FROM \"u\" WHERE "
                       "\"u\".\"c\" = 1)"}));

// A table on the nullable side of an outer join is filtered in that join's ON condition, which keeps
// the join outer; WHERE would drop the null-extended rows.
INSTANTIATE_TEST_SUITE_P(
    OuterJoins, DecoratedText,
    testing::Values(
        DecorationCase{
            "SELECT * FROM a LEFT JOIN b ON a.x = b.x", "", "",
            "SELECT * FROM \"a\" LEFT OUTER JOIN \"b\" ON (\"b\".\"c\" = 1 AND \"a\".\"x\" = \"b\".\"x\")  "
            "WHERE \"a\".\"c\" = 1"},
        DecorationCase{
            "SELECT * FROM a RIGHT JOIN b ON a.x = b.x", "", "",
            "SELECT * FROM \"a\" RIGHT OUTER JOIN \"b\" ON (\"a\".\"c\" = 1 AND \"a\".\"x\" = \"b\".\"x\")  "
            "WHERE \"b\".\"c\" = 1"},
        DecorationCase{
            "SELECT * FROM a FULL JOIN b ON a.x = b.x", "", "",
            "SELECT * FROM \"a\" FULL OUTER JOIN \"b\" ON (\"b\".\"c\" = 1 AND (\"a\".\"c\" = 1 AND "
            "\"a\".\"x\" = \"b\".\"x\")) "},
        DecorationCase{
            "SELECT * FROM x LEFT JOIN a LEFT JOIN b ON a.y = b.y ON x.y = a.y", "", "",
            "SELECT * FROM \"x\" LEFT OUTER JOIN \"a\" LEFT OUTER JOIN \"b\" ON (\"b\".\"c\" = 1 AND "
            "\"a\".\"y\" = \"b\".\"y\")  ON (\"a\".\"c\" = 1 AND \"x\".\"y\" = \"a\".\"y\")  WHERE "
            "\"x\".\"c\" = 1"},
        DecorationCase{"SELECT * FROM {oj a LEFT OUTER JOIN b ON a.x = b.x} WHERE a.z = 0", "", "",
                       "SELECT * FROM {OJ \"a\" LEFT OUTER JOIN \"b\" ON (\"b\".\"c\" = 1 AND \"a\".\"x\" = "
                       "\"b\".\"x\") } WHERE (\"a\".\"c\" = 1 AND \"a\".\"z\" = 0)"}));

// An UPDATE holds no query block here, so the tree must stay equal to a fresh parse of the same
// text, WHERE clause included.
TEST(ParseTreeDecorator, StatementsWithoutSelectAreLeftAsTheyAre)
{
    const char* statement = "UPDATE t SET a = 1 WHERE b = 2";
    auto root = Parse(statement);
    CountedIdentifier::s_destroyed = 0;
    PSParseTreeDecorator(root.get()).InsertFilterOnAllTables(Template());
    // The template is consumed even though nothing was decorated, so callers need not ask whether
    // a table was found.
    EXPECT_EQ(1, CountedIdentifier::s_destroyed);
    EXPECT_EQ("", ParseTreeCompare::Diff(Parse(statement)->GetRootNode(), root->GetRootNode(),
                                         ParseTreeCompare::Rewrites(), ""));
}

// The query blocks are found before any is decorated, so a template holding a query ends.
TEST(ParseTreeDecorator, ATemplateHoldingAQueryIsNotDecoratedInItsCopies)
{
    // If blocks were looked for while decorating, the copy placed on t would bring in a new query
    // over v, which would get a copy of its own, and so on without end.
    auto source = Parse("SELECT 1 FROM u WHERE c IN (SELECT d FROM v)");
    // In a select statement child 4 is the WHERE clause, and its child 0 is the condition. The
    // clone is needed because the original belongs to source, while the decorator takes over what
    // it is given.
    PSNonTerminalParseNode* condition =
        source->GetRootNode()->GetChild(4)->GetChild(0)->Clone()->GetAsNonTerminalParseNode();
    auto root = Parse("SELECT a FROM t");
    PSParseTreeDecorator(root.get()).InsertFilterOnAllTables(condition);
    // Both column references of the copy are qualified with t, also the d inside the inner query,
    // while v itself gets no filter.
    EXPECT_EQ("SELECT \"a\" FROM \"t\" WHERE \"t\".\"c\" IN (SELECT \"t\".\"d\" FROM \"v\")", Render(*root));
}

// The same template goes through two refused calls and must survive both, which the counter proves
// at the end.
TEST(ParseTreeDecorator, RefusalsLeaveTheTemplateToTheCaller)
{
    CountedIdentifier::s_destroyed = 0;
    PSNonTerminalParseNode* filter = Template();
    auto root = Parse("SELECT a FROM t");
    PSParseTreeDecorator decorator(root.get());
    // Refused for a plain table that is present in the statement, so the refusal does not come
    // from a missing match.
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { decorator.InsertFilterOnOneTable(filter, EMPTY, EMPTY, korva_wstring("t")); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"InsertFilterOnOneTable", "PSParseTreeDecorator"}),
              ErrorExpect::WithoutLine(raised));
    // The refusal must also leave the statement undecorated.
    EXPECT_EQ("SELECT \"a\" FROM \"t\"", Render(*root));

    // A WHERE clause without its condition.
    ParseTreeNodes nodes;
    // One null node fills all the absent places of the tree built below.
    PSParseNode* none = nodes.Add(new PSNullParseNode());
    PSParseNode* table = nodes.Node(
        PS_NT_TABLE_REFERENCE,
        {nodes.Node(PS_NT_TABLE_NAME, {nodes.Node(PS_NT_SCHEMA_NAME, {none, none}), nodes.Leaf("t")}), none,
         none});
    // The parts stand at the positions the parser uses, with WHERE at index 4. That clause is a
    // real node with no children, unlike the null node that marks an absent clause, so the
    // decorator finds a WHERE but no condition to combine with.
    PSParseNode* select =
        nodes.Node(PS_NT_SELECT_STATEMENT, {none, none, nodes.Node(PS_NT_SELECT_LIST, {nodes.Leaf("a")}),
                                            nodes.Node(PS_NT_TABLE_REFERENCE_LIST, {table}),
                                            nodes.Node(PS_NT_WHERE_CLAUSE, {}), none, none});
    nodes.Owner().SetRootNode(select);
    raised = ErrorExpect::Run([&] { PSParseTreeDecorator(&nodes.Owner()).InsertFilterOnAllTables(filter); });
    EXPECT_EQ("InvalidParseTree", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSParseTreeDecorator"}, ErrorExpect::WithoutLine(raised));

    // Still 0 after both refusals, so the template is whole and the test has to free it.
    EXPECT_EQ(0, CountedIdentifier::s_destroyed);
    // Frees the counted node along with the rest of the sub-tree, which takes the count from 0 to
    // 1.
    PSNonTerminalParseNode::DeleteSubTree(filter);
    EXPECT_EQ(1, CountedIdentifier::s_destroyed);

    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([&] { decorator.InsertFilterOnAllTables(nullptr); }).m_key);
    // The constructor itself refuses a null root, so no decorator exists without a tree.
    EXPECT_EQ("InvalidArgument", ErrorExpect::Run([] { PSParseTreeDecorator refused(nullptr); }).m_key);
}
} // namespace ZEVO_UNITY_ID
