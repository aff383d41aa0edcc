// The text conversions of the ANSI exports on a grid of buffer sizes with guard bytes, the
// worst-case sizing, and the SQLGetInfo value-type table.
#include "odbc/CInterfaceUtilities.h"
#include "ODBCTestSupport.h"
#include "odbc/ANSIInputText.h"
#include "odbc/ANSIOutputText.h"
#include "support/EncodingType.h"
#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

#include <sql.h>
#include <sqlext.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace Korva::ODBC;
using Korva::Support::korva_wstring;

namespace
{
// Wide text in the driver-manager encoding the tests run with (UTF-32LE, the default).
std::vector<korva_uint32> Wide(const std::string& in_text)
{
    // Widens each char to one 32-bit unit without decoding, which is right for ASCII text only.
    std::vector<korva_uint32> wide(in_text.begin(), in_text.end());
    wide.push_back(0);
    return wide;
}

class DriverManagerEncodingTest : public ::testing::Test
{
protected:
    // The conversions go through the published platform's converter for this encoding.
    Korva::ODBCTest::PlatformScope m_platform{Korva::Support::ENC_UTF32_LE};
};
} // namespace

TEST_F(DriverManagerEncodingTest, WideToAnsiCutsByBytesAndKeepsTheGuard)
{
    const std::string text = "abcdefgh";
    const std::vector<korva_uint32> wide = Wide(text);
    // Runs from no room at all, past the exact fit at 9 (eight characters and a terminator), to
    // more room than needed.
    for (korva_int32 bufferLength = 0; bufferLength <= 12; ++bufferLength)
    {
        SCOPED_TRACE(bufferLength);
        char buffer[16];
        std::memset(buffer, '#', sizeof(buffer));
        korva_int32 length = -7;
        bool isTruncated = false;
        CInterfaceUtilities::ConvertSQLWCHARBufferToSQLCHARBuffer(wide.data(), SQL_NTS,
                                                                  reinterpret_cast<SQLCHAR*>(buffer),
                                                                  bufferLength, &length, false, isTruncated);
        // The length is that of the whole text at every buffer size, even when nothing could be
        // written.
        EXPECT_EQ(8, length);
        // A buffer of 8 still counts as cut, since the terminator takes one byte and leaves room
        // for only seven characters.
        EXPECT_EQ(bufferLength <= 8, isTruncated);
        if (bufferLength > 0)
        {
            // With a buffer of 5 the text is "abcd". Building the string from the buffer also
            // depends on the terminator being there.
            EXPECT_EQ(text.substr(0, std::min(8, bufferLength - 1)), std::string(buffer));
        }
        else
        {
            EXPECT_EQ('#', buffer[0]);
        }
        // The largest size is 12 and the array has 16 bytes, so this index is always valid.
        EXPECT_EQ('#', buffer[bufferLength]);
    }
}

TEST_F(DriverManagerEncodingTest, WideToAnsiWithoutABufferTouchesNothing)
{
    const std::vector<korva_uint32> wide = Wide("abc");
    korva_int32 length = -7;
    // Starts as true, and the length as -7, so that a write to either of them would be noticed.
    bool isTruncated = true;
    CInterfaceUtilities::ConvertSQLWCHARBufferToSQLCHARBuffer(wide.data(), SQL_NTS, nullptr, 10, &length,
                                                              false, isTruncated);
    EXPECT_EQ(-7, length);
    EXPECT_TRUE(isTruncated);
}

TEST_F(DriverManagerEncodingTest, AnsiToWideWritesATerminatedTextAndTellsWhenItDidNotFit)
{
    struct Case
    {
        korva_int32 m_length;
        korva_int32 m_capacity;
        korva_int32 m_written;
        bool m_isTruncated;
    };
    const SQLCHAR* text = reinterpret_cast<const SQLCHAR*>("abcdef");
    // Capacity is counted in wide units and includes the terminator, while the returned count
    // leaves it out. Six characters need 7 units; with 6, five are written and the cut is
    // reported. A length of 0 with one unit writes just the terminator.
    for (const Case& c :
         {Case{SQL_NTS, 7, 6, false}, Case{3, 4, 3, false}, Case{SQL_NTS, 6, 5, true}, Case{0, 1, 0, false}})
    {
        SCOPED_TRACE(c.m_capacity);
        // Ten units are more than the largest capacity of 7, so the unit after the capacity can be
        // checked for every case.
        std::vector<korva_uint32> buffer(10, 0xDEADBEEF);
        bool isTruncated = false;
        EXPECT_EQ(c.m_written, CInterfaceUtilities::ConvertSQLCHARBufferToSQLWCHARBuffer(
                                   text, c.m_length, buffer.data(), c.m_capacity, false, isTruncated));
        EXPECT_EQ(c.m_isTruncated, isTruncated);
        EXPECT_EQ(0u, buffer[c.m_written]);
        EXPECT_EQ(0xDEADBEEF, buffer[c.m_capacity]);
    }
    bool isTruncated = false;
    // A null text yields 0 although the given length is 5.
    EXPECT_EQ(0, CInterfaceUtilities::ConvertSQLCHARBufferToSQLWCHARBuffer(nullptr, 5, nullptr, 0, false,
                                                                           isTruncated));
}

