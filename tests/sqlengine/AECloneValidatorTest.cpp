// Copies of queries: each copied relation knows its source, every reference of the copy names
// the copy's own relations, and what the re-linking refuses.
#include "AEStatementDoubles.h"

#include "SQLEngine/AETree/AEAggregate.h"
#include "SQLEngine/AETree/AEBooleanTrue.h"
#include "SQLEngine/AETree/AECloneValidator.h"
#include "SQLEngine/AETree/AECountStarAggrFunction.h"
#include "SQLEngine/AETree/AECrossJoin.h"
#include "SQLEngine/AETree/AEDistinct.h"
#include "SQLEngine/AETree/AEDummyTable.h"
#include "SQLEngine/AETree/AEExcept.h"
#include "SQLEngine/AETree/AEExistsPredicate.h"
#include "SQLEngine/AETree/AEInsertDefaults.h"
#include "SQLEngine/AETree/AEIntersect.h"
#include "SQLEngine/AETree/AEJoin.h"
#include "SQLEngine/AETree/AENull.h"
#include "SQLEngine/AETree/AENullPredicate.h"
#include "SQLEngine/AETree/AEOr.h"
#include "SQLEngine/AETree/AEProject.h"
#include "SQLEngine/AETree/AEProxyColumn.h"
#include "SQLEngine/AETree/AEQuery.h"
#include "SQLEngine/AETree/AESearchedCase.h"
#include "SQLEngine/AETree/AESearchedWhenClause.h"
#include "SQLEngine/AETree/AESelect.h"
#include "SQLEngine/AETree/AESubQuery.h"
#include "SQLEngine/AETree/AETableConstructor.h"
#include "SQLEngine/AETree/AETopNSort.h"
#include "SQLEngine/AETree/AEUnion.h"
#include "SQLEngine/DSIExtCoercionHandler.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace AEStatementDoubles;

const char* const VALIDATOR_PATH = "AETree/Statement/AECloneValidator";

AutoPtr<AEQuery> NewQuery(AutoPtr<AERelationalExpr> in_operation)
{
    return AutoPtr<AEQuery>(new AEQuery(AutoPtr<AEQueryOperation>(in_operation.Detach())));
}

AutoPtr<AERelationalExpr> Derived(AutoPtr<AERelationalExpr> in_operand, const std::string& in_name)
{
    return AutoPtr<AERelationalExpr>(new AESubQuery(in_operand, korva_wstring(in_name), false, true));
}

// Every node of a copy is a new node whose source is the node at the same place in the original.
void ExpectCopiedNodeByNode(const AENode* in_source, const AENode* in_copy)
{
    ASSERT_NE(in_source, in_copy);
    ASSERT_EQ(in_source->GetNodeType(), in_copy->GetNodeType());
    if (in_copy->IsRelationalExpr())
    {
        EXPECT_EQ(in_source, in_copy->GetAsRelationalExpr()->GetOrigin());
    }
    ASSERT_EQ(in_source->GetChildCount(), in_copy->GetChildCount());
    for (korva_uint32 i = 0; i < in_copy->GetChildCount(); ++i)
    {
        EXPECT_EQ(in_copy, in_copy->GetChild(i)->GetParent());
        ExpectCopiedNodeByNode(in_source->GetChild(i), in_copy->GetChild(i));
    }
}

TEST(AECloneValidatorTest, CopiesQueriesOverJoinsSubqueriesAndNoTable)
{
    std::vector<AutoPtr<AEQuery>> queries;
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
    AutoPtr<std::vector<SESortSpec>> keys(new std::vector<SESortSpec>{{0, true}});
    AutoPtr<AEQuery> query = NewQuery(AutoPtr<AERelationalExpr>(
        new AETopNSort(AutoPtr<AERelationalExpr>(NewTable("t", {{"a"}})), rowCount, false, keys, 1)));
    AutoPtr<AEQuery> copy(query->Clone());
    ExpectCopiedNodeByNode(query.Get(), copy.Get());
}

