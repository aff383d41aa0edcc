// Floating point to text: the texts and decimal-point positions of doubles and floats, every
// capacity case of narrow and wide application buffers and SQL targets, the fixed texts, and the
// same results whatever the process locale.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/ApproxNumText.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/ApproxNumToWCharCvt.h"

#include <cmath>
#include <limits>

using namespace Korva::Support;

namespace
{
struct TextCase
{
    double value;
    const char* text;
    // The number of characters before the decimal point, sign included: "0.1" gives 1 and "-0.1"
    // gives 2. A text without a point gives its whole length, so "100" gives 3. For exponent forms
    // the value is listed but not compared.
    korva_uint32 point;
};

class ApproxNumTextTest : public LocaleTest
{
};

// A narrow application buffer of in_room bytes at offset 8, its lengths preset to 77.
template <typename T> Result IntoNarrowBuffer(T in_value, korva_uint32 in_room, AppValue& io_target)
{
    ApproxNumToCharCvt<T> converter;
    SqlNumber<T> source(in_value, SQL_DOUBLE);
    io_target.Data().GetMetadata()->SetBufferLength(in_room);
    // A length that the converter fails to write stays at 77 and shows up in the callers'
    // comparisons.
    io_target.Data().SetDataLength(77);
    io_target.Data().SetConvertedLength(77);
    // The cast selects the direction. The same converter class also serves as ISqlToSqlConverter
    // and ICToSqlConverter in the tests below.
    return Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), io_target.Data()));
}
} // namespace

TEST_P(ApproxNumTextTest, DoubleTextsAndPointPositions)
{
    // The thirds show fifteen decimals with the last one rounded, so 2/3 ends in 7. Small values
    // are written out down to 1e-15 and change to the exponent form at 1e-16; large ones have
    // changed by 1e15. The exponent has at least three digits, and negative zero keeps its sign.
    const TextCase cases[] = {
        {0.0, "0", 1},
        {-0.0, "-0", 2},
        {0.1, "0.1", 1},
        {-0.1, "-0.1", 2},
        {1.0 / 3.0, "0.333333333333333", 1},
        {2.0 / 3.0, "0.666666666666667", 1},
        {1.5e-7, "0.00000015", 1},
        {1e-15, "0.000000000000001", 1},
        {1e-16, "1e-016", 6},
        {123.456, "123.456", 3},
        {100.0, "100", 3},
        {2147483647.0, "2147483647", 10},
        {2147483648.5, "2147483648.5", 10},
        {1e15, "1e+015", 6},
        {1e20, "1e+020", 6},
        {-1e20, "-1e+020", 7},
        {1.5e300, "1.5e+300", 8},
    };
    for (const TextCase& c : cases)
    {
        const ApproxNumText text(c.value);
        EXPECT_EQ(std::string(c.text), text.Text());
        EXPECT_EQ(std::strlen(c.text), text.Length());
        // An exponent form has no point that could be cut at: it is never cut.
        EXPECT_EQ(nullptr != std::strchr(c.text, 'e'), text.IsExponentForm()) << c.text;
        if (!text.IsExponentForm())
        {
            EXPECT_EQ(c.point, text.PointPosition()) << c.text;
        }
        EXPECT_FALSE(text.IsSpecial());
    }
    // NaN and the infinities have fixed texts. The converters treat them differently from numbers:
    // they are never cut, and the room rules for SQL targets differ too.
    EXPECT_STREQ("NaN", ApproxNumText(std::numeric_limits<double>::quiet_NaN()).Text());
    EXPECT_STREQ("INFINITY", ApproxNumText(std::numeric_limits<double>::infinity()).Text());
    EXPECT_STREQ("-INFINITY", ApproxNumText(-std::numeric_limits<double>::infinity()).Text());
    EXPECT_TRUE(ApproxNumText(std::numeric_limits<double>::quiet_NaN()).IsSpecial());
}

TEST_P(ApproxNumTextTest, FloatTexts)
{
    EXPECT_STREQ("0.1", ApproxNumText(0.1f).Text());
    EXPECT_STREQ("3.14159", ApproxNumText(3.14159f).Text());
    EXPECT_STREQ("16777216", ApproxNumText(16777216.0f).Text());
    EXPECT_STREQ("1e+010", ApproxNumText(1e10f).Text());
    // A float keeps fewer decimals than a double: 1.5e-7f is rounded to seven of them and gives
    // 0.0000002, where the double 1.5e-7 above gives 0.00000015.
    EXPECT_STREQ("0.0000002", ApproxNumText(1.5e-7f).Text());
    // This float is already in exponent form, although the much smaller double 1e-15 is still
    // written out in full.
    EXPECT_STREQ("1e-008", ApproxNumText(1e-8f).Text());
    EXPECT_STREQ("INFINITY", ApproxNumText(std::numeric_limits<float>::infinity()).Text());
}

