/*
 * Converts attribute values between the application's untyped pointers and typed AttributeData,
 * and keeps the list of listeners that hear of changes. MakeNewAttrData works inward and
 * ExtractAttrData outward. Both choose by attribute type, so a new type needs a case in each. They
 * are static and neither store into m_values nor notify listeners; a caller that changes an
 * attribute has to do both.
 */
#include "odbc/Attributes.h"

#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/KorvaWStringHelper.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/IODBCStringConverter.h"
#include "support/Platform.h"
#include "support/PlatformAbstraction/VoidPtrConverter.h"
#include "support/korva_wstring.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Korva
{
namespace ODBC
{
using Support::AttributeData;
using Support::korva_wstring;

namespace
{
// The two outputs are optional and independent, so a caller can ask for the length alone. T fixes
// how many bytes land in the buffer, which is why the calls name it explicitly: korva_int16 writes
// 2 bytes and reports 2.
template <typename T> void WriteValue(SQLPOINTER out_value, SQLINTEGER* out_stringLength, T in_value)
{
    if (nullptr != out_value)
    {
        // Copying bytes puts no alignment demand on the application's buffer, which arrives as an
        // untyped pointer.
        std::memcpy(out_value, &in_value, sizeof(T));
    }
    if (nullptr != out_stringLength)
    {
        *out_stringLength = static_cast<SQLINTEGER>(sizeof(T));
    }
}
} // namespace

Attributes::Attributes(Support::IWarningListener* in_warningListener) : m_warningListener(in_warningListener)
{
}

Attributes::~Attributes()
{
    // The map holds raw owning pointers, so a stored value must come from new and sit under one
    // key only, or it would be deleted twice.
    for (auto& entry : m_values)
    {
        delete entry.second;
    }
}

void Attributes::RegisterListener(IAttributeChangedListener* in_listener)
{
    // Refusing duplicates means one change gives one call per listener, and a single
    // UnregisterListener ends them.
    if (m_listeners.end() == std::find(m_listeners.begin(), m_listeners.end(), in_listener))
    {
        m_listeners.push_back(in_listener);
    }
}

void Attributes::UnregisterListener(IAttributeChangedListener* in_listener)
{
    auto found = std::find(m_listeners.begin(), m_listeners.end(), in_listener);
    if (m_listeners.end() != found)
    {
        m_listeners.erase(found);
    }
}

void Attributes::NotifyAttributeChanged(korva_int32 in_attribute, void* in_value, korva_int32 in_length)
{
    // A callback must not register or unregister listeners on this object, because changing the
    // vector can invalidate the loop's iterators. An exception from one listener ends the loop,
    // and the later ones are not told.
    for (IAttributeChangedListener* listener : m_listeners)
    {
        listener->AttributeChanged(in_attribute, in_value, in_length);
    }
}

void Attributes::ExtractAttrData(Support::IWarningListener* in_warningListener, const AttributeData* in_data,
                                 SQLINTEGER in_bufferLength, SQLPOINTER out_value,
                                 SQLINTEGER* out_stringLength)
{
    switch (in_data->GetType())
    {
    // Pointers and native integers keep the host's pointer width.
    case Support::ATTR_POINTER:
        WriteValue<SQLPOINTER>(
            out_value, out_stringLength,
            reinterpret_cast<SQLPOINTER>(static_cast<std::uintptr_t>(in_data->GetPointerValue())));
        return;
    case Support::ATTR_WSTRING:
    {
        // A text value may hold no string at all: it reads as the null (empty) text.
        const korva_wstring* text = in_data->GetWStringValue();
        // The length is checked before the extraction can write into the application's buffer.
        KorvaWStringHelper::CheckOutputBufferLength(out_value, in_bufferLength);
        KorvaWStringHelper::ExtractWStringForODBCReturnValue((nullptr == text) ? korva_wstring() : *text,
                                                             false, out_value, in_bufferLength,
                                                             out_stringLength, in_warningListener, nullptr);
        return;
    }
    case Support::ATTR_INT32:
        WriteValue<korva_int32>(out_value, out_stringLength, in_data->GetInt32Value());
        return;
    case Support::ATTR_UINT32:
        WriteValue<korva_uint32>(out_value, out_stringLength, in_data->GetUInt32Value());
        return;
    case Support::ATTR_INT16:
        WriteValue<korva_int16>(out_value, out_stringLength, in_data->GetInt16Value());
        return;
    case Support::ATTR_UINT16:
        WriteValue<korva_uint16>(out_value, out_stringLength, in_data->GetUInt16Value());
        return;
    case Support::ATTR_INT_NATIVE:
        WriteValue<korva_signed_native>(out_value, out_stringLength, in_data->GetIntNativeValue());
        return;
    case Support::ATTR_UINT_NATIVE:
        WriteValue<korva_unsigned_native>(out_value, out_stringLength, in_data->GetUIntNativeValue());
        return;
    }
    // Each case above returns, so only a type value without a case gets here.
    throw ODBCInternalException(korva_wstring("AttrDataTypeNotRecog"));
}

// Only text uses in_length; the other types ignore it.
AttributeData* Attributes::MakeNewAttrData(SQLPOINTER in_value, Support::AttributeType in_type,
                                           SQLINTEGER in_length)
{
    using Support::VoidPtrConverter;
    switch (in_type)
    {
    case Support::ATTR_POINTER:
        return AttributeData::MakeNewPointerAttributeData(
            reinterpret_cast<korva_unsigned_native>(VoidPtrConverter::GetHandleFromVoidPtr(in_value)));
    case Support::ATTR_WSTRING:
    {
        // The assertion vanishes when NDEBUG is defined, so the platform must be set before the
        // first text attribute is made.
        assert(Support::Platform::s_platform && "text attributes need the platform of the loaded driver");
        // The unique_ptr frees the string if the conversion throws. Once release() has run, this
        // function no longer does.
        std::unique_ptr<korva_wstring> text(new korva_wstring());
        Support::Platform::s_platform->GetODBCStringConverter()->ConvertSQLWCHARCharsToWString(
            in_value, in_length, true, *text);
        return AttributeData::MakeNewWStringAttributeData(text.release());
    }
    case Support::ATTR_INT32:
        return AttributeData::MakeNewInt32AttributeData(VoidPtrConverter::GetInt32FromVoidPtr(in_value));
    case Support::ATTR_UINT32:
        return AttributeData::MakeNewUInt32AttributeData(VoidPtrConverter::GetUInt32FromVoidPtr(in_value));
    case Support::ATTR_INT16:
        return AttributeData::MakeNewInt16AttributeData(VoidPtrConverter::GetInt16FromVoidPtr(in_value));
    case Support::ATTR_UINT16:
        return AttributeData::MakeNewUInt16AttributeData(VoidPtrConverter::GetUInt16FromVoidPtr(in_value));
    case Support::ATTR_INT_NATIVE:
        // The pointer's full width is the number, so a pointer made from -1 reads back as -1.
        return AttributeData::MakeNewIntNativeAttributeData(reinterpret_cast<korva_signed_native>(in_value));
    case Support::ATTR_UINT_NATIVE:
        return AttributeData::MakeNewUIntNativeAttributeData(
            reinterpret_cast<korva_unsigned_native>(in_value));
    }
    // An unknown type raises an ErrorException with HY000 here, whereas ExtractAttrData raises
    // ODBCInternalException.
    throw Support::ErrorException(Support::DIAG_HY000, ODBC_COMPONENT_ID,
                                  korva_wstring("AttrTypeNotSupported"), -1, -1);
}
} // namespace ODBC
} // namespace Korva
