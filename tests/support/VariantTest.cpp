// Setting values: text and kind codes, strict numeric getters, comparison; connection
// settings' value rules.
#include "support/Variant.h"
#include "support/ConnectionSetting.h"
#include "support/ErrorException.h"

#include "ScopedSetting.h"

#include <gtest/gtest.h>

#include <map>

using namespace Korva::Support;

namespace
{
// Tests compare this string with literal message keys, so they pin which error was raised and not
// just that something was thrown.
std::string KeyOf(const ErrorException& in_exception)
{
    return in_exception.GetMessageKeyOrText().GetAsUTF8();
}
} // namespace

TEST(Variant, TextAndCodeOfEachSource)
{
    // The expected text is written out by hand, so a formatting slip in one source type cannot
    // hide behind the same slip on the expected side.
    struct Case
    {
        Variant value;
        const char* text;
        VariantValueType type;
    };
    // Casts and literal suffixes pick the constructor, and with it the kind code. The wide rows
    // use values that a narrower or signed path would spoil: -9000000000 does not fit 32 bits, and
    // 18446744073709551615 would print as -1 if it went through a signed 64-bit type.
    const Case cases[] = {
        {Variant(static_cast<long long>(-9000000000LL)), "-9000000000", VARIANT_INT64},
        {Variant(-7), "-7", VARIANT_INT32},
        {Variant(static_cast<short>(-5)), "-5", VARIANT_INT16},
        {Variant(18446744073709551615ULL), "18446744073709551615", VARIANT_UINT64},
        {Variant(4294967295U), "4294967295", VARIANT_UINT32},
        {Variant(static_cast<unsigned short>(65535)), "65535", VARIANT_UINT16},
        {Variant(std::string("narrow")), "narrow", VARIANT_STRING},
        {Variant(korva_wstring("wide")), "wide", VARIANT_WSTRING},
        {Variant(), "", VARIANT_NULL},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.text, c.value.GetStringValue());
        EXPECT_EQ(c.type, c.value.GetValueType()) << c.text;
        // Text and code must travel together. Copy construction and assignment are separate paths,
        // and the assigned object starts as a null value, so its old code has to be replaced too.
        Variant copy(c.value);
        EXPECT_EQ(c.type, copy.GetValueType());
        Variant assigned;
        assigned = c.value;
        EXPECT_EQ(c.text, assigned.GetStringValue());
        EXPECT_EQ(c.type, assigned.GetValueType());
    }
}

TEST(Variant, AssignmentsSetTextAndCode)
{
    Variant value;
    // One object takes all the assignments in turn, so a code left over from the step before shows
    // up at the next check.
    value = 12;
    EXPECT_EQ(VARIANT_INT32, value.GetValueType());
    value = static_cast<unsigned short>(3);
    EXPECT_EQ(VARIANT_UINT16, value.GetValueType());
    EXPECT_EQ("3", value.GetStringValue());
    value = std::string("s");
    EXPECT_EQ(VARIANT_STRING, value.GetValueType());
    value = korva_wstring("w");
    EXPECT_EQ(VARIANT_WSTRING, value.GetValueType());
    value = 5ULL;
    EXPECT_EQ(VARIANT_UINT64, value.GetValueType());
    value = -5LL;
    EXPECT_EQ(VARIANT_INT64, value.GetValueType());
    value = static_cast<short>(1);
    EXPECT_EQ(VARIANT_INT16, value.GetValueType());
    value = 1U;
    EXPECT_EQ(VARIANT_UINT32, value.GetValueType());
    EXPECT_TRUE(value.GetWStringValue() == korva_wstring("1"));
}

TEST(Variant, StrictNumericGetters)
{
    Variant minusFive(static_cast<short>(-5));
    EXPECT_EQ(-5, minusFive.GetInt32Value());
    EXPECT_EQ(-5, minusFive.GetInt16Value());
    EXPECT_EQ(-5, minusFive.GetIntNativeValue());
    // Returning a number here is the failure. The sign has its own key: "-5" is a well-formed
    // number, yet the unsigned getter must not wrap it to 4294967291.
    try
    {
        minusFive.GetUInt32Value();
        FAIL() << "no error";
    }
    catch (ErrorException& e)
    {
        EXPECT_EQ("StrToNumConvFailedUnsigned", KeyOf(e));
    }

    // Leading zeros are plain decimal padding. Read as octal, "0042" would give 34.
    Variant padded(std::string("0042"));
    EXPECT_EQ(42, padded.GetInt32Value());
    EXPECT_EQ(42U, padded.GetUInt16Value());
    EXPECT_EQ(42U, padded.GetUIntNativeValue());

    struct Refusal
    {
        Variant value;
        const char* key;
    };
    // The text has to be a number from its first character to its last, so a trailing letter and a
    // leading blank both fail. A null value has empty text and is refused instead of being read as
    // 0. 70000 is well formed but above the 16-bit maximum of 32767, hence the overflow key.
    const Refusal refusals[] = {
        {Variant(std::string("42x")), "StrToNumConvFailed"},
        {Variant(std::string(" 42")), "StrToNumConvFailed"},
        {Variant(), "StrToNumConvFailed"},
        {Variant(70000), "StrToNumConvFailedOverflow"},
    };
    for (const Refusal& r : refusals)
    {
        try
        {
            r.value.GetInt16Value();
            // This records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no error for " << r.value.GetStringValue();
        }
        catch (ErrorException& e)
        {
            EXPECT_EQ(r.key, KeyOf(e)) << r.value.GetStringValue();
        }
    }
    // Any text that is a number in range parses, whatever the code.
    EXPECT_EQ(70000U, Variant(70000).GetUInt32Value());
}

