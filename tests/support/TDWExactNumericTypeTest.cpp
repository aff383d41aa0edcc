// Exact decimal value: parsing, printing, arithmetic with its errors, scale changes and getters.
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include "support/SupportException.h"
#include "support/korva_wstring.h"
#include "support/numarith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Korva::Support;

namespace
{
// Checks the text form, scale and arithmetic of a decimal held as an integer times a power of ten,
// so that 123.45 is 12345 with exponent -2. Results are compared mostly as exact strings, which
// makes a changed scale, such as 2.50 for 2.5, fail even though the number is equal. Operands
// usually enter through Parse, which throws on bad text, while tests of rejected input pass false
// to the constructor and look at IsValid. Expected exceptions go through ExpectSupportError, which
// matches the message key and the parameters. Tables drive parameterized suites or plain loops,
// and the tests share no state.
TDWExactNumericType Parse(const std::string& in_text)
{
    return TDWExactNumericType(in_text, true);
}

// Runs in_action and checks that it throws a SupportException with the key and parameters.
void ExpectSupportError(const std::function<void()>& in_action, const std::string& in_key,
                        const std::vector<std::string>& in_params)
{
    // Returning normally counts as a failure, recorded without stopping the caller. An exception
    // of another type is not caught here and leaves the calling test.
    try
    {
        in_action();
        ADD_FAILURE() << "no exception, expected " << in_key;
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ(in_key, e.GetMessageKeyOrText().GetAsUTF8());
        // The whole list is compared at once, so a missing, extra or reordered parameter fails as
        // well as a wrong one.
        std::vector<std::string> params;
        for (const korva_wstring& param : e.GetMessageParams())
        {
            params.push_back(param.GetAsUTF8());
        }
        EXPECT_EQ(in_params, params) << in_key;
    }
}

struct ParseCase
{
    const char* text;
    // The text as ToString(true) gives it back: a plus sign, surplus leading zeros, a bare point
    // and the minus of a zero are gone, and E notation is written out in digits.
    const char* printed;
    // The written exponent less the number of fraction digits. 1.5e-3 is held as 15 with -3 - 1 =
    // -4, and -12.50 keeps its trailing zero and has -2.
    int exponent;
};

class ExactNumericParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ExactNumericParse, StoresScaleAndPrints)
{
    const ParseCase& c = GetParam();
    const TDWExactNumericType value = Parse(c.text);
    EXPECT_TRUE(value.IsValid());
    EXPECT_EQ(c.exponent, value.exponent) << c.text;
    EXPECT_EQ(c.printed, value.ToString(true)) << c.text;
}

// The exponent is kept as parsed, not normalized: 1E5 stays 1 with exponent 5, and 0e5 prints its
// digit 0 followed by five zeros. The last text has 82 characters and still passes, because zeros
// after the point also count as leading zeros for the length limit.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExactNumericParse,
    ::testing::Values(
        ParseCase{"123.45", "123.45", -2}, ParseCase{"+5", "5", 0}, ParseCase{"-0", "0", 0},
        ParseCase{".5", "0.5", -1}, ParseCase{"5.", "5", 0}, ParseCase{"0.", "0", 0},
        ParseCase{"-00.", "0", 0}, ParseCase{"0.0015", "0.0015", -4}, ParseCase{"0.000", "0.000", -3},
        ParseCase{"00", "0", 0}, ParseCase{"1E5", "100000", 5}, ParseCase{"1.5e-3", "0.0015", -4},
        ParseCase{"0e5", "000000", 5}, ParseCase{"-12.50", "-12.50", -2}, ParseCase{"1e+2", "100", 2},
        ParseCase{"-1.5E1", "-15", 0},
        ParseCase{"999999999999999999999999999999999999999999999999999999999999999999999999",
                  "999999999999999999999999999999999999999999999999999999999999999999999999", 0},
        ParseCase{"0.00000000000000000000000000000000000000000000000000000000000000000000000000000001",
                  "0.00000000000000000000000000000000000000000000000000000000000000000000000000000001",
                  -80}));

