// Exact decimals: native numbers into NUMERIC with the target's scale and precision, rescaling
// between NUMERIC types, and the text form with every capacity case of narrow and wide targets.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/Conversions/NumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToWCharCvt.h"

#include <limits>

using namespace Korva::Support;

namespace
{
class SENExactNumCvtTest : public PlatformFixture
{
};

// A native number sent by the application into NUMERIC(in_precision, in_scale).
template <typename T>
void NativeInto(typename ConverterStorage<T>::type in_value, korva_int16 in_precision, korva_int16 in_scale,
                int in_code, const std::string& in_text, int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE(testing::Message() << +in_value << " into (" << in_precision << "," << in_scale << ")");
    NumToSENExactNumCvt<T> converter;
    AppValue source(SQL_C_BINARY, 2);
    source.Set<T>(in_value);
    SqlExact target(in_precision, in_scale, "99");
    target.Data().SetNull(true);
    Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(result, in_code, in_overflow, in_fraction);
    EXPECT_FALSE(target.Data().IsNull());
    EXPECT_EQ(in_text, target.Text());
}

// NUMERIC text into a NUMERIC(in_precision, in_scale).
void Rescale(const char* in_source, korva_int16 in_sourcePrecision, korva_int16 in_sourceScale,
             korva_int16 in_precision, korva_int16 in_scale, int in_code, const std::string& in_text,
             int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE(testing::Message() << in_source << " into (" << in_precision << "," << in_scale << ")");
    SENExactNumToSENExactNumCvt converter;
    SqlExact source(in_sourcePrecision, in_sourceScale, in_source);
    SqlExact target(in_precision, in_scale);
    Result result(converter.Convert(source.Data(), target.Data()));
    ExpectResult(result, in_code, in_overflow, in_fraction);
    EXPECT_EQ(38u, target.Data().GetConvertedLength());
    EXPECT_EQ(in_text, target.Text());
    EXPECT_EQ(in_source, source.Value().ToString(true)) << "the source stays as it was";
}

// The value fetched into a narrow buffer of in_room bytes.
void NarrowText(const char* in_value, korva_uint32 in_room, int in_code, const std::string& in_bytes,
                korva_uint32 in_converted)
{
    SCOPED_TRACE(testing::Message() << in_value << " into " << in_room);
    SENExactNumToCharCvt converter;
    SqlExact source(38, 10, in_value);
    AppValue target(SQL_C_CHAR, 6);
    target.Data().GetMetadata()->SetBufferLength(in_room);
    Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(result, in_code);
    EXPECT_EQ(in_converted, target.Data().GetConvertedLength());
    EXPECT_EQ(in_bytes, target.Bytes(in_bytes.size()));
    EXPECT_EQ(AppValue::GUARD, target.Raw()[6 + (in_bytes.empty() ? 0 : in_room)]);
}
} // namespace

TEST_F(SENExactNumCvtTest, IntegersMustFitThePrecision)
{
    NativeInto<int>(123, 3, 0, CLEAN, "123");
    // Sent into NUMERIC(3,0), 123456 needs six integer digits where three are declared.
    NativeInto<int>(123456, 3, 0, OOR, "123456", 0);
    NativeInto<long>(-123456, 3, 0, OOR, "-123456", 1);
    NativeInto<short>(50, 3, 2, OOR, "50", 0);
    NativeInto<signed char>(-5, 3, 2, CLEAN, "-5");
    NativeInto<unsigned long long>(std::numeric_limits<unsigned long long>::max(), 20, 0, CLEAN,
                                   "18446744073709551615");
    NativeInto<long long>(std::numeric_limits<long long>::min(), 19, 0, CLEAN, "-9223372036854775808");
}

TEST_F(SENExactNumCvtTest, FloatingPointCutToTheScale)
{
    NativeInto<double>(1.25, 5, 1, FT, "1.2", 2, 1);
    NativeInto<double>(-1.25, 5, 1, FT, "-1.2", 2, 0);
    NativeInto<double>(123.4, 3, 1, OOR, "123.4", 0);
    // The double nearest -123.4 reads as -123.4: nothing of it is cut.
    NativeInto<double>(-123.4, 4, 1, CLEAN, "-123.4");
    NativeInto<double>(-123.4, 3, 1, OOR, "-123.4", 1);
    NativeInto<double>(1.5, 5, 3, CLEAN, "1.500");
    NativeInto<double>(-0.0, 5, 0, CLEAN, "0");
    NativeInto<float>(0.5f, 3, 1, CLEAN, ".5");
    NativeInto<double>(12.5, 3, 2, OOR, "12.5", 0);

    // NaN and the infinities cannot become exact decimals: the assignment throws.
    NumToSENExactNumCvt<double> converter;
    SqlNumber<double> source(std::numeric_limits<double>::quiet_NaN(), SQL_DOUBLE);
    SqlExact target(10, 2);
    EXPECT_EQ("TDWNumericValueError", ThrownKey(
                                          [&] {
                                              Result r(static_cast<ISqlToSqlConverter&>(converter).Convert(
                                                  source.Data(), target.Data()));
                                          }));
}

