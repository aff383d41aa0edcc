// Decimal formatting by integer arithmetic; the exponent form goes through std::to_chars,
// which, unlike printf, never takes its decimal point from the process locale.
#include "support/modp_numtoa.h"

#include "support/NumberConverter.h"

#include <charconv>
#include <cstring>

namespace
{
const double powers10[] = {1.0, 10.0, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                           1e8, 1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

const double inverse_powers10[] = {1.0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                   1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

// Largest magnitude written in plain notation.
const double PLAIN_LIMIT = 2147483647.0;

const korva_uint16 MAX_PRECISION = 15;

void Reverse(char* io_begin, char* io_end)
{
    while (io_begin < --io_end)
    {
        const char c = *io_begin;
        *io_begin++ = *io_end;
        *io_end = c;
    }
}

// Digits of the magnitude, least significant first; returns the position after the last.
template <typename U> char* WriteDigitsReversed(U in_magnitude, char* out_str)
{
    do
    {
        *out_str++ = static_cast<char>('0' + in_magnitude % 10);
        in_magnitude /= 10;
    } while (0 != in_magnitude);
    return out_str;
}

template <typename S, typename U> void WriteSigned(S in_value, char* out_str)
{
    // Negate in the unsigned type so that the most negative value survives.
    const U magnitude =
        (in_value < 0) ? static_cast<U>(0 - static_cast<U>(in_value)) : static_cast<U>(in_value);
    char* pos = WriteDigitsReversed(magnitude, out_str);
    if (in_value < 0)
    {
        *pos++ = '-';
    }
    *pos = '\0';
    Reverse(out_str, pos);
}

template <typename U> void WriteUnsigned(U in_value, char* out_str)
{
    char* pos = WriteDigitsReversed(in_value, out_str);
    *pos = '\0';
    Reverse(out_str, pos);
}

// "%.*g" in the C locale.
int FormatGeneral(double in_value, char* out_str, korva_uint16 in_precision)
{
    char buffer[32];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), in_value, std::chars_format::general, in_precision);
    const int length = static_cast<int>(result.ptr - buffer);
    std::memcpy(out_str, buffer, length);
    out_str[length] = '\0';
    return length;
}
} // namespace

int modp_dtoa3(double in_value, char* out_str, korva_uint16 in_precision)
{
    bool negative = false;
    double magnitude = in_value;
    if (magnitude < 0)
    {
        negative = true;
        magnitude = -magnitude;
    }
    if (in_precision > MAX_PRECISION)
    {
        in_precision = MAX_PRECISION;
    }

    // Zero, NaN, the infinities and magnitudes outside the plain range.
    if (!(magnitude <= PLAIN_LIMIT) || !(magnitude >= inverse_powers10[in_precision]))
    {
        return FormatGeneral(in_value, out_str, in_precision);
    }

    korva_uint64 whole = static_cast<korva_uint64>(magnitude);
    unsigned fractionDigits = in_precision;
    if (0 != whole)
    {
        const unsigned wholeDigits =
            Korva::Support::NumberConverter::GetNumberOfDigits<long long>(static_cast<long long>(whole));
        fractionDigits -= (wholeDigits < in_precision) ? wholeDigits : in_precision;
    }

    char* pos = out_str;
    if (0 == fractionDigits)
    {
        // No fraction is written: round the whole part by what is dropped, half to even.
        const double dropped = magnitude - static_cast<double>(whole);
        if (dropped > 0.5 || (dropped == 0.5 && 0 != (whole & 1)))
        {
            ++whole;
        }
    }
    else
    {
        // One extended-precision product keeps the scaled fraction's rounding honest.
        const long double scaled =
            static_cast<long double>(magnitude - static_cast<double>(whole)) * powers10[fractionDigits];
        korva_uint64 fraction = static_cast<korva_uint64>(scaled);
        const long double remainder = scaled - static_cast<long double>(fraction);
        if (remainder > 0.5L || (remainder == 0.5L && (0 == fraction || 0 != (fraction & 1))))
        {
            ++fraction;
        }
        if (static_cast<double>(fraction) >= powers10[fractionDigits])
        {
            fraction = 0;
            ++whole;
        }
        if (0 != fraction)
        {
            // Exactly fractionDigits digits with leading zeros, less the trailing zeros.
            unsigned remaining = fractionDigits;
            while (0 == fraction % 10)
            {
                fraction /= 10;
                --remaining;
            }
            while (0 != remaining)
            {
                *pos++ = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
                --remaining;
            }
            *pos++ = '.';
        }
    }

    pos = WriteDigitsReversed(whole, pos);
    if (negative)
    {
        *pos++ = '-';
    }
    *pos = '\0';
    Reverse(out_str, pos);
    return static_cast<int>(pos - out_str);
}

void modp_itoa10(korva_int32 in_value, char* out_str)
{
    WriteSigned<korva_int32, korva_uint32>(in_value, out_str);
}

void modp_uitoa10(korva_uint32 in_value, char* out_str)
{
    WriteUnsigned(in_value, out_str);
}

void modp_litoa10(korva_int64 in_value, char* out_str)
{
    WriteSigned<korva_int64, korva_uint64>(in_value, out_str);
}

void modp_ulitoa10(korva_uint64 in_value, char* out_str)
{
    WriteUnsigned(in_value, out_str);
}
