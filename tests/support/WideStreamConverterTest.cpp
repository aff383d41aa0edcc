// Chunked conversion of one text into a sequence of target buffers.
#include "support/WideStreamConverter.h"
#include "support/EncodingInfo.h"
#include "support/EncodingType.h"
#include "support/IWStreamConverter.h"
#include "support/IWStringConverter.h"
#include "support/WideStreamBlitter.h"
#include "support/WideStreamConverterFactory.h"

#include "ConverterTestText.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Korva::Support;

namespace
{
// The value is not zero, so a terminator written where nothing should be written is noticed as
// well.
const unsigned char GUARD = 0xCC;

// Splits each unit by hand, low byte first, so the result does not depend on the byte order of the
// machine. Surrogates are treated as ordinary units: U+1F600 is D83D DE00 and becomes 3D D8 00 DE.
std::string Utf16Le(const std::u16string& in_units)
{
    std::string bytes;
    for (char16_t unit : in_units)
    {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// ICU does this conversion directly, so the long text's source bytes do not come from the
// converters under test.
std::string Utf8(const std::u16string& in_units)
{
    std::string bytes;
    icu::UnicodeString(in_units.data(), static_cast<int32_t>(in_units.size())).toUTF8String(bytes);
    return bytes;
}

// One target's outcome.
struct Chunk
{
    // What Convert returned: the bytes of text put into this target, without the terminator.
    korva_int32 result;
    std::string content; // the bytes written, terminator not included
};

class StreamConverterTest : public ::testing::Test
{
protected:
    // The factory hands back a raw pointer that the caller has to delete, so it is wrapped at
    // once.
    std::unique_ptr<IWStreamConverter> Make(EncodingType in_source, EncodingType in_target,
                                            bool in_isTerminated)
    {
        return std::unique_ptr<IWStreamConverter>(
            m_factory.MakeNewWStreamConverter(in_source, in_target, in_isTerminated));
    }

    // Drains the converter into targets of in_length bytes with guard bytes after each, and
    // checks that no target is written past its length and that terminated targets end in a
    // zero code unit right after the content.
    std::vector<Chunk> Drain(IWStreamConverter& io_converter, korva_int32 in_length, korva_int32 in_unit,
                             bool in_isTerminated)
    {
        std::vector<Chunk> chunks;
        // The converter itself says when the text is finished, and it is asked before each new
        // target. The counter only stops a converter that never gets there, so a defect ends in a
        // failure and not in a hang.
        for (int guardCount = 0; io_converter.HasTargetDataLeft(); ++guardCount)
        {
            if (guardCount > 100000)
            {
                ADD_FAILURE() << "the converter never finishes";
                break;
            }
            // Every round gets a fresh buffer full of guard bytes, so nothing from an earlier
            // target can pass for output of this one.
            std::vector<unsigned char> buffer(in_length + 8, GUARD);
            io_converter.SetTarget(buffer.data(), in_length);
            // The source already holds the whole text, so each call passes true: no further source
            // will follow.
            const korva_int32 result = io_converter.Convert(true);
            EXPECT_GE(result, 0);
            for (size_t i = in_length; i < buffer.size(); ++i)
            {
                EXPECT_EQ(GUARD, buffer[i]) << "written past the target at " << i;
            }
            if (in_isTerminated)
            {
                // The terminator has to fit as well. In a 4-byte UTF-8 target the text may take at
                // most 3 bytes.
                EXPECT_LE(result + in_unit, in_length);
                // The second bound keeps the index inside the target even when the expectation
                // above has failed, since that does not stop the test.
                for (korva_int32 i = result; i < result + in_unit && i < in_length; ++i)
                {
                    EXPECT_EQ(0, buffer[i]) << "terminator byte " << i;
                }
            }
            // A negative result has been reported above but execution goes on, so it is raised to
            // 0 to keep the iterator range valid.
            chunks.push_back(
                Chunk{result, std::string(buffer.begin(), buffer.begin() + std::max(result, 0))});
        }
        return chunks;
    }

    // Declared before the factory, so it is constructed first and destroyed last. The converters
    // are locals of the tests and are gone before either member.
    ScopedTestPlatform m_platform;
    WideStreamConverterFactory m_factory;
};

TEST_F(StreamConverterTest, FactoryCopiesEqualEncodingsAndConvertsOthers)
{
    // The choice depends on the encodings alone: an equal pair gets the plain copier, a differing
    // pair gets the real converter.
    std::unique_ptr<IWStreamConverter> blitter = Make(ENC_UTF8, ENC_UTF8, true);
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF16_LE, ENC_UTF8, true);
    EXPECT_NE(nullptr, dynamic_cast<WideStreamBlitter*>(blitter.get()));
    EXPECT_NE(nullptr, dynamic_cast<WideStreamConverter*>(converter.get()));
    // The answer depends on direction; a converter made for one pair does not accept the reverse.
    EXPECT_TRUE(converter->CanConvert(ENC_UTF16_LE, ENC_UTF8));
    EXPECT_FALSE(converter->CanConvert(ENC_UTF8, ENC_UTF16_LE));
    EXPECT_TRUE(blitter->CanConvert(ENC_UTF8, ENC_UTF8));
}

// Two ASCII letters and a three-byte character into 4-byte targets: a cut part fills its target to
// the terminator, so the character is split between its bytes, and the parts join to the text.
TEST_F(StreamConverterTest, TerminatedUtf8TargetsAreFilledToTheTerminator)
{
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF16_LE, ENC_UTF8, true);
    const std::string source = Utf16Le(u"ab\u20AC");
    converter->SetSource(source.data(), static_cast<korva_int32>(source.size()));
    std::vector<Chunk> chunks = Drain(*converter, 4, 1, true);
    // The parts are indexed below, so a wrong count has to end the test here. The euro sign is E2
    // 82 AC: with 3 bytes of room the first part takes "ab" and E2, and the second takes 82 AC.
    ASSERT_EQ(2u, chunks.size());
    EXPECT_EQ(3, chunks[0].result);
    EXPECT_EQ("ab\xE2", chunks[0].content);
    EXPECT_EQ(2, chunks[1].result);
    EXPECT_EQ("\x82\xAC", chunks[1].content);
}

struct GridCase
{
    const char* name;
    // GoogleTest finds this function by argument lookup and prints the case by its name instead of
    // dumping its raw bytes.
    friend void PrintTo(const GridCase& in_case, std::ostream* out_stream) { *out_stream << in_case.name; }
    EncodingType source;
    EncodingType target;
};

// Only the parameter interface is added, because TestWithParam would bring in a second Test base
// beside the fixture's own.
class StreamConverterGrid : public StreamConverterTest, public ::testing::WithParamInterface<GridCase>
{
};

// Every target size from the smallest that holds one code unit and a terminator: each part but the
// last fills its target with whole code units up to the terminator (a character may be split
// between parts at its code units), no part is empty, and the parts join to the whole text.
TEST_P(StreamConverterGrid, TerminatedChunksFillTheirTargetAndJoinToTheText)
{
    const GridCase& c = GetParam();
    // The text mixes characters of one, two, three and four UTF-8 bytes, so that across the target
    // sizes the cuts fall at many different places inside characters.
    const std::u16string units = u"a\u00E9\u20AC\U0001F600bc\u20AC\u20ACd\U0001F600";
    // The source and the expected target bytes, made by single-target conversions.
    std::unique_ptr<IWStreamConverter> toSource = Make(ENC_UTF16_LE, c.source, false);
    const std::string utf16 = Utf16Le(units);
    // Four bytes per UTF-16 unit are enough for each encoding used here: UTF-8 needs at most three
    // per unit and UTF-32 at most four. With 12 units that is 48 bytes.
    std::string sourceBytes(4 * units.size(), '\0');
    toSource->SetSource(utf16.data(), static_cast<korva_int32>(utf16.size()));
    toSource->SetTarget(sourceBytes.data(), static_cast<korva_int32>(sourceBytes.size()));
    // An unterminated conversion into one large target returns the whole byte count, so the resize
    // cuts off the unused padding. When the source encoding is UTF-16 LE itself, this step goes
    // through the plain copier.
    sourceBytes.resize(toSource->Convert(true));

    std::unique_ptr<IWStreamConverter> expectedConverter = Make(ENC_UTF16_LE, c.target, false);
    std::string expected(4 * units.size(), '\0');
    expectedConverter->SetSource(utf16.data(), static_cast<korva_int32>(utf16.size()));
    expectedConverter->SetTarget(expected.data(), static_cast<korva_int32>(expected.size()));
    expected.resize(expectedConverter->Convert(true));

    const korva_int32 unit = EncodingInfo::GetNumBytesInCodeUnit(c.target);
    std::unique_ptr<IWStreamConverter> converter = Make(c.source, c.target, true);
    // Starts with room for one code unit and the terminator, and ends with a target that takes the
    // whole text at once with a unit to spare. The step is a single byte, so lengths that are no
    // multiple of the code unit are covered too.
    for (korva_int32 length = 2 * unit; length <= static_cast<korva_int32>(expected.size()) + 2 * unit;
         ++length)
    {
        SCOPED_TRACE(::testing::Message() << "target of " << length << " bytes");
        // One converter serves all lengths. It has to be reset before the new source is set, as
        // its state still belongs to the text drained in the round before.
        converter->ReInitialize();
        converter->SetSource(sourceBytes.data(), static_cast<korva_int32>(sourceBytes.size()));
        std::vector<Chunk> chunks = Drain(*converter, length, unit, true);
        // The terminator is taken off first and the rest is rounded down to whole units. A 7-byte
        // UTF-16 target leaves 5 bytes, so 4 are used for text and one stays unused.
        const korva_int32 room = ((length - unit) / unit) * unit;
        std::string joined;
        for (size_t i = 0; i < chunks.size(); ++i)
        {
            EXPECT_GT(chunks[i].result, 0) << "part " << i << " brings nothing";
            // The last part may be shorter, since it holds whatever text is left.
            if (i + 1 < chunks.size())
            {
                EXPECT_EQ(room, chunks[i].result) << "part " << i << " does not fill its target";
            }
            joined += chunks[i].content;
        }
        EXPECT_EQ(expected, joined);
    }
}

TEST_P(StreamConverterGrid, PlainChunksJoinToTheWholeText)
{
    const GridCase& c = GetParam();
    const std::u16string units = u"x\u20AC\U0001F600y\u00E9";
    const std::string utf16 = Utf16Le(units);
    std::string sourceBytes(4 * units.size(), '\0');
    std::unique_ptr<IWStreamConverter> toSource = Make(ENC_UTF16_LE, c.source, false);
    toSource->SetSource(utf16.data(), static_cast<korva_int32>(utf16.size()));
    toSource->SetTarget(sourceBytes.data(), static_cast<korva_int32>(sourceBytes.size()));
    sourceBytes.resize(toSource->Convert(true));

    std::string expected(4 * units.size(), '\0');
    std::unique_ptr<IWStreamConverter> toTarget = Make(ENC_UTF16_LE, c.target, false);
    toTarget->SetSource(utf16.data(), static_cast<korva_int32>(utf16.size()));
    toTarget->SetTarget(expected.data(), static_cast<korva_int32>(expected.size()));
    expected.resize(toTarget->Convert(true));

    std::unique_ptr<IWStreamConverter> converter = Make(c.source, c.target, false);
    // Without a terminator the sizes start at one byte, less than a UTF-16 or UTF-32 unit. Such
    // targets must still be filled completely, so even a code unit is split between them.
    for (korva_int32 length = 1; length <= static_cast<korva_int32>(expected.size()) + 2; ++length)
    {
        SCOPED_TRACE(::testing::Message() << "target of " << length << " bytes");
        converter->ReInitialize();
        converter->SetSource(sourceBytes.data(), static_cast<korva_int32>(sourceBytes.size()));
        std::string joined;
        // There is no terminator to look for, so the unit size is passed as 0 and is not used.
        std::vector<Chunk> chunks = Drain(*converter, length, 0, false);
        for (size_t i = 0; i < chunks.size(); ++i)
        {
            if (i + 1 < chunks.size())
            {
                EXPECT_EQ(length, chunks[i].result) << "only the last target may be short";
            }
            joined += chunks[i].content;
        }
        EXPECT_EQ(expected, joined);
    }
}

// Each pair has two different encodings, so all of them run the real converter and not the copier.
// The names become part of the test names and therefore have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Pairs, StreamConverterGrid,
                         ::testing::Values(GridCase{"Utf16LeToUtf8", ENC_UTF16_LE, ENC_UTF8},
                                           GridCase{"Utf8ToUtf16Le", ENC_UTF8, ENC_UTF16_LE},
                                           GridCase{"Utf8ToUtf32Le", ENC_UTF8, ENC_UTF32_LE},
                                           GridCase{"Utf32LeToUtf16Be", ENC_UTF32_LE, ENC_UTF16_BE}),
                         [](const ::testing::TestParamInfo<GridCase>& info)
                         { return std::string(info.param.name); });

