// Time-of-day values: strict text in both directions, validation and order.
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/NumberConversionInvalidDataException.h"
#include "support/SupportException.h"

#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <sqltypes.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Korva::Support;
using ValueTest::Describe;

namespace
{

// The parsed fields as "h m s f", or the error with its parameter.
template <typename Make> std::string Outcome(Make in_make)
{
    try
    {
        const TDWTime time = in_make();
        return std::to_string(time.Hour) + " " + std::to_string(time.Minute) + " " +
               std::to_string(time.Second) + " " + std::to_string(time.Fraction);
    }
    catch (const ErrorException& e)
    {
        return Describe(e);
    }
}

struct TextCase
{
    const char* text;
    const char* parsed;      // what Set gives with the flag set
    const char* constructed; // what the text constructors give with the flag set
};

class TimeTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(TimeTextTest, ParsesOrRejects)
{
    const TextCase& c = GetParam();
    const korva_uint32 length = static_cast<korva_uint32>(std::strlen(c.text));
    EXPECT_EQ(c.parsed, Outcome(
                            [&]
                            {
                                TDWTime time;
                                time.Set(c.text, length, true);
                                return time;
                            }));
    EXPECT_EQ(c.parsed, Outcome(
                            [&]
                            {
                                TDWTime time;
                                time.Set(korva_wstring(c.text), true);
                                return time;
                            }));
    EXPECT_EQ(c.constructed, Outcome([&] { return TDWTime(c.text, true); }));
    EXPECT_EQ(c.constructed, Outcome([&] { return TDWTime(c.text, length, true); }));
    EXPECT_EQ(c.constructed, Outcome([&] { return TDWTime(std::string(c.text), true); }));
    EXPECT_EQ(c.constructed, Outcome([&] { return TDWTime(korva_wstring(c.text), true); }));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeTextTest,
    ::testing::Values(
        TextCase{"00:00:00", "0 0 0 0", "0 0 0 0"}, TextCase{"23:59:61", "23 59 61 0", "23 59 61 0"},
        TextCase{"23:59:62", "23 59 62 0", "InvalidTimeValue(23:59:62)"},
        TextCase{"24:00:00", "24 0 0 0", "InvalidTimeValue(24:00:00)"},
        TextCase{"12:60:00", "12 60 0 0", "InvalidTimeValue(12:60:00)"},
        TextCase{"12:34:56.7", "12 34 56 700000000", "12 34 56 700000000"},
        TextCase{"12:34:56.05", "12 34 56 50000000", "12 34 56 50000000"},
        TextCase{"12:34:56.123456789", "12 34 56 123456789", "12 34 56 123456789"},
        TextCase{"12:34:56.000000001", "12 34 56 1", "12 34 56 1"},
        TextCase{"12:34:56.", "InvalidTimeValue(12:34:56.)", "InvalidTimeValue(12:34:56.)"},
        TextCase{"12:34:56.1234567890", "InvalidTimeFormat(12:34:56.1234567890)",
                 "InvalidTimeFormat(12:34:56.1234567890)"},
        TextCase{"12:34:56.12a", "InvalidTimeValue(12:34:56.12a)", "InvalidTimeValue(12:34:56.12a)"},
        TextCase{"12:34:56.+1", "InvalidTimeValue(12:34:56.+1)", "InvalidTimeValue(12:34:56.+1)"},
        TextCase{"+1:00:00", "InvalidTimeValue(+1:00:00)", "InvalidTimeValue(+1:00:00)"},
        TextCase{"01:+0:00", "InvalidTimeValue(01:+0:00)", "InvalidTimeValue(01:+0:00)"},
        TextCase{"01:00:+0", "InvalidTimeValue(01:00:+0)", "InvalidTimeValue(01:00:+0)"},
        TextCase{"-1:00:00", "InvalidTimeValue(-1:00:00)", "InvalidTimeValue(-1:00:00)"},
        TextCase{"1 :00:00", "InvalidTimeValue(1 :00:00)", "InvalidTimeValue(1 :00:00)"},
        TextCase{"12:00:00x", "InvalidTimeValue(12:00:00x)", "InvalidTimeValue(12:00:00x)"},
        TextCase{"12:00:00,5", "InvalidTimeValue(12:00:00,5)", "InvalidTimeValue(12:00:00,5)"},
        TextCase{"12-00-00", "InvalidTimeFormat(12-00-00)", "InvalidTimeFormat(12-00-00)"},
        TextCase{"12:00", "InvalidTimeFormat(12:00)", "InvalidTimeFormat(12:00)"},
        TextCase{"1:00:00", "InvalidTimeFormat(1:00:00)", "InvalidTimeFormat(1:00:00)"},
        TextCase{" 12:00:00", "InvalidTimeFormat( 12:00:00)", "InvalidTimeFormat( 12:00:00)"},
        TextCase{"", "InvalidTimeFormat()", "InvalidTimeFormat()"}));

TEST(TimeParseTest, EachFractionWidthCountsAsLeadingNanosecondDigits)
{
    const char* digits = "123456789";
    const korva_uint32 expected[] = {100000000, 120000000, 123000000, 123400000, 123450000,
                                     123456000, 123456700, 123456780, 123456789};
    for (int width = 1; width <= 9; ++width)
    {
        const std::string text = "01:02:03." + std::string(digits, width);
        EXPECT_EQ(expected[width - 1], TDWTime(text, true).Fraction) << text;
    }
}

TEST(TimeParseTest, WithoutThrowingMarksUnparsableTextAndKeepsOutOfRangeFields)
{
    TDWTime time(1, 2, 3, 4);
    time.Set("ab:cd:ef", false);
    EXPECT_EQ(0xFFFF, time.Hour);
    EXPECT_EQ(0xFFFF, time.Minute);
    EXPECT_EQ(0xFFFF, time.Second);
    EXPECT_EQ(0xFFFFFFFFu, time.Fraction);
    EXPECT_FALSE(time.IsValid());

    time.Set(static_cast<const char*>(nullptr), false);
    EXPECT_FALSE(time.IsValid());

    const TDWTime late("24:00:00", false);
    EXPECT_EQ(24, late.Hour);
    EXPECT_FALSE(late.IsValid());
}

TEST(TimeParseTest, ErrorsAreDatetimeFormatStates)
{
    try
    {
        TDWTime time("12:00", true);
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ(DIAG_22007, e.GetStateKey());
        EXPECT_EQ(SUPPORT_COMPONENT_ID, e.GetComponentId());
    }
}

TEST(TimeConstructTest, FieldsMustBeInRange)
{
    EXPECT_NO_THROW(TDWTime(23, 59, 61, 999999999));
    const korva_uint32 bad[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 62, 0}, {0, 0, 0, 1000000000}};
    for (const auto& fields : bad)
    {
        try
        {
            TDWTime time(static_cast<korva_uint16>(fields[0]), static_cast<korva_uint16>(fields[1]),
                         static_cast<korva_uint16>(fields[2]), fields[3]);
            ADD_FAILURE() << "accepted";
        }
        catch (const SupportException& e)
        {
            EXPECT_EQ("InvalidDatetimeValue", Describe(e));
        }
    }
}

