// TDWDayHourInterval: a value of INTERVAL DAY TO HOUR, text form [sign] days " " hours. A plain value whose
// memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a separate sign flag; the
// value does not know its precisions, which callers pass where needed. Parsing, printing, comparison and
// arithmetic come from WholeIntervalT.
#ifndef KORVA_SUPPORT_TDWDAYHOURINTERVAL_H
#define KORVA_SUPPORT_TDWDAYHOURINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/WholeIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWDayHourInterval : public WholeIntervalT<TDWDayHourInterval>
{
public:
    // Zero, not negative.
    TDWDayHourInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWDayHourInterval(korva_uint32 in_day, korva_uint32 in_hour, bool in_isNegative);

    // Parses with the leading precision (the form interval literals use).
    TDWDayHourInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision, bool in_throwOnError);

    // Parse without precisions.
    TDWDayHourInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWDayHourInterval(const std::string& in_text, bool in_throwOnError);
    TDWDayHourInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWDayHourInterval(const char* in_text, bool in_throwOnError);

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_day, korva_uint32 in_hour);

    // Leading field.
    korva_uint32 Day;
    // Below 24.
    korva_uint32 Hour;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWDayHourInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWDayHourInterval::*FIELDS[] = {&TDWDayHourInterval::Day,
                                                                   &TDWDayHourInterval::Hour};
};

static_assert(sizeof(TDWDayHourInterval) == 12, "the binary form of TDWDayHourInterval is 12 bytes");
static_assert(offsetof(TDWDayHourInterval, IsNegative) == 8, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
