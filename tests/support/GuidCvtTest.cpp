// GUID conversions: the accepted and refused text forms in each text encoding and direction, the
// text written back (upper case, no braces) with its room rules, and the 16-byte application structure.
#include "ConverterTestText.h"
#include "ConverterTestValues.h"
#include "EncodedText.h"
#include "TestPlatform.h"

#include "support/TypedDataWrapper/CharToGuidCvt.h"
#include "support/TypedDataWrapper/GuidToCharCvt.h"
#include "support/TypedDataWrapper/GuidToGuidCvt.h"
#include "support/korva_wstring.h"

using namespace Korva::Support;

namespace
{
// This spelling is what the converters write: 32 hex digits and 4 hyphens, 36 characters in all,
// or 37 with the terminator. The room and length numbers in the tests below come from these two
// counts, so another spelling here would need new numbers there.
const char* const CANONICAL = "0123ABCD-4567-89EF-0123-456789ABCDEF";

// The 16 bytes of the application structure of CANONICAL, little-endian fields.
std::string CanonicalStruct()
{
    // The first three fields are stored with their bytes reversed, so 0123ABCD becomes CD AB 23
    // 01, 4567 becomes 67 45 and 89EF becomes EF 89. The last eight bytes keep the order of the
    // text, 01 23 up to CD EF.
    return Bytes(
        {0xCD, 0xAB, 0x23, 0x01, 0x67, 0x45, 0xEF, 0x89, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF});
}

// A SQL GUID value held inline.
class SqlGuid
{
public:
    SqlGuid() : m_metadata(MakeSqlMetadata(SQL_GUID)), m_data(m_metadata.Get()) {}
    // The reference points into the buffer that Data() hands to a converter, so a test can preset
    // the value before a conversion and read what was stored after it.
    TDWGuid& Value() { return *static_cast<TDWGuid*>(m_data.GetBuffer()); }
    SqlData& Data() { return m_data; }

private:
    // Must stay declared before m_data: members are built in declaration order, and m_data takes
    // this pointer in its constructor. Destruction runs the other way, so the metadata also
    // outlives the data that refers to it.
    AutoPtr<SqlTypeMetadata> m_metadata;
    SqlFixedLengthType<TDWGuid> m_data;
};

struct TextCase
{
    const char* m_text;
    bool m_isGuid;
};

class GuidTextCvtTest : public ::testing::TestWithParam<TextCase>
{
protected:
    ScopedTestPlatform m_platform;
};

// The accepted rows show that letter case is free, that braces come as a pair or not at all, and
// that surrounding spaces are skipped. The refused rows each break one rule: a lone brace, 31 or
// 33 digits, a G among the digits, 32 digits with the first hyphen one place late, and text with
// nothing in it.
const TextCase TEXT_CASES[] = {
    {"0123abcd-4567-89ef-0123-456789abcdef", true},
    {"0123ABCD-4567-89EF-0123-456789ABCDEF", true},
    {"{0123ABCD-4567-89EF-0123-456789ABCDEF}", true},
    {"  {0123abcd-4567-89EF-0123-456789abcdef}   ", true},
    {"   0123ABCD-4567-89EF-0123-456789ABCDEF", true},
    {"{0123ABCD-4567-89EF-0123-456789ABCDEF", false},
    {"0123ABCD-4567-89EF-0123-456789ABCDEF}", false},
    {"0123ABCD-4567-89EF-0123-456789ABCDE", false},
    {"0123ABCD-4567-89EF-0123-456789ABCDEF0", false},
    {"0123ABCG-4567-89EF-0123-456789ABCDEF", false},
    {"0123ABCD4-567-89EF-0123-456789ABCDEF", false},
    {"", false},
    {"    ", false},
};

// Every accepted text gives the same GUID in every direction and encoding; a refused one gives
// numeric-out-of-range from a SQL value and invalid-character from the application.
TEST_P(GuidTextCvtTest, NarrowTextInEveryDirection)
{
    const TextCase& c = GetParam();
    // One converter object serves all three directions. The cast to a base interface in each block
    // picks the direction that is under test.
    CharToGuidCvt<char*> converter;
    {
        SqlText source(SQL_VARCHAR);
        source.SetBytes(c.m_text);
        SqlGuid target;
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, c.m_isGuid ? CLEAN : 5);
        // The length is checked for refused rows as well: a SQL GUID target reports 20 whether or
        // not the text was a GUID. The application structure further down reports 16 in the same
        // way.
        EXPECT_EQ(20u, target.Data().GetConvertedLength());
        EXPECT_EQ(c.m_isGuid, target.Value().HasValue);
        if (c.m_isGuid)
        {
            EXPECT_EQ(CANONICAL, target.Value().ToString());
        }
    }
    {
        AppValue source(SQL_C_CHAR, 3);
        source.SetText(c.m_text);
        SqlGuid target;
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        // The same bad text gives 11 here and 5 in the blocks that read a SQL value, so the code
        // depends on where the text came from and not on what is wrong with it.
        ExpectResult(result, c.m_isGuid ? CLEAN : 11);
        EXPECT_EQ(c.m_isGuid, target.Value().HasValue);
    }
    {
        SqlText source(SQL_CHAR);
        source.SetBytes(c.m_text);
        AppValue target(SQL_C_GUID, 5);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, c.m_isGuid ? CLEAN : 5);
        EXPECT_EQ(16u, target.Data().GetConvertedLength());
        // The row's bind offset is honoured; a refused text leaves the buffer alone.
        EXPECT_EQ(c.m_isGuid ? CanonicalStruct() : std::string(16, '\xAB'), target.Bytes(16));
        // The value is bound 5 bytes into the buffer. Those leading bytes must still hold the 0xAB
        // fill, which shows that nothing was written ahead of the offset.
        EXPECT_EQ(std::string(5, '\xAB'), std::string(reinterpret_cast<char*>(target.Raw()), 5));
    }
}

