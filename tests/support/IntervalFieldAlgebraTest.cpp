// The interval field algebra on tables of cases: the text parser, text folded into each target,
// regrouping between layouts with the leading-precision and dropped-unit checks, fraction rescaling
// and the text form. The converter classes only wire holders to these steps (IntervalConverterTest).
#include "ConverterTestValues.h"

#include "support/TypedDataWrapper/ConversionResult.h"
#include "support/TypedDataWrapper/Conversions/IntervalFieldAlgebra.h"
#include "support/TypedDataWrapper/Conversions/IntervalTextParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Korva::Support;

namespace
{
// A result as a short name: "ok", "ICV", "IFO" with its overflow specifier, "FT" with its truncation
// specifier, or the message key.
std::string Name(ConversionResult* in_result)
{
    // An empty holder means success, so it is ruled out before the switch reads through it. The
    // tables below write that case as "ok".
    const Result owned(in_result);
    if (!owned)
    {
        return "ok";
    }
    switch (owned->GetConversionResult())
    {
    case CONV_INVALID_CHAR_VALUE_FOR_CAST:
        return "ICV";
    case CONV_INTERVAL_FIELD_OVERFLOW:
        // The number keeps apart cases that share a result. In the tables below IFO0 is a leading
        // field too wide in a positive value, IFO1 the same in a negative one, and IFO2 a problem
        // behind the leading field, such as dropped hours or a tenth fraction digit.
        return "IFO" + std::to_string(owned->GetOverflowSpecifier());
    case CONV_FRACTIONAL_TRUNCATION:
        // The specifier follows the sign here as well, but the other way round from IFO: FT1 goes
        // with a positive value and FT0 with a negative one.
        return "FT" + std::to_string(owned->GetFractionalTruncationSpecifier());
    default:
        return owned->GetMessageKey().GetAsUTF8();
    }
}

std::string Name(IntervalOutcome in_outcome, bool in_negative)
{
    // Dropped units count as an overflow here, so a Convert that loses hours shows as IFO2 and not
    // as FT.
    return Name(IntervalFieldAlgebra::ResultOf(in_outcome, in_negative, DROPPED_AS_OVERFLOW));
}

std::string Text(const IntervalParts& in_parts, IntervalLayout in_layout, korva_int32 in_precision)
{
    // Without padding, the leading precision of 9 does not widen the text: 3 days stay "3". A
    // wider field is still written in full, as "4320000000.000000" in the regrouping table shows,
    // so a value that overflowed can be compared too.
    return IntervalFieldAlgebra::Format(in_parts, in_layout, 9, in_precision, false);
}

const IntervalLayout DAY = IntervalLayoutOf(TDW_SQL_INTERVAL_DAY);
const IntervalLayout DAY_TO_HOUR = IntervalLayoutOf(TDW_SQL_INTERVAL_DAY_TO_HOUR);
const IntervalLayout DAY_TO_MINUTE = IntervalLayoutOf(TDW_SQL_INTERVAL_DAY_TO_MINUTE);
const IntervalLayout DAY_TO_SECOND = IntervalLayoutOf(TDW_SQL_INTERVAL_DAY_TO_SECOND);
const IntervalLayout HOUR = IntervalLayoutOf(TDW_SQL_INTERVAL_HOUR);
const IntervalLayout HOUR_TO_MINUTE = IntervalLayoutOf(TDW_SQL_INTERVAL_HOUR_TO_MINUTE);
const IntervalLayout HOUR_TO_SECOND = IntervalLayoutOf(TDW_SQL_INTERVAL_HOUR_TO_SECOND);
const IntervalLayout MINUTE = IntervalLayoutOf(TDW_SQL_INTERVAL_MINUTE);
const IntervalLayout MINUTE_TO_SECOND = IntervalLayoutOf(TDW_SQL_INTERVAL_MINUTE_TO_SECOND);
const IntervalLayout MONTH = IntervalLayoutOf(TDW_SQL_INTERVAL_MONTH);
const IntervalLayout SECOND = IntervalLayoutOf(TDW_SQL_INTERVAL_SECOND);
const IntervalLayout YEAR = IntervalLayoutOf(TDW_SQL_INTERVAL_YEAR);
const IntervalLayout YEAR_TO_MONTH = IntervalLayoutOf(TDW_SQL_INTERVAL_YEAR_TO_MONTH);

struct DaySecondCase
{
    const char* text;
    // The fraction is scaled up to this precision but not cut down to it: .5 at 6 is stored as
    // 500000, at 0 as 5, and .1234567 at 6 stays 1234567.
    korva_int16 precision;
    // "day hour minute second fraction/digits count sign", or the result's name.
    const char* expected;
};

std::string Record(const DaySecondValueStruct& in_value)
{
    // The digits written in the text stand after the slash, apart from the scaled fraction, so .5
    // at precision 6 reads 500000/1. The field count covers the fields present in the text, the
    // fraction included: 10:20.5 gives 3, while "10:" gives 1.
    return std::to_string(in_value.day) + " " + std::to_string(in_value.hour) + " " +
           std::to_string(in_value.minute) + " " + std::to_string(in_value.second) + " " +
           std::to_string(in_value.fraction) + "/" + std::to_string(in_value.fractionDigits) + " " +
           std::to_string(in_value.fieldCount) + (in_value.isNegative ? " -" : " +");
}
} // namespace

