/*
 * Splits decimal text into sign, integer digits, fraction digits and exponent with a one-pass
 * state machine. ParseDecimalFloat handles signs, point, exponent mark and spaces, while
 * ParseDigit files each digit according to the current state and may advance it. Digits and counts
 * are added to what the result already holds, so callers must pass a freshly initialised one and
 * ignore its contents after a false return.
 */
#include "sqlengine/AETree/AENumParser.h"

#include <string>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

bool AENumParser::ParseDecimalFloat(const korva_wstring& in_text, AEDecimalFloatInfo& out_info)
{
    const std::wstring text = in_text.GetAsPlatformWString();
    if (text.empty())
    {
        return false;
    }

    ParseState state = PARSE_START;
    bool isExponentNegative = false;
    for (wchar_t c : text)
    {
        switch (c)
        {
        case L' ':
            // Spaces before the first significant digit are skipped; after it only spaces may follow.
            if ((PARSE_START != state) && (PARSE_LEADING_ZEROS != state))
            {
                // A digit after this is refused, so "1 2" fails while "12 " passes.
                state = PARSE_TRAILING_SPACES;
            }
            break;
        case L'+':
            if ((PARSE_START != state) && (PARSE_EXPONENT != state))
            {
                return false;
            }
            break;
        case L'-':
            if (PARSE_START == state)
            {
                out_info.m_isNegative = true;
            }
            else if (PARSE_EXPONENT == state)
            {
                isExponentNegative = true;
            }
            else
            {
                return false;
            }
            break;
        case L'.':
            // This test and the one for the exponent mark rely on the declaration order of
            // ParseState; reordering the states changes which input is accepted.
            if (PARSE_INTEGER_DIGITS < state)
            {
                return false;
            }
            state = PARSE_FRACTION_DIGITS;
            break;
        case L'E':
        case L'e':
            if (PARSE_FRACTION_DIGITS < state)
            {
                return false;
            }
            state = PARSE_EXPONENT;
            break;
        default:
            // The range test runs first, so ParseDigit only ever receives 0 to 9. Its first
            // argument is a copy, which lets it update state through the last one.
            if ((c < L'0') || (L'9' < c) || !ParseDigit(state, c, out_info, state))
            {
                return false;
            }
            break;
        }
    }

    if (isExponentNegative)
    {
        // Exponent digits build up as a magnitude, so the sign is applied once at the end: "E-12"
        // gives 1, then 12, then -12.
        out_info.m_exponent = static_cast<korva_int16>(-out_info.m_exponent);
    }
    // Trailing zeros of the fraction add nothing to the scale.
    const std::wstring fraction = out_info.m_fractionDigits.GetAsPlatformWString();
    // Only the count shrinks; the digit string keeps its zeros. For "12.500" the count drops from
    // 3 to 1 and the precision becomes 2 + 1 = 3.
    while ((0 < out_info.m_fractionDigitCount) && (fraction.size() >= out_info.m_fractionDigitCount) &&
           (L'0' == fraction[out_info.m_fractionDigitCount - 1]))
    {
        --out_info.m_fractionDigitCount;
    }
    out_info.m_precision =
        static_cast<korva_uint16>(out_info.m_integerDigitCount + out_info.m_fractionDigitCount);
    return true;
}

bool AENumParser::ParseDigit(ParseState in_state, wchar_t in_digit, AEDecimalFloatInfo& io_info,
                             ParseState& out_state)
{
    switch (in_state)
    {
    case PARSE_START:
    case PARSE_LEADING_ZEROS:
        if (L'0' == in_digit)
        {
            out_state = PARSE_LEADING_ZEROS;
            return true;
        }
        out_state = PARSE_INTEGER_DIGITS;
        // The first nonzero digit both changes the state and must be stored, hence the second
        // call; "007" stores just "7".
        return ParseDigit(PARSE_INTEGER_DIGITS, in_digit, io_info, out_state);
    case PARSE_INTEGER_DIGITS:
        io_info.m_integerDigits += korva_wstring(std::wstring(1, in_digit));
        ++io_info.m_integerDigitCount;
        return true;
    case PARSE_FRACTION_DIGITS:
        io_info.m_fractionDigits += korva_wstring(std::wstring(1, in_digit));
        ++io_info.m_fractionDigitCount;
        return true;
    case PARSE_EXPONENT:
        io_info.m_exponent = static_cast<korva_int16>(io_info.m_exponent * 10 + (in_digit - L'0'));
        return true;
    case PARSE_TRAILING_SPACES:
        return false;
    }
    return true;
}
} // namespace SQLEngine
} // namespace Korva
