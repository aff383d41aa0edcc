// Literal nodes: the SQL type, precision, scale, length and column size a literal gets from its kind
// and text, re-typing, equality, log texts, and the interval, NULL and DEFAULT leaves.
#include "AETreeDoubles.h"
#include "ErrorExpect.h"
#include "tests/support/TypeSingletons.h"

#include "SQLEngine/AETree/AEMetadataUtils.h"
#include "SQLEngine/AETree/Value/AEDefault.h"
#include "SQLEngine/AETree/Value/AEIntervalLiteral.h"
#include "SQLEngine/AETree/Value/AELiteral.h"
#include "SQLEngine/AETree/Value/AENull.h"
#include "support/DiagState.h"
#include "support/EncodingInfo.h"
#include "support/SingletonWrapperT.h"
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
using Korva::Support::SqlTypeMetadata;

using AETreeDoubles::ExpectRaised;

// The defaults give a narrow, unsigned literal. Character, binary and date texts are passed with
// their quotes on, and the literal itself strips them.
SharedPtr<AELiteral> Literal(PSLiteralType in_kind, const std::string& in_text, bool in_isWide = false,
                             bool in_isUnsigned = true)
{
    return SharedPtr<AELiteral>(new AELiteral(in_kind, korva_wstring(in_text), in_isWide, in_isUnsigned));
}

class AELiteralTest : public ::testing::Test
{
protected:
    // A literal works out its type metadata from its text, and the type factories behind that are
    // singletons, so they must be installed before the first node is made.
    void SetUp() override { InstallTypeSingletons(); }
};

// One literal and what its constructor should derive. The kind is listed twice because the
// constructor may change it: 1.5E3 goes in as an approximate number and comes out as a decimal.
struct TypingCase
{
    PSLiteralType m_kind;
    const char* m_text;
    bool m_isWide;
    bool m_isUnsigned;
    korva_int16 m_sqlType;
    PSLiteralType m_kindAfter;
    korva_int16 m_precision;
    korva_int16 m_scale;
    korva_int64 m_length;
    // What this counts depends on the type: bytes for the integer rows (2, 4 or 8), digits for
    // decimals, 53 for DOUBLE, and characters for texts, dates and times.
    korva_uint32 m_columnSize;
};

// A precision, scale or length that the literal leaves as the type's default is not checked.
const korva_int16 NOT_SET = -1;

// Value-parameterized tests need a fixture derived from TestWithParam, so the singleton set-up is
// repeated here instead of being shared with AELiteralTest.
class AELiteralTypingTest : public ::testing::TestWithParam<TypingCase>
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

TEST_P(AELiteralTypingTest, TypeFromKindAndText)
{
    const TypingCase& c = GetParam();
    SharedPtr<AELiteral> literal = Literal(c.m_kind, c.m_text, c.m_isWide, c.m_isUnsigned);
    SqlTypeMetadata* type = literal->GetMetadata();
    EXPECT_EQ(c.m_sqlType, type->GetSqlType());
    EXPECT_EQ(c.m_sqlType, literal->GetSqlType());
    EXPECT_EQ(c.m_kindAfter, literal->GetLiteralType());
    // The sign flag is compared for integer types only, so in the other rows its value has no
    // effect on the outcome.
    if (type->IsIntegerType())
    {
        EXPECT_EQ(c.m_isUnsigned, type->IsUnsigned());
    }
    // The scale is checked only together with a precision. Where the precision is NOT_SET, the 0
    // in the scale column is a filler that is never compared.
    if (NOT_SET != c.m_precision)
    {
        EXPECT_EQ(c.m_precision, type->GetPrecision());
        EXPECT_EQ(c.m_scale, type->GetScale());
    }
    if (NOT_SET != c.m_length)
    {
        // The cast to a signed type matches the field, which has to be signed to hold the -1 of
        // NOT_SET.
        EXPECT_EQ(c.m_length, static_cast<korva_int64>(type->GetLengthOrIntervalPrecision()));
    }
    EXPECT_EQ(c.m_columnSize, literal->GetColumnSize());
    EXPECT_EQ(0, literal->GetCollatingCoercibility());
}