TEST(IntervalTextParser, DayTimeShapesAndFailures)
{
    // What a number stands for depends on the separators around it. A lone 5 is days, a space ends
    // the days, and 10:20 is hours and minutes. A decimal point makes the last number seconds, so
    // 10:20.5 is 10 minutes 20.5 seconds and a bare "5." is 5 seconds. Later fields take at most
    // two digits, which is why "1 100" fails, but their range is not checked at this step:
    // 99:99:99 passes as it stands. Trailing spaces are accepted, leading ones are not.
    const DaySecondCase cases[] = {
        {"5", 0, "5 0 0 0 0/0 1 +"},
        {"5 10", 0, "5 10 0 0 0/0 2 +"},
        {"10:20", 0, "0 10 20 0 0/0 2 +"},
        {"10:20.5", 6, "0 0 10 20 500000/1 3 +"},
        {"20.5", 6, "0 0 0 20 500000/1 2 +"},
        {"-1 02:03:04.5", 6, "1 2 3 4 500000/1 5 -"},
        {"1 02:03:04.5  ", 0, "1 2 3 4 5/1 5 +"},
        {"10:", 0, "0 10 0 0 0/0 1 +"},
        {"5.", 0, "0 0 0 5 0/0 1 +"},
        {"5:30.", 0, "0 0 5 30 0/0 2 +"},
        {"0 99:99:99", 0, "0 99 99 99 0/0 4 +"},
        {"0.123456", 6, "0 0 0 0 123456/6 2 +"},
        {"0.1234567", 6, "0 0 0 0 1234567/7 2 +"},
        {"999999999", 0, "999999999 0 0 0 0/0 1 +"},
        {"0.1234567891", 6, "IFO2"},
        {"0.12345678x", 6, "ICV"},
        {"1234567890", 0, "IFO0"},
        {"-1234567890 1", 0, "IFO1"},
        {"", 0, "ICV"},
        {"-", 0, "ICV"},
        {"   ", 0, "ICV"},
        {"5  10", 0, "ICV"},
        {" 5", 0, "ICV"},
        {"+5", 0, "ICV"},
        {".5", 0, "ICV"},
        {"1 100", 0, "ICV"},
        {"1:2:3:4", 0, "ICV"},
        {"5.x", 0, "ICV"},
        {"1.2 3", 0, "ICV"},
        {"1 2x", 0, "ICV"},
        {"a", 0, "ICV"},
        {"1\xE9", 0, "ICV"},
    };
    for (const DaySecondCase& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Zeroed anew for each case, so that nothing from the case before can show up in the
        // record.
        DaySecondValueStruct value = {};
        const std::string text(c.text);
        // Nine digits is the limit for the leading number and for the fraction. A tenth digit is
        // an overflow, while a stray character, as in 0.12345678x, is an invalid value.
        const std::string name = Name(
            CharToDaySecondInterval(text.data(), static_cast<korva_uint32>(text.size()), value, c.precision));
        // After a failure only the name is compared, so the table makes no promise about what a
        // failed parse leaves in the value.
        EXPECT_EQ(c.expected, ("ok" == name) ? Record(value) : name);
    }
}