TEST_F(StreamConverterTest, ConvertWithoutFinishAsksForMoreSourceWhileRoomIsLeft)
{
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF8, ENC_UTF16_LE, false);
    unsigned char target[8];
    // The target is set once and stays in place while three sources are fed in, so the converter
    // has to remember how far it is filled.
    converter->SetTarget(target, sizeof(target));
    // The euro sign arrives split between two sources.
    converter->SetSource("a\xE2\x82", 3);
    // -1 asks for more source. The "a" is written, while E2 82 has to be kept inside the converter
    // until the character is complete.
    EXPECT_EQ(-1, converter->Convert(false));
    converter->SetSource("\xAC", 1);
    // AC completes the euro sign, which makes 4 of the 8 bytes used, so the converter asks again.
    EXPECT_EQ(-1, converter->Convert(false));
    converter->SetSource("bc", 2);
    // The result covers the whole target and not just this call, which added only 4 bytes for
    // "bc".
    EXPECT_EQ(8, converter->Convert(false)) << "the target is full";
    EXPECT_EQ(Utf16Le(u"a\u20ACbc"), std::string(reinterpret_cast<char*>(target), 8));
    EXPECT_FALSE(converter->HasTargetDataLeft());
}

TEST_F(StreamConverterTest, ZeroLengthTerminatedTargetLeavesDataEvenForAnEmptySource)
{
    // UTF-8 to UTF-8 uses the copier and UTF-16 LE to UTF-8 the converter; both have to behave the
    // same.
    for (EncodingType source : {ENC_UTF8, ENC_UTF16_LE})
    {
        std::unique_ptr<IWStreamConverter> converter = Make(source, ENC_UTF8, true);
        converter->SetSource("", 0);
        unsigned char target[1] = {GUARD};
        // A target of length 0 cannot even hold the terminator. An empty text still owes one, so
        // data counts as left and the guard byte stays untouched.
        converter->SetTarget(target, 0);
        EXPECT_EQ(0, converter->Convert(true));
        EXPECT_TRUE(converter->HasTargetDataLeft()) << source;
        EXPECT_EQ(GUARD, target[0]);

        // One byte is enough for the terminator, and only after it is written is the conversion
        // finished.
        converter->SetTarget(target, 1);
        EXPECT_EQ(0, converter->Convert(true));
        EXPECT_EQ(0, target[0]);
        EXPECT_FALSE(converter->HasTargetDataLeft()) << source;
    }
}

