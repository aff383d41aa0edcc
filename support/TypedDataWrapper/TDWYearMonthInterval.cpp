/*
 * Supplies the constructors, the field check and the shape description of a year-to-month
 * interval. The text constructors start from zero and pass the text to Set, which like CheckFields
 * comes from the base templates.
 */
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

namespace Korva
{
namespace Support
{
// The 2 matches the two entries of FIELDS, and the 12 is the month limit: 11 months are accepted,
// 12 are not.
const IntervalShape TDWYearMonthInterval::SHAPE = {
    2, {0, 12, 0, 0}, false, "-", 1, SI_ERR_INVALID_YEAR_MONTH_INTERVAL_VALUE, false, false};

TDWYearMonthInterval::TDWYearMonthInterval() : Year(0), Month(0), IsNegative(false) {}

TDWYearMonthInterval::TDWYearMonthInterval(korva_uint32 in_year, korva_uint32 in_month, bool in_isNegative)
    : Year(in_year), Month(in_month), IsNegative(in_isNegative)
{
    // Runs after the initialiser list, because it examines the stored fields.
    CheckFields();
}

TDWYearMonthInterval::TDWYearMonthInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                                           bool in_throwOnError)
    : TDWYearMonthInterval()
{
    const std::string text = in_text.GetAsPlatformString();
    Set(text.data(), static_cast<korva_uint32>(text.size()), in_leadingPrecision, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const korva_wstring& in_text, bool in_throwOnError)
    : TDWYearMonthInterval()
{
    Set(in_text, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const std::string& in_text, bool in_throwOnError)
    : TDWYearMonthInterval()
{
    Set(in_text, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
    : TDWYearMonthInterval()
{
    Set(in_text, in_length, in_throwOnError);
}

TDWYearMonthInterval::TDWYearMonthInterval(const char* in_text, bool in_throwOnError) : TDWYearMonthInterval()
{
    Set(in_text, in_throwOnError);
}

bool TDWYearMonthInterval::Validate(korva_uint32 in_year, korva_uint32 in_month)
{
    // The values must stand in the order of SHAPE, years first; they are widened to 64 bits for
    // the shared check.
    const korva_uint64 values[] = {in_year, in_month};
    return IntervalUtilities::IsValid(SHAPE, values);
}

} // namespace Support
} // namespace Korva
