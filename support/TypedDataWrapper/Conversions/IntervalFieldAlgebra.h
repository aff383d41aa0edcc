// IntervalFieldAlgebra: the arithmetic every interval conversion shares, written once. A value in
// flight is an IntervalParts (64-bit fields by unit, a fraction with its precision, a sign) in an
// IntervalLayout (its leading and last unit). The converters read their source into parts, regroup
// them into the target's layout, check the leading precision, rescale the fraction and store or
// print the result; each outcome maps to one ConversionResult the same way everywhere.
#ifndef KORVA_SUPPORT_INTERVALFIELDALGEBRA_H
#define KORVA_SUPPORT_INTERVALFIELDALGEBRA_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/TDWType.h"

#include <sqltypes.h>
#include <string>

namespace Korva
{
namespace Support
{
class ConversionResult;
class TDWExactNumericType;
struct DaySecondValueStruct;
struct YearMonthValueStruct;

// The units of interval fields, coarsest first; year-month and day-time units never mix.
enum IntervalUnit : int
{
    IU_YEAR = 0,
    IU_MONTH,
    IU_DAY,
    IU_HOUR,
    IU_MINUTE,
    IU_SECOND,
    IU_COUNT
};

// Which fields an interval type has: every unit from m_leading to m_last; a fraction of a second
// follows when the last unit is the second.
struct IntervalLayout
{
    IntervalUnit m_leading;
    IntervalUnit m_last;

    constexpr bool HasSeconds() const { return IU_SECOND == m_last; }
    constexpr bool IsSingleField() const { return m_leading == m_last; }
    constexpr bool IsYearMonth() const { return m_leading <= IU_MONTH; }
    // 32-bit words of the value: the fields, then the fraction.
    constexpr int WordCount() const { return m_last - m_leading + 1 + (HasSeconds() ? 1 : 0); }
};

// The layout of a SQL (64..76) or application (21..33) interval type id.
constexpr IntervalLayout IntervalLayoutOf(TDWType in_type)
{
    constexpr IntervalLayout LAYOUTS[] = {
        {IU_DAY, IU_DAY},       {IU_DAY, IU_HOUR},    {IU_DAY, IU_MINUTE},    {IU_DAY, IU_SECOND},
        {IU_HOUR, IU_HOUR},     {IU_HOUR, IU_MINUTE}, {IU_HOUR, IU_SECOND},   {IU_MINUTE, IU_MINUTE},
        {IU_MINUTE, IU_SECOND}, {IU_MONTH, IU_MONTH}, {IU_SECOND, IU_SECOND}, {IU_YEAR, IU_YEAR},
        {IU_YEAR, IU_MONTH}};
    return (in_type >= TDW_SQL_INTERVAL_DAY) ? LAYOUTS[in_type - TDW_SQL_INTERVAL_DAY]
                                             : LAYOUTS[in_type - TDW_SQL_C_INTERVAL_DAY];
}

// An interval value between reading and storing. Fields outside the layout are 0.
struct IntervalParts
{
    korva_uint64 m_fields[IU_COUNT] = {0, 0, 0, 0, 0, 0};
    // Units of 10^-m_fractionPrecision seconds; more digits than the precision read as a longer
    // fraction (its leading digits count).
    korva_uint64 m_fraction = 0;
    korva_int32 m_fractionPrecision = 0;
    // Non-zero digits after m_fraction were already dropped by the reader.
    bool m_fractionLost = false;
    bool m_negative = false;

    bool HasFraction() const { return (0 != m_fraction) || m_fractionLost; }
};

// What a conversion found, in the order the checks rank: the first that applies is reported.
enum IntervalOutcome
{
    IO_CLEAN,
    // A field after the leading one, or the fraction, beyond its range in the source.
    IO_FIELD_OUT_OF_RANGE,
    // The leading field above 999,999,999 or wider than the leading precision.
    IO_LEADING_OVERFLOW,
    // Non-zero units below the target's last field had no field to go to.
    IO_DROPPED,
    // Non-zero fraction digits beyond the target's precision were cut.
    IO_FRACTION_CUT
};

// How the source of a conversion reports units the target cannot hold.
enum IntervalDroppedAs
{
    // An error: interval fields that do not fit the target type.
    DROPPED_AS_OVERFLOW,
    // A warning: the fraction of a number or of text bound for an application structure.
    DROPPED_AS_TRUNCATION
};

class IntervalFieldAlgebra
{
public:
    IntervalFieldAlgebra() = delete;

    // 999,999,999: the largest leading field of every interval type.
    static const korva_uint64 MAX_LEADING = 999999999;

    // Seconds (day-time units) or months (year-month units) in one unit.
    static korva_uint64 UnitSize(IntervalUnit in_unit);

    // The decimal digits of a value; 0 has one.
    static korva_uint32 Digits(korva_uint64 in_value);

    // The fields after the leading one below their radix (12 months, 24 hours, 60 minutes or
    // seconds) and the fraction at most 999,999,999.
    static bool FieldsInRange(const IntervalParts& in_parts, IntervalLayout in_layout);