// The rows sit on the limits. Unsigned 255 still fits one byte and gives SMALLINT, while 256 needs
// two and gives INTEGER; signed, the same step comes at 128. 0.05 counts the digits 0, 0 and 5, so
// precision 3 and scale 2, and 1.5E3 is read as 1500, so 4 and 0. The time 10:11:12.500 keeps
// three fraction digits and has length 8 + 1 + 3 = 12, but .000 is dropped and leaves 8. A keyword
// such as INTEGER becomes a narrow string even with the wide flag set.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AELiteralTypingTest,
    ::testing::Values(
        // Integers one size above the smallest type that holds them; the sign chooses the limits.
        TypingCase{PS_LITERAL_USINT, "100", false, true, SQL_SMALLINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   2},
        TypingCase{PS_LITERAL_USINT, "127", false, true, SQL_SMALLINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   2},
        TypingCase{PS_LITERAL_USINT, "128", false, true, SQL_SMALLINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   2},
        TypingCase{PS_LITERAL_USINT, "255", false, true, SQL_SMALLINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   2},
        TypingCase{PS_LITERAL_USINT, "256", false, true, SQL_INTEGER, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   4},
        TypingCase{PS_LITERAL_USINT, "65535", false, true, SQL_INTEGER, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   4},
        TypingCase{PS_LITERAL_USINT, "65536", false, true, SQL_BIGINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   8},
        TypingCase{PS_LITERAL_USINT, "127", false, false, SQL_SMALLINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   2},
        TypingCase{PS_LITERAL_USINT, "128", false, false, SQL_INTEGER, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   4},
        TypingCase{PS_LITERAL_USINT, "32768", false, false, SQL_BIGINT, PS_LITERAL_USINT, NOT_SET, 0, NOT_SET,
                   8},
        // Exact numbers: DECIMAL of the text's digits and places, a fraction with its integer digit,
        // DOUBLE above 38 significant digits; an exponent form is read as the same number.
        TypingCase{PS_LITERAL_DECIMAL, "123.45", false, true, SQL_DECIMAL, PS_LITERAL_DECIMAL, 5, 2, NOT_SET,
                   5},
        TypingCase{PS_LITERAL_DECIMAL, "0.05", false, true, SQL_DECIMAL, PS_LITERAL_DECIMAL, 3, 2, NOT_SET,
                   3},
        TypingCase{PS_LITERAL_DECIMAL, "0.000", false, true, SQL_DECIMAL, PS_LITERAL_DECIMAL, 4, 3, NOT_SET,
                   4},
        TypingCase{PS_LITERAL_DECIMAL, "12345678901234567890123456789012345678", false, true, SQL_DECIMAL,
                   PS_LITERAL_DECIMAL, 38, 0, NOT_SET, 38},
        TypingCase{PS_LITERAL_APPROXNUM, "1.5E3", false, true, SQL_DECIMAL, PS_LITERAL_DECIMAL, 4, 0, NOT_SET,
                   4},
        TypingCase{PS_LITERAL_DECIMAL, "123456789012345678901234567890123456789", false, true, SQL_DOUBLE,
                   PS_LITERAL_APPROXNUM, NOT_SET, 0, NOT_SET, 53},
        // A zero with fraction zeros and an exponent, which the exact parser refuses, stays DOUBLE.
        TypingCase{PS_LITERAL_APPROXNUM, "0.0E0", false, true, SQL_DOUBLE, PS_LITERAL_APPROXNUM, NOT_SET, 0,
                   NOT_SET, 53},
        TypingCase{PS_LITERAL_APPROXNUM, "00.e-3", false, true, SQL_DOUBLE, PS_LITERAL_APPROXNUM, NOT_SET, 0,
                   NOT_SET, 53},
        TypingCase{PS_LITERAL_APPROXNUM, "0E5", false, true, SQL_DECIMAL, PS_LITERAL_DECIMAL, 1, 0, NOT_SET,
                   1},
        // Character, keyword and binary literals: the length of the text without its quotes.
        TypingCase{PS_LITERAL_CHARSTR, "'abc'", true, true, SQL_WCHAR, PS_LITERAL_CHARSTR, NOT_SET, 0, 3, 3},
        TypingCase{PS_LITERAL_CHARSTR, "'abc'", false, true, SQL_CHAR, PS_LITERAL_CHARSTR, NOT_SET, 0, 3, 3},
        TypingCase{PS_LITERAL_CHARSTR, "''", false, true, SQL_CHAR, PS_LITERAL_CHARSTR, NOT_SET, 0, 0, 0},
        TypingCase{PS_LITERAL_CHARSTR, "'", false, true, SQL_CHAR, PS_LITERAL_CHARSTR, NOT_SET, 0, 0, 0},
        TypingCase{PS_LITERAL_DATATYPE, "INTEGER", true, true, SQL_CHAR, PS_LITERAL_CHARSTR, NOT_SET, 0, 7,
                   7},
        TypingCase{PS_LITERAL_BINARY, "'0A0B'", false, true, SQL_LONGVARBINARY, PS_LITERAL_BINARY, NOT_SET, 0,
                   4, 4},
        // Dates and times: the precision is the fraction digits written, when the fraction is not 0.
        TypingCase{PS_LITERAL_DATE, "'2001-02-03'", false, true, SQL_TYPE_DATE, PS_LITERAL_DATE, NOT_SET, 0,
                   NOT_SET, 10},
        TypingCase{PS_LITERAL_TIME, "'10:11:12.500'", false, true, SQL_TYPE_TIME, PS_LITERAL_TIME, 3, 0, 12,
                   12},
        TypingCase{PS_LITERAL_TIME, "'10:11:12.000'", false, true, SQL_TYPE_TIME, PS_LITERAL_TIME, 0, 0, 8,
                   8},
        TypingCase{PS_LITERAL_TIMESTAMP, "'2001-02-03 04:05:06.7'", false, true, SQL_TYPE_TIMESTAMP,
                   PS_LITERAL_TIMESTAMP, 1, 0, 21, 21},
        TypingCase{PS_LITERAL_TIMESTAMP, "'2001-02-03 04:05:06'", false, true, SQL_TYPE_TIMESTAMP,
                   PS_LITERAL_TIMESTAMP, 0, 0, 19, 19}));

