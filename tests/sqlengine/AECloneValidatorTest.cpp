// Copies of queries: each copied relation knows its source, every reference of the copy names
// the copy's own relations, and what the re-linking refuses.
#include "AEContextDoubles.h"
#include "AEStatementDoubles.h"

#include "SQLEngine/AETree/AEColumnInfo.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/Boolean/AEBooleanTrue.h"
#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEOr.h"
#include "SQLEngine/AETree/Relational/AEAggregate.h"
#include "SQLEngine/AETree/Relational/AECrossJoin.h"
#include "SQLEngine/AETree/Relational/AEDistinct.h"
#include "SQLEngine/AETree/Relational/AEDummyTable.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AEJoin.h"
#include "SQLEngine/AETree/Relational/AEProject.h"
#include "SQLEngine/AETree/Relational/AESelect.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Statement/AEInsertDefaults.h"
#include "SQLEngine/AETree/Statement/AEQuery.h"
#include "SQLEngine/AETree/Value/AEColumn.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AEParameter.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/DSIExtDataEngineContext.h"
#include "SQLEngine/DSIExtSqlDataEngine.h"
#include "sqlengine/AETree/Statement/AECloneValidator.h"
#include "sqlengine/DSIExtCoercionHandler.h"

#include <gtest/gtest.h>

#include <set>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AEStatementDoubles;

// The parameter by which the validator's own errors name their source; every refusal by the
// validator is compared with it.
const char* const VALIDATOR_PATH = "AETree/Statement/AECloneValidator";

// Wraps an operation as the root of a query. Detach passes ownership from one pointer type to the
// other, so in_operation is empty afterwards.
AutoPtr<AEQuery> NewQuery(AutoPtr<AERelationalExpr> in_operation)
{
    return AutoPtr<AEQuery>(new AEQuery(AutoPtr<AEQueryOperation>(in_operation.Detach())));
}

// A subquery standing as a relation, the way a FROM item does. EXISTS operands pass an empty name
// because nothing refers to them by one.
AutoPtr<AERelationalExpr> Derived(AutoPtr<AERelationalExpr> in_operand, const std::string& in_name)
{
    return AutoPtr<AERelationalExpr>(new AESubQuery(in_operand, korva_wstring(in_name), false, true));
}

// Every node of a copy is a new node whose source is the node at the same place in the original.
void ExpectCopiedNodeByNode(const AENode* in_source, const AENode* in_copy)
{
    // A failed ASSERT leaves only the current call, so siblings are still compared and one bad
    // node does not hide the rest.
    ASSERT_NE(in_source, in_copy);
    ASSERT_EQ(in_source->GetNodeType(), in_copy->GetNodeType());
    // Only relations record their origin; other nodes are checked by kind and position alone.
    if (in_copy->IsRelationalExpr())
    {
        EXPECT_EQ(in_source, in_copy->GetAsRelationalExpr()->GetOrigin());
    }
    // The counts must agree before the loop, which uses one index for both trees.
    ASSERT_EQ(in_source->GetChildCount(), in_copy->GetChildCount());
    for (korva_uint32 i = 0; i < in_copy->GetChildCount(); ++i)
    {
        // The parent link has to lead to the copy. A child still naming the source as its parent
        // would look right from above and be wrong from below.
        EXPECT_EQ(in_copy, in_copy->GetChild(i)->GetParent());
        ExpectCopiedNodeByNode(in_source->GetChild(i), in_copy->GetChild(i));
    }
}

TEST(AECloneValidatorTest, CopiesQueriesOverJoinsSubqueriesAndNoTable)
{
    std::vector<AutoPtr<AEQuery>> queries;
    // t LEFT OUTER JOIN (u CROSS JOIN v) x ON TRUE: relations on both sides of a join and inside a
    // named subquery.
    queries.push_back(NewQuery(AutoPtr<AERelationalExpr>(new AEJoin(
        AE_LEFT_OUTER_JOIN, AutoPtr<AERelationalExpr>(NewTable("t", {{"a"}})),
        Derived(AutoPtr<AERelationalExpr>(new AECrossJoin(AutoPtr<AERelationalExpr>(NewTable("u", {{"b"}})),
                                                          AutoPtr<AERelationalExpr>(NewTable("v", {{"c"}})))),
                "x"),
        AutoPtr<AEBooleanExpr>(new AEBooleanTrue())))));
    // A query without FROM reads the dummy relation; it is copied like a table.
    queries.push_back(NewQuery(AutoPtr<AERelationalExpr>(new AEDummyTable())));
    for (const AutoPtr<AEQuery>& query : queries)
    {
        AutoPtr<AEQuery> copy(query->Clone());
        // A copied query is a root of its own, wherever its source may hang.
        EXPECT_EQ(nullptr, copy->GetParent());
        ExpectCopiedNodeByNode(query.Get(), copy.Get());
    }
}

