/*
 * Defines how an interval of seconds with a fraction is built and range-checked. The text
 * constructors delegate to the zero constructor and then let Set parse over it; the one with
 * precisions narrows the text first and passes pointer and length. The field constructor checks
 * what it has stored, and Validate applies limits to fields that have no object yet.
 */
#include "support/TypedDataWrapper/TDWSecondInterval.h"

namespace Korva
{
namespace Support
{
// Second is the leading field here, so no limit of 60 applies: 90 seconds is a valid value and is
// not carried into minutes.
const IntervalShape TDWSecondInterval::SHAPE = {
    1, {0, 0, 0, 0}, true, ".", 0, SI_ERR_INVALID_SECOND_INTERVAL_VALUE, false, true};

TDWSecondInterval::TDWSecondInterval() : Second(0), Fraction(0), IsNegative(false) {}

TDWSecondInterval::TDWSecondInterval(korva_uint32 in_second, korva_uint32 in_fraction, bool in_isNegative)
    : Second(in_second), Fraction(in_fraction), IsNegative(in_isNegative)
{
    CheckFields();
}

TDWSecondInterval::TDWSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                     korva_uint32 in_fractionalPrecision, bool in_throwOnError)
    : TDWSecondInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_fractionalPrecision,
        in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const korva_wstring& in_text, bool in_throwOnError) : TDWSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const std::string& in_text, bool in_throwOnError) : TDWSecondInterval()
{
    Set(in_text, in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWSecondInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWSecondInterval::TDWSecondInterval(const char* in_text, bool in_throwOnError) : TDWSecondInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWSecondInterval::Validate(korva_uint32 in_second, korva_uint32 in_fraction)
{
    const korva_uint64 values[] = {in_second};
    // SHAPE covers the whole seconds only, hence the separate test that keeps the fraction within
    // nine digits.
    return IntervalUtilities::IsValid(SHAPE, values) && in_fraction < 1000000000u;
}

} // namespace Support
} // namespace Korva
