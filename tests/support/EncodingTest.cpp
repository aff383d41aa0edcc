// Encoding numbers: names to values (built-in names and ICU aliases) and the size rules.
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/ICUUtils.h"

#include <gtest/gtest.h>

using namespace Korva::Support;

namespace
{
// Runs in_call and returns the key of the ErrorException it throws ("" when it does not throw).
template <typename Call> std::string ThrownKey(Call in_call)
{
    // An exception that is not an ErrorException is not caught here and fails the calling test.
    try
    {
        in_call();
    }
    catch (const ErrorException& e)
    {
        // These four checks run for each caller that expects an error, so a test compares just the
        // returned key and still covers state, component and the -1 row and column.
        EXPECT_EQ(DIAG_HY000, e.GetStateKey());
        EXPECT_EQ(3, e.GetComponentId());
        EXPECT_EQ(-1, e.GetRowNumber());
        EXPECT_EQ(-1, e.GetColumnNumber());
        return e.GetMessageKeyOrText().GetAsUTF8();
    }
    return "";
}

struct NameCase
{
    const char* name;
    korva_int32 expected; // -1: "EncodingNotRecog"
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case shows its name in
// quotes instead of the raw bytes of the struct.
void PrintTo(const NameCase& in_case, std::ostream* out_stream)
{
    *out_stream << '"' << in_case.name << '"';
}

class EncodingName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(EncodingName, MapsToValueOrIsNotRecognised)
{
    const NameCase& c = GetParam();
    // One table serves both outcomes: -1 is never compared with a return value here, it selects
    // the branch that expects an exception.
    if (-1 == c.expected)
    {
        EXPECT_EQ("EncodingNotRecog", ThrownKey([&] { ICUUtils::GetEncodingEnum(c.name); }));
    }
    else
    {
        EXPECT_EQ(c.expected, ICUUtils::GetEncodingEnum(c.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, EncodingName,
                         ::testing::Values(
                             // Built-in names in any mix of case.
                             NameCase{"utf-8", 0}, NameCase{"UTF-8", 0}, NameCase{"Utf-8", 0},
                             NameCase{"utf-16le", 1}, NameCase{"LATIN1", 5}, NameCase{"JIS_Encoding", 17},
                             NameCase{"jis_encoding", 17}, NameCase{"windows-1258", 89},
                             NameCase{"TIS-620", 90},
                             // Through ICU's aliases.
                             NameCase{"windows-1252", 6}, NameCase{"ISO-8859-1", 5}, NameCase{"utf8", 0},
                             NameCase{"Shift_JIS", 37},
                             // ICU 72: no alias of windows-949 is a built-in name.
                             NameCase{"windows-949", -1}, NameCase{"UTF-16", -1}, NameCase{"", -1},
                             NameCase{"no-such-encoding", -1},
                             // ICU matches alias names loosely.
                             NameCase{" utf_8", 0}));

TEST(EncodingNameMap, HoldsOnlyBuiltInNames)
{
    // The internal lookup answers -1 where the public one throws, and it knows no aliases:
    // "windows-1252" gives -1 here but 6 through GetEncodingEnum.
    EXPECT_EQ(6, ICUUtils::GetEncodingEnum_Internal("Cp1252"));
    EXPECT_EQ(-1, ICUUtils::GetEncodingEnum_Internal("windows-1252"));
    EXPECT_EQ(-1, ICUUtils::GetEncodingEnum_Internal("windows-949"));
    EXPECT_EQ(-1, ICUUtils::GetEncodingEnum_Internal("utf_8"));
}

TEST(EncodingNameMap, DefaultAnsiEncodingIsUtf8)
{
    // ICU 72 reports UTF-8 as the default code page even under LANG=C.
    EXPECT_EQ(ENC_UTF8, ICUUtils::GetDefaultAnsiEncoding());
}

TEST(EncodingSizes, FollowTheTable)
{
    // Bytes per code unit times units per code point gives the largest size of a code point: row
    // {1, 2, 2} allows 4 bytes. The last two rows, 92 and -1, lie outside the range that
    // CheckEncodingType accepts; the size functions answer 1 and 2 for them and do not throw.
    struct
    {
        korva_int32 encoding;
        korva_int32 unitBytes;
        korva_int32 unitsPerPoint;
    } cases[] = {{0, 1, 4},  {1, 2, 2},  {2, 2, 2},  {3, 4, 1},  {4, 4, 1},  {5, 1, 1},  {16, 1, 2},
                 {18, 1, 2}, {20, 1, 2}, {33, 1, 2}, {34, 1, 1}, {35, 1, 2}, {45, 1, 2}, {62, 1, 1},
                 {63, 1, 2}, {88, 1, 1}, {89, 1, 2}, {91, 1, 2}, {92, 1, 2}, {-1, 1, 2}};
    for (const auto& c : cases)
    {
        // Names the encoding in a failure message, since the checks in the loop share their source
        // lines.
        SCOPED_TRACE(c.encoding);
        EXPECT_EQ(c.unitBytes, EncodingInfo::GetNumBytesInCodeUnit(static_cast<EncodingType>(c.encoding)));
        EXPECT_EQ(c.unitsPerPoint,
                  EncodingInfo::GetMaxCodeUnitsInCodePoint(static_cast<EncodingType>(c.encoding)));
    }
}

TEST(EncodingSizes, BufferForTenCodePoints)
{
    // Code points times bytes per unit times units per point: UTF-16 gives 10 * 2 * 2 = 40, UTF-8
    // 10 * 1 * 4 = 40, UTF-32 10 * 4 * 1 = 40 and Shift_JIS 10 * 1 * 2 = 20.
    auto bytes = [](EncodingType e)
    { return 10 * EncodingInfo::GetNumBytesInCodeUnit(e) * EncodingInfo::GetMaxCodeUnitsInCodePoint(e); };
    EXPECT_EQ(40, bytes(ENC_UTF16_LE));
    EXPECT_EQ(40, bytes(ENC_UTF8));
    EXPECT_EQ(40, bytes(ENC_UTF32_LE));
    EXPECT_EQ(20, bytes(ENC_SHIFT_JIS));
}

TEST(EncodingNames, AreIcuNames)
{
    EXPECT_STREQ("UTF-8", EncodingInfo::GetEncodingName(ENC_UTF8));
    EXPECT_STREQ("cp1252", EncodingInfo::GetEncodingName(ENC_CP1252));
    EXPECT_STREQ("Windows-31J", EncodingInfo::GetEncodingName(ENC_WINDOWS_31J));
    // The name of an encoding need not lead back to its number: GetEncodingEnum refuses
    // "windows-949".
    EXPECT_STREQ("windows-949", EncodingInfo::GetEncodingName(ENC_WINDOWS_949));
}

TEST(CheckEncodingType, AcceptsOnlyZeroToNinetyOne)
{
    // Checks both ends of the range and the first number beyond each end.
    EXPECT_EQ("", ThrownKey([] { EncodingInfo::CheckEncodingType(0); }));
    EXPECT_EQ("", ThrownKey([] { EncodingInfo::CheckEncodingType(91); }));
    EXPECT_EQ("EncodingNotRecog", ThrownKey([] { EncodingInfo::CheckEncodingType(92); }));
    EXPECT_EQ("EncodingNotRecog", ThrownKey([] { EncodingInfo::CheckEncodingType(-1); }));
}
} // namespace
