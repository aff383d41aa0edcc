// Text to dates, times and timestamps: plain and escaped forms, blanks, the rejections, the
// fraction rules at the target's precision, and the input flag that turns warnings into errors.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/CharToDateCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToTimeCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToTimestampCvt.h"

#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <ctime>

using namespace Korva::Support;

namespace
{
// Converts text to dates, times and timestamps and holds most texts against two expected codes,
// one for a cast and one for the same text sent by an application. Both runs the two directions on
// separate values and hands back only what the cast stored. The codes differ by rule: a lost part
// is FT in the cast and DFO when sent, while an empty text or a broken escape frame is OOR in the
// cast and ICV when sent. The tests then fetch into the C structures, and the last one reads wide
// text.
class CharToDatetimeCvtTest : public PlatformFixture
{
};

// The text cast (SQL to SQL) and sent by the application into a SQL value of type V.
template <typename Converter, typename V>
void Both(const std::string& in_text, korva_int16 in_sqlType, korva_int16 in_precision, int in_cast,
          int in_sent, V* out_cast = nullptr)
{
    SCOPED_TRACE("[" + in_text + "]");
    Converter converter;
    {
        SqlText source(SQL_VARCHAR);
        source.SetBytes(in_text);
        SqlDatetime<V> target(in_sqlType, in_precision);
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        // A truncating cast must also report 1 as its fraction argument; other codes leave it at
        // the neutral 2.
        ExpectResult(result, in_cast, 2, (FT == in_cast) ? 1 : 2);
        // The value is copied whatever the code was, so a caller can check what a truncating cast
        // kept.
        if (nullptr != out_cast)
        {
            *out_cast = target.Value();
        }
    }
    {
        AppValue source(SQL_C_CHAR, 1);
        source.SetText(in_text);
        SqlDatetime<V> target(in_sqlType, in_precision);
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, in_sent);
    }
}

void Today(korva_int16& out_year, korva_uint16& out_month, korva_uint16& out_day)
{
    const std::time_t now = std::time(nullptr);
    std::tm local;
    // The reentrant form fills the caller's own struct instead of a shared static one.
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so February 2020 arrives as 120 and 1.
    out_year = static_cast<korva_int16>(local.tm_year + 1900);
    out_month = static_cast<korva_uint16>(local.tm_mon + 1);
    out_day = static_cast<korva_uint16>(local.tm_mday);
}
} // namespace

TEST_F(CharToDatetimeCvtTest, Dates)
{
    typedef CharToDateCvt<char*> C;
    // Holds the result of the last cast that was given its address; cases without it are checked
    // by code alone.
    TDWDate date;
    Both<C, TDWDate>("2020-02-29", SQL_TYPE_DATE, 0, CLEAN, CLEAN, &date);
    EXPECT_EQ(TDWDate(2020, 2, 29), date);
    Both<C, TDWDate>("   2020-02-29  ", SQL_TYPE_DATE, 0, CLEAN, CLEAN, &date);
    EXPECT_EQ(TDWDate(2020, 2, 29), date);
    Both<C, TDWDate>("{d '2020-02-29'}", SQL_TYPE_DATE, 0, CLEAN, CLEAN, &date);
    EXPECT_EQ(TDWDate(2020, 2, 29), date);
    Both<C, TDWDate>("-0044-03-15", SQL_TYPE_DATE, 0, CLEAN, CLEAN, &date);
    EXPECT_EQ(-44, date.year);
    // The frame's letter must be lower case and its quotes single; otherwise the frame itself is
    // bad, which the cast reports as OOR.
    Both<C, TDWDate>("{D '2020-02-29'}", SQL_TYPE_DATE, 0, OOR, ICV);
    Both<C, TDWDate>("{d \"2020-02-29\"}", SQL_TYPE_DATE, 0, OOR, ICV);
    // Here the frame is sound but the day does not exist, so both directions report ICV.
    Both<C, TDWDate>("{d '2020-02-30'}", SQL_TYPE_DATE, 0, ICV, ICV);
    // A blank before the frame is refused for a date, though blanks around a plain date are
    // skipped.
    Both<C, TDWDate>(" {d '2020-02-29'}", SQL_TYPE_DATE, 0, ICV, ICV);
    // Dropping a time of midnight loses nothing and is clean; the noon below is a loss, yet the
    // date is still stored.
    Both<C, TDWDate>("2020-01-01 00:00:00", SQL_TYPE_DATE, 0, CLEAN, CLEAN);
    Both<C, TDWDate>("2020-01-01 12:00:00", SQL_TYPE_DATE, 0, FT, DFO, &date);
    EXPECT_EQ(TDWDate(2020, 1, 1), date);
    Both<C, TDWDate>("12:00:00", SQL_TYPE_DATE, 0, ICV, ICV);
    Both<C, TDWDate>("20-01-01", SQL_TYPE_DATE, 0, ICV, ICV);
    Both<C, TDWDate>("", SQL_TYPE_DATE, 0, OOR, ICV);
    Both<C, TDWDate>("    ", SQL_TYPE_DATE, 0, OOR, ICV);

    // Fetched into DATE_STRUCT.
    C converter;
    SqlText source(SQL_VARCHAR);
    source.SetBytes("1999-12-31");
    AppValue target(SQL_C_TYPE_DATE, 1);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    // Three 16-bit fields, low byte first: 1999 is 0x07CF, hence CF 07, then month 12 and day 31.
    EXPECT_EQ(Bytes({0xCF, 0x07, 12, 0, 31, 0}), target.Bytes(6));
    EXPECT_EQ(6u, target.Data().GetConvertedLength());
}