class ExactNumericReject : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ExactNumericReject, ThrowsOrMarksInvalid)
{
    const std::string& text = GetParam();
    // The error carries the text exactly as passed in, including a blank before or after the
    // number.
    ExpectSupportError([&]() { TDWExactNumericType value(text, true); }, "TDWNumericStringError", {text});
    TDWExactNumericType value(text.c_str(), false);
    EXPECT_FALSE(value.IsValid()) << text;
    // A rejected text leaves a well-formed register that later operations can still take.
    EXPECT_GE(value.wordCount, 2);
    TDWExactNumericType other(text.c_str(), false);
    // The first register receives the product. Both inputs are invalid here, and the
    // multiplication has to accept them and pass the invalid state on.
    NumMultiplyRegisters(&value, &other);
    EXPECT_FALSE(value.IsValid()) << text;
}

// Syntax errors are mixed with limits. 74 nines are within the length limit but exceed the largest
// storable integer, while 1 with 74 zeros has 75 characters. The zeros in front of the 75 ones are
// not counted, yet the ones alone are too many. 0.0e5 and 0.e5 are refused although 0e5 is
// accepted.
INSTANTIATE_TEST_SUITE_P(Texts, ExactNumericReject,
                         ::testing::Values("", "-", "+", ".", "-.", " 5", "5 ", "1,5", "1.2.3", "abc",
                                           "0.0e5", "0.e5", "1E", "1e5x", "1e99999", "--5", "1e-32768",
                                           std::string(74, '9'), "1" + std::string(74, '0'),
                                           "00" + std::string(75, '1')));

// The point counts towards the length: 72 ones, the point and the 5 make 74 characters. They form
// a 73-digit integer starting with 11, which still lies below the largest storable one, a 73-digit
// number starting with 17.
TEST(ExactNumeric, TextLengthCountsFromTheFirstSignificantDigit)
{
    // 74 characters after the leading zeros are allowed, 75 are not.
    EXPECT_TRUE(Parse("000" + std::string(72, '1') + ".5").IsValid());
    EXPECT_FALSE(TDWExactNumericType("000" + std::string(73, '1') + ".5", false).IsValid());
    // Text forms agree.
    EXPECT_EQ("12.5", TDWExactNumericType("12.5xyz", 4, true).ToString());
    EXPECT_EQ("-7.25", TDWExactNumericType(korva_wstring("-7.25"), true).ToString());
    TDWExactNumericType value;
    value.Set(std::string("3.0"), true);
    EXPECT_EQ("3.0", value.ToString());
}

// The exponent and the fraction digits are summed in 32 bits: no 16-bit wrap.
TEST(ExactNumeric, ExponentSumDoesNotWrap)
{
    // 32766 zeros and the final 1 are 32767 fraction digits, giving the lowest exponent that
    // parsing accepts. One more zero would give -32768, which fits 16 bits but is refused.
    // 1.5e-32767 arrives at the same refused sum, -32767 - 1.
    const std::string manyZeros = "0." + std::string(32766, '0') + "1";
    const TDWExactNumericType small = Parse(manyZeros);
    EXPECT_EQ(-32767, small.exponent);
    EXPECT_FALSE(TDWExactNumericType("0." + std::string(32767, '0') + "1", false).IsValid());
    EXPECT_FALSE(TDWExactNumericType("1.5e-32767", false).IsValid());
    const TDWExactNumericType large = Parse("1e32767");
    EXPECT_EQ(32767, large.exponent);
}

