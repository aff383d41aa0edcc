/*
 * Describes a day-to-minute interval to the shared interval code through one shape constant, and
 * builds values from fields or text. Each text constructor first delegates to the zero value, so
 * the fields are defined before the inherited Set parses into them.
 */
#include "support/TypedDataWrapper/TDWDayMinuteInterval.h"

namespace Korva
{
namespace Support
{
// Three fields, with limits in the order of FIELDS: 24 for Hour and 60 for Minute. The separators
// follow the same order, a blank before the hours and a colon before the minutes.
const IntervalShape TDWDayMinuteInterval::SHAPE = {
    3, {0, 24, 60, 0}, false, " :", 2, SI_ERR_INVALID_DAY_MINUTE_INTERVAL_VALUE, false, false};

TDWDayMinuteInterval::TDWDayMinuteInterval() : Day(0), Hour(0), Minute(0), IsNegative(false) {}

TDWDayMinuteInterval::TDWDayMinuteInterval(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                                           bool in_isNegative)
    : Day(in_day), Hour(in_hour), Minute(in_minute), IsNegative(in_isNegative)
{
    CheckFields();
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                           bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    // The local string has to live until Set returns, because Set receives a pointer into it.
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const std::string& in_text, bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWDayMinuteInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWDayMinuteInterval::TDWDayMinuteInterval(const char* in_text, bool in_throwOnError) : TDWDayMinuteInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWDayMinuteInterval::Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute)
{
    // The order must match SHAPE; with hour and minute swapped, 10:45 would be refused because 45
    // is not below 24.
    const korva_uint64 values[] = {in_day, in_hour, in_minute};
    return IntervalUtilities::IsValid(SHAPE, values);
}

} // namespace Support
} // namespace Korva