TEST(AECloneValidatorTest, TopRowCountIsNotReLinked)
{
    // The row count is no reference into the query: a proxy column there that names no relation
    // would be refused if it were visited.
    SharedPtr<AEValueExpr> rowCount(new AEProxyColumn(Lit(Korva::SQLEngine::PS_LITERAL_USINT, "3"), nullptr,
                                                      nullptr, AEProxyColumn::NO_COLUMN));
    // A single sort key, the first column; the sort needs one, but it plays no part in the
    // re-linking.
    AutoPtr<std::vector<SESortSpec>> keys(new std::vector<SESortSpec>{{0, true}});
    AutoPtr<AEQuery> query = NewQuery(AutoPtr<AERelationalExpr>(
        new AETopNSort(AutoPtr<AERelationalExpr>(NewTable("t", {{"a"}})), rowCount, false, keys, 1)));
    // The clone re-links its references as it goes, so finishing without an error is already the
    // main result; the comparison then shows that the tree is complete.
    AutoPtr<AEQuery> copy(query->Clone());
    ExpectCopiedNodeByNode(query.Get(), copy.Get());
}

// The validator learns about relations as it meets them: validating a copied relation records it
// under its source, and a reference validated later is moved from the source to the copy. The
// order matters, since a reference met before its relation has nothing to move to.
TEST(AECloneValidatorTest, ProxyColumnsNameTheCopyOfTheirRelation)
{
    AutoPtr<AETable> source = NewTable("t", {{"a"}, {"b"}});
    // The clone remembers source as its origin, and that is the key the validator looks up.
    AutoPtr<AETable> copy(source->Clone());
    AECloneValidator validator;

    // Names the source table and its second column, as a reference does right after being copied.
    AEProxyColumn proxy(Lit(Korva::SQLEngine::PS_LITERAL_USINT, "1"), nullptr, source.Get(), 1);
    ErrorExpect::Raised notYetRecorded = ErrorExpect::Run([&] { validator.Validate(&proxy); });
    EXPECT_EQ("LogicError", notYetRecorded.m_key);
    // An internal error carries the source line as its last parameter; it is cut off so that only
    // the path is compared.
    EXPECT_EQ(std::vector<std::string>{VALIDATOR_PATH}, ErrorExpect::WithoutLine(notYetRecorded));

    // Records the pair of source and copy. The failed attempt before it left the proxy column
    // unchanged, so the same one can be validated again.
    validator.Validate(copy.Get());
    validator.Validate(&proxy);
    EXPECT_EQ(copy.Get(), proxy.GetRelationalExpr());
    // Only the relation is exchanged. The column number stays valid because the copy has the same
    // columns in the same order.
    EXPECT_EQ(1u, proxy.GetColumnNum());

    AEProxyColumn unattached(Lit(Korva::SQLEngine::PS_LITERAL_USINT, "1"), nullptr, nullptr, 0);
    // A missing relation is reported as an invalid tree, apart from the LogicError for a relation
    // that is named but not recorded.
    ExpectRaised([&] { validator.Validate(&unattached); }, "InvalidAET", {VALIDATOR_PATH});
}

