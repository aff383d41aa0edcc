// The rescaling and precision rules shared by every converter whose target is an exact decimal
// (a SQL NUMERIC or DECIMAL value or the application's SQL_NUMERIC_STRUCT), and the text form
// of an exact decimal.
#ifndef KORVA_SUPPORT_EXACTNUMSCALING_H
#define KORVA_SUPPORT_EXACTNUMSCALING_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TypeConversionOverflowSpecifier.h"

#include <string>

namespace Korva
{
namespace Support
{
class ConversionResult;
class TDWExactNumericType;

class ExactNumScaling
{
public:
    ExactNumScaling() = delete;

    // Digits after the point as the value is held (0 for a non-negative exponent).
    static korva_int32 FractionDigits(const TDWExactNumericType& in_value);

    // Makes the value's scale in_scale: cut toward zero (out_lost tells whether a cut digit was not
    // 0) or widened with zeros. False when widening overflows the register.
    static bool Rescale(TDWExactNumericType& io_value, korva_int16 in_scale, bool& out_lost);

    // The integer digits fit in_precision - in_scale: the precision of an exact type counts every
    // digit, so a value of scale in_scale needs no more than that many before the point.
    static bool FitsPrecision(const TDWExactNumericType& in_value, korva_int16 in_precision,
                              korva_int16 in_scale);

    static bool IsNegative(const TDWExactNumericType& in_value);
    static bool IsZero(const TDWExactNumericType& in_value);

    // "NumericValOutOfRange" above the maximum (0) or below the minimum (1) by the value's sign.
    static ConversionResult* OutOfRange(bool in_negative);

    // "FractionalTrunc": specifier 0 for a negative value, 1 otherwise.
    static ConversionResult* FractionLost(bool in_negative);

    // "StrRightTrunc" and "StrRightTruncErr".
    static ConversionResult* TextTruncated();
    static ConversionResult* TextTruncatedError();

    // Decimal text with the value's own scale and never an exponent: an optional "-", the integer
    // digits (empty for a value below 1 unless the leading-zero switch is on), then "." and the
    // fraction digits. in_zeroIsPlain: zero of any scale is "0". out_fraction receives the
    // number of fraction digits in the text.
    static std::string Text(const TDWExactNumericType& in_value, bool in_zeroIsPlain,
                            korva_int32& out_fraction);
};

// How much of an exact-decimal text fits a capacity of in_capacity characters with a terminator.
struct ExactNumTextFit
{
    // Characters to write; the point goes with the last fraction digit.
    korva_uint32 count;
    // The sign, integer digits and point do not fit.
    bool outOfRange;
    // Fraction digits were left out.
    bool truncated;
};

// in_fraction: the text's fraction digits.
ExactNumTextFit FitExactNumText(const std::string& in_text, korva_int32 in_fraction,
                                korva_uint32 in_capacity);
} // namespace Support
} // namespace Korva

#endif
