// Exact-decimal register arithmetic: normal form, overflow to the invalid register, scaling,
// rounding, division and the conversions in and out.
#include "support/numarith.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using Korva::Support::TDWExactNumericType;

namespace
{
// "-12.50" -> digits 1250, exponent -2, negated; "5e3" -> 5 with exponent 3.
TDWExactNumericType Make(const std::string& in_text)
{
    // The order of the steps matters. The exponent part is cut off first, so its characters are
    // not counted as decimals, and the sign goes before the digits are handed over. "-12.50"
    // becomes "12.50"; its point at index 2 of 5 characters lowers the exponent by 5 - 2 - 1 = 2,
    // and erasing it leaves 1250. Both forms combine: "1.5e3" gives 15 with exponent 3 - 1 = 2.
    std::string text = in_text;
    int exponent = 0;
    const size_t e = text.find('e');
    if (std::string::npos != e)
    {
        exponent = std::stoi(text.substr(e + 1));
        text = text.substr(0, e);
    }
    bool negative = false;
    if (!text.empty() && ('-' == text[0]))
    {
        negative = true;
        text = text.substr(1);
    }
    const size_t point = text.find('.');
    if (std::string::npos != point)
    {
        exponent -= static_cast<int>(text.size() - point - 1);
        text.erase(point, 1);
    }
    TDWExactNumericType reg;
    NumConvertDigitStringToRegister(&reg, static_cast<korva_uint16>(text.size()),
                                    static_cast<korva_int16>(exponent), text.data());
    // The digit string carries no sign, so a negative value is built as a positive one and then
    // negated.
    if (negative)
    {
        NumNegateRegister(&reg);
    }
    return reg;
}

// The value as "[-]digits e exponent", or "invalid" for a set flag.
std::string Show(const TDWExactNumericType& in_reg)
{
    // Tested first because a flagged register may still hold ordinary looking words.
    if (0 != in_reg.invalid)
    {
        return "invalid";
    }
    char buffer[100];
    korva_uint16 zeros = 0;
    // The conversion applies the exponent to the digits it writes: 12e3 would come out as 12000.
    // Clearing the exponent on a copy yields the bare coefficient and leaves the caller's register
    // alone.
    TDWExactNumericType integer = in_reg;
    integer.exponent = 0;
    NumConvertRegisterToDigitString(&integer, 90, buffer, &zeros);
    // Ninety places are enough for any coefficient, as 2^240 has 73 digits. The leading zero count
    // stops one short for a zero value, so zero still shows as "0".
    std::string text(buffer + zeros, buffer + 90);
    // The digits come without a sign, so it is taken from the comparison, where 1 means below
    // zero.
    if (1 == NumCompareRegisterToZero(&in_reg))
    {
        text = "-" + text;
    }
    return text + "e" + std::to_string(in_reg.exponent);
}

// Copies only the words in use, so whatever lies beyond wordCount cannot affect a comparison.
std::vector<korva_uint16> Words(const TDWExactNumericType& in_reg)
{
    return std::vector<korva_uint16>(in_reg.words, in_reg.words + in_reg.wordCount);
}

// Overflow must leave this one exact state: flag set, exponent 0 and a two-word zero. Setting the
// flag by hand on a valid register does not meet it, since the old words and exponent remain.
bool IsInvalidRegister(const TDWExactNumericType& in_reg)
{
    return (1 == in_reg.invalid) && (0 == in_reg.exponent) && (2 == in_reg.wordCount) &&
           (0 == in_reg.words[0]) && (0 == in_reg.words[1]);
}

// Fifteen 16-bit value words hold 240 bits, and a sixteenth word holds the sign, so this is the
// largest coefficient a register can keep.
const std::string MAX_VALUE =
    "1766847064778384329583297500742918515827483896875618958121606201292619775"; // 2^240 - 1
} // namespace

