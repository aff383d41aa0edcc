// A float or double into a bit, compared without rounding: 0 and 1 are clean, a value strictly
// between 0 and 2 is cut toward zero with a warning, anything below 0 or from 2 up is
// "NumericValOutOfRange". A NaN is no number a bit could hold: out of range too.
#ifndef KORVA_SUPPORT_APPROXNUMTOBITCVT_H
#define KORVA_SUPPORT_APPROXNUMTOBITCVT_H

#include "support/NumberConverter.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ICToSqlConverter.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"

namespace Korva
{
namespace Support
{
template <typename T>
class ApproxNumToBitCvt : public ISqlToCConverter, public ISqlToSqlConverter, public ICToSqlConverter
{
public:
    ~ApproxNumToBitCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return Run(in_source, io_target);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

    ConversionResult* Convert(SqlCData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

private:
    template <typename Source, typename Target>
    static ConversionResult* Run(Source& in_source, Target& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(1);
        const T value = ReadValue<T>(in_source);
        if (NumberConverter::IsNan(value))
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
        }
        if (value >= T(2))
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
        }
        if (T(0) > value)
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
        }
        const unsigned char bit = (value >= T(1)) ? 1 : 0;
        WriteValue<unsigned char>(io_target, bit);
        if ((T(0) == value) || (T(1) == value))
        {
            return nullptr;
        }
        // The stored bit is the fractional-truncation specifier.
        return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT((0 == bit) ? CONV_FRAC_TRUNC_ROUNDED_UP
                                                                              : CONV_FRAC_TRUNC_ROUNDED_DOWN);
    }
};
} // namespace Support
} // namespace Korva

#endif
