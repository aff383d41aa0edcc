/*
 * Feeds wide-character texts to the number parser and checks both the returned bool and the parts
 * written to an AEDecimalFloatInfo. A table of cases drives one parameterized test through the
 * whole parse. Three plain tests look at single digits by parse state, at what a refused text
 * leaves behind and at an oversized exponent.
 */
#include "sqlengine/AETree/AENumParser.h"

#include <gtest/gtest.h>

#include <string>

namespace ZEVO_UNITY_ID
{
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;

namespace
{
struct NumberCase
{
    const wchar_t* m_text;
    bool m_isNumber;
    const char* m_integerDigits;
    int m_integerCount;
    const char* m_fractionDigits;
    // Trailing zeros stay in m_fractionDigits but are not counted: "4500" goes with 2, "010" with
    // 2 and "000" with 0.
    int m_fractionCount;
    int m_exponent;
    bool m_isNegative;
    // The sum of the two counts in the accepted cases: 3 + 2 = 5 for 00123.4500.
    int m_precision;
};

NumberCase Refused(const wchar_t* in_text)
{
    return NumberCase{in_text, false, "", 0, "", 0, 0, false, 0};
}

class AENumParserTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(AENumParserTest, ReadsText)
{
    const NumberCase& c = GetParam();
    AEDecimalFloatInfo info;
    EXPECT_EQ(c.m_isNumber, AENumParser::ParseDecimalFloat(korva_wstring(c.m_text), info));
    // A refused text may leave parts behind, so the placeholders from Refused must not be
    // compared.
    if (!c.m_isNumber)
    {
        return;
    }
    EXPECT_EQ(c.m_integerDigits, info.m_integerDigits.GetAsUTF8());
    EXPECT_EQ(c.m_integerCount, info.m_integerDigitCount);
    EXPECT_EQ(c.m_fractionDigits, info.m_fractionDigits.GetAsUTF8());
    EXPECT_EQ(c.m_fractionCount, info.m_fractionDigitCount);
    EXPECT_EQ(c.m_exponent, info.m_exponent);
    EXPECT_EQ(c.m_isNegative, info.m_isNegative);
    EXPECT_EQ(c.m_precision, info.m_precision);
}

// Spaces may follow a leading zero ("0 5" reads as 5) but not split counted digits ("1 2"). A
// second minus does not cancel the first, and an exponent needs no digits before it.
INSTANTIATE_TEST_SUITE_P(
    Texts, AENumParserTest,
    ::testing::Values(NumberCase{L"00123.4500", true, "123", 3, "4500", 2, 0, false, 5},
                      NumberCase{L"-1.5e-3", true, "1", 1, "5", 1, -3, true, 2},
                      NumberCase{L"+7E+2", true, "7", 1, "", 0, 2, false, 1},
                      NumberCase{L"  42  ", true, "42", 2, "", 0, 0, false, 2},
                      NumberCase{L"0 5", true, "5", 1, "", 0, 0, false, 1}, Refused(L"1 2"),
                      NumberCase{L".5", true, "", 0, "5", 1, 0, false, 1}, Refused(L"1.2.3"),
                      Refused(L"1e5e6"), NumberCase{L"e5", true, "", 0, "", 0, 5, false, 0},
                      NumberCase{L"--5", true, "5", 1, "", 0, 0, true, 1}, Refused(L"5-"), Refused(L"5+"),
                      Refused(L"1e5."), Refused(L"1x"),
                      NumberCase{L"0.000", true, "", 0, "000", 0, 0, false, 0},
                      NumberCase{L"10.010", true, "10", 2, "010", 2, 0, false, 4}, Refused(L"")));

TEST(AENumParserDigitTest, DigitByState)
{
    AEDecimalFloatInfo info;
    AENumParser::ParseState state = AENumParser::PARSE_START;
    // The leading zero moves the state on but is not stored, hence the plain "3" below.
    EXPECT_TRUE(AENumParser::ParseDigit(AENumParser::PARSE_START, L'0', info, state));
    EXPECT_EQ(AENumParser::PARSE_LEADING_ZEROS, state);
    EXPECT_TRUE(AENumParser::ParseDigit(state, L'3', info, state));
    EXPECT_EQ(AENumParser::PARSE_INTEGER_DIGITS, state);
    EXPECT_EQ("3", info.m_integerDigits.GetAsUTF8());
    EXPECT_FALSE(AENumParser::ParseDigit(AENumParser::PARSE_TRAILING_SPACES, L'1', info, state));
}

// A text that fails keeps what was read before the failing character.
TEST(AENumParserDigitTest, FailedTextKeepsWhatWasRead)
{
    AEDecimalFloatInfo info;
    EXPECT_FALSE(AENumParser::ParseDecimalFloat(korva_wstring(L"-12.5x"), info));
    EXPECT_TRUE(info.m_isNegative);
    EXPECT_EQ("12", info.m_integerDigits.GetAsUTF8());
    EXPECT_EQ("5", info.m_fractionDigits.GetAsUTF8());
    // Three digits were read, yet a refused text gets no precision.
    EXPECT_EQ(0, info.m_precision);
}

// The exponent wraps in 16 bits instead of overflowing.
TEST(AENumParserDigitTest, ExponentWrapsInSixteenBits)
{
    AEDecimalFloatInfo info;
    EXPECT_TRUE(AENumParser::ParseDecimalFloat(korva_wstring(L"1e99999"), info));
    // 99999 - 65536 = 34463 is still above 32767, so the cast gives -31073.
    EXPECT_EQ(static_cast<korva_int16>(99999 - 65536 * 1), info.m_exponent);
}
} // namespace
} // namespace ZEVO_UNITY_ID