TEST(IntervalTextParser, YearMonthShapesAndFailures)
{
    // The month is checked while parsing: 11 is the largest accepted, and 5-12 is invalid, not 6
    // years. Unlike "10:" in the day-time parser, a separator with nothing behind it fails. A
    // number without a month is kept apart as year-only, so that 5 and 5-0 can be told apart
    // later.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"5", "5 0 year-only +"},
        {"5-11", "5 11 +"},
        {"-5-6 ", "5 6 -"},
        {"0-0", "0 0 +"},
        {"5-12", "ICV"},
        {"5-", "ICV"},
        {"5-1x", "ICV"},
        {"5-123", "ICV"},
        {"1234567890", "IFO0"},
        {"-1234567890", "IFO1"},
        {"", "ICV"},
        {" 5", "ICV"},
        {"+5", "ICV"},
        {"5 6", "ICV"},
        {"-", "ICV"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // A flag starts out true on purpose for the check: 5-11 expects neither year-only nor a
        // minus sign, so it passes only if the parser clears the flag itself.
        YearMonthValueStruct value = {0, 0, true, false};
        const std::string text(c.text);
        const std::string name =
            Name(CharToYearMonthInterval(text.data(), static_cast<korva_uint32>(text.size()), value));
        const std::string record = std::to_string(value.year) + " " + std::to_string(value.month) +
                                   (value.isYearOnly ? " year-only" : "") + (value.isNegative ? " -" : " +");
        EXPECT_EQ(c.expected, ("ok" == name) ? record : name);
    }
}

namespace
{
struct IntervalTextCase
{
    const char* text;
    IntervalLayout layout;
    // Digits allowed in the leading field. At 0 even a single digit is too wide, as the case of 5
    // into DAY shows.
    korva_uint64 leading;
    // The fraction precision asked for. The one really used comes back in the parts and may be
    // smaller.
    korva_int32 fraction;
    // The value's text form at the fraction precision, then " " and the result when not clean.
    const char* expected;
};

// Runs one table under one policy for units the target cannot hold. The policy alone changes the
// outcome: 1:30 into HOUR is IFO2 under DROPPED_AS_OVERFLOW, but 1 with FT1 under
// DROPPED_AS_TRUNCATION.
void RunIntervalTextCases(const IntervalTextCase* in_cases, std::size_t in_count,
                          IntervalDroppedAs in_dropped)
{
    for (std::size_t i = 0; i < in_count; ++i)
    {
        const IntervalTextCase& c = in_cases[i];
        SCOPED_TRACE(std::string("\"") + c.text + "\" case " + std::to_string(i));
        IntervalParts parts;
        const std::string text(c.text);
        const std::string name =
            Name(IntervalFieldAlgebra::ParseText(text.data(), static_cast<korva_uint32>(text.size()),
                                                 c.layout, c.leading, c.fraction, in_dropped, parts));
        std::string got = name;
        // A truncation is a warning that still delivers a value, so its text is checked together
        // with the name. For the other results the parts are not looked at.
        if (("ok" == name) || ("FT" == name.substr(0, 2)))
        {
            // The precision is taken from the parts and not from the case, because a request for
            // 12 digits is worked as 9 and must print nine.
            got = Text(parts, c.layout, parts.m_fractionPrecision) + (("ok" == name) ? "" : " " + name);
        }
        EXPECT_EQ(c.expected, got);
    }
}
} // namespace