// The flag of ToString decides whether a zero is written before the point. Without it 0.5 becomes
// .5 and -0.05 becomes -.05, but the decimals of a zero stay in both forms, as 0.00 or .00.
TEST(ExactNumeric, Printing)
{
    EXPECT_EQ("1.50", Parse("1.50").ToString(true));
    EXPECT_EQ("0.5", Parse("0.5").ToString(true));
    EXPECT_EQ(".5", Parse("0.5").ToString(false));
    EXPECT_EQ("-0.05", Parse("-0.05").ToString(true));
    EXPECT_EQ("-.05", Parse("-0.05").ToString(false));
    EXPECT_EQ("0.00", Parse("0.00").ToString(true));
    EXPECT_EQ(".00", Parse("0.00").ToString(false));
    EXPECT_EQ("0", Parse("0").ToString(true));
    EXPECT_EQ("12000", Parse("12e3").ToString(true));
    // Values whose digits fit 64 bits and values beyond, printed alike.
    for (const char* text : {"9223372036854775807", "-9223372036854775808", "922337203685477580.7",
                             "-0.9223372036854775808", "0.0000000000000000000001", "18446744073709551615",
                             "-18446744073709551616.5", "123456789012345678901234567890.123", "-1", "-1.00"})
    {
        EXPECT_EQ(text, Parse(text).ToString(true));
    }
    EXPECT_EQ("-.9223372036854775808", Parse("-0.9223372036854775808").ToString(false));

    // ToCharArray with true treats zero differently from ToString(true): 0.00 comes back as a
    // plain 0. The caller owns the array and releases it with delete[], and the length leaves out
    // the terminator.
    unsigned int length = 0;
    char* text = Parse("0.00").ToCharArray(length, true);
    EXPECT_STREQ("0", text);
    EXPECT_EQ(1u, length);
    delete[] text;
    text = Parse("-123.456").ToCharArray(length, false);
    EXPECT_STREQ("-123.456", text);
    EXPECT_EQ(8u, length);
    delete[] text;
}

// Several values sit at or next to powers of two where a further 16-bit word or a wider integer is
// needed, such as 32768, 65536, 4294967296 and 18446744073709551616.
TEST(ExactNumeric, TextRoundTrip)
{
    for (const char* text : {"0", "1", "-1", "0.1", "-0.001", "123456789.123456789", "32768", "-65536",
                             "4294967296", "18446744073709551616", "-9223372036854775809",
                             "123456789012345678901234567890123456789012345678901234567890123456789012",
                             "0.000000000000000000000000000000000000001", "100.00"})
    {
        EXPECT_EQ(text, Parse(text).ToString(true));
        EXPECT_EQ(text, Parse(Parse(text).ToString(true)).ToString(true));
    }
}

// Random texts of up to 72 significant digits print back exactly as parsed.
TEST(ExactNumeric, RandomTextRoundTrip)
{
    // The fixed seed makes each run produce the same texts, so a failure can be repeated.
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i)
    {
        // The remainders allow at most 39 integer and 32 fraction digits. These 71 digits are
        // below the register's limit whatever they are, so Parse must not throw.
        const int integerDigits = static_cast<int>(random() % 40);
        const int fractionDigits = static_cast<int>(random() % 33);
        std::string integerPart;
        for (int d = 0; d < integerDigits; ++d)
        {
            // The first digit is drawn from 1 to 9, since a leading zero would be dropped in
            // printing and the comparison with the source text would fail.
            integerPart += static_cast<char>('0' + ((0 == d) ? 1 + random() % 9 : random() % 10));
        }
        if (integerPart.empty())
        {
            // An empty integer part becomes 0 to match ToString(true), which writes a zero before
            // the point.
            integerPart = "0";
        }
        std::string text = integerPart;
        if (fractionDigits > 0)
        {
            text += ".";
            for (int d = 0; d < fractionDigits; ++d)
            {
                text += static_cast<char>('0' + random() % 10);
            }
        }
        // A minus is added only when some digit is not zero. A zero loses its sign in parsing, so
        // -0.00 would print as 0.00.
        if ((0 != (random() & 1)) && (std::string::npos != text.find_first_of("123456789")))
        {
            text = "-" + text;
        }
        const TDWExactNumericType value = Parse(text);
        ASSERT_EQ(text, value.ToString(true));
        // The exponent follows the digits written, not those needed: 1.500 must give -3 rather
        // than -1.
        ASSERT_EQ(-fractionDigits, value.exponent) << text;
        // The form without the zero before the point must also be readable and give the same
        // number.
        ASSERT_TRUE(Parse(value.ToString(false)) == value) << text;
    }
}

