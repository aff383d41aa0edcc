/*
 * Holds one attribute value together with a type tag that says which member of m_value is valid.
 * The factories set tag and value together, and the getters check the tag before they read,
 * throwing through ThrowWrongKind on a mismatch; some also accept narrower types that fit without
 * loss. A text value is owned by the object, so the destructor deletes it and Clone copies it.
 */
#include "support/AttributeData.h"

#include "support/ErrorException.h"
#include "support/InvalidArgumentException.h"
#include "support/InvalidOperationException.h"
#include "support/NumberConverter.h"
#include "support/ScopeGuard.h"
#include "support/SupportError.h"
#include "support/korva_wstring.h"

#include <cstring>
#include <unicode/unistr.h>
#include <vector>

using namespace Korva::Support;

namespace
{
const char* const SOURCE_FILE = "AttributeData";

// Component of the ODBC messages that hold the byte-image errors.
const korva_int32 BYTE_IMAGE_COMPONENT = 1;

// Copies the bytes because the image may not be aligned for T. They are taken in the machine's own
// byte order.
template <typename T> T ReadImage(const void* in_bytes)
{
    T value;
    std::memcpy(&value, in_bytes, sizeof(T));
    return value;
}
} // namespace

AttributeData::AttributeData() : m_type(ATTR_UINT32)
{
    m_value.m_uintNative = 0;
}

// The value is only zeroed here; the factories then set the member that belongs to in_type.
AttributeData::AttributeData(AttributeType in_type) : m_type(in_type)
{
    m_value.m_uintNative = 0;
}

// Text is the only kind with something to free, and it may be null. A pointer attribute is held as
// a number, and what it addresses is left alone.
AttributeData::~AttributeData()
{
    if (ATTR_WSTRING == m_type)
    {
        delete m_value.m_wstring;
    }
}

