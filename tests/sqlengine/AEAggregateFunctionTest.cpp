// Aggregate nodes: which operand types each set function takes, the result type of each, the
// result's own description (size and nullability), equality, log texts and copies.
#include "AETreeDoubles.h"
#include "AETypedValue.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AEAggrFunction.h"
#include "SQLEngine/AETree/Value/AECountStarAggrFunction.h"
#include "support/DiagState.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <string>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using namespace AETypedValues;
using AETreeDoubles::ExpectRaised;

// These tests build aggregate nodes over made-up typed operands and check what each node says of
// itself: type, size, nullability, name, equality and copies. Aggregate() wraps an operand from
// Typed() in an AEAggrFunction, whose constructor works out the result type or refuses the operand
// by raising. ErrorExpect::Run turns such an error into a value holding its key, state and
// parameters, so that table-driven tests can name the failing row. COUNT(*) has a node class of
// its own and is built directly. The fixture installs the type singletons before each of its
// tests, and the lookup of function names at the end runs without them.
SharedPtr<AEValueExpr> Aggregate(SEAggrFunctionID in_id, const TypeSpec& in_operand,
                                 SESetQuantifier in_quantifier = SE_SET_QUANTIFIER_ALL,
                                 Korva::DSI::DSINullable in_nullable = Korva::DSI::DSI_NULLABLE)
{
    return SharedPtr<AEValueExpr>(
        new AEAggrFunction(in_id, in_quantifier, Typed("x", in_operand, in_nullable)));
}

class AEAggregateFunctionTest : public ::testing::Test
{
protected:
    // Has to come before a test builds nodes: OperandTypesTheFunctionRefuses, for one,
    // dereferences the SqlDataTypeUtilities singleton without checking it.
    void SetUp() override { InstallTypeSingletons(); }
};

// One aggregate over one operand and the result type it must report. The name is streamed into
// each check, because a failure inside the loop would not otherwise tell the row.
struct ResultCase
{
    const char* m_name;
    SEAggrFunctionID m_id;
    TypeSpec m_operand;
    korva_int16 m_sqlType;
    korva_int16 m_precision; // -1: not checked
    korva_int16 m_scale;     // -1: not checked
    // Compared only when m_sqlType is SQL_BIGINT; in the other rows the value has no effect.
    bool m_isUnsigned;
};

