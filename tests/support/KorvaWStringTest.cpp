// The wide string: null versus empty, decoding and encoding, comparison, search and edits.
#include "support/ErrorException.h"
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Korva::Support;

namespace
{
// UTF-8 text of a string, with "<null>" for the null string so that the two can be told apart.
std::string Show(const korva_wstring& in_text)
{
    // The pointer test has to come first: GetAsUTF8 gives "" for a null string as well, so the
    // text alone cannot tell null from empty.
    if (nullptr == in_text.GetConstBuffer())
    {
        return "<null>";
    }
    return in_text.GetAsUTF8();
}

korva_wstring U8(const char* in_utf8)
{
    // A length of -3 makes the constructor look for the terminating zero itself. Naming ENC_UTF8
    // keeps the result independent of the application encoding, which some tests change.
    return korva_wstring(reinterpret_cast<const unsigned char*>(in_utf8), -3, ENC_UTF8);
}

// Restores the process-wide encodings a test changes.
class EncodingsRestored : public ::testing::Test
{
protected:
    // GoogleTest runs this after the body even when an ASSERT or FAIL has left it early, so a
    // changed encoding cannot leak into the next test.
    void TearDown() override
    {
        korva_wstring::s_appCharEncoding = m_app;
        korva_wstring::s_driverManagerEncoding = m_dm;
        korva_wstring::s_databaseCharEncoding = m_dbChar;
        korva_wstring::s_databaseWCharEncoding = m_dbWChar;
    }

