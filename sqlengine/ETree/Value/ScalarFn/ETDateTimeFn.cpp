/*
 * Computes the SQL date and time functions, with each RetrieveData writing its result straight
 * into the request's data buffer. Clock functions copy a time captured in Open, so Open has to run
 * before the first row is fetched. Calendar functions go through ETCalendarFieldOf, which builds
 * weeks and weekdays from the day of the year. TIMESTAMPADD parses its interval name and then
 * moves the timestamp in place, with carries running from finer fields to coarser ones and ending
 * in the year check. TIMESTAMPDIFF parses the same names but counts elapsed units from day, second
 * and month differences.
 */
#include "sqlengine/ETree/Value/ScalarFn/ETDateTimeFn.h"

#include "sqlengine/ETree/Value/ScalarFn/ETStringUnits.h"
#include "sqlengine/SESqlError.h"
#include "sqlengine/SESqlErrorException.h"
#include "support/SupportError.h"
#include "support/SupportException.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTime.h"

#include <sys/time.h>

#include <string>
#include <tuple>

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;
using Support::TDWDate;
using Support::TDWTimestamp;

namespace
{
// Days before the first of each month in a common year, indexed by month minus one.
// CalculateDayOfYear adds the leap day itself.
const korva_uint16 ET_DAYS_BEFORE_MONTH[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Century years are leap years only when 400 divides them: 2000 is one, 1900 is not.
bool IsLeapYear(korva_uint16 in_year)
{
    return ((0 == in_year % 4) && (0 != in_year % 100)) || (0 == in_year % 400);
}

// Takes the three fields by reference so that it can fill both a TDWDate and a TDWTimestamp. A
// std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes January
// 2024.
void FillDate(const std::tm& in_clock, korva_int16& out_year, korva_uint16& out_month, korva_uint16& out_day)
{
    out_year = static_cast<korva_int16>(in_clock.tm_year + 1900);
    out_month = static_cast<korva_uint16>(in_clock.tm_mon + 1);
    out_day = static_cast<korva_uint16>(in_clock.tm_mday);
}

void FillTimestamp(const std::tm& in_clock, TDWTimestamp& out_value)
{
    FillDate(in_clock, out_value.Year, out_value.Month, out_value.Day);
    out_value.Hour = static_cast<korva_uint16>(in_clock.tm_hour);
    out_value.Minute = static_cast<korva_uint16>(in_clock.tm_min);
    out_value.Second = static_cast<korva_uint16>(in_clock.tm_sec);
    // A std::tm carries nothing below a second. ETCurTimestamp1Fn overwrites this zero afterwards.
    out_value.Fraction = 0;
}

// Weeks start on Sunday and week 1 is the one holding 1 January, however short. In 2024, which
// starts on a Monday, 1 January gives (1 + 6 - 1 + 7) / 7 = 1 and Sunday 7 January gives (7 + 6 -
// 0 + 7) / 7 = 2.
korva_int32 WeekOfYear(const TDWTimestamp& in_value)
{
    const korva_uint16 year = static_cast<korva_uint16>(in_value.Year);
    const korva_int32 doy = ETScalarUtils::CalculateDayOfYear(year, in_value.Month, in_value.Day);
    const korva_int32 weekday = ETScalarUtils::CalculateDayOfWeek(year, static_cast<korva_uint16>(doy));
    const korva_int32 firstWeekday = ETScalarUtils::CalculateDayOfWeek(year, 1);
    // The extra 7 counts the partial week before the first Sunday. A year that starts on a Sunday
    // has no such week, so it adds nothing.
    return (doy + 6 - weekday + ((0 != firstWeekday) ? 7 : 0)) / 7;
}

// Weeks start on Monday and belong to the year that holds their Thursday. The method finds the day
// of the year of the week's Monday, which may be zero or negative, and derives the week number
// from that.
korva_int32 IsoWeekOfYear(const TDWTimestamp& in_value)
{
    korva_uint16 year = static_cast<korva_uint16>(in_value.Year);
    korva_uint16 month = in_value.Month;
    korva_uint16 day = in_value.Day;
    korva_int32 doy = ETScalarUtils::CalculateDayOfYear(year, month, day);
    korva_int32 weekday = ETScalarUtils::CalculateDayOfWeek(year, static_cast<korva_uint16>(doy));
    // Sunday becomes 7 so that it closes the week that began six days earlier instead of opening a
    // new one.
    weekday = (0 == weekday) ? 7 : weekday;
    korva_int32 monday = doy - weekday + 1;
    // Thursday is monday + 3, so it falls before 1 January when monday is -3 or less. Friday 1
    // January 2021 has monday = 1 - 5 + 1 = -3; counting from 31 December 2020 gives monday = 366
    // - 4 + 1 = 363 and, at the end, week 53.
    if (monday < -2)
    {
        // The week's Thursday lies in the previous year: count from 31 December of that year.
        year = static_cast<korva_uint16>(year - 1);
        month = 12;
        day = 31;
        doy = ETScalarUtils::CalculateDayOfYear(year, month, day);
        weekday = ETScalarUtils::CalculateDayOfWeek(year, static_cast<korva_uint16>(doy));
        weekday = (0 == weekday) ? 7 : weekday;
        monday = doy - weekday + 1;
    }
    // From -2 to 0 the Monday is still in December but the Thursday is in this year. Wednesday 1
    // January 2025 has monday = -1 and is in week 1.
    if (monday <= 0)
    {
        return 1;
    }
    // A Monday on 29 December or later puts the Thursday into the next year, so the day belongs to
    // that year's week 1. Tuesday 31 December 2024 gives 31 - 2 = 29, which is above 27.
    if ((12 == month) && (static_cast<korva_int32>(day) - weekday > 27))
    {
        return 1;
    }
    // The remainder tells whether week 1 began in this year. If its Monday fell on 1 to 4 January,
    // monday 4 gives 4 / 7 + 1 = 1. A Monday on 5 January means week 1 began in December, so 5 / 7
    // + 2 = 2.
    return (4 < monday % 7) ? (monday / 7 + 2) : (monday / 7 + 1);
}

// The interval of TIMESTAMPADD and TIMESTAMPDIFF. UNIT_NONE marks a name that ParseUnit did not
// find, which both callers turn into their own error before computing anything.
enum TimestampUnit
{
    UNIT_FRAC_SECOND,
    UNIT_SECOND,
    UNIT_MINUTE,
    UNIT_HOUR,
    UNIT_DAY,
    UNIT_WEEK,
    UNIT_MONTH,
    UNIT_QUARTER,
    UNIT_YEAR,
    UNIT_NONE
};

// Searches a fixed table of names, so a new interval needs an entry here as well as a case in both
// AddUnits and DiffUnits.
TimestampUnit ParseUnit(const korva_wstring& in_name)
{
    static const struct
    {
        const char* m_name;
        TimestampUnit m_unit;
    } s_names[] = {{"SQL_TSI_DAY", UNIT_DAY},
                   {"SQL_TSI_HOUR", UNIT_HOUR},
                   {"SQL_TSI_MINUTE", UNIT_MINUTE},
                   {"SQL_TSI_YEAR", UNIT_YEAR},
                   {"SQL_TSI_MONTH", UNIT_MONTH},
                   {"SQL_TSI_SECOND", UNIT_SECOND},
                   {"SQL_TSI_WEEK", UNIT_WEEK},
                   {"SQL_TSI_QUARTER", UNIT_QUARTER},
                   {"SQL_TSI_FRAC_SECOND", UNIT_FRAC_SECOND}};
    for (const auto& entry : s_names)
    {
        if (in_name.IsEqual(korva_wstring(entry.m_name), false))
        {
            return entry.m_unit;
        }
    }
    return UNIT_NONE;
}

// A count so large that the moved value cannot even be computed lies outside every timestamp.
[[noreturn]] void ThrowTimestampOverflow()
{
    throw Support::SupportException(Support::SupportError(Support::SI_ERR_DATETIME_FIELD_OVERFLOW));
}

// The builtin reports overflow instead of leaving a wrapped sum. AddYears needs this because its
// count can be any 64-bit value and its range check comes only after the addition.
korva_int64 CheckedSum(korva_int64 in_left, korva_int64 in_right)
{
    korva_int64 sum = 0;
    if (__builtin_add_overflow(in_left, in_right, &sum))
    {
        ThrowTimestampOverflow();
    }
    return sum;
}

// Guards the conversion of weeks to days and of quarters to months, where a huge count could
// overflow before AddDays or AddMonths sees it.
korva_int64 CheckedProduct(korva_int64 in_left, korva_int64 in_right)
{
    korva_int64 product = 0;
    if (__builtin_mul_overflow(in_left, in_right, &product))
    {
        ThrowTimestampOverflow();
    }
    return product;
}

// Adds in_count units to a field within 0..in_base-1: the field's new value and the carry into the
// next coarser field, rounding toward minus infinity. The count is split before the field is added,
// so no sum leaves the 64-bit range.
korva_int64 CarryInto(korva_int64 in_field, korva_int64 in_count, korva_int64 in_base, korva_int64& out_field)
{
    korva_int64 carry = in_count / in_base;
    korva_int64 rest = in_count % in_base;
    // C++ division truncates toward zero, so a negative remainder borrows one more unit. Field 10
    // with count -25 and base 60 starts with carry 0 and rest -25, then becomes carry -1 and rest
    // 35, giving field 45.
    if (rest < 0)
    {
        --carry;
        rest += in_base;
    }
    out_field = in_field + rest;
    // Field and rest are both below the base, so their sum is below twice the base and one
    // subtraction is enough. Field 50 with count 130 and base 60 gives 50 + 10 = 60, hence field 0
    // and carry 3.
    if (out_field >= in_base)
    {
        out_field -= in_base;
        ++carry;
    }
    return carry;
}

// Moves the year and then pulls the day back to the month's end if that month is shorter in the
// new year: 29 February 2024 plus one year is 28 February 2025.
void AddYears(TDWTimestamp& io_value, korva_int64 in_carry)
{
    const korva_int64 year = CheckedSum(io_value.Year, in_carry);
    // Checked while the year is still 64 bits wide, because narrowing it to 16 bits first could
    // turn a far-off year into one within the range.
    if ((year < -4713) || (year > 9999))
    {
        throw SESqlErrorException(SESqlError(SE_ERR_SCALAR_FN_YEAR_RANGE_ERROR),
                                  {korva_wstring(std::to_string(year).c_str())});
    }
    io_value.Year = static_cast<korva_int16>(year);
    const korva_uint16 days = TDWDate::GetNumberDays(io_value.Year, io_value.Month);
    // Every month has at least 28 days, so only days 28 and up can need the clamp.
    if ((27 < io_value.Day) && (days < io_value.Day))
    {
        io_value.Day = days;
    }
}

// Works on a zero-based month so that CarryInto can split the count into years and months. 31
// January 2024 plus 13 months gives month index 1 and one year, then the day clamps to 28 February
// 2025.
void AddMonths(TDWTimestamp& io_value, korva_int64 in_carry)
{
    korva_int64 month = 0;
    const korva_int64 years = CarryInto(io_value.Month - 1, in_carry, 12, month);
    // The month has to be stored before AddYears runs, since AddYears clamps the day against it.
    // 29 February 2024 plus 13 months is 29 March 2025; clamping against February 2025 first would
    // lose a day.
    io_value.Month = static_cast<korva_uint16>(month + 1);
    if (0 != years)
    {
        AddYears(io_value, years);
    }
    // AddYears is skipped when the year stays the same, so the clamp is needed here too: 31 March
    // plus one month is 30 April.
    const korva_uint16 days = TDWDate::GetNumberDays(io_value.Year, io_value.Month);
    if ((27 < io_value.Day) && (days < io_value.Day))
    {
        io_value.Day = days;
    }
}

// Keeps the target day in a wide local that may lie outside the month, and steps month by month
// until it fits. Leaving the year range on the way raises the error from AddYears.
void AddDays(TDWTimestamp& io_value, korva_int64 in_carry)
{
    // Every valid date lies within 6,000,000 days of every other: a longer move leaves the range
    // (and would walk month by month for a long time to find out).
    const korva_int64 span = 6000000;
    if ((in_carry > span) || (in_carry < -span))
    {
        ThrowTimestampOverflow();
    }
    korva_int64 day = io_value.Day + in_carry;
    if (0 < day)
    {
        while (day > TDWDate::GetNumberDays(io_value.Year, io_value.Month))
        {
            // The length of the current month comes off before the step to the next one. 30
            // January plus 3 days is day 33, and 33 - 31 leaves 2 February.
            day -= TDWDate::GetNumberDays(io_value.Year, io_value.Month);
            // The day is set after the walk: keep the month step from clamping it on the way.
            io_value.Day = 1;
            AddMonths(io_value, 1);
        }
    }
    else
    {
        while (day <= 0)
        {
            io_value.Day = 1;
            AddMonths(io_value, -1);
            // Going back, the length added is that of the month just entered. 1 March 2024 minus
            // one day is day 0, and 0 + 29 gives 29 February.
            day += TDWDate::GetNumberDays(io_value.Year, io_value.Month);
        }
    }
    io_value.Day = static_cast<korva_uint16>(day);
}

// Units up to the hour fall through to the next coarser field with their carry and stop as soon as
// it is zero. One second added to 23:59:59 carries 1 through seconds, minutes and hours, and
// AddDays gets 1.
void AddUnits(TDWTimestamp& io_value, TimestampUnit in_unit, korva_int64 in_count)
{
    korva_int64 carry = in_count;
    korva_int64 field = 0;
    switch (in_unit)
    {
    case UNIT_FRAC_SECOND:
        // Fraction counts nanoseconds, so 1000000000 of them carry one second.
        carry = CarryInto(io_value.Fraction, carry, 1000000000, field);
        io_value.Fraction = static_cast<korva_uint32>(field);
        if (0 == carry)
        {
            return;
        }
        [[fallthrough]];
    case UNIT_SECOND:
        carry = CarryInto(io_value.Second, carry, 60, field);
        io_value.Second = static_cast<korva_uint16>(field);
        if (0 == carry)
        {
            return;
        }
        [[fallthrough]];
    case UNIT_MINUTE:
        carry = CarryInto(io_value.Minute, carry, 60, field);
        io_value.Minute = static_cast<korva_uint16>(field);
        if (0 == carry)
        {
            return;
        }
        [[fallthrough]];
    case UNIT_HOUR:
        carry = CarryInto(io_value.Hour, carry, 24, field);
        io_value.Hour = static_cast<korva_uint16>(field);
        if (0 == carry)
        {
            return;
        }
        AddDays(io_value, carry);
        return;
    case UNIT_WEEK:
        AddDays(io_value, CheckedProduct(carry, 7));
        return;
    case UNIT_DAY:
        AddDays(io_value, carry);
        return;
    case UNIT_QUARTER:
        AddMonths(io_value, CheckedProduct(carry, 3));
        return;
    case UNIT_MONTH:
        AddMonths(io_value, carry);
        return;
    case UNIT_YEAR:
        AddYears(io_value, carry);
        return;
    case UNIT_NONE:
        return;
    }
}

// r moved one toward zero when the finer fields say the last unit has not fully elapsed.
template <typename Tuple>
korva_int64 AdjustCount(korva_int64 in_count, const Tuple& in_first, const Tuple& in_second)
{
    // Tuples compare from the coarsest field down. From 1 January 12:00 to 3 January 06:00 is 2
    // calendar days, but 06:00 is before 12:00, so the count drops to 1. Swapping the two
    // timestamps gives -2 and then -1.
    if ((in_first < in_second) && (in_count < 0))
    {
        return in_count + 1;
    }
    if ((in_second < in_first) && (0 < in_count))
    {
        return in_count - 1;
    }
    return in_count;
}

// The result is positive when the second timestamp is later.
korva_int64 DiffUnits(TimestampUnit in_unit, const TDWTimestamp& in_first, const TDWTimestamp& in_second)
{
    // The timestamp difference is used as a count of calendar days, which is why the times of day
    // are added separately below and compared separately in AdjustCount.
    const korva_int64 days = static_cast<korva_int64>(in_second - in_first);
    const korva_int64 secs = days * 86400 +
                             (static_cast<korva_int64>(in_second.Hour) - in_first.Hour) * 3600 +
                             (static_cast<korva_int64>(in_second.Minute) - in_first.Minute) * 60 +
                             (static_cast<korva_int64>(in_second.Second) - in_first.Second);
    const auto time1 = std::make_tuple(in_first.Hour, in_first.Minute, in_first.Second, in_first.Fraction);
    const auto time2 =
        std::make_tuple(in_second.Hour, in_second.Minute, in_second.Second, in_second.Fraction);
    const korva_int64 months = (static_cast<korva_int64>(in_second.Year) - in_first.Year) * 12 +
                               (static_cast<korva_int64>(in_second.Month) - in_first.Month);
    switch (in_unit)
    {
    case UNIT_DAY:
        return AdjustCount(days, time1, time2);
    case UNIT_WEEK:
        // The day count is adjusted before the division: 7 calendar days less one hour are 6 full
        // days and so 0 weeks.
        return AdjustCount(days, time1, time2) / 7;
    case UNIT_HOUR:
        // Integer division truncates toward zero, so 5400 seconds give 1 hour and -5400 give -1.
        return secs / 3600;
    case UNIT_MINUTE:
        return secs / 60;
    case UNIT_SECOND:
        return secs;
    case UNIT_FRAC_SECOND:
        return secs * 1000000000 + (static_cast<korva_int64>(in_second.Fraction) - in_first.Fraction);
    case UNIT_YEAR:
        // The month, day and time decide whether the last year is complete: 15 June 2020 to 14
        // June 2024 gives 4 and then 3.
        return AdjustCount(static_cast<korva_int64>(in_second.Year) - in_first.Year,
                           std::tuple_cat(std::make_tuple(in_first.Month, in_first.Day), time1),
                           std::tuple_cat(std::make_tuple(in_second.Month, in_second.Day), time2));
    case UNIT_MONTH:
        return AdjustCount(months, std::tuple_cat(std::make_tuple(in_first.Day), time1),
                           std::tuple_cat(std::make_tuple(in_second.Day), time2));
    case UNIT_QUARTER:
        // Quarters come from complete months. 15 January to 14 April is 3 calendar months, 2
        // complete ones and therefore 0 quarters.
        return AdjustCount(months, std::tuple_cat(std::make_tuple(in_first.Day), time1),
                           std::tuple_cat(std::make_tuple(in_second.Day), time2)) /
               3;
    case UNIT_NONE:
        break;
    }
    return 0;
}
} // namespace

korva_uint16 ETScalarUtils::CalculateDayOfYear(korva_uint16 in_year, korva_uint16 in_month,
                                               korva_uint16 in_day)
{
    // A month outside 1 to 12 counts as January, which keeps the table index within its 12
    // entries.
    const korva_uint16 month = ((1 <= in_month) && (in_month <= 12)) ? in_month : 1;
    korva_uint16 doy = static_cast<korva_uint16>(in_day + ET_DAYS_BEFORE_MONTH[month - 1]);
    // The leap day shifts only the dates after February: 29 February is 31 + 29 = 60 and 1 March
    // of a leap year is 1 + 59 + 1 = 61.
    if ((2 < month) && IsLeapYear(in_year))
    {
        ++doy;
    }
    return doy;
}

// A common year is 52 weeks and one day, so each earlier year shifts the weekday by one and each
// earlier leap year by one more. For 1 January 2024 the sum is 2023 + 1 + 505 - 20 + 5 = 2514, and
// 2514 % 7 = 1, a Monday.
korva_uint16 ETScalarUtils::CalculateDayOfWeek(korva_uint16 in_year, korva_uint16 in_dayOfYear)
{
    const korva_uint32 y = static_cast<korva_uint16>(in_year - 1);
    return static_cast<korva_uint16>((y + in_dayOfYear + y / 4 - y / 100 + y / 400) % 7);
}

std::tm ETScalarUtils::ReadLocalClock()
{
    std::time_t now = std::time(nullptr);
    std::tm clock{};
    localtime_r(&now, &clock);
    return clock;
}

// The buffer must hold the structure that matches Kind, as the cast from void* checks nothing.
// Each instantiation compiles just its own branch.
template <ETClockKind Kind, bool IsNow> bool ETClockFnT<Kind, IsNow>::RetrieveData(ETDataRequest& io_request)
{
    void* buffer = io_request.GetSqlData()->GetBuffer();
    if constexpr (ET_CLOCK_DATE == Kind)
    {
        TDWDate* date = static_cast<TDWDate*>(buffer);
        FillDate(m_clock, date->year, date->month, date->day);
    }
    else if constexpr (ET_CLOCK_TIME == Kind)
    {
        Support::TDWTime* time = static_cast<Support::TDWTime*>(buffer);
        time->Hour = static_cast<korva_uint16>(m_clock.tm_hour);
        time->Minute = static_cast<korva_uint16>(m_clock.tm_min);
        time->Second = static_cast<korva_uint16>(m_clock.tm_sec);
        time->Fraction = 0;
    }
    else
    {
        FillTimestamp(m_clock, *static_cast<TDWTimestamp*>(buffer));
    }
    return false;
}

// RetrieveData is defined in this source file and the header declares these instantiations extern,
// so a new kind needs a line here to link.
template class ETClockFnT<ET_CLOCK_DATE>;
template class ETClockFnT<ET_CLOCK_TIME>;
template class ETClockFnT<ET_CLOCK_TIMESTAMP>;
// The second argument changes only the name in GetLogString; the value is produced exactly as for
// ETCurTimestampFn.
template class ETClockFnT<ET_CLOCK_TIMESTAMP, true>;

ETCurTimestamp1Fn::ETCurTimestamp1Fn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                                     Support::AutoPtr<ETValueList> in_args)
    : ETUnaryFnT<int>(in_argTypes, in_args)
{
}

