// Text to integers: blanks, signs, junk, exponents, fractions in each direction, the infinity
// and not-a-number words, every width's range edges, and wide text in several encodings.
#include "ConverterTestValues.h"
#include "ScopedSetting.h"
#include "TestPlatform.h"

#include "support/TypedDataWrapper/CharToNumCvt.h"
#include "support/korva_wstring.h"

#include <string>

using namespace Korva::Support;

namespace
{
// Feeds text to the integer converters, from char to unsigned long long, and checks code, length
// and stored value. Parse sends each text in three directions into targets prefilled with a
// marker; Invalid, Above and Below wrap it for refused texts. The codes are plain numbers: 11 is
// invalid text, 5 is out of range, 9 is a dropped fraction as a warning and 8 the same loss as an
// error for application input. The fixture near the end covers wide text in the database's and the
// driver manager's encodings.
template <typename T> using V = typename ConverterStorage<T>::type;

// Parses in_text from SQL character data into an application target and into a SQL target, and
// from an application buffer into a SQL target. in_code / in_overflow / in_fraction: the result
// of the fetch and cast directions; the input direction differs only for a dropped fraction.
// in_written: whether the target's bytes change (value expected), else they stay as they were.
template <typename T>
void Parse(const std::string& in_text, int in_code, V<T> in_expected = 0, int in_overflow = 2,
           int in_fraction = 2)
{
    SCOPED_TRACE("text '" + in_text + "'");
    CharToNumCvt<T> converter;
    // Code 9 still stores the whole part, so it counts as written along with CLEAN.
    const bool written = (CLEAN == in_code) || (9 == in_code);
    // The marker is 90, which fits even a signed char, so it survives in each width tested.
    const V<T> old = 0x5A;
    {
        SqlText source;
        source.SetBytes(in_text);
        AppValue target(SQL_C_BINARY, 8);
        target.Set<T>(old);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, in_code, in_overflow, in_fraction);
        EXPECT_FALSE(target.Data().IsNull());
        EXPECT_EQ(ValueSize<T>(), target.Data().GetConvertedLength());
        if (written)
        {
            EXPECT_EQ(in_expected, target.Get<T>());
        }
        else if (5 != in_code)
        {
            // Only invalid texts get here. After an out-of-range fetch the buffer is deliberately
            // left unchecked, so no test relies on its content.
            EXPECT_EQ(old, target.Get<T>());
        }
    }
    {
        SqlText source;
        source.SetBytes(in_text);
        SqlNumber<T> target(old);
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, in_code, in_overflow, in_fraction);
        if (written)
        {
            EXPECT_EQ(in_expected, target.Get());
        }
    }
    {
        AppValue source(SQL_C_CHAR, 4);
        source.SetText(in_text);
        SqlNumber<T> target(old);
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        if (9 == in_code)
        {
            // Application input reports the lost fraction as an error, yet the check below still
            // expects the whole part to be stored: "25e-1" leaves 2.
            ExpectResult(result, 8, 2, 2, "StrRightTruncErr");
        }
        else
        {
            ExpectResult(result, in_code, in_overflow, in_fraction);
        }
        if (written)
        {
            EXPECT_EQ(in_expected, target.Get());
        }
        EXPECT_EQ(ValueSize<T>(), target.Data().GetConvertedLength());
    }
}

template <typename T> void Invalid(const std::string& in_text)
{
    Parse<T>(in_text, 11);
}
template <typename T> void Above(const std::string& in_text)
{
    // The last argument is the direction of the overflow: 0 for above the range, 1 for below it.
    Parse<T>(in_text, 5, 0, 0);
}
template <typename T> void Below(const std::string& in_text)
{
    Parse<T>(in_text, 5, 0, 1);
}
} // namespace

TEST(CharToNumCvt, BlanksAndSigns)
{
    Parse<int>("  42  ", CLEAN, 42);
    Parse<int>("0042", CLEAN, 42);
    Parse<int>("+17", CLEAN, 17);
    Parse<int>("-0", CLEAN, 0);
    Parse<short>("-32768", CLEAN, -32768);
}

TEST(CharToNumCvt, JunkIsInvalid)
{
    // Only spaces count as blanks here, so a leading tab is junk. A sign, point or exponent mark
    // without its digits is refused as a whole instead of being read up to that point.
    for (const char* text :
         {"", "   ", "12abc", "1 2", "\t12", ".", "-", "+", "1e", "1.2.3", "--1", "+-1", "0x10"})
    {
        Invalid<int>(text);
    }
}

