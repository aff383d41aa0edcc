/*
 * Gives the minute-to-second interval its field limits and its constructors, and leaves parsing
 * and arithmetic to the base template. The text constructors start from zero and hand the text to
 * Set, while the field constructor stores first and checks afterwards. Validate tests loose fields
 * against the same SHAPE, so it needs no object.
 */
#include "support/TypedDataWrapper/TDWMinuteSecondInterval.h"

namespace Korva
{
namespace Support
{
// The count of 2 leaves out Fraction. 60 bounds Second, but Minute is the leading field, so 75:30
// is a valid value.
const IntervalShape TDWMinuteSecondInterval::SHAPE = {
    2, {0, 60, 0, 0}, true, ":.", 1, SI_ERR_INVALID_MINUTE_SECOND_INTERVAL_VALUE, false, false};

TDWMinuteSecondInterval::TDWMinuteSecondInterval() : Minute(0), Second(0), Fraction(0), IsNegative(false) {}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(korva_uint32 in_minute, korva_uint32 in_second,
                                                 korva_uint32 in_fraction, bool in_isNegative)
    : Minute(in_minute), Second(in_second), Fraction(in_fraction), IsNegative(in_isNegative)
{
    // Has to follow the initializers because it judges the stored fields: a second of 60 throws.
    CheckFields();
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const korva_wstring& in_text,
                                                 korva_uint32 in_leadingPrecision,
                                                 korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    // The local string must live until Set returns, because Set gets a pointer into it.
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const std::string& in_text, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const char* in_text, korva_uint32 in_length,
                                                 bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWMinuteSecondInterval::TDWMinuteSecondInterval(const char* in_text, bool in_throwOnError)
    : TDWMinuteSecondInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWMinuteSecondInterval::Validate(korva_uint32 in_minute, korva_uint32 in_second,
                                       korva_uint32 in_fraction)
{
    // Whole fields only, leading field first as in SHAPE; the fraction is tested apart. 5, 59,
    // 999999999 passes, while 5, 60, 0 fails on the second.
    const korva_uint64 values[] = {in_minute, in_second};
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

} // namespace Support
} // namespace Korva
