/*
 * Applies the bit rule by comparing exact decimals, so no value passes through binary floating
 * point. The constants are const, and the header's extern declarations give them the external
 * linkage that other source files need.
 */
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"

namespace Korva
{
namespace Support
{
const TDWExactNumericType s_zeroNumeric("0", true);
const TDWExactNumericType s_oneNumeric("1", true);
const TDWExactNumericType s_twoNumeric("2", true);

ConversionResult* ConvertNumToBit(const TDWExactNumericType& in_value, unsigned char& out_bit)
{
    // Both range tests come before any cut, so -0.5 is refused instead of becoming 0.
    if (s_zeroNumeric > in_value)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
    }
    if (s_twoNumeric <= in_value)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
    }
    if (in_value == s_zeroNumeric)
    {
        out_bit = 0;
        return nullptr;
    }
    if (in_value == s_oneNumeric)
    {
        out_bit = 1;
        return nullptr;
    }
    // The bit converters report the stored bit as the fractional-truncation specifier.
    if (s_oneNumeric > in_value)
    {
        out_bit = 0;
        return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(CONV_FRAC_TRUNC_ROUNDED_UP);
    }
    // What remains lies strictly between 1 and 2, such as 1.7.
    out_bit = 1;
    return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(CONV_FRAC_TRUNC_ROUNDED_DOWN);
}
} // namespace Support
} // namespace Korva
