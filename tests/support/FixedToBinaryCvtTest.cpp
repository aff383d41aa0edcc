// Binary forms of fixed-size values: the image of every value type written into an application
// SQL_C_BINARY buffer and a SQL binary value (padding zeroed, TIME packed to 10 bytes), read back
// from an application buffer, the room and length rules, and images that hold no valid value.
#include "ConverterTestText.h"
#include "ConverterTestValues.h"

#include "support/TypedDataWrapper/CBinToFixedLenCvt.h"
#include "support/TypedDataWrapper/FixedToBinaryCvt.h"

using namespace Korva::Support;

namespace
{
// A SQL value of value type T held inline; its bytes start as 0xEE so that padding shows.
template <typename T> class SqlValue
{
public:
    // The metadata object has to exist before the data object, which is constructed from it.
    explicit SqlValue(korva_int16 in_sqlType, bool in_unsigned = false)
        : m_metadata(MakeSqlMetadata(in_sqlType, in_unsigned)), m_data(m_metadata.Get())
    {
        std::memset(m_data.GetBuffer(), 0xEE, sizeof(T));
    }
    T& Value() { return *static_cast<T*>(m_data.GetBuffer()); }
    // Returns the raw memory, padding included, so two images match only if no byte of the value
    // was touched.
    std::string Image() { return std::string(static_cast<char*>(m_data.GetBuffer()), sizeof(T)); }
    SqlData& Data() { return m_data; }

private:
    // Must stay declared before m_data: members are initialised in declaration order and destroyed
    // in reverse, and m_data is built from this pointer.
    AutoPtr<SqlTypeMetadata> m_metadata;
    SqlFixedLengthType<T> m_data;
};

// in_value (of SQL type in_sqlType) has the binary form in_form: written both ways, read back, and
// refused at every other input length.
template <typename T>
void CheckForm(korva_int16 in_sqlType, bool in_unsigned, const T& in_value, const std::string& in_form)
{
    // The length of the binary form, which is not taken from sizeof(T) because the form may be
    // packed, as the 10-byte TIME shows.
    const korva_uint32 n = static_cast<korva_uint32>(in_form.size());
    SqlValue<T> source(in_sqlType, in_unsigned);
    source.Value() = in_value;
    FixedToBinaryCvt<T> writer;
    {
        // The value starts 3 bytes into the buffer, so the writer has to cope with an unaligned
        // address.
        AppValue target(SQL_C_BINARY, 3);
        // Exactly enough room: n bytes must be accepted, and the byte after them must keep its
        // 0xAB filler.
        target.Data().GetMetadata()->SetBufferLength(n);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(writer).Convert(source.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(in_form, target.Bytes(n));
        EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[3 + n]));
        EXPECT_EQ(n, target.Data().GetDataLength());
        EXPECT_EQ(n, target.Data().GetConvertedLength());
    }
    {
        AppValue target(SQL_C_BINARY);
        // One byte too few. Nothing is written, not even a part, and the data length keeps its
        // marker 99, while the converted length still tells the caller how much room is needed.
        target.Data().GetMetadata()->SetBufferLength(n - 1);
        target.Data().SetDataLength(99);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(writer).Convert(source.Data(), target.Data())), 5);
        EXPECT_EQ(std::string(n, '\xAB'), target.Bytes(n));
        EXPECT_EQ(99u, target.Data().GetDataLength());
        EXPECT_EQ(n, target.Data().GetConvertedLength());
    }
    {
        SqlText target(SQL_VARBINARY);
        // The longer old content would show through if the writer did not also set the new length.
        target.SetBytes("a much longer value than any binary form of a fixed-size value");
        // The writer serves two interfaces that each have a Convert; the cast picks the one meant.
        ExpectResult(Result(static_cast<ISqlToSqlConverter&>(writer).Convert(source.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(in_form, target.Bytes());
        EXPECT_EQ(n, target.Data().GetConvertedLength());
    }
    CBinToFixedLenCvt<T> reader;
    {
        AppValue input(SQL_C_BINARY, 1);
        input.SetText(in_form);
        SqlValue<T> back(in_sqlType, in_unsigned);
        // Set to null first, to show that a successful read clears the flag.
        back.Data().SetNull(true);
        ExpectResult(Result(reader.Convert(input.Data(), back.Data())), CLEAN);
        EXPECT_FALSE(back.Data().IsNull());
        // Reading reports the size of the value type, not the length n of the input.
        EXPECT_EQ(sizeof(T), back.Data().GetConvertedLength());
        // 64 bytes hold the longest form used here, the exact decimal with 6 + 16 * 2 = 38 bytes.
        unsigned char again[64];
        FixedBinaryForm<T>::Write(back.Value(), again);
        // The forms are compared and not the structures, because padding in the value read back
        // need not match the original.
        EXPECT_EQ(in_form, std::string(reinterpret_cast<char*>(again), n));
    }
    // The length must match exactly when reading: a shorter and a longer input are both refused.
    // The added "x" makes sure that n + 1 bytes really exist.
    for (korva_uint32 length : {n - 1, n + 1})
    {
        AppValue input(SQL_C_BINARY);
        input.SetText(in_form + "x");
        input.Data().SetDataLength(length);
        SqlValue<T> back(in_sqlType, in_unsigned);
        // Taken before the call, since the buffer holds 0xEE filler and not a value that could be
        // compared by its fields.
        const std::string before = back.Image();
        ExpectResult(Result(reader.Convert(input.Data(), back.Data())), 5);
        EXPECT_EQ(before, back.Image());
    }
}

// in_form is no valid value of the type: "InvalidCharValForCast", the SQL value untouched.
template <typename T>
void CheckRefused(korva_int16 in_sqlType, const std::string& in_form, bool in_unsigned = false)
{
    // Names the SQL type in a failure message, as many rows share this helper.
    SCOPED_TRACE(in_sqlType);
    CBinToFixedLenCvt<T> reader;
    AppValue input(SQL_C_BINARY);
    input.SetText(in_form);
    SqlValue<T> target(in_sqlType, in_unsigned);
    const std::string before = target.Image();
    ExpectResult(Result(reader.Convert(input.Data(), target.Data())), 11, 2, 2, "InvalidCharValForCast");
    EXPECT_EQ(before, target.Image());
    // Even a refused value reports the size of the type as its converted length.
    EXPECT_EQ(sizeof(T), target.Data().GetConvertedLength());
}

std::string Le16(unsigned int v)
{
    // Low byte first, whatever the byte order of the machine: 0x1234 becomes 34 12.
    return Bytes({int(v & 0xFF), int((v >> 8) & 0xFF)});
}
std::string Le32(unsigned int v)
{
    // Low half first, so 0x01020304 becomes 04 03 02 01.
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

// The image of an exact decimal: flag, exponent, word count and sixteen words.
std::string ExactForm(unsigned int in_invalid, int in_exponent, unsigned int in_count,
                      std::initializer_list<unsigned int> in_words, unsigned int in_fill = 0)
{
    // The mask turns a negative exponent into its 16-bit two's complement: -1 is written as
    // 0xFFFF.
    std::string form =
        Le16(in_invalid) + Le16(static_cast<unsigned int>(in_exponent) & 0xFFFF) + Le16(in_count);
    unsigned int written = 0;
    for (unsigned int w : in_words)
    {
        form += Le16(w);
        ++written;
    }
    // Words not listed are filled up to sixteen, so the form keeps its 38 bytes whatever the word
    // count says. For a negative number the fill has to be 0xFFFF.
    for (; written < 16; ++written)
    {
        form += Le16(in_fill);
    }
    return form;
}
} // namespace

TEST(FixedToBinaryCvt, IntegersAndFloatingPointInLittleEndianOrder)
{
    // Negative integers appear in two's complement: -2 is FE, followed by FF for each further
    // byte.
    CheckForm<char>(SQL_TINYINT, false, static_cast<char>(-2), Bytes({0xFE}));
    CheckForm<unsigned char>(SQL_TINYINT, true, 200, Bytes({0xC8}));
    CheckForm<short>(SQL_SMALLINT, false, -2, Bytes({0xFE, 0xFF}));
    CheckForm<unsigned short>(SQL_SMALLINT, true, 0x1234, Bytes({0x34, 0x12}));
    CheckForm<int>(SQL_INTEGER, false, -2, Bytes({0xFE, 0xFF, 0xFF, 0xFF}));
    CheckForm<unsigned int>(SQL_INTEGER, true, 0x01020304u, Bytes({4, 3, 2, 1}));
    CheckForm<long long>(SQL_BIGINT, false, -2, Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    CheckForm<unsigned long long>(SQL_BIGINT, true, 0x0102030405060708ull, Bytes({8, 7, 6, 5, 4, 3, 2, 1}));
    // 1.0f has the bits 0x3F800000, so its last two bytes are 80 3F; -2.0 ends in C0, which
    // carries its sign.
    CheckForm<float>(SQL_REAL, false, 1.0f, Bytes({0, 0, 0x80, 0x3F}));
    CheckForm<double>(SQL_DOUBLE, false, -2.0, Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0}));
}

TEST(FixedToBinaryCvt, DatetimeFormsAndThePackedTime)
{
    CheckForm<TDWDate>(SQL_TYPE_DATE, false, TDWDate(2024, 2, 29), Le16(2024) + Le16(2) + Le16(29));
    TDWTime time;
    time.Hour = 13;
    time.Minute = 45;
    time.Second = 30;
    time.Fraction = 5;
    // Hour, minute and second take two bytes each and the fraction follows directly in four: 3 * 2
    // + 4 = 10, with no gap between them.
    CheckForm<TDWTime>(SQL_TYPE_TIME, false, time, Bytes({0x0D, 0, 0x2D, 0, 0x1E, 0, 5, 0, 0, 0}));
    // Second 61 is accepted here, and 999999999 is the largest nine-digit fraction.
    CheckForm<TDWTimestamp>(SQL_TYPE_TIMESTAMP, false, TDWTimestamp(1999, 12, 31, 23, 59, 61, 999999999),
                            Le16(1999) + Le16(12) + Le16(31) + Le16(23) + Le16(59) + Le16(61) +
                                Le32(999999999));
}

TEST(FixedToBinaryCvt, ExactDecimalAndGuidForms)
{
    TDWExactNumericType exact;
    exact.exponent = -1;
    exact.wordCount = 2;
    // The words hold a two's complement number, lowest word first: 0xFFFF and 0xFFF1 together are
    // -15, and the exponent -1 makes it -1.5.
    exact.words[0] = 0xFFF1;
    // Words above the count must repeat the sign, which is 0xFFFF for a negative value.
    for (int i = 1; i < 16; ++i)
    {
        exact.words[i] = 0xFFFF;
    }
    EXPECT_EQ("-1.5", exact.ToString());
    CheckForm<TDWExactNumericType>(SQL_DECIMAL, false, exact, ExactForm(0, -1, 2, {0xFFF1, 0xFFFF}, 0xFFFF));
    const korva_uint8 data4[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The set flag is carried; the value's padding (0xEE here) is written as zeros.
    CheckForm<TDWGuid>(
        SQL_GUID, false, TDWGuid(0x0A0B0C0D, 0x1122, 0x3344, data4),
        Bytes({0x0D, 0x0C, 0x0B, 0x0A, 0x22, 0x11, 0x44, 0x33, 1, 2, 3, 4, 5, 6, 7, 8, 1, 0, 0, 0}));
}

TEST(FixedToBinaryCvt, IntervalFormsEndWithTheSignAndZeroedPadding)
{
    // Each interval form ends in four bytes: the sign flag, 1 for negative, and three zero bytes
    // in place of the structure's padding.
    CheckForm<TDWSingleFieldInterval>(SQL_INTERVAL_DAY, false, TDWSingleFieldInterval(7, true),
                                      Le32(7) + Bytes({1, 0, 0, 0}));
    CheckForm<TDWYearMonthInterval>(SQL_INTERVAL_YEAR_TO_MONTH, false, TDWYearMonthInterval(3, 11, false),
                                    Le32(3) + Le32(11) + Bytes({0, 0, 0, 0}));
    CheckForm<TDWSecondInterval>(SQL_INTERVAL_SECOND, false, TDWSecondInterval(59, 500, true),
                                 Le32(59) + Le32(500) + Bytes({1, 0, 0, 0}));
    CheckForm<TDWDaySecondInterval>(SQL_INTERVAL_DAY_TO_SECOND, false,
                                    TDWDaySecondInterval(2, 23, 59, 58, 1, false),
                                    Le32(2) + Le32(23) + Le32(59) + Le32(58) + Le32(1) + Bytes({0, 0, 0, 0}));
    TDWDayHourInterval dayHour;
    dayHour.Day = 4;
    dayHour.Hour = 5;
    dayHour.IsNegative = true;
    CheckForm<TDWDayHourInterval>(SQL_INTERVAL_DAY_TO_HOUR, false, dayHour,
                                  Le32(4) + Le32(5) + Bytes({1, 0, 0, 0}));
    TDWHourMinuteInterval hourMinute;
    // 30 hours are valid because the hour is the leading field here; in a day-to-hour interval,
    // where it follows the day, 24 is already refused.
    hourMinute.Hour = 30;
    hourMinute.Minute = 15;
    hourMinute.IsNegative = false;
    CheckForm<TDWHourMinuteInterval>(SQL_INTERVAL_HOUR_TO_MINUTE, false, hourMinute,
                                     Le32(30) + Le32(15) + Bytes({0, 0, 0, 0}));
    TDWDayMinuteInterval dayMinute;
    dayMinute.Day = 1;
    dayMinute.Hour = 2;
    dayMinute.Minute = 3;
    dayMinute.IsNegative = false;
    CheckForm<TDWDayMinuteInterval>(SQL_INTERVAL_DAY_TO_MINUTE, false, dayMinute,
                                    Le32(1) + Le32(2) + Le32(3) + Bytes({0, 0, 0, 0}));
    TDWMinuteSecondInterval minuteSecond;
    // The minute leads here, so it may pass 59 as well.
    minuteSecond.Minute = 61;
    minuteSecond.Second = 2;
    minuteSecond.Fraction = 3;
    minuteSecond.IsNegative = true;
    CheckForm<TDWMinuteSecondInterval>(SQL_INTERVAL_MINUTE_TO_SECOND, false, minuteSecond,
                                       Le32(61) + Le32(2) + Le32(3) + Bytes({1, 0, 0, 0}));
    TDWHourSecondInterval hourSecond;
    hourSecond.Hour = 100;
    hourSecond.Minute = 0;
    hourSecond.Second = 0;
    hourSecond.Fraction = 0;
    hourSecond.IsNegative = false;
    CheckForm<TDWHourSecondInterval>(SQL_INTERVAL_HOUR_TO_SECOND, false, hourSecond,
                                     Le32(100) + Le32(0) + Le32(0) + Le32(0) + Bytes({0, 0, 0, 0}));
}

// A raw image is checked before it becomes a SQL value.
TEST(CBinToFixedLenCvt, ImagesWithoutAValidValueAreRefused)
{
    // The decimal rows break one rule each: a set flag, a word count of 1, a count beyond the
    // sixteen words, a second word of 0x1234 that does not just repeat the sign, and an exponent
    // of -32768.
    CheckRefused<TDWExactNumericType>(SQL_NUMERIC, ExactForm(1, 0, 2, {5, 0}));
    CheckRefused<TDWExactNumericType>(SQL_NUMERIC, ExactForm(0, 0, 1, {5, 0}));
    CheckRefused<TDWExactNumericType>(SQL_NUMERIC, ExactForm(0, 0, 17, {5, 0}));
    CheckRefused<TDWExactNumericType>(SQL_NUMERIC, ExactForm(0, 0, 2, {5, 0x1234}));
    CheckRefused<TDWExactNumericType>(SQL_NUMERIC, ExactForm(0, -32768, 2, {5, 0}));
    CheckRefused<TDWDate>(SQL_TYPE_DATE, Le16(2023) + Le16(13) + Le16(1));
    // 2023 is not a leap year; the same day in 2024 passes in the test of the datetime forms.
    CheckRefused<TDWDate>(SQL_TYPE_DATE, Le16(2023) + Le16(2) + Le16(29));
    CheckRefused<TDWTime>(SQL_TYPE_TIME, Le16(24) + Le16(0) + Le16(0) + Le32(0));
    // One more than the largest fraction, 999999999.
    CheckRefused<TDWTime>(SQL_TYPE_TIME, Le16(1) + Le16(0) + Le16(0) + Le32(1000000000));
    CheckRefused<TDWTimestamp>(SQL_TYPE_TIMESTAMP,
                               Le16(2023) + Le16(4) + Le16(31) + Le16(0) + Le16(0) + Le16(0) + Le32(0));
    // The flag must be a proper truth value: 2 is refused here, and so is 7 as the sign of an
    // interval below.
    CheckRefused<TDWGuid>(SQL_GUID, std::string(16, '\x11') + Bytes({2, 0, 0, 0}));
    CheckRefused<TDWSingleFieldInterval>(SQL_INTERVAL_DAY, Le32(1) + Bytes({7, 0, 0, 0}));
    // The leading field has a limit too: 1000000000 needs ten digits.
    CheckRefused<TDWSingleFieldInterval>(SQL_INTERVAL_DAY, Le32(1000000000) + Bytes({0, 0, 0, 0}));
    CheckRefused<TDWDayHourInterval>(SQL_INTERVAL_DAY_TO_HOUR, Le32(1) + Le32(24) + Bytes({0, 0, 0, 0}));
    CheckRefused<TDWSecondInterval>(SQL_INTERVAL_SECOND, Le32(1) + Le32(1000000000) + Bytes({0, 0, 0, 0}));
    // The third field, the minute, is 60; it follows day and hour and therefore has to stay below
    // that.
    CheckRefused<TDWDaySecondInterval>(SQL_INTERVAL_DAY_TO_SECOND, Le32(1) + Le32(2) + Le32(60) + Le32(0) +
                                                                       Le32(0) + Bytes({0, 0, 0, 0}));
    // The SQL type decides, not T: as SQL_BIT an unsigned char may not be 2, while as an unsigned
    // SQL_TINYINT it may be 200.
    CheckRefused<unsigned char>(SQL_BIT, Bytes({2}));
}

// Words above the count take the sign; padding bytes of a read image carry no meaning.
TEST(CBinToFixedLenCvt, AcceptedImagesAreNormalised)
{
    CBinToFixedLenCvt<TDWExactNumericType> reader;
    AppValue input(SQL_C_BINARY);
    // With a count of 2 only 0xFFFE and 0xFFFF matter: they form -2, and the exponent -2 makes it
    // -0.02. The words 0x1234 and 0x5678 lie above the count and do not cause a refusal.
    input.SetText(ExactForm(0, -2, 2, {0xFFFE, 0xFFFF, 0x1234, 0x5678}));
    SqlValue<TDWExactNumericType> target(SQL_NUMERIC);
    ExpectResult(Result(reader.Convert(input.Data(), target.Data())), CLEAN);
    EXPECT_EQ("-0.02", target.Value().ToString());
    // The stray word was replaced by the sign and not copied, so code that reads all sixteen words
    // gets the same number.
    EXPECT_EQ(0xFFFF, target.Value().words[2]);

    CBinToFixedLenCvt<TDWGuid> guidReader;
    AppValue guidInput(SQL_C_BINARY);
    // Only the first of the last four bytes is the flag; the 0x77 bytes stand where the structure
    // has padding and are ignored.
    guidInput.SetText(std::string(16, '\x11') + Bytes({1, 0x77, 0x77, 0x77}));
    SqlValue<TDWGuid> guid(SQL_GUID);
    ExpectResult(Result(guidReader.Convert(guidInput.Data(), guid.Data())), CLEAN);
    EXPECT_TRUE(guid.Value().HasValue);
    EXPECT_EQ("11111111-1111-1111-1111-111111111111", guid.Value().ToString());

    CBinToFixedLenCvt<unsigned char> bitReader;
    AppValue byte(SQL_C_BINARY);
    byte.SetText(Bytes({200}));
    SqlValue<unsigned char> tinyint(SQL_TINYINT, true);
    ExpectResult(Result(bitReader.Convert(byte.Data(), tinyint.Data())), CLEAN);
    EXPECT_EQ(200, tinyint.Value());
}

TEST(FixedToBinaryCvt, NullSourceLeavesTheTargetAlone)
{
    SqlValue<int> source(SQL_INTEGER);
    source.Data().SetNull(true);
    FixedToBinaryCvt<int> writer;
    AppValue target(SQL_C_BINARY);
    // A null value converts without a diagnostic: the target becomes null with a converted length
    // of 0, and its buffer keeps the filler.
    ExpectResult(Result(static_cast<ISqlToCConverter&>(writer).Convert(source.Data(), target.Data())), CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(0u, target.Data().GetConvertedLength());
    EXPECT_EQ(std::string(4, '\xAB'), target.Bytes(4));

    // The same rule in the other direction: a null input makes the SQL value null.
    AppValue input(SQL_C_BINARY);
    input.Data().SetNull(true);
    SqlValue<int> back(SQL_INTEGER);
    CBinToFixedLenCvt<int> reader;
    ExpectResult(Result(reader.Convert(input.Data(), back.Data())), CLEAN);
    EXPECT_TRUE(back.Data().IsNull());
}
