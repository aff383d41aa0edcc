// Arithmetic nodes: result types and column descriptions of + - * /, literal re-typing, the
// convert-operands flag, long concatenations, equivalence, re-typing after a parameter is bound,
// copies, the coercion handler's say, and unary minus.
#include "AETreeDoubles.h"
#include "AETypedValue.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Value/AEAdd.h"
#include "SQLEngine/AETree/Value/AEDivide.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AEMultiply.h"
#include "SQLEngine/AETree/Value/AENegate.h"
#include "SQLEngine/AETree/Value/AESubtract.h"
#include "sqlengine/DSIExtCoercionHandler.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <functional>
#include <string>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using namespace AETypedValues;
using AETreeDoubles::ExpectRaised;

typedef std::function<AEBinaryValueExpr*(ICoercionHandler*, SharedPtr<AEValueExpr>, SharedPtr<AEValueExpr>)>
    MakeBinary;

// Returns a bare pointer that the caller must own; Make() wraps it at once. The operands go in as
// left then right, which matters for SUBTRACT and DIVIDE.
const MakeBinary ADD = [](ICoercionHandler* h, SharedPtr<AEValueExpr> l, SharedPtr<AEValueExpr> r)
{ return new AEAdd(h, l, r); };
const MakeBinary SUBTRACT = [](ICoercionHandler* h, SharedPtr<AEValueExpr> l, SharedPtr<AEValueExpr> r)
{ return new AESubtract(h, l, r); };
const MakeBinary MULTIPLY = [](ICoercionHandler* h, SharedPtr<AEValueExpr> l, SharedPtr<AEValueExpr> r)
{ return new AEMultiply(h, l, r); };
const MakeBinary DIVIDE = [](ICoercionHandler* h, SharedPtr<AEValueExpr> l, SharedPtr<AEValueExpr> r)
{ return new AEDivide(h, l, r); };

// Makes a numeric literal whose kind, not its text, sets the type it starts with: "1" as
// PS_LITERAL_USINT begins as a SMALLINT.
SharedPtr<AEValueExpr> Number(const std::string& in_text, PSLiteralType in_kind)
{
    return SharedPtr<AEValueExpr>(new AELiteral(in_kind, korva_wstring(in_text), false, true));
}

class AEArithmeticTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    // Operand errors leave through here as exceptions from the node's constructor, before there is
    // a pointer to wrap, so callers that expect a refusal run it inside ErrorExpect.
    SharedPtr<AEValueExpr> Make(const MakeBinary& in_make, SharedPtr<AEValueExpr> in_left,
                                SharedPtr<AEValueExpr> in_right)
    {
        return SharedPtr<AEValueExpr>(in_make(&m_handler, in_left, in_right));
    }

    // Nodes are given its address. As a fixture member it outlives the nodes held in a test's
    // local variables.
    DSIExtCoercionHandler m_handler;
};

TEST_F(AEArithmeticTest, IntegerLiteralPlusDecimalLiteralRetypesTheLeftLiteral)
{
    SharedPtr<AEValueExpr> one = Number("1", PS_LITERAL_USINT);
    SharedPtr<AEValueExpr> twoAndAHalf = Number("2.5", PS_LITERAL_DECIMAL);
    // Pins the type before the addition, so that the DECIMAL seen afterwards is known to come from
    // building the sum.
    ASSERT_EQ(SQL_SMALLINT, one->GetMetadata()->GetSqlType());
    SharedPtr<AEValueExpr> sum = Make(ADD, one, twoAndAHalf);

    EXPECT_EQ(SQL_DECIMAL, one->GetAsLiteral()->GetSqlType());
    EXPECT_EQ(SQL_DECIMAL, one->GetMetadata()->GetSqlType());
    EXPECT_EQ(SQL_DECIMAL, twoAndAHalf->GetMetadata()->GetSqlType());
    const SqlTypeMetadata* type = sum->GetMetadata();
    EXPECT_EQ(SQL_DECIMAL, type->GetSqlType());
    // Precision and scale are those of the sum of the two decimals as they now stand.
    const SqlTypeMetadata* left = one->GetMetadata();
    const SqlTypeMetadata* right = twoAndAHalf->GetMetadata();
    EXPECT_EQ(0, left->GetScale());
    // The expected precision is computed from the operands' types after re-typing, not before. The
    // literal 1 now has scale 0 and 2.5 has scale 1, so the sum needs scale 1, the larger of the
    // two.
    const korva_int16 precision = AEMetadataUtils::CalcPrecision(SE_OP_PLUS, left->GetPrecision(),
                                                                 right->GetPrecision(), 0, right->GetScale());
    EXPECT_EQ(precision, type->GetPrecision());
    EXPECT_EQ(1, type->GetScale());
    // For this DECIMAL the length and the precision are the same number, held in differently sized
    // integers, hence the cast.
    EXPECT_EQ(static_cast<korva_uint32>(precision), type->GetLengthOrIntervalPrecision());
    EXPECT_TRUE(static_cast<AEBinaryValueExpr*>(sum.Get())->IsConvertOperands());
}

