// Searched and simple CASE nodes: the result type over the THEN values and the ELSE (NULL branches
// dropped, single literal branches, incompatible branches), nullability, the comparison types of a
// simple CASE, the type its operand must hold, replacing parts, copies and the visitor.
#include "AETreeDoubles.h"
#include "AETypedValue.h"
#include "ErrorExpect.h"

#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "SQLEngine/AETree/Value/AESearchedCase.h"
#include "SQLEngine/AETree/Value/AESearchedWhenClause.h"
#include "SQLEngine/AETree/Value/AESimpleCase.h"
#include "SQLEngine/AETree/Value/AESimpleWhenClause.h"
#include "sqlengine/DSIExtCoercionHandler.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
namespace
{
using namespace Korva::SQLEngine;
using namespace AETypedValues;
using AETreeDoubles::ExpectRaised;
using AETreeDoubles::TestPredicate;
using Korva::DSI::DSIColumnMetadata;

// Builds a literal from its source text, so a caller passes the text as it stands in the SQL,
// quotes included.
SharedPtr<AEValueExpr> Literal(PSLiteralType in_kind, const std::string& in_text)
{
    return SharedPtr<AEValueExpr>(new AELiteral(in_kind, korva_wstring(in_text), false, true));
}

SharedPtr<AEValueExpr> Int(const std::string& in_text)
{
    return Literal(PS_LITERAL_USINT, in_text);
}

// The quotes belong to the literal's text but not to its length: Text("abc") passes 'abc' in
// quotes, and the tests below expect a column length of 3.
SharedPtr<AEValueExpr> Text(const std::string& in_text)
{
    return Literal(PS_LITERAL_CHARSTR, "'" + in_text + "'");
}

SharedPtr<AEValueExpr> Null()
{
    return SharedPtr<AEValueExpr>(new AENull());
}

// WHEN <a test condition> THEN value, for each value.
AutoPtr<AEValueList> SearchedClauses(const std::vector<SharedPtr<AEValueExpr>>& in_results)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const SharedPtr<AEValueExpr>& result : in_results)
    {
        // Each clause is given a condition of its own, because the AutoPtr hands ownership of the
        // predicate to the clause. The conditions play no part in the typing under test.
        list->AddNode(SharedPtr<AEValueExpr>(
            new AESearchedWhenClause(AutoPtr<AEBooleanExpr>(new TestPredicate()), result)));
    }
    return list;
}

// WHEN value THEN result, for each pair.
AutoPtr<AEValueList>
SimpleClauses(const std::vector<std::pair<SharedPtr<AEValueExpr>, SharedPtr<AEValueExpr>>>& in_pairs)
{
    AutoPtr<AEValueList> list(new AEValueList());
    for (const auto& pair : in_pairs)
    {
        // The first of a pair is the value compared with the operand, the second is the result.
        // Mixing them up would feed the wrong side into the result type.
        list->AddNode(SharedPtr<AEValueExpr>(new AESimpleWhenClause(pair.first, pair.second)));
    }
    return list;
}

// Builds CASE nodes from lists of values and lets each test look at the types the constructor
// worked out. The nodes receive the address of m_handler, so a node must not outlive the fixture;
// the tests keep them in locals.
class AECaseTest : public ::testing::Test
{
protected:
    // The type singletons have to be in place before any literal or typed value is made, hence
    // before each test body.
    void SetUp() override { InstallTypeSingletons(); }

    // CASE WHEN ... THEN value for each entry. An empty in_else means that the CASE has no ELSE,
    // which differs from an ELSE holding a NULL node. The constructor types the node, so
    // incompatible values raise here.
    SharedPtr<AEValueExpr> Searched(const std::vector<SharedPtr<AEValueExpr>>& in_results,
                                    SharedPtr<AEValueExpr> in_else = SharedPtr<AEValueExpr>())
    {
        AutoPtr<AEValueList> clauses = SearchedClauses(in_results);
        return SharedPtr<AEValueExpr>(new AESearchedCase(clauses, in_else, &m_handler));
    }

