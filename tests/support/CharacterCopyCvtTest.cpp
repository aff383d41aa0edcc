// Character copies and transcoding: byte copies bounded by an application buffer and cut between
// characters, and transcoding between UTF-8, UTF-16LE/BE, UTF-32LE and latin1 into application
// buffers of every interesting room and into SQL values sized for the target encoding.
#include "ConverterTestText.h"
#include "ConverterTestValues.h"
#include "EncodedText.h"
#include "TestPlatform.h"

#include "support/TypedDataWrapper/CharToCharCvt.h"
#include "support/TypedDataWrapper/IdentVarLenCvt.h"
#include "support/TypedDataWrapper/WCharToWCharCvt.h"
#include "support/korva_wstring.h"

using namespace Korva::Support;

namespace
{
// Checks what the two transcoders and the plain byte copier leave behind in a target: the bytes,
// the lengths, the null flag and the result code. The transcoding rows share one parameterized
// test, which sends a row into an application buffer of a given room or, when the room is this
// marker, into SQL values. Encodings are static fields of korva_wstring that the tests override in
// scope, so they are set before the values and converters that depend on them. Storage around an
// application value holds 0xAB, and a changed fill byte betrays a stray write.
const korva_uint32 SQL_TARGET = 0xFFFFFFFFu;

struct TranscodeCase
{
    EncodingType m_source;
    std::u32string m_text;
    EncodingType m_target;
    // In bytes, not characters: three ASCII letters need 6 in UTF-16. SQL_TARGET selects the SQL
    // branch of the test instead of giving a size.
    korva_uint32 m_room;
    // The characters that must arrive, encoded again into m_target for the comparison. On the SQL
    // rows it equals m_text, because nothing may be cut there.
    std::u32string m_written;
    int m_code;
};

class TranscodeTest : public ::testing::TestWithParam<TranscodeCase>
{
protected:
    ScopedTestPlatform m_platform;
};

// Trace of the two surrogate rows: in UTF-16BE "x" takes 2 bytes and U+1F600 takes 4. A room of 5
// holds 2 but not 6, so just "x" is written; a room of 6 takes both, and the row still expects
// code 7 because "y" is left over.
const TranscodeCase TRANSCODE_CASES[] = {
    // Into application buffers: whole characters only, no terminator.
    {ENC_UTF8, U"abc", ENC_UTF16_LE, 6, U"abc", CLEAN},
    {ENC_UTF8, U"abc", ENC_UTF16_LE, 5, U"ab", 7},
    {ENC_UTF8, U"abc", ENC_UTF16_LE, 0, U"", 7},
    {ENC_UTF8, U"\u00e9", ENC_UTF32_LE, 3, U"", 7},
    {ENC_UTF8, U"\u00e9", ENC_UTF32_LE, 4, U"\u00e9", CLEAN},
    {ENC_UTF16_BE, U"a\u00e9", ENC_UTF8, 2, U"a", 7},
    {ENC_UTF16_LE, U"x\U0001F600", ENC_UTF8, 4, U"x", 7},
    {ENC_UTF32_LE, U"x\U0001F600y", ENC_UTF16_BE, 5, U"x", 7},
    {ENC_UTF32_LE, U"x\U0001F600y", ENC_UTF16_BE, 6, U"x\U0001F600", 7},
    {ENC_LATIN1, U"caf\u00e9", ENC_UTF8, 40, U"caf\u00e9", CLEAN},
    {ENC_UTF8, U"", ENC_UTF16_LE, 8, U"", CLEAN},
    // Into SQL values, sized for the longest form of each character in the target encoding.
    {ENC_UTF16_LE, U"\u00e9", ENC_UTF8, SQL_TARGET, U"\u00e9", CLEAN},
    {ENC_UTF8, U"abc", ENC_UTF16_LE, SQL_TARGET, U"abc", CLEAN},
    {ENC_UTF8, U"\u00e9", ENC_UTF16_LE, SQL_TARGET, U"\u00e9", CLEAN},
    {ENC_LATIN1, U"\u00e9t\u00e9", ENC_UTF8, SQL_TARGET, U"\u00e9t\u00e9", CLEAN},
    {ENC_UTF32_LE, U"\U0001F600\u00e9", ENC_UTF16_LE, SQL_TARGET, U"\U0001F600\u00e9", CLEAN},
    {ENC_UTF16_BE, U"\u20ac\U0001F600", ENC_UTF8, SQL_TARGET, U"\u20ac\U0001F600", CLEAN},
    {ENC_UTF32_LE, U"\u00e9", ENC_LATIN1, SQL_TARGET, U"\u00e9", CLEAN},
    {ENC_UTF8, U"", ENC_UTF32_LE, SQL_TARGET, U"", CLEAN},
};

TEST_P(TranscodeTest, WholeCharactersInEveryDirection)
{
    const TranscodeCase& c = GetParam();
    const std::string expected = Encode(c.m_written, c.m_target);
    const korva_uint32 length = static_cast<korva_uint32>(expected.size());
    // The marker is far too large to be a buffer length, so it has to be tested before m_room is
    // used in any arithmetic. This branch returns by itself; the SQL checks below run for marker
    // rows.
    if (SQL_TARGET != c.m_room)
    {
        ScopedEncoding source(korva_wstring::s_databaseWCharEncoding, c.m_source);
        ScopedEncoding target(korva_wstring::s_driverManagerEncoding, c.m_target);
        SqlText value(SQL_WVARCHAR);
        value.SetBytes(Encode(c.m_text, c.m_source));
        // The value starts 3 bytes into its raw storage, an odd address, so a converter that
        // writes whole UTF-16 or UTF-32 units through an aligned pointer is put to the test.
        AppValue buffer(SQL_C_WCHAR, 3);
        buffer.Data().GetMetadata()->SetBufferLength(c.m_room);
        WCharToWCharCvt<wchar_t*> converter;
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(value.Data(), buffer.Data())),
                     c.m_code);
        EXPECT_EQ(expected, buffer.Bytes(length));
        EXPECT_EQ(length, buffer.Data().GetDataLength());
        // The transcoder reports the bytes it wrote, even after a cut. The identity copy further
        // down differs: it reports the length of the whole source value.
        EXPECT_EQ(length, buffer.Data().GetConvertedLength());
        // A cut leaves no piece of a character in the room; a fit leaves the rest as it was.
        const char rest = (CLEAN == c.m_code) ? '\xAB' : '\0';
        EXPECT_EQ(std::string(c.m_room - length, rest), buffer.Bytes(c.m_room).substr(length));
        // The first byte past the room, at offset 3 plus m_room, must be untouched whether or not
        // the text was cut.
        EXPECT_EQ('\xAB', static_cast<char>(buffer.Raw()[3 + c.m_room]));
        return;
    }
    ScopedEncoding application(korva_wstring::s_appCharEncoding, c.m_source);
    // Both narrow encodings are set to the source's, because the first block below reads
    // application text and the second reads a SQL value.
    ScopedEncoding narrow(korva_wstring::s_databaseCharEncoding, c.m_source);
    ScopedEncoding wide(korva_wstring::s_databaseWCharEncoding, c.m_target);
    CharToCharCvt<unsigned char*> converter;
    {
        AppValue input(SQL_C_CHAR);
        input.SetText(Encode(c.m_text, c.m_source));
        SqlText value(SQL_WVARCHAR);
        // Starts out null so that the later IsNull check proves the converter clears the flag, not
        // that it was clear from the start.
        value.Data().SetNull(true);
        ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(input.Data(), value.Data())),
                     c.m_code);
        EXPECT_FALSE(value.Data().IsNull());
        EXPECT_EQ(expected, value.Bytes());
        EXPECT_EQ(length, value.Data().GetConvertedLength());
    }
    {
        SqlText source(SQL_VARCHAR);
        source.SetBytes(Encode(c.m_text, c.m_source));
        SqlText value(SQL_WLONGVARCHAR);
        ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), value.Data())),
                     c.m_code);
        EXPECT_EQ(expected, value.Bytes());
        EXPECT_EQ(length, value.Data().GetConvertedLength());
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, TranscodeTest, ::testing::ValuesIn(TRANSCODE_CASES));

