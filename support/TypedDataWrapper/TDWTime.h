// SQL TIME value: a time of day with nanoseconds. Plain value, copied freely.
#ifndef KORVA_SUPPORT_TDWTIME_H
#define KORVA_SUPPORT_TDWTIME_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWHourSecondInterval.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class TDWTimestamp;

class TDWTime
{
public:
    // 00:00:00 with fraction 0.
    TDWTime();

    // Throws SupportException InvalidDatetimeValue when the fields are out of range.
    TDWTime(korva_uint16 in_hour, korva_uint16 in_minute, korva_uint16 in_second, korva_uint32 in_fraction);

    // The text constructors parse with Set and, when in_throwOnError is set, reject a parsed time
    // that is out of range with InvalidTimeValue.
    TDWTime(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWTime(const char* in_text, bool in_throwOnError);
    TDWTime(const std::string& in_text, bool in_throwOnError);
    TDWTime(const korva_wstring& in_text, bool in_throwOnError);

    TDWTime(const TDWTime& in_other) = default;
    TDWTime& operator=(const TDWTime& in_other) = default;

    // Parses hh:mm:ss[.f..] (one to nine fraction digits) without range checks. A rejected text
    // throws when in_throwOnError is set and leaves the invalid marker otherwise.
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    void Set(const char* in_text, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    void Set(const korva_wstring& in_text, bool in_throwOnError);

    // hh:mm:ss, then '.' and the first in_precision of nine fraction digits when both are non-zero.
    std::string ToString(korva_uint16 in_precision) const;

    bool IsValid() const;

    // Hour 0..23, minute 0..59, second 0..61 (room for leap seconds), fraction below 10^9. Inline:
    // every fetched time and timestamp is checked.
    static bool Validate(korva_uint16 in_hour, korva_uint16 in_minute, korva_uint16 in_second,
                         korva_uint32 in_fraction)
    {
        return (in_hour <= 23) && (in_minute <= 59) && (in_second <= 61) && (in_fraction <= 999999999);
    }

    bool operator==(const TDWTime& in_other) const;
    bool operator!=(const TDWTime& in_other) const;
    bool operator<(const TDWTime& in_other) const;
    bool operator<=(const TDWTime& in_other) const;
    bool operator>(const TDWTime& in_other) const;
    bool operator>=(const TDWTime& in_other) const;

    // This time minus in_other, with the fraction in nanoseconds (nine digits).
    TDWHourSecondInterval operator-(const TDWTime& in_other) const;

    korva_uint16 Hour;
    korva_uint16 Minute;
    korva_uint16 Second;
    korva_uint32 Fraction;

private:
    friend class TDWTimestamp;

    // Outcome of reading a time text.
    enum ParseResult
    {
        PARSE_OK,
        PARSE_BAD_FORMAT,
        PARSE_BAD_VALUE
    };

    // Reads the time fields of a text; the timestamp parser reads its time part with it too.
    static ParseResult ParseFields(const char* in_text, korva_uint32 in_length, korva_uint16& out_hour,
                                   korva_uint16& out_minute, korva_uint16& out_second,
                                   korva_uint32& out_fraction);

    // Appends hh:mm:ss and the fraction as ToString prints them.
    static void AppendTimeOfDay(korva_uint16 in_hour, korva_uint16 in_minute, korva_uint16 in_second,
                                korva_uint32 in_fraction, korva_uint16 in_precision, std::string& io_text);

    void SetInvalid();
};

static_assert(sizeof(TDWTime) == 12, "a time value is 12 bytes");

} // namespace Support
} // namespace Korva

#endif