    // CASE operand WHEN first THEN second for each pair. Two things are typed during construction:
    // the comparison of the operand with each WHEN value, and the result over the THEN values and
    // the ELSE. Either can raise.
    SharedPtr<AEValueExpr>
    Simple(SharedPtr<AEValueExpr> in_operand,
           const std::vector<std::pair<SharedPtr<AEValueExpr>, SharedPtr<AEValueExpr>>>& in_pairs,
           SharedPtr<AEValueExpr> in_else = SharedPtr<AEValueExpr>())
    {
        AutoPtr<AEValueList> clauses = SimpleClauses(in_pairs);
        return SharedPtr<AEValueExpr>(new AESimpleCase(in_operand, clauses, in_else, &m_handler));
    }

    // Chooses the common type of two values, for results and comparisons alike; shared by all
    // nodes of a test.
    DSIExtCoercionHandler m_handler;
};

// One row of the result type table: the branch types going in, the SQL type and column size
// expected out.
struct ResultCase
{
    const char* m_name;
    std::vector<TypeSpec> m_branches; // the THEN values, then the ELSE when m_hasElse
    bool m_hasElse;
    korva_int16 m_sqlType;
    // Compared with GetColumnSize(): characters for VARCHAR, decimal digits for the numeric types,
    // such as 10 for an INTEGER and 15 for a DOUBLE.
    korva_uint32 m_columnLength;
};

TEST_F(AECaseTest, ResultTypeCombinesTheBranchesInOrder)
{
    // The type is folded over all branches, with no regard to which one is the ELSE. In the last
    // row 5 and 30 are THEN values and 7 is the ELSE; the largest width, 30, wins although it
    // stands in the middle.
    const ResultCase cases[] = {
        {"one integer branch", {{SQL_INTEGER}}, false, SQL_INTEGER, 10},
        {"integer and smallint", {{SQL_INTEGER}, {SQL_SMALLINT}}, true, SQL_INTEGER, 10},
        {"integer and double", {{SQL_INTEGER}, {SQL_DOUBLE}}, true, SQL_DOUBLE, 15},
        {"varchar widths take the larger", {{SQL_VARCHAR, 10}, {SQL_VARCHAR, 20}}, false, SQL_VARCHAR, 20},
        {"three branches", {{SQL_VARCHAR, 5}, {SQL_VARCHAR, 30}, {SQL_VARCHAR, 7}}, true, SQL_VARCHAR, 30},
    };
    for (const ResultCase& c : cases)
    {
        std::vector<SharedPtr<AEValueExpr>> values;
        for (size_t i = 0; i < c.m_branches.size(); ++i)
        {
            // The values get names such as v0 and v1 so that the check for an unnamed column below
            // has something to lose.
            values.push_back(Typed("v" + std::to_string(i), c.m_branches[i], Korva::DSI::DSI_NO_NULLS));
        }
        SharedPtr<AEValueExpr> elseValue;
        // The last type becomes the ELSE, so it must leave the THEN values or it would be counted
        // twice.
        if (c.m_hasElse)
        {
            elseValue = values.back();
            values.pop_back();
        }
        SharedPtr<AEValueExpr> node = Searched(values, elseValue);
        // Messages carry the row's name, since every row runs through these same expectations.
        EXPECT_EQ(c.m_sqlType, node->GetMetadata()->GetSqlType()) << c.m_name;
        EXPECT_EQ(c.m_columnLength, node->GetColumnSize()) << c.m_name;
        // Whatever the branches were named, the CASE's column is unnamed.
        EXPECT_TRUE(node->IsUnnamed()) << c.m_name;
        korva_wstring name;
        node->GetName(name);
        EXPECT_EQ("", name.GetAsUTF8()) << c.m_name;
    }
}

