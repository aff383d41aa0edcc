// The interval converter classes as thin shells: each test checks that a class reads its source,
// takes the precisions from the right side, reports through the right policy and stores into its
// target; the arithmetic itself is covered by IntervalFieldAlgebraTest.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/ApproxNumToSingleFieldIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/CTSIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/CTSIntervalToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToSingleFieldIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STCIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STCIntervalToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STCNumToIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STSIntervalCvt.h"
#include "support/TypedDataWrapper/Conversions/STSIntervalToIntervalCvt.h"
#include "support/TypedDataWrapper/TDWDayHourInterval.h"
#include "support/TypedDataWrapper/TDWDaySecondInterval.h"
#include "support/TypedDataWrapper/TDWHourMinuteInterval.h"
#include "support/TypedDataWrapper/TDWSecondInterval.h"
#include "support/TypedDataWrapper/TDWSingleFieldInterval.h"
#include "support/TypedDataWrapper/TDWYearMonthInterval.h"

#include <cmath>
#include <limits>

using namespace Korva::Support;

namespace
{
inline constexpr int IFO = CONV_INTERVAL_FIELD_OVERFLOW;

// A SQL interval value of class V with its precisions, held inline.
template <typename V> class SqlInterval
{
public:
    // The defaults are two leading digits and six fraction digits. The fraction argument has no
    // effect for types without a seconds field, because the body checks the layout before it
    // stores it.
    SqlInterval(korva_int16 in_sqlType, korva_uint32 in_leading = 2, korva_int16 in_fraction = 6)
        : m_metadata(MakeSqlMetadata(in_sqlType)), m_data(m_metadata.Get())
    {
        m_metadata->SetLengthOrIntervalPrecision(in_leading);
        if (IntervalLayoutOf(m_metadata->GetTDWType()).HasSeconds())
        {
            m_metadata->SetPrecision(in_fraction);
        }
    }
    // The value's text at the value's own precisions.
    std::string Text()
    {
        // The layout follows from the SQL type in the metadata, so one Text() serves every
        // interval class. It reads the fields back from the buffer, and the tests then compare
        // sign, fields and fraction in one string.
        const IntervalLayout layout = IntervalLayoutOf(m_metadata->GetTDWType());
        // Types without seconds have no fraction, and the constructor stored none for them, so 0
        // is used and the metadata is not asked.
        const korva_int32 precision = layout.HasSeconds() ? m_metadata->GetPrecision() : 0;
        return IntervalFieldAlgebra::Format(
            IntervalFieldAlgebra::ReadValue(m_data.GetBuffer(), layout, precision), layout, 9, precision,
            false);
    }
    // Gives direct access to the stored object, which lets a test set fields one by one or replace
    // the whole value before a conversion.
    V& Value() { return *static_cast<V*>(m_data.GetBuffer()); }
    SqlData& Data() { return m_data; }

private:
    // Declared before m_data, whose constructor takes the pointer from it; the other order would
    // hand over a pointer from a member not yet built.
    AutoPtr<SqlTypeMetadata> m_metadata;
    SqlFixedLengthType<V> m_data;
};

// The application's SQL_INTERVAL_STRUCT in a guarded buffer.
class AppInterval : public AppValue
{
public:
    // The structure lies 3 bytes into the buffer. At such an offset it need not be aligned for its
    // type, which is why Get and Put copy it with memcpy and never use a pointer to the structure.
    explicit AppInterval(korva_int16 in_cType, korva_uint32 in_leading = 2, korva_int16 in_fraction = 6)
        : AppValue(in_cType, 3)
    {
        Data().GetMetadata()->SetLengthOrIntervalPrecision(in_leading);
        // Unlike in SqlInterval, the fraction precision is set for every type, with or without
        // seconds.
        Data().GetMetadata()->SetPrecision(in_fraction);
    }
    SQL_INTERVAL_STRUCT Get()
    {
        SQL_INTERVAL_STRUCT value;
        std::memcpy(&value, ValueAddress(Data()), sizeof(value));
        return value;
    }
    void Put(const SQL_INTERVAL_STRUCT& in_value)
    {
        std::memcpy(ValueAddress(Data()), &in_value, sizeof(in_value));
    }
    // A structure with the sign and the day-second fields.
    void PutDaySecond(SQLSMALLINT in_sign, SQLUINTEGER in_day, SQLUINTEGER in_hour, SQLUINTEGER in_minute,
                      SQLUINTEGER in_second, SQLUINTEGER in_fraction)
    {
        // Starting from zeros leaves no random bytes in the parts of the union that are not
        // assigned.
        SQL_INTERVAL_STRUCT value = {};
        value.interval_type = SQL_IS_MONTH; // never read
        value.interval_sign = in_sign;
        // The fraction is a count in units of the fraction precision, not a decimal text: 5 at
        // precision 6 means .000005, and 9 at precision 1 means .9.
        value.intval.day_second = {in_day, in_hour, in_minute, in_second, in_fraction};
        Put(value);
    }
    void PutYearMonth(SQLSMALLINT in_sign, SQLUINTEGER in_year, SQLUINTEGER in_month)
    {
        SQL_INTERVAL_STRUCT value = {};
        // The interval type stays 0 here and is a month type in PutDaySecond. Converters take the
        // kind of interval from their own class, so neither value may influence a result.
        value.interval_sign = in_sign;
        value.intval.year_month = {in_year, in_month};
        Put(value);
    }
};

class IntervalConverter : public ::testing::Test
{
protected:
    ScopedTestPlatform m_platform;
};
} // namespace

TEST_F(IntervalConverter, CharToIntervalIntoSqlValues)
{
    CharToIntervalCvt<char*, TDW_SQL_INTERVAL_DAY_TO_SECOND> narrow;
    // The same target serves several conversions in this test, and the checks after a refused text
    // rely on the value that the first one left in it.
    SqlInterval<TDWDaySecondInterval> target(SQL_INTERVAL_DAY_TO_SECOND, 2, 6);

    AppValue text(SQL_C_CHAR, 5);
    text.SetText("-1 02:03:04.5");
    ExpectResult(Result(narrow.Convert(text.Data(), target.Data())), CLEAN);
    // The text gave one fraction digit, and the value shows six because its precision is 6: .5 is
    // stored as 500000.
    EXPECT_EQ("-1 02:03:04.500000", target.Text());
    EXPECT_EQ(24u, target.Data().GetConvertedLength());
    EXPECT_FALSE(target.Data().IsNull());

    // Units the SQL value cannot hold are an error; the value is left as it was.
    SqlText sqlText(SQL_VARCHAR);
    sqlText.SetBytes("100 00:00:00");
    // In these checks the argument after the code tells the side of the overflow: 0 above the
    // range, 1 below it and 2 for neither. Here 100 days need three digits and the type allows
    // two.
    ExpectResult(Result(narrow.Convert(sqlText.Data(), target.Data())), IFO, 0);
    EXPECT_EQ("-1 02:03:04.500000", target.Text());

    // Wide SQL text in its type's encoding; wide application text in the driver manager's.
    CharToIntervalCvt<wchar_t*, TDW_SQL_INTERVAL_HOUR> wide;
    SqlInterval<TDWSingleFieldInterval> hours(SQL_INTERVAL_HOUR, 9);
    SqlText wideText(SQL_WVARCHAR);
    wideText.SetBytes(WideBytes("1 02", wideText.Metadata()->GetEncoding()));
    // The text is read as one day and two hours, and an HOUR target takes the total: 24 + 2 = 26.
    ExpectResult(Result(wide.Convert(wideText.Data(), hours.Data())), CLEAN);
    EXPECT_EQ("26", hours.Text());
    AppValue appWide(SQL_C_WCHAR);
    appWide.SetText(WideBytes("1:30", korva_wstring::s_driverManagerEncoding));
    // The 30 minutes have no place in a whole number of hours. A SQL target refuses them with an
    // overflow that has no side, whereas the application structure in the next test drops them and
    // reports FT.
    ExpectResult(Result(wide.Convert(appWide.Data(), hours.Data())), IFO, 2);
    // Two raw bytes follow the correctly encoded digit, so the text is no longer a valid interval
    // and the result is ICV, not an overflow.
    wideText.SetBytes(WideBytes("1", wideText.Metadata()->GetEncoding()) + std::string("\x11\xFF", 2));
    ExpectResult(Result(wide.Convert(wideText.Data(), hours.Data())), ICV);

    sqlText.Data().SetNull(true);
    ExpectResult(Result(narrow.Convert(sqlText.Data(), target.Data())), CLEAN);
    EXPECT_TRUE(target.Data().IsNull());

    AppInterval app(SQL_C_INTERVAL_DAY_TO_SECOND);
    // The converter was made for a SQL target type, so an application target must be rejected. The
    // lambda deletes the returned pointer, so nothing leaks if the call does return.
    ExpectNotServed([&] { delete narrow.Convert(sqlText.Data(), app.Data()); },
                    "TypedDataWrapper/Conversions/CharToIntervalCvt");
}

