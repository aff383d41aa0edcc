// Dates, times and timestamps as text: the forms at every fraction precision, the needed and
// minimum lengths with the cut in between, wide targets, and application values validated first.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/DateCvt.h"
#include "support/TypedDataWrapper/Conversions/TimeCvt.h"
#include "support/TypedDataWrapper/Conversions/TimestampCvt.h"

using namespace Korva::Support;

namespace
{
// Writes dates, times and timestamps as text through the char and wchar_t converters and compares
// bytes, result codes and lengths. FetchNarrow runs a SQL value into a buffer of a given room, and
// ExpectFetched checks what it collected. The converted length is that of the text without its
// terminator, while the data length includes it. A fraction may be cut to fit, but a buffer too
// small for the date or the seconds gives OOR and no text. Encoding settings are switched before
// the wide targets are made, because metadata copies them on creation.
class DatetimeTextCvtTest : public PlatformFixture
{
};

// What one fetch left behind, taken out of the target so that it outlives the buffer.
struct Fetched
{
    int code;
    // The text with its terminator, or empty if nothing was written.
    std::string bytes;
    korva_uint32 converted;
    korva_uint32 data;
};

// A SQL value fetched with in_converter into a narrow buffer of in_room bytes.
template <typename Converter, typename Source>
Fetched FetchNarrow(Converter& in_converter, Source& in_source, korva_uint32 in_room)
{
    // The value starts two bytes into the raw storage, which is why the guard checks below add 2.
    AppValue target(SQL_C_CHAR, 2);
    target.Data().GetMetadata()->SetBufferLength(in_room);
    Result result(static_cast<ISqlToCConverter&>(in_converter).Convert(in_source.Data(), target.Data()));
    Fetched fetched;
    // An empty result stands for success, so it is mapped to CLEAN and can be compared like any
    // other code.
    fetched.code = result ? static_cast<int>(result->GetConversionResult()) : CLEAN;
    fetched.converted = target.Data().GetConvertedLength();
    fetched.data = target.Data().GetDataLength();
    const std::string bytes = target.Bytes(in_room);
    // A guard byte still in first place means that nothing was written. Otherwise the text is kept
    // up to and including its first zero byte; without one, npos + 1 wraps to 0 and the string is
    // empty.
    fetched.bytes = (AppValue::GUARD == target.Raw()[2]) ? "" : bytes.substr(0, bytes.find('\0') + 1);
    // The first byte past the room must be unchanged, whatever the result was.
    EXPECT_EQ(AppValue::GUARD, target.Raw()[2 + in_room]);
    return fetched;
}

void ExpectFetched(const Fetched& in_fetched, int in_code, const std::string& in_text,
                   korva_uint32 in_converted, korva_uint32 in_data)
{
    EXPECT_EQ(in_code, in_fetched.code);
    // Callers pass the text without a terminator. An empty text means an untouched buffer, not a
    // lone terminator.
    EXPECT_EQ(in_text.empty() ? std::string() : in_text + '\0', in_fetched.bytes);
    EXPECT_EQ(in_converted, in_fetched.converted);
    EXPECT_EQ(in_data, in_fetched.data);
}

// The fraction counts nanoseconds, so 123000000 is written as .123.
TDWTime Time(int in_hour, int in_minute, int in_second, korva_uint32 in_fraction)
{
    TDWTime time;
    time.Hour = static_cast<korva_uint16>(in_hour);
    time.Minute = static_cast<korva_uint16>(in_minute);
    time.Second = static_cast<korva_uint16>(in_second);
    time.Fraction = in_fraction;
    return time;
}
} // namespace

