// GUID values: text in both directions, the value flag, order, the hexadecimal helpers and the
// ODBC structure applications receive.
#include "support/TypedDataWrapper/TDWGuid.h"
#include "support/SupportException.h"

#include "ValueTestHelpers.h"

#include <gtest/gtest.h>

#include <sqltypes.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Korva::Support;
using ValueTest::Describe;
using ValueTest::Outcome;

namespace
{

// Checks a GUID value that carries a flag telling whether it holds a value, from parsing and
// printing to ordering and its layout in memory. The accepted texts in the parsing table denote
// this one GUID in different spellings, so a case expects either this string or an error with its
// parameter. Outcome turns a result or exception into such a string, which lets one table serve
// the constructors and Set. Later tests cover what stays in the fields after a failed parse, how
// copying and assigning treat the flag, and the bytes handed to ODBC.
const char* const CANONICAL = "6F9619FF-8B86-D011-B42D-00CF4FC964FF";

struct TextCase
{
    const char* text;
    const char* expected; // the printed GUID, or the error with its parameter
};

class GuidTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(GuidTextTest, ParsesEachTextFormOrRejects)
{
    const TextCase& c = GetParam();
    const korva_uint32 length = static_cast<korva_uint32>(std::strlen(c.text));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWGuid(c.text, true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWGuid(c.text, length, true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWGuid(std::string(c.text), true); }));
    EXPECT_EQ(c.expected, Outcome([&] { return TDWGuid(korva_wstring(c.text), true); }));
    EXPECT_EQ(c.expected, Outcome(
                              [&]
                              {
                                  // Set starts from an empty object here, so a successful result
                                  // shows that it fills in the fields and the flag by itself.
                                  TDWGuid guid;
                                  guid.Set(korva_wstring(c.text), true);
                                  return guid;
                              }));

    // Without the flag a failure only clears the value flag.
    const TDWGuid quiet(c.text, false);
    // The accepted texts share one expected string, so comparing with it tells whether the parse
    // should have succeeded.
    EXPECT_EQ(std::string(c.expected) == CANONICAL, quiet.HasValue);
}

// Outer spaces are removed first, then one matching pair of braces, and the error shows what is
// left: {} reports an empty parameter and a lone { reports itself. A space inside the braces or a
// leading tab is not removed and makes the text invalid. The cases with a G put a bad digit in
// each of the five groups in turn.
INSTANTIATE_TEST_SUITE_P(
    Texts, GuidTextTest,
    ::testing::Values(TextCase{"6f9619ff-8b86-d011-b42d-00cf4fc964ff", CANONICAL},
                      TextCase{"{6F9619FF-8B86-D011-B42D-00CF4FC964FF}", CANONICAL},
                      TextCase{"  {6F9619FF-8B86-D011-B42D-00CF4FC964FF}  ", CANONICAL},
                      TextCase{" 6F9619FF-8b86-D011-b42D-00CF4FC964FF ", CANONICAL},
                      TextCase{"{ 6F9619FF-8B86-D011-B42D-00CF4FC964FF}",
                               "InvalidGuidValue( 6F9619FF-8B86-D011-B42D-00CF4FC964FF)"},
                      TextCase{"6F9619FF-8B86-D011-B42D-00CF4FC964FF}",
                               "InvalidGuidValue(6F9619FF-8B86-D011-B42D-00CF4FC964FF})"},
                      TextCase{"{6F9619FF-8B86-D011-B42D-00CF4FC964FF",
                               "InvalidGuidValue({6F9619FF-8B86-D011-B42D-00CF4FC964FF)"},
                      TextCase{"\t6F9619FF-8B86-D011-B42D-00CF4FC964FF",
                               "InvalidGuidValue(\t6F9619FF-8B86-D011-B42D-00CF4FC964FF)"},
                      TextCase{"6F9619FF8B86D011B42D00CF4FC964FF",
                               "InvalidGuidValue(6F9619FF8B86D011B42D00CF4FC964FF)"},
                      TextCase{"6F9619FF-8B86-D011-B42D-00CF4FC964F",
                               "InvalidGuidValue(6F9619FF-8B86-D011-B42D-00CF4FC964F)"},
                      TextCase{"6F9619FF-8B86-D011+B42D-00CF4FC964FF",
                               "InvalidGuidValue(6F9619FF-8B86-D011+B42D-00CF4FC964FF)"},
                      TextCase{"6F9619FG-8B86-D011-B42D-00CF4FC964FF",
                               "InvalidGuidValue(6F9619FG-8B86-D011-B42D-00CF4FC964FF)"},
                      TextCase{"6F9619FF-8G86-D011-B42D-00CF4FC964FF",
                               "InvalidGuidValue(6F9619FF-8G86-D011-B42D-00CF4FC964FF)"},
                      TextCase{"6F9619FF-8B86-DG11-B42D-00CF4FC964FF",
                               "InvalidGuidValue(6F9619FF-8B86-DG11-B42D-00CF4FC964FF)"},
                      TextCase{"6F9619FF-8B86-D011-BG2D-00CF4FC964FF",
                               "InvalidGuidValue(6F9619FF-8B86-D011-BG2D-00CF4FC964FF)"},
                      TextCase{"{6F9619FF-8B86-D011-B42D-00CF4FC964FG}",
                               "InvalidGuidValue(6F9619FF-8B86-D011-B42D-00CF4FC964FG)"},
                      TextCase{"   ", "InvalidGuidValue()"}, TextCase{"", "InvalidGuidValue()"},
                      TextCase{"{}", "InvalidGuidValue()"}, TextCase{"{", "InvalidGuidValue({)"}));