TEST(AECloneValidatorTest, RefusesWhatItCannotReLink)
{
    // A relation that was built, not copied, has no source to be recorded under.
    AutoPtr<AETable> built = NewTable("t", {{"a"}});
    ExpectRaised([&] { AECloneValidator().Validate(built.Get()); }, "InvalidArgument", {VALIDATOR_PATH});

    // Statements other than queries are not copied this way.
    AEInsertDefaults insert(NewTable("t", {{"a"}}));
    // The insert reaches a visit the validator does not override, so the error comes from the
    // visitor base class and names its path.
    ExpectRaised([&] { AECloneValidator().Validate(&insert); }, "InvalidOperation",
                 {"DefaultVisit", "AETree/AENodeVisitor"});
}

// SELECT COUNT(*), CASE WHEN TRUE THEN COUNT(*) END FROM t: the select list reads the
// aggregation through proxy columns, one of them inside a CASE.
AutoPtr<AERelationalExpr> GroupedOver(AutoPtr<AERelationalExpr> in_from)
{
    AutoPtr<AEValueList> aggregates = Values({SharedPtr<AEValueExpr>(new AECountStarAggrFunction())});
    // The address is taken before the list moves into the aggregation; it stays valid because the
    // aggregation then keeps the list.
    AEValueExpr* countStar = aggregates->GetChild(0)->GetAsValueExpr();
    // The empty first list means no GROUP BY, so COUNT(*) is column 0 of the aggregation, the
    // number both proxy columns use.
    AutoPtr<AERelationalExpr> aggregation(new AEAggregate(
        in_from, AutoPtr<AEValueList>(), AEAggregate::OrdinalReferenceMap(), aggregates, nullptr));
    // Taken before the aggregation is handed to the projection, for the same reason as countStar.
    AERelationalExpr* grouped = aggregation.Get();
    // Both proxy columns share the one COUNT(*) node with the aggregation's list instead of
    // copying it.
    SharedPtr<AEValueExpr> count(new AEProxyColumn(SharedPtr<AEValueExpr>(countStar), nullptr, grouped, 0));
    SharedPtr<AEValueExpr> inCase(new AEProxyColumn(SharedPtr<AEValueExpr>(countStar), nullptr, grouped, 0));
    AutoPtr<AEValueList> whens = Values({SharedPtr<AEValueExpr>(
        new AESearchedWhenClause(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()), inCase))});
    // Static because the CASE receives its address and the tree returned here lives on after this
    // function.
    static Korva::SQLEngine::DSIExtCoercionHandler handler;
    SharedPtr<AEValueExpr> caseValue(new AESearchedCase(whens, SharedPtr<AEValueExpr>(), &handler));
    return AutoPtr<AERelationalExpr>(new AEProject(aggregation, Values({count, caseValue})));
}

// The proxy columns of a copy, wherever they sit.
std::vector<AEProxyColumn*> ProxiesOf(AENode* in_node)
{
    // Collects from the top down and from left to right, so for the grouped query the column
    // standing directly in the select list comes before the one inside the CASE.
    std::vector<AEProxyColumn*> proxies;
    if (AE_NT_PROXY_COLUMN == in_node->GetNodeType())
    {
        proxies.push_back(in_node->GetAsValueExpr()->GetAsProxyColumn());
    }
    for (korva_uint32 i = 0; i < in_node->GetChildCount(); ++i)
    {
        std::vector<AEProxyColumn*> below = ProxiesOf(in_node->GetChild(i));
        proxies.insert(proxies.end(), below.begin(), below.end());
    }
    return proxies;
}

TEST(AECloneValidatorTest, ProxyColumnsOfAGroupedQueryNameTheCopiedAggregation)
{
    // The original's proxy columns name its own aggregation; after the clone the copy's must name
    // the copied one, at whatever depth they stand.
    AutoPtr<AEQuery> query = NewQuery(GroupedOver(AutoPtr<AERelationalExpr>(NewTable("t", {{"a"}}))));
    AutoPtr<AEQuery> copy(query->Clone());
    ExpectCopiedNodeByNode(query.Get(), copy.Get());
    // Query, projection, aggregation: the first child is followed at each level.
    AENode* copiedAggregation = copy->GetChild(0)->GetChild(0);
    ASSERT_EQ(AE_NT_AGGREGATE, copiedAggregation->GetNodeType());
    std::vector<AEProxyColumn*> proxies = ProxiesOf(copy.Get());
    // One directly in the select list and one in the THEN value of the CASE.
    ASSERT_EQ(2u, proxies.size());
    for (AEProxyColumn* proxy : proxies)
    {
        EXPECT_EQ(copiedAggregation, proxy->GetRelationalExpr());
    }
    // The copy answers for itself once the prepared query is gone.
    query.Attach(nullptr);
    // Reading the type goes through what the proxy column refers to, so a link left pointing into
    // the freed tree would show here.
    EXPECT_EQ(SQL_BIGINT, proxies[0]->GetMetadata()->GetSqlType());
}