TEST_F(AECaseTest, NullBranchesAreDroppedAndMakeTheCaseNullable)
{
    // WHEN a THEN NULL ELSE 5: typed by the ELSE alone, a literal, whose length is its column length.
    SharedPtr<AEValueExpr> five = Int("5");
    // The only THEN value is NULL, which leaves one branch to take part in the typing.
    SharedPtr<AEValueExpr> node = Searched({Null()}, five);
    EXPECT_EQ(five->GetMetadata()->GetSqlType(), node->GetMetadata()->GetSqlType());
    EXPECT_EQ(five->GetMetadata()->GetLengthOrIntervalPrecision(), node->GetColumnMetadata()->m_columnLength);
    // The NULL branch was dropped from the type but not from nullability: the CASE can still
    // return it.
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, node->IsNullable());

    // NULLIF(a, b) is CASE WHEN a = b THEN NULL ELSE a END: a's type and description, but nullable.
    SharedPtr<AEValueExpr> a = Typed("a", {SQL_DECIMAL, 0, 12, 3}, Korva::DSI::DSI_NO_NULLS);
    // The ELSE is declared as holding no nulls, so the nullable result asserted below can come
    // only from the dropped THEN NULL.
    SharedPtr<AEValueExpr> nullIf = Searched({Null()}, a);
    EXPECT_EQ(SQL_DECIMAL, nullIf->GetMetadata()->GetSqlType());
    // Precision 12 and scale 3 pass through unchanged, as there is no second type to widen them.
    EXPECT_EQ(12, nullIf->GetMetadata()->GetPrecision());
    EXPECT_EQ(3, nullIf->GetMetadata()->GetScale());
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, nullIf->IsNullable());

    // Every branch NULL: the first one's type.
    SharedPtr<AEValueExpr> firstNull = Null();
    SharedPtr<AEValueExpr> allNull = Searched({firstNull, Null()});
    EXPECT_EQ(firstNull->GetMetadata()->GetSqlType(), allNull->GetMetadata()->GetSqlType());
    // With no typed branch left the column size is that of the NULL, 1.
    EXPECT_EQ(1u, allNull->GetColumnSize());
}

TEST_F(AECaseTest, NullabilityFollowsTheElse)
{
    // A row that meets no condition yields NULL when there is no ELSE. The CASE is therefore
    // nullable even though its single THEN value is not.
    SharedPtr<AEValueExpr> noElse = Searched({Typed("a", {SQL_INTEGER}, Korva::DSI::DSI_NO_NULLS)});
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, noElse->IsNullable());

    // With an ELSE some branch always supplies the value, so two branches without nulls make a
    // CASE without nulls.
    SharedPtr<AEValueExpr> withElse = Searched({Typed("a", {SQL_INTEGER}, Korva::DSI::DSI_NO_NULLS)},
                                               Typed("b", {SQL_INTEGER}, Korva::DSI::DSI_NO_NULLS));
    EXPECT_EQ(Korva::DSI::DSI_NO_NULLS, withElse->IsNullable());
}

// Types are combined from left to right, and the error lists those read so far, ending with the
// one that did not fit. Both CASE forms must give the same list.
TEST_F(AECaseTest, IncompatibleBranchesNameTheTypesUpToTheFailingOne)
{
    struct IncompatibleCase
    {
        // The types of the THEN values in order; the loop below adds a NULL after the second.
        std::vector<TypeSpec> m_branches;
        // The error's single parameter, a bracketed list of type names.
        std::string m_param;
    };
    // In the second row VARCHAR fails against INTEGER, so SMALLINT, which comes later, is not
    // listed. In the third, INTEGER and SMALLINT combine first and VARCHAR is the third name.
    const IncompatibleCase cases[] = {
        {{{SQL_INTEGER}, {SQL_CHAR, 1}}, "(SQL_INTEGER, SQL_CHAR)"},
        {{{SQL_INTEGER}, {SQL_VARCHAR, 5}, {SQL_SMALLINT}}, "(SQL_INTEGER, SQL_VARCHAR)"},
        {{{SQL_INTEGER}, {SQL_SMALLINT}, {SQL_VARCHAR, 5}}, "(SQL_INTEGER, SQL_SMALLINT, SQL_VARCHAR)"},
        // A NULL branch in between is not named.
        {{{SQL_INTEGER}, {SQL_SMALLINT}, {SQL_TYPE_DATE}}, "(SQL_INTEGER, SQL_SMALLINT, SQL_TYPE_DATE)"},
    };
    for (const IncompatibleCase& c : cases)
    {
        std::vector<SharedPtr<AEValueExpr>> values;
        for (size_t i = 0; i < c.m_branches.size(); ++i)
        {
            values.push_back(Typed("v" + std::to_string(i), c.m_branches[i]));
            // Puts a NULL behind the second value: the last row becomes INTEGER, SMALLINT, NULL,
            // DATE, and its expected list still has three names.
            if (1 == i)
            {
                values.push_back(Null());
            }
        }
        // The vector keeps its own references, so the values outlive the refused CASE and serve
        // again for the simple form.
        ErrorExpect::Raised raised = ErrorExpect::Run([&] { Searched(values); });
        ASSERT_TRUE(raised.m_raised) << c.m_param;
        EXPECT_EQ("IncompatibleCaseResultTypes", raised.m_key);
        EXPECT_EQ(Korva::Support::DIAG_42000, raised.m_state);
        EXPECT_EQ(std::vector<std::string>{c.m_param}, raised.m_params);

        // The simple form applies the same rule to its THEN values.
        std::vector<std::pair<SharedPtr<AEValueExpr>, SharedPtr<AEValueExpr>>> pairs;
        for (size_t i = 0; i < values.size(); ++i)
        {
            // The WHEN values are plain integers and the operand is an INTEGER. The comparisons
            // therefore succeed, and only the THEN values can raise.
            pairs.emplace_back(Int(std::to_string(i)), values[i]);
        }
        raised = ErrorExpect::Run([&] { Simple(Typed("x", {SQL_INTEGER}), pairs); });
        EXPECT_EQ("IncompatibleCaseResultTypes", raised.m_key);
        EXPECT_EQ(std::vector<std::string>{c.m_param}, raised.m_params);
    }
}