TEST_F(StreamConverterTest, TerminatedSourceIsMeasuredInItsEncoding)
{
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF16_BE, ENC_UTF8, true);
    // The text starts with a zero byte and has an X behind its terminator. Measuring it byte by
    // byte would give length 0, and running past the zero unit would bring the X into the output.
    const std::string source = Bytes({0, 'h', 0, 'i', 0, 0, 0, 'X'});
    // The length -3 marks a zero-terminated source, whose size the converter has to find itself.
    converter->SetSource(source.data(), -3);
    char target[8];
    converter->SetTarget(target, sizeof(target));
    EXPECT_EQ(2, converter->Convert(true));
    EXPECT_EQ(std::string("hi\0", 3), std::string(target, 3));
}

// A target's capacity is never read from the buffer's old content.
TEST_F(StreamConverterTest, NegativeTargetLengthsAreRefused)
{
    // The source is UTF-16 LE, so the first round tests the converter and the second the copier.
    for (EncodingType target : {ENC_UTF8, ENC_UTF16_LE})
    {
        std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF16_LE, target, true);
        // The old content is itself terminated text, so a capacity taken by scanning the buffer
        // would look plausible.
        char buffer[8] = "old";
        for (korva_int32 length : {-3, -1})
        {
            EXPECT_EQ("ICUConvErrNotRecog", ThrownKey([&]() { converter->SetTarget(buffer, length); }));
        }
    }
}

