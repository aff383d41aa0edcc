// Correctly rounded text to double: syntax, end position, hard roundings, and agreement
// with std::from_chars over many random texts.
#include "support/korva_strtod.h"

#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
const double INF = std::numeric_limits<double>::infinity();

std::uint64_t Bits(double in_value)
{
    // Comparing bits tells -0.0 from 0.0, which == does not.
    return std::bit_cast<std::uint64_t>(in_value);
}

double FromBits(std::uint64_t in_bits)
{
    return std::bit_cast<double>(in_bits);
}

// The exact decimal expansion of an extended-precision value (every double and every
// point halfway between two doubles is one), without trailing zeros.
std::string ExactDecimal(long double in_value)
{
    char buffer[1300];
    // 1100 places are more than any of these values needs: 2^-1075, half the smallest subnormal,
    // has about 750 significant digits. The text is exact only if long double has more mantissa
    // bits than double, since a halfway point needs one bit more.
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof(buffer), in_value, std::chars_format::scientific, 1100);
    std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::string exponent = text.substr(e);
    // JustBelow lowers the last digit by one, so that digit must not be a zero. The loop ends at
    // the point at the latest.
    while ('0' == mantissa.back())
    {
        mantissa.pop_back();
    }
    if ('.' == mantissa.back())
    {
        mantissa.pop_back();
    }
    return mantissa + exponent;
}

// Texts just above and just below an exact decimal (mantissa without trailing zeros):
// the difference stays far below half a unit in the last place of any double.
std::string JustAbove(const std::string& in_exact)
{
    const std::size_t e = in_exact.find('e');
    // The new digits go between mantissa and exponent, so 1.25e+00 becomes 1.250000001e+00.
    return in_exact.substr(0, e) + "0000001" + in_exact.substr(e);
}

std::string JustBelow(const std::string& in_exact)
{
    const std::size_t e = in_exact.find('e');
    std::string mantissa = in_exact.substr(0, e);
    // The last digit goes down by one and nines fill the gap: 1.25e+00 becomes 1.24 followed by
    // thirty nines. This relies on ExactDecimal leaving a last digit that is not zero.
    mantissa.back() = static_cast<char>(mantissa.back() - 1);
    return mantissa + std::string(30, '9') + in_exact.substr(e);
}

// What std::from_chars gives, with its out-of-range report turned into the IEEE result.
double Reference(const std::string& in_text)
{
    double value = 0;
    const std::from_chars_result r = std::from_chars(in_text.data(), in_text.data() + in_text.size(), value);
    EXPECT_EQ(in_text.data() + in_text.size(), r.ptr) << in_text;
    // On this error from_chars leaves the value untouched and does not say whether the text was
    // too large or too small.
    if (std::errc::result_out_of_range == r.ec)
    {
        // Too large or too small: judge by the decimal exponent of the text.
        const bool negative = ('-' == in_text[0]);
        const std::size_t e = in_text.find_first_of("eE");
        long exponent = (std::string::npos == e) ? 0 : std::stol(in_text.substr(e + 1));
        // The sign of the exponent is enough for the texts used here. With up to 60 digits, an
        // overflow takes an exponent of at least 249 and an underflow a negative one.
        value = (exponent > 0) ? INF : 0.0;
        if (negative)
        {
            // An underflow has to give -0.0 here, because the results are compared by their bits.
            value = -value;
        }
    }
    return value;
}

struct SyntaxCase
{
    const char* text;
    double value;
    // Counted from the start of the text, leading blanks included. It is 0 when no number is
    // found, even if blanks came first.
    int consumed;
};

