// Comparison, IN, quantified-comparison, EXISTS, NULL and LIKE predicates: the type their operands
// are compared under, their errors, children and copies.
#include "AETreeDoubles.h"
#include "AETypedValue.h"

#include "SQLEngine/AETree/Boolean/AEComparison.h"
#include "SQLEngine/AETree/Boolean/AEExistsPredicate.h"
#include "SQLEngine/AETree/Boolean/AEInPredicate.h"
#include "SQLEngine/AETree/Boolean/AELikePredicate.h"
#include "SQLEngine/AETree/Boolean/AENullPredicate.h"
#include "SQLEngine/AETree/Boolean/AEQuantifiedComparison.h"
#include "SQLEngine/AETree/Relational/AESubQuery.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "sqlengine/DSIExtCoercionHandler.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace AETreeDoubles;
using AETypedValues::Typed;
using AETypedValues::TypeSpec;
using Korva::Support::SqlTypeMetadata;

// The values are the standard ODBC SQL type codes, so the tests can compare them directly with
// what GetSqlType() returns.
const korva_int16 T_CHAR = 1;
const korva_int16 T_DECIMAL = 3;
const korva_int16 T_INTEGER = 4;
const korva_int16 T_VARCHAR = 12;
const korva_int16 T_LONGVARCHAR = -1;
const korva_int16 T_WCHAR = -8;
const korva_int16 T_WVARCHAR = -9;
const korva_int16 T_BIGINT = -5;
const korva_int16 T_BINARY = -2;
const korva_int16 T_DATE = 91;

// Builds one operand of a predicate. The nodes are added through shared pointers, so a test that
// keeps its own pointer can still inspect a node after the list has gone into a predicate.
AutoPtr<AEValueList> Row(const std::vector<SharedPtr<AEValueExpr>>& in_values)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& value : in_values)
    {
        list->AddNode(value);
    }
    return list;
}

// Makes a real AELiteral node, not a typed double, because the predicates treat a character
// literal differently from other operands. Callers put the SQL quotes inside the text, as in
// "'ab'".
SharedPtr<AEValueExpr> Text(const std::string& in_text)
{
    return SharedPtr<AEValueExpr>(new AELiteral(PS_LITERAL_CHARSTR, korva_wstring(in_text), false, true));
}

// A subquery over a table of the given column types.
AutoPtr<AERelationalExpr> SubQuery(const std::vector<korva_int16>& in_types)
{
    std::vector<std::pair<std::string, korva_int16>> columns;
    for (korva_int16 type : in_types)
    {
        // The name uses the size before the insertion, so the columns become c0, c1 and so on. An
        // empty type list gives a table without columns, which the quantified-comparison test
        // needs for its error case.
        columns.emplace_back("c" + std::to_string(columns.size()), type);
    }
    return AutoPtr<AERelationalExpr>(new AESubQuery(Table("s", columns), korva_wstring(""), false, false));
}

// The predicates that derive a common type receive the address of m_handler. As a fixture member
// it outlives the predicates created inside a test body.
class AEPredicateTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTypeSingletons(); }

    DSIExtCoercionHandler m_handler;
};

