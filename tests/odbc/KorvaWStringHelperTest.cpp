// Wide text into application buffers: cut on whole characters with a terminator and a 01004
// warning, the full length in characters or bytes, the refused buffer lengths.
#include "odbc/KorvaWStringHelper.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/ErrorException.h"
#include "support/InvalidArgumentException.h"

#include "ODBCTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace Korva::ODBC;
using namespace Korva::ODBCTest;
using Korva::Support::EncodingType;
using Korva::Support::korva_wstring;

namespace
{
// Buffers are filled with this byte first. It differs from a terminator's zero and from the
// letters used, so a byte that still holds it was not written.
const unsigned char GUARD = 0xCC;

// m_inChars sets the unit of both m_bufferLength and m_length: characters when true, bytes when
// false. m_length is the size of the whole text without its terminator, even when m_written is
// only a part of it.
struct ExtractCase
{
    const char* m_name;
    EncodingType m_encoding;
    int m_unitSize;
    const char* m_text;
    bool m_inChars;
    SQLINTEGER m_bufferLength;
    const char* m_written;
    bool m_isTruncated;
    SQLINTEGER m_length;
    // GoogleTest finds this function by argument lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const ExtractCase& in_case, std::ostream* out_stream)
    {
        *out_stream << in_case.m_name;
    }
};

class ExtractTest : public ::testing::TestWithParam<ExtractCase>
{
protected:
    // Members are built in declaration order: the case's encoding goes first, and the message
    // source has to exist before the diagnostics that are given its address.
    ExtractTest()
        : m_platform(GetParam().m_encoding), m_diagnostics(&m_source, korva_wstring(), korva_wstring())
    {
        std::memset(m_buffer, GUARD, sizeof(m_buffer));
    }

    PlatformScope m_platform;
    TableMessageSource m_source;
    DiagManager m_diagnostics;
    unsigned char m_buffer[256];
};

TEST_P(ExtractTest, WritesCutsAndMeasures)
{
    const ExtractCase& c = GetParam();
    SQLINTEGER length = -99;
    // It starts as the opposite of the expected answer, and the length as -99, so a helper that
    // leaves its outputs alone fails the test.
    bool isTruncated = !c.m_isTruncated;
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(korva_wstring(c.m_text), c.m_inChars, m_buffer,
                                                         c.m_bufferLength, &length, &m_diagnostics,
                                                         &isTruncated);
    EXPECT_EQ(c.m_length, length);
    EXPECT_EQ(c.m_isTruncated, isTruncated);
    const size_t written = std::strlen(c.m_written);
    EXPECT_EQ(c.m_written, ReadUnits(m_buffer, c.m_unitSize, static_cast<int>(written) + 1));
    // The terminator follows the text and nothing is written past it.
    const size_t end = (written + 1) * c.m_unitSize;
    // The terminator is a whole unit, so all of its bytes must be zero. In Utf32BytesCut three
    // characters end at byte 12, bytes 12 to 15 are the terminator and byte 16 must still be the
    // guard.
    for (size_t i = written * c.m_unitSize; i < end; ++i)
    {
        EXPECT_EQ(0, m_buffer[i]) << i;
    }
    EXPECT_EQ(GUARD, m_buffer[end]);
    // The warning is posted exactly when the text was cut.
    EXPECT_EQ(c.m_isTruncated, m_diagnostics.HasWarningRecords());
    if (c.m_isTruncated)
    {
        ASSERT_EQ(1, m_diagnostics.GetNumberOfRecords());
        // The state is looked up as an ODBC 3.x one, so the manager is switched out of 2.x mode
        // before the search.
        m_diagnostics.SetIs2x(false);
        EXPECT_TRUE(m_diagnostics.HasRecordWithODBC3xState(Korva::Support::SQLState("01004")));
    }
}

// The terminator needs room too. In Utf32BytesCut 16 bytes are 4 units, so 3 characters fit, while
// the reported length is 6 times 4, or 24. In characters, 7 is just enough for "abcdef" and 6 is
// one short. In Utf32BytesPartialUnit 15 bytes hold only 3 whole units, which leaves "ab".
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractTest,
    ::testing::Values(
        ExtractCase{"Utf32BytesCut", Korva::Support::ENC_UTF32_LE, 4, "abcdef", false, 16, "abc", true, 24},
        ExtractCase{"Utf32CharsFit", Korva::Support::ENC_UTF32_LE, 4, "abcdef", true, 7, "abcdef", false, 6},
        ExtractCase{"Utf32CharsOneShort", Korva::Support::ENC_UTF32_LE, 4, "abcdef", true, 6, "abcde", true,
                    6},
        // A byte count that is not a whole character leaves the partial one out.
        ExtractCase{"Utf32BytesPartialUnit", Korva::Support::ENC_UTF32_LE, 4, "abcdef", false, 15, "ab", true,
                    24},
        ExtractCase{"Utf16BytesCut", Korva::Support::ENC_UTF16_LE, 2, "abcdef", false, 8, "abc", true, 12},
        ExtractCase{"Utf16BytesFit", Korva::Support::ENC_UTF16_LE, 2, "abcdef", false, 14, "abcdef", false,
                    12},
        ExtractCase{"Utf16CharsCut", Korva::Support::ENC_UTF16_LE, 2, "abcdef", true, 3, "ab", true, 6},
        ExtractCase{"Utf16EmptyText", Korva::Support::ENC_UTF16_LE, 2, "", true, 1, "", false, 0},
        ExtractCase{"Utf16OnlyTerminatorFits", Korva::Support::ENC_UTF16_LE, 2, "abc", true, 1, "", true, 3},
        ExtractCase{"Utf8CharsCut", Korva::Support::ENC_UTF8, 1, "abcdef", true, 4, "abc", true, 6}),
    [](const ::testing::TestParamInfo<ExtractCase>& in_info) { return std::string(in_info.param.m_name); });

