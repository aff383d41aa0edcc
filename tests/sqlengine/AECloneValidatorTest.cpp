// Copies of queries: each copied relation knows its source, every reference of the copy names
// the copy's own relations, and what the re-linking refuses.
#include "AEStatementDoubles.h"

#include "SQLEngine/AETree/AEBooleanTrue.h"
#include "SQLEngine/AETree/AECloneValidator.h"
#include "SQLEngine/AETree/AECrossJoin.h"
#include "SQLEngine/AETree/AEDummyTable.h"
#include "SQLEngine/AETree/AEInsertDefaults.h"
#include "SQLEngine/AETree/AEJoin.h"
#include "SQLEngine/AETree/AEProxyColumn.h"
#include "SQLEngine/AETree/AEQuery.h"
#include "SQLEngine/AETree/AESubQuery.h"
#include "SQLEngine/AETree/AETopNSort.h"

#include <gtest/gtest.h>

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

} // namespace