TEST_F(IntervalConverter, CharToIntervalIntoApplicationStructures)
{
    CharToIntervalCvt<char*, TDW_SQL_C_INTERVAL_HOUR> hour;
    AppInterval app(SQL_C_INTERVAL_HOUR);
    SqlText text(SQL_CHAR);
    text.SetBytes("-1:30");
    // The hour is kept and the 30 minutes are dropped with FT. The last argument tells the sign of
    // the value that was cut, 0 for a negative one as here and 1 for a positive one in the tests
    // below.
    ExpectResult(Result(hour.Convert(text.Data(), app.Data())), FT, 2, 0);
    const SQL_INTERVAL_STRUCT value = app.Get();
    EXPECT_EQ(SQL_IS_HOUR, value.interval_type);
    EXPECT_EQ(SQL_TRUE, value.interval_sign);
    EXPECT_EQ(1u, value.intval.day_second.hour);
    // Only the field that belongs to the type is written, so the day still shows the 0xAB fill. An
    // application reading other members of the union would find its own old bytes.
    EXPECT_EQ(0xABABABABu, value.intval.day_second.day);
    EXPECT_EQ(28u, app.Data().GetConvertedLength());

    // The application's own precisions apply.
    CharToIntervalCvt<wchar_t*, TDW_SQL_C_INTERVAL_SECOND> second;
    AppInterval seconds(SQL_C_INTERVAL_SECOND, 9, 3);
    SqlText wide(SQL_WCHAR);
    wide.SetBytes(WideBytes("5:30.25", wide.Metadata()->GetEncoding()));
    ExpectResult(Result(second.Convert(wide.Data(), seconds.Data())), CLEAN);
    // Five minutes count as seconds in a SECOND target: 5 * 60 + 30 = 330. With the structure's
    // precision of 3, the .25 becomes 250 thousandths.
    EXPECT_EQ(330u, seconds.Get().intval.day_second.second);
    EXPECT_EQ(250u, seconds.Get().intval.day_second.fraction);

    SqlInterval<TDWSingleFieldInterval> sqlTarget(SQL_INTERVAL_HOUR);
    AppValue appText(SQL_C_CHAR);
    // The mirror of the misuse in the previous test: a converter for an application type is given
    // a SQL target. It is tried with SQL text and with application text as the source.
    ExpectNotServed([&] { delete hour.Convert(text.Data(), sqlTarget.Data()); },
                    "TypedDataWrapper/Conversions/CharToIntervalCvt");
    ExpectNotServed([&] { delete hour.Convert(appText.Data(), sqlTarget.Data()); },
                    "TypedDataWrapper/Conversions/CharToIntervalCvt");
}

TEST_F(IntervalConverter, FloatingPointIntoSingleFieldIntervals)
{
    ApproxNumToSingleFieldIntervalCvt<double, TDW_SQL_INTERVAL_DAY> days;
    SqlInterval<TDWSingleFieldInterval> day(SQL_INTERVAL_DAY);
    SqlNumber<double> number(3.7, SQL_DOUBLE);
    // The value is cut toward zero and not rounded, so 3.7 gives 3 days together with a report
    // about the lost part.
    ExpectResult(Result(days.Convert(number.Data(), day.Data())), FT, 2, 1);
    EXPECT_EQ("3", day.Text());
    number.Set(-100.0);
    ExpectResult(Result(days.Convert(number.Data(), day.Data())), IFO, 1);
    // Infinity counts as too large and overflows on the upper side, while NaN below has no side at
    // all and gets a different code.
    number.Set(std::numeric_limits<double>::infinity());
    ExpectResult(Result(days.Convert(number.Data(), day.Data())), IFO, 0);
    // NaN has no interval value.
    number.Set(std::nan(""));
    ExpectResult(Result(days.Convert(number.Data(), day.Data())), OOR);

    ApproxNumToSingleFieldIntervalCvt<float, TDW_SQL_INTERVAL_SECOND> seconds;
    SqlInterval<TDWSecondInterval> second(SQL_INTERVAL_SECOND, 2, 6);
    AppValue app(SQL_C_FLOAT);
    app.Set<float>(-1.5f);
    ExpectResult(Result(seconds.Convert(app.Data(), second.Data())), CLEAN);
    EXPECT_EQ("-1.500000", second.Text());
    // 0.3 has no exact binary form, and as a float it is slightly more than 0.3. The tail must not
    // be reported as a lost fraction, so the result is clean and shows exactly 0.300000.
    app.Set<float>(0.3f);
    ExpectResult(Result(seconds.Convert(app.Data(), second.Data())), CLEAN);
    EXPECT_EQ("0.300000", second.Text());

    ApproxNumToSingleFieldIntervalCvt<double, TDW_SQL_INTERVAL_YEAR> years;
    SqlInterval<TDWSingleFieldInterval> year(SQL_INTERVAL_YEAR);
    // Negative zero must lose its sign, because the sign bit of the number alone would otherwise
    // give the text -0.
    number.Set(-0.0);
    ExpectResult(Result(years.Convert(number.Data(), year.Data())), CLEAN);
    EXPECT_EQ("0", year.Text());
}