    // Re-expresses the parts in another layout of the same kind, carrying without 32-bit wrap-around.
    // True when non-zero units, or a fraction, had no target field and were dropped.
    static bool Regroup(IntervalParts& io_parts, IntervalLayout in_from, IntervalLayout in_to);

    // The leading field is at most 999,999,999 and has at most in_precision digits.
    static bool FitsLeading(const IntervalParts& in_parts, IntervalLayout in_layout,
                            korva_uint64 in_precision);

    // Brings the fraction to in_precision digits (clamped to 0..9); true when a non-zero digit was
    // cut now or before.
    static bool RescaleFraction(IntervalParts& io_parts, korva_int32 in_precision);

    // The checks after regrouping, in rank order: leading precision, dropped units, fraction.
    static IntervalOutcome Finish(IntervalParts& io_parts, IntervalLayout in_layout, bool in_dropped,
                                  korva_uint64 in_leadingPrecision, korva_int32 in_fractionPrecision);

    // A whole conversion between layouts: source field ranges, regroup, then Finish.
    static IntervalOutcome Convert(IntervalParts& io_parts, IntervalLayout in_from, IntervalLayout in_to,
                                   korva_uint64 in_leadingPrecision, korva_int32 in_fractionPrecision);

    // Parsed text folded into a layout, carrying later fields of up to 99 into larger ones. A bare
    // number is the target's leading field; two numbers joined by ":" read as minutes and seconds
    // for MINUTE TO SECOND and SECOND targets. in_fractionPrecision is what the parser scaled to.
    // True when units were dropped.
    static bool FoldText(const DaySecondValueStruct& in_text, korva_int16 in_fractionPrecision,
                         IntervalLayout in_to, IntervalParts& out_parts);
    static bool FoldText(const YearMonthValueStruct& in_text, IntervalLayout in_to, IntervalParts& out_parts);

    // Interval text into parts of in_layout: parse, fold, then Finish. The parser's failure comes back
    // unchanged; after a null or "FractionalTrunc" result out_parts holds the value.
    static ConversionResult* ParseText(const char* in_text, korva_uint32 in_length, IntervalLayout in_layout,
                                       korva_uint64 in_leadingPrecision, korva_int32 in_fractionPrecision,
                                       IntervalDroppedAs in_dropped, IntervalParts& out_parts);

    // A floating-point number as the one field of in_layout, cut toward zero; with seconds, its
    // fraction at in_fractionPrecision digits (computed in single precision when in_single). NaN is
    // out of range, a magnitude above 999,999,999 (an infinity too) an interval field overflow.
    static ConversionResult* FromFloating(double in_value, bool in_single, IntervalLayout in_layout,
                                          korva_int32 in_fractionPrecision, IntervalParts& out_parts);

    // A number as the one field of in_layout: its whole part, and its fraction digits as a fraction
    // of a second (or as dropped units when the layout has no seconds).
    static IntervalParts FromWhole(korva_uint64 in_whole, bool in_negative, IntervalLayout in_layout);

    // An exact decimal as FromWhole; false when its whole part does not fit 64 bits.
    static bool FromExact(const TDWExactNumericType& in_value, IntervalLayout in_layout,
                          IntervalParts& out_parts);

    // The text form: an optional "-", the leading field (zero-padded to in_leadingPrecision digits
    // when in_pad), each later field in two digits after "-" (months), " " (hours) or ":", and "."
    // with in_fractionPrecision digits when the layout has seconds and the precision is above 0.
    // The fraction must already be at that precision.
    static std::string Format(const IntervalParts& in_parts, IntervalLayout in_layout,
                              korva_uint64 in_leadingPrecision, korva_int32 in_fractionPrecision,
                              bool in_pad);

    // The result of an outcome: null when clean.
    static ConversionResult* ResultOf(IntervalOutcome in_outcome, bool in_negative,
                                      IntervalDroppedAs in_dropped);

    // "InvalidLeadingPrecision" (interval field overflow, no specifier): the leading field is wider
    // than the application's leading precision allows in text.
    static ConversionResult* InvalidLeadingPrecision();

    // "InvalidMultiFieldIntervalConversion": a multi-field interval has no number form.
    static ConversionResult* InvalidMultiFieldConversion();

    // The TDW interval value of a layout: its words then the sign.
    static korva_uint32 ValueSize(IntervalLayout in_layout);
    static IntervalParts ReadValue(const void* in_value, IntervalLayout in_layout, korva_int32 in_precision);
    static void WriteValue(const IntervalParts& in_parts, IntervalLayout in_layout, void* out_value);

    // The application's SQL_INTERVAL_STRUCT at a possibly unaligned address. Only interval_sign and
    // the layout's fields are read; writing sets interval_type, interval_sign and those fields.
    static IntervalParts ReadStruct(const void* in_struct, IntervalLayout in_layout,
                                    korva_int32 in_precision);
    static void WriteStruct(const IntervalParts& in_parts, IntervalLayout in_layout, void* out_struct);

    // The SQLINTERVAL code of a layout (SQL_IS_YEAR .. SQL_IS_MINUTE_TO_SECOND).
    static SQLINTERVAL CodeOf(IntervalLayout in_layout);
};
} // namespace Support
} // namespace Korva

#endif
