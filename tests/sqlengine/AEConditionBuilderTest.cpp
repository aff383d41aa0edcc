// The condition, predicate and CASE builders on their own: the parse-tree shapes they refuse (which
// the parser never makes, so no SQL case reaches them), and operands built twice as separate nodes
// with each marker still one parameter.
#include "AEBuilderDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AEParameter.h"
#include "sqlengine/AEBuilder/AEQueryScope.h"
#include "sqlengine/AEBuilder/Boolean/AEBetweenPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEBooleanExprBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEInPredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AELikePredicateBuilder.h"
#include "sqlengine/AEBuilder/Boolean/AEWhereSearchCondBuilder.h"
#include "sqlengine/AEBuilder/Relational/AETableRefListBuilder.h"
#include "sqlengine/AEBuilder/Value/AECaseExprBuilder.h"
#include "sqlengine/Parser/PSNonTerminalParseNode.h"
#include "sqlengine/Parser/PSNullParseNode.h"

#include <gtest/gtest.h>

#include <functional>

namespace ZEVO_UNITY_ID
{
using namespace AEBuilderDoubles;

namespace
{
// Joined with a builder's name it gives the source path a fault reports, for example
// AEBuilder/Boolean/AEInPredicateBuilder.
const std::string CONDITION_BUILDERS = "AEBuilder/Boolean/";

// SELECT <select list> FROM t WHERE <condition>, with t registered in a scope.
class AEConditionBuilderTest : public ::testing::Test
{
protected:
    // Returns the SELECT node, whose child 2 is the select list, 3 the FROM clause and 4 the WHERE
    // clause. Each call replaces the scope and the tree, so nodes from an earlier call must not be
    // used afterwards.
    PSParseNode* Parse(const std::string& in_selectList, const std::string& in_condition)
    {
        // The context comes first because Parameters() reads the markers from the engine's current
        // context.
        m_bed.m_engine.StartContext();
        m_scope.reset(new AEQueryScope(&m_bed.m_engine));
        m_tree.reset(PSParser::Parse(
            &m_bed.m_chain.m_connection,
            korva_wstring("SELECT " + in_selectList + " FROM t WHERE " + in_condition), true));
        PSParseNode* select = m_tree->GetRootNode();
        // The FROM clause is built before any condition so that names such as a can be resolved
        // against t. The result is kept in m_from because the columns built later refer to that
        // relation.
        m_from = AETableRefListBuilder(m_scope.get()).Build(select->GetChild(3));
        m_scope->SetCurrentClause(AE_QS_WHERE);
        return select;
    }

    // The WHERE clause node of SELECT a FROM t WHERE <condition>.
    PSParseNode* Where(const std::string& in_condition) { return Parse("a", in_condition)->GetChild(4); }

    // The expression of the first select item of SELECT <expression> FROM t WHERE 1 = 1.
    PSParseNode* Item(const std::string& in_expression)
    {
        // The path goes from the select list to its first item and on to that item's expression.
        // The fixed condition 1 = 1 holds no marker, so the parameters counted in a test come from
        // the expression alone.
        PSParseNode* expression = Parse(in_expression, "1 = 1")->GetChild(2)->GetChild(0)->GetChild(0);
        // Parse leaves the scope in the WHERE clause; a select item has to be built under the
        // select list instead.
        m_scope->SetCurrentClause(AE_QS_SELECT_LIST);
        return expression;
    }

    // Runs the call with in_parent's child in_index replaced by in_child and puts the child back.
    ErrorExpect::Raised WithChild(PSParseNode* in_parent, korva_uint32 in_index, PSParseNode* in_child,
                                  const std::function<void()>& in_call)
    {
        // The original is remembered because the tree no longer refers to it during the call.
        PSParseNode* original = in_parent->GetChild(in_index);
        in_parent->SetChild(in_index, in_child);
        // Run hands back what was raised instead of letting it pass through, so the line that
        // restores the child is reached after a fault too.
        ErrorExpect::Raised raised = ErrorExpect::Run(in_call);
        in_parent->SetChild(in_index, original);
        return raised;
    }

    // Key and source file of an internal fault (the source line changes with every edit).
    static std::vector<std::string> Fault(const ErrorExpect::Raised& in_raised)
    {
        // The key goes in front of the remaining parameters, and the file comes last. A wrong node
        // kind, for instance, gives InvalidOperation, VisitNonTerminalParseNode and then the
        // builder's path.
        std::vector<std::string> fault = ErrorExpect::WithoutLine(in_raised);
        fault.insert(fault.begin(), in_raised.m_key);
        return fault;
    }

