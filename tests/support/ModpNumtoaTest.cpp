// Fast integer and double formatting: the texts callers rely on, whatever the locale.
#include "support/modp_numtoa.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace
{
// The 'x' fill leaves no stray zero byte near the text, so the strlen comparison checks the
// terminator as well as the returned length.
std::string Dtoa(double in_value, korva_uint16 in_precision)
{
    char buffer[32];
    std::memset(buffer, 'x', sizeof(buffer));
    const int length = modp_dtoa3(in_value, buffer, in_precision);
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(buffer)) << "returned length must match the text";
    // The longest texts in the table have 22 characters: "-4.94065645841247e-324" is a sign, 16
    // characters of digits and point, and a five-character exponent.
    EXPECT_LE(length, 22);
    return std::string(buffer);
}

// One conversion and its exact text; comparing text rather than a parsed value also pins the
// choice between plain and exponent form.
struct DtoaCase
{
    double value;
    korva_uint16 precision;
    const char* text;
};

const DtoaCase DTOA_CASES[] = {
    {0.1, 15, "0.1"},
    {123.456, 15, "123.456"},
    {100.0, 15, "100"},
    {-1.5, 15, "-1.5"},
    {0.000001, 15, "0.000001"},
    {1e-15, 15, "0.000000000000001"},
    {1e-16, 15, "1e-16"},
    {2147483647.0, 15, "2147483647"},
    {3000000000.0, 15, "3000000000"},
    {1e15, 15, "1e+15"},
    {1e20, 15, "1e+20"},
    {1.0 / 3.0, 15, "0.333333333333333"},
    {2.0 / 3.0, 15, "0.666666666666667"},
    {12345.678901234567, 15, "12345.6789012346"},
    {0.9999999999999999, 15, "1"},
    {99.99999999999999, 15, "100"},
    {0.0, 15, "0"},
    {-0.0, 15, "-0"},
    {2.5, 15, "2.5"},
    {0.25, 1, "0.2"},
    {0.75, 1, "0.8"},
    {1.25, 2, "1.2"},
    {2.5, 0, "2"},
    {3.5, 0, "4"},
    {2.7, 0, "3"},
    {1234567.891, 7, "1234568"},
    {123456789.6, 7, "123456790"},
    {3000000000.0, 7, "3e+09"},
    {1.0 / 3.0, 7, "0.3333333"},
    {std::numeric_limits<double>::denorm_min(), 15, "4.94065645841247e-324"},
    {-std::numeric_limits<double>::denorm_min(), 15, "-4.94065645841247e-324"},
    {-1.2345678901234567e-308, 15, "-1.23456789012346e-308"},
    {std::numeric_limits<double>::max(), 15, "1.79769313486232e+308"},
    {1.0 / 3.0, 20, "0.333333333333333"},
    {0.05, 1, "0.05"},
    {1.5e300, 15, "1.5e+300"},
    {std::numeric_limits<double>::infinity(), 15, "inf"},
    {-std::numeric_limits<double>::infinity(), 15, "-inf"},
    {static_cast<double>(0.1f), 7, "0.1"},
    {1e10, 7, "1e+10"},
};

// Empty because it only ties the parameter type to the suite; the rows come from DTOA_CASES
// through ValuesIn, one test per row.
class DtoaTable : public ::testing::TestWithParam<DtoaCase>
{
};

TEST_P(DtoaTable, WritesTheExpectedText)
{
    const DtoaCase& c = GetParam();
    EXPECT_EQ(c.text, Dtoa(c.value, c.precision)) << "value " << c.value << " precision " << c.precision;
}

INSTANTIATE_TEST_SUITE_P(ModpDtoa3, DtoaTable, ::testing::ValuesIn(DTOA_CASES));

