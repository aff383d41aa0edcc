// The string functions in their narrow (bytes, decoded where a value is UTF-8 beyond ASCII) and
// wide (UTF-16 code units) forms, driven through the factory on literal arguments: one rule for both
// forms where the two used to differ (LOCATE of an empty string, LENGTH and the trims on blanks
// only), non-ASCII text counted in characters by both, NULLs and clamped counts.
#include "AETypedValue.h"
#include "DynamicType.h"
#include "ScalarFnTestSupport.h"

#include "SQLEngine/AETree/Value/AEScalarFn.h"
#include "SQLEngine/AETree/Value/AEValueList.h"

#include "sqlengine/ETree/Value/ScalarFn/ETStringFn.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ScalarFnTest;

namespace
{
// A case pairs one of these result types with arguments of either form, so the two can be varied
// apart: SOUNDEX below asks for a narrow result over a wide argument. Functions that return a
// count or a code take INT_R, and their form then has to come from the arguments.
const ResultType N_R{SQL_VARCHAR};
const ResultType W_R{SQL_WVARCHAR};
const ResultType INT_R{SQL_INTEGER};

// Narrow and wide literals are both written as UTF-8 bytes and differ only in the SQL type
// attached. That lets one constant such as E_ACUTE serve as input and as expected text in both
// forms.
Arg N(const std::string& in_text)
{
    return Arg{SQL_VARCHAR, in_text};
}
Arg W(const std::string& in_text)
{
    return Arg{SQL_WVARCHAR, in_text};
}
// Integers are passed as text, so extreme values such as -2147483648 stand in the tables as they
// are, without a C++ literal of the right type.
Arg I(const char* in_text)
{
    return Arg{SQL_INTEGER, std::string(in_text)};
}

// Adds nothing to the parameterised base; it only gives the four suites below one shared test
// body.
class ETScalarFnStringTest : public ::testing::TestWithParam<FnCase>
{
};

TEST_P(ETScalarFnStringTest, GivesTheValueOrTheError)
{
    // RunCase reports by text: an empty string is a pass, and anything else is shown by the failed
    // comparison as the explanation.
    EXPECT_EQ("", RunCase(GetParam()));
}

// "é" in UTF-8, and a character outside the Basic Multilingual Plane (U+1F600).
const std::string E_ACUTE = "\xC3\xA9";
// One character, but four bytes in UTF-8 and two code units in UTF-16. A LENGTH of 1 therefore
// rules out counting bytes as well as counting code units, which E_ACUTE (two bytes, one unit)
// cannot do for the wide form.
const std::string EMOJI = "\xF0\x9F\x98\x80";

// ASCII gives the code point while it fits one byte (é is 233) and 63, the question mark, for the
// euro sign and the emoji. CHAR gives NULL just outside a byte, at -1 and 256. LOCATE positions
// start at 1: searching "banana" for "a" from 3 skips the "n" there and answers 4. A start of -5
// counts as 1 and finds the "a" at 2; a start of 100 finds nothing, except that an empty string is
// then found just past the end, at 3 + 1 = 4 in "abc".
INSTANTIATE_TEST_SUITE_P(
    CodesLengthAndPosition, ETScalarFnStringTest,
    ::testing::Values(
        Ok(SE_FN_ASCII, INT_R, {N("A")}, "65"), Ok(SE_FN_ASCII, INT_R, {W("A")}, "65"),
        Ok(SE_FN_ASCII, INT_R, {N("")}, "<null>"), Ok(SE_FN_ASCII, INT_R, {W("")}, "<null>"),
        Ok(SE_FN_ASCII, INT_R, {N(E_ACUTE)}, "233"), Ok(SE_FN_ASCII, INT_R, {W(E_ACUTE)}, "233"),
        Ok(SE_FN_ASCII, INT_R, {W("\xE2\x82\xAC")}, "63"), Ok(SE_FN_ASCII, INT_R, {W(EMOJI)}, "63"),
        Ok(SE_FN_CHAR, N_R, {I("65")}, "A"), Ok(SE_FN_CHAR, N_R, {I("256")}, "<null>"),
        Ok(SE_FN_CHAR, N_R, {I("-1")}, "<null>"), Ok(SE_FN_CHAR, N_R, {Null(SQL_INTEGER)}, "<null>"),
        Ok(SE_FN_LENGTH, INT_R, {N("abc  ")}, "3"), Ok(SE_FN_LENGTH, INT_R, {N("  abc")}, "5"),
        Ok(SE_FN_LENGTH, INT_R, {N("   ")}, "0"), Ok(SE_FN_LENGTH, INT_R, {W("abc  ")}, "3"),
        // Trailing blanks only, in both forms: a trailing tab counts.
        Ok(SE_FN_LENGTH, INT_R, {N("abc\t")}, "4"), Ok(SE_FN_LENGTH, INT_R, {W("abc\t")}, "4"),
        Ok(SE_FN_LENGTH, INT_R, {N(E_ACUTE)}, "1"), Ok(SE_FN_LENGTH, INT_R, {W(E_ACUTE)}, "1"),
        Ok(SE_FN_LENGTH, INT_R, {W(EMOJI)}, "1"), Ok(SE_FN_LENGTH, INT_R, {Null(SQL_VARCHAR)}, "<null>"),
        Ok(SE_FN_LOCATE2, INT_R, {N("b"), N("abc")}, "2"), Ok(SE_FN_LOCATE2, INT_R, {W("b"), W("abc")}, "2"),
        Ok(SE_FN_LOCATE2, INT_R, {N("x"), N("abc")}, "0"),
        // An empty string is found at the start in both forms.
        Ok(SE_FN_LOCATE2, INT_R, {N(""), N("abc")}, "1"), Ok(SE_FN_LOCATE2, INT_R, {W(""), W("abc")}, "1"),
        Ok(SE_FN_LOCATE2, INT_R, {W("b"), W(E_ACUTE + "b")}, "2"),
        Ok(SE_FN_LOCATE2, INT_R, {N("b"), N(E_ACUTE + "b")}, "2"),
        Ok(SE_FN_LOCATE3, INT_R, {N("a"), N("banana"), I("3")}, "4"),
        Ok(SE_FN_LOCATE3, INT_R, {W("a"), W("banana"), I("3")}, "4"),
        Ok(SE_FN_LOCATE3, INT_R, {N("a"), N("banana"), I("-5")}, "2"),
        Ok(SE_FN_LOCATE3, INT_R, {N("a"), N("banana"), I("100")}, "0"),
        Ok(SE_FN_LOCATE3, INT_R, {N(""), N("abc"), I("2")}, "2"),
        Ok(SE_FN_LOCATE3, INT_R, {W(""), W("abc"), I("100")}, "4"),
        Ok(SE_FN_LOCATE3, INT_R, {N("a"), N("banana"), Null(SQL_INTEGER)}, "<null>")));

// Upper case can lengthen text: the sharp s becomes two letters, so six characters give the seven
// of "STRASSE" and a result cannot be sized from its input. That literal is split because a hex
// escape would otherwise swallow the following "e" as another digit. LTRIM of two blanks, a tab,
// "ab" and a blank stops at the tab and leaves the trailing blank alone. Trimming blanks only
// gives an empty string, not NULL.
INSTANTIATE_TEST_SUITE_P(
    CaseAndTrim, ETScalarFnStringTest,
    ::testing::Values(Ok(SE_FN_LCASE, N_R, {N("ABC")}, "abc"), Ok(SE_FN_LOWER, W_R, {W("ABC")}, "abc"),
                      Ok(SE_FN_UCASE, N_R, {N("abc")}, "ABC"), Ok(SE_FN_UPPER, W_R, {W("abc")}, "ABC"),
                      Ok(SE_FN_UCASE, N_R,
                         {N("stra\xC3\x9F"
                            "e")},
                         "STRASSE"),
                      Ok(SE_FN_UCASE, W_R, {W(E_ACUTE)}, "\xC3\x89"), Ok(SE_FN_LCASE, N_R, {N("")}, ""),
                      Ok(SE_FN_UCASE, W_R, {Null(SQL_WVARCHAR)}, "<null>"),
                      // Blanks only, in both forms: tabs, line feeds and no-break spaces stay.
                      Ok(SE_FN_LTRIM, N_R, {N("  \tab ")}, "\tab "),
                      Ok(SE_FN_LTRIM, W_R, {W("  \tab ")}, "\tab "),
                      Ok(SE_FN_RTRIM, N_R, {N(" ab\r  ")}, " ab\r"),
                      Ok(SE_FN_RTRIM, W_R, {W(" ab\t ")}, " ab\t"), Ok(SE_FN_RTRIM, N_R, {N("    ")}, ""),
                      Ok(SE_FN_LTRIM, W_R, {W("")}, ""), Ok(SE_FN_LTRIM, N_R, {N("\xC2\xA0x")}, "\xC2\xA0x"),
                      Ok(SE_FN_RTRIM, N_R, {Null(SQL_VARCHAR)}, "<null>")));

// INSERT into "abcdef" at 3 for 2 keeps "ab", drops "cd" and goes on with "ef"; a start below 1
// inserts in front, one past the end appends, and a negative length drops nothing. The smallest
// integer as start catches arithmetic that subtracts one before clamping. REPLACE moves on past
// each match and never searches the text it put in, or "a" to "aa" would not end. REPEAT of four
// bytes 2147483647 times needs 8589934588 bytes and must raise the range error. SPACE stops at 255
// blanks.
INSTANTIATE_TEST_SUITE_P(
    ExtractionAndConstruction, ETScalarFnStringTest,
    ::testing::Values(
        Ok(SE_FN_LEFT, N_R, {N("abcde"), I("2")}, "ab"), Ok(SE_FN_LEFT, W_R, {W("abc"), I("10")}, "abc"),
        Ok(SE_FN_LEFT, N_R, {N("abc"), I("-3")}, ""),
        Ok(SE_FN_LEFT, N_R, {Null(SQL_VARCHAR), I("0")}, "<null>"),
        Ok(SE_FN_LEFT, W_R, {W(E_ACUTE + "x"), I("1")}, E_ACUTE),
        Ok(SE_FN_LEFT, N_R, {N(E_ACUTE + "x"), I("1")}, E_ACUTE),
        Ok(SE_FN_RIGHT, N_R, {N("x" + E_ACUTE), I("1")}, E_ACUTE),
        Ok(SE_FN_RIGHT, N_R, {N("abcde"), I("2")}, "de"), Ok(SE_FN_RIGHT, W_R, {W("abc"), I("10")}, "abc"),
        Ok(SE_FN_RIGHT, N_R, {N("abc"), I("-1")}, ""),
        Ok(SE_FN_SUBSTRING2, N_R, {N("abcde"), I("2")}, "bcde"),
        Ok(SE_FN_SUBSTRING2, W_R, {W("abcde"), I("-4")}, "abcde"),
        Ok(SE_FN_SUBSTRING2, N_R, {N("abcde"), I("9")}, ""),
        Ok(SE_FN_SUBSTRING3, N_R, {N("abcde"), I("2"), I("3")}, "bcd"),
        Ok(SE_FN_SUBSTRING3, W_R, {W("abcde"), I("4"), I("10")}, "de"),
        Ok(SE_FN_SUBSTRING3, N_R, {N("abcde"), I("2"), I("-1")}, ""),
        Ok(SE_FN_SUBSTRING3, W_R, {W("x" + E_ACUTE + "y"), I("2"), I("1")}, E_ACUTE),
        Ok(SE_FN_SUBSTRING3, N_R, {N("x" + E_ACUTE + "y"), I("2"), I("1")}, E_ACUTE),
        Ok(SE_FN_INSERT, N_R, {N("abcdef"), I("3"), I("2"), N("XYZ")}, "abXYZef"),
        Ok(SE_FN_INSERT, W_R, {W("abcdef"), I("3"), I("2"), W("XYZ")}, "abXYZef"),
        Ok(SE_FN_INSERT, N_R, {N("abc"), I("-2147483648"), I("0"), N("X")}, "Xabc"),
        Ok(SE_FN_INSERT, N_R, {N("abc"), I("10"), I("5"), N("X")}, "abcX"),
        Ok(SE_FN_INSERT, N_R, {N("abc"), I("2"), I("-1"), N("X")}, "aXbc"),
        Ok(SE_FN_REPLACE, N_R, {N("aaaa"), N("aa"), N("b")}, "bb"),
        Ok(SE_FN_REPLACE, W_R, {W("aaaa"), W("aa"), W("b")}, "bb"),
        Ok(SE_FN_REPLACE, N_R, {N("abc"), N(""), N("x")}, "abc"),
        Ok(SE_FN_REPLACE, N_R, {N("abc"), N("b"), N("")}, "ac"),
        Ok(SE_FN_REPLACE, W_R, {W("aXa"), W("a"), W("aa")}, "aaXaa"),
        Ok(SE_FN_REPLACE, N_R, {N("abc"), Null(SQL_VARCHAR), N("x")}, "<null>"),
        Ok(SE_FN_REPEAT, N_R, {N("ab"), I("3")}, "ababab"), Ok(SE_FN_REPEAT, N_R, {N("ab"), I("0")}, ""),
        Ok(SE_FN_REPEAT, N_R, {N("ab"), I("-1")}, "<null>"), Ok(SE_FN_REPEAT, N_R, {N(""), I("5")}, ""),
        Ok(SE_FN_REPEAT, N_R, {N("a"), Null(SQL_INTEGER)}, "<null>"),
        FnCase{SE_FN_REPEAT, N_R, {N("abcd"), I("2147483647")}, "REPEAT", "ScalarFnRangeError"},
        Ok(SE_FN_SPACE, N_R, {I("3")}, "   "), Ok(SE_FN_SPACE, W_R, {I("-7")}, ""),
        Ok(SE_FN_SPACE, N_R, {I("1000")}, std::string(255, ' ')),
        Ok(SE_FN_CONCAT, N_R, {N("ab"), N("cd")}, "abcd"),
        Ok(SE_FN_CONCAT, W_R, {W("ab"), W(E_ACUTE)}, "ab" + E_ACUTE),
        Ok(SE_FN_CONCAT, N_R, {N("ab"), Null(SQL_VARCHAR)}, "<null>")));

// The first character stays and later ones become digits, padded with zeros to four places.
// Neighbours with the same code count once, also across an "h": in "Ashcraft" s and c are both 2,
// giving A261. A vowel separates them, so "Tymczak" keeps the 2 of "cz" and the 2 of "k": T522.
// The first letter's own code takes part as well, which drops the f of "Pfister". A leading digit
// is kept as it is, but a character beyond ASCII is an error in both forms.
INSTANTIATE_TEST_SUITE_P(
    SoundEx, ETScalarFnStringTest,
    ::testing::Values(
        Ok(SE_FN_SOUNDEX, N_R, {N("Robert")}, "R163"), Ok(SE_FN_SOUNDEX, N_R, {N("Rupert")}, "R163"),
        Ok(SE_FN_SOUNDEX, N_R, {N("Rubin")}, "R150"), Ok(SE_FN_SOUNDEX, N_R, {N("Ashcraft")}, "A261"),
        Ok(SE_FN_SOUNDEX, N_R, {N("Tymczak")}, "T522"), Ok(SE_FN_SOUNDEX, N_R, {N("Pfister")}, "P236"),
        Ok(SE_FN_SOUNDEX, N_R, {N("Honeyman")}, "H555"), Ok(SE_FN_SOUNDEX, N_R, {N("Schmidt")}, "S530"),
        Ok(SE_FN_SOUNDEX, N_R, {N("Lee")}, "L000"), Ok(SE_FN_SOUNDEX, N_R, {N("H")}, "H000"),
        Ok(SE_FN_SOUNDEX, N_R, {N("Hello")}, "H400"), Ok(SE_FN_SOUNDEX, N_R, {N("robert")}, "R163"),
        Ok(SE_FN_SOUNDEX, N_R, {N("1abc")}, "1120"), Ok(SE_FN_SOUNDEX, N_R, {N("")}, ""),
        Ok(SE_FN_SOUNDEX, N_R, {W("Robert")}, "R163"),
        FnCase{SE_FN_SOUNDEX,
               N_R,
               {W("M"
                  "\xC3\xBC"
                  "ller")},
               "",
               "InvalidArgForSoundExFn"},
        FnCase{SE_FN_SOUNDEX, N_R, {N(E_ACUTE)}, "", "InvalidArgForSoundExFn"}));

// Narrow LTRIM hands a long result out in pieces; wide results take two bytes per code unit in UTF-16LE.
TEST(ETScalarFnStringPiecesTest, NarrowTrimWritesPiecesAndWideResultsTakeTheirEncoding)
{
    // The trimmed value is "abcd", twice the piece size set below, so it takes exactly two calls.
    Call trim(SE_FN_LTRIM, N_R, {N("  abcd")});
    std::unique_ptr<ETDataRequest> piece = MakeTypedRequest(SQL_VARCHAR, false, 0);
    piece->SetMaxSize(2);
    piece->SetOffset(0);
    // True means that more of the value is left and the caller has to ask again with a higher
    // offset.
    EXPECT_TRUE(trim.GetNode()->RetrieveData(*piece));
    EXPECT_EQ("ab", ETreeTest::ValueBytes(*piece));
    // The offset counts within the trimmed result, not the argument: 2 leads to "cd", whereas in
    // the untrimmed text it would lead back to "ab".
    piece->SetOffset(2);
    EXPECT_FALSE(trim.GetNode()->RetrieveData(*piece));
    EXPECT_EQ("cd", ETreeTest::ValueBytes(*piece));

    Call space(SE_FN_SPACE, W_R, {I("3")});
    std::unique_ptr<ETDataRequest> wide = MakeTypedRequest(SQL_WVARCHAR, false, 0);
    // The encoding is read from the request's metadata, so it has to be set before the value is
    // retrieved. Three blanks then take 3 * 2 = 6 bytes.
    wide->GetMetadata()->SetEncoding(Support::ENC_UTF16_LE);
    space.GetNode()->RetrieveData(*wide);
    EXPECT_EQ(6u, wide->GetSqlData()->GetLength());
}

TEST(ETScalarFnStringFactoryTest, CharacterRuleAndNarrowFlag)
{
    // The error comes while the node is being built, so no evaluation is needed. LCASE is refused
    // for its INTEGER result; ASCII has a proper INTEGER result and is refused for its INTEGER
    // argument.
    EXPECT_EQ("InvalidSqlDataType", ErrorExpect::Run([] { Call(SE_FN_LCASE, INT_R, {N("a")}); }).m_key);
    EXPECT_EQ("InvalidSqlDataType", ErrorExpect::Run([] { Call(SE_FN_ASCII, INT_R, {I("1")}); }).m_key);
    // INSERT and LENGTH never fail: a non-character type gets the wide instance.
    Call insert(SE_FN_INSERT, INT_R, {N("abc"), I("1"), I("1"), N("x")});
    // The arguments are narrow, yet the instance is wide: INSERT goes by its result type, which is
    // INTEGER here.
    EXPECT_EQ(std::type_index(typeid(ETInsertFn<Support::korva_wstring>)), DynamicType(*insert.GetNode()));
    Call length(SE_FN_LENGTH, INT_R, {N("abc")});
    // LENGTH has an INTEGER result in any case, so the narrow argument decides its form.
    EXPECT_EQ(std::type_index(typeid(ETLengthFn<std::string>)), DynamicType(*length.GetNode()));
    // The log string leaves out the character type, which is why the form is checked through the
    // dynamic type.
    EXPECT_EQ("ETLengthFn", length.GetNode()->GetLogString().GetAsUTF8());
    Call wideLeft(SE_FN_LEFT, W_R, {W("abc"), I("1")});
    EXPECT_EQ(std::type_index(typeid(ETLeftFn<Support::korva_wstring>)), DynamicType(*wideLeft.GetNode()));
}

// From an algebraic call, LENGTH takes its form from the argument expression's own type, not from
// the type the argument is converted to.
TEST(ETScalarFnStringFactoryTest, LengthFollowsTheArgumentExpressionOfTheAlgebraicCall)
{
    EngineTest::TypedDataWorld world;
    Support::AutoPtr<AEValueList> arguments(new AEValueList());
    // The argument expression is wide while the conversion target on the next line is narrow. With
    // both of one form the test could not tell which of them the factory looks at.
    arguments->AddNode(AETypedValues::Typed("w", {SQL_WVARCHAR, 10}));
    std::vector<Support::SqlTypeMetadata*> expected = {AETypedValues::MakeType({SQL_VARCHAR, 10}).Detach()};
    AEScalarFn call(Support::korva_wstring("LENGTH"), SE_FN_LENGTH, AETypedValues::MakeType({SQL_INTEGER}),
                    Support::AutoPtr<DSI::DSIColumnMetadata>(), arguments, expected);
    Support::AutoPtr<ETValueList> list(new ETValueList());
    // The node is built but never evaluated, so a NULL literal is enough to fill the one argument
    // place.
    list->Append(Support::SharedPtr<ETValueExpr>(new ETNull()));
    Support::AutoPtr<ETScalarFn> node(ETScalarFnFactory::MakeNewScalarFn(&call, nullptr, list));
    // Going by the conversion target would have given the std::string instance.
    EXPECT_EQ(std::type_index(typeid(ETLengthFn<Support::korva_wstring>)), DynamicType(*node));
    // On success the factory takes the list over and leaves the caller's pointer empty.
    EXPECT_TRUE(list.IsNull());
}

} // namespace
} // namespace ZEVO_UNITY_ID