TEST(GuidParseTest, FillsTheFieldsInGroupOrder)
{
    const TDWGuid guid(CANONICAL, true);
    EXPECT_EQ(0x6F9619FFu, guid.Data1);
    EXPECT_EQ(0x8B86, guid.Data2);
    EXPECT_EQ(0xD011, guid.Data3);
    // The last two groups fill this array in printed order, so B42D becomes 0xB4, 0x2D whatever
    // the byte order of the machine.
    const korva_uint8 data4[8] = {0xB4, 0x2D, 0x00, 0xCF, 0x4F, 0xC9, 0x64, 0xFF};
    EXPECT_EQ(0, std::memcmp(data4, guid.Data4, 8));
    EXPECT_TRUE(guid.HasValue);
    // Equality includes the flag, so this also shows that the constructor taking fields marks the
    // object as having a value.
    EXPECT_EQ(guid, TDWGuid(0x6F9619FF, 0x8B86, 0xD011, data4));
}

TEST(GuidParseTest, NullTextIsRejected)
{
    TDWGuid guid(CANONICAL, true);
    try
    {
        // The cast selects the overload for a character pointer. A null pointer is reported as
        // <null>, which keeps it apart from an empty text.
        guid.Set(static_cast<const char*>(nullptr), true);
        FAIL() << "no exception";
    }
    catch (const SupportException& e)
    {
        EXPECT_EQ("InvalidGuidValue(<null>)", Describe(e));
        EXPECT_EQ(DIAG_22018, e.GetStateKey());
        EXPECT_EQ(SUPPORT_COMPONENT_ID, e.GetComponentId());
    }
    // The length of 36 must not lead to a read through the null pointer. The GUID held a value at
    // the start, so the flag has to be cleared and not just left alone.
    guid.Set(static_cast<const char*>(nullptr), 36, false);
    EXPECT_FALSE(guid.HasValue);
}

// The fields are written group by group and not rolled back. The first two groups are stored
// before the X is met, so after a failed Set the fields may be a mixture and HasValue has to be
// checked first.
TEST(GuidParseTest, ABadDigitKeepsTheGroupsReadBeforeIt)
{
    TDWGuid guid;
    guid.Set("12345678-9ABC-XXXX-B42D-00CF4FC964FF", false);
    EXPECT_FALSE(guid.HasValue);
    EXPECT_EQ(0x12345678u, guid.Data1);
    EXPECT_EQ(0x9ABC, guid.Data2);
    EXPECT_EQ(0, guid.Data3);
}

TEST(GuidValueFlagTest, CopiesHaveAValueAssignmentsCopyTheFlag)
{
    const TDWGuid empty;
    EXPECT_FALSE(empty.HasValue);
    // Copy construction sets the flag whatever the source had, so passing an empty GUID by value
    // yields a zero GUID that has a value. Assignment copies the flag instead.
    const TDWGuid copy(empty);
    EXPECT_TRUE(copy.HasValue);
    EXPECT_NE(empty, copy);
    EXPECT_EQ(empty, TDWGuid());
    // Same data, different flags: neither equal nor ordered.
    EXPECT_FALSE(empty < copy);
    // With different flags even <= and >= are false, so !(a < b) does not imply a >= b.
    EXPECT_FALSE(empty > copy);
    EXPECT_FALSE(empty <= copy);
    EXPECT_FALSE(empty >= copy);

    TDWGuid assigned(CANONICAL, true);
    assigned = empty;
    EXPECT_FALSE(assigned.HasValue);
    EXPECT_EQ(empty, assigned);
}

TEST(GuidCompareTest, OrdersByUnsignedFieldsThenBytes)
{
    auto make = [](korva_uint32 d1, korva_uint16 d2, korva_uint16 d3, korva_uint8 first, korva_uint8 last)
    {
        const korva_uint8 data4[8] = {first, 0, 0, 0, 0, 0, 0, last};
        return TDWGuid(d1, d2, d3, data4);
    };
    // The high-bit entries would sort before the zeros if fields or bytes were compared as signed.
    // The last two show that Data1 decides first: 0x80000000 with zeros follows 0x7FFFFFFF with
    // the other fields at their largest.
    const std::vector<TDWGuid> ascending = {make(0, 0, 0, 0, 0),
                                            make(0, 0, 0, 0, 1),
                                            make(0, 0, 0, 0x7F, 0),
                                            make(0, 0, 0, 0x80, 0),
                                            make(0, 0, 0x8000, 0, 0),
                                            make(0, 0x8000, 0, 0, 0),
                                            make(0x7FFFFFFF, 0xFFFF, 0xFFFF, 0xFF, 0xFF),
                                            make(0x80000000, 0, 0, 0, 0)};
    ValueTest::ExpectAscending(ascending);
}