// A date has no part that may be cut, so it is written whole or not at all.
TEST_F(DatetimeTextCvtTest, Dates)
{
    DateCvt<char*> converter;
    SqlDatetime<TDWDate> date(SQL_TYPE_DATE, 0);
    date.Value() = TDWDate(2021, 3, 4);
    ExpectFetched(FetchNarrow(converter, date, 11), CLEAN, "2021-03-04", 10, 11);
    // Ten characters fit but the terminator does not. The lengths still tell what is needed: 10,
    // and 11 with the terminator.
    ExpectFetched(FetchNarrow(converter, date, 10), OOR, "", 10, 11);
    date.Value() = TDWDate(5, 1, 1);
    // The year is padded to four places.
    ExpectFetched(FetchNarrow(converter, date, 20), CLEAN, "0005-01-01", 10, 11);
    date.Value() = TDWDate(-44, 3, 15);
    // The sign comes on top of the four places, so the text grows to 11 characters and needs 12
    // bytes.
    ExpectFetched(FetchNarrow(converter, date, 12), CLEAN, "-0044-03-15", 11, 12);
    ExpectFetched(FetchNarrow(converter, date, 11), OOR, "", 11, 12);

    // Four-byte code units: 44 bytes are needed.
    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF32_LE);
    DateCvt<wchar_t*> wide;
    date.Value() = TDWDate(2021, 3, 4);
    // Made after the encoding switch, as the metadata keeps the setting it finds at creation.
    AppValue target(SQL_C_WCHAR, 2);
    target.Data().GetMetadata()->SetBufferLength(44);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(wide).Convert(date.Data(), target.Data())), CLEAN);
    EXPECT_EQ(WideBytes(std::string("2021-03-04") + '\0', ENC_UTF32_LE), target.Bytes(44));
    // Ten characters of four bytes; the terminator's four are not counted.
    EXPECT_EQ(40u, target.Data().GetConvertedLength());
    // One byte short of the terminator's last unit, which is enough to refuse the date.
    target.Data().GetMetadata()->SetBufferLength(43);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(wide).Convert(date.Data(), target.Data())), OOR);

    // A year that does not fit its four places can only come from an unchecked SQL value.
    date.Value().year = 12345;
    // A room of 20 would hold the longer text, so the exception comes from the year and not from
    // the buffer.
    EXPECT_EQ("NumToStrConvFailed", ThrownKey([&] { FetchNarrow(converter, date, 20); }));
}

TEST_F(DatetimeTextCvtTest, TimesAtEveryPrecision)
{
    TimeCvt<char*> converter;
    // The fraction 123,456,789 written with p digits, for p = 0..9; digits left out are reported.
    for (korva_int16 p = 0; p <= 9; ++p)
    {
        SCOPED_TRACE(testing::Message() << "precision " << p);
        SqlDatetime<TDWTime> time(SQL_TYPE_TIME, p);
        time.Value() = Time(7, 8, 9, 123456789);
        // Precision 0 has no point.
        const std::string text =
            (0 == p) ? "07:08:09" : "07:08:09." + std::string("123456789").substr(0, static_cast<size_t>(p));
        const korva_uint32 length = static_cast<korva_uint32>(text.size());
        // The longest text needs 19 bytes, so a room of 40 leaves precision as the one cause of a
        // cut. The last digit, 9, is lost at each precision below 9.
        ExpectFetched(FetchNarrow(converter, time, 40), (p < 9) ? TRUNC : CLEAN, text, length, length + 1);
    }
    SqlDatetime<TDWTime> time(SQL_TYPE_TIME, 9);
    time.Value() = Time(7, 8, 9, 0);
    // A zero fraction is left out along with its point, even at precision 9.
    ExpectFetched(FetchNarrow(converter, time, 9), CLEAN, "07:08:09", 8, 9);
    ExpectFetched(FetchNarrow(converter, time, 8), OOR, "", 8, 9);

    SqlDatetime<TDWTime> p3(SQL_TYPE_TIME, 3);
    p3.Value() = Time(7, 8, 9, 123000000);
    ExpectFetched(FetchNarrow(converter, p3, 40), CLEAN, "07:08:09.123", 12, 13);
    SqlDatetime<TDWTime> p6(SQL_TYPE_TIME, 6);
    p6.Value() = Time(7, 8, 9, 123000000);
    // A nonzero fraction is written with as many digits as the precision, trailing zeros included.
    ExpectFetched(FetchNarrow(converter, p6, 40), CLEAN, "07:08:09.123000", 15, 16);
    SqlDatetime<TDWTime> p2(SQL_TYPE_TIME, 2);
    p2.Value() = Time(7, 8, 9, 123000000);
    ExpectFetched(FetchNarrow(converter, p2, 40), TRUNC, "07:08:09.12", 11, 12);

    // Between the minimum and the needed length the fraction is cut.
    p6.Value() = Time(7, 8, 9, 123456789);
    // The whole text has 15 characters. A room of 13 holds 12 and the terminator, so three digits
    // stay; the converted length still tells 15, the data length the 13 bytes written.
    ExpectFetched(FetchNarrow(converter, p6, 13), TRUNC, "07:08:09.123", 15, 13);
    // The point goes with the last digit: down to the seconds-only text, below it out of range.
    ExpectFetched(FetchNarrow(converter, p6, 10), TRUNC, "07:08:09", 15, 9);
    // The smallest room that works: eight characters and the terminator.
    ExpectFetched(FetchNarrow(converter, p6, 9), TRUNC, "07:08:09", 15, 9);
    // Nothing is written here, so the data length is that of the whole text, 16, and not of a cut
    // one.
    ExpectFetched(FetchNarrow(converter, p6, 8), OOR, "", 15, 16);
    // Digits cut that are all zeros go silently: the text written is the whole value, and its
    // length is told.
    p6.Value() = Time(7, 8, 9, 120000000);
    // The full form .120000 would need 16 bytes. Room for 12 drops four zeros, and the converted
    // length is 11 instead of 15.
    ExpectFetched(FetchNarrow(converter, p6, 12), CLEAN, "07:08:09.12", 11, 12);
    SqlDatetime<TDWTime> p0(SQL_TYPE_TIME, 0);
    // Five nanoseconds cannot show at precision 0, yet the loss is reported.
    p0.Value() = Time(7, 8, 9, 5);
    ExpectFetched(FetchNarrow(converter, p0, 40), TRUNC, "07:08:09", 8, 9);
}