TEST_F(CharToDatetimeCvtTest, Times)
{
    typedef CharToTimeCvt<char*> C;
    TDWTime time;
    // Seconds run up to 61, which leaves room for leap seconds, while hour 24 is refused.
    Both<C, TDWTime>("23:59:61", SQL_TYPE_TIME, 0, CLEAN, CLEAN, &time);
    EXPECT_EQ(61, time.Second);
    Both<C, TDWTime>("24:00:00", SQL_TYPE_TIME, 0, ICV, ICV);
    Both<C, TDWTime>("2020-01-01", SQL_TYPE_TIME, 0, ICV, ICV);
    Both<C, TDWTime>("00:00:00", SQL_TYPE_TIME, 0, CLEAN, CLEAN);
    // The date part is dropped without a warning, unlike a time dropped from a date.
    Both<C, TDWTime>("2020-01-01 08:09:10", SQL_TYPE_TIME, 0, CLEAN, CLEAN, &time);
    EXPECT_EQ(8, time.Hour);
    // A blank before the frame is accepted for a time, in contrast to the date case.
    Both<C, TDWTime>(" {t '08:09:10'}", SQL_TYPE_TIME, 0, CLEAN, CLEAN, &time);
    EXPECT_EQ(10, time.Second);
    Both<C, TDWTime>("{t '08:09:10\"}", SQL_TYPE_TIME, 0, OOR, ICV);
    // Precision 3 keeps .123 and cuts 456; the fraction is stored in nanoseconds, so 123
    // milliseconds become 123000000.
    Both<C, TDWTime>("08:09:10.123456", SQL_TYPE_TIME, 3, FT, DFO, &time);
    EXPECT_EQ(123000000u, time.Fraction);
    // Digits past the precision count as lost even when they are zeros: ".500" at precision 1
    // warns, ".5" does not, and both mean 500000000.
    Both<C, TDWTime>("12:00:00.500", SQL_TYPE_TIME, 1, FT, DFO, &time);
    EXPECT_EQ(500000000u, time.Fraction);
    Both<C, TDWTime>("12:00:00.5", SQL_TYPE_TIME, 1, CLEAN, CLEAN, &time);
    Both<C, TDWTime>("", SQL_TYPE_TIME, 0, OOR, ICV);

    // TIME_STRUCT has no fraction: any written fraction digit is cut.
    C converter;
    for (const auto& c : {std::make_pair("08:09:10", CLEAN), std::make_pair("08:09:10.0", FT)})
    {
        SCOPED_TRACE(c.first);
        SqlText source(SQL_VARCHAR);
        source.SetBytes(c.first);
        AppValue target(SQL_C_TYPE_TIME, 1);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     c.second, 2, (FT == c.second) ? 1 : 2);
        // The bytes are the same for both texts; only the reported code tells that a fraction was
        // cut.
        EXPECT_EQ(Bytes({8, 0, 9, 0, 10, 0}), target.Bytes(6));
        EXPECT_EQ(6u, target.Data().GetConvertedLength());
    }
}

