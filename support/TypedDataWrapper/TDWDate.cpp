/*
 * Parses, checks, prints, compares and shifts calendar dates held as three plain fields. Text goes
 * through the pointer-and-length Set, which checks only the layout and the digits; the range check
 * is separate, so a parsed date can still be invalid until IsValid is asked. Arithmetic turns a
 * date into a day number counted from 1899-12-30, adds or subtracts there, and converts back
 * through days counted from 1970-01-01. Those day numbers include a year 0 that Validate refuses,
 * which shows up in differences and sums that cross from year -1 to year 1.
 */
#include "support/TypedDataWrapper/TDWDate.h"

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
// Both markers lie outside what Validate accepts (32767 is above 9999, 65535 above 12), so a
// rejected date reports itself as invalid.
const korva_int16 INVALID_YEAR = 0x7FFF;
const korva_uint16 INVALID_MONTH_DAY = 0xFFFF;

// Days before the first of each month, indexed by month (entries 0 and 1 are 0).
const korva_uint16 monthCumulativeDays[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
const korva_uint16 monthCumulativeDaysLeap[13] = {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Day number of 1970-01-01, counted from 1899-12-30 (day 0).
const korva_int64 UNIX_EPOCH_DAY = 25569;

// Remainders take the sign of the dividend, so -4 and -400 are leap years and -100 is not.
bool IsLeapYear(korva_int64 in_year)
{
    return (0 == (in_year & 3)) && ((0 != in_year % 100) || (0 == in_year % 400));
}

// Days from 1970-01-01 in the proleptic Gregorian calendar, counted from March so that the leap
// day ends the year; year 0 exists here, as it does in the day numbers.
korva_int64 DaysFromCivil(korva_int64 in_year, korva_uint32 in_month, korva_uint32 in_day)
{
    // January and February belong to the previous March-based year. For 1970-01-01, y is 1969, era
    // 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 4 * 146097 + 135080 - 719468 gives 0.
    const korva_int64 y = in_year - (in_month <= 2 ? 1 : 0);
    // Subtracting 399 first makes the division round down for negative years: y = -1 gives era -1
    // and yearOfEra 399. Plain truncation would give era 0 and a negative remainder, which the
    // unsigned cast would wrap.
    const korva_int64 era = (y >= 0 ? y : y - 399) / 400;
    const korva_uint32 yearOfEra = static_cast<korva_uint32>(y - era * 400);
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0 for March, 31
    // for April, 61 for May.
    const korva_uint32 dayOfYear = (153 * (in_month > 2 ? in_month - 3 : in_month + 9) + 2) / 5 + in_day - 1;
    const korva_uint32 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<korva_int64>(dayOfEra) - 719468;
}

// Inverse of DaysFromCivil, with the same 400-year eras of 146097 days and the same March-based
// year.
void CivilFromDays(korva_int64 in_days, korva_int64& out_year, korva_uint32& out_month, korva_uint32& out_day)
{
    const korva_int64 z = in_days + 719468;
    const korva_int64 era = (z >= 0 ? z : z - 146096) / 146097;
    const korva_uint32 dayOfEra = static_cast<korva_uint32>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would reach 400, one year too
    // far.
    const korva_uint32 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const korva_uint32 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month index counted from March. Day 306 gives 1532 / 153 = 10, which becomes January, with
    // day 306 - 306 + 1 = 1.
    const korva_uint32 mp = (5 * dayOfYear + 2) / 153;
    out_day = dayOfYear - (153 * mp + 2) / 5 + 1;
    out_month = mp < 10 ? mp + 3 : mp - 9;
    out_year = static_cast<korva_int64>(yearOfEra) + era * 400 + (out_month <= 2 ? 1 : 0);
}

// Days since 1899-12-30. A month beyond the tables counts as December so that an unchecked
// parsed date cannot index past them.
korva_int64 DayNumber(const TDWDate& in_date)
{
    const korva_uint16 month = in_date.month > 12 ? 12 : in_date.month;
    const korva_uint16* cumulative = IsLeapYear(in_date.year) ? monthCumulativeDaysLeap : monthCumulativeDays;
    // 1900-01-01 gives -25567 + 25569 + 0 + 1 - 1 = 2, two days after 1899-12-30.
    return DaysFromCivil(in_date.year, 1, 1) + UNIX_EPOCH_DAY + cumulative[month] +
           static_cast<korva_int64>(in_date.day) - 1;
}

// The day number as a double, the form date differences are reported in.
double GetAsDouble64(const TDWDate& in_date)
{
    return static_cast<double>(DayNumber(in_date));
}

// Throws the given error with one parameter, or stores the invalid marker.
void Reject(TDWDate& io_date, SupportErrorType in_error, const korva_wstring& in_param, bool in_throwOnError)
{
    if (in_throwOnError)
    {
        throw SupportException(SupportError(in_error), std::vector<korva_wstring>{in_param});
    }
    io_date.year = INVALID_YEAR;
    io_date.month = INVALID_MONTH_DAY;
    io_date.day = INVALID_MONTH_DAY;
}

// Set accepts 2023-02-30 because its digits parse; this check is what makes a throwing constructor
// refuse it. Without in_throwOnError the parsed parts stay as they are, and the caller has to ask
// IsValid.
void CheckConstructed(const TDWDate& in_date, const korva_wstring& in_text, bool in_throwOnError)
{
    if (in_throwOnError && !in_date.IsValid())
    {
        throw SupportException(SupportError(SI_ERR_INVALID_DATE_VALUE), std::vector<korva_wstring>{in_text});
    }
}

} // namespace

const korva_uint16 TDWDate::MONTH_DAYS[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const korva_uint16 TDWDate::MONTH_DAYS_LEAP[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TDWDate::TDWDate() : year(1900), month(1), day(1) {}

TDWDate::TDWDate(korva_int16 in_year, korva_uint16 in_month, korva_uint16 in_day)
    : year(in_year), month(in_month), day(in_day)
{
    if (!IsValid())
    {
        throw SupportException(SupportError(SI_ERR_INVALID_DATETIME_VALUE));
    }
}

TDWDate::TDWDate(const char* in_text, bool in_throwOnError) : TDWDate()
{
    Set(in_text, in_throwOnError);
    CheckConstructed(*this, korva_wstring(in_text), in_throwOnError);
}

// Starts from the default date, so the fields hold defined values before Set runs.
TDWDate::TDWDate(const char* in_text, korva_uint32 in_length, bool in_throwOnError) : TDWDate()
{
    Set(in_text, in_length, in_throwOnError);
    CheckConstructed(*this, korva_wstring(in_text, static_cast<korva_int32>(in_length)), in_throwOnError);
}

TDWDate::TDWDate(const std::string& in_text, bool in_throwOnError) : TDWDate()
{
    Set(in_text, in_throwOnError);
    CheckConstructed(*this, korva_wstring(in_text), in_throwOnError);
}

TDWDate::TDWDate(const korva_wstring& in_text, bool in_throwOnError) : TDWDate()
{
    const std::string narrow = in_text.GetAsPlatformString();
    Set(narrow, in_throwOnError);
    CheckConstructed(*this, in_text, in_throwOnError);
}

void TDWDate::Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError)
{
    if (nullptr == in_text)
    {
        Reject(*this, SI_ERR_INVALID_DATE_FORMAT, korva_wstring(), in_throwOnError);
        return;
    }

    // A leading minus moves every fixed position by one: the dashes are at 4 and 7 in 2024-02-29,
    // but at 5 and 8 in -0044-03-15.
    const korva_uint32 sign = (in_length > 0 && '-' == in_text[0]) ? 1 : 0;
    // The length is compared first, so the two dash lookups cannot read past a short text. A
    // leading plus sign fails here too, since it makes the text 11 characters long with sign 0.
    if ((10 + sign != in_length) || ('-' != in_text[4 + sign]) || ('-' != in_text[7 + sign]))
    {
        Reject(*this, SI_ERR_INVALID_DATE_FORMAT, korva_wstring(in_text, static_cast<korva_int32>(in_length)),
               in_throwOnError);
        return;
    }

    try
    {
        // The span includes the minus sign, so the year comes out of the conversion already
        // negative.
        year = NumberConverter::ConvertStringToInt16(in_text, 4 + sign, true);
        month = NumberConverter::ConvertStringToUInt16(in_text + 5 + sign, 2, true);
        day = NumberConverter::ConvertStringToUInt16(in_text + 8 + sign, 2, true);
    }
    catch (const ErrorException&)
    {
        // The fields are stored one at a time, so a bad month or day is found after the year has
        // changed. Without throwing, Reject overwrites all three and no half-parsed date remains.
        Reject(*this, SI_ERR_INVALID_DATE_VALUE, korva_wstring(in_text, static_cast<korva_int32>(10 + sign)),
               in_throwOnError);
    }
}

void TDWDate::Set(const char* in_text, bool in_throwOnError)
{
    // Null gets length 0 instead of reaching strlen; the overload called here then rejects it.
    Set(in_text, nullptr == in_text ? 0 : static_cast<korva_uint32>(std::strlen(in_text)), in_throwOnError);
}

void TDWDate::Set(const std::string& in_text, bool in_throwOnError)
{
    Set(in_text.c_str(), static_cast<korva_uint32>(in_text.size()), in_throwOnError);
}

void TDWDate::Set(const korva_wstring& in_text, bool in_throwOnError)
{
    Set(in_text.GetAsUTF8(), in_throwOnError);
}

bool TDWDate::IsValid() const
{
    return Validate(year, month, day);
}

korva_uint16 TDWDate::GetNumberDays(korva_int16 in_year, korva_uint16 in_month)
{
    // The month indexes a 13-entry table unchecked, so callers must keep it at 12 or below.
    return IsLeapYear(in_year) ? MONTH_DAYS_LEAP[in_month] : MONTH_DAYS[in_month];
}

std::string TDWDate::ToString() const
{
    // Pre-filled with '0' so that right-aligned numbers get their leading zeros.
    char buffer[12];
    std::memset(buffer, '0', sizeof(buffer));
    korva_uint32 pos = 0;
    if (year < 0)
    {
        buffer[pos++] = '-';
    }
    // Negation is done in 32 bits, so that even -32768 has a magnitude, 32768, that fits the
    // unsigned type.
    const korva_uint16 absYear = static_cast<korva_uint16>(year < 0 ? -static_cast<korva_int32>(year) : year);
    // Each number gets a span one wider than its digits. The dash written next replaces the extra
    // position, so the writes must stay in this order; after the day, that position falls outside
    // the returned pos + 10 characters. With a sign the last span ends at index 11, the end of the
    // buffer.
    NumberConverter::ConvertToString<korva_uint16>(absYear, 5, buffer + pos);
    buffer[pos + 4] = '-';
    NumberConverter::ConvertToString<korva_uint16>(month, 3, buffer + pos + 5);
    buffer[pos + 7] = '-';
    NumberConverter::ConvertToString<korva_uint16>(day, 3, buffer + pos + 8);
    return std::string(buffer, pos + 10);
}

bool TDWDate::operator==(const TDWDate& in_other) const
{
    return (year == in_other.year) && (month == in_other.month) && (day == in_other.day);
}

bool TDWDate::operator!=(const TDWDate& in_other) const
{
    return !(*this == in_other);
}

bool TDWDate::operator<(const TDWDate& in_other) const
{
    if (year != in_other.year)
    {
        return year < in_other.year;
    }
    if (month != in_other.month)
    {
        return month < in_other.month;
    }
    return day < in_other.day;
}

bool TDWDate::operator>(const TDWDate& in_other) const
{
    return in_other < *this;
}

bool TDWDate::operator<=(const TDWDate& in_other) const
{
    return (*this == in_other) || (*this < in_other);
}

bool TDWDate::operator>=(const TDWDate& in_other) const
{
    return (*this == in_other) || (in_other < *this);
}

TDWDate TDWDate::operator+(korva_int64 in_days) const
{
    if (0 == in_days)
    {
        return *this;
    }

    // Bounding the count first keeps the sum far from the 64-bit limits.
    static const korva_int64 s_firstDay = DayNumber(TDWDate(MIN_YEAR, 1, 1));
    static const korva_int64 s_lastDay = DayNumber(TDWDate(MAX_YEAR, 12, 31));
    const korva_int64 start = DayNumber(*this);
    const korva_int64 span = s_lastDay - s_firstDay;
    // The two count checks come first and short-circuit, so start + in_days is computed only for
    // counts within twice the span.
    if ((in_days > 2 * span) || (in_days < -2 * span) || (start + in_days < s_firstDay) ||
        (start + in_days > s_lastDay))
    {
        throw SupportException(SupportError(SI_ERR_DATETIME_FIELD_OVERFLOW));
    }

    korva_int64 newYear = 0;
    korva_uint32 newMonth = 0;
    korva_uint32 newDay = 0;
    // Moves from the 1899-12-30 base to the 1970-01-01 base. For 2024-02-28 plus 2 days, 45350 + 2
    // - 25569 = 19783, which converts to 2024-03-01.
    CivilFromDays(start + in_days - UNIX_EPOCH_DAY, newYear, newMonth, newDay);
    if (0 == newYear)
    {
        // The day numbers count a year 0 that no valid date has.
        throw SupportException(SupportError(SI_ERR_DATETIME_FIELD_OVERFLOW));
    }

    TDWDate result;
    // The narrowing casts lose nothing, because the range check above keeps the year within
    // -4713..9999.
    result.year = static_cast<korva_int16>(newYear);
    result.month = static_cast<korva_uint16>(newMonth);
    result.day = static_cast<korva_uint16>(newDay);
    return result;
}

double TDWDate::operator-(const TDWDate& in_other) const
{
    // Day numbers are small enough for a double to hold exactly. 0001-01-01 minus -0001-12-31 is
    // 367, because the 366 days of year 0 are counted.
    return GetAsDouble64(*this) - GetAsDouble64(in_other);
}

TDWDate& TDWDate::operator-()
{
    // A year and its negative are leap years alike, so a valid date fails only when its year is
    // above 4713: 5000 becomes -5000, below the minimum.
    year = static_cast<korva_int16>(-static_cast<korva_int32>(year));
    if (!IsValid())
    {
        throw SupportException(SupportError(SI_ERR_INVALID_DATE_VALUE),
                               std::vector<korva_wstring>{korva_wstring(ToString())});
    }
    return *this;
}

} // namespace Support
} // namespace Korva
