// The application's SQL_NUMERIC_STRUCT: byte images filled from NUMERIC values and native
// numbers under the descriptor's precision and scale, and input structures read into NUMERIC,
// native numbers and narrow or wide text.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/ConversionUtilities.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToCharCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToSENExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/CExactNumToWCharCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToCExactNumCvt.h"
#include "support/TypedDataWrapper/Conversions/SENExactNumToCExactNumCvt.h"

#include <limits>

using namespace Korva::Support;

namespace
{
class CExactNumCvtTest : public PlatformFixture
{
};

// The 19 bytes of a structure: precision, scale, sign and the 16 value bytes.
std::string Image(int in_precision, int in_scale, int in_sign, std::initializer_list<int> in_val)
{
    std::string bytes = Bytes({in_precision, in_scale, in_sign});
    bytes += Bytes(in_val);
    bytes.resize(19, '\0');
    return bytes;
}

// An application numeric structure bound at offset 3 with the descriptor's precision and scale.
class AppNumeric
{
public:
    AppNumeric(korva_int16 in_precision, korva_int16 in_scale) : m_value(SQL_C_NUMERIC, 3)
    {
        m_value.Data().GetMetadata()->SetPrecision(in_precision);
        m_value.Data().GetMetadata()->SetScale(in_scale);
    }
    void Set(const std::string& in_image) { std::memcpy(ValueAddress(m_value.Data()), in_image.data(), 19); }
    std::string Image() { return m_value.Bytes(19); }
    SqlCData& Data() { return m_value.Data(); }
    unsigned char After() { return m_value.Raw()[3 + 19]; }

private:
    AppValue m_value;
};

void Fetch(const char* in_value, korva_int16 in_precision, korva_int16 in_scale, int in_code,
           const std::string& in_image, int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE(testing::Message() << in_value << " fetched with (" << in_precision << "," << in_scale
                                    << ")");
    SENExactNumToCExactNumCvt converter;
    SqlExact source(38, 10, in_value);
    AppNumeric target(in_precision, in_scale);
    Result result(converter.Convert(source.Data(), target.Data()));
    ExpectResult(result, in_code, in_overflow, in_fraction);
    EXPECT_EQ(in_image, target.Image());
    EXPECT_EQ(19u, target.Data().GetConvertedLength());
    EXPECT_EQ(AppValue::GUARD, target.After());
    EXPECT_EQ(in_value, source.Value().ToString(true)) << "the fetched value stays as it was";
}

// An input structure with the descriptor's scale into a NUMERIC(in_precision, in_scale).
void Send(const std::string& in_image, korva_int16 in_descriptorScale, korva_int16 in_precision,
          korva_int16 in_scale, int in_code, const std::string& in_text, int in_overflow = 2)
{
    SCOPED_TRACE(testing::Message() << "into (" << in_precision << "," << in_scale << ")");
    CExactNumToSENExactNumCvt converter;
    AppNumeric source(38, in_descriptorScale);
    source.Set(in_image);
    SqlExact target(in_precision, in_scale);
    Result result(converter.Convert(source.Data(), target.Data()));
    ExpectResult(result, in_code, in_overflow);
    EXPECT_EQ(38u, target.Data().GetConvertedLength());
    if (CLEAN == in_code)
    {
        EXPECT_EQ(in_text, target.Value().ToString(true));
    }
}
} // namespace

TEST_F(CExactNumCvtTest, FetchedExactDecimalsAsByteImages)
{
    Fetch("-12.345", 5, 2, FT, Image(5, 2, 0, {0xD2, 0x04}), 2, 0);
    Fetch("-12.345", 3, 2, OOR, Image(3, 2, 0, {}), 1);
    Fetch("12.3", 38, 0, FT, Image(38, 0, 1, {12}), 2, 1);
    Fetch("12.3", 4, 2, CLEAN, Image(4, 2, 1, {0xCE, 0x04}));
    Fetch("0", 1, 0, CLEAN, Image(1, 0, 1, {}));
    // A negative scale keeps hundreds.
    Fetch("12345", 5, -2, FT, Image(5, 0xFE, 1, {123}), 2, 1);
    // The largest magnitude that fits 16 bytes, and one beyond it.
    Fetch("340282366920938463463374607431768211455", 39, 0, CLEAN,
          Image(39, 0, 1,
                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                 0xFF}));
    Fetch("340282366920938463463374607431768211456", 39, 0, OOR, Image(39, 0, 1, {}), 0);
}

TEST_F(CExactNumCvtTest, FetchedNativeNumbers)
{
    {
        NumToCExactNumCvt<unsigned char> converter;
        SqlNumber<unsigned char> source(255, SQL_TINYINT);
        AppNumeric target(5, 2);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(Image(5, 2, 1, {0x9C, 0x63}), target.Image());
        // 255.00 needs three integer digits; precision 4 with scale 2 leaves two.
        AppNumeric narrow(4, 2);
        ExpectResult(Result(converter.Convert(source.Data(), narrow.Data())), OOR, 0);
        EXPECT_EQ(Image(4, 2, 1, {}), narrow.Image());
    }
    {
        NumToCExactNumCvt<long long> converter;
        SqlNumber<long long> source(std::numeric_limits<long long>::min(), SQL_BIGINT);
        AppNumeric target(19, 0);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(Image(19, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0x80}), target.Image());
    }
    {
        NumToCExactNumCvt<double> converter;
        SqlNumber<double> source(-2.75, SQL_DOUBLE);
        AppNumeric target(10, 1);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), FT, 2, 0);
        EXPECT_EQ(Image(10, 1, 0, {27}), target.Image());
        source.Set(std::numeric_limits<double>::infinity());
        EXPECT_EQ("TDWNumericValueError",
                  ThrownKey([&] { Result r(converter.Convert(source.Data(), target.Data())); }));
    }
}

