// SQLCHAR and SQLWCHAR application buffers: output on whole code points on a grid of buffer
// sizes with guard bytes, lengths, decoding, and the refusal of negative output lengths.
#include "support/ODBCStringConverter.h"
#include "support/EncodingInfo.h"
#include "support/EncodingType.h"
#include "support/korva_wstring.h"

#include "ConverterTestText.h"
#include "ScopedSetting.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace Korva::Support;

namespace
{
const unsigned char GUARD = 0xCC;

// The encoded bytes of each code point of the text, one entry per code point.
std::vector<std::string> EncodeByCodePoint(const std::u16string& in_text, EncodingType in_encoding)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(EncodingInfo::GetEncodingName(in_encoding), &status);
    std::vector<std::string> codePoints;
    icu::UnicodeString text(in_text.data(), static_cast<int32_t>(in_text.size()));
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
    {
        icu::UnicodeString one(text.char32At(i));
        char bytes[16];
        status = U_ZERO_ERROR;
        int32_t length = one.extract(bytes, sizeof(bytes), converter, status);
        codePoints.emplace_back(bytes, length);
    }
    ucnv_close(converter);
    return codePoints;
}

struct OutputEncoding
{
    const char* name;
    friend void PrintTo(const OutputEncoding& in_case, std::ostream* out_stream)
    {
        *out_stream << in_case.name;
    }
    EncodingType encoding;
};

class SQLWCHAROutputGrid : public ::testing::TestWithParam<OutputEncoding>
{
protected:
    SQLWCHAROutputGrid()
        : m_encoding(korva_wstring::s_driverManagerEncoding, GetParam().encoding), m_converter()
    {
    }

    ScopedTestPlatform m_platform;
    ScopedEncoding m_encoding;
    ODBCStringConverter m_converter;
};

