/*
 * Builds and checks day-to-second intervals, whose seconds carry a separate fraction field. The
 * shape constant describes the four whole fields and the separators to the shared interval code;
 * the fraction has no limit among them and is checked on its own in Validate. Text is parsed by
 * the inherited Set, with or without precisions.
 */
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"

namespace Korva
{
namespace Support
{
// The limits cover Day, Hour, Minute and Second in that order. The fourth separator, the point,
// stands before the fraction, so there is one more separator than there are gaps between whole
// fields.
const IntervalShape TDWDaySecondInterval::SHAPE = {
    4, {0, 24, 60, 60}, true, " ::.", 3, SI_ERR_INVALID_DAY_SECOND_INTERVAL_VALUE, false, false};

TDWDaySecondInterval::TDWDaySecondInterval()
    : Day(0), Hour(0), Minute(0), Second(0), Fraction(0), IsNegative(false)
{
}

TDWDaySecondInterval::TDWDaySecondInterval(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                                           korva_uint32 in_second, korva_uint32 in_fraction,
                                           bool in_isNegative)
    : Day(in_day), Hour(in_hour), Minute(in_minute), Second(in_second), Fraction(in_fraction),
      IsNegative(in_isNegative)
{
    // Runs after the fields are stored, since it takes no arguments and works on the object
    // itself.
    CheckFields();
}

TDWDaySecondInterval::TDWDaySecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                           korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const std::string& in_text, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWDaySecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWDaySecondInterval::TDWDaySecondInterval(const char* in_text, bool in_throwOnError) : TDWDaySecondInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWDaySecondInterval::Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                                    korva_uint32 in_second, korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_day, in_hour, in_minute, in_second};
    // The fraction is not in the array, so it needs its own bound: at most nine digits, with
    // 999999999 the largest accepted value.
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

} // namespace Support
} // namespace Korva
