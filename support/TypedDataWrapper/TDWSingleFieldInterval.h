// TDWSingleFieldInterval: a value of one of the single-field interval types YEAR, MONTH, DAY, HOUR and
// MINUTE: a count of the one unit (which unit is the type's business, not the value's) and a sign. A plain
// value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a separate sign
// flag; the value does not know its precisions, which callers pass where needed.
#ifndef KORVA_SUPPORT_TDWSINGLEFIELDINTERVAL_H
#define KORVA_SUPPORT_TDWSINGLEFIELDINTERVAL_H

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

class TDWSingleFieldInterval : public IntervalScalingT<TDWSingleFieldInterval>
{
public:
    using IntervalScalingT<TDWSingleFieldInterval>::operator*;
    using IntervalScalingT<TDWSingleFieldInterval>::operator/;

    // Zero, not negative.
    TDWSingleFieldInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWSingleFieldInterval(korva_uint32 in_value, bool in_isNegative);

    // Parses with the leading precision (the form interval literals use).
    TDWSingleFieldInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                           bool in_throwOnError);

    // Parse without precisions.
    TDWSingleFieldInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWSingleFieldInterval(const std::string& in_text, bool in_throwOnError);
    TDWSingleFieldInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWSingleFieldInterval(const char* in_text, bool in_throwOnError);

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

    // Value <= 999,999,999.
    bool IsValid() const;

    // The field limits (for fields that arrive separately).
    static bool Validate(korva_uint32 in_value);

    // Every magnitude field 4294967295; the sign is kept.
    void SetToInvalidValue();

    // The text form.
    std::string ToString() const;

    // Negative values are below positive ones (a negative zero below zero); fields compare as stored.
    bool operator==(const TDWSingleFieldInterval& in_other) const;
    bool operator!=(const TDWSingleFieldInterval& in_other) const;
    bool operator<(const TDWSingleFieldInterval& in_other) const;
    bool operator<=(const TDWSingleFieldInterval& in_other) const;
    bool operator>(const TDWSingleFieldInterval& in_other) const;
    bool operator>=(const TDWSingleFieldInterval& in_other) const;

    // Flips the sign in place (also of a zero).
    TDWSingleFieldInterval& operator-();

    // Sum in place; the sign follows the larger magnitude (the other's on a tie). An out-of-range
    // sum throws "IntervalArithOverflow" and leaves the value unchanged.
    TDWSingleFieldInterval& operator+=(const TDWSingleFieldInterval& in_other);

    // Sum and difference; a zero result is positive. The sum throws the class's error and the
    // difference "IntervalArithOverflow" when the result is out of range.
    TDWSingleFieldInterval operator+(const TDWSingleFieldInterval& in_other) const;
    TDWSingleFieldInterval operator-(const TDWSingleFieldInterval& in_other) const;

    // Products and quotients; an out-of-range result throws "IntervalArithOverflow". The divisor
    // must not be zero.
    TDWSingleFieldInterval operator*(long long in_factor) const;
    TDWSingleFieldInterval operator*(unsigned long long in_factor) const;
    TDWSingleFieldInterval operator*(double in_factor) const;
    TDWSingleFieldInterval operator*(const TDWExactNumericType& in_factor) const;
    TDWSingleFieldInterval operator/(long long in_divisor) const;
    TDWSingleFieldInterval operator/(unsigned long long in_divisor) const;
    TDWSingleFieldInterval operator/(double in_divisor) const;
    TDWSingleFieldInterval operator/(const TDWExactNumericType& in_divisor) const;

    // The count of units, valid up to 999,999,999.
    korva_uint32 Value;
    bool IsNegative;
};

static_assert(sizeof(TDWSingleFieldInterval) == 8, "the binary form of TDWSingleFieldInterval is 8 bytes");
static_assert(offsetof(TDWSingleFieldInterval, IsNegative) == 4, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