// An exponent without digits is left unread, so "1e+" ends after the 1. Hexadecimal, inf and nan
// are not recognised: 0x10 is a 0 that ends before the x. 9007199254740993 lies midway between two
// doubles and goes to the even one, 992 at the end, while 995 goes up to 996. The two texts
// starting with 2.47 lie on either side of half the smallest subnormal, so a single last digit
// decides between 0 and that subnormal.
const SyntaxCase SYNTAX_CASES[] = {
    {"  1.5e3xyz", 1500.0, 7},
    {"-.5", -0.5, 3},
    {"5.", 5.0, 2},
    {".", 0.0, 0},
    {"- 5", 0.0, 0},
    {"-", 0.0, 0},
    {"+", 0.0, 0},
    {"", 0.0, 0},
    {" \t\n\v\f\r", 0.0, 0},
    {" \t\n\v\f\r7", 7.0, 7},
    {"+7", 7.0, 2},
    {"1e", 1.0, 1},
    {"1e+", 1.0, 1},
    {"1E-", 1.0, 1},
    {"1e+5", 100000.0, 4},
    {"1E5", 100000.0, 3},
    {"e5", 0.0, 0},
    {".e5", 0.0, 0},
    {"000", 0.0, 3},
    {"0e5", 0.0, 3},
    {"-0", -0.0, 2},
    {"-0.000", -0.0, 6},
    {"0x10", 0.0, 1},
    {"1,5", 1.0, 1},
    {"inf", 0.0, 0},
    {"nan", 0.0, 0},
    {"Infinity", 0.0, 0},
    {"12 34", 12.0, 2},
    {"0.1", 0.1, 3},
    {"1e400", INF, 5},
    {"-1e400", -INF, 6},
    {"1e99999999999", INF, 13},
    {"0e99999999999", 0.0, 13},
    {"1e-400", 0.0, 6},
    {"-1e-400", -0.0, 7},
    {"1e-99999999999", 0.0, 14},
    {"1.7976931348623158e308", std::numeric_limits<double>::max(), 22},
    {"1.7976931348623159e308", INF, 22},
    {"2.2250738585072011e-308", FromBits(0x000FFFFFFFFFFFFFULL), 23},
    {"2.2250738585072014e-308", std::numeric_limits<double>::min(), 23},
    {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), 23},
    {"2.4703282292062327e-324", 0.0, 23},
    {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min(), 23},
    {"9007199254740993", 9007199254740992.0, 16},
    {"9007199254740995", 9007199254740996.0, 16},
    {"123456789012345678901234567890", 1.2345678901234568e29, 30},
    {"0.000000000000000000000000000000000000000000000000001e51", 1.0, 56},
    {"100000000000000000000000e-23", 1.0, 28},
    {"3.14159265358979323846264338327950288419716939937510582097494459", 3.141592653589793, 64},
    {"8.98846567431158e307", 8.98846567431158e307, 20},
    {"1e23", 1e23, 4},
    {"1e22", 1e22, 4},
    {"7e-23", 7e-23, 5},
};

class StrtodSyntax : public ::testing::TestWithParam<SyntaxCase>
{
};

TEST_P(StrtodSyntax, ValueAndEnd)
{
    const SyntaxCase& c = GetParam();
    // An arbitrary marker. The table includes overflows and underflows, where the C library's
    // strtod may set errno, and this function must not.
    errno = 4242;
    char* end = nullptr;
    const double value = korva_strtod(c.text, &end);
    EXPECT_EQ(4242, errno) << "errno must be left alone";
    EXPECT_EQ(Bits(c.value), Bits(value)) << c.text << " gave " << value;
    EXPECT_EQ(c.consumed, end - c.text) << c.text;
    // A second call shows that the end pointer may be null and that the value does not depend on
    // it.
    EXPECT_EQ(Bits(c.value), Bits(korva_strtod(c.text, nullptr))) << "no end pointer: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(KorvaStrtod, StrtodSyntax, ::testing::ValuesIn(SYNTAX_CASES),
                         [](const ::testing::TestParamInfo<SyntaxCase>& in_info)
                         { return ZevoTestNames::CaseName(in_info.index, in_info.param.text); });

// The whole text must be consumed, not just give the right value. A failed ASSERT returns from
// this helper only, so the calling test goes on with its next text.
void ExpectParses(const std::string& in_text, double in_expected)
{
    char* end = nullptr;
    const double value = korva_strtod(in_text.c_str(), &end);
    // Some inputs have a hundred thousand digits, so a failure prints only the first and last 60
    // characters.
    const std::string shown = (in_text.size() > 120)
                                  ? in_text.substr(0, 60) + "..." + in_text.substr(in_text.size() - 60)
                                  : in_text;
    ASSERT_EQ(Bits(in_expected), Bits(value)) << shown << " gave " << value;
    ASSERT_EQ(in_text.c_str() + in_text.size(), end) << shown;
}

TEST(KorvaStrtod, HalfwayAfterOneTiesToEvenUnlessAnyLaterDigitIsNotZero)
{
    // This is 1 + 2^-53, exactly midway between 1 and the next double.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    ExpectParses(halfway, 1.0);
    // One digit that is not zero, however far back, puts the text above the midpoint, so digits
    // may not be ignored once the value looks settled.
    ExpectParses(halfway + "00000000000000000000000000001", std::nextafter(1.0, 2.0));
    ExpectParses(halfway.substr(0, halfway.size() - 1) + "4999999999999999999999999999", 1.0);
    ExpectParses("-" + halfway, -1.0);
    ExpectParses("9007199254740993.000000000000000000000000000000000000000001", 9007199254740994.0);
    ExpectParses("9007199254740992.999999999999999999999999999999999999999999", 9007199254740992.0);
}

