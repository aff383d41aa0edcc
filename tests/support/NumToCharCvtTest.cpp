// Integers to text: the text of each width's edges, every capacity case of an application
// buffer (narrow and wide), SQL targets that grow to hold the text, and the lengths written.
#include "ConverterTestValues.h"
#include "ScopedSetting.h"
#include "TestPlatform.h"

#include "support/TypedDataWrapper/NumToCharCvt.h"
#include "support/korva_wstring.h"

#include <limits>
#include <string>

using namespace Korva::Support;

namespace
{
// T can't be deduced through this nested type, so each call names it and the literal converts to
// the storage type for that T.
template <typename T> using V = typename ConverterStorage<T>::type;

// The text of a value through the SQL-to-SQL and input directions into a SQL CHAR value.
template <typename T> void Text(V<T> in_value, const std::string& in_expected)
{
    SCOPED_TRACE("expected " + in_expected);
    NumToCharCvt<T> converter;
    {
        SqlNumber<T> source(in_value);
        SqlText target(SQL_CHAR);
        // The converter offers one interface per direction, so the cast decides which conversion
        // runs; the same object then serves the other direction below.
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, CLEAN);
        // The terminator is stored but not counted: -7 leaves three bytes and a converted length
        // of 2.
        EXPECT_EQ(in_expected + '\0', target.Bytes());
        EXPECT_EQ(in_expected.size(), target.Data().GetConvertedLength());
    }
    {
        AppValue source(SQL_C_BINARY, 8);
        source.Set<T>(in_value);
        SqlText target(SQL_VARCHAR);
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, CLEAN);
        EXPECT_EQ(in_expected + '\0', target.Bytes());
    }
}

// SQL to a SQL_C_CHAR buffer of in_capacity bytes.
template <typename T>
void IntoBuffer(V<T> in_value, korva_uint32 in_capacity, int in_code, const std::string& in_bytes,
                korva_uint32 in_convertedLength)
{
    SCOPED_TRACE(testing::Message() << "capacity " << in_capacity << " value " << +in_value);
    NumToCharCvt<T> converter;
    SqlNumber<T> source(in_value);
    AppValue target(SQL_C_CHAR, 8);
    target.Data().GetMetadata()->SetBufferLength(in_capacity);
    // 77 is a marker: on this path the data length must stay as it was, for clean and refused
    // results alike, while the converted length is written.
    target.Data().SetDataLength(77);
    Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(result, in_code);
    EXPECT_FALSE(target.Data().IsNull());
    EXPECT_EQ(in_convertedLength, target.Data().GetConvertedLength());
    EXPECT_EQ(77u, target.Data().GetDataLength());
    EXPECT_EQ(in_bytes, target.Bytes(in_bytes.size()));
    // Nothing beyond the capacity.
    EXPECT_EQ(AppValue::GUARD, target.Raw()[8 + in_capacity]);
}
} // namespace

TEST(NumToCharCvt, TextOfEachWidthsEdges)
{
    Text<int>(0, "0");
    Text<int>(-7, "-7");
    Text<int>(2147483647, "2147483647");
    // 2147483648 doesn't fit an int, so the minimum is built as -2147483647 - 1 to keep the
    // expression in int.
    Text<int>(-2147483647 - 1, "-2147483648");
    Text<char>(-128, "-128");
    Text<signed char>(-128, "-128");
    Text<short>(-32768, "-32768");
    Text<long>(-2147483647 - 1, "-2147483648");
    Text<long long>(std::numeric_limits<long long>::min(), "-9223372036854775808");
    Text<long long>(std::numeric_limits<long long>::max(), "9223372036854775807");
    Text<unsigned char>(255, "255");
    Text<unsigned short>(65535, "65535");
    Text<unsigned int>(4294967295u, "4294967295");
    Text<unsigned long>(4294967295u, "4294967295");
    Text<unsigned long long>(0, "0");
    Text<unsigned long long>(std::numeric_limits<unsigned long long>::max(), "18446744073709551615");
}

