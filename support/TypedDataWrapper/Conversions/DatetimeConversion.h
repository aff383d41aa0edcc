// What the date, time and timestamp converters share: cutting a fraction to a precision, today's
// local date, the text forms of datetime values with their needed and minimum lengths, and the
// results they report.
#ifndef KORVA_SUPPORT_DATETIMECONVERSION_H
#define KORVA_SUPPORT_DATETIMECONVERSION_H

#include "support/EncodingType.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class ConversionResult;
class SqlCData;
class SqlData;
class TDWTimestamp;

class DatetimeConversion
{
public:
    DatetimeConversion() = delete;

    // A fractional-seconds precision within 0..9: only an application descriptor can carry another,
    // and more than nine digits cut nothing.
    static korva_int16 ClampPrecision(korva_int16 in_precision)
    {
        return (in_precision < 0) ? 0 : ((in_precision > 9) ? 9 : in_precision);
    }

    // The nanoseconds cut toward zero to in_precision digits; out_lost tells whether a digit that
    // was not 0 went.
    static korva_uint32 CutFraction(korva_uint32 in_fraction, korva_int16 in_precision, bool& out_lost);

    // Cuts the value's fraction in place: "FractionalTrunc" when a digit that was not 0 went.
    static ConversionResult* CutToPrecision(TDWTimestamp& io_value, korva_int16 in_precision);

    // True when the fraction has digits beyond in_precision.
    static bool HasDigitsBeyond(korva_uint32 in_fraction, korva_int16 in_precision);

    // The current date in the process's local time zone.
    static void Today(korva_int16& out_year, korva_uint16& out_month, korva_uint16& out_day);

    // The whole value into a SQL TIMESTAMP or the application's TIMESTAMP_STRUCT (one layout), and
    // its time of day into a SQL TIME, each with the target's converted length.
    static void WriteTimestamp(SqlData& io_target, const TDWTimestamp& in_value);
    static void WriteTimestamp(SqlCData& io_target, const TDWTimestamp& in_value);
    static void WriteTime(SqlData& io_target, const TDWTimestamp& in_value);

    // Hour, minute and second into the application's TIME_STRUCT, with its converted length:
    // "FractionalTrunc" when the fraction, which the structure has no room for, is not 0.
    static ConversionResult* WriteTimeStruct(SqlCData& io_target, const TDWTimestamp& in_value);

    // "FractionalTrunc" (specifier 1), "DatetimeFieldOverflow", "InvalidDatetimeValue".
    static ConversionResult* FractionLost();
    static ConversionResult* FieldOverflow();
    static ConversionResult* InvalidValue();

    // Writes the text of a datetime value (in_hasDate, in_hasTime) into a narrow or wide
    // application buffer or SQL character value: "yyyy-mm-dd", "hh:mm:ss" and, when the fraction
    // is not 0, "." with in_precision digits. A target too short for the text without fraction
    // digits is "NumericValOutOfRange"; fraction digits left out that are not 0 are
    // "StrRightTrunc", or "StrRightTruncErr" when in_fromApplication.
    static ConversionResult* WriteText(const TDWTimestamp& in_value, bool in_hasDate, bool in_hasTime,
                                       korva_int16 in_precision, bool in_fromApplication, SqlCData& io_target,
                                       bool in_wide, EncodingType in_encoding);
    static ConversionResult* WriteText(const TDWTimestamp& in_value, bool in_hasDate, bool in_hasTime,
                                       korva_int16 in_precision, bool in_fromApplication, SqlData& io_target,
                                       bool in_wide);
};
} // namespace Support
} // namespace Korva

#endif