    // These initialisers run when GoogleTest builds the fixture, which it does anew for each test
    // and before the body, so they hold the values from before the change.
    EncodingType m_app = korva_wstring::s_appCharEncoding;
    EncodingType m_dm = korva_wstring::s_driverManagerEncoding;
    EncodingType m_dbChar = korva_wstring::s_databaseCharEncoding;
    EncodingType m_dbWChar = korva_wstring::s_databaseWCharEncoding;
};

TEST(WideStringNull, NullAndEmptyDiffer)
{
    korva_wstring null;
    korva_wstring empty("");
    EXPECT_EQ(0, null.GetLength());
    EXPECT_EQ(0, empty.GetLength());
    EXPECT_EQ("", null.GetAsUTF8());
    EXPECT_EQ("", empty.GetAsUTF8());
    // Length and UTF-8 text are the same for null and empty, yet the comparisons keep them apart
    // and place null first. Code that treats a zero length as null would break this ordering.
    EXPECT_FALSE(null == empty);
    EXPECT_TRUE(null != empty);
    EXPECT_EQ(-1, null.Compare(empty));
    EXPECT_EQ(1, empty.Compare(null));
    EXPECT_TRUE(null < empty);
    EXPECT_FALSE(empty < null);
    EXPECT_TRUE(null == korva_wstring());
    EXPECT_EQ(0, null.Compare(korva_wstring()));
    EXPECT_FALSE(null.IsEqual(empty, false));
}

TEST(WideStringNull, WhichConstructorsGiveNull)
{
    EXPECT_EQ("<null>", Show(korva_wstring(static_cast<const char*>(nullptr))));
    EXPECT_EQ("<null>", Show(korva_wstring(static_cast<const wchar_t*>(nullptr))));
    // The null pointer outranks the length of 4: the result is the null string and no bytes are
    // read.
    EXPECT_EQ("<null>", Show(korva_wstring(static_cast<const unsigned char*>(nullptr), 4, ENC_UTF8)));
    EXPECT_EQ("", Show(korva_wstring("")));
    EXPECT_EQ("", Show(korva_wstring(std::string())));
    EXPECT_EQ("", Show(korva_wstring(std::wstring())));
    EXPECT_EQ("<null>", Show(korva_wstring(korva_wstring())));

    korva_wstring text("abc");
    text = korva_wstring();
    EXPECT_EQ("<null>", Show(text));
    // The text is filled again first, so that the null seen afterwards comes from Clear and not
    // from the assignment of a null string above.
    text = "x";
    text.Clear();
    EXPECT_EQ("<null>", Show(text));
}

TEST(WideStringNull, EditsOnNull)
{
    korva_wstring null;
    EXPECT_EQ("<null>", Show(null.Substr(0, 3)));
    EXPECT_EQ("<null>", Show(null + korva_wstring()));
    // Trim, ToUpper and Replace can be chained, and none of them turns null into empty.
    EXPECT_EQ("<null>", Show(korva_wstring(null).Trim().ToUpper().Replace("a", "b")));
    EXPECT_EQ("ab", Show(null + korva_wstring("ab")));

    korva_wstring appended;
    appended += korva_wstring("x");
    EXPECT_EQ("x", Show(appended));

    korva_wstring padded;
    // Padding by zero reports false but still changes the string: null becomes empty. The next
    // call therefore starts from an empty string, adds three asterisks and reports true.
    EXPECT_FALSE(padded.PadTrailing(0, L' '));
    EXPECT_EQ("", Show(padded));
    EXPECT_TRUE(padded.PadTrailing(3, L'*'));
    EXPECT_EQ("***", Show(padded));
    EXPECT_FALSE(padded.IsAlpha(0));
}

TEST(WideStringDecode, FromEachSource)
{
    EXPECT_EQ("h\xC3\xA9", Show(korva_wstring("h\xC3\xA9")));
    EXPECT_EQ("ab", Show(korva_wstring("abc", 2)));
    EXPECT_EQ("abc", Show(korva_wstring("abc", -3)));
    EXPECT_EQ("a\xF0\x9F\x98\x80", Show(korva_wstring(L"a\U0001F600")));
    EXPECT_EQ("a", Show(korva_wstring(L"abc", 1)));
    EXPECT_EQ("xyz", Show(korva_wstring(std::wstring(L"xyz"))));
    EXPECT_EQ("   ", Show(korva_wstring(' ', 3)));
    // A count of zero gives the empty string, not null.
    EXPECT_EQ("", Show(korva_wstring('x', 0)));
    // A zero byte inside a std::string is part of the text.
    EXPECT_EQ(3, korva_wstring(std::string("a\0b", 3)).GetLength());
}

TEST(WideStringDecode, ByEncoding)
{
    const unsigned char latin1[] = {0xE9};
    korva_wstring e(latin1, 1, ENC_LATIN1);
    EXPECT_EQ(0xE9, e.CharAt(0));

    const unsigned char badUtf8[] = {'a', 0xFF, 'b'};
    korva_wstring bad(badUtf8, 3, ENC_UTF8);
    // 0xFF can never occur in UTF-8. It becomes one U+FFFD and its neighbours survive, so three
    // bytes give three units.
    EXPECT_EQ(3, bad.GetLength());
    EXPECT_EQ(0xFFFD, bad.CharAt(1));

    const unsigned char utf16be[] = {0x00, 'A', 0x00, 'B', 0x00, 0x00};
    // The terminator must be sought in whole two-byte units. The first byte of this text is
    // already zero, so a bytewise search would give an empty string instead of "AB".
    EXPECT_EQ("AB", Show(korva_wstring(utf16be, -3, ENC_UTF16_BE)));

    const unsigned char utf32le[] = {'Z', 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ("Z", Show(korva_wstring(utf32le, -3, ENC_UTF32_LE)));

    // Zero-terminated wide text at an odd address.
    const unsigned char unaligned[] = {0xEE, 'A', 0, 0, 1, 0, 0};
    // The leading 0xEE only shifts the text to an odd offset. From there the pairs are 41 00 for
    // 'A', 00 01 for U+0100 (C4 80 in UTF-8) and 00 00 for the end. The high byte of 'A' and the
    // low byte of U+0100 are two adjacent zeros, but they straddle two units and must not end the
    // text.
    EXPECT_EQ("A\xC4\x80", Show(korva_wstring(unaligned + 1, -3, ENC_UTF16_LE)));
}

// UTF-8 either side of the ASCII boundary, short and longer than a string's inline room: decoded
// unit for unit as its UTF-32 form decodes, and encoded back to the same bytes.
TEST(WideStringDecode, Utf8AroundTheAsciiBoundary)
{
    const std::string longAscii(300, 'q');
    const struct
    {
        std::string m_utf8;
        std::wstring m_utf32;
    } cases[] = {
        {"a", L"a"},
        {"\x7F", L"\x7F"},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
        {"SELECT x FROM t", L"SELECT x FROM t"},
        {"\xC2\x80", L"\x80"},
        {"caf\xC3\xA9", L"caf\xE9"},
        {"\xF0\x9F\x98\x80!", L"\U0001F600!"},
        {longAscii, std::wstring(300, L'q')},
        {longAscii + "\xC3\xA9", std::wstring(300, L'q') + L"\xE9"},
        {"\xC3\xA9" + longAscii, L"\xE9" + std::wstring(300, L'q')},
    };
    for (const auto& c : cases)
    {
        // The size is passed explicitly because one case holds a zero byte in its middle; a search
        // for the terminator would cut "a\0b" down to "a".
        const korva_wstring fromUtf8(reinterpret_cast<const unsigned char*>(c.m_utf8.data()),
                                     static_cast<korva_int32>(c.m_utf8.size()), ENC_UTF8);
        const korva_wstring fromUtf32(c.m_utf32);
        // This must be an ASSERT: the loop below indexes both buffers up to one length, so unequal
        // lengths would let it read past the shorter one.
        ASSERT_EQ(fromUtf32.GetLength(), fromUtf8.GetLength()) << c.m_utf8;
        for (korva_int32 i = 0; i < fromUtf8.GetLength(); ++i)
        {
            EXPECT_EQ(fromUtf32.GetConstBuffer()[i], fromUtf8.GetConstBuffer()[i])
                << c.m_utf8 << " unit " << i;
        }
        EXPECT_EQ(c.m_utf8, fromUtf32.GetAsUTF8());
        EXPECT_EQ(c.m_utf8, fromUtf8.GetAsUTF8());
    }
    // A bad byte after a long ASCII run is still replaced.
    const std::string bad = longAscii + "\xFF";
    const korva_wstring replaced(reinterpret_cast<const unsigned char*>(bad.data()),
                                 static_cast<korva_int32>(bad.size()), ENC_UTF8);
    // The 300 letters and the single replacement give 301 units, which puts U+FFFD at index 300;
    // encoded again it is the three bytes EF BF BD.
    ASSERT_EQ(301, replaced.GetLength());
    EXPECT_EQ(0xFFFD, replaced.CharAt(300));
    EXPECT_EQ(longAscii + "\xEF\xBF\xBD", replaced.GetAsUTF8());
}

TEST_F(EncodingsRestored, UnsignedBytesUseDatabaseWCharEncoding)
{
    korva_wstring::SetDatabaseWCharEncoding(ENC_UTF16_LE);
    const unsigned char bytes[] = {0x41, 0x00, 0x42, 0x00};
    // With no encoding named, unsigned bytes are read in the database's wide encoding. The 4
    // counts bytes, not characters: 41 00 and 42 00 make "AB".
    EXPECT_EQ("AB", Show(korva_wstring(bytes, 4)));
}

TEST_F(EncodingsRestored, NarrowTextUsesAppEncoding)
{
    korva_wstring::InitializeAppCharEncoding(ENC_LATIN1);
    EXPECT_EQ(ENC_LATIN1, korva_wstring::s_appCharEncoding);
    korva_wstring text("caf\xE9");
    EXPECT_EQ("caf\xC3\xA9", text.GetAsUTF8());
    // GetAsPlatformString encodes back into the application encoding, so é is the single byte E9
    // here, while GetAsUTF8 gives C3 A9 whatever that setting is.
    EXPECT_EQ("caf\xE9", text.GetAsPlatformString());
    text = std::string("\xE0");
    EXPECT_EQ(0xE0, text.CharAt(0));

    korva_wstring::InitializeAppCharEncoding(ENC_DEFAULT);
    // ENC_DEFAULT is resolved when it is set: the stored value is ENC_UTF8, so readers of the
    // static do not meet the placeholder.
    EXPECT_EQ(ENC_UTF8, korva_wstring::s_appCharEncoding);
}

TEST_F(EncodingsRestored, UnrepresentableCharactersAreSubstituted)
{
    korva_wstring::InitializeAppCharEncoding(ENC_US_ASCII);
    // The text is built with U8 because a plain narrow literal would now be decoded as ASCII. The
    // two UTF-8 bytes of é are one character, so a single 0x1A takes their place.
    EXPECT_EQ("x\x1Ay", U8("x\xC3\xA9y").GetAsPlatformString());
}

TEST_F(EncodingsRestored, ConverterThatCannotOpenThrowsAndKeepsOldText)
{
    // ICU 72 has no converter for ISO-646-IRV.
    korva_wstring text("old");
    // Choosing the encoding does not throw; the converter is first needed when the assignment
    // below decodes its text, which is why only that stands in the try block.
    korva_wstring::InitializeAppCharEncoding(ENC_ISO_646_IRV);
    try
    {
        text = "new";
        FAIL() << "no exception";
    }
    catch (const ErrorException& e)
    {
        EXPECT_EQ("ICUCreateUConverterErr", e.GetMessageKeyOrText().GetAsUTF8());
        EXPECT_EQ(DIAG_HY000, e.GetStateKey());
        EXPECT_EQ(3, e.GetComponentId());
    }
    korva_wstring::InitializeAppCharEncoding(ENC_UTF8);
    // The failed assignment must leave the target untouched, so the new text has to be decoded
    // before the old one is given up.
    EXPECT_EQ("old", text.GetAsUTF8());
}

TEST(WideStringEncode, SupplementaryCharacter)
{
    korva_wstring smile(L"\U0001F600");
    // U+1F600 is stored as the surrogate pair D83D DE00: two units, four bytes. CharAt gives the
    // whole character from either half, and 0xFFFF for an index outside the text.
    EXPECT_EQ(2, smile.GetLength());
    EXPECT_EQ(4, smile.GetLengthInBytes());
    EXPECT_EQ(0x1F600, smile.CharAt(0));
    EXPECT_EQ(0x1F600, smile.CharAt(1));
    EXPECT_EQ(0xFFFF, smile.CharAt(2));
    EXPECT_EQ(0xFFFF, smile.CharAt(-1));
    EXPECT_EQ(std::wstring(L"\U0001F600"), smile.GetAsPlatformWString());
    EXPECT_EQ("\xF0\x9F\x98\x80", smile.GetAsUTF8());
}

TEST(WideStringEncode, UnpairedSurrogateIsItsOwnUnit)
{
    korva_wstring text;
    // Buffer sizes are given in bytes, so 6 makes room for three two-byte units.
    UChar* buffer = text.GetWritableBuffer(6);
    // The order matters: the low surrogate has nothing before it and the high one nothing after
    // it, so neither can pair up and CharAt has to return each as it stands.
    buffer[0] = 0xDC00;
    buffer[1] = 'a';
    buffer[2] = 0xD800;
    text.ReleaseWritableBuffer(6);
    EXPECT_EQ(0xDC00, text.CharAt(0));
    EXPECT_EQ(0xD800, text.CharAt(2));
}

TEST(WideStringBuffer, WriteThenRelease)
{
    korva_wstring text;
    UChar* buffer = text.GetWritableBuffer(10);
    ASSERT_NE(nullptr, buffer);
    EXPECT_GE(text.GetBufferLength(), 10);
    buffer[0] = 'h';
    buffer[1] = 'i';
    buffer[2] = 0;
    // With -3 the length is taken from the zero written at index 2, which leaves "hi".
    text.ReleaseWritableBuffer(-3);
    EXPECT_EQ("hi", text.GetAsUTF8());

    buffer = text.GetWritableBuffer(8);
    // Only the third unit is written, over the old terminator. The result "hi!" shows that
    // GetWritableBuffer keeps the existing text, and releasing 6 bytes sets the length to three
    // units.
    buffer[2] = '!';
    text.ReleaseWritableBuffer(6);
    EXPECT_EQ("hi!", text.GetAsUTF8());

    korva_wstring null;
    EXPECT_EQ(nullptr, null.GetWritableBuffer());
    EXPECT_EQ(0, null.GetBufferLength());
}

TEST(WideStringProperties, AlphaDigitAlnum)
{
    korva_wstring text(L"a1 \u00E9");
    EXPECT_TRUE(text.IsAlpha(0));
    EXPECT_FALSE(text.IsAlpha(1));
    EXPECT_TRUE(text.IsDigit(1));
    EXPECT_TRUE(text.IsAlphaNumeric(1));
    EXPECT_FALSE(text.IsAlphaNumeric(2));
    EXPECT_TRUE(text.IsAlpha(3));
    EXPECT_FALSE(text.IsAlpha(4));
}

struct CompareCase
{
    const wchar_t* left; // null: the null string
    const wchar_t* right;
    korva_int32 count; // -100: the whole-string form
    bool caseSensitive;
    korva_int32 expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CompareCase; without it a failing row would be printed as raw bytes.
void PrintTo(const CompareCase& in_case, std::ostream* out_stream)
{
    *out_stream << Show(korva_wstring(in_case.left)) << " vs " << Show(korva_wstring(in_case.right))
                << " count " << in_case.count << (in_case.caseSensitive ? " cs" : " ci");
}

// The class is needed only to carry the parameter. The rows run as the suite
// "Cases/WideStringCompare", so the plain TESTs named WideStringCompare do not clash with it.
class WideStringCompare : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(WideStringCompare, Result)
{
    const CompareCase& c = GetParam();
    korva_wstring left(c.left);
    korva_wstring right(c.right);
    // The marker for the whole-string form is -100 because -1 is itself a count that one row
    // passes to Compare.
    if (-100 == c.count)
    {
        EXPECT_EQ(c.expected, left.Compare(right));
    }
    else
    {
        EXPECT_EQ(c.expected, left.Compare(right, c.count, c.caseSensitive));
        if (c.caseSensitive)
        {
            EXPECT_EQ(c.expected, left.Compare(right, c.count));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideStringCompare,
    ::testing::Values(CompareCase{L"abc", L"abc", -100, true, 0}, CompareCase{L"abc", L"abd", -100, true, -1},
                      CompareCase{L"b", L"abc", -100, true, 1}, CompareCase{L"ab", L"abc", -100, true, -1},
                      // Code-unit order: a supplementary character sorts below U+E000.
                      CompareCase{L"\U00010000", L"\uE000", -100, true, -1},
                      CompareCase{L"abc", L"abX", 2, true, -1}, CompareCase{L"abc", L"abX", 2, false, 0},
                      CompareCase{L"abc", L"ab", -1, true, -1}, CompareCase{L"ab", L"ab", 10, true, 0},
                      CompareCase{L"ABC", L"abd", 3, false, -1}, CompareCase{nullptr, L"", 0, false, -1},
                      CompareCase{L"", nullptr, 0, false, 1}, CompareCase{nullptr, nullptr, 5, false, 0}));

TEST(WideStringCompare, CaseFoldingIsFull)
{
    korva_wstring upper("STRASSE");
    korva_wstring sharp(L"stra\u00DFe");
    // ß folds to "ss", so seven units equal six here. A shortcut that rejects strings of different
    // length would be wrong when case is ignored.
    EXPECT_TRUE(upper.IsEqual(sharp, false));
    EXPECT_FALSE(upper.IsEqual(sharp, true));
    EXPECT_TRUE(korva_wstring(L"\u03A3").IsEqual(korva_wstring(L"\u03C2"), false));
    EXPECT_TRUE(korva_wstring(L"\u03C3").IsEqual(korva_wstring(L"\u03C2"), false));
}

// Case-insensitive equality and order, where ASCII decides alone (letters fold, other units do
// not) and where a non-ASCII unit must be folded in full.
TEST(WideStringCompare, CaseInsensitiveAsciiAndBeyond)
{
    struct Case
    {
        const wchar_t* left;
        const wchar_t* right;
        korva_int32 order;
    };
    const Case cases[] = {
        {L"Sales", L"SALES", 0},
        {L"abc", L"ABD", -1},
        {L"ABD", L"abc", 1},
        {L"_", L"B", -1}, // '_' lies between the upper and the lower letters: folded, below 'b'
        {L"[", L"a", -1},
        {L"col", L"COLUMN", -1},
        {L"COLUMN", L"col", 1},
        {L"", L"a", -1},
        {L"STRASSE", L"stra\u00DFe", 0}, // an ASCII prefix, then the full folding decides
        {L"ss", L"\u00DF", 0},
        {L"abc", L"ABC\u00DF", -1},
        {L"k", L"\u212A", 0}, // the Kelvin sign folds to an ASCII letter
        {L"a", L"A\u0301", -1},
        {L"\u00E9t\u00E9", L"\u00C9T\u00C9", 0},
    };
    for (const Case& c : cases)
    {
        korva_wstring left(c.left);
        korva_wstring right(c.right);
        SCOPED_TRACE(Show(left) + " vs " + Show(right));
        EXPECT_EQ(0 == c.order, left.IsEqual(right, false));
        EXPECT_EQ(0 == c.order, right.IsEqual(left, false));
        // The count of 100 exceeds the length of each text in the table, so the whole strings are
        // compared. The swapped call below must give the opposite sign, which catches folding
        // applied to one side only.
        EXPECT_EQ(c.order, left.Compare(right, 100, false));
        EXPECT_EQ(-c.order, right.Compare(left, 100, false));
    }
}

// Against ASCII text of the code, equality reads as IsEqual with a wide string of that text.
TEST(WideStringCompare, IsEqualAsciiAgreesWithIsEqual)
{
    const wchar_t* texts[] = {nullptr,        L"",  L"CAST", L"cast",   L"Cas", L"CASTS", L"\u017Fum",
                              L"stra\u00DFe", L"Y", L"y",    L"\u212A", L"a_b", L"A_B",   L"a\u0301"};
    const char* asciis[] = {nullptr, "", "CAST", "cast", "SUM", "sum", "STRASSE", "Y", "K", "a_B", "a"};
    for (const wchar_t* text : texts)
    {
        const korva_wstring wide = (nullptr == text) ? korva_wstring() : korva_wstring(text);
        for (const char* ascii : asciis)
        {
            // A null pointer builds the null string here, so IsEqualAscii has to treat a null
            // argument as null and not as "".
            const korva_wstring other(ascii);
            SCOPED_TRACE(Show(wide) + " vs " + Show(other));
            EXPECT_EQ(wide.IsEqual(other, true), wide.IsEqualAscii(ascii, true));
            EXPECT_EQ(wide.IsEqual(other, false), wide.IsEqualAscii(ascii, false));
        }
    }
    // The long s folds to s and the Kelvin sign to k: full folding, not ASCII folding, decides.
    EXPECT_TRUE(korva_wstring(L"\u017Fum").IsEqualAscii("SUM", false));
    EXPECT_TRUE(korva_wstring(L"\u212A").IsEqualAscii("k", false));
    EXPECT_FALSE(korva_wstring(L"\u212A").IsEqualAscii("K", true));
}

TEST(WideStringCompare, CaseInsensitiveMapKeys)
{
    std::map<korva_wstring, int, korva_wstring::CaseInsensitiveComparator> settings;
    settings[korva_wstring("LogLevel")] = 1;
    settings[korva_wstring("Log")] = 2;
    settings[korva_wstring("LOGLEVEL")] = 3;
    settings[korva_wstring("")] = 4;
    settings[korva_wstring()] = 5;
    // Five insertions leave four entries, as "LOGLEVEL" meets the existing "LogLevel". The map
    // keeps the first spelling of the key and replaces the value 1 with 3.
    ASSERT_EQ(4u, settings.size());
    EXPECT_EQ(3, settings[korva_wstring("loglevel")]);
    std::vector<std::string> order;
    for (const auto& entry : settings)
    {
        order.push_back(Show(entry.first));
    }
    EXPECT_EQ((std::vector<std::string>{"<null>", "", "Log", "LogLevel"}), order);
}

TEST(WideStringSearch, FindAndFindLast)
{
    korva_wstring abc("abc");
    // A negative start counts as the beginning. An empty or null search text is reported as not
    // found, even at position 0.
    EXPECT_EQ(1, abc.Find("b", -5));
    EXPECT_EQ(-1, abc.Find("b", 10));
    EXPECT_EQ(-1, abc.Find("", 0));
    EXPECT_EQ(-1, abc.Find(korva_wstring(), 0));
    EXPECT_EQ(-1, korva_wstring().Find("a", 0));

    korva_wstring abca("abca");
    // The second argument is the lowest index a match may have, not where a backward search
    // begins: "ab" at 0 is missed from 1 and found from 0.
    EXPECT_EQ(3, abca.FindLast("a", 1));
    EXPECT_EQ(3, abca.FindLast("a", 0));
    EXPECT_EQ(-1, abca.FindLast("ab", 1));
    EXPECT_EQ(0, abca.FindLast("ab", 0));
}

TEST(WideStringSearch, FindFirstNotOf)
{
    EXPECT_EQ(2, korva_wstring("  x ").FindFirstNotOf(" "));
    EXPECT_EQ(-1, korva_wstring("aba").FindFirstNotOf("ab"));
    // With an empty set the first character already lies outside it, giving 0; a null set gives -1
    // instead.
    EXPECT_EQ(0, korva_wstring("a").FindFirstNotOf(""));
    EXPECT_EQ(-1, korva_wstring("a").FindFirstNotOf(korva_wstring()));
}

TEST(WideStringEdit, Substr)
{
    korva_wstring abcd("abcd");
    EXPECT_EQ("cd", Show(abcd.Substr(2, 100)));
    // A negative start is moved to 0 without shortening the count, so two characters come back,
    // not one.
    EXPECT_EQ("ab", Show(abcd.Substr(-1, 2)));
    EXPECT_EQ("", Show(abcd.Substr(9)));
    EXPECT_EQ("", Show(abcd.Substr(1, -4)));
    EXPECT_EQ("bcd", Show(abcd.Substr(1)));
}

TEST(WideStringEdit, Replace)
{
    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never end.
    EXPECT_EQ("aaXaa", Show(korva_wstring("aXa").Replace("a", "aa")));
    EXPECT_EQ("aXa", Show(korva_wstring("aXa").Replace("", "b")));
    // A null replacement leaves the text alone, whereas the empty one below deletes each match.
    EXPECT_EQ("aXa", Show(korva_wstring("aXa").Replace("a", korva_wstring())));
    EXPECT_EQ("Xb", Show(korva_wstring("aaXaab").Replace("aa", "")));
}

// Collects tokens until Tokenize, which advances the position it is handed, sets it to -1. The
// guard of 20 calls ends the loop should that never happen, and the last position goes back
// through out_end.
std::vector<std::string> Tokens(const korva_wstring& in_text, const char* in_delimiter, korva_int32* out_end)
{
    std::vector<std::string> tokens;
    korva_int32 position = 0;
    for (int guard = 0; guard < 20 && -1 != position; ++guard)
    {
        tokens.push_back(Show(in_text.Tokenize(position, in_delimiter)));
    }
    *out_end = position;
    return tokens;
}

TEST(WideStringEdit, Tokenize)
{
    korva_int32 end = 0;
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), Tokens(korva_wstring("1.2.3"), ".", &end));
    EXPECT_EQ(-1, end);
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), Tokens(korva_wstring("a,,b"), ",", &end));
    // After "b" the position is 4, the length of the text, and not yet -1. One more call is
    // needed, and it returns the null string, unlike the empty token between two delimiters.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "<null>"}), Tokens(korva_wstring("a,b,"), ",", &end));
    EXPECT_EQ((std::vector<std::string>{"<null>"}), Tokens(korva_wstring(""), ",", &end));
    EXPECT_EQ((std::vector<std::string>{"<null>"}), Tokens(korva_wstring(), ",", &end));
    // A backslash before the delimiter makes it part of the token, and the backslash itself is
    // dropped.
    EXPECT_EQ((std::vector<std::string>{"a.b", "c"}), Tokens(korva_wstring("a\\.b.c"), ".", &end));

    korva_int32 position = 0;
    korva_wstring text("a,b,");
    text.Tokenize(position, ",");
    text.Tokenize(position, ",");
    EXPECT_EQ(4, position);
}

TEST(WideStringEdit, Trims)
{
    EXPECT_EQ("x", Show(korva_wstring("\n x\t\r").Trim()));
    EXPECT_EQ("\n x", Show(korva_wstring("\n x").LTrim()));
    EXPECT_EQ("x \n", Show(korva_wstring(" \tx \n").LTrim()));
    EXPECT_EQ(" x", Show(korva_wstring(" x \t ").RTrim()));
    EXPECT_EQ("", Show(korva_wstring(" \t").Trim()));
    EXPECT_EQ("", Show(korva_wstring(" \t").LTrim()));
    EXPECT_EQ("", Show(korva_wstring(L"\u2028\u3000").Trim()));
    // No-break space is not white space in ICU's sense.
    EXPECT_EQ("\xC2\xA0x", Show(korva_wstring(L"\u00A0x").Trim()));
}

TEST(WideStringEdit, CaseMapping)
{
    // Upper-casing can lengthen the text: ß becomes "SS", so six units turn into seven and the
    // result may not fit the old buffer.
    EXPECT_EQ("STRASSE", Show(korva_wstring(L"stra\u00DFe").ToUpper()));
    EXPECT_EQ("abc\xC3\xA9", Show(korva_wstring(L"ABC\u00C9").ToLower()));
}

TEST(WideStringEdit, Concatenation)
{
    EXPECT_EQ("ab", Show("a" + korva_wstring("b")));
    EXPECT_EQ("ab", Show(L"a" + korva_wstring("b")));
    EXPECT_EQ("ab", Show(std::string("a") + korva_wstring("b")));
    EXPECT_EQ("a", Show(korva_wstring("a") + korva_wstring()));
}

TEST(WideStringValue, CopiesAreIndependent)
{
    korva_wstring original("abc");
    korva_wstring copy(original);
    // ToUpper changes the object it is called on, so the original would change too if the copy
    // shared its text without separating first.
    copy.ToUpper();
    EXPECT_EQ("abc", Show(original));
    EXPECT_EQ("ABC", Show(copy));

    korva_wstring other("x");
    swap(original, other);
    EXPECT_EQ("x", Show(original));
    EXPECT_EQ("abc", Show(other));
    korva_wstring& itself = original; // self-assignment through a second name
    original = itself;
    EXPECT_EQ("x", Show(original));
}
// The text lives inside the object when short and on the heap when long: copies, moves and swaps
// between every pair of kinds (null, empty, short, long) keep each side's text and nullness.
TEST(WideStringValue, CopyMoveAndSwapBetweenEveryKind)
{
    const std::vector<korva_wstring> kinds = {
        korva_wstring(), korva_wstring(""), korva_wstring("short"),
        korva_wstring("a text long enough that it cannot stay inside the object itself")};
    for (const korva_wstring& left : kinds)
    {
        for (const korva_wstring& right : kinds)
        {
            SCOPED_TRACE(Show(left) + " / " + Show(right));
            korva_wstring copied(left);
            copied = right;
            EXPECT_EQ(Show(right), Show(copied));
            EXPECT_TRUE(right == copied);

            korva_wstring source(right);
            korva_wstring moved(left);
            moved = std::move(source);
            EXPECT_EQ(Show(right), Show(moved));
            // Moving must leave null behind for each kind, including short text, which lives
            // inside the object and has no heap pointer to hand over.
            EXPECT_EQ("<null>", Show(source)); // NOLINT(bugprone-use-after-move): moved-from is null
            korva_wstring constructed(std::move(moved));
            EXPECT_EQ(Show(right), Show(constructed));
            EXPECT_EQ("<null>", Show(moved)); // NOLINT(bugprone-use-after-move)

            korva_wstring a(left);
            korva_wstring b(right);
            a.Swap(b);
            EXPECT_EQ(Show(right), Show(a));
            EXPECT_EQ(Show(left), Show(b));
            // Swapping with itself must not lose the text, as a swap that clears one side before
            // reading the other would.
            a.Swap(a);
            EXPECT_EQ(Show(right), Show(a));

            // Appending to a copy leaves the original as it was (long text may be shared); a
            // null string takes the appended text as it is.
            const std::string before = Show(left);
            korva_wstring appended(left);
            appended += right;
            // With a non-null left side the right one is read by GetAsUTF8, so that a null adds
            // nothing instead of the word "<null>". With a null left side the result takes over
            // the nullness of the right: null stays null and "" gives "".
            EXPECT_EQ(left.GetConstBuffer() ? before + right.GetAsUTF8() : Show(right), Show(appended));
            EXPECT_EQ(before, Show(left));
        }
    }
}
} // namespace
