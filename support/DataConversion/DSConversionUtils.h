// Conversion between milliseconds since the Unix epoch and timestamps, in UTC on the proleptic
// Gregorian calendar without leap seconds.
#ifndef KORVA_DRIVERSUPPORT_DSCONVERSIONUTILS_H
#define KORVA_DRIVERSUPPORT_DSCONVERSIONUTILS_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

namespace Korva
{
namespace DriverSupport
{
class DSConversionUtils
{
public:
    // Fills all seven fields of out_timestamp with the instant in_ms milliseconds after
    // 1970-01-01 00:00:00 UTC (before it when negative).
    static void ConvertMsToTimestamp(korva_int64 in_ms, Support::TDWTimestamp& out_timestamp);

    // The milliseconds since 1970-01-01 00:00:00 UTC of a timestamp read as UTC; the fraction
    // is cut to whole milliseconds.
    static korva_int64 ConvertTimestampToMs(const Support::TDWTimestamp& in_timestamp);

private:
    DSConversionUtils() = delete;
};
} // namespace DriverSupport
} // namespace Korva

#endif
