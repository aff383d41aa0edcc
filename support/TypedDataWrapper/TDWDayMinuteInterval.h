// TDWDayMinuteInterval: a value of INTERVAL DAY TO MINUTE, text form [sign] days " " hours ":" minutes. A
// plain value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a separate
// sign flag; the value does not know its precisions, which callers pass where needed. Parsing, printing,
// comparison and arithmetic come from WholeIntervalT.
#ifndef KORVA_SUPPORT_TDWDAYMINUTEINTERVAL_H
#define KORVA_SUPPORT_TDWDAYMINUTEINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/WholeIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWDayMinuteInterval : public WholeIntervalT<TDWDayMinuteInterval>
{
public:
    // Zero, not negative.
    TDWDayMinuteInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWDayMinuteInterval(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute,
                         bool in_isNegative);

    // Parses with the leading precision (the form interval literals use).
    TDWDayMinuteInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                         bool in_throwOnError);

    // Parse without precisions.
    TDWDayMinuteInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWDayMinuteInterval(const std::string& in_text, bool in_throwOnError);
    TDWDayMinuteInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWDayMinuteInterval(const char* in_text, bool in_throwOnError);

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute);

    // Leading field.
    korva_uint32 Day;
    // Below 24.
    korva_uint32 Hour;
    // Below 60.
    korva_uint32 Minute;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWDayMinuteInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWDayMinuteInterval::*FIELDS[] = {
        &TDWDayMinuteInterval::Day, &TDWDayMinuteInterval::Hour, &TDWDayMinuteInterval::Minute};
};

static_assert(sizeof(TDWDayMinuteInterval) == 16, "the binary form of TDWDayMinuteInterval is 16 bytes");
static_assert(offsetof(TDWDayMinuteInterval, IsNegative) == 12, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
