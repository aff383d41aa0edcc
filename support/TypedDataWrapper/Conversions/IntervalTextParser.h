// The reader of interval text: the bare fields of a year-month or day-time interval ("-3 04:05:06.5",
// "10:20", "12-3"), without the INTERVAL keyword or field names. It checks the shape and the digit
// counts only; folding the fields into a target type is IntervalFieldAlgebra's work. Bad text comes
// back as a ConversionResult, never as an exception.
#ifndef KORVA_SUPPORT_INTERVALTEXTPARSER_H
#define KORVA_SUPPORT_INTERVALTEXTPARSER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class ConversionResult;

// The caller sets year and month 0, isYearOnly true and isNegative false before the call.
struct YearMonthValueStruct
{
    korva_uint32 year;
    // 0 when the text held one number only.
    korva_uint32 month;
    bool isYearOnly;
    bool isNegative;
};

// The caller zeroes the record; the parser writes only the slots the text holds.
struct DaySecondValueStruct
{
    korva_uint32 day;
    korva_uint32 hour;
    korva_uint32 minute;
    korva_uint32 second;
    // In units of 10^-p seconds when the text had at most p digits (p the precision passed in),
    // else the digits as read.
    korva_uint32 fraction;
    // Fields read, the fraction included.
    korva_uint8 fieldCount;
    bool isNegative;
    // Digits of the fraction as the text carried them; 0 without one.
    korva_uint8 fractionDigits;
};

// One field at io_position: up to 9 digits for the text's first field, up to 2 for a later one.
// A longer first field overflows (specifier by in_isNegative); a longer later field is invalid text.
ConversionResult* ParseIntervalField(const char*& io_position, const char* in_end, bool in_isLeadingField,
                                     bool in_isNegative, korva_uint32& out_value);

// The rest of the text as 1 to 9 fraction digits; more digits overflow (specifier 2).
ConversionResult* ParseFractionalSeconds(const char* in_begin, const char* in_end, korva_uint32& out_value);

// [-]Y[-M] with trailing blanks; the month 0 to 11.
ConversionResult* CharToYearMonthInterval(const char* in_text, korva_uint32 in_length,
                                          YearMonthValueStruct& io_value);

// [-] then D, D H, D H:M, D H:M:S, D H:M:S.F, H:M, H:M:S, H:M:S.F, M:S.F or S.F (each may end
// right after a separator), with trailing blanks. The fraction is scaled to in_fractionPrecision
// digits when it has fewer.
ConversionResult* CharToDaySecondInterval(const char* in_text, korva_uint32 in_length,
                                          DaySecondValueStruct& io_value, korva_int16 in_fractionPrecision);
} // namespace Support
} // namespace Korva

#endif
