// TDWHourSecondInterval: a value of INTERVAL HOUR TO SECOND, text form [sign] hours ":" minutes ":" seconds [
// "." fraction ]. A plain value whose memory image is its SQL_C_BINARY form. The fields are unsigned
// magnitudes with a separate sign flag; the value does not know its precisions, which callers pass where
// needed. Parsing, printing, comparison and arithmetic come from FractionalIntervalT.
#ifndef KORVA_SUPPORT_TDWHOURSECONDINTERVAL_H
#define KORVA_SUPPORT_TDWHOURSECONDINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/FractionalIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWHourSecondInterval : public FractionalIntervalT<TDWHourSecondInterval, short>
{
public:
    // Zero, not negative.
    TDWHourSecondInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWHourSecondInterval(korva_uint32 in_hour, korva_uint32 in_minute, korva_uint32 in_second,
                          korva_uint32 in_fraction, bool in_isNegative);

    // Parses with the leading and fractional precisions (the form interval literals use).
    TDWHourSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                          korva_uint32 in_fractionalPrecision, bool in_throwOnError);

    // Parse without precisions.
    TDWHourSecondInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWHourSecondInterval(const std::string& in_text, bool in_throwOnError);
    TDWHourSecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWHourSecondInterval(const char* in_text, bool in_throwOnError);

    // The field limits, the fraction below 1,000,000,000 (for fields that arrive separately).
    static bool Validate(korva_uint32 in_hour, korva_uint32 in_minute, korva_uint32 in_second,
                         korva_uint32 in_fraction);

    // Leading field.
    korva_uint32 Hour;
    // Below 60.
    korva_uint32 Minute;
    // Below 60.
    korva_uint32 Second;
    // Units of 10^-p seconds, p being the fractional precision of the value's type.
    korva_uint32 Fraction;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWHourSecondInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWHourSecondInterval::*FIELDS[] = {
        &TDWHourSecondInterval::Hour, &TDWHourSecondInterval::Minute, &TDWHourSecondInterval::Second,
        &TDWHourSecondInterval::Fraction};
};

static_assert(sizeof(TDWHourSecondInterval) == 20, "the binary form of TDWHourSecondInterval is 20 bytes");
static_assert(offsetof(TDWHourSecondInterval, IsNegative) == 16, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
