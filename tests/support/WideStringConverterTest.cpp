// Whole-string conversion through the pooled ICU converters.
#include "support/WideStringConverter.h"
#include "support/EncodingType.h"
#include "support/korva_wstring.h"

#include "ConverterTestText.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

using namespace Korva::Support;

namespace
{
struct DecodeCase
{
    const char* name;
    friend void PrintTo(const DecodeCase& in_case, std::ostream* out_stream) { *out_stream << in_case.name; }
    // A std::string holds the bytes because many cases contain zeros, at which a C string would
    // end.
    std::string bytes;
    korva_int32 length; // -1: the size of bytes
    EncodingType encoding;
    std::u16string expected;
};

class WideStringConverterDecode : public ::testing::TestWithParam<DecodeCase>
{
protected:
    ScopedTestPlatform m_platform;
    WideStringConverter m_converter;
};

TEST_P(WideStringConverterDecode, GivesTheText)
{
    const DecodeCase& c = GetParam();
    // Four zero bytes form a terminator for even the widest code unit, UTF-32, so cases that pass
    // -3 find their end inside the buffer.
    std::string terminated = c.bytes + std::string(4, '\0');
    // Old content shows that the output is replaced, also in the case where the result is empty.
    korva_wstring text("previous");
    // -1 is this table's own shorthand and is resolved here, so the converter never sees it. -3 is
    // passed through and makes the converter measure the text.
    const korva_int32 length = (-1 == c.length) ? static_cast<korva_int32>(c.bytes.size()) : c.length;
    m_converter.ConvertToWString(terminated.data(), length, c.encoding, text);
    // Empty and null are different results: a length of 0 has to give an empty string with a
    // buffer. The test stops here if there is none, because the next line reads the text.
    ASSERT_NE(nullptr, text.GetConstBuffer()) << "decoded text must not be the null string";
    EXPECT_EQ(c.expected, Units(text));
}

// Several terminated cases begin with a zero byte: U+1F600 in UTF-32 LE is 00 F6 01 00. They
// decode only if the end is searched for in whole code units.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideStringConverterDecode,
    ::testing::Values(DecodeCase{"Utf8", "a\xE2\x82\xAC", -1, ENC_UTF8, u"a\u20AC"},
                      DecodeCase{"Utf8Terminated", "abc", -3, ENC_UTF8, u"abc"},
                      DecodeCase{"ZeroLengthIsEmpty", "abc", 0, ENC_UTF8, u""},
                      DecodeCase{"Latin1", "\xE9", -1, ENC_LATIN1, u"\u00E9"},
                      DecodeCase{"InvalidUtf8IsSubstituted", "a\xFF", -1, ENC_UTF8, u"a\uFFFD"},
                      DecodeCase{"Utf16Le", Bytes({0x41, 0, 0x42, 0}), -1, ENC_UTF16_LE, u"AB"},
                      DecodeCase{"Utf16LeTerminated", Bytes({0x41, 0, 0x42, 0}), -3, ENC_UTF16_LE, u"AB"},
                      DecodeCase{"Utf16BeTerminated", Bytes({0, 0x41, 0, 0x42}), -3, ENC_UTF16_BE, u"AB"},
                      DecodeCase{"Utf32LeTerminated", Bytes({0x00, 0xF6, 0x01, 0, 0x41, 0, 0, 0}), -3,
                                 ENC_UTF32_LE, u"\U0001F600A"},
                      DecodeCase{"Utf32BeTerminated", Bytes({0, 0, 0, 0x41, 0, 0, 0, 0x42}), -3, ENC_UTF32_BE,
                                 u"AB"}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

struct TerminatedLengthCase
{
    const char* name;
    friend void PrintTo(const TerminatedLengthCase& in_case, std::ostream* out_stream)
    {
        *out_stream << in_case.name;
    }
    std::string bytes;
    EncodingType encoding;
    korva_int32 expected;
};

// Unlike the other converter fixtures for decoding, this one sets up no test platform; measuring a
// length runs without it.
class WideStringConverterTerminatedLength : public ::testing::TestWithParam<TerminatedLengthCase>
{
protected:
    WideStringConverter m_converter;
};

// Zero-terminated big-endian text whose first unit has a zero byte must not measure 0.
TEST_P(WideStringConverterTerminatedLength, CountsBytesBeforeTheZeroUnit)
{
    const TerminatedLengthCase& c = GetParam();
    std::string terminated = c.bytes + std::string(4, '\0');
    // The expected value counts bytes and not code units, so two UTF-16 letters give 4.
    EXPECT_EQ(c.expected, m_converter.GetNulTerminatedStringLength(terminated.data(), c.encoding));
}

// Zeros must be tested unit by unit at aligned offsets. In 41 00 00 42 the two adjacent zeros
// belong to different units and do not end the text. In the last case the final zero of the text
// and the padding form four zeros from offset 7, yet the length is 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideStringConverterTerminatedLength,
    ::testing::Values(
        TerminatedLengthCase{"Utf8", "ab\xC3\xA9", ENC_UTF8, 4},
        TerminatedLengthCase{"Latin1Empty", "", ENC_LATIN1, 0},
        TerminatedLengthCase{"Utf16LeZeroHighBytes", Bytes({0x41, 0, 0, 0x42}), ENC_UTF16_LE, 4},
        TerminatedLengthCase{"Utf16BeAscii", Bytes({0, 0x41, 0, 0x42}), ENC_UTF16_BE, 4},
        TerminatedLengthCase{"Utf32LeAscii", Bytes({0x41, 0, 0, 0}), ENC_UTF32_LE, 4},
        TerminatedLengthCase{"Utf32BeAscii", Bytes({0, 0, 0, 0x41, 0, 0, 0x30, 0}), ENC_UTF32_BE, 8}),
    [](const ::testing::TestParamInfo<TerminatedLengthCase>& info) { return std::string(info.param.name); });

class WideStringConverterTest : public ::testing::Test
{
protected:
    ScopedTestPlatform m_platform;
    WideStringConverter m_converter;
};

TEST_F(WideStringConverterTest, NullBytesGiveTheNullString)
{
    korva_wstring text("previous");
    // The length of 5 must not cause a read through the null pointer. The result is the null
    // string, which callers can tell from an empty one.
    m_converter.ConvertToWString(nullptr, 5, ENC_UTF8, text);
    EXPECT_EQ(nullptr, text.GetConstBuffer());
}

TEST_F(WideStringConverterTest, LengthAsEncodingCountsTargetBytes)
{
    // One character each of one, three and four UTF-8 bytes makes 8. In UTF-16 they take 2, 2 and
    // 4 bytes, also 8, and in UTF-32 three times 4.
    const korva_wstring text = Text(u"a\u20AC\U0001F600");
    EXPECT_EQ(8, m_converter.GetLengthAsEncoding(text, ENC_UTF8));
    EXPECT_EQ(8, m_converter.GetLengthAsEncoding(text, ENC_UTF16_LE));
    EXPECT_EQ(12, m_converter.GetLengthAsEncoding(text, ENC_UTF32_BE));
    EXPECT_EQ(0, m_converter.GetLengthAsEncoding(korva_wstring(), ENC_UTF8));
    EXPECT_EQ(0, m_converter.GetLengthAsEncoding(Text(u""), ENC_UTF8));
}

TEST_F(WideStringConverterTest, FromWStringReportsTruncationAndSubstitutes)
{
    const korva_wstring text = Text(u"a\u00E9b");
    char buffer[8];
    // Starts as true, so the false expected below has to be written by the call.
    bool isTruncated = true;

    std::memset(buffer, 0x7E, sizeof(buffer));
    // The capacity matches the text exactly: 61 C3 A9 62. No room is needed for a terminator
    // because none is written.
    m_converter.ConvertFromWString(text, buffer, 4, ENC_UTF8, isTruncated);
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ("a\xC3\xA9"
              "b",
              std::string(buffer, 4));
    EXPECT_EQ(0x7E, buffer[4]) << "no terminator is added";

    // With three bytes the "b" no longer fits, which is reported through the flag and not as an
    // error.
    m_converter.ConvertFromWString(text, buffer, 3, ENC_UTF8, isTruncated);
    EXPECT_TRUE(isTruncated);
    EXPECT_EQ(0x7E, buffer[4]);

    // US-ASCII lacks the middle character, so one substitute byte, 1A, takes its place. The three
    // bytes fit, and a substitution does not count as truncation.
    m_converter.ConvertFromWString(text, buffer, 3, ENC_US_ASCII, isTruncated);
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(std::string("a\x1A"
                          "b"),
              std::string(buffer, 3));

    // A null string writes nothing at all, which the refilled buffer makes visible.
    std::memset(buffer, 0x7E, sizeof(buffer));
    m_converter.ConvertFromWString(korva_wstring(), buffer, 8, ENC_UTF8, isTruncated);
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(0x7E, buffer[0]);
}

TEST_F(WideStringConverterTest, NegativeCapacityIsRefused)
{
    char buffer[4] = {1, 2, 3, 4};
    bool isTruncated = false;
    EXPECT_EQ(
        "ICUConvErrNotRecog",
        ThrownKey([&]() { m_converter.ConvertFromWString(Text(u"ab"), buffer, -3, ENC_UTF8, isTruncated); }));
    // The refusal comes before any write.
    EXPECT_EQ(1, buffer[0]);
}

TEST_F(WideStringConverterTest, EncodingOutsideTheTableIsRefused)
{
    korva_wstring text;
    // The source and its length are valid, so only the encoding can cause the error.
    EXPECT_EQ(
        "EncodingNotRecog",
        ThrownKey([&]() { m_converter.ConvertToWString("ab", 2, static_cast<EncodingType>(92), text); }));
}

TEST_F(WideStringConverterTest, ThreadsConvertInParallel)
{
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized afterwards. Each thread writes only its own
    // element, so no lock is needed.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
    {
        // All threads share one converter, which is the point of the test. The index is captured
        // by value because the loop goes on changing it while the threads run.
        threads.emplace_back(
            [this, t, &failures]()
            {
                const std::string expected = "thread " + std::to_string(t) + " \xC3\xA9";
                for (int i = 0; i < 500; ++i)
                {
                    korva_wstring text;
                    m_converter.ConvertToWString(expected.data(), static_cast<korva_int32>(expected.size()),
                                                 ENC_UTF8, text);
                    // The buffer is exactly as long as the measured text, so a length that is too
                    // small shows up as truncation and one that is too large as a difference.
                    std::string back(m_converter.GetLengthAsEncoding(text, ENC_UTF8), '\0');
                    bool isTruncated = false;
                    m_converter.ConvertFromWString(text, back.data(), static_cast<korva_int32>(back.size()),
                                                   ENC_UTF8, isTruncated);
                    failures[t] += (back != expected) || isTruncated;
                }
            });
    }
    // Joining comes before the counts are read, and a thread that is still joinable when destroyed
    // would end the program.
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(std::vector<int>(4, 0), failures);
}

struct ToAsciiCase
{
    const char* name;
    friend void PrintTo(const ToAsciiCase& in_case, std::ostream* out_stream) { *out_stream << in_case.name; }
    std::string source;
    EncodingType encoding;
    korva_int32 capacity;
    bool expectedResult;
    std::string expectedBuffer; // empty: nothing written
};

class WideStringConverterToAscii : public ::testing::TestWithParam<ToAsciiCase>
{
protected:
    WideStringConverter m_converter;
};

TEST_P(WideStringConverterToAscii, CopiesLowBytes)
{
    const ToAsciiCase& c = GetParam();
    char buffer[16];
    std::memset(buffer, 0x7E, sizeof(buffer));
    EXPECT_EQ(c.expectedResult,
              m_converter.ConvertToASCIIString(c.source.data(), static_cast<korva_int32>(c.source.size()),
                                               c.encoding, buffer, c.capacity));
    // The function adds a terminator, so the expected bytes include it. An empty expectation means
    // that the buffer must be wholly untouched.
    const std::string expected = c.expectedBuffer.empty() ? std::string() : c.expectedBuffer + '\0';
    // The whole buffer is compared, so a write behind the terminator or beyond the capacity is
    // caught too.
    EXPECT_EQ(expected + std::string(sizeof(buffer) - expected.size(), 0x7E),
              std::string(buffer, sizeof(buffer)));
}

// A false result has two meanings. For the unit 0x0142 the low byte 42 is still written as "B",
// but the text was not ASCII. With a capacity of 2, two letters and a terminator do not fit and
// nothing is written; 3 is just enough. One-byte encodings are copied without the check, so E9
// passes and the result is true.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideStringConverterToAscii,
    ::testing::Values(
        ToAsciiCase{"Utf16LeNonAscii", Bytes({0x41, 0, 0x42, 0x01}), ENC_UTF16_LE, 16, false, "AB"},
        ToAsciiCase{"Utf16BeAscii", Bytes({0, 0x41, 0, 0x42}), ENC_UTF16_BE, 16, true, "AB"},
        ToAsciiCase{"Utf32BeAscii", Bytes({0, 0, 0, 0x41}), ENC_UTF32_BE, 16, true, "A"},
        ToAsciiCase{"OddByteDropped", Bytes({0x41, 0, 0x42}), ENC_UTF16_LE, 16, true, "A"},
        ToAsciiCase{"CapacityForTerminatorOnly", Bytes({0x41, 0, 0x42, 0}), ENC_UTF16_LE, 3, true, "AB"},
        ToAsciiCase{"TooSmall", Bytes({0x41, 0, 0x42, 0}), ENC_UTF16_LE, 2, false, ""},
        ToAsciiCase{"OneByteUnchecked", "a\xE9", ENC_LATIN1, 16, true, "a\xE9"}),
    [](const ::testing::TestParamInfo<ToAsciiCase>& info) { return std::string(info.param.name); });

