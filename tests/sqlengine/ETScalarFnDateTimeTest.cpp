// The date, time and system functions, driven through the factory on literal arguments: calendar
// fields and week numbers, day and month names in the C locale, TIMESTAMPADD and TIMESTAMPDIFF
// across leap years and month ends, the clock read once per execution, IFNULL and NULL.
#include "ScalarFnTestSupport.h"

#include "sqlengine/ETree/Value/ScalarFn/ETDateTimeFn.h"

#include <gtest/gtest.h>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using namespace Korva::ScalarFnTest;

namespace
{
// Checks the functions through rows of data: a row holds a function id, a result type, arguments
// written as text, and either the expected text or an error key with its detail. RunCase turns a
// row into a verdict string, and an empty string is a pass. Values taken from the clock cannot be
// written down in advance, so a separate test keeps one Call object and compares its evaluations
// with each other. The constants below are read-only and shared by both kinds of test.
const ResultType INT_R{SQL_INTEGER};
const ResultType BIGINT_R{SQL_BIGINT};
const ResultType TS_R{SQL_TYPE_TIMESTAMP};
const ResultType N_R{SQL_VARCHAR};

// The fraction is optional in the text: "2024-01-01 10:00:00.9" stands for nine tenths of a
// second, as the TIMESTAMPDIFF rows rely on.
Arg TS(const char* in_text)
{
    return Arg{SQL_TYPE_TIMESTAMP, std::string(in_text)};
}
// Serves both the interval names of TIMESTAMPADD and TIMESTAMPDIFF and plain string values for
// IFNULL.
Arg N(const char* in_text)
{
    return Arg{SQL_VARCHAR, std::string(in_text)};
}
// Holds the count for TIMESTAMPADD, which may be negative to move back in time.
Arg BI(const char* in_text)
{
    return Arg{SQL_BIGINT, std::string(in_text)};
}

// Empty because the parameter carries the whole case. The clock test uses another suite name,
// since GoogleTest wants one fixture class for all tests of a suite.
class ETScalarFnDateTimeTest : public ::testing::TestWithParam<FnCase>
{
};

// Comparing with the empty string makes GoogleTest print the returned text when a row fails.
TEST_P(ETScalarFnDateTimeTest, GivesTheValueOrTheError)
{
    EXPECT_EQ("", RunCase(GetParam()));
}

// DAYOFWEEK counts from Sunday as 1, so Monday 2024-01-01 gives 2. DAYOFYEAR covers the century
// rule: 1 March is day 31 + 29 + 1 = 61 in 2000 but 60 in 1900. WEEK starts a new week on Sunday,
// so 2024-01-07 is already in week 2. WEEK_ISO starts on Monday and gives a week to the year that
// holds its Thursday: Friday 2021-01-01 still lies in week 53 of 2020, and Monday 2024-12-30 lies
// in week 1 of 2025.
INSTANTIATE_TEST_SUITE_P(CalendarFields, ETScalarFnDateTimeTest,
                         ::testing::Values(Ok(SE_FN_DAYOFWEEK, INT_R, {TS("2024-01-01 00:00:00")}, "2"),
                                           Ok(SE_FN_DAYOFWEEK, INT_R, {TS("2024-01-07 00:00:00")}, "1"),
                                           Ok(SE_FN_DAYOFYEAR, INT_R, {TS("2024-03-01 00:00:00")}, "61"),
                                           Ok(SE_FN_DAYOFYEAR, INT_R, {TS("2023-03-01 00:00:00")}, "60"),
                                           Ok(SE_FN_DAYOFYEAR, INT_R, {TS("2000-03-01 00:00:00")}, "61"),
                                           Ok(SE_FN_DAYOFYEAR, INT_R, {TS("1900-03-01 00:00:00")}, "60"),
                                           Ok(SE_FN_WEEK, INT_R, {TS("2023-01-01 00:00:00")}, "1"),
                                           Ok(SE_FN_WEEK, INT_R, {TS("2023-01-08 00:00:00")}, "2"),
                                           Ok(SE_FN_WEEK, INT_R, {TS("2024-01-07 00:00:00")}, "2"),
                                           Ok(SE_FN_WEEK_ISO, INT_R, {TS("2021-01-01 00:00:00")}, "53"),
                                           Ok(SE_FN_WEEK_ISO, INT_R, {TS("2024-12-30 00:00:00")}, "1"),
                                           Ok(SE_FN_WEEK_ISO, INT_R, {TS("2026-12-31 00:00:00")}, "53"),
                                           Ok(SE_FN_WEEK_ISO, INT_R, {TS("2024-01-01 00:00:00")}, "1"),
                                           Ok(SE_FN_WEEK_ISO, INT_R, {TS("2020-01-05 00:00:00")}, "1"),
                                           Ok(SE_FN_QUARTER, INT_R, {TS("2024-03-31 00:00:00")}, "1"),
                                           Ok(SE_FN_QUARTER, INT_R, {TS("2024-04-01 00:00:00")}, "2"),
                                           Ok(SE_FN_QUARTER, INT_R, {TS("2024-09-01 00:00:00")}, "3"),
                                           Ok(SE_FN_QUARTER, INT_R, {TS("2024-10-01 00:00:00")}, "4"),
                                           Ok(SE_FN_YEAR, INT_R, {TS("0005-06-07 00:00:00")}, "5"),
                                           Ok(SE_FN_MONTH, INT_R, {TS("2024-06-07 00:00:00")}, "6"),
                                           Ok(SE_FN_DAYOFMONTH, INT_R, {TS("2024-06-07 00:00:00")}, "7"),
                                           Ok(SE_FN_HOUR, INT_R, {TS("2024-06-07 23:59:58")}, "23"),
                                           Ok(SE_FN_MINUTE, INT_R, {TS("2024-06-07 23:59:58")}, "59"),
                                           Ok(SE_FN_SECOND, INT_R, {TS("2024-06-07 23:59:58")}, "58"),
                                           Ok(SE_FN_YEAR, INT_R, {Null(SQL_TYPE_TIMESTAMP)}, "<null>"),
                                           Ok(SE_FN_DAYNAME, N_R, {TS("2024-01-01 00:00:00")}, "Monday"),
                                           Ok(SE_FN_MONTHNAME, N_R, {TS("2024-01-01 00:00:00")}, "January"),
                                           Ok(SE_FN_MONTHNAME, N_R, {Null(SQL_TYPE_TIMESTAMP)}, "<null>")));

// Month steps keep the day and cut it to the length of the target month: 31 January 2024 plus 13
// months is 28 February 2025. A quarter is three months. The rows from January and December guard
// the carry into the year, where a month index of 0 or 11 is easily off by one.
// SQL_TSI_FRAC_SECOND counts nanoseconds, so 1500000000 adds 1.5 seconds to 00:00:59. Year 10000
// is refused and named in the error. Interval names ignore case, but a trailing blank makes them
// invalid.
INSTANTIATE_TEST_SUITE_P(
    TimestampAdd, ETScalarFnDateTimeTest,
    ::testing::Values(Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_DAY"), BI("1"), TS("2024-02-28 10:00:00")},
                         "2024-02-29 10:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_DAY"), BI("2"), TS("2024-02-28 10:00:00")},
                         "2024-03-01 10:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_DAY"), BI("-60"), TS("2024-03-01 10:00:00")},
                         "2024-01-01 10:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_DAY"), BI("1"), TS("2023-02-28 10:00:00")},
                         "2023-03-01 10:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_MONTH"), BI("1"), TS("2024-01-31 00:00:00")},
                         "2024-02-29 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_MONTH"), BI("13"), TS("2024-01-31 00:00:00")},
                         "2025-02-28 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_MONTH"), BI("-1"), TS("2024-01-15 00:00:00")},
                         "2023-12-15 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_MONTH"), BI("23"), TS("2024-01-15 00:00:00")},
                         "2025-12-15 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_MONTH"), BI("12"), TS("2024-12-15 00:00:00")},
                         "2025-12-15 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_MONTH"), BI("-12"), TS("2024-12-15 00:00:00")},
                         "2023-12-15 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_QUARTER"), BI("1"), TS("2024-11-30 00:00:00")},
                         "2025-02-28 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_YEAR"), BI("1"), TS("2024-02-29 00:00:00")},
                         "2025-02-28 00:00:00"),
                      Fails(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_YEAR"), BI("1"), TS("9999-01-01 00:00:00")},
                            "ScalarFnYearRangeError", "10000"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_HOUR"), BI("-1"), TS("2024-01-01 00:30:00")},
                         "2023-12-31 23:30:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_WEEK"), BI("1"), TS("2024-12-28 00:00:00")},
                         "2025-01-04 00:00:00"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R,
                         {N("SQL_TSI_FRAC_SECOND"), BI("1500000000"), TS("2024-01-01 00:00:59")},
                         "2024-01-01 00:01:00.500000000"),
                      Ok(SE_FN_TIMESTAMPADD, TS_R, {N("sql_tsi_day"), BI("1"), TS("2024-02-28 10:00:00")},
                         "2024-02-29 10:00:00"),
                      Fails(SE_FN_TIMESTAMPADD, TS_R, {N("SQL_TSI_DAY "), BI("1"), TS("2024-02-28 10:00:00")},
                            "InvalidFirstArgForTSAddFn", ""),
                      Ok(SE_FN_TIMESTAMPADD, TS_R,
                         {N("SQL_TSI_DAY"), Null(SQL_BIGINT), TS("2024-02-28 10:00:00")}, "<null>")));