TEST(NumToCharCvt, ApplicationBufferCapacity)
{
    // A clean result needs room for sign, digits and terminator. The explicit count in the
    // expected string keeps its trailing NUL, which the constructor without a count would drop.
    IntoBuffer<int>(42, 3, CLEAN, std::string("42\0", 3), 2);
    // Three digits fill the 3 bytes and leave no room for the terminator, so the result is code 5.
    // The buffer then holds the digits from the least significant up, 321; a sign still comes
    // first, as in -24 for -42.
    IntoBuffer<int>(123, 3, 5, "321", 3);
    IntoBuffer<int>(-42, 3, 5, "-24", 3);
    IntoBuffer<int>(123, 4, CLEAN, std::string("123\0", 4), 3);
    IntoBuffer<int>(-42, 4, CLEAN, std::string("-42\0", 4), 3);
    IntoBuffer<int>(12345, 6, CLEAN, std::string("12345\0", 6), 5);
    IntoBuffer<int>(12345, 5, 5, "54321", 5);
    IntoBuffer<int>(-7, 2, 5, "-7", 2);
    IntoBuffer<int>(-7, 3, CLEAN, std::string("-7\0", 3), 2);
    IntoBuffer<int>(0, 1, 5, "0", 1);
    // With no capacity at all nothing is written: length 0, and the first byte of the buffer must
    // still be the guard.
    IntoBuffer<int>(5, 0, 5, "", 0);
    IntoBuffer<unsigned long long>(18446744073709551615ull, 21, CLEAN,
                                   std::string("18446744073709551615\0", 21), 20);
    IntoBuffer<unsigned long long>(18446744073709551615ull, 20, 5, "51615590737044764481", 20);
    // The minimum has a sign and 19 digits, so it needs the same 21 bytes as the 20 digits of the
    // unsigned maximum.
    IntoBuffer<long long>(std::numeric_limits<long long>::min(), 21, CLEAN,
                          std::string("-9223372036854775808\0", 21), 20);
}

TEST(NumToCharCvt, NullApplicationBufferIsRefused)
{
    NumToCharCvt<int> converter;
    SqlNumber<int> source(1);
    AppValue target(SQL_C_CHAR);
    target.Data().SetBuffer(nullptr);
    Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(result, 5, 2, 2, "NumericValOutOfRange");
    EXPECT_EQ(0u, target.Data().GetConvertedLength());
}