// Position i of the left row is typed only against position i of the right row. The two-column
// case therefore expects two independent types, integer and varchar, and not one type common to
// the whole row.
TEST_F(AEPredicateTest, ComparisonTypesEachPositionAgainstItsPartner)
{
    struct Case
    {
        const char* m_name;
        std::vector<TypeSpec> m_left;
        std::vector<TypeSpec> m_right;
        std::vector<korva_int16> m_types;
    };
    // In {T_DECIMAL, 0, 10, 2} the last two numbers are precision 10 and scale 2; a trailing true
    // makes the type unsigned. Signed with unsigned integer must widen to BIGINT, since no 32-bit
    // type holds both -2147483648 and 4294967295.
    const std::vector<Case> cases = {
        {"integer with decimal", {{T_INTEGER}}, {{T_DECIMAL, 0, 10, 2}}, {T_DECIMAL}},
        {"row (i, v) = (1, 'x')",
         {{T_INTEGER}, {T_VARCHAR, 10}},
         {{T_INTEGER}, {T_VARCHAR, 1}},
         {T_INTEGER, T_VARCHAR}},
        {"signed with unsigned integer", {{T_INTEGER}}, {{T_INTEGER, 0, -1, -1, true}}, {T_BIGINT}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        std::vector<SharedPtr<AEValueExpr>> left;
        std::vector<SharedPtr<AEValueExpr>> right;
        for (const TypeSpec& spec : c.m_left)
        {
            left.push_back(Typed("l", spec));
        }
        for (const TypeSpec& spec : c.m_right)
        {
            right.push_back(Typed("r", spec));
        }
        AEComparison comparison(&m_handler, SE_COMP_EQ, Row(left), Row(right));
        // ASSERT leaves the test on a wrong width, so the loop below does not ask for positions
        // the comparison lacks.
        ASSERT_EQ(c.m_types.size(), comparison.GetRowWidth());
        for (size_t i = 0; i < c.m_types.size(); ++i)
        {
            EXPECT_EQ(c.m_types[i],
                      comparison.GetPositionMetadata(static_cast<korva_uint32>(i))->GetSqlType());
            EXPECT_NE(nullptr, comparison.GetPositionColumnMetadata(static_cast<korva_uint32>(i)));
        }
        // This compares pointers: the metadata of the whole comparison is the very object of
        // position 0, also when the row has more columns.
        EXPECT_EQ(comparison.GetMetadata(), comparison.GetPositionMetadata(0));
        // Positions count from zero, so the width itself is the first index out of range: 1 for
        // the single-column cases and 2 for the row.
        ExpectRaised([&] { comparison.GetPositionMetadata(static_cast<korva_uint32>(c.m_types.size())); },
                     "InvalidArgument", {"AETree/Boolean/AEComparison"});
    }
}

TEST_F(AEPredicateTest, ComparisonMetadataRules)
{
    // A character literal takes the other side's type without a table check.
    AEComparison dated(&m_handler, SE_COMP_LT, Row({Typed("d", {T_DATE})}), Row({Text("'2020-01-01'")}));
    EXPECT_EQ(T_DATE, dated.GetMetadata()->GetSqlType());
    EXPECT_EQ("AEComparison: LT", dated.GetLogString().GetAsUTF8());
    EXPECT_EQ(SE_COMP_LT, dated.GetComparisonOp());

    // Integer digits are precision minus scale, 40 - 2 = 38 against 10 - 5 = 5. Keeping 38 digits
    // before the point and 5 after it takes precision 43, more than either operand has.
    AEComparison decimals(&m_handler, SE_COMP_EQ, Row({Typed("a", {T_DECIMAL, 0, 40, 2})}),
                          Row({Typed("b", {T_DECIMAL, 0, 10, 5})}));
    // The common type keeps a's 38 integer digits and b's 5 places.
    EXPECT_EQ(43, decimals.GetMetadata()->GetPrecision());
    EXPECT_EQ(5, decimals.GetMetadata()->GetScale());

    // Each m_make builds a temporary whose constructor has to raise. The two binary cases expect
    // different keys: a literal does not simply take over a binary type as it does a date, and it
    // is reported separately from binary on both sides.
    struct ErrorCase
    {
        const char* m_name;
        std::function<void()> m_make;
        const char* m_key;
    };
    const std::vector<ErrorCase> errors = {
        {"binary with binary",
         [&] {
             AEComparison(&m_handler, SE_COMP_EQ, Row({Typed("a", {T_BINARY, 4})}),
                          Row({Typed("b", {T_BINARY, 4})}));
         },
         "IncompatibleBinaryOperandTypes"},
        {"literal with binary",
         [&] {
             AEComparison(&m_handler, SE_COMP_EQ, Row({Text("'ab'")}), Row({Typed("b", {T_BINARY, 4})}));
         },
         "CompareBinaryTypesNotSupported"},
        {"rows of two widths",
         [&]
         {
             AEComparison(&m_handler, SE_COMP_EQ, Row({Typed("a", {T_INTEGER}), Typed("b", {T_INTEGER})}),
                          Row({Typed("c", {T_INTEGER})}));
         },
         "InvalidNumberColumnsSet"},
    };
    for (const ErrorCase& c : errors)
    {
        SCOPED_TRACE(c.m_name);
        // Only the key is compared here. A constructor that raises nothing leaves the key empty,
        // so it fails the case.
        EXPECT_EQ(c.m_key, ErrorExpect::Run(c.m_make).m_key);
    }
}

// The right values are first reduced to one type, and the left value is then typed against that.
// Among integer, decimal and varchar the decimal wins, and decimal is also the result with the
// integer on the left.
TEST_F(AEPredicateTest, InTakesThePrecedenceWinnerOfTheRightValues)
{
    SharedPtr<AEValueExpr> decimal = Typed("2.5", {T_DECIMAL, 0, 2, 1});
    // The right operand is passed as a plain AENode because it may be a value list or a subquery.
    // Detach() makes the list's AutoPtr give it up before the new AutoPtr takes it, so there is
    // one owner at a time.
    AEInPredicate in(
        &m_handler, Row({Typed("x", {T_INTEGER})}),
        AutoPtr<AENode>(Row({Typed("1", {T_INTEGER}), decimal, Typed("'a'", {T_VARCHAR, 1})}).Detach()));
    EXPECT_EQ(T_DECIMAL, in.GetMetadata()->GetSqlType());
    EXPECT_EQ("AEInPredicate", in.GetLogString().GetAsUTF8());

    // The same widening as in a comparison: signed x with an unsigned list value gives a BIGINT,
    // and the result is signed so that negative values of x still fit.
    AEInPredicate unsignedIn(&m_handler, Row({Typed("x", {T_INTEGER})}),
                             AutoPtr<AENode>(Row({Typed("u", {T_INTEGER, 0, -1, -1, true})}).Detach()));
    EXPECT_EQ(T_BIGINT, unsignedIn.GetMetadata()->GetSqlType());
    EXPECT_FALSE(unsignedIn.GetMetadata()->IsUnsigned());

    // The literal rule also works from the left side: the text takes the date type of the list.
    AEInPredicate literalIn(&m_handler, Row({Text("'2020-01-01'")}),
                            AutoPtr<AENode>(Row({Typed("d", {T_DATE})}).Detach()));
    EXPECT_EQ(T_DATE, literalIn.GetMetadata()->GetSqlType());

    AEInPredicate subqueryIn(&m_handler, Row({Typed("x", {T_INTEGER})}),
                             AutoPtr<AENode>(SubQuery({T_DECIMAL}).Detach()));
    EXPECT_EQ(T_DECIMAL, subqueryIn.GetMetadata()->GetSqlType());

    // A clone keeps the derived type but owns a separate right operand, whose parent link must
    // lead to the clone and not to the source.
    AutoPtr<AEInPredicate> copy(in.Clone());
    EXPECT_EQ(T_DECIMAL, copy->GetMetadata()->GetSqlType());
    EXPECT_NE(in.GetRightOperand(), copy->GetRightOperand());
    EXPECT_EQ(copy.Get(), copy->GetRightOperand()->GetParent());

    // A bare table is refused although a subquery over a table is accepted, so being a relational
    // node is not enough for the right side.
    ExpectRaised(
        [&] {
            AEInPredicate(&m_handler, Row({Typed("x", {T_INTEGER})}), AutoPtr<AENode>(Table({"a"}).Detach()));
        },
        "InvalidAET", {"AETree/Boolean/AEInPredicate"});
}

// The subquery's column plays the part of the right value: integer x against a decimal column is
// compared as decimal. Operator and quantifier are separate settings, and the clone must carry the
// quantifier over.
TEST_F(AEPredicateTest, QuantifiedComparisonOverASubquery)
{
    AEQuantifiedComparison all(&m_handler, SE_COMP_LT, SE_QUANT_ALL, Row({Typed("x", {T_INTEGER})}),
                               SubQuery({T_DECIMAL}));
    EXPECT_EQ(SE_QUANT_ALL, all.GetQuantifierType());
    EXPECT_EQ(SE_COMP_LT, all.GetComparisonOp());
    EXPECT_EQ("AEQuantifiedComparison: LT", all.GetLogString().GetAsUTF8());
    EXPECT_EQ(T_DECIMAL, all.GetMetadata()->GetSqlType());
    AutoPtr<AEQuantifiedComparison> copy(all.Clone());
    EXPECT_EQ(SE_QUANT_ALL, copy->GetQuantifierType());
    EXPECT_EQ(T_DECIMAL, copy->GetMetadata()->GetSqlType());
    EXPECT_EQ(copy.Get(), copy->GetLeftOperand()->GetParent());

    // The subquery has no columns, so the single left value has no partner to be typed against.
    ExpectRaised(
        [&]
        {
            AEQuantifiedComparison(&m_handler, SE_COMP_EQ, SE_QUANT_ANY, Row({Typed("x", {T_INTEGER})}),
                                   SubQuery({}));
        },
        "InvalidAET", {"AETree/Boolean/AEQuantifiedComparison"});
}

// LIKE always expects a character type here. If just one side is character data, that side's type
// is used, so integer with wchar gives WCHAR; for longvarchar with wvarchar the long type is kept.
TEST_F(AEPredicateTest, LikeTypesItsOperandsAsCharacterData)
{
    struct Case
    {
        const char* m_name;
        TypeSpec m_match;
        TypeSpec m_pattern;
        korva_int16 m_type;
    };
    const std::vector<Case> cases = {
        {"varchar with varchar", {T_VARCHAR, 10}, {T_VARCHAR, 5}, T_VARCHAR},
        {"integer with wchar", {T_INTEGER}, {T_WCHAR, 5}, T_WCHAR},
        {"longvarchar with wvarchar", {T_LONGVARCHAR, 100}, {T_WVARCHAR, 5}, T_LONGVARCHAR},
        {"date with varchar", {T_DATE}, {T_VARCHAR, 5}, T_VARCHAR},
        {"binary with varchar", {T_BINARY, 4}, {T_VARCHAR, 5}, T_VARCHAR},
        {"char with char", {T_CHAR, 3}, {T_CHAR, 3}, T_CHAR},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_name);
        // The test holds on to the match operand to show that the common type is stored in the
        // predicate alone: an integer match still reports integer afterwards. The null pointer in
        // the next statement means no escape character.
        SharedPtr<AEValueExpr> match = Typed("m", c.m_match);
        AELikePredicate like(&m_handler, match, Typed("p", c.m_pattern), SharedPtr<AEValueExpr>());
        EXPECT_EQ(c.m_type, like.GetMetadata()->GetSqlType());
        EXPECT_EQ(c.m_match.m_sqlType, match->GetMetadata()->GetSqlType()) << "the operand keeps its type";
        EXPECT_EQ(nullptr, like.GetColumnMetadata());
    }
}

