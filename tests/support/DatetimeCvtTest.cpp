// Dates, times and timestamps among themselves and into the application's structures: validation
// of application values, fraction cuts to every precision, today's date for times, and the
// wrong-direction overloads throwing with their parameters.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/DateCvt.h"
#include "support/TypedDataWrapper/Conversions/DatetimeConversion.h"
#include "support/TypedDataWrapper/Conversions/TimeCvt.h"
#include "support/TypedDataWrapper/Conversions/TimestampCvt.h"

#include <ctime>

using namespace Korva::Support;

namespace
{
// Runs the DateCvt, TimeCvt and TimestampCvt templates on typed values and checks the result code,
// the stored value and the byte length left in the target. SQL values sit in SqlDatetime holders
// and application values in AppValue buffers filled by memcpy. Casting a converter to
// ISqlToSqlConverter, ISqlToCConverter or ICToSqlConverter picks the direction under test. Parts
// lost from a SQL source give FT with the rest still written, while an application value that does
// not fit is refused with DFO or IDV. Several targets start with a marker value, so that a missing
// or unwanted write shows.
TDWTimestamp Stamp(int in_year, int in_month, int in_day, int in_hour, int in_minute, int in_second,
                   korva_uint32 in_fraction)
{
    TDWTimestamp value;
    // The year is the one signed field, as the date cases reach back to -4713.
    value.Year = static_cast<korva_int16>(in_year);
    value.Month = static_cast<korva_uint16>(in_month);
    value.Day = static_cast<korva_uint16>(in_day);
    value.Hour = static_cast<korva_uint16>(in_hour);
    value.Minute = static_cast<korva_uint16>(in_minute);
    value.Second = static_cast<korva_uint16>(in_second);
    value.Fraction = in_fraction;
    return value;
}

// The int parameters spare callers the casts; each is narrowed to 16 bits without a range check,
// so the arguments must fit. The fraction counts nanoseconds: half a second is 500000000.
TDWTime Time(int in_hour, int in_minute, int in_second, korva_uint32 in_fraction)
{
    TDWTime time;
    time.Hour = static_cast<korva_uint16>(in_hour);
    time.Minute = static_cast<korva_uint16>(in_minute);
    time.Second = static_cast<korva_uint16>(in_second);
    time.Fraction = in_fraction;
    return time;
}

// Compares a converted date with the current one. A time carries no date of its own, so the
// expected value cannot be a constant and is computed when the check runs.
void ExpectToday(korva_int16 in_year, korva_uint16 in_month, korva_uint16 in_day)
{
    // The date is taken in local time, so the converters are held to the machine's time zone and
    // not to UTC.
    const std::time_t now = std::time(nullptr);
    std::tm local;
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 1 stand for February 2024.
    EXPECT_EQ(local.tm_year + 1900, in_year);
    EXPECT_EQ(local.tm_mon + 1, in_month);
    EXPECT_EQ(local.tm_mday, in_day);
}

class DatetimeCvtTest : public PlatformFixture
{
};
} // namespace

