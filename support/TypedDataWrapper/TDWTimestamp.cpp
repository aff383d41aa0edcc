/*
 * Converts between text and SQL timestamps, and compares and shifts them by days. The text
 * constructors and shorter Set overloads all end in the Set that takes a pointer and a length,
 * which reads the date itself and hands the time of day to TDWTime. Parsing checks form and not
 * ranges, so the throwing constructors call IsValid afterwards, and callers of Set have to do so
 * themselves. Day arithmetic goes through TDWDate, and the ordering operators are all built on
 * operator<.
 */
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include "support/ErrorException.h"
#include "support/NumberConverter.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTime.h"

#include <cstring>
#include <ctime>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
// SetInvalid writes these values into the fields to mark a timestamp whose text was rejected
// without throwing.
const korva_int16 INVALID_YEAR = 0x7FFF;
const korva_uint16 INVALID_FIELD = 0xFFFF;
const korva_uint32 INVALID_FRACTION = 0xFFFFFFFF;

korva_wstring TextParam(const char* in_text, korva_uint32 in_length)
{
    return korva_wstring(in_text, static_cast<korva_int32>(in_length));
}

// The parameter is the text the error message refers to; [[noreturn]] tells the compiler that
// control does not come back to the caller.
[[noreturn]] void Throw(SupportErrorType in_error, const korva_wstring& in_param)
{
    throw SupportException(SupportError(in_error), std::vector<korva_wstring>{in_param});
}

} // namespace

TDWTimestamp::TDWTimestamp(korva_int16 in_year, korva_uint16 in_month, korva_uint16 in_day,
                           korva_uint16 in_hour, korva_uint16 in_minute, korva_uint16 in_second,
                           korva_uint32 in_fraction)
    : Year(in_year), Month(in_month), Day(in_day), Hour(in_hour), Minute(in_minute), Second(in_second),
      Fraction(in_fraction)
{
    // Separate fields fail with the datetime error and no parameter, unlike the text constructors,
    // which report the timestamp error together with the text.
    if (!IsValid())
    {
        throw SupportException(SupportError(SI_ERR_INVALID_DATETIME_VALUE));
    }
}

TDWTimestamp::TDWTimestamp(const char* in_text, korva_uint32 in_length, bool in_throwOnError) : TDWTimestamp()
{
    Set(in_text, in_length, in_throwOnError);
    // Set accepts well-formed text such as "2024-13-01" and stores Month 13, so the range check
    // has to follow here. Without in_throwOnError such fields stay as parsed and the caller must
    // ask IsValid.
    if (in_throwOnError && !IsValid())
    {
        Throw(SI_ERR_INVALID_TIMESTAMP_VALUE, TextParam(in_text, in_length));
    }
}

// A null pointer is passed on with length 0, which keeps strlen away from it and lets Set reject
// it as too short.
TDWTimestamp::TDWTimestamp(const char* in_text, bool in_throwOnError)
    : TDWTimestamp(in_text, nullptr == in_text ? 0 : static_cast<korva_uint32>(std::strlen(in_text)),
                   in_throwOnError)
{
}

TDWTimestamp::TDWTimestamp(const std::string& in_text, bool in_throwOnError)
    : TDWTimestamp(in_text.c_str(), static_cast<korva_uint32>(in_text.size()), in_throwOnError)
{
}

TDWTimestamp::TDWTimestamp(const korva_wstring& in_text, bool in_throwOnError) : TDWTimestamp()
{
    const std::string narrow = in_text.GetAsPlatformString();
    Set(narrow, in_throwOnError);
    if (in_throwOnError && !IsValid())
    {
        Throw(SI_ERR_INVALID_TIMESTAMP_VALUE, in_text);
    }
}

