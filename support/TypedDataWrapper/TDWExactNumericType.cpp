// SQL NUMERIC and DECIMAL value over the exact-decimal register functions. The register
// functions only flag failures; this class turns a flag into a SupportException where the
// caller asked for checked behaviour.
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include "support/NumberConversionException.h"
#include "support/NumberConverter.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/korva_wstring.h"
#include "support/numarith.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace Korva
{
namespace Support
{
// Converts between native numbers, decimal text and a register that holds an integer times a power
// of ten. Numbers enter through the register functions or the 64-bit setters, while text in
// whatever form ends in the Set overload that takes a length. Values leave through ToString or the
// getters, where the throwing getters are built on the ones that report through a bool. The
// invalid flag ties these together: a failed parse sets it, assignment carries it along, and copy
// construction throws on it. The table here stops at 10^19 because 10^20 no longer fits in 64
// unsigned bits.
const korva_uint64 POWERS_OF_TEN[20] = {1ULL,
                                        10ULL,
                                        100ULL,
                                        1000ULL,
                                        10000ULL,
                                        100000ULL,
                                        1000000ULL,
                                        10000000ULL,
                                        100000000ULL,
                                        1000000000ULL,
                                        10000000000ULL,
                                        100000000000ULL,
                                        1000000000000ULL,
                                        10000000000000ULL,
                                        100000000000000ULL,
                                        1000000000000000ULL,
                                        10000000000000000ULL,
                                        100000000000000000ULL,
                                        1000000000000000000ULL,
                                        10000000000000000000ULL};

namespace
{
const char ZERO_STRING[] = "0";
const char DECIMAL_STRING[] = ".";
const char MINUS_STRING[] = "-";

// Longest digit text accepted from the first significant digit to the end of the text.
const unsigned int MAX_DIGIT_TEXT = 74;
// A scale is stored as a negated 16-bit exponent, so this limit keeps both the scale and its
// negative within korva_int16.
const korva_int32 MAX_SCALE = 32767;

// The significant digits of the shortest decimal text that reads back as in_value (at most 17).
int ShortestDoubleDigits(double in_value)
{
    // The shortest scientific form of a double takes at most 24 characters, so 32 leave room.
    char text[32];
    // Without a precision argument, to_chars writes the shortest text that reads back as the same
    // double: 61.72 becomes "6.172e+01".
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof(text), in_value, std::chars_format::scientific);
    int digits = 0;
    // Counting stops at the 'e', so the exponent's digits stay out; a minus sign and the point are
    // passed over. "6.172e+01" gives 4.
    for (const char* c = text; (c != result.ptr) && ('e' != *c); ++c)
    {
        if (('0' <= *c) && (*c <= '9'))
        {
            ++digits;
        }
    }
    // Text without digits, as for an infinity, falls back to 17, the number of digits that
    // identifies every double.
    return (0 == digits) ? 17 : digits;
}

// Printed as the value of an invalid number in error messages.
const char INVALID_VALUE_TEXT[] = "invalid";

// Marked noreturn, so callers need no return after it. The parameter becomes the one entry in the
// exception's parameter list.
[[noreturn]] void Throw(SupportErrorType in_error, const korva_wstring& in_param)
{
    std::vector<korva_wstring> params;
    params.push_back(in_param);
    throw SupportException(SupportError(in_error), params);
}

// Number of decimal digits of the register's integer (0 for zero), whatever its exponent.
korva_uint16 CountDigits(const TDWExactNumericType& in_value)
{
    // Default construction followed by assignment is deliberate: the copy constructor would throw
    // for an invalid source, while assignment copies it unchecked.
    TDWExactNumericType integer;
    integer = in_value;
    // With the exponent cleared, the digit string holds the stored integer alone, without zeros or
    // a point position coming from the scale.
    integer.exponent = 0;
    // Sixteen signed 16-bit words reach about 5.8 * 10^76, which is 77 digits, so 80 characters
    // hold any register.
    char buffer[80];
    korva_uint16 leadingZeros = 0;
    NumConvertRegisterToDigitString(&integer, sizeof(buffer), buffer, &leadingZeros);
    // Zero is reported with 79 leading zeros and a last digit of '0'. Without this test it would
    // count as one digit, and GetPrecision relies on zero having none.
    if ((sizeof(buffer) - 1 == leadingZeros) && ('0' == buffer[sizeof(buffer) - 1]))
    {
        return 0;
    }
    return static_cast<korva_uint16>(sizeof(buffer) - leadingZeros);
}

// Keeps words beyond the sign word out of the normal form.
void Normalize(TDWExactNumericType& io_value)
{
    // Words are stored lowest first, with the sign word on top. The top word goes while the one
    // below repeats it: 5 shrinks from {5, 0, 0, 0, 0} to {5, 0}, and -1 ends as two words of
    // 0xFFFF. At least two words stay. Dropped words keep their contents, so readers must go by
    // wordCount.
    while ((io_value.wordCount > 2) &&
           (io_value.words[io_value.wordCount - 2] == io_value.words[io_value.wordCount - 1]))
    {
        --io_value.wordCount;
    }
}
} // namespace

// Delegating to the default constructor first gives all 38 bytes a defined value, including words
// beyond wordCount. The other numeric constructors do the same.
TDWExactNumericType::TDWExactNumericType(unsigned char in_value) : TDWExactNumericType()
{
    NumConvertBIT32ToRegister(this, 0, in_value);
}

TDWExactNumericType::TDWExactNumericType(char in_value) : TDWExactNumericType()
{
    // Whether plain char is signed depends on the platform; the cast makes the byte 0xFF mean -1
    // everywhere.
    NumConvertSBIT32ToRegister(this, 0, static_cast<signed char>(in_value));
}

TDWExactNumericType::TDWExactNumericType(unsigned short in_value) : TDWExactNumericType()
{
    NumConvertBIT32ToRegister(this, 0, in_value);
}

TDWExactNumericType::TDWExactNumericType(short in_value) : TDWExactNumericType()
{
    NumConvertSBIT32ToRegister(this, 0, in_value);
}

TDWExactNumericType::TDWExactNumericType(int in_value) : TDWExactNumericType()
{
    NumConvertSBIT32ToRegister(this, 0, in_value);
}

TDWExactNumericType::TDWExactNumericType(unsigned int in_value) : TDWExactNumericType()
{
    NumConvertBIT32ToRegister(this, 0, in_value);
}

TDWExactNumericType::TDWExactNumericType(long in_value) : TDWExactNumericType()
{
    // The width of long differs between platforms, so it takes the 64-bit path, which holds either
    // width.
    SetInt64(in_value);
}

TDWExactNumericType::TDWExactNumericType(unsigned long in_value) : TDWExactNumericType()
{
    SetUInt64(in_value);
}

TDWExactNumericType::TDWExactNumericType(long long in_value) : TDWExactNumericType()
{
    SetInt64(in_value);
}

TDWExactNumericType::TDWExactNumericType(unsigned long long in_value) : TDWExactNumericType()
{
    SetUInt64(in_value);
}

TDWExactNumericType::TDWExactNumericType(double in_value) : TDWExactNumericType()
{
    SetDouble(in_value);
}

TDWExactNumericType::TDWExactNumericType(float in_value) : TDWExactNumericType()
{
    SetFloat(in_value);
}

// The text constructors start from the transient one-word state that Set fills.
TDWExactNumericType::TDWExactNumericType(const korva_wstring& in_text, bool in_throwOnError)
    : invalid(0), exponent(0), wordCount(1), words{0, 0}
{
    Set(in_text, in_throwOnError);
}

TDWExactNumericType::TDWExactNumericType(const std::string& in_text, bool in_throwOnError)
    : invalid(0), exponent(0), wordCount(1), words{0, 0}
{
    Set(in_text, in_throwOnError);
}

TDWExactNumericType::TDWExactNumericType(const char* in_text, unsigned int in_length, bool in_throwOnError)
    : invalid(0), exponent(0), wordCount(1), words{0, 0}
{
    Set(in_text, in_length, in_throwOnError);
}

TDWExactNumericType::TDWExactNumericType(const char* in_text, bool in_throwOnError)
    : invalid(0), exponent(0), wordCount(1), words{0, 0}
{
    Set(in_text, in_throwOnError);
}

TDWExactNumericType::TDWExactNumericType(const TDWExactNumericType& in_other)
    : invalid(in_other.invalid), exponent(in_other.exponent), wordCount(in_other.wordCount)
{
    // Passing or returning an invalid value by copy therefore throws. Code that must accept one
    // has to take it by reference, or default-construct and assign as CountDigits does.
    if (0 != in_other.invalid)
    {
        Throw(SI_ERR_TDW_NUMERIC_VALUE_ERROR, korva_wstring(INVALID_VALUE_TEXT));
    }
    std::memcpy(words, in_other.words, sizeof(words));
}

TDWExactNumericType& TDWExactNumericType::operator=(const TDWExactNumericType& in_other)
{
    // Besides saving work, this keeps memcpy from being called with overlapping source and target,
    // which is undefined.
    if (this != &in_other)
    {
        // The flag is copied like any other field, so an invalid source makes the target invalid
        // without an exception.
        invalid = in_other.invalid;
        exponent = in_other.exponent;
        wordCount = in_other.wordCount;
        std::memcpy(words, in_other.words, sizeof(words));
    }
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(unsigned char in_value)
{
    NumConvertBIT32ToRegister(this, 0, in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(char in_value)
{
    NumConvertSBIT32ToRegister(this, 0, static_cast<signed char>(in_value));
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(unsigned short in_value)
{
    NumConvertBIT32ToRegister(this, 0, in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(short in_value)
{
    NumConvertSBIT32ToRegister(this, 0, in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(int in_value)
{
    NumConvertSBIT32ToRegister(this, 0, in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(unsigned int in_value)
{
    NumConvertBIT32ToRegister(this, 0, in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(long in_value)
{
    SetInt64(in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(unsigned long in_value)
{
    SetUInt64(in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(long long in_value)
{
    SetInt64(in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(unsigned long long in_value)
{
    SetUInt64(in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(double in_value)
{
    SetDouble(in_value);
    return *this;
}

TDWExactNumericType& TDWExactNumericType::operator=(float in_value)
{
    SetFloat(in_value);
    return *this;
}

void TDWExactNumericType::SetInt64(korva_int64 in_value)
{
    // Shifting the unsigned image gives the two's complement words without depending on how a
    // negative number is shifted.
    const korva_uint64 bits = static_cast<korva_uint64>(in_value);
    invalid = 0;
    exponent = 0;
    for (int i = 0; i < 4; ++i)
    {
        words[i] = static_cast<korva_uint16>(bits >> (16 * i));
    }
    // A fifth word holds nothing but the sign. Normalize removes it when the word below already
    // says the same; the smallest 64-bit integer, with 0x8000 in its fourth word, keeps all five.
    words[4] = (in_value < 0) ? 0xFFFF : 0x0000;
    wordCount = 5;
    Normalize(*this);
}

void TDWExactNumericType::SetUInt64(korva_uint64 in_value)
{
    invalid = 0;
    exponent = 0;
    for (int i = 0; i < 4; ++i)
    {
        words[i] = static_cast<korva_uint16>(in_value >> (16 * i));
    }
    // The zero sign word keeps values of 2^63 and above positive; four words alone would read as a
    // negative number.
    words[4] = 0;
    wordCount = 5;
    Normalize(*this);
}

void TDWExactNumericType::SetDouble(double in_value)
{
    // A result of 0 means that the double has no register form, as with NaN or infinity, and the
    // text of the double goes into the error.
    if (0 == NumConvertIEEEDBLToRegister(this, &in_value))
    {
        Throw(SI_ERR_TDW_NUMERIC_VALUE_ERROR, NumberConverter::ConvertDouble64ToWString(in_value));
    }
    // A value whose binary expansion is longer than a double's digits keeps those of the shortest
    // decimal that reads back as the same double: 61.72 stays 61.72, not the 61.71999999999999886...
    // that the binary value spells out.
    const int digits = CountDigits(*this);
    // Up to 17 digits with a fraction, or 16 for an integer, the register's value is kept as it
    // is. That avoids the text conversion and leaves integers of 16 digits or fewer exact.
    if ((digits > 17) || ((exponent >= 0) && (digits > 16)))
    {
        const int shortest = ShortestDoubleDigits(in_value);
        if (digits > shortest)
        {
            // The second argument is the power of ten of the last digit to keep. With 49 digits at
            // exponent -47 and a shortest form of 4 digits, it is -47 + 49 - 4 = -2, which gives
            // 61.72.
            NumRoundRegister(this, static_cast<korva_int16>(exponent + digits - shortest));
        }
    }
}

void TDWExactNumericType::SetFloat(float in_value)
{
    if (0 == NumConvertIEEESGLToRegister(this, &in_value))
    {
        Throw(SI_ERR_TDW_NUMERIC_VALUE_ERROR, NumberConverter::ConvertDouble32ToWString(in_value));
    }
    // An integral float of 8 to 16 digits stays exact.
    const int digits = CountDigits(*this);
    // Seven digits are kept for a value with a fraction: 0.1f expands to 27 digits at exponent -27
    // and is rounded at -27 + 27 - 7 = -7, giving 0.1000000. The integer 16777216 has 8 digits and
    // stays whole.
    if ((digits > 7) && ((exponent < 0) || (digits > 16)))
    {
        NumRoundRegister(this, static_cast<korva_int16>(exponent + digits - 7));
    }
}

void TDWExactNumericType::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    // The narrow text can be longer or shorter than the wide one, so the length is taken from the
    // converted string in the next overload.
    Set(in_text.GetAsPlatformString(), in_throwOnError);
}

void TDWExactNumericType::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.data(), static_cast<unsigned int>(in_text.size()), in_throwOnError);
}

void TDWExactNumericType::Set(const char* in_text, bool in_throwOnError)
{
    // This form needs NUL-terminated text, since the length comes from strlen; a null pointer is
    // not allowed.
    Set(in_text, static_cast<unsigned int>(std::strlen(in_text)), in_throwOnError);
}

void TDWExactNumericType::Set(const char* in_text, unsigned int in_length, bool in_throwOnError)
{
    // Returns normally when in_throwOnError is false, so each call is followed by a return. An
    // object that held a value before keeps its words and exponent here and is merely flagged.
    const auto reject = [&]()
    {
        invalid = 1;
        if (wordCount < 2)
        {
            // Leave the transient one-word state of the text constructors as a well-formed register.
            words[0] = 0;
            words[1] = 0;
            wordCount = 2;
        }
        if (in_throwOnError)
        {
            Throw(SI_ERR_TDW_NUMERIC_STRING_ERROR, korva_wstring(std::string(in_text, in_length)));
        }
    };
    // Zero is written directly and the parse ends there, before the sign is applied, so "-0.00"
    // becomes plain zero with exponent -2.
    const auto setZero = [&](korva_int16 in_exponent)
    {
        invalid = 0;
        exponent = in_exponent;
        wordCount = 2;
        words[0] = 0;
        words[1] = 0;
    };

    // Must come first, because the sign test below reads in_text[0].
    if (0 == in_length)
    {
        reject();
        return;
    }
    unsigned int position = 0;
    bool negative = false;
    if ('-' == in_text[0])
    {
        negative = true;
        ++position;
    }
    else if ('+' == in_text[0])
    {
        ++position;
    }

    // Leading zeros, and the zeros right after a point that follows them.
    const unsigned int zerosStart = position;
    while ((position < in_length) && ('0' == in_text[position]))
    {
        ++position;
    }
    // Remembers that a zero was seen, which is what separates "0" and "0." (both zero) from ""
    // after a sign or a lone ".", which have no digit and are rejected further down.
    const bool skippedZeros = position > zerosStart;
    unsigned int digitsStart = position;
    bool pointTaken = false;
    korva_int32 fractionZeros = 0;
    if (position == in_length)
    {
        if (skippedZeros)
        {
            setZero(0);
            return;
        }
    }
    else if ('.' == in_text[position])
    {
        // The point is the last character. "0." is zero with scale 0, while "." falls through to
        // the scan and fails there for lack of digits.
        if (position + 1 == in_length)
        {
            if (skippedZeros)
            {
                setZero(0);
                return;
            }
        }
        else
        {
            unsigned int next = position + 1;
            while ((next < in_length) && ('0' == in_text[next]))
            {
                ++next;
            }
            if (next == in_length)
            {
                // Only zeros after the point: zero with their number as its scale.
                const korva_int32 scale = static_cast<korva_int32>(next - position - 1);
                if (scale > MAX_SCALE)
                {
                    reject();
                    return;
                }
                setZero(static_cast<korva_int16>(-scale));
                return;
            }
            pointTaken = true;
            // The zeros skipped after the point still count toward the scale. In "0.05" one zero
            // is skipped, the scan adds one digit, and the result is 5 with exponent -2.
            fractionZeros = static_cast<korva_int32>(next - position - 1);
            digitsStart = next;
        }
    }
    else if (((in_text[position] < '1') || (in_text[position] > '9')) && skippedZeros)
    {
        // Steps back onto the last zero so that the scan has a digit to collect: in "0e5" the
        // mantissa is that zero. Without it the digit count would be 0 and the text would be
        // rejected.
        digitsStart = position - 1;
    }

    // The limit covers everything after the skipped zeros, including the point and the exponent
    // part. It also bounds the digits array below, which the scan fills without a check of its
    // own. A number of 74 digits fits in the register's 255 magnitude bits.
    if (in_length - digitsStart > MAX_DIGIT_TEXT)
    {
        reject();
        return;
    }

    char digits[MAX_DIGIT_TEXT];
    korva_uint16 digitCount = 0;
    korva_int32 fractionDigits = fractionZeros;
    unsigned int scan = digitsStart;
    for (; scan < in_length; ++scan)
    {
        const char c = in_text[scan];
        if (('0' <= c) && (c <= '9'))
        {
            digits[digitCount++] = c;
            if (pointTaken)
            {
                ++fractionDigits;
            }
        }
        else if ('.' == c)
        {
            // Also catches a second point when the first was already consumed with the leading
            // zeros, as in "0.01.2".
            if (pointTaken)
            {
                reject();
                return;
            }
            pointTaken = true;
        }
        else
        {
            // Any other character ends the mantissa; the code after the loop accepts it only if it
            // is an exponent mark.
            break;
        }
    }
    // Rejects text without a digit, such as "-" or ".", and a fraction whose skipped zeros push
    // the scale past the limit.
    if ((0 == digitCount) || (fractionDigits > MAX_SCALE))
    {
        reject();
        return;
    }

    // Summed in 32 bits: fraction digits and the exponent together may exceed 16 bits.
    korva_int32 scale = fractionDigits;
    if (scan < in_length)
    {
        if (('e' != in_text[scan]) && ('E' != in_text[scan]))
        {
            reject();
            return;
        }
        korva_int16 powerOfTen = 0;
        // An exponent that is malformed or does not fit 16 bits surfaces as
        // NumberConversionException. Turning it into reject keeps the caller's in_throwOnError in
        // force.
        try
        {
            powerOfTen =
                NumberConverter::ConvertStringToInt16(in_text + scan + 1, in_length - scan - 1, true);
        }
        catch (const NumberConversionException&)
        {
            reject();
            return;
        }
        // "1.25e3" has scale 2 - 3 = -1, so 125 is stored with exponent 1, which is 1250. The
        // lowest possible result is 0 - 32767, so only the upper limit needs a test before the
        // cast to 16 bits.
        scale -= powerOfTen;
        if (scale > MAX_SCALE)
        {
            reject();
            return;
        }
    }

    NumConvertDigitStringToRegister(this, digitCount, static_cast<korva_int16>(-scale), digits);
    if (0 != invalid)
    {
        reject();
        return;
    }
    // The digits are converted as a magnitude and the sign is applied last, once the conversion is
    // known to have worked.
    if (negative)
    {
        NumNegateRegister(this);
    }
}

namespace
{
// The register as a 64-bit integer when it fits in four words (sign-extended from the top word).
bool ExactNumRegisterToInt64(const TDWExactNumericType& in_value, korva_int64& out_value)
{
    // A count of zero would also make the shift below 64 bits wide, which is undefined.
    if (in_value.wordCount == 0 || in_value.wordCount > 4)
    {
        return false;
    }
    korva_uint64 bits = 0;
    for (int i = in_value.wordCount - 1; i >= 0; --i)
    {
        bits = (bits << 16) | in_value.words[i];
    }
    const int unused = 64 - 16 * in_value.wordCount;
    // Moves the top word's sign bit to bit 63 and shifts back, filling with the sign. For -1 in
    // two words, 0xFFFFFFFF is shifted by 32 both ways and gives -1.
    out_value = static_cast<korva_int64>(bits << unused) >> unused;
    return true;
}

// The text of a value whose register fits 64 bits, without the register's digit loop: the digits
// of the magnitude, then the point placed by the exponent. Empty when the value is zero, whose
// forms are left to the general path.
std::string ExactNumSmallToString(korva_int64 in_mantissa, int in_exponent, bool in_leadingZero)
{
    std::string text;
    if (in_mantissa == 0)
    {
        return text;
    }
    // Subtracting in unsigned arithmetic also works for the smallest 64-bit integer, whose
    // negation does not fit korva_int64.
    korva_uint64 magnitude = (in_mantissa < 0) ? 0 - static_cast<korva_uint64>(in_mantissa)
                                               : static_cast<korva_uint64>(in_mantissa);
    char digits[20];
    int count = 0;
    while (magnitude != 0)
    {
        // Digits come out lowest first, so they are stored from the end of the array backward; 20
        // places suffice for any unsigned 64-bit number.
        digits[19 - count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    const char* first = digits + 20 - count;
    const int fraction = (in_exponent < 0) ? -in_exponent : 0;
    // The 3 covers a minus sign, a leading zero and the point.
    text.reserve(static_cast<size_t>(count + fraction + 3 + ((in_exponent > 0) ? in_exponent : 0)));
    if (in_mantissa < 0)
    {
        text += '-';
    }
    if (in_exponent >= 0)
    {
        text.append(first, static_cast<size_t>(count));
        text.append(static_cast<size_t>(in_exponent), '0');
        return text;
    }
    // Some digits lie before the point: 1234 with exponent -2 has 4 digits and 2 fraction places,
    // giving "12.34".
    if (count > fraction)
    {
        text.append(first, static_cast<size_t>(count - fraction));
        text += '.';
        text.append(first + count - fraction, static_cast<size_t>(fraction));
        return text;
    }
    if (in_leadingZero)
    {
        text += '0';
    }
    text += '.';
    // Fills the gap between the point and the first digit: 5 with exponent -2 needs 2 - 1 = 1 zero
    // and gives "0.05". For 25 with exponent -2 the gap is empty and the text is "0.25".
    text.append(static_cast<size_t>(fraction - count), '0');
    text.append(first, static_cast<size_t>(count));
    return text;
}
} // namespace

std::string TDWExactNumericType::ToString(bool in_leadingZero) const
{
    korva_int64 mantissa = 0;
    if (0 == invalid && ExactNumRegisterToInt64(*this, mantissa))
    {
        std::string text = ExactNumSmallToString(mantissa, exponent, in_leadingZero);
        // An empty result means zero, which the code below prints with its scale, such as "0.00".
        if (!text.empty())
        {
            return text;
        }
    }
    const int fraction = (exponent < 0) ? -exponent : 0;
    // 80 places hold the digits of any register and the exponent adds its own. Even at the largest
    // exponent the sum stays below 65536, so the cast to korva_uint16 loses nothing.
    const int count = ((exponent < 0) ? -exponent : exponent) + 80;
    std::vector<char> buffer(count + 1);
    korva_uint16 leadingZeros = 0;
    NumConvertRegisterToDigitString(this, static_cast<korva_uint16>(count), buffer.data(), &leadingZeros);

    std::string text;
    // NumCompareRegisterToZero answers 1 for a negative value and 2 for zero. The digit buffer has
    // no sign, so it is written here.
    if (1 == NumCompareRegisterToZero(this))
    {
        text += MINUS_STRING;
    }
    if (exponent >= 0)
    {
        // The digits from the first significant one, then the exponent's zeros.
        text.append(buffer.data() + leadingZeros, count - leadingZeros);
        return text;
    }
    // The buffer is right-aligned, so its last fraction places lie after the point. For zero with
    // exponent -2, count is 82 and the point falls after place 80.
    const int integerDigits = count - fraction;
    if (leadingZeros < integerDigits)
    {
        text.append(buffer.data() + leadingZeros, integerDigits - leadingZeros);
    }
    else if (in_leadingZero)
    {
        text += ZERO_STRING;
    }
    text += DECIMAL_STRING;
    text.append(buffer.data() + integerDigits, fraction);
    return text;
}

char* TDWExactNumericType::ToCharArray(unsigned int& out_length, bool in_leadingZero) const
{
    // Zero is handled before ToString because that would keep the scale and give "0.00" for
    // exponent -2.
    const std::string text =
        (2 == NumCompareRegisterToZero(this)) ? std::string(ZERO_STRING) : ToString(in_leadingZero);
    // The caller owns the array and frees it with delete[]. The extra byte is for the terminator,
    // which out_length leaves out.
    char* result = new char[text.size() + 1];
    std::memcpy(result, text.c_str(), text.size() + 1);
    out_length = static_cast<unsigned int>(text.size());
    return result;
}

korva_uint16 TDWExactNumericType::GetPrecision() const
{
    // Works on a copy because the scale is contracted below; copying also means that an invalid
    // value throws here.
    TDWExactNumericType copy(*this);
    if (copy.exponent > 0)
    {
        // Trailing zeros are not stored: count them as integer digits.
        const int digits = CountDigits(copy);
        // 12 with exponent 3 is 12000 and gives 2 + 3 = 5.
        return static_cast<korva_uint16>((0 == digits) ? 0 : digits + copy.exponent);
    }
    const int scale = -copy.exponent;
    ContractRegisterScale(&copy, static_cast<korva_uint16>(scale));
    // 12.34 has scale 2 and integer part 12, giving 2 + 2 = 4. For 0.05 the integer part is zero
    // and counts no digits, so the result is 2.
    return static_cast<korva_uint16>(scale + CountDigits(copy));
}

bool TDWExactNumericType::HasFraction() const
{
    // The divisions below destroy the register, so they run on a copy; an invalid value throws
    // here.
    TDWExactNumericType copy(*this);
    if (copy.exponent >= 0)
    {
        return false;
    }
    // Makes the value a magnitude before it is divided digit group by digit group.
    if (1 == NumCompareRegisterToZero(&copy))
    {
        NumNegateRegister(&copy);
    }
    int remaining = -copy.exponent;
    korva_uint16 remainder = 0;
    // Reaching zero ends the loop early: nothing but zeros remains, which matters for a zero with
    // a large scale.
    while ((remaining > 0) && (2 != NumCompareRegisterToZero(&copy)))
    {
        // Four digits at a time, since 10^4 is the largest power of ten that fits the 16-bit
        // divisor. 5.000000 is 5000000 with exponent -6: dividing by 10000 and then by 100 leaves
        // no remainder, so there is no fraction.
        const int digits = (remaining > 4) ? 4 : remaining;
        DivideRegisterByScalar(&copy, static_cast<korva_uint16>(korva_pow10(digits)), &remainder);
        if (0 != remainder)
        {
            return true;
        }
        remaining -= digits;
    }
    return false;
}

korva_int32 TDWExactNumericType::GetInt32(bool& out_outOfRange) const
{
    korva_int32 value = 0;
    out_outOfRange = (0 == NumConvertRegisterToSBIT32(this, &value));
    return value;
}

korva_int16 TDWExactNumericType::GetInt16(bool& out_outOfRange) const
{
    const korva_int32 value = GetInt32(out_outOfRange);
    // A failure of the 32-bit step must survive, because the value it leaves may lie within the
    // narrow range. When the flag is set the returned number is meaningless: 70000 would come back
    // as 4464.
    out_outOfRange = out_outOfRange || (value < -32768) || (value > 32767);
    return static_cast<korva_int16>(value);
}

korva_int8 TDWExactNumericType::GetInt8(bool& out_outOfRange) const
{
    const korva_int32 value = GetInt32(out_outOfRange);
    out_outOfRange = out_outOfRange || (value < -128) || (value > 127);
    return static_cast<korva_int8>(value);
}

korva_int64 TDWExactNumericType::GetInt64(bool& out_outOfRange) const
{
    korva_int64 value = 0;
    out_outOfRange = (0 == NumConvertRegisterToSBIT64(this, &value));
    return value;
}

korva_uint32 TDWExactNumericType::GetUInt32(bool& out_outOfRange) const
{
    korva_uint32 value = 0;
    out_outOfRange = (0 == NumConvertRegisterToBIT32(this, &value));
    return value;
}

korva_uint16 TDWExactNumericType::GetUInt16(bool& out_outOfRange) const
{
    const korva_uint32 value = GetUInt32(out_outOfRange);
    // Only the upper bound is tested, as the unsigned 32-bit value cannot be below zero.
    out_outOfRange = out_outOfRange || (value > 65535);
    return static_cast<korva_uint16>(value);
}

korva_uint8 TDWExactNumericType::GetUInt8(bool& out_outOfRange) const
{
    const korva_uint32 value = GetUInt32(out_outOfRange);
    out_outOfRange = out_outOfRange || (value > 255);
    return static_cast<korva_uint8>(value);
}

korva_uint64 TDWExactNumericType::GetUInt64(bool& out_outOfRange) const
{
    korva_uint64 value = 0;
    out_outOfRange = (0 == NumConvertRegisterToBIT64(this, &value));
    return value;
}

double TDWExactNumericType::GetDouble(bool& out_outOfRange) const
{
    double value = 0.0;
    NumConvertRegisterToIEEEDBL(this, &value);
    // The conversion ignores the flag: an invalid value must not read as zero.
    out_outOfRange = (0 != invalid) || std::isinf(value);
    return value;
}

float TDWExactNumericType::GetSingle(bool& out_outOfRange) const
{
    double value = 0.0;
    NumConvertRegisterToIEEEDBL(this, &value);
    // The comparison is made in double, before narrowing: 1e39 is a finite double but exceeds
    // FLT_MAX. An infinity exceeds it too, so no separate test is needed.
    out_outOfRange = (0 != invalid) || (std::fabs(value) > FLT_MAX);
    return static_cast<float>(value);
}

void TDWExactNumericType::ThrowOutOfRange(const char* in_typeName) const
{
    std::vector<korva_wstring> params;
    // ToString runs only for a valid value; an invalid one is shown by a fixed word instead of
    // register contents that stand for no number.
    params.push_back(korva_wstring(IsValid() ? ToString(true) : std::string(INVALID_VALUE_TEXT)));
    params.push_back(korva_wstring(in_typeName));
    throw SupportException(SupportError(SI_ERR_TDW_NUMERIC_OUT_OF_RANGE_ERROR), params);
}

// Generates the throwing form of a getter from the overload of the same name that takes a bool&.
// ThrowOutOfRange does not return, so a value that was flagged never reaches the caller.
#define KORVA_CHECKED_GETTER(TYPE, NAME, TYPE_NAME)                                                          \
    TYPE TDWExactNumericType::NAME() const                                                                   \
    {                                                                                                        \
        bool outOfRange = false;                                                                             \
        const TYPE value = NAME(outOfRange);                                                                 \
        if (outOfRange)                                                                                      \
        {                                                                                                    \
            ThrowOutOfRange(TYPE_NAME);                                                                      \
        }                                                                                                    \
        return value;                                                                                        \
    }

// The text argument is the type name shown in the error, so each entry must pair it with the
// matching type and getter.
KORVA_CHECKED_GETTER(korva_int8, GetInt8, "int8")
KORVA_CHECKED_GETTER(korva_int16, GetInt16, "int16")
KORVA_CHECKED_GETTER(korva_int32, GetInt32, "int32")
KORVA_CHECKED_GETTER(korva_int64, GetInt64, "int64")
KORVA_CHECKED_GETTER(korva_uint8, GetUInt8, "uint8")
KORVA_CHECKED_GETTER(korva_uint16, GetUInt16, "uint16")
KORVA_CHECKED_GETTER(korva_uint32, GetUInt32, "uint32")
KORVA_CHECKED_GETTER(korva_uint64, GetUInt64, "uint64")
KORVA_CHECKED_GETTER(float, GetSingle, "float")
KORVA_CHECKED_GETTER(double, GetDouble, "double")

#undef KORVA_CHECKED_GETTER

} // namespace Support
} // namespace Korva
