// TDWMinuteSecondInterval: a value of INTERVAL MINUTE TO SECOND, text form [sign] minutes ":" seconds [ "."
// fraction ]. A plain value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes
// with a separate sign flag; the value does not know its precisions, which callers pass where needed.
// Parsing, printing, comparison and arithmetic come from FractionalIntervalT.
#ifndef KORVA_SUPPORT_TDWMINUTESECONDINTERVAL_H
#define KORVA_SUPPORT_TDWMINUTESECONDINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/FractionalIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWMinuteSecondInterval : public FractionalIntervalT<TDWMinuteSecondInterval, unsigned short>
{
public:
    // Zero, not negative.
    TDWMinuteSecondInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWMinuteSecondInterval(korva_uint32 in_minute, korva_uint32 in_second, korva_uint32 in_fraction,
                            bool in_isNegative);

    // Parses with the leading and fractional precisions (the form interval literals use).
    TDWMinuteSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                            korva_uint32 in_fractionalPrecision, bool in_throwOnError);

    // Parse without precisions.
    TDWMinuteSecondInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWMinuteSecondInterval(const std::string& in_text, bool in_throwOnError);
    TDWMinuteSecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWMinuteSecondInterval(const char* in_text, bool in_throwOnError);

    // The field limits, the fraction below 1,000,000,000 (for fields that arrive separately).
    static bool Validate(korva_uint32 in_minute, korva_uint32 in_second, korva_uint32 in_fraction);

    // Leading field.
    korva_uint32 Minute;
    // Below 60.
    korva_uint32 Second;
    // Units of 10^-p seconds, p being the fractional precision of the value's type.
    korva_uint32 Fraction;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWMinuteSecondInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWMinuteSecondInterval::*FIELDS[] = {&TDWMinuteSecondInterval::Minute,
                                                                        &TDWMinuteSecondInterval::Second,
                                                                        &TDWMinuteSecondInterval::Fraction};
};

static_assert(sizeof(TDWMinuteSecondInterval) == 16,
              "the binary form of TDWMinuteSecondInterval is 16 bytes");
static_assert(offsetof(TDWMinuteSecondInterval, IsNegative) == 12, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