TEST_F(WideStringConverterTest, FromAsciiWidensIntoLowBytes)
{
    unsigned char buffer[16];
    std::memset(buffer, 0x7E, sizeof(buffer));
    // Six bytes are the exact need: two units and a terminator of full unit width. The byte behind
    // them must keep its fill.
    EXPECT_TRUE(m_converter.ConvertFromASCIIString("AB", 2, buffer, 6, ENC_UTF16_BE));
    EXPECT_EQ(Bytes({0, 'A', 0, 'B', 0, 0, 0x7E}), std::string(reinterpret_cast<char*>(buffer), 7));

    std::memset(buffer, 0x7E, sizeof(buffer));
    EXPECT_TRUE(m_converter.ConvertFromASCIIString("A", 1, buffer, 8, ENC_UTF32_LE));
    EXPECT_EQ(Bytes({'A', 0, 0, 0, 0, 0, 0, 0, 0x7E}), std::string(reinterpret_cast<char*>(buffer), 9));

    // One byte short of those six, the call fails and leaves the buffer alone instead of writing a
    // part.
    std::memset(buffer, 0x7E, sizeof(buffer));
    EXPECT_FALSE(m_converter.ConvertFromASCIIString("AB", 2, buffer, 5, ENC_UTF16_LE));
    EXPECT_EQ(0x7E, buffer[0]);
    // With a negative length there is nothing to convert, so the call succeeds without writing,
    // even at capacity 0.
    EXPECT_TRUE(m_converter.ConvertFromASCIIString("AB", -1, buffer, 0, ENC_UTF16_LE));
    EXPECT_EQ(0x7E, buffer[0]);
}
} // namespace
