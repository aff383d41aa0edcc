// A SQL NUMERIC or DECIMAL value into a native integer or floating-point value, fetched into an
// application buffer or cast to a SQL number. Integers drop the fraction toward zero with a
// warning; floating targets never report lost precision.
#ifndef KORVA_SUPPORT_SENEXACTNUMTONUMCVT_H
#define KORVA_SUPPORT_SENEXACTNUMTONUMCVT_H

#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"
#include "support/TypedDataWrapper/ISqlToCConverter.h"
#include "support/TypedDataWrapper/ISqlToSqlConverter.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <type_traits>

namespace Korva
{
namespace Support
{
// Converts by one path for both kinds of target: the two Convert overloads pass straight to Run,
// which settles null and length, reads the number as a double, float or integer according to the
// storage type of T, writes it, and only then decides what to report. No state is kept between
// calls.
template <typename T> class SENExactNumToNumCvt : public ISqlToCConverter, public ISqlToSqlConverter
{
public:
    typedef typename ConverterStorage<T>::type Value;

    ~SENExactNumToNumCvt() override {}

    ConversionResult* Convert(SqlData& in_source, SqlCData& io_target) override
    {
        return Run(in_source, io_target);
    }

    ConversionResult* Convert(SqlData& in_source, SqlData& io_target) override
    {
        return Run(in_source, io_target);
    }

private:
    template <typename Target> static ConversionResult* Run(SqlData& in_source, Target& io_target)
    {
        if (in_source.IsNull())
        {
            io_target.SetNull(true);
            return nullptr;
        }
        io_target.SetNull(false);
        io_target.SetConvertedLength(ValueSize<T>());
        // The cast is unchecked, so the source's buffer must hold a TDWExactNumericType. The null
        // test above has to come first.
        const TDWExactNumericType& number = *static_cast<const TDWExactNumericType*>(in_source.GetBuffer());
        bool outOfRange = false;
        Value value;
        if constexpr (std::is_same_v<Value, double>)
        {
            value = number.GetDouble(outOfRange);
        }
        else if constexpr (std::is_same_v<Value, float>)
        {
            value = number.GetSingle(outOfRange);
        }
        else
        {
            value = CharToNumDetail::GetInteger<Value>(number, outOfRange);
        }
        // Written before the range result is looked at, so an out-of-range conversion still
        // overwrites the target, unlike NumberCvt, which returns without writing.
        WriteValue<T>(io_target, value);
        // The sign picks the direction of both reports: 3.7 becomes 3, rounded down, while -3.7
        // becomes -3, which is larger and so rounded up.
        const bool isNegative = number < 0;
        if (outOfRange)
        {
            return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(isNegative ? CONV_OVERFLOW_TOO_SMALL
                                                                                 : CONV_OVERFLOW_TOO_LARGE);
        }
        // Reached only when the value is in range, so overflow wins over truncation: 300.5 into an
        // unsigned 8-bit integer reports only too large.
        if constexpr (std::is_integral_v<Value>)
        {
            if (number.HasFraction())
            {
                return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(
                    isNegative ? CONV_FRAC_TRUNC_ROUNDED_UP : CONV_FRAC_TRUNC_ROUNDED_DOWN);
            }
        }
        return nullptr;
    }
};
} // namespace Support
} // namespace Korva

#endif
