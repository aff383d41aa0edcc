// SQL DATE value. Its memory image is the ODBC DATE_STRUCT, which is also the SQL_C_BINARY form of
// a date, so the class stays a plain 6-byte record without virtual operations.
#ifndef KORVA_SUPPORT_TDWDATE_H
#define KORVA_SUPPORT_TDWDATE_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class TDWDate
{
public:
    // Days in each month, indexed by month (entry 0 is 0).
    static const korva_uint16 MONTH_DAYS[13];
    static const korva_uint16 MONTH_DAYS_LEAP[13];

    // The years a date may have (not 0).
    static constexpr korva_int16 MIN_YEAR = -4713;
    static constexpr korva_int16 MAX_YEAR = 9999;

    // 1900-01-01.
    TDWDate();

    // Throws SupportException InvalidDatetimeValue when the parts are not a valid date.
    TDWDate(korva_int16 in_year, korva_uint16 in_month, korva_uint16 in_day);

    // The text constructors parse with Set and, when in_throwOnError is set, reject a parsed date
    // that is out of range with InvalidDateValue.
    TDWDate(const char* in_text, bool in_throwOnError);
    TDWDate(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWDate(const std::string& in_text, bool in_throwOnError);
    TDWDate(const korva_wstring& in_text, bool in_throwOnError);

    TDWDate(const TDWDate& in_other) = default;
    TDWDate& operator=(const TDWDate& in_other) = default;

    // Parses [-]YYYY-MM-DD without range checks. A rejected text throws when in_throwOnError is
    // set and leaves the invalid marker otherwise.
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    void Set(const char* in_text, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    void Set(const korva_wstring& in_text, bool in_throwOnError);

    // Year -4713..9999 but not 0, month 1..12, day within the month. Inline: every fetched date
    // and timestamp is checked; only the 29th of February asks whether its year is a leap year.
    static bool Validate(korva_int16 in_year, korva_uint16 in_month, korva_uint16 in_day)
    {
        return (0 != in_year) && (MIN_YEAR <= in_year) && (in_year <= MAX_YEAR) && (1 <= in_month) &&
               (in_month <= 12) && (1 <= in_day) &&
               ((in_day <= MONTH_DAYS[in_month]) ||
                ((2 == in_month) && (29 == in_day) && (29 == GetNumberDays(in_year, 2))));
    }

    bool IsValid() const;

    // Length of a month (1..12; 0 gives 0) in the given year.
    static korva_uint16 GetNumberDays(korva_int16 in_year, korva_uint16 in_month);

    // YYYY-MM-DD, or -YYYY-MM-DD for negative years.
    std::string ToString() const;

    bool operator==(const TDWDate& in_other) const;
    bool operator!=(const TDWDate& in_other) const;
    bool operator<(const TDWDate& in_other) const;
    bool operator>(const TDWDate& in_other) const;
    bool operator<=(const TDWDate& in_other) const;
    bool operator>=(const TDWDate& in_other) const;

    // The date in_days later (earlier for a negative count); a result outside the valid years
    // throws SupportException DatetimeFieldOverflow.
    TDWDate operator+(korva_int64 in_days) const;

    // Days from in_other to this date.
    double operator-(const TDWDate& in_other) const;

    // Negates the year in place; throws InvalidDateValue, keeping the negated year, when that is
    // not a valid date.
    TDWDate& operator-();

    korva_int16 year;
    korva_uint16 month;
    korva_uint16 day;
};

static_assert(sizeof(TDWDate) == 6, "the binary form of a date is 6 bytes");

} // namespace Support
} // namespace Korva

#endif