// Every buffer size from 0 to past the whole text, in bytes and in characters: the output is
// the longest run of whole code points that leaves room for the terminator, the terminator
// follows, nothing after the text holds a stray byte, and nothing past the buffer is touched.
TEST_P(SQLWCHAROutputGrid, WritesWholeCodePointsAndTerminatesWithinTheBuffer)
{
    const EncodingType encoding = GetParam().encoding;
    const korva_int32 unit = EncodingInfo::GetNumBytesInCodeUnit(encoding);
    const std::vector<std::u16string> texts = {u"abc", u"a\U0001F600b", u"x\u20ACy\u00E9",
                                               u"\U0001F600\U0001F600", u""};
    for (const std::u16string& units : texts)
    {
        const std::vector<std::string> codePoints = EncodeByCodePoint(units, encoding);
        std::string whole;
        for (const std::string& cp : codePoints)
        {
            whole += cp;
        }
        const korva_wstring text = Text(units);
        for (bool inBytes : {true, false})
        {
            const korva_int32 maxLength = static_cast<korva_int32>(whole.size()) + 3 * unit;
            for (korva_int32 length = 0; length <= (inBytes ? maxLength : maxLength / unit); ++length)
            {
                SCOPED_TRACE(::testing::Message() << "text of " << units.size() << " units, length " << length
                                                  << (inBytes ? " bytes" : " characters"));
                const korva_int32 capacity = inBytes ? length : length * unit;
                std::vector<unsigned char> buffer(capacity + 8, GUARD);
                bool isTruncated = false;
                const korva_int32 result = m_converter.ConvertWStringToSQLWCHARString(
                    text, buffer.data(), length, inBytes, isTruncated);

                if (capacity < unit)
                {
                    EXPECT_TRUE(isTruncated);
                    EXPECT_EQ(0, result);
                    EXPECT_EQ(std::vector<unsigned char>(buffer.size(), GUARD), buffer);
                    continue;
                }
                std::string expected;
                size_t fitted = 0;
                while ((fitted < codePoints.size()) &&
                       (expected.size() + codePoints[fitted].size() <= static_cast<size_t>(capacity - unit)))
                {
                    expected += codePoints[fitted++];
                }
                const korva_int32 written = static_cast<korva_int32>(expected.size());
                EXPECT_EQ(fitted < codePoints.size(), isTruncated);
                EXPECT_EQ(inBytes ? written : written / unit, result);
                EXPECT_EQ(expected, std::string(buffer.begin(), buffer.begin() + written));
                for (korva_int32 i = written; i < written + unit; ++i)
                {
                    EXPECT_EQ(0, buffer[i]) << "terminator byte " << i;
                }
                for (korva_int32 i = written + unit; i < capacity; ++i)
                {
                    EXPECT_TRUE(0 == buffer[i] || GUARD == buffer[i]) << "stray byte at " << i;
                }
                for (size_t i = capacity; i < buffer.size(); ++i)
                {
                    EXPECT_EQ(GUARD, buffer[i]) << "written past the buffer at " << i;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, SQLWCHAROutputGrid,
    ::testing::Values(OutputEncoding{"Utf16Le", ENC_UTF16_LE}, OutputEncoding{"Utf16Be", ENC_UTF16_BE},
                      OutputEncoding{"Utf32Le", ENC_UTF32_LE}, OutputEncoding{"Utf8", ENC_UTF8}),
    [](const ::testing::TestParamInfo<OutputEncoding>& info) { return std::string(info.param.name); });

// A fixture per driver-manager encoding for the single cases.
class ODBCStringConverterTest : public ::testing::Test
{
protected:
    std::unique_ptr<ODBCStringConverter> Make(EncodingType in_encoding)
    {
        ScopedEncoding encoding(korva_wstring::s_driverManagerEncoding, in_encoding);
        return std::make_unique<ODBCStringConverter>();
    }

    ScopedTestPlatform m_platform;
};

TEST_F(ODBCStringConverterTest, ShortUtf16BufferTruncatesOnACharacter)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF16_LE);
    unsigned char buffer[8];
    bool isTruncated = true;
    EXPECT_EQ(6, converter->ConvertWStringToSQLWCHARString(Text(u"abc"), buffer, 8, true, isTruncated));
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(2, converter->ConvertWStringToSQLWCHARString(Text(u"abc"), buffer, 3, false, isTruncated));
    EXPECT_TRUE(isTruncated);
    EXPECT_EQ(Bytes({'a', 0, 'b', 0, 0, 0}), std::string(reinterpret_cast<char*>(buffer), 6));
}

TEST_F(ODBCStringConverterTest, SurrogatePairThatDoesNotFitIsLeftOutWhole)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF16_LE);
    unsigned char buffer[10];
    std::memset(buffer, GUARD, sizeof(buffer));
    bool isTruncated = false;
    // Room for 'a' and one unit of the pair before the terminator: the pair is left out.
    EXPECT_EQ(2,
              converter->ConvertWStringToSQLWCHARString(Text(u"a\U0001F600"), buffer, 6, true, isTruncated));
    EXPECT_TRUE(isTruncated);
    // The half of the pair that did fit is zeroed again; the terminator follows 'a'.
    EXPECT_EQ(Bytes({'a', 0, 0, 0, 0xCC, 0xCC}), std::string(reinterpret_cast<char*>(buffer), 6));
}

TEST_F(ODBCStringConverterTest, NextOutputAfterTruncationStartsClean)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF8);
    char buffer[8];
    bool isTruncated = false;
    // The euro sign is cut inside its three bytes.
    EXPECT_EQ(1, converter->ConvertWStringToSQLWCHARString(Text(u"x\u20AC"), buffer, 3, true, isTruncated));
    EXPECT_TRUE(isTruncated);
    EXPECT_EQ(2, converter->ConvertWStringToSQLWCHARString(Text(u"ab"), buffer, 3, true, isTruncated));
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(std::string("ab\0", 3), std::string(buffer, 3));
}

// A text that ends in a lone lead surrogate leaves it held in the converter without a
// truncation; it must not turn up in the next caller's output.
TEST_F(ODBCStringConverterTest, LoneLeadSurrogateDoesNotReachTheNextOutput)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF8);
    char buffer[16];
    bool isTruncated = true;
    converter->ConvertWStringToSQLWCHARString(Text(u"x\xD83D"), buffer, sizeof(buffer), true, isTruncated);
    EXPECT_EQ(
        1, converter->ConvertWStringToSQLWCHARString(Text(u"y"), buffer, sizeof(buffer), true, isTruncated));
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(std::string("y\0", 2), std::string(buffer, 2));
}