korva_wstring ETCurTimestamp1Fn::GetLogString() const
{
    return korva_wstring("ETCurTimestamp1Fn");
}

void ETCurTimestamp1Fn::Open()
{
    ETUnaryFnT<int>::Open();
    m_clock = ETScalarUtils::ReadLocalClock();
    timeval precise{};
    gettimeofday(&precise, nullptr);
    // The clock gives microseconds, so the last three digits are zero and a precision of 7 to 9
    // shows no more than 6 does. The largest product, 999999000, fits in 32 bits.
    m_nanoseconds = static_cast<korva_uint32>(precise.tv_usec) * 1000u;
}

bool ETCurTimestamp1Fn::RetrieveData(ETDataRequest& io_request)
{
    if (FetchArguments(io_request))
    {
        TDWTimestamp* value = static_cast<TDWTimestamp*>(io_request.GetSqlData()->GetBuffer());
        // Has to come before the fraction is stored, because FillTimestamp sets it to zero.
        FillTimestamp(m_clock, *value);
        const korva_int32 precision = (*m_argValue < 0) ? 0 : ((9 < *m_argValue) ? 9 : *m_argValue);
        korva_uint32 unit = 1;
        for (korva_int32 i = precision; i < 9; ++i)
        {
            unit *= 10;
        }
        // Cuts the fraction without rounding, so it never carries into the seconds. With precision
        // 3 the unit is 1000000 and 123456000 becomes 123000000; with precision 0 nothing remains.
        value->Fraction = m_nanoseconds - (m_nanoseconds % unit);
    }
    return false;
}