// Words run from the least significant up, in two's complement, and the last one is pure sign:
// 0x0000 or 0xFFFF. Normal form uses the fewest words that still end in a sign word, with a
// minimum of two. So 32768 needs a 0x0000 after 0x8000, and 65536 takes three words where -65536
// takes two.
TEST(NumArith, WordLayoutAndNormalForm)
{
    TDWExactNumericType reg;
    NumConvertSBIT32ToRegister(&reg, 0, 32768);
    EXPECT_EQ((std::vector<korva_uint16>{0x8000, 0x0000}), Words(reg));
    NumConvertSBIT32ToRegister(&reg, 0, -32768);
    EXPECT_EQ((std::vector<korva_uint16>{0x8000, 0xFFFF}), Words(reg));
    NumConvertSBIT32ToRegister(&reg, 0, 65536);
    EXPECT_EQ((std::vector<korva_uint16>{0x0000, 0x0001, 0x0000}), Words(reg));
    NumConvertSBIT32ToRegister(&reg, 0, -65536);
    EXPECT_EQ((std::vector<korva_uint16>{0x0000, 0xFFFF}), Words(reg));
    // The value fills both 16-bit halves with the top bit set, so a third word is needed to keep
    // it positive.
    NumConvertBIT32ToRegister(&reg, 0, 4000000000u);
    EXPECT_EQ(3, reg.wordCount);

    // -65537 + 1 shrinks to two words.
    TDWExactNumericType a = Make("-65537");
    TDWExactNumericType one = Make("1");
    NumAddRegisters(&a, &one);
    // In words, -65537 is 0xFFFF 0xFFFE 0xFFFF. Adding 1 carries to 0x0000 0xFFFF 0xFFFF, whose
    // last word is now redundant and must be dropped.
    EXPECT_EQ((std::vector<korva_uint16>{0x0000, 0xFFFF}), Words(a));

    // 5 - 65536 is 0x0005 0xFFFF and compares greater than -65536.
    TDWExactNumericType b = Make("5");
    TDWExactNumericType big = Make("65536");
    NumSubtractRegisters(&b, &big);
    EXPECT_EQ((std::vector<korva_uint16>{0x0005, 0xFFFF}), Words(b));
    TDWExactNumericType minus = Make("-65536");
    // Comparison results are 1 for less, 2 for equal and 3 for greater. Here -65531 is above
    // -65536 although both have 0xFFFF as their last word.
    EXPECT_EQ(3, NumCompareRegisters(&b, &minus));

    // 0 x 65536 is zero in two words.
    TDWExactNumericType zero = Make("0");
    NumMultiplyRegisters(&zero, &big);
    EXPECT_EQ((std::vector<korva_uint16>{0, 0}), Words(zero));
}

TEST(NumArith, OverflowGivesTheInvalidRegister)
{
    TDWExactNumericType max = Make(MAX_VALUE);
    ASSERT_EQ(0, max.invalid);
    EXPECT_EQ(16, max.wordCount);
    EXPECT_EQ(MAX_VALUE + "e0", Show(max));

    TDWExactNumericType sum = max;
    TDWExactNumericType one = Make("1");
    NumAddRegisters(&sum, &one);
    // 2^240 would need a bit that belongs to the sign word, so the whole register is replaced
    // instead of wrapping to a negative value.
    EXPECT_TRUE(IsInvalidRegister(sum));

    // -(2^240 - 1) - 1 = -2^240 fits; negating it does not.
    TDWExactNumericType minimum = Make("-" + MAX_VALUE);
    NumSubtractRegisters(&minimum, &one);
    ASSERT_EQ(0, minimum.invalid);
    EXPECT_EQ(16, minimum.wordCount);
    NumNegateRegister(&minimum);
    EXPECT_TRUE(IsInvalidRegister(minimum));

    // 73 nines do not fit; 10^72 does.
    TDWExactNumericType nines = Make(std::string(73, '9'));
    EXPECT_TRUE(IsInvalidRegister(nines));
    TDWExactNumericType power = Make("1" + std::string(72, '0'));
    EXPECT_EQ(0, power.invalid);
    // 10^72 has 73 digits. One trailing zero moves into the exponent, so the value is unchanged
    // though the coefficient is ten times smaller.
    EXPECT_EQ("1" + std::string(71, '0') + "e1", Show(power));

    TDWExactNumericType product = Make("1" + std::string(40, '0'));
    TDWExactNumericType factor = Make("1" + std::string(40, '0'));
    NumMultiplyRegisters(&product, &factor);
    // The full product 10^80 is far above the limit of about 1.77 x 10^72, so it fits only because
    // part of it is carried by the exponent.
    EXPECT_EQ(0, product.invalid) << "pre-scaling keeps a product of two long operands in range";
}

// Leading zeros vanish from the coefficient, but the exponent is kept as given, even for zero:
// "0000" with -3 shows as "0e-3". The lengths run from a few digits to fifty, so short and
// many-word values are both built.
TEST(NumArith, DigitStringInput)
{
    struct Case
    {
        const char* digits;
        int exponent;
        const char* expected;
    };
    const Case cases[] = {
        {"000123", -2, "123e-2"},
        {"0000", -3, "0e-3"},
        {"123456789", 0, "123456789e0"},
        {"1234567890123", 1, "1234567890123e1"},
        {"12345678901234567890123456789012345678901234567890", 0,
         "12345678901234567890123456789012345678901234567890e0"},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType reg;
        NumConvertDigitStringToRegister(&reg, static_cast<korva_uint16>(std::strlen(c.digits)),
                                        static_cast<korva_int16>(c.exponent), c.digits);
        EXPECT_EQ(c.expected, Show(reg)) << c.digits;
    }
    // Trailing zeros past the 63rd remaining digit only raise the exponent.
    const std::string power = "1" + std::string(72, '0');
    TDWExactNumericType reg;
    NumConvertDigitStringToRegister(&reg, static_cast<korva_uint16>(power.size()), 0, power.data());
    EXPECT_EQ(0, reg.invalid);
    EXPECT_EQ(1, reg.exponent);
    // Passing one register as both operands is allowed and compares equal.
    EXPECT_EQ(2, NumCompareRegisters(&reg, &reg));

    const std::string nines(73, '9');
    // The register still holds the valid 10^72 from above, so this also shows that a failed
    // conversion overwrites every part of the old value.
    NumConvertDigitStringToRegister(&reg, static_cast<korva_uint16>(nines.size()), 0, nines.data());
    EXPECT_TRUE(IsInvalidRegister(reg));
}