TEST_F(IntervalConverter, NumbersIntoSingleFieldIntervals)
{
    NumToSingleFieldIntervalCvt<int, TDW_SQL_INTERVAL_DAY> fromInt;
    SqlInterval<TDWSingleFieldInterval> day(SQL_INTERVAL_DAY);
    // -99 is the lowest value that two leading digits can hold, and -100 below is the first one
    // past it. The sign takes no digit.
    SqlNumber<int> number(-99);
    ExpectResult(Result(fromInt.Convert(number.Data(), day.Data())), CLEAN);
    EXPECT_EQ("-99", day.Text());
    number.Set(-100);
    ExpectResult(Result(fromInt.Convert(number.Data(), day.Data())), IFO, 1);
    // The refused -100 left the earlier value in place.
    EXPECT_EQ("-99", day.Text());

    NumToSingleFieldIntervalCvt<long, TDW_SQL_INTERVAL_MINUTE> fromLong;
    SqlInterval<TDWSingleFieldInterval> minute(SQL_INTERVAL_MINUTE, 9);
    AppValue app(SQL_C_SLONG);
    // The magnitude of this number is 2147483648, which a signed 32-bit integer cannot hold, so
    // negating it in that type would fail. It has ten digits and must be reported as an overflow
    // on the negative side.
    app.Set<long>(std::numeric_limits<korva_int32>::min());
    ExpectResult(Result(fromLong.Convert(app.Data(), minute.Data())), IFO, 1);
    NumToSingleFieldIntervalCvt<unsigned char, TDW_SQL_INTERVAL_MINUTE> fromByte;
    AppValue byte(SQL_C_TINYINT);
    // The template argument decides how the byte is read: as unsigned char it is 255 minutes and
    // not -1.
    byte.Set<unsigned char>(0xFF);
    ExpectResult(Result(fromByte.Convert(byte.Data(), minute.Data())), CLEAN);
    EXPECT_EQ("255", minute.Text());

    // The application's SQL_NUMERIC_STRUCT with a negative scale multiplies.
    NumToSingleFieldIntervalCvt<SQL_NUMERIC_STRUCT, TDW_SQL_INTERVAL_HOUR> fromNumeric;
    SqlInterval<TDWSingleFieldInterval> hour(SQL_INTERVAL_HOUR, 3);
    AppValue numeric(SQL_C_NUMERIC);
    SQL_NUMERIC_STRUCT value = {};
    value.scale = static_cast<SQLSCHAR>(-2);
    // In this structure a sign of 0 means negative and 1 means positive. With the digits 5 and a
    // scale of -2 the value is -(5 * 100) = -500.
    value.sign = 0;
    value.val[0] = 5;
    std::memcpy(ValueAddress(numeric.Data()), &value, sizeof(value));
    ExpectResult(Result(fromNumeric.Convert(numeric.Data(), hour.Data())), CLEAN);
    EXPECT_EQ("-500", hour.Text());

    NumToSingleFieldIntervalCvt<TDWExactNumericType, TDW_SQL_INTERVAL_HOUR> fromExact;
    SqlExact exact(10, 1, "-12.5");
    ExpectResult(Result(fromExact.Convert(exact.Data(), hour.Data())), FT, 2, 0);
    EXPECT_EQ("-12", hour.Text());
    // The two zeros behind the point are no loss, so the result is clean, unlike -12.5 above. The
    // number 120 fills the three leading digits of the target.
    exact.Set("120.00");
    ExpectResult(Result(fromExact.Convert(exact.Data(), hour.Data())), CLEAN);
    exact.Set("10000000000");
    ExpectResult(Result(fromExact.Convert(exact.Data(), hour.Data())), IFO, 0);

    // TDWExactNumericType stands for a SQL source and SQL_NUMERIC_STRUCT for one of the
    // application. Each converter is given the other's source, and both must refuse.
    ExpectNotServed([&] { delete fromExact.Convert(numeric.Data(), hour.Data()); },
                    "TypedDataWrapper/Conversions/NumToSingleFieldIntervalCvt");
    ExpectNotServed([&] { delete fromNumeric.Convert(exact.Data(), hour.Data()); },
                    "TypedDataWrapper/Conversions/NumToSingleFieldIntervalCvt");
}

TEST_F(IntervalConverter, NumbersIntoSecondIntervals)
{
    NumToSecondIntervalCvt<TDWExactNumericType> fromExact;
    SqlInterval<TDWSecondInterval> second(SQL_INTERVAL_SECOND, 2, 6);
    SqlExact exact(10, 7, "12.3456789");
    ExpectResult(Result(fromExact.Convert(exact.Data(), second.Data())), FT, 2, 1);
    // The seventh decimal is cut off and not rounded: 12.3456789 becomes 12.345678, where rounding
    // would have given 12.345679.
    EXPECT_EQ("12.345678", second.Text());
    // Zeros beyond the precision lose nothing.
    exact.Set("12.3000000");
    ExpectResult(Result(fromExact.Convert(exact.Data(), second.Data())), CLEAN);
    EXPECT_EQ("12.300000", second.Text());

    NumToSecondIntervalCvt<long long> fromBigint;
    SqlNumber<long long> number(75, SQL_BIGINT);
    ExpectResult(Result(fromBigint.Convert(number.Data(), second.Data())), CLEAN);
    // Seconds in a single-field type do not carry into minutes, so 75 stays 75. Only the leading
    // precision limits it, here two digits.
    EXPECT_EQ("75.000000", second.Text());
    EXPECT_EQ(12u, second.Data().GetConvertedLength());

    // A misuse names this converter's own source.
    AppValue numeric(SQL_C_NUMERIC);
    ExpectNotServed([&] { delete fromExact.Convert(numeric.Data(), second.Data()); },
                    "TypedDataWrapper/Conversions/NumToSecondIntervalCvt");
}

TEST_F(IntervalConverter, NumbersIntoMultiFieldIntervalsAreRefused)
{
    NumToIntervalCvt converter;
    SqlNumber<int> number(1);
    SqlInterval<TDWDayHourInterval> sqlTarget(SQL_INTERVAL_DAY_TO_HOUR);
    AppInterval app(SQL_C_INTERVAL_DAY_TO_HOUR);
    AppValue appNumber(SQL_C_SLONG);
    // This converter has no template arguments and reads no value: a plain number does not say how
    // it would be split over several fields. The overflow therefore has no side, whatever the
    // source holds.
    ExpectResult(Result(converter.Convert(number.Data(), sqlTarget.Data())), IFO, 2);
    ExpectResult(Result(converter.Convert(appNumber.Data(), sqlTarget.Data())), IFO, 2);
    ExpectResult(Result(converter.Convert(number.Data(), app.Data())), IFO, 2);
    // The refusal leaves all 28 bytes of the structure as they were.
    EXPECT_EQ(std::string(28, static_cast<char>(AppValue::GUARD)), app.Bytes(28));
}

