/*
 * Gives the hour-to-second interval its shape, its constructors and its field check, while parsing
 * and checking run through the inherited Set and CheckFields. The text constructors start from
 * zero before calling Set. The fraction is kept apart from the three whole fields, so Validate
 * tests it separately.
 */
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"

namespace Korva
{
namespace Support
{
// The count of 3 covers Hour, Minute and Second, although FIELDS also lists Fraction as a fourth.
// The separators follow the text: two colons, then the point before the fraction.
const IntervalShape TDWHourSecondInterval::SHAPE = {
    3, {0, 60, 60, 0}, true, "::.", 2, SI_ERR_INVALID_HOUR_SECOND_INTERVAL_VALUE, false, false};

TDWHourSecondInterval::TDWHourSecondInterval() : Hour(0), Minute(0), Second(0), Fraction(0), IsNegative(false)
{
}

TDWHourSecondInterval::TDWHourSecondInterval(korva_uint32 in_hour, korva_uint32 in_minute,
                                             korva_uint32 in_second, korva_uint32 in_fraction,
                                             bool in_isNegative)
    : Hour(in_hour), Minute(in_minute), Second(in_second), Fraction(in_fraction), IsNegative(in_isNegative)
{
    // Runs after the fields are stored; if it throws, no object is created.
    CheckFields();
}

TDWHourSecondInterval::TDWHourSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                             korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const std::string& in_text, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const char* in_text, korva_uint32 in_length,
                                             bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWHourSecondInterval::TDWHourSecondInterval(const char* in_text, bool in_throwOnError)
    : TDWHourSecondInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWHourSecondInterval::Validate(korva_uint32 in_hour, korva_uint32 in_minute, korva_uint32 in_second,
                                     korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_hour, in_minute, in_second};
    // The shape has no limit for the fraction, so it is added here: 999999999 passes and
    // 1000000000 does not, whatever fractional precision the value's type has.
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

} // namespace Support
} // namespace Korva