TEST_F(StreamConverterTest, ReInitializeDropsTheRestOfTheEarlierText)
{
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF16_LE, ENC_UTF8, true);
    const std::string first = Utf16Le(u"abc\u20ACdef");
    converter->SetSource(first.data(), static_cast<korva_int32>(first.size()));
    char target[6];
    converter->SetTarget(target, 6);
    // "abc" and two of the euro sign's three bytes fill the target to its terminator.
    EXPECT_EQ(5, converter->Convert(true));
    EXPECT_TRUE(converter->HasTargetDataLeft());

    // Still pending here are the last byte of the euro sign and "def". Without the reset they
    // would come out ahead of "xy".
    converter->ReInitialize();
    const std::string second = Utf16Le(u"xy");
    converter->SetSource(second.data(), static_cast<korva_int32>(second.size()));
    converter->SetTarget(target, 6);
    EXPECT_EQ(2, converter->Convert(true));
    EXPECT_EQ(std::string("xy\0", 3), std::string(target, 3));
    EXPECT_FALSE(converter->HasTargetDataLeft());
}

// The held bytes of a character left incomplete at the end of the earlier text must not
// become a substitute at the start of the next one.
TEST_F(StreamConverterTest, ReInitializeForgetsAnIncompleteCharacter)
{
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF8, ENC_UTF16_LE, false);
    unsigned char target[16];
    converter->SetSource("a\xE2\x82", 3);
    converter->SetTarget(target, sizeof(target));
    // Only the "a" is counted, although the source ended in the middle of a character and the call
    // said that no more would follow.
    EXPECT_EQ(2, converter->Convert(true));

    converter->ReInitialize();
    converter->SetSource("b", 1);
    converter->SetTarget(target, sizeof(target));
    // Two bytes means "b" alone; a substitute in front of it would make the result 4.
    EXPECT_EQ(2, converter->Convert(true));
    EXPECT_EQ(Utf16Le(u"b"), std::string(reinterpret_cast<char*>(target), 2));
}

