/*
 * Fits exact decimals to a target's scale and precision, renders them as text and builds the
 * results for what was lost. Scale and exponent have opposite signs here: two fraction digits are
 * exponent -2. Rescale changes its argument in place, and its lost flag and the value's sign are
 * what FractionLost and OutOfRange are meant to report. Text returns the fraction count that
 * FitExactNumText needs to decide where a text may be cut.
 */
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/korva_wstring.h"
#include "support/numarith.h"

namespace Korva
{
namespace Support
{
korva_int32 ExactNumScaling::FractionDigits(const TDWExactNumericType& in_value)
{
    return (in_value.exponent < 0) ? -static_cast<korva_int32>(in_value.exponent) : 0;
}

bool ExactNumScaling::Rescale(TDWExactNumericType& io_value, korva_int16 in_scale, bool& out_lost)
{
    out_lost = false;
    const korva_int32 target = -static_cast<korva_int32>(in_scale);
    if (io_value.exponent < target)
    {
        // SetScale overwrites the value, so a copy is kept to detect a loss. Going to scale 2,
        // 12.345 differs from its copy afterwards, while 12.340 still compares equal and loses
        // nothing.
        TDWExactNumericType original;
        original = io_value;
        io_value.SetScale(in_scale);
        out_lost = !(io_value == original);
        return io_value.IsValid();
    }
    if (io_value.exponent > target)
    {
        io_value.SetScale(in_scale);
        return io_value.IsValid();
    }
    return true;
}

bool ExactNumScaling::FitsPrecision(const TDWExactNumericType& in_value, korva_int16 in_precision,
                                    korva_int16 in_scale)
{
    // For a target of precision 5 and scale 2, three integer digits fit: 123.45 has 5 - 2 = 3 and
    // passes, 1234.5 has 5 - 1 = 4 and does not.
    const korva_int32 integerDigits =
        static_cast<korva_int32>(in_value.GetPrecision()) - FractionDigits(in_value);
    return integerDigits <= static_cast<korva_int32>(in_precision) - static_cast<korva_int32>(in_scale);
}

bool ExactNumScaling::IsNegative(const TDWExactNumericType& in_value)
{
    return 1 == NumCompareRegisterToZero(&in_value);
}

bool ExactNumScaling::IsZero(const TDWExactNumericType& in_value)
{
    return 2 == NumCompareRegisterToZero(&in_value);
}

ConversionResult* ExactNumScaling::OutOfRange(bool in_negative)
{
    return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(in_negative ? CONV_OVERFLOW_TOO_SMALL
                                                                          : CONV_OVERFLOW_TOO_LARGE);
}

ConversionResult* ExactNumScaling::FractionLost(bool in_negative)
{
    // Cutting toward zero moves a negative value up, as from -1.29 to -1.2, and a positive one
    // down.
    return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(in_negative ? CONV_FRAC_TRUNC_ROUNDED_UP
                                                                           : CONV_FRAC_TRUNC_ROUNDED_DOWN);
}

ConversionResult* ExactNumScaling::TextTruncated()
{
    return new ConversionResult(korva_wstring(L"StrRightTrunc"), CONV_STRING_RIGHT_TRUNCATION_WARNING);
}

ConversionResult* ExactNumScaling::TextTruncatedError()
{
    return new ConversionResult(korva_wstring(L"StrRightTruncErr"), CONV_STRING_RIGHT_TRUNCATION_ERROR);
}

std::string ExactNumScaling::Text(const TDWExactNumericType& in_value, bool in_zeroIsPlain,
                                  korva_int32& out_fraction)
{
    if (IsZero(in_value) && (in_zeroIsPlain || (in_value.exponent >= 0)))
    {
        out_fraction = 0;
        return "0";
    }
    out_fraction = FractionDigits(in_value);
    return in_value.ToString(ConversionUtilities::s_keepNumstringLeadingZero);
}

ExactNumTextFit FitExactNumText(const std::string& in_text, korva_int32 in_fraction, korva_uint32 in_capacity)
{
    const korva_uint32 length = static_cast<korva_uint32>(in_text.size());
    const korva_uint32 beforeFraction = length - static_cast<korva_uint32>(in_fraction);
    ExactNumTextFit fit = {length, false, false};
    // beforeFraction includes the point. "123.45" has length 6 and beforeFraction 4: capacity 7
    // takes it whole, 6 gives "123.4", 5 gives "123" because the bare point is dropped, and 4 is
    // out of range. A text without fraction digits is never truncated; it fits or is out of range.
    if (in_capacity < beforeFraction + 1)
    {
        fit.outOfRange = true;
        fit.count = 0;
        return fit;
    }
    if (in_capacity < length + 1)
    {
        fit.truncated = true;
        fit.count = in_capacity - 1;
        // No fraction digit left: the point goes too.
        if (fit.count == beforeFraction)
        {
            --fit.count;
        }
    }
    return fit;
}
} // namespace Support
} // namespace Korva
