// Text written into a value cell piece by piece: narrow bytes, and wide text in the cell's encoding.
#include "dsi/Data/DSITypeUtilities.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include "tests/support/TestPlatform.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Korva::DSI;
using namespace Korva::Support;

namespace
{
// One cell of a wide or narrow character type whose values are held in in_encoding.
class Cell
{
public:
    // The type metadata takes its encoding from a static setting at the time it is created. The
    // constructor therefore switches the setting, creates the metadata and puts the old value
    // back, so that other cells and tests are not affected. The data is created from the metadata
    // afterwards and needs the setting no more.
    Cell(korva_int16 in_sqlType, EncodingType in_encoding)
    {
        InstallTypeSingletons();
        const EncodingType saved = korva_wstring::s_databaseWCharEncoding;
        korva_wstring::SetDatabaseWCharEncoding(in_encoding);
        m_metadata.reset(SingletonWrapperT<SqlTypeMetadataFactory>::s_instance->CreateNewSqlTypeMetadata(
            in_sqlType, false, TDW_BUFFER_OWNED));
        korva_wstring::SetDatabaseWCharEncoding(saved);
        SqlDataFactory factory;
        // Detach makes the factory's holder give up the object, leaving the unique_ptr as its one
        // owner.
        m_data.reset(factory.CreateNewSqlData(m_metadata.get()).Detach());
    }

    SqlData* Get() { return m_data.get(); }

    // Returns what the last write left in the cell. The length is counted in bytes and passed
    // explicitly, so the zero bytes within UTF-16 and UTF-32 text are kept.
    std::string Bytes()
    {
        return std::string(static_cast<const char*>(m_data->GetBuffer()), m_data->GetLength());
    }

private:
    // Declared before the data, so it is destroyed after the data that was created from it.
    std::unique_ptr<SqlTypeMetadata> m_metadata;
    std::unique_ptr<SqlData> m_data;
};

// Puts a zero byte after each character, which is little-endian UTF-16 for ASCII input: "ab"
// becomes the four bytes a, 0, b, 0.
std::string Utf16(const std::string& in_ascii)
{
    std::string out;
    for (char c : in_ascii)
    {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(NarrowOutputTest, PiecesAndEnd)
{
    Cell cell(12, ENC_UTF8);
    const std::string text("abcdef");
    // The return value says whether text remains after this piece. Of six bytes, 0 to 4 leaves
    // two, so it is true; the next call asks for four from offset 4, gets the last two and returns
    // false.
    EXPECT_TRUE(DSITypeUtilities::OutputVarCharStringData(&text, cell.Get(), 0, 4));
    EXPECT_EQ("abcd", cell.Bytes());
    EXPECT_FALSE(DSITypeUtilities::OutputVarCharStringData(&text, cell.Get(), 4, 4));
    EXPECT_EQ("ef", cell.Bytes());
    // A maximum of -1 means no limit, so everything from the offset on is written.
    EXPECT_FALSE(DSITypeUtilities::OutputVarCharStringData(&text, cell.Get(), 2, -1));
    EXPECT_EQ("cdef", cell.Bytes());
    // Past the end: nothing written, no more data, never a negative length.
    EXPECT_FALSE(DSITypeUtilities::OutputVarCharStringData(&text, cell.Get(), 9, 4));
    EXPECT_EQ(0u, cell.Get()->GetLength());
    // An empty piece is still a value; it does not turn the cell into a null.
    EXPECT_FALSE(cell.Get()->IsNull());
}

TEST(NarrowOutputTest, NullSourceMarksTheCellNull)
{
    Cell cell(12, ENC_UTF8);
    // A null pointer decides the outcome, even with a length of 3 given beside it.
    EXPECT_FALSE(DSITypeUtilities::OutputVarCharStringData(nullptr, 3, cell.Get(), 0, -1));
    EXPECT_TRUE(cell.Get()->IsNull());
    // Writing text into the same cell afterwards clears its null mark.
    EXPECT_FALSE(DSITypeUtilities::OutputVarCharStringData("xyz", 3, cell.Get(), 0, -1));
    EXPECT_EQ("xyz", cell.Bytes());
}

// Offset and size are in bytes, not characters, and a size of -1 means no limit. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct WideCase
{
    const char* m_name;
    korva_int32 m_offset;
    korva_int32 m_maxSize;
    std::string m_expected;
    bool m_more;
};

class Utf16OutputTest : public testing::TestWithParam<WideCase>
{
protected:
    // As a member of the fixture it is in place before the test body creates its cell and lasts
    // until the body has ended.
    ScopedTestPlatform m_platform;
};

TEST_P(Utf16OutputTest, CopiesWholeCodeUnits)
{
    const WideCase& c = GetParam();
    Cell cell(-9, ENC_UTF16_LE);
    const korva_wstring text("abcde");
    EXPECT_EQ(c.m_more,
              DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), c.m_offset, c.m_maxSize));
    EXPECT_EQ(c.m_expected, cell.Bytes());
    // Holds for the cases at and past the end too: they give an empty value, not a null.
    EXPECT_FALSE(cell.Get()->IsNull());
}

// "abcde" takes 10 bytes in UTF-16. A limit of 5 is cut to 4 so that no code unit is split: from
// offset 0 that gives "ab", and from offset 4 it gives "cd", ending at byte 8 with "e" still to
// come. Offsets 10 and 14 find nothing left and report no more data.
INSTANTIATE_TEST_SUITE_P(Pieces, Utf16OutputTest,
                         testing::Values(WideCase{"FirstPiece", 0, 5, Utf16("ab"), true},
                                         WideCase{"RestUnlimited", 4, -1, Utf16("cde"), false},
                                         WideCase{"OddEnd", 4, 5, Utf16("cd"), true},
                                         WideCase{"Whole", 0, 10, Utf16("abcde"), false},
                                         WideCase{"AtEnd", 10, -1, "", false},
                                         WideCase{"PastEnd", 14, 4, "", false}),
                         [](const testing::TestParamInfo<WideCase>& in_info)
                         { return std::string(in_info.param.m_name); });

class WideOutputTest : public testing::Test
{
protected:
    ScopedTestPlatform m_platform;
};

TEST_F(WideOutputTest, NullAndEmptyStrings)
{
    Cell cell(-9, ENC_UTF8);
    // A default-constructed string is null, unlike the one built from "" below. A null string and
    // a null pointer both mark the cell null, while the empty string clears that mark and leaves a
    // value of length 0.
    const korva_wstring null;
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&null, cell.Get(), 0, -1));
    EXPECT_TRUE(cell.Get()->IsNull());
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(nullptr, cell.Get(), 0, -1));
    EXPECT_TRUE(cell.Get()->IsNull());
    const korva_wstring empty("");
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&empty, cell.Get(), 0, -1));
    EXPECT_FALSE(cell.Get()->IsNull());
    EXPECT_EQ(0u, cell.Get()->GetLength());
}