TEST(GuidToCharArrayTest, WritesThirtySixCharactersAndTheTerminatorAsAsked)
{
    const TDWGuid guid(" {6f9619ff-8b86-d011-b42d-00cf4fc964ff} ", true);
    EXPECT_EQ(CANONICAL, guid.ToString());

    char buffer[40];
    // The filler shows how far a call writes: 36 characters use indexes 0 to 35, the terminator
    // goes to 36, and 37 must still hold the filler.
    std::memset(buffer, '#', sizeof(buffer));
    korva_uint32 length = 0;
    guid.ToCharArray(buffer, length);
    EXPECT_EQ(36u, length);
    EXPECT_STREQ(CANONICAL, buffer);
    EXPECT_EQ('#', buffer[37]);

    std::memset(buffer, '#', sizeof(buffer));
    // The type of the second argument picks the overload: a korva_uint32 variable receives the
    // length, while a bool says whether to write the terminator. With false a buffer of 36
    // characters is enough.
    guid.ToCharArray(buffer, false);
    EXPECT_EQ(std::string(CANONICAL), std::string(buffer, 36));
    EXPECT_EQ('#', buffer[36]);

    guid.ToCharArray(buffer, true);
    EXPECT_EQ('\0', buffer[36]);
    EXPECT_EQ('#', buffer[37]);

    length = 0;
    // This form allocates the array, and the caller releases it with delete[].
    char* owned = guid.ToCharArray(length);
    EXPECT_EQ(36u, length);
    EXPECT_STREQ(CANONICAL, owned);
    delete[] owned;

    // An empty GUID prints as zeros, so the text alone does not tell it from a zero GUID that has
    // a value.
    EXPECT_EQ("00000000-0000-0000-0000-000000000000", TDWGuid().ToString());
}

TEST(GuidHexTest, WritesAndReadsPairsInEitherOrder)
{
    const korva_uint8 bytes[3] = {0x0A, 0xB1, 0xFF};
    // Six characters for three bytes leave no room for a terminator, so ToBinaryHex must not write
    // one. The reverse flag turns round the order of the bytes but not the two digits within a
    // pair: 0AB1FF becomes FFB10A.
    char text[6];
    ToBinaryHex(bytes, 3, text, false);
    EXPECT_EQ("0AB1FF", std::string(text, 6));
    ToBinaryHex(bytes, 3, text, true);
    EXPECT_EQ("FFB10A", std::string(text, 6));

    korva_uint8 read[3] = {0, 0, 0};
    EXPECT_TRUE(FromBinaryHex("0ab1Ff", 6, read, false));
    EXPECT_EQ(0, std::memcmp(bytes, read, 3));
    EXPECT_TRUE(FromBinaryHex("FFB10A", 6, read, true));
    EXPECT_EQ(0, std::memcmp(bytes, read, 3));

    // Reading stops at the pair G4. The byte from the pair before it is already stored, and the
    // remaining bytes keep their old contents.
    korva_uint8 partial[3] = {0x11, 0x22, 0x33};
    EXPECT_FALSE(FromBinaryHex("12G456", 6, partial, false));
    EXPECT_EQ(0x12, partial[0]);
    EXPECT_EQ(0x22, partial[1]);
    EXPECT_EQ(0x33, partial[2]);
}

TEST(GuidLayoutTest, ApplicationsReceiveTheOdbcGuidStructure)
{
    static_assert(sizeof(SQLGUID) == 16);
    // Equal offsets allow the start of a TDWGuid to be copied as an SQLGUID. HasValue has to stay
    // behind these fields, since a member placed before them would shift the data applications
    // read.
    static_assert(offsetof(TDWGuid, Data1) == offsetof(SQLGUID, Data1));
    static_assert(offsetof(TDWGuid, Data2) == offsetof(SQLGUID, Data2));
    static_assert(offsetof(TDWGuid, Data3) == offsetof(SQLGUID, Data3));
    static_assert(offsetof(TDWGuid, Data4) == offsetof(SQLGUID, Data4));
    const TDWGuid guid(CANONICAL, true);
    SQLGUID odbc;
    // The size of the target limits the copy to the 16 bytes of the ODBC structure, so the flag is
    // not handed over.
    std::memcpy(&odbc, &guid, sizeof(odbc));
    EXPECT_EQ(0x6F9619FFu, odbc.Data1);
    EXPECT_EQ(0x8B86, odbc.Data2);
    EXPECT_EQ(0xD011, odbc.Data3);
    EXPECT_EQ(0xB4, odbc.Data4[0]);
    EXPECT_EQ(0xFF, odbc.Data4[7]);
}

} // namespace
