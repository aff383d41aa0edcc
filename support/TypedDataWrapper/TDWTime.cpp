/*
 * Parses, prints, compares and subtracts times of day. Text goes through ParseFields, which writes
 * the fields and returns a result code; Set turns a failure into an exception or into the invalid
 * marker. Set checks the form but not the ranges, so the text constructors call IsValid afterwards
 * when the caller wants errors. Printing goes through AppendTimeOfDay, and subtraction turns both
 * times into nanosecond counts. Fraction counts nanoseconds, however many digits the text had.
 */
#include "support/TypedDataWrapper/TDWTime.h"

#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/SupportError.h"
#include "support/SupportException.h"

#include <cstring>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
// Lies above the limits that Validate sets, so a marked value fails IsValid; it also sorts after
// valid times.
const korva_uint16 INVALID_FIELD = 0xFFFF;
const korva_uint32 INVALID_FRACTION = 0xFFFFFFFF;

// 10^n for the fraction scaling, n from 0 to 9.
const korva_uint32 POWERS_OF_TEN[10] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};

const korva_int64 NANOS_PER_SECOND = 1000000000;

// 64 bits are needed, as one hour is already 3,600,000,000,000 nanoseconds. The sum still fits
// when the fields hold the invalid marker, at about 2.4 * 10^17. 00:00:60 and 00:01:00 give the
// same count, though operator== tells them apart.
korva_int64 NanosOfDay(const TDWTime& in_time)
{
    const korva_int64 seconds = static_cast<korva_int64>(in_time.Hour) * 3600 +
                                static_cast<korva_int64>(in_time.Minute) * 60 + in_time.Second;
    return seconds * NANOS_PER_SECOND + in_time.Fraction;
}

bool IsDigit(char in_char)
{
    return ('0' <= in_char) && (in_char <= '9');
}

} // namespace

TDWTime::TDWTime() : Hour(0), Minute(0), Second(0), Fraction(0) {}

TDWTime::TDWTime(korva_uint16 in_hour, korva_uint16 in_minute, korva_uint16 in_second,
                 korva_uint32 in_fraction)
    : Hour(in_hour), Minute(in_minute), Second(in_second), Fraction(in_fraction)
{
    if (!IsValid())
    {
        throw SupportException(SupportError(SI_ERR_INVALID_DATETIME_VALUE));
    }
}

TDWTime::TDWTime(const char* in_text, korva_uint32 in_length, bool in_throwOnError) : TDWTime()
{
    Set(in_text, in_length, in_throwOnError);
    // Set accepts 25:00:00, since two digits per field are enough for it; the range is tested
    // here. Without the flag such a time stays as parsed and is not replaced by the marker.
    if (in_throwOnError && !IsValid())
    {
        throw SupportException(
            SupportError(SI_ERR_INVALID_TIME_VALUE),
            std::vector<korva_wstring>{korva_wstring(in_text, static_cast<korva_int32>(in_length))});
    }
}

TDWTime::TDWTime(const char* in_text, bool in_throwOnError)
    : TDWTime(in_text, nullptr == in_text ? 0 : static_cast<korva_uint32>(std::strlen(in_text)),
              in_throwOnError)
{
}

TDWTime::TDWTime(const std::string& in_text, bool in_throwOnError)
    : TDWTime(in_text.c_str(), static_cast<korva_uint32>(in_text.size()), in_throwOnError)
{
}

TDWTime::TDWTime(const korva_wstring& in_text, bool in_throwOnError) : TDWTime()
{
    const std::string narrow = in_text.GetAsPlatformString();
    Set(narrow, in_throwOnError);
    if (in_throwOnError && !IsValid())
    {
        throw SupportException(SupportError(SI_ERR_INVALID_TIME_VALUE), std::vector<korva_wstring>{in_text});
    }
}

TDWTime::ParseResult TDWTime::ParseFields(const char* in_text, korva_uint32 in_length, korva_uint16& out_hour,
                                          korva_uint16& out_minute, korva_uint16& out_second,
                                          korva_uint32& out_fraction)
{
    // The null and length tests come before the indexing, so a short text is not read past its
    // end. The limit of 18 is 8 for hh:mm:ss, 1 for the point and 9 for the digits.
    if ((nullptr == in_text) || (in_length < 8) || (in_length > 18) || (':' != in_text[2]) ||
        (':' != in_text[5]))
    {
        return PARSE_BAD_FORMAT;
    }
    // The strict number reading would take a sign; a field is two digits and nothing else.
    if (('+' == in_text[0]) || ('+' == in_text[3]) || ('+' == in_text[6]))
    {
        return PARSE_BAD_VALUE;
    }

    try
    {
        // The outputs are filled one after another, so after a later failure some already hold new
        // values; only PARSE_OK makes them usable together.
        out_hour = NumberConverter::ConvertStringToUInt16(in_text, 2, true);
        out_minute = NumberConverter::ConvertStringToUInt16(in_text + 3, 2, true);
        out_second = NumberConverter::ConvertStringToUInt16(in_text + 6, 2, true);
        if (8 == in_length)
        {
            out_fraction = 0;
            return PARSE_OK;
        }
        if ('.' != in_text[8])
        {
            return PARSE_BAD_VALUE;
        }
        // Each character is tested here because the number reading below would take a sign, as in
        // ".+5".
        for (korva_uint32 i = 9; i < in_length; ++i)
        {
            if (!IsDigit(in_text[i]))
            {
                return PARSE_BAD_VALUE;
            }
        }
        // The digits lead a nine-digit nanosecond count: ".5" is 500,000,000.
        const korva_uint32 digits = NumberConverter::ConvertStringToUInt32(in_text + 9, in_length - 9, true);
        // With n digits the length is 9 + n, so the index is 9 - n: ".25" gives length 11 and 25 *
        // 10^7 = 250,000,000. The product stays below 10^9 and fits 32 bits.
        out_fraction = digits * POWERS_OF_TEN[18 - in_length];
        return PARSE_OK;
    }
    catch (const ErrorException&)
    {
        return PARSE_BAD_VALUE;
    }
}

