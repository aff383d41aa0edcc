/*
 * Narrows a double to a float for three source and target pairings, which share one template so
 * that null handling and range checks stay the same. A null source only marks the target null.
 */
#include "support/TypedDataWrapper/DoubleToSingleCvt.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/ConverterValueAccess.h"

#include <limits>

namespace Korva
{
namespace Support
{
namespace
{
template <typename Source, typename Target> ConversionResult* Narrow(Source& in_source, Target& io_target)
{
    if (in_source.IsNull())
    {
        io_target.SetNull(true);
        return nullptr;
    }
    io_target.SetNull(false);
    io_target.SetConvertedLength(ValueSize<float>());
    const double value = ReadValue<double>(in_source);
    WriteValue<float>(io_target, static_cast<float>(value));
    // A NaN fails both comparisons and passes.
    const double largest = std::numeric_limits<float>::max();
    // The test uses the original double, since the float is already rounded. It runs after the
    // write, so the target has been assigned even when a result is returned. 1e39 is too large and
    // -1e39 too small, while 1e-50 passes without a report.
    if (value > largest)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_LARGE);
    }
    if (value < -largest)
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_TOO_SMALL);
    }
    return nullptr;
}
} // namespace

DoubleToSingleCvt::~DoubleToSingleCvt() {}

ConversionResult* DoubleToSingleCvt::Convert(SqlCData& in_source, SqlData& io_target)
{
    return Narrow(in_source, io_target);
}

ConversionResult* DoubleToSingleCvt::Convert(SqlData& in_source, SqlCData& io_target)
{
    return Narrow(in_source, io_target);
}

ConversionResult* DoubleToSingleCvt::Convert(SqlData& in_source, SqlData& io_target)
{
    return Narrow(in_source, io_target);
}
} // namespace Support
} // namespace Korva