TEST(ExactNumeric, FromNativeIntegers)
{
    EXPECT_EQ("255", TDWExactNumericType(static_cast<unsigned char>(255)).ToString());
    // This expects plain char to be signed. Were it unsigned, the cast would give 128 and the text
    // would lack the minus.
    EXPECT_EQ("-128", TDWExactNumericType(static_cast<char>(-128)).ToString());
    EXPECT_EQ("65535", TDWExactNumericType(static_cast<unsigned short>(65535)).ToString());
    EXPECT_EQ("-32768", TDWExactNumericType(static_cast<short>(-32768)).ToString());
    EXPECT_EQ("-2147483648", TDWExactNumericType(std::numeric_limits<int>::min()).ToString());
    EXPECT_EQ("4294967295", TDWExactNumericType(4294967295u).ToString());
    EXPECT_EQ("-9223372036854775808", TDWExactNumericType(std::numeric_limits<long long>::min()).ToString());
    EXPECT_EQ("18446744073709551615",
              TDWExactNumericType(std::numeric_limits<unsigned long long>::max()).ToString());
    // The count is the 16-bit words of the number plus one word for the sign. -32768 takes 1 + 1,
    // 65536 needs two words for its 17 bits and so 2 + 1, and the largest 64-bit value takes 4 +
    // 1.
    EXPECT_EQ(2, TDWExactNumericType(static_cast<short>(-32768)).wordCount);
    EXPECT_EQ(3, TDWExactNumericType(65536).wordCount);
    EXPECT_EQ(5, TDWExactNumericType(std::numeric_limits<unsigned long long>::max()).wordCount);
    EXPECT_EQ(2, TDWExactNumericType(-1LL).wordCount);
    TDWExactNumericType value;
    value = -5;
    EXPECT_EQ("-5", value.ToString());
    value = 7ULL;
    EXPECT_EQ("7", value.ToString());
}

TEST(ExactNumeric, FromDouble)
{
    struct Case
    {
        double value;
        const char* text;
        int exponent;
    };
    // Values that binary can hold exactly may come with padding zeros, whose number differs by
    // value: 0.5 gets exponent -5, 1.0 gets -4 and 2.0 gets -3. 123456789012345678.0 is reduced to
    // the 17 digits 12345678901234568 with exponent 1, so its last printed digit is a filled-in
    // zero.
    const Case cases[] = {
        // Inexact doubles read as the shortest decimal that reads back as them.
        {0.1, "0.1", -1},
        {0.3, "0.3", -1},
        {61.72, "61.72", -2},
        {0.1 + 0.2, "0.30000000000000004", -17},
        {1e-5, "0.00001", -5},
        {-123.456, "-123.456", -3},
        {1.0, "1.0000", -4},
        {2.0, "2.000", -3},
        {0.5, "0.50000", -5},
        {100.0, "100", 0},
        {123456789012345678.0, "123456789012345680", 1},
        {1e20, "100000000000000000000", 20},
        {-2.5, "-2.500", -3},
        {-0.0, "0", 0},
    };
    for (const Case& c : cases)
    {
        const TDWExactNumericType value(c.value);
        EXPECT_EQ(c.text, value.ToString()) << c.value;
        EXPECT_EQ(c.exponent, value.exponent) << c.value;
    }
    // A float has its own conversion and is not simply widened to double: 0.1f gives seven
    // decimals, without the digits that the double nearest to it would show.
    TDWExactNumericType fromFloat(0.1f);
    EXPECT_EQ("0.1000000", fromFloat.ToString());
    fromFloat = 16777216.0f;
    EXPECT_EQ("16777216", fromFloat.ToString()) << "an integral float of 8 digits stays exact";

    ExpectSupportError([]() { TDWExactNumericType value(std::nan("")); }, "TDWNumericValueError", {"NaN"});
    // Assignment refuses a non-finite number just as construction does, with the parameter naming
    // which kind it was.
    ExpectSupportError(
        []()
        {
            TDWExactNumericType value;
            value = std::numeric_limits<double>::infinity();
        },
        "TDWNumericValueError", {"INFINITY"});
    ExpectSupportError([]() { TDWExactNumericType value(-std::numeric_limits<float>::infinity()); },
                       "TDWNumericValueError", {"-INFINITY"});
}

struct ArithmeticCase
{
    const char* left;
    char op;
    const char* right;
    const char* result;
};

class ExactNumericArithmetic : public ::testing::TestWithParam<ArithmeticCase>
{
};

