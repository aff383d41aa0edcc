/*
 * Carries interval values between text, numbers, packed TDW values and the ODBC interval
 * structure, with IntervalParts as the common form. Readers fill the parts, Regroup sums them in
 * the smallest unit and splits the total again, Finish picks one outcome, and ResultOf turns that
 * into a ConversionResult before a writer stores or prints the parts. No state is kept between
 * calls, so the order of calls matters: field ranges are checked before Regroup carries any excess
 * away, and the fraction is rescaled before it is written. Arithmetic works on magnitudes with the
 * sign held apart, so cuts go toward zero.
 */
#include "support/TypedDataWrapper/Conversions/IntervalFieldAlgebra.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/ExactNumScaling.h"
#include "support/TypedDataWrapper/Conversions/IntervalTextParser.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"

#include <sqlext.h>

#include <cmath>
#include <cstring>

namespace Korva
{
namespace Support
{
namespace
{
// Both tables are indexed by IntervalUnit and must follow its order. Sizes count months for the
// first two units and seconds for the other four, so a total is only meaningful within one kind.
const korva_uint64 UNIT_SIZES[IU_COUNT] = {12, 1, 86400, 3600, 60, 1};
// A radix of 0 marks year and day, which are leading fields in each layout that has them, so the
// range check does not read these entries.
const korva_uint64 RADICES[IU_COUNT] = {0, 12, 0, 24, 60, 60};

// Nine digits is the ceiling because a fraction may be at most 999,999,999.
korva_int32 ClampPrecision(korva_int32 in_precision)
{
    return (in_precision < 0) ? 0 : ((in_precision > 9) ? 9 : in_precision);
}

// The sign picks the side: a negative value with too large a magnitude lies below the smallest one
// the target can hold.
TypeConversionOverflowSpecifier OverflowBySign(bool in_negative)
{
    return in_negative ? CONV_OVERFLOW_TOO_SMALL : CONV_OVERFLOW_TOO_LARGE;
}

// Cutting goes toward zero, so the direction depends on the sign: 1.5 cut to 1 went down, while
// -1.5 cut to -1 went up.
TypeConversionFractionalTruncationSpecifier TruncationBySign(bool in_negative)
{
    return in_negative ? CONV_FRAC_TRUNC_ROUNDED_UP : CONV_FRAC_TRUNC_ROUNDED_DOWN;
}

// The member of SQL_INTERVAL_STRUCT's union that holds a unit.
SQLUINTEGER& StructFieldOf(SQL_INTERVAL_STRUCT& io_value, IntervalUnit in_unit)
{
    switch (in_unit)
    {
    case IU_YEAR:
        return io_value.intval.year_month.year;
    case IU_MONTH:
        return io_value.intval.year_month.month;
    case IU_DAY:
        return io_value.intval.day_second.day;
    case IU_HOUR:
        return io_value.intval.day_second.hour;
    case IU_MINUTE:
        return io_value.intval.day_second.minute;
    // IU_COUNT is listed only to cover the whole enum; it shares the seconds member so that each
    // path returns a reference.
    case IU_SECOND:
    case IU_COUNT:
        break;
    }
    return io_value.intval.day_second.second;
}
} // namespace

// The unit indexes the table directly, so it must be below IU_COUNT.
korva_uint64 IntervalFieldAlgebra::UnitSize(IntervalUnit in_unit)
{
    return UNIT_SIZES[in_unit];
}

korva_uint32 IntervalFieldAlgebra::Digits(korva_uint64 in_value)
{
    korva_uint32 digits = 1;
    while (in_value >= 10)
    {
        in_value /= 10;
        ++digits;
    }
    return digits;
}

// The leading field is left out because it has no radix: for HOUR TO MINUTE, 99:59 passes and 5:60
// does not. Its own limit is the task of FitsLeading.
bool IntervalFieldAlgebra::FieldsInRange(const IntervalParts& in_parts, IntervalLayout in_layout)
{
    for (int unit = in_layout.m_leading + 1; unit <= in_layout.m_last; ++unit)
    {
        if (in_parts.m_fields[unit] >= RADICES[unit])
        {
            return false;
        }
    }
    return !in_layout.HasSeconds() || (in_parts.m_fraction <= MAX_LEADING);
}

// Adds up the source fields in months or seconds and splits the sum over the target, largest unit
// first. For example, 1 day 5 hours into HOUR TO MINUTE gives 86400 + 18000 = 104400 seconds,
// which is 29 hours and 0 minutes. Both layouts must be of the same kind. The sign is not touched.
bool IntervalFieldAlgebra::Regroup(IntervalParts& io_parts, IntervalLayout in_from, IntervalLayout in_to)
{
    // Every field is below 2^32, so the total stays far below 2^64 (at most 5 x 2^32 x 86400).
    korva_uint64 total = 0;
    for (int unit = in_from.m_leading; unit <= in_from.m_last; ++unit)
    {
        total += io_parts.m_fields[unit] * UNIT_SIZES[unit];
    }
    // Clearing has to wait until the total is taken, and must come before the split, or source
    // fields outside the target layout would keep their old values.
    for (korva_uint64& field : io_parts.m_fields)
    {
        field = 0;
    }
    // The leading field takes the whole quotient with no upper limit, so 100 minutes stay 100 in a
    // MINUTE layout. Each later field is split from a remainder and therefore lands below its
    // radix.
    io_parts.m_fields[in_to.m_leading] = total / UNIT_SIZES[in_to.m_leading];
    korva_uint64 rest = total % UNIT_SIZES[in_to.m_leading];
    for (int unit = in_to.m_leading + 1; unit <= in_to.m_last; ++unit)
    {
        io_parts.m_fields[unit] = rest / UNIT_SIZES[unit];
        rest %= UNIT_SIZES[unit];
    }
    // What is left is smaller than the last target unit: 90 minutes into HOUR gives 1 and leaves
    // 1800 seconds. A target ending in seconds or months leaves nothing, as that unit has size 1.
    bool dropped = (0 != rest);
    // Without a seconds field the fraction has no place either, so it counts as dropped and is
    // cleared to keep it from being reported a second time.
    if (!in_to.HasSeconds())
    {
        dropped = dropped || io_parts.HasFraction();
        io_parts.m_fraction = 0;
        io_parts.m_fractionLost = false;
    }
    return dropped;
}

// Zero counts as one digit, so a precision of 0 rejects every value. With precision 2, 99 fits and
// 100 does not.
bool IntervalFieldAlgebra::FitsLeading(const IntervalParts& in_parts, IntervalLayout in_layout,
                                       korva_uint64 in_precision)
{
    const korva_uint64 leading = in_parts.m_fields[in_layout.m_leading];
    return (leading <= MAX_LEADING) && (Digits(leading) <= in_precision);
}

// Moves the fraction to the new power of ten by whole division or multiplication, without
// rounding. 123456 at precision 6 becomes 123 at precision 3 and reports a cut because of the
// remainder 456; 5 at precision 1 becomes 500 at precision 3.
bool IntervalFieldAlgebra::RescaleFraction(IntervalParts& io_parts, korva_int32 in_precision)
{
    const korva_int32 target = ClampPrecision(in_precision);
    korva_int32 source = (io_parts.m_fractionPrecision < 0) ? 0 : io_parts.m_fractionPrecision;
    // A fraction with more digits than its precision reads as that many digits.
    if ((0 != io_parts.m_fraction) && (static_cast<korva_int32>(Digits(io_parts.m_fraction)) > source))
    {
        source = static_cast<korva_int32>(Digits(io_parts.m_fraction));
    }
    bool cut = io_parts.m_fractionLost;
    if (source > target)
    {
        const korva_uint64 divisor = korva_pow10(source - target);
        cut = cut || (0 != io_parts.m_fraction % divisor);
        io_parts.m_fraction /= divisor;
    }
    else
    {
        // Here the fraction has at most source digits and the target is at most 9, so the product
        // stays below 10^9.
        io_parts.m_fraction *= korva_pow10(target - source);
    }
    io_parts.m_fractionPrecision = target;
    // The loss is handed to the caller through the return value; clearing the flag keeps a later
    // rescale from reporting it again.
    io_parts.m_fractionLost = false;
    return cut;
}

// Returns at the first failing check, so the fraction is rescaled only when the leading field fits
// and nothing was dropped. The fraction is looked at only for layouts with seconds; for others,
// the caller must report a leftover fraction through in_dropped.
IntervalOutcome IntervalFieldAlgebra::Finish(IntervalParts& io_parts, IntervalLayout in_layout,
                                             bool in_dropped, korva_uint64 in_leadingPrecision,
                                             korva_int32 in_fractionPrecision)
{
    if (!FitsLeading(io_parts, in_layout, in_leadingPrecision))
    {
        return IO_LEADING_OVERFLOW;
    }
    // When in_dropped comes from Regroup it is true only for targets without seconds, whose
    // fraction is already 0, so returning here leaves no unscaled fraction behind.
    if (in_dropped)
    {
        return IO_DROPPED;
    }
    if (in_layout.HasSeconds() && RescaleFraction(io_parts, in_fractionPrecision))
    {
        return IO_FRACTION_CUT;
    }
    return IO_CLEAN;
}

IntervalOutcome IntervalFieldAlgebra::Convert(IntervalParts& io_parts, IntervalLayout in_from,
                                              IntervalLayout in_to, korva_uint64 in_leadingPrecision,
                                              korva_int32 in_fractionPrecision)
{
    // This must precede Regroup, which would silently carry a bad field: 1:75 in HOUR TO MINUTE
    // would turn into 2:15. On this outcome the parts are unchanged.
    if (!FieldsInRange(io_parts, in_from))
    {
        return IO_FIELD_OUT_OF_RANGE;
    }
    const bool dropped = Regroup(io_parts, in_from, in_to);
    return Finish(io_parts, in_to, dropped, in_leadingPrecision, in_fractionPrecision);
}

// Decides which units the parsed numbers stand for, puts them in those fields and lets Regroup
// carry them into the target.
bool IntervalFieldAlgebra::FoldText(const DaySecondValueStruct& in_text, korva_int16 in_fractionPrecision,
                                    IntervalLayout in_to, IntervalParts& out_parts)
{
    out_parts = IntervalParts();
    out_parts.m_negative = in_text.isNegative;
    out_parts.m_fraction = in_text.fraction;
    // The larger of the two counts is used, so digits the parser kept beyond the requested
    // precision are still there for Finish to cut and report.
    out_parts.m_fractionPrecision =
        (in_text.fractionDigits > in_fractionPrecision) ? in_text.fractionDigits : in_fractionPrecision;
    // A lone number arrives in the day member. It is read in the target's leading unit instead, so
    // 90 for HOUR TO MINUTE means 90 hours, not 90 days.
    const bool bareNumber = (1 == in_text.fieldCount) && (0 == in_text.hour) && (0 == in_text.minute) &&
                            (0 == in_text.second) && (0 == in_text.fraction);
    if (bareNumber)
    {
        out_parts.m_fields[in_to.m_leading] = in_text.day;
        return Regroup(out_parts, IntervalLayout{in_to.m_leading, in_to.m_leading}, in_to);
    }
    // Two numbers arrive in the hour and minute members. 5:30 becomes 5 minutes 30 seconds for
    // MINUTE TO SECOND and 330 for SECOND, but stays 5 hours 30 minutes for DAY TO SECOND and
    // gives 330 for plain MINUTE.
    const bool minutesAndSeconds = (2 == in_text.fieldCount) && (0 == in_text.day) && (0 == in_text.second) &&
                                   (0 == in_text.fraction) && (IU_MINUTE <= in_to.m_leading) &&
                                   in_to.HasSeconds();
    if (minutesAndSeconds)
    {
        out_parts.m_fields[IU_MINUTE] = in_text.hour;
        out_parts.m_fields[IU_SECOND] = in_text.minute;
    }
    else
    {
        out_parts.m_fields[IU_DAY] = in_text.day;
        out_parts.m_fields[IU_HOUR] = in_text.hour;
        out_parts.m_fields[IU_MINUTE] = in_text.minute;
        out_parts.m_fields[IU_SECOND] = in_text.second;
    }
    // The source layout spans all day-time units, so oversized later fields are carried: 75
    // minutes become 1 hour 15 minutes.
    return Regroup(out_parts, IntervalLayout{IU_DAY, IU_SECOND}, in_to);
}

bool IntervalFieldAlgebra::FoldText(const YearMonthValueStruct& in_text, IntervalLayout in_to,
                                    IntervalParts& out_parts)
{
    out_parts = IntervalParts();
    out_parts.m_negative = in_text.isNegative;
    // A single number takes the target's leading unit, so 5 for a MONTH layout is 5 months rather
    // than 60. With both fields given, 1 year 14 months sums to 26 months and becomes 2 years 2
    // months.
    if (in_text.isYearOnly)
    {
        out_parts.m_fields[in_to.m_leading] = in_text.year;
        return Regroup(out_parts, IntervalLayout{in_to.m_leading, in_to.m_leading}, in_to);
    }
    out_parts.m_fields[IU_YEAR] = in_text.year;
    out_parts.m_fields[IU_MONTH] = in_text.month;
    return Regroup(out_parts, IntervalLayout{IU_YEAR, IU_MONTH}, in_to);
}

// When the parser fails, its result is returned before out_parts is written. Folding carries large
// later fields, so FieldsInRange is not applied to text.
ConversionResult* IntervalFieldAlgebra::ParseText(const char* in_text, korva_uint32 in_length,
                                                  IntervalLayout in_layout, korva_uint64 in_leadingPrecision,
                                                  korva_int32 in_fractionPrecision,
                                                  IntervalDroppedAs in_dropped, IntervalParts& out_parts)
{
    bool dropped = false;
    if (in_layout.IsYearMonth())
    {
        YearMonthValueStruct text = {0, 0, true, false};
        if (ConversionResult* failure = CharToYearMonthInterval(in_text, in_length, text))
        {
            return failure;
        }
        dropped = FoldText(text, in_layout, out_parts);
    }
    else
    {
        // The same precision must go to the parser and to FoldText, since it tells how the parsed
        // fraction is scaled.
        const korva_int16 precision =
            in_layout.HasSeconds() ? static_cast<korva_int16>(ClampPrecision(in_fractionPrecision)) : 0;
        DaySecondValueStruct text = {};
        if (ConversionResult* failure = CharToDaySecondInterval(in_text, in_length, text, precision))
        {
            return failure;
        }
        dropped = FoldText(text, precision, in_layout, out_parts);
    }
    const IntervalOutcome outcome =
        Finish(out_parts, in_layout, dropped, in_leadingPrecision, in_fractionPrecision);
    return ResultOf(outcome, out_parts.m_negative, in_dropped);
}

// A null result does not mean that nothing was cut: lost digits are only recorded in
// m_fractionLost for the caller to check. On an error result out_parts is left as it was.
ConversionResult* IntervalFieldAlgebra::FromFloating(double in_value, bool in_single,
                                                     IntervalLayout in_layout,
                                                     korva_int32 in_fractionPrecision,
                                                     IntervalParts& out_parts)
{
    // NaN has to be caught first, because it compares false with everything and would pass the
    // magnitude test into an undefined integer conversion.
    if (std::isnan(in_value))
    {
        return ConversionResult::NUMERIC_OUT_OF_RANGE_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    }
    const bool negative = in_value < 0;
    const double magnitude = negative ? -in_value : in_value;
    // The bound also makes the later cast to an integer well defined. It is applied before
    // flooring, so 999999999.5 is already an overflow.
    if (magnitude > static_cast<double>(MAX_LEADING))
    {
        return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(OverflowBySign(negative));
    }
    const double whole = std::floor(magnitude);
    out_parts = FromWhole(static_cast<korva_uint64>(whole), negative, in_layout);
    const double part = magnitude - whole;
    if (!in_layout.HasSeconds())
    {
        // With no seconds field, the flag alone makes HasFraction true, so 2.75 as HOUR gives 2
        // with a loss noted.
        out_parts.m_fractionLost = (0 != part);
        return nullptr;
    }
    // The scaled fraction keeps the source's own precision: a float's digits beyond its
    // precision are noise, a double's product is taken wider so no digit is rounded in.
    const korva_int32 precision = ClampPrecision(in_fractionPrecision);
    // Rounding back to float removes the noise: 0.1f widened to double is about 0.1000000015,
    // which at precision 3 scales to 100.0000015 and rounds to exactly 100, so no loss is seen.
    // For a double, 2.75 at precision 1 scales to 7.5, giving 7 and a loss.
    const long double scaled =
        in_single
            ? static_cast<long double>(static_cast<float>(part * static_cast<double>(korva_pow10(precision))))
            : static_cast<long double>(part) * static_cast<long double>(korva_pow10(precision));
    const long double fraction = std::floor(scaled);
    out_parts.m_fraction = static_cast<korva_uint64>(fraction);
    out_parts.m_fractionPrecision = precision;
    out_parts.m_fractionLost = (scaled != fraction);
    return nullptr;
}

// No limit is checked here; a value from an unbounded source still needs FitsLeading.
IntervalParts IntervalFieldAlgebra::FromWhole(korva_uint64 in_whole, bool in_negative,
                                              IntervalLayout in_layout)
{
    IntervalParts parts;
    parts.m_fields[in_layout.m_leading] = in_whole;
    parts.m_negative = in_negative;
    return parts;
}

// Reads the decimal text of the number digit by digit, relying on an optional minus, digits and at
// most one point. The fraction is kept whatever the layout, so for one without seconds the caller
// has to treat HasFraction as dropped units.
bool IntervalFieldAlgebra::FromExact(const TDWExactNumericType& in_value, IntervalLayout in_layout,
                                     IntervalParts& out_parts)
{
    korva_int32 fractionDigits = 0;
    const std::string text = ExactNumScaling::Text(in_value, true, fractionDigits);
    std::size_t position = 0;
    const bool negative = (!text.empty() && ('-' == text[0]));
    position += negative ? 1 : 0;
    korva_uint64 whole = 0;
    for (; (position < text.size()) && ('.' != text[position]); ++position)
    {
        // Tested before the multiplication, so it stops at the digit that follows a number above
        // 999,999,999 and the product cannot overflow. A whole part of up to 9,999,999,999 can
        // still pass, and FitsLeading has to reject it.
        if (whole > MAX_LEADING)
        {
            return false;
        }
        whole = whole * 10 + static_cast<korva_uint64>(text[position] - '0');
    }
    out_parts = FromWhole(whole, negative, in_layout);
    // The first 18 digits after the point fit 64 bits; later non-zero digits count as lost.
    korva_int32 kept = 0;
    // The first step skips the point. Without a point, position already equals the size and the
    // loop does not run.
    for (++position; position < text.size(); ++position)
    {
        const korva_uint64 digit = static_cast<korva_uint64>(text[position] - '0');
        if (kept < 18)
        {
            out_parts.m_fraction = out_parts.m_fraction * 10 + digit;
            ++kept;
        }
        else if (0 != digit)
        {
            out_parts.m_fractionLost = true;
        }
    }
    // The count of digits keeps leading zeros meaningful: .05 is stored as fraction 5 with
    // precision 2.
    out_parts.m_fractionPrecision = kept;
    return true;
}

// A DAY TO SECOND value of 3 days, 4 hours, 5 minutes and 6 seconds with fraction 70 at precision
// 3 prints as 3 04:05:06.070. The sign comes before any padding.
std::string IntervalFieldAlgebra::Format(const IntervalParts& in_parts, IntervalLayout in_layout,
                                         korva_uint64 in_leadingPrecision, korva_int32 in_fractionPrecision,
                                         bool in_pad)
{
    std::string text;
    if (in_parts.m_negative)
    {
        text += '-';
    }
    const std::string leading = std::to_string(in_parts.m_fields[in_layout.m_leading]);
    // Padded to the leading precision, beyond nine digits too (HOUR(12) 42 is 000000000042).
    const korva_uint64 width = in_leadingPrecision;
    if (in_pad && (width > leading.size()))
    {
        text.append(static_cast<std::size_t>(width) - leading.size(), '0');
    }
    text += leading;
    for (int unit = in_layout.m_leading + 1; unit <= in_layout.m_last; ++unit)
    {
        text += (IU_MONTH == unit) ? '-' : ((IU_HOUR == unit) ? ' ' : ':');
        const korva_uint64 value = in_parts.m_fields[unit];
        // Only the last two decimal digits are printed, so later fields must already be below 100,
        // as they are after Regroup.
        text += static_cast<char>('0' + (value / 10) % 10);
        text += static_cast<char>('0' + value % 10);
    }
    if (in_layout.HasSeconds() && (in_fractionPrecision > 0))
    {
        const std::string digits = std::to_string(in_parts.m_fraction);
        text += '.';
        // The zeros go in front because they are leading digits of the fraction: 70 at precision 3
        // is 070. A longer fraction would be printed in full, not cut.
        if (digits.size() < static_cast<std::size_t>(in_fractionPrecision))
        {
            text.append(static_cast<std::size_t>(in_fractionPrecision) - digits.size(), '0');
        }
        text += digits;
    }
    return text;
}

// The sign selects the specifier for a leading overflow or a cut. A field out of range, or dropped
// units reported as an overflow, has no such direction and stays unspecified.
ConversionResult* IntervalFieldAlgebra::ResultOf(IntervalOutcome in_outcome, bool in_negative,
                                                 IntervalDroppedAs in_dropped)
{
    switch (in_outcome)
    {
    case IO_CLEAN:
        return nullptr;
    case IO_FIELD_OUT_OF_RANGE:
        return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED);
    case IO_LEADING_OVERFLOW:
        return ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(OverflowBySign(in_negative));
    case IO_DROPPED:
        return (DROPPED_AS_OVERFLOW == in_dropped)
                   ? ConversionResult::INTERVAL_FIELD_OVERFLOW_CONV_RESULT(CONV_OVERFLOW_UNSPECIFIED)
                   : ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(TruncationBySign(in_negative));
    case IO_FRACTION_CUT:
        return ConversionResult::FRACTIONAL_TRUNCATION_CONV_RESULT(TruncationBySign(in_negative));
    }
    return nullptr;
}

// Each call allocates a new object that nothing here frees, so it passes to the caller.
ConversionResult* IntervalFieldAlgebra::InvalidLeadingPrecision()
{
    return new ConversionResult(korva_wstring(L"InvalidLeadingPrecision"), CONV_INTERVAL_FIELD_OVERFLOW);
}

ConversionResult* IntervalFieldAlgebra::InvalidMultiFieldConversion()
{
    return new ConversionResult(korva_wstring(L"InvalidMultiFieldIntervalConversion"),
                                CONV_RESTRICTED_DATA_TYPE_ATTR_VIOLATION);
}

// YEAR takes 8 bytes, SECOND takes 12 because of its fraction word, and DAY TO SECOND takes 24.
korva_uint32 IntervalFieldAlgebra::ValueSize(IntervalLayout in_layout)
{
    // The words, then the sign padded to a word.
    return static_cast<korva_uint32>(4 * in_layout.WordCount() + 4);
}

// Copying with memcpy lets in_value be unaligned. The value does not store its fraction precision,
// so the caller must supply the one it was written with.
IntervalParts IntervalFieldAlgebra::ReadValue(const void* in_value, IntervalLayout in_layout,
                                              korva_int32 in_precision)
{
    // The largest layout, DAY TO SECOND, needs five words, so the buffer is big enough for all of
    // them.
    korva_uint32 words[6] = {};
    const int count = in_layout.WordCount();
    std::memcpy(words, in_value, sizeof(korva_uint32) * static_cast<std::size_t>(count));
    IntervalParts parts;
    int word = 0;
    for (int unit = in_layout.m_leading; unit <= in_layout.m_last; ++unit)
    {
        parts.m_fields[unit] = words[word++];
    }
    if (in_layout.HasSeconds())
    {
        parts.m_fraction = words[word];
        parts.m_fractionPrecision = in_precision;
    }
    bool negative = false;
    // The sign follows the last word directly, so its offset depends on the layout; reading with
    // another layout than the one used for writing would misplace it.
    std::memcpy(&negative, static_cast<const char*>(in_value) + 4 * count, sizeof(bool));
    parts.m_negative = negative;
    return parts;
}

// Fields and fraction are narrowed to 32 bits without a check, so Finish must have accepted the
// parts first. The buffer needs ValueSize bytes.
void IntervalFieldAlgebra::WriteValue(const IntervalParts& in_parts, IntervalLayout in_layout,
                                      void* out_value)
{
    korva_uint32 words[6] = {};
    int word = 0;
    for (int unit = in_layout.m_leading; unit <= in_layout.m_last; ++unit)
    {
        words[word++] = static_cast<korva_uint32>(in_parts.m_fields[unit]);
    }
    if (in_layout.HasSeconds())
    {
        words[word++] = static_cast<korva_uint32>(in_parts.m_fraction);
    }
    // Clearing the whole value first gives the padding after the sign a fixed content of 0.
    std::memset(out_value, 0, ValueSize(in_layout));
    std::memcpy(out_value, words, sizeof(korva_uint32) * static_cast<std::size_t>(word));
    const bool negative = in_parts.m_negative;
    std::memcpy(static_cast<char*>(out_value) + 4 * word, &negative, sizeof(bool));
}

// The struct's interval_type is not compared with in_layout, so the caller must choose the layout
// that matches the data.
IntervalParts IntervalFieldAlgebra::ReadStruct(const void* in_struct, IntervalLayout in_layout,
                                               korva_int32 in_precision)
{
    SQL_INTERVAL_STRUCT value;
    std::memcpy(&value, in_struct, sizeof(value));
    IntervalParts parts;
    // Only the exact value SQL_TRUE counts as negative; anything else reads as positive.
    parts.m_negative = (SQL_TRUE == value.interval_sign);
    for (int unit = in_layout.m_leading; unit <= in_layout.m_last; ++unit)
    {
        parts.m_fields[unit] = StructFieldOf(value, static_cast<IntervalUnit>(unit));
    }
    if (in_layout.HasSeconds())
    {
        parts.m_fraction = value.intval.day_second.fraction;
        parts.m_fractionPrecision = in_precision;
    }
    return parts;
}

void IntervalFieldAlgebra::WriteStruct(const IntervalParts& in_parts, IntervalLayout in_layout,
                                       void* out_struct)
{
    SQL_INTERVAL_STRUCT value;
    // The present content is read first so that members outside the layout keep the application's
    // values when the whole struct is copied back. All of out_struct must therefore be readable as
    // well as writable.
    std::memcpy(&value, out_struct, sizeof(value));
    value.interval_type = CodeOf(in_layout);
    value.interval_sign = in_parts.m_negative ? SQL_TRUE : SQL_FALSE;
    for (int unit = in_layout.m_leading; unit <= in_layout.m_last; ++unit)
    {
        StructFieldOf(value, static_cast<IntervalUnit>(unit)) =
            static_cast<SQLUINTEGER>(in_parts.m_fields[unit]);
    }
    if (in_layout.HasSeconds())
    {
        value.intval.day_second.fraction = static_cast<SQLUINTEGER>(in_parts.m_fraction);
    }
    std::memcpy(out_struct, &value, sizeof(value));
}

SQLINTERVAL IntervalFieldAlgebra::CodeOf(IntervalLayout in_layout)
{
    if (in_layout.IsSingleField())
    {
        // Indexed by the leading unit, so the codes must stay in the order of IntervalUnit.
        const SQLINTERVAL SINGLE[] = {SQL_IS_YEAR, SQL_IS_MONTH,  SQL_IS_DAY,
                                      SQL_IS_HOUR, SQL_IS_MINUTE, SQL_IS_SECOND};
        return SINGLE[in_layout.m_leading];
    }
    if (IU_YEAR == in_layout.m_leading)
    {
        return SQL_IS_YEAR_TO_MONTH;
    }
    if (IU_DAY == in_layout.m_leading)
    {
        return (IU_HOUR == in_layout.m_last)
                   ? SQL_IS_DAY_TO_HOUR
                   : ((IU_MINUTE == in_layout.m_last) ? SQL_IS_DAY_TO_MINUTE : SQL_IS_DAY_TO_SECOND);
    }
    if (IU_HOUR == in_layout.m_leading)
    {
        return (IU_MINUTE == in_layout.m_last) ? SQL_IS_HOUR_TO_MINUTE : SQL_IS_HOUR_TO_SECOND;
    }
    // Reached by elimination: of the multi-field layouts in IntervalLayoutOf, only MINUTE TO
    // SECOND is left.
    return SQL_IS_MINUTE_TO_SECOND;
}
} // namespace Support
} // namespace Korva
