// Hexadecimal text and binary, and default type names.
#include "dsi/Data/DSITypeUtilities.h"
#include "dsi/Diagnostics/DSIException.h"

#include "DSIBaseDoubles.h"
#include "tests/support/TypeSingletons.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Korva::DSI;
using namespace Korva::DSITest;
using namespace Korva::Support;

namespace
{
TEST(HexTest, BinaryToHexWritesExactlyTwoUpperCaseDigitsPerByte)
{
    const korva_uint8 bytes[] = {0x00, 0xAB, 0x5F};
    char out[8];
    // The filler shows which characters were written. Three bytes give six digits, and the two
    // marks left after them prove that no terminating zero is added.
    std::memset(out, '#', sizeof(out));
    DSITypeUtilities::BinaryToHexString(bytes, 3, out);
    EXPECT_EQ("00AB5F##", std::string(out, 8));

    DSITypeUtilities::BinaryToHexString(bytes, 0, out);
    // With no bytes to convert the buffer is left alone, so the first digit of the earlier call is
    // still there.
    EXPECT_EQ('0', out[0]);
}

TEST(HexTest, HexToBinaryReadsEitherCase)
{
    korva_uint8 out[3] = {0x11, 0x22, 0x33};
    // The length counts digits, not bytes: four digits fill two bytes and the third keeps its
    // 0x33.
    DSITypeUtilities::HexStringToBinary("0aFf", 4, out);
    EXPECT_EQ(0x0A, out[0]);
    EXPECT_EQ(0xFF, out[1]);
    EXPECT_EQ(0x33, out[2]);

    DSITypeUtilities::HexStringToBinary("", 0, out);
    EXPECT_EQ(0x0A, out[0]);
}

TEST(HexTest, RoundTrip)
{
    // Covers every byte value. The text buffer holds exactly two digits per byte, with no room for
    // a terminator.
    korva_uint8 bytes[256];
    for (int i = 0; i < 256; ++i)
    {
        bytes[i] = static_cast<korva_uint8>(i);
    }
    char text[512];
    DSITypeUtilities::BinaryToHexString(bytes, 256, text);
    korva_uint8 back[256];
    DSITypeUtilities::HexStringToBinary(text, 512, back);
    EXPECT_EQ(0, std::memcmp(bytes, back, 256));
}

TEST(HexTest, OddLengthFails)
{
    // Two digits make a byte, so three cannot be paired up and the call is refused.
    korva_uint8 out[2];
    ExpectThrows<DSIException>([&] { DSITypeUtilities::HexStringToBinary("abc", 3, out); }, DIAG_HY000, 2,
                               "DSIHexToBinaryConversionOddLengthError");
}

TEST(HexTest, BadDigitFailsNamingItAfterWritingEarlierBytes)
{
    korva_uint8 out[2] = {0, 0};
    ExpectThrows<DSIException>([&] { DSITypeUtilities::HexStringToBinary("0g", 2, out); }, DIAG_HY000, 2,
                               "DSIHexToBinaryConversionInvalidCharacterError", {"g"});
    // Given length 4, the call covers "7F G". The pair "7F" is converted first, then the space
    // fails as the first digit of the next pair and is reported ahead of the "G". The byte already
    // written stays, so the output may be partly filled after a failure.
    ExpectThrows<DSIException>([&] { DSITypeUtilities::HexStringToBinary("7F G0", 4, out); }, DIAG_HY000, 2,
                               "DSIHexToBinaryConversionInvalidCharacterError", {" "});
    EXPECT_EQ(0x7F, out[0]);
}
TEST(TypeNameTest, ComesFromTheTypeUtilities)
{
    InstallTypeSingletons();
    korva_wstring name;
    DSITypeUtilities::GetDefaultTypeName(12, name);
    // Both names come from the same utilities and would also match if both were empty, so the
    // length is checked as well.
    EXPECT_EQ(SingletonWrapperT<SqlDataTypeUtilities>::s_instance->GetStringForSqlType(12), name);
    EXPECT_LT(0, name.GetLength());
}
} // namespace
