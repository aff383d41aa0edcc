// Timestamp values: the three text forms, printing, validation, order and day arithmetic.
#include "support/TypedDataWrapper/TDWTimestamp.h"
#include "support/NumberConversionInvalidDataException.h"
#include "support/SupportException.h"

#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <sqltypes.h>

#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

using namespace Korva::Support;
using ValueTest::Describe;

namespace
{

// Fixes the shared helper at nine fraction digits, so that no digit of a fraction is cut from a
// printed result. A value and a thrown error both come back as one string, which lets a table hold
// either in the same column.
template <typename Make> std::string Outcome(Make in_make)
{
    return ValueTest::Outcome(in_make, 9);
}

struct TextCase
{
    const char* text;
    // A zero fraction prints no decimal point at all, even at nine digits. The parameter in
    // brackets is the piece of text the parser complained about, which may be shorter than the
    // input.
    const char* expected; // printed with nine fraction digits, or the error with its parameter
};

class TimestampTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TimestampTextTest, ConstructsFromEachTextFormOrRejects)
{
    const TextCase& c = GetParam();
    // Length without the terminating zero, for the overload that takes a pointer and a count.
    const korva_uint32 length = static_cast<korva_uint32>(std::strlen(c.text));
    // Passing true asks for an exception on bad text. The four overloads share one expected
    // string, so a change to one input type that the others do not follow fails here.
    EXPECT_EQ(c.expected, Outcome([&] { return TDWTimestamp(c.text, true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWTimestamp(c.text, length, true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWTimestamp(std::string(c.text), true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWTimestamp(korva_wstring(c.text), true); }));
}

// A wrong shape gives a Format error, while a bad digit or a field out of range gives a Value
// error. Once the ten-character date has been read, a fault in the form of the time is reported
// with the time part alone, as in T10:00:00, but an hour of 24 is reported with the whole text. A
// single space after the date is consumed, so a second one shows up in the parameter. Year 0 is
// rejected, -4713 is the lowest year accepted, and seconds run up to 61.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimestampTextTest,
    ::testing::Values(
        TextCase{"2024-02-29 23:59:61.5", "2024-02-29 23:59:61.500000000"},
        TextCase{"2023-02-29 00:00:00", "InvalidTimestampValue(2023-02-29 00:00:00)"},
        TextCase{"0000-01-01", "InvalidTimestampValue(0000-01-01)"},
        TextCase{"-4713-01-01", "-4713-01-01 00:00:00"},
        TextCase{"-4714-01-01", "InvalidTimestampValue(-4714-01-01)"},
        TextCase{"9999-12-31 23:59:59.999999999", "9999-12-31 23:59:59.999999999"},
        TextCase{"-0044-03-15 12:00:00.000000001", "-0044-03-15 12:00:00.000000001"},
        TextCase{"2024-01-15", "2024-01-15 00:00:00"}, TextCase{"2024-01-15 ", "2024-01-15 00:00:00"},
        TextCase{"2024-01-15 10:20:30.25", "2024-01-15 10:20:30.250000000"},
        TextCase{"2024-01-15 24:00:00", "InvalidTimestampValue(2024-01-15 24:00:00)"},
        TextCase{"2024-01-15T10:00:00", "InvalidTimestampFormat(T10:00:00)"},
        TextCase{"2024-01-15  10:00:00", "InvalidTimestampFormat( 10:00:00)"},
        TextCase{"2024-01-15 10:00", "InvalidTimestampFormat(10:00)"},
        TextCase{"2024-01-15 10:00:00.", "InvalidTimestampValue(10:00:00.)"},
        TextCase{"2024-01-15 10:00:00.1234567890", "InvalidTimestampFormat(10:00:00.1234567890)"},
        TextCase{"2024-01-15 +1:00:00", "InvalidTimestampValue(+1:00:00)"},
        TextCase{"2024-01-15 10:00:0x", "InvalidTimestampValue(10:00:0x)"},
        TextCase{"10:20", "InvalidTimestampFormat(10:20)"}, TextCase{"", "InvalidTimestampFormat()"},
        TextCase{"2024-01", "InvalidTimestampFormat(2024-01)"},
        TextCase{"2024-1-15 00:00:00", "InvalidTimestampFormat(2024-1-15 00:00:00)"},
        TextCase{"2024-01-1 00:00:00", "InvalidTimestampValue(2024-01-1 00:00:00)"},
        TextCase{"+024-01-15", "InvalidTimestampValue(+024-01-15)"},
        TextCase{"2024-+1-15", "InvalidTimestampValue(2024-+1-15)"},
        TextCase{"2024-01-+5", "InvalidTimestampValue(2024-01-+5)"},
        TextCase{"20x4-01-15", "InvalidTimestampValue(20x4-01-15)"}));

TEST(TimestampParseTest, NullTextIsAFormatError)
{
    TDWTimestamp value;
    try
    {
        // The cast selects the const char* overload. A null pointer must end in the ordinary
        // format error, with <null> standing in for the text.
        value.Set(static_cast<const char*>(nullptr), true);
        // FAIL records the failure and returns from the test, so a call that throws nothing cannot
        // pass unnoticed.
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ("InvalidTimestampFormat(<null>)", Describe(e));
        EXPECT_EQ(DIAG_22007, e.GetStateKey());
    }
}

TEST(TimestampParseTest, ATimeAloneTakesTodaysLocalDate)
{
    auto today = []
    {
        // The expected date comes from the local clock, not UTC, because the parser fills a
        // missing date with the local day.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0, so January 2024 arrives as 124 and 0 and
        // needs both corrections.
        return TDWTimestamp(static_cast<korva_int16>(local.tm_year + 1900),
                            static_cast<korva_uint16>(local.tm_mon + 1),
                            static_cast<korva_uint16>(local.tm_mday), 10, 20, 30, 0);
    };
    // The parse is bracketed by two readings of the clock, so its own reading must match one of
    // them even if the day changes in between.
    const TDWTimestamp before = today();
    const TDWTimestamp parsed("10:20:30", true);
    const TDWTimestamp after = today();
    // The two readings differ only when the test runs across midnight.
    EXPECT_TRUE(parsed == before || parsed == after) << parsed.ToString(9);
}

TEST(TimestampParseTest, ADateAloneResetsAReusedValueToMidnight)
{
    // Every time field starts non-zero. A Set that wrote only the date would leave 07:08:09 behind
    // and fail the comparison.
    TDWTimestamp value(2020, 5, 6, 7, 8, 9, 10);
    value.Set("2024-01-15", true);
    EXPECT_EQ("2024-01-15 00:00:00", value.ToString(9));

    value = TDWTimestamp(2020, 5, 6, 7, 8, 9, 10);
    // A trailing space with no time after it still counts as a date alone, and the reset to
    // midnight also happens when throwing is turned off.
    value.Set(std::string("2024-01-15 "), false);
    EXPECT_EQ("2024-01-15 00:00:00", value.ToString(9));
}

TEST(TimestampParseTest, WithoutThrowingMarksUnparsableTextAndKeepsOutOfRangeFields)
{
    TDWTimestamp value;
    // Text of the wrong shape overwrites the fields with a marker: the largest signed 16-bit year
    // and all bits set in the unsigned fields. Callers that pass false must check IsValid, since
    // nothing else reports the failure.
    value.Set("2024-01-15T10:00:00", false);
    EXPECT_EQ(0x7FFF, value.Year);
    EXPECT_EQ(0xFFFF, value.Month);
    EXPECT_EQ(0xFFFF, value.Second);
    EXPECT_EQ(0xFFFFFFFFu, value.Fraction);
    EXPECT_FALSE(value.IsValid());

    // This text has the right shape, so its numbers are stored as read, here day 29 and hour 25.
    // Only validation tells such a value from a good one.
    value.Set(korva_wstring("2023-02-29 25:00:00"), false);
    EXPECT_EQ(29, value.Day);
    EXPECT_EQ(25, value.Hour);
    EXPECT_FALSE(value.IsValid());

    const TDWTimestamp unchecked("2023-02-29", false);
    EXPECT_EQ(2023, unchecked.Year);
    EXPECT_FALSE(TDWTimestamp::Validate(unchecked));
}

TEST(TimestampConstructTest, FieldsMustBeAValidDateAndTime)
{
    // The default value is a valid date, not all zeros, which would fail validation on the year,
    // month and day.
    EXPECT_EQ("1900-01-01 00:00:00", TDWTimestamp().ToString(9));
    EXPECT_NO_THROW(TDWTimestamp(2024, 2, 29, 23, 59, 61, 999999999));
    // Each row is a single step outside a limit, such as minute 60, second 62 or a fraction of a
    // full second. The 64-bit element type lets one table hold both negative years and large
    // fractions, and every number fits the type it is later cast to.
    const std::vector<std::vector<korva_int64>> bad = {
        {2023, 2, 29, 0, 0, 0, 0},  {0, 1, 1, 0, 0, 0, 0},     {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0},  {2024, 1, 1, 0, 0, 62, 0}, {2024, 1, 1, 0, 0, 0, 1000000000},
        {-4714, 12, 31, 0, 0, 0, 0}};
    for (const auto& f : bad)
    {
        try
        {
            TDWTimestamp value(static_cast<korva_int16>(f[0]), static_cast<korva_uint16>(f[1]),
                               static_cast<korva_uint16>(f[2]), static_cast<korva_uint16>(f[3]),
                               static_cast<korva_uint16>(f[4]), static_cast<korva_uint16>(f[5]),
                               static_cast<korva_uint32>(f[6]));
            // ADD_FAILURE does not return, so the remaining rows are still tried after one is
            // wrongly accepted.
            ADD_FAILURE() << "accepted " << f[0] << "-" << f[1] << "-" << f[2];
        }
        catch (const SupportException& e)
        {
            // Errors from the field constructor carry no parameter, unlike those from text.
            EXPECT_EQ("InvalidDatetimeValue", Describe(e));
        }
    }
}

TEST(TimestampToStringTest, PrintsTheFractionCutToThePrecision)
{
    const TDWTimestamp value(-44, 3, 15, 12, 0, 0, 1);
    EXPECT_EQ("-0044-03-15 12:00:00.000000001", value.ToString(9));
    // The fraction is not zero, so its point and digits are printed even when the digits that
    // survive the cut are all zero.
    EXPECT_EQ("-0044-03-15 12:00:00.000", value.ToString(3));
    EXPECT_EQ("-0044-03-15 12:00:00", value.ToString(0));
    // Digits are cut, never rounded: two digits of .987654321 give .98, not .99. A precision above
    // nine prints the same as nine, which is why the last two rows are equal.
    const TDWTimestamp fine(5, 1, 2, 3, 4, 5, 987654321);
    const char* expected[] = {
        "0005-01-02 03:04:05",           "0005-01-02 03:04:05.9",        "0005-01-02 03:04:05.98",
        "0005-01-02 03:04:05.987",       "0005-01-02 03:04:05.9876",     "0005-01-02 03:04:05.98765",
        "0005-01-02 03:04:05.987654",    "0005-01-02 03:04:05.9876543",  "0005-01-02 03:04:05.98765432",
        "0005-01-02 03:04:05.987654321", "0005-01-02 03:04:05.987654321"};
    for (korva_uint16 p = 0; p <= 10; ++p)
    {
        EXPECT_EQ(expected[p], fine.ToString(p)) << p;
    }
    EXPECT_EQ("0005-01-02 00:00:00", TDWTimestamp(5, 1, 2, 0, 0, 0, 0).ToString(9));
}

TEST(TimestampToStringTest, TheInvalidMarkerCannotBePrinted)
{
    TDWTimestamp value;
    value.Set("garbage", false);
    // Printing the marker raises a different exception type from the SupportException that parsing
    // with true throws here.
    EXPECT_THROW(value.ToString(9), NumberConversionInvalidDataException);
}

TEST(TimestampCompareTest, OrdersByEachFieldInTurn)
{
    // Where a higher field grows, a lower one often falls back, as from 00:00:00.000000001 to
    // 00:00:01. Comparing the fields in the wrong order would therefore break the sequence.
    const std::vector<TDWTimestamp> ascending = {TDWTimestamp(-1, 12, 31, 23, 59, 59, 999999999),
                                                 TDWTimestamp(1, 1, 1, 0, 0, 0, 0),
                                                 TDWTimestamp(2024, 1, 31, 0, 0, 0, 0),
                                                 TDWTimestamp(2024, 2, 1, 0, 0, 0, 0),
                                                 TDWTimestamp(2024, 2, 2, 0, 0, 0, 0),
                                                 TDWTimestamp(2024, 2, 2, 0, 0, 0, 1),
                                                 TDWTimestamp(2024, 2, 2, 0, 0, 1, 0),
                                                 TDWTimestamp(2024, 2, 2, 0, 1, 0, 0),
                                                 TDWTimestamp(2024, 2, 2, 1, 0, 0, 0)};
    ValueTest::ExpectAscending(ascending);
}

struct AddCase
{
    TDWTimestamp start;
    korva_int64 days;
    const char* expected;
};

TEST(TimestampAddTest, MovesTheDateAndKeepsTheTimeOfDay)
{
    // Day counts may be negative and cross months, years and leap days: 28 February 2024 plus 1 is
    // the 29th. Going past 9999-12-31 overflows, and the largest 64-bit count must give the same
    // error instead of wrapping round to a date.
    const AddCase cases[] = {
        {TDWTimestamp(2024, 1, 1, 10, 0, 0, 5), 31, "2024-02-01 10:00:00.000000005"},
        {TDWTimestamp(2024, 1, 1, 10, 0, 0, 0), -5, "2023-12-27 10:00:00"},
        {TDWTimestamp(2024, 2, 28, 23, 59, 59, 0), 1, "2024-02-29 23:59:59"},
        {TDWTimestamp(2023, 12, 31, 1, 0, 0, 0), 0, "2023-12-31 01:00:00"},
        {TDWTimestamp(9999, 12, 31, 0, 0, 0, 0), 1, "DatetimeFieldOverflow"},
        {TDWTimestamp(2024, 1, 1, 0, 0, 0, 0), std::numeric_limits<korva_int64>::max(),
         "DatetimeFieldOverflow"},
    };
    for (const AddCase& c : cases)
    {
        EXPECT_EQ(c.expected, Outcome([&] { return c.start + c.days; }))
            << c.start.ToString(9) << " + " << c.days;
    }

    // Built unchecked so that the bad date reaches the operator, which must reject its operand
    // before counting from it.
    const TDWTimestamp invalid("2023-02-29 10:00:00", false);
    EXPECT_EQ("InvalidDatetimeValue", Outcome([&] { return invalid + 1; }));
}

TEST(TimestampDifferenceTest, CountsWholeDaysBetweenTheDates)
{
    // Only the dates count. These two are little more than a day apart on the clock, yet the
    // answer is 2 because 29 February lies between them.
    EXPECT_EQ(2.0, TDWTimestamp(2024, 3, 1, 0, 0, 0, 0) - TDWTimestamp(2024, 2, 28, 23, 59, 0, 0));
    // The span includes 29 February 2024, hence 366, and the noon time on the left adds no
    // fraction of a day.
    EXPECT_EQ(-366.0, TDWTimestamp(2023, 3, 1, 12, 0, 0, 0) - TDWTimestamp(2024, 3, 1, 0, 0, 0, 0));
    const TDWTimestamp invalid("2023-02-29", false);
    try
    {
        (void)(invalid - TDWTimestamp());
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ("InvalidDatetimeValue", Describe(e));
    }
}

TEST(TimestampNegateTest, NegatesTheYearInPlace)
{
    TDWTimestamp value(2000, 1, 1, 1, 2, 3, 4);
    // Unary minus changes its operand as well as returning the result, so the next check finds the
    // variable itself negated.
    EXPECT_EQ("-2000-01-01 01:02:03.000000004", (-value).ToString(9));
    EXPECT_EQ(-2000, value.Year);

    TDWTimestamp far(5000, 1, 1, 0, 0, 0, 0);
    try
    {
        -far;
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ("InvalidTimestampValue(-5000-01-01 00:00:00)", Describe(e));
    }
    // The year is negated before the range check throws, so a caller that catches the error is
    // left holding -5000.
    EXPECT_EQ(-5000, far.Year);
}

TEST(TimestampLayoutTest, IsTheOdbcTimestampStruct)
{
    // Equal size and equal offsets are what allow the raw byte copy below. Reordering or resizing
    // a field stops the build here.
    static_assert(sizeof(TIMESTAMP_STRUCT) == sizeof(TDWTimestamp));
    static_assert(offsetof(TDWTimestamp, Year) == offsetof(TIMESTAMP_STRUCT, year));
    static_assert(offsetof(TDWTimestamp, Month) == offsetof(TIMESTAMP_STRUCT, month));
    static_assert(offsetof(TDWTimestamp, Day) == offsetof(TIMESTAMP_STRUCT, day));
    static_assert(offsetof(TDWTimestamp, Hour) == offsetof(TIMESTAMP_STRUCT, hour));
    static_assert(offsetof(TDWTimestamp, Minute) == offsetof(TIMESTAMP_STRUCT, minute));
    static_assert(offsetof(TDWTimestamp, Second) == offsetof(TIMESTAMP_STRUCT, second));
    static_assert(offsetof(TDWTimestamp, Fraction) == offsetof(TIMESTAMP_STRUCT, fraction));
    const TDWTimestamp value(-44, 3, 15, 12, 30, 45, 123);
    TIMESTAMP_STRUCT odbc;
    std::memcpy(&odbc, &value, sizeof(odbc));
    EXPECT_EQ(-44, odbc.year);
    EXPECT_EQ(45, odbc.second);
    EXPECT_EQ(123u, odbc.fraction);
}

} // namespace
