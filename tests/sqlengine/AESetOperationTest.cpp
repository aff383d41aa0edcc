// UNION, EXCEPT and INTERSECT over two queries, and the one-row VALUES relation: result columns,
// names from the left, union types coerced or refused, data-needed marks and copies.
#include "AETreeDoubles.h"
#include "AETypedValue.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Relational/AEExcept.h"
#include "SQLEngine/AETree/Relational/AEIntersect.h"
#include "SQLEngine/AETree/Relational/AETableConstructor.h"
#include "SQLEngine/AETree/Relational/AEUnion.h"
#include "SQLEngine/AETree/Value/AEValueList.h"
#include "sqlengine/DSIExtCoercionHandler.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;
using Korva::DSI::IColumn;
using Korva::Support::SqlTypeMetadata;

// ODBC type codes written out as numbers. The date is 91, the ODBC 3 code, and not the older 9.
const korva_int16 T_INTEGER = 4;
const korva_int16 T_SMALLINT = 5;
const korva_int16 T_VARCHAR = 12;
const korva_int16 T_DATE = 91;

// Reads either the label or the name of a column. The two are separate because a coercion handler
// can change one and leave the other.
std::string NameOf(IColumn* in_column, bool in_label = false)
{
    korva_wstring name;
    if (in_label)
    {
        in_column->GetLabel(name);
    }
    else
    {
        in_column->GetName(name);
    }
    return name.GetAsUTF8();
}

// A coercion handler that decides every union column as VARCHAR and renames its result.
class VarcharUnionHandler : public DSIExtCoercionHandler
{
public:
    // Ignores both operand types, so even DATE with INTEGER, which is refused by default, gets a
    // type. The result is detached because the caller takes over the raw pointer.
    SqlTypeMetadata* CoerceUnionType(const SqlTypeMetadata&, const SqlTypeMetadata&, korva_uint32,
                                     korva_uint32) override
    {
        return AETypedValues::MakeType({T_VARCHAR, 30}).Detach();
    }

    // Only the label is written. The name already in io_result stays, which lets a test see both
    // the union's own work and the handler's change.
    void CoerceUnionColumnMetadata(const Korva::DSI::DSIColumnMetadata&, const Korva::DSI::DSIColumnMetadata&,
                                   Korva::DSI::DSIColumnMetadata& io_result) override
    {
        io_result.m_label = korva_wstring("adjusted");
    }
};

class AESetOperationTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

// Columns are paired by position: a with b, and x with y. The left operand sets the names and the
// column count, so z has no partner and is dropped.
TEST_F(AESetOperationTest, UnionColumnsTakeLeftNamesAndTheCommonType)
{
    DSIExtCoercionHandler handler;
    AEUnion node(&handler, Table("t", {{"a", T_INTEGER}, {"x", T_VARCHAR}}),
                 Table("u", {{"b", T_SMALLINT}, {"y", T_VARCHAR}, {"z", T_DATE}}), false);
    ASSERT_EQ(2, node.GetColumnCount()) << "the right operand's extra column is ignored";
    EXPECT_EQ("a", NameOf(node.GetColumn(0)));
    EXPECT_EQ("a", NameOf(node.GetColumn(0), true));
    EXPECT_FALSE(node.GetColumn(0)->IsUnnamed());
    // The common type is worked out by the same utility with the same operand types, so the test
    // checks that the union uses it without fixing the type here.
    AutoPtr<SqlTypeMetadata> expected = AEMetadataUtils::CoerceUnionType(
        *AETypedValues::MakeType({T_INTEGER}), *AETypedValues::MakeType({T_SMALLINT}));
    EXPECT_EQ(expected->GetSqlType(), node.GetColumn(0)->GetMetadata()->GetSqlType());
    // The description's length is the column size computed from the common type, not a length
    // carried over from either operand.
    EXPECT_EQ(expected->GetColumnSize(expected->GetLengthOrIntervalPrecision()),
              node.GetColumn(0)->GetColumnMetadata()->m_columnLength);
    // Index 2 exists in the right operand only, so it is out of range for the union.
    ExpectRaised([&] { node.GetColumn(2); }, "InvalidArgument", {"AETree/Relational/AEUnion"});
    EXPECT_EQ("AEUnion", node.GetLogString().GetAsUTF8());
    EXPECT_EQ(AE_NT_UNION, node.GetNodeType());

    EXPECT_FALSE(node.IsAllOptPresent());
    node.SetAllOptPresent(true);
    EXPECT_TRUE(node.IsAllOptPresent());

    // A copy works its columns out from its own operands.
    AutoPtr<AEUnion> copy(node.Clone());
    EXPECT_TRUE(copy->IsAllOptPresent());
    EXPECT_EQ(2, copy->GetColumnCount());
    // The union creates its own column objects, so a copy that returned the same pointer would be
    // sharing state with the source.
    EXPECT_NE(node.GetColumn(0), copy->GetColumn(0));
    EXPECT_EQ("a", NameOf(copy->GetColumn(0)));
}