TEST_F(AELiteralTest, CharacterLiteralsReportTheirBytes)
{
    SharedPtr<AELiteral> wide = Literal(PS_LITERAL_CHARSTR, "'abc'", true);
    // The size of a wide code unit depends on the encoding in use, so the expected byte count is
    // computed from the metadata and not written as a number. A narrow literal takes one byte for
    // each of its three characters.
    const korva_uint32 unit = static_cast<korva_uint32>(
        Korva::Support::EncodingInfo::GetNumBytesInCodeUnit(wide->GetMetadata()->GetEncoding()));
    EXPECT_EQ(3 * unit, wide->GetMetadata()->GetOctetLength());
    EXPECT_EQ(3u, Literal(PS_LITERAL_CHARSTR, "'abc'")->GetMetadata()->GetOctetLength());
}

TEST_F(AELiteralTest, TooManyDigitsExceedThePrecision)
{
    // 75 digits is one more than the 74 that the error names as its limit. Fewer digits need not
    // fail: the 39-digit row of the typing table is accepted and becomes DOUBLE.
    const std::string digits(75, '7');
    ErrorExpect::Raised raised = ErrorExpect::Run([&] { Literal(PS_LITERAL_DECIMAL, digits); });
    EXPECT_EQ("MaxPrecisionExceeded", raised.m_key);
    EXPECT_EQ((std::vector<std::string>{digits, "74"}), raised.m_params);
    EXPECT_EQ(static_cast<int>(Korva::Support::DIAG_22003), raised.m_state);
}

TEST_F(AELiteralTest, BadTextsAreRefused)
{
    // A text with no characters at all is refused, unlike a pair of quotes with nothing between
    // them, which is a valid string of length 0. The NULL kind is refused because AENull is the
    // node for it.
    ExpectRaised([] { Literal(PS_LITERAL_CHARSTR, ""); }, "InvalidArgument", {"AETree/Value/AELiteral"});
    ExpectRaised([] { Literal(PS_LITERAL_NULL, "NULL"); }, "InvalidArgument", {"AETree/Value/AELiteral"});
    // For these three only the fact of an error is pinned, not its key: a month 13, an hour 25,
    // and a number too large for 64 bits.
    EXPECT_TRUE(ErrorExpect::Run([] { Literal(PS_LITERAL_DATE, "'2001-13-40'"); }).m_raised);
    EXPECT_TRUE(ErrorExpect::Run([] { Literal(PS_LITERAL_TIME, "'25:99'"); }).m_raised);
    EXPECT_TRUE(ErrorExpect::Run([] { Literal(PS_LITERAL_USINT, "99999999999999999999999"); }).m_raised);
}