TEST(AECloneValidatorTest, SetOperationsValuesAndQueriesWithoutFromAreCopiedEveryTime)
{
    // SELECT COUNT(*) ... FROM (VALUES (1)) UNION ALL VALUES (2) EXCEPT VALUES (3) INTERSECT
    // SELECT DISTINCT 4 WHERE EXISTS (...) OR NULL IS NULL: every kind a parameterised query may
    // hold, copied again and again, each copy on its own.
    static Korva::SQLEngine::DSIExtCoercionHandler handler;
    // VALUES with one row of one value, the smallest operand a set operation can take.
    auto row = [](const std::string& in_value)
    {
        return AutoPtr<AERelationalExpr>(
            new AETableConstructor(Values({Lit(Korva::SQLEngine::PS_LITERAL_USINT, in_value)})));
    };
    // The aggregation here reads a derived table, which puts a named relation below the relation
    // the proxy columns refer to.
    AutoPtr<AERelationalExpr> grouped = GroupedOver(Derived(row("1"), "v"));
    // The grouped query yields two columns and each VALUES only one, so a projection of the single
    // literal 9 makes the operands of the union match.
    AutoPtr<AEProject> counted(
        new AEProject(grouped, Values({Lit(Korva::SQLEngine::PS_LITERAL_USINT, "9")})));
    // Nested from the left: the union is the left operand of EXCEPT, and that result is the left
    // operand of INTERSECT. The last argument keeps duplicates for the union and removes them for
    // the other two.
    AutoPtr<AERelationalExpr> unionAll(
        new AEUnion(&handler, AutoPtr<AERelationalExpr>(counted.Detach()), row("2"), true));
    AutoPtr<AERelationalExpr> except(new AEExcept(unionAll, row("3"), false));
    // Puts a relation below a boolean node, so the re-linking has to follow conditions as well as
    // operands.
    AutoPtr<AEBooleanExpr> condition(new AEOr(
        AutoPtr<AEBooleanExpr>(
            new AEExistsPredicate(Derived(AutoPtr<AERelationalExpr>(NewTable("u", {{"b"}})), ""))),
        AutoPtr<AEBooleanExpr>(new AENullPredicate(Values({SharedPtr<AEValueExpr>(new AENull())})))));
    // The dummy relation is the source of this branch, as it has no FROM; the filter, projection
    // and DISTINCT stand on top of it.
    AutoPtr<AERelationalExpr> fromless(new AEDistinct(AutoPtr<AERelationalExpr>(new AEProject(
        AutoPtr<AERelationalExpr>(new AESelect(AutoPtr<AERelationalExpr>(new AEDummyTable()), condition)),
        Values({Lit(Korva::SQLEngine::PS_LITERAL_USINT, "4")})))));
    AutoPtr<AEQuery> query = NewQuery(AutoPtr<AERelationalExpr>(new AEIntersect(except, fromless, false)));

    // Owned one by one, so that a single copy can be dropped while the others live on.
    std::vector<std::unique_ptr<AEQuery>> copies;
    for (int i = 0; i < 3; ++i)
    {
        copies.emplace_back(query->Clone());
        // Repeated for each round: a clone that changed its source would make a later comparison
        // fail.
        ExpectCopiedNodeByNode(query.Get(), copies.back().get());
    }
    // A copy of a copy, and copies that outlive their source and each other.
    copies.emplace_back(copies[1]->Clone());
    // The origin of the fourth copy is the second copy and not the first query, so each generation
    // is compared with its direct source.
    ExpectCopiedNodeByNode(copies[1].get(), copies.back().get());
    // From here on the remaining copies have to do without the query, and the fourth also without
    // the copy it was made from.
    query.Attach(nullptr);
    copies[1].reset();
    std::set<const AERelationalExpr*> aggregations;
    for (const std::unique_ptr<AEQuery>& copy : copies)
    {
        // The second slot was emptied above and has no tree to look at.
        if (!copy)
        {
            continue;
        }
        std::vector<AEProxyColumn*> proxies = ProxiesOf(copy.get());
        ASSERT_EQ(2u, proxies.size());
        for (AEProxyColumn* proxy : proxies)
        {
            EXPECT_EQ(AE_NT_AGGREGATE, proxy->GetRelationalExpr()->GetNodeType());
            EXPECT_EQ(SQL_BIGINT, proxy->GetMetadata()->GetSqlType());
        }
        // The two references of one copy must agree on one aggregation, or they would read
        // different results.
        EXPECT_EQ(proxies[0]->GetRelationalExpr(), proxies[1]->GetRelationalExpr());
        aggregations.insert(proxies[0]->GetRelationalExpr());
    }
    // Four copies were made and one was dropped, so three different aggregations remain; a smaller
    // number would mean that two copies share one.
    EXPECT_EQ(3u, aggregations.size()) << "each copy reads its own aggregation";
}

