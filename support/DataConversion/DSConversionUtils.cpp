#include "support/DataConversion/DSConversionUtils.h"

#include <algorithm>
#include <ctime>

using namespace Korva::Support;

namespace Korva
{
namespace DriverSupport
{
namespace
{
const korva_int64 MS_PER_SECOND = 1000;
const korva_int64 NS_PER_MS = 1000000;
const korva_int64 SECONDS_PER_DAY = 86400;

// The platform breakdown is used only where it is known to be right on every host.
const korva_int64 MAX_PLATFORM_MS = 2147483647;

// Seconds from 1601-01-01 to 1970-01-01, and the lengths of the Gregorian periods from 1601.
const korva_int64 SECONDS_1601_TO_1970 = 11644473600LL;
const korva_int64 SECONDS_PER_400_YEARS = 12622780800LL;
const korva_int64 SECONDS_PER_100_YEARS = 3155673600LL;
const korva_int64 SECONDS_PER_4_YEARS = 126230400LL;
const korva_int64 SECONDS_PER_YEAR = 31536000LL;

// Days before each month, common and leap year.
const korva_int32 CUMULATIVE_DAYS[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

korva_int64 FloorDiv(korva_int64 in_value, korva_int64 in_divisor)
{
    korva_int64 quotient = in_value / in_divisor;
    return ((in_value % in_divisor) < 0) ? quotient - 1 : quotient;
}

bool IsLeapYear(korva_int64 in_year)
{
    return (0 == in_year % 4) && ((0 != in_year % 100) || (0 == in_year % 400));
}

bool BreakDownWithPlatform(korva_int64 in_seconds, TDWTimestamp& out_timestamp)
{
    std::time_t seconds = static_cast<std::time_t>(in_seconds);
    std::tm parts;
    if (nullptr == gmtime_r(&seconds, &parts))
    {
        return false;
    }
    out_timestamp.Year = static_cast<korva_int16>(parts.tm_year + 1900);
    out_timestamp.Month = static_cast<korva_uint16>(parts.tm_mon + 1);
    out_timestamp.Day = static_cast<korva_uint16>(parts.tm_mday);
    out_timestamp.Hour = static_cast<korva_uint16>(parts.tm_hour);
    out_timestamp.Minute = static_cast<korva_uint16>(parts.tm_min);
    out_timestamp.Second = static_cast<korva_uint16>(parts.tm_sec);
    return true;
}

// Counts whole Gregorian periods from 1601-01-01, the start of a 400-year cycle.
void BreakDown(korva_int64 in_seconds, TDWTimestamp& out_timestamp)
{
    korva_int64 rest = in_seconds + SECONDS_1601_TO_1970;
    // Floor division keeps instants before 1601 in the right cycle.
    korva_int64 cycles = FloorDiv(rest, SECONDS_PER_400_YEARS);
    rest -= cycles * SECONDS_PER_400_YEARS;
    // The caps keep the last day of a leap period in its period.
    korva_int64 centuries = std::min<korva_int64>(rest / SECONDS_PER_100_YEARS, 3);
    rest -= centuries * SECONDS_PER_100_YEARS;
    korva_int64 groups = std::min<korva_int64>(rest / SECONDS_PER_4_YEARS, 24);
    rest -= groups * SECONDS_PER_4_YEARS;
    korva_int64 years = std::min<korva_int64>(rest / SECONDS_PER_YEAR, 3);
    rest -= years * SECONDS_PER_YEAR;

    korva_int64 year = 1601 + 400 * cycles + 100 * centuries + 4 * groups + years;
    korva_int32 dayOfYear = static_cast<korva_int32>(rest / SECONDS_PER_DAY);
    korva_int64 secondOfDay = rest % SECONDS_PER_DAY;
    const korva_int32* cumulative = CUMULATIVE_DAYS[IsLeapYear(year) ? 1 : 0];
    korva_int32 month = 1;
    while (cumulative[month] <= dayOfYear)
    {
        ++month;
    }
    out_timestamp.Year = static_cast<korva_int16>(year);
    out_timestamp.Month = static_cast<korva_uint16>(month);
    out_timestamp.Day = static_cast<korva_uint16>(dayOfYear - cumulative[month - 1] + 1);
    out_timestamp.Hour = static_cast<korva_uint16>(secondOfDay / 3600);
    out_timestamp.Minute = static_cast<korva_uint16>((secondOfDay % 3600) / 60);
    out_timestamp.Second = static_cast<korva_uint16>(secondOfDay % 60);
}

// Days from 1970-01-01 to the date, on the proleptic Gregorian calendar.
korva_int64 DaysFromEpoch(korva_int64 in_year, korva_int64 in_month, korva_int64 in_day)
{
    // Count from March so that the leap day ends the year.
    const korva_int64 year = (in_month <= 2) ? in_year - 1 : in_year;
    const korva_int64 era = FloorDiv(year, 400);
    const korva_int64 yearOfEra = year - era * 400;
    const korva_int64 monthFromMarch = (in_month + 9) % 12;
    const korva_int64 dayOfYear = (153 * monthFromMarch + 2) / 5 + in_day - 1;
    const korva_int64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
} // namespace

void DSConversionUtils::ConvertMsToTimestamp(korva_int64 in_ms, TDWTimestamp& out_timestamp)
{
    const korva_int64 seconds = FloorDiv(in_ms, MS_PER_SECOND);
    const korva_int64 milliseconds = in_ms - seconds * MS_PER_SECOND;
    out_timestamp.Fraction = static_cast<korva_uint32>(milliseconds * NS_PER_MS);
    if ((0 <= in_ms) && (in_ms <= MAX_PLATFORM_MS) && BreakDownWithPlatform(seconds, out_timestamp))
    {
        return;
    }
    BreakDown(seconds, out_timestamp);
}

korva_int64 DSConversionUtils::ConvertTimestampToMs(const TDWTimestamp& in_timestamp)
{
    const korva_int64 days = DaysFromEpoch(in_timestamp.Year, in_timestamp.Month, in_timestamp.Day);
    const korva_int64 seconds =
        days * SECONDS_PER_DAY + in_timestamp.Hour * 3600 + in_timestamp.Minute * 60 + in_timestamp.Second;
    return seconds * MS_PER_SECOND + in_timestamp.Fraction / NS_PER_MS;
}
} // namespace DriverSupport
} // namespace Korva