// A searched CASE works its type out again whenever an ELSE is set, but not when one is taken.
// Between the two calls the node keeps its former type.
TEST_F(AECaseTest, ReplacingTheElseTypesTheCaseAgain)
{
    SharedPtr<AEValueExpr> node = Searched({Typed("a", {SQL_INTEGER})}, Typed("b", {SQL_INTEGER}));
    AESearchedCase* searched = node->GetAsSearchedCase();
    ASSERT_EQ(SQL_INTEGER, node->GetMetadata()->GetSqlType());

    // The caller owns the ELSE after this call; the node is left with the clause list as its only
    // child.
    SharedPtr<AEValueExpr> oldElse = searched->TakeElseClause();
    EXPECT_FALSE(searched->HasElseClause());
    EXPECT_EQ(1u, node->GetChildCount());
    EXPECT_EQ(SQL_INTEGER, node->GetMetadata()->GetSqlType()); // not typed again by a take
    // INTEGER with DOUBLE gives DOUBLE, which shows that the type was worked out anew and not kept
    // from the first ELSE.
    searched->SetElseClause(Typed("d", {SQL_DOUBLE}));
    EXPECT_EQ(SQL_DOUBLE, node->GetMetadata()->GetSqlType());
    // Setting a part must also make the CASE its parent, or a walk up the tree would stop there.
    EXPECT_EQ(node.Get(), searched->GetElseClause()->GetParent());

    // An ELSE that does not fit is refused and not kept; the type stays.
    SharedPtr<AEValueExpr> doubleElse = searched->TakeElseClause();
    // A DATE does not combine with the INTEGER of the THEN value. The ELSE must be empty before
    // this call, otherwise the occupied slot would be reported instead of the types.
    ErrorExpect::Raised raised =
        ErrorExpect::Run([&] { searched->SetElseClause(Typed("t", {SQL_TYPE_DATE})); });
    EXPECT_EQ("IncompatibleCaseResultTypes", raised.m_key);
    EXPECT_FALSE(searched->HasElseClause());
    EXPECT_EQ(SQL_DOUBLE, node->GetMetadata()->GetSqlType());

    // With the slot empty, both taking and reading the ELSE are errors; a caller has to ask
    // HasElseClause first.
    ExpectRaised([&] { searched->TakeElseClause(); }, "InvalidOperation",
                 {"TakeElseClause", "AETree/Value/AESearchedCase"});
    ExpectRaised([&] { searched->GetElseClause(); }, "InvalidOperation",
                 {"GetElseClause", "AETree/Value/AESearchedCase"});
    // Puts the former ELSE back, so that the next call meets an occupied slot and is refused for
    // that reason.
    searched->SetElseClause(doubleElse);
    ExpectRaised([&] { searched->SetElseClause(Int("1")); }, "InvalidOperation",
                 {"SetElseClause", "AETree/Value/AESearchedCase"});
    // The slot is still occupied here, yet the error is InvalidArgument: a null ELSE is refused
    // before the slot is looked at.
    ExpectRaised([&] { searched->SetElseClause(SharedPtr<AEValueExpr>()); }, "InvalidArgument",
                 {"AETree/Value/AESearchedCase"});
}