// Here the literal is the right operand, where the test before re-typed the left one, so both
// positions are covered.
TEST_F(AEArithmeticTest, LiteralMeetingAnInexactColumnTakesTheTablesResult)
{
    SharedPtr<AEValueExpr> column = Typed("c", {SQL_INTEGER});
    SharedPtr<AEValueExpr> half = Number("1.5", PS_LITERAL_DECIMAL);
    SharedPtr<AEValueExpr> sum = Make(ADD, column, half);
    EXPECT_EQ(SQL_DECIMAL, half->GetAsLiteral()->GetSqlType());
    EXPECT_EQ(SQL_DECIMAL, sum->GetMetadata()->GetSqlType());

    // An integer literal next to a DOUBLE column becomes a DOUBLE.
    SharedPtr<AEValueExpr> two = Number("2", PS_LITERAL_USINT);
    SharedPtr<AEValueExpr> product = Make(MULTIPLY, Typed("d", {SQL_DOUBLE}), two);
    EXPECT_EQ(SQL_DOUBLE, two->GetAsLiteral()->GetSqlType());
    EXPECT_EQ(SQL_DOUBLE, product->GetMetadata()->GetSqlType());
}

// One operator with its two operand types. m_make points at one of the constants above, so a row
// does not copy the std::function.
struct ResultCase
{
    const char* m_name;
    const MakeBinary* m_make;
    TypeSpec m_left;
    TypeSpec m_right;
    // 0 leaves the type unchecked. The timestamp difference uses this and so tests only the
    // convert-operands flag and the missing name.
    korva_int16 m_sqlType;
    korva_uint32 m_length; // 0: not checked
    bool m_convertOperands;
};

