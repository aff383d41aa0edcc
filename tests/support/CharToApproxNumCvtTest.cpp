// Text to floating point: the grammar with its blanks, the special words, the range rules of float
// and double, wide sources, and the same results whatever the process locale.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/CharToApproxNumCvt.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Korva::Support;

namespace
{
// Feeds text to the narrow and wide floating-point converters and checks the result code, the
// stored bytes, the length and the null flag. Parse builds a new source and target for each text,
// so no case depends on the one before it; the later tests set up their own values where an
// encoding, a null source or an exact bit pattern matters. Each test is parameterised, so its
// expectations have to hold for each entry of SCALAR_LOCALES.
class CharToApproxNumTest : public LocaleTest
{
};

// Parses through the application-to-SQL direction; in_expected is read only when clean.
template <typename T>
void Parse(const std::string& in_text, int in_code, T in_expected = T(), int in_overflow = 2)
{
    SCOPED_TRACE("text [" + in_text + "]");
    CharToApproxNumCvt<T> converter;
    AppValue source(SQL_C_CHAR, 5);
    source.SetText(in_text);
    SqlNumber<T> target(T(42), SQL_DOUBLE);
    // Starting from null proves that the converter clears the flag itself, even when it refuses
    // the text.
    target.Data().SetNull(true);
    Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    // The overflow argument counts only with OOR: 0 for too high, 1 for too low. With another code
    // the neutral 2 is checked, whatever the caller passed.
    ExpectResult(result, in_code, (OOR == in_code) ? in_overflow : 2);
    EXPECT_FALSE(target.Data().IsNull());
    // The length is reported for refused texts too, not only for clean ones.
    EXPECT_EQ(sizeof(T), target.Data().GetConvertedLength());
    const T value = target.Get();
    if (CLEAN != in_code)
    {
        EXPECT_EQ(T(42), value) << "a refused text leaves the value alone";
    }
    else if (std::isnan(in_expected))
    {
        // NaN is unequal to itself and has many bit patterns, so only its kind is checked here;
        // SpecialWords checks the exact bits for float.
        EXPECT_TRUE(std::isnan(value));
    }
    else
    {
        // Comparing bytes tells 0.0 from -0.0, which == would treat as equal; the cases that
        // expect positive zero for "-0" or "-1e-46" depend on it.
        EXPECT_EQ(0, std::memcmp(&in_expected, &value, sizeof(T))) << value;
    }
}
} // namespace

TEST_P(CharToApproxNumTest, Grammar)
{
    Parse<double>("1.5", CLEAN, 1.5);
    Parse<double>("  -2.5e3  ", CLEAN, -2500.0);
    Parse<double>("\t7", CLEAN, 7.0);
    // A tab is skipped before a number but refused after it, although trailing spaces are
    // accepted.
    Parse<double>("7\t", ICV);
    Parse<double>(".5", CLEAN, 0.5);
    Parse<double>("5.", CLEAN, 5.0);
    Parse<double>("1e", ICV);
    Parse<double>("1e+", ICV);
    Parse<double>("abc", ICV);
    Parse<double>("-", ICV);
    Parse<double>(".", ICV);
    Parse<double>("e5", ICV);
    Parse<double>("1.5.2", ICV);
    // A locale with a decimal comma must not turn this into 1.5.
    Parse<double>("1,5", ICV);
    Parse<double>("1 000", ICV);
    Parse<double>("0x10", ICV);
    // The explicit length keeps the NUL in the text; the bare literal would stop at "1", which is
    // valid.
    Parse<double>(std::string("1\0", 2), ICV);
    Parse<double>("", ICV);
    Parse<double>("   ", ICV);
}

TEST_P(CharToApproxNumTest, SpecialWords)
{
    const double inf = std::numeric_limits<double>::infinity();
    Parse<double>("inf", CLEAN, inf);
    Parse<double>("INF", CLEAN, inf);
    Parse<double>("Infinity", CLEAN, inf);
    // Any beginning of "infinity" from three letters up is accepted, so "Infin" passes, while "in"
    // is too short and "infinite" departs from the word.
    Parse<double>("  Infin", CLEAN, inf);
    Parse<double>("-Inf", CLEAN, -inf);
    Parse<double>("-infinity", CLEAN, -inf);
    // After the complete word, a NUL and what follows it are ignored. The short form gets no such
    // treatment: "INF" with a NUL is refused below.
    Parse<double>(std::string("INFINITY\0x", 10), CLEAN, inf);
    Parse<double>("nan", CLEAN, std::numeric_limits<double>::quiet_NaN());
    Parse<float>("NAN", CLEAN, std::numeric_limits<float>::quiet_NaN());
    Parse<double>("in", ICV);
    Parse<double>("-in", ICV);
    Parse<double>("infinite", ICV);
    // The words take a minus but no plus, and unlike numbers they allow no blank after them.
    Parse<double>("+inf", ICV);
    Parse<double>("inf ", ICV);
    Parse<double>("nan ", ICV);
    Parse<double>(std::string("INF\0", 4), ICV);

    // The stored NaN is the quiet NaN of each width.
    CharToApproxNumCvt<float> converter;
    AppValue source(SQL_C_CHAR);
    source.SetText("NaN");
    SqlNumber<float> target(0.0f, SQL_REAL);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    korva_uint32 bits = 0;
    const float value = target.Get();
    std::memcpy(&bits, &value, sizeof(bits));
    // Sign clear, exponent bits all ones and only the top fraction bit set.
    EXPECT_EQ(0x7FC00000u, bits);
}