TEST_P(ExactNumericArithmetic, BinaryAndAssigningFormsAgree)
{
    const ArithmeticCase& c = GetParam();
    const TDWExactNumericType left = Parse(c.left);
    const TDWExactNumericType right = Parse(c.right);
    TDWExactNumericType binary;
    // The assigning form works on a copy, so left stays available for the other form and for the
    // final check that it is unchanged.
    TDWExactNumericType assigning(left);
    switch (c.op)
    {
    case '+':
        binary = left + right;
        assigning += right;
        break;
    case '-':
        binary = left - right;
        assigning -= right;
        break;
    case '*':
        binary = left * right;
        assigning *= right;
        break;
    case '/':
        binary = left / right;
        assigning /= right;
        break;
    case '%':
        binary = left % right;
        assigning %= right;
        break;
    }
    EXPECT_EQ(c.result, binary.ToString()) << c.left << c.op << c.right;
    EXPECT_EQ(c.result, assigning.ToString()) << c.left << c.op << c.right;
    EXPECT_EQ(c.left, left.ToString()) << "the left operand is unchanged";
}

// A quotient gets 18 decimals, or the dividend's scale where that is finer, as in the case with 20
// decimals. Further digits are cut off, not rounded: 2 / 3 ends in 6. A remainder takes the sign
// of the dividend. 7 % 2.50 is 2.00 at the finer scale, but 1 % 2.50 returns the smaller dividend
// as it was, 1.
INSTANTIATE_TEST_SUITE_P(
    Operators, ExactNumericArithmetic,
    ::testing::Values(ArithmeticCase{"1.5", '+', "2.25", "3.75"}, ArithmeticCase{"1.5", '-', "2.25", "-0.75"},
                      ArithmeticCase{"1.5", '*', "2.25", "3.375"},
                      ArithmeticCase{"1", '/', "3", "0.333333333333333333"},
                      ArithmeticCase{"2", '/', "3", "0.666666666666666666"},
                      ArithmeticCase{"10", '/', "4", "2.500000000000000000"},
                      ArithmeticCase{"-7", '/', "2", "-3.500000000000000000"},
                      ArithmeticCase{"1.00000000000000000000", '/', "3", "0.33333333333333333333"},
                      ArithmeticCase{"7", '%', "3", "1"}, ArithmeticCase{"-7", '%', "3", "-1"},
                      ArithmeticCase{"7", '%', "-3", "1"}, ArithmeticCase{"-7", '%', "-3", "-1"},
                      ArithmeticCase{"7.5", '%', "2", "1.5"}, ArithmeticCase{"7", '%', "2.50", "2.00"},
                      ArithmeticCase{"1", '%', "2.50", "1"}, ArithmeticCase{"6", '%', "3", "0"},
                      ArithmeticCase{"123456789012345678901234567890", '%', "97", "52"}));

TEST(ExactNumeric, IntegerOperandForms)
{
    const TDWExactNumericType value = Parse("1.5");
    EXPECT_EQ("4.5", (value + 3).ToString());
    EXPECT_EQ("4.5", (value * 3).ToString());
    // n * x takes the integer as the left operand: a zero product keeps x's scale.
    EXPECT_EQ("0.0", (value * 0).ToString());
    // Here the decimal is the left operand and the integer 0 the right one, so the zero result has
    // no decimals. Swapping operands inside an operator therefore changes the printed text, though
    // not the number.
    TDWExactNumericType product(value);
    product *= 0;
    EXPECT_EQ("0", product.ToString());
    TDWExactNumericType sum(value);
    sum += 2;
    EXPECT_EQ("3.5", sum.ToString());
    // An integer divisor follows the same scale rule as a decimal one: 1.5 has one decimal, so the
    // quotient is given 18.
    EXPECT_EQ("0.500000000000000000", (value / 3ULL).ToString());
}