// SUM of a decimal keeps the operand's scale and widens the precision to 38. The AVG and VAR rows
// fit the operand's scale plus 11, held to 37: DECIMAL(10,2) gives 13, NUMERIC(9,0) gives 11, and
// DECIMAL(38,30) would give 41 but stops at 37. VAR also turns NUMERIC into DECIMAL, while SUM
// leaves it NUMERIC.
TEST_F(AEAggregateFunctionTest, ResultTypes)
{
    const ResultCase cases[] = {
        {"AVG(INTEGER)", SE_FUNCT_AVG, {SQL_INTEGER}, SQL_DOUBLE, -1, -1, false},
        {"SUM(INTEGER) is exact", SE_FUNCT_SUM, {SQL_INTEGER}, SQL_BIGINT, -1, -1, false},
        {"SUM(TINYINT)", SE_FUNCT_SUM, {SQL_TINYINT}, SQL_BIGINT, -1, -1, false},
        {"SUM(BIT)", SE_FUNCT_SUM, {SQL_BIT}, SQL_BIGINT, -1, -1, false},
        {"SUM(REAL)", SE_FUNCT_SUM, {SQL_REAL}, SQL_DOUBLE, -1, -1, false},
        {"SUM(DECIMAL(10,2))", SE_FUNCT_SUM, {SQL_DECIMAL, 10, 10, 2}, SQL_DECIMAL, 38, 2, false},
        {"SUM(NUMERIC(5,1))", SE_FUNCT_SUM, {SQL_NUMERIC, 5, 5, 1}, SQL_NUMERIC, 38, 1, false},
        {"AVG(DECIMAL(10,2))", SE_FUNCT_AVG, {SQL_DECIMAL, 10, 10, 2}, SQL_DECIMAL, 38, 13, false},
        {"AVG(DECIMAL(38,30))", SE_FUNCT_AVG, {SQL_DECIMAL, 38, 38, 30}, SQL_DECIMAL, 38, 37, false},
        {"VAR(NUMERIC(9,0))", SE_FUNCT_VAR, {SQL_NUMERIC, 9, 9, 0}, SQL_DECIMAL, 38, 11, false},
        {"STDDEV(BIT)", SE_FUNCT_STDDEV, {SQL_BIT}, SQL_DOUBLE, -1, -1, false},
        {"VAR_POP(FLOAT)", SE_FUNCT_VAR_POP, {SQL_FLOAT}, SQL_DOUBLE, -1, -1, false},
        {"SUM(INTERVAL DAY TO SECOND)",
         SE_FUNCT_SUM,
         {SQL_INTERVAL_DAY_TO_SECOND, 4, 3},
         SQL_INTERVAL_DAY_TO_SECOND,
         3,
         -1,
         false},
        {"AVG(INTERVAL YEAR)", SE_FUNCT_AVG, {SQL_INTERVAL_YEAR, 5}, SQL_INTERVAL_YEAR, -1, -1, false},
        {"MAX(VARCHAR(20))", SE_FUNCT_MAX, {SQL_VARCHAR, 20}, SQL_VARCHAR, -1, -1, false},
        {"MIN(TIMESTAMP)", SE_FUNCT_MIN, {SQL_TYPE_TIMESTAMP}, SQL_TYPE_TIMESTAMP, -1, -1, false},
        {"COUNT(VARCHAR)", SE_FUNCT_COUNT, {SQL_VARCHAR, 20}, SQL_BIGINT, -1, -1, true},
        {"COUNT(LONGVARBINARY)", SE_FUNCT_COUNT, {SQL_LONGVARBINARY}, SQL_BIGINT, -1, -1, true},
    };
    for (const ResultCase& c : cases)
    {
        // Declared outside the lambda so that the node is still there after Run returns. The
        // ASSERT below must end the test on an error, since the pointer would then be null and the
        // next line dereferences it.
        SharedPtr<AEValueExpr> node;
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { node = Aggregate(c.m_id, c.m_operand); });
        ASSERT_FALSE(raised.m_raised) << c.m_name << ": " << raised.m_key;
        const SqlTypeMetadata* type = node->GetMetadata();
        EXPECT_EQ(c.m_sqlType, type->GetSqlType()) << c.m_name;
        // Signedness tells the two BIGINT results apart: SUM of integers is signed, COUNT of an
        // operand is unsigned.
        if (SQL_BIGINT == c.m_sqlType)
        {
            EXPECT_EQ(c.m_isUnsigned, type->IsUnsigned()) << c.m_name;
        }
        // The test is against 0 and not for a positive number, because 0 is a real precision or
        // scale and only -1 means skip.
        if (0 <= c.m_precision)
        {
            EXPECT_EQ(c.m_precision, type->GetPrecision()) << c.m_name;
        }
        if (0 <= c.m_scale)
        {
            EXPECT_EQ(c.m_scale, type->GetScale()) << c.m_name;
        }
        // The node's own type, never the operand's object.
        EXPECT_NE(node->GetChild(0)->GetAsValueExpr()->GetMetadata(), type) << c.m_name;
    }
}

// MAX returns one of the operand's values, so VARCHAR(20) must stay 20 long both in the type and
// in the column size.
TEST_F(AEAggregateFunctionTest, MaxKeepsTheOperandsLength)
{
    SharedPtr<AEValueExpr> max = Aggregate(SE_FUNCT_MAX, {SQL_VARCHAR, 20});
    EXPECT_EQ(20u, max->GetMetadata()->GetLengthOrIntervalPrecision());
    EXPECT_EQ(20u, max->GetColumnSize());
}

// A function and an operand type it must reject. m_function is also the text expected as the
// error's second parameter.
struct RefusedCase
{
    SEAggrFunctionID m_id;
    korva_int16 m_sqlType;
    const char* m_function;
};