korva_int32 ETCalendarFieldOf(ETCalendarField in_field, const TDWTimestamp& in_value)
{
    const korva_uint16 year = static_cast<korva_uint16>(in_value.Year);
    switch (in_field)
    {
    case ET_FIELD_YEAR:
        return in_value.Year;
    case ET_FIELD_QUARTER:
        // Adding 2 makes the division round up: March gives 5 / 3 = 1, April 6 / 3 = 2 and
        // December 14 / 3 = 4.
        return (in_value.Month + 2) / 3;
    case ET_FIELD_MONTH:
        return in_value.Month;
    case ET_FIELD_WEEK:
        return WeekOfYear(in_value);
    case ET_FIELD_WEEK_ISO:
        return IsoWeekOfYear(in_value);
    case ET_FIELD_DAY_OF_YEAR:
        return ETScalarUtils::CalculateDayOfYear(year, in_value.Month, in_value.Day);
    case ET_FIELD_DAY_OF_MONTH:
        return in_value.Day;
    case ET_FIELD_DAY_OF_WEEK:
        // The SQL result runs from 1 for Sunday to 7 for Saturday, one above the helper's own
        // numbering.
        return ETScalarUtils::CalculateDayOfWeek(
                   year, ETScalarUtils::CalculateDayOfYear(year, in_value.Month, in_value.Day)) +
               1;
    case ET_FIELD_HOUR:
        return in_value.Hour;
    case ET_FIELD_MINUTE:
        return in_value.Minute;
    case ET_FIELD_SECOND:
        return in_value.Second;
    }
    return 0;
}