TEST(ExactNumeric, ArithmeticErrors)
{
    ExpectSupportError([]() { Parse("1") / Parse("0"); }, "TDWNumericArithmeticError", {"/"});
    // The largest integer a register can hold. The range reaches one further on the negative side:
    // -max - 1 is valid and is used below, while -max - 2 is an error.
    const std::string max = "1766847064778384329583297500742918515827483896875618958121606201292619775";
    ExpectSupportError([&]() { Parse(max) + Parse("1"); }, "TDWNumericArithmeticError", {"+"});
    ExpectSupportError([&]() { Parse("-" + max) - Parse("2"); }, "TDWNumericArithmeticError", {"-"});
    // The product would need exponent -10000. Parsing accepts exponents down to -32767, so
    // multiplication has a narrower range than parsing.
    ExpectSupportError([&]() { Parse("1e-5000") * Parse("1e-5000"); }, "TDWNumericArithmeticError", {"*"});

    // The object holds the invalid register after a failed assigning operator.
    TDWExactNumericType value = Parse("1");
    EXPECT_THROW(value /= Parse("0"), SupportException);
    EXPECT_FALSE(value.IsValid());

    // The lowest value has no positive counterpart, as in two's complement, so Negate has nothing
    // valid to return and throws.
    TDWExactNumericType minimum = Parse("-" + max) - Parse("1");
    ExpectSupportError([&]() { minimum.Negate(); }, "TDWNumericArithmeticError", {"Negate"});

    // Unary minus acts on its operand. On overflow it throws nothing and leaves the named object
    // itself invalid, so the caller has to ask IsValid, unlike with Negate.
    TDWExactNumericType unchecked = Parse("-" + max) - Parse("1");
    -unchecked;
    EXPECT_FALSE(unchecked.IsValid());

    TDWExactNumericType negated = Parse("2.5");
    negated.Negate();
    EXPECT_EQ("-2.5", negated.ToString());
    EXPECT_EQ("2.5", (-negated).ToString());
}

// An invalid value stays invalid: copying it, computing with it and reading it all fail.
TEST(ExactNumeric, InvalidValuesStayInvalid)
{
    const TDWExactNumericType invalid("letters", false);
    ASSERT_FALSE(invalid.IsValid());
    // Copy construction throws on an invalid source, but the assignment below takes over the
    // invalid state silently. Passing such a value by copy can therefore throw where assigning it
    // does not.
    ExpectSupportError([&]() { TDWExactNumericType copy(invalid); }, "TDWNumericValueError", {"invalid"});
    EXPECT_THROW(invalid.GetPrecision(), SupportException);
    EXPECT_THROW(invalid.HasFraction(), SupportException);

    TDWExactNumericType assigned;
    assigned = invalid;
    EXPECT_FALSE(assigned.IsValid());

    TDWExactNumericType dividend;
    dividend = invalid;
    // Here the left operand is the invalid one, and a valid divisor does not repair it. Further
    // down the invalid operand is on the right, with the same kind of error.
    ExpectSupportError([&]() { dividend /= Parse("3"); }, "TDWNumericArithmeticError", {"/"});
    EXPECT_FALSE(dividend.IsValid());

    TDWExactNumericType valid = Parse("3");
    ExpectSupportError([&]() { valid += invalid; }, "TDWNumericArithmeticError", {"+"});

    // The getters with a flag report an invalid value as out of range and do not throw. The same
    // getters without the flag throw, as the last two checks show.
    bool outOfRange = false;
    invalid.GetInt32(outOfRange);
    EXPECT_TRUE(outOfRange);
    invalid.GetUInt64(outOfRange);
    EXPECT_TRUE(outOfRange);
    invalid.GetDouble(outOfRange);
    EXPECT_TRUE(outOfRange);
    invalid.GetSingle(outOfRange);
    EXPECT_TRUE(outOfRange);
    EXPECT_THROW(invalid.GetDouble(), SupportException);
    EXPECT_THROW(invalid.GetInt8(), SupportException);
}

TEST(ExactNumeric, Comparison)
{
    const TDWExactNumericType a = Parse("1.5");
    const TDWExactNumericType b = Parse("1.50");
    // The stored pairs differ, 15 with exponent -1 and 150 with -2, so equality goes by the number
    // and not by the fields. Comparing bytes would give the wrong answer.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    const TDWExactNumericType two = Parse("2");
    EXPECT_TRUE(two > Parse("1.99"));
    EXPECT_TRUE(Parse("1.99") < two);
    EXPECT_TRUE(two > b);
    EXPECT_EQ(0, two.exponent) << "comparison leaves its operands' scales alone";
    EXPECT_EQ("1.50", b.ToString());
    EXPECT_TRUE(two == 2);
    EXPECT_TRUE(two < 3);
    EXPECT_TRUE(two <= 2);
    EXPECT_TRUE(two > -3);
    EXPECT_TRUE(two >= 2);
    EXPECT_TRUE(Parse("-0.5") < 0);
}