TEST(CharToNumCvt, ExponentsAndZeroFractionsAreWhole)
{
    Parse<int>("1e3", CLEAN, 1000);
    // Whether a fraction is lost is judged after the exponent is applied: 1.5e1 is 15 and loses
    // nothing.
    Parse<int>("1.5e1", CLEAN, 15);
    Parse<int>("12.000", CLEAN, 12);
    // Leading zeros do not use up the limit on significant characters, so this text still gives 7
    // although it is longer than 75 characters.
    Parse<long long>(
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000007", CLEAN, 7);
}

TEST(CharToNumCvt, DroppedFractionWarnsWhenFetchedAndFailsAsInput)
{
    // The fraction is cut toward zero: 2.5 gives 2 and -2.5 gives -2. The last argument is 1 when
    // the cut lowers the value and 0 when it raises it.
    Parse<int>("25e-1", 9, 2, 2, 1);
    Parse<int>("-2.5", 9, -2, 2, 0);
    // For this width -0.5 is cut to 0 with a warning, whereas the narrower unsigned types refuse
    // it as below their range.
    Parse<unsigned long long>("-0.5", 9, 0, 2, 0);
    Parse<char>("-0.5", 9, 0, 2, 0);
    Parse<short>("0.5", 9, 0, 2, 1);
}

TEST(CharToNumCvt, RangeEdgesOfEveryWidth)
{
    Parse<char>("127", CLEAN, 127);
    Parse<char>("-128", CLEAN, -128);
    Above<char>("128");
    Below<char>("-129");
    Parse<unsigned char>("255", CLEAN, 255);
    Above<unsigned char>("256");
    Below<unsigned char>("-1");
    // Range comes before fraction: 300.5 is reported as too high, not as a dropped fraction.
    Above<unsigned char>("300.5");
    // A negative fraction is already below zero for the three narrower unsigned types, although
    // cutting it would give 0.
    Below<unsigned char>("-0.5");
    Below<unsigned short>("-0.5");
    Below<unsigned int>("-0.5");
    Parse<short>("32767", CLEAN, 32767);
    Above<short>("32768");
    Below<short>("-32769");
    Parse<unsigned short>("65535", CLEAN, 65535);
    Above<unsigned short>("65536");
    Parse<int>("2147483647", CLEAN, 2147483647);
    // The minimum is written as a subtraction because 2147483648 by itself does not fit an int;
    // the long long minimum below is built the same way.
    Parse<int>("-2147483648", CLEAN, -2147483647 - 1);
    Above<int>("2147483648");
    Below<int>("-2147483649");
    Parse<unsigned int>("4294967295", CLEAN, 4294967295u);
    Above<unsigned int>("4294967296");
    Parse<long long>("9223372036854775807", CLEAN, 9223372036854775807ll);
    Parse<long long>("-9223372036854775808", CLEAN, -9223372036854775807ll - 1);
    Above<long long>("9223372036854775808");
    Below<long long>("-9223372036854775809");
    Parse<unsigned long long>("18446744073709551615", CLEAN, 18446744073709551615ull);
    Above<unsigned long long>("18446744073709551616");
    // 74 significant characters parse and overflow; a 75th makes the text invalid.
    Above<long long>(std::string(72, '1') + ".5");
    // The sign and leading zeros are not counted: 72 digits, the point and the 5 make 74. One more
    // digit gives 75 and turns an overflow into invalid text.
    Below<long long>("-00" + std::string(72, '1') + ".5");
    Invalid<long long>(std::string(73, '1') + ".5");
}

TEST(CharToNumCvt, InfinityAndNotANumberWords)
{
    // An integer cannot hold infinity, so the words are recognised but reported as out of range.
    // Partial words such as "infin" and blanks on both sides are accepted.
    for (const char* text : {"INF", "inf", "Infinity", "INFINITY", "  infin  "})
    {
        Above<int>(text);
    }
    for (const char* text : {"-inf", "-INFINITY", " -Inf "})
    {
        Below<int>(text);
    }
    // NaN is out of range in neither direction, hence the 2.
    Parse<int>("nan", 5, 0, 2);
    Parse<int>(" NAN ", 5, 0, 2);
    // The words take no plus sign, nan takes no minus either, and a word that is too short or runs
    // on is invalid text.
    for (const char* text : {"INFINITYX", "+INF", "-IN", "IN", "-NaN"})
    {
        Invalid<int>(text);
    }
}

TEST(CharToNumCvt, NullSourceGivesNullTarget)
{
    CharToNumCvt<int> converter;
    SqlText source;
    source.Data().SetNull(true);
    AppValue target(SQL_C_SLONG);
    // 7 is a marker: a null source sets the flag and must not touch the length.
    target.Data().SetConvertedLength(7);
    EXPECT_EQ(nullptr, static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(7u, target.Data().GetConvertedLength());
}

namespace
{
class WCharToNumCvtTest : public ::testing::Test
{
protected:
    // Wide SQL text of the given bytes in the database's wide encoding, into an int.
    Result FromSql(EncodingType in_encoding, const std::string& in_bytes, int& out_value)
    {
        // This has to come before the SqlText, whose metadata is expected to report the encoding
        // in the check below.
        ScopedEncoding encoding(korva_wstring::s_databaseWCharEncoding, in_encoding);
        SqlText source(SQL_WVARCHAR);
        EXPECT_EQ(in_encoding, source.Metadata()->GetEncoding());
        source.SetBytes(in_bytes);
        // The marker -5 lets callers see that a refused text stored nothing.
        SqlNumber<int> target(-5);
        Result result(m_converter.Convert(source.Data(), target.Data()));
        out_value = target.Get();
        return result;
    }

    // Members are built in order of declaration, so the platform exists before the converter and
    // outlives it.
    ScopedTestPlatform m_platform;
    WCharToNumCvt<int> m_converter;
};

std::string Wide(const std::string& in_text, int in_unit, bool in_bigEndian)
{
    std::string bytes;
    for (char c : in_text)
    {
        // Each character fills one byte of a zeroed unit, the last for big-endian and the first
        // for little-endian: "1" in two bytes is 00 31 or 31 00. This suits characters of a single
        // byte only.
        std::string unit(in_unit, '\0');
        unit[in_bigEndian ? in_unit - 1 : 0] = c;
        bytes += unit;
    }
    return bytes;
}
} // namespace

TEST_F(WCharToNumCvtTest, ReadsEachEncoding)
{
    int value = 0;
    ExpectResult(FromSql(ENC_UTF16_LE, Wide(" 12", 2, false), value), CLEAN);
    EXPECT_EQ(12, value);
    ExpectResult(FromSql(ENC_UTF32_LE, Wide("12", 4, false), value), CLEAN);
    EXPECT_EQ(12, value);
    ExpectResult(FromSql(ENC_UTF16_BE, Wide("-12", 2, true), value), CLEAN);
    EXPECT_EQ(-12, value);
    ExpectResult(FromSql(ENC_UTF8, "34", value), CLEAN);
    EXPECT_EQ(34, value);
    // An odd byte length ignores the last byte.
    ExpectResult(FromSql(ENC_UTF16_LE, Wide("56", 2, false) + "7", value), CLEAN);
    // The odd fifth byte is "7"; reading it would have given 567.
    EXPECT_EQ(56, value);
    ExpectResult(FromSql(ENC_UTF16_LE, Wide("2.5", 2, false), value), 9, 2, 1);
    EXPECT_EQ(2, value);
}

TEST_F(WCharToNumCvtTest, CharacterAboveLatinOneIsInvalid)
{
    int value = 0;
    // Both bytes are 1, so this is U+0101 in either byte order.
    std::string bytes = Wide("12", 2, false) + std::string("\x01\x01", 2);
    ExpectResult(FromSql(ENC_UTF16_LE, bytes, value), 11);
    // The digits before the bad character are not stored, so the marker remains.
    EXPECT_EQ(-5, value);
    // A Latin-1 character becomes one byte, which the grammar refuses.
    ExpectResult(FromSql(ENC_UTF16_LE, std::string("\xE9\x00", 2), value), 11);
}

TEST_F(WCharToNumCvtTest, ApplicationTextIsInTheDriverManagerEncoding)
{
    // Application text follows this setting, not the database encoding that FromSql uses.
    ScopedEncoding encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF32_BE);
    AppValue source(SQL_C_WCHAR);
    source.SetText(Wide("-7.5", 4, true));
    SqlNumber<short> target;
    WCharToNumCvt<short> converter;
    Result result(converter.Convert(source.Data(), target.Data()));
    ExpectResult(result, 8, 2, 2, "StrRightTruncErr");
    // -7.5 is reported as an error, yet the part cut toward zero is stored.
    EXPECT_EQ(-7, target.Get());
}