// Concatenation adds the lengths and changes to the long type past 4096: 4000 + 96 = 4096 is still
// VARCHAR, while 4000 + 100 = 4100 is LONGVARCHAR, even for CHAR operands. The wide row does the
// same with its own long type. The flag is true for the numeric and character rows and false where
// a date, timestamp or interval takes part. The interval quotient reports a leading precision of
// 9, not its operand's 5.
TEST_F(AEArithmeticTest, ResultTypesLengthsAndConversion)
{
    const ResultCase cases[] = {
        {"int+int is exact", &ADD, {SQL_INTEGER}, {SQL_INTEGER}, SQL_BIGINT, 0, true},
        {"smallint*bigint", &MULTIPLY, {SQL_SMALLINT}, {SQL_BIGINT}, SQL_BIGINT, 0, true},
        {"short concatenation", &ADD, {SQL_VARCHAR, 10}, {SQL_VARCHAR, 20}, SQL_VARCHAR, 30, true},
        {"concatenation at 4096", &ADD, {SQL_VARCHAR, 4000}, {SQL_VARCHAR, 96}, SQL_VARCHAR, 4096, true},
        {"long concatenation", &ADD, {SQL_VARCHAR, 3000}, {SQL_VARCHAR, 2000}, SQL_LONGVARCHAR, 5000, true},
        {"long char concatenation", &ADD, {SQL_CHAR, 4000}, {SQL_CHAR, 100}, SQL_LONGVARCHAR, 4100, true},
        {"long wide concatenation",
         &ADD,
         {SQL_WVARCHAR, 3000},
         {SQL_WVARCHAR, 2000},
         SQL_WLONGVARCHAR,
         5000,
         true},
        {"date plus integer", &ADD, {SQL_TYPE_DATE}, {SQL_INTEGER}, SQL_TYPE_DATE, 0, false},
        {"timestamp minus timestamp", &SUBTRACT, {SQL_TYPE_TIMESTAMP}, {SQL_TYPE_TIMESTAMP}, 0, 0, false},
        {"interval divided by integer",
         &DIVIDE,
         {SQL_INTERVAL_DAY, 5},
         {SQL_INTEGER},
         SQL_INTERVAL_DAY,
         9,
         false},
        {"decimal divided by decimal",
         &DIVIDE,
         {SQL_DECIMAL, 10, 10, 2},
         {SQL_DECIMAL, 5, 5, 0},
         SQL_DECIMAL,
         0,
         true},
    };
    for (const ResultCase& c : cases)
    {
        ErrorExpect::Raised raised;
        SharedPtr<AEValueExpr> node;
        raised =
            ErrorExpect::Run([&] { node = Make(*c.m_make, Typed("l", c.m_left), Typed("r", c.m_right)); });
        // Must stop the test, because node is still null when construction raised and the checks
        // below dereference it.
        ASSERT_FALSE(raised.m_raised) << c.m_name << ": " << raised.m_key;
        if (0 != c.m_sqlType)
        {
            EXPECT_EQ(c.m_sqlType, node->GetMetadata()->GetSqlType()) << c.m_name;
        }
        if (0 != c.m_length)
        {
            EXPECT_EQ(c.m_length, node->GetMetadata()->GetLengthOrIntervalPrecision()) << c.m_name;
            // The column description keeps its own copy of the length, and it has to agree with
            // the one in the type.
            EXPECT_EQ(c.m_length, node->GetColumnMetadata()->m_columnLength) << c.m_name;
        }
        EXPECT_EQ(c.m_convertOperands, node->GetAsBinaryValueExpr()->IsConvertOperands()) << c.m_name;
        EXPECT_TRUE(node->IsUnnamed()) << c.m_name;
    }
}

// The 3 is the precision of the seconds, the last value of the TypeSpec. It must reach the result
// whether the interval is the left operand, as in the quotient, or the right, as in the product.
TEST_F(AEArithmeticTest, IntervalResultTakesTheIntervalOperandsPrecision)
{
    TypeSpec interval{SQL_INTERVAL_DAY_TO_SECOND, 5, 3};
    SharedPtr<AEValueExpr> quotient = Make(DIVIDE, Typed("i", interval), Typed("n", {SQL_INTEGER}));
    EXPECT_EQ(3, quotient->GetMetadata()->GetPrecision());
    SharedPtr<AEValueExpr> product = Make(MULTIPLY, Typed("n", {SQL_DOUBLE}), Typed("i", interval));
    EXPECT_EQ(3, product->GetMetadata()->GetPrecision());
    EXPECT_FALSE(product->GetAsBinaryValueExpr()->IsConvertOperands());
}

