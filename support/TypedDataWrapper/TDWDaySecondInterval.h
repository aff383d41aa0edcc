// TDWDaySecondInterval: a value of INTERVAL DAY TO SECOND, text form [sign] days " " hours ":" minutes ":"
// seconds [ "." fraction ]. A plain value whose memory image is its SQL_C_BINARY form. The fields are
// unsigned magnitudes with a separate sign flag; the value does not know its precisions, which callers pass
// where needed. Parsing, printing, comparison and arithmetic come from FractionalIntervalT.
#ifndef KORVA_SUPPORT_TDWDAYSECONDINTERVAL_H
#define KORVA_SUPPORT_TDWDAYSECONDINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/FractionalIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWDaySecondInterval : public FractionalIntervalT<TDWDaySecondInterval>
{
public:
    // Zero, not negative.
    TDWDaySecondInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWDaySecondInterval(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                         korva_uint32 in_second, korva_uint32 in_fraction, bool in_isNegative);

    // Parses with the leading and fractional precisions (the form interval literals use).
    TDWDaySecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                         korva_uint32 in_fractionalPrecision, bool in_throwOnError);

    // Parse without precisions.
    TDWDaySecondInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWDaySecondInterval(const std::string& in_text, bool in_throwOnError);
    TDWDaySecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWDaySecondInterval(const char* in_text, bool in_throwOnError);

    // The field limits, the fraction below 1,000,000,000 (for fields that arrive separately).
    static bool Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                         korva_uint32 in_second, korva_uint32 in_fraction);

    // Leading field.
    korva_uint32 Day;
    // Below 24.
    korva_uint32 Hour;
    // Below 60.
    korva_uint32 Minute;
    // Below 60.
    korva_uint32 Second;
    // Units of 10^-p seconds, p being the fractional precision of the value's type.
    korva_uint32 Fraction;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWDaySecondInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWDaySecondInterval::*FIELDS[] = {
        &TDWDaySecondInterval::Day, &TDWDaySecondInterval::Hour, &TDWDaySecondInterval::Minute,
        &TDWDaySecondInterval::Second, &TDWDaySecondInterval::Fraction};
};

static_assert(sizeof(TDWDaySecondInterval) == 24, "the binary form of TDWDaySecondInterval is 24 bytes");
static_assert(offsetof(TDWDaySecondInterval, IsNegative) == 20, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