// Column references as the builder makes them; the scope is only remembered by a column.
class AECloneValidatorColumnTest : public ::testing::Test
{
protected:
    // Declared in order of need: the engine takes the address of the chain's statement and the
    // context takes both, and members are initialised in the order in which they are declared.
    Korva::EngineTest::Chain m_chain;
    AEContextDoubles::ContextEngine m_engine{&m_chain.m_statement};
    Korva::SQLEngine::DSIExtDataEngineContext m_context{&m_chain.m_statement, &m_engine};

    // A reference to a column of a relation, counted from 0. Making one also enters it in the
    // relation's list of referenced columns, which the tests count.
    SharedPtr<AEValueExpr> Col(AENamedRelationalExpr* in_relation, korva_uint16 in_column)
    {
        AEColumnInfo info;
        // Only an address is needed, so an int stands in for the scope. Code that read through
        // this pointer would go wrong, so the tests stay with calls that do not.
        info.m_queryScope = reinterpret_cast<Korva::SQLEngine::AEQueryScope*>(&m_scopeStandIn);
        info.m_namedRelationalExpr = in_relation;
        info.m_colNum = in_column;
        return SharedPtr<AEValueExpr>(new AEColumn(info));
    }

    // A single-column comparison for equality. The comparison types itself on construction, so
    // both sides must already have a type.
    AutoPtr<AEBooleanExpr> Equals(SharedPtr<AEValueExpr> in_left, SharedPtr<AEValueExpr> in_right)
    {
        return AutoPtr<AEBooleanExpr>(new AEComparison(&m_handler, Korva::SQLEngine::SE_COMP_EQ,
                                                       Values({in_left}), Values({in_right})));
    }

    // Every node of a tree.
    static std::set<const AENode*> NodesOf(const AENode* in_root)
    {
        // The root counts as a node of its own tree. The result is a set, so looking up whether a
        // relation belongs to the tree is a single call.
        std::set<const AENode*> nodes = {in_root};
        for (korva_uint32 i = 0; i < in_root->GetChildCount(); ++i)
        {
            std::set<const AENode*> below = NodesOf(in_root->GetChild(i));
            nodes.insert(below.begin(), below.end());
        }
        return nodes;
    }

    // The order follows the addresses in the set, not the places in the tree, so callers may count
    // or check the columns but not pick one by index.
    static std::vector<AEColumn*> ColumnsOf(AENode* in_root)
    {
        std::vector<AEColumn*> columns;
        for (const AENode* node : NodesOf(in_root))
        {
            if (AE_NT_COLUMN == node->GetNodeType())
            {
                columns.push_back(const_cast<AENode*>(node)->GetAsValueExpr()->GetAsColumn());
            }
        }
        return columns;
    }

    int m_scopeStandIn = 0;
    Korva::SQLEngine::DSIExtCoercionHandler m_handler;
};

