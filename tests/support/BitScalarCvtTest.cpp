// Bits: into exact decimals, numeric structures, binary and text with each target's room, and
// into a bit from integers, exact decimals, numeric structures, floating point and text, with the
// wrong-direction overloads throwing.
#include "ScalarConverterTestHelpers.h"

#include "support/TypedDataWrapper/Conversions/ApproxNumToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/BitCvt.h"
#include "support/TypedDataWrapper/Conversions/CharToBitCvt.h"
#include "support/TypedDataWrapper/Conversions/NumToBitCvt.h"

#include <limits>

using namespace Korva::Support;

namespace
{
const char* const BIT_PATH = "TypedDataWrapper/Conversions/BitCvt";

class BitScalarCvtTest : public PlatformFixture
{
};

// The bit that in_convert leaves in a target preset to 7, and its result.
template <typename Call>
void ExpectBit(Call in_convert, int in_code, int in_bit, int in_overflow = 2, int in_fraction = 2)
{
    SqlNumber<unsigned char> target(7, SQL_BIT);
    Result result(in_convert(target.Data()));
    ExpectResult(result, in_code, in_overflow, in_fraction);
    EXPECT_EQ(1u, target.Data().GetConvertedLength());
    EXPECT_EQ(in_bit, target.Get()) << "a refused value leaves the bit alone";
}

template <typename T>
void IntegerBit(typename ConverterStorage<T>::type in_value, int in_code, int in_bit, int in_overflow = 2)
{
    SCOPED_TRACE(testing::Message() << +in_value);
    NumToBitCvt<T> converter;
    SqlNumber<T> source(in_value);
    ExpectBit([&](SqlData& t)
              { return static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), t); },
              in_code, in_bit, in_overflow);
}

void ExactBit(const char* in_value, int in_code, int in_bit, int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE(in_value);
    NumToBitCvt<TDWExactNumericType> converter;
    SqlExact source(10, 2, in_value);
    ExpectBit([&](SqlData& t)
              { return static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), t); },
              in_code, in_bit, in_overflow, in_fraction);
}

template <typename T>
void FloatingBit(T in_value, int in_code, int in_bit, int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE(testing::Message() << in_value);
    ApproxNumToBitCvt<T> converter;
    AppValue source(SQL_C_DOUBLE, 1);
    source.Set<T>(in_value);
    ExpectBit([&](SqlData& t) { return static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), t); },
              in_code, in_bit, in_overflow, in_fraction);
}

void TextBit(const std::string& in_text, int in_code, int in_bit, int in_overflow = 2, int in_fraction = 2)
{
    SCOPED_TRACE("[" + in_text + "]");
    CharToBitCvt<char*> converter;
    AppValue source(SQL_C_CHAR, 1);
    source.SetText(in_text);
    ExpectBit([&](SqlData& t) { return static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), t); },
              in_code, in_bit, in_overflow, in_fraction);
}
} // namespace

TEST_F(BitScalarCvtTest, BitIntoExactDecimalAndNumericStructure)
{
    SqlNumber<unsigned char> bit(2, SQL_BIT);
    BitCvt<TDWExactNumericType> exact;
    SqlExact target(5, 2, "9.99");
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(exact).Convert(bit.Data(), target.Data())), CLEAN);
    EXPECT_EQ("1", target.Value().ToString(true));
    EXPECT_EQ(2, target.Value().wordCount);

    bit.Set(1);
    BitCvt<SQL_NUMERIC_STRUCT> numeric;
    AppValue app(SQL_C_NUMERIC, 2);
    ExpectResult(Result(static_cast<ISqlToCConverter&>(numeric).Convert(bit.Data(), app.Data())), CLEAN);
    std::string image = Bytes({1, 0, 1, 1});
    image.resize(19, '\0');
    EXPECT_EQ(image, app.Bytes(19));
    EXPECT_EQ(19u, app.Data().GetConvertedLength());
}

TEST_F(BitScalarCvtTest, BitIntoBinaryAndText)
{
    SqlNumber<unsigned char> bit(2, SQL_BIT);
    {
        BitCvt<unsigned char*> converter;
        SqlText target(SQL_VARBINARY);
        ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(bit.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(Bytes({2}), target.Bytes());
        AppValue app(SQL_C_BINARY, 2);
        app.Data().GetMetadata()->SetBufferLength(0);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(bit.Data(), app.Data())), OOR);
        EXPECT_EQ(1u, app.Data().GetConvertedLength());
    }
    {
        BitCvt<char*> converter;
        AppValue app(SQL_C_CHAR, 2);
        app.Data().GetMetadata()->SetBufferLength(1);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(bit.Data(), app.Data())), OOR);
        EXPECT_EQ(1u, app.Data().GetConvertedLength());
        EXPECT_EQ(AppValue::GUARD, app.Raw()[2]);
        app.Data().GetMetadata()->SetBufferLength(2);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(bit.Data(), app.Data())),
                     CLEAN);
        EXPECT_EQ(std::string("1\0", 2), app.Bytes(2));
        EXPECT_EQ(2u, app.Data().GetDataLength());
        SqlText target(SQL_CHAR);
        bit.Set(0);
        ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(bit.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(std::string("0\0", 2), target.Bytes());
    }
    {
        ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF32_LE);
        BitCvt<wchar_t*> converter;
        bit.Set(1);
        AppValue app(SQL_C_WCHAR, 2);
        app.Data().GetMetadata()->SetBufferLength(8);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(bit.Data(), app.Data())),
                     CLEAN);
        EXPECT_EQ(Bytes({0x31, 0, 0, 0, 0, 0, 0, 0}), app.Bytes(8));
        EXPECT_EQ(4u, app.Data().GetConvertedLength());
        EXPECT_EQ(8u, app.Data().GetDataLength());
        app.Data().GetMetadata()->SetBufferLength(7);
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(bit.Data(), app.Data())), OOR);

        ScopedSetting<EncodingType> database(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_BE);
        SqlText target(SQL_WCHAR);
        ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(bit.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(Bytes({0, 0x31, 0, 0}), target.Bytes());
        EXPECT_EQ(2u, target.Data().GetConvertedLength());
    }
}

