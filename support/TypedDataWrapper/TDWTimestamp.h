// SQL TIMESTAMP value: a date with a time of day and nanoseconds. Its 16 bytes are the ODBC
// SQL_TIMESTAMP_STRUCT, which is also the SQL_C_BINARY form of a timestamp.
#ifndef KORVA_SUPPORT_TDWTIMESTAMP_H
#define KORVA_SUPPORT_TDWTIMESTAMP_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class TDWTimestamp
{
public:
    // 1900-01-01 00:00:00 with fraction 0.
    TDWTimestamp() : Year(1900), Month(1), Day(1), Hour(0), Minute(0), Second(0), Fraction(0) {}

    // Throws SupportException InvalidDatetimeValue when the fields are not a valid timestamp.
    TDWTimestamp(korva_int16 in_year, korva_uint16 in_month, korva_uint16 in_day, korva_uint16 in_hour,
                 korva_uint16 in_minute, korva_uint16 in_second, korva_uint32 in_fraction);

    // The text constructors parse with Set and, when in_throwOnError is set, reject a parsed
    // timestamp that is out of range with InvalidTimestampValue.
    TDWTimestamp(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWTimestamp(const char* in_text, bool in_throwOnError);
    TDWTimestamp(const std::string& in_text, bool in_throwOnError);
    TDWTimestamp(const korva_wstring& in_text, bool in_throwOnError);

    TDWTimestamp(const TDWTimestamp& in_other) = default;
    TDWTimestamp& operator=(const TDWTimestamp& in_other) = default;

    // Parses "[-]YYYY-MM-DD", "[-]YYYY-MM-DD hh:mm:ss[.f..]" or a time alone (today's local
    // date), without range checks; a date alone means midnight. A rejected text throws when
    // in_throwOnError is set and leaves the invalid marker otherwise.
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    void Set(const char* in_text, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    void Set(const korva_wstring& in_text, bool in_throwOnError);

    // [-]YYYY-MM-DD hh:mm:ss, then '.' and the first in_precision of nine fraction digits when
    // both are non-zero.
    std::string ToString(korva_uint16 in_precision) const;

    bool IsValid() const;

    // The date rules of TDWDate and the time rules of TDWTime.
    static bool Validate(const TDWTimestamp& in_value)
    {
        return TDWDate::Validate(in_value.Year, in_value.Month, in_value.Day) &&
               TDWTime::Validate(in_value.Hour, in_value.Minute, in_value.Second, in_value.Fraction);
    }

    bool operator==(const TDWTimestamp& in_other) const;
    bool operator!=(const TDWTimestamp& in_other) const;
    bool operator<(const TDWTimestamp& in_other) const;
    bool operator<=(const TDWTimestamp& in_other) const;
    bool operator>(const TDWTimestamp& in_other) const;
    bool operator>=(const TDWTimestamp& in_other) const;

    // The timestamp in_days later (earlier when negative), time of day unchanged. An invalid date
    // throws InvalidDatetimeValue; a result outside the valid years DatetimeFieldOverflow.
    TDWTimestamp operator+(korva_int64 in_days) const;

    // Whole days between the two dates; the times of day take no part.
    double operator-(const TDWTimestamp& in_other) const;

    // Negates the year in place; throws InvalidTimestampValue, keeping the negated year, when
    // that is not valid.
    TDWTimestamp& operator-();

    korva_int16 Year;
    korva_uint16 Month;
    korva_uint16 Day;
    korva_uint16 Hour;
    korva_uint16 Minute;
    korva_uint16 Second;
    korva_uint32 Fraction;

private:
    void SetInvalid();
};

static_assert(sizeof(TDWTimestamp) == 16, "the binary form of a timestamp is 16 bytes");

} // namespace Support
} // namespace Korva

#endif