TEST(NumToCharCvt, NullSourceLeavesTheTarget)
{
    NumToCharCvt<int> converter;
    SqlNumber<int> source(1);
    source.Data().SetNull(true);
    SqlText target;
    // Old text and length are set beforehand, so that a converter that touched more than the null
    // flag would be noticed.
    target.SetBytes("old");
    target.Data().SetConvertedLength(3);
    EXPECT_EQ(nullptr, static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    EXPECT_TRUE(target.Data().IsNull());
    EXPECT_EQ("old", target.Bytes());
    EXPECT_EQ(3u, target.Data().GetConvertedLength());
}

namespace
{
class NumToWCharCvtTest : public ::testing::Test
{
protected:
    // SQL value into a SQL_C_WCHAR buffer of in_capacity bytes, in the driver manager's encoding.
    Result IntoWideBuffer(EncodingType in_encoding, long long in_value, korva_uint32 in_capacity,
                          AppValue*& out_target)
    {
        // The encoding must be in place before Convert. The returned Result is built before this
        // local is destroyed, so the conversion runs under in_encoding.
        ScopedEncoding encoding(korva_wstring::s_driverManagerEncoding, in_encoding);
        // A new value per call brings back untouched bytes. The pointer handed out is valid until
        // the next call replaces it, so each case is checked before the next one starts.
        m_target.reset(new AppValue(SQL_C_WCHAR, 4));
        m_target->Data().GetMetadata()->SetBufferLength(in_capacity);
        SqlNumber<long long> source(in_value);
        out_target = m_target.get();
        return Result(m_converter.Convert(source.Data(), m_target->Data()));
    }

    ScopedTestPlatform m_platform;
    NumToWCharCvt<long long> m_converter;
    std::unique_ptr<AppValue> m_target;
};
} // namespace

TEST_F(NumToWCharCvtTest, ApplicationBufferCapacityInCodeUnits)
{
    AppValue* target = nullptr;
    // Two digits and a terminator take 3 units of 4 bytes, exactly 12. The converted length leaves
    // the terminator out (8), the data length includes it (12).
    ExpectResult(IntoWideBuffer(ENC_UTF32_LE, 42, 12, target), CLEAN);
    // The literal is split per unit because \0 followed directly by a digit would be read as one
    // octal escape.
    EXPECT_EQ(std::string("4\0\0\0"
                          "2\0\0\0"
                          "\0\0\0\0",
                          12),
              target->Bytes(12));
    EXPECT_EQ(8u, target->Data().GetConvertedLength());
    EXPECT_EQ(12u, target->Data().GetDataLength());

    // One byte short refuses the whole text: unlike the narrow buffer, no digit is written, yet
    // both lengths still tell the full size.
    ExpectResult(IntoWideBuffer(ENC_UTF32_LE, 42, 11, target), 5, 2, 2);
    EXPECT_EQ(8u, target->Data().GetConvertedLength());
    EXPECT_EQ(12u, target->Data().GetDataLength());
    EXPECT_EQ(std::string(11, '\xAB'), target->Bytes(11));

    ExpectResult(IntoWideBuffer(ENC_UTF16_LE, -42, 8, target), CLEAN);
    EXPECT_EQ(std::string("-\0"
                          "4\0"
                          "2\0"
                          "\0\0",
                          8),
              target->Bytes(8));
    EXPECT_EQ(6u, target->Data().GetConvertedLength());
    ExpectResult(IntoWideBuffer(ENC_UTF16_LE, -42, 7, target), 5, 2, 2);
    EXPECT_EQ(std::string(7, '\xAB'), target->Bytes(7));

    ExpectResult(IntoWideBuffer(ENC_UTF32_BE, 7, 8, target), CLEAN);
    EXPECT_EQ(std::string("\0\0\0"
                          "7"
                          "\0\0\0\0",
                          8),
              target->Bytes(8));

    ExpectResult(IntoWideBuffer(ENC_UTF8, 123, 4, target), CLEAN);
    EXPECT_EQ(3u, target->Data().GetConvertedLength());
    EXPECT_EQ(4u, target->Data().GetDataLength());
}

TEST_F(NumToWCharCvtTest, SqlWideValueGrowsToTheText)
{
    ScopedEncoding encoding(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE);
    SqlNumber<int> source(12345);
    SqlText target(SQL_WCHAR);
    NumToWCharCvt<int> converter;
    Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    ExpectResult(result, CLEAN);
    EXPECT_EQ(12u, target.Data().GetLength());
    EXPECT_EQ(10u, target.Data().GetConvertedLength());
    EXPECT_EQ(std::string("1\0"
                          "2\0"
                          "3\0"
                          "4\0"
                          "5\0"
                          "\0\0",
                          12),
              target.Bytes());

    // The same target is used again while it holds 12 bytes, so it must grow: 10 digits and a
    // terminator at 2 bytes each need 22.
    UNumToWCharCvt<unsigned long> input;
    AppValue app(SQL_C_ULONG, 8);
    app.Set<unsigned long>(4294967295u);
    Result fromC(static_cast<ICToSqlConverter&>(input).Convert(app.Data(), target.Data()));
    ExpectResult(fromC, CLEAN);
    EXPECT_EQ(22u, target.Data().GetLength());
    EXPECT_EQ(20u, target.Data().GetConvertedLength());
}
