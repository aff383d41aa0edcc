// Proxy columns (answering from the value they were made over, then from a relational node's
// column) and renames (the operand's type under the rename's own name).
#include "AETreeDoubles.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEProxyColumn.h"
#include "SQLEngine/AETree/Value/AERename.h"
#include "dsi/Data/DSIResultSetColumn.h"

#include <gtest/gtest.h>
#include <sql.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;
using Korva::DSI::IColumn;

// A value leaf with a name, a type and a nullability, as a grouping column would have.
class NamedValue : public AETerminalExprT<AEValueExpr>
{
public:
    NamedValue(const std::string& in_name, korva_int16 in_sqlType)
    {
        SetName(korva_wstring(in_name));
        SetOwnMetadata(AutoPtr<Korva::Support::SqlTypeMetadata>(
            Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
                ->CreateNewSqlTypeMetadata(in_sqlType, false, Korva::Support::TDW_BUFFER_OWNED)));
        GetColumnMetadata()->m_nullable = Korva::DSI::DSI_NO_NULLS;
    }

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    NamedValue* Clone() const override { return new NamedValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_COLUMN; }
    korva_wstring GetLogString() const override { return korva_wstring("NamedValue"); }
};

std::string NameOf(IColumn* in_column)
{
    korva_wstring name;
    in_column->GetName(name);
    return name.GetAsUTF8();
}

class AEProxyColumnTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

TEST_F(AEProxyColumnTest, AnswersFromTheValueThenFromTheRelationalNode)
{
    SharedPtr<AEValueExpr> g(new NamedValue("g", SQL_VARCHAR));
    TestTable aggregation({"a", "b"});
    SharedPtr<AEProxyColumn> proxy(new AEProxyColumn(g, nullptr, nullptr, 1));
    EXPECT_EQ(2, g->GetRefCount());
    EXPECT_EQ(g.Get(), proxy->GetRefVal());
    EXPECT_EQ("g", NameOf(proxy.Get()));
    EXPECT_EQ(SQL_VARCHAR, proxy->GetMetadata()->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, proxy->IsNullable());

    proxy->SetRelationalExpr(&aggregation);
    EXPECT_EQ("b", NameOf(proxy.Get()));
    EXPECT_EQ(aggregation.GetColumn(1), proxy->GetColumn());
    EXPECT_EQ(aggregation.GetColumn(1)->GetMetadata(), proxy->GetMetadata());
    EXPECT_EQ(aggregation.GetColumn(1)->IsNullable(), proxy->IsNullable());
    EXPECT_EQ(aggregation.GetColumn(1)->GetColumnSize(), proxy->GetColumnSize());
    aggregation.GetColumn(1)->GetColumnMetadata()->m_unnamed = false;
    EXPECT_EQ("AEProxyColumn: b", proxy->GetLogString().GetAsUTF8());
    EXPECT_EQ(proxy.Get(), proxy->GetAsProxyColumn());
}

TEST_F(AEProxyColumnTest, ConstructionChecksTheValueAndThePosition)
{
    const std::vector<std::string> where = {"AETree/Value/AEProxyColumn"};
    TestTable aggregation({"a", "b"});
    SharedPtr<AEValueExpr> g(new NamedValue("g", SQL_INTEGER));
    ExpectRaised([&] { AEProxyColumn unused(SharedPtr<AEValueExpr>(), nullptr, nullptr, 0); },
                 "InvalidArgument", where);
    ExpectRaised([&] { AEProxyColumn unused(g, nullptr, &aggregation, 2); }, "InvalidArgument", where);
    // Without a relational node the position is taken as it is.
    AEProxyColumn unplaced(g, nullptr, nullptr, AEProxyColumn::NO_COLUMN);
    EXPECT_EQ(AEProxyColumn::NO_COLUMN, unplaced.GetColumnNum());
    unplaced.SetRelationalExpr(&aggregation);
    ExpectRaised([&] { unplaced.GetColumn(); }, "LogicError", where);
    ExpectRaised([&] { unplaced.IsNullable(); }, "LogicError", where);
}

TEST_F(AEProxyColumnTest, EqualityIsPositionAndRelationalNode)
{
    TestTable first({"a", "b"});
    TestTable second({"a", "b"});
    SharedPtr<AEValueExpr> x(new NamedValue("x", SQL_INTEGER));
    SharedPtr<AEValueExpr> y(new NamedValue("y", SQL_INTEGER));
    SharedPtr<AEProxyColumn> p1(new AEProxyColumn(x, nullptr, &first, 1));
    SharedPtr<AEProxyColumn> p2(new AEProxyColumn(y, nullptr, &first, 1));
    SharedPtr<AEProxyColumn> p3(new AEProxyColumn(x, nullptr, &second, 1));
    SharedPtr<AEProxyColumn> p4(new AEProxyColumn(x, nullptr, &first, 0));
    SharedPtr<AEProxyColumn> loose1(new AEProxyColumn(x, nullptr, nullptr, 0));
    SharedPtr<AEProxyColumn> loose2(new AEProxyColumn(y, nullptr, nullptr, 0));
    EXPECT_TRUE(p1->IsEqual(p2.Get()));
    EXPECT_FALSE(p1->IsEqual(p3.Get()));
    EXPECT_FALSE(p1->IsEqual(p4.Get()));
    EXPECT_TRUE(loose1->IsEqual(loose2.Get()));
    EXPECT_FALSE(p1->IsEqual(x.Get()));
}