TEST_F(AECloneValidatorColumnTest, EveryColumnOfACopyNamesTheCopysRelations)
{
    // SELECT t.a, x.c FROM t CROSS JOIN (SELECT c FROM u) x
    //   WHERE EXISTS (SELECT c FROM w WHERE w.c = t.b)
    AutoPtr<AETable> t = NewTable("t", {{"a"}, {"b"}});
    // The bare addresses are kept because ownership moves into the tree below, and later
    // references and checks still need the tables.
    AETable* tAddress = t.Get();
    AutoPtr<AETable> u = NewTable("u", {{"c"}});
    // Made in a statement of its own: the order in which arguments are evaluated is not fixed, and
    // u.Get() would be null once Detach had run.
    SharedPtr<AEValueExpr> uc = Col(u.Get(), 0);
    AutoPtr<AERelationalExpr> x = Derived(
        AutoPtr<AERelationalExpr>(new AEProject(AutoPtr<AERelationalExpr>(u.Detach()), Values({uc}))), "x");
    AENamedRelationalExpr* xAddress = x->GetAsNamedRelationalExpr();
    AutoPtr<AETable> w = NewTable("w", {{"c"}});
    AETable* wAddress = w.Get();
    // The right side names t, which lies outside the subquery. To re-link it, the copy of t must
    // already be recorded when the condition is reached.
    AutoPtr<AEBooleanExpr> correlated = Equals(Col(wAddress, 0), Col(tAddress, 1));
    AutoPtr<AERelationalExpr> inner(new AEProject(
        AutoPtr<AERelationalExpr>(new AESelect(AutoPtr<AERelationalExpr>(w.Detach()), correlated)),
        Values({Col(wAddress, 0)})));
    AutoPtr<AEBooleanExpr> exists(new AEExistsPredicate(Derived(inner, "")));
    AutoPtr<AERelationalExpr> from(new AECrossJoin(AutoPtr<AERelationalExpr>(t.Detach()), x));
    AutoPtr<AEQuery> query = NewQuery(
        AutoPtr<AERelationalExpr>(new AEProject(AutoPtr<AERelationalExpr>(new AESelect(from, exists)),
                                                Values({Col(tAddress, 0), Col(xAddress, 0)}))));
    // Counted before the clone, so that any column left behind in a source's list shows as a
    // larger number.
    const std::size_t tReferences = tAddress->GetReferencedColumns().size();
    const std::size_t wReferences = wAddress->GetReferencedColumns().size();

    AutoPtr<AEQuery> copy(query->Clone());
    ExpectCopiedNodeByNode(query.Get(), copy.Get());
    const std::set<const AENode*> copyNodes = NodesOf(copy.Get());
    std::vector<AEColumn*> columns = ColumnsOf(copy.Get());
    // u.c in the derived table, w.c twice and t.b in the EXISTS, t.a and x.c in the outer select
    // list.
    ASSERT_EQ(6u, columns.size());
    for (AEColumn* column : columns)
    {
        // The relation a column names must itself be a node of the copied tree; a hit is 1, and a
        // link into the source gives 0.
        EXPECT_EQ(1u, copyNodes.count(column->GetNamedRelationalExpr()))
            << column->GetLogString().GetAsUTF8();
    }
    // The copied columns moved out of the source relations' lists into the copies'.
    EXPECT_EQ(tReferences, tAddress->GetReferencedColumns().size());
    EXPECT_EQ(wReferences, wAddress->GetReferencedColumns().size());
    // Down from the query through projection, selection and cross join to its left side, the
    // copied t.
    AENode* copiedT = copy->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0);
    ASSERT_EQ(AE_NT_TABLE, copiedT->GetNodeType());
    // The outer t.a and the correlated t.b, so the reference from inside the subquery arrived as
    // well.
    EXPECT_EQ(2u, copiedT->GetAsRelationalExpr()->GetReferencedColumns().size());

    // The copy reads its own relations once the prepared query is gone.
    query.Attach(nullptr);
    korva_wstring name;
    // Column 1 is x.c. Its name is found through the copied relations, which is what fails if one
    // of them still leads to the freed query.
    copy->GetChild(0)->GetAsRelationalExpr()->GetColumn(1)->GetName(name);
    EXPECT_EQ("c", name.GetAsUTF8());
}

