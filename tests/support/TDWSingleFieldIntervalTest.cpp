// Single-field intervals (YEAR, MONTH, DAY, HOUR, MINUTE): text, order, sums and scaling.
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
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
TDWSingleFieldInterval SF(korva_uint32 in_value, bool in_negative = false)
{
    TDWSingleFieldInterval value;
    value.Value = in_value;
    value.IsNegative = in_negative;
    return value;
}

TEST(TDWSingleFieldInterval, Parse)
{
    struct
    {
        const char* text;
        korva_uint32 leading;
        korva_uint32 value;
        bool negative;
        const char* key;
        const char* param;
    } cases[] = {
        {"-0", 9, 0, false, "", ""},
        {"+42", 9, 42, false, "", ""},
        {"-42", 9, 42, true, "", ""},
        {"++5", 9, 5, false, "", ""},
        {"-+5", 9, 5, true, "", ""},
        {"999999999", 9, 999999999, false, "", ""},
        {"99", 2, 99, false, "", ""},
        {"0", 0, 0, false, "", ""},
        {"1000000000", 9, 0, false, "LeadingPrecisionExceeded", "9"},
        {"100", 2, 0, false, "LeadingPrecisionExceeded", "2"},
        {"-100", 2, 0, false, "LeadingPrecisionExceeded", "2"},
        {"1", 0, 0, false, "LeadingPrecisionExceeded", "0"},
        // Beyond 9 digits of precision the range test still holds, with the value as parameter.
        {"1000000000", 10, 0, false, "InvalidSingleFieldIntervalValue", "1000000000"},
        {"4294967296", 19, 0, false, "InvalidSingleFieldIntervalValue", "4294967296"},
        {"  42", 9, 0, false, "InvalidSingleFieldIntervalValue", "  42"},
        {"4 2", 9, 0, false, "InvalidSingleFieldIntervalValue", "4 2"},
        {"--5", 9, 0, false, "InvalidSingleFieldIntervalValue", "-5"},
        {"", 9, 0, false, "InvalidSingleFieldIntervalValue", ""},
        {"-", 9, 0, false, "InvalidSingleFieldIntervalValue", ""},
        {"5x", 9, 0, false, "InvalidSingleFieldIntervalValue", "5x"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " p " + std::to_string(c.leading));
        TDWSingleFieldInterval value;
        const auto raised =
            Raised([&] { value = TDWSingleFieldInterval(korva_wstring(c.text), c.leading, true); });
        EXPECT_EQ(c.key, raised.key);
        EXPECT_EQ(c.param, raised.param);
        if (raised.key.empty())
        {
            EXPECT_EQ(c.value, value.Value);
            EXPECT_EQ(c.negative, value.IsNegative);
        }
    }

    TDWSingleFieldInterval value;
    value.Set("100", 3, 2, false);
    EXPECT_EQ(INVALID, value.Value);
    EXPECT_FALSE(value.IsValid());
    value.Set("-x", false);
    EXPECT_EQ(INVALID, value.Value);
    EXPECT_TRUE(value.IsNegative);
    EXPECT_EQ(7u, TDWSingleFieldInterval(std::string("7"), true).Value);
    EXPECT_EQ(7u, TDWSingleFieldInterval("7xyz", 1, true).Value);
    EXPECT_EQ(7u, TDWSingleFieldInterval(korva_wstring("7"), true).Value);
}

TEST(TDWSingleFieldInterval, PrintCompareConstruct)
{
    EXPECT_EQ("42", SF(42).ToString());
    EXPECT_EQ("-42", SF(42, true).ToString());
    EXPECT_EQ("-0", SF(0, true).ToString());
    EXPECT_FALSE(TDWSingleFieldInterval(0u, true).IsNegative);
    const auto raised = Raised([] { TDWSingleFieldInterval value(1000000000u, true); });
    EXPECT_EQ("InvalidSingleFieldIntervalValue", raised.key);
    EXPECT_EQ("-1000000000", raised.param);
    EXPECT_TRUE(TDWSingleFieldInterval::Validate(999999999));
    EXPECT_FALSE(TDWSingleFieldInterval::Validate(1000000000));

    const std::vector<TDWSingleFieldInterval> ordered = {SF(10, true), SF(2, true), SF(0, true), SF(0),
                                                         SF(2)};
    ValueTest::ExpectAscending(ordered);
    TDWSingleFieldInterval zero;
    -zero;
    EXPECT_TRUE(zero.IsNegative);
    EXPECT_NE(zero, TDWSingleFieldInterval());
}