TEST(KorvaStrtod, LongMantissasAndZeroRuns)
{
    // The digits alone would overflow and the exponent alone would underflow. Only the two
    // together give 1, so neither may be judged by itself.
    ExpectParses("1" + std::string(1000, '0') + "e-1000", 1.0);
    ExpectParses("0." + std::string(399, '0') + "1e400", 1.0);
    ExpectParses(std::string(500, '0') + "2.5", 2.5);
    ExpectParses("0.1" + std::string(5000, '0'), 0.1);
    ExpectParses(std::string(400, '9'), INF);
    ExpectParses("0." + std::string(400, '9'), 1.0);
    // A hundred thousand digits still settle quickly and correctly.
    const std::string many = "1." + std::string(100000, '3');
    ExpectParses(many, 1.0 + 1.0 / 3.0);
    // The exponent caps at 19999 before the digits' own scale applies.
    ExpectParses("0." + std::string(19999, '0') + "5e20000", 0.5);
}

TEST(KorvaStrtod, ExtremesAtTheirExactHalfwayPoints)
{
    const double max = std::numeric_limits<double>::max();
    // The largest double is 2^1024 - 2^971, so half a step above it is 2^970 more. The sum needs
    // one more mantissa bit than a double has.
    const long double overflowHalfway = static_cast<long double>(max) + 0x1p970L;
    const std::string atOverflow = ExactDecimal(overflowHalfway);
    ExpectParses(atOverflow, INF); // the tie goes to the even side, which is infinity
    ExpectParses(JustBelow(atOverflow), max);

    // Half of the smallest subnormal, 2^-1074. The tie is between 0 and that subnormal, and 0 is
    // the even side.
    const std::string atUnderflow = ExactDecimal(0x1p-1075L);
    ExpectParses(atUnderflow, 0.0);
    ExpectParses("-" + atUnderflow, -0.0);
    ExpectParses(JustAbove(atUnderflow), std::numeric_limits<double>::denorm_min());
    // One and a half times the smallest subnormal: the tie is between 1 and 2 of them, and 2 is
    // even.
    ExpectParses(ExactDecimal(3 * 0x1p-1075L), 2 * std::numeric_limits<double>::denorm_min());
    // Halfway between the largest subnormal and the smallest normal.
    const double largestSubnormal = FromBits(0x000FFFFFFFFFFFFFULL);
    // The largest subnormal has all its fraction bits set and is odd, so the tie carries over into
    // the exponent.
    ExpectParses(ExactDecimal(static_cast<long double>(largestSubnormal) + 0x1p-1075L),
                 std::numeric_limits<double>::min());
}

// Exact halfway points between random neighbours, and texts just above and below them,
// over magnitudes that give both short (up to 40 digits) and long expansions.
TEST(KorvaStrtod, RandomHalfwayPointsRoundToEven)
{
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::uint64_t> fraction(0, (1ULL << 52) - 1);
    // The exponent field stops at 2046 because 2047 stands for infinity and NaN. 0 brings in the
    // subnormals.
    std::uniform_int_distribution<int> exponent(0, 2046);
    std::uniform_int_distribution<int> nearExponent(1023 - 60, 1023 + 130);
    int longInputs = 0;
    int shortInputs = 0;
    for (int i = 0; i < 6000; ++i)
    {
        // Odd rounds cover the whole range, which mostly gives long expansions. Even rounds stay
        // between 2^-60 and about 2^130, where short ones occur too.
        const std::uint64_t biased = (i % 2) ? exponent(random) : nearExponent(random);
        const std::uint64_t low = (biased << 52) | fraction(random);
        // The neighbour above the largest double is infinity, which has no midpoint to test.
        if (low + 1 >= 0x7FF0000000000000ULL)
        {
            continue;
        }
        // Adding one to the bits of a positive double gives the next double, even across a power
        // of two. The cast makes the sum long double, where it is exact.
        const long double halfway = (static_cast<long double>(FromBits(low)) + FromBits(low + 1)) / 2;
        const std::string text = ExactDecimal(halfway);
        const std::size_t e = text.find('e');
        const std::string mantissa = text.substr(0, e);
        const std::string exp = text.substr(e);
        ((mantissa.size() > 41) ? longInputs : shortInputs)++;

        // The even neighbour is the one whose lowest bit is 0.
        const double even = FromBits((low & 1) ? low + 1 : low);
        ExpectParses(text, even);
        ExpectParses(JustAbove(text), FromBits(low + 1));
        ExpectParses(JustBelow(text), FromBits(low));
        ExpectParses(text, Reference(text));
        ExpectParses(JustBelow(text), Reference(JustBelow(text)));
    }
    // These bounds keep the test honest: a change to the generators that left one kind of
    // expansion nearly untested would fail here.
    EXPECT_GT(longInputs, 1000);
    EXPECT_GT(shortInputs, 500);
}