void TDWTimestamp::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    // Format is the default error; the branches below switch to the value error when the layout
    // was right but the content was not.
    SupportErrorType error = SI_ERR_INVALID_TIMESTAMP_FORMAT;
    korva_wstring param;
    const char* timePart = in_text;
    korva_uint32 timeLength = in_length;

    // Each failure names its error and the part of the text it concerns, then leaves the block.
    do
    {
        if ((nullptr == in_text) || (in_length < 7))
        {
            param = TextParam(in_text, in_length);
            break;
        }

        // n shifts the fixed positions past a leading minus: in "-0044-03-15" the first separator
        // is at index 5, in "2024-01-15" at 4. A text such as "12:30:45" has no '-' there and is
        // taken as a time alone.
        const korva_uint32 n = ('-' == in_text[0]) ? 1 : 0;
        if ('-' == in_text[n + 4])
        {
            // The length is tested first so that reading index n + 7 stays inside the text.
            if ((in_length < n + 10) || ('-' != in_text[n + 7]))
            {
                param = TextParam(in_text, in_length);
                break;
            }
            // The strict number reading would take a sign.
            if (('+' == in_text[0]) || ('+' == in_text[n + 5]) || ('+' == in_text[n + 8]))
            {
                error = SI_ERR_INVALID_TIMESTAMP_VALUE;
                param = TextParam(in_text, in_length);
                break;
            }
            try
            {
                // The n + 4 characters include the minus, so "-0044" is read as -44.
                Year = NumberConverter::ConvertStringToInt16(in_text, n + 4, true);
                Month = NumberConverter::ConvertStringToUInt16(in_text + n + 5, 2, true);
                Day = NumberConverter::ConvertStringToUInt16(in_text + n + 8, 2, true);
            }
            catch (const ErrorException&)
            {
                error = SI_ERR_INVALID_TIMESTAMP_VALUE;
                param = TextParam(in_text, in_length);
                break;
            }
            if (n + 10 == in_length)
            {
                // A date alone is midnight, also when an earlier row's value is overwritten.
                Hour = 0;
                Minute = 0;
                Second = 0;
                Fraction = 0;
                return;
            }
            // Only one space may separate date and time. The error names the rest from the
            // offending character on: "2024-01-15T10:00:00" reports "T10:00:00".
            if (' ' != in_text[n + 10])
            {
                param = TextParam(in_text + n + 10, in_length - n - 10);
                break;
            }
            timePart = in_text + n + 11;
            timeLength = in_length - n - 11;
        }
        else
        {
            // A time alone takes today's local date.
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            // localtime_r fills the caller's own structure, so threads parsing at once do not
            // share a result buffer.
            localtime_r(&now, &local);
            // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
            Year = static_cast<korva_int16>(local.tm_year + 1900);
            Month = static_cast<korva_uint16>(local.tm_mon + 1);
            Day = static_cast<korva_uint16>(local.tm_mday);
        }

        // Reached with nothing left when a date is followed by a single space and no time; that
        // also means midnight.
        if (0 == timeLength)
        {
            Hour = 0;
            Minute = 0;
            Second = 0;
            Fraction = 0;
            return;
        }
        const TDWTime::ParseResult result =
            TDWTime::ParseFields(timePart, timeLength, Hour, Minute, Second, Fraction);
        if (TDWTime::PARSE_OK == result)
        {
            return;
        }
        // Every result other than success or bad format is reported as a value error, and the
        // parameter is the time part only.
        error = (TDWTime::PARSE_BAD_FORMAT == result) ? SI_ERR_INVALID_TIMESTAMP_FORMAT
                                                      : SI_ERR_INVALID_TIMESTAMP_VALUE;
        param = TextParam(timePart, timeLength);
    } while (false);

    // Each accepted text has returned inside the block, so only failures arrive here. When this
    // throws, date fields already parsed remain stored; otherwise SetInvalid replaces them all.
    if (in_throwOnError)
    {
        Throw(error, param);
    }
    SetInvalid();
}

void TDWTimestamp::Set(const char* in_text, bool in_throwOnError)
{
    Set(in_text, nullptr == in_text ? 0 : static_cast<korva_uint32>(std::strlen(in_text)), in_throwOnError);
}

void TDWTimestamp::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.c_str(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWTimestamp::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsUTF8(), in_throwOnError);
}