// Without an ELSE the clause list is the sole child. Taking that list leaves the node incomplete:
// it can be given a new list but not be copied.
TEST_F(AECaseTest, SearchedCaseChildrenAndClauseList)
{
    SharedPtr<AEValueExpr> node = Searched({Int("1")});
    AESearchedCase* searched = node->GetAsSearchedCase();
    EXPECT_EQ(AE_NT_SEARCHED_CASE, node->GetNodeType());
    EXPECT_EQ(1u, node->GetChildCount());
    EXPECT_EQ(searched->GetWhenClauseList(), node->GetChild(0));
    // Index 1 belongs to the ELSE and is out of range while there is none.
    ExpectRaised([&] { node->GetChild(1); }, "InvalidArgument", {"AETree/Value/AESearchedCase"});

    // The first child is the list; the clause sits one level below it.
    AESearchedWhenClause* clause =
        node->GetChild(0)->GetChild(0)->GetAsValueExpr()->GetAsSearchedWhenClause();
    EXPECT_EQ(AE_NT_SEARCHED_WHEN_CLAUSE, clause->GetNodeType());
    EXPECT_EQ(2u, clause->GetChildCount());
    EXPECT_TRUE(clause->GetChild(0)->IsBooleanExpr());
    // The same object, not an equal one: a WHEN clause has no type of its own and passes on that
    // of its THEN value.
    EXPECT_EQ(clause->GetRightOperand()->GetMetadata(), clause->GetMetadata());

    // A list has to be taken before another can be set, as with the ELSE.
    ExpectRaised([&] { searched->SetWhenClauseList(SearchedClauses({Int("2")})); }, "InvalidOperation",
                 {"SetWhenClauseList", "AETree/Value/AESearchedCase"});
    // The local keeps the taken list alive, and with it the clause that is used again at the end
    // of the test.
    AutoPtr<AEValueList> taken = searched->TakeWhenClauseList();
    EXPECT_EQ(nullptr, searched->GetWhenClauseList());
    ExpectRaised([&] { searched->TakeWhenClauseList(); }, "InvalidOperation",
                 {"TakeWhenClauseList", "AETree/Value/AESearchedCase"});
    ExpectRaised([&] { searched->Clone(); }, "InvalidOperation", {"Clone", "AETree/Value/AESearchedCase"});
    // A CASE needs at least one WHEN, so an empty list is refused and the slot stays free for the
    // next call.
    ExpectRaised([&] { searched->SetWhenClauseList(AutoPtr<AEValueList>(new AEValueList())); },
                 "InvalidArgument", {"AETree/Value/AESearchedCase"});
    // The CASE was typed by an integer literal before; the new list makes it a CHAR, so setting
    // the list types the node again.
    searched->SetWhenClauseList(SearchedClauses({Text("abc")}));
    EXPECT_EQ(SQL_CHAR, node->GetMetadata()->GetSqlType());

    // A clause without its result value has no type to give.
    SharedPtr<AEValueExpr> result = clause->TakeRightOperand();
    // Both accessors raise under their own names, since each would have to ask the missing value.
    ExpectRaised([&] { clause->GetMetadata(); }, "InvalidOperation",
                 {"GetMetadata", "AETree/Value/AESearchedWhenClause"});
    ExpectRaised([&] { clause->GetColumnMetadata(); }, "InvalidOperation",
                 {"GetColumnMetadata", "AETree/Value/AESearchedWhenClause"});
}

// A copy must share no part with its source, or changing or freeing one tree would reach into the
// other.
TEST_F(AECaseTest, SearchedCaseCopiesItsPartsAndTypesAgain)
{
    SharedPtr<AEValueExpr> node = Searched({Typed("a", {SQL_VARCHAR, 10})}, Typed("b", {SQL_VARCHAR, 40}));
    SharedPtr<AEValueExpr> copy(node->Clone());
    AESearchedCase* copied = copy->GetAsSearchedCase();
    // New list and new ELSE, each with the copy as its parent, and a type object of the copy's
    // own.
    EXPECT_NE(node->GetAsSearchedCase()->GetWhenClauseList(), copied->GetWhenClauseList());
    EXPECT_EQ(copy.Get(), copied->GetWhenClauseList()->GetParent());
    EXPECT_EQ(copy.Get(), copied->GetElseClause()->GetParent());
    EXPECT_NE(node->GetAsSearchedCase()->GetElseClause(), copied->GetElseClause());
    EXPECT_NE(node->GetMetadata(), copy->GetMetadata());
    EXPECT_EQ(SQL_VARCHAR, copy->GetMetadata()->GetSqlType());
    // The larger of 10 and 40, worked out over the copied branches.
    EXPECT_EQ(40u, copy->GetColumnSize());
    EXPECT_TRUE(node->IsEquivalent(copy.Get()));
}