TEST_F(AEAggregateFunctionTest, OperandTypesTheFunctionRefuses)
{
    const RefusedCase cases[] = {
        {SE_FUNCT_SUM, SQL_VARCHAR, "SUM"},
        {SE_FUNCT_SUM, SQL_WCHAR, "SUM"},
        {SE_FUNCT_AVG, SQL_CHAR, "AVG"},
        {SE_FUNCT_AVG, SQL_TYPE_DATE, "AVG"},
        {SE_FUNCT_SUM, SQL_VARBINARY, "SUM"},
        {SE_FUNCT_SUM, SQL_TYPE_TIME, "SUM"},
        {SE_FUNCT_MAX, SQL_LONGVARBINARY, "MAX"},
        {SE_FUNCT_MIN, SQL_LONGVARBINARY, "MIN"},
        {SE_FUNCT_STDDEV, SQL_TYPE_DATE, "STDDEV"},
        {SE_FUNCT_VAR, SQL_INTERVAL_DAY, "VAR"},
        {SE_FUNCT_STDDEV_POP, SQL_VARCHAR, "STDDEV_POP"},
        {SE_FUNCT_VAR_POP, SQL_GUID, "VAR_POP"},
    };
    const Korva::Support::SqlDataTypeUtilities& utilities =
        *Korva::Support::SingletonWrapperT<Korva::Support::SqlDataTypeUtilities>::s_instance;
    for (const RefusedCase& c : cases)
    {
        // Held outside the lambda so that the operand survives the failed constructor and its
        // parent can be looked at afterwards.
        SharedPtr<AEValueExpr> operand = Typed("x", {c.m_sqlType});
        ErrorExpect::Raised raised =
            ErrorExpect::Run([&] { AEAggrFunction refused(c.m_id, SE_SET_QUANTIFIER_ALL, operand); });
        EXPECT_EQ("InvalidOperandTypeForSetFn", raised.m_key) << c.m_function << " " << c.m_sqlType;
        EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state) << c.m_function;
        // The order matters in this comparison: the operand's type name comes first, then the
        // function's name.
        const std::vector<std::string> params{utilities.GetStringForSqlType(c.m_sqlType).GetAsUTF8(),
                                              c.m_function};
        EXPECT_EQ(params, raised.m_params);
        // A refused node is gone once its constructor has thrown, so an operand still naming it as
        // parent would hold a dangling pointer.
        EXPECT_EQ(nullptr, operand->GetParent());
    }
    // What the rules let through: intervals, BIT and GUID to SUM, anything to COUNT.
    EXPECT_NO_THROW(Aggregate(SE_FUNCT_SUM, {SQL_GUID}));
    EXPECT_NO_THROW(Aggregate(SE_FUNCT_AVG, {SQL_BIT}));
    // MAX takes a VARBINARY, although the table above has it refuse LONGVARBINARY.
    EXPECT_NO_THROW(Aggregate(SE_FUNCT_MAX, {SQL_VARBINARY, 10}));
}