TEST_F(AELiteralTest, RetypingFollowsTheTargetType)
{
    SharedPtr<AELiteral> text = Literal(PS_LITERAL_CHARSTR, "'2001-02-03 04:05:06.789'");
    SqlTypeMetadata* before = text->GetMetadata();
    // Asking for the type the literal already has must do nothing. The pointer comparison shows
    // that the metadata object was not even replaced.
    text->UpdateSqlType(SQL_CHAR);
    EXPECT_EQ(before, text->GetMetadata());

    // The target type makes the text be read again as a timestamp. The fraction .789 gives
    // precision 3, and the length is 19 + 1 + 3 = 23; the literal's kind changes along with its
    // type.
    text->UpdateSqlType(SQL_TYPE_TIMESTAMP);
    EXPECT_EQ(SQL_TYPE_TIMESTAMP, text->GetMetadata()->GetSqlType());
    EXPECT_EQ(3, text->GetMetadata()->GetPrecision());
    EXPECT_EQ(23u, text->GetMetadata()->GetLengthOrIntervalPrecision());
    EXPECT_EQ(PS_LITERAL_TIMESTAMP, text->GetLiteralType());

    // An integer meeting a decimal becomes that decimal, scale from its text.
    SharedPtr<AELiteral> one = Literal(PS_LITERAL_USINT, "1");
    // Precision and column size come from the single digit in the text, not from a default of the
    // DECIMAL type.
    one->UpdateSqlType(SQL_DECIMAL);
    EXPECT_EQ(SQL_DECIMAL, one->GetMetadata()->GetSqlType());
    EXPECT_EQ(0, one->GetMetadata()->GetScale());
    EXPECT_EQ(PS_LITERAL_DECIMAL, one->GetLiteralType());
    EXPECT_EQ(1, one->GetMetadata()->GetPrecision());
    EXPECT_EQ(1u, one->GetColumnSize());

    // A text that is no number keeps its type when a number is asked for.
    SharedPtr<AELiteral> word = Literal(PS_LITERAL_CHARSTR, "'abc'");
    // The conversion has to fail before anything is changed. After the error both the type and the
    // kind must still be those of the string, or the node would describe itself in two ways.
    EXPECT_TRUE(ErrorExpect::Run([&] { word->UpdateSqlType(SQL_DECIMAL); }).m_raised);
    EXPECT_EQ(SQL_CHAR, word->GetMetadata()->GetSqlType());
    EXPECT_EQ(PS_LITERAL_CHARSTR, word->GetLiteralType());
}

// Two literals, each with its own kind, so that a pair can share the text and differ only in kind.
struct EqualityCase
{
    PSLiteralType m_leftKind;
    const char* m_left;
    PSLiteralType m_rightKind;
    const char* m_right;
    bool m_equal;
};

class AELiteralEqualityTest : public ::testing::TestWithParam<EqualityCase>
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

// IsEqual and IsEquivalent are held to the same answer for every pair, so a change to one that
// leaves the other behind shows up here.
TEST_P(AELiteralEqualityTest, IsEqual)
{
    const EqualityCase& c = GetParam();
    SharedPtr<AELiteral> left = Literal(c.m_leftKind, c.m_left);
    SharedPtr<AELiteral> right = Literal(c.m_rightKind, c.m_right);
    EXPECT_EQ(c.m_equal, left->IsEqual(right.Get()));
    EXPECT_EQ(c.m_equal, left->IsEquivalent(right.Get()));
}

const std::string MANY_DIGITS = "1234567890123456789012345678901234567890";

// The kind counts as well as the text, so the number 5 and the string '5' differ, and strings are
// compared with respect to case. The last two rows each differ only in the case of the exponent
// letter. The short pair is typed as exact numbers and is expected to be unequal, while the pair
// with 40 digits, beyond the 38 a decimal holds, is expected to be equal.
INSTANTIATE_TEST_SUITE_P(
    Pairs, AELiteralEqualityTest,
    ::testing::Values(EqualityCase{PS_LITERAL_USINT, "5", PS_LITERAL_USINT, "5", true},
                      EqualityCase{PS_LITERAL_USINT, "5", PS_LITERAL_USINT, "6", false},
                      EqualityCase{PS_LITERAL_CHARSTR, "'a'", PS_LITERAL_CHARSTR, "'a'", true},
                      EqualityCase{PS_LITERAL_CHARSTR, "'a'", PS_LITERAL_CHARSTR, "'A'", false},
                      EqualityCase{PS_LITERAL_USINT, "5", PS_LITERAL_CHARSTR, "'5'", false},
                      // Binary literals are never equal, not even to themselves; a keyword literal is typed
                      // as a character string and compares as one.
                      EqualityCase{PS_LITERAL_BINARY, "'0A'", PS_LITERAL_BINARY, "'0A'", false},
                      EqualityCase{PS_LITERAL_DATATYPE, "CHAR", PS_LITERAL_DATATYPE, "CHAR", true},
                      // Short exponent forms become exact numbers, compared exactly.
                      EqualityCase{PS_LITERAL_APPROXNUM, "1E5", PS_LITERAL_APPROXNUM, "1e5", false},
                      EqualityCase{PS_LITERAL_APPROXNUM, "1234567890123456789012345678901234567890E5",
                                   PS_LITERAL_APPROXNUM, "1234567890123456789012345678901234567890e5",
                                   true}));