// Takes a leap day from SQL to SQL, then application dates through validation, and last the same
// leap day into a C structure.
TEST_F(DatetimeCvtTest, Dates)
{
    DateCvt<TDWTimestamp> converter;
    SqlDatetime<TDWDate> date(SQL_TYPE_DATE);
    date.Value().year = 2024;
    date.Value().month = 2;
    date.Value().day = 29;
    SqlDatetime<TDWTimestamp> target(SQL_TYPE_TIMESTAMP, 6);
    // A leftover fraction in the target shows that the conversion clears the time part and does
    // not just fill in the date.
    target.Value().Fraction = 77;
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(date.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(Stamp(2024, 2, 29, 0, 0, 0, 0), target.Value());
    // 16 bytes are six 16-bit fields, year to second, plus the 32-bit fraction.
    EXPECT_EQ(16u, target.Data().GetConvertedLength());

    struct Case
    {
        int year, month, day;
        int code;
    };
    // 2023 has no 29 February and 2024 has one. Year 0 is refused, and of the two early years
    // -4713 is still accepted while -4714 is not.
    const Case cases[] = {
        {2023, 2, 29, DFO}, {0, 1, 1, DFO}, {-4714, 1, 1, DFO}, {-4713, 1, 1, CLEAN}, {2024, 2, 29, CLEAN}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        AppValue source(SQL_C_TYPE_DATE, 2);
        DATE_STRUCT value = {static_cast<SQLSMALLINT>(c.year), static_cast<SQLUSMALLINT>(c.month),
                             static_cast<SQLUSMALLINT>(c.day)};
        // memcpy puts no alignment demand on the address inside the application buffer, which a
        // store through a DATE_STRUCT pointer would.
        std::memcpy(ValueAddress(source.Data()), &value, sizeof(value));
        SqlDatetime<TDWTimestamp> written(SQL_TYPE_TIMESTAMP, 6);
        // The marker must survive a refused date: validation has to come before the first write to
        // the target.
        written.Value() = Stamp(1999, 9, 9, 9, 9, 9, 9);
        ExpectResult(Result(converter.Convert(source.Data(), written.Data())), c.code);
        // An accepted date replaces the whole marker, time fields included; a refused one leaves
        // all of it in place.
        EXPECT_EQ((CLEAN == c.code) ? Stamp(c.year, c.month, c.day, 0, 0, 0, 0)
                                    : Stamp(1999, 9, 9, 9, 9, 9, 9),
                  written.Value());
    }

    DateCvt<tagTIMESTAMP_STRUCT> toStruct;
    AppValue app(SQL_C_TYPE_TIMESTAMP, 1);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(toStruct).Convert(date.Data(), app.Data())), CLEAN);
    EXPECT_EQ(16u, app.Data().GetConvertedLength());
    // The fields are little-endian 16-bit values: 0xE8 0x07 is 0x07E8, or 2024. The ten zero bytes
    // are hour, minute, second and the four bytes of the fraction.
    EXPECT_EQ(Bytes({0xE8, 0x07, 2, 0, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), app.Bytes(16));
}

