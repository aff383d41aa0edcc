// SQL NUMERIC and DECIMAL value: a decimal register of up to sixteen 16-bit words with a
// power-of-ten exponent. The object is exactly the register that the exact-decimal functions
// work on; its 38 bytes are the value's binary form.
#ifndef KORVA_SUPPORT_TDWEXACTNUMERICTYPE_H
#define KORVA_SUPPORT_TDWEXACTNUMERICTYPE_H

#include "support/KorvaTypes.h"

#include <string>

namespace Korva
{
namespace Support
{
class korva_wstring;

// 10^0 .. 10^19.
extern const korva_uint64 POWERS_OF_TEN[20];

// 10 to an unsigned power; a power above 19 gives 10^19.
template <typename T> inline korva_uint64 korva_pow10(T in_exponent)
{
    const korva_uint64 power = static_cast<korva_uint64>(in_exponent);
    return POWERS_OF_TEN[(power > 19) ? 19 : power];
}

class TDWExactNumericType
{
public:
    // Zero, valid, exponent 0.
    TDWExactNumericType() : invalid(0), exponent(0), wordCount(2), words{0, 0} {}

    // Integers, exponent 0, in as few words as they need; char is taken as signed.
    TDWExactNumericType(unsigned char in_value);
    TDWExactNumericType(char in_value);
    TDWExactNumericType(unsigned short in_value);
    TDWExactNumericType(short in_value);
    TDWExactNumericType(int in_value);
    TDWExactNumericType(unsigned int in_value);
    TDWExactNumericType(long in_value);
    TDWExactNumericType(unsigned long in_value);
    TDWExactNumericType(long long in_value);
    TDWExactNumericType(unsigned long long in_value);

    // The binary value rounded to the digits it carries; NaN or infinity throws.
    TDWExactNumericType(double in_value);
    TDWExactNumericType(float in_value);

    // Parses text; invalid text throws when in_throwOnError is set, else marks the value invalid.
    TDWExactNumericType(const korva_wstring& in_text, bool in_throwOnError);
    TDWExactNumericType(const std::string& in_text, bool in_throwOnError);
    TDWExactNumericType(const char* in_text, unsigned int in_length, bool in_throwOnError);
    TDWExactNumericType(const char* in_text, bool in_throwOnError);

    // Throws when the source is invalid.
    TDWExactNumericType(const TDWExactNumericType& in_other);

    // Copies all 38 bytes without any check.
    TDWExactNumericType& operator=(const TDWExactNumericType& in_other);

    TDWExactNumericType& operator=(unsigned char in_value);
    TDWExactNumericType& operator=(char in_value);
    TDWExactNumericType& operator=(unsigned short in_value);
    TDWExactNumericType& operator=(short in_value);
    TDWExactNumericType& operator=(int in_value);
    TDWExactNumericType& operator=(unsigned int in_value);
    TDWExactNumericType& operator=(long in_value);
    TDWExactNumericType& operator=(unsigned long in_value);
    TDWExactNumericType& operator=(long long in_value);
    TDWExactNumericType& operator=(unsigned long long in_value);
    TDWExactNumericType& operator=(double in_value);
    TDWExactNumericType& operator=(float in_value);