TEST_F(CharToDatetimeCvtTest, Timestamps)
{
    typedef CharToTimestampCvt<char*> C;
    TDWTimestamp stamp;
    Both<C, TDWTimestamp>("{ts '2020-01-02 03:04:05.6'}", SQL_TYPE_TIMESTAMP, 6, CLEAN, CLEAN, &stamp);
    EXPECT_EQ(TDWTimestamp(2020, 1, 2, 3, 4, 5, 600000000), stamp);
    Both<C, TDWTimestamp>("2020-01-02", SQL_TYPE_TIMESTAMP, 6, CLEAN, CLEAN, &stamp);
    EXPECT_EQ(TDWTimestamp(2020, 1, 2, 0, 0, 0, 0), stamp);
    // A text with only a time takes the current local date, so the expected value is worked out by
    // Today.
    Both<C, TDWTimestamp>("03:04:05", SQL_TYPE_TIMESTAMP, 6, CLEAN, CLEAN, &stamp);
    korva_int16 year;
    korva_uint16 month;
    korva_uint16 day;
    Today(year, month, day);
    EXPECT_EQ(TDWTimestamp(year, month, day, 3, 4, 5, 0), stamp);
    Both<C, TDWTimestamp>("2020-01-02T03:04:05", SQL_TYPE_TIMESTAMP, 6, ICV, ICV);
    // Ten fraction digits make the text invalid even at precision 9. Up to nine, surplus digits
    // are only cut, as in the next case.
    Both<C, TDWTimestamp>("2020-01-02 03:04:05.1234567891", SQL_TYPE_TIMESTAMP, 9, ICV, ICV);
    Both<C, TDWTimestamp>("2020-01-02 03:04:05.1234567", SQL_TYPE_TIMESTAMP, 6, FT, DFO, &stamp);
    EXPECT_EQ(123456000u, stamp.Fraction);
    // 25 characters: too short to be a frame, so parsed as it is.
    Both<C, TDWTimestamp>("{ts '2020-01-02 03:04:05'", SQL_TYPE_TIMESTAMP, 6, ICV, ICV);
    // At 27 characters the text is long enough to count as a frame, and its missing brace makes
    // the frame bad: OOR in the cast, where the shorter text gave ICV.
    Both<C, TDWTimestamp>("{ts '2020-01-02 03:04:05.1'", SQL_TYPE_TIMESTAMP, 6, OOR, ICV);
    Both<C, TDWTimestamp>("", SQL_TYPE_TIMESTAMP, 6, OOR, ICV);

    // TIMESTAMP_STRUCT takes the descriptor's precision, 6 by default.
    C converter;
    SqlText source(SQL_VARCHAR);
    source.SetBytes("2020-01-02 03:04:05.1234567");
    AppValue target(SQL_C_TYPE_TIMESTAMP, 1);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())), FT,
                 2, 1);
    TDWTimestamp written;
    // The 16 bytes are six 16-bit fields and a 32-bit fraction; copying them straight into
    // TDWTimestamp relies on it having the same layout.
    std::memcpy(static_cast<void*>(&written), ValueAddress(target.Data()), 16);
    EXPECT_EQ(TDWTimestamp(2020, 1, 2, 3, 4, 5, 123456000), written);
    EXPECT_EQ(16u, target.Data().GetConvertedLength());
}

TEST_F(CharToDatetimeCvtTest, WideText)
{
    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE);
    CharToTimestampCvt<wchar_t*> converter;
    AppValue source(SQL_C_WCHAR, 1);
    source.SetText(WideBytes("1999-12-31 23:59:59", ENC_UTF16_LE));
    SqlDatetime<TDWTimestamp> target(SQL_TYPE_TIMESTAMP, 0);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(TDWTimestamp(1999, 12, 31, 23, 59, 59, 0), target.Value());
    // The added bytes are U+0100. Its low byte is zero, so keeping only low bytes would turn the
    // character into a NUL after a valid date.
    source.SetText(WideBytes("1999-12-31", ENC_UTF16_LE) + Bytes({0x00, 0x01}));
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 ICV);

    CharToDateCvt<wchar_t*> date;
    ScopedSetting<EncodingType> database(korva_wstring::s_databaseWCharEncoding, ENC_UTF32_BE);
    SqlText text(SQL_WVARCHAR);
    // The escape frame is recognised in wide text as well, here with four bytes to a character.
    text.SetBytes(WideBytes("{d '2001-02-03'}", ENC_UTF32_BE));
    SqlDatetime<TDWDate> day(SQL_TYPE_DATE, 0);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(date).Convert(text.Data(), day.Data())), CLEAN);
    EXPECT_EQ(TDWDate(2001, 2, 3), day.Value());
}