TEST(Variant, ComparesTextOnly)
{
    // The codes differ here, wide string against 32-bit integer, but both texts are "7", and that
    // alone decides equality.
    EXPECT_TRUE(Variant(korva_wstring("7")) == Variant(7));
    EXPECT_FALSE(Variant(korva_wstring("7")) != Variant(7));
    EXPECT_TRUE(Variant(std::string("a")) != Variant(std::string("A")));
    // Ordering follows character codes, so "A" (0x41) sorts before "a" (0x61) and case matters.
    EXPECT_TRUE(Variant(std::string("A")) < Variant(std::string("a")));
    EXPECT_FALSE(Variant(std::string("a")) < Variant(std::string("a")));

    // Both keys have the text "1", so neither is less than the other and the map treats them as
    // one key. The second assignment overwrites the value of the first entry.
    std::map<Variant, int> byValue;
    byValue[Variant(1)] = 1;
    byValue[Variant(std::string("1"))] = 2;
    EXPECT_EQ(1U, byValue.size());
}

TEST(ConnectionSetting, StatusAndLabel)
{
    ConnectionSetting optional;
    EXPECT_TRUE(optional.IsOptional());
    EXPECT_FALSE(optional.IsRequired());
    ConnectionSetting required(SETTING_REQUIRED);
    EXPECT_TRUE(required.IsRequired());
    required.SetStatus(SETTING_PROCESSED);
    EXPECT_TRUE(required.IsProcessed());
    EXPECT_EQ(SETTING_PROCESSED, required.GetStatus());

    // The label is an output argument filled beforehand, which proves that a setting without a
    // label clears it and does not leave the caller's old text.
    korva_wstring label("stale");
    ConnectionSetting unlabelled;
    unlabelled.GetLabel(label);
    EXPECT_TRUE(label == korva_wstring());
    required.SetLabel(korva_wstring("Host"));
    // The status is already processed at this point; such a setting still accepts its first value,
    // which the copy must then carry.
    required.InsertValue(Variant(std::string("h")));
    ConnectionSetting copy(required);
    copy.GetLabel(label);
    EXPECT_EQ("Host", label.GetAsUTF8());
    EXPECT_EQ(1U, copy.GetValues().size());
    ConnectionSetting assigned;
    assigned = required;
    EXPECT_TRUE(assigned.IsProcessed());
}

TEST(ConnectionSetting, ValueRules)
{
    const std::vector<Variant> two{Variant(1), Variant(2)};
    const std::vector<Variant> one{Variant(9)};
    const std::vector<Variant> withNull{Variant(1), Variant()};

    ConnectionSetting optional;
    // A null value is dropped on insertion, so the list stays empty.
    optional.InsertValue(Variant());
    EXPECT_TRUE(optional.GetValues().empty());
    optional.InsertValue(Variant(1));
    optional.InsertValue(Variant(2));
    EXPECT_EQ(2U, optional.GetValues().size());
    // An empty list does not clear a setting; the two values inserted before stay.
    optional.SetValues(std::vector<Variant>());
    EXPECT_EQ(2U, optional.GetValues().size());
    optional.SetValues(withNull);
    EXPECT_EQ(2U, optional.GetValues().size());
    // A accepted list replaces the old values and is not appended: the count goes from 2 to 1, and
    // then back to 2.
    optional.SetValues(one);
    ASSERT_EQ(1U, optional.GetValues().size());
    optional.SetValues(two);
    EXPECT_EQ(2U, optional.GetValues().size());

    // A processed setting holds at most one value. The second insertion is ignored and 1 stays, a
    // list of two is refused as a whole, and a list of one replaces 1 with 9.
    ConnectionSetting processed(SETTING_PROCESSED);
    processed.InsertValue(Variant(1));
    processed.InsertValue(Variant(2));
    ASSERT_EQ(1U, processed.GetValues().size());
    EXPECT_EQ(1, processed.GetValues()[0].GetInt32Value());
    processed.SetValues(two);
    ASSERT_EQ(1U, processed.GetValues().size());
    processed.SetValues(one);
    ASSERT_EQ(1U, processed.GetValues().size());
    EXPECT_EQ(9, processed.GetValues()[0].GetInt32Value());
}

TEST(Variant, NarrowTextIsDecodedFromAnsiAndGivenBackAsUtf8)
{
    // The lambda confines the Latin-1 setting to the construction of the value. The checks below
    // run after the scoped object is gone, so they also show that the text does not depend on the
    // encoding in force when it is read.
    const Variant value = []
    {
        ScopedEncoding application(korva_wstring::s_appCharEncoding, ENC_LATIN1);
        return Variant(std::string("caf\xE9"));
    }();

    // The byte E9 becomes one character, giving four in all, while the UTF-8 form takes five bytes
    // because that character is written as C3 A9.
    EXPECT_EQ(4, value.GetWStringValue().GetLength());
    EXPECT_EQ("caf\xC3\xA9", value.GetStringValue());
}