TEST(ExactNumeric, RoundTruncateAndSetScale)
{
    struct Case
    {
        const char* value;
        char operation; // R round, T truncate, S set scale
        int scale;
        const char* result;
        int exponent;
    };
    // Round moves halves away from zero and leaves a coarser scale alone: 1.5 at scale 2 stays
    // 1.5. Truncate pads a value with a fraction, 2.5 to 2.500, but not the integer 7. SetScale
    // sets the scale exactly and cuts rather than rounds, so -2.99 becomes -2.9. A negative scale
    // clears integer digits: 1234 at -2 is held as 12 with exponent 2.
    const Case cases[] = {
        {"2.5", 'R', 0, "3", 0},        {"-2.5", 'R', 0, "-3", 0},    {"2.4", 'R', 0, "2", 0},
        {"1.5", 'R', 2, "1.5", -1},     {"2.45", 'R', 1, "2.5", -1},  {"2.99", 'T', 1, "2.9", -1},
        {"2.5", 'T', 3, "2.500", -3},   {"7", 'T', 2, "7", 0},        {"1234", 'T', -2, "1200", 2},
        {"1234.5", 'T', -2, "1200", 2}, {"1E5", 'T', 0, "100000", 0}, {"-2.99", 'S', 1, "-2.9", -1},
        {"2.5", 'S', 3, "2.500", -3},   {"7", 'S', 2, "7.00", -2},    {"123456.789", 'S', -2, "123400", 2},
        {"-0.05", 'S', 1, "0.0", -1},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType value = Parse(c.value);
        switch (c.operation)
        {
        case 'R':
            value.Round(static_cast<korva_int16>(c.scale));
            break;
        case 'T':
            value.Truncate(static_cast<korva_int16>(c.scale));
            break;
        case 'S':
            value.SetScale(static_cast<korva_int16>(c.scale));
            break;
        }
        EXPECT_EQ(c.result, value.ToString()) << c.value << " " << c.operation << c.scale;
        EXPECT_EQ(c.exponent, value.exponent) << c.value << " " << c.operation << c.scale;
    }

    // A rescale that does not fit leaves the value invalid without throwing.
    TDWExactNumericType wide = Parse(std::string(70, '9'));
    wide.SetScale(10);
    EXPECT_FALSE(wide.IsValid());
    // The fraction .9 matters: Truncate pads only a value that has decimals, and that padding to
    // ten decimals is what overflows here.
    TDWExactNumericType truncated = Parse(std::string(70, '9') + ".9");
    truncated.Truncate(10);
    EXPECT_FALSE(truncated.IsValid());
}

TEST(ExactNumeric, PrecisionFractionAndAdjust)
{
    struct Case
    {
        const char* value;
        // The larger of the significant digits and the decimals: 0.05 has one significant digit
        // but two decimals and gives 2. A plain 0 gives 0, and 0.00 gives 2.
        int precision;
        // True only if a decimal differs from zero, so 2.00 has none although its scale is 2.
        bool fraction;
    };
    const Case cases[] = {
        {"123.45", 5, true}, {"0.05", 2, true}, {"0", 0, false},    {"0.00", 2, false},
        {"-7", 1, false},    {"2.50", 3, true}, {"2.00", 3, false}, {"-0.001", 3, true},
    };
    for (const Case& c : cases)
    {
        const TDWExactNumericType value = Parse(c.value);
        EXPECT_EQ(c.precision, value.GetPrecision()) << c.value;
        EXPECT_EQ(c.fraction, value.HasFraction()) << c.value;
    }
    EXPECT_FALSE(Parse("12e3").HasFraction());

    TDWExactNumericType value = Parse("-12345.678");
    // The precision wins over the scale. -12345.67 has 7 digits against the 5 allowed, so both
    // decimals go and the exponent ends at 0 instead of -2.
    value.Adjust(5, 2);
    EXPECT_EQ("-12345", value.ToString()) << "SetScale(2) gives 7 digits, then the last two are dropped";
    EXPECT_EQ(0, value.exponent);
    value = Parse("1.23456");
    // The precision of 10 is not reached here, so only the scale acts, and it cuts the 5 and 6
    // without rounding.
    value.Adjust(10, 3);
    EXPECT_EQ("1.234", value.ToString());
}