// Into SQL interval values: units the target cannot hold are an error.
TEST(IntervalFieldAlgebra, TextIntoSqlIntervals)
{
    // Text is folded to a total and regrouped, so fields past their range carry: in 0 25:61:61 the
    // 61 seconds give 1:01, the minutes become 62 or 1:02, the hours 26 or one day and 2, hence 1
    // 02:02:01. A lone number counts in the target's leading unit, so 5 into HOUR is 5 hours. 5:30
    // is minutes and seconds for MINUTE_TO_SECOND and SECOND, but 72:00 into DAY is hours.
    // 357913942-0 makes 4294967304 months, which would look like 8 if cut to 32 bits.
    const IntervalTextCase cases[] = {
        {"1 02:03:04.5", DAY_TO_SECOND, 2, 6, "1 02:03:04.500000"},
        {"-1 02:03:04.5", DAY_TO_SECOND, 2, 6, "-1 02:03:04.500000"},
        {"100 00:00:00", DAY_TO_SECOND, 2, 6, "IFO0"},
        {"-100 00:00:00", DAY_TO_SECOND, 2, 6, "IFO1"},
        {"0 25:61:61", DAY_TO_SECOND, 2, 6, "1 02:02:01.000000"},
        {"0 00:00:00.05", DAY_TO_SECOND, 2, 1, "0 00:00:00.0 FT1"},
        {"-0 00:00:00.15", DAY_TO_SECOND, 2, 1, "-0 00:00:00.1 FT0"},
        {"0 00:00:00.5", DAY_TO_SECOND, 2, 1, "0 00:00:00.5"},
        {"0 00:00:00.000", DAY_TO_SECOND, 2, 1, "0 00:00:00.0"},
        // Zeros beyond the precision lose nothing.
        {"0 00:00:12.3000000", DAY_TO_SECOND, 2, 6, "0 00:00:12.300000"},
        {"3", DAY, 2, 0, "3"},
        {"1 48", DAY, 2, 0, "3"},
        {"72:00", DAY, 2, 0, "3"},
        {"0 00:00:00", DAY, 2, 0, "0"},
        {"1 12", DAY, 2, 0, "IFO2"},
        {"0 00:30", DAY, 2, 0, "IFO2"},
        {"1 00:00:00.5", DAY, 2, 0, "IFO2"},
        // A leading field too wide outranks dropped units.
        {"100 12", DAY, 2, 0, "IFO0"},
        {"5", HOUR, 9, 0, "5"},
        {"1 02", HOUR, 9, 0, "26"},
        {"1:30", HOUR, 9, 0, "IFO2"},
        {"10:", HOUR, 9, 0, "10"},
        {"5", HOUR_TO_MINUTE, 2, 0, "5:00"},
        {"5:75", HOUR_TO_MINUTE, 2, 0, "6:15"},
        {"5:30", MINUTE_TO_SECOND, 2, 6, "5:30.000000"},
        {"1:05:30", MINUTE_TO_SECOND, 2, 6, "65:30.000000"},
        {"5:30.25", MINUTE_TO_SECOND, 2, 2, "5:30.25"},
        {"5:30", SECOND, 9, 6, "330.000000"},
        {"90", SECOND, 9, 0, "90"},
        {"1 00:00:00", SECOND, 9, 0, "86400"},
        {"5:30", SECOND, 2, 6, "IFO0"},
        {"5", MONTH, 2, 0, "5"},
        {"1-2", MONTH, 2, 0, "14"},
        {"357913942-0", MONTH, 9, 0, "IFO0"},
        // 4,320,000,000 minutes never wraps to a 32-bit value that fits.
        {"3000000 00:00", MINUTE, 9, 0, "IFO0"},
        {"7", YEAR, 2, 0, "7"},
        {"1-6", YEAR, 2, 0, "IFO2"},
        {"1-0", YEAR, 2, 0, "1"},
        {"5", YEAR_TO_MONTH, 2, 0, "5-00"},
        {"1-12", YEAR_TO_MONTH, 2, 0, "ICV"},
        {"123-1", YEAR_TO_MONTH, 2, 0, "IFO0"},
        {"-123-1", YEAR_TO_MONTH, 2, 0, "IFO1"},
        {"", DAY, 2, 0, "ICV"},
        {" 1", DAY, 2, 0, "ICV"},
        {"1  ", DAY, 2, 0, "1"},
        {"5", DAY, 0, 0, "IFO0"},
    };
    // The policy covers what the target has no field for, not digits beyond its fraction
    // precision. So .05 at precision 1 is still a truncation in this table, while .5 seconds into
    // DAY is IFO2.
    RunIntervalTextCases(cases, std::size(cases), DROPPED_AS_OVERFLOW);
}

