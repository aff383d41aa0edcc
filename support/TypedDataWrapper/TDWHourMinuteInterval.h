// TDWHourMinuteInterval: a value of INTERVAL HOUR TO MINUTE, text form [sign] hours ":" minutes. A plain
// value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a separate sign
// flag; the value does not know its precisions, which callers pass where needed. Parsing, printing,
// comparison and arithmetic come from WholeIntervalT.
#ifndef KORVA_SUPPORT_TDWHOURMINUTEINTERVAL_H
#define KORVA_SUPPORT_TDWHOURMINUTEINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/WholeIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWHourMinuteInterval : public WholeIntervalT<TDWHourMinuteInterval>
{
public:
    // Zero, not negative.
    TDWHourMinuteInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWHourMinuteInterval(korva_uint32 in_hour, korva_uint32 in_minute, bool in_isNegative);

    // Parses with the leading precision (the form interval literals use).
    TDWHourMinuteInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                          bool in_throwOnError);

    // Parse without precisions.
    TDWHourMinuteInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWHourMinuteInterval(const std::string& in_text, bool in_throwOnError);
    TDWHourMinuteInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWHourMinuteInterval(const char* in_text, bool in_throwOnError);

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_hour, korva_uint32 in_minute);

    // Leading field.
    korva_uint32 Hour;
    // Below 60.
    korva_uint32 Minute;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWHourMinuteInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWHourMinuteInterval::*FIELDS[] = {&TDWHourMinuteInterval::Hour,
                                                                      &TDWHourMinuteInterval::Minute};
};

static_assert(sizeof(TDWHourMinuteInterval) == 12, "the binary form of TDWHourMinuteInterval is 12 bytes");
static_assert(offsetof(TDWHourMinuteInterval, IsNegative) == 8, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