// The table is indexed by the enumerator's value, so its order must follow ETCalendarField
// exactly. A new field also needs a case in ETCalendarFieldOf and an instantiation below.
template <ETCalendarField Field> korva_wstring ETCalendarFnT<Field>::GetLogString() const
{
    static const char* const s_names[] = {"ETYearFn",    "ETQuarterFn",   "ETMonthFn",      "ETWeekFn",
                                          "ETWeekIsoFn", "ETDayOfYearFn", "ETDayOfMonthFn", "ETDayOfWeekFn",
                                          "ETHourFn",    "ETMinuteFn",    "ETSecondFn"};
    return korva_wstring(s_names[Field]);
}

template class ETCalendarFnT<ET_FIELD_YEAR>;
template class ETCalendarFnT<ET_FIELD_QUARTER>;
template class ETCalendarFnT<ET_FIELD_MONTH>;
template class ETCalendarFnT<ET_FIELD_WEEK>;
template class ETCalendarFnT<ET_FIELD_WEEK_ISO>;
template class ETCalendarFnT<ET_FIELD_DAY_OF_YEAR>;
template class ETCalendarFnT<ET_FIELD_DAY_OF_MONTH>;
template class ETCalendarFnT<ET_FIELD_DAY_OF_WEEK>;
template class ETCalendarFnT<ET_FIELD_HOUR>;
template class ETCalendarFnT<ET_FIELD_MINUTE>;
template class ETCalendarFnT<ET_FIELD_SECOND>;