std::string TDWTimestamp::ToString(korva_uint16 in_precision) const
{
    // Pre-filled with '0' so that right-aligned numbers get their leading zeros.
    char buffer[13];
    std::memset(buffer, '0', sizeof(buffer));
    korva_uint32 pos = 0;
    if (Year < 0)
    {
        buffer[pos++] = '-';
    }
    // Widening before the negation lets -32768 become 32768, which fits the unsigned type but not
    // korva_int16.
    const korva_uint16 absYear = static_cast<korva_uint16>(Year < 0 ? -static_cast<korva_int32>(Year) : Year);
    // The width of 5 is four digits plus one byte that falls on the separator's place, so each
    // separator must be written after the number before it. Year 44 gives "0044".
    NumberConverter::ConvertToString<korva_uint16>(absYear, 5, buffer + pos);
    buffer[pos + 4] = '-';
    NumberConverter::ConvertToString<korva_uint16>(Month, 3, buffer + pos + 5);
    buffer[pos + 7] = '-';
    NumberConverter::ConvertToString<korva_uint16>(Day, 3, buffer + pos + 8);
    buffer[pos + 10] = ' ';

    std::string text(buffer, pos + 11);
    TDWTime::AppendTimeOfDay(Hour, Minute, Second, Fraction, in_precision, text);
    return text;
}

bool TDWTimestamp::IsValid() const
{
    return Validate(*this);
}

bool TDWTimestamp::operator==(const TDWTimestamp& in_other) const
{
    return (Year == in_other.Year) && (Month == in_other.Month) && (Day == in_other.Day) &&
           (Hour == in_other.Hour) && (Minute == in_other.Minute) && (Second == in_other.Second) &&
           (Fraction == in_other.Fraction);
}

bool TDWTimestamp::operator!=(const TDWTimestamp& in_other) const
{
    return !(*this == in_other);
}

bool TDWTimestamp::operator<(const TDWTimestamp& in_other) const
{
    // The first differing field decides, from year down to fraction. Validity is not checked, so
    // an invalid marker, with year 32767, sorts after timestamps of lower years.
    if (Year != in_other.Year)
    {
        return Year < in_other.Year;
    }
    if (Month != in_other.Month)
    {
        return Month < in_other.Month;
    }
    if (Day != in_other.Day)
    {
        return Day < in_other.Day;
    }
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

bool TDWTimestamp::operator<=(const TDWTimestamp& in_other) const
{
    return !(in_other < *this);
}

bool TDWTimestamp::operator>(const TDWTimestamp& in_other) const
{
    return in_other < *this;
}

bool TDWTimestamp::operator>=(const TDWTimestamp& in_other) const
{
    return !(*this < in_other);
}

TDWTimestamp TDWTimestamp::operator+(korva_int64 in_days) const
{
    const TDWDate date = TDWDate(Year, Month, Day) + in_days;
    // Copying this value first keeps the time of day: 2024-02-28 13:00:00 plus 2 is 2024-03-01
    // 13:00:00.
    TDWTimestamp result(*this);
    result.Year = date.year;
    result.Month = date.month;
    result.Day = date.day;
    return result;
}

double TDWTimestamp::operator-(const TDWTimestamp& in_other) const
{
    return TDWDate(Year, Month, Day) - TDWDate(in_other.Year, in_other.Month, in_other.Day);
}

// Unlike the usual unary minus this changes the operand itself and returns a reference to it.
TDWTimestamp& TDWTimestamp::operator-()
{
    Year = static_cast<korva_int16>(-static_cast<korva_int32>(Year));
    if (!IsValid())
    {
        Throw(SI_ERR_INVALID_TIMESTAMP_VALUE, korva_wstring(ToString(9)));
    }
    return *this;
}

void TDWTimestamp::SetInvalid()
{
    Year = INVALID_YEAR;
    Month = INVALID_FIELD;
    Day = INVALID_FIELD;
    Hour = INVALID_FIELD;
    Minute = INVALID_FIELD;
    Second = INVALID_FIELD;
    Fraction = INVALID_FRACTION;
}

} // namespace Support
} // namespace Korva