// Output has a fixed width: right-aligned, padded with zeros, without a sign and with the exponent
// applied. When the width is too small, the high digits are lost and the call still returns 1, so
// 123456789 in four places gives "6789". Callers must choose the width themselves. A leadingZeros
// of -1 in the table means the count is not checked.
TEST(NumArith, DigitStringOutput)
{
    struct Case
    {
        const char* value;
        int count;
        const char* digits;
        int leadingZeros;
    };
    const Case cases[] = {
        {"12345", 8, "00012345", 3},
        {"0", 4, "0000", 3},
        {"12e3", 10, "0000012000", 5},
        {"-12345", 6, "012345", 1},
        {"123456789", 4, "6789", -1},
        {"1234567890123456789012345", 30, "000001234567890123456789012345", 5},
        {"1234567890123456789012345", 7, "9012345", -1},
        {"1234567890123456789012345", 2, "45", -1},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType reg = Make(c.value);
        // Sized to exactly count characters, none of them a digit, so a place left unwritten shows
        // up as '?'. No terminator is expected.
        std::string buffer(c.count, '?');
        korva_uint16 zeros = 0;
        EXPECT_EQ(1, NumConvertRegisterToDigitString(&reg, static_cast<korva_uint16>(c.count), buffer.data(),
                                                     &zeros));
        EXPECT_EQ(c.digits, buffer) << c.value;
        if (c.leadingZeros >= 0)
        {
            EXPECT_EQ(c.leadingZeros, zeros) << c.value;
        }
    }
    TDWExactNumericType invalid = Make(std::string(73, '9'));
    char buffer[4];
    korva_uint16 zeros = 0;
    // A flagged register is the case that returns 0.
    EXPECT_EQ(0, NumConvertRegisterToDigitString(&invalid, 4, buffer, &zeros));
}

// The result takes the finer of the two exponents. 1.5 is 15e-1 and 2.25 is 225e-2, so the first
// is widened to 150e-2 and the sum is 375e-2. Trailing zeros are not removed afterwards.
TEST(NumArith, AdditionAlignsExponents)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
    };
    const Case cases[] = {
        {"1.5", "2.25", "375e-2", "-75e-2"},   {"-1.5", "2.25", "75e-2", "-375e-2"},
        {"100e3", "1", "100001e0", "99999e0"}, {"0.001", "0", "1e-3", "1e-3"},
        {"99999", "1", "100000e0", "99998e0"}, {"-32768", "-1", "-32769e0", "-32767e0"},
        {"65535", "1", "65536e0", "65534e0"},
    };
    for (const Case& c : cases)
    {
        // Both functions overwrite their first operand, so the sum and the difference each start
        // from a fresh register.
        TDWExactNumericType sum = Make(c.a);
        TDWExactNumericType difference = Make(c.a);
        const TDWExactNumericType b = Make(c.b);
        const TDWExactNumericType before = b;
        NumAddRegisters(&sum, &b);
        NumSubtractRegisters(&difference, &b);
        EXPECT_EQ(c.sum, Show(sum)) << c.a << " + " << c.b;
        EXPECT_EQ(c.difference, Show(difference)) << c.a << " - " << c.b;
        EXPECT_EQ(0, std::memcmp(&before, &b, sizeof(b))) << "B never changes";
    }

    // A long operand cannot be widened: the short one loses its low digits instead.
    TDWExactNumericType longValue = Make(std::string(70, '1'));
    TDWExactNumericType tiny = Make("1e-100");
    // Widening to exponent -100 would take 170 digits, well past the 73-digit limit, so 1e-100 is
    // cut down to zero and the sum stays exact to the last whole digit.
    NumAddRegisters(&longValue, &tiny);
    EXPECT_EQ(std::string(70, '1') + "e0", Show(longValue));

    // The second operand's flag is carried into the result.
    TDWExactNumericType a = Make("1");
    TDWExactNumericType flagged = Make("2");
    // Only the flag is set and the value stays 2, so the test shows that the flag itself is
    // carried and not a side effect of zeroed words.
    flagged.invalid = 1;
    NumAddRegisters(&a, &flagged);
    EXPECT_EQ(1, a.invalid);
}