template <bool IsDay> korva_wstring ETNameFnT<IsDay>::GetLogString() const
{
    return korva_wstring(IsDay ? "ETDayNameFn" : "ETMonthNameFn");
}

// Sets just the one std::tm member that the format reads, tm_wday for %A or tm_mon for %B, and
// lets strftime supply the locale's name. Both members count from 0, hence the month minus one.
template <bool IsDay> bool ETNameFnT<IsDay>::RetrieveData(ETDataRequest& io_request)
{
    if (!FetchArguments(io_request))
    {
        return false;
    }
    const TDWTimestamp& value = *m_argValue;
    const korva_uint16 year = static_cast<korva_uint16>(value.Year);
    if (IsDay)
    {
        m_record.tm_wday = ETScalarUtils::CalculateDayOfWeek(
            year, ETScalarUtils::CalculateDayOfYear(year, value.Month, value.Day));
    }
    else
    {
        m_record.tm_mon = value.Month - 1;
    }
    char name[64] = {0};
    std::strftime(name, sizeof(name), IsDay ? "%A" : "%B", &m_record);
    return ETStringUnits<korva_wstring>::Write(korva_wstring(name), io_request);
}

template class ETNameFnT<true>;
template class ETNameFnT<false>;

ETTimestampAddFn::ETTimestampAddFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                                   Support::AutoPtr<ETValueList> in_args)
    : ETTernaryFnT<unsigned char, long long, TDWTimestamp>(in_argTypes, in_args)
{
}