// The result is the third argument minus the second in completed units, cut toward zero: 23 hours
// 59 minutes is 0 days in both directions. A month completes only when the day is reached, so 31
// January to 29 February is 0, and 15 January to 14 July is five whole months, hence 1 quarter.
// SQL_TSI_SECOND differs: 10:00:00.9 to 10:00:01.1 gives 1 although only 0.2 seconds pass, while
// SQL_TSI_FRAC_SECOND reports those as 200000000 nanoseconds.
INSTANTIATE_TEST_SUITE_P(
    TimestampDiff, ETScalarFnDateTimeTest,
    ::testing::Values(Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_DAY"), TS("2024-01-01 12:00:00"), TS("2024-01-02 11:59:00")}, "0"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_DAY"), TS("2024-01-01 12:00:00"), TS("2024-01-02 12:00:00")}, "1"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_DAY"), TS("2024-01-02 11:59:00"), TS("2024-01-01 12:00:00")}, "0"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_DAY"), TS("2024-01-02 12:00:00"), TS("2024-01-01 12:00:00")}, "-1"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_DAY"), TS("2024-02-28 00:00:00"), TS("2024-03-01 00:00:00")}, "2"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_MONTH"), TS("2024-01-31 00:00:00"), TS("2024-02-29 00:00:00")}, "0"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_YEAR"), TS("2023-06-15 00:00:00"), TS("2024-06-14 00:00:00")}, "0"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_YEAR"), TS("2023-06-15 00:00:00"), TS("2024-06-15 00:00:00")}, "1"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_SECOND"), TS("2024-01-01 10:00:00.9"), TS("2024-01-01 10:00:01.1")},
                         "1"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_FRAC_SECOND"), TS("2024-01-01 10:00:00.9"), TS("2024-01-01 10:00:01.1")},
                         "200000000"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_HOUR"), TS("2024-01-01 00:00:00"), TS("2023-12-31 22:30:00")}, "-1"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_QUARTER"), TS("2024-01-15 00:00:00"), TS("2024-07-14 00:00:00")}, "1"),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_WEEK"), TS("2024-01-01 00:00:00"), TS("2024-01-15 00:00:00")}, "2"),
                      Fails(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                            {N("SQL_TSI_DAYS"), TS("2024-01-01 00:00:00"), TS("2024-01-15 00:00:00")},
                            "InvalidFirstArgForTSDiffFn", ""),
                      Ok(SE_FN_TIMESTAMPDIFF, BIGINT_R,
                         {N("SQL_TSI_DAY"), Null(SQL_TYPE_TIMESTAMP), TS("2024-01-15 00:00:00")}, "<null>")));

