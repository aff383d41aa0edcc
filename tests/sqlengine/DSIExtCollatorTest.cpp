/*
 * Checks how collators order values given as raw bytes, and how the factory chooses, shares and
 * names them. Bytes and Utf16 turn test strings into Compare calls with byte lengths, and Locale
 * builds the sequences for the Unicode collator. The factory returns a plain ICollator, so its
 * tests look at dynamic types and compare pointers. The last test replaces both hooks of the
 * factory and expects their answers to win.
 */
#include "sqlengine/DSIExtCollator.h"
#include "dsi/Data/DSICollatingSequence.h"
#include "sqlengine/DSIExtCollatorFactory.h"
#include "sqlengine/DSIExtUnicodeCollator.h"
#include "sqlengine/SESqlErrorException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZEVO_UNITY_ID
{
using namespace Korva;
using namespace Korva::SQLEngine;
using Korva::Support::korva_wstring;
using Korva::Support::SharedPtr;

namespace
{
// The length is passed along, so zero bytes inside a value count as data. The wide text tests
// depend on that.
korva_int32 Bytes(const ICollator& in_collator, const std::string& in_left, const std::string& in_right)
{
    return in_collator.Compare(in_left.data(), static_cast<korva_uint32>(in_left.size()), in_right.data(),
                               static_cast<korva_uint32>(in_right.size()));
}

// Hands over the code units as they lie in memory, so on a little-endian machine the collator must
// be made for ENC_UTF16_LE. Lengths are in bytes: u"a" has one unit and is passed as 2.
korva_int32 Utf16(const ICollator& in_collator, const std::u16string& in_left, const std::u16string& in_right)
{
    return in_collator.Compare(in_left.data(), static_cast<korva_uint32>(2 * in_left.size()), in_right.data(),
                               static_cast<korva_uint32>(2 * in_right.size()));
}

DSI::DSICollatingSequence Locale(const char* in_language, bool in_case, bool in_accent)
{
    DSI::DSICollatingSequence sequence;
    sequence.m_language = in_language;
    // This is what leads the factory to DSIExtUnicodeCollator. A sequence that names a language
    // but keeps the default selector gets the plain DSIExtCollator.
    sequence.m_selector = 1;
    sequence.m_isCaseSensitive = in_case;
    sequence.m_isAccentSensitive = in_accent;
    return sequence;
}

TEST(CollatorTest, ByteOrder)
{
    DSIExtCollator collator;
    // The results are exactly -1, 0 or 1. A value that is a prefix of the other comes first, and
    // the empty one before "a". The byte E9 must count as 233 and so come after "e" (101); read as
    // a signed char it would be -23 and come before.
    const struct
    {
        std::string m_left;
        std::string m_right;
        korva_int32 m_result;
    } cases[] = {{"abc", "abd", -1}, {"ab", "abc", -1}, {"abc", "ab", 1}, {"", "", 0},
                 {"\xE9", "e", 1},   {"abc", "abc", 0}, {"", "a", -1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.m_result, Bytes(collator, c.m_left, c.m_right)) << c.m_left << " vs " << c.m_right;
    }
}

// Wide text orders by code point in every byte order: U+0100 after 'A', a surrogate pair (beyond
// the basic plane) after U+FFFD, which its first code unit alone would put before.
TEST(CollatorTest, WideTextByCodePoint)
{
    // In little-endian UTF-16, U+0100 is the bytes 00 01 and 'A' is 41 00, so a plain byte
    // comparison would reverse the first case. U+D7FF and U+E000 are the neighbours of the
    // surrogate range.
    const struct
    {
        std::u32string m_left;
        std::u32string m_right;
        korva_int32 m_result;
    } cases[] = {{U"A", U"\u0100", -1},
                 {U"a", U"\u0121", -1},
                 {U"\u0100", U"A", 1},
                 {U"\uFFFD", U"\U0001F600", -1},
                 {U"\uE000", U"\uD7FF", 1},
                 {U"ab", U"abc", -1},
                 {U"\U0001F600", U"\U0001F600", 0},
                 {U"", U"", 0}};
    for (Support::EncodingType encoding :
         {Support::ENC_UTF16_LE, Support::ENC_UTF16_BE, Support::ENC_UTF32_LE, Support::ENC_UTF32_BE})
    {
        const bool utf16 = (Support::ENC_UTF16_LE == encoding) || (Support::ENC_UTF16_BE == encoding);
        const bool big = (Support::ENC_UTF16_BE == encoding) || (Support::ENC_UTF32_BE == encoding);
        // Works in two steps, from code points to code units and from units to bytes, so the byte
        // order matters only in the second. No byte order mark is written.
        auto encode = [&](const std::u32string& in_text)
        {
            std::vector<korva_uint32> units;
            for (char32_t c : in_text)
            {
                if (utf16 && (c > 0xFFFF))
                {
                    // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, give D83D and its
                    // lower ten, 0x200, give DE00.
                    units.push_back(0xD800 + ((c - 0x10000) >> 10));
                    units.push_back(0xDC00 + ((c - 0x10000) & 0x3FF));
                }
                else
                {
                    units.push_back(c);
                }
            }
            const int size = utf16 ? 2 : 4;
            std::string bytes;
            for (korva_uint32 unit : units)
            {
                for (int i = 0; i < size; ++i)
                {
                    // For U+0100 in two bytes, big-endian shifts by 8 and then 0, giving 01 00;
                    // little-endian shifts by 0 and then 8, giving 00 01.
                    const int shift = 8 * (big ? (size - 1 - i) : i);
                    bytes.push_back(static_cast<char>((unit >> shift) & 0xFF));
                }
            }
            return bytes;
        };
        DSIExtCollator collator(encoding);
        for (const auto& c : cases)
        {
            // The expected results are the same for all four encodings. The label uses the case's
            // index, taken from its address in the array.
            EXPECT_EQ(c.m_result, Bytes(collator, encode(c.m_left), encode(c.m_right)))
                << "encoding " << encoding << ", case " << (&c - cases);
        }
    }
}

TEST(CollatorTest, LocaleNames)
{
    // One sequence is changed step by step, so each expected name builds on the fields set before.
    // A part that is not set leaves no trace in the name, not even its separator.
    DSI::DSICollatingSequence sequence;
    sequence.m_language = "de";
    sequence.m_collationType = static_cast<DSI::DSICollationType>(5);
    EXPECT_EQ("de@collation=phonebook", DSIExtUnicodeCollator::GetLocaleName(sequence));
    sequence.m_country = "CH";
    EXPECT_EQ("de_CH@collation=phonebook", DSIExtUnicodeCollator::GetLocaleName(sequence));
    sequence.m_variant = "X";
    // This type adds no keyword, so the "@collation" part disappears while country and variant
    // stay.
    sequence.m_collationType = static_cast<DSI::DSICollationType>(0);
    EXPECT_EQ("de_CH_X", DSIExtUnicodeCollator::GetLocaleName(sequence));
}

TEST(CollatorTest, SensitivityFlags)
{
    const std::u16string a = u"a";
    const std::u16string upper = u"A";
    const std::u16string accented = u"\u00E1";
    DSIExtUnicodeCollator caseBlind(Locale("en", false, true), Support::ENC_UTF16_LE);
    EXPECT_EQ(0, Utf16(caseBlind, a, upper));
    // Only inequality is checked here; which of the two comes first is left open.
    EXPECT_NE(0, Utf16(caseBlind, a, accented));
    DSIExtUnicodeCollator blind(Locale("en", false, false), Support::ENC_UTF16_LE);
    EXPECT_EQ(0, Utf16(blind, a, accented));
    // Unicode collation ranks an accent as a stronger difference than case, so a lower strength
    // alone cannot give this pair of flags: case has to count while accents are ignored.
    DSIExtUnicodeCollator caseOnly(Locale("en", true, false), Support::ENC_UTF16_LE);
    EXPECT_NE(0, Utf16(caseOnly, a, upper));
    EXPECT_EQ(0, Utf16(caseOnly, a, accented));
    DSIExtUnicodeCollator strict(Locale("en", true, true), Support::ENC_UTF16_LE);
    EXPECT_NE(0, Utf16(strict, a, upper));
}

TEST(CollatorTest, EncodingsOfTheValues)
{
    DSIExtUnicodeCollator utf8(Locale("en", false, true), Support::ENC_UTF8);
    EXPECT_EQ(0, Bytes(utf8, "abc", "ABC"));
    EXPECT_LT(Bytes(utf8, "a", "\xC3\xA1"), 0);
    // C3 A1 is á in UTF-8 and sorts between a and b. As bytes it would come after "b", since C3 is
    // above 62, so this holds only if the value is decoded.
    EXPECT_GT(Bytes(utf8, "b", "\xC3\xA1"), 0);
    DSIExtUnicodeCollator utf16be(Locale("en", false, true), Support::ENC_UTF16_BE);
    // The explicit length of 2 is needed: built from the pointer alone, the string would end at
    // the leading zero byte and be empty.
    EXPECT_EQ(0, Bytes(utf16be, std::string("\0a", 2), std::string("\0A", 2)));
    EXPECT_LT(Bytes(utf16be, std::string("\0a", 2), std::string("\0b", 2)), 0);
}

TEST(CollatorFactoryTest, TheSelectorDecides)
{
    DSIExtCollatorFactory factory;
    DSI::DSICollatingSequence byteWise;
    byteWise.m_language = "de";
    SharedPtr<ICollator> plain = factory.CreateCollator(byteWise, Support::ENC_UTF16_LE);
    EXPECT_NE(nullptr, dynamic_cast<DSIExtCollator*>(plain.Get()));
    SharedPtr<ICollator> unicode = factory.CreateCollator(Locale("en", true, true), Support::ENC_UTF16_LE);
    EXPECT_NE(nullptr, dynamic_cast<DSIExtUnicodeCollator*>(unicode.Get()));
}

TEST(CollatorFactoryTest, OneCollatorPerSequenceAndEncoding)
{
    DSIExtCollatorFactory factory;
    // Held until the end of the test, so that no later collator can get the same address by
    // chance. Each call builds its own sequence, so a match must rest on the contents.
    SharedPtr<ICollator> first = factory.CreateCollator(Locale("en", true, true), Support::ENC_UTF8);
    EXPECT_EQ(first.Get(), factory.CreateCollator(Locale("en", true, true), Support::ENC_UTF8).Get());
    // Each of these three calls changes one part of the request: the encoding, then the case flag,
    // then the language.
    EXPECT_NE(first.Get(), factory.CreateCollator(Locale("en", true, true), Support::ENC_UTF16_LE).Get());
    EXPECT_NE(first.Get(), factory.CreateCollator(Locale("en", false, true), Support::ENC_UTF8).Get());
    EXPECT_NE(first.Get(), factory.CreateCollator(Locale("de", true, true), Support::ENC_UTF8).Get());
}

TEST(CollatorFactoryTest, CollationNames)
{
    DSIExtCollatorFactory factory;
    // Here 0 is a valid collation id, not a sign of failure; an unknown name is reported by an
    // exception.
    EXPECT_EQ(0, factory.GetCollationByName(korva_wstring("de_phonebook")));
    EXPECT_EQ(0, factory.GetDefaultCollation(7));
    try
    {
        factory.GetCollationByName(korva_wstring("binary"));
        FAIL() << "no exception";
    }
    catch (const SESqlErrorException& e)
    {
        EXPECT_EQ("InvalidCollationName", e.GetMessageKeyOrText().GetAsUTF8());
        ASSERT_EQ(1u, e.GetMessageParams().size());
        EXPECT_EQ("binary", e.GetMessageParams()[0].GetAsUTF8());
    }
}

// A data store's collator and names win.
class StoreFactory : public DSIExtCollatorFactory
{
public:
    SharedPtr<ICollator> CreateCustomCollator(const DSI::DSICollatingSequence&,
                                              Support::EncodingType) override
    {
        return SharedPtr<ICollator>(new DSIExtCollator());
    }
    // Differs from the 0 that the plain factory gives, so the test can tell who answered.
    DSIExtCollationId GetCustomCollationByName(const korva_wstring&) override { return 3; }
};

TEST(CollatorFactoryTest, HooksComeFirst)
{
    StoreFactory factory;
    // The selector set by Locale would lead to a DSIExtUnicodeCollator, so a DSIExtCollator shows
    // that the hook was asked first.
    EXPECT_NE(nullptr, dynamic_cast<DSIExtCollator*>(
                           factory.CreateCollator(Locale("en", true, true), Support::ENC_UTF8).Get()));
    EXPECT_EQ(3, factory.GetCollationByName(korva_wstring("BINARY")));
}
} // namespace
} // namespace ZEVO_UNITY_ID