TEST_F(IntervalConverter, ApplicationStructuresIntoText)
{
    AppInterval dayHour(SQL_C_INTERVAL_DAY_TO_HOUR);
    dayHour.PutDaySecond(SQL_TRUE, 3, 4, 0, 0, 0);
    CTSIntervalDayHourCvt<char*> narrow;
    SqlText text(SQL_VARCHAR);
    // The text -3 04 has five characters, so a declared length of 4 refuses it. Text is not
    // shortened here, since a cut hour would read as another value.
    text.Metadata()->SetLengthOrIntervalPrecision(4);
    ExpectResult(Result(narrow.Convert(dayHour.Data(), text.Data())), CONV_STRING_RIGHT_TRUNCATION_ERROR);
    text.Metadata()->SetLengthOrIntervalPrecision(32);
    ExpectResult(Result(narrow.Convert(dayHour.Data(), text.Data())), CLEAN);
    // The size is passed to the string constructor so that the terminator is part of the
    // comparison: five characters plus one. The converted length below counts only the five.
    EXPECT_EQ(std::string("-3 04\0", 6), text.Bytes());
    EXPECT_EQ(5u, text.Data().GetConvertedLength());
    {
        // The setting is shared by all conversions, so it is changed only for this block. With it
        // the leading field is filled up to its precision, and 3 becomes 03 behind the sign.
        ScopedSetting<bool> pad(ConversionUtilities::s_padIntervalLeadingField, true);
        ExpectResult(Result(narrow.Convert(dayHour.Data(), text.Data())), CLEAN);
        EXPECT_EQ(std::string("-03 04\0", 7), text.Bytes());
    }
    // Fields beyond their range and leading fields beyond the application's precision.
    dayHour.PutDaySecond(0, 100, 24, 0, 0, 0);
    ExpectResult(Result(narrow.Convert(dayHour.Data(), text.Data())), IFO, 2, 2, "IntervalFieldOverflow");
    // The structure above broke two rules, with hour 24 and a day of three digits, and the field
    // range was reported. With the hour corrected to 23 the leading precision shows up, which
    // fixes the order of the two checks.
    dayHour.PutDaySecond(0, 100, 23, 0, 0, 0);
    ExpectResult(Result(narrow.Convert(dayHour.Data(), text.Data())), IFO, 2, 2, "InvalidLeadingPrecision");

    AppInterval yearMonth(SQL_C_INTERVAL_YEAR_TO_MONTH);
    yearMonth.PutYearMonth(0, 5, 3);
    CTSIntervalYearMonthCvt<wchar_t*> wide;
    SqlText wideText(SQL_WVARCHAR);
    wideText.Metadata()->SetLengthOrIntervalPrecision(32);
    ExpectResult(Result(wide.Convert(yearMonth.Data(), wideText.Data())), CLEAN);
    const EncodingType encoding = wideText.Metadata()->GetEncoding();
    EXPECT_EQ(WideBytes(std::string("5-03\0", 5), encoding), wideText.Bytes());

    AppInterval second(SQL_C_INTERVAL_SECOND);
    // 90 seconds are allowed because seconds are the leading field of this type and have no upper
    // limit of 59. The fraction 5 stands for five millionths.
    second.PutDaySecond(SQL_TRUE, 0, 0, 0, 90, 5);
    CTSIntervalSecondCvt<char*> seconds;
    ExpectResult(Result(seconds.Convert(second.Data(), text.Data())), CLEAN);
    EXPECT_EQ(std::string("-90.000005\0", 11), text.Bytes());
    // With no fraction digits left the nonzero fraction is dropped, and the text ends after the
    // whole seconds without a point.
    second.Data().GetMetadata()->SetPrecision(0);
    ExpectResult(Result(seconds.Convert(second.Data(), text.Data())), FT, 2, 0);
    EXPECT_EQ(std::string("-90\0", 4), text.Bytes());

    CTSIntervalSingleFieldCvt<TDW_SQL_C_INTERVAL_HOUR, char*> hours;
    // A leading precision of 0 leaves no digit for the field, so even a value of zero is refused.
    AppInterval hour(SQL_C_INTERVAL_HOUR, 0);
    hour.PutDaySecond(0, 0, 0, 0, 0, 0);
    ExpectResult(Result(hours.Convert(hour.Data(), text.Data())), IFO, 2, 2, "InvalidLeadingPrecision");
    // The precision is still the invalid 0, yet the conversion is clean: a null source is handled
    // before the precision is looked at.
    hour.Data().SetNull(true);
    ExpectResult(Result(hours.Convert(hour.Data(), text.Data())), CLEAN);
    EXPECT_TRUE(text.Data().IsNull());

    // The padding follows a leading precision beyond nine digits too: HOUR(12) 42.
    AppInterval wideHour(SQL_C_INTERVAL_HOUR, 12);
    wideHour.PutDaySecond(0, 0, 42, 0, 0, 0);
    {
        ScopedSetting<bool> pad(ConversionUtilities::s_padIntervalLeadingField, true);
        ExpectResult(Result(hours.Convert(wideHour.Data(), text.Data())), CLEAN);
        // The field is filled with ten zeros to the twelve digits of its precision; the thirteenth
        // character is the terminator.
        EXPECT_EQ(std::string("000000000042\0", 13), text.Bytes());
    }
}

TEST_F(IntervalConverter, ApplicationStructuresIntoNumbers)
{
    AppInterval day(SQL_C_INTERVAL_DAY);
    // 128 days with a negative sign give the lowest value of a signed byte. The range must be
    // tested with the sign applied, since +128 would not fit. The magnitude has three digits
    // although the leading precision is 2, so that precision does not limit a number target.
    day.PutDaySecond(SQL_TRUE, 128, 0, 0, 0, 0);
    CTSIntervalSingleFieldCvt<TDW_SQL_C_INTERVAL_DAY, char> toTiny;
    SqlNumber<char> tiny(0, SQL_TINYINT);
    ExpectResult(Result(toTiny.Convert(day.Data(), tiny.Data())), CLEAN);
    EXPECT_EQ(-128, tiny.Get());
    EXPECT_EQ(1u, tiny.Data().GetConvertedLength());
    day.PutDaySecond(SQL_TRUE, 129, 0, 0, 0, 0);
    ExpectResult(Result(toTiny.Convert(day.Data(), tiny.Data())), OOR, 1);
    // Larger than a signed 32-bit integer can hold, so the field has to be widened as an unsigned
    // value to arrive as 4000000000.
    day.PutDaySecond(0, 4000000000u, 0, 0, 0, 0);
    CTSIntervalSingleFieldCvt<TDW_SQL_C_INTERVAL_DAY, long long> toBig;
    SqlNumber<long long> big(0, SQL_BIGINT);
    ExpectResult(Result(toBig.Convert(day.Data(), big.Data())), CLEAN);
    EXPECT_EQ(4000000000LL, big.Get());
    // A negative zero has no unsigned form.
    day.PutDaySecond(SQL_TRUE, 0, 0, 0, 0, 0);
    // The sign alone decides here: the magnitude is 0, but the structure is marked negative, and
    // an unsigned target reports a value below its range.
    CTSIntervalSingleFieldCvt<TDW_SQL_C_INTERVAL_DAY, unsigned int> toUnsigned;
    SqlNumber<unsigned int> unsignedInt(7);
    ExpectResult(Result(toUnsigned.Convert(day.Data(), unsignedInt.Data())), OOR, 1);

    // Seconds: the integer keeps the whole seconds and reports the fraction; the exact decimal
    // keeps what its scale holds.
    AppInterval second(SQL_C_INTERVAL_SECOND, 2, 1);
    second.PutDaySecond(0, 0, 0, 0, 5, 9);
    CTSIntervalSecondCvt<int> toInt;
    SqlNumber<int> integer;
    ExpectResult(Result(toInt.Convert(second.Data(), integer.Data())), FT, 2, 1);
    EXPECT_EQ(5, integer.Get());
    CTSIntervalSecondCvt<TDWExactNumericType> toExact;
    SqlExact exact(10, 2);
    ExpectResult(Result(toExact.Convert(second.Data(), exact.Data())), CLEAN);
    EXPECT_EQ("5.90", exact.Text());
    second.Data().GetMetadata()->SetPrecision(6);
    // At precision 6 the structure means -1.123456. The target has two decimals, so 3456 is
    // dropped and reported, while 5.9 above gained a zero without loss.
    second.PutDaySecond(SQL_TRUE, 0, 0, 0, 1, 123456);
    ExpectResult(Result(toExact.Convert(second.Data(), exact.Data())), FT, 2, 0);
    EXPECT_EQ("-1.12", exact.Text());
    // Three digits with two behind the point leave one for the whole seconds, so 9.99 is the
    // largest value and 10 is out of range.
    SqlExact narrowExact(3, 2);
    second.PutDaySecond(0, 0, 0, 0, 10, 0);
    ExpectResult(Result(toExact.Convert(second.Data(), narrowExact.Data())), OOR, 0);

    // Multi-field structures have no number form, also when null.
    AppInterval dayHour(SQL_C_INTERVAL_DAY_TO_HOUR);
    // The source is null to show the order of the checks: the kind of conversion is refused first,
    // and the null flag does not turn it into a clean result.
    dayHour.Data().SetNull(true);
    CTSIntervalDayHourCvt<short> toShort;
    SqlNumber<short> small(0, SQL_SMALLINT);
    ExpectResult(Result(toShort.Convert(dayHour.Data(), small.Data())),
                 CONV_RESTRICTED_DATA_TYPE_ATTR_VIOLATION, 2, 2, "InvalidMultiFieldIntervalConversion");
    // The size of the target number is reported even though the conversion was refused.
    EXPECT_EQ(2u, small.Data().GetConvertedLength());
}