// One converter serves every thread: truncating and whole outputs of different threads must
// not see each other's converter state.
TEST_F(ODBCStringConverterTest, ThreadsShareOneConverter)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF8);
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&converter, &failures, t]()
            {
                const korva_wstring text = Text(std::u16string(static_cast<size_t>(t + 1), u'\u20AC') + u"z");
                for (int i = 0; i < 2000; ++i)
                {
                    char buffer[8];
                    bool isTruncated = false;
                    // Room for seven bytes before the terminator: threads 2 and 3 truncate every time.
                    const korva_int32 written =
                        converter->ConvertWStringToSQLWCHARString(text, buffer, 8, true, isTruncated);
                    const korva_int32 euros = std::min(t + 1, 2);
                    const bool expectTruncated = (t >= 2);
                    const korva_int32 expectedLength = 3 * euros + (expectTruncated ? 0 : 1);
                    std::string expected;
                    for (int e = 0; e < euros; ++e)
                    {
                        expected += "\xE2\x82\xAC";
                    }
                    if (!expectTruncated)
                    {
                        expected += 'z';
                    }
                    failures[t] += (written != expectedLength) || (isTruncated != expectTruncated) ||
                                   (std::string(buffer, written) != expected) || (0 != buffer[written]);
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(std::vector<int>(4, 0), failures);
}

TEST_F(ODBCStringConverterTest, NullAndEmptyTextWriteOnlyATerminator)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF16_LE);
    unsigned char buffer[4] = {GUARD, GUARD, GUARD, GUARD};
    bool isTruncated = true;
    EXPECT_EQ(0, converter->ConvertWStringToSQLWCHARString(korva_wstring(), buffer, 4, true, isTruncated));
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(Bytes({0, 0, 0xCC, 0xCC}), std::string(reinterpret_cast<char*>(buffer), 4));

    isTruncated = true;
    EXPECT_EQ(0, converter->ConvertWStringToSQLWCHARString(Text(u""), buffer, 2, true, isTruncated));
    EXPECT_FALSE(isTruncated);

    // A zero-length buffer takes nothing, not even for the empty text.
    EXPECT_EQ(0, converter->ConvertWStringToSQLWCHARString(Text(u""), buffer, 0, true, isTruncated));
    EXPECT_TRUE(isTruncated);
}

// SQL_NTS (-3) is no output capacity: the old content of the buffer must not be read as one.
TEST_F(ODBCStringConverterTest, NegativeOutputLengthsAreRefused)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF16_LE);
    for (korva_int32 length : {-3, -1, -100})
    {
        // Old terminated content that a measuring writer would take as 8 bytes of room.
        unsigned char buffer[10] = {'o', 0, 'l', 0, 'd', 0, '!', 0, 0, 0};
        bool isTruncated = false;
        for (bool inBytes : {true, false})
        {
            EXPECT_EQ("ICUConvErrNotRecog",
                      ThrownKey(
                          [&]() {
                              converter->ConvertWStringToSQLWCHARString(Text(u"new text"), buffer, length,
                                                                        inBytes, isTruncated);
                          }))
                << length;
        }
        EXPECT_EQ('o', buffer[0]);
    }
}

TEST_F(ODBCStringConverterTest, LengthAsSQLWCHARInBytesAndCharacters)
{
    std::unique_ptr<ODBCStringConverter> utf32 = Make(ENC_UTF32_LE);
    EXPECT_EQ(16, utf32->GetLengthAsSQLWCHARString(Text(u"abcd"), true));
    EXPECT_EQ(4, utf32->GetLengthAsSQLWCHARString(Text(u"abcd"), false));
    EXPECT_EQ(0, utf32->GetLengthAsSQLWCHARString(korva_wstring(), true));

    std::unique_ptr<ODBCStringConverter> utf16 = Make(ENC_UTF16_LE);
    EXPECT_EQ(6, utf16->GetLengthAsSQLWCHARString(Text(u"a\U0001F600"), true));
    EXPECT_EQ(3, utf16->GetLengthAsSQLWCHARString(Text(u"a\U0001F600"), false));

    std::unique_ptr<ODBCStringConverter> utf8 = Make(ENC_UTF8);
    EXPECT_EQ(5, utf8->GetLengthAsSQLWCHARString(Text(u"a\U0001F600"), false));
}