TEST_F(CExactNumCvtTest, InputStructuresIntoExactDecimals)
{
    const std::string v12345 = Image(5, 0, 1, {0x39, 0x30});
    // A fraction digit of an input value may not be lost.
    Send(v12345, 2, 10, 1, OOR, "", 2);
    Send(v12345, 2, 10, 3, CLEAN, "123.450");
    Send(Image(5, 0, 0, {0x39, 0x30}), 2, 10, 3, CLEAN, "-123.450");
    Send(v12345, 2, 4, 2, OOR, "", 0);
    Send(Image(5, 0, 0, {0x39, 0x30}), 2, 4, 2, OOR, "", 1);
    // The descriptor's scale decides, not the structure's scale byte; any sign byte but 0 is positive.
    Send(Image(5, 7, 2, {0x39, 0x30}), 0, 5, 0, CLEAN, "12345");
}

TEST_F(CExactNumCvtTest, InputStructuresIntoNativeNumbers)
{
    const std::string minus150 = Image(3, 0, 0, {150});
    {
        CExactNumToNumCvt<int> converter;
        AppNumeric source(38, 2);
        source.Set(minus150);
        SqlNumber<int> target(7);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(-1, target.Get());
        EXPECT_EQ(4u, target.Data().GetConvertedLength());
    }
    {
        CExactNumToNumCvt<unsigned int> converter;
        AppNumeric source(38, 2);
        source.Set(Image(3, 0, 0, {50}));
        SqlNumber<unsigned int> target(7);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), OOR, 1);
    }
    {
        CExactNumToNumCvt<char> converter;
        AppNumeric source(38, 0);
        source.Set(Image(3, 0, 1, {128}));
        SqlNumber<char> target(7, SQL_TINYINT);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), OOR, 0);
    }
    {
        CExactNumToNumCvt<double> converter;
        AppNumeric source(38, 3);
        source.Set(Image(3, 0, 1, {0xE8, 0x03}));
        SqlNumber<double> target(0.0, SQL_DOUBLE);
        ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(1.0, target.Get());
    }
}

TEST_F(CExactNumCvtTest, InputStructuresAsText)
{
    struct Case
    {
        std::string image;
        bool leadingZero;
        const char* text;
    };
    const Case cases[] = {
        {Image(1, 2, 1, {}), false, ".00"},
        {Image(1, 2, 1, {}), true, "0.00"},
        {Image(1, 0, 1, {}), false, "0"},
        {Image(3, 0xFE, 1, {123}), false, "12300"},
        {Image(3, 1, 0, {5}), false, "-.5"},
        {Image(3, 1, 0, {5}), true, "-0.5"},
        {Image(5, 2, 1, {0x39, 0x30}), true, "123.45"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ScopedSetting<bool> zero(ConversionUtilities::s_keepNumstringLeadingZero, c.leadingZero);
        AppNumeric source(38, 9);
        source.Set(c.image);
        {
            CExactNumToCharCvt converter;
            SqlText target(SQL_VARCHAR);
            ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
            EXPECT_EQ(std::string(c.text) + '\0', target.Bytes());
            EXPECT_EQ(std::strlen(c.text), target.Data().GetConvertedLength());
        }
        {
            ScopedSetting<EncodingType> encoding(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_BE);
            CExactNumToWCharCvt converter;
            SqlText target(SQL_WVARCHAR);
            ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
            EXPECT_EQ(WideBytes(std::string(c.text) + '\0', ENC_UTF16_BE), target.Bytes());
            EXPECT_EQ(2 * std::strlen(c.text), target.Data().GetConvertedLength());
        }
    }

    // The longest texts fit the converters' room: 39 digits with 128 zeros, 127 fraction digits.
    const std::string largest = Image(
        39, 0x80, 1,
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    SQL_NUMERIC_STRUCT numeric;
    std::memcpy(&numeric, largest.data(), 19);
    char text[CExactNumToCharCvt::TEXT_ROOM];
    korva_int32 length = 0;
    ExpectResult(Result(CExactNumToCharCvt::CExactNumToCharArray(&numeric, text, sizeof(text), length)),
                 CLEAN);
    EXPECT_EQ(167, length);
    numeric.scale = 127;
    ScopedSetting<bool> zero(ConversionUtilities::s_keepNumstringLeadingZero, true);
    ExpectResult(Result(CExactNumToCharCvt::CExactNumToCharArray(&numeric, text, sizeof(text), length)),
                 CLEAN);
    EXPECT_EQ(129, length);
    // A short capacity cuts fraction digits, then refuses.
    numeric.scale = 2;
    ExpectResult(Result(CExactNumToCharCvt::CExactNumToCharArray(&numeric, text, 38, length)), OOR);
    ExpectResult(Result(CExactNumToCharCvt::CExactNumToCharArray(&numeric, text, 41, length)), CLEAN);
    ExpectResult(Result(CExactNumToCharCvt::CExactNumToCharArray(&numeric, text, 39, length)), TRUNC);
    EXPECT_EQ(40, length);
    EXPECT_EQ(std::string("3402823669209384634633746074317682114"), text);
}