// Compares values, not representations: 150e-2 equals 15e-1. The pairs with exponents of 100 and
// -100 lie too far apart to be aligned exactly in one register, yet the order must still be right.
TEST(NumArith, Comparison)
{
    struct Case
    {
        const char* a;
        const char* b;
        int result;
    };
    const Case cases[] = {
        {"1.50", "1.5", 2},   {"2", "1.99", 3},      {"-2", "-1.99", 1},      {"-1", "1", 1},
        {"0", "0.000", 2},    {"65536", "65535", 3}, {"-65537", "-65536", 1}, {"1e100", "1", 3},
        {"-5", "-1e-100", 1}, {"1e-100", "0", 3},
    };
    for (const Case& c : cases)
    {
        const TDWExactNumericType a = Make(c.a);
        const TDWExactNumericType b = Make(c.b);
        const TDWExactNumericType beforeA = a;
        const TDWExactNumericType beforeB = b;
        EXPECT_EQ(c.result, NumCompareRegisters(&a, &b)) << c.a << " vs " << c.b;
        // Swapping the operands turns 1 into 3 and back and leaves 2 alone, which is what 4 minus
        // the result gives.
        EXPECT_EQ(4 - c.result, NumCompareRegisters(&b, &a)) << c.b << " vs " << c.a;
        // Any alignment has to happen on copies, so both operands must be unchanged byte for byte.
        EXPECT_EQ(0, std::memcmp(&beforeA, &a, sizeof(a)));
        EXPECT_EQ(0, std::memcmp(&beforeB, &b, sizeof(b)));
    }
    // The cast to a const reference gives the temporary an address to pass; it lives until the end
    // of the full expression, which covers the call.
    EXPECT_EQ(1, NumCompareRegisterToZero(&static_cast<const TDWExactNumericType&>(Make("-0.01"))));
    const TDWExactNumericType zero = Make("0.00");
    const TDWExactNumericType positive = Make("0.01");
    EXPECT_EQ(2, NumCompareRegisterToZero(&zero));
    EXPECT_EQ(3, NumCompareRegisterToZero(&positive));
}

// Coefficients multiply and exponents add: 15e-1 times 15e-1 is 225e-2, and -15e-1 times 2 stays
// -30e-1 without being reduced. Zero depends on the side: a zero second operand resets the
// exponent to 0, while a zero first operand keeps the sum of the exponents, hence "0e-1".
TEST(NumArith, Multiplication)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* product;
    };
    const Case cases[] = {
        {"1.5", "0", "0e0"},
        {"0", "1.5", "0e-1"},
        {"1.5", "1.5", "225e-2"},
        {"-1.5", "2", "-30e-1"},
        {"-1.5", "-2", "30e-1"},
        {"65536", "65536", "4294967296e0"},
        {"123456789012345678901234567890", "987654321098765432109876543210",
         "121932631137021795226185032733622923332237463801111263526900e0"},
        {"-99999999999", "3", "-299999999997e0"},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType product = Make(c.a);
        const TDWExactNumericType b = Make(c.b);
        NumMultiplyRegisters(&product, &b);
        EXPECT_EQ(c.product, Show(product)) << c.a << " * " << c.b;
    }
    TDWExactNumericType square = Make("-12");
    // Source and target are the same register, so the multiplication must not read words it has
    // already overwritten.
    NumMultiplyRegisters(&square, &square);
    EXPECT_EQ("144e0", Show(square));

    TDWExactNumericType tooSmall = Make("1e-5000");
    const TDWExactNumericType factor = Make("1e-5000");
    // The exponents add up to -10000, below the lowest allowed one of -8191, so the product is
    // invalid rather than rounded to zero.
    NumMultiplyRegisters(&tooSmall, &factor);
    EXPECT_TRUE(IsInvalidRegister(tooSmall));
}

// The dividend is widened until the quotient has the target exponent, then divided as an integer
// and cut toward zero: 2 / 3 ends in 666, not 667. A dividend already finer than the target is not
// shortened, so 1e-20 / 1 keeps exponent -20. A quotient too small for the target becomes "0e-18".
// The divisor -65537 is just too large for a single word.
TEST(NumArith, Division)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* quotient;
    };
    const Case cases[] = {
        {"1", "3", "333333333333333333e-18"},
        {"2", "3", "666666666666666666e-18"},
        {"10", "4", "2500000000000000000e-18"},
        {"-7", "2", "-3500000000000000000e-18"},
        {"7", "-2", "-3500000000000000000e-18"},
        {"1e-20", "1", "1e-20"},
        {"1", "123456789012345678901234567890", "0e-18"},
        {"123456789012345678901234567890", "123456789012345678901", "1000000000000000000001899999e-18"},
        {"-10", "-65537", "152585562354090e-18"},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType quotient = Make(c.a);
        const TDWExactNumericType b = Make(c.b);
        EXPECT_EQ(1, NumDivideRegisters(&quotient, &b, -18));
        EXPECT_EQ(c.quotient, Show(quotient)) << c.a << " / " << c.b;
    }

    TDWExactNumericType one = Make("1");
    const TDWExactNumericType zero = Make("0");
    // Division by zero is reported twice, by the return value 0 and by the invalid register left
    // in the dividend.
    EXPECT_EQ(0, NumDivideRegisters(&one, &zero, -18));
    EXPECT_TRUE(IsInvalidRegister(one));

    TDWExactNumericType self = Make("5");
    // The divisor is overwritten while it is in use here, and 5 / 5 must still give 10^18 with
    // exponent -18.
    EXPECT_EQ(1, NumDivideRegisters(&self, &self, -18));
    EXPECT_EQ("1000000000000000000e-18", Show(self));
}

