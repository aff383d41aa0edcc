// Variable-length binary and hexadecimal text: binary values as digits into every room of narrow and
// wide buffers, hexadecimal text back into bytes in each encoding (odd counts and non-digits refused,
// wide text narrowed by code point), and the unchanged byte copies between text and binary.
#include "ConverterTestText.h"
#include "ConverterTestValues.h"
#include "EncodedText.h"
#include "TestPlatform.h"

#include "support/TypedDataWrapper/BinaryCvt.h"
#include "support/TypedDataWrapper/CBinToVarLenCvt.h"
#include "support/TypedDataWrapper/VarLenToBinCvt.h"
#include "support/korva_wstring.h"

using namespace Korva::Support;

namespace
{
struct HexOutCase
{
    EncodingType m_encoding;
    korva_uint32 m_room;
    const char* m_digits;
    int m_code;
};

class BinaryToHexTest : public ::testing::TestWithParam<HexOutCase>
{
protected:
    ScopedTestPlatform m_platform;
};

// The bytes 01 AB FF into application buffers of several rooms; ENC_DEFAULT stands for narrow text.
const HexOutCase HEX_OUT_CASES[] = {
    {ENC_DEFAULT, 7, "01ABFF", CLEAN},
    {ENC_DEFAULT, 20, "01ABFF", CLEAN},
    {ENC_DEFAULT, 6, "01AB", 7},
    {ENC_DEFAULT, 3, "01", 7},
    {ENC_DEFAULT, 2, "", 7},
    {ENC_DEFAULT, 1, "", 7},
    {ENC_UTF16_LE, 14, "01ABFF", CLEAN},
    {ENC_UTF16_LE, 10, "01AB", 7},
    {ENC_UTF16_BE, 14, "01ABFF", CLEAN},
    {ENC_UTF32_LE, 28, "01ABFF", CLEAN},
    {ENC_UTF32_LE, 10, "", 7},
    {ENC_UTF8, 7, "01ABFF", CLEAN},
};

TEST_P(BinaryToHexTest, DigitsAndTerminatorWithinTheRoom)
{
    const HexOutCase& c = GetParam();
    const bool wide = (ENC_DEFAULT != c.m_encoding);
    ScopedEncoding manager(korva_wstring::s_driverManagerEncoding, wide ? c.m_encoding : ENC_UTF16_LE);
    SqlText source(SQL_VARBINARY);
    source.SetBytes(Bytes({0x01, 0xAB, 0xFF}));
    AppValue target(wide ? SQL_C_WCHAR : SQL_C_CHAR, 2);
    target.Data().GetMetadata()->SetBufferLength(c.m_room);
    Result result;
    if (wide)
    {
        BinaryCvt<wchar_t*> converter;
        result.reset(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    }
    else
    {
        BinaryCvt<char*> converter;
        result.reset(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    }
    ExpectResult(result, c.m_code);
    const EncodingType encoding = wide ? c.m_encoding : ENC_LATIN1;
    const korva_uint32 unit = static_cast<korva_uint32>(Encode("0", encoding).size());
    EXPECT_EQ(6 * unit, target.Data().GetConvertedLength());
    const std::string expected =
        (c.m_room < unit) ? std::string() : Encode(std::string(c.m_digits) + '\0', encoding);
    EXPECT_EQ(expected, target.Bytes(expected.size()));
    EXPECT_EQ(expected.size(), target.Data().GetDataLength());
    // Nothing beyond what was reported is touched.
    EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[2 + expected.size()]));
}

INSTANTIATE_TEST_SUITE_P(Rooms, BinaryToHexTest, ::testing::ValuesIn(HEX_OUT_CASES));

struct HexInCase
{
    const char* m_text;
    int m_code;
    std::string m_bytes;
};

class HexToBinaryTest : public ::testing::TestWithParam<HexInCase>
{
protected:
    ScopedTestPlatform m_platform;
};

const HexInCase HEX_IN_CASES[] = {
    {"0aFf", CLEAN, Bytes({0x0A, 0xFF})},
    {"4142", CLEAN, "AB"},
    {"", CLEAN, ""},
    {"ABC", 11, ""},
    {"0G12", 11, ""},
    {"01 2", 11, ""},
};

// Every encoding and direction reads the same bytes; a refused text is "InvalidCharValForCast".
TEST_P(HexToBinaryTest, EachEncodingAndDirection)
{
    const HexInCase& c = GetParam();
    auto check = [&](ConversionResult* in_result, SqlText& in_target)
    {
        Result result(in_result);
        ExpectResult(result, c.m_code, 2, 2, (CLEAN == c.m_code) ? nullptr : "InvalidCharValForCast");
        if (CLEAN == c.m_code)
        {
            EXPECT_EQ(c.m_bytes, in_target.Bytes());
            EXPECT_EQ(c.m_bytes.size(), in_target.Data().GetConvertedLength());
        }
        EXPECT_FALSE(in_target.Data().IsNull());
    };
    {
        VarLenToBinCvt<char*> converter;
        SqlText source(SQL_VARCHAR);
        source.SetBytes(c.m_text);
        SqlText target(SQL_VARBINARY);
        target.Data().SetNull(true);
        check(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()), target);
        AppValue app(SQL_C_CHAR, 5);
        app.SetText(c.m_text);
        SqlText fromApp(SQL_BINARY);
        check(static_cast<ICToSqlConverter&>(converter).Convert(app.Data(), fromApp.Data()), fromApp);
    }
    VarLenToBinCvt<wchar_t*> converter;
    for (EncodingType encoding : {ENC_UTF8, ENC_UTF16_LE, ENC_UTF16_BE, ENC_UTF32_LE})
    {
        SCOPED_TRACE(static_cast<int>(encoding));
        ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, encoding);
        ScopedEncoding manager(korva_wstring::s_driverManagerEncoding, encoding);
        SqlText source(SQL_WLONGVARCHAR);
        source.SetBytes(Encode(c.m_text, encoding));
        SqlText target(SQL_LONGVARBINARY);
        check(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()), target);
        AppValue app(SQL_C_WCHAR);
        app.SetText(Encode(c.m_text, encoding));
        SqlText fromApp(SQL_VARBINARY);
        check(static_cast<ICToSqlConverter&>(converter).Convert(app.Data(), fromApp.Data()), fromApp);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HexToBinaryTest, ::testing::ValuesIn(HEX_IN_CASES));