// The steps depend on each other. The escape character is child 2 and counts as a child only while
// it is set, so the count moves from 3 to 2 and back to 3.
TEST_F(AEPredicateTest, LikeEscapeCharacterIsTakenAndSetInTurn)
{
    SharedPtr<AEValueExpr> escape = Typed("e", {T_INTEGER});
    AELikePredicate like(&m_handler, Typed("m", {T_VARCHAR, 5}), Typed("p", {T_VARCHAR, 5}), escape);
    EXPECT_EQ(3u, like.GetChildCount());
    EXPECT_EQ(escape.Get(), like.GetChild(2));
    EXPECT_EQ(&like, escape->GetParent());
    // An escape character that is present cannot be overwritten; it has to be taken out first.
    ExpectRaised(
        [&] {
            like.SetEscapeCharacter(Typed("f", {T_CHAR, 1}));
        },
        "InvalidOperation", {"SetEscapeCharacter", "AETree/Boolean/AELikePredicate"});
    ExpectRaised([&] { like.GetChild(3); }, "InvalidArgument", {"AETree/Boolean/AELikePredicate"});

    // The clone is made while the escape character is still set. A reference count of 1 shows that
    // the clone's escape node is its own, whereas the original one is also held by this test.
    AutoPtr<AELikePredicate> copy(like.Clone());
    EXPECT_NE(escape.Get(), copy->GetEscapeCharacter());
    EXPECT_EQ(1, copy->GetEscapeCharacter()->GetRefCount());
    EXPECT_EQ(copy.Get(), copy->GetEscapeCharacter()->GetParent());
    EXPECT_NE(like.GetMetadata(), copy->GetMetadata());

    SharedPtr<AEValueExpr> taken = like.TakeEscapeCharacter();
    EXPECT_EQ(escape.Get(), taken.Get());
    EXPECT_EQ(2u, like.GetChildCount());
    // With the slot empty, asking for child 2 is an index error, while taking the escape character
    // a second time is an invalid operation.
    ExpectRaised([&] { like.GetChild(2); }, "InvalidArgument", {"AETree/Boolean/AELikePredicate"});
    ExpectRaised([&] { like.TakeEscapeCharacter(); }, "InvalidOperation",
                 {"TakeEscapeCharacter", "AETree/Boolean/AELikePredicate"});
    // The slot is empty at this point, so the refusal concerns the null argument and not an escape
    // character already in place. The slot stays empty, which lets the next call succeed.
    ExpectRaised([&] { like.SetEscapeCharacter(SharedPtr<AEValueExpr>()); }, "InvalidArgument",
                 {"AETree/Boolean/AELikePredicate"});
    like.SetEscapeCharacter(taken);
    EXPECT_EQ(3u, like.GetChildCount());

    // The missing match operand is caught by the shared binary-expression template, which is why
    // the error names that header and not the LIKE class.
    ExpectRaised(
        [&] {
            AELikePredicate(&m_handler, SharedPtr<AEValueExpr>(), Typed("p", {T_VARCHAR, 5}), escape);
        },
        "InvalidArgument", {"../../../Include/SQLEngine/AETree/AEBinaryExprT"});
}