// Into the application's structures: dropped units are a warning with the value delivered.
TEST(IntervalFieldAlgebra, TextIntoApplicationIntervals)
{
    // The softer policy does not extend to the leading field: 100 12 into DAY at two digits stays
    // an overflow with no value, although its hours alone would only be a warning.
    const IntervalTextCase cases[] = {
        {"1:30", HOUR, 2, 0, "1 FT1"},
        {"-1:30", HOUR, 2, 0, "-1 FT0"},
        {"1-6", YEAR, 2, 0, "1 FT1"},
        {"100 12", DAY, 2, 0, "IFO0"},
        {"0 00:00:00.15", DAY_TO_SECOND, 2, 1, "0 00:00:00.1 FT1"},
        {"1 02:03:04.5", DAY_TO_SECOND, 2, 6, "1 02:03:04.500000"},
        // An application precision beyond 9 works as 9.
        {"0.5", SECOND, 2, 12, "0.500000000"},
    };
    RunIntervalTextCases(cases, std::size(cases), DROPPED_AS_TRUNCATION);
}

namespace
{
struct RegroupCase
{
    IntervalLayout from;
    korva_uint64 fields[IU_COUNT];
    // In millionths of a second. A 1 is enough to make a target without seconds report a loss, and
    // 1000000000 is out of range for the source itself.
    korva_uint64 fraction;
    bool negative;
    IntervalLayout to;
    korva_uint64 leading;
    // The value's text at precision 6, then the outcome when not clean.
    const char* expected;
};
} // namespace