TEST_F(AEArithmeticTest, PairsTheTableRefusesLeaveNoNode)
{
    // Both operands are named variables so that they outlive the attempt; temporaries would leave
    // nothing to inspect afterwards.
    SharedPtr<AEValueExpr> left = Typed("a", {SQL_TYPE_DATE});
    SharedPtr<AEValueExpr> right = Typed("b", {SQL_TYPE_DATE});
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { Make(ADD, left, right); });
    EXPECT_EQ("IncompatibleBinaryOperandTypes", raised.m_key);
    // The operands outlive the refused node and do not point at it.
    EXPECT_EQ(nullptr, left->GetParent());
    EXPECT_EQ(nullptr, right->GetParent());

    raised = ErrorExpect::Run(
        [&] {
            Make(MULTIPLY, Typed("s", {SQL_VARCHAR, 5}), Typed("n", {SQL_INTEGER}));
        });
    EXPECT_EQ("IncompatibleBinaryOperandTypes", raised.m_key);

    // A null operand is caught by the base shared by the binary nodes, which is why the parameter
    // names that header and not AEAdd.
    ExpectRaised([&] { Make(ADD, SharedPtr<AEValueExpr>(), Typed("n", {SQL_INTEGER})); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEBinaryExprT"});
}

// The result is NOT NULL only when both operands are; a single nullable one is enough to make it
// nullable.
TEST_F(AEArithmeticTest, ColumnDescriptionCombinesTheOperands)
{
    SharedPtr<AEValueExpr> notNull = Make(ADD, Typed("a", {SQL_INTEGER}, Korva::DSI::DSI_NO_NULLS),
                                          Typed("b", {SQL_INTEGER}, Korva::DSI::DSI_NO_NULLS));
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, notNull->IsNullable());
    SharedPtr<AEValueExpr> nullable =
        Make(ADD, Typed("a", {SQL_INTEGER}, Korva::DSI::DSI_NO_NULLS), Typed("b", {SQL_INTEGER}));
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, nullable->IsNullable());
}

TEST_F(AEArithmeticTest, SumsAndProductsAreEquivalentInEitherOrder)
{
    SharedPtr<AEValueExpr> a = Typed("a", {SQL_INTEGER});
    SharedPtr<AEValueExpr> b = Typed("b", {SQL_INTEGER});
    SharedPtr<AEValueExpr> c = Typed("c", {SQL_INTEGER});
    // Get() passes a bare pointer to a temporary node. That node lives until the end of the full
    // expression, so both nodes have to be made within the same statement as the comparison.
    EXPECT_TRUE(Make(ADD, a, b)->IsEquivalent(Make(ADD, b, a).Get()));
    EXPECT_TRUE(Make(MULTIPLY, a, b)->IsEquivalent(Make(MULTIPLY, b, a).Get()));
    // Operand order counts for subtraction and division, so swapped operands must not match, while
    // the same order, two lines down, must.
    EXPECT_FALSE(Make(SUBTRACT, a, b)->IsEquivalent(Make(SUBTRACT, b, a).Get()));
    EXPECT_FALSE(Make(DIVIDE, a, b)->IsEquivalent(Make(DIVIDE, b, a).Get()));
    EXPECT_TRUE(Make(SUBTRACT, a, b)->IsEquivalent(Make(SUBTRACT, a, b).Get()));
    EXPECT_FALSE(Make(ADD, a, b)->IsEquivalent(Make(ADD, a, c).Get()));
    // Same operands but another operator: accepting either order must not blur the kinds of node.
    EXPECT_FALSE(Make(ADD, a, b)->IsEquivalent(Make(MULTIPLY, a, b).Get()));
    // Any two sums are equal: IsEqual looks at the kind only.
    EXPECT_TRUE(Make(ADD, a, b)->IsEqual(Make(ADD, c, c).Get()));
}

// INTEGER + INTEGER gives BIGINT. Turning one operand into SMALLINT still gives BIGINT, so the
// call answers false and the type object stays the same one. Turning it into DOUBLE changes the
// result, so the call answers true.
TEST_F(AEArithmeticTest, UpdateMetadataRecomputesOnlyWhenTheResultTypeChanges)
{
    SharedPtr<AEValueExpr> parameter = Typed("p", {SQL_INTEGER});
    SharedPtr<AEValueExpr> sum = Make(ADD, Typed("a", {SQL_INTEGER}), parameter);
    // Kept to compare identity, not contents. It is not used again after the second update, which
    // may replace the object it points to.
    SqlTypeMetadata* before = sum->GetMetadata();

    // Stands in for binding a parameter. The sum is not told of the change; the test has to call
    // UpdateMetadata itself. The cast relies on Typed() having made a TypedValue.
    static_cast<TypedValue*>(parameter.Get())->Retype({SQL_SMALLINT});
    EXPECT_FALSE(sum->UpdateMetadata(nullptr));
    EXPECT_EQ(before, sum->GetMetadata());

    static_cast<TypedValue*>(parameter.Get())->Retype({SQL_DOUBLE});
    EXPECT_TRUE(sum->UpdateMetadata(nullptr));
    EXPECT_EQ(SQL_DOUBLE, sum->GetMetadata()->GetSqlType());
}

