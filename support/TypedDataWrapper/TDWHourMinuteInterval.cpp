/*
 * Gives the hour-to-minute interval its shape, its constructors and its field check, while the
 * inherited Set and CheckFields do the parsing and checking. The text constructors start from zero
 * and then call Set; the field constructor stores first and checks afterwards.
 */
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"

namespace Korva
{
namespace Support
{
// Two fields joined by one colon, with the limits in field order: 0 for the leading Hour and 60
// for Minute. FIELDS and the array in Validate have to keep this order.
const IntervalShape TDWHourMinuteInterval::SHAPE = {
    2, {0, 60, 0, 0}, false, ":", 1, SI_ERR_INVALID_HOUR_MINUTE_INTERVAL_VALUE, false, false};

TDWHourMinuteInterval::TDWHourMinuteInterval() : Hour(0), Minute(0), IsNegative(false) {}

TDWHourMinuteInterval::TDWHourMinuteInterval(korva_uint32 in_hour, korva_uint32 in_minute, bool in_isNegative)
    : Hour(in_hour), Minute(in_minute), IsNegative(in_isNegative)
{
    CheckFields();
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                             bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    // The local string has to outlive the Set call, which receives a pointer into it.
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const std::string& in_text, bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const char* in_text, korva_uint32 in_length,
                                             bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWHourMinuteInterval::TDWHourMinuteInterval(const char* in_text, bool in_throwOnError)
    : TDWHourMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWHourMinuteInterval::Validate(korva_uint32 in_hour, korva_uint32 in_minute)
{
    // Widened to 64 bits for IsValid; hour 5 with minute 60 is rejected.
    const korva_uint64 values[] = {in_hour, in_minute};
    return IntervalUtilities::IsValid(SHAPE, values);
}

} // namespace Support
} // namespace Korva
