// SECOND intervals: whole seconds with a fraction at the caller's precision.
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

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
TDWSecondInterval S(korva_uint32 in_second, korva_uint32 in_fraction, bool in_negative = false)
{
    TDWSecondInterval value;
    value.Second = in_second;
    value.Fraction = in_fraction;
    value.IsNegative = in_negative;
    return value;
}

struct Expected
{
    korva_uint32 second;
    korva_uint32 fraction;
    bool negative;
};

void ExpectValue(const Expected& in_expected, const TDWSecondInterval& in_value)
{
    EXPECT_EQ(in_expected.second, in_value.Second);
    EXPECT_EQ(in_expected.fraction, in_value.Fraction);
    EXPECT_EQ(in_expected.negative, in_value.IsNegative);
}

TEST(TDWSecondInterval, ParseWithPrecisions)
{
    struct
    {
        const char* text;
        korva_uint32 leading;
        korva_uint32 fractional;
        Expected expected;
        const char* key;
        const char* param;
    } cases[] = {
        {"12.5", 2, 6, {12, 500000, false}, "", ""},
        {"-12.5", 2, 6, {12, 500000, true}, "", ""},
        {"-0.000", 2, 6, {0, 0, false}, "", ""},
        {"12", 2, 6, {12, 0, false}, "", ""},
        {"1.5", 2, 0, {}, "FractionalPrecisionExceeded", "0"},
        {"1.5", 2, 1, {1, 5, false}, "", ""},
        {"1.123456789", 2, 9, {1, 123456789, false}, "", ""},
        {"123.5", 2, 6, {}, "LeadingPrecisionExceeded", "2"},
        {"1.1234567", 2, 6, {}, "FractionalPrecisionExceeded", "6"},
        {"1.", 2, 6, {}, "InvalidSecondIntervalValue", "1."},
        {".5", 2, 6, {}, "InvalidSecondIntervalValue", ".5"},
        {"1.5.6", 2, 6, {}, "InvalidSecondIntervalValue", "1.5.6"},
        {"1:5", 2, 6, {}, "InvalidSecondIntervalValue", "1:5"},
        {"-", 2, 6, {}, "InvalidSecondIntervalValue", ""},
        {"1000000000", 10, 6, {}, "InvalidSecondIntervalValue", "1000000000"},
        {"999999999.999999999", 9, 9, {999999999, 999999999, false}, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        TDWSecondInterval value;
        const auto raised =
            Raised([&] { value = TDWSecondInterval(korva_wstring(c.text), c.leading, c.fractional, true); });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
        if (raised.key.empty())
        {
            ExpectValue(c.expected, value);
        }
    }
    TDWSecondInterval value;
    value.Set("123.5", 5, 2, 6, false);
    ExpectValue({INVALID, INVALID, false}, value);
    value.Set("-1.1234567", 10, 2, 6, false);
    ExpectValue({INVALID, INVALID, true}, value);
}

TEST(TDWSecondInterval, PlainParseAndPrint)
{
    ExpectValue({1, 5, false}, TDWSecondInterval("1.5", true));
    ExpectValue({1, 50, false}, TDWSecondInterval(std::string("1.50"), true));
    ExpectValue({1, 50, true}, TDWSecondInterval(korva_wstring("-1.50"), true));
    ExpectValue({7, 0, false}, TDWSecondInterval("7.5", 1, true));
    EXPECT_EQ("InvalidSecondIntervalValue", Raised([] { TDWSecondInterval value("1000000000", true); }).key);
    TDWSecondInterval lax;
    lax.Set("1000000000.5", false);
    ExpectValue({1000000000, 5, false}, lax);
    EXPECT_FALSE(lax.IsValid());

    EXPECT_EQ("12.500000", S(12, 500000).ToString(6));
    EXPECT_EQ("12.000005", S(12, 5).ToString(6));
    EXPECT_EQ("12", S(12, 0).ToString(6));
    EXPECT_EQ("-12.5", S(12, 5, true).ToString());
    EXPECT_EQ("12.005", S(12, 5).ToString(3));
    EXPECT_EQ("12.12", S(12, 123456).ToString(2));
    EXPECT_EQ("12.", S(12, 5).ToString(0));
    EXPECT_EQ("-0", S(0, 0, true).ToString());
}

TEST(TDWSecondInterval, ConstructValidateCompare)
{
    EXPECT_FALSE(TDWSecondInterval(0u, 0u, true).IsNegative);
    const auto raised = Raised([] { TDWSecondInterval value(1000000000u, 5u, false); });
    EXPECT_EQ("InvalidSecondIntervalValue", raised.key);
    EXPECT_EQ("1000000000.5", raised.param);
    EXPECT_TRUE(S(0, 1000000000).IsValid());
    EXPECT_FALSE(TDWSecondInterval::Validate(0, 1000000000));
    EXPECT_TRUE(TDWSecondInterval::Validate(999999999, 999999999));

    const std::vector<TDWSecondInterval> ordered = {S(2, 0, true), S(1, 5, true), S(0, 0, true), S(0, 0),
                                                    S(1, 5)};
    ValueTest::ExpectAscending(ordered);
}

TEST(TDWSecondInterval, Arithmetic)
{
    struct
    {
        TDWSecondInterval result;
        Expected expected;
    } cases[] = {
        {S(1, 750000).Add(S(2, 500000), 6), {4, 250000, false}},
        {S(1, 250000).Subtract(S(2, 500000), 6), {1, 250000, true}},
        {S(2, 500000).Subtract(S(2, 500000), 6), {0, 0, false}},
        {S(2, 500000, true).Add(S(2, 500000), 6), {0, 0, false}},
        {S(7, 500000000).Divide(10, 9), {0, 750000000, false}},
        {S(7, 500000000).Divide(-4, 9), {1, 875000000, true}},
        {S(1, 500000).Multiply(3, 6), {4, 500000, false}},
        {S(0, 600000).Multiply(5, 6), {3, 0, false}},
        {S(1, 900000).Divide(0.3, 6), {6, 333333, false}},
        {S(1, 5).Multiply(1.5, 1), {2, 2, false}},
        {S(1, 5).Multiply(-1.5f, 1), {2, 2, true}},
        {S(1, 5).Multiply(Exact("2.5"), 1), {3, 7, false}},
        {S(1, 9).Divide(Exact("1.5"), 1), {1, 2, false}},
        {S(1, 9).Divide(Exact("-1.5"), 1), {1, 2, true}},
        {S(1, 9).Divide(1.5, 1), {1, 2, false}},
        {S(1, 0, true).Multiply(0, 6), {0, 0, true}},
        {S(3, 0).Divide(static_cast<unsigned short>(2), 1), {1, 5, false}},
        {S(3, 0).Multiply(static_cast<char>(-2), 1), {6, 0, true}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        SCOPED_TRACE(i);
        ExpectValue(cases[i].expected, cases[i].result);
    }
    auto raised = Raised([] { S(999999999, 5).Multiply(2, 1); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("*", raised.param);
    raised = Raised([] { S(999999999, 5).Add(S(0, 5), 1); });
    EXPECT_EQ("InvalidSecondIntervalValue", raised.key);
    EXPECT_EQ("1000000000", raised.param);
    raised = Raised([] { S(999999999, 5).Subtract(S(0, 5, true), 1); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("-", raised.param);
    raised = Raised([] { S(999999999, 0).Divide(0.5, 1); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("/", raised.param);
    // The whole seconds of an exact product are taken as a 32-bit number.
    EXPECT_EQ("TDWNumericOutOfRangeError", Raised([] { S(3, 0).Multiply(Exact("2000000000"), 0); }).key);
}

} // namespace
