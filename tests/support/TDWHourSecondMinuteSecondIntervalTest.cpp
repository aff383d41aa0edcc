// HOUR TO SECOND and MINUTE TO SECOND intervals: whole fields, a fraction and a sign.
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"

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
typedef std::vector<korva_uint32> Fields;

Fields Of(const TDWHourSecondInterval& in_value)
{
    return {in_value.Hour, in_value.Minute, in_value.Second, in_value.Fraction};
}

Fields Of(const TDWMinuteSecondInterval& in_value)
{
    return {in_value.Minute, in_value.Second, in_value.Fraction};
}

TDWHourSecondInterval HS(korva_uint32 h, korva_uint32 m, korva_uint32 s, korva_uint32 f, bool neg = false)
{
    TDWHourSecondInterval value;
    value.Hour = h;
    value.Minute = m;
    value.Second = s;
    value.Fraction = f;
    value.IsNegative = neg;
    return value;
}

TDWMinuteSecondInterval MS(korva_uint32 m, korva_uint32 s, korva_uint32 f, bool neg = false)
{
    TDWMinuteSecondInterval value;
    value.Minute = m;
    value.Second = s;
    value.Fraction = f;
    value.IsNegative = neg;
    return value;
}

TEST(TDWHourSecondInterval, ParseWithPrecisions)
{
    struct
    {
        const char* text;
        Fields fields;
        bool negative;
        const char* key;
        const char* param;
    } cases[] = {
        {"1:02:03.5", {1, 2, 3, 500}, false, "", ""},
        {"1:2:3", {1, 2, 3, 0}, false, "", ""},
        {"-0:00:00.000", {0, 0, 0, 0}, false, "", ""},
        {"-1:02:03.005", {1, 2, 3, 5}, true, "", ""},
        {"100:00:00", {}, false, "LeadingPrecisionExceeded", "2"},
        {"1:02:03.5000", {}, false, "FractionalPrecisionExceeded", "3"},
        {"1:60:00", {}, false, "InvalidHourSecondIntervalValue", "1:60:00"},
        {"-1:00:60", {}, false, "InvalidHourSecondIntervalValue", "1:00:60"},
        {"1:02", {}, false, "InvalidHourSecondIntervalValue", "1:02"},
        {"1:02:03.", {}, false, "InvalidHourSecondIntervalValue", "1:02:03."},
        {"1:02:03:04", {}, false, "InvalidHourSecondIntervalValue", "1:02:03:04"},
        {"1:02:03.5.6", {}, false, "InvalidHourSecondIntervalValue", "1:02:03.5.6"},
        {"1.5:02:03", {}, false, "InvalidHourSecondIntervalValue", "1.5:02:03"},
        {" 1:02:03", {}, false, "InvalidHourSecondIntervalValue", " 1:02:03"},
        {"1:-2:03", {}, false, "InvalidHourSecondIntervalValue", "1:-2:03"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        TDWHourSecondInterval value;
        const auto raised = Raised([&] { value = TDWHourSecondInterval(korva_wstring(c.text), 2, 3, true); });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
        if (raised.key.empty())
        {
            EXPECT_EQ(c.fields, Of(value));
            EXPECT_EQ(c.negative, value.IsNegative);
        }
    }
    EXPECT_EQ("1:02:03.500", HS(1, 2, 3, 500).ToString(3));
    EXPECT_EQ("1:02:03", HS(1, 2, 3, 0).ToString(3));

    // Every fractional precision scales the written digits to its own units.
    for (korva_uint32 precision = 1; precision <= 9; ++precision)
    {
        SCOPED_TRACE(precision);
        TDWHourSecondInterval value;
        value.Set("0:00:00.5", 9, 9, precision, true);
        EXPECT_EQ(5 * static_cast<korva_uint32>(korva_pow10(precision - 1)), value.Fraction);
        EXPECT_EQ("0:00:00.5", value.ToString(static_cast<short>(1)));
    }

    TDWHourSecondInterval lax;
    lax.Set("1:60:00", 7, 2, 3, false);
    EXPECT_EQ(Fields({1, 60, 0, 0}), Of(lax));
    EXPECT_FALSE(lax.IsValid());
    lax.Set("100:00:00", 9, 2, 3, false);
    EXPECT_EQ(Fields({INVALID, INVALID, INVALID, INVALID}), Of(lax));
}

TEST(TDWHourSecondInterval, PlainParseAndPrint)
{
    EXPECT_EQ(Fields({1, 2, 3, 5}), Of(TDWHourSecondInterval("1:02:03.5", true)));
    EXPECT_EQ(Fields({1, 2, 3, 50}), Of(TDWHourSecondInterval(std::string("1:02:03.50"), true)));
    EXPECT_EQ("0:00:00.5", HS(0, 0, 0, 5).ToString());
    EXPECT_EQ("0:00:00.000500", HS(0, 0, 0, 500).ToString(static_cast<short>(6)));
    EXPECT_EQ("1:02:03.005", HS(1, 2, 3, 5).ToString(static_cast<short>(3)));
    EXPECT_EQ("1:02:03.50", HS(1, 2, 3, 500).ToString(static_cast<short>(2)));
    EXPECT_EQ("-0:00:00", HS(0, 0, 0, 0, true).ToString());
    EXPECT_EQ("2000000:00:00", HS(2000000, 0, 0, 0).ToString());

    EXPECT_EQ(Fields({5, 30, 25}), Of(TDWMinuteSecondInterval("5:30.25", true)));
    EXPECT_EQ(Fields({5, 30, 0}), Of(TDWMinuteSecondInterval("5:30", true)));
    EXPECT_EQ("InvalidMinuteSecondIntervalValue", Raised([] { TDWMinuteSecondInterval v("5", true); }).key);
    EXPECT_EQ("InvalidMinuteSecondIntervalValue",
              Raised([] { TDWMinuteSecondInterval v("5.25:30", true); }).key);
    EXPECT_EQ(Fields({5, 30, 250000}), Of(TDWMinuteSecondInterval(korva_wstring("5:30.25"), 2, 6, true)));
    EXPECT_EQ("5:30.25", MS(5, 30, 25).ToString());
    EXPECT_EQ("5:30.250000", MS(5, 30, 250000).ToString(static_cast<unsigned short>(6)));
}

TEST(TDWHourSecondInterval, ConstructValidateCompare)
{
    EXPECT_FALSE(TDWHourSecondInterval(0u, 0u, 0u, 0u, true).IsNegative);
    auto raised = Raised([] { TDWHourSecondInterval value(1u, 60u, 0u, 5u, false); });
    EXPECT_EQ("InvalidHourSecondIntervalValue", raised.key);
    EXPECT_EQ("1:60:00.5", raised.param);
    raised = Raised([] { TDWMinuteSecondInterval value(0u, 60u, 0u, true); });
    EXPECT_EQ("InvalidMinuteSecondIntervalValue", raised.key);
    EXPECT_EQ("-0:60", raised.param);
    EXPECT_TRUE(HS(0, 0, 0, 1000000000).IsValid());
    EXPECT_FALSE(TDWHourSecondInterval::Validate(0, 0, 0, 1000000000));
    EXPECT_TRUE(TDWHourSecondInterval::Validate(999999999, 59, 59, 999999999));
    EXPECT_FALSE(TDWMinuteSecondInterval::Validate(0, 60, 0));

    const std::vector<TDWHourSecondInterval> ordered = {HS(1, 0, 0, 0, true), HS(0, 59, 59, 9, true),
                                                        HS(0, 0, 0, 0, true), HS(0, 0, 0, 0),
                                                        HS(0, 0, 0, 1),       HS(0, 0, 1, 0)};
    ValueTest::ExpectAscending(ordered);
}

TEST(TDWHourSecondInterval, Arithmetic)
{
    struct
    {
        TDWHourSecondInterval result;
        Fields fields;
        bool negative;
    } cases[] = {
        {HS(1, 0, 0, 5).Add(HS(0, 0, 0, 7), 1), {1, 0, 1, 2}, false},
        {HS(1, 0, 0, 2).Add(HS(0, 0, 0, 5, true), 1), {0, 59, 59, 7}, false},
        {HS(0, 0, 0, 5).Subtract(HS(0, 0, 0, 5), 1), {0, 0, 0, 0}, false},
        {HS(0, 0, 0, 5).Subtract(HS(0, 0, 1, 0), 1), {0, 0, 0, 5}, true},
        {HS(0, 0, 10, 5).Divide(4, 1), {0, 0, 2, 6}, false},
        {HS(0, 0, 1, 9).Divide(1.5, 1), {0, 0, 1, 2}, false},
        {HS(0, 0, 0, 7).Multiply(3, 1), {0, 0, 2, 1}, false},
        {HS(0, 0, 1, 5).Multiply(1.5, 1), {0, 0, 2, 2}, false},
        {HS(2000000, 0, 0, 0).Multiply(1, 0), {2000000, 0, 0, 0}, false},
        {HS(0, 0, 1, 0, true).Multiply(0, 1), {0, 0, 0, 0}, true},
        {HS(1, 0, 0, 0).Divide(-3600, 3), {0, 0, 1, 0}, true},
        {HS(1, 0, 0, 0).Multiply(Exact("0.5"), 0), {0, 30, 0, 0}, false},
        {HS(0, 0, 1, 9).Divide(Exact("-1.5"), 1), {0, 0, 1, 2}, true},
        {HS(0, 59, 59, 999).Add(HS(0, 0, 0, 1), 3), {1, 0, 0, 0}, false},
        {HS(0, 0, 0, 5).Multiply(2, 15), {0, 0, 0, 10}, false},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].fields, Of(cases[i].result));
        EXPECT_EQ(cases[i].negative, cases[i].result.IsNegative);
    }
    EXPECT_EQ(Fields({1, 0, 0}), Of(MS(0, 59, 5).Add(MS(0, 0, 5), 1)));
    EXPECT_EQ(Fields({1, 1, 2}), Of(MS(0, 59, 5).Add(MS(0, 1, 7), 1)));
    EXPECT_EQ(Fields({0, 30, 0}), Of(MS(1, 0, 0).Divide(2.0, 3)));
    EXPECT_EQ(Fields({2, 0, 0}), Of(MS(1, 0, 0).Multiply(static_cast<unsigned char>(2), 3)));

    auto raised = Raised([] { HS(999999999, 0, 0, 0).Multiply(2, 0); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("*", raised.param);
    raised = Raised([] { HS(999999999, 59, 59, 9).Add(HS(0, 0, 0, 1), 1); });
    EXPECT_EQ("InvalidHourSecondIntervalValue", raised.key);
    EXPECT_EQ("1000000000:00:00", raised.param);
    raised = Raised([] { MS(999999999, 59, 0).Subtract(MS(0, 1, 0, true), 0); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("-", raised.param);
    raised = Raised([] { MS(999999999, 0, 0).Divide(0.25, 0); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("/", raised.param);
}

} // namespace