TEST_F(DriverManagerEncodingTest, WideCapacityIsComputedWideAndClamped)
{
    EXPECT_EQ(10, CInterfaceUtilities::GetWideCapacity(10, false));
    // With true the size is in bytes, and each ANSI byte may need a 4-byte unit in UTF-32: 10 * 4
    // = 40.
    EXPECT_EQ(40, CInterfaceUtilities::GetWideCapacity(10, true));
    EXPECT_EQ(0, CInterfaceUtilities::GetWideCapacity(-5, true));
    // A length near the 32-bit limit never wraps to a small or negative size.
    const korva_int32 clamped = CInterfaceUtilities::GetWideCapacity(INT32_MAX, true);
    // Four times INT32_MAX does not fit into 32 bits. The two checks together leave only
    // 2147483640 and 2147483644, so the result is close to the limit and still a whole number of
    // 4-byte units.
    EXPECT_GT(clamped, INT32_MAX - 8);
    EXPECT_EQ(0, clamped % 4);
}

TEST_F(DriverManagerEncodingTest, AnsiInputTextConvertsOrRefusesItsLength)
{
    ANSIInputText input;
    EXPECT_EQ(ANSIInputText::CONVERTED,
              input.Convert(reinterpret_cast<const SQLCHAR*>("hello"), SQL_NTS, false));
    EXPECT_EQ(5, input.GetLength());
    EXPECT_EQ('h', static_cast<korva_uint32*>(input.GetText())[0]);

    ANSIInputText bytes;
    EXPECT_EQ(ANSIInputText::CONVERTED, bytes.Convert(reinterpret_cast<const SQLCHAR*>("hello"), 3, true));
    // The flag asks for a length in bytes: three characters of four bytes each.
    EXPECT_EQ(12, bytes.GetLength());

    ANSIInputText null;
    // A null text counts as converted, and its length is passed on unchanged without being
    // checked.
    EXPECT_EQ(ANSIInputText::CONVERTED, null.Convert(nullptr, 42, false));
    EXPECT_EQ(nullptr, null.GetText());
    EXPECT_EQ(42, null.GetLength());

    ANSIInputText negative;
    // The only negative length with a meaning in this test is SQL_NTS, which is -3, so -5 is
    // refused.
    EXPECT_EQ(ANSIInputText::INVALID_LENGTH,
              negative.Convert(reinterpret_cast<const SQLCHAR*>("x"), -5, false));
}

TEST_F(DriverManagerEncodingTest, AnsiOutputTextRaisesTheLengthToTheWholeText)
{
    char buffer[8];
    std::memset(buffer, '#', sizeof(buffer));
    // The size is in characters here, so the wide buffer has as many units as the ANSI buffer has
    // bytes.
    ANSIOutputText output(reinterpret_cast<SQLCHAR*>(buffer), 4, false);
    EXPECT_EQ(4, output.GetWideLength());
    korva_uint32* wide = static_cast<korva_uint32*>(output.GetWideBuffer());
    // What a wide operation would write into four code units: three characters and a NUL.
    wide[0] = 'x';
    wide[1] = 'y';
    wide[2] = 'z';
    wide[3] = 0;
    // Stands for a text of ten characters of which the wide operation could deliver only three.
    // Finish must keep 10 and not lower it to the three it converts.
    korva_int32 length = 10;
    // False means that the conversion back cut nothing: "xyz" and its terminator fill the 4 bytes
    // exactly, and the guard at index 4 stays.
    EXPECT_FALSE(output.Finish(&length));
    EXPECT_EQ(10, length);
    EXPECT_STREQ("xyz", buffer);
    EXPECT_EQ('#', buffer[4]);

    // Without an ANSI buffer no wide one is made, and the length is handed on as given: 4, not
    // multiplied by the unit size despite the byte flag.
    ANSIOutputText none(nullptr, 4, true);
    EXPECT_EQ(nullptr, none.GetWideBuffer());
    EXPECT_EQ(4, none.GetWideLength());
    EXPECT_FALSE(none.Finish(&length));
}

TEST(CInterfaceUtilitiesTest, InfoTypesHaveTheirValueTypes)
{
    using Korva::Support::AttributeType;
    struct Case
    {
        SQLUSMALLINT m_infoType;
        AttributeType m_type;
    };
    // Named and bare numeric ids are mixed so that every value type in the table appears at least
    // once.
    for (const Case& c : {Case{SQL_DBMS_NAME, Korva::Support::ATTR_WSTRING},
                          Case{SQL_MAX_DRIVER_CONNECTIONS, Korva::Support::ATTR_UINT16},
                          Case{SQL_GETDATA_EXTENSIONS, Korva::Support::ATTR_UINT32},
                          Case{3, Korva::Support::ATTR_UINT_NATIVE},
                          Case{SQL_CURSOR_COMMIT_BEHAVIOR, Korva::Support::ATTR_UINT16},
                          Case{10003, Korva::Support::ATTR_WSTRING}, Case{116, Korva::Support::ATTR_UINT16},
                          Case{8, Korva::Support::ATTR_INT32}, Case{9, Korva::Support::ATTR_INT16},
                          Case{173, Korva::Support::ATTR_UINT32}})
    {
        EXPECT_EQ(c.m_type, CInterfaceUtilities::GetInfoSqlType(c.m_infoType)) << c.m_infoType;
    }
    // 174 directly follows 173, the last row above, so it marks the end of a range. Ids without an
    // entry must throw and not fall back to some default type, which would make the caller treat
    // its buffer wrongly.
    for (SQLUSMALLINT infoType :
         {static_cast<SQLUSMALLINT>(174), static_cast<SQLUSMALLINT>(9999), static_cast<SQLUSMALLINT>(10006)})
    {
        EXPECT_THROW(CInterfaceUtilities::GetInfoSqlType(infoType), Korva::Support::ErrorException)
            << infoType;
    }
}