TEST_P(GuidTextCvtTest, WideTextInEachEncoding)
{
    const TextCase& c = GetParam();
    CharToGuidCvt<wchar_t*> converter;
    for (EncodingType encoding : {ENC_UTF8, ENC_UTF16_LE, ENC_UTF16_BE, ENC_UTF32_LE})
    {
        SCOPED_TRACE(static_cast<int>(encoding));
        // SQL wide text is read in the database encoding and application wide text in the driver
        // manager's. Both are set to the encoding of this pass because the two blocks below use
        // one each.
        ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, encoding);
        ScopedEncoding manager(korva_wstring::s_driverManagerEncoding, encoding);
        {
            SqlText source(SQL_WVARCHAR);
            source.SetBytes(Encode(c.m_text, encoding));
            AppValue target(SQL_C_GUID);
            Result result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data()));
            ExpectResult(result, c.m_isGuid ? CLEAN : 5);
            if (c.m_isGuid)
            {
                EXPECT_EQ(CanonicalStruct(), target.Bytes(16));
            }
        }
        // The test buffer holds 128 bytes: the longest texts in UTF-32 are read from SQL values only.
        if (Encode(c.m_text, encoding).size() <= 128)
        {
            // A 36-character text takes 144 bytes in UTF-32 and does not get here. With at most 32
            // characters let through in that encoding, just the empty and the blank row are tried
            // as UTF-32 application text.
            AppValue source(SQL_C_WCHAR);
            source.SetText(Encode(c.m_text, encoding));
            SqlGuid target;
            Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
            ExpectResult(result, c.m_isGuid ? CLEAN : 11);
            EXPECT_EQ(c.m_isGuid, target.Value().HasValue);
        }
    }
}

// Each of the 13 rows runs through both TEST_P bodies, so a new row in the table is tested as
// narrow and as wide text without further code.
INSTANTIATE_TEST_SUITE_P(Texts, GuidTextCvtTest, ::testing::ValuesIn(TEXT_CASES));

class GuidCvtTest : public ::testing::Test
{
protected:
    // Runs before each test on a new fixture object, so a test may overwrite m_guid or set it to
    // null without affecting the next one.
    void SetUp() override { m_guid.Value().Set(CANONICAL, false); }

    ScopedTestPlatform m_platform;
    SqlGuid m_guid;
};
} // namespace

