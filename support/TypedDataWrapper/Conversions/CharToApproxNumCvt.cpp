#include "support/TypedDataWrapper/Conversions/CharToApproxNumCvt.h"

#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/korva_strtod.h"

#include <cfloat>
#include <cstring>
#include <limits>
#include <string>

namespace Korva
{
namespace Support
{
namespace
{
// Compares the in_length characters with the word without regard to ASCII case, stopping early
// when both end in a NUL: a whole word followed by a NUL inside the length still matches.
bool MatchesWord(const char* in_text, korva_uint32 in_length, const char* in_word)
{
    const korva_uint32 wordLength = static_cast<korva_uint32>(std::strlen(in_word));
    for (korva_uint32 i = 0; i < in_length; ++i)
    {
        char c = in_text[i];
        char w = (i < wordLength) ? in_word[i] : '\0';
        if (('a' <= c) && (c <= 'z'))
        {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (('a' <= w) && (w <= 'z'))
        {
            w = static_cast<char>(w - 'a' + 'A');
        }
        if (c != w)
        {
            return false;
        }
        if ('\0' == c)
        {
            return true;
        }
    }
    return true;
}

ConversionResult* OutOfRange(char in_first)
{
    return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(('-' == in_first) ? CONV_OVERFLOW_TOO_SMALL
                                                                                : CONV_OVERFLOW_TOO_LARGE);
}

// The largest finite magnitude: beyond it a value is out of range. A magnitude below the smallest
// normal one is a value the type holds too, as the nearest subnormal.
template <typename T> struct ApproxLimits;
template <> struct ApproxLimits<float>
{
    static constexpr double largest = 3.4028234663852886e38;
};
template <> struct ApproxLimits<double>
{
    static constexpr double largest = DBL_MAX;
};
} // namespace

template <typename T>
ConversionResult* StringToApproxNum(const char* in_text, unsigned int in_length, T* out_value)
{
    korva_uint32 first = 0;
    while ((first < in_length) && (' ' == in_text[first]))
    {
        ++first;
    }
    if (first == in_length)
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    const char* text = in_text + first;
    const korva_uint32 rest = in_length - first;

    if ((rest >= 3) && MatchesWord(text, rest, POS_INF_STR.c_str()))
    {
        *out_value = std::numeric_limits<T>::infinity();
        return nullptr;
    }
    if ((rest >= 4) && MatchesWord(text, rest, NEG_INF_STR.c_str()))
    {
        *out_value = -std::numeric_limits<T>::infinity();
        return nullptr;
    }
    if ((3 == rest) && MatchesWord(text, rest, NAN_STR.c_str()))
    {
        *out_value = std::numeric_limits<T>::quiet_NaN();
        return nullptr;
    }

    // The parser needs a terminator; a NUL inside the text ends what it reads and is then
    // rejected like any other character that is not a trailing space.
    const std::string copy(text, rest);
    char* end = nullptr;
    const double value = korva_strtod(copy.c_str(), &end);
    for (const char* p = end; p != copy.c_str() + rest; ++p)
    {
        if (' ' != *p)
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
    }
    if (end == copy.c_str())
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    if ((value > ApproxLimits<T>::largest) || (value < -ApproxLimits<T>::largest))
    {
        return OutOfRange(text[0]);
    }
    // A zero, also one that a too small magnitude rounds to, is positive zero.
    const T stored = static_cast<T>(value);
    *out_value = (T(0) == stored) ? T(0) : stored;
    return nullptr;
}

template ConversionResult* StringToApproxNum<float>(const char*, unsigned int, float*);
template ConversionResult* StringToApproxNum<double>(const char*, unsigned int, double*);
} // namespace Support
} // namespace Korva
