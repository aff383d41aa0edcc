// The value-expression base: the column description a value node answers by default, naming and
// name matching, dynamic-parameter marks, copies, the one-operand base and the value list.
#include "AETreeDoubles.h"
#include "ErrorExpect.h"
#include "tests/support/TypeSingletons.h"

#include "SQLEngine/AETree/AENodeVisitor.h"
#include "SQLEngine/AETree/AETerminalExprT.h"
#include "SQLEngine/AETree/Value/AEUnaryValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueExpr.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "sqlengine/AETree/AEQColumnName.h"
#include "support/TypedDataWrapper/SqlTypeMetadataFactory.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <functional>
#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using Korva::Support::AutoPtr;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;
using Korva::Support::SingletonWrapperT;
using Korva::Support::SqlTypeMetadata;
using Korva::Support::SqlTypeMetadataFactory;

using AETreeDoubles::ExpectRaised;

AutoPtr<SqlTypeMetadata> NewType(korva_int16 in_sqlType)
{
    return AutoPtr<SqlTypeMetadata>(
        SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, false, Korva::Support::TDW_BUFFER_OWNED));
}

// A value leaf that keeps every default of the base and can be given a type.
class PlainValue : public AETerminalExprT<AEValueExpr>
{
public:
    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    PlainValue* Clone() const override { return new PlainValue(*this); }
    AENodeType GetNodeType() const override { return AE_NT_LITERAL; }
    korva_wstring GetLogString() const override { return korva_wstring("PlainValue"); }

    void SetType(korva_int16 in_sqlType) { SetOwnMetadata(NewType(in_sqlType)); }
};

// A one-operand value node, as a rename or a negation is.
class PlainUnary : public AEUnaryValueExpr
{
public:
    explicit PlainUnary(SharedPtr<AEValueExpr> in_operand) : AEUnaryValueExpr(in_operand) {}
    PlainUnary() {}

    void AcceptVisitor(AENodeVisitor& in_visitor) override { in_visitor.DefaultVisit(this); }
    PlainUnary* Clone() const override { return new PlainUnary(*this); }
    AENodeType GetNodeType() const override { return AE_NT_NEGATE; }
    korva_wstring GetLogString() const override { return korva_wstring("PlainUnary"); }
};

PlainValue* Typed(korva_int16 in_sqlType)
{
    PlainValue* value = new PlainValue();
    value->SetType(in_sqlType);
    return value;
}

class AEValueExprTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

TEST_F(AEValueExprTest, NewNodeAnswersTheDefaultDescription)
{
    SharedPtr<PlainValue> value(new PlainValue());
    korva_wstring text("x");
    value->GetName(text);
    EXPECT_EQ(0, text.GetLength());
    value->GetLabel(text);
    EXPECT_EQ(0, text.GetLength());
    EXPECT_TRUE(value->IsUnnamed());
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE_UNKNOWN, value->IsNullable());
    EXPECT_EQ(Korva::DSI::DSI_SEARCHABLE, value->GetSearchable());
    EXPECT_EQ(Korva::DSI::DSI_READ_ONLY, value->GetUpdatable());
    EXPECT_EQ(2, value->GetCollatingCoercibility());
    EXPECT_TRUE(value->IsSortable());
    EXPECT_FALSE(value->IsAutoUnique());
    EXPECT_FALSE(value->IsCaseSensitive());
    EXPECT_EQ(0u, value->GetColumnSize());
    EXPECT_FALSE(value->IsDynamicParameterExpr());
    EXPECT_EQ(nullptr, value->GetMaterializedExpr());
    ExpectRaised([&] { value->GetMetadata(); }, "InvalidOperation",
                 {"GetMetadata", "AETree/Value/AEValueExpr"});
}

TEST_F(AEValueExprTest, ColumnSizeComesFromTheTypeAndTheColumnLength)
{
    SharedPtr<PlainValue> value(Typed(SQL_VARCHAR));
    value->GetColumnMetadata()->m_columnLength = 20;
    EXPECT_EQ(20u, value->GetColumnSize());
    value->SetType(SQL_INTEGER);
    EXPECT_EQ(10u, value->GetColumnSize());
}

TEST_F(AEValueExprTest, TheColumnFaceAnswersLikeTheNode)
{
    SharedPtr<PlainUnary> node(new PlainUnary(SharedPtr<AEValueExpr>(Typed(SQL_INTEGER))));
    node->SetName(korva_wstring("n"));
    Korva::DSI::IColumn* column = node.Get();
    korva_wstring name;
    column->GetName(name);
    EXPECT_EQ("n", name.GetAsUTF8());
    EXPECT_EQ(SQL_INTEGER, column->GetMetadata()->GetSqlType());
    EXPECT_EQ(node->GetColumnSize(), column->GetColumnSize());
}