TEST(AECloneValidatorTest, ProxyColumnsNameTheCopyOfTheirRelation)
{
    AutoPtr<AETable> source = NewTable("t", {{"a"}, {"b"}});
    AutoPtr<AETable> copy(source->Clone());
    AECloneValidator validator;

    AEProxyColumn proxy(Lit(Korva::SQLEngine::PS_LITERAL_USINT, "1"), nullptr, source.Get(), 1);
    ErrorExpect::Raised notYetRecorded = ErrorExpect::Run([&] { validator.Validate(&proxy); });
    EXPECT_EQ("LogicError", notYetRecorded.m_key);
    EXPECT_EQ(std::vector<std::string>{VALIDATOR_PATH}, ErrorExpect::WithoutLine(notYetRecorded));

    validator.Validate(copy.Get());
    validator.Validate(&proxy);
    EXPECT_EQ(copy.Get(), proxy.GetRelationalExpr());
    EXPECT_EQ(1u, proxy.GetColumnNum());

    AEProxyColumn unattached(Lit(Korva::SQLEngine::PS_LITERAL_USINT, "1"), nullptr, nullptr, 0);
    ExpectRaised([&] { validator.Validate(&unattached); }, "InvalidAET", {VALIDATOR_PATH});
}

TEST(AECloneValidatorTest, RefusesWhatItCannotReLink)
{
    // A relation that was built, not copied, has no source to be recorded under.
    AutoPtr<AETable> built = NewTable("t", {{"a"}});
    ExpectRaised([&] { AECloneValidator().Validate(built.Get()); }, "InvalidArgument", {VALIDATOR_PATH});

    // Statements other than queries are not copied this way.
    AEInsertDefaults insert(NewTable("t", {{"a"}}));
    ExpectRaised([&] { AECloneValidator().Validate(&insert); }, "InvalidOperation",
                 {"DefaultVisit", "AETree/AENodeVisitor"});
}

// SELECT COUNT(*), CASE WHEN TRUE THEN COUNT(*) END FROM t: the select list reads the
// aggregation through proxy columns, one of them inside a CASE.
AutoPtr<AERelationalExpr> GroupedOver(AutoPtr<AERelationalExpr> in_from)
{
    AutoPtr<AEValueList> aggregates = Values({SharedPtr<AEValueExpr>(new AECountStarAggrFunction())});
    AEValueExpr* countStar = aggregates->GetChild(0)->GetAsValueExpr();
    AutoPtr<AERelationalExpr> aggregation(new AEAggregate(
        in_from, AutoPtr<AEValueList>(), AEAggregate::OrdinalReferenceMap(), aggregates, nullptr));
    AERelationalExpr* grouped = aggregation.Get();
    SharedPtr<AEValueExpr> count(new AEProxyColumn(SharedPtr<AEValueExpr>(countStar), nullptr, grouped, 0));
    SharedPtr<AEValueExpr> inCase(new AEProxyColumn(SharedPtr<AEValueExpr>(countStar), nullptr, grouped, 0));
    AutoPtr<AEValueList> whens = Values({SharedPtr<AEValueExpr>(
        new AESearchedWhenClause(AutoPtr<AEBooleanExpr>(new AEBooleanTrue()), inCase))});
    static Korva::SQLEngine::DSIExtCoercionHandler handler;
    SharedPtr<AEValueExpr> caseValue(new AESearchedCase(whens, SharedPtr<AEValueExpr>(), &handler));
    return AutoPtr<AERelationalExpr>(new AEProject(aggregation, Values({count, caseValue})));
}

