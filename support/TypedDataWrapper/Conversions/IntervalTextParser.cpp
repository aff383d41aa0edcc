/*
 * Reads interval text in place, moving one pointer forward over the characters. Both entry points
 * take off the sign, trim trailing blanks and hand one run of digits at a time to
 * ParseIntervalField, which advances the shared position so that the caller can check the
 * separator it stopped at. The day-time reader first looks ahead to decide which field the text
 * starts with, then walks the slots in order until the text ends. A null result means success;
 * after a failure the record keeps whatever was written so far.
 */
#include "support/TypedDataWrapper/Conversions/IntervalTextParser.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

namespace Korva
{
namespace Support
{
namespace
{
bool IsDigit(char in_char)
{
    return (in_char >= '0') && (in_char <= '9');
}

// Drops trailing blanks; false when nothing is left.
bool TrimEnd(const char* in_begin, const char*& io_end)
{
    // The bound is tested first, so io_end[-1] is not read for an empty range. A space is the only
    // blank dropped; a tab stays and fails later.
    while ((io_end > in_begin) && (' ' == io_end[-1]))
    {
        --io_end;
    }
    return io_end > in_begin;
}

// The values index slots and SEPARATORS, and the read loop steps through them with ++slot, so they
// must stay consecutive from 0 in text order.
enum Slot
{
    SLOT_DAY,
    SLOT_HOUR,
    SLOT_MINUTE,
    SLOT_SECOND,
    SLOT_FRACTION
};

// Entry i is the character required after slot i. The fraction has no entry because the loop
// returns before it would look one up.
const char SEPARATORS[] = {' ', ':', ':', '.'};
} // namespace

ConversionResult* ParseIntervalField(const char*& io_position, const char* in_end, bool in_isLeadingField,
                                     bool in_isNegative, korva_uint32& out_value)
{
    if ((io_position >= in_end) || !IsDigit(*io_position))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    const long left = in_end - io_position;
    // Nine digits give at most 999999999, which fits 32 bits, so the loop needs no overflow check.
    const long limit = in_isLeadingField ? 9 : 2;
    const char* stop = io_position + ((left < limit) ? left : limit);
    out_value = 0;
    while ((io_position < stop) && IsDigit(*io_position))
    {
        out_value = out_value * 10 + static_cast<korva_uint32>(*io_position - '0');
        ++io_position;
    }
    // A digit here means the run is longer than its limit, as in "1:234", where the third minute
    // digit makes the text invalid.
    if ((io_position < in_end) && IsDigit(*io_position))
    {
        if (in_isLeadingField)
        {
            return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(
                in_isNegative ? CONV_OVERFLOW_TOO_SMALL : CONV_OVERFLOW_TOO_LARGE);
        }
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    return nullptr;
}

ConversionResult* ParseFractionalSeconds(const char* in_begin, const char* in_end, korva_uint32& out_value)
{
    if ((in_begin >= in_end) || !IsDigit(*in_begin))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    const char* position = in_begin;
    const char* stop = in_begin + (((in_end - in_begin) < 9) ? (in_end - in_begin) : 9);
    out_value = 0;
    while ((position < stop) && IsDigit(*position))
    {
        out_value = out_value * 10 + static_cast<korva_uint32>(*position - '0');
        ++position;
    }
    // The rest is scanned before overflow is reported, so a stray character wins: "1234567890"
    // overflows, while "123456789x" is invalid text.
    for (const char* rest = position; rest < in_end; ++rest)
    {
        if (!IsDigit(*rest))
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
    }
    if (position < in_end)
    {
        return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    return nullptr;
}

ConversionResult* CharToYearMonthInterval(const char* in_text, korva_uint32 in_length,
                                          YearMonthValueStruct& io_value)
{
    const char* position = in_text;
    const char* end = in_text + in_length;
    // Stored before any digit is read, because ParseIntervalField picks its overflow specifier
    // from the sign.
    io_value.isNegative = (in_length > 0) && ('-' == *position);
    if (io_value.isNegative)
    {
        ++position;
    }
    // Trimming starts after the sign, so a lone "-" counts as empty and is refused.
    if (!TrimEnd(position, end))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    if (ConversionResult* failure =
            ParseIntervalField(position, end, true, io_value.isNegative, io_value.year))
    {
        return failure;
    }
    if (position == end)
    {
        io_value.isYearOnly = true;
        io_value.month = 0;
        return nullptr;
    }
    if ('-' != *position)
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    io_value.isYearOnly = false;
    ++position;
    if (ConversionResult* failure =
            ParseIntervalField(position, end, false, io_value.isNegative, io_value.month))
    {
        return failure;
    }
    if ((position != end) || (io_value.month > 11))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    return nullptr;
}

ConversionResult* CharToDaySecondInterval(const char* in_text, korva_uint32 in_length,
                                          DaySecondValueStruct& io_value, korva_int16 in_fractionPrecision)
{
    const char* position = in_text;
    const char* end = in_text + in_length;
    if (0 == in_length)
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }
    io_value.isNegative = ('-' == *position);
    if (io_value.isNegative)
    {
        ++position;
    }
    if (!TrimEnd(position, end))
    {
        return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
    }

    // The start slot follows from the character after the first run of digits.
    const char* run = position;
    while ((run < end) && IsDigit(*run))
    {
        ++run;
    }
    int slot = SLOT_DAY;
    if ((run < end) && (' ' != *run))
    {
        if ('.' == *run)
        {
            slot = SLOT_SECOND;
        }
        else if (':' == *run)
        {
            const char* next = run + 1;
            while ((next < end) && IsDigit(*next))
            {
                ++next;
            }
            // Only a point after the second run tells the two forms apart: "10:20" and "10:20:30"
            // start at the hour, "10:20.5" at the minute.
            slot = ((next < end) && ('.' == *next)) ? SLOT_MINUTE : SLOT_HOUR;
        }
        else
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
    }

    korva_uint32* const slots[] = {&io_value.day, &io_value.hour, &io_value.minute, &io_value.second};
    bool leading = true;
    for (;; ++slot)
    {
        // Counted before the field is read, so a field that fails is included. A trailing
        // separator adds nothing: "3 04:" ends with a count of 2.
        ++io_value.fieldCount;
        if (SLOT_FRACTION == slot)
        {
            const long digits = end - position;
            if (ConversionResult* failure = ParseFractionalSeconds(position, end, io_value.fraction))
            {
                return failure;
            }
            // A successful parse proves that all remaining characters were digits, so this is the
            // exact digit count, 1 to 9.
            io_value.fractionDigits = static_cast<korva_uint8>(digits);
            if (in_fractionPrecision > digits)
            {
                // With precision 6 the text "5" is one digit, so 5 is multiplied by 10^5 and
                // stored as 500000.
                io_value.fraction =
                    static_cast<korva_uint32>(io_value.fraction * korva_pow10(in_fractionPrecision - digits));
            }
            return nullptr;
        }
        if (ConversionResult* failure =
                ParseIntervalField(position, end, leading, io_value.isNegative, *slots[slot]))
        {
            return failure;
        }
        // The nine-digit limit belongs to the first field read, whichever slot it is: "100:20"
        // gives hour 100, but "1 100:20" is refused.
        leading = false;
        if (position == end)
        {
            return nullptr;
        }
        if (SEPARATORS[slot] != *position)
        {
            return ConversionResult::INVALID_CHAR_VAL_FOR_CAST();
        }
        ++position;
        if (position == end)
        {
            return nullptr;
        }
    }
}
} // namespace Support
} // namespace Korva
