/*
 * Prepares datetime text for parsing by moving a pointer and a length over the caller's
 * characters, without copying or changing them. Unframe expects text that Trim has already
 * stripped, since it looks for the frame at the very ends.
 */
#include "support/TypedDataWrapper/Conversions/DatetimeTextParsing.h"

#include "support/TypedDataWrapper/ConversionResult.h"

#include <cstring>

namespace Korva
{
namespace Support
{
bool DatetimeTextParsing::Trim(const char*& io_text, korva_uint32& io_length)
{
    korva_uint32 first = 0;
    while ((first < io_length) && (' ' == io_text[first]))
    {
        ++first;
    }
    if (first == io_length)
    {
        return false;
    }
    korva_uint32 end = io_length;
    // No lower bound is needed: the first loop found a character that is not a blank, and this one
    // stops there at the latest.
    while (' ' == io_text[end - 1])
    {
        --end;
    }
    io_text += first;
    io_length = end - first;
    return true;
}

bool DatetimeTextParsing::Unframe(const char*& io_text, korva_uint32& io_length, const char* in_prefix)
{
    const korva_uint32 prefix = static_cast<korva_uint32>(std::strlen(in_prefix));
    // The length test comes first and keeps the comparisons inside the text. With the prefix "{d
    // '", a framed date of 16 characters leaves 10.
    if ((io_length < prefix + 2) || (0 != std::memcmp(io_text, in_prefix, prefix)) ||
        ('\'' != io_text[io_length - 2]) || ('}' != io_text[io_length - 1]))
    {
        return false;
    }
    io_text += prefix;
    io_length -= prefix + 2;
    return true;
}

korva_int32 DatetimeTextParsing::FractionDigitsWritten(const char* in_text, korva_uint32 in_length)
{
    // Searches backwards and counts without checking for digits: "12:30:15.250" gives 12 - 9 = 3.
    for (korva_uint32 i = in_length; i > 1; --i)
    {
        if ('.' == in_text[i - 1])
        {
            return static_cast<korva_int32>(in_length - i);
        }
    }
    return 0;
}

ConversionResult* DatetimeTextParsing::Unusable(bool in_fromApplication)
{
    return in_fromApplication ? ConversionResult::INVALID_CHAR_VAL_FOR_CAST()
                              : ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
}
} // namespace Support
} // namespace Korva