TEST_F(WideOutputTest, WholeConversionIntoUtf8)
{
    Cell cell(-9, ENC_UTF8);
    const korva_wstring text(L"h\u00e9llo");
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 0, -1));
    // The accented letter takes the two bytes C3 A9, so five characters become six bytes.
    EXPECT_EQ("h\xc3\xa9llo", cell.Bytes());
}

TEST_F(WideOutputTest, ChunkedUtf8KeepsWholeCharacters)
{
    Cell cell(-9, ENC_UTF8);
    const korva_wstring text(L"h\u00e9llo");
    // The first three bytes hold "h" and the whole two-byte letter. The next piece starts at
    // offset 3, a position in the converted bytes and not in the characters, where "llo" begins.
    EXPECT_TRUE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 0, 3));
    EXPECT_EQ("h\xc3\xa9", cell.Bytes());
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 3, 3));
    EXPECT_EQ("llo", cell.Bytes());
}

TEST_F(WideOutputTest, OffsetInsideACharacterCarriesItsTail)
{
    Cell cell(-9, ENC_UTF8);
    const korva_wstring text(L"h\u00e9llo");
    // Offset 2 falls on the second byte of the accented letter. The piece starts with that
    // leftover byte A9 instead of skipping it or going back, so a reader that stopped there loses
    // nothing.
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 2, 10));
    EXPECT_EQ("\xa9llo", cell.Bytes());
}

TEST_F(WideOutputTest, OffsetPastTheEndWritesNothing)
{
    Cell cell(-9, ENC_UTF8);
    const korva_wstring text(L"abc");
    // Offset 3 is exactly the end of the text and 50 lies far beyond it; both write an empty value
    // and report no more data.
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 3, 2));
    EXPECT_EQ(0u, cell.Get()->GetLength());
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 50, 2));
    EXPECT_EQ(0u, cell.Get()->GetLength());
}

TEST_F(WideOutputTest, Utf32Pieces)
{
    Cell cell(-9, ENC_UTF32_LE);
    const korva_wstring text(L"ab");
    EXPECT_TRUE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 0, 4));
    // The length is given because a string built from the bare literal would stop at its first
    // zero byte. Each character takes four bytes here, so a limit of 4 yields one at a time.
    EXPECT_EQ(std::string("a\0\0\0", 4), cell.Bytes());
    EXPECT_FALSE(DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), 4, 4));
    EXPECT_EQ(std::string("b\0\0\0", 4), cell.Bytes());
}

// Reading piece after piece gives back the whole text, for every piece size.
TEST_F(WideOutputTest, PiecesReassembleTheWholeText)
{
    // Mixes characters of one, two, three and four UTF-8 bytes, so that the piece limits fall at
    // many different places within them.
    const korva_wstring text(L"\u65e5\u672c\u8a9e abc \u00e9\u00e8 \U0001F600 end");
    Cell whole(-9, ENC_UTF8);
    DSITypeUtilities::OutputWVarCharStringData(&text, whole.Get(), 0, -1);
    const std::string expected = whole.Bytes();
    // Starts at 4 because the longest UTF-8 character needs four bytes; a smaller limit could not
    // hold it whole.
    for (korva_int32 maxSize = 4; maxSize <= 40; ++maxSize)
    {
        Cell cell(-9, ENC_UTF8);
        std::string assembled;
        korva_int32 offset = 0;
        bool more = true;
        // The guard ends the loop if the calls stop making progress, and the check on "more" after
        // the loop then fails instead of the test hanging.
        for (int guard = 0; more && (guard < 100); ++guard)
        {
            more = DSITypeUtilities::OutputWVarCharStringData(&text, cell.Get(), offset, maxSize);
            ASSERT_LE(cell.Get()->GetLength(), static_cast<korva_uint32>(maxSize));
            assembled += cell.Bytes();
            // Advances by the bytes really written, not by maxSize. A piece may be shorter than
            // the limit, and adding the limit would then skip text.
            offset += static_cast<korva_int32>(cell.Get()->GetLength());
        }
        EXPECT_FALSE(more) << maxSize;
        EXPECT_EQ(expected, assembled) << maxSize;
    }
}
} // namespace