// The first columns match (INTEGER with INTEGER), so the refusal has to come from the second pair,
// DATE with INTEGER, and must name that pair.
TEST_F(AESetOperationTest, UnionOfColumnsWithoutCommonTypeIsRefused)
{
    struct Case
    {
        const char* m_leftTable;
        const char* m_rightTable;
        // The left column comes first, then the right, each as table name, dot and column name.
        // With an empty table name the dot remains, giving ".a".
        std::vector<std::string> m_params;
    };
    const std::vector<Case> cases = {
        {"t", "u", {"t.a", "u.b"}},
        {"", "", {".a", ".b"}},
    };
    DSIExtCoercionHandler handler;
    for (const Case& c : cases)
    {
        // The count is taken before the operands exist. When the constructor throws it already
        // owns them, so the count must be back at this value afterwards.
        int live = g_live;
        ErrorExpect::Raised raised = ErrorExpect::Run(
            [&]
            {
                AEUnion(&handler, Table(c.m_leftTable, {{"k", T_INTEGER}, {"a", T_DATE}}),
                        Table(c.m_rightTable, {{"k", T_INTEGER}, {"b", T_INTEGER}}), false);
            });
        EXPECT_EQ("IncompatibleUnionColumnTypes", raised.m_key);
        EXPECT_EQ(c.m_params, raised.m_params);
        EXPECT_EQ(live, g_live) << "the operands go with the refused union";
    }
}

// DATE with INTEGER would be refused by the default rules, so the union can only be built if the
// handler is asked before them.
TEST_F(AESetOperationTest, CoercionHandlerDecidesUnionColumnsFirst)
{
    VarcharUnionHandler handler;
    AEUnion node(&handler, Table("t", {{"a", T_DATE}}), Table("u", {{"b", T_INTEGER}}), true);
    EXPECT_EQ(T_VARCHAR, node.GetColumn(0)->GetMetadata()->GetSqlType());
    EXPECT_EQ("adjusted", NameOf(node.GetColumn(0), true));
    EXPECT_EQ("a", NameOf(node.GetColumn(0)));
}