// Sets a decimal-comma locale for the scope, if the machine has one.
class CommaLocale
{
public:
    // setlocale returns null and changes nothing when a name is unknown, so both spellings can be
    // tried in turn. The first that works ends the loop.
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"})
        {
            if (nullptr != std::setlocale(LC_ALL, name))
            {
                m_active = true;
                break;
            }
        }
    }
    // The locale belongs to the whole process, so leaving it set would leak a decimal comma into
    // later tests. "C" is the locale every C++ program starts in.
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    bool IsActive() const { return m_active; }

private:
    bool m_active = false;
};

TEST(ModpDtoa3, IgnoresADecimalCommaLocale)
{
    CommaLocale locale;
    if (!locale.IsActive())
    {
        // GTEST_SKIP returns from the test body, and the destructor of locale still runs on that
        // way out.
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/deps generates it)";
    }
    // The same rows must give the same bytes: 123.456 stays "123.456" and must not become
    // "123,456".
    for (const DtoaCase& c : DTOA_CASES)
    {
        EXPECT_EQ(c.text, Dtoa(c.value, c.precision)) << "value " << c.value << " precision " << c.precision;
    }
}

// Plain-range values keep 15 digits, counted from the first digit of the whole part or,
// below 1, from the point: the text reads back within one unit of the last digit.
TEST(ModpDtoa3, PlainRangeKeepsFifteenSignificantDigits)
{
    // A fixed seed keeps the values the same from run to run, so a failure can be repeated.
    std::mt19937_64 random(20261216);
    // 10^9.3 is just under 2 billion, below 2147483647, and 10^-15 is the smallest plain value in
    // the table. The range therefore stays within plain notation, which the search for 'e' below
    // confirms.
    std::uniform_real_distribution<double> exponent(-15.0, 9.3);
    for (int i = 0; i < 20000; ++i)
    {
        const double value = std::pow(10.0, exponent(random)) * ((i % 2) ? -1.0 : 1.0);
        const std::string text = Dtoa(value, 15);
        ASSERT_EQ(std::string::npos, text.find('e')) << text;
        double parsed = 0;
        // from_chars ignores the locale and takes an explicit end, so reading back adds no locale
        // effect of its own.
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        // For 123.456 the logarithm floors to 2, so the unit is 10^(2 - 14) = 1e-12: three whole
        // digits plus twelve decimals make 15. Below 1 the unit stays 1e-15 however small the
        // value is.
        const double unit =
            (std::fabs(value) < 1.0) ? 1e-15 : std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 14);
        ASSERT_LE(std::fabs(parsed - value), unit) << "value " << value << " text " << text;
    }
}

TEST(ModpIntegerFormatters, WriteWholeDigitsAndSign)
{
    char buffer[32];
    // Compares first, then refills the buffer, so the next formatter must write its own terminator
    // and cannot pass on leftovers from the call before.
    const auto check = [&buffer](const char* in_expected)
    {
        EXPECT_STREQ(in_expected, buffer);
        std::memset(buffer, 'x', sizeof(buffer));
    };
    modp_itoa10(0, buffer);
    check("0");
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign
    // applies. This value has no positive int counterpart, so a formatter that simply negates it
    // would overflow.
    modp_itoa10(-2147483647 - 1, buffer);
    check("-2147483648");
    modp_itoa10(2147483647, buffer);
    check("2147483647");
    modp_itoa10(-7, buffer);
    check("-7");
    modp_uitoa10(4294967295u, buffer);
    check("4294967295");
    modp_uitoa10(10, buffer);
    check("10");
    modp_litoa10(std::numeric_limits<korva_int64>::min(), buffer);
    check("-9223372036854775808");
    // 2^32 has all low 32 bits zero, so a formatter that narrowed its argument would print "0".
    modp_litoa10(4294967296LL, buffer);
    check("4294967296");
    modp_litoa10(0, buffer);
    check("0");
    modp_ulitoa10(18446744073709551615ULL, buffer);
    check("18446744073709551615");
    modp_ulitoa10(1000000000000ULL, buffer);
    check("1000000000000");
}
} // namespace
