/*
 * Checks the visitor that turns a single parse tree node into SQL by passing it to the generator.
 * A node accepts the visitor, which keeps the resulting text until the next successful visit, and
 * GetString() reads it. Expressions, parameters and subqueries are handled this way, while
 * separate clauses and whole statements are refused. A refusal is an exception and leaves the
 * earlier text in place, so the text alone does not tell whether the last visit worked.
 */
#include "ErrorExpect.h"
#include "ParseTreeCompare.h"
#include "ParseTreeNodes.h"

#include "sqlengine/Parser/PSLiteralParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"
#include "sqlengine/Parser/PSParameterParseNode.h"
#include "sqlengine/Parser/PSParseTreeSqlVisitor.h"
#include "sqlengine/Parser/PSScalarFnParseNode.h"
#include "sqlengine/Parser/PSSql92Generator.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
// If the visit raises an error it passes straight through, and no text is returned.
std::string VisitText(PSParseTreeSqlVisitor& in_visitor, PSParseNode* in_node)
{
    in_node->AcceptVisitor(in_visitor);
    return in_visitor.GetString().GetAsUTF8();
}
} // namespace

TEST(ParseTreeSqlVisitor, TextIsNullUntilAVisitAndKeptAfterReading)
{
    PSSql92Generator generator(false);
    PSParseTreeSqlVisitor visitor(&generator);
    // Before the first visit the text is a null string, which is different from an empty one. The
    // difference matters because a visit can produce an empty text, as a defaulted parameter does.
    EXPECT_TRUE(visitor.GetString() == korva_wstring());
    EXPECT_FALSE(visitor.GetString() == korva_wstring(""));
    ParseTreeNodes nodes;
    EXPECT_EQ("\"a\"", VisitText(visitor, nodes.Leaf("a")));
    // Reading does not clear the text, so a second read gives the same result.
    EXPECT_EQ("\"a\"", visitor.GetString().GetAsUTF8());
}

TEST(ParseTreeSqlVisitor, FailedVisitKeepsThePreviousText)
{
    PSSql92Generator generator(false);
    PSParseTreeSqlVisitor visitor(&generator);
    ParseTreeNodes nodes;
    VisitText(visitor, nodes.Leaf("a"));
    // A timestamp literal that holds just a date, used here as a node whose visit fails.
    PSParseNode* timestamp =
        nodes.Add(new PSLiteralParseNode(korva_wstring("'2001-01-01'"), PS_LITERAL_TIMESTAMP));
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { timestamp->AcceptVisitor(visitor); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
    EXPECT_EQ(std::vector<std::string>{"PSParseTreeSqlVisitor"}, ErrorExpect::WithoutLine(raised));
    // Still the text of the leaf visited before, neither cleared nor half replaced.
    EXPECT_EQ("\"a\"", visitor.GetString().GetAsUTF8());
}

TEST(ParseTreeSqlVisitor, ParametersAndAbsentParts)
{
    PSSql92Generator generator(false);
    PSParseTreeSqlVisitor visitor(&generator);
    ParseTreeNodes nodes;
    // The marker is a plain question mark; the parameter's number 3 does not appear in it.
    EXPECT_EQ("?", VisitText(visitor, nodes.Add(new PSParameterParseNode(3, false))));
    // A defaulted procedure argument is an empty place, not a marker of its own.
    EXPECT_EQ("", VisitText(visitor, nodes.Add(new PSParameterParseNode(4, true))));
    PSParseNode* absent = nodes.Add(new PSNullParseNode());
    // An absent part has no text, so visiting one is an error and does not give an empty string.
    // Code that walks the children has to test for null nodes first.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { absent->AcceptVisitor(visitor); });
    EXPECT_EQ("InvalidOperation", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{"VisitNullParseNode", "PSParseTreeSqlVisitor"}),
              ErrorExpect::WithoutLine(raised));
}

