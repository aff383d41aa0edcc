// YEAR TO MONTH and HOUR TO MINUTE intervals: two whole fields and a sign.
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include "IntervalTestHelpers.h"
#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace Korva::Support;
using IntervalTest::Exact;
using IntervalTest::INVALID;
using IntervalTest::Raised;

namespace
{
// Writes the fields directly, bypassing the constructor's checks. The tests rely on this to build
// values the constructor would refuse or alter, such as 0-13 and a negative zero.
TDWYearMonthInterval YM(korva_uint32 in_year, korva_uint32 in_month, bool in_negative = false)
{
    TDWYearMonthInterval value;
    value.Year = in_year;
    value.Month = in_month;
    value.IsNegative = in_negative;
    return value;
}

TDWHourMinuteInterval HM(korva_uint32 in_hour, korva_uint32 in_minute, bool in_negative = false)
{
    TDWHourMinuteInterval value;
    value.Hour = in_hour;
    value.Minute = in_minute;
    value.IsNegative = in_negative;
    return value;
}

// Leading is years or hours, trailing is months or minutes, so one struct serves both interval
// types.
struct Expected
{
    korva_uint32 leading;
    korva_uint32 trailing;
    bool negative;
};

void ExpectValue(const Expected& in_expected, const TDWYearMonthInterval& in_value)
{
    EXPECT_EQ(in_expected.leading, in_value.Year);
    EXPECT_EQ(in_expected.trailing, in_value.Month);
    // The sign is compared even for zero, because a negative zero is a distinct state in these
    // types.
    EXPECT_EQ(in_expected.negative, in_value.IsNegative);
}

void ExpectValue(const Expected& in_expected, const TDWHourMinuteInterval& in_value)
{
    EXPECT_EQ(in_expected.leading, in_value.Hour);
    EXPECT_EQ(in_expected.trailing, in_value.Minute);
    EXPECT_EQ(in_expected.negative, in_value.IsNegative);
}

TEST(TDWYearMonthInterval, Parse)
{
    // An empty key means the text is accepted. The second column limits the digits of the leading
    // field, and exceeding it reports the limit: 100-00 with 2 gives "2". Eleven digits are an
    // invalid value instead of a precision error. A leading sign is removed before the text is
    // reported, so -1 gives "1". The trailing field may carry a plus but not a minus, and -0-00
    // loses its sign.
    struct
    {
        const char* text;
        korva_uint32 leading;
        Expected expected;
        const char* key;
        const char* param;
    } cases[] = {
        {"1-2", 9, {1, 2, false}, "", ""},
        {"1-02", 9, {1, 2, false}, "", ""},
        {"+1-2", 9, {1, 2, false}, "", ""},
        {"1-+2", 9, {1, 2, false}, "", ""},
        {"-1-2", 9, {1, 2, true}, "", ""},
        {"-0-00", 9, {0, 0, false}, "", ""},
        {"99-11", 2, {99, 11, false}, "", ""},
        {"100-00", 2, {}, "LeadingPrecisionExceeded", "2"},
        {"1000000000-0", 9, {}, "LeadingPrecisionExceeded", "9"},
        {"1", 9, {}, "InvalidYearMonthIntervalValue", "1"},
        {"-1", 9, {}, "InvalidYearMonthIntervalValue", "1"},
        {"1-", 9, {}, "InvalidYearMonthIntervalValue", "1-"},
        {"-", 9, {}, "InvalidYearMonthIntervalValue", ""},
        {"1--2", 9, {}, "InvalidYearMonthIntervalValue", "1--2"},
        {" 1-2", 9, {}, "InvalidYearMonthIntervalValue", " 1-2"},
        {"1-2 ", 9, {}, "InvalidYearMonthIntervalValue", "1-2 "},
        {"1-2-3", 9, {}, "InvalidYearMonthIntervalValue", "1-2-3"},
        {"99999999999-1", 9, {}, "InvalidYearMonthIntervalValue", "99999999999-1"},
        {"1-12", 9, {}, "InvalidYearMonthIntervalValue", "1-12"},
        {"", 9, {}, "InvalidYearMonthIntervalValue", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        TDWYearMonthInterval value;
        const auto raised =
            Raised([&] { value = TDWYearMonthInterval(korva_wstring(c.text), c.leading, true); });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
        // The value is assigned only if the constructor returns, so its fields mean something only
        // when no error was raised.
        if (raised.key.empty())
        {
            ExpectValue(c.expected, value);
        }
    }
    TDWYearMonthInterval value;
    // Without throwing, a readable but out-of-range month is kept, and IsValid is what reveals it.
    value.Set("1-12", false);
    ExpectValue({1, 12, false}, value);
    EXPECT_FALSE(value.IsValid());
    // Unreadable text sets both fields to the marker, yet the minus sign already read stays.
    value.Set("-1-", false);
    ExpectValue({INVALID, INVALID, true}, value);
    // Here 6 is the text length and 2 the leading precision. Exceeding the precision also leaves
    // the marker when throwing is off.
    value.Set("100-00", 6, 2, false);
    ExpectValue({INVALID, INVALID, false}, value);
    ExpectValue({1, 2, false}, TDWYearMonthInterval(std::string("1-2"), true));
    // The length of 3 ends the text at 1-2, so the rest is never parsed.
    ExpectValue({1, 2, false}, TDWYearMonthInterval("1-2-3", 3, true));
}

TEST(TDWHourMinuteInterval, ParseAndPrint)
{
    ExpectValue({10, 5, false}, TDWHourMinuteInterval("10:05", true));
    // A single-digit minute is accepted on input, though printing pads it to two digits.
    ExpectValue({10, 5, true}, TDWHourMinuteInterval(korva_wstring("-10:5"), true));
    const auto raised = Raised([] { TDWHourMinuteInterval value("1:60", true); });
    EXPECT_EQ("InvalidHourMinuteIntervalValue", raised.key);
    EXPECT_EQ("1:60", raised.param);
    EXPECT_EQ("InvalidHourMinuteIntervalValue",
              Raised([] { TDWHourMinuteInterval value("1-30", true); }).key);

    EXPECT_EQ("10:05", HM(10, 5).ToString());
    // Only the trailing field is padded, and a zero leading field is still printed.
    EXPECT_EQ("0:05", HM(0, 5).ToString());
    EXPECT_EQ("-10:05", HM(10, 5, true).ToString());
    EXPECT_EQ("1-02", YM(1, 2).ToString());
    EXPECT_EQ("0-00", YM(0, 0).ToString());
    EXPECT_EQ("12-10", YM(12, 10).ToString());
    TDWYearMonthInterval invalid;
    invalid.SetToInvalidValue();
    // The marker prints as the largest 32-bit number in both fields instead of raising an error.
    EXPECT_EQ("4294967295-4294967295", invalid.ToString());
}

TEST(TDWYearMonthInterval, ConstructValidateCompare)
{
    // The constructor clears the sign of a zero interval, which direct field writes do not.
    EXPECT_FALSE(TDWYearMonthInterval(0u, 0u, true).IsNegative);
    auto raised = Raised([] { TDWYearMonthInterval value(1u, 12u, true); });
    EXPECT_EQ("InvalidYearMonthIntervalValue", raised.key);
    EXPECT_EQ("-1-12", raised.param);
    raised = Raised([] { TDWHourMinuteInterval value(1000000000u, 0u, false); });
    EXPECT_EQ("InvalidHourMinuteIntervalValue", raised.key);
    EXPECT_EQ("1000000000:00", raised.param);
    // The leading field holds at most nine digits, and the trailing field stays below 12 months or
    // 60 minutes.
    EXPECT_TRUE(TDWYearMonthInterval::Validate(999999999, 11));
    EXPECT_FALSE(TDWYearMonthInterval::Validate(1000000000, 0));
    EXPECT_FALSE(TDWHourMinuteInterval::Validate(0, 60));

    // Among negatives the larger magnitude sorts first, and negative zero sorts just below
    // positive zero.
    const std::vector<TDWYearMonthInterval> ordered = {YM(1, 0, true), YM(0, 11, true), YM(0, 0, true),
                                                       YM(0, 0),       YM(0, 1),        YM(1, 0)};
    ValueTest::ExpectAscending(ordered);
}

TEST(TDWYearMonthInterval, Arithmetic)
{
    // The results follow from totals in months with the remainder dropped: 1-6 plus -2-0 is 18 -
    // 24 = -6, 1-1 / 2 is 13 / 2 = 6, and 1-0 / -8 is -1.5, cut to -1. A negative interval scaled
    // down to zero keeps its sign, while a positive one times -0.0 stays positive. In the largest
    // case, 499999999-6 doubled lands exactly on the nine-digit limit.
    struct
    {
        TDWYearMonthInterval result;
        Expected expected;
    } cases[] = {
        {YM(1, 6) + YM(2, 0, true), {0, 6, true}},
        {YM(1, 6) - YM(1, 6), {0, 0, false}},
        {YM(1, 6) - YM(0, 7), {0, 11, false}},
        {YM(1, 1) / 2, {0, 6, false}},
        {YM(1, 1) / -2, {0, 6, true}},
        {YM(0, 5) / 10, {0, 0, false}},
        {YM(0, 5, true) / 10, {0, 0, true}},
        {YM(1, 0) * 2.5, {2, 6, false}},
        {YM(1, 0) / 5.0, {0, 2, false}},
        {YM(1, 0) / -5.0, {0, 2, true}},
        {YM(1, 0, true) * 0, {0, 0, true}},
        {YM(1, 0) * -0.0, {0, 0, false}},
        {YM(499999999, 6) * 2, {999999999, 0, false}},
        {YM(1, 0) * Exact("1.5"), {1, 6, false}},
        {YM(1, 0) / Exact("-8"), {0, 1, true}},
        {YM(1, 0) * static_cast<short>(3), {3, 0, false}},
        {YM(1, 0) / static_cast<unsigned int>(4), {0, 3, false}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        SCOPED_TRACE(i);
        ExpectValue(cases[i].expected, cases[i].result);
    }

    // Adding -1-6 in place leaves a negative zero, whereas subtracting 1-6 from itself in the
    // table above gives a positive one.
    TDWYearMonthInterval inPlace = YM(1, 6);
    inPlace += YM(1, 6, true);
    ExpectValue({0, 0, true}, inPlace);
    // Thirteen months are carried into 1-1, and the sign left on the zero does not survive.
    inPlace += YM(0, 13);
    ExpectValue({1, 1, false}, inPlace);

    // This is 6,000,000,000 minutes, more than 32 bits can hold, so the intermediate total needs a
    // wider type.
    ExpectValue({100000000, 0, false}, HM(100000000, 0) * 1);
    ExpectValue({0, 30, false}, HM(1, 0) * 0.5);
    ExpectValue({2, 0, false}, HM(1, 59) + HM(0, 1));

    // Doubling 500000000 gives ten digits, one too many. The rows repeat this for integer,
    // floating-point and exact factors, which must all raise the same error naming the operator.
    const std::function<void()> products[] = {
        [] { YM(999999999, 11) * 2; },
        [] { YM(500000000, 0) * 2; },
        [] { YM(500000000, 0) * 2.0; },
        [] { YM(500000000, 0) * Exact("2"); },
        [] { HM(999999999, 59) * static_cast<unsigned long long>(2); },
    };
    for (size_t i = 0; i < sizeof(products) / sizeof(products[0]); ++i)
    {
        SCOPED_TRACE(i);
        const auto raised = Raised(products[i]);
        EXPECT_EQ("IntervalArithOverflow", raised.key);
        EXPECT_EQ("*", raised.param);
    }
    // Binary plus reports overflow differently from the other operators: as an invalid value, with
    // the printed sum as parameter.
    auto raised = Raised([] { YM(999999999, 11) + YM(0, 1); });
    EXPECT_EQ("InvalidYearMonthIntervalValue", raised.key);
    EXPECT_EQ("1000000000-00", raised.param);
    // Subtracting a negative adds, so this reaches the same total as the sum above but names the
    // operator instead.
    raised = Raised([] { YM(999999999, 11) - YM(0, 1, true); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("-", raised.param);
    TDWHourMinuteInterval big = HM(999999999, 59);
    raised = Raised([&] { big += HM(0, 1); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("+", raised.param);
    // A failed += leaves the left operand as it was.
    ExpectValue({999999999, 59, false}, big);
    // Dividing by a fraction enlarges the interval, so division can overflow too: 999999999 / 0.5
    // is 1999999998 years.
    raised = Raised([] { YM(999999999, 0) / 0.5; });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("/", raised.param);
}

} // namespace