struct PrintCase
{
    korva_uint32 fraction;
    korva_uint16 precision;
    const char* expected;
};

TEST(TimeToStringTest, CutsTheFractionToThePrecision)
{
    const PrintCase cases[] = {{5000000, 3, "08:09:10.005"},
                               {0, 3, "08:09:10"},
                               {5000000, 0, "08:09:10"},
                               {5, 3, "08:09:10.000"},
                               {123456789, 1, "08:09:10.1"},
                               {123456789, 2, "08:09:10.12"},
                               {123456789, 4, "08:09:10.1234"},
                               {123456789, 5, "08:09:10.12345"},
                               {123456789, 6, "08:09:10.123456"},
                               {123456789, 7, "08:09:10.1234567"},
                               {123456789, 8, "08:09:10.12345678"},
                               {999999999, 8, "08:09:10.99999999"},
                               {123456789, 9, "08:09:10.123456789"},
                               {1, 9, "08:09:10.000000001"},
                               {123456789, 12, "08:09:10.123456789"}};
    for (const PrintCase& c : cases)
    {
        EXPECT_EQ(c.expected, TDWTime(8, 9, 10, c.fraction).ToString(c.precision))
            << c.fraction << " p" << c.precision;
    }
    EXPECT_EQ("00:00:00", TDWTime().ToString(9));
}