// A target too small for the carried start of a character still gets its terminator, so the
// application never reads stale bytes as text.
TEST_F(StreamConverterTest, TargetTooSmallForTheCarriedBytesIsStillTerminated)
{
    std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF16_LE, ENC_UTF8, true);
    const std::string source = Utf16Le(u"abcd\u20AC");
    converter->SetSource(source.data(), static_cast<korva_int32>(source.size()));
    char target[8];
    converter->SetTarget(target, 6);
    // "abcd" and the euro sign's first byte fill the target to its terminator.
    EXPECT_EQ(5, converter->Convert(true));

    // Plays the part of stale content, so the zero checked below must come from the next call.
    target[0] = 'X';
    converter->SetTarget(target, 1);
    EXPECT_EQ(0, converter->Convert(true));
    EXPECT_EQ(0, target[0]);
    EXPECT_TRUE(converter->HasTargetDataLeft());

    // Three bytes of room now take the two that were carried over, 82 AC, and the terminator
    // follows them.
    converter->SetTarget(target, 4);
    EXPECT_EQ(2, converter->Convert(true));
    EXPECT_EQ(std::string("\x82\xAC\0", 3), std::string(target, 3));
}

// More than one refill of the intermediate buffer.
TEST_F(StreamConverterTest, LongTextCrossesRefills)
{
    std::u16string units;
    for (int i = 0; i < 70000; ++i)
    {
        // Units 0, 3, 6 and so on are euro signs and the others are two-byte characters, so the
        // source has 163334 bytes and the UTF-16 result 140000. The uneven mix keeps character
        // starts from lining up with round buffer sizes.
        units += (i % 3) ? u'\u00E9' : u'\u20AC';
    }
    const std::string source = Utf8(units);
    const std::string expected = Utf16Le(units);
    for (bool isTerminated : {false, true})
    {
        std::unique_ptr<IWStreamConverter> converter = Make(ENC_UTF8, ENC_UTF16_LE, isTerminated);
        converter->SetSource(source.data(), static_cast<korva_int32>(source.size()));
        std::string joined;
        // The odd target size matters. Plain targets are filled to byte 40001 and cut a code unit
        // in half, while terminated ones hold 39998 bytes of text and leave one byte unused.
        // Either way the text needs four targets.
        for (const Chunk& chunk : Drain(*converter, 40001, 2, isTerminated))
        {
            joined += chunk.content;
        }
        EXPECT_EQ(expected.size(), joined.size());
        // Compared as a plain condition so that a failure does not print both long strings; the
        // size check above gives the first clue.
        EXPECT_TRUE(expected == joined);
    }
}