// The application's structures regrouped into SQL intervals: fields by unit (year, month, day, hour,
// minute, second), fraction at precision 6.
TEST(IntervalFieldAlgebra, RegroupBetweenLayouts)
{
    const IntervalLayout HOUR_TO_MINUTE_C = HOUR_TO_MINUTE;
    // The source's leading field may be of any size and carries: 1500 minutes 30 seconds are 25
    // hours and 30 seconds, so 1 01:00:30. Its later fields must already be in range, so 1 day 30
    // hours is refused here although the same kind of excess carries when it comes from text. When
    // both faults occur, the leading field wins: 100 days 5 hours into DAY is IFO0, not IFO2. A
    // zero keeps its minus sign.
    const RegroupCase cases[] = {
        {HOUR_TO_MINUTE_C, {0, 0, 0, 49, 30, 0}, 0, false, DAY_TO_MINUTE, 2, "2 01:30"},
        {MINUTE_TO_SECOND, {0, 0, 0, 0, 1500, 30}, 0, false, DAY_TO_SECOND, 2, "1 01:00:30.000000"},
        {DAY_TO_HOUR, {0, 0, 1, 5, 0, 0}, 0, false, DAY, 2, "1 IFO2"},
        {DAY_TO_HOUR, {0, 0, 1, 0, 0, 0}, 0, false, DAY, 2, "1"},
        {DAY_TO_HOUR, {0, 0, 100, 5, 0, 0}, 0, false, DAY, 2, "100 IFO0"},
        {DAY_TO_HOUR, {0, 0, 100, 5, 0, 0}, 0, true, DAY, 2, "-100 IFO1"},
        {HOUR_TO_SECOND, {0, 0, 0, 10, 20, 0}, 0, false, HOUR_TO_MINUTE, 2, "10:20"},
        {HOUR_TO_SECOND, {0, 0, 0, 10, 20, 30}, 0, false, HOUR_TO_MINUTE, 2, "10:20 IFO2"},
        {HOUR_TO_SECOND, {0, 0, 0, 10, 20, 0}, 1, false, HOUR_TO_MINUTE, 2, "10:20 IFO2"},
        {DAY_TO_HOUR, {0, 0, 1, 30, 0, 0}, 0, false, DAY_TO_HOUR, 2, "IFO2"},
        {DAY_TO_HOUR, {0, 0, 0, 0, 0, 0}, 0, true, DAY_TO_HOUR, 2, "-0 00"},
        {DAY_TO_SECOND, {0, 0, 50000, 0, 0, 0}, 0, false, SECOND, 9, "4320000000.000000 IFO0"},
        {DAY, {0, 0, 3, 0, 0, 0}, 0, false, HOUR_TO_SECOND, 2, "72:00:00.000000"},
        {DAY, {0, 0, 5, 0, 0, 0}, 0, true, HOUR, 2, "-120 IFO1"},
        {HOUR, {0, 0, 0, 25, 0, 0}, 0, false, DAY_TO_HOUR, 2, "1 01"},
        {HOUR, {0, 0, 0, 25, 0, 0}, 0, false, DAY, 2, "1 IFO2"},
        {HOUR, {0, 0, 0, 2401, 0, 0}, 0, false, DAY, 2, "100 IFO0"},
        {MINUTE, {0, 0, 0, 0, 1501, 0}, 0, false, DAY_TO_HOUR, 2, "1 01 IFO2"},
        {MINUTE, {0, 0, 0, 0, 1501, 0}, 0, false, DAY_TO_MINUTE, 2, "1 01:01"},
        {SECOND, {0, 0, 0, 0, 0, 90061}, 0, false, DAY_TO_MINUTE, 2, "1 01:01 IFO2"},
        {SECOND, {0, 0, 0, 0, 0, 90061}, 0, false, HOUR_TO_SECOND, 2, "25:01:01.000000"},
        {SECOND, {0, 0, 0, 0, 0, 86400}, 1, false, DAY, 2, "1 IFO2"},
        {SECOND, {0, 0, 0, 0, 0, 4294967295u}, 0, false, SECOND, 9, "4294967295.000000 IFO0"},
        {SECOND, {0, 0, 0, 0, 0, 5}, 1000000000, false, SECOND, 9, "IFO2"},
        {MONTH, {0, 14, 0, 0, 0, 0}, 0, false, YEAR_TO_MONTH, 2, "1-02"},
        {MONTH, {0, 14, 0, 0, 0, 0}, 0, false, YEAR, 2, "1 IFO2"},
        {MONTH, {0, 24, 0, 0, 0, 0}, 0, false, YEAR, 2, "2"},
        {YEAR, {3, 0, 0, 0, 0, 0}, 0, false, MONTH, 2, "36"},
        {YEAR, {9, 0, 0, 0, 0, 0}, 0, false, MONTH, 2, "108 IFO0"},
        {YEAR, {400000000, 0, 0, 0, 0, 0}, 0, false, MONTH, 9, "4800000000 IFO0"},
        {YEAR_TO_MONTH, {3, 5, 0, 0, 0, 0}, 0, false, MONTH, 2, "41"},
        {YEAR_TO_MONTH, {5, 3, 0, 0, 0, 0}, 0, false, YEAR, 2, "5 IFO2"},
        {YEAR_TO_MONTH, {1, 15, 0, 0, 0, 0}, 0, false, YEAR_TO_MONTH, 2, "IFO2"},
        {YEAR, {100, 0, 0, 0, 0, 0}, 0, false, YEAR_TO_MONTH, 2, "100-00 IFO0"},
        {YEAR, {0, 0, 0, 0, 0, 0}, 0, true, YEAR, 0, "-0 IFO1"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const RegroupCase& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        IntervalParts parts;
        for (int unit = 0; unit < IU_COUNT; ++unit)
        {
            parts.m_fields[unit] = c.fields[unit];
        }
        parts.m_fraction = c.fraction;
        // The same precision on both sides leaves nothing to rescale, so digits cut from a
        // fraction play no part in this table.
        parts.m_fractionPrecision = 6;
        parts.m_negative = c.negative;
        // Convert regroups in place: parts holds the source fields before the call and the
        // target's fields after it.
        const IntervalOutcome outcome = IntervalFieldAlgebra::Convert(parts, c.from, c.to, c.leading, 6);
        const std::string name = Name(outcome, c.negative);
        std::string got = name;
        // An out-of-range source field is the one outcome whose parts are not compared. The others
        // leave the regrouped value behind even when it does not fit: 5 negative days into HOUR at
        // two digits read -120 beside IFO1.
        if (IO_FIELD_OUT_OF_RANGE != outcome)
        {
            // The precision of 6 shows only in layouts that end in seconds. HOUR_TO_MINUTE still
            // prints 10:20 with no fraction.
            got = Text(parts, c.to, 6) + (("ok" == name) ? "" : " " + name);
        }
        EXPECT_EQ(c.expected, got);
    }
}

TEST(IntervalFieldAlgebra, RescaleFraction)
{
    // Digits are cut, not rounded: 999999999 from 9 to 3 is 999. The flag tells whether anything
    // but zeros was lost, so 123000 from 6 to 3 is not a cut. A fraction with more digits than its
    // own precision is first brought back into range, which makes 1234 at 3 into 123, and a target
    // of 12 works as 9.
    const struct
    {
        korva_uint64 fraction;
        korva_int32 from;
        korva_int32 to;
        korva_uint64 expected;
        bool cut;
    } cases[] = {
        {123456, 6, 3, 123, true},     {123000, 6, 3, 123, false},
        {5, 3, 6, 5000, false},        {5, 2, 6, 50000, false},
        {1234567, 6, 6, 123456, true}, {1234, 3, 3, 123, true},
        {0, 6, 0, 0, false},           {5, 6, 0, 0, true},
        {999999999, 9, 3, 999, true},  {999999999, 9, 12, 999999999, false},
        {5, 1, 9, 500000000, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.fraction) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
        IntervalParts parts;
        parts.m_fraction = c.fraction;
        parts.m_fractionPrecision = c.from;
        // Rescaling changes the parts in place, so this call has to come before the fraction is
        // compared.
        EXPECT_EQ(c.cut, IntervalFieldAlgebra::RescaleFraction(parts, c.to));
        EXPECT_EQ(c.expected, parts.m_fraction);
    }
}

TEST(IntervalFieldAlgebra, LeadingPrecisionCountsZeroAsOneDigit)
{
    // The precision is not the only limit. Ten-digit values do not fit even where 10 or 19 digits
    // are allowed, while nine nines fit at 9.
    const struct
    {
        korva_uint64 leading;
        korva_uint64 precision;
        bool fits;
    } cases[] = {
        {0, 0, false},        {0, 1, true},          {99, 2, true},           {100, 2, false},
        {999999999, 9, true}, {999999999, 2, false}, {1000000000, 10, false}, {4320000000u, 19, false}};
    for (const auto& c : cases)
    {
        IntervalParts parts;
        // The day is the leading field of the DAY layout used below, so the value under test goes
        // there.
        parts.m_fields[IU_DAY] = c.leading;
        EXPECT_EQ(c.fits, IntervalFieldAlgebra::FitsLeading(parts, DAY, c.precision))
            << c.leading << " in " << c.precision;
    }
}

TEST(IntervalFieldAlgebra, TextForm)
{
    // Padding touches the leading field alone, and the sign stands outside its width: 42 days at 5
    // digits give -00042. Later fields have two digits with or without it. The fraction is filled
    // with zeros on the left, so 5 at precision 6 is .000005, and at precision 0 the point goes
    // too.
    const struct
    {
        IntervalLayout layout;
        korva_uint64 fields[IU_COUNT];
        korva_uint64 fraction;
        bool negative;
        korva_uint64 leading;
        korva_int32 precision;
        bool pad;
        const char* expected;
    } cases[] = {
        {DAY_TO_HOUR, {0, 0, 3, 4, 0, 0}, 0, false, 2, 0, false, "3 04"},
        {DAY_TO_HOUR, {0, 0, 3, 4, 0, 0}, 0, true, 2, 0, false, "-3 04"},
        {DAY_TO_HOUR, {0, 0, 3, 4, 0, 0}, 0, true, 2, 0, true, "-03 04"},
        {DAY_TO_MINUTE, {0, 0, 0, 0, 5, 0}, 0, false, 2, 0, false, "0 00:05"},
        {DAY_TO_SECOND, {0, 0, 12, 1, 2, 3}, 5, false, 2, 6, false, "12 01:02:03.000005"},
        {HOUR_TO_SECOND, {0, 0, 0, 100, 2, 3}, 123, false, 3, 3, false, "100:02:03.123"},
        {MINUTE_TO_SECOND, {0, 0, 0, 0, 7, 9}, 0, false, 2, 0, false, "7:09"},
        {DAY_TO_SECOND, {0, 0, 42, 0, 0, 0}, 0, true, 5, 2, true, "-00042 00:00:00.00"},
        {YEAR_TO_MONTH, {5, 3, 0, 0, 0, 0}, 0, false, 2, 0, false, "5-03"},
        {YEAR_TO_MONTH, {0, 0, 0, 0, 0, 0}, 0, true, 2, 0, false, "-0-00"},
        {YEAR_TO_MONTH, {7, 2, 0, 0, 0, 0}, 0, true, 4, 0, true, "-0007-02"},
        {HOUR, {0, 0, 0, 42, 0, 0}, 0, false, 5, 0, true, "00042"},
        {SECOND, {0, 0, 0, 0, 0, 90}, 5, true, 2, 6, false, "-90.000005"},
        {SECOND, {0, 0, 0, 0, 0, 90}, 0, false, 2, 0, false, "90"},
    };
    for (const auto& c : cases)
    {
        IntervalParts parts;
        for (int unit = 0; unit < IU_COUNT; ++unit)
        {
            parts.m_fields[unit] = c.fields[unit];
        }
        // The fraction has to be in the units of the precision passed to Format, as no rescaling
        // is expected there: 123 at precision 3 prints .123.
        parts.m_fraction = c.fraction;
        parts.m_negative = c.negative;
        EXPECT_EQ(c.expected, IntervalFieldAlgebra::Format(parts, c.layout, c.leading, c.precision, c.pad));
    }
}

// Values and the application's structure keep their layouts' binary forms.
TEST(IntervalFieldAlgebra, StoredFormsRoundTrip)
{
    IntervalParts parts;
    parts.m_fields[IU_DAY] = 3;
    parts.m_fields[IU_HOUR] = 4;
    parts.m_fields[IU_MINUTE] = 5;
    parts.m_fields[IU_SECOND] = 6;
    // At the precision of 6 used for reading back, this is 700 millionths, which the text shows as
    // .000700.
    parts.m_fraction = 700;
    parts.m_negative = true;
    // WriteValue is given no size, so this length has to agree with what ValueSize reports for
    // DAY_TO_SECOND.
    unsigned char value[24];
    IntervalFieldAlgebra::WriteValue(parts, DAY_TO_SECOND, value);
    EXPECT_EQ(24u, IntervalFieldAlgebra::ValueSize(DAY_TO_SECOND));
    const IntervalParts read = IntervalFieldAlgebra::ReadValue(value, DAY_TO_SECOND, 6);
    EXPECT_EQ("-3 04:05:06.000700", Text(read, DAY_TO_SECOND, 6));

    // The extra byte lets the structure start one past the beginning of the buffer, at an address
    // with no promised alignment. That is also why it is copied out with memcpy before its members
    // are read.
    unsigned char buffer[1 + sizeof(SQL_INTERVAL_STRUCT)];
    // A fill that is neither zero nor one of the values written, so a field left alone can be told
    // from one set to 0.
    std::memset(buffer, 0xAB, sizeof(buffer));
    // The fields are copied by unit and not regrouped: the hour stays 4 and the 3 days are not
    // folded in, which would make it 76.
    IntervalFieldAlgebra::WriteStruct(parts, HOUR_TO_MINUTE, buffer + 1);
    SQL_INTERVAL_STRUCT written;
    std::memcpy(&written, buffer + 1, sizeof(written));
    EXPECT_EQ(SQL_IS_HOUR_TO_MINUTE, written.interval_type);
    EXPECT_EQ(SQL_TRUE, written.interval_sign);
    EXPECT_EQ(4u, written.intval.day_second.hour);
    EXPECT_EQ(5u, written.intval.day_second.minute);
    // Fields outside the layout keep what the buffer held.
    EXPECT_EQ(0xABABABABu, written.intval.day_second.day);
    EXPECT_EQ(0xABABABABu, written.intval.day_second.second);

    // The order is part of the check. Each layout's position plus one must equal its code, so a
    // layout moved within this list fails the loop below.
    const IntervalLayout codes[] = {YEAR,
                                    MONTH,
                                    DAY,
                                    HOUR,
                                    MINUTE,
                                    SECOND,
                                    YEAR_TO_MONTH,
                                    DAY_TO_HOUR,
                                    DAY_TO_MINUTE,
                                    DAY_TO_SECOND,
                                    HOUR_TO_MINUTE,
                                    HOUR_TO_SECOND,
                                    MINUTE_TO_SECOND};
    for (int code = 0; code < 13; ++code)
    {
        EXPECT_EQ(code + 1, static_cast<int>(IntervalFieldAlgebra::CodeOf(codes[code])));
    }
}
