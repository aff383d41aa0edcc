// Milliseconds since the Unix epoch to timestamps and back, on both sides of the range the
// platform breakdown serves.
#include "support/DataConversion/DSConversionUtils.h"

#include <gtest/gtest.h>

using namespace Korva::DriverSupport;
using namespace Korva::Support;

namespace
{
// Checks the conversions against fixed dates and against each other. Each table row turns
// milliseconds into a TDWTimestamp, compares its text and converts it back. A walk over widely
// spaced days repeats the round trip with a constant time of day, and the last test gives
// hand-built timestamps to the reverse conversion only.
struct MsCase
{
    korva_int64 ms;
    const char* text;
};

TEST(DSConversionUtils, MillisecondsToTimestamp)
{
    // -1 must borrow from the day before and give .999, not a negative fraction. 1900-03-01 lies
    // 59 days after 1900-01-01, as 1900 has no leap day, while 2000 has one.
    const MsCase cases[] = {
        {0, "1970-01-01 00:00:00"},
        {-1, "1969-12-31 23:59:59.999000000"},
        {2147483647LL, "1970-01-25 20:31:23.647000000"},
        {2147483648LL, "1970-01-25 20:31:23.648000000"},
        {951782400000LL, "2000-02-29 00:00:00"},
        {951868799999LL, "2000-02-29 23:59:59.999000000"},
        {951868800000LL, "2000-03-01 00:00:00"},
        {978307199000LL, "2000-12-31 23:59:59"},
        {-2208988800000LL, "1900-01-01 00:00:00"},
        {-2203891200000LL, "1900-03-01 00:00:00"},
        {4107542400000LL, "2100-03-01 00:00:00"},
        {-11644473600000LL, "1601-01-01 00:00:00"},
        {-11644473600001LL, "1600-12-31 23:59:59.999000000"},
        {-12219292800000LL, "1582-10-15 00:00:00"},
        {253402300799999LL, "9999-12-31 23:59:59.999000000"},
        {1700000000123LL, "2023-11-14 22:13:20.123000000"},
    };
    for (const MsCase& c : cases)
    {
        SCOPED_TRACE(c.ms);
        // Starts with non-zero fields, so one that the conversion leaves unset shows in the text.
        TDWTimestamp timestamp(1234, 5, 6, 7, 8, 9, 10);
        DSConversionUtils::ConvertMsToTimestamp(c.ms, timestamp);
        EXPECT_EQ(c.text, timestamp.ToString(9));
        EXPECT_EQ(c.ms, DSConversionUtils::ConvertTimestampToMs(timestamp));
    }
}

// Both breakdowns agree wherever they overlap: a day-by-day walk past the platform range.
TEST(DSConversionUtils, RoundTripAcrossManyDays)
{
    for (korva_int64 day = -500000; day <= 800000; day += 997)
    {
        // 45296789 ms is 12:34:56.789, and days before the epoch must show that same time.
        const korva_int64 ms = day * 86400000LL + 45296789;
        TDWTimestamp timestamp;
        DSConversionUtils::ConvertMsToTimestamp(ms, timestamp);
        ASSERT_EQ(ms, DSConversionUtils::ConvertTimestampToMs(timestamp)) << ms;
        EXPECT_EQ(12, timestamp.Hour);
        EXPECT_EQ(34, timestamp.Minute);
        EXPECT_EQ(56, timestamp.Second);
        EXPECT_EQ(789000000u, timestamp.Fraction);
    }
}

TEST(DSConversionUtils, TimestampToMillisecondsCutsTheFraction)
{
    // 1000 + 999 = 1999: digits below a millisecond are dropped, not rounded up to 2000.
    EXPECT_EQ(1999, DSConversionUtils::ConvertTimestampToMs(TDWTimestamp(1970, 1, 1, 0, 0, 1, 999999999)));
    EXPECT_EQ(0, DSConversionUtils::ConvertTimestampToMs(TDWTimestamp(1970, 1, 1, 0, 0, 0, 0)));
    EXPECT_EQ(-2208988800000LL, DSConversionUtils::ConvertTimestampToMs(TDWTimestamp()));
}
} // namespace