// An invalid operand never yields a valid quotient, on the one-word and the long-division path.
TEST(NumArith, DivisionKeepsInvalidOperandsInvalid)
{
    // "3" fits one word and the 21-digit divisor needs several, so each takes a different path.
    for (const char* divisor : {"3", "123456789012345678901"})
    {
        TDWExactNumericType dividend = Make("100");
        dividend.invalid = 1;
        const TDWExactNumericType b = Make(divisor);
        NumDivideRegisters(&dividend, &b, -18);
        // Only the flag is checked here; the test does not rely on the return value or on the
        // words left behind.
        EXPECT_EQ(1, dividend.invalid) << divisor;

        TDWExactNumericType valid = Make("100");
        TDWExactNumericType flagged = Make(divisor);
        flagged.invalid = 1;
        NumDivideRegisters(&valid, &flagged, -18);
        EXPECT_EQ(1, valid.invalid) << divisor;
    }
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. All dropped digits are judged at once,
// so 2.449 gives 2.4; rounding digit by digit would pass through 2.45 to 2.5. A target finer than
// the value changes nothing, so 1.5 to -2 stays "15e-1". A result of zero keeps the target
// exponent, as in "0e-4".
TEST(NumArith, Rounding)
{
    struct Case
    {
        const char* value;
        int target;
        const char* rounded;
    };
    const Case cases[] = {
        {"2.5", 0, "3e0"},          {"-2.5", 0, "-3e0"},         {"2.45", -1, "25e-1"},
        {"2.449", -1, "24e-1"},     {"2.4", 0, "2e0"},           {"1.5", -2, "15e-1"},
        {"9.99999", -2, "1000e-2"}, {"123456.789", 2, "1235e2"}, {"0.000049999", -4, "0e-4"},
        {"-0.00005", -4, "-1e-4"},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType reg = Make(c.value);
        NumRoundRegister(&reg, static_cast<korva_int16>(c.target));
        EXPECT_EQ(c.rounded, Show(reg)) << c.value << " to " << c.target;
    }
}

// Sets the exponent to target and cuts toward zero; unlike rounding, it also widens, so 2.5 at -3
// becomes "2500e-3". The limit is the number of digits the result may have. Past it, the low
// digits stay and the flag is set: 123456 with limit 3 leaves 456 flagged. Target 9000 lies
// outside the exponent range and gives the fully invalid register.
TEST(NumArith, Truncation)
{
    struct Case
    {
        const char* value;
        int limit;
        int target;
        const char* truncated;
        int invalid;
    };
    const Case cases[] = {
        {"2.99", 10, -1, "29e-1", 0},
        {"-2.99", 10, -1, "-29e-1", 0},
        {"2.5", 10, -3, "2500e-3", 0},
        {"123456", 3, 0, "456e0", 1},
        {"-123456", 3, 0, "-456e0", 1},
        {"12345678901234567890123", 10, 0, "4567890123e0", 1},
        {"12345678901234567890123", 6, 0, "890123e0", 1},
        {"12345678901234567890123", 30, 0, "12345678901234567890123e0", 0},
        {"1", 10, 9000, "invalid", 1},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType reg = Make(c.value);
        NumTruncateRegister(&reg, static_cast<korva_uint16>(c.limit), static_cast<korva_int16>(c.target));
        EXPECT_EQ(c.invalid, reg.invalid) << c.value;
        if (0 == c.invalid || std::string(c.truncated) == "invalid")
        {
            EXPECT_EQ(c.truncated, Show(reg)) << c.value;
        }
        else
        {
            // Show prints "invalid" for any flagged register, so the flag, already checked above,
            // is cleared to bring the remaining digits into view.
            reg.invalid = 0;
            EXPECT_EQ(c.truncated, Show(reg)) << c.value;
        }
    }
}

TEST(NumArith, ScaleChanges)
{
    TDWExactNumericType reg = Make("-17");
    ContractRegisterScale(&reg, 1);
    // Contracting divides by ten and raises the exponent, cutting toward zero. -17 becomes -1;
    // dividing with a floor would give -2.
    EXPECT_EQ("-1e1", Show(reg));
    reg = Make("-7");
    ContractRegisterScale(&reg, 1);
    // A negative value that shrinks to zero must lose its 0xFFFF sign word as well, or it would
    // still read as negative.
    EXPECT_EQ((std::vector<korva_uint16>{0, 0}), Words(reg)) << "positive zero";
    EXPECT_EQ(1, reg.exponent);

    reg = Make("-123");
    ExpandRegisterScale(&reg, 7);
    // Expanding multiplies by 10^7 and lowers the exponent by 7, so the value itself does not
    // change.
    EXPECT_EQ("-1230000000e-7", Show(reg));

    // Exponent limits: -8191 and 8191 are reachable, one further is not.
    reg = Make("1e-8190");
    ExpandRegisterScale(&reg, 1);
    EXPECT_EQ(-8191, reg.exponent);
    EXPECT_EQ(0, reg.invalid);
    ExpandRegisterScale(&reg, 1);
    EXPECT_TRUE(IsInvalidRegister(reg));

    // Zero cannot lose digits, so only the exponent limit can make these two steps fail.
    reg = Make("0e8190");
    ContractRegisterScale(&reg, 1);
    EXPECT_EQ(8191, reg.exponent);
    EXPECT_EQ(0, reg.invalid);
    ContractRegisterScale(&reg, 1);
    EXPECT_TRUE(IsInvalidRegister(reg));

    // Widening a full register overflows.
    reg = Make(MAX_VALUE);
    ExpandRegisterScale(&reg, 1);
    EXPECT_TRUE(IsInvalidRegister(reg));

    reg = Make("123457");
    korva_uint16 remainder = 0;
    // Divides the coefficient alone and leaves the exponent as it is: 123457 = 123 x 1000 + 457.
    DivideRegisterByScalar(&reg, 1000, &remainder);
    EXPECT_EQ("123e0", Show(reg));
    EXPECT_EQ(457, remainder);
}

TEST(NumArith, IntegerConversionsOut)
{
    korva_int32 s32 = 0;
    korva_uint32 u32 = 0;
    korva_int64 s64 = 0;
    korva_uint64 u64 = 0;

    TDWExactNumericType reg = Make("2147483647.9");
    // The fraction is dropped before the range check, so 2147483647.9 fits. The same holds at the
    // low end, where -2147483648.5 becomes the minimum.
    ASSERT_EQ(1, NumConvertRegisterToSBIT32(&reg, &s32));
    EXPECT_EQ(2147483647, s32);
    reg = Make("2147483648");
    EXPECT_EQ(0, NumConvertRegisterToSBIT32(&reg, &s32));
    reg = Make("-2147483648.5");
    ASSERT_EQ(1, NumConvertRegisterToSBIT32(&reg, &s32));
    EXPECT_EQ(std::numeric_limits<korva_int32>::min(), s32);
    reg = Make("-2147483649");
    EXPECT_EQ(0, NumConvertRegisterToSBIT32(&reg, &s32));

    reg = Make("-0.5");
    // The two unsigned conversions differ on a negative fraction: the 32-bit one refuses -0.5, the
    // 64-bit one accepts it as 0. They cannot be swapped without regard for that.
    EXPECT_EQ(0, NumConvertRegisterToBIT32(&reg, &u32));
    ASSERT_EQ(1, NumConvertRegisterToBIT64(&reg, &u64));
    EXPECT_EQ(0u, u64);
    reg = Make("4294967295");
    ASSERT_EQ(1, NumConvertRegisterToBIT32(&reg, &u32));
    EXPECT_EQ(4294967295u, u32);
    reg = Make("4294967296");
    EXPECT_EQ(0, NumConvertRegisterToBIT32(&reg, &u32));

    reg = Make("18446744073709551615");
    ASSERT_EQ(1, NumConvertRegisterToBIT64(&reg, &u64));
    EXPECT_EQ(std::numeric_limits<korva_uint64>::max(), u64);
    // The same register is tried as signed: 2^64 - 1 fits 64 unsigned bits but not 63 value bits.
    EXPECT_EQ(0, NumConvertRegisterToSBIT64(&reg, &s64));
    reg = Make("18446744073709551616");
    EXPECT_EQ(0, NumConvertRegisterToBIT64(&reg, &u64));
    reg = Make("-9223372036854775808");
    ASSERT_EQ(1, NumConvertRegisterToSBIT64(&reg, &s64));
    EXPECT_EQ(std::numeric_limits<korva_int64>::min(), s64);
    reg = Make("-12e3");
    // The exponent is applied before the value is stored, so the result is -12000 and not -12.
    ASSERT_EQ(1, NumConvertRegisterToSBIT64(&reg, &s64));
    EXPECT_EQ(-12000, s64);
    reg = Make("9223372036854775808");
    EXPECT_EQ(0, NumConvertRegisterToSBIT64(&reg, &s64));

    // An invalid register converts to nothing, although its value reads as zero.
    reg = Make("1");
    reg.invalid = 1;
    EXPECT_EQ(0, NumConvertRegisterToSBIT32(&reg, &s32));
    EXPECT_EQ(0, NumConvertRegisterToBIT32(&reg, &u32));
    EXPECT_EQ(0, NumConvertRegisterToSBIT64(&reg, &s64));
    EXPECT_EQ(0, NumConvertRegisterToBIT64(&reg, &u64));
}

// The exponent is part of the expected text, so these rows pin how far a double is scaled and not
// just its value: 1.0 arrives as 10000e-4 and 100.0 as 100e0. For 0.1 the digits are those of the
// exact binary value, 0.1000000000000000055511..., with no rounding to 17 digits on the way.
TEST(NumArith, DoubleConversionIn)
{
    struct Case
    {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1.0, "10000e-4"},
        {2.0, "2000e-3"},
        {10.0, "100e-1"},
        {100.0, "100e0"},
        {0.5, "50000e-5"},
        {-0.5, "-50000e-5"},
        {0.1, "10000000000000000555111512312578270211815834045410156250000000000000e-68"},
        {-0.0, "0e0"},
        {0.0, "0e0"},
        {1099511627776.0, "1099511627776e0"},
    };
    for (const Case& c : cases)
    {
        TDWExactNumericType reg;
        EXPECT_EQ(1, NumConvertIEEEDBLToRegister(&reg, &c.value));
        EXPECT_EQ(c.expected, Show(reg)) << c.value;
    }
    TDWExactNumericType reg;
    const double negativeZero = -0.0;
    NumConvertIEEEDBLToRegister(&reg, &negativeZero);
    // The sign of negative zero is lost: the register holds the same two zero words as for 0.0.
    EXPECT_EQ((std::vector<korva_uint16>{0, 0}), Words(reg));

    for (double special :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    {
        // A register has no form for NaN or infinity, so the call returns 0 and also leaves the
        // invalid register behind.
        EXPECT_EQ(0, NumConvertIEEEDBLToRegister(&reg, &special));
        EXPECT_TRUE(IsInvalidRegister(reg));
    }
    const float half = 0.5f;
    EXPECT_EQ(1, NumConvertIEEESGLToRegister(&reg, &half));
    // The float path scales differently from the double path, which gives "50000e-5" for the same
    // 0.5. The values are equal, the texts are not.
    EXPECT_EQ("50000000e-8", Show(reg));
    const float nanFloat = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(0, NumConvertIEEESGLToRegister(&reg, &nanFloat));
}

// Doubles across the whole range come back unchanged through a register.
TEST(NumArith, DoubleRoundTrip)
{
    const double values[] = {1.0,
                             -1.0,
                             0.1,
                             1e-5,
                             123.456,
                             1e22,
                             1e100,
                             -1e200,
                             1.7976931348623157e308,
                             2.2250738585072014e-308,
                             5e-324,
                             3.14159265358979,
                             6.02214076e23,
                             -9.10938356e-31};
    for (double value : values)
    {
        TDWExactNumericType reg;
        ASSERT_EQ(1, NumConvertIEEEDBLToRegister(&reg, &value)) << value;
        ASSERT_EQ(0, reg.invalid) << value;
        double back = 0.0;
        EXPECT_EQ(1, NumConvertRegisterToIEEEDBL(&reg, &back));
        // The tolerance is relative, a few units in the last place of a double. For 5e-324 the
        // product underflows to 0, so that value must come back exactly.
        EXPECT_NEAR(value, back, std::fabs(value) * 1e-15) << value;
    }
    for (float value : {0.1f, -3.5f, 1e30f, 1e-30f})
    {
        TDWExactNumericType reg;
        ASSERT_EQ(1, NumConvertIEEESGLToRegister(&reg, &value));
        float back = 0.0f;
        NumConvertRegisterToIEEESGL(&reg, &back);
        // Floats must return bit-exact, since a register holds far more digits than a float needs.
        EXPECT_EQ(value, back);
    }
}

// Out of range is not an error here: 1e400 becomes HUGE_VAL and 1e-400 becomes 0.0, both with
// return value 1. A caller that cares must test the result itself.
TEST(NumArith, DoubleConversionOut)
{
    struct Case
    {
        const char* value;
        double expected;
    };
    const Case cases[] = {
        {"0", 0.0},       {"1.5", 1.5},
        {"-2.25", -2.25}, {"12e3", 12000.0},
        {"1e-5", 1e-5},   {"1e400", HUGE_VAL},
        {"1e-400", 0.0},  {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const Case& c : cases)
    {
        const TDWExactNumericType reg = Make(c.value);
        // Starts at a value no row expects, so a conversion that never writes its output fails
        // even for the zero rows.
        double value = -1.0;
        EXPECT_EQ(1, NumConvertRegisterToIEEEDBL(&reg, &value));
        EXPECT_EQ(c.expected, value) << c.value;
    }
}

namespace
{
// Writes the same form as Show, so reference results and registers compare as plain strings.
std::string Int128Text(__int128 in_value, int in_exponent)
{
    const bool negative = in_value < 0;
    // Negating as unsigned is defined for every input, including the smallest __int128, which has
    // no positive counterpart.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(in_value) : in_value;
    std::string digits;
    // The loop runs at least once, so zero gives "0" and not an empty text. Remainders arrive
    // lowest digit first, hence the insert at the front.
    do
    {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (0 != magnitude);
    return (negative ? "-" : "") + digits + "e" + std::to_string(in_exponent);
}

// Goes through text so that Make handles the sign. For 42 and -3, Int128Text gives "42e0",
// dropping the last two characters leaves "42", and the result is "42e-3".
TDWExactNumericType FromInt64(korva_int64 in_value, int in_exponent)
{
    const std::string text = Int128Text(in_value, 0);
    return Make(text.substr(0, text.size() - 2) + "e" + std::to_string(in_exponent));
}

// __int128 holds powers up to 10^38. The callers below need 10^12 at most; a negative power would
// skip the loop and give 1.
__int128 Pow10(int in_power)
{
    __int128 result = 1;
    for (int i = 0; i < in_power; ++i)
    {
        result *= 10;
    }
    return result;
}
} // namespace

// Register arithmetic agrees with 128-bit integer arithmetic on random operands and scales.
TEST(NumArith, AgreesWithInt128)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> scale(0, 6);
    std::uniform_int_distribution<int> width(1, 63);
    for (int i = 0; i < 20000; ++i)
    {
        // Shifting right by 1 to 63 bits spreads the operands over all sizes, down to 0 and -1. It
        // also keeps them within 2^62, so a product stays below 2^125 and a dividend times 10^12
        // stays near 4.6 x 10^30, both well inside __int128.
        const korva_int64 a = static_cast<korva_int64>(random()) >> width(random);
        korva_int64 b = static_cast<korva_int64>(random()) >> width(random);
        const int scaleA = scale(random);
        const int scaleB = scale(random);
        const TDWExactNumericType ra = FromInt64(a, -scaleA);
        const TDWExactNumericType rb = FromInt64(b, -scaleB);
        // Both integers are brought to the finer scale. With 15 at scale 1 and 225 at scale 2,
        // common is 2 and the aligned values are 150 and 225.
        const int common = (scaleA > scaleB) ? scaleA : scaleB;
        const __int128 alignedA = static_cast<__int128>(a) * Pow10(common - scaleA);
        const __int128 alignedB = static_cast<__int128>(b) * Pow10(common - scaleB);

        TDWExactNumericType sum = ra;
        NumAddRegisters(&sum, &rb);
        ASSERT_EQ(Int128Text(alignedA + alignedB, -common), Show(sum)) << a << " " << b;
        TDWExactNumericType difference = ra;
        NumSubtractRegisters(&difference, &rb);
        ASSERT_EQ(Int128Text(alignedA - alignedB, -common), Show(difference)) << a << " " << b;
        TDWExactNumericType product = ra;
        NumMultiplyRegisters(&product, &rb);
        // A one-word zero multiplier gives zero with exponent 0.
        const int productExponent = (0 == b) ? 0 : -(scaleA + scaleB);
        ASSERT_EQ(Int128Text(static_cast<__int128>(a) * b, productExponent), Show(product)) << a << " " << b;
        const int expected = (alignedA < alignedB) ? 1 : ((alignedA == alignedB) ? 2 : 3);
        ASSERT_EQ(expected, NumCompareRegisters(&ra, &rb)) << a << " " << b;

        // Zero divisors do turn up, because the shift above often leaves 0; the integer division
        // below is not defined for them.
        if (0 != b)
        {
            // Quotient at scale 6: a / b with the dividend widened to 6 + scaleB - scaleA digits.
            const int target = -6;
            // a / 10^scaleA divided by b / 10^scaleB is a / b x 10^(scaleB - scaleA), and six more
            // digits give the target scale. Scales 2 and 1 give 1 - 2 + 6 = 5. As scales run from
            // 0 to 6, widen lies between 0 and 12.
            const int widen = scaleB - scaleA + 6;
            TDWExactNumericType quotient = ra;
            ASSERT_EQ(1, NumDivideRegisters(&quotient, &rb, static_cast<korva_int16>(target)));
            if (widen >= 0)
            {
                // Multiplying before dividing keeps the six decimals. Integer division cuts toward
                // zero, just as NumDivideRegisters does, so the texts must match exactly for
                // negative operands too.
                const __int128 exact = static_cast<__int128>(a) * Pow10(widen) / b;
                ASSERT_EQ(Int128Text(exact, target), Show(quotient)) << a << " / " << b;
            }
        }
    }
}