class CharacterCopyTest : public PlatformFixture
{
};
} // namespace

// A wide value cast to a narrow one arrives whole, whatever the code-unit counts of the two sides.
TEST_F(CharacterCopyTest, WideAccentCastToNarrowArrivesWhole)
{
    ScopedEncoding narrow(korva_wstring::s_databaseCharEncoding, ENC_UTF8);
    ScopedEncoding wide(korva_wstring::s_databaseWCharEncoding, ENC_UTF16_LE);
    SqlText source(SQL_WVARCHAR);
    // Seven characters are 7 code units in UTF-16 but 9 bytes in UTF-8, since each accented letter
    // takes two. A target sized by the source's unit count would lose the last 2 bytes.
    source.SetBytes(Encode(U"d\u00e9j\u00e0 vu", ENC_UTF16_LE));
    SqlText target(SQL_VARCHAR);
    WCharToWCharCvt<wchar_t*> converter;
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_EQ(Encode(U"d\u00e9j\u00e0 vu", ENC_UTF8), target.Bytes());
}

struct CopyCase
{
    korva_int16 m_cType;
    EncodingType m_encoding;
    std::string m_bytes;
    korva_uint32 m_room;
    korva_uint32 m_copied;
};

// Identity copies into application buffers: whole when the room allows, else cut with 01004 at the
// last whole character (binary data at the last byte), converted length the whole value's.
TEST_F(CharacterCopyTest, IdentityCopyIntoApplicationBuffers)
{
    const CopyCase cases[] = {
        {SQL_C_BINARY, ENC_UTF16_LE, Bytes({1, 2, 3, 4, 5}), 5, 5},
        {SQL_C_BINARY, ENC_UTF16_LE, Bytes({1, 2, 3, 4, 5}), 3, 3},
        {SQL_C_CHAR, ENC_UTF8, Encode(U"a\u00e9b", ENC_UTF8), 2, 1},
        {SQL_C_CHAR, ENC_UTF8, Encode(U"a\u20acb", ENC_UTF8), 3, 1},
        {SQL_C_CHAR, ENC_UTF8, Encode(U"a\u20acb", ENC_UTF8), 4, 4},
        {SQL_C_CHAR, ENC_LATIN1, "abcdef", 4, 4},
        {SQL_C_WCHAR, ENC_UTF16_LE, Encode(U"a\U0001F600", ENC_UTF16_LE), 5, 2},
        {SQL_C_WCHAR, ENC_UTF16_BE, Encode(U"ab", ENC_UTF16_BE), 3, 2},
        {SQL_C_WCHAR, ENC_UTF32_LE, Encode(U"ab", ENC_UTF32_LE), 7, 4},
        {SQL_C_WCHAR, ENC_UTF16_LE, Encode(U"ab", ENC_UTF16_LE), 40, 4},
    };
    IdentVarLenCvt converter;
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(c.m_bytes);
        ScopedEncoding application(korva_wstring::s_appCharEncoding, c.m_encoding);
        ScopedEncoding manager(korva_wstring::s_driverManagerEncoding, c.m_encoding);
        // The source type is the same for binary, narrow and wide rows, and just the
        // application-side encodings are set, so the cut must follow the target's C type and
        // encoding.
        SqlText source(SQL_VARCHAR);
        source.SetBytes(c.m_bytes);
        AppValue target(c.m_cType, 2);
        target.Data().GetMetadata()->SetBufferLength(c.m_room);
        const bool whole = c.m_copied == c.m_bytes.size();
        ExpectResult(Result(static_cast<ISqlToCConverter&>(converter).Convert(source.Data(), target.Data())),
                     whole ? CLEAN : 7, 2, 2, whole ? nullptr : "StrRightTrunc");
        EXPECT_EQ(c.m_bytes.substr(0, c.m_copied), target.Bytes(c.m_copied));
        // Checked at the end of the copied bytes, not at the end of the room: the copy adds no
        // terminator and, unlike the transcoder, does not zero the remainder after a cut.
        EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[2 + c.m_copied]));
        EXPECT_EQ(c.m_copied, target.Data().GetDataLength());
        EXPECT_EQ(c.m_bytes.size(), target.Data().GetConvertedLength());
    }
}