TEST_F(StreamConverterTest, BlitterCopiesAndTerminatesWithoutLookingAtCharacters)
{
    std::unique_ptr<IWStreamConverter> plain = Make(ENC_UTF16_LE, ENC_UTF16_LE, false);
    const std::string source = Utf16Le(u"abcde");
    plain->SetSource(source.data(), static_cast<korva_int32>(source.size()));
    std::string joined;
    // The ten source bytes go out as 4, 4 and 2.
    for (const Chunk& chunk : Drain(*plain, 4, 0, false))
    {
        joined += chunk.content;
    }
    EXPECT_EQ(source, joined);

    std::unique_ptr<IWStreamConverter> terminated = Make(ENC_UTF16_LE, ENC_UTF16_LE, true);
    terminated->SetSource(source.data(), static_cast<korva_int32>(source.size()));
    // Six bytes less the two-byte terminator leave room for two units, so five letters need three
    // targets.
    std::vector<Chunk> chunks = Drain(*terminated, 6, 2, true);
    ASSERT_EQ(3u, chunks.size());
    EXPECT_EQ(Utf16Le(u"ab"), chunks[0].content);
    EXPECT_EQ(Utf16Le(u"cd"), chunks[1].content);
    EXPECT_EQ(Utf16Le(u"e"), chunks[2].content);

    // Less than one code unit of room: nothing is written and the data stays pending.
    terminated->ReInitialize();
    terminated->SetSource(source.data(), static_cast<korva_int32>(source.size()));
    unsigned char tiny[1] = {GUARD};
    terminated->SetTarget(tiny, 1);
    EXPECT_EQ(0, terminated->Convert(true));
    EXPECT_EQ(GUARD, tiny[0]);
    EXPECT_TRUE(terminated->HasTargetDataLeft());
}
} // namespace