TEST_F(AEArithmeticTest, DynamicParameterMarkComesFromEitherOperand)
{
    SharedPtr<AEValueExpr> marked = Typed("p", {SQL_INTEGER});
    // The mark has to be on the operand before the node is built from it.
    marked->SetDynamicParameterExpr(true);
    SharedPtr<AEValueExpr> plain = Typed("a", {SQL_INTEGER});
    EXPECT_TRUE(Make(SUBTRACT, plain, marked)->IsDynamicParameterExpr());
    // The mark goes up to the new node but not across to the other operand, so plain can be used
    // again below for the unmarked case.
    EXPECT_FALSE(plain->IsDynamicParameterExpr());
    EXPECT_FALSE(Make(SUBTRACT, plain, Typed("b", {SQL_INTEGER}))->IsDynamicParameterExpr());
}

// Date minus integer is used because its convert-operands flag is false, unlike that of plain
// numeric arithmetic, so a copy that set the flag afresh to true would be noticed.
TEST_F(AEArithmeticTest, CloneCopiesOperandsTypeAndFlag)
{
    SharedPtr<AEValueExpr> difference =
        Make(SUBTRACT, Typed("d", {SQL_TYPE_DATE}), Typed("n", {SQL_INTEGER}));
    SharedPtr<AEValueExpr> copy(difference->Clone());
    EXPECT_EQ(AE_NT_SUBTRACT, copy->GetNodeType());
    EXPECT_NE(difference->GetMetadata(), copy->GetMetadata());
    EXPECT_EQ(difference->GetMetadata()->GetSqlType(), copy->GetMetadata()->GetSqlType());
    EXPECT_FALSE(copy->GetAsBinaryValueExpr()->IsConvertOperands());
    // The operands are copied too. Sharing them would give one child two parents, and each child
    // has room to name only one.
    EXPECT_NE(difference->GetChild(0), copy->GetChild(0));
    EXPECT_EQ(copy.Get(), copy->GetChild(0)->GetParent());
    EXPECT_EQ(copy.Get(), copy->GetChild(1)->GetParent());
    EXPECT_TRUE(copy->IsEquivalent(difference.Get()));
}

TEST_F(AEArithmeticTest, KindsVisitorsAndLogTexts)
{
    struct Case
    {
        const MakeBinary* m_make;
        AENodeType m_kind;
        const char* m_log;
    };
    const Case cases[] = {{&ADD, AE_NT_ADD, "AEAdd"},
                          {&SUBTRACT, AE_NT_SUBTRACT, "AESubtract"},
                          {&MULTIPLY, AE_NT_MULTIPLY, "AEMultiply"},
                          {&DIVIDE, AE_NT_DIVIDE, "AEDivide"}};
    for (const Case& c : cases)
    {
        SharedPtr<AEValueExpr> node = Make(*c.m_make, Typed("a", {SQL_INTEGER}), Typed("b", {SQL_INTEGER}));
        EXPECT_EQ(c.m_kind, node->GetNodeType());
        EXPECT_EQ(c.m_log, node->GetLogString().GetAsUTF8());
        EXPECT_TRUE(node->IsBinaryValueExpr());
        EXPECT_EQ(2u, node->GetChildCount());
        // With two children the valid indexes are 0 and 1, so 2 is the first one that must raise.
        ExpectRaised([&] { node->GetChild(2); }, "InvalidArgument",
                     {"../../../Include/SQLEngine/AETree/AEBinaryExprT"});
    }
}