TEST_P(CharToApproxNumTest, FloatRange)
{
    // The text lies a hair above the largest float and rounds to it, so range has to be judged
    // with the rounding in mind.
    Parse<float>("3.4028234663852886e38", CLEAN, std::numeric_limits<float>::max());
    Parse<float>("3.5e38", OOR, 0.0f, 0);
    Parse<float>("  -3.5e38", OOR, 0.0f, 1);
    // Below the smallest normal float: the nearest subnormal, zero only past half the smallest.
    Parse<float>("1e-40", CLEAN, 1e-40f);
    Parse<float>("-1e-40", CLEAN, -1e-40f);
    Parse<float>("1.4e-45", CLEAN, std::numeric_limits<float>::denorm_min());
    Parse<float>("1e-46", CLEAN, 0.0f);
    // A negative magnitude that rounds to zero loses its sign, as "-0" does.
    Parse<float>("-1e-46", CLEAN, 0.0f);
    Parse<float>("-0", CLEAN, 0.0f);
    Parse<float>("0.1", CLEAN, static_cast<float>(0.1));
    Parse<float>("1e999", OOR, 0.0f, 0);
}

TEST_P(CharToApproxNumTest, DoubleRange)
{
    Parse<double>("1.7976931348623157e308", CLEAN, std::numeric_limits<double>::max());
    Parse<double>("1e309", OOR, 0.0, 0);
    Parse<double>("-1e309", OOR, 0.0, 1);
    // Below the smallest normal double: the nearest subnormal, as a double holds it; a magnitude
    // that rounds to zero is positive zero, and nothing there is out of range.
    Parse<double>("1e-310", CLEAN, 1e-310);
    Parse<double>("-2e-310", CLEAN, -2e-310);
    // This lies between the largest subnormal and the smallest normal double, slightly nearer the
    // subnormal, so a wrong rounding would give the normal value.
    Parse<double>("2.2250738585072011e-308", CLEAN, 2.2250738585072011e-308);
    Parse<double>("4.9e-324", CLEAN, std::numeric_limits<double>::denorm_min());
    // Half the smallest subnormal falls between this text and the next one: ending in 8 it rounds
    // up to the subnormal, ending in 7 it rounds down to zero.
    Parse<double>("2.4703282292062328e-324", CLEAN, std::numeric_limits<double>::denorm_min());
    Parse<double>("2.4703282292062327e-324", CLEAN, 0.0);
    Parse<double>("-1e-400", CLEAN, 0.0);
    Parse<double>("2.2250738585072014e-308", CLEAN, std::numeric_limits<double>::min());
    Parse<double>("0.1", CLEAN, 0.1);
}

TEST_P(CharToApproxNumTest, WideSources)
{
    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE);
    WCharToApproxNumCvt<double> converter;
    AppValue source(SQL_C_WCHAR, 2);
    SqlNumber<double> target(0.0, SQL_DOUBLE);
    source.SetText(WideBytes("15", ENC_UTF16_LE));
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(15.0, target.Get());

    // A trailing partial unit is not read.
    source.SetText(WideBytes("16", ENC_UTF16_LE) + '7');
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    // The first four bytes are "16"; the fifth is half a unit, so the value is not 167.
    EXPECT_EQ(16.0, target.Get());

    // The added bytes are U+0661, an Arabic-Indic digit one, which must not be read as a digit.
    source.SetText(WideBytes("1", ENC_UTF16_LE) + Bytes({0x61, 0x06}));
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 ICV);

    // A SQL source's wide text is in its type's encoding; fetched into an application double.
    ScopedSetting<EncodingType> database(korva_wstring::s_databaseWCharEncoding, ENC_UTF32_BE);
    SqlText text(SQL_WVARCHAR);
    text.SetBytes(WideBytes(" -0.25 ", ENC_UTF32_BE));
    AppValue fetched(SQL_C_DOUBLE, 3);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(text.Data(), fetched.Data())),
                 CLEAN);
    EXPECT_EQ(-0.25, fetched.Get<double>());
    EXPECT_EQ(8u, fetched.Data().GetConvertedLength());
}

TEST_P(CharToApproxNumTest, NullSource)
{
    CharToApproxNumCvt<float> converter;
    SqlText source(SQL_VARCHAR);
    source.Data().SetNull(true);
    SqlNumber<float> target(3.0f, SQL_REAL);
    // 99 and 3.0 are markers: a null source sets only the null flag and leaves length and value
    // alone.
    target.Data().SetConvertedLength(99);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(99u, target.Data().GetConvertedLength());
    EXPECT_EQ(3.0f, target.Get());
}

// The parameterised tests above run only through this instantiation.
INSTANTIATE_TEST_SUITE_P(Locales, CharToApproxNumTest, SCALAR_LOCALES);