TEST_F(AEProxyColumnTest, CopyKeepsThePlaceButNotTheValue)
{
    TestTable aggregation({"a", "b"});
    SharedPtr<AEValueExpr> g(new NamedValue("g", SQL_INTEGER));
    SharedPtr<AEProxyColumn> proxy(new AEProxyColumn(g, nullptr, &aggregation, 1));
    SharedPtr<AEProxyColumn> copy(proxy->Clone());
    EXPECT_EQ(nullptr, copy->GetRefVal());
    EXPECT_EQ(&aggregation, copy->GetRelationalExpr());
    EXPECT_EQ(1, copy->GetColumnNum());
    EXPECT_TRUE(copy->IsEqual(proxy.Get()));
    EXPECT_EQ("b", NameOf(copy.Get()));

    // A copy made before its relational node was set has nothing to answer from.
    SharedPtr<AEProxyColumn> loose(new AEProxyColumn(g, nullptr, nullptr, 0));
    SharedPtr<AEProxyColumn> looseCopy(loose->Clone());
    EXPECT_EQ(nullptr, looseCopy->GetColumn());
    ExpectRaised([&] { looseCopy->GetMetadata(); }, "LogicError", {"AETree/Value/AEProxyColumn"});
}

TEST_F(AEProxyColumnTest, LogTextOfAnUnnamedColumnShowsThePosition)
{
    TestTable aggregation({"a", "b"});
    aggregation.GetColumn(1)->GetColumnMetadata()->m_unnamed = true;
    SharedPtr<AEValueExpr> g(new NamedValue("g", SQL_INTEGER));
    SharedPtr<AEProxyColumn> proxy(new AEProxyColumn(g, nullptr, &aggregation, 1));
    EXPECT_EQ("AEProxyColumn: TestTable - column #1", proxy->GetLogString().GetAsUTF8());

    Korva::DSI::DSIColumnMetadata* named = aggregation.GetColumn(0)->GetColumnMetadata();
    named->m_schemaName = korva_wstring("s");
    named->m_tableName = korva_wstring("t");
    named->m_name = korva_wstring("c");
    named->m_unnamed = false;
    SharedPtr<AEProxyColumn> qualified(new AEProxyColumn(g, nullptr, &aggregation, 0));
    EXPECT_EQ("AEProxyColumn: s.t.c", qualified->GetLogString().GetAsUTF8());

    SharedPtr<AEProxyColumn> loose(new AEProxyColumn(g, nullptr, nullptr, 0));
    ExpectRaised([&] { loose->GetLogString(); }, "LogicError", {"AETree/Value/AEProxyColumn"});
}

TEST_F(AEProxyColumnTest, RenameNamesTheOperandsValue)
{
    SharedPtr<AEValueExpr> a(new NamedValue("a", SQL_DOUBLE));
    SharedPtr<AERename> rename(new AERename(a, korva_wstring("b")));
    EXPECT_EQ("b", NameOf(rename.Get()));
    korva_wstring label;
    rename->GetLabel(label);
    EXPECT_EQ("b", label.GetAsUTF8());
    EXPECT_FALSE(rename->IsUnnamed());
    EXPECT_EQ(a->GetMetadata(), rename->GetMetadata());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, rename->IsNullable());
    // The column description is the operand's, with the operand's own name.
    EXPECT_EQ("a", rename->GetColumnMetadata()->m_name.GetAsUTF8());
    EXPECT_EQ("AERename: b", rename->GetLogString().GetAsUTF8());
    EXPECT_EQ(AE_NT_RENAME, rename->GetNodeType());

    ExpectRaised([&] { rename->SetName(korva_wstring("")); }, "InvalidArgument", {"AETree/Value/AERename"});
    EXPECT_EQ("b", NameOf(rename.Get()));
    ExpectRaised([&] { AERename unused(a, korva_wstring("")); }, "InvalidArgument",
                 {"AETree/Value/AERename"});
    ExpectRaised([&] { AERename unused(SharedPtr<AEValueExpr>(), korva_wstring("x")); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});

    SharedPtr<AERename> copy(rename->Clone());
    EXPECT_EQ("b", NameOf(copy.Get()));
    EXPECT_NE(a.Get(), copy->GetChild(0));

    // Renames of equivalent values are equivalent whatever their aliases.
    SharedPtr<AERename> x(new AERename(a, korva_wstring("x")));
    SharedPtr<AERename> y(new AERename(a, korva_wstring("y")));
    EXPECT_TRUE(x->IsEquivalent(y.Get()));
}

} // namespace
} // namespace ZEVO_UNITY_ID