    // Parses text (the wide form through the application ANSI encoding).
    void Set(const korva_wstring& in_text, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    void Set(const char* in_text, unsigned int in_length, bool in_throwOnError);
    void Set(const char* in_text, bool in_throwOnError);

    bool IsValid() const { return 0 == invalid; }

    // Decimal text with exactly the value's scale; in_leadingZero puts "0" before the point of a
    // value below 1.
    std::string ToString(bool in_leadingZero = true) const;

    // The same text in a NUL-terminated array from new[] (zero of any scale gives "0").
    char* ToCharArray(unsigned int& out_length, bool in_leadingZero = true) const;

    // The scale plus the digits of the integer part.
    korva_uint16 GetPrecision() const;

    // True when a digit after the point is not zero.
    bool HasFraction() const;

    bool operator==(const TDWExactNumericType& in_other) const;
    bool operator!=(const TDWExactNumericType& in_other) const;
    bool operator<(const TDWExactNumericType& in_other) const;
    bool operator<=(const TDWExactNumericType& in_other) const;
    bool operator>(const TDWExactNumericType& in_other) const;
    bool operator>=(const TDWExactNumericType& in_other) const;
    bool operator==(int in_other) const;
    bool operator<(int in_other) const;
    bool operator<=(int in_other) const;
    bool operator>(int in_other) const;
    bool operator>=(int in_other) const;

    TDWExactNumericType operator+(const TDWExactNumericType& in_other) const;
    TDWExactNumericType operator-(const TDWExactNumericType& in_other) const;
    TDWExactNumericType operator*(const TDWExactNumericType& in_other) const;
    TDWExactNumericType operator/(const TDWExactNumericType& in_other) const;
    TDWExactNumericType operator%(const TDWExactNumericType& in_other) const;
    // in_other + this and in_other * this.
    TDWExactNumericType operator+(int in_other) const;
    TDWExactNumericType operator*(int in_other) const;
    TDWExactNumericType operator/(const unsigned long long& in_other) const;

    TDWExactNumericType& operator+=(const TDWExactNumericType& in_other);
    TDWExactNumericType& operator-=(const TDWExactNumericType& in_other);
    TDWExactNumericType& operator*=(const TDWExactNumericType& in_other);
    TDWExactNumericType& operator/=(const TDWExactNumericType& in_other);
    TDWExactNumericType& operator%=(const TDWExactNumericType& in_other);
    TDWExactNumericType& operator+=(int in_other);
    TDWExactNumericType& operator*=(int in_other);

    // Throws when the negation overflows.
    void Negate();

    // Negation in place without any check.
    TDWExactNumericType& operator-();

    // Half away from zero to at most in_scale fractional digits.
    void Round(korva_int16 in_scale);

    // Rescales toward zero or appends zeros; an integer keeps scale 0 for a scale of 0 or more.
    void Truncate(korva_int16 in_scale);

    // Makes the scale exactly in_scale (truncation toward zero or zeros appended).
    void SetScale(korva_int16 in_scale);

    // SetScale, then drops trailing digits until at most in_precision digits remain.
    void Adjust(korva_uint16 in_precision, korva_int16 in_scale);

    // The bool& forms set their argument when the value does not fit; the others throw.
    korva_int8 GetInt8(bool& out_outOfRange) const;
    korva_int16 GetInt16(bool& out_outOfRange) const;
    korva_int32 GetInt32(bool& out_outOfRange) const;
    korva_int64 GetInt64(bool& out_outOfRange) const;
    korva_uint8 GetUInt8(bool& out_outOfRange) const;
    korva_uint16 GetUInt16(bool& out_outOfRange) const;
    korva_uint32 GetUInt32(bool& out_outOfRange) const;
    korva_uint64 GetUInt64(bool& out_outOfRange) const;
    float GetSingle(bool& out_outOfRange) const;
    double GetDouble(bool& out_outOfRange) const;
    korva_int8 GetInt8() const;
    korva_int16 GetInt16() const;
    korva_int32 GetInt32() const;
    korva_int64 GetInt64() const;
    korva_uint8 GetUInt8() const;
    korva_uint16 GetUInt16() const;
    korva_uint32 GetUInt32() const;
    korva_uint64 GetUInt64() const;
    float GetSingle() const;
    double GetDouble() const;

    // The register itself: the exact-decimal functions read and write these fields directly.
    korva_uint16 invalid;
    korva_int16 exponent;
    korva_uint16 wordCount;
    korva_uint16 words[16];

private:
    void SetInt64(korva_int64 in_value);
    void SetUInt64(korva_uint64 in_value);
    void SetDouble(double in_value);
    void SetFloat(float in_value);
    void CheckArithmetic(const char* in_operator) const;
    void ThrowOutOfRange(const char* in_typeName) const;
    void DivideMagnitude(korva_uint32 in_digits);
};

static_assert(sizeof(TDWExactNumericType) == 38, "the binary form of an exact decimal is 38 bytes");

} // namespace Support
} // namespace Korva

#endif
