// Date values: text in both directions, validation, order and day arithmetic.
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/NumberConversionInvalidDataException.h"
#include "support/SupportException.h"

#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <sqltypes.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace Korva::Support;
using ValueTest::Describe;
using ValueTest::Outcome;

namespace
{

// One input text and the result every text constructor must give for it. An error is written as
// its key with the parameter in brackets, so both outcomes compare as strings.
struct TextCase
{
    const char* text;
    const char* expected; // the printed date, or the error with its parameter
};

class DateTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(DateTextTest, ConstructsFromEachTextFormOrRejects)
{
    const TextCase& c = GetParam();
    // The same text goes through four constructors: C string, std::string, pointer with length,
    // and wide string. All must agree on the result, including the text quoted in the error.
    EXPECT_EQ(c.expected, Outcome([&] { return TDWDate(c.text, true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWDate(std::string(c.text), true); }));
    EXPECT_EQ(c.expected,
              Outcome([&] { return TDWDate(c.text, static_cast<korva_uint32>(std::strlen(c.text)), true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWDate(korva_wstring(c.text), true); }));
}

// A text of the wrong shape is a format error; the right shape with bad digits or an impossible
// date is a value error. So 2020-1-01, one character short, fails on format, and 20x0-01-01 on
// value. A leading minus allows one more character: -0004-02-29 is read, while 10000-01-01,
// equally long, is not. Years run from -4713 to 9999 without 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextTest,
    ::testing::Values(
        TextCase{"2000-02-29", "2000-02-29"}, TextCase{"1900-02-29", "InvalidDateValue(1900-02-29)"},
        TextCase{"-0004-02-29", "-0004-02-29"}, TextCase{"-0100-02-29", "InvalidDateValue(-0100-02-29)"},
        TextCase{"0000-01-01", "InvalidDateValue(0000-01-01)"}, TextCase{"-4713-01-01", "-4713-01-01"},
        TextCase{"9999-12-31", "9999-12-31"}, TextCase{"-4714-12-31", "InvalidDateValue(-4714-12-31)"},
        TextCase{"10000-01-01", "InvalidDateFormat(10000-01-01)"},
        TextCase{"2020-1-01", "InvalidDateFormat(2020-1-01)"},
        TextCase{"2020/01/01", "InvalidDateFormat(2020/01/01)"},
        TextCase{" 2020-01-01", "InvalidDateFormat( 2020-01-01)"},
        TextCase{"2020-01-01 ", "InvalidDateFormat(2020-01-01 )"},
        TextCase{"2020-01-01 10:00:00", "InvalidDateFormat(2020-01-01 10:00:00)"},
        TextCase{"", "InvalidDateFormat()"}, TextCase{"2020-13-01", "InvalidDateValue(2020-13-01)"},
        TextCase{"2021-02-31", "InvalidDateValue(2021-02-31)"},
        TextCase{"20x0-01-01", "InvalidDateValue(20x0-01-01)"},
        TextCase{"2020-0a-01", "InvalidDateValue(2020-0a-01)"},
        TextCase{"2020-01--1", "InvalidDateValue(2020-01--1)"},
        TextCase{"--020-01-01", "InvalidDateValue(--020-01-01)"},
        // The strict number reading takes an explicit sign inside a slice.
        TextCase{"+999-01-01", "0999-01-01"}));

TEST(DateSetTest, NullTextIsAFormatErrorWithANullParameter)
{
    TDWDate date;
    try
    {
        // The cast selects the const char* overload. The text is missing, yet the error still
        // carries one parameter, shown as <null>.
        date.Set(static_cast<const char*>(nullptr), true);
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ("InvalidDateFormat(<null>)", Describe(e));
        EXPECT_EQ(DIAG_22007, e.GetStateKey());
        EXPECT_EQ(SUPPORT_COMPONENT_ID, e.GetComponentId());
    }
    // Without throwing, a null pointer is marked as unparsable even though a length of 10 is
    // given, so the length must not lead to a read.
    date.Set(static_cast<const char*>(nullptr), 10, false);
    EXPECT_EQ(0x7FFF, date.year);
    EXPECT_FALSE(date.IsValid());
}

TEST(DateSetTest, WithoutThrowingKeepsParsedFieldsUncheckedAndMarksUnparsableText)
{
    TDWDate date;
    // The text parses, so its fields are kept although there is no month 13. A caller that passes
    // false has to ask IsValid afterwards.
    date.Set("2020-13-01", false);
    EXPECT_EQ(2020, date.year);
    EXPECT_EQ(13, date.month);
    EXPECT_EQ(1, date.day);
    EXPECT_FALSE(date.IsValid());

    date.Set("20x0-01-01", false);
    // Text that cannot be parsed sets all three fields to their largest 16-bit values, 32767 for
    // the signed year and 65535 for month and day. None is in range, so the date cannot pass for a
    // real one or keep a previous value.
    EXPECT_EQ(0x7FFF, date.year);
    EXPECT_EQ(0xFFFF, date.month);
    EXPECT_EQ(0xFFFF, date.day);
    EXPECT_FALSE(date.IsValid());
    EXPECT_THROW(date.ToString(), NumberConversionInvalidDataException);

    // Even with true, Set throws only for text it cannot parse. February 31 is stored and left to
    // IsValid, whereas the constructor refuses the same text.
    date.Set(std::string("2021-02-31"), true);
    EXPECT_EQ(31, date.day);
    EXPECT_FALSE(date.IsValid());

    // A later successful Set replaces every field, so the object can be used again after a
    // failure.
    date.Set(korva_wstring("-0044-03-15"), false);
    EXPECT_EQ("-0044-03-15", date.ToString());
}

TEST(DateSetTest, ThrowingKeepsTheSlicesReadBeforeTheBadOne)
{
    TDWDate date(2001, 5, 6);
    // Fields are written as they are read. The year is already 1999 when the month fails, and the
    // month still holds the old 5, so after a throw the object is a mixture and not the earlier
    // date.
    EXPECT_THROW(date.Set("1999-xx-01", true), SupportException);
    EXPECT_EQ(1999, date.year);
    EXPECT_EQ(5, date.month);
}

TEST(DateSetTest, WideTextConstructorReportsTheCallersText)
{
    try
    {
        TDWDate date(korva_wstring("2020-13-01"), true);
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        // Fatal, because the next line reads the first parameter. That parameter must be the text
        // the caller passed in.
        ASSERT_EQ(1u, e.GetMessageParams().size());
        EXPECT_EQ(korva_wstring("2020-13-01"), e.GetMessageParams()[0]);
    }
}

TEST(DateConstructTest, PartsMustBeAValidDate)
{
    EXPECT_EQ("2024-02-29", TDWDate(2024, 2, 29).ToString());
    // A default date is already valid and starts at 1900-01-01.
    EXPECT_EQ("1900-01-01", TDWDate().ToString());
    // The three arrays are read in parallel, one rejected date per index: 2023-02-29, 0000-01-01,
    // -4714-12-31, 9999-13-01 and 2024-00-01.
    const korva_int16 years[] = {2023, 0, -4714, 9999, 2024};
    const korva_uint16 months[] = {2, 1, 12, 13, 0};
    const korva_uint16 days[] = {29, 1, 31, 1, 1};
    for (int i = 0; i < 5; ++i)
    {
        try
        {
            TDWDate date(years[i], months[i], days[i]);
            ADD_FAILURE() << "accepted case " << i;
        }
        catch (const SupportException& e)
        {
            // Built from numbers there is no text to quote, so the key differs from the text
            // constructors' and has no parameter.
            EXPECT_EQ("InvalidDatetimeValue", Describe(e)) << "case " << i;
        }
    }
}

// A year and month with the expected number of days. A month of 0 expects 0 days.
struct DaysCase
{
    korva_int16 year;
    korva_uint16 month;
    korva_uint16 expected;
};

TEST(DateValidateTest, MonthLengthsFollowTheLeapRuleOnSignedYears)
{
    // The leap rule works on the signed year as written, with no shift for the missing year 0: -4
    // and -400 are leap years, -1 and -100 are not.
    const DaysCase cases[] = {{2000, 2, 29}, {1900, 2, 28},  {2024, 2, 29}, {2023, 2, 28},
                              {-4, 2, 29},   {-1, 2, 28},    {-100, 2, 28}, {-400, 2, 29},
                              {2023, 4, 30}, {2023, 12, 31}, {2023, 0, 0}};
    for (const DaysCase& c : cases)
    {
        EXPECT_EQ(c.expected, TDWDate::GetNumberDays(c.year, c.month)) << c.year << "-" << c.month;
        // Month 0 has no last day, so the two checks below make no sense for it.
        if (0 == c.month)
        {
            continue;
        }
        // The month's last day is valid and the day after it is not, leap day or not.
        EXPECT_TRUE(TDWDate::Validate(c.year, c.month, c.expected)) << c.year << "-" << c.month;
        // The sum is an int, so it is cast back to the parameter's 16-bit type.
        EXPECT_FALSE(TDWDate::Validate(c.year, c.month, static_cast<korva_uint16>(c.expected + 1)))
            << c.year << "-" << c.month;
    }
    EXPECT_FALSE(TDWDate::Validate(2024, 13, 1));
    EXPECT_FALSE(TDWDate::Validate(2024, 0, 1));
    EXPECT_FALSE(TDWDate::Validate(10000, 1, 1));
    EXPECT_TRUE(TDWDate::Validate(-4713, 1, 1));
    EXPECT_FALSE(TDWDate::Validate(-4714, 12, 31));
    EXPECT_TRUE(TDWDate::Validate(9999, 12, 31));
    // Year 0 lies between the two limits, so a range check alone would let it through.
    EXPECT_FALSE(TDWDate::Validate(0, 6, 1));
    EXPECT_FALSE(TDWDate::Validate(2023, 6, 0));
    EXPECT_FALSE(TDWDate::Validate(2023, 6, 31));
}

TEST(DateToStringTest, PadsTheYearAndSignsNegativeYears)
{
    TDWDate date;
    // The fields are public and can be set without validation, so ToString has to cope with values
    // the constructors would refuse.
    date.year = 5;
    EXPECT_EQ("0005-01-01", date.ToString());
    date.year = -44;
    date.month = 3;
    date.day = 15;
    EXPECT_EQ("-0044-03-15", date.ToString());
    // The year is printed with four digits, and 32768 needs five. It also has no positive 16-bit
    // counterpart, so simply negating it in that type would not work.
    date.year = -32768;
    EXPECT_THROW(date.ToString(), NumberConversionInvalidDataException);
    date.year = 2000;
    // Three digits do not fit the two-digit day, so the date is refused instead of being printed
    // in a longer form.
    date.day = 100;
    EXPECT_THROW(date.ToString(), NumberConversionInvalidDataException);
}

TEST(DateCompareTest, OrdersBySignedYearThenMonthThenDay)
{
    // Each neighbouring pair tests one step of the order. January 31 before February 1 shows that
    // the month outweighs the day, and -1 before 1 that the sign of the year counts.
    const std::vector<TDWDate> ascending = {TDWDate(-4713, 1, 1), TDWDate(-1, 12, 31), TDWDate(1, 1, 1),
                                            TDWDate(2020, 1, 31), TDWDate(2020, 2, 1), TDWDate(2020, 2, 2)};
    ValueTest::ExpectAscending(ascending);
}

// Day number by the year-by-year leap count, independent of the closed form the class uses.
long long ReferenceDayNumber(int in_year, int in_month, int in_day)
{
    // Days before each month in a common year, indexed from 1; entry 0 is a filler.
    static const int cumulative[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The mask also works for negative years, since -4 & 3 is 0 in two's complement.
    auto leap = [](int y) { return (0 == (y & 3)) && ((0 != y % 100) || (0 == y % 400)); };
    // 1900 * 365 is 693500, so the constant leaves 2 for the start of 1900, which makes 1899-12-30
    // day 0.
    long long n = static_cast<long long>(in_year) * 365 - 693498;
    if (in_year > 1900)
    {
        // Adds one for each leap year already completed. For 2000-01-01 that is 100 * 365 + 2 =
        // 36502 plus 24 leap days, or 36526. The year itself is left out, as its own leap day is
        // handled in the return statement.
        for (int y = 1900; y < in_year; ++y)
        {
            n += leap(y) ? 1 : 0;
        }
    }
    else
    {
        // Going back, the year itself is included, because its leap day lies between its start and
        // 1900. For 1896-01-01 this gives -1458 - 1 = -1459. The loop also passes through year 0
        // and counts it as a leap year.
        for (int y = in_year; y < 1900; ++y)
        {
            n -= leap(y) ? 1 : 0;
        }
    }
    // The year's own leap day counts only from March on. One is taken off because the first of a
    // month adds no days.
    return n + cumulative[in_month] + ((in_month > 2 && leap(in_year)) ? 1 : 0) + in_day - 1;
}

TEST(DateDifferenceTest, CountsDaysFromTheLastDayOf1899)
{
    // Day 0 is 1899-12-30, so 1900-01-01 is day 2. Subtracting it turns a difference into a plain
    // day number.
    const TDWDate dayZero(1899, 12, 30);
    EXPECT_EQ(0.0, dayZero - dayZero);
    EXPECT_EQ(-1.0, TDWDate(1899, 12, 29) - dayZero);
    EXPECT_EQ(2.0, TDWDate(1900, 1, 1) - dayZero);
    EXPECT_EQ(36526.0, TDWDate(2000, 1, 1) - dayZero);
    EXPECT_EQ(29.0, TDWDate(2000, 3, 1) - TDWDate(2000, 2, 1));
    // The century from 1800 has 24 leap years, as 1800 itself is not one: 36500 + 24 days.
    EXPECT_EQ(-36524.0, TDWDate(1800, 1, 1) - TDWDate(1900, 1, 1));
    // The day numbers run through a leap year 0 between -1 and 1.
    EXPECT_EQ(367.0, TDWDate(1, 1, 1) - TDWDate(-1, 12, 31));
}

TEST(DateDifferenceTest, MatchesTheYearByYearCountAcrossTheWholeRange)
{
    const TDWDate dayZero(1899, 12, 30);
    // Seven shares no factor with 4, 100 or 400, so the steps reach leap and common years of each
    // kind, while the slow reference count stays affordable.
    for (int year = -4713; year <= 9999; year += 7)
    {
        if (0 == year)
        {
            continue;
        }
        for (korva_uint16 month = 1; month <= 12; month += 1)
        {
            // The last day of each month is used, so an error in a month's length or in placing
            // the leap day shows up in the count.
            const korva_uint16 day = TDWDate::GetNumberDays(static_cast<korva_int16>(year), month);
            const TDWDate date(static_cast<korva_int16>(year), month, day);
            // Fatal, so one systematic error stops at the first bad date and does not repeat for
            // thousands more.
            ASSERT_EQ(static_cast<double>(ReferenceDayNumber(year, month, day)), date - dayZero)
                << date.ToString();
        }
    }
}

// A start date, a signed number of days, and the printed result or the error key.
struct AddCase
{
    TDWDate start;
    korva_int64 days;
    const char* expected;
};

TEST(DateAddTest, MovesForwardAndBackwardAcrossMonthsYearsAndLeapDays)
{
    // The largest and smallest counts would overflow a 64-bit sum with the day number. They must
    // end in the same error as a small step past the limits, not wrap round to some date.
    const korva_int64 maxCount = std::numeric_limits<korva_int64>::max();
    const korva_int64 minCount = std::numeric_limits<korva_int64>::min();
    // Only the landing day matters, not what is crossed. One day back from 0001-01-01 lands in
    // year 0 and fails, but 367 days back pass its 366 days and reach -0001-12-31. From
    // 2020-01-31, 30 days pass the 29 of February and give March 1.
    const AddCase cases[] = {
        {TDWDate(2019, 12, 31), 1, "2020-01-01"},
        {TDWDate(2020, 2, 28), 1, "2020-02-29"},
        {TDWDate(2020, 2, 29), 1, "2020-03-01"},
        {TDWDate(2020, 1, 31), 30, "2020-03-01"},
        {TDWDate(2020, 1, 31), 0, "2020-01-31"},
        {TDWDate(2020, 1, 1), -5, "2019-12-27"},
        {TDWDate(2000, 3, 1), -1, "2000-02-29"},
        {TDWDate(1900, 3, 1), -1, "1900-02-28"},
        {TDWDate(1900, 1, 1), 36524, "2000-01-01"},
        {TDWDate(-4, 2, 28), 1, "-0004-02-29"},
        {TDWDate(-2, 12, 31), 1, "-0001-01-01"},
        {TDWDate(-4713, 1, 1), 5373811, "9999-12-31"},
        {TDWDate(9999, 12, 31), -5373811, "-4713-01-01"},
        {TDWDate(9999, 12, 31), 1, "DatetimeFieldOverflow"},
        {TDWDate(-4713, 1, 1), -1, "DatetimeFieldOverflow"},
        // Year 0 lies between -1 and 1 in the calendar but is no valid year.
        {TDWDate(-1, 12, 31), 1, "DatetimeFieldOverflow"},
        {TDWDate(1, 1, 1), -1, "DatetimeFieldOverflow"},
        {TDWDate(1, 1, 1), -367, "-0001-12-31"},
        {TDWDate(2020, 1, 1), maxCount, "DatetimeFieldOverflow"},
        {TDWDate(2020, 1, 1), minCount, "DatetimeFieldOverflow"},
    };
    for (const AddCase& c : cases)
    {
        EXPECT_EQ(c.expected, Outcome([&] { return c.start + c.days; }))
            << c.start.ToString() << " + " << c.days;
    }
}

TEST(DateAddTest, OverflowIsADatetimeFieldOverflow)
{
    try
    {
        // The sum is not used; the expression is there only for the exception.
        TDWDate(9999, 12, 31) + 1;
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ(DIAG_22008, e.GetStateKey());
        EXPECT_TRUE(e.GetMessageParams().empty());
    }
}

TEST(DateAddTest, SumAndDifferenceAgree)
{
    // Leap days on both sides of year 0, the last day of a leap century year, and the first valid
    // day after year 0.
    const TDWDate starts[] = {TDWDate(2024, 2, 29), TDWDate(-4, 2, 29), TDWDate(1600, 12, 31),
                              TDWDate(1, 1, 1)};
    // The larger counts are whole calendar cycles: 1461 days are four years with a leap day, 36524
    // a century without its extra one, and 146097 the full 400 years. Mistakes at cycle ends show
    // here.
    const korva_int64 counts[] = {1, 59, 365, 366, 1461, 36524, 146097, 1000000};
    for (const TDWDate& start : starts)
    {
        for (korva_int64 count : counts)
        {
            for (korva_int64 signedCount : {count, -count})
            {
                try
                {
                    const TDWDate moved = start + signedCount;
                    EXPECT_TRUE(moved.IsValid()) << moved.ToString();
                    // The difference is a double, but day counts this small are held exactly, so
                    // comparing for equality is sound.
                    EXPECT_EQ(static_cast<double>(signedCount), moved - start)
                        << start.ToString() << " + " << signedCount;
                }
                catch (const SupportException&)
                {
                    // Only a walk over year 0 or past the ends may fail.
                }
            }
        }
    }
}

TEST(DateNegateTest, NegatesTheYearInPlace)
{
    TDWDate date(500, 6, 15);
    // Unary minus changes its operand as well as returning the result, which the next line
    // confirms. Code that still needs the original has to copy it first.
    EXPECT_EQ("-0500-06-15", (-date).ToString());
    EXPECT_EQ("-0500-06-15", date.ToString());

    // The leap rule gives the same answer for a year and its negative, so a leap day stays valid
    // when negated.
    TDWDate leapDay(-4, 2, 29);
    EXPECT_EQ("0004-02-29", (-leapDay).ToString());

    TDWDate far(5000, 1, 1);
    try
    {
        -far;
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ("InvalidDateValue(-5000-01-01)", Describe(e));
    }
    // The sign is changed before the result is checked and is not put back on failure. After the
    // exception the object holds the rejected year.
    EXPECT_EQ(-5000, far.year);
}

TEST(DateLayoutTest, IsTheOdbcDateStruct)
{
    // Checked while compiling. The copy below takes the size of DATE_STRUCT from a TDWDate, so
    // equal sizes keep it inside the object and equal offsets put each field in its place.
    static_assert(sizeof(DATE_STRUCT) == sizeof(TDWDate));
    static_assert(offsetof(TDWDate, year) == offsetof(DATE_STRUCT, year));
    static_assert(offsetof(TDWDate, month) == offsetof(DATE_STRUCT, month));
    static_assert(offsetof(TDWDate, day) == offsetof(DATE_STRUCT, day));
    const TDWDate date(-44, 3, 15);
    DATE_STRUCT odbc;
    std::memcpy(&odbc, &date, sizeof(odbc));
    // The year keeps its sign through the raw copy, so both types use a signed field for it.
    EXPECT_EQ(-44, odbc.year);
    EXPECT_EQ(3, odbc.month);
    EXPECT_EQ(15, odbc.day);
}

// The date, time, timestamp and GUID values raise these keys always with, or always without, one
// parameter; a text whose placeholders do not match would reach applications as "%1%".
TEST(DatetimeMessageTextTest, PlaceholdersMatchTheParametersRaised)
{
    std::ifstream file(std::string(ZEVO_SOURCE_DIR) + "/resources/messages/en-US/ODBCMessages.xml");
    ASSERT_TRUE(file.good());
    std::stringstream content;
    content << file.rdbuf();
    const std::string xml = content.str();
    auto text = [&](const std::string& in_key)
    {
        // Takes the first match in the whole file, from the key up to the end of its element. A
        // key that is not there gives an empty string.
        const size_t at = xml.find("Key=\"" + in_key + "\"");
        return (std::string::npos == at) ? std::string() : xml.substr(at, xml.find("</Error>", at) - at);
    };
    for (const char* key : {"InvalidDatetimeValue", "DatetimeFieldOverflow"})
    {
        // Needed before the next check: a missing key gives an empty text, which has no
        // placeholder and would pass unnoticed.
        ASSERT_FALSE(text(key).empty()) << key;
        EXPECT_EQ(std::string::npos, text(key).find("%1%")) << key;
    }
    for (const char* key : {"InvalidDateFormat", "InvalidDateValue", "InvalidTimeFormat", "InvalidTimeValue",
                            "InvalidTimestampFormat", "InvalidTimestampValue", "InvalidGuidValue"})
    {
        // Here a missing key fails by itself, because an empty text has no first placeholder. The
        // second one must be absent, since only one parameter is supplied.
        EXPECT_NE(std::string::npos, text(key).find("%1%")) << key;
        EXPECT_EQ(std::string::npos, text(key).find("%2%")) << key;
    }
}

} // namespace