TEST_F(IntervalConverter, ApplicationStructuresIntoSqlIntervals)
{
    AppInterval dayHour(SQL_C_INTERVAL_DAY_TO_HOUR);
    SqlInterval<TDWDayHourInterval> dayHourValue(SQL_INTERVAL_DAY_TO_HOUR);
    CTSIntervalDayHourToIntervalCvt<TDW_SQL_INTERVAL_DAY_TO_HOUR> same;
    // An hour behind a day must lie between 0 and 23. The converter does not turn 1 day 30 hours
    // into 2 days 6 hours; it refuses the structure, even though source and target are of the same
    // kind.
    dayHour.PutDaySecond(0, 1, 30, 0, 0, 0);
    ExpectResult(Result(same.Convert(dayHour.Data(), dayHourValue.Data())), IFO, 2);

    AppInterval hour(SQL_C_INTERVAL_HOUR);
    // As the only field the hour may exceed 23, and it is then split: 25 hours are 1 day and 1
    // hour, with the sign kept for the whole value.
    hour.PutDaySecond(SQL_TRUE, 0, 25, 0, 0, 0);
    CTSIntervalHourToIntervalCvt<TDW_SQL_INTERVAL_DAY_TO_HOUR> hourToDayHour;
    ExpectResult(Result(hourToDayHour.Convert(hour.Data(), dayHourValue.Data())), CLEAN);
    EXPECT_EQ("-1 01", dayHourValue.Text());
    EXPECT_EQ(12u, dayHourValue.Data().GetConvertedLength());

    // The source's fraction precision is the application's, the target's the SQL type's.
    AppInterval second(SQL_C_INTERVAL_SECOND, 2, 6);
    second.PutDaySecond(0, 0, 0, 0, 5, 123456);
    CTSIntervalSecondToIntervalCvt<TDW_SQL_INTERVAL_SECOND> seconds;
    SqlInterval<TDWSecondInterval> secondValue(SQL_INTERVAL_SECOND, 2, 3);
    // Six digits shrink to three: 123456 becomes 123, and the loss is reported. Both precisions
    // are needed, since the count 123456 means nothing without its own.
    ExpectResult(Result(seconds.Convert(second.Data(), secondValue.Data())), FT, 2, 1);
    EXPECT_EQ("5.123", secondValue.Text());

    AppInterval day(SQL_C_INTERVAL_DAY);
    // 50000 * 86400 = 4320000000 seconds, which is ten digits where the target allows nine. It is
    // also more than 32 bits can hold, so the product has to be formed in a wider type.
    day.PutDaySecond(0, 50000, 0, 0, 0, 0);
    CTSIntervalDayToIntervalCvt<TDW_SQL_INTERVAL_SECOND> daysToSeconds;
    SqlInterval<TDWSecondInterval> wideSeconds(SQL_INTERVAL_SECOND, 9, 6);
    ExpectResult(Result(daysToSeconds.Convert(day.Data(), wideSeconds.Data())), IFO, 0);

    AppInterval month(SQL_C_INTERVAL_MONTH);
    // 14 months are split into 1 year and 2 months, and the text gives the month behind the year
    // two digits.
    month.PutYearMonth(0, 0, 14);
    CTSIntervalMonthToIntervalCvt<TDW_SQL_INTERVAL_YEAR_TO_MONTH> monthToYearMonth;
    SqlInterval<TDWYearMonthInterval> yearMonth(SQL_INTERVAL_YEAR_TO_MONTH);
    ExpectResult(Result(monthToYearMonth.Convert(month.Data(), yearMonth.Data())), CLEAN);
    EXPECT_EQ("1-02", yearMonth.Text());

    month.Data().SetNull(true);
    ExpectResult(Result(monthToYearMonth.Convert(month.Data(), yearMonth.Data())), CLEAN);
    EXPECT_TRUE(yearMonth.Data().IsNull());
}

TEST_F(IntervalConverter, SqlNumbersIntoApplicationStructures)
{
    STCNumToSingleFieldIntervalCvt<int, SQL_IS_DAY> fromInt;
    AppInterval day(SQL_C_INTERVAL_DAY);
    SqlNumber<int> number(42);
    ExpectResult(Result(fromInt.Convert(number.Data(), day.Data())), CLEAN);
    SQL_INTERVAL_STRUCT value = day.Get();
    EXPECT_EQ(SQL_IS_DAY, value.interval_type);
    EXPECT_EQ(SQL_FALSE, value.interval_sign);
    EXPECT_EQ(42u, value.intval.day_second.day);
    // As with text sources, only the day is written and the neighbouring hour keeps the fill
    // bytes.
    EXPECT_EQ(0xABABABABu, value.intval.day_second.hour);
    EXPECT_EQ(28u, day.Data().GetConvertedLength());
    number.Set(-100);
    ExpectResult(Result(fromInt.Convert(number.Data(), day.Data())), IFO, 1);

    STCApproxNumToSingleFieldIntervalCvt<double, SQL_IS_YEAR> fromDouble;
    AppInterval year(SQL_C_INTERVAL_YEAR);
    SqlNumber<double> real(99.9, SQL_DOUBLE);
    // The fraction of a year is dropped and not turned into months, because the structure's type
    // has no field for them: 99.9 gives 99.
    ExpectResult(Result(fromDouble.Convert(real.Data(), year.Data())), FT, 2, 1);
    EXPECT_EQ(99u, year.Get().intval.year_month.year);

    STCNumToSecondIntervalCvt<TDWExactNumericType> fromExact;
    AppInterval second(SQL_C_INTERVAL_SECOND, 2, 6);
    SqlExact exact(10, 7, "-12.3456789");
    ExpectResult(Result(fromExact.Convert(exact.Data(), second.Data())), FT, 2, 0);
    value = second.Get();
    EXPECT_EQ(SQL_IS_SECOND, value.interval_type);
    EXPECT_EQ(SQL_TRUE, value.interval_sign);
    EXPECT_EQ(12u, value.intval.day_second.second);
    // The last of the seven decimals is cut, so the count is 345678 and not 345679. The sign
    // stands apart in interval_sign, and both numbers are positive.
    EXPECT_EQ(345678u, value.intval.day_second.fraction);

    STCApproxNumToSingleFieldIntervalCvt<float, SQL_IS_SECOND> fromReal;
    SqlNumber<float> single(0.3f, SQL_REAL);
    ExpectResult(Result(fromReal.Convert(single.Data(), second.Data())), CLEAN);
    // The float is close to 0.3 but not equal to it, and the conversion must still give the clean
    // 300000 that a reader of the number expects.
    EXPECT_EQ(300000u, second.Get().intval.day_second.fraction);

    real.Data().SetNull(true);
    ExpectResult(Result(fromDouble.Convert(real.Data(), year.Data())), CLEAN);
    EXPECT_TRUE(year.Data().IsNull());
}

namespace
{
// A SQL interval value to read from.
template <typename V> class SqlIntervalSource : public SqlInterval<V>
{
public:
    using SqlInterval<V>::SqlInterval;
    // Writes the fields into the buffer without going through a constructor of V, so a test can
    // also store fields outside their range, such as an hour of 24.
    void Set(const IntervalParts& in_parts, IntervalLayout in_layout)
    {
        // The this-> is required: Data() belongs to a base class that depends on V, and the
        // compiler does not look there for a plain name.
        IntervalFieldAlgebra::WriteValue(in_parts, in_layout, this->Data().GetBuffer());
    }
};

// Fills the day-to-second fields alone; the year and month fields keep what IntervalParts gives
// them. The fraction is a count at the precision of the type it will be written to.
IntervalParts Parts(korva_uint64 in_day, korva_uint64 in_hour, korva_uint64 in_minute, korva_uint64 in_second,
                    korva_uint64 in_fraction, bool in_negative)
{
    IntervalParts parts;
    parts.m_fields[IU_DAY] = in_day;
    parts.m_fields[IU_HOUR] = in_hour;
    parts.m_fields[IU_MINUTE] = in_minute;
    parts.m_fields[IU_SECOND] = in_second;
    parts.m_fraction = in_fraction;
    parts.m_negative = in_negative;
    return parts;
}

const IntervalLayout DAY_TO_SECOND_LAYOUT = IntervalLayoutOf(TDW_SQL_INTERVAL_DAY_TO_SECOND);
} // namespace