TEST_F(AEPredicateTest, ExistsAndNullPredicates)
{
    SharedPtr<AEValueExpr> tested = Typed("x", {T_DATE});
    AENullPredicate isNull(Row({tested}));
    // One operand is tested with nothing to compare it to, so no common type is derived and the
    // predicate returns the operand's own metadata object.
    EXPECT_EQ(tested->GetMetadata(), isNull.GetMetadata());
    EXPECT_EQ(nullptr, isNull.GetColumnMetadata());
    EXPECT_EQ("AENullPredicate", isNull.GetLogString().GetAsUTF8());
    EXPECT_TRUE(isNull.IsPredicate());
    EXPECT_FALSE(isNull.IsBinaryBooleanExpr());
    // The refusal comes from the boolean base class, as the expected path shows.
    ExpectRaised([&] { isNull.GetAsLikePredicate(); }, "InvalidOperation",
                 {"GetAsLikePredicate", "AETree/Boolean/AEBooleanExpr"});

    AEExistsPredicate exists(SubQuery({T_INTEGER}));
    // EXISTS compares no values, so it has no metadata even though its subquery has an integer
    // column.
    EXPECT_EQ(nullptr, exists.GetMetadata());
    EXPECT_EQ(1u, exists.GetChildCount());
    EXPECT_EQ("AESubQuery: ", exists.GetChild(0)->GetLogString().GetAsUTF8());
    AutoPtr<AEExistsPredicate> copy(exists.Clone());
    EXPECT_NE(exists.GetOperand(), copy->GetOperand());
    EXPECT_EQ(copy.Get(), copy->GetOperand()->GetParent());
    EXPECT_EQ(AE_NT_EXISTS_PREDICATE, copy->GetNodeType());
    // A null operand is refused in the unary-expression template, so the error names that header.
    ExpectRaised([] { AEExistsPredicate(AutoPtr<AERelationalExpr>()); }, "InvalidArgument",
                 {"../../../Include/SQLEngine/AETree/AEUnaryExprT"});
}

} // namespace
} // namespace ZEVO_UNITY_ID
