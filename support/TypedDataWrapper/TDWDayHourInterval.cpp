/*
 * Supplies what sets a day-to-hour interval apart: its shape, its constructors and a check of
 * loose field values. The text constructors start from zero and hand over to the inherited Set,
 * while the field constructor stores first and checks afterwards.
 */
#include "support/TypedDataWrapper/TDWDayHourInterval.h"

namespace Korva
{
namespace Support
{
// The limits follow the order of FIELDS: 24 belongs to Hour, and the blank is the separator
// between days and hours.
const IntervalShape TDWDayHourInterval::SHAPE = {
    2, {0, 24, 0, 0}, false, " ", 1, SI_ERR_INVALID_DAY_HOUR_INTERVAL_VALUE, false, false};

TDWDayHourInterval::TDWDayHourInterval() : Day(0), Hour(0), IsNegative(false) {}

TDWDayHourInterval::TDWDayHourInterval(korva_uint32 in_day, korva_uint32 in_hour, bool in_isNegative)
    : Day(in_day), Hour(in_hour), IsNegative(in_isNegative)
{
    CheckFields();
}

TDWDayHourInterval::TDWDayHourInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                       bool in_throwOnError)
    : TDWDayHourInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWDayHourInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const std::string& in_text, bool in_throwOnError)
    : TDWDayHourInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWDayHourInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWDayHourInterval::TDWDayHourInterval(const char* in_text, bool in_throwOnError) : TDWDayHourInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWDayHourInterval::Validate(korva_uint32 in_day, korva_uint32 in_hour)
{
    // Widened to 64 bits and listed in SHAPE's order; an hour of 23 passes and 24 does not.
    const korva_uint64 values[] = {in_day, in_hour};
    return IntervalUtilities::IsValid(SHAPE, values);
}

} // namespace Support
} // namespace Korva