TEST_P(ApproxNumTextTest, NarrowApplicationBuffer)
{
    struct Case
    {
        double value;
        // Room in bytes, terminator included.
        korva_uint32 room;
        int code;
        int fraction;
        std::string bytes;
        // Length of the whole text without its terminator, even when the text was cut or refused;
        // data is the same length plus one.
        korva_uint32 converted;
        korva_uint32 data;
    };
    // Only characters after the integer part may be cut. 123.45 needs 7 bytes; 4 bytes still hold
    // "123" and the terminator, so it is truncated, but 3 would lose an integer digit and is out
    // of range. The sign takes room as well, so -123.45 needs at least 5. A cut right after the
    // point leaves the point in place: 0.5 into 3 bytes gives "0.".
    const Case cases[] = {
        {123.45, 7, CLEAN, 2, std::string("123.45\0", 7), 6, 7},
        // Digits cut from the text in a character buffer are cut characters (01004).
        {123.45, 4, TRUNC, 2, std::string("123\0", 4), 6, 7},
        {123.45, 3, OOR, 2, "", 6, 7},
        {-123.45, 4, OOR, 2, "", 7, 8},
        {-123.45, 5, TRUNC, 2, std::string("-123\0", 5), 7, 8},
        {0.5, 2, TRUNC, 2, std::string("0\0", 2), 3, 4},
        {0.5, 1, OOR, 2, "", 3, 4},
        {0.5, 3, TRUNC, 2, std::string("0.\0", 3), 3, 4},
        // An exponent form fits whole or is out of range, never cut to "1e+".
        {1e20, 4, OOR, 2, "", 6, 7},
        {1e20, 6, OOR, 2, "", 6, 7},
        {1e20, 7, CLEAN, 2, std::string("1e+020\0", 7), 6, 7},
        {-1e-16, 6, OOR, 2, "", 7, 8},
        {5.0, 0, OOR, 2, "", 1, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " into " << c.room);
        AppValue target(SQL_C_CHAR, 8);
        Result result = IntoNarrowBuffer(c.value, c.room, target);
        ExpectResult(result, c.code, 2, c.fraction);
        EXPECT_EQ(c.converted, target.Data().GetConvertedLength());
        EXPECT_EQ(c.data, target.Data().GetDataLength());
        // For a refused conversion this compares zero bytes, so the guard check below is what
        // proves that nothing was written.
        EXPECT_EQ(c.bytes, target.Bytes(c.bytes.size()));
        // Nothing written on an error, nothing beyond the room.
        EXPECT_EQ(AppValue::GUARD, target.Raw()[8 + (c.bytes.empty() ? 0 : c.room)]);
    }
}

TEST_P(ApproxNumTextTest, NarrowFixedTexts)
{
    {
        AppValue target(SQL_C_CHAR, 8);
        Result result = IntoNarrowBuffer(-std::numeric_limits<double>::infinity(), 10, target);
        ExpectResult(result, CLEAN);
        EXPECT_EQ(std::string("-INFINITY\0", 10), target.Bytes(10));
        EXPECT_EQ(9u, target.Data().GetConvertedLength());
        EXPECT_EQ(10u, target.Data().GetDataLength());
    }
    {
        AppValue target(SQL_C_CHAR, 8);
        // Nine bytes hold the characters of "-INFINITY" but not the terminator. A number could
        // lose its fraction here; a fixed text is refused, yet its length of 9 is still reported.
        Result result = IntoNarrowBuffer(-std::numeric_limits<double>::infinity(), 9, target);
        ExpectResult(result, OOR);
        EXPECT_EQ(9u, target.Data().GetConvertedLength());
        EXPECT_EQ(AppValue::GUARD, target.Raw()[8]);
    }
    {
        AppValue target(SQL_C_CHAR, 8);
        // The float argument makes the helper use the converter for float instead of the one for
        // double.
        Result result = IntoNarrowBuffer(std::numeric_limits<float>::quiet_NaN(), 4, target);
        ExpectResult(result, CLEAN);
        EXPECT_EQ(std::string("NaN\0", 4), target.Bytes(4));
    }
    // A SQL target: the data length the caller left is the room, and 0 means any room.
    ApproxNumToCharCvt<double> converter;
    SqlNumber<double> source(std::numeric_limits<double>::quiet_NaN(), SQL_DOUBLE);
    SqlText target(SQL_VARCHAR);
    target.Data().SetLength(0);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(std::string("NaN\0", 4), target.Bytes());
    EXPECT_EQ(3u, target.Data().GetConvertedLength());
    // Three bytes would hold "NaN" without its terminator, so the conversion is refused.
    target.Data().SetLength(3);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 OOR);
}

TEST_P(ApproxNumTextTest, NarrowSqlTargetsGrow)
{
    ApproxNumToCharCvt<double> converter;
    SqlNumber<double> source(-1.5e300, SQL_DOUBLE);
    SqlText target(SQL_CHAR);
    // For a number the length left in a SQL target is no limit: the target grows from 2 to the 10
    // bytes needed. Only the fixed texts above treat that length as room.
    target.Data().SetLength(2);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(std::string("-1.5e+300\0", 10), target.Bytes());
    EXPECT_EQ(9u, target.Data().GetConvertedLength());

    ApproxNumToCharCvt<float> single;
    // The input float starts three bytes into the raw buffer, so it is read from an odd offset.
    AppValue input(SQL_C_FLOAT, 3);
    input.Set<float>(0.25f);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(single).Convert(input.Data(), target.Data())), CLEAN);
    // The target still held the ten bytes of the previous text; exactly five must remain.
    EXPECT_EQ(std::string("0.25\0", 5), target.Bytes());
}