TEST_F(DatetimeTextCvtTest, Timestamps)
{
    TimestampCvt<char*> converter;
    SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 9);
    stamp.Value() = TDWTimestamp(1999, 12, 31, 23, 59, 59, 0);
    ExpectFetched(FetchNarrow(converter, stamp, 40), CLEAN, "1999-12-31 23:59:59", 19, 20);
    SqlDatetime<TDWTimestamp> p1(SQL_TYPE_TIMESTAMP, 1);
    p1.Value() = TDWTimestamp(1999, 12, 31, 23, 59, 59, 500000000);
    ExpectFetched(FetchNarrow(converter, p1, 40), CLEAN, "1999-12-31 23:59:59.5", 21, 22);
    for (korva_int16 p = 0; p <= 9; ++p)
    {
        SCOPED_TRACE(testing::Message() << "precision " << p);
        SqlDatetime<TDWTimestamp> value(SQL_TYPE_TIMESTAMP, p);
        // A year before 1 adds a sign, and a 7 in the ninth place makes the digits before it
        // zeros. At precision 3 the text ends in .000 and still counts as cut.
        value.Value() = TDWTimestamp(-1, 2, 3, 4, 5, 6, 7);
        const std::string text =
            (0 == p) ? "-0001-02-03 04:05:06"
                     : "-0001-02-03 04:05:06." + std::string("000000007").substr(0, static_cast<size_t>(p));
        const korva_uint32 length = static_cast<korva_uint32>(text.size());
        ExpectFetched(FetchNarrow(converter, value, 40), (p < 9) ? TRUNC : CLEAN, text, length, length + 1);
    }

    // The application's timestamp is validated and written with its descriptor's precision.
    AppValue source(SQL_C_TYPE_TIMESTAMP, 1);
    TDWTimestamp value(2020, 1, 2, 3, 4, 5, 123456789);
    std::memcpy(ValueAddress(source.Data()), &value, 16);
    SqlText target(SQL_VARCHAR);
    // Digits lost from an application value give TRUNC_ERR, where a SQL source gives TRUNC; the
    // cut text is written all the same.
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 TRUNC_ERR);
    EXPECT_EQ(std::string("2020-01-02 03:04:05.123456") + '\0', target.Bytes());
    // 19 characters up to the seconds, the point and six digits.
    EXPECT_EQ(26u, target.Data().GetConvertedLength());
    value.Fraction = 123456000;
    std::memcpy(ValueAddress(source.Data()), &value, 16);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    // 30 February: each field is in range by itself, so the day must be checked against its month.
    value.Day = 30;
    value.Month = 2;
    std::memcpy(ValueAddress(source.Data()), &value, 16);
    // Replaces the text of the earlier conversions with a marker, to show that a refused timestamp
    // writes nothing.
    target.SetBytes("untouched");
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 DFO);
    EXPECT_EQ("untouched", target.Bytes());
}