// A million random doubles written in shortest and 17-digit form read back exactly, and
// agree with std::from_chars; so do random decimal texts of up to 60 digits.
TEST(KorvaStrtod, RandomRoundTripAgreesWithFromChars)
{
    std::mt19937_64 random(20261216);
    char buffer[64];
    for (int i = 0; i < 1000000; ++i)
    {
        double value = FromBits(random());
        // Random bits also form infinities and NaNs, whose texts this parser does not read.
        if (!std::isfinite(value))
        {
            continue;
        }
        // to_chars writes no terminator, so one is added at r.ptr before the buffer goes to a
        // function that needs a C string.
        std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
        *r.ptr = '\0';
        char* end = nullptr;
        ASSERT_EQ(Bits(value), Bits(korva_strtod(buffer, &end))) << buffer;
        ASSERT_EQ(r.ptr, end);

        // 16 digits after the point make 17 significant ones, enough to identify any double.
        r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 16);
        *r.ptr = '\0';
        ASSERT_EQ(Bits(value), Bits(korva_strtod(buffer, nullptr))) << buffer;
    }

    std::uniform_int_distribution<int> digitCount(1, 60);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-380, 330);
    for (int i = 0; i < 300000; ++i)
    {
        std::string text = (i % 3) ? "" : "-";
        const int count = digitCount(random);
        // The point is written only between digits. A draw of 0 or of the full count leaves the
        // text without one.
        const int pointAt = std::uniform_int_distribution<int>(0, count)(random);
        for (int d = 0; d < count; ++d)
        {
            if (d == pointAt && d != 0)
            {
                text += '.';
            }
            text += static_cast<char>('0' + digit(random));
        }
        text += 'e';
        text += std::to_string(exponent(random));
        ASSERT_EQ(Bits(Reference(text)), Bits(korva_strtod(text.c_str(), nullptr))) << text;
    }
}

TEST(KorvaStrtod, IgnoresADecimalCommaLocale)
{
    // setlocale returns null when a locale is missing, so the second spelling is tried before the
    // test is skipped.
    if (nullptr == std::setlocale(LC_ALL, "de_DE.UTF-8") && nullptr == std::setlocale(LC_ALL, "de_DE.utf8"))
    {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts/deps generates it)";
    }
    char* end = nullptr;
    const char* text = "1.5e300";
    const double value = korva_strtod(text, &end);
    const char* commaText = "1,5";
    const double commaValue = korva_strtod(commaText, nullptr);
    // The locale belongs to the whole process, so it is put back before the checks and before
    // other tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(1.5e300, value);
    EXPECT_EQ(text + 7, end);
    EXPECT_EQ(1.0, commaValue);
}

// Texts that need big integers, converted on several threads at once.
TEST(KorvaStrtod, ConcurrentHardInputsAgree)
{
    std::vector<std::string> texts;
    std::vector<double> expected;
    std::mt19937_64 random(99);
    for (int i = 0; i < 200; ++i)
    {
        // The mask clears the sign, the lowest exponent bit and the lowest fraction bit. The
        // values are thus finite, and low is even, so each tie goes to low.
        const std::uint64_t low = random() & 0x7FEFFFFFFFFFFFFEULL;
        const long double halfway = (static_cast<long double>(FromBits(low)) + FromBits(low + 1)) / 2;
        texts.push_back(ExactDecimal(halfway));
        expected.push_back(FromBits((low & 1) ? low + 1 : low));
    }
    // One counter per thread, so no lock is needed. The texts and expected values are only read
    // while the threads run.
    std::vector<int> failures(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        // The thread number is captured by value because the loop goes on changing t. The rest is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back(
            [&, t]
            {
                for (int round = 0; round < 10; ++round)
                {
                    for (std::size_t i = 0; i < texts.size(); ++i)
                    {
                        if (Bits(korva_strtod(texts[i].c_str(), nullptr)) != Bits(expected[i]))
                        {
                            ++failures[t];
                        }
                    }
                }
            });
    }
    for (std::thread& thread : threads)
    {
        // The counters may be read only after the join, which makes the threads' writes visible
        // here.
        thread.join();
    }
    for (int t = 0; t < 8; ++t)
    {
        EXPECT_EQ(0, failures[t]) << "thread " << t;
    }
}
} // namespace