    std::string Dump(AENode* in_node) { return m_bed.Dump(in_node); }

    // The context is looked up at each call, and the entries follow the order of the markers in
    // the statement: index 0 is the first question mark.
    const std::vector<SharedPtr<AEParameter>>& Parameters()
    {
        return m_bed.m_engine.GetContext()->GetParameters();
    }

    // Members are destroyed in reverse order, so the bed, declared first, goes last: the scope
    // holds a pointer to its engine, and the relation in m_from goes before the scope and the
    // tree.
    TreeBuilderBed m_bed;
    std::unique_ptr<PSRootParseNode> m_tree;
    std::unique_ptr<AEQueryScope> m_scope;
    AutoPtr<AERelationalExpr> m_from;
    // Stands in for a child for the length of one call; WithChild takes it out again, so the tree
    // does not refer to it when the fixture is torn down.
    PSNullParseNode m_null;
};

TEST_F(AEConditionBuilderTest, ShapesTheParserNeverMakesAreInternalFaults)
{
    struct Case
    {
        const char* m_condition;
        // The node whose child is replaced by a null node, from the condition.
        std::function<PSParseNode*(PSParseNode*)> m_parent;
        // Index, within the node chosen by m_parent, of the child to be replaced.
        korva_uint32 m_child;
        // The builder that has to notice the bad shape, which is often not the one the test calls.
        std::string m_file;
    };
    // Used where the condition node itself is the parent of the replaced child.
    const auto self = [](PSParseNode* in_node) { return in_node; };
    // The cases with their own lambda reach one level deeper. For BETWEEN, child 2 of the
    // condition holds the bounds and its child 1 is replaced, so the tested value is still intact
    // and the fault comes later in the build.
    const std::vector<Case> cases = {
        {"NOT a = 1", self, 0, "AEBooleanExprBuilder"},
        {"a = 1 AND c = 2", self, 1, "AEBooleanExprBuilder"},
        {"a = 1 OR c = 2", self, 0, "AEBooleanExprBuilder"},
        {"a = 1", self, 1, "AEComparisonPredicateBuilder"},
        {"a BETWEEN 1 AND 2", self, 0, "AEBetweenPredicateBuilder"},
        // The bounds are checked after the tested value is built.
        {"a BETWEEN 1 AND 2", [](PSParseNode* in_node) { return in_node->GetChild(2); }, 1,
         "AEBetweenPredicateBuilder"},
        {"EXISTS (SELECT k FROM u)", self, 0, "AEExistsPredicateBuilder"},
        {"a IN (1, 2)", self, 2, "AEInPredicateBuilder"},
        {"b LIKE 'x'", self, 2, "AELikePredicateBuilder"},
        {"a IS NULL", self, 1, "AENullPredicateBuilder"},
        {"a > ALL (SELECT k FROM u)", self, 1, "AEQuantifiedComparisonPredicateBuilder"},
        {"a > ALL (SELECT k FROM u)", [](PSParseNode* in_node) { return in_node->GetChild(0); }, 0,
         "AEQuantifiedComparisonPredicateBuilder"},
    };
    for (const Case& testCase : cases)
    {
        // Every case parses its statement anew, and child 0 of the WHERE clause is the condition.
        PSParseNode* condition = Where(testCase.m_condition)->GetChild(0);
        // The parent is looked up while the tree is still whole, as arguments are evaluated before
        // WithChild runs. The build starts at AEBooleanExprBuilder each time, so the file in the
        // fault also shows which builder the condition was passed on to.
        ErrorExpect::Raised raised = WithChild(testCase.m_parent(condition), testCase.m_child, &m_null,
                                               [&] { AEBooleanExprBuilder(m_scope.get()).Build(condition); });
        EXPECT_EQ((std::vector<std::string>{"InvalidParseTree", CONDITION_BUILDERS + testCase.m_file}),
                  Fault(raised))
            << testCase.m_condition << " child " << testCase.m_child;
    }
}

TEST_F(AEConditionBuilderTest, EachBuilderTakesOnlyItsOwnConstruct)
{
    PSParseNode* where = Where("a = 1");
    // This node is a valid comparison, so the refusals below are due to the builder it is given to
    // and not to a damaged tree.
    PSParseNode* comparison = where->GetChild(0);
    // A row value is no condition; the WHERE builder wants the clause node; a WHERE clause
    // without its condition.
    EXPECT_EQ(
        (std::vector<std::string>{"InvalidParseTree", CONDITION_BUILDERS + "AEBooleanExprBuilder"}),
        Fault(ErrorExpect::Run([&] { AEBooleanExprBuilder(m_scope.get()).Build(comparison->GetChild(0)); })));
    // The comparison is the clause's child, one level too deep for this builder, which expects the
    // WHERE node around it.
    EXPECT_EQ((std::vector<std::string>{"InvalidParseTree", CONDITION_BUILDERS + "AEWhereSearchCondBuilder"}),
              Fault(ErrorExpect::Run([&] { AEWhereSearchCondBuilder(m_scope.get()).Build(comparison); })));
    EXPECT_EQ(
        (std::vector<std::string>{"InvalidParseTree", CONDITION_BUILDERS + "AEWhereSearchCondBuilder"}),
        Fault(WithChild(where, 0, &m_null, [&] { AEWhereSearchCondBuilder(m_scope.get()).Build(where); })));
    // The builders that check their node's kind refuse another predicate.
    EXPECT_EQ((std::vector<std::string>{"InvalidOperation", "VisitNonTerminalParseNode",
                                        CONDITION_BUILDERS + "AEBetweenPredicateBuilder"}),
              Fault(ErrorExpect::Run([&] { AEBetweenPredicateBuilder(m_scope.get()).Build(comparison); })));
    // A node of the wrong kind is refused in the visit method as InvalidOperation, unlike the
    // InvalidParseTree raised for a right node with a bad child.
    EXPECT_EQ((std::vector<std::string>{"InvalidOperation", "VisitNonTerminalParseNode",
                                        CONDITION_BUILDERS + "AEInPredicateBuilder"}),
              Fault(ErrorExpect::Run([&] { AEInPredicateBuilder(m_scope.get()).Build(comparison); })));
    EXPECT_EQ((std::vector<std::string>{"InvalidOperation", "VisitNonTerminalParseNode",
                                        CONDITION_BUILDERS + "AELikePredicateBuilder"}),
              Fault(ErrorExpect::Run([&] { AELikePredicateBuilder(m_scope.get()).Build(comparison); })));
    // Null is refused in the shared base template, so the file is the base's path and does not
    // carry the CONDITION_BUILDERS prefix.
    EXPECT_EQ((std::vector<std::string>{"InvalidArgument", "./AEBuilder/AEBuilderBaseT"}),
              Fault(ErrorExpect::Run([&] { AEBooleanExprBuilder(m_scope.get()).Build(nullptr); })));
}

TEST_F(AEConditionBuilderTest, CaseShapesTheParserNeverMakesAreInternalFaults)
{
    // The CASE builder sits in the Value directory, so its path is written out in full.
    const std::vector<std::string> caseFault = {"InvalidParseTree", "AEBuilder/Value/AECaseExprBuilder"};
    // An ELSE position holding a bare expression instead of an ELSE clause.
    PSParseNode* searched = Item("CASE WHEN a > 0 THEN 1 ELSE 2 END");
    // A searched CASE has no operand, so its ELSE clause is child 1; that clause's child 0 is the
    // bare expression 2, which then takes the place of the clause.
    PSParseNode* searchedElse = searched->GetChild(1)->GetChild(0);
    EXPECT_EQ(caseFault, Fault(WithChild(searched, 1, searchedElse,
                                         [&] { AECaseExprBuilder(m_scope.get()).Build(searched); })));
    // Parsing again replaces the tree, so searched and searchedElse are not used past this point.
    PSParseNode* simple = Item("CASE a WHEN 1 THEN 2 ELSE 3 END");
    // The operand a takes index 0 in a simple CASE and moves the ELSE clause to index 2.
    PSParseNode* simpleElse = simple->GetChild(2)->GetChild(0);
    EXPECT_EQ(caseFault, Fault(WithChild(simple, 2, simpleElse,
                                         [&] { AECaseExprBuilder(m_scope.get()).Build(simple); })));
    // Another construct: the simple CASE's operand.
    EXPECT_EQ(caseFault,
              Fault(ErrorExpect::Run([&] { AECaseExprBuilder(m_scope.get()).Build(simple->GetChild(0)); })));
}

TEST_F(AEConditionBuilderTest, BetweenBuildsTheTestedValueTwiceAndAMarkerOnce)
{
    {
        // Each statement's nodes go before the next statement is parsed.
        PSParseNode* where = Where("a BETWEEN 1 AND 2");
        // The result is held in this inner block so that it is destroyed before the next Where
        // replaces the scope and tree it was built from.
        AutoPtr<AEBooleanExpr> columns = AEWhereSearchCondBuilder(m_scope.get()).Build(where);
        // Child 0 is the lower-bound comparison and child 1 the upper; in each, child 0 is the
        // left value list and its child 0 the value. The addresses differ, so the column a is two
        // nodes, one per comparison.
        EXPECT_NE(columns->GetChild(0)->GetChild(0)->GetChild(0),
                  columns->GetChild(1)->GetChild(0)->GetChild(0));
    }

    // The predicate becomes ? >= a AND ? <= ?, where the first two question marks are the same
    // marker.
    PSParseNode* where = Where("? BETWEEN a AND ?");
    AutoPtr<AEBooleanExpr> markers = AEWhereSearchCondBuilder(m_scope.get()).Build(where);
    AENode* atLeast = markers->GetChild(0);
    AENode* atMost = markers->GetChild(1);
    // Two parameters, not three, though the tested marker stands in both comparisons. The check is
    // an ASSERT because the entries are indexed right after it.
    ASSERT_EQ(2u, Parameters().size());
    EXPECT_EQ(static_cast<AENode*>(Parameters()[0].Get()), atLeast->GetChild(0)->GetChild(0));
    EXPECT_EQ(static_cast<AENode*>(Parameters()[0].Get()), atMost->GetChild(0)->GetChild(0));
    // The second marker is the upper bound, so it is found on the right side of the second
    // comparison.
    EXPECT_EQ(static_cast<AENode*>(Parameters()[1].Get()), atMost->GetChild(1)->GetChild(0));
}

TEST_F(AEConditionBuilderTest, RowIsNotNullTestsEachValueOnItsOwn)
{
    // Two values give an AND of two separate tests, not one NOT around a test of the whole row.
    // The difference shows for (1, NULL): testing each value gives true AND false, hence false,
    // while NOT ((1, NULL) IS NULL) would be true.
    PSParseNode* where = Where("(?, ?) IS NOT NULL");
    AutoPtr<AEBooleanExpr> condition = AEWhereSearchCondBuilder(m_scope.get()).Build(where);
    EXPECT_EQ("AEAnd\n"
              "    AENot\n"
              "        AENullPredicate\n"
              "            AEValueList\n"
              "                AEParameter\n"
              "    AENot\n"
              "        AENullPredicate\n"
              "            AEValueList\n"
              "                AEParameter\n",
              Dump(condition.Get()));
    ASSERT_EQ(2u, Parameters().size());
    // The path follows the dump above: AENot, AENullPredicate, AEValueList, AEParameter. The cast
    // brings both sides to AENode*, so object identity is compared.
    EXPECT_EQ(static_cast<AENode*>(Parameters()[0].Get()),
              condition->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0));
    EXPECT_EQ(static_cast<AENode*>(Parameters()[1].Get()),
              condition->GetChild(1)->GetChild(0)->GetChild(0)->GetChild(0));
}

TEST_F(AEConditionBuilderTest, CoalesceAndNullIfBuildEachArgumentAnewButAMarkerOnce)
{
    {
        PSParseNode* item = Item("COALESCE(a, c)");
        SharedPtr<AEValueExpr> coalesce = AECaseExprBuilder(m_scope.get()).Build(item);
        // The first child is the list of WHEN clauses and its child 0 the first clause, whose
        // child 0 is the condition and child 1 the result.
        AENode* firstClause = coalesce->GetChild(0)->GetChild(0);
        // NOT (a IS NULL) THEN a: the tested a and the result a are two nodes.
        EXPECT_NE(firstClause->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0), firstClause->GetChild(1));
    }

    // NULLIF(?, a) acts as CASE WHEN ? = a THEN NULL ELSE ? END: with 5 for the marker and 3 in a
    // the result is 5, and with 5 in both it is NULL.
    PSParseNode* item = Item("NULLIF(?, a)");
    SharedPtr<AEValueExpr> nullIf = AECaseExprBuilder(m_scope.get()).Build(item);
    // The marker is needed in the comparison and in the ELSE result, yet the statement has one
    // question mark and so must have one parameter to bind.
    ASSERT_EQ(1u, Parameters().size());
    AENode* equal = nullIf->GetChild(0)->GetChild(0)->GetChild(0);
    EXPECT_EQ(static_cast<AENode*>(Parameters()[0].Get()), equal->GetChild(0)->GetChild(0));
    // Child 1 of the CASE is its ELSE value, the same parameter object as on the left of the
    // comparison.
    EXPECT_EQ(static_cast<AENode*>(Parameters()[0].Get()), nullIf->GetChild(1));
}
} // namespace
} // namespace ZEVO_UNITY_ID