TEST_F(AELiteralTest, EqualityAgainstOtherNodes)
{
    SharedPtr<AENull> null(new AENull());
    // A node of another class gives false and not an error. Two NULL nodes are equal because this
    // compares the nodes of a tree, not values under SQL's rules, where NULL = NULL is not true.
    EXPECT_FALSE(Literal(PS_LITERAL_USINT, "1")->IsEqual(null.Get()));
    SharedPtr<AENull> otherNull(new AENull());
    EXPECT_TRUE(null->IsEqual(otherNull.Get()));
}

TEST_F(AELiteralTest, LogTextNamesTheKind)
{
    // The sign in the text comes from the constructor's flag, not from the digits: the same 5 is
    // logged both ways. Quotes are gone from strings and dates, because the log shows the stored
    // value.
    EXPECT_EQ("AELiteral: 5; Unsigned Integer Literal",
              Literal(PS_LITERAL_USINT, "5")->GetLogString().GetAsUTF8());
    EXPECT_EQ("AELiteral: 5; Signed Integer Literal",
              Literal(PS_LITERAL_USINT, "5", false, false)->GetLogString().GetAsUTF8());
    EXPECT_EQ("AELiteral: ab; Character String Literal",
              Literal(PS_LITERAL_CHARSTR, "'ab'")->GetLogString().GetAsUTF8());
    EXPECT_EQ("AELiteral: 1.5; Decimal Numeric Literal",
              Literal(PS_LITERAL_DECIMAL, "1.5")->GetLogString().GetAsUTF8());
    EXPECT_EQ("AELiteral: 2001-02-03; Date Literal",
              Literal(PS_LITERAL_DATE, "'2001-02-03'")->GetLogString().GetAsUTF8());
}

TEST_F(AELiteralTest, CopyKeepsTheTyping)
{
    SharedPtr<AELiteral> literal = Literal(PS_LITERAL_DECIMAL, "9.75");
    SharedPtr<AELiteral> copy(literal->Clone());
    // The copy has metadata of its own, with equal content. Changing the type of one literal
    // therefore leaves the other alone.
    EXPECT_NE(literal->GetMetadata(), copy->GetMetadata());
    EXPECT_EQ(SQL_DECIMAL, copy->GetMetadata()->GetSqlType());
    EXPECT_EQ(2, copy->GetMetadata()->GetScale());
    EXPECT_EQ(literal->GetLiteralValue(), copy->GetLiteralValue());
    EXPECT_TRUE(copy->IsEqual(literal.Get()));
    EXPECT_EQ(copy.Get(), copy->GetAsLiteral());
}

// One interval kind with the SQL type and the log wording it must map to.
struct IntervalCase
{
    PSLiteralType m_kind;
    korva_int16 m_sqlType;
    const char* m_kindText;
};

class AEIntervalLiteralTest : public ::testing::TestWithParam<IntervalCase>
{
protected:
    void SetUp() override { InstallTypeSingletons(); }
};