// Follows times into times, timestamps and C structures. The fraction is cut to the target's
// precision, never rounded, and a cut that drops a nonzero digit gives FT.
TEST_F(DatetimeCvtTest, Times)
{
    struct Case
    {
        korva_uint32 fraction;
        korva_int16 precision;
        korva_uint32 kept;
        int code;
    };
    // At precision 3, 123456789 keeps 123000000 and loses 456789, hence FT. 500000000 at precision
    // 1 loses nothing and stays clean. A fraction of 5 sits in the ninth place, so precision 8
    // leaves 0 and still reports the loss.
    const Case cases[] = {{123456789, 3, 123000000, FT},
                          {123456789, 9, 123456789, CLEAN},
                          {500000000, 1, 500000000, CLEAN},
                          {123456789, 0, 0, FT},
                          {5, 8, 0, FT}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.fraction << " at precision " << c.precision);
        SqlDatetime<TDWTime> source(SQL_TYPE_TIME, 9);
        source.Value() = Time(10, 20, 30, c.fraction);
        TimeCvt<TDWTime> converter;
        SqlDatetime<TDWTime> target(SQL_TYPE_TIME, c.precision);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), c.code,
            2, (FT == c.code) ? 1 : 2);
        // The cut time is stored even when the result is FT; the code reports a loss, not a
        // refusal.
        EXPECT_EQ(Time(10, 20, 30, c.kept), target.Value());
        EXPECT_EQ(sizeof(TDWTime), target.Data().GetConvertedLength());
    }

    // Only an application descriptor carries a precision outside 0..9: it is clamped.
    for (const auto& p : {std::make_pair(korva_int16(12), 123456789u), std::make_pair(korva_int16(-3), 0u)})
    {
        SqlDatetime<TDWTime> source(SQL_TYPE_TIME, 9);
        source.Value() = Time(10, 20, 30, 123456789);
        TimeCvt<tagTIMESTAMP_STRUCT> converter;
        AppValue target(SQL_C_TYPE_TIMESTAMP, 1);
        // 12 acts like 9 and keeps the fraction 123456789, while -3 acts like 0 and leaves 0.
        target.Data().GetMetadata()->SetPrecision(p.first);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        TDWTimestamp written;
        // Reading the structure back as a TDWTimestamp relies on both having the same 16-byte
        // layout.
        std::memcpy(static_cast<void*>(&written), ValueAddress(target.Data()), 16);
        EXPECT_EQ(p.second, written.Fraction) << p.first;
    }

    // Times become timestamps of today's date, also when digits are lost.
    SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 9);
    time.Value() = Time(10, 20, 30, 123456789);
    TimeCvt<TDWTimestamp> toTimestamp;
    // With precision 3 the fraction 123456789 becomes 123000000, so the date is filled in on the
    // same path that reports the loss.
    SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 3);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(toTimestamp).Convert(time.Data(), stamp.Data())), FT,
                 2, 1);
    ExpectToday(stamp.Value().Year, stamp.Value().Month, stamp.Value().Day);
    EXPECT_EQ(123000000u, stamp.Value().Fraction);
    EXPECT_EQ(16u, stamp.Data().GetConvertedLength());

    // A fraction makes TIME_STRUCT lose it.
    TimeCvt<tagTIME_STRUCT> toStruct;
    AppValue app(SQL_C_TYPE_TIME, 1);
    // One nanosecond is the smallest loss there is, and it must still be reported, because
    // TIME_STRUCT has no place for a fraction.
    time.Value() = Time(10, 20, 30, 1);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(toStruct).Convert(time.Data(), app.Data())), FT, 2, 1);
    EXPECT_EQ(Bytes({10, 0, 20, 0, 30, 0}), app.Bytes(6));
    EXPECT_EQ(6u, app.Data().GetConvertedLength());

    TimeCvt<tagTIMESTAMP_STRUCT> toStampStruct;
    AppValue appStamp(SQL_C_TYPE_TIMESTAMP, 1);
    time.Value() = Time(1, 2, 3, 123456789);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(toStampStruct).Convert(time.Data(), appStamp.Data())),
                 FT, 2, 1);
    TDWTimestamp written;
    std::memcpy(static_cast<void*>(&written), ValueAddress(appStamp.Data()), 16);
    ExpectToday(written.Year, written.Month, written.Day);
    // No precision is set on this target, and its descriptor as made keeps six digits: 123456789
    // becomes 123456000.
    EXPECT_EQ(123456000u, written.Fraction);

    // Application times are validated.
    TimeCvt<TDWTime> fromStruct;
    // Each pair is hour, minute and second as little-endian 16-bit values with the expected code.
    // Hour 24 and minute 60 are refused, while second 61 is accepted, which leaves room for leap
    // seconds.
    for (const auto& t : {std::make_pair(Bytes({24, 0, 0, 0, 0, 0}), DFO),
                          std::make_pair(Bytes({23, 0, 59, 0, 61, 0}), CLEAN),
                          std::make_pair(Bytes({12, 0, 60, 0, 0, 0}), DFO)})
    {
        AppValue source(SQL_C_TYPE_TIME, 1);
        std::memcpy(ValueAddress(source.Data()), t.first.data(), 6);
        SqlDatetime<TDWTime> target(SQL_TYPE_TIME, 9);
        target.Value() = Time(1, 1, 1, 1);
        ExpectResult(Result(fromStruct.Convert(source.Data(), target.Data())), t.second);
    }
    AppValue source(SQL_C_TYPE_TIME, 1);
    std::memcpy(ValueAddress(source.Data()), Bytes({8, 0, 9, 0, 10, 0}).data(), 6);
    TimeCvt<TDWTimestamp> structToStamp;
    // The target is reused from the SQL conversion above and still holds 10:20:30.123, so the
    // checks on hour and fraction prove that old contents are replaced.
    ExpectResult(Result(structToStamp.Convert(source.Data(), stamp.Data())), CLEAN);
    ExpectToday(stamp.Value().Year, stamp.Value().Month, stamp.Value().Day);
    EXPECT_EQ(8, stamp.Value().Hour);
    EXPECT_EQ(0u, stamp.Value().Fraction);
}

