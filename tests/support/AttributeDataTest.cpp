// Tagged attribute values: accepted widenings, refused kinds, ownership of strings,
// byte images.
#include "support/AttributeData.h"
#include "support/AutoPtr.h"
#include "support/ErrorException.h"
#include "support/InvalidOperationException.h"
#include "support/korva_wstring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace Korva::Support;

namespace
{
// The factories and Clone return raw pointers that the caller must delete. This holder does so
// even when an assertion leaves the test early.
typedef AutoPtr<AttributeData> Value;

std::string KeyOf(const ErrorException& in_exception)
{
    return in_exception.GetMessageKeyOrText().GetAsUTF8();
}

// The order must match GETTER_NAMES, which is indexed by these values, and the first and last
// entries bound the loop over all getters.
enum Getter
{
    GET_POINTER,
    GET_WSTRING,
    GET_INT16,
    GET_UINT16,
    GET_INT32,
    GET_UINT32,
    GET_INT_NATIVE,
    GET_UINT_NATIVE
};

// These are also the exact names expected as the first parameter of a refusal.
const char* const GETTER_NAMES[] = {"GetPointerValue",   "GetWStringValue",   "GetInt16Value",
                                    "GetUInt16Value",    "GetInt32Value",     "GetUInt32Value",
                                    "GetIntNativeValue", "GetUIntNativeValue"};

// Brings every getter to one result type, so that a single table can list the expected values. A
// string is reduced to 1, or 0 when it is null. An exception from the getter passes through to the
// caller.
long long Call(const AttributeData& in_data, Getter in_getter)
{
    switch (in_getter)
    {
    case GET_POINTER:
        return static_cast<long long>(in_data.GetPointerValue());
    case GET_WSTRING:
        return in_data.GetWStringValue() == nullptr ? 0 : 1;
    case GET_INT16:
        return in_data.GetInt16Value();
    case GET_UINT16:
        return in_data.GetUInt16Value();
    case GET_INT32:
        return in_data.GetInt32Value();
    case GET_UINT32:
        return in_data.GetUInt32Value();
    case GET_INT_NATIVE:
        return in_data.GetIntNativeValue();
    case GET_UINT_NATIVE:
        return static_cast<long long>(in_data.GetUIntNativeValue());
    }
    // Reached only for a value outside the enumeration.
    return 0;
}
} // namespace

TEST(AttributeData, GettersAcceptTheirKindsAndWidenings)
{
    struct Case
    {
        const char* what;
        // A function rather than a ready object, so each value is made inside the loop and owned
        // at once.
        std::function<AttributeData*()> make;
        AttributeType type;
        // For each getter: the value it gives, or nullopt when it must refuse.
        std::vector<std::pair<Getter, long long>> accepted;
    };
    // Widening is allowed only where the table says so. An int16 is read as int32 but not as a
    // native integer, while an int32 is read as native. A uint16 fits both 32-bit types. No kind
    // can be read through a narrower getter, and uint32 has no signed reading: 4000000000 is above
    // the int32 maximum, so a signed detour would show as a wrong value.
    const Case cases[] = {
        {"pointer",
         [] { return AttributeData::MakeNewPointerAttributeData(0xBEEF); },
         ATTR_POINTER,
         {{GET_POINTER, 0xBEEF}}},
        {"int32",
         [] { return AttributeData::MakeNewInt32AttributeData(-70000); },
         ATTR_INT32,
         {{GET_INT32, -70000}, {GET_INT_NATIVE, -70000}}},
        {"uint32",
         [] { return AttributeData::MakeNewUInt32AttributeData(4000000000U); },
         ATTR_UINT32,
         {{GET_UINT32, 4000000000LL}, {GET_UINT_NATIVE, 4000000000LL}}},
        {"int16",
         [] { return AttributeData::MakeNewInt16AttributeData(-1); },
         ATTR_INT16,
         {{GET_INT16, -1}, {GET_INT32, -1}}},
        {"uint16",
         [] { return AttributeData::MakeNewUInt16AttributeData(65535); },
         ATTR_UINT16,
         {{GET_UINT16, 65535}, {GET_INT32, 65535}, {GET_UINT32, 65535}}},
        {"intnative",
         [] { return AttributeData::MakeNewIntNativeAttributeData(-5); },
         ATTR_INT_NATIVE,
         {{GET_INT_NATIVE, -5}}},
        {"uintnative",
         [] { return AttributeData::MakeNewUIntNativeAttributeData(7); },
         ATTR_UINT_NATIVE,
         {{GET_UINT_NATIVE, 7}}},
        {"wstring",
         [] { return AttributeData::MakeNewWStringAttributeData(new korva_wstring("x")); },
         ATTR_WSTRING,
         {{GET_WSTRING, 1}}},
    };
    for (const Case& c : cases)
    {
        Value data(c.make());
        EXPECT_EQ(c.type, data->GetType()) << c.what;
        // Tries all eight getters on every kind. One that is not in the accepted list must throw,
        // so a new widening needs an entry in the table.
        for (int g = GET_POINTER; g <= GET_UINT_NATIVE; ++g)
        {
            Getter getter = static_cast<Getter>(g);
            const std::pair<Getter, long long>* expected = nullptr;
            for (const auto& accepted : c.accepted)
            {
                if (accepted.first == getter)
                {
                    expected = &accepted;
                }
            }
            if (nullptr != expected)
            {
                EXPECT_EQ(expected->second, Call(*data, getter)) << c.what << " " << GETTER_NAMES[g];
                continue;
            }
            try
            {
                Call(*data, getter);
                // Does not stop the test, so the remaining getters are still tried.
                ADD_FAILURE() << c.what << " accepted " << GETTER_NAMES[g];
            }
            catch (InvalidOperationException& e)
            {
                EXPECT_EQ("InvalidOperation", KeyOf(e));
                ASSERT_EQ(3U, e.GetMessageParams().size());
                EXPECT_EQ(GETTER_NAMES[g], e.GetMessageParams()[0].GetAsUTF8());
                EXPECT_EQ("AttributeData", e.GetMessageParams()[1].GetAsUTF8());
                // Only a positive integer is required here. Text that does not start with a number
                // makes stoi throw, which fails the test too.
                EXPECT_LT(0, std::stoi(e.GetMessageParams()[2].GetAsUTF8()));
            }
        }
    }
}