TEST_F(ODBCStringConverterTest, DecodesSQLWCHARText)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF16_LE);
    const std::string bytes = Bytes({'a', 0, 'b', 0, 'c', 0, 0, 0});
    korva_wstring text;
    converter->ConvertSQLWCHARCharsToWString(bytes.data(), -3, false, text);
    EXPECT_EQ(u"abc", Units(text));
    converter->ConvertSQLWCHARCharsToWString(bytes.data(), 2, false, text);
    EXPECT_EQ(u"ab", Units(text));
    converter->ConvertSQLWCHARCharsToWString(bytes.data(), 2, true, text);
    EXPECT_EQ(u"a", Units(text));
    converter->ConvertSQLWCHARCharsToWString(bytes.data(), 0, true, text);
    EXPECT_NE(nullptr, text.GetConstBuffer());
    EXPECT_EQ(0, text.GetLength());
    converter->ConvertSQLWCHARCharsToWString(nullptr, 4, true, text);
    EXPECT_EQ(nullptr, text.GetConstBuffer());

    std::unique_ptr<ODBCStringConverter> utf32 = Make(ENC_UTF32_LE);
    const std::string wide = Bytes({0x00, 0xF6, 0x01, 0, 'z', 0, 0, 0, 0, 0, 0, 0});
    utf32->ConvertSQLWCHARCharsToWString(wide.data(), -3, true, text);
    EXPECT_EQ(u"\U0001F600z", Units(text));
}

TEST_F(ODBCStringConverterTest, DecodesSQLCHARTextInTheApplicationEncoding)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF16_LE);
    korva_wstring text;
    {
        ScopedEncoding application(korva_wstring::s_appCharEncoding, ENC_LATIN1);
        converter->ConvertSQLCHARCharsToWString("caf\xE9", -3, true, text);
    }
    EXPECT_EQ(u"caf\u00E9", Units(text));

    converter->ConvertSQLCHARCharsToWString("abc", 2, false, text);
    EXPECT_EQ(u"ab", Units(text));
    converter->ConvertSQLCHARCharsToWString(nullptr, -3, true, text);
    EXPECT_EQ(nullptr, text.GetConstBuffer());
}

TEST_F(ODBCStringConverterTest, MaxBufferLengthForSQLCHARText)
{
    std::unique_ptr<ODBCStringConverter> utf16 = Make(ENC_UTF16_LE);
    EXPECT_EQ(16, utf16->GetSQLCHARToSQLWCHARMaxBufferLength("abc", -3, true, true));
    EXPECT_EQ(8, utf16->GetSQLCHARToSQLWCHARMaxBufferLength("abc", -3, false, true));
    EXPECT_EQ(6, utf16->GetSQLCHARToSQLWCHARMaxBufferLength("abc", 3, false, false));
    EXPECT_EQ("InvalidNullParam",
              ThrownKey([&]() { utf16->GetSQLCHARToSQLWCHARMaxBufferLength(nullptr, 3, true, true); }));

    std::unique_ptr<ODBCStringConverter> utf8 = Make(ENC_UTF8);
    EXPECT_EQ(12, utf8->GetSQLCHARToSQLWCHARMaxBufferLength("abc", 3, true, false));
}

TEST_F(ODBCStringConverterTest, TakesTheDriverManagerEncodingInForceWhenMade)
{
    std::unique_ptr<ODBCStringConverter> converter = Make(ENC_UTF32_LE);
    ScopedEncoding later(korva_wstring::s_driverManagerEncoding, ENC_UTF8);
    EXPECT_EQ(4, converter->GetSQLWCHARStringLength(Bytes({'a', 0, 0, 0, 0, 0, 0, 0}).data()));
}
} // namespace