// A handler with an opinion on sums only: they are DOUBLE, and never NULL.
class DoubleSumHandler : public DSIExtCoercionHandler
{
public:
    // Ignores the operand types. Detach makes the smart pointer let go of the new type, which
    // would otherwise be destroyed on return; the caller receives the bare pointer.
    SqlTypeMetadata* CoercePlusType(const SqlTypeMetadata&, const SqlTypeMetadata&, korva_uint32,
                                    korva_uint32) override
    {
        return MakeType({SQL_DOUBLE}).Detach();
    }

    // Changes the nullability alone and leaves the rest of io_result as it was handed in.
    void CoercePlusColumnMetadata(const Korva::DSI::DSIColumnMetadata&, const Korva::DSI::DSIColumnMetadata&,
                                  Korva::DSI::DSIColumnMetadata& io_result) override
    {
        io_result.m_nullable = Korva::DSI::DSI_NO_NULLS;
    }
};

TEST_F(AEArithmeticTest, TheCoercionHandlerIsAskedFirst)
{
    // Declared before the nodes that are given its address, so it is destroyed after them. The
    // nodes are built directly because Make() would pass the fixture's handler instead.
    DoubleSumHandler handler;
    SharedPtr<AEValueExpr> sum(new AEAdd(&handler, Typed("a", {SQL_INTEGER}), Typed("b", {SQL_INTEGER})));
    // Without this handler INTEGER + INTEGER is a nullable BIGINT, so DOUBLE and NOT NULL can only
    // have come from the overrides.
    EXPECT_EQ(SQL_DOUBLE, sum->GetMetadata()->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, sum->IsNullable());
    SharedPtr<AEValueExpr> difference(
        new AESubtract(&handler, Typed("a", {SQL_INTEGER}), Typed("b", {SQL_INTEGER})));
    // The handler does not override subtraction, so the usual result applies: BIGINT, nullable
    // like its operands.
    EXPECT_EQ(SQL_BIGINT, difference->GetMetadata()->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, difference->IsNullable());

    SqlTypeMetadata* type = sum->GetMetadata();
    // The operand types are valid here; it is the table kind that is refused, since a union is not
    // an arithmetic operation. The column-description function below must likewise refuse a kind
    // that is not its own.
    ExpectRaised([&] { DSIICoerceType(&handler, *type, *type, 0, 0, AE_LUT_UNION); }, "InvalidArgument",
                 {"AETree/Value/AEBinaryValueExpr"});
    Korva::DSI::DSIColumnMetadata description;
    ExpectRaised(
        [&] {
            DSIICoerceColumnMetadata(&handler, description, description, description,
                                     AE_LUT_BOOLEAN_COERCION);
        },
        "InvalidArgument", {"AETree/Value/AEBinaryValueExpr"});
}

TEST_F(AEArithmeticTest, NegationReportsItsOperandsTypeAndDescription)
{
    SharedPtr<AEValueExpr> operand = Typed("x", {SQL_DECIMAL, 12, 12, 3}, Korva::DSI::DSI_NO_NULLS);
    SharedPtr<AEValueExpr> negation(new AENegate(operand));
    EXPECT_EQ(AE_NT_NEGATE, negation->GetNodeType());
    EXPECT_EQ("AENegate", negation->GetLogString().GetAsUTF8());
    // The same object, not an equal copy: a negation hands out its operand's type, so that pointer
    // is good only while the operand lives.
    EXPECT_EQ(operand->GetMetadata(), negation->GetMetadata());
    EXPECT_EQ(operand->GetColumnSize(), negation->GetColumnSize());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, negation->IsNullable());
    EXPECT_EQ(negation.Get(), operand->GetParent());

    SharedPtr<AEValueExpr> copy(negation->Clone());
    // Since the type belongs to the operand, the copy needs an operand of its own to report
    // DECIMAL independently of the original.
    EXPECT_NE(operand.Get(), copy->GetChild(0));
    EXPECT_EQ(SQL_DECIMAL, copy->GetMetadata()->GetSqlType());
    // The extra parentheses are needed. Without them the line would declare a function named bad,
    // construct nothing and raise nothing.
    ExpectRaised([&] { AENegate bad((SharedPtr<AEValueExpr>())); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
}

} // namespace
} // namespace ZEVO_UNITY_ID