TEST(AttributeData, DefaultIsUInt32Zero)
{
    AttributeData data;
    EXPECT_EQ(ATTR_UINT32, data.GetType());
    EXPECT_EQ(0U, data.GetUInt32Value());
}

TEST(AttributeData, NullStringIsValid)
{
    // A null string is a legal value: it is kept as null, and Clone must cope with it.
    Value data(AttributeData::MakeNewWStringAttributeData(nullptr));
    EXPECT_EQ(nullptr, data->GetWStringValue());
    Value copy(data->Clone());
    EXPECT_EQ(nullptr, copy->GetWStringValue());
}

TEST(AttributeData, CloneCopiesTheString)
{
    Value original(AttributeData::MakeNewWStringAttributeData(new korva_wstring("abc")));
    Value copy(original->Clone());
    // Stops here if both share one string, since the change below would then reach the copy as
    // well.
    ASSERT_NE(original->GetWStringValue(), copy->GetWStringValue());
    *original->GetWStringValue() += korva_wstring("def");
    // The original now reads "abcdef"; the copy must not follow.
    EXPECT_EQ("abc", copy->GetWStringValue()->GetAsUTF8());
    // The copy is read once more after the holder has let go of the original, so it must own its
    // string.
    original.Attach(nullptr);
    EXPECT_EQ("abc", copy->GetWStringValue()->GetAsUTF8());

    // Kinds without a string take another path through Clone. Only their type is compared here,
    // not their value.
    for (AttributeData* made :
         {AttributeData::MakeNewInt16AttributeData(-3), AttributeData::MakeNewPointerAttributeData(9),
          AttributeData::MakeNewUIntNativeAttributeData(11)})
    {
        Value value(made);
        Value clone(value->Clone());
        EXPECT_EQ(value->GetType(), clone->GetType());
    }
}

TEST(AttributeData, ByteImages)
{
    // Length 4 and two UTF-16 units.
    unsigned char text[8];
    // The prefix counts bytes, not characters: 4 stands for two UTF-16 units. It is copied in the
    // machine's own byte order.
    korva_int32 length = 4;
    korva_uint16 units[] = {0x0041, 0x00E9};
    memcpy(text, &length, 4);
    memcpy(text + 4, units, 4);
    Value wide(AttributeData::MakeNewAttributeDataFromKorvaByte(ATTR_WSTRING, text));
    ASSERT_NE(nullptr, wide->GetWStringValue());
    EXPECT_EQ(2, wide->GetWStringValue()->GetLength());
    // The second unit is not ASCII and takes two bytes in UTF-8, so the text has length 2 but
    // three bytes here. A unit copied byte by byte would not give this result.
    EXPECT_EQ("A\xC3\xA9", wide->GetWStringValue()->GetAsUTF8());

    // Numeric kinds have no length prefix; the value starts at the first byte.
    korva_int16 minusTwo = -2;
    Value int16(AttributeData::MakeNewAttributeDataFromKorvaByte(ATTR_INT16, &minusTwo));
    EXPECT_EQ(-2, int16->GetInt16Value());
    korva_uint32 big = 4000000000U;
    Value uint32(AttributeData::MakeNewAttributeDataFromKorvaByte(ATTR_UINT32, &big));
    EXPECT_EQ(big, uint32->GetUInt32Value());
    korva_signed_native native = -9;
    Value intNative(AttributeData::MakeNewAttributeDataFromKorvaByte(ATTR_INT_NATIVE, &native));
    EXPECT_EQ(-9, intNative->GetIntNativeValue());

    struct Refusal
    {
        // An int, so that the table can also hold plain numbers such as 1 and 12, which are cast
        // at the call.
        int type;
        korva_int32 length;
        const char* key;
    };
    // A string image of length 0 is refused and does not give an empty string. A pointer has its
    // own factory but cannot be made from bytes.
    const Refusal refusals[] = {
        {ATTR_WSTRING, 0, "ProblemExtractingLength"},
        {ATTR_WSTRING, -4, "ProblemExtractingLength"},
        {ATTR_POINTER, 4, "AttrTypeNotSupported"},
        {1, 4, "AttrTypeNotSupported"},
        {12, 4, "AttrTypeNotSupported"},
    };
    for (const Refusal& r : refusals)
    {
        unsigned char image[8] = {0};
        // For the string cases this is the length prefix under test. The other types are refused
        // for their kind, whatever the bytes hold.
        memcpy(image, &r.length, 4);
        try
        {
            // The delete frees the object if the call wrongly succeeds, before the failure is
            // recorded.
            delete AttributeData::MakeNewAttributeDataFromKorvaByte(static_cast<AttributeType>(r.type),
                                                                    image);
            ADD_FAILURE() << "no error for type " << r.type;
        }
        catch (ErrorException& e)
        {
            EXPECT_EQ(r.key, KeyOf(e));
            EXPECT_EQ(63, static_cast<int>(e.GetStateKey()));
            EXPECT_EQ(1, e.GetComponentId());
            EXPECT_EQ(-1, e.GetRowNumber());
            EXPECT_EQ(-1, e.GetColumnNumber());
        }
    }
}