TEST_F(DatetimeTextCvtTest, ApplicationTimesAndDates)
{
    TimeCvt<char*> time;
    AppValue source(SQL_C_TYPE_TIME, 1);
    std::memcpy(ValueAddress(source.Data()), Bytes({12, 0, 34, 0, 56, 0}).data(), 6);
    SqlText target(SQL_VARCHAR);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(time).Convert(source.Data(), target.Data())), CLEAN);
    EXPECT_EQ(std::string("12:34:56") + '\0', target.Bytes());
    EXPECT_EQ(8u, target.Data().GetConvertedLength());
    // Minute 60 is refused before any text is made.
    std::memcpy(ValueAddress(source.Data()), Bytes({12, 0, 60, 0, 0, 0}).data(), 6);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(time).Convert(source.Data(), target.Data())), DFO);

    DateCvt<wchar_t*> date;
    ScopedSetting<EncodingType> encoding(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_BE);
    SqlText wide(SQL_WVARCHAR);
    AppValue day(SQL_C_TYPE_DATE, 1);
    // 0xE4 0x07 is 2020, a leap year, so 29 February passes validation.
    std::memcpy(ValueAddress(day.Data()), Bytes({0xE4, 0x07, 2, 0, 29, 0}).data(), 6);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(date).Convert(day.Data(), wide.Data())), CLEAN);
    EXPECT_EQ(WideBytes(std::string("2020-02-29") + '\0', ENC_UTF16_BE), wide.Bytes());
    // Ten characters of two bytes, without the terminator.
    EXPECT_EQ(20u, wide.Data().GetConvertedLength());
}

TEST_F(DatetimeTextCvtTest, WideTimestampCut)
{
    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE);
    TimestampCvt<wchar_t*> converter;
    SqlDatetime<TDWTimestamp> stamp(SQL_TYPE_TIMESTAMP, 6);
    stamp.Value() = TDWTimestamp(2020, 1, 2, 3, 4, 5, 123456789);
    AppValue target(SQL_C_WCHAR, 2);
    // 50 bytes hold 25 two-byte units: 24 characters and the terminator. The whole text has 26
    // characters, so two of its six digits go.
    target.Data().GetMetadata()->SetBufferLength(50);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(stamp.Data(), target.Data())),
                 TRUNC);
    EXPECT_EQ(WideBytes(std::string("2020-01-02 03:04:05.1234") + '\0', ENC_UTF16_LE), target.Bytes(50));
    // The converted length describes the whole text, 26 times 2, while the data length below tells
    // the bytes written.
    EXPECT_EQ(52u, target.Data().GetConvertedLength());
    EXPECT_EQ(50u, target.Data().GetDataLength());
    EXPECT_EQ(AppValue::GUARD, target.Raw()[52]);

    // A SQL target grows to the whole text.
    ScopedSetting<EncodingType> database(korva_wstring::s_databaseWCharEncoding, ENC_UTF32_BE);
    SqlText sql(SQL_WVARCHAR);
    // Still TRUNC although the target has room: precision 6 drops the digits 789 of the value
    // itself.
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(stamp.Data(), sql.Data())),
                 TRUNC);
    EXPECT_EQ(WideBytes(std::string("2020-01-02 03:04:05.123456") + '\0', ENC_UTF32_BE), sql.Bytes());
    // 26 characters of four bytes.
    EXPECT_EQ(104u, sql.Data().GetConvertedLength());
}
