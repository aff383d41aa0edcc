// TDWYearMonthInterval: a value of INTERVAL YEAR TO MONTH, text form [sign] years "-" months. A plain value
// whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a separate sign flag;
// the value does not know its precisions, which callers pass where needed. Parsing, printing, comparison and
// arithmetic come from WholeIntervalT.
#ifndef KORVA_SUPPORT_TDWYEARMONTHINTERVAL_H
#define KORVA_SUPPORT_TDWYEARMONTHINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/WholeIntervalT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWYearMonthInterval : public WholeIntervalT<TDWYearMonthInterval>
{
public:
    // Zero, not negative.
    TDWYearMonthInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWYearMonthInterval(korva_uint32 in_year, korva_uint32 in_month, bool in_isNegative);

    // Parses with the leading precision (the form interval literals use).
    TDWYearMonthInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                         bool in_throwOnError);

    // Parse without precisions.
    TDWYearMonthInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWYearMonthInterval(const std::string& in_text, bool in_throwOnError);
    TDWYearMonthInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWYearMonthInterval(const char* in_text, bool in_throwOnError);

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_year, korva_uint32 in_month);

    // Leading field.
    korva_uint32 Year;
    // Below 12.
    korva_uint32 Month;
    bool IsNegative;

private:
    friend class IntervalValueT<TDWYearMonthInterval>;
    static const IntervalShape SHAPE;
    static constexpr korva_uint32 TDWYearMonthInterval::*FIELDS[] = {&TDWYearMonthInterval::Year,
                                                                     &TDWYearMonthInterval::Month};
};

static_assert(sizeof(TDWYearMonthInterval) == 12, "the binary form of TDWYearMonthInterval is 12 bytes");
static_assert(offsetof(TDWYearMonthInterval, IsNegative) == 8, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
