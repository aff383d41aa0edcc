// Floating point (float or double) into an integer of fixed width, in all three directions. The
// range is tested on the value before truncation, so 127.5 does not fit a signed 8-bit target and
// -0.5 does not fit an unsigned one. Fetching and casting report a dropped fraction as a warning;
// an application's input value loses its fraction silently.
#ifndef KORVA_SUPPORT_APPROXNUMTONUMCVT_H
#define KORVA_SUPPORT_APPROXNUMTONUMCVT_H

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

#include <cmath>
#include <limits>

namespace Korva
{
namespace Support
{
// Null when the floating value lies within the integer type's range, compared exactly; NaN has no
// place in any integer type.
template <typename From, typename ToValue> ConversionResult* CheckApproxNumRange(From in_value)
{
    static_assert(std::numeric_limits<From>::is_iec559, "a floating-point source");
    constexpr int digits = std::numeric_limits<ToValue>::digits;
    // The power of two just above the largest value is exact in From. When the largest value is
    // exact too, a value between the two is out of range; otherwise From has none there.
    const From above = std::ldexp(From(1), digits);
    bool tooLarge;
    if constexpr (digits <= std::numeric_limits<From>::digits)
    {
        tooLarge = in_value > static_cast<From>(std::numeric_limits<ToValue>::max());
    }
    else
    {
        tooLarge = in_value >= above;
    }
    if (tooLarge)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
    }
    const From minimum = std::numeric_limits<ToValue>::is_signed ? -above : From(0);
    if (in_value < minimum)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
    }
    if (std::isnan(in_value))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    return nullptr;
}

template <typename From, typename To>
class ApproxNumToNumCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    typedef typename ConverterStorage<To>::type ToValue;

    ~ApproxNumToNumCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return Run(in_source, io_target, true);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target, true);
    }

    // No converted length and no fraction result for an application's input value.
    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target, false);
    }

private:
    template <typename Source, typename Target>
    static ConversionResult* Run(Source& in_source, Target& io_target, bool in_reportFraction)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        if (in_reportFraction)
        {
            io_target.SetConvertedLength(ValueSize<To>());
        }
        const From value = ReadValue<From>(in_source);
        if (ConversionResult* result = CheckApproxNumRange<From, ToValue>(value))
        {
            return result;
        }
        WriteValue<To>(io_target, static_cast<ToValue>(value));
        if (in_reportFraction && (value != std::trunc(value)))
        {
            return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(
                (value < 0) ? CONV_FRAC_TRUNC_ROUNDED_UP : CONV_FRAC_TRUNC_ROUNDED_DOWN);
        }
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