TEST(ParseTreeSqlVisitor, ClausesAndStatementsAreNotRoutedThroughIt)
{
    auto root = ParseTreeCompare::Parse("SELECT a FROM t WHERE a = 1 GROUP BY a HAVING a > 1 ORDER BY a");
    // With ORDER BY at the top, child 0 of the statement is the select and child 1 the ORDER BY.
    PSParseNode* select = root->GetRootNode()->GetChild(0);
    PSSql92Generator generator(false);
    PSParseTreeSqlVisitor visitor(&generator);
    // Children 2 to 6 of the select are its list, FROM, WHERE, GROUP BY and HAVING. Together with
    // the statement and its ORDER BY, they must be refused one by one.
    for (PSParseNode* node :
         {root->GetRootNode(), root->GetRootNode()->GetChild(1), select->GetChild(2), select->GetChild(3),
          select->GetChild(4), select->GetChild(5), select->GetChild(6)})
    {
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { node->AcceptVisitor(visitor); });
        EXPECT_EQ("InvalidArgument", raised.m_key) << node->GetLogString().GetAsUTF8();
    }
    // The select itself is accepted and rendered as a subquery, in parentheses. The ORDER BY is
    // missing because it belongs to the parent node.
    EXPECT_EQ("(SELECT \"a\" FROM \"t\" WHERE \"a\" = 1 GROUP BY \"a\" HAVING \"a\" > 1)",
              VisitText(visitor, select));
}

TEST(ParseTreeSqlVisitor, SortedSelectNeedsASelectAndAnOrderBy)
{
    ParseTreeNodes nodes;
    auto root = ParseTreeCompare::Parse("SELECT a FROM t WHERE a IN (SELECT b FROM u ORDER BY b)");
    // Leads from the WHERE clause at child 4 to the IN condition and on to its child 2, the
    // subquery with its ORDER BY.
    PSParseNode* sorted = root->GetRootNode()->GetChild(4)->GetChild(0)->GetChild(2);
    PSSql92Generator generator(false);
    PSParseTreeSqlVisitor visitor(&generator);
    EXPECT_EQ("(SELECT \"b\" FROM \"u\" ORDER BY \"b\")", VisitText(visitor, sorted));
    // Keeps the valid select and puts an identifier where the ORDER BY belongs, so the second
    // child alone causes the refusal.
    PSParseNode* broken = nodes.Node(PS_NT_SORTED_SELECT_STATEMENT, {sorted->GetChild(0), nodes.Leaf("b")});
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { broken->AcceptVisitor(visitor); });
    EXPECT_EQ("InvalidParseTree", raised.m_key);
}

TEST(ParseTreeSqlVisitor, ConvertIsRoutedWhateverItsCase)
{
    ParseTreeNodes nodes;
    PSSql92Generator generator(false);
    PSParseTreeSqlVisitor visitor(&generator);
    // Built by hand as the function's name followed by its parameter list. The target type is a
    // literal of the data type kind, so it is rendered without the quotes that the identifier x
    // gets.
    PSParseNode* fn = nodes.Node(
        PS_NT_FUNC, {nodes.Add(new PSScalarFnParseNode(korva_wstring("convert"))),
                     nodes.Node(PS_NT_PARAMETER_LIST,
                                {nodes.Leaf("x"), nodes.Add(new PSLiteralParseNode(korva_wstring("SQL_CHAR"),
                                                                                   PS_LITERAL_DATATYPE))})});
    // The lower-case name is still recognized and comes out as CONVERT in the full call.
    EXPECT_EQ("CONVERT ( \"x\", SQL_CHAR )", VisitText(visitor, nodes.Node(PS_NT_SCALAR_FN, {fn})));
    // Visited alone, the name node keeps its own spelling, so the upper case above comes from
    // rendering the call and not from the node.
    EXPECT_EQ("convert", VisitText(visitor, fn->GetChild(0)));
}

TEST(ParseTreeSqlVisitor, NullGeneratorIsRefused)
{
    // The constructor refuses, so a visitor cannot exist without a generator to call.
    ErrorExpect::Raised raised = ErrorExpect::Run([] { PSParseTreeSqlVisitor visitor(nullptr); });
    EXPECT_EQ("InvalidArgument", raised.m_key);
}
} // namespace ZEVO_UNITY_ID