// These tests all run with two-byte characters, so a length in bytes is twice the one in
// characters.
class HelperTest : public ::testing::Test
{
protected:
    HelperTest()
        : m_platform(Korva::Support::ENC_UTF16_LE), m_diagnostics(&m_source, korva_wstring(), korva_wstring())
    {
        std::memset(m_buffer, GUARD, sizeof(m_buffer));
    }

    PlatformScope m_platform;
    TableMessageSource m_source;
    DiagManager m_diagnostics;
    unsigned char m_buffer[64];
};

// With no buffer nothing is written or reported, yet the caller learns the size it needs.
TEST_F(HelperTest, NullBufferGivesOnlyTheLength)
{
    // Negative lengths pass here because there is no buffer for them to describe. With a buffer,
    // -1 throws, as a later test shows.
    for (SQLINTEGER bufferLength : {0, 4, -1, SQL_NTS})
    {
        SQLINTEGER length = 0;
        bool isTruncated = true;
        KorvaWStringHelper::ExtractWStringForODBCReturnValue(
            korva_wstring("abcdef"), false, nullptr, bufferLength, &length, &m_diagnostics, &isTruncated);
        // Six characters of two bytes each, without the terminator, so a caller has to add room
        // for one more unit.
        EXPECT_EQ(12, length);
        EXPECT_FALSE(isTruncated);
    }
    EXPECT_FALSE(m_diagnostics.HasWarningRecords());
}

// A zero-length buffer has no room even for the terminator: the text counts as cut.
TEST_F(HelperTest, ZeroLengthBufferIsACutEvenForEmptyText)
{
    SQLINTEGER length = -1;
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(korva_wstring(""), true, m_buffer, 0, &length,
                                                         &m_diagnostics, nullptr);
    // The reported length is that of the text, so it is 0 although the warning is posted. The
    // caller can't tell this cut from the length alone.
    EXPECT_EQ(0, length);
    EXPECT_EQ(GUARD, m_buffer[0]);
    EXPECT_TRUE(m_diagnostics.HasWarningRecords());
}

TEST_F(HelperTest, NoListenerStillReportsTheCut)
{
    bool isTruncated = false;
    // The diagnostics pointer may be null. No warning can be posted then, and the flag is the only
    // sign of the cut. Two characters of room leave "a" and the terminator.
    KorvaWStringHelper::DoExtract(korva_wstring("abcdef"), true, m_buffer, 2, nullptr, &isTruncated);
    EXPECT_TRUE(isTruncated);
    EXPECT_EQ("a", ReadUnits(m_buffer, 2, 2));
}