// The operands are chosen to disagree with the expected results, so a node that merely passed on
// its operand's description would fail here.
TEST_F(AEAggregateFunctionTest, DescriptionIsTheResultsOwn)
{
    // SUM over a NOT NULL column is NULL on empty input; a count never is.
    SharedPtr<AEValueExpr> sum =
        Aggregate(SE_FUNCT_SUM, {SQL_DECIMAL, 10, 10, 2}, SE_SET_QUANTIFIER_ALL, Korva::DSI::DSI_NO_NULLS);
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, sum->IsNullable());
    // 38 is the precision of the sum; the operand's own is 10.
    EXPECT_EQ(38u, sum->GetColumnSize());
    EXPECT_EQ(38u, sum->GetColumnMetadata()->m_columnLength);
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, sum->GetColumnMetadata()->m_nullable);
    EXPECT_TRUE(sum->IsUnnamed());

    SharedPtr<AEValueExpr> max =
        Aggregate(SE_FUNCT_MAX, {SQL_INTEGER}, SE_SET_QUANTIFIER_ALL, Korva::DSI::DSI_NO_NULLS);
    // MAX keeps the operand's type but not its NOT NULL, as there is no largest value among no
    // rows.
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, max->IsNullable());

    // The reverse case: the operand is nullable and 300 long, yet the count is never NULL and its
    // size comes from the BIGINT.
    SharedPtr<AEValueExpr> count = Aggregate(SE_FUNCT_COUNT, {SQL_VARCHAR, 300});
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, count->IsNullable());
    // An unsigned BIGINT has 20 digits.
    EXPECT_EQ(20u, count->GetColumnSize());

    SharedPtr<AEValueExpr> countStar(new AECountStarAggrFunction());
    EXPECT_EQ(SQL_BIGINT, countStar->GetMetadata()->GetSqlType());
    // Unlike COUNT of an operand, COUNT(*) is a signed BIGINT. Its largest value,
    // 9223372036854775807, has 19 digits, hence the size below of 19 and not 20.
    EXPECT_FALSE(countStar->GetMetadata()->IsUnsigned());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, countStar->IsNullable());
    EXPECT_EQ(19u, countStar->GetColumnSize());
}

TEST_F(AEAggregateFunctionTest, EqualityEquivalenceAndLogText)
{
    // x serves as the operand of three nodes at once, so its parent says nothing useful here and
    // is not checked.
    SharedPtr<AEValueExpr> x = Typed("x", {SQL_INTEGER});
    SharedPtr<AEValueExpr> y = Typed("y", {SQL_INTEGER});
    SharedPtr<AEValueExpr> countX(new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_ALL, x));
    SharedPtr<AEValueExpr> countDistinctX(new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_DISTINCT, x));
    SharedPtr<AEValueExpr> countY(new AEAggrFunction(SE_FUNCT_COUNT, SE_SET_QUANTIFIER_ALL, y));
    SharedPtr<AEValueExpr> sumX(new AEAggrFunction(SE_FUNCT_SUM, SE_SET_QUANTIFIER_ALL, x));

    EXPECT_FALSE(countX->IsEqual(countDistinctX.Get()));
    // IsEqual looks at the function and the quantifier but not at the operand, so COUNT(x) equals
    // COUNT(y). IsEquivalent goes on to the operands and tells them apart.
    EXPECT_TRUE(countX->IsEqual(countY.Get()));
    EXPECT_FALSE(countX->IsEquivalent(countY.Get()));
    EXPECT_FALSE(countX->IsEqual(sumX.Get()));
    // Comparing with a node of another kind must answer false, not fail.
    EXPECT_FALSE(countX->IsEqual(x.Get()));
    EXPECT_EQ("AEAggrFunction: COUNT DISTINCT", countDistinctX->GetLogString().GetAsUTF8());
    EXPECT_EQ("AEAggrFunction: SUM ALL", sumX->GetLogString().GetAsUTF8());

    SharedPtr<AEValueExpr> starA(new AECountStarAggrFunction());
    SharedPtr<AEValueExpr> starB(new AECountStarAggrFunction());
    EXPECT_TRUE(starA->IsEquivalent(starB.Get()));
    EXPECT_EQ("AECountStarAggrFunction", starA->GetLogString().GetAsUTF8());
    EXPECT_EQ(SE_FUNCT_COUNT_STAR, starA->GetAsCountStarAggrFunction()->GetAggrFunctionID());
    // COUNT(*) has no operand node, so code that walks the tree must not ask it for child 0.
    EXPECT_EQ(0u, starA->GetChildCount());
}