// A character above 255 cannot be a digit: invalid-character from either side.
TEST_F(GuidCvtTest, WideCharacterAbove255IsInvalid)
{
    ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE);
    // The odd character replaces the last digit, so the text still has 36 characters and
    // well-placed hyphens. Only the character itself can cause the refusal. Cut down to its low
    // byte it would be 0, which is why the converter has to look at the whole code unit.
    std::u32string text = U"0123ABCD-4567-89EF-0123-456789ABCDE\u0100";
    SqlText source(SQL_WCHAR);
    source.SetBytes(Encode(text, ENC_UTF16_LE));
    SqlGuid target;
    CharToGuidCvt<wchar_t*> converter;
    Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
    // The code is 11 although the source is a SQL value, where malformed text of ordinary
    // characters gives 5.
    ExpectResult(result, 11);
}

TEST_F(GuidCvtTest, NarrowApplicationTextNeedsRoomForTheTerminator)
{
    GuidToCharCvt<char*> converter;
    // The sizes stand around the limit: no room at all, room for the 36 characters but not the
    // terminator, an exact fit at 37, and some slack at 40.
    for (korva_uint32 room : {0u, 36u, 37u, 40u})
    {
        SCOPED_TRACE(room);
        AppValue target(SQL_C_CHAR, 2);
        target.Data().GetMetadata()->SetBufferLength(room);
        Result result(static_cast<ISqlToCConverter&>(converter).Convert(m_guid.Data(), target.Data()));
        // Both lengths are the same for every room, refused or not. The converted length leaves
        // the terminator out (36) and the data length counts it (37), so a caller whose buffer was
        // too short can still read the size it needs.
        EXPECT_EQ(36u, target.Data().GetConvertedLength());
        EXPECT_EQ(37u, target.Data().GetDataLength());
        if (room < 37)
        {
            ExpectResult(result, 5);
            // A GUID is not cut to fit. When the room is short, none of the 37 bytes may change,
            // not even the first.
            EXPECT_EQ(std::string(37, '\xAB'), target.Bytes(37));
        }
        else
        {
            ExpectResult(result, CLEAN);
            EXPECT_EQ(std::string(CANONICAL) + '\0', target.Bytes(37));
        }
    }
}

TEST_F(GuidCvtTest, WideApplicationTextInEachEncoding)
{
    GuidToCharCvt<wchar_t*> converter;
    // UTF-32 text (148 bytes) outgrows the test buffer; SQL targets cover it.
    for (EncodingType encoding : {ENC_UTF8, ENC_UTF16_LE, ENC_UTF16_BE})
    {
        SCOPED_TRACE(static_cast<int>(encoding));
        ScopedEncoding manager(korva_wstring::s_driverManagerEncoding, encoding);
        const std::string expected = Encode(std::string(CANONICAL) + '\0', encoding);
        const korva_uint32 needed = static_cast<korva_uint32>(expected.size());
        // One byte too few must be refused also where a code unit has two bytes: UTF-16 needs 74
        // bytes, and 73 would cut the terminator in half.
        for (korva_uint32 room : {needed - 1, needed})
        {
            AppValue target(SQL_C_WCHAR);
            target.Data().GetMetadata()->SetBufferLength(room);
            Result result(static_cast<ISqlToCConverter&>(converter).Convert(m_guid.Data(), target.Data()));
            EXPECT_EQ(needed, target.Data().GetDataLength());
            // The needed size covers 37 code units, so needed / 37 is the size of one unit and the
            // subtraction removes the terminator: 74 - 2 = 72 in UTF-16, 37 - 1 = 36 in UTF-8.
            EXPECT_EQ(needed - needed / 37, target.Data().GetConvertedLength());
            if (room < needed)
            {
                ExpectResult(result, 5);
                EXPECT_EQ(std::string(needed, '\xAB'), target.Bytes(needed));
            }
            else
            {
                ExpectResult(result, CLEAN);
                EXPECT_EQ(expected, target.Bytes(needed));
            }
        }
    }
}

