// TDWSecondInterval: a value of INTERVAL SECOND, text form [sign] seconds [ "." fraction ].
// A plain value whose memory image is its SQL_C_BINARY form. The fields are unsigned magnitudes with a
// separate sign flag; the value does not know its precisions, which callers pass where needed.
#ifndef KORVA_SUPPORT_TDWSECONDINTERVAL_H
#define KORVA_SUPPORT_TDWSECONDINTERVAL_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
class TDWExactNumericType;

class TDWSecondInterval
{
public:
    // Zero, not negative.
    TDWSecondInterval();

    // Stores the fields; an invalid value throws the class's error with the value's text. Zero is
    // made positive.
    TDWSecondInterval(korva_uint32 in_second, korva_uint32 in_fraction, bool in_isNegative);

    // Parses with the leading and fractional precisions (the form interval literals use).
    TDWSecondInterval(const korva_wstring& in_text, korva_uint32 in_leadingPrecision,
                      korva_uint32 in_fractionalPrecision, bool in_throwOnError);

    // Parse without precisions.
    TDWSecondInterval(const korva_wstring& in_text, bool in_throwOnError);
    TDWSecondInterval(const std::string& in_text, bool in_throwOnError);
    TDWSecondInterval(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWSecondInterval(const char* in_text, bool in_throwOnError);

    // Parses, tests both precisions and scales the fraction to in_fractionalPrecision digits. Rejected
    // text throws when in_throwOnError is set, else leaves the invalid marker.
    void Set(const char* in_text, korva_uint32 in_length, korva_uint32 in_leadingPrecision,
             korva_uint32 in_fractionalPrecision, bool in_throwOnError);

    // Parses without precision tests; the fraction is the number written after the ".".
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    // NUL-terminated text.
    void Set(const char* in_text, bool in_throwOnError);
    // The text in the application ANSI encoding.
    void Set(const korva_wstring& in_text, bool in_throwOnError);

    // Leading field <= 999,999,999 and the later whole fields in range; the fraction is not tested.
    bool IsValid() const;

    // The field limits, the fraction below 1,000,000,000 (for fields that arrive separately).
    static bool Validate(korva_uint32 in_second, korva_uint32 in_fraction);

    // Every magnitude field 4294967295; the sign is kept.
    void SetToInvalidValue();

    // The text form with in_precision fraction digits (a zero fraction prints no ".").
    std::string ToString(korva_uint16 in_precision) const;

    // The text form with the fraction's own digits.
    std::string ToString() const;

    // Negative values are below positive ones (a negative zero below zero); fields compare as stored.
    bool operator==(const TDWSecondInterval& in_other) const;
    bool operator!=(const TDWSecondInterval& in_other) const;
    bool operator<(const TDWSecondInterval& in_other) const;
    bool operator<=(const TDWSecondInterval& in_other) const;
    bool operator>(const TDWSecondInterval& in_other) const;
    bool operator>=(const TDWSecondInterval& in_other) const;

    // Flips the sign in place (also of a zero).
    TDWSecondInterval& operator-();

    // Sums at fractional precision in_precision (0..9); a zero result is positive. Add throws the
    // class's error and Subtract "IntervalArithOverflow" when the result is out of range.
    TDWSecondInterval Add(const TDWSecondInterval& in_other, korva_int16 in_precision) const;
    TDWSecondInterval Subtract(const TDWSecondInterval& in_other, korva_int16 in_precision) const;

    // Products and quotients at fractional precision in_precision (clamped to 0..9); an out-of-range
    // result throws "IntervalArithOverflow". The divisor must not be zero.
    TDWSecondInterval Multiply(char in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(short in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(int in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(long in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(long long in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(unsigned char in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(unsigned short in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(unsigned int in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(unsigned long in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(unsigned long long in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(float in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(double in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Multiply(const TDWExactNumericType& in_factor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(char in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(short in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(int in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(long in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(long long in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(unsigned char in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(unsigned short in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(unsigned int in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(unsigned long in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(unsigned long long in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(float in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(double in_divisor, korva_int16 in_precision) const;
    TDWSecondInterval Divide(const TDWExactNumericType& in_divisor, korva_int16 in_precision) const;

    // Whole seconds, leading field.
    korva_uint32 Second;
    // Units of 10^-p seconds, p being the fractional precision of the value's type.
    korva_uint32 Fraction;
    bool IsNegative;
};

static_assert(sizeof(TDWSecondInterval) == 12, "the binary form of TDWSecondInterval is 12 bytes");
static_assert(offsetof(TDWSecondInterval, IsNegative) == 8, "the sign follows the fields");

} // namespace Support
} // namespace Korva

#endif