// Sends SQL timestamps to each kind of target. Dropping a nonzero time or fraction gives FT, but
// dropping the date does not.
TEST_F(DatetimeCvtTest, TimestampsFromSqlValues)
{
    SqlDatetime<TDWTimestamp> source(SQL_TYPE_TIMESTAMP, 9);
    // Midnight plus one nanosecond: the fraction alone must be enough to count as a loss when the
    // time part is dropped.
    source.Value() = Stamp(2020, 5, 6, 0, 0, 0, 1);
    {
        TimestampCvt<TDWDate> converter;
        SqlDatetime<TDWDate> target(SQL_TYPE_DATE);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), FT, 2,
            1);
        EXPECT_EQ(2020, target.Value().year);
        EXPECT_EQ(6, target.Value().day);
        // With the fraction gone the time is exactly midnight, so the same conversion to a date
        // now loses nothing.
        source.Value().Fraction = 0;
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), CLEAN);
    }
    source.Value() = Stamp(2020, 5, 6, 7, 8, 9, 123456789);
    {
        TimestampCvt<tagTIMESTAMP_STRUCT> converter;
        AppValue target(SQL_C_TYPE_TIMESTAMP, 3);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     FT, 2, 1);
        TDWTimestamp written;
        std::memcpy(static_cast<void*>(&written), ValueAddress(target.Data()), 16);
        // The application target keeps six digits, so the last three, 789, are cut and the other
        // fields pass through unchanged.
        EXPECT_EQ(Stamp(2020, 5, 6, 7, 8, 9, 123456000), written);
    }
    {
        TimestampCvt<TDWTimestamp> converter;
        SqlDatetime<TDWTimestamp> target(SQL_TYPE_TIMESTAMP, 2);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), FT, 2,
            1);
        // Two digits remain of 123456789, giving 120000000.
        EXPECT_EQ(Stamp(2020, 5, 6, 7, 8, 9, 120000000), target.Value());
    }
    {
        TimestampCvt<TDWTime> converter;
        SqlDatetime<TDWTime> target(SQL_TYPE_TIME, 9);
        // The date 2020-05-06 is dropped without a report; with precision 9 the time arrives
        // whole, so the result is clean.
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(Time(7, 8, 9, 123456789), target.Value());
    }
    {
        TimestampCvt<tagTIME_STRUCT> converter;
        AppValue target(SQL_C_TYPE_TIME, 1);
        // Here the lost fraction causes the FT, not the lost date.
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     FT, 2, 1);
        EXPECT_EQ(Bytes({7, 0, 8, 0, 9, 0}), target.Bytes(6));
    }
    {
        TimestampCvt<tagDATE_STRUCT> converter;
        AppValue target(SQL_C_TYPE_DATE, 1);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     FT, 2, 1);
        // 0xE4 0x07 is 0x07E4, or 2020. The time 07:08:09 has no place in the structure, hence the
        // FT above.
        EXPECT_EQ(Bytes({0xE4, 0x07, 5, 0, 6, 0}), target.Bytes(6));
    }
}

// Sends each application timestamp to a timestamp, a time and a date. Unlike a SQL source, which
// is cut with FT, an application value with parts the target cannot hold is refused.
TEST_F(DatetimeCvtTest, ApplicationTimestampsAreValidated)
{
    struct Case
    {
        TDWTimestamp value;
        // Precision of the SQL timestamp and time targets; the date target has none.
        korva_int16 precision;
        int toTimestamp;
        int toTime;
        int toDate;
    };
    // One second past midnight is fine for a time but gives DFO for a date. Month 13 gives DFO for
    // a timestamp, yet IDV for a time or date. The fraction 123456000 fits precision 6 and is
    // refused at 3, and 123456789 is refused at 6 already. Exact midnight passes for all three
    // targets.
    const Case cases[] = {
        {Stamp(2020, 5, 6, 0, 0, 1, 0), 6, CLEAN, CLEAN, DFO},
        {Stamp(2020, 13, 1, 0, 0, 0, 0), 6, DFO, IDV, IDV},
        {Stamp(2020, 1, 1, 0, 0, 0, 123456789), 6, DFO, DFO, DFO},
        {Stamp(2020, 1, 1, 0, 0, 0, 123456000), 6, CLEAN, CLEAN, DFO},
        {Stamp(2020, 1, 1, 0, 0, 0, 123456000), 3, DFO, DFO, DFO},
        {Stamp(2020, 1, 1, 0, 0, 0, 0), 0, CLEAN, CLEAN, CLEAN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value.ToString(9) << " precision " << c.precision);
        AppValue source(SQL_C_TYPE_TIMESTAMP, 1);
        std::memcpy(ValueAddress(source.Data()), &c.value, 16);
        {
            TimestampCvt<TDWTimestamp> converter;
            SqlDatetime<TDWTimestamp> target(SQL_TYPE_TIMESTAMP, c.precision);
            ExpectResult(
                Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                c.toTimestamp);
        }
        {
            TimestampCvt<TDWTime> converter;
            SqlDatetime<TDWTime> target(SQL_TYPE_TIME, c.precision);
            // Marker for the check below: a refused value must leave the time target as it was.
            target.Value() = Time(1, 1, 1, 1);
            ExpectResult(
                Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                c.toTime);
            if (CLEAN != c.toTime)
            {
                EXPECT_EQ(Time(1, 1, 1, 1), target.Value()) << "nothing written";
            }
        }
        {
            TimestampCvt<TDWDate> converter;
            SqlDatetime<TDWDate> target(SQL_TYPE_DATE);
            ExpectResult(
                Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                c.toDate);
            // The length is expected in each row, refused ones included. 6 bytes are three 16-bit
            // fields.
            EXPECT_EQ(6u, target.Data().GetConvertedLength());
        }
    }
}