TEST_F(HelperTest, NullTextIsEmpty)
{
    SQLINTEGER length = -1;
    bool isTruncated = true;
    // A default-constructed string is treated like an empty one: length 0, no cut, and a full
    // two-byte terminator in the buffer.
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(korva_wstring(), true, m_buffer, 4, &length,
                                                         &m_diagnostics, &isTruncated);
    EXPECT_EQ(0, length);
    EXPECT_FALSE(isTruncated);
    EXPECT_EQ(0, m_buffer[0]);
    EXPECT_EQ(0, m_buffer[1]);
}

// A negative length with a buffer is the caller's fault; nothing is written or posted.
TEST_F(HelperTest, NegativeBufferLengthThrowsInvalidArgument)
{
    // -3 is left out of the list because it is SQL_NTS, which is refused in another way and has
    // its own test.
    for (SQLINTEGER bufferLength : {-1, -2, -4, INT_MIN})
    {
        SQLINTEGER length = -99;
        try
        {
            KorvaWStringHelper::ExtractWStringForODBCReturnValue(
                korva_wstring("abc"), true, m_buffer, bufferLength, &length, &m_diagnostics, nullptr);
            ADD_FAILURE() << bufferLength;
        }
        catch (const Korva::Support::InvalidArgumentException& e)
        {
            EXPECT_EQ(Korva::Support::DIAG_HY000, e.GetStateKey());
            EXPECT_EQ("InvalidArgument", e.GetMessageKeyOrText().GetAsUTF8());
            EXPECT_EQ(2u, e.GetMessageParams().size());
        }
        // The exception comes before any output is set, so the length keeps its starting value and
        // callers can't read a size from it.
        EXPECT_EQ(-99, length);
    }
    EXPECT_EQ(GUARD, m_buffer[0]);
    EXPECT_FALSE(m_diagnostics.HasWarningRecords());
}

// SQL_NTS passes the helper's own check but names no room to write in: the converter refuses it.
TEST_F(HelperTest, NullTerminatedLengthIsRefusedAsAnError)
{
    // Both refusals carry the state HY000, so the exception type is what tells them apart. The
    // more specific type is caught first, and getting it counts as a failure.
    try
    {
        KorvaWStringHelper::DoExtract(korva_wstring("abc"), true, m_buffer, SQL_NTS, &m_diagnostics, nullptr);
        ADD_FAILURE() << "SQL_NTS accepted";
    }
    catch (const Korva::Support::InvalidArgumentException&)
    {
        ADD_FAILURE() << "SQL_NTS is not an invalid argument of the helper";
    }
    catch (const Korva::Support::ErrorException& e)
    {
        EXPECT_EQ(Korva::Support::DIAG_HY000, e.GetStateKey());
    }
    EXPECT_EQ(GUARD, m_buffer[0]);
    EXPECT_FALSE(m_diagnostics.HasWarningRecords());
}

TEST_F(HelperTest, SmallIntOverloadCutsAndClampsTheLength)
{
    SQLSMALLINT length = 0;
    bool isTruncated = false;
    // The cast selects the SQLSMALLINT overload. Four characters of room give "abc" and the
    // terminator, with the full length of 6 reported.
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(
        korva_wstring("abcdef"), true, m_buffer, SQLSMALLINT(4), &length, &m_diagnostics, &isTruncated);
    EXPECT_EQ(6, length);
    EXPECT_TRUE(isTruncated);
    EXPECT_EQ("abc", ReadUnits(m_buffer, 2, 4));

    // 40000 characters are 80000 bytes: beyond 16 bits, reported as the largest SQLSMALLINT.
    const korva_wstring longText(std::string(40000, 'x'));
    // With no buffer this asks only for the size. A caller that gets 32767 back must read it as
    // that much or more, not as the exact length.
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(longText, false, nullptr, SQLSMALLINT(0), &length,
                                                         nullptr, nullptr);
    EXPECT_EQ(SHRT_MAX, length);
    SQLINTEGER wideLength = 0;
    // The same text through the SQLINTEGER overload gives the true 80000, so the limit comes from
    // the small length type and not from the measuring.
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(longText, false, nullptr, SQLINTEGER(0), &wideLength,
                                                         nullptr, nullptr);
    EXPECT_EQ(80000, wideLength);
}
} // namespace