TEST_P(ApproxNumTextTest, WideApplicationBuffer)
{
    struct Case
    {
        EncodingType encoding;
        double value;
        // The room and both lengths count bytes, not characters, so the same text doubles its
        // figures from UTF-16 to UTF-32.
        korva_uint32 room;
        int code;
        int fraction;
        std::string text;
        korva_uint32 converted;
        korva_uint32 data;
    };
    // In UTF-16, 8 bytes hold three characters and the terminator, so 123.45 becomes "123". The
    // converted length stays at 12 for all six characters, but the data length is the 8 bytes
    // written, whereas the narrow converter reports the full size after a cut. When the value is
    // refused, the data length is the full 14.
    const Case cases[] = {
        // The length is the whole text's, as for narrow text.
        {ENC_UTF16_LE, 123.45, 8, TRUNC, 2, "123", 12, 8},
        {ENC_UTF16_LE, 123.45, 14, CLEAN, 2, "123.45", 12, 14},
        {ENC_UTF16_LE, 123.45, 7, OOR, 2, "", 12, 14},
        {ENC_UTF32_BE, -0.5, 16, TRUNC, 2, "-0.", 16, 16},
        {ENC_UTF32_LE, 1e20, 27, OOR, 2, "", 24, 28},
        {ENC_UTF32_LE, 1e20, 28, CLEAN, 2, "1e+020", 24, 28},
        {ENC_UTF16_BE, std::numeric_limits<double>::infinity(), 18, CLEAN, 2, "INFINITY", 16, 18},
        {ENC_UTF16_BE, std::numeric_limits<double>::infinity(), 17, OOR, 2, "", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " into " << c.room << " encoding " << c.encoding);
        // The encoding is a static of korva_wstring, so it must be set before Convert runs and
        // stay in force until the result is checked.
        ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, c.encoding);
        ApproxNumToWCharCvt<double> converter;
        SqlNumber<double> source(c.value, SQL_DOUBLE);
        AppValue target(SQL_C_WCHAR, 4);
        target.Data().GetMetadata()->SetBufferLength(c.room);
        // The refused infinity in the table expects both lengths still to be 0, while a refused
        // number reports the size it needs.
        target.Data().SetDataLength(0);
        target.Data().SetConvertedLength(0);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, c.code, 2, c.fraction);
        EXPECT_EQ(c.converted, target.Data().GetConvertedLength());
        EXPECT_EQ(c.data, target.Data().GetDataLength());
        if (c.text.empty())
        {
            EXPECT_EQ(AppValue::GUARD, target.Raw()[4]);
        }
        else
        {
            const std::string expected = WideBytes(c.text + '\0', c.encoding);
            EXPECT_EQ(expected, target.Bytes(expected.size()));
        }
    }
}

TEST_P(ApproxNumTextTest, WideSqlTargets)
{
    // SQL targets follow the database encoding; the application buffers above follow the driver
    // manager's.
    ScopedSetting<EncodingType> encoding(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE);
    ApproxNumToWCharCvt<float> converter;
    SqlNumber<float> source(-2.5f, SQL_REAL);
    SqlText target(SQL_WVARCHAR);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(WideBytes(std::string("-2.5") + '\0', ENC_UTF16_LE), target.Bytes());
    // Four characters of two bytes each. The terminator is in the bytes but not in this length.
    EXPECT_EQ(8u, target.Data().GetConvertedLength());

    // A fixed text needs the room the caller left; a target of length 0 has none.
    source.Set(std::numeric_limits<float>::quiet_NaN());
    // The narrow converter takes the same 0 as no limit, so the two must not be assumed to agree.
    target.Data().SetLength(0);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 OOR);
    // Exactly enough for three UTF-16 characters and the terminator.
    target.Data().SetLength(8);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(WideBytes(std::string("NaN") + '\0', ENC_UTF16_LE), target.Bytes());
    EXPECT_EQ(6u, target.Data().GetConvertedLength());
}

TEST_P(ApproxNumTextTest, NullSourceLeavesTheTargetAlone)
{
    ApproxNumToCharCvt<double> converter;
    SqlNumber<double> source(1.0, SQL_DOUBLE);
    source.Data().SetNull(true);
    AppValue target(SQL_C_CHAR, 8);
    // The two presets differ, so a length copied into the wrong field would be noticed as well as
    // one overwritten.
    target.Data().SetDataLength(77);
    target.Data().SetConvertedLength(66);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(77u, target.Data().GetDataLength());
    EXPECT_EQ(66u, target.Data().GetConvertedLength());
    EXPECT_EQ(AppValue::GUARD, target.Raw()[8]);
}

INSTANTIATE_TEST_SUITE_P(Locales, ApproxNumTextTest, SCALAR_LOCALES);