// An instance with a SQL type as target serves no C target, and one with a C structure serves no
// SQL target. The casts matter: they reach the overloads that exist because of the interfaces but
// must throw.
TEST_F(DatetimeCvtTest, DirectionsNotServedThrow)
{
    SqlDatetime<TDWDate> date(SQL_TYPE_DATE);
    SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 3);
    SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 3);
    // This one value stands on the application side of each call, even for converters to time or
    // date structures, as the calls are expected to throw and not to convert.
    AppValue app(SQL_C_TYPE_TIMESTAMP);
    // Each template reports one path for its instances, whatever the target type.
    const char* datePath = "TypedDataWrapper/Conversions/DateCvt";
    const char* timePath = "TypedDataWrapper/Conversions/TimeCvt";
    const char* stampPath = "TypedDataWrapper/Conversions/TimestampCvt";

    DateCvt<TDWTimestamp> d1;
    DateCvt<tagTIMESTAMP_STRUCT> d2;
    // A SQL target type leaves one direction unserved, SQL to application.
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(d1).Convert(date.Data(), app.Data()); }, datePath);
    // A C structure target leaves two directions unserved, from the application and from SQL into
    // a SQL target.
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(d2).Convert(app.Data(), stamp.Data()); }, datePath);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(d2).Convert(date.Data(), stamp.Data()); },
                    datePath);

    TimeCvt<TDWTime> t1;
    TimeCvt<TDWTimestamp> t2;
    TimeCvt<tagTIME_STRUCT> t3;
    TimeCvt<tagTIMESTAMP_STRUCT> t4;
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(t1).Convert(time.Data(), app.Data()); }, timePath);
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(t2).Convert(time.Data(), app.Data()); }, timePath);
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(t3).Convert(app.Data(), time.Data()); }, timePath);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(t3).Convert(time.Data(), time.Data()); },
                    timePath);
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(t4).Convert(app.Data(), stamp.Data()); }, timePath);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(t4).Convert(time.Data(), stamp.Data()); },
                    timePath);

    TimestampCvt<TDWTimestamp> s1;
    TimestampCvt<TDWTime> s2;
    TimestampCvt<TDWDate> s3;
    TimestampCvt<tagTIMESTAMP_STRUCT> s4;
    TimestampCvt<tagTIME_STRUCT> s5;
    TimestampCvt<tagDATE_STRUCT> s6;
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(s1).Convert(stamp.Data(), app.Data()); }, stampPath);
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(s2).Convert(stamp.Data(), app.Data()); }, stampPath);
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(s3).Convert(stamp.Data(), app.Data()); }, stampPath);
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(s4).Convert(app.Data(), stamp.Data()); }, stampPath);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(s4).Convert(stamp.Data(), stamp.Data()); },
                    stampPath);
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(s5).Convert(app.Data(), time.Data()); }, stampPath);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(s5).Convert(stamp.Data(), time.Data()); },
                    stampPath);
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(s6).Convert(app.Data(), date.Data()); }, stampPath);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(s6).Convert(stamp.Data(), date.Data()); },
                    stampPath);
}

// A null source makes the target null and counts as success, with no value converted.
TEST_F(DatetimeCvtTest, NullSources)
{
    SqlDatetime<TDWTimestamp> source(SQL_TYPE_TIMESTAMP, 3);
    source.Data().SetNull(true);
    SqlDatetime<TDWDate> target(SQL_TYPE_DATE);
    // An unlikely length as marker: the null path must not touch it, so it is still 99 afterwards.
    target.Data().SetConvertedLength(99);
    TimestampCvt<TDWDate> converter;
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(99u, target.Data().GetConvertedLength());
}