// IFNULL gives its first argument unless that is NULL, then the second, which may itself be NULL.
// The NULL function takes no arguments, so its type comes from the result type alone.
INSTANTIATE_TEST_SUITE_P(
    IfNullAndNull, ETScalarFnDateTimeTest,
    ::testing::Values(Ok(SE_FN_IFNULL, INT_R, {Null(SQL_INTEGER), Arg{SQL_INTEGER, std::string("5")}}, "5"),
                      Ok(SE_FN_IFNULL, INT_R,
                         {Arg{SQL_INTEGER, std::string("3")}, Arg{SQL_INTEGER, std::string("5")}}, "3"),
                      Ok(SE_FN_IFNULL, N_R, {Null(SQL_VARCHAR), Null(SQL_VARCHAR)}, "<null>"),
                      Ok(SE_FN_IFNULL, N_R, {N("abc"), N("x")}, "abc"), Ok(SE_FN_NULL, INT_R, {}, "<null>")));

// The clock is read at Open: every row of one execution sees one instant, with the fraction kept
// to the precision asked for.
TEST(ETScalarFnClockTest, OneInstantPerExecutionAndPrecisionCut)
{
    Call now(SE_FN_NOW, TS_R, {});
    // The expected instant is unknown, so the first result becomes the reference for the second.
    const std::string first = now.Evaluate();
    EXPECT_EQ(first, now.Evaluate());
    // The log string shows which node the factory built, so these checks catch two function ids
    // mapped to the same class or swapped.
    EXPECT_EQ("ETNowFn", now.GetNode()->GetLogString().GetAsUTF8());
    Call current(SE_FN_CURRENT_TIMESTAMP, TS_R, {});
    EXPECT_EQ("ETCurTimestampFn", current.GetNode()->GetLogString().GetAsUTF8());
    Call date(SE_FN_CURRENT_DATE, ResultType{SQL_TYPE_DATE}, {});
    EXPECT_EQ("ETCurDateFn", date.GetNode()->GetLogString().GetAsUTF8());

    // Precisions -1 and 12 lie outside the nine digits of a nanosecond fraction, and 0 and 3 lie
    // inside.
    for (const char* precision : {"-1", "0", "3", "12"})
    {
        Call cut(SE_FN_CURRENT_TIMESTAMP1, TS_R, {Arg{SQL_INTEGER, std::string(precision)}});
        const std::string shown = cut.Evaluate();
        // The text may have no dot at all; the fraction is then empty and the loop below has
        // nothing to check.
        const std::string::size_type dot = shown.find('.');
        const std::string fraction = (std::string::npos == dot) ? "" : shown.substr(dot + 1);
        // Mirrors the limits expected of the function: -1 counts as 0 and 12 as 9. With precision
        // 3, a fraction of 123000000 passes, because the digits from index 3 on are zero.
        const int kept = std::max(0, std::min(9, std::atoi(precision)));
        for (std::size_t i = static_cast<std::size_t>(kept); i < fraction.size(); ++i)
        {
            EXPECT_EQ('0', fraction[i]) << precision << ": " << shown;
        }
        // The cut must not bring in a fresh clock reading: a second evaluation still gives the
        // same text.
        EXPECT_EQ(shown, cut.Evaluate());
    }
    // A NULL precision makes the whole result NULL and does not fall back to a default precision.
    EXPECT_EQ("<null>", Call(SE_FN_CURRENT_TIMESTAMP1, TS_R, {Null(SQL_INTEGER)}).Evaluate());
}

} // namespace
} // namespace ZEVO_UNITY_ID