TEST_F(AECaseTest, SimpleCaseComparesTheOperandWithEachWhenValue)
{
    // CASE x WHEN 1 THEN 'a' WHEN 'b' THEN 'c' WHEN NULL THEN 'd' END, x a DOUBLE.
    SharedPtr<AEValueExpr> x = Typed("x", {SQL_DOUBLE});
    // One pair for each way a comparison type is found: a number against the DOUBLE, a character
    // literal against it, and a NULL.
    SharedPtr<AEValueExpr> node =
        Simple(x, {{Int("1"), Text("a")}, {Text("b"), Text("c")}, {Null(), Text("d")}});
    AESimpleCase* simple = node->GetAsSimpleCase();
    // Holds one entry per WHEN clause, in clause order; the column metadata runs parallel to it
    // under the same index.
    const std::vector<SqlTypeMetadata*>& types = simple->GetComparisonMetadata();
    ASSERT_EQ(3u, types.size());
    ASSERT_EQ(3u, simple->GetComparisonColumnMetadata().size());
    EXPECT_EQ(SQL_DOUBLE, types[0]->GetSqlType());
    EXPECT_EQ(SQL_DOUBLE, types[1]->GetSqlType()); // a character literal takes the other side's type
    EXPECT_EQ(SQL_DOUBLE, types[2]->GetSqlType()); // WHEN NULL: the operand's own type
    // Equal to the operand's type but a separate object, so the list does not depend on the
    // operand staying in the node.
    EXPECT_NE(x->GetMetadata(), types[2]);
    for (korva_uint32 i = 0; i < 3; ++i)
    {
        AESimpleWhenClause* clause =
            simple->GetWhenClauseList()->GetChild(i)->GetAsValueExpr()->GetAsSimpleWhenClause();
        // A clause points at the very object in the CASE's list, which lets it answer for its
        // comparison without knowing the operand.
        EXPECT_EQ(types[i], clause->GetComparisonMetadata()) << i;
        EXPECT_NE(nullptr, simple->GetComparisonColumnMetadata()[i]) << i;
    }
    // The result comes from the THEN values alone.
    EXPECT_EQ(SQL_VARCHAR, node->GetMetadata()->GetSqlType());

    // Values that cannot be compared pass the comparison's error out.
    ErrorExpect::Raised raised = ErrorExpect::Run(
        [&] {
            // The THEN value is a plain integer, so the BINARY operand against the integer WHEN
            // value is what raises.
            Simple(Typed("bin", {SQL_BINARY, 4}), {{Int("1"), Int("1")}});
        });
    EXPECT_EQ("IncompatibleBinaryOperandTypes", raised.m_key);
}

// When dropping the NULLs leaves one literal, that literal alone gives type and length, whether it
// is the ELSE or a THEN value.
TEST_F(AECaseTest, SimpleCaseSingleLiteralBranchGivesItsLength)
{
    // THEN NULL goes, ELSE 'abc' remains: length 3, and nullable because of the dropped branch.
    SharedPtr<AEValueExpr> elseOnly = Simple(Typed("x", {SQL_INTEGER}), {{Int("1"), Null()}}, Text("abc"));
    EXPECT_EQ(3u, elseOnly->GetColumnMetadata()->m_columnLength);
    EXPECT_EQ(Korva::DSI::DSI_NULLABLE, elseOnly->IsNullable());

    // Here the THEN value 'abc' is what remains, and the NULL that follows it must not change the
    // length of 3.
    SharedPtr<AEValueExpr> firstOnly =
        Simple(Typed("x", {SQL_INTEGER}), {{Int("1"), Text("abc")}, {Int("2"), Null()}});
    EXPECT_EQ(3u, firstOnly->GetColumnMetadata()->m_columnLength);
    EXPECT_EQ(SQL_CHAR, firstOnly->GetMetadata()->GetSqlType());
}