TEST_F(BitScalarCvtTest, DirectionsNotServedThrow)
{
    SqlNumber<unsigned char> bit(1, SQL_BIT);
    AppValue app(SQL_C_BIT);
    SqlText target(SQL_VARBINARY);
    BitCvt<SQL_NUMERIC_STRUCT> numeric;
    BitCvt<unsigned char*> binary;
    BitCvt<TDWExactNumericType> exact;
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(numeric).Convert(app.Data(), target.Data()); },
                    BIT_PATH);
    ExpectNotServed([&] { static_cast<ISqlToSqlConverter&>(numeric).Convert(bit.Data(), target.Data()); },
                    BIT_PATH);
    ExpectNotServed([&] { static_cast<ICToSqlConverter&>(binary).Convert(app.Data(), target.Data()); },
                    BIT_PATH);
    ExpectNotServed([&] { static_cast<ISqlToCConverter&>(exact).Convert(bit.Data(), app.Data()); }, BIT_PATH);
    EXPECT_FALSE(target.Data().IsNull());
}

TEST_F(BitScalarCvtTest, IntegersIntoBits)
{
    IntegerBit<int>(0, CLEAN, 0);
    IntegerBit<int>(1, CLEAN, 1);
    IntegerBit<int>(-1, OOR, 7, 1);
    IntegerBit<int>(2, OOR, 7, 0);
    IntegerBit<unsigned int>(4294967295u, OOR, 7, 0);
    IntegerBit<long long>(4294967296LL, OOR, 7, 0);
    IntegerBit<signed char>(-128, OOR, 7, 1);
    IntegerBit<unsigned long long>(1, CLEAN, 1);
}

TEST_F(BitScalarCvtTest, ExactDecimalsIntoBits)
{
    ExactBit("0.00", CLEAN, 0);
    ExactBit("1.000", CLEAN, 1);
    ExactBit("0.5", FT, 0, 2, 0);
    ExactBit("1.5", FT, 1, 2, 1);
    ExactBit("1.99", FT, 1, 2, 1);
    ExactBit("2.00", OOR, 7, 0);
    ExactBit("-0.01", OOR, 7, 1);

    NumToBitCvt<SQL_NUMERIC_STRUCT> converter;
    AppValue source(SQL_C_NUMERIC, 1);
    std::string image = Bytes({2, 1, 1, 15});
    image.resize(19, '\0');
    std::memcpy(ValueAddress(source.Data()), image.data(), 19);
    ExpectBit([&](SqlData& t) { return static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), t); },
              FT, 1, 2, 1);
}

TEST_F(BitScalarCvtTest, FloatingPointIntoBits)
{
    FloatingBit(0.0, CLEAN, 0);
    FloatingBit(-0.0, CLEAN, 0);
    FloatingBit(1.0, CLEAN, 1);
    FloatingBit(0.25, FT, 0, 2, 0);
    FloatingBit(1.75f, FT, 1, 2, 1);
    FloatingBit(2.0, OOR, 7, 0);
    FloatingBit(-std::numeric_limits<double>::denorm_min(), OOR, 7, 1);
    FloatingBit(std::numeric_limits<double>::infinity(), OOR, 7, 0);
    FloatingBit(-std::numeric_limits<float>::infinity(), OOR, 7, 1);
    // A NaN is no value a bit can hold.
    FloatingBit(std::numeric_limits<double>::quiet_NaN(), OOR, 7, 2);
    FloatingBit(std::numeric_limits<float>::quiet_NaN(), OOR, 7, 2);
}

TEST_F(BitScalarCvtTest, TextIntoBits)
{
    for (const char* one : {"1", "1.0", "+1", "1e0", "  1  "})
    {
        TextBit(one, CLEAN, 1);
    }
    TextBit("0", CLEAN, 0);
    TextBit("-0", CLEAN, 0);
    TextBit("0.5", FT, 0, 2, 0);
    TextBit("1.5", FT, 1, 2, 1);
    TextBit("2", OOR, 7, 0);
    TextBit("-1", OOR, 7, 1);
    for (const char* word : {"", "   ", "inf", "INFINITY", " -Inf ", "nan", "Infin"})
    {
        TextBit(word, OOR, 7, 2);
    }
    for (const char* bad : {"abc", "IN", "1 0", "\t1"})
    {
        TextBit(bad, ICV, 7);
    }

    ScopedSetting<EncodingType> encoding(korva_wstring::s_driverManagerEncoding, ENC_UTF16_LE);
    CharToBitCvt<wchar_t*> converter;
    AppValue source(SQL_C_WCHAR, 1);
    source.SetText(Bytes({0x31, 0x00, 0x20}));
    ExpectBit([&](SqlData& t) { return static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), t); },
              CLEAN, 1);
    source.SetText(Bytes({0x31, 0x01}));
    ExpectBit([&](SqlData& t) { return static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), t); },
              ICV, 7);
}

TEST_F(BitScalarCvtTest, NullSource)
{
    CharToBitCvt<char*> converter;
    SqlText source(SQL_VARCHAR);
    source.Data().SetNull(true);
    SqlNumber<unsigned char> target(7, SQL_BIT);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(7, target.Get());
}