TEST(TDWSingleFieldInterval, Arithmetic)
{
    struct
    {
        TDWSingleFieldInterval result;
        korva_uint32 value;
        bool negative;
    } cases[] = {
        {SF(3, true) + SF(5), 2, false},
        {SF(3) - SF(5), 2, true},
        {SF(3) - SF(3), 0, false},
        {SF(3, true) - SF(3, true), 0, false},
        {SF(5) * 2.5, 12, false},
        {SF(5) * 2.5f, 12, false},
        {SF(5) * -2, 10, true},
        {SF(5, true) * -2, 10, false},
        {SF(5) * static_cast<unsigned char>(3), 15, false},
        {SF(5) * Exact("2.5"), 12, false},
        {SF(5) * Exact("-0.5"), 2, true},
        {SF(7) / 2, 3, false},
        {SF(7, true) / -2, 3, false},
        {SF(7) / static_cast<unsigned long long>(2), 3, false},
        {SF(7) / 2.0, 3, false},
        {SF(7) / -2.0, 3, true},
        {SF(7) / Exact("0.5"), 14, false},
        {SF(7) / Exact("-2"), 3, true},
        // A zero integer factor keeps the sign; a floating product of zero is not negative.
        {SF(5, true) * 0, 0, true},
        {SF(0) * -2, 0, true},
        {SF(0) * -2.0, 0, false},
        {SF(0) / -2.0, 0, false},
        {SF(0) * Exact("-2"), 0, false},
        {SF(1) / 3, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result.ToString());
        EXPECT_EQ(c.value, c.result.Value);
        EXPECT_EQ(c.negative, c.result.IsNegative);
    }

    TDWSingleFieldInterval sum = SF(3);
    sum += SF(3, true);
    EXPECT_EQ(0u, sum.Value);
    EXPECT_FALSE(sum.IsNegative) << "an in-place zero sum is positive";
    sum += SF(4, true);
    EXPECT_EQ(4u, sum.Value);
    EXPECT_TRUE(sum.IsNegative);

    auto raised = Raised([] { SF(999999999) + SF(1); });
    EXPECT_EQ("InvalidSingleFieldIntervalValue", raised.key);
    EXPECT_EQ("1000000000", raised.param);
    raised = Raised([] { SF(999999999) - SF(1, true); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("-", raised.param);
    TDWSingleFieldInterval big = SF(999999999);
    raised = Raised([&] { big += SF(1); });
    EXPECT_EQ("IntervalArithOverflow", raised.key);
    EXPECT_EQ("+", raised.param);
    EXPECT_EQ(999999999u, big.Value);

    const std::function<void()> products[] = {
        [] { SF(500000000) * 2; },
        [] { SF(500000000) * 2.0; },
        [] { SF(500000000) * Exact("2"); },
        [] { SF(1) * std::numeric_limits<long long>::min(); },
        [] { SF(1) * std::nan(""); },
        // An invalid operand overflows even when multiplied by zero.
        [] { SF(INVALID) * 0; },
    };
    for (size_t i = 0; i < sizeof(products) / sizeof(products[0]); ++i)
    {
        SCOPED_TRACE(i);
        raised = Raised(products[i]);
        EXPECT_EQ("IntervalArithOverflow", raised.key);
        EXPECT_EQ("*", raised.param);
    }
    EXPECT_EQ("TDWNumericOutOfRangeError", Raised([] { SF(5) * Exact("1e9"); }).key);
    const std::function<void()> quotients[] = {
        [] { SF(999999999) / 0.5; }, [] { SF(999999999) / Exact("0.5"); },
        [] { SF(1) / 1e-300; },      [] { SF(INVALID) / 1; },
        [] { SF(1) / 0; },
    };
    for (size_t i = 0; i < sizeof(quotients) / sizeof(quotients[0]); ++i)
    {
        SCOPED_TRACE(i);
        raised = Raised(quotients[i]);
        EXPECT_EQ("IntervalArithOverflow", raised.key);
        EXPECT_EQ("/", raised.param);
    }
}

} // namespace