// Unlike the searched form, a simple CASE is typed once, at construction. Replacing its operand or
// ELSE leaves both the comparison types and the result type untouched.
TEST_F(AECaseTest, SimpleCaseKeepsItsTypesWhenPartsAreReplaced)
{
    SharedPtr<AEValueExpr> node = Simple(Typed("x", {SQL_INTEGER}), {{Int("1"), Text("a")}});
    AESimpleCase* simple = node->GetAsSimpleCase();
    // Child 0 is the operand, child 1 the clause list and child 2 the ELSE, if there is one.
    EXPECT_EQ(2u, node->GetChildCount());
    ExpectRaised([&] { node->GetChild(2); }, "InvalidArgument", {"AETree/Value/AESimpleCase"});

    // The addresses are kept so that the checks below can tell the same object from a new one of
    // equal type.
    SqlTypeMetadata* comparison = simple->GetComparisonMetadata()[0];
    SqlTypeMetadata* result = node->GetMetadata();
    SharedPtr<AEValueExpr> operand = simple->TakeCaseOperand();
    ExpectRaised([&] { simple->GetCaseOperand(); }, "InvalidOperation",
                 {"GetCaseOperand", "AETree/Value/AESimpleCase"});
    // Cloning reads the operand through GetCaseOperand, so the error names that method and not
    // Clone.
    ExpectRaised([&] { simple->Clone(); }, "InvalidOperation",
                 {"GetCaseOperand", "AETree/Value/AESimpleCase"});
    // Typed again, the comparison of a DOUBLE with the literal 1 would be DOUBLE; it stays
    // INTEGER.
    simple->SetCaseOperand(Typed("y", {SQL_DOUBLE}));
    EXPECT_EQ(comparison, simple->GetComparisonMetadata()[0]);
    EXPECT_EQ(SQL_INTEGER, comparison->GetSqlType());
    EXPECT_EQ(result, node->GetMetadata());
    ExpectRaised([&] { simple->SetCaseOperand(operand); }, "InvalidOperation",
                 {"SetCaseOperand", "AETree/Value/AESimpleCase"});

    // The ELSE is longer than the THEN value 'a', yet the result type object below is still the
    // one from construction.
    simple->SetElseClause(Text("zz"));
    EXPECT_EQ(3u, node->GetChildCount());
    EXPECT_EQ(simple->GetElseClause(), node->GetChild(2));
    ExpectRaised([&] { simple->SetElseClause(Text("q")); }, "InvalidOperation",
                 {"SetElseClause", "AETree/Value/AESimpleCase"});
    EXPECT_EQ(result, node->GetMetadata());
}

// The copy works out comparison types of its own and links its own clauses to them. A clause still
// pointing at the source's types would dangle once the source is freed.
TEST_F(AECaseTest, SimpleCaseCopyOwnsItsComparisonTypes)
{
    SharedPtr<AEValueExpr> node =
        Simple(Typed("x", {SQL_INTEGER}), {{Int("1"), Text("a")}, {Int("2"), Text("bb")}}, Text("ccc"));
    SharedPtr<AEValueExpr> copy(node->Clone());
    AESimpleCase* source = node->GetAsSimpleCase();
    AESimpleCase* copied = copy->GetAsSimpleCase();
    ASSERT_EQ(2u, copied->GetComparisonMetadata().size());
    for (korva_uint32 i = 0; i < 2; ++i)
    {
        // Different objects in the two lists, while each copied clause shares the object in the
        // list of its own CASE.
        EXPECT_NE(source->GetComparisonMetadata()[i], copied->GetComparisonMetadata()[i]);
        AESimpleWhenClause* clause =
            copied->GetWhenClauseList()->GetChild(i)->GetAsValueExpr()->GetAsSimpleWhenClause();
        EXPECT_EQ(copied->GetComparisonMetadata()[i], clause->GetComparisonMetadata());
    }
    EXPECT_EQ(copy.Get(), copied->GetCaseOperand()->GetParent());
    EXPECT_EQ(copy.Get(), copied->GetElseClause()->GetParent());
    EXPECT_EQ(node->GetMetadata()->GetSqlType(), copy->GetMetadata()->GetSqlType());
    // The branches are 1, 2 and 3 characters long; the copied ELSE 'ccc' sets the size.
    EXPECT_EQ(3u, copy->GetColumnSize());

    // A clause copied on its own has no comparison type until a CASE over it works one out.
    AutoPtr<AESimpleWhenClause> lone(
        source->GetWhenClauseList()->GetChild(0)->GetAsValueExpr()->GetAsSimpleWhenClause()->Clone());
    EXPECT_EQ(nullptr, lone->GetComparisonMetadata());
}