// A short buffer takes the text cut inside the fraction only; any other cut writes nothing.
TEST_F(IntervalConverter, SqlIntervalsIntoApplicationText)
{
    SqlIntervalSource<TDWDaySecondInterval> source(SQL_INTERVAL_DAY_TO_SECOND, 2, 3);
    source.Set(Parts(3, 4, 5, 6, 5, false), DAY_TO_SECOND_LAYOUT);
    STCIntervalDaySecondCvt<char*> narrow;
    // The full text has 14 characters and needs 15 bytes. With 14 bytes one fraction digit goes.
    // With 12 the text would end in a bare point, so the point goes too, and the same ten
    // characters fit in 11. With 10 bytes a digit of the seconds would be lost, so the conversion
    // fails.
    const struct
    {
        korva_uint32 buffer;
        const char* text;
        int code;
    } cases[] = {{15, "3 04:05:06.005", CLEAN}, {14, "3 04:05:06.00", FT}, {12, "3 04:05:06", FT},
                 {11, "3 04:05:06", FT},        {10, nullptr, OOR},        {0, nullptr, OOR}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.buffer);
        AppValue target(SQL_C_CHAR);
        target.Data().GetMetadata()->SetBufferLength(c.buffer);
        // The value is positive, so a cut fraction is reported with 1. Clean and failed
        // conversions expect 2, meaning that no fraction was cut.
        ExpectResult(Result(narrow.Convert(source.Data(), target.Data())), c.code, 2, (FT == c.code) ? 1 : 2);
        // The length of the whole text is reported in all cases, also when it was cut or not
        // written, so the application can tell how much it missed.
        EXPECT_EQ(14u, target.Data().GetConvertedLength());
        if (nullptr != c.text)
        {
            EXPECT_EQ(std::string(c.text) + '\0', target.Bytes(std::strlen(c.text) + 1));
        }
        else
        {
            // One guard byte at the start is enough to show that not even an empty text was
            // written, and it also works for the buffer of size 0.
            EXPECT_EQ(static_cast<char>(AppValue::GUARD), target.Bytes(1)[0]);
        }
    }

    // Wide text follows the same rule in code units of the driver manager's encoding.
    const EncodingType encoding = korva_wstring::s_driverManagerEncoding;
    const korva_uint32 unit = static_cast<korva_uint32>(EncodingInfo::GetNumBytesInCodeUnit(encoding));
    STCIntervalDaySecondCvt<wchar_t*> wide;
    AppValue wideTarget(SQL_C_WCHAR);
    // The rule counts code units, not bytes: 12 units leave room for 11 characters, the last would
    // be the point, and so ten characters and the terminator are written.
    wideTarget.Data().GetMetadata()->SetBufferLength(12 * unit);
    ExpectResult(Result(wide.Convert(source.Data(), wideTarget.Data())), FT, 2, 1);
    EXPECT_EQ(WideBytes(std::string("3 04:05:06\0", 11), encoding), wideTarget.Bytes(11 * unit));
    wideTarget.Data().GetMetadata()->SetBufferLength(10 * unit);
    ExpectResult(Result(wide.Convert(source.Data(), wideTarget.Data())), OOR);

    SqlIntervalSource<TDWSingleFieldInterval> day(SQL_INTERVAL_DAY, 2);
    day.Value() = TDWSingleFieldInterval(5, true);
    STCIntervalSingleFieldCvt<char*> single;
    AppValue text(SQL_C_CHAR);
    // Declared in the test's own scope, so the padding stays on for both conversions that follow.
    ScopedSetting<bool> pad(ConversionUtilities::s_padIntervalLeadingField, true);
    ExpectResult(Result(single.Convert(day.Data(), text.Data())), CLEAN);
    EXPECT_EQ(std::string("-05\0", 4), text.Bytes(4));
    // With padding the text -05 needs 4 bytes. There is no fraction that could be cut, so one byte
    // less is an error and not a truncation.
    text.Data().GetMetadata()->SetBufferLength(3);
    ExpectResult(Result(single.Convert(day.Data(), text.Data())), OOR);
}

TEST_F(IntervalConverter, SqlIntervalsIntoApplicationNumbers)
{
    SqlIntervalSource<TDWSecondInterval> second(SQL_INTERVAL_SECOND, 2, 6);
    second.Set(Parts(0, 0, 0, 12, 500000, true), IntervalLayoutOf(TDW_SQL_INTERVAL_SECOND));
    STCIntervalSecondCvt<long> toLong;
    AppValue integer(SQL_C_SLONG);
    // The value is -12.5: the integer takes -12 and the lost half is reported as cut from a
    // negative value.
    ExpectResult(Result(toLong.Convert(second.Data(), integer.Data())), FT, 2, 0);
    EXPECT_EQ(-12, integer.Get<long>());
    EXPECT_EQ(4u, integer.Data().GetConvertedLength());

    STCIntervalSecondCvt<SQL_NUMERIC_STRUCT> toNumeric;
    AppValue numeric(SQL_C_NUMERIC);
    numeric.Data().GetMetadata()->SetPrecision(10);
    // The target's own precision and scale apply. With scale 0 the structure holds the digits 12,
    // and the half is reported as it was for the integer.
    numeric.Data().GetMetadata()->SetScale(0);
    ExpectResult(Result(toNumeric.Convert(second.Data(), numeric.Data())), FT, 2, 0);
    SQL_NUMERIC_STRUCT value;
    std::memcpy(&value, ValueAddress(numeric.Data()), sizeof(value));
    // Zero is the negative sign in this structure, the opposite of interval_sign, where SQL_TRUE
    // means negative.
    EXPECT_EQ(0, value.sign);
    EXPECT_EQ(12, value.val[0]);

    SqlIntervalSource<TDWDayHourInterval> dayHour(SQL_INTERVAL_DAY_TO_HOUR);
    dayHour.Data().SetNull(true);
    STCIntervalDayHourCvt<long> multi;
    ExpectResult(Result(multi.Convert(dayHour.Data(), integer.Data())),
                 CONV_RESTRICTED_DATA_TYPE_ATTR_VIOLATION);
    // The refusal of a multi-field source comes before the null check, so the target's null flag
    // is not set although the source is null.
    EXPECT_FALSE(integer.Data().IsNull());
}