TEST_F(AEValueExprTest, CastsToOtherValueKindsNameTheOperation)
{
    SharedPtr<PlainValue> value(new PlainValue());
    const PlainValue* constValue = value.Get();
    const std::vector<std::pair<std::string, std::function<void()>>> casts = {
        {"GetAsBinaryValueExpr", [&] { value->GetAsBinaryValueExpr(); }},
        {"GetAsUnaryValueExpr", [&] { constValue->GetAsUnaryValueExpr(); }},
        {"GetAsAggrFunction", [&] { value->GetAsAggrFunction(); }},
        {"GetAsColumn", [&] { constValue->GetAsColumn(); }},
        {"GetAsCountStarAggrFunction", [&] { value->GetAsCountStarAggrFunction(); }},
        {"GetAsDefault", [&] { value->GetAsDefault(); }},
        {"GetAsLiteral", [&] { value->GetAsLiteral(); }},
        {"GetAsIntervalLiteral", [&] { value->GetAsIntervalLiteral(); }},
        {"GetAsParameter", [&] { constValue->GetAsParameter(); }},
        {"GetAsProxyColumn", [&] { value->GetAsProxyColumn(); }},
        {"GetAsSearchedCase", [&] { value->GetAsSearchedCase(); }},
        {"GetAsSearchedWhenClause", [&] { value->GetAsSearchedWhenClause(); }},
        {"GetAsSimpleCase", [&] { value->GetAsSimpleCase(); }},
        {"GetAsSimpleWhenClause", [&] { value->GetAsSimpleWhenClause(); }},
        {"GetAsScalarFn", [&] { constValue->GetAsScalarFn(); }},
    };
    for (const auto& cast : casts)
    {
        SCOPED_TRACE(cast.first);
        ExpectRaised(cast.second, "InvalidOperation", {cast.first, "AETree/Value/AEValueExpr"});
    }
    EXPECT_FALSE(value->IsBinaryValueExpr());
    EXPECT_FALSE(value->IsUnaryValueExpr());
    EXPECT_EQ(value.Get(), value->GetAsValueExpr());
}

TEST_F(AEValueExprTest, SetNameNamesTheColumn)
{
    SharedPtr<PlainValue> value(new PlainValue());
    value->SetName(korva_wstring("total"));
    korva_wstring name;
    korva_wstring label;
    value->GetName(name);
    value->GetLabel(label);
    EXPECT_EQ("total", name.GetAsUTF8());
    EXPECT_EQ("total", label.GetAsUTF8());
    EXPECT_FALSE(value->IsUnnamed());
}

struct MatchCase
{
    const char* m_nodeName;
    const char* m_catalog;
    const char* m_schema;
    const char* m_table;
    const char* m_column;
    bool m_caseSensitive;
    bool m_matches;
};

class AEValueExprMatchTest : public ::testing::TestWithParam<MatchCase>
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

TEST_P(AEValueExprMatchTest, MatchName)
{
    const MatchCase& c = GetParam();
    SharedPtr<PlainValue> value(new PlainValue());
    if (nullptr != c.m_nodeName)
    {
        value->SetName(korva_wstring(c.m_nodeName));
        value->GetColumnMetadata()->m_tableName = korva_wstring("t");
        value->GetColumnMetadata()->m_schemaName = korva_wstring("s");
    }
    AEQColumnName name;
    name.m_catalogName = korva_wstring(c.m_catalog);
    name.m_schemaName = korva_wstring(c.m_schema);
    name.m_tableName = korva_wstring(c.m_table);
    name.m_columnName = korva_wstring(c.m_column);
    EXPECT_EQ(c.m_matches, value->MatchName(name, c.m_caseSensitive));
}

INSTANTIATE_TEST_SUITE_P(
    Names, AEValueExprMatchTest,
    ::testing::Values(
        // An unnamed node matches nothing, not even an empty name.
        MatchCase{nullptr, "", "", "", "", false, false}, MatchCase{nullptr, "", "", "", "a", false, false},
        // A column part alone matches whatever the qualifiers are.
        MatchCase{"a", "", "", "", "a", true, true}, MatchCase{"a", "", "", "", "b", true, false},
        MatchCase{"a", "", "", "", "A", false, true}, MatchCase{"a", "", "", "", "A", true, false},
        MatchCase{"a", "", "", "t", "a", true, true}, MatchCase{"a", "", "", "u", "a", true, false},
        MatchCase{"a", "", "s", "t", "a", true, true}, MatchCase{"a", "", "S", "T", "a", false, true},
        MatchCase{"a", "", "x", "t", "a", true, false},
        // The node has no catalog, so any written catalog differs.
        MatchCase{"a", "c", "s", "t", "a", true, false}));