TEST_P(AEIntervalLiteralTest, TypeAndLogOfEachKind)
{
    const IntervalCase& c = GetParam();
    // The 4 is the leading precision, read back through the length-or-interval getter, and the 3
    // is the fraction precision. Both differ from each other so that swapping them would be
    // noticed.
    SharedPtr<AEIntervalLiteral> literal(new AEIntervalLiteral(c.m_kind, korva_wstring("'1'"), 4, 3));
    EXPECT_EQ(c.m_sqlType, literal->GetMetadata()->GetSqlType());
    // The static mapping must agree with the type that the constructor gave the node.
    EXPECT_EQ(c.m_sqlType, AEIntervalLiteral::GetSqlTypeForLiteral(c.m_kind));
    EXPECT_EQ(4u, literal->GetMetadata()->GetLengthOrIntervalPrecision());
    EXPECT_EQ(3, literal->GetMetadata()->GetPrecision());
    EXPECT_EQ(literal->GetMetadata()->GetColumnSize(0), literal->GetColumnSize());
    // Unlike AELiteral, an interval literal keeps the quotes it was given, and they appear in its
    // log text.
    EXPECT_EQ("AEIntervalLiteral: '1'; " + std::string(c.m_kindText), literal->GetLogString().GetAsUTF8());
    EXPECT_EQ(0, literal->GetCollatingCoercibility());
}

// All of these kinds are built with the fraction precision 3, including those without a seconds
// field such as YEAR, and each one has to report it back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AEIntervalLiteralTest,
    ::testing::Values(
        IntervalCase{PS_LITERAL_INTERVAL_YEAR, SQL_INTERVAL_YEAR, "Year Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_YEAR_TO_MONTH, SQL_INTERVAL_YEAR_TO_MONTH, "Year-Month Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_MONTH, SQL_INTERVAL_MONTH, "Month Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_DAY, SQL_INTERVAL_DAY, "Day Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_DAY_TO_HOUR, SQL_INTERVAL_DAY_TO_HOUR, "Day-Hour Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_DAY_TO_MINUTE, SQL_INTERVAL_DAY_TO_MINUTE, "Day-Minute Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_DAY_TO_SECOND, SQL_INTERVAL_DAY_TO_SECOND, "Day-Second Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_HOUR, SQL_INTERVAL_HOUR, "Hour Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_HOUR_TO_MINUTE, SQL_INTERVAL_HOUR_TO_MINUTE, "Hour-Minute Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_HOUR_TO_SECOND, SQL_INTERVAL_HOUR_TO_SECOND, "Hour-Second Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_MINUTE, SQL_INTERVAL_MINUTE, "Minute Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_MINUTE_TO_SECOND, SQL_INTERVAL_MINUTE_TO_SECOND,
                     "Minute-Second Interval"},
        IntervalCase{PS_LITERAL_INTERVAL_SECOND, SQL_INTERVAL_SECOND, "Second Interval"}));

TEST_F(AELiteralTest, IntervalLiteralRefusals)
{
    // Both argument errors name the same source, so the expected parameters are shared.
    const std::vector<std::string> where = {"AETree/Value/AEIntervalLiteral"};
    ExpectRaised([] { AEIntervalLiteral unused(PS_LITERAL_INTERVAL_DAY, korva_wstring(""), 2, 0); },
                 "InvalidArgument", where);
    ExpectRaised([] { AEIntervalLiteral unused(PS_LITERAL_USINT, korva_wstring("1"), 2, 0); },
                 "InvalidArgument", where);
    // A leading precision of 10 is too large for an interval even though the text has a single
    // digit: the declared precision is what is checked.
    EXPECT_EQ(
        "MaxPrecisionExceeded",
        ErrorExpect::Run([] { AEIntervalLiteral unused(PS_LITERAL_INTERVAL_DAY, korva_wstring("1"), 10, 0); })
            .m_key);

    // Equality looks at the kind and the value and passes over the precision: 3 days with
    // precision 2 equals 3 days with precision 5, but not 3 hours.
    SharedPtr<AEIntervalLiteral> day(
        new AEIntervalLiteral(PS_LITERAL_INTERVAL_DAY, korva_wstring("3"), 2, 0));
    SharedPtr<AEIntervalLiteral> sameDay(
        new AEIntervalLiteral(PS_LITERAL_INTERVAL_DAY, korva_wstring("3"), 5, 0));
    SharedPtr<AEIntervalLiteral> hour(
        new AEIntervalLiteral(PS_LITERAL_INTERVAL_HOUR, korva_wstring("3"), 2, 0));
    EXPECT_TRUE(day->IsEqual(sameDay.Get()));
    EXPECT_FALSE(day->IsEqual(hour.Get()));
    SharedPtr<AEIntervalLiteral> copy(day->Clone());
    EXPECT_TRUE(copy->IsEqual(day.Get()));
    EXPECT_EQ(SQL_INTERVAL_DAY, copy->GetMetadata()->GetSqlType());
}