void TDWTime::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    const ParseResult result = ParseFields(in_text, in_length, Hour, Minute, Second, Fraction);
    if (PARSE_OK == result)
    {
        return;
    }
    if (in_throwOnError)
    {
        // A wrong length or a misplaced colon is a format error; "12:34:56,5" has the right
        // outline and is a value error.
        const SupportErrorType error =
            (PARSE_BAD_FORMAT == result) ? SI_ERR_INVALID_TIME_FORMAT : SI_ERR_INVALID_TIME_VALUE;
        throw SupportException(SupportError(error), std::vector<korva_wstring>{korva_wstring(
                                                        in_text, static_cast<korva_int32>(in_length))});
    }
    SetInvalid();
}

void TDWTime::Set(const char* in_text, bool in_throwOnError)
{
    Set(in_text, nullptr == in_text ? 0 : static_cast<korva_uint32>(std::strlen(in_text)), in_throwOnError);
}

void TDWTime::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.c_str(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWTime::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsUTF8(), in_throwOnError);
}

void TDWTime::AppendTimeOfDay(korva_uint16 in_hour, korva_uint16 in_minute, korva_uint16 in_second,
                              korva_uint32 in_fraction, korva_uint16 in_precision, std::string& io_text)
{
    // Pre-filled with '0' so that right-aligned numbers get their leading zeros.
    char buffer[19];
    std::memset(buffer, '0', sizeof(buffer));
    NumberConverter::ConvertToString<korva_uint16>(in_hour, 3, buffer);
    // Written after the number because the width of 3 spans this position too; the other
    // separators follow their numbers for the same reason.
    buffer[2] = ':';
    NumberConverter::ConvertToString<korva_uint16>(in_minute, 3, buffer + 3);
    buffer[5] = ':';
    NumberConverter::ConvertToString<korva_uint16>(in_second, 3, buffer + 6);
    korva_uint32 length = 8;
    if ((0 != in_precision) && (0 != in_fraction))
    {
        buffer[8] = '.';
        // Width 10 reaches the last byte of the buffer, index 18. A fraction of 5,000,000 becomes
        // 005000000, so precision 2 prints ".00" and precision 3 prints ".005".
        NumberConverter::ConvertToString<korva_uint32>(in_fraction, 10, buffer + 9);
        // Cut, not rounded.
        length = 9 + (in_precision > 9 ? 9 : in_precision);
    }
    io_text.append(buffer, length);
}

std::string TDWTime::ToString(korva_uint16 in_precision) const
{
    std::string text;
    AppendTimeOfDay(Hour, Minute, Second, Fraction, in_precision, text);
    return text;
}

bool TDWTime::IsValid() const
{
    return Validate(Hour, Minute, Second, Fraction);
}

bool TDWTime::operator==(const TDWTime& in_other) const
{
    return (Hour == in_other.Hour) && (Minute == in_other.Minute) && (Second == in_other.Second) &&
           (Fraction == in_other.Fraction);
}

bool TDWTime::operator!=(const TDWTime& in_other) const
{
    return !(*this == in_other);
}

bool TDWTime::operator<(const TDWTime& in_other) const
{
    // Goes from the largest unit down, and the first difference decides. The other three order
    // operators are built on this one, so a change here reaches them too.
    if (Hour != in_other.Hour)
    {
        return Hour < in_other.Hour;
    }
    if (Minute != in_other.Minute)
    {
        return Minute < in_other.Minute;
    }
    if (Second != in_other.Second)
    {
        return Second < in_other.Second;
    }
    return Fraction < in_other.Fraction;
}

bool TDWTime::operator<=(const TDWTime& in_other) const
{
    return !(in_other < *this);
}

bool TDWTime::operator>(const TDWTime& in_other) const
{
    return in_other < *this;
}

bool TDWTime::operator>=(const TDWTime& in_other) const
{
    return !(*this < in_other);
}

TDWHourSecondInterval TDWTime::operator-(const TDWTime& in_other) const
{
    const korva_int64 difference = NanosOfDay(*this) - NanosOfDay(in_other);
    // 01:00:00 minus 02:30:00.5 is -5,400,500,000,000. The magnitude splits into 1 hour, 30
    // minutes, 0 seconds and 500,000,000 nanoseconds, and the sign travels apart as the last
    // argument.
    const korva_uint64 magnitude = static_cast<korva_uint64>(difference < 0 ? -difference : difference);
    const korva_uint64 seconds = magnitude / NANOS_PER_SECOND;
    return TDWHourSecondInterval(static_cast<korva_uint32>(seconds / 3600),
                                 static_cast<korva_uint32>((seconds % 3600) / 60),
                                 static_cast<korva_uint32>(seconds % 60),
                                 static_cast<korva_uint32>(magnitude % NANOS_PER_SECOND), difference < 0);
}

void TDWTime::SetInvalid()
{
    // All four fields are overwritten, which removes anything a failed parse left behind and makes
    // two marked values equal under operator==.
    Hour = INVALID_FIELD;
    Minute = INVALID_FIELD;
    Second = INVALID_FIELD;
    Fraction = INVALID_FRACTION;
}

} // namespace Support
} // namespace Korva