class HexTextTest : public PlatformFixture
{
};
} // namespace

// Only the low byte of a code unit is a digit when the rest is zero: U+0130 is not "0", and
// big-endian text is read from its low-order byte.
TEST_F(HexTextTest, WideTextIsNarrowedByCodePoint)
{
    VarLenToBinCvt<wchar_t*> converter;
    {
        ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE);
        SqlText source(SQL_WVARCHAR);
        source.SetBytes(Encode(U"\u01304", ENC_UTF16_LE));
        SqlText target(SQL_VARBINARY);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), 11);
    }
    {
        ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, ENC_UTF32_BE);
        SqlText source(SQL_WVARCHAR);
        source.SetBytes(Encode("7f", ENC_UTF32_BE));
        SqlText target(SQL_VARBINARY);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(Bytes({0x7F}), target.Bytes());
    }
}

TEST_F(HexTextTest, BinaryIntoSqlTextCountsTheTerminator)
{
    SqlText source(SQL_BINARY);
    source.SetBytes(Bytes({0xDE, 0xAD}));
    {
        BinaryCvt<char*> converter;
        SqlText target(SQL_VARCHAR);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(std::string("DEAD") + '\0', target.Bytes());
        EXPECT_EQ(4u, target.Data().GetConvertedLength());
    }
    {
        ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, ENC_UTF32_LE);
        BinaryCvt<wchar_t*> converter;
        SqlText target(SQL_WCHAR);
        ExpectResult(
            Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_EQ(Encode(std::string("DEAD") + '\0', ENC_UTF32_LE), target.Bytes());
        EXPECT_EQ(16u, target.Data().GetConvertedLength());
    }
    {
        SqlText empty(SQL_VARBINARY);
        BinaryCvt<char*> converter;
        SqlText target(SQL_VARCHAR);
        ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(empty.Data(), target.Data())),
                     CLEAN);
        EXPECT_EQ(std::string(1, '\0'), target.Bytes());
        EXPECT_EQ(0u, target.Data().GetConvertedLength());
    }
}

// Character values into an application binary buffer: the bytes as they are, cut with an error.
TEST_F(HexTextTest, TextIntoApplicationBinaryCopiesTheBytes)
{
    VarLenToBinCvt<char*> converter;
    SqlText source(SQL_VARCHAR);
    source.SetBytes("hello");
    for (korva_uint32 room : {3u, 5u, 8u})
    {
        SCOPED_TRACE(room);
        AppValue target(SQL_C_BINARY, 1);
        target.Data().GetMetadata()->SetBufferLength(room);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, (room < 5) ? 5 : CLEAN);
        const korva_uint32 copied = (room < 5) ? room : 5;
        EXPECT_EQ(std::string("hello").substr(0, copied), target.Bytes(copied));
        EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[1 + copied]));
        EXPECT_EQ(copied, target.Data().GetDataLength());
        EXPECT_EQ(5u, target.Data().GetConvertedLength());
    }
}

TEST_F(HexTextTest, ApplicationBinaryIntoTextIsCutAtTheDeclaredRoom)
{
    CBinToVarLenCvt converter;
    AppValue source(SQL_C_BINARY);
    source.SetText("0123456789");
    SqlText target(SQL_VARCHAR);
    target.SetBytes("abcd");
    ExpectResult(Result(converter.Convert(source.Data(), target.Data())), 7, 2, 2, "StrRightTrunc");
    EXPECT_EQ("0123", target.Bytes());
    EXPECT_EQ(10u, target.Data().GetConvertedLength());

    target.SetBytes(std::string(12, ' '));
    ExpectResult(Result(converter.Convert(source.Data(), target.Data())), CLEAN);
    EXPECT_EQ("0123456789", target.Bytes());
}

TEST_F(HexTextTest, NullSourceGivesNullTarget)
{
    SqlText source(SQL_VARBINARY);
    source.Data().SetNull(true);
    AppValue target(SQL_C_CHAR);
    BinaryCvt<char*> converter;
    ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ(0u, target.Data().GetDataLength());
    EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[0]));

    AppValue app(SQL_C_BINARY);
    app.Data().SetNull(true);
    SqlText text(SQL_CHAR);
    CBinToVarLenCvt copy;
    ExpectResult(Result(copy.Convert(app.Data(), text.Data())), CLEAN);
    EXPECT_TRUE(text.Data().IsNull());
}