TEST_F(AELiteralTest, NullIsAOneCharacterWideString)
{
    SharedPtr<AENull> null(new AENull());
    EXPECT_EQ("AENull", null->GetLogString().GetAsUTF8());
    EXPECT_EQ(AE_NT_NULL, null->GetNodeType());
    SqlTypeMetadata* type = null->GetMetadata();
    EXPECT_EQ(SQL_WCHAR, type->GetSqlType());
    EXPECT_EQ(1u, type->GetLengthOrIntervalPrecision());
    // One character in a wide encoding, so the byte length is the size of one code unit, whatever
    // that is on the platform.
    EXPECT_EQ(
        static_cast<korva_uint32>(Korva::Support::EncodingInfo::GetNumBytesInCodeUnit(type->GetEncoding())),
        type->GetOctetLength());
    // Asking again returns the same object, so callers may compare or keep the pointer while the
    // node lives. A clone, as checked below, has separate metadata.
    EXPECT_EQ(type, null->GetMetadata());
    // SELECT NULL describes a column of one character.
    EXPECT_EQ(1u, null->GetColumnSize());
    EXPECT_EQ(0, null->GetCollatingCoercibility());

    SharedPtr<AENull> copy(null->Clone());
    EXPECT_NE(type, copy->GetMetadata());
    EXPECT_EQ(SQL_WCHAR, copy->GetMetadata()->GetSqlType());
}

TEST_F(AELiteralTest, DefaultHasItsTargetsType)
{
    SharedPtr<AEDefault> value(new AEDefault());
    // DEFAULT has no type until it is told its target column's. Asking earlier is an error, not an
    // empty pointer, so SetMetadata has to come before any code that reads the type.
    ExpectRaised([&] { value->GetMetadata(); }, "InvalidOperation",
                 {"GetMetadata", "AETree/Value/AEDefault"});
    EXPECT_EQ("AEDefault", value->GetLogString().GetAsUTF8());
    // This pointer stays the owner. The node is handed the bare address and returns that same
    // address, so the target's metadata must last as long as the node's type is being asked for.
    AutoPtr<SqlTypeMetadata> target(
        Korva::Support::SingletonWrapperT<Korva::Support::SqlTypeMetadataFactory>::s_instance
            ->CreateNewSqlTypeMetadata(SQL_INTEGER, false, Korva::Support::TDW_BUFFER_OWNED));
    value->SetMetadata(target.Get());
    EXPECT_EQ(target.Get(), value->GetMetadata());
    SharedPtr<AEDefault> copy(value->Clone());
    // A clone shares the target's metadata, where the clones of AELiteral and AENull get their
    // own.
    EXPECT_EQ(target.Get(), copy->GetMetadata());
    EXPECT_EQ(copy.Get(), copy->GetAsDefault());
}

TEST_F(AELiteralTest, ComparisonOfExpressionsSeesCharacterLiterals)
{
    // A character literal compared with a date takes the date's type; two numbers meet in the table.
    SharedPtr<AELiteral> text = Literal(PS_LITERAL_CHARSTR, "'2001-02-03'");
    SharedPtr<AELiteral> date = Literal(PS_LITERAL_DATE, "'2001-02-03'");
    // The string gives way to the date whichever side it is on, so both orders are checked.
    EXPECT_EQ(SQL_TYPE_DATE, AEMetadataUtils::CoerceComparisonType(text.Get(), date.Get())->GetSqlType());
    EXPECT_EQ(SQL_TYPE_DATE, AEMetadataUtils::CoerceComparisonType(date.Get(), text.Get())->GetSqlType());

    SharedPtr<AELiteral> small = Literal(PS_LITERAL_USINT, "1");
    SharedPtr<AELiteral> big = Literal(PS_LITERAL_USINT, "100000");
    // The literal 1 is typed SMALLINT, and 100000, being above 65535, is typed BIGINT. The wider
    // of the two is the common type.
    EXPECT_EQ(SQL_BIGINT, AEMetadataUtils::CoerceComparisonType(small.Get(), big.Get())->GetSqlType());
    SharedPtr<AENull> null(new AENull());
    // NULL is typed as a wide string and the text as a narrow one, and the two meet in the wide
    // type.
    EXPECT_EQ(SQL_WCHAR, AEMetadataUtils::CoerceComparisonType(null.Get(), text.Get())->GetSqlType());
}

} // namespace
} // namespace ZEVO_UNITY_ID