TEST_F(AECaseTest, WhenClauseTypeComesFromTheWhenValues)
{
    // CASE ? WHEN 1 THEN 'a' WHEN 2.5 THEN 'b' END: the operand is compared with 1 and 2.5, so it
    // must hold a number, whatever the THEN values are.
    SharedPtr<AEValueExpr> node =
        Simple(Typed("x", {SQL_INTEGER}),
               {{Int("1"), Text("a")}, {Null(), Text("c")}, {Literal(PS_LITERAL_DECIMAL, "2.5"), Text("b")}});
    AESimpleCase* simple = node->GetAsSimpleCase();
    // Computed over the WHEN values only: the NULL is skipped, and 1 with 2.5 gives DECIMAL.
    SqlTypeMetadata* type = simple->GetWhenClauseMetadata();
    EXPECT_EQ(SQL_DECIMAL, type->GetSqlType());
    // Asking again returns the same object, so a caller may hold on to the pointer.
    EXPECT_EQ(type, simple->GetWhenClauseMetadata());

    SharedPtr<AEValueExpr> onlyNull = Simple(Typed("x", {SQL_INTEGER}), {{Null(), Int("1")}});
    // With no typed WHEN value left, the answer falls back to a wide character type, not to the
    // operand's INTEGER.
    EXPECT_EQ(SQL_WCHAR, onlyNull->GetAsSimpleCase()->GetWhenClauseMetadata()->GetSqlType());
}

// Records which Visit each node reached.
class RecordingVisitor : public AENodeVisitor
{
public:
    // Only the four CASE visits are overridden, so a node that reached another visit would raise
    // from the base class instead of being recorded.
    void VisitSearchedCase(AESearchedCase*) override { m_seen.push_back("SearchedCase"); }
    void VisitSearchedWhenClause(AESearchedWhenClause*) override { m_seen.push_back("SearchedWhenClause"); }
    void VisitSimpleCase(AESimpleCase*) override { m_seen.push_back("SimpleCase"); }
    void VisitSimpleWhenClause(AESimpleWhenClause*) override { m_seen.push_back("SimpleWhenClause"); }

    // In order of the calls; a node that picked the wrong visit shows up as a wrong name.
    std::vector<std::string> m_seen;
};

TEST_F(AECaseTest, EachNodeReachesItsOwnVisit)
{
    SharedPtr<AEValueExpr> searched = Searched({Int("1")});
    SharedPtr<AEValueExpr> simple = Simple(Typed("x", {SQL_INTEGER}), {{Int("1"), Int("2")}});
    RecordingVisitor visitor;
    // AcceptVisitor calls the visit for that node alone and does not descend, so the clauses are
    // visited by hand and the list ends with exactly four names.
    searched->AcceptVisitor(visitor);
    searched->GetChild(0)->GetChild(0)->AcceptVisitor(visitor);
    simple->AcceptVisitor(visitor);
    // The clause list is child 1 of a simple CASE, as child 0 is the operand.
    simple->GetChild(1)->GetChild(0)->AcceptVisitor(visitor);
    EXPECT_EQ(
        (std::vector<std::string>{"SearchedCase", "SearchedWhenClause", "SimpleCase", "SimpleWhenClause"}),
        visitor.m_seen);

    // A visitor that overrides nothing refuses the node with an error, so a forgotten visit is
    // noticed.
    AENodeVisitor base;
    ExpectRaised([&] { simple->AcceptVisitor(base); }, "InvalidOperation",
                 {"DefaultVisit", "AETree/AENodeVisitor"});
}
} // namespace
} // namespace ZEVO_UNITY_ID
