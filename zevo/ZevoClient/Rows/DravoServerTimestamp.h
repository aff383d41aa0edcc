// The timestamp text ZevoServer2 writes, read without the general parser: every fetched
// timestamp is read so, on the direct road and the converting one.
#ifndef KORVA_DRAVO_DRAVOSERVERTIMESTAMP_H
#define KORVA_DRAVO_DRAVOSERVERTIMESTAMP_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <bit>
#include <cstring>

namespace Korva
{
namespace Dravo
{
namespace ServerTimestampText
{
// Eight characters as a number whose lowest byte is the first of them, whatever the byte order.
inline korva_uint64 LoadEightCharacters(const char* in_text)
{
    korva_uint64 word = 0;
    std::memcpy(&word, in_text, sizeof(word));
    if constexpr (std::endian::native == std::endian::big)
    {
        word = __builtin_bswap64(word);
    }
    return word;
}

// What eight characters must be, written as 'd' for a digit and the separator itself elsewhere:
// per byte the bits that are checked and what they must hold.
struct CharacterPattern
{
    korva_uint64 m_mask = 0;
    korva_uint64 m_bits = 0;
    // 6 added to each digit, and the high halves of the digits.
    korva_uint64 m_digitSix = 0;
    korva_uint64 m_digitHigh = 0;
};

constexpr CharacterPattern PatternOf(const char (&in_form)[9])
{
    CharacterPattern pattern;
    for (int k = 0; k < 8; ++k)
    {
        const int shift = 8 * k;
        if ('d' == in_form[k])
        {
            pattern.m_mask |= korva_uint64{0xF0} << shift;
            pattern.m_bits |= korva_uint64{0x30} << shift;
            pattern.m_digitSix |= korva_uint64{0x06} << shift;
            pattern.m_digitHigh |= korva_uint64{0xF0} << shift;
        }
        else
        {
            pattern.m_mask |= korva_uint64{0xFF} << shift;
            pattern.m_bits |= korva_uint64{static_cast<unsigned char>(in_form[k])} << shift;
        }
    }
    return pattern;
}

// A digit is 0x30 to 0x39: its high half is 3, and stays 3 when 6 is added (no byte carries into
// the next once the high halves are 3).
inline bool Matches(korva_uint64 in_word, const CharacterPattern& in_pattern)
{
    return ((in_word & in_pattern.m_mask) == in_pattern.m_bits) &&
           (((in_word + in_pattern.m_digitSix) & in_pattern.m_digitHigh) ==
            (in_pattern.m_bits & in_pattern.m_digitHigh));
}

// Byte k of the result is the two-digit number of characters k and k + 1 (when both are digits).
inline korva_uint64 DigitPairs(korva_uint64 in_word)
{
    const korva_uint64 digits = in_word & 0x0F0F0F0F0F0F0F0FULL;
    return digits * 10 + (digits >> 8);
}

inline korva_uint32 PairAt(korva_uint64 in_pairs, int in_character)
{
    return static_cast<korva_uint32>((in_pairs >> (8 * in_character)) & 0xFF);
}

// The number eight digits spell, the first character the most significant: the pairs' values
// combined two by two and then into one.
inline korva_uint32 EightDigitsValue(korva_uint64 in_word)
{
    const korva_uint64 pairs = DigitPairs(in_word);
    return static_cast<korva_uint32>(
        (((pairs & 0x000000FF000000FFULL) * (100 + (korva_uint64{1000000} << 32))) +
         (((pairs >> 16) & 0x000000FF000000FFULL) * (1 + (korva_uint64{10000} << 32)))) >>
        32);
}

inline constexpr CharacterPattern DIGITS_PATTERN = PatternOf("dddddddd");
inline constexpr CharacterPattern DATE_PATTERN = PatternOf("dddd-dd-");
inline constexpr CharacterPattern DAY_HOUR_MINUTE_PATTERN = PatternOf("dd dd:dd");
inline constexpr CharacterPattern TIME_PATTERN = PatternOf("dd:dd:dd");
} // namespace ServerTimestampText

// Reads the form the server writes, "yyyy-mm-dd hh:mm:ss" with up to nine fraction digits, the
// way TDWTimestamp::Set reads it (the fraction's digits lead a nanosecond count), without range
// checks; false for any other text, which then goes through TDWTimestamp::Set with its errors.
// Inline: read once per fetched timestamp, the value stays in registers for the range checks.
[[gnu::always_inline]] inline bool ReadDravoServerTimestamp(const char* in_text, korva_uint32 in_length,
                                                            Support::TDWTimestamp& out_value)
{
    using namespace ServerTimestampText;
    if ((in_length < 19) || (in_length == 20) || (in_length > 29) ||
        ((in_length > 19) && ('.' != in_text[19])))
    {
        return false;
    }
    // The date and time are checked eight characters at a time: characters 0 to 7, 8 to 15 and 11
    // to 18.
    const korva_uint64 date = LoadEightCharacters(in_text);
    const korva_uint64 dayHourMinute = LoadEightCharacters(in_text + 8);
    const korva_uint64 time = LoadEightCharacters(in_text + 11);
    if (!Matches(date, DATE_PATTERN) || !Matches(dayHourMinute, DAY_HOUR_MINUTE_PATTERN) ||
        !Matches(time, TIME_PATTERN))
    {
        return false;
    }
    // The fraction: the last eight characters with those before it read as zeros, after a ninth
    // digit when there is one.
    const korva_uint32 sent = (in_length > 19) ? in_length - 20 : 0;
    korva_uint32 fraction = 0;
    if (0 != sent)
    {
        korva_uint64 last = LoadEightCharacters(in_text + in_length - 8);
        korva_uint32 leading = 0;
        if (sent < 8)
        {
            const korva_uint64 kept = ~korva_uint64{0} << (8 * (8 - sent));
            last = (last & kept) | (0x3030303030303030ULL & ~kept);
        }
        else if (9 == sent)
        {
            leading = static_cast<korva_uint32>(static_cast<unsigned char>(in_text[20])) - '0';
            if (leading > 9)
            {
                return false;
            }
        }
        if (!Matches(last, DIGITS_PATTERN))
        {
            return false;
        }
        fraction = leading * 100000000 + EightDigitsValue(last);
    }
    // The fraction's digits lead a nanosecond count.
    static constexpr korva_uint32 SCALE[10] = {1000000000, 100000000, 10000000, 1000000, 100000,
                                               10000,      1000,      100,      10,      1};
    const korva_uint64 datePairs = DigitPairs(date);
    const korva_uint64 dayHourMinutePairs = DigitPairs(dayHourMinute);
    out_value.Year = static_cast<korva_int16>(PairAt(datePairs, 0) * 100 + PairAt(datePairs, 2));
    out_value.Month = static_cast<korva_uint16>(PairAt(datePairs, 5));
    out_value.Day = static_cast<korva_uint16>(PairAt(dayHourMinutePairs, 0));
    out_value.Hour = static_cast<korva_uint16>(PairAt(dayHourMinutePairs, 3));
    out_value.Minute = static_cast<korva_uint16>(PairAt(dayHourMinutePairs, 6));
    out_value.Second = static_cast<korva_uint16>(PairAt(DigitPairs(time), 6));
    out_value.Fraction = fraction * SCALE[sent];
    return true;
}
} // namespace Dravo
} // namespace Korva

#endif