TEST_F(SENExactNumCvtTest, RescalingBetweenExactTypes)
{
    Rescale("12.345", 5, 3, 4, 2, FT, "12.34", 2, 1);
    Rescale("-12.345", 5, 3, 4, 2, FT, "-12.34", 2, 0);
    Rescale("12.340", 5, 3, 4, 2, CLEAN, "12.34");
    Rescale("1.5", 2, 1, 10, 4, CLEAN, "1.5000");
    // The declared precision holds whatever the source's: 12345678.12000 has 13 digits.
    Rescale("12345678.12", 10, 2, 10, 5, OOR, "12345678.12000", 0);
    Rescale("12345.12", 10, 2, 10, 5, CLEAN, "12345.12000");
    Rescale("-999.99", 5, 2, 4, 1, FT, "-999.9", 2, 0);
    Rescale("-999.99", 5, 2, 3, 1, OOR, "-999.9", 1);
    Rescale("0.001", 4, 3, 1, 0, FT, "0", 2, 1);
    // Widening beyond the register's sixteen words.
    Rescale("99999999999999999999999999999999999999", 38, 0, 38, 100, OOR, "0", 0);
}

TEST_F(SENExactNumCvtTest, TextForms)
{
    struct Case
    {
        const char* value;
        bool leadingZero;
        const char* text;
    };
    const Case cases[] = {
        {"0.00", false, "0"},     {"0", true, "0"},      {"12.5", false, "12.5"},  {"1.50", false, "1.50"},
        {"0.5", false, ".5"},     {"0.5", true, "0.5"},  {"-0.05", false, "-.05"}, {"-0.05", true, "-0.05"},
        {"0.005", false, ".005"}, {"1e2", false, "100"}, {"-7", true, "-7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        ScopedSetting<bool> zero(ConversionUtilities::s_keepNumstringLeadingZero, c.leadingZero);
        SENExactNumToCharCvt converter;
        SqlExact source(38, 5);
        source.Value() = TDWExactNumericType(c.value, true);
        SqlText target(SQL_VARCHAR);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(std::string(c.text) + '\0', target.Bytes());
        EXPECT_EQ(std::strlen(c.text), target.Data().GetConvertedLength());
    }
}

TEST_F(SENExactNumCvtTest, NarrowApplicationBuffer)
{
    NarrowText("12.5", 5, CLEAN, std::string("12.5\0", 5), 4);
    NarrowText("12.5", 4, TRUNC, std::string("12\0", 3), 4);
    NarrowText("12.5", 3, OOR, "", 4);
    NarrowText("-12.5", 5, TRUNC, std::string("-12\0", 4), 5);
    NarrowText("1.2345", 5, TRUNC, std::string("1.23\0", 5), 6);
    NarrowText("0", 2, CLEAN, std::string("0\0", 2), 1);
    NarrowText("0", 1, OOR, "", 1);
}

TEST_F(SENExactNumCvtTest, NarrowSqlTargetHas128Bytes)
{
    SENExactNumToCharCvt converter;
    SqlExact source(38, 0);
    // 126 fraction digits: the text needs 128 characters, so one digit is left out.
    source.Value() = TDWExactNumericType(("0." + std::string(125, '0') + "1").c_str(), true);
    SqlText target(SQL_CHAR);
    ScopedSetting<bool> zero(ConversionUtilities::s_keepNumstringLeadingZero, true);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 TRUNC);
    EXPECT_EQ(128u, target.Data().GetConvertedLength());
    EXPECT_EQ("0." + std::string(125, '0') + '\0', target.Bytes());
}

TEST_F(SENExactNumCvtTest, WideTargets)
{
    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE);
    SENExactNumToWCharCvt converter;
    SqlExact source(10, 1, "12.5");
    {
        AppValue target(SQL_C_WCHAR, 2);
        target.Data().GetMetadata()->SetBufferLength(8);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     TRUNC);
        EXPECT_EQ(8u, target.Data().GetConvertedLength());
        EXPECT_EQ(WideBytes(std::string("12") + '\0', ENC_UTF16_LE), target.Bytes(6));
    }
    {
        AppValue target(SQL_C_WCHAR, 2);
        target.Data().GetMetadata()->SetBufferLength(5);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     OOR);
        EXPECT_EQ(AppValue::GUARD, target.Raw()[2]);
    }
    {
        // Zero needs room for "0" and a terminator.
        SqlExact zero(10, 3, "0.000");
        AppValue target(SQL_C_WCHAR, 2);
        target.Data().GetMetadata()->SetBufferLength(3);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(zero.Data(), target.Data())),
                     OOR);
        target.Data().GetMetadata()->SetBufferLength(4);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(zero.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(WideBytes(std::string("0") + '\0', ENC_UTF16_LE), target.Bytes(4));
        EXPECT_EQ(2u, target.Data().GetConvertedLength());
    }
    // A SQL target's room is its declared length in characters.
    ScopedSetting<EncodingType> database(korva_wstring::s_databaseWCharEncoding, ENC_UTF32_LE);
    SqlText target(SQL_WVARCHAR);
    target.Metadata()->SetLengthOrIntervalPrecision(3);
    source.Set("-1.25");
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 TRUNC);
    // No fraction digit fits, so the point goes too.
    EXPECT_EQ(WideBytes(std::string("-1") + '\0', ENC_UTF32_LE), target.Bytes());
    EXPECT_EQ(8u, target.Data().GetConvertedLength());
    target.Metadata()->SetLengthOrIntervalPrecision(1);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 OOR);
}

TEST_F(SENExactNumCvtTest, NullSource)
{
    SENExactNumToSENExactNumCvt converter;
    SqlExact source(5, 2, "1.25");
    source.Data().SetNull(true);
    SqlExact target(5, 2, "9.99");
    ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ("9.99", target.Text());
}