AttributeData* AttributeData::MakeNewPointerAttributeData(korva_unsigned_native in_value)
{
    AttributeData* data = new AttributeData(ATTR_POINTER);
    data->m_value.m_pointer = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewWStringAttributeData(korva_wstring* in_value)
{
    // Ownership of the text passes in with the call: if the allocation below throws, the guard
    // deletes it, so the caller must not. Once the object exists the guard is dismissed, as the
    // destructor would otherwise delete the text a second time.
    ScopeGuard undo([in_value]() { delete in_value; });
    AttributeData* data = new AttributeData(ATTR_WSTRING);
    undo.Dismiss();
    data->m_value.m_wstring = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewInt32AttributeData(korva_int32 in_value)
{
    AttributeData* data = new AttributeData(ATTR_INT32);
    data->m_value.m_int32 = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewUInt32AttributeData(korva_uint32 in_value)
{
    AttributeData* data = new AttributeData(ATTR_UINT32);
    data->m_value.m_uint32 = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewInt16AttributeData(korva_int16 in_value)
{
    AttributeData* data = new AttributeData(ATTR_INT16);
    data->m_value.m_int16 = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewUInt16AttributeData(korva_uint16 in_value)
{
    AttributeData* data = new AttributeData(ATTR_UINT16);
    data->m_value.m_uint16 = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewIntNativeAttributeData(korva_signed_native in_value)
{
    AttributeData* data = new AttributeData(ATTR_INT_NATIVE);
    data->m_value.m_intNative = in_value;
    return data;
}

AttributeData* AttributeData::MakeNewUIntNativeAttributeData(korva_unsigned_native in_value)
{
    AttributeData* data = new AttributeData(ATTR_UINT_NATIVE);
    data->m_value.m_uintNative = in_value;
    return data;
}

// Reads a value from its byte image: numbers lie at the start, while text is a 32-bit byte length
// followed by its UTF-16 units. No size is passed, so in_bytes must hold the whole image. The
// caller owns the result.
AttributeData* AttributeData::MakeNewAttributeDataFromKorvaByte(AttributeType in_type, const void* in_bytes)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(in_bytes);
    switch (in_type)
    {
    case ATTR_WSTRING:
    {
        korva_int32 length = ReadImage<korva_int32>(bytes);
        // An empty text has no image: length 0 is refused just like a negative one.
        if (0 >= length)
        {
            throw ErrorException(DIAG_HY000, BYTE_IMAGE_COMPONENT, korva_wstring("ProblemExtractingLength"),
                                 -1, -1);
        }
        // The units may sit at any alignment in the image.
        std::vector<UChar> units(static_cast<size_t>(length / 2));
        // The length counts bytes, not units: 6 copies 3 units from offset 4, and 7 also copies 3,
        // leaving out the odd byte.
        std::memcpy(units.data(), bytes + sizeof(korva_int32), units.size() * sizeof(UChar));
        korva_wstring* text = new korva_wstring();
        text->SetText(icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())));
        return MakeNewWStringAttributeData(text);
    }
    case ATTR_INT32:
        return MakeNewInt32AttributeData(ReadImage<korva_int32>(bytes));
    case ATTR_UINT32:
        return MakeNewUInt32AttributeData(ReadImage<korva_uint32>(bytes));
    case ATTR_INT16:
        return MakeNewInt16AttributeData(ReadImage<korva_int16>(bytes));
    case ATTR_UINT16:
        return MakeNewUInt16AttributeData(ReadImage<korva_uint16>(bytes));
    case ATTR_INT_NATIVE:
        return MakeNewIntNativeAttributeData(ReadImage<korva_signed_native>(bytes));
    case ATTR_UINT_NATIVE:
        return MakeNewUIntNativeAttributeData(ReadImage<korva_unsigned_native>(bytes));
    // A pointer is not accepted from an image; it leaves the switch for the same error as an
    // unknown type.
    case ATTR_POINTER:
        break;
    }
    throw ErrorException(DIAG_HY000, BYTE_IMAGE_COMPONENT, korva_wstring("AttrTypeNotSupported"), -1, -1);
}

// The copy is independent for text, while a cloned pointer attribute still refers to the same
// address. The caller owns the result.
AttributeData* AttributeData::Clone() const
{
    switch (m_type)
    {
    case ATTR_POINTER:
        return MakeNewPointerAttributeData(m_value.m_pointer);
    case ATTR_WSTRING:
        // A null text stays null in the copy.
        return MakeNewWStringAttributeData(
            (nullptr == m_value.m_wstring) ? nullptr : new korva_wstring(*m_value.m_wstring));
    case ATTR_INT32:
        return MakeNewInt32AttributeData(m_value.m_int32);
    case ATTR_UINT32:
        return MakeNewUInt32AttributeData(m_value.m_uint32);
    case ATTR_INT16:
        return MakeNewInt16AttributeData(m_value.m_int16);
    case ATTR_UINT16:
        return MakeNewUInt16AttributeData(m_value.m_uint16);
    case ATTR_INT_NATIVE:
        return MakeNewIntNativeAttributeData(m_value.m_intNative);
    case ATTR_UINT_NATIVE:
        return MakeNewUIntNativeAttributeData(m_value.m_uintNative);
    }
    // Reached only when m_type is none of the kinds above, since every case returns.
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(SOURCE_FILE));
    params.push_back(NumberConverter::ConvertInt32ToWString(__LINE__));
    throw InvalidArgumentException(SupportError(SI_ERR_INVALID_ARGUMENT), params);
}

// Must not return: the default branches of the widening getters have no value to give after
// calling it. The line comes from the getter, so the message points there.
void AttributeData::ThrowWrongKind(const char* in_getter, int in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(in_getter));
    params.push_back(korva_wstring(SOURCE_FILE));
    params.push_back(NumberConverter::ConvertInt32ToWString(in_line));
    throw InvalidOperationException(SupportError(SI_ERR_INVALID_OPERATION), params);
}

korva_unsigned_native AttributeData::GetPointerValue() const
{
    if (ATTR_POINTER != m_type)
    {
        ThrowWrongKind("GetPointerValue", __LINE__);
    }
    return m_value.m_pointer;
}

// The text still belongs to this object: the caller must not delete it or use it after the object
// is gone. It may be null.
korva_wstring* AttributeData::GetWStringValue() const
{
    if (ATTR_WSTRING != m_type)
    {
        ThrowWrongKind("GetWStringValue", __LINE__);
    }
    return m_value.m_wstring;
}

// Takes the exact type only: an ATTR_INT32 is refused even if its value, say 5, would fit.
korva_int16 AttributeData::GetInt16Value() const
{
    if (ATTR_INT16 != m_type)
    {
        ThrowWrongKind("GetInt16Value", __LINE__);
    }
    return m_value.m_int16;
}

korva_uint16 AttributeData::GetUInt16Value() const
{
    if (ATTR_UINT16 != m_type)
    {
        ThrowWrongKind("GetUInt16Value", __LINE__);
    }
    return m_value.m_uint16;
}

// Widens both 16-bit kinds, whose values all fit: -1 stays -1 and an unsigned 65535 stays 65535.
// ATTR_UINT32 is refused, as its upper half would not fit.
korva_int32 AttributeData::GetInt32Value() const
{
    switch (m_type)
    {
    case ATTR_INT32:
        return m_value.m_int32;
    case ATTR_INT16:
        return m_value.m_int16;
    case ATTR_UINT16:
        return m_value.m_uint16;
    default:
        ThrowWrongKind("GetInt32Value", __LINE__);
    }
}

// Signed kinds are refused whatever their value, since a negative one has no unsigned equal.
korva_uint32 AttributeData::GetUInt32Value() const
{
    switch (m_type)
    {
    case ATTR_UINT32:
        return m_value.m_uint32;
    case ATTR_UINT16:
        return m_value.m_uint16;
    default:
        ThrowWrongKind("GetUInt32Value", __LINE__);
    }
}

// Widening goes one step down only: ATTR_INT32 is accepted, but the 16-bit kinds that
// GetInt32Value takes are refused here.
korva_signed_native AttributeData::GetIntNativeValue() const
{
    switch (m_type)
    {
    case ATTR_INT_NATIVE:
        return m_value.m_intNative;
    case ATTR_INT32:
        return m_value.m_int32;
    default:
        ThrowWrongKind("GetIntNativeValue", __LINE__);
    }
}

// Accepts ATTR_UINT32 besides its own type; ATTR_UINT16 and the signed kinds throw, and so does
// ATTR_POINTER, although it is stored as the same native type.
korva_unsigned_native AttributeData::GetUIntNativeValue() const
{
    switch (m_type)
    {
    case ATTR_UINT_NATIVE:
        return m_value.m_uintNative;
    case ATTR_UINT32:
        return m_value.m_uint32;
    default:
        ThrowWrongKind("GetUIntNativeValue", __LINE__);
    }
}