TEST_F(IntervalConverter, SqlIntervalsIntoApplicationStructures)
{
    SqlIntervalSource<TDWDaySecondInterval> source(SQL_INTERVAL_DAY_TO_SECOND, 2, 6);
    source.Set(Parts(1, 2, 3, 0, 0, true), DAY_TO_SECOND_LAYOUT);
    STCIntervalDaySecondToIntervalCvt<TDW_SQL_C_INTERVAL_HOUR> toHour;
    AppInterval hour(SQL_C_INTERVAL_HOUR);
    // 1 day and 2 hours make 26 hours, and the 3 minutes are dropped with FT. An application
    // target accepts the loss of smaller units, while a SQL target would refuse it.
    ExpectResult(Result(toHour.Convert(source.Data(), hour.Data())), FT, 2, 0);
    SQL_INTERVAL_STRUCT value = hour.Get();
    EXPECT_EQ(SQL_IS_HOUR, value.interval_type);
    EXPECT_EQ(SQL_TRUE, value.interval_sign);
    EXPECT_EQ(26u, value.intval.day_second.hour);
    // The rest of the union is cleared.
    EXPECT_EQ(0u, value.intval.day_second.day);
    EXPECT_EQ(0u, value.intval.day_second.fraction);
    EXPECT_EQ(28u, hour.Data().GetConvertedLength());

    // Days are the leading field on both sides. 100 does not fit the application's two digits, and
    // a leading digit is never dropped, so this is an overflow and not a truncation.
    source.Set(Parts(100, 0, 0, 0, 0, false), DAY_TO_SECOND_LAYOUT);
    AppInterval day(SQL_C_INTERVAL_DAY);
    STCIntervalDaySecondToIntervalCvt<TDW_SQL_C_INTERVAL_DAY> toDay;
    ExpectResult(Result(toDay.Convert(source.Data(), day.Data())), IFO, 0);

    // The fraction goes from the SQL type's precision to the application's.
    SqlIntervalSource<TDWSecondInterval> second(SQL_INTERVAL_SECOND, 2, 6);
    second.Set(Parts(0, 0, 0, 5, 123456, false), IntervalLayoutOf(TDW_SQL_INTERVAL_SECOND));
    STCIntervalSecondToIntervalCvt<TDW_SQL_C_INTERVAL_SECOND> toSecond;
    AppInterval seconds(SQL_C_INTERVAL_SECOND, 2, 3);
    ExpectResult(Result(toSecond.Convert(second.Data(), seconds.Data())), FT, 2, 1);
    // The count is scaled from six digits to three, 123456 to 123; copying it unchanged would mean
    // a different fraction to the application.
    EXPECT_EQ(123u, seconds.Get().intval.day_second.fraction);

    SqlIntervalSource<TDWSingleFieldInterval> month(SQL_INTERVAL_MONTH, 2);
    month.Value() = TDWSingleFieldInterval(14, false);
    STCIntervalMonthToIntervalCvt<TDW_SQL_C_INTERVAL_YEAR_TO_MONTH> toYearMonth;
    AppInterval yearMonth(SQL_C_INTERVAL_YEAR_TO_MONTH);
    ExpectResult(Result(toYearMonth.Convert(month.Data(), yearMonth.Data())), CLEAN);
    // The 14 months are spread over both fields of the structure, 1 year and 2 months.
    EXPECT_EQ(1u, yearMonth.Get().intval.year_month.year);
    EXPECT_EQ(2u, yearMonth.Get().intval.year_month.month);
}

TEST_F(IntervalConverter, SqlIntervalsIntoSqlText)
{
    SqlIntervalSource<TDWDaySecondInterval> source(SQL_INTERVAL_DAY_TO_SECOND, 2, 3);
    source.Set(Parts(3, 4, 5, 6, 7, false), DAY_TO_SECOND_LAYOUT);
    STSIntervalDaySecondCvt<char*> narrow;
    SqlText text(SQL_VARCHAR);
    // The declared length counts characters without the terminator, so 14 is an exact fit for this
    // text, even though 15 bytes are stored.
    text.Metadata()->SetLengthOrIntervalPrecision(14);
    ExpectResult(Result(narrow.Convert(source.Data(), text.Data())), CLEAN);
    EXPECT_EQ(std::string("3 04:05:06.007\0", 15), text.Bytes());
    EXPECT_EQ(14u, text.Data().GetConvertedLength());
    // The declared length holds.
    text.Metadata()->SetLengthOrIntervalPrecision(13);
    ExpectResult(Result(narrow.Convert(source.Data(), text.Data())), CONV_STRING_RIGHT_TRUNCATION_ERROR);

    STSIntervalDaySecondCvt<wchar_t*> wide;
    SqlText wideText(SQL_WVARCHAR);
    wideText.Metadata()->SetLengthOrIntervalPrecision(20);
    ExpectResult(Result(wide.Convert(source.Data(), wideText.Data())), CLEAN);
    EXPECT_EQ(WideBytes(std::string("3 04:05:06.007\0", 15), wideText.Metadata()->GetEncoding()),
              wideText.Bytes());

    // Hour 24 is outside its field's range. Set() stores it without a check, so it is the
    // conversion that has to find it.
    source.Set(Parts(3, 24, 0, 0, 0, false), DAY_TO_SECOND_LAYOUT);
    ExpectResult(Result(narrow.Convert(source.Data(), wideText.Data())), IFO, 2, 2, "IntervalFieldOverflow");
    SqlIntervalSource<TDWSingleFieldInterval> day(SQL_INTERVAL_DAY, 2);
    // Overwrites the precision given to the constructor, so the stored value no longer has any
    // valid number of leading digits.
    day.Data().GetMetadata()->SetLengthOrIntervalPrecision(0);
    STSIntervalSingleFieldCvt<char*> single;
    ExpectResult(Result(single.Convert(day.Data(), text.Data())), IFO, 2, 2, "InvalidLeadingPrecision");
}

TEST_F(IntervalConverter, SqlIntervalsIntoSqlNumbers)
{
    SqlIntervalSource<TDWSingleFieldInterval> day(SQL_INTERVAL_DAY, 3);
    STSIntervalSingleFieldCvt<TDWExactNumericType> toExact;
    // The expected text is null for refused rows. Precision less scale gives the digits before the
    // point: 4 and 2 allow up to 99, so 123 is too large, while 2 and 2 allow none, so 1 is
    // refused and 0 becomes .00 without a leading digit.
    const struct
    {
        korva_uint32 value;
        bool negative;
        korva_int16 precision;
        korva_int16 scale;
        const char* expected;
        int code;
        int overflow;
    } exactCases[] = {
        {123, false, 4, 2, nullptr, OOR, 0},
        {42, false, 10, 2, "42.00", CLEAN, 2},
        {1, false, 2, 2, nullptr, OOR, 0},
        {0, false, 2, 2, ".00", CLEAN, 2},
        {7, true, 3, 0, "-7", CLEAN, 2},
        // A leading field beyond nine digits is a number like any other: the precision decides.
        {4000000000u, false, 12, 0, "4000000000", CLEAN, 2},
        {4000000000u, true, 12, 2, "-4000000000.00", CLEAN, 2},
        {4000000000u, false, 9, 0, nullptr, OOR, 0},
    };
    for (const auto& c : exactCases)
    {
        SCOPED_TRACE(c.value);
        day.Value() = TDWSingleFieldInterval();
        // The fields are assigned one by one after a reset, so no sign or value of the previous
        // row remains. 4000000000 fits the unsigned 32-bit field but not a signed one.
        day.Value().Value = c.value;
        day.Value().IsNegative = c.negative;
        SqlExact exact(c.precision, c.scale);
        ExpectResult(Result(toExact.Convert(day.Data(), exact.Data())), c.code, c.overflow);
        if (nullptr != c.expected)
        {
            EXPECT_EQ(c.expected, exact.Text());
        }
    }

    // The same pair as for application structures: -128 is the last value a signed byte takes and
    // -129 the first one refused, on the lower side.
    day.Value() = TDWSingleFieldInterval(128, true);
    STSIntervalSingleFieldCvt<char> toTiny;
    SqlNumber<char> tiny(0, SQL_TINYINT);
    ExpectResult(Result(toTiny.Convert(day.Data(), tiny.Data())), CLEAN);
    EXPECT_EQ(-128, tiny.Get());
    day.Value() = TDWSingleFieldInterval(129, true);
    ExpectResult(Result(toTiny.Convert(day.Data(), tiny.Data())), OOR, 1);
    day.Value() = TDWSingleFieldInterval(999, true);
    STSIntervalSingleFieldCvt<long long> toBig;
    SqlNumber<long long> big(0, SQL_BIGINT);
    ExpectResult(Result(toBig.Convert(day.Data(), big.Data())), CLEAN);
    EXPECT_EQ(-999, big.Get());
    day.Value() = TDWSingleFieldInterval();
    // The type is declared with three leading digits, but a number target is limited by its own
    // range alone, so this ten-digit value converts cleanly.
    day.Value().Value = 4000000000u;
    ExpectResult(Result(toBig.Convert(day.Data(), big.Data())), CLEAN);
    EXPECT_EQ(4000000000LL, big.Get());

    SqlIntervalSource<TDWSecondInterval> second(SQL_INTERVAL_SECOND, 2, 6);
    second.Set(Parts(0, 0, 0, 12, 500000, false), IntervalLayoutOf(TDW_SQL_INTERVAL_SECOND));
    STSIntervalSecondCvt<int> toInt;
    SqlNumber<int> integer;
    ExpectResult(Result(toInt.Convert(second.Data(), integer.Data())), FT, 2, 1);
    // The integer gets the whole seconds and the half is reported, while the exact number below
    // has three decimals and takes all of it as 12.500.
    EXPECT_EQ(12, integer.Get());
    STSIntervalSecondCvt<TDWExactNumericType> secondToExact;
    SqlExact exact(10, 3);
    ExpectResult(Result(secondToExact.Convert(second.Data(), exact.Data())), CLEAN);
    EXPECT_EQ("12.500", exact.Text());

    SqlIntervalSource<TDWYearMonthInterval> yearMonth(SQL_INTERVAL_YEAR_TO_MONTH);
    // Here the source is not null, and the refusal is the same as for the null ones: a year and a
    // month do not become a single number.
    STSIntervalYearMonthCvt<int> multi;
    ExpectResult(Result(multi.Convert(yearMonth.Data(), integer.Data())),
                 CONV_RESTRICTED_DATA_TYPE_ATTR_VIOLATION);
}