TEST(TimeToStringTest, FieldsTooWideForTheirPlaceThrow)
{
    TDWTime time;
    time.Hour = 100;
    EXPECT_THROW(time.ToString(0), NumberConversionInvalidDataException);
    time = TDWTime();
    time.Fraction = 1000000000;
    EXPECT_THROW(time.ToString(9), NumberConversionInvalidDataException);
    time.Set("ab:cd:ef", false);
    EXPECT_THROW(time.ToString(0), NumberConversionInvalidDataException);
}

TEST(TimeCompareTest, OrdersByEachFieldInTurn)
{
    const std::vector<TDWTime> ascending = {TDWTime(0, 0, 0, 0),           TDWTime(0, 0, 0, 1),
                                            TDWTime(0, 0, 1, 0),           TDWTime(0, 1, 0, 0),
                                            TDWTime(9, 59, 59, 999999999), TDWTime(10, 0, 0, 0)};
    ValueTest::ExpectAscending(ascending);
}

struct DifferenceCase
{
    TDWTime left;
    TDWTime right;
    korva_uint32 hour;
    korva_uint32 minute;
    korva_uint32 second;
    korva_uint32 fraction;
    bool negative;
};

TEST(TimeDifferenceTest, GivesASignedHourToSecondIntervalInNanoseconds)
{
    const DifferenceCase cases[] = {
        {TDWTime(0, 0, 1, 0), TDWTime(0, 0, 2, 500000000), 0, 0, 1, 500000000, true},
        {TDWTime(23, 59, 59, 0), TDWTime(0, 0, 0, 0), 23, 59, 59, 0, false},
        {TDWTime(0, 0, 0, 0), TDWTime(23, 59, 61, 999999999), 24, 0, 1, 999999999, true},
        {TDWTime(10, 0, 0, 0), TDWTime(9, 59, 59, 999999999), 0, 0, 0, 1, false},
        {TDWTime(12, 30, 0, 5), TDWTime(12, 30, 0, 5), 0, 0, 0, 0, false},
        {TDWTime(1, 0, 0, 0), TDWTime(0, 1, 1, 1), 0, 58, 58, 999999999, false},
    };
    for (const DifferenceCase& c : cases)
    {
        const TDWHourSecondInterval d = c.left - c.right;
        const std::string label = c.left.ToString(9) + " - " + c.right.ToString(9);
        EXPECT_EQ(c.hour, d.Hour) << label;
        EXPECT_EQ(c.minute, d.Minute) << label;
        EXPECT_EQ(c.second, d.Second) << label;
        EXPECT_EQ(c.fraction, d.Fraction) << label;
        EXPECT_EQ(c.negative, d.IsNegative) << label;
    }
}

TEST(TimeLayoutTest, FieldsComeFirstInOdbcOrder)
{
    static_assert(offsetof(TDWTime, Hour) == offsetof(TIME_STRUCT, hour));
    static_assert(offsetof(TDWTime, Minute) == offsetof(TIME_STRUCT, minute));
    static_assert(offsetof(TDWTime, Second) == offsetof(TIME_STRUCT, second));
    static_assert(offsetof(TDWTime, Fraction) == 8);
    const TDWTime time(1, 2, 3, 4);
    TIME_STRUCT odbc;
    std::memcpy(&odbc, &time, sizeof(odbc));
    EXPECT_EQ(1, odbc.hour);
    EXPECT_EQ(2, odbc.minute);
    EXPECT_EQ(3, odbc.second);
}

} // namespace