// DISTINCT is used because Aggregate() defaults to ALL: a copy that lost the quantifier would
// show.
TEST_F(AEAggregateFunctionTest, CopiesKeepFunctionQuantifierAndType)
{
    SharedPtr<AEValueExpr> avg =
        Aggregate(SE_FUNCT_AVG, {SQL_DECIMAL, 10, 10, 2}, SE_SET_QUANTIFIER_DISTINCT);
    SharedPtr<AEValueExpr> copy(avg->Clone());
    const AEAggrFunction* function = copy->GetAsAggrFunction();
    EXPECT_EQ(SE_FUNCT_AVG, function->GetFunctionID());
    EXPECT_EQ(SE_SET_QUANTIFIER_DISTINCT, function->GetSetQuantifier());
    // The copy owns a separate type object with the same contents; scale 13 is what AVG gives for
    // DECIMAL(10,2).
    EXPECT_NE(avg->GetMetadata(), copy->GetMetadata());
    EXPECT_EQ(13, copy->GetMetadata()->GetScale());
    // The copied operand must point up at the copy. Still pointing at the original node would
    // leave it dangling once that node went.
    EXPECT_EQ(copy.Get(), copy->GetChild(0)->GetParent());
    EXPECT_TRUE(copy->IsEquivalent(avg.Get()));

    SharedPtr<AEValueExpr> star(new AECountStarAggrFunction());
    SharedPtr<AEValueExpr> starCopy(star->Clone());
    EXPECT_EQ(SQL_BIGINT, starCopy->GetMetadata()->GetSqlType());
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, starCopy->IsNullable());
}

TEST_F(AEAggregateFunctionTest, InternalFaults)
{
    ExpectRaised([] { AEAggrFunction none(SE_FUNCT_SUM, SE_SET_QUANTIFIER_ALL, SharedPtr<AEValueExpr>()); },
                 "InvalidOperation", {"InitializeMetadata", "AETree/Value/AEAggrFunction"});
    // AEAggrFunction refuses the COUNT(*) id even with a valid operand, since that function
    // belongs to AECountStarAggrFunction.
    ExpectRaised(
        [] { AEAggrFunction star(SE_FUNCT_COUNT_STAR, SE_SET_QUANTIFIER_ALL, Typed("x", {SQL_INTEGER})); },
        "InvalidArgument", {"AETree/Value/AEAggrFunction"});
    korva_wstring name;
    ExpectRaised([&] { TranslateAggrFnID(static_cast<SEAggrFunctionID>(10), name); }, "InvalidArgument",
                 {"AETree/Value/AEAggrFunction"});
    // The constructor accepts a quantifier that is neither ALL nor DISTINCT, so the node is built
    // outside the check. The error comes only when the log text has to name the quantifier.
    SharedPtr<AEValueExpr> odd(
        new AEAggrFunction(SE_FUNCT_MIN, static_cast<SESetQuantifier>(2), Typed("x", {SQL_INTEGER})));
    ExpectRaised([&] { odd->GetLogString(); }, "LogicError", {"AETree/Value/AEAggrFunction"});
}

// SEGetStringForAggrFn knows fewer names than the node's own errors do: it refuses STDDEV and VAR,
// which the refusal test above expects to find spelled out as parameters.
TEST(SEAggrFunctionNameTest, NamesTheFiveWrittenFunctionsAndRefusesTheRest)
{
    const std::vector<std::pair<SEAggrFunctionID, std::string>> names = {{SE_FUNCT_AVG, "AVG"},
                                                                         {SE_FUNCT_COUNT, "COUNT"},
                                                                         {SE_FUNCT_MAX, "MAX"},
                                                                         {SE_FUNCT_MIN, "MIN"},
                                                                         {SE_FUNCT_SUM, "SUM"}};
    for (const std::pair<SEAggrFunctionID, std::string>& name : names)
    {
        EXPECT_EQ(name.second, SEGetStringForAggrFn(name.first).GetAsUTF8());
    }
    for (SEAggrFunctionID id : {SE_FUNCT_COUNT_STAR, SE_FUNCT_STDDEV, SE_FUNCT_STDDEV_POP, SE_FUNCT_VAR,
                                SE_FUNCT_VAR_POP, static_cast<SEAggrFunctionID>(10)})
    {
        EXPECT_EQ("InvalidArgument", ErrorExpect::Run([id] { SEGetStringForAggrFn(id); }).m_key) << id;
    }
}

} // namespace
} // namespace ZEVO_UNITY_ID