TEST_F(AEValueExprTest, QualifiedNameOfAnUnnamedValueIsEmpty)
{
    SharedPtr<PlainValue> value(new PlainValue());
    AEQColumnName name;
    value->GetQColName(name);
    EXPECT_EQ(0, name.m_columnName.GetLength());
    EXPECT_EQ(0, name.m_tableName.GetLength());
    EXPECT_EQ(0, name.m_schemaName.GetLength());
    EXPECT_EQ(0, name.m_catalogName.GetLength());
}

TEST_F(AEValueExprTest, DynamicParameterMarkReachesValuesThroughLists)
{
    // unary(list(leaf, unary(leaf)))-like shape: a unary node over a value whose list child
    // holds two elements.
    SharedPtr<AEValueExpr> deep(new PlainValue());
    SharedPtr<AEValueExpr> inner(new PlainUnary(deep));
    SharedPtr<AEValueExpr> top(new PlainUnary(inner));
    top->SetDynamicParameterExpr(true);
    EXPECT_TRUE(top->IsDynamicParameterExpr());
    EXPECT_TRUE(inner->IsDynamicParameterExpr());
    EXPECT_TRUE(deep->IsDynamicParameterExpr());

    AEValueList list;
    EXPECT_FALSE(list.HasDynamicParameterExpr());
    SharedPtr<AEValueExpr> first(new PlainValue());
    SharedPtr<AEValueExpr> below(new PlainValue());
    SharedPtr<AEValueExpr> second(new PlainUnary(below));
    list.AddNode(first);
    list.AddNode(second);
    EXPECT_FALSE(list.HasDynamicParameterExpr());
    list.SetDynamicParameterExpr(true);
    EXPECT_TRUE(first->IsDynamicParameterExpr());
    EXPECT_TRUE(below->IsDynamicParameterExpr());
    EXPECT_TRUE(list.HasDynamicParameterExpr());
    list.SetDynamicParameterExpr(false);
    EXPECT_FALSE(list.HasDynamicParameterExpr());
    EXPECT_FALSE(below->IsDynamicParameterExpr());
}

TEST_F(AEValueExprTest, CopyHasItsOwnDescriptionAndNoLinks)
{
    SharedPtr<PlainValue> parentHolder(new PlainValue());
    SharedPtr<PlainValue> value(Typed(SQL_DECIMAL));
    value->SetParent(parentHolder.Get());
    value->SetName(korva_wstring("d"));
    value->SetDynamicParameterExpr(true);
    value->SetMaterializedExpr(reinterpret_cast<ETValueExpr*>(value.Get()));

    SharedPtr<PlainValue> copy(value->Clone());
    EXPECT_EQ(nullptr, copy->GetParent());
    EXPECT_EQ(nullptr, copy->GetMaterializedExpr());
    EXPECT_EQ(1, copy->GetRefCount());
    EXPECT_TRUE(copy->IsDynamicParameterExpr());
    EXPECT_NE(value->GetMetadata(), copy->GetMetadata());
    EXPECT_EQ(SQL_DECIMAL, copy->GetMetadata()->GetSqlType());
    EXPECT_NE(value->GetColumnMetadata(), copy->GetColumnMetadata());
    copy->SetName(korva_wstring("e"));
    korva_wstring name;
    value->GetName(name);
    EXPECT_EQ("d", name.GetAsUTF8());
}