TEST(ExactNumeric, Getters)
{
    bool outOfRange = false;
    // The fraction is dropped before the range check, so 2147483647.9 still fits. The getter also
    // writes false on success, which the -128.7 check below shows after a failure has set the
    // flag.
    EXPECT_EQ(2147483647, Parse("2147483647.9").GetInt32(outOfRange));
    EXPECT_FALSE(outOfRange);
    Parse("2147483648").GetInt32(outOfRange);
    EXPECT_TRUE(outOfRange);
    EXPECT_EQ(-128, Parse("-128.7").GetInt8(outOfRange));
    EXPECT_FALSE(outOfRange);
    Parse("128").GetInt8(outOfRange);
    EXPECT_TRUE(outOfRange);
    EXPECT_EQ(-32768, Parse("-32768").GetInt16());
    EXPECT_EQ(255, Parse("255.99").GetUInt8());
    Parse("256").GetUInt8(outOfRange);
    EXPECT_TRUE(outOfRange);
    EXPECT_EQ(65535, Parse("65535").GetUInt16());
    // The 64-bit unsigned getter cuts -0.5 to 0 and accepts it, whereas the narrower unsigned
    // getters report the same value as out of range.
    EXPECT_EQ(0u, Parse("-0.5").GetUInt64(outOfRange));
    EXPECT_FALSE(outOfRange);
    Parse("-0.5").GetUInt32(outOfRange);
    EXPECT_TRUE(outOfRange);
    Parse("-0.5").GetUInt16(outOfRange);
    EXPECT_TRUE(outOfRange);
    Parse("-0.5").GetUInt8(outOfRange);
    EXPECT_TRUE(outOfRange);
    EXPECT_EQ(std::numeric_limits<korva_int64>::min(), Parse("-9223372036854775808").GetInt64());
    EXPECT_EQ(std::numeric_limits<korva_uint64>::max(), Parse("18446744073709551615").GetUInt64());
    EXPECT_EQ(4294967295u, Parse("4294967295").GetUInt32());
    EXPECT_EQ(1.5, Parse("1.5").GetDouble());
    EXPECT_EQ(-0.25f, Parse("-0.25").GetSingle());
    // 1e309 lies above the largest double, about 1.8e308. For float the limit is about 3.4e38, so
    // 1e39 fails and 1e38 passes.
    Parse("1e309").GetDouble(outOfRange);
    EXPECT_TRUE(outOfRange);
    Parse("1e39").GetSingle(outOfRange);
    EXPECT_TRUE(outOfRange);
    Parse("1e38").GetSingle(outOfRange);
    EXPECT_FALSE(outOfRange);

    // The parameters are the value as printed and the name of the target type. The value is
    // written out in full, so 1e400 appears as a 1 with 400 zeros.
    ExpectSupportError([]() { Parse("40000").GetInt16(); }, "TDWNumericOutOfRangeError", {"40000", "int16"});
    ExpectSupportError([]() { Parse("-0.5").GetUInt32(); }, "TDWNumericOutOfRangeError", {"-0.5", "uint32"});
    ExpectSupportError([]() { Parse("1e400").GetDouble(); }, "TDWNumericOutOfRangeError",
                       {"1" + std::string(400, '0'), "double"});
    ExpectSupportError([]() { Parse("1e20").GetUInt64(); }, "TDWNumericOutOfRangeError",
                       {"100000000000000000000", "uint64"});
}

TEST(ExactNumeric, BinaryFormIsTheRegister)
{
    // Code that copies the object as raw bytes depends on this size, so an added member or a
    // virtual function would break the layout.
    static_assert(sizeof(TDWExactNumericType) == 38);
    const TDWExactNumericType value = Parse("-1.5");
    unsigned char bytes[38];
    std::memcpy(bytes, &value, sizeof(bytes));
    // In little-endian order, bytes 2 and 3 hold exponent -1, the next two hold word count 2, and
    // then -15 follows as the words 0xFFF1 and 0xFFFF in two's complement. Only these ten bytes
    // are compared, so the words beyond the count are left open.
    const unsigned char expected[] = {0x00, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0xF1, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(0, std::memcmp(expected, bytes, sizeof(expected)));
}
} // namespace
