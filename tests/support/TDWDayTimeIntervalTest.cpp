// The day-based multi-field intervals: DAY TO HOUR, DAY TO MINUTE and DAY TO SECOND values, their
// text forms, comparison, sums, and scaling by numbers.
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include "IntervalTestHelpers.h"
#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace Korva::Support;
using IntervalTest::Exact;
using IntervalTest::INVALID;
using IntervalTest::Raised;

namespace
{
// Carries the day-to-fraction fields of an interval so that one EXPECT_EQ compares them together.
// The sign is not included, so a test that cares about it has to check IsNegative separately.
typedef std::vector<korva_uint32> Fields;

// The order runs from days down to the fraction, and expected lists have to follow it. The
// fraction is a bare count of units: 5 means 0.5 s at precision 1 but 0.005 s at precision 3, and
// the value itself does not say which.
Fields Of(const TDWDaySecondInterval& in_value)
{
    return {in_value.Day, in_value.Hour, in_value.Minute, in_value.Second, in_value.Fraction};
}

Fields Of(const TDWDayMinuteInterval& in_value)
{
    return {in_value.Day, in_value.Hour, in_value.Minute};
}

Fields Of(const TDWDayHourInterval& in_value)
{
    return {in_value.Day, in_value.Hour};
}

// Assigns the fields one by one after default construction, so the checks of the fields
// constructor do not run. That lets tests build values the constructor would refuse or change,
// such as a fraction of 1000000000 or a zero with a minus sign.
TDWDaySecondInterval DS(korva_uint32 d, korva_uint32 h, korva_uint32 m, korva_uint32 s, korva_uint32 f,
                        bool neg = false)
{
    TDWDaySecondInterval value;
    value.Day = d;
    value.Hour = h;
    value.Minute = m;
    value.Second = s;
    value.Fraction = f;
    value.IsNegative = neg;
    return value;
}

// Sets the fields directly, like DS, so an hour of 24 or 123 and a negative zero can be built
// without an error.
TDWDayHourInterval DH(korva_uint32 d, korva_uint32 h, bool neg = false)
{
    TDWDayHourInterval value;
    value.Day = d;
    value.Hour = h;
    value.IsNegative = neg;
    return value;
}

TDWDayMinuteInterval DM(korva_uint32 d, korva_uint32 h, korva_uint32 m, bool neg = false)
{
    TDWDayMinuteInterval value;
    value.Day = d;
    value.Hour = h;
    value.Minute = m;
    value.IsNegative = neg;
    return value;
}

// One parse: the expected fields and sign, or the error key and parameter.
struct ParseCase
{
    const char* text;
    // Limits the digits of the day count: 99 passes at 2 and 100 does not. At 0 the day has to be
    // zero, while the hours are still free.
    korva_uint32 leading;
    // Sets the unit in which the fraction is stored as well as the most digits the text may have.
    // The text .5 is stored as 5 at precision 1 and as 500000000 at precision 9.
    korva_uint32 fractional;
    // Left empty in rows that expect an error, where it is not compared.
    Fields fields;
    bool negative;
    // An empty key means the parse has to succeed.
    const char* key;
    // For a precision error this is the limit that was exceeded; for a malformed or out-of-range
    // value it is the text itself, less one leading minus.
    const char* param;
};

TEST(TDWDaySecondInterval, ParsesWithPrecisions)
{
    // The error rows show that one minus is consumed before the rest is reported: "-1 24:00:00"
    // gives "1 24:00:00", "--1 02:03:04" gives "-1 02:03:04", and a lone "-" gives an empty
    // parameter. A minus on a zero value is dropped, so "-0 00:00:00" is expected as non-negative.
    // The day count 4294967296 is 2^32, one more than 32 bits hold, and has to be refused rather
    // than wrap to 0.
    const ParseCase cases[] = {
        {"-3 04:05:06.7", 9, 6, {3, 4, 5, 6, 700000}, true, "", ""},
        {"3 4:5:6", 9, 6, {3, 4, 5, 6, 0}, false, "", ""},
        {"-0 00:00:00", 9, 6, {0, 0, 0, 0, 0}, false, "", ""},
        {"-0 00:00:00.000", 9, 3, {0, 0, 0, 0, 0}, false, "", ""},
        {"+1 02:03:04", 9, 6, {1, 2, 3, 4, 0}, false, "", ""},
        {"99 23:59:59", 2, 6, {99, 23, 59, 59, 0}, false, "", ""},
        {"100 00:00:00", 2, 6, {}, false, "LeadingPrecisionExceeded", "2"},
        {"1 00:00:00", 0, 6, {}, false, "LeadingPrecisionExceeded", "0"},
        {"0 01:00:00", 0, 6, {0, 1, 0, 0, 0}, false, "", ""},
        // Precisions of 10 and more pass every 32-bit day count.
        {"999999999 00:00:00", 19, 6, {999999999, 0, 0, 0, 0}, false, "", ""},
        {"999999999 00:00:00", 25, 6, {999999999, 0, 0, 0, 0}, false, "", ""},
        {"1 00:00:00.12", 9, 3, {1, 0, 0, 0, 120}, false, "", ""},
        {"1 00:00:00.1234", 9, 3, {}, false, "FractionalPrecisionExceeded", "3"},
        {"1 00:00:00.5", 9, 0, {}, false, "FractionalPrecisionExceeded", "0"},
        {"1 00:00:00.5", 9, 1, {1, 0, 0, 0, 5}, false, "", ""},
        {"1 00:00:00.5", 9, 9, {1, 0, 0, 0, 500000000}, false, "", ""},
        {"1 00:00:00.000000001", 9, 9, {1, 0, 0, 0, 1}, false, "", ""},
        {"1 24:00:00", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 24:00:00"},
        {"-1 24:00:00", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 24:00:00"},
        {"1 02:60:00", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 02:60:00"},
        {"1 02:03:04.5x", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 02:03:04.5x"},
        {"1 02::04", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 02::04"},
        {"1 02:03", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 02:03"},
        {"3:04:05:06", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "3:04:05:06"},
        {"1 02:03:04.", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 02:03:04."},
        {"1 02:03:04:05", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "1 02:03:04:05"},
        {" 1 02:03:04", 9, 6, {}, false, "InvalidDaySecondIntervalValue", " 1 02:03:04"},
        {"", 9, 6, {}, false, "InvalidDaySecondIntervalValue", ""},
        {"-", 9, 6, {}, false, "InvalidDaySecondIntervalValue", ""},
        {"--1 02:03:04", 9, 6, {}, false, "InvalidDaySecondIntervalValue", "-1 02:03:04"},
        {"4294967296 00:00:00", 19, 6, {}, false, "InvalidDaySecondIntervalValue", "4294967296 00:00:00"},
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " lp " + std::to_string(c.leading) + " fp " +
                     std::to_string(c.fractional));
        TDWDaySecondInterval value;
        const auto raised = Raised(
            [&] {
                // The length is passed without the terminating NUL, and the last argument asks for
                // an error to be raised instead of a marked value.
                value.Set(c.text, static_cast<korva_uint32>(std::strlen(c.text)), c.leading, c.fractional,
                          true);
            });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
        // Fields and sign are compared just for successful parses, because the error rows carry no
        // expected fields.
        if (raised.key.empty())
        {
            EXPECT_EQ(c.fields, Of(value));
            EXPECT_EQ(c.negative, value.IsNegative);
        }
    }
}

// With the last argument false, the outcome has to be read from the value. The test separates text
// that is well formed but out of range, which keeps its parsed fields, from text that cannot be
// read, which leaves INVALID in the fields.
TEST(TDWDaySecondInterval, ParseWithoutThrowingLeavesMarkerOrParsedFields)
{
    TDWDaySecondInterval value;
    // The hour 24 is readable, so it is stored as parsed and IsValid is what reveals the problem.
    // A caller who skips IsValid would go on with an impossible hour.
    value.Set("1 24:00:00", 10, 9, 6, false);
    EXPECT_EQ(Fields({1, 24, 0, 0, 0}), Of(value));
    EXPECT_FALSE(value.IsValid());

    // The x in the hour makes the text unreadable, so all five fields become INVALID, the day
    // included, although the 1 before it was a good number.
    value.Set("-1 0x:00:00", 11, 9, 6, false);
    EXPECT_EQ(Fields({INVALID, INVALID, INVALID, INVALID, INVALID}), Of(value));
    EXPECT_TRUE(value.IsNegative) << "the sign the text set stays";
    EXPECT_FALSE(value.IsValid());

    // Three day digits against a leading precision of 2: without an error to raise, the excess
    // shows as INVALID in Day.
    value.Set("100 00:00:00", 12, 2, 6, false);
    EXPECT_EQ(INVALID, value.Day);
    // Four fraction digits against a precision of 3 are not cut to fit; the fraction is marked
    // INVALID.
    value.Set("1 00:00:00.1234", 15, 9, 3, false);
    EXPECT_EQ(INVALID, value.Fraction);

    // The wide-text literal form.
    TDWDaySecondInterval literal(korva_wstring("-2 03:04:05.25"), 9, 3, true);
    // The .25 is scaled to the precision of 3, hence 250 and not 25.
    EXPECT_EQ(Fields({2, 3, 4, 5, 250}), Of(literal));
    EXPECT_TRUE(literal.IsNegative);
}

// These constructors take no precision, so they have no unit to scale the fraction to: .5 yields 5
// and .500 yields 500, where Set with a precision of 6 would store 500000 for .5. Whoever uses the
// result has to know the precision from elsewhere.
TEST(TDWDaySecondInterval, PlainParseKeepsFractionDigitsAsWritten)
{
    struct
    {
        const char* text;
        Fields fields;
    } cases[] = {
        {"1 02:03:04.5", {1, 2, 3, 4, 5}},
        {"1 02:03:04.500", {1, 2, 3, 4, 500}},
        {"1 02:03:04", {1, 2, 3, 4, 0}},
        {"1000000000 00:00:00", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto raised = Raised([&] { TDWDaySecondInterval value(c.text, true); });
        // Empty fields mark the row that has to fail. Its ten-digit day count is reported as an
        // invalid value here, whereas the day-to-minute constructor reports the same count as
        // LeadingPrecisionExceeded.
        if (c.fields.empty())
        {
            EXPECT_EQ("InvalidDaySecondIntervalValue", raised.key);
            continue;
        }
        EXPECT_EQ("", raised.key);
        // The narrow and wide string forms have to give the same fields as each other, digit for
        // digit.
        EXPECT_EQ(c.fields, Of(TDWDaySecondInterval(std::string(c.text), true)));
        EXPECT_EQ(c.fields, Of(TDWDaySecondInterval(korva_wstring(c.text), true)));
    }
    // The length bounds the text: a NUL inside it is not a digit.
    EXPECT_EQ("InvalidDaySecondIntervalValue",
              Raised([] { TDWDaySecondInterval value("1 02:03:04\0", 11, true); }).key);
    // A length of 10 ends right after the seconds, so the letters behind them are not read and
    // cause no error.
    EXPECT_EQ(Fields({1, 2, 3, 4, 0}), Of(TDWDaySecondInterval("1 02:03:04xyz", 10, true)));
}

TEST(TDWDayMinuteAndDayHourInterval, Parse)
{
    EXPECT_EQ(Fields({12, 3, 45}), Of(TDWDayMinuteInterval("12 03:45", true)));
    EXPECT_EQ(Fields({1, 2, 3}), Of(TDWDayMinuteInterval("1 02:03", true)));
    // Hours and minutes may be written with one digit, although printing pads them to two.
    EXPECT_TRUE(TDWDayMinuteInterval("-1 2:3", true).IsNegative);
    EXPECT_FALSE(TDWDayMinuteInterval("-0 00:00", true).IsNegative);
    EXPECT_EQ(Fields({5, 3}), Of(TDWDayHourInterval("5 3", true)));
    // With raising switched off, the out-of-range hour 24 stays in the value as parsed, just as it
    // does for day-to-second text.
    EXPECT_EQ(Fields({1, 24}), Of(TDWDayHourInterval("1 24", false)));

    struct
    {
        const char* text;
        const char* key;
        const char* param;
    } dayMinute[] = {
        {"1 02", "InvalidDayMinuteIntervalValue", "1 02"},
        {"1 02:03:04", "InvalidDayMinuteIntervalValue", "1 02:03:04"},
        {"1 02:60", "InvalidDayMinuteIntervalValue", "1 02:60"},
        {"1000000000 00:00", "LeadingPrecisionExceeded", "9"},
    };
    for (const auto& c : dayMinute)
    {
        SCOPED_TRACE(c.text);
        // No leading precision is passed, and the parameter "9" in the last row shows the limit
        // that then applies: 1000000000 has ten digits.
        const auto raised = Raised([&] { TDWDayMinuteInterval value(c.text, true); });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
    }
    struct
    {
        const char* text;
        korva_uint32 leading;
        const char* key;
        const char* param;
    } dayHour[] = {
        {"5", 9, "InvalidDayHourIntervalValue", "5"},
        {"-5 24", 9, "InvalidDayHourIntervalValue", "5 24"},
        {"5 3:00", 9, "InvalidDayHourIntervalValue", "5 3:00"},
        {"100 00", 2, "LeadingPrecisionExceeded", "2"},
        {"99 00", 2, "", ""},
    };
    for (const auto& c : dayHour)
    {
        SCOPED_TRACE(c.text);
        // Covers the wide-string form with an explicit leading precision. As with day-to-second
        // text, the reported parameter has lost its minus: "-5 24" comes back as "5 24".
        const auto raised = Raised([&] { TDWDayHourInterval value(korva_wstring(c.text), c.leading, true); });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
    }
}

// Without a precision, the fraction prints as the bare number. With one, it is padded on the left
// or cut to that many digits, so the same 5 prints as .5, .005 or .000000005.
TEST(TDWDayTimeIntervals, Print)
{
    EXPECT_EQ("3 04:05:06.7", DS(3, 4, 5, 6, 7).ToString());
    EXPECT_EQ("-3 04:05:06.7", DS(3, 4, 5, 6, 7, true).ToString());
    EXPECT_EQ("0 00:00:00", DS(0, 0, 0, 0, 0).ToString());
    EXPECT_EQ("0 00:00:00", DS(0, 0, 0, 0, 0).ToString(6)) << "a zero fraction prints no point";
    EXPECT_EQ("1 02:03:04.005", DS(1, 2, 3, 4, 5).ToString(3));
    EXPECT_EQ("1 02:03:04.5", DS(1, 2, 3, 4, 5).ToString());
    // The fraction has more digits than asked for, and the first three are kept without rounding:
    // 123456 prints as 123.
    EXPECT_EQ("1 02:03:04.123", DS(1, 2, 3, 4, 123456).ToString(3));
    EXPECT_EQ("1 02:03:04.000000005", DS(1, 2, 3, 4, 5).ToString(9));
    // A precision of 0 removes the digits of a nonzero fraction but leaves the point. A zero
    // fraction prints no point at all.
    EXPECT_EQ("1 02:03:04.", DS(1, 2, 3, 4, 5).ToString(0));
    EXPECT_EQ("12 10:11:12", DS(12, 10, 11, 12, 0).ToString());
    EXPECT_EQ("12 03:45", DM(12, 3, 45).ToString());
    EXPECT_EQ("10 23:07", DM(10, 23, 7).ToString());
    EXPECT_EQ("5 03", DH(5, 3).ToString());
    EXPECT_EQ("-5 03", DH(5, 3, true).ToString());
    // Two digits are a minimum width, not a limit, so an hour that is out of range still shows in
    // full in messages.
    EXPECT_EQ("1 123", DH(1, 123).ToString());
    TDWDayHourInterval invalid;
    invalid.SetToInvalidValue();
    // 4294967295 is the largest 32-bit unsigned number, so an invalid value prints as its raw
    // markers and not as a special word.
    EXPECT_EQ("4294967295 4294967295", invalid.ToString());
    TDWDaySecondInterval invalidSeconds;
    invalidSeconds.SetToInvalidValue();
    EXPECT_EQ(Fields({INVALID, INVALID, INVALID, INVALID, INVALID}), Of(invalidSeconds));
}

TEST(TDWDayTimeIntervals, FieldsConstructorAndValidation)
{
    // The fields constructor drops the minus from a zero value. A single fraction unit, as in the
    // next line, is enough to keep it.
    EXPECT_FALSE(TDWDaySecondInterval(0, 0, 0, 0, 0, true).IsNegative);
    EXPECT_TRUE(TDWDaySecondInterval(0, 0, 0, 0, 1, true).IsNegative);
    EXPECT_FALSE(TDWDayHourInterval(0u, 0u, true).IsNegative);

    auto raised = Raised([] { TDWDaySecondInterval value(1, 24, 0, 0, 0, false); });
    EXPECT_EQ("InvalidDaySecondIntervalValue", raised.key);
    // The parameter is the printed form of the refused fields, with no fraction because it is
    // zero.
    EXPECT_EQ("1 24:00:00", raised.param);
    raised = Raised([] { TDWDayHourInterval value(1000000000u, 0u, true); });
    EXPECT_EQ("InvalidDayHourIntervalValue", raised.key);
    // The minus is kept in the parameter here, unlike in parse errors, where it has already been
    // taken off the text.
    EXPECT_EQ("-1000000000 00", raised.param);
    raised = Raised([] { TDWDayMinuteInterval value(0, 0, 60, false); });
    EXPECT_EQ("InvalidDayMinuteIntervalValue", raised.key);
    EXPECT_EQ("0 00:60", raised.param);

    // The fraction has to stay below 1000000000, that is nine digits at most. Validate checks
    // this, but IsValid on a finished value does not.
    EXPECT_FALSE(TDWDaySecondInterval::Validate(0, 0, 0, 0, 1000000000));
    EXPECT_TRUE(TDWDaySecondInterval::Validate(999999999, 23, 59, 59, 999999999));
    EXPECT_TRUE(DS(0, 0, 0, 0, 1000000000).IsValid()) << "IsValid ignores the fraction";
    EXPECT_FALSE(TDWDaySecondInterval::Validate(0, 0, 0, 60, 0));
    EXPECT_TRUE(TDWDayHourInterval::Validate(999999999, 23));
    EXPECT_FALSE(TDWDayHourInterval::Validate(1000000000, 0));
    EXPECT_FALSE(TDWDayHourInterval::Validate(0, 24));
    EXPECT_FALSE(TDWDayMinuteInterval::Validate(0, 23, 60));
    EXPECT_FALSE(DH(0, 24).IsValid());
}

TEST(TDWDayTimeIntervals, Compare)
{
    // Each list is in ascending order.
    const std::vector<TDWDayHourInterval> hours = {
        DH(2, 0, true), DH(1, 23, true), DH(1, 0, true), DH(0, 0, true), DH(0, 0), DH(0, 1), DH(1, 0)};
    // For negative values the larger magnitude comes first, so -2 00 precedes -1 23. Negative zero
    // has its own place just before positive zero.
    ValueTest::ExpectAscending(hours);
    const std::vector<TDWDaySecondInterval> seconds = {DS(0, 0, 0, 1, 5, true), DS(0, 0, 0, 1, 4, true),
                                                       DS(0, 0, 0, 1, 4), DS(0, 0, 0, 1, 5),
                                                       DS(0, 0, 1, 0, 0)};
    // With equal signs and seconds the fraction decides, and the minus reverses it: -1.5 sorts
    // before -1.4, while 1.4 sorts before 1.5.
    ValueTest::ExpectAscending(seconds);
    EXPECT_TRUE(DM(1, 2, 3) == DM(1, 2, 3));
    // The sign takes part in equality, so equal fields alone are not enough.
    EXPECT_FALSE(DM(1, 2, 3) == DM(1, 2, 3, true));
}

TEST(TDWDaySecondInterval, AddAndSubtract)
{
    struct
    {
        TDWDaySecondInterval left;
        TDWDaySecondInterval right;
        bool subtract;
        // Tells how many fraction units make a second, ten to this power. At 3, 1.500 + 1.600
        // gives 1100 units, which is one carried second and 100 left, so 3.100. A wrong precision
        // would carry at the wrong place.
        korva_int16 precision;
        Fields fields;
        bool negative;
    } cases[] = {
        {DS(0, 0, 0, 1, 500), DS(0, 0, 0, 1, 600), false, 3, {0, 0, 0, 3, 100}, false},
        {DS(0, 0, 0, 1, 500), DS(0, 0, 0, 1, 600, true), false, 3, {0, 0, 0, 0, 100}, true},
        {DS(0, 0, 0, 1, 600, true), DS(0, 0, 0, 1, 500), false, 3, {0, 0, 0, 0, 100}, true},
        {DS(0, 0, 0, 2, 0), DS(0, 0, 0, 2, 0, true), false, 3, {0, 0, 0, 0, 0}, false},
        {DS(0, 0, 0, 2, 0, true), DS(0, 0, 0, 2, 0), false, 3, {0, 0, 0, 0, 0}, false},
        {DS(0, 23, 59, 59, 999), DS(0, 0, 0, 0, 1), false, 3, {1, 0, 0, 0, 0}, false},
        {DS(1, 0, 0, 0, 0), DS(0, 0, 0, 0, 1), true, 3, {0, 23, 59, 59, 999}, false},
        {DS(1, 0, 0, 0, 0), DS(2, 0, 0, 0, 5), true, 1, {1, 0, 0, 0, 5}, true},
        {DS(1, 0, 0, 0, 0), DS(0, 0, 0, 0, 5, true), false, 1, {0, 23, 59, 59, 5}, false},
        {DS(0, 0, 0, 5, 5), DS(0, 0, 0, 5, 5), true, 1, {0, 0, 0, 0, 0}, false},
        {DS(0, 0, 0, 1, 0, true), DS(0, 0, 0, 1, 0), true, 0, {0, 0, 0, 2, 0}, true},
        // Totals beyond 32 bits.
        {DS(999999998, 23, 0, 0, 0), DS(0, 0, 59, 59, 0), false, 0, {999999998, 23, 59, 59, 0}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.left.ToString() + (c.subtract ? " - " : " + ") + c.right.ToString());
        // Both operations go through the same table, so rows with mixed signs check that adding a
        // negative value works as a subtraction and the reverse.
        const TDWDaySecondInterval result =
            c.subtract ? c.left.Subtract(c.right, c.precision) : c.left.Add(c.right, c.precision);
        EXPECT_EQ(c.fields, Of(result));
        // A sum that cancels to zero is non-negative whichever side held the minus. The in-place
        // operator of the day-to-hour type behaves differently.
        EXPECT_EQ(c.negative, result.IsNegative);
    }

    // One second past the largest value carries through every field to 1000000000 days. Add
    // reports the refused result itself, as an invalid value.
    auto raised = Raised([] { DS(999999999, 23, 59, 59, 0).Add(DS(0, 0, 0, 1, 0), 0); });
    EXPECT_EQ("InvalidDaySecondIntervalValue", raised.key);
    EXPECT_EQ("1000000000 00:00:00", raised.param);
    // Nine tenths plus one tenth makes a full second, so the overflow here starts from a fraction
    // carry and ends at the same printed result.
    raised = Raised([] { DS(999999999, 23, 59, 59, 9).Add(DS(0, 0, 0, 0, 1), 1); });
    EXPECT_EQ("1000000000 00:00:00", raised.param);
    // Subtracting minus one second reaches the same total as the first Add, but the error is an
    // arithmetic overflow whose parameter is the operator. Callers matching on keys have to expect
    // both.
    raised = Raised([] { DS(999999999, 23, 59, 59, 0).Subtract(DS(0, 0, 0, 1, 0, true), 0); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("-", raised.param);
}

TEST(TDWDayHourAndDayMinuteInterval, Sums)
{
    // Five hours plus minus five hours is computed twice, because += and + disagree on the sign of
    // a zero result: += leaves it negative, + clears it.
    TDWDayHourInterval inPlace = DH(0, 5);
    inPlace += DH(0, 5, true);
    EXPECT_EQ(Fields({0, 0}), Of(inPlace));
    EXPECT_TRUE(inPlace.IsNegative) << "an in-place zero keeps the other's sign";
    const TDWDayHourInterval sum = DH(0, 5) + DH(0, 5, true);
    EXPECT_FALSE(sum.IsNegative);

    EXPECT_EQ(Fields({1, 1}), Of(DH(0, 20) + DH(0, 5)));
    EXPECT_EQ(Fields({0, 15}), Of(DH(0, 20) - DH(0, 5)));
    // Five hours less 24 hours is -19 hours; the borrow goes into the sign and the fields hold the
    // magnitude.
    const TDWDayHourInterval diff = DH(0, 5) - DH(1, 0);
    EXPECT_EQ(Fields({0, 19}), Of(diff));
    EXPECT_TRUE(diff.IsNegative);
    EXPECT_FALSE((DH(1, 1) - DH(1, 1)).IsNegative);

    TDWDayMinuteInterval minutes = DM(0, 23, 59);
    minutes += DM(0, 0, 1);
    EXPECT_EQ(Fields({1, 0, 0}), Of(minutes));
    // One day plus minus two days is minus one day: the fields look unchanged and the sign alone
    // shows that the sum took place.
    minutes += DM(2, 0, 0, true);
    EXPECT_EQ(Fields({1, 0, 0}), Of(minutes));
    EXPECT_TRUE(minutes.IsNegative);
    EXPECT_EQ(Fields({0, 0, 1}), Of(DM(1, 0, 0) - DM(0, 23, 59)));

    // The + operator reports an out-of-range sum as an invalid value and prints it, as Add does
    // for day-to-second values.
    auto raised = Raised([] { DH(999999999, 0) + DH(1, 0); });
    EXPECT_EQ("InvalidDayHourIntervalValue", raised.key);
    EXPECT_EQ("1000000000 00", raised.param);
    // Taking away a negative day also exceeds the limit, yet it is reported as an overflow of "-".
    raised = Raised([] { DH(999999999, 0) - DH(1, 0, true); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("-", raised.param);

    // An in-place sum out of range is refused and leaves the value as it was.
    TDWDayHourInterval big = DH(999999999, 23);
    // Unlike +, the in-place form names the operator in its error and not the refused value.
    raised = Raised([&] { big += DH(0, 1); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("+", raised.param);
    EXPECT_EQ(Fields({999999999, 23}), Of(big));
    raised = Raised(
        []
        {
            TDWDayMinuteInterval value = DM(999999999, 23, 59);
            value += DM(0, 0, 1);
        });
    EXPECT_EQ("IntervalArithOverflow", raised.key);

    // Unary minus changes its operand in place, which is why it stands as a statement of its own
    // below. It flips the flag even on zero, and a second use restores it.
    TDWDayHourInterval zero;
    -zero;
    EXPECT_TRUE(zero.IsNegative);
    // The flipped zero differs from a default one and sorts below it, in line with the order in
    // the Compare test.
    EXPECT_TRUE(zero < TDWDayHourInterval());
    -zero;
    EXPECT_FALSE(zero.IsNegative);
}

// Scaling: products and quotients by the number types.
TEST(TDWDayTimeIntervalScaling, DayHourAndDayMinute)
{
    struct
    {
        // Computed while the table is built. 1 06 is 30 hours, so times 3 is 90 hours or 3 18, and
        // divided by 4 it is 7.5 hours, cut to 7. The total is what gets scaled, not the single
        // fields.
        TDWDayHourInterval result;
        Fields fields;
        // The sign follows from both operands even if the magnitude becomes zero, so 0 * -3 and -5
        // hours / 10 are negative zeros. A factor of 0 counts as positive. The divisor long long
        // min is included because its magnitude, 2^63, does not fit a long long.
        bool negative;
    } cases[] = {
        {DH(1, 6) * 3, {3, 18}, false},
        {DH(1, 6) * -2, {2, 12}, true},
        {DH(1, 6, true) * -2, {2, 12}, false},
        {DH(1, 6) / 4, {0, 7}, false},
        {DH(1, 6) / -4, {0, 7}, true},
        {DH(1, 6) * static_cast<char>(-1), {1, 6}, true},
        {DH(1, 6) * static_cast<unsigned short>(2), {2, 12}, false},
        {DH(1, 6) * static_cast<korva_int64>(2), {2, 12}, false},
        {DH(1, 6) / static_cast<unsigned long long>(30), {0, 1}, false},
        {DH(1, 6) * 0.5, {0, 15}, false},
        {DH(1, 6) * 0.5f, {0, 15}, false},
        {DH(1, 6) * -0.5, {0, 15}, true},
        {DH(1, 6) / 2.5, {0, 12}, false},
        {DH(1, 6) / -2.5, {0, 12}, true},
        {DH(1, 6) * Exact("1.5"), {1, 21}, false},
        {DH(1, 6) * Exact("-0.1"), {0, 3}, true},
        {DH(1, 6) / Exact("4"), {0, 7}, false},
        {DH(1, 6) / Exact("-0.5"), {2, 12}, true},
        {DH(500000000, 0) * 1, {500000000, 0}, false},
        {DH(1, 0, true) * 0, {0, 0}, true},
        {DH(0, 0) * -3, {0, 0}, true},
        {DH(0, 5) / 10, {0, 0}, false},
        {DH(0, 5, true) / 10, {0, 0}, true},
        {DH(3, 0) / std::numeric_limits<long long>::min(), {0, 0}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result.ToString());
        EXPECT_EQ(c.fields, Of(c.result));
        EXPECT_EQ(c.negative, c.result.IsNegative);
    }
    EXPECT_EQ(Fields({0, 0, 30}), Of(DM(0, 1, 0) * 0.5));
    EXPECT_EQ(Fields({0, 0, 20}), Of(DM(0, 1, 0) / 3));
    // 1 00:01 is 1441 minutes; times 2.5 that is 3602.5, cut to 3602, which is 2 days, 12 hours
    // and 2 minutes.
    EXPECT_EQ(Fields({2, 12, 2}), Of(DM(1, 0, 1) * Exact("2.5")));
    EXPECT_EQ(Fields({0, 12, 0}), Of(DM(1, 0, 0) / 2.0));
    // Totals beyond 32 bits do not wrap.
    EXPECT_EQ(Fields({999999999, 23, 59}), Of(DM(999999999, 23, 59) * 1u));
}

TEST(TDWDayTimeIntervalScaling, OverflowIsReported)
{
    // The products are discarded, since what matters is the error. 500000000 days doubled is
    // 1000000000, one past the limit. The 64-bit extremes times 24 hours do not fit 64 bits, so a
    // wrapped product must not pass as valid. NaN compares false with any number, so a plain
    // "greater than the limit" test would not catch it.
    const std::function<void()> overflows[] = {
        [] { DH(500000000, 0) * 2; },
        [] { DH(500000000, 0) * -2; },
        [] { DH(500000000, 0) * 2.0; },
        [] { DH(500000000, 0) * Exact("2"); },
        [] { DH(1, 0) * std::numeric_limits<long long>::min(); },
        [] { DH(1, 0) * std::numeric_limits<unsigned long long>::max(); },
        [] { DH(1, 0) * 1e300; },
        [] { DH(1, 0) * std::numeric_limits<double>::infinity(); },
        [] { DH(1, 0) * std::nan(""); },
        [] { DM(999999999, 23, 59) * 2u; },
        [] { DS(500000000, 0, 0, 0, 0).Multiply(2, 0); },
        [] { DS(999999999, 23, 59, 59, 5).Multiply(2.0, 1); },
        [] { DS(0, 0, 0, 0, 5).Multiply(1e30, 1); },
    };
    for (size_t i = 0; i < sizeof(overflows) / sizeof(overflows[0]); ++i)
    {
        SCOPED_TRACE(i);
        const auto raised = Raised(overflows[i]);
        EXPECT_EQ("IntervalArithOverflow", raised.key);
        // The parameter is the operator also for Multiply, which is called by name.
        EXPECT_EQ("*", raised.param);
    }
    // Quotients are range-checked too: a divisor below 1 can push the days past the limit.
    const std::function<void()> quotients[] = {
        [] { DH(999999999, 0) / 0.5; },
        [] { DH(999999999, 0) / Exact("0.5"); },
        [] { DM(600000000, 0, 0) / 0.5f; },
        [] { DS(999999999, 0, 0, 0, 0).Divide(0.5, 3); },
        [] { DS(999999999, 0, 0, 0, 0).Divide(Exact("0.5"), 3); },
        [] { DS(1, 0, 0, 0, 0).Divide(0.0, 3); },
        [] { DS(1, 0, 0, 0, 0).Divide(std::nan(""), 3); },
        [] { DH(1, 0) / 0; },
    };
    // 999999999 days divided by 0.5 would be 1999999998 days. Division by zero, whole or floating,
    // and by NaN has to end in the same error as a quotient that is too large.
    for (size_t i = 0; i < sizeof(quotients) / sizeof(quotients[0]); ++i)
    {
        SCOPED_TRACE(i);
        const auto raised = Raised(quotients[i]);
        EXPECT_EQ("IntervalArithOverflow", raised.key);
        EXPECT_EQ("/", raised.param);
    }
    // An exact result that does not fit the unsigned conversion reports that conversion's error.
    EXPECT_EQ("TDWNumericOutOfRangeError", Raised([] { DH(1, 0) * Exact("1e30"); }).key);
}

TEST(TDWDayTimeIntervalScaling, DaySecond)
{
    struct
    {
        // The second argument is the fraction precision for operand and result alike. At 1, 1.5 s
        // divided by 2 is 0.75 s, cut to 7 tenths; 1.5 s times 1.5 is 2.25 s, cut to 2.2. At 9,
        // 7.5 s is 7500000000 units, already beyond 32 bits.
        TDWDaySecondInterval result;
        Fields fields;
        // As with the day-to-hour type, a zero product keeps the minus: -1 s times 0 is expected
        // as a negative zero.
        bool negative;
    } cases[] = {
        {DS(0, 0, 0, 1, 5).Multiply(3, 1), {0, 0, 0, 4, 5}, false},
        {DS(0, 0, 0, 1, 5).Divide(2, 1), {0, 0, 0, 0, 7}, false},
        {DS(0, 0, 0, 10, 600).Divide(0.5, 3), {0, 0, 0, 21, 200}, false},
        {DS(0, 0, 0, 1, 5).Multiply(1.5, 1), {0, 0, 0, 2, 2}, false},
        {DS(0, 0, 0, 1, 5).Multiply(-1.5, 1), {0, 0, 0, 2, 2}, true},
        {DS(0, 0, 0, 1, 5).Multiply(Exact("2.5"), 1), {0, 0, 0, 3, 7}, false},
        {DS(0, 0, 0, 1, 5).Multiply(Exact("-2"), 1), {0, 0, 0, 3, 0}, true},
        {DS(0, 0, 0, 1, 9).Divide(Exact("1.5"), 1), {0, 0, 0, 1, 2}, false},
        {DS(0, 0, 0, 1, 9).Divide(Exact("-1.5"), 1), {0, 0, 0, 1, 2}, true},
        {DS(0, 0, 0, 1, 900000).Divide(0.3, 6), {0, 0, 0, 6, 333333}, false},
        {DS(1, 0, 0, 0, 0).Divide(-86400, 0), {0, 0, 0, 1, 0}, true},
        {DS(0, 23, 59, 59, 999).Multiply(2, 3), {1, 23, 59, 59, 998}, false},
        {DS(0, 0, 0, 0, 600).Multiply(5u, 3), {0, 0, 0, 3, 0}, false},
        {DS(0, 0, 0, 7, 500000000).Divide(10, 9), {0, 0, 0, 0, 750000000}, false},
        {DS(0, 0, 0, 7, 500000000).Divide(-4, 9), {0, 0, 0, 1, 875000000}, true},
        {DS(0, 0, 0, 1, 0, true).Multiply(0, 6), {0, 0, 0, 0, 0}, true},
        // Precisions outside 0..9 count as 0 and 9.
        {DS(0, 0, 0, 0, 500000000).Multiply(3, 12), {0, 0, 0, 1, 500000000}, false},
        {DS(0, 0, 0, 3, 0).Divide(2, -1), {0, 0, 0, 1, 0}, false},
        {DS(999999999, 23, 59, 59, 0).Multiply(1, 0), {999999999, 23, 59, 59, 0}, false},
        {DS(0, 1, 0, 0, 0).Multiply(static_cast<short>(24), 0), {1, 0, 0, 0, 0}, false},
        {DS(0, 1, 0, 0, 0).Divide(static_cast<unsigned char>(60), 0), {0, 0, 1, 0, 0}, false},
        {DS(0, 0, 0, 1, 5).Multiply(1.5f, 1), {0, 0, 0, 2, 2}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result.ToString());
        EXPECT_EQ(c.fields, Of(c.result));
        EXPECT_EQ(c.negative, c.result.IsNegative);
    }
}

} // namespace

namespace
{
// At every fractional precision a full fraction carries into the seconds and a borrow leaves the
// largest fraction; printing keeps exactly p digits.
TEST(TDWDaySecondInterval, CarriesAtEveryPrecision)
{
    for (korva_int16 p = 0; p <= 9; ++p)
    {
        SCOPED_TRACE(p);
        // The number of fraction units in a second, so units - 1 is the largest fraction. At
        // precision 0 there is one unit, and the largest fraction is 0.
        const korva_uint32 units = static_cast<korva_uint32>(korva_pow10(p));
        // 59 seconds with a full fraction plus one unit is exactly 60 seconds, so the carry has to
        // run on into the minutes. At precision 0 the added unit counts as a whole second.
        EXPECT_EQ(Fields({0, 0, 1, 0, 0}), Of(DS(0, 0, 0, 59, units - 1).Add(DS(0, 0, 0, 0, 1), p)));
        // The borrow passes through every field. At precision 3, one day less 0.001 s is 0
        // 23:59:59.999.
        EXPECT_EQ(Fields({0, 23, 59, 59, units - 1}), Of(DS(1, 0, 0, 0, 0).Subtract(DS(0, 0, 0, 0, 1), p)));
        // Three times units - 1 is 2 * units + (units - 3), hence two seconds and units - 3; at
        // precision 1, 27 tenths are 2.7 s. Precision 0 is a separate case because units - 3 would
        // wrap below zero, and three times 0 is just 0.
        const Fields tripled = (0 == p) ? Fields({0, 0, 0, 0, 0}) : Fields({0, 0, 0, 2, units - 3});
        EXPECT_EQ(tripled, Of(DS(0, 0, 0, 0, units - 1).Multiply(3, p)));
        // Half a second is 500 units at precision 3. At precision 0 the integer division gives 0,
        // matching a result that is cut and not rounded.
        EXPECT_EQ(Fields({0, 0, 0, 0, units / 2}), Of(DS(0, 0, 0, 1, 0).Divide(2, p)));
        // Precision 0 is left out because p - 1 would be a negative string length and because a
        // text with a fraction digit is refused at that precision.
        if (p > 0)
        {
            EXPECT_EQ("0 00:00:00." + std::string(p - 1, '0') + "1", DS(0, 0, 0, 0, 1).ToString(p));
            TDWDaySecondInterval parsed;
            parsed.Set("0 00:00:00.1", 12, 9, p, true);
            // The single digit 1 is a tenth of a second whatever the precision: 1 unit at
            // precision 1, 100 at precision 3.
            EXPECT_EQ(units / 10, parsed.Fraction);
        }
    }
}
} // namespace