TEST_F(AEValueExprTest, UnaryNodeAnswersTypeFromOperandAndNameFromItself)
{
    PlainValue* operandNode = Typed(SQL_VARCHAR);
    SharedPtr<AEValueExpr> operand(operandNode);
    operandNode->SetName(korva_wstring("a"));
    operandNode->GetColumnMetadata()->m_nullable = Korva::DSI::DSI_NO_NULLS;
    operandNode->GetColumnMetadata()->m_columnLength = 12;

    SharedPtr<PlainUnary> unary(new PlainUnary(operand));
    EXPECT_EQ(unary.Get(), operand->GetParent());
    EXPECT_EQ(operandNode->GetMetadata(), unary->GetMetadata());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, unary->IsNullable());
    EXPECT_EQ(12u, unary->GetColumnSize());
    EXPECT_EQ(operandNode->GetColumnMetadata(), unary->GetColumnMetadata());
    korva_wstring name("x");
    unary->GetName(name);
    EXPECT_EQ(0, name.GetLength());
    EXPECT_TRUE(unary->IsUnnamed());
    EXPECT_TRUE(unary->IsUnaryValueExpr());
    EXPECT_EQ(unary.Get(), unary->GetAsUnaryValueExpr());
    EXPECT_EQ(1u, unary->GetChildCount());
    EXPECT_EQ(operand.Get(), unary->GetChild(0));
    ExpectRaised([&] { unary->GetChild(1); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
    EXPECT_FALSE(unary->UpdateMetadata(nullptr));

    SharedPtr<PlainUnary> copy(unary->Clone());
    EXPECT_NE(operand.Get(), copy->GetChild(0));
    EXPECT_EQ(copy.Get(), copy->GetChild(0)->GetParent());
}

TEST_F(AEValueExprTest, UnaryNodeWithoutOperandRefusesForwardedQuestions)
{
    ExpectRaised([] { PlainUnary unused{SharedPtr<AEValueExpr>()}; }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
    SharedPtr<PlainUnary> empty(new PlainUnary());
    const std::vector<std::pair<std::string, std::function<void()>>> questions = {
        {"GetColumnSize", [&] { empty->GetColumnSize(); }},
        {"GetSearchable", [&] { empty->GetSearchable(); }},
        {"GetMetadata", [&] { empty->GetMetadata(); }},
        {"GetColumnMetadata", [&] { empty->GetColumnMetadata(); }},
        {"IsAutoUnique", [&] { empty->IsAutoUnique(); }},
        {"IsCaseSensitive", [&] { empty->IsCaseSensitive(); }},
        {"IsNullable", [&] { empty->IsNullable(); }},
        {"GetCollatingCoercibility", [&] { empty->GetCollatingCoercibility(); }},
        {"GetCollatingSequence", [&] { empty->GetCollatingSequence(); }},
    };
    for (const auto& question : questions)
    {
        SCOPED_TRACE(question.first);
        ExpectRaised(question.second, "InvalidOperation", {question.first, "AETree/Value/AEUnaryValueExpr"});
    }
    // The node's own name questions still answer.
    EXPECT_TRUE(empty->IsUnnamed());
}

TEST_F(AEValueExprTest, ValueListHoldsSharedElements)
{
    const std::string listHeader = "../../../Include/SQLEngine/AETree/AENodeListT";
    AEValueList list;
    EXPECT_EQ(AE_NT_VALUE_LIST, list.GetNodeType());
    EXPECT_EQ("AEValueList", list.GetLogString().GetAsUTF8());
    EXPECT_EQ(&list, list.GetAsValueList());
    EXPECT_EQ(0u, list.GetChildCount());
    ExpectRaised([&] { list.GetChild(0); }, "InvalidArgument", {listHeader});
    ExpectRaised([&] { list.AddNode(SharedPtr<AEValueExpr>()); }, "InvalidArgument", {listHeader});

    SharedPtr<AEValueExpr> a(Typed(SQL_INTEGER));
    SharedPtr<AEValueExpr> b(Typed(SQL_CHAR));
    EXPECT_EQ(0u, list.AddNode(a));
    EXPECT_EQ(1u, list.AddNode(b));
    EXPECT_EQ(&list, a->GetParent());
    EXPECT_EQ(2, a->GetRefCount());
    ExpectRaised([&] { list.GetChild(2); }, "InvalidArgument", {listHeader});
    ExpectRaised([&] { list.ReplaceNode(2, a); }, "InvalidArgument", {listHeader});
    ExpectRaised([&] { list.ReplaceNode(0, SharedPtr<AEValueExpr>()); }, "InvalidArgument", {listHeader});

    SharedPtr<AEValueExpr> c(Typed(SQL_DOUBLE));
    list.ReplaceNode(0, c);
    EXPECT_EQ(1, a->GetRefCount());
    EXPECT_EQ(&list, a->GetParent());
    EXPECT_EQ(c.Get(), list.GetChild(0));

    AutoPtr<AEValueList> copy(list.Clone());
    EXPECT_EQ(nullptr, copy->GetParent());
    ASSERT_EQ(2u, copy->GetChildCount());
    for (korva_uint32 i = 0; i < 2; ++i)
    {
        EXPECT_NE(list.GetChild(i), copy->GetChild(i));
        EXPECT_EQ(copy.Get(), copy->GetChild(i)->GetParent());
        EXPECT_TRUE(copy->GetChild(i)->IsEquivalent(list.GetChild(i)));
    }
    EXPECT_EQ(c.Get(), list.GetChild(0));
    EXPECT_EQ(SQL_DOUBLE, copy->GetChild(0)->GetAsValueExpr()->GetMetadata()->GetSqlType());
}

} // namespace
} // namespace ZEVO_UNITY_ID