// Unlike a union, these nodes make no columns and coerce no types. The left operand has two
// columns and the right one a single VARCHAR, yet both nodes are built and report the left side.
TEST_F(AESetOperationTest, ExceptAndIntersectPassTheLeftColumnsThrough)
{
    struct Case
    {
        const char* m_name;
        // Returns a raw pointer that the caller must own. The common base type lets one loop check
        // both kinds of node.
        std::function<AESetOperation*(AutoPtr<AERelationalExpr>, AutoPtr<AERelationalExpr>)> m_make;
        AENodeType m_kind;
        const char* m_path;
    };
    const std::vector<Case> cases = {
        {"except",
         [](AutoPtr<AERelationalExpr> l, AutoPtr<AERelationalExpr> r) { return new AEExcept(l, r, true); },
         AE_NT_EXCEPT, "AETree/Relational/AEExcept"},
        {"intersect",
         [](AutoPtr<AERelationalExpr> l, AutoPtr<AERelationalExpr> r) { return new AEIntersect(l, r, true); },
         AE_NT_INTERSECT, "AETree/Relational/AEIntersect"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        AutoPtr<AERelationalExpr> left = Table("t", {{"a", T_DATE}, {"b", T_INTEGER}});
        // The AutoPtr gives its operand away in the next statement, so the plain pointer is saved
        // first for the identity check.
        AERelationalExpr* leftNode = left.Get();
        AutoPtr<AESetOperation> node(c.m_make(left, Table("u", {{"c", T_VARCHAR}})));
        EXPECT_EQ(c.m_kind, node->GetNodeType());
        EXPECT_EQ(2, node->GetColumnCount());
        // The very same column object, not an equal one, shows that the node passes the request
        // through.
        EXPECT_EQ(leftNode->GetColumn(0), node->GetColumn(0));
        EXPECT_EQ(T_DATE, node->GetColumn(0)->GetMetadata()->GetSqlType());
        ExpectRaised([&] { node->GetColumn(2); }, "InvalidArgument", {c.m_path});
        AutoPtr<AERelationalExpr> copy(node->Clone());
        EXPECT_EQ(c.m_kind, copy->GetNodeType());
        EXPECT_TRUE(copy->GetAsBinaryRelationalExpr()->GetLeftOperand()->GetParent() == copy.Get());
    }
}

// The mark for column 2 has to arrive at both operands under the same index, once each. A union
// and an except go through the same checks.
TEST_F(AESetOperationTest, DataNeededReachesBothOperands)
{
    DSIExtCoercionHandler handler;
    std::vector<AutoPtr<AESetOperation>> nodes;
    std::vector<std::pair<TestTable*, TestTable*>> operands;
    for (int kind = 0; kind < 2; ++kind)
    {
        AutoPtr<AERelationalExpr> left = Table({"a", "b", "c"});
        AutoPtr<AERelationalExpr> right = Table({"d", "e", "f"});
        // Plain pointers are saved before the node takes the operands over. The nodes stay in a
        // vector declared outside the loop, so the pointers remain valid while they are read.
        operands.emplace_back(static_cast<TestTable*>(left.Get()), static_cast<TestTable*>(right.Get()));
        if (0 == kind)
        {
            nodes.emplace_back(new AEUnion(&handler, left, right, false));
        }
        else
        {
            nodes.emplace_back(new AEExcept(left, right, false));
        }
        nodes.back()->SetDataNeeded(2, true);
        const std::vector<std::pair<korva_uint16, bool>> expected = {{2, true}};
        EXPECT_EQ(expected, operands.back().first->m_dataNeeded);
        EXPECT_EQ(expected, operands.back().second->m_dataNeeded);
    }
}

// A VALUES row acts as a relation whose columns are the value expressions themselves, so column 1
// is the same object as the second value.
TEST_F(AESetOperationTest, TableConstructorColumnsAreItsValues)
{
    AutoPtr<AEValueList> row(new AEValueList());
    row->AddNode(AETypedValues::Typed("1", {T_INTEGER}));
    SharedPtr<AEValueExpr> text = AETypedValues::Typed("'a'", {T_VARCHAR, 1});
    row->AddNode(text);
    AEValueList* rowNode = row.Get();
    AETableConstructor values(row);
    EXPECT_EQ(AE_NT_TABLE_CONSTRUCTOR, values.GetNodeType());
    EXPECT_EQ("AETableConstructor", values.GetLogString().GetAsUTF8());
    EXPECT_EQ(2, values.GetColumnCount());
    EXPECT_EQ(text.Get(), values.GetColumn(1));
    ExpectRaised([&] { values.GetColumn(2); }, "InvalidArgument", {"AETree/Relational/AETableConstructor"});
    EXPECT_EQ(rowNode, values.GetChild(0));
    EXPECT_EQ(&values, rowNode->GetParent());
    // Nothing is asserted here; the call only has to get through without an error on a node that
    // has no relation beneath it.
    values.SetDataNeeded(1, true);

    AutoPtr<AETableConstructor> copy(values.Clone());
    EXPECT_NE(rowNode, copy->GetChild(0));
    EXPECT_EQ(copy.Get(), copy->GetChild(0)->GetParent());
    EXPECT_EQ(2, copy->GetColumnCount());

    // The null check sits in the unary base template, so the error names that header and not the
    // table constructor.
    ExpectRaised([] { AETableConstructor(AutoPtr<AEValueList>()); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});

    // Two rows chained as UNION ALL take the union's types.
    AutoPtr<AEValueList> second(new AEValueList());
    second->AddNode(AETypedValues::Typed("2", {T_SMALLINT}));
    second->AddNode(AETypedValues::Typed("'bc'", {T_VARCHAR, 2}));
    DSIExtCoercionHandler handler;
    // Detach turns the typed AutoPtr into one of the base type and leaves copy empty, so all
    // checks on copy have to come before this line.
    AEUnion rows(&handler, AutoPtr<AERelationalExpr>(copy.Detach()),
                 AutoPtr<AERelationalExpr>(new AETableConstructor(second)), true);
    EXPECT_EQ(2, rows.GetColumnCount());
    EXPECT_EQ(T_VARCHAR, rows.GetColumn(1)->GetMetadata()->GetSqlType());
}

} // namespace
} // namespace ZEVO_UNITY_ID
