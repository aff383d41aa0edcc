// TDWDayMinuteInterval: a value of INTERVAL DAY TO MINUTE, text form [sign] days " " hours ":" minutes.
// A plain value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a
// separate sign flag; the value does not know its precisions, which callers pass where needed.
#ifndef KORVA_SUPPORT_TDWDAYMINUTEINTERVAL_H
#define KORVA_SUPPORT_TDWDAYMINUTEINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/IntervalScalingT.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

class TDWDayMinuteInterval : public IntervalScalingT<TDWDayMinuteInterval>
{
public:
    using IntervalScalingT<TDWDayMinuteInterval>::operator*;
    using IntervalScalingT<TDWDayMinuteInterval>::operator/;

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

    // Parses and tests the leading precision. Rejected text throws when in_throwOnError is set, else
    // leaves the invalid marker.
    void Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
             bool in_throwOnError);

    // Parses with leading precision 9.
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    // NUL-terminated text.
    void Set(const char* in_text, bool in_throwOnError);
    // The text in the application ANSI encoding.
    void Set(const korva_wstring& in_text, bool in_throwOnError);

    // Leading field <= 999,999,999 and the later fields in range.
    bool IsValid() const;

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_day, korva_uint32 in_hour, korva_uint32 in_minute);

    // Every magnitude field 4294967295; the sign is kept.
    void SetToInvalidValue();

    // The text form.
    std::string ToString() const;

    // Negative values are below positive ones (a negative zero below zero); fields compare as stored.
    bool operator==(const TDWDayMinuteInterval& in_other) const;
    bool operator!=(const TDWDayMinuteInterval& in_other) const;
    bool operator<(const TDWDayMinuteInterval& in_other) const;
    bool operator<=(const TDWDayMinuteInterval& in_other) const;
    bool operator>(const TDWDayMinuteInterval& in_other) const;
    bool operator>=(const TDWDayMinuteInterval& in_other) const;

    // Flips the sign in place (also of a zero).
    TDWDayMinuteInterval& operator-();

    // Sum in place; the sign follows the larger magnitude (the other's on a tie). An out-of-range
    // sum throws "IntervalArithOverflow" and leaves the value unchanged.
    TDWDayMinuteInterval& operator+=(const TDWDayMinuteInterval& in_other);

    // Sum and difference; a zero result is positive. The sum throws the class's error and the
    // difference "IntervalArithOverflow" when the result is out of range.
    TDWDayMinuteInterval operator+(const TDWDayMinuteInterval& in_other) const;
    TDWDayMinuteInterval operator-(const TDWDayMinuteInterval& in_other) const;

    // Products and quotients; an out-of-range result throws "IntervalArithOverflow". The divisor
    // must not be zero.
    TDWDayMinuteInterval operator*(long long in_factor) const;
    TDWDayMinuteInterval operator*(unsigned long long in_factor) const;
    TDWDayMinuteInterval operator*(double in_factor) const;
    TDWDayMinuteInterval operator*(const TDWExactNumericType& in_factor) const;
    TDWDayMinuteInterval operator/(long long in_divisor) const;
    TDWDayMinuteInterval operator/(unsigned long long in_divisor) const;
    TDWDayMinuteInterval operator/(double in_divisor) const;
    TDWDayMinuteInterval operator/(const TDWExactNumericType& in_divisor) const;

    // Leading field.
    korva_uint32 Day;
    // Below 24.
    korva_uint32 Hour;
    // Below 60.
    korva_uint32 Minute;
    bool IsNegative;
};

static_assert(sizeof(TDWDayMinuteInterval) == 16, "the binary form of TDWDayMinuteInterval is 16 bytes");
static_assert(offsetof(TDWDayMinuteInterval, IsNegative) == 12, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