TEST_F(CharacterCopyTest, IdentityCopyIntoSqlValues)
{
    IdentVarLenCvt converter;
    SqlText source(SQL_VARBINARY);
    source.SetBytes(Bytes({0, 1, 2, 0xFF}));
    SqlText target(SQL_LONGVARBINARY);
    // Eighteen old bytes against 4 new ones, so a copy that failed to shrink the value would leave
    // a tail. The new data starts with a zero byte, which must not end it.
    target.SetBytes("longer old content");
    target.Data().SetNull(true);
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(converter).Convert(source.Data(), target.Data())),
                 CLEAN);
    EXPECT_FALSE(target.Data().IsNull());
    EXPECT_EQ(Bytes({0, 1, 2, 0xFF}), target.Bytes());
    EXPECT_EQ(4u, target.Data().GetConvertedLength());

    AppValue input(SQL_C_CHAR, 9);
    input.SetText("text");
    SqlText text(SQL_CHAR);
    ExpectResult(Result(static_cast<ICToSqlConverter&>(converter).Convert(input.Data(), text.Data())), CLEAN);
    EXPECT_EQ("text", text.Bytes());
    EXPECT_EQ(4u, text.Data().GetConvertedLength());
}

TEST_F(CharacterCopyTest, NullSourceLeavesEverythingButTheFlag)
{
    SqlText source(SQL_VARCHAR);
    source.Data().SetNull(true);
    AppValue target(SQL_C_CHAR);
    // Two distinct odd lengths, so that a converter which resets one or swaps them is noticed.
    target.Data().SetDataLength(17);
    target.Data().SetConvertedLength(18);
    IdentVarLenCvt copy;
    CharToCharCvt<unsigned char*> transcode;
    for (ISqlToCConverter* converter :
         {static_cast<ISqlToCConverter*>(&copy), static_cast<ISqlToCConverter*>(&transcode)})
    {
        ExpectResult(Result(converter->Convert(source.Data(), target.Data())), CLEAN);
        EXPECT_TRUE(target.Data().IsNull());
        EXPECT_EQ(17u, target.Data().GetDataLength());
        EXPECT_EQ(18u, target.Data().GetConvertedLength());
        EXPECT_EQ('\xAB', static_cast<char>(target.Raw()[0]));
    }
    SqlText value(SQL_VARCHAR);
    value.SetBytes("keep");
    ExpectResult(Result(static_cast<ISqlToSqlConverter&>(transcode).Convert(source.Data(), value.Data())),
                 CLEAN);
    EXPECT_TRUE(value.Data().IsNull());
    // The old bytes survive under the null flag, so a reader has to look at the flag before the
    // data.
    EXPECT_EQ("keep", value.Bytes());
}