TEST_F(AECloneValidatorColumnTest, AFailedCopyLeavesNoColumnBehind)
{
    // A hand-built query whose select list names a table outside it.
    AutoPtr<AETable> outside = NewTable("o", {{"z"}});
    AutoPtr<AETable> t = NewTable("t", {{"a"}});
    AETable* tAddress = t.Get();
    AutoPtr<AEQuery> query = NewQuery(AutoPtr<AERelationalExpr>(new AEProject(
        AutoPtr<AERelationalExpr>(t.Detach()), Values({Col(tAddress, 0), Col(outside.Get(), 0)}))));
    // The copied column still names the outside table, for which no copy was recorded, so the
    // clone raises. The delete only frees the result should no error come.
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { delete query->Clone(); });
    EXPECT_EQ("LogicError", raised.m_key);
    // Just the original reference remains in each list: the half-made copy took its own columns
    // out again when it was discarded.
    EXPECT_EQ(1u, outside->GetReferencedColumns().size());
    EXPECT_EQ(1u, tAddress->GetReferencedColumns().size());
}

TEST_F(AECloneValidatorColumnTest, APreparedQueryWithAParameterRunsOnAFreshCopyEachTime)
{
    // SELECT a, b FROM t WHERE a = ?, executed five times; the prepared tree has been
    // materialized, and no copy may read its execution nodes.
    AutoPtr<AETable> t = NewTable("t", {{"a"}, {"b"}});
    AETable* tAddress = t.Get();
    // Kept in a variable because the test later gives this column an execution node to point to.
    SharedPtr<AEValueExpr> a = Col(tAddress, 0);
    // Bound as INTEGER before the comparison types itself, as the prepare's inference would.
    SharedPtr<AEValueExpr> marker(new AEParameter(1, false, &m_context));
    marker->GetAsParameter()->SetMetadata(NewMetadata({"", SQL_INTEGER}));
    AutoPtr<AEQuery> query = NewQuery(AutoPtr<AERelationalExpr>(
        new AEProject(AutoPtr<AERelationalExpr>(new AESelect(AutoPtr<AERelationalExpr>(t.Detach()),
                                                             Equals(Col(tAddress, 0), marker))),
                      Values({a, Col(tAddress, 1)}))));
    // Any address other than null will do, since the pointer is only compared and never followed;
    // the variable's own address serves.
    Korva::SQLEngine::ETRelationalExpr* executed = reinterpret_cast<Korva::SQLEngine::ETRelationalExpr*>(&a);
    a->GetAsColumn()->SetMaterializedRelationalExpr(executed);
    // The count for the prepared tree alone; each round must come back to it.
    const std::size_t references = tAddress->GetReferencedColumns().size();

    for (int run = 0; run < 5; ++run)
    {
        SCOPED_TRACE(run);
        std::unique_ptr<AEQuery> copy(query->Clone());
        for (AEColumn* column : ColumnsOf(copy.get()))
        {
            // The execution node belongs to the prepared tree's own run, so a copy starts without
            // one although its source column has one.
            EXPECT_EQ(nullptr, column->GetMaterializedRelationalExpr());
            EXPECT_NE(tAddress, column->GetNamedRelationalExpr());
        }
        for (const AENode* node : NodesOf(copy.get()))
        {
            if (AE_NT_PARAMETER == node->GetNodeType())
            {
                // The type is set on the copy's own parameter, as an execution does when its value
                // is bound.
                const_cast<AENode*>(node)->GetAsValueExpr()->GetAsParameter()->SetMetadata(
                    NewMetadata({"", SQL_INTEGER}));
            }
        }
        korva_wstring name;
        copy->GetChild(0)->GetAsRelationalExpr()->GetColumn(1)->GetName(name);
        EXPECT_EQ("b", name.GetAsUTF8());
        // Checked while the copy still exists, so it shows that the copied columns are listed with
        // the copied table and not merely removed on destruction.
        EXPECT_EQ(references, tAddress->GetReferencedColumns().size());
    }
    // Cleared before the tree is destroyed, as the address never belonged to a real execution
    // node.
    a->GetAsColumn()->SetMaterializedRelationalExpr(nullptr);
}

} // namespace
} // namespace ZEVO_UNITY_ID