TEST_F(GuidCvtTest, SqlTextTargetsGrowToTheText)
{
    {
        GuidToCharCvt<char*> converter;
        SqlText target(SQL_CHAR);
        Result result(static_cast<ISqlToSqlConverter&>(converter).Convert(m_guid.Data(), target.Data()));
        ExpectResult(result, CLEAN);
        // No room is set for a SQL text target beforehand, unlike the application buffers above.
        // The stored bytes include the terminator, while the converted length below does not.
        EXPECT_EQ(std::string(CANONICAL) + '\0', target.Bytes());
        EXPECT_EQ(36u, target.Data().GetConvertedLength());
    }
    for (EncodingType encoding : {ENC_UTF16_BE, ENC_UTF32_LE})
    {
        ScopedEncoding database(korva_wstring::s_databaseWCharEncoding, encoding);
        GuidToCharCvt<wchar_t*> converter;
        SqlText target(SQL_WVARCHAR);
        AppValue source(SQL_C_GUID, 7);
        // SetText serves here to place the 16 raw structure bytes at the bind offset of 7; they
        // are not text.
        source.SetText(CanonicalStruct());
        Result result(static_cast<ICToSqlConverter&>(converter).Convert(source.Data(), target.Data()));
        ExpectResult(result, CLEAN);
        const std::string expected = Encode(std::string(CANONICAL) + '\0', encoding);
        EXPECT_EQ(expected, target.Bytes());
        // Dividing by 37 gives the bytes of one code unit, and times 36 leaves the terminator out:
        // 148 / 37 * 36 = 144 in UTF-32 and 74 / 37 * 36 = 72 in UTF-16.
        EXPECT_EQ(expected.size() / 37 * 36, target.Data().GetConvertedLength());
    }
}

TEST_F(GuidCvtTest, ApplicationStructureBothWays)
{
    const korva_uint8 data4[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // The bytes inside each field all differ, so a missing or doubled byte swap would show. In the
    // expected structure 0x01020304 becomes 4, 3, 2, 1 while data4 keeps its order.
    m_guid.Value() = TDWGuid(0x01020304, 0x0506, 0x0708, data4);
    GuidToGuidCvt converter;
    AppValue target(SQL_C_GUID, 4);
    Result out(static_cast<ISqlToCConverter&>(converter).Convert(m_guid.Data(), target.Data()));
    ExpectResult(out, CLEAN);
    EXPECT_EQ(16u, target.Data().GetConvertedLength());
    EXPECT_EQ(Bytes({4, 3, 2, 1, 6, 5, 8, 7, 0, 1, 2, 3, 4, 5, 6, 7}), target.Bytes(16));
    // The first byte behind the structure, at offset 4 plus 16 bytes, still holds the fill, so the
    // copy did not run past its end.
    EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[4 + 16]));

    SqlGuid back;
    // Cleared first so that the check for true below proves that the converter set the flag. The
    // structure read here is the one written by the first conversion, which makes this a round
    // trip.
    back.Value().HasValue = false;
    Result in(static_cast<ICToSqlConverter&>(converter).Convert(target.Data(), back.Data()));
    ExpectResult(in, CLEAN);
    EXPECT_EQ(20u, back.Data().GetConvertedLength());
    EXPECT_TRUE(back.Value().HasValue);
    EXPECT_EQ("01020304-0506-0708-0001-020304050607", back.Value().ToString());
}

TEST_F(GuidCvtTest, NullSourceGivesNullTargetInEveryClass)
{
    m_guid.Data().SetNull(true);
    SqlText text(SQL_VARCHAR);
    text.Data().SetNull(true);
    AppValue app(SQL_C_CHAR);
    app.Data().SetNull(true);
    {
        AppValue target(SQL_C_CHAR);
        GuidToCharCvt<char*> converter;
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(m_guid.Data(), target.Data())),
                     CLEAN);
        EXPECT_TRUE(target.Data().IsNull());
        // A null source sets the converted length of a text target to 0, besides setting the null
        // flag.
        EXPECT_EQ(0u, target.Data().GetConvertedLength());
    }
    {
        SqlGuid target;
        CharToGuidCvt<wchar_t*> converter;
        ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(app.Data(), target.Data())),
                     CLEAN);
        EXPECT_TRUE(target.Data().IsNull());
    }
    {
        AppValue target(SQL_C_GUID);
        GuidToGuidCvt converter;
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(m_guid.Data(), target.Data())),
                     CLEAN);
        EXPECT_TRUE(target.Data().IsNull());
        // Null is told by the flag alone; the 16 bytes of the structure stay as they were.
        EXPECT_EQ(std::string(16, '\xAB'), target.Bytes(16));
    }
}