TEST_F(IntervalConverter, SqlIntervalsIntoSqlIntervals)
{
    SqlIntervalSource<TDWDayHourInterval> dayHour(SQL_INTERVAL_DAY_TO_HOUR);
    dayHour.Value() = TDWDayHourInterval(1, 5, false);
    STSIntervalDayHourToIntervalCvt<TDW_SQL_INTERVAL_DAY> toDay;
    SqlInterval<TDWSingleFieldInterval> day(SQL_INTERVAL_DAY);
    // The 5 hours would be lost in a DAY target. Between SQL values that is an overflow without a
    // side, not a truncation.
    ExpectResult(Result(toDay.Convert(dayHour.Data(), day.Data())), IFO, 2);
    STSIntervalDayHourToIntervalCvt<TDW_SQL_INTERVAL_HOUR> toHour;
    SqlInterval<TDWSingleFieldInterval> hour(SQL_INTERVAL_HOUR, 3);
    // The other direction loses nothing: 1 * 24 + 5 = 29 hours.
    ExpectResult(Result(toHour.Convert(dayHour.Data(), hour.Data())), CLEAN);
    EXPECT_EQ("29", hour.Text());

    // Into its own type: fitted to the target's precisions.
    SqlIntervalSource<TDWSecondInterval> second(SQL_INTERVAL_SECOND, 2, 6);
    second.Set(Parts(0, 0, 0, 5, 123456, true), IntervalLayoutOf(TDW_SQL_INTERVAL_SECOND));
    STSIntervalSecondToIntervalCvt<TDW_SQL_INTERVAL_SECOND> toSecond;
    SqlInterval<TDWSecondInterval> narrower(SQL_INTERVAL_SECOND, 2, 3);
    ExpectResult(Result(toSecond.Convert(second.Data(), narrower.Data())), FT, 2, 0);
    // The fraction is cut toward zero, so the negative value becomes -5.123. A lost fraction is
    // only reported, in contrast to lost fields.
    EXPECT_EQ("-5.123", narrower.Text());
    SqlIntervalSource<TDWSingleFieldInterval> days(SQL_INTERVAL_DAY, 3);
    days.Value() = TDWSingleFieldInterval(100, false);
    STSIntervalDayToIntervalCvt<TDW_SQL_INTERVAL_DAY> toNarrowDay;
    // The type is the same on both sides, yet the value is not simply copied: 100 fits three
    // leading digits in the source but not the two of the target.
    ExpectResult(Result(toNarrowDay.Convert(days.Data(), day.Data())), IFO, 0);

    SqlIntervalSource<TDWYearMonthInterval> yearMonth(SQL_INTERVAL_YEAR_TO_MONTH);
    yearMonth.Value() = TDWYearMonthInterval(5, 3, false);
    STSIntervalYearMonthToIntervalCvt<TDW_SQL_INTERVAL_YEAR> toYear;
    SqlInterval<TDWSingleFieldInterval> year(SQL_INTERVAL_YEAR);
    // Refused because of the 3 months that a YEAR target cannot hold; 5 years exactly would have
    // no such remainder.
    ExpectResult(Result(toYear.Convert(yearMonth.Data(), year.Data())), IFO, 2);
    STSIntervalYearMonthToIntervalCvt<TDW_SQL_INTERVAL_MONTH> toMonth;
    SqlInterval<TDWSingleFieldInterval> month(SQL_INTERVAL_MONTH);
    ExpectResult(Result(toMonth.Convert(yearMonth.Data(), month.Data())), CLEAN);
    // 5 * 12 + 3 = 63 months, which still fits the default of two leading digits.
    EXPECT_EQ("63", month.Text());
}

// A null source sets the target's null flag and leaves its converted length as it was: interval
// into interval (SQL and application), an application structure into a number, an interval into a
// SQL number.
TEST_F(IntervalConverter, NullSourcesLeaveTheConvertedLength)
{
    // Differs from the lengths these targets report after a real conversion, such as 28 for the
    // structure and 1 for the tiny number, so an unwanted write would show.
    const korva_uint32 before = 77;

    SqlIntervalSource<TDWYearMonthInterval> yearMonth(SQL_INTERVAL_YEAR_TO_MONTH);
    yearMonth.Data().SetNull(true);
    STSIntervalYearMonthToIntervalCvt<TDW_SQL_INTERVAL_MONTH> toMonth;
    SqlInterval<TDWSingleFieldInterval> month(SQL_INTERVAL_MONTH);
    month.Data().SetConvertedLength(before);
    // The result is clean and the flag is set, but the length still belongs to whatever came
    // before. A caller has to look at the null flag first and must not use the length of a null
    // value.
    ExpectResult(Result(toMonth.Convert(yearMonth.Data(), month.Data())), CLEAN);
    EXPECT_TRUE(month.Data().IsNull());
    EXPECT_EQ(before, month.Data().GetConvertedLength());

    SqlIntervalSource<TDWDaySecondInterval> daySecond(SQL_INTERVAL_DAY_TO_SECOND, 2, 6);
    daySecond.Data().SetNull(true);
    STCIntervalDaySecondToIntervalCvt<TDW_SQL_C_INTERVAL_HOUR> toHour;
    AppInterval hour(SQL_C_INTERVAL_HOUR);
    hour.Data().SetConvertedLength(before);
    // The structure's usual length of 28 must not appear here, since a null source ends the
    // conversion before anything is stored.
    ExpectResult(Result(toHour.Convert(daySecond.Data(), hour.Data())), CLEAN);
    EXPECT_TRUE(hour.Data().IsNull());
    EXPECT_EQ(before, hour.Data().GetConvertedLength());

    AppInterval day(SQL_C_INTERVAL_DAY);
    day.Data().SetNull(true);
    CTSIntervalSingleFieldCvt<TDW_SQL_C_INTERVAL_DAY, char> toTiny;
    SqlNumber<char> tiny(0, SQL_TINYINT);
    tiny.Data().SetConvertedLength(before);
    // For a null single-field source the length of 1 is not written. The refused multi-field
    // source further up did report the size of its target number.
    ExpectResult(Result(toTiny.Convert(day.Data(), tiny.Data())), CLEAN);
    EXPECT_TRUE(tiny.Data().IsNull());
    EXPECT_EQ(before, tiny.Data().GetConvertedLength());

    SqlIntervalSource<TDWSingleFieldInterval> days(SQL_INTERVAL_DAY, 3);
    days.Data().SetNull(true);
    STSIntervalSingleFieldCvt<TDWExactNumericType> toExact;
    SqlExact exact(10, 2);
    exact.Data().SetConvertedLength(before);
    ExpectResult(Result(toExact.Convert(days.Data(), exact.Data())), CLEAN);
    EXPECT_TRUE(exact.Data().IsNull());
    EXPECT_EQ(before, exact.Data().GetConvertedLength());
}
