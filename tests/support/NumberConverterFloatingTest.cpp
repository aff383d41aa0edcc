// Floating-point text: formatting with fixed special texts and exponent form, strict and lax parsing,
// and independence from the process locale.
#include "support/NumberConversionInvalidDataException.h"
#include "support/NumberConverter.h"

#include "tests/TestCaseNames.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace Korva::Support;

namespace
{

const double INF = std::numeric_limits<double>::infinity();
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

// --- Formatting

struct DoubleCase
{
    double value;
    const char* text;
};

// googletest prints the parameter through this operator, so a failure shows the text and not a
// byte dump.
std::ostream& operator<<(std::ostream& io_stream, const DoubleCase& in_case)
{
    return io_stream << in_case.text;
}

const DoubleCase DOUBLE_CASES[] = {
    {1.5, "1.5"},
    {0.1, "0.1"},
    {0.0, "0"},
    {-0.0, "-0"},
    {-1.5, "-1.5"},
    {100.0, "100"},
    {1.0 / 3.0, "0.333333333333333"},
    {2147483648.0, "2147483648"},
    {1e20, "1e+020"},
    {-1e20, "-1e+020"},
    {123456789012345678.0, "1.23456789012346e+017"},
    {1e-20, "1e-020"},
    {1.5e300, "1.5e+300"},
    {-2.5e-300, "-2.5e-300"},
    {1e100, "1e+100"},
    {1e-16, "1e-016"},
    {1e15, "1e+015"},
    {0.000001, "0.000001"},
    {DBL_MAX, "1.79769313486232e+308"},
    {-DBL_MAX, "-1.79769313486232e+308"},
    {4.9406564584124654e-324, "4.94065645841247e-324"},
    {NAN_VALUE, "NaN"},
    {-NAN_VALUE, "NaN"},
    {INF, "INFINITY"},
    {-INF, "-INFINITY"},
};

struct FloatCase
{
    float value;
    const char* text;
};

std::ostream& operator<<(std::ostream& io_stream, const FloatCase& in_case)
{
    return io_stream << in_case.text;
}

// Floats get up to 7 significant digits, so a third is 0.3333333 and the largest float
// 3.402823e+038; 1e10 would need 11 and takes the exponent form.
const FloatCase FLOAT_CASES[] = {
    {0.1f, "0.1"},
    {1.5f, "1.5"},
    {-0.0f, "-0"},
    {1e10f, "1e+010"},
    {1.0f / 3.0f, "0.3333333"},
    {FLT_MAX, "3.402823e+038"},
    {-FLT_MAX, "-3.402823e+038"},
    {1e-30f, "1e-030"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {std::numeric_limits<float>::infinity(), "INFINITY"},
    {-std::numeric_limits<float>::infinity(), "-INFINITY"},
};

void ExpectDoubleText(const DoubleCase& in_case)
{
    // Each entry point must give the same text: named and templated, narrow and wide, and the
    // caller's array.
    EXPECT_EQ(in_case.text, NumberConverter::ConvertDouble64ToString(in_case.value));
    EXPECT_EQ(in_case.text, NumberConverter::ConvertToString<double>(in_case.value));
    EXPECT_EQ(korva_wstring(in_case.text), NumberConverter::ConvertDouble64ToWString(in_case.value));
    EXPECT_EQ(korva_wstring(in_case.text), NumberConverter::ConvertToWString<double>(in_case.value));
    // 23 bytes just hold the longest text, -1.79769313486232e+308, with 22 characters and the
    // terminator.
    char buffer[23];
    std::memset(buffer, '#', sizeof(buffer));
    // The array form returns the length without the terminator; the # filling makes a missing
    // terminator show up in the comparison below.
    EXPECT_EQ(static_cast<int>(std::strlen(in_case.text)),
              NumberConverter::ConvertDouble64ToCharArray(in_case.value, buffer));
    EXPECT_STREQ(in_case.text, buffer);
}

void ExpectFloatText(const FloatCase& in_case)
{
    EXPECT_EQ(in_case.text, NumberConverter::ConvertDouble32ToString(in_case.value));
    EXPECT_EQ(in_case.text, NumberConverter::ConvertToString<float>(in_case.value));
    EXPECT_EQ(korva_wstring(in_case.text), NumberConverter::ConvertDouble32ToWString(in_case.value));
    EXPECT_EQ(korva_wstring(in_case.text), NumberConverter::ConvertToWString<float>(in_case.value));
    // The longest float text, -3.402823e+038, has 14 characters and a terminator, so byte 15 is
    // spare and must keep its # mark.
    char buffer[16];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(static_cast<int>(std::strlen(in_case.text)),
              NumberConverter::ConvertDouble32ToCharArray(in_case.value, buffer));
    EXPECT_STREQ(in_case.text, buffer);
    EXPECT_EQ('#', buffer[15]) << "wrote past the 15 bytes of a float text";
}

class DoubleFormatTest : public ::testing::TestWithParam<DoubleCase>
{
};

TEST_P(DoubleFormatTest, Text)
{
    ExpectDoubleText(GetParam());
}

// googletest needs unique names of letters, digits and underscores. NaN occurs twice in the table,
// so the index is passed along with the text.
INSTANTIATE_TEST_SUITE_P(Values, DoubleFormatTest, ::testing::ValuesIn(DOUBLE_CASES),
                         [](const ::testing::TestParamInfo<DoubleCase>& in_info)
                         { return ZevoTestNames::CaseName(in_info.index, in_info.param.text); });

class FloatFormatTest : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(FloatFormatTest, Text)
{
    ExpectFloatText(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, FloatFormatTest, ::testing::ValuesIn(FLOAT_CASES),
                         [](const ::testing::TestParamInfo<FloatCase>& in_info)
                         { return ZevoTestNames::CaseName(in_info.index, in_info.param.text); });

TEST(FloatingFormat, SpecialTextConstants)
{
    EXPECT_EQ("NaN", NAN_STR);
    EXPECT_EQ("INFINITY", POS_INF_STR);
    EXPECT_EQ("-INFINITY", NEG_INF_STR);
    EXPECT_EQ(korva_wstring("NaN"), NAN_WSTR);
    EXPECT_EQ(korva_wstring("INFINITY"), POS_INF_WSTR);
    EXPECT_EQ(korva_wstring("-INFINITY"), NEG_INF_WSTR);
    EXPECT_EQ(korva_wstring(""), EMPTY_WSTR);
    EXPECT_EQ(0, EMPTY_WSTR.GetLength());
}

TEST(FloatingFormat, IsNanOnBitPatterns)
{
    auto fromBits64 = [](korva_uint64 in_bits)
    {
        // Copying the bytes keeps the exact pattern; a cast from the integer would convert its
        // numeric value instead.
        double value;
        std::memcpy(&value, &in_bits, sizeof(value));
        return value;
    };
    auto fromBits32 = [](korva_uint32 in_bits)
    {
        float value;
        std::memcpy(&value, &in_bits, sizeof(value));
        return value;
    };
    // A NaN has all exponent bits set and a nonzero fraction, with either sign. With a zero
    // fraction the same exponent means infinity, which must not count as NaN.
    EXPECT_TRUE(NumberConverter::IsNan(fromBits64(0x7FF8000000000000ull)));
    EXPECT_TRUE(NumberConverter::IsNan(fromBits64(0xFFF8000000000000ull)));
    EXPECT_TRUE(NumberConverter::IsNan(fromBits64(0x7FF0000000000001ull))); // signalling
    EXPECT_FALSE(NumberConverter::IsNan(fromBits64(0x7FF0000000000000ull)));
    EXPECT_FALSE(NumberConverter::IsNan(DBL_MAX));
    EXPECT_TRUE(NumberConverter::IsNan(fromBits32(0x7FC00000u)));
    // Sign set and only the lowest fraction bit: still a NaN, while the next pattern without that
    // bit is minus infinity.
    EXPECT_TRUE(NumberConverter::IsNan(fromBits32(0xFF800001u)));
    EXPECT_FALSE(NumberConverter::IsNan(fromBits32(0xFF800000u)));
    EXPECT_FALSE(NumberConverter::IsNan(0.0f));
}

// --- Parsing

// A parse result as comparable text: "nan", "inf", "-inf", "-0", the shortest round-trip digits,
// or the key and parameter of the failure.
template <typename T> std::string ValueText(T in_value)
{
    if (std::isnan(in_value))
    {
        return "nan";
    }
    if (std::isinf(in_value))
    {
        return in_value > 0 ? "inf" : "-inf";
    }
    char buffer[64];
    // to_chars ignores the locale, so the comparison stays valid under the decimal comma tests
    // too. It adds no terminator, so the string is built from the end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), in_value);
    return std::string(buffer, result.ptr);
}

template <typename Parse> std::string Outcome(Parse in_parse)
{
    try
    {
        // A failure becomes text as well, so one table column can hold both numbers and errors, as
        // in StrToNumConvFailed(1.5x). Exceptions of unrelated types aren't caught here and fail
        // the test.
        return ValueText(in_parse());
    }
    catch (const NumberConversionInvalidDataException& e)
    {
        return e.GetMessageKeyOrText().GetAsUTF8() + "(" + e.GetMessageParams().at(0).GetAsUTF8() + ")";
    }
}

struct ParseCase
{
    const char* text;
    // Strict refuses a text that isn't a number up to its end; lax takes the leading number and
    // gives 0 if there is none.
    const char* strict;
    const char* lax;
};

std::ostream& operator<<(std::ostream& io_stream, const ParseCase& in_case)
{
    // The quotes make blanks and the empty text visible.
    return io_stream << '"' << in_case.text << '"';
}

// The words for NaN and infinity come in several cases but must be the whole text: "NaN " fails
// strictly and gives 0 when lax. Leading blanks before a number are accepted, trailing ones only
// when lax. Magnitude is no error even when strict: 1e400 gives infinity and 1e-400 gives 0.
const ParseCase PARSE_CASES[] = {
    {"1.5", "1.5", "1.5"},
    {"-0.25", "-0.25", "-0.25"},
    {"0.1", "0.1", "0.1"},
    {"1e+020", "1e+20", "1e+20"},
    {"-0", "-0", "-0"},
    {"nan", "nan", "nan"},
    {"NAN", "nan", "nan"},
    {"NaN", "nan", "nan"},
    {"Infinity", "inf", "inf"},
    {"-infinity", "-inf", "-inf"},
    {"+INFINITY", "StrToNumConvFailed(+INFINITY)", "0"},
    {"inf", "StrToNumConvFailed(inf)", "0"},
    {"NaN ", "StrToNumConvFailed(NaN )", "0"},
    {"1.5x", "StrToNumConvFailed(1.5x)", "1.5"},
    {"1,5", "StrToNumConvFailed(1,5)", "1"},
    {" 1.5", "1.5", "1.5"},
    {"1.5 ", "StrToNumConvFailed(1.5 )", "1.5"},
    // No number at all fails strictly, as the integer parse does.
    {"", "StrToNumConvFailed()", "0"},
    {"   ", "StrToNumConvFailed(   )", "0"},
    {"abc", "StrToNumConvFailed(abc)", "0"},
    {"1e400", "inf", "inf"},
    {"-1e400", "-inf", "-inf"},
    {"1e-400", "0", "0"},
    {"1.7976931348623157e308", "1.7976931348623157e+308", "1.7976931348623157e+308"},
};

class DoubleParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(DoubleParseTest, EveryForm)
{
    const ParseCase& c = GetParam();
    const std::string text = c.text;
    for (bool strict : {true, false})
    {
        const char* expected = strict ? c.strict : c.lax;
        SCOPED_TRACE(strict ? "strict" : "lax");
        EXPECT_EQ(expected,
                  Outcome([&] { return NumberConverter::ConvertStringToDouble(text.c_str(), strict); }));
        EXPECT_EQ(expected, Outcome(
                                [&]
                                {
                                    return NumberConverter::ConvertStringToDouble(
                                        text.data(), static_cast<unsigned int>(text.size()), strict);
                                }));
        EXPECT_EQ(expected, Outcome([&] { return NumberConverter::ConvertStringToDouble(text, strict); }));
        EXPECT_EQ(
            expected,
            Outcome([&] { return NumberConverter::ConvertWStringToDouble(korva_wstring(text), strict); }));
        EXPECT_EQ(
            expected,
            Outcome([&] { return NumberConverter::ConvertStringToType<double>(text.c_str(), strict); }));
        EXPECT_EQ(
            expected,
            Outcome([&]
                    { return NumberConverter::ConvertWStringToType<double>(korva_wstring(text), strict); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DoubleParseTest, ::testing::ValuesIn(PARSE_CASES));

TEST(FloatingParse, SingleRoundsAndOverflowsSilently)
{
    EXPECT_EQ(0.1f, NumberConverter::ConvertStringToSingle("0.1", true));
    EXPECT_EQ(FLT_MAX, NumberConverter::ConvertStringToSingle("3.4028234663852886e38", true));
    EXPECT_EQ("inf", ValueText(NumberConverter::ConvertStringToSingle("1e39", true)));
    EXPECT_EQ("-inf", ValueText(NumberConverter::ConvertStringToSingle(std::string("-1e39"), true)));
    // Just below halfway to the next power of two still rounds to the largest float.
    EXPECT_EQ(FLT_MAX, NumberConverter::ConvertStringToSingle("3.4028235677973362e38", true));
    // This text lies a hair below the halfway point 3.40282356779733661637e38, but the nearest
    // double is that point itself, and the tie goes to infinity. The text is thus rounded twice,
    // first to double and then to float.
    EXPECT_EQ("inf", ValueText(NumberConverter::ConvertStringToSingle("3.4028235677973366e38", true)));
    EXPECT_EQ("nan", ValueText(NumberConverter::ConvertWStringToSingle(korva_wstring("nan"), true)));
    EXPECT_EQ(1.5f, NumberConverter::ConvertStringToSingle("1.5xyz", 3, true));
    EXPECT_EQ(2.5f, NumberConverter::ConvertStringToType<float>("2.5", true));
    EXPECT_EQ(2.5f, NumberConverter::ConvertStringToType<float>("2.5", 3, true));
    EXPECT_EQ(-2.5f, NumberConverter::ConvertWStringToType<float>(korva_wstring("-2.5"), true));
    EXPECT_THROW(NumberConverter::ConvertStringToSingle("", true), NumberConversionInvalidDataException);
    EXPECT_EQ(0.0f, NumberConverter::ConvertStringToSingle("", false));
}

TEST(FloatingParse, CountedTextEndsAtFirstNul)
{
    // The count includes the NUL and the x, yet parsing stops at the NUL, so even strict mode
    // gives 1.5.
    const char bytes[] = {'1', '.', '5', '\0', 'x'};
    EXPECT_EQ(1.5, NumberConverter::ConvertStringToDouble(bytes, 5, true));
    EXPECT_EQ(1.5, NumberConverter::ConvertStringToDouble(std::string(bytes, 5), true));
    // Three characters cut off the exponent: the result is 1.5 and not 1500.
    EXPECT_EQ(1.5, NumberConverter::ConvertStringToDouble("1.5e3", 3, true));
}

// --- Locale independence

class DecimalCommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a null argument setlocale only reports the current locale. The result is copied,
        // since the next call may overwrite the string it points to.
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (nullptr == std::setlocale(LC_ALL, "de_DE.UTF-8"))
        {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/deps generates it)";
        }
        // Without a comma in effect the tests below would pass without proving anything.
        ASSERT_STREQ(",", std::localeconv()->decimal_point);
    }

    // The locale applies to the whole process, so it's restored for the tests that follow; this
    // runs after a skip too.
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

    std::string m_previous;
};

TEST_F(DecimalCommaLocale, FormattingKeepsThePoint)
{
    // The tables are reused in full, so 1.5 must not turn into 1,5 through the entry points
    // checked there.
    for (const DoubleCase& c : DOUBLE_CASES)
    {
        SCOPED_TRACE(c.text);
        ExpectDoubleText(c);
    }
    for (const FloatCase& c : FLOAT_CASES)
    {
        SCOPED_TRACE(c.text);
        ExpectFloatText(c);
    }
}

TEST_F(DecimalCommaLocale, ParsingKeepsThePoint)
{
    // A parser that followed the locale would read 1.5 only as far as the point and accept 1,5 in
    // full; the table expects the opposite.
    for (const ParseCase& c : PARSE_CASES)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.strict, Outcome([&] { return NumberConverter::ConvertStringToDouble(c.text, true); }));
        EXPECT_EQ(c.lax, Outcome([&] { return NumberConverter::ConvertStringToDouble(c.text, false); }));
    }
    // Integers are covered as well: the locale's digit grouping must not show up in their text.
    EXPECT_EQ(-12345, NumberConverter::ConvertStringToInt32("-12345", true));
    EXPECT_EQ("-12345", NumberConverter::ConvertInt32ToString(-12345));
}

} // namespace