// The proxy columns of a copy, wherever they sit.
std::vector<AEProxyColumn*> ProxiesOf(AENode* in_node)
{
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
    AutoPtr<AEQuery> query = NewQuery(GroupedOver(AutoPtr<AERelationalExpr>(NewTable("t", {{"a"}}))));
    AutoPtr<AEQuery> copy(query->Clone());
    ExpectCopiedNodeByNode(query.Get(), copy.Get());
    AENode* copiedAggregation = copy->GetChild(0)->GetChild(0);
    ASSERT_EQ(AE_NT_AGGREGATE, copiedAggregation->GetNodeType());
    std::vector<AEProxyColumn*> proxies = ProxiesOf(copy.Get());
    ASSERT_EQ(2u, proxies.size());
    for (AEProxyColumn* proxy : proxies)
    {
        EXPECT_EQ(copiedAggregation, proxy->GetRelationalExpr());
    }
    // The copy answers for itself once the prepared query is gone.
    query.Attach(nullptr);
    EXPECT_EQ(SQL_BIGINT, proxies[0]->GetMetadata()->GetSqlType());
}

TEST(AECloneValidatorTest, SetOperationsValuesAndQueriesWithoutFromAreCopiedEveryTime)
{
    // SELECT COUNT(*) ... FROM (VALUES (1)) UNION ALL VALUES (2) EXCEPT VALUES (3) INTERSECT
    // SELECT DISTINCT 4 WHERE EXISTS (...) OR NULL IS NULL: every kind a parameterised query may
    // hold, copied again and again, each copy on its own.
    static Korva::SQLEngine::DSIExtCoercionHandler handler;
    auto row = [](const std::string& in_value)
    {
        return AutoPtr<AERelationalExpr>(
            new AETableConstructor(Values({Lit(Korva::SQLEngine::PS_LITERAL_USINT, in_value)})));
    };
    AutoPtr<AERelationalExpr> grouped = GroupedOver(Derived(row("1"), "v"));
    AutoPtr<AEProject> counted(
        new AEProject(grouped, Values({Lit(Korva::SQLEngine::PS_LITERAL_USINT, "9")})));
    AutoPtr<AERelationalExpr> unionAll(
        new AEUnion(&handler, AutoPtr<AERelationalExpr>(counted.Detach()), row("2"), true));
    AutoPtr<AERelationalExpr> except(new AEExcept(unionAll, row("3"), false));
    AutoPtr<AEBooleanExpr> condition(new AEOr(
        AutoPtr<AEBooleanExpr>(
            new AEExistsPredicate(Derived(AutoPtr<AERelationalExpr>(NewTable("u", {{"b"}})), ""))),
        AutoPtr<AEBooleanExpr>(new AENullPredicate(Values({SharedPtr<AEValueExpr>(new AENull())})))));
    AutoPtr<AERelationalExpr> fromless(new AEDistinct(AutoPtr<AERelationalExpr>(new AEProject(
        AutoPtr<AERelationalExpr>(new AESelect(AutoPtr<AERelationalExpr>(new AEDummyTable()), condition)),
        Values({Lit(Korva::SQLEngine::PS_LITERAL_USINT, "4")})))));
    AutoPtr<AEQuery> query = NewQuery(AutoPtr<AERelationalExpr>(new AEIntersect(except, fromless, false)));

    std::vector<std::unique_ptr<AEQuery>> copies;
    for (int i = 0; i < 3; ++i)
    {
        copies.emplace_back(query->Clone());
        ExpectCopiedNodeByNode(query.Get(), copies.back().get());
    }
    // A copy of a copy, and copies that outlive their source and each other.
    copies.emplace_back(copies[1]->Clone());
    ExpectCopiedNodeByNode(copies[1].get(), copies.back().get());
    query.Attach(nullptr);
    copies[1].reset();
    std::set<const AERelationalExpr*> aggregations;
    for (const std::unique_ptr<AEQuery>& copy : copies)
    {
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
        EXPECT_EQ(proxies[0]->GetRelationalExpr(), proxies[1]->GetRelationalExpr());
        aggregations.insert(proxies[0]->GetRelationalExpr());
    }
    EXPECT_EQ(3u, aggregations.size()) << "each copy reads its own aggregation";
}

} // namespace