korva_wstring ETTimestampAddFn::GetLogString() const
{
    return korva_wstring("ETTimestampAddFn");
}

// When the arguments cannot be fetched, it returns before parsing the interval, so an unknown name
// is not reported for that row. The timestamp is copied into the result buffer first and AddUnits
// then moves that copy.
bool ETTimestampAddFn::RetrieveData(ETDataRequest& io_request)
{
    if (!FetchArguments(io_request))
    {
        return false;
    }
    const TimestampUnit unit = ParseUnit(ReadText(0));
    if (UNIT_NONE == unit)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_FIRST_ARG_FOR_TS_ADD_FN));
    }
    TDWTimestamp* result = static_cast<TDWTimestamp*>(io_request.GetSqlData()->GetBuffer());
    *result = *m_argValue3;
    AddUnits(*result, unit, *m_argValue2);
    return false;
}

ETTimestampDiffFn::ETTimestampDiffFn(const std::vector<Support::SqlTypeMetadata*>& in_argTypes,
                                     Support::AutoPtr<ETValueList> in_args)
    : ETTernaryFnT<unsigned char, TDWTimestamp, TDWTimestamp>(in_argTypes, in_args)
{
}

korva_wstring ETTimestampDiffFn::GetLogString() const
{
    return korva_wstring("ETTimestampDiffFn");
}

// Follows the same order as TIMESTAMPADD, but writes a 64-bit integer, so the result buffer must
// be of that width.
bool ETTimestampDiffFn::RetrieveData(ETDataRequest& io_request)
{
    if (!FetchArguments(io_request))
    {
        return false;
    }
    const TimestampUnit unit = ParseUnit(ReadText(0));
    if (UNIT_NONE == unit)
    {
        throw SESqlErrorException(SESqlError(SE_ERR_INVALID_FIRST_ARG_FOR_TS_DIFF_FN));
    }
    *static_cast<korva_int64*>(io_request.GetSqlData()->GetBuffer()) =
        DiffUnits(unit, *m_argValue2, *m_argValue3);
    return false;
}

} // namespace SQLEngine
} // namespace Korva
