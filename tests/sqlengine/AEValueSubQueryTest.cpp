// A scalar subquery as a value: described by its first column as it stood when the node was made.
#include "AETreeDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AEValueSubQuery.h"

#include <gtest/gtest.h>
#include <sql.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;

class AEValueSubQueryTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

// A one-column subquery whose column is VARCHAR(20) and may be null.
AutoPtr<AERelationalExpr> VarcharSubquery()
{
    AutoPtr<AERelationalExpr> table = Table({"v"});
    Korva::DSI::IColumn* column = table->GetColumn(0);
    column->GetMetadata()->SetSqlType(SQL_VARCHAR);
    column->GetColumnMetadata()->m_columnLength = 20;
    column->GetColumnMetadata()->m_nullable = Korva::DSI::DSI_NULLABLE;
    return table;
}

TEST_F(AEValueSubQueryTest, DescribedByTheFirstColumnAtConstruction)
{
    AutoPtr<AERelationalExpr> table = VarcharSubquery();
    AERelationalExpr* relation = table.Get();
    Korva::DSI::IColumn* column = relation->GetColumn(0);
    SharedPtr<AEValueSubQuery> value(new AEValueSubQuery(table, true));
    EXPECT_TRUE(table.IsNull());
    EXPECT_EQ(value.Get(), relation->GetParent());
    EXPECT_NE(column->GetMetadata(), value->GetMetadata());
    EXPECT_EQ(SQL_VARCHAR, value->GetMetadata()->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, value->IsNullable());
    EXPECT_EQ(column->GetColumnSize(), value->GetColumnSize());
    EXPECT_TRUE(value->IsUnnamed());
    korva_wstring name("x");
    value->GetName(name);
    EXPECT_EQ(0, name.GetLength());
    EXPECT_TRUE(value->IsCorrelated());

    // Later changes of the subquery's column do not reach the node.
    column->GetColumnMetadata()->m_nullable = Korva::DSI::DSI_NO_NULLS;
    column->GetMetadata()->SetSqlType(SQL_INTEGER);
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, value->IsNullable());
    EXPECT_EQ(SQL_VARCHAR, value->GetMetadata()->GetSqlType());

    EXPECT_EQ(1u, value->GetChildCount());
    EXPECT_EQ(relation, value->GetChild(0));
    ExpectRaised([&] { value->GetChild(0)->GetAsValueExpr(); }, "InvalidOperation",
                 {"GetAsValueExpr", "AETree/AENode"});
    ExpectRaised([&] { value->GetChild(1); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
    EXPECT_EQ("AEValueSubQuery", value->GetLogString().GetAsUTF8());
}

TEST_F(AEValueSubQueryTest, NullSubqueryIsRefused)
{
    ExpectRaised([] { AEValueSubQuery unused(AutoPtr<AERelationalExpr>(), false); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
}

TEST_F(AEValueSubQueryTest, CloneOwnsItsOwnSubquery)
{
    const int liveBefore = g_live;
    SharedPtr<AEValueSubQuery> value(new AEValueSubQuery(VarcharSubquery(), false));
    SharedPtr<AEValueSubQuery> copy(value->Clone());
    EXPECT_FALSE(copy->IsCorrelated());
    EXPECT_NE(value->GetChild(0), copy->GetChild(0));
    EXPECT_EQ(copy.Get(), copy->GetChild(0)->GetParent());
    value = SharedPtr<AEValueSubQuery>();
    EXPECT_EQ(SQL_VARCHAR, copy->GetMetadata()->GetSqlType());
    EXPECT_EQ(1u, copy->GetChildCount());
    copy = SharedPtr<AEValueSubQuery>();
    EXPECT_EQ(liveBefore, g_live);
}

TEST_F(AEValueSubQueryTest, MarkingDynamicParametersStopsAtTheSubquery)
{
    SharedPtr<AEValueSubQuery> value(new AEValueSubQuery(VarcharSubquery(), false));
    EXPECT_EQ("InvalidOperation", ErrorExpect::Run([&] { value->SetDynamicParameterExpr(true); }).m_key);
    EXPECT_TRUE(value->IsDynamicParameterExpr());
}

} // namespace
} // namespace ZEVO_UNITY_ID
