/*
 * Holds a value as text plus a code for its origin, and parses that text again on each numeric
 * read. Constructors fill both fields, and the assignments from raw values go through those
 * constructors, so text and code change together. Getters and comparisons work on the text alone,
 * so a value built from the string "42" can be read as a number just like one built from the int
 * 42.
 */
#include "support/Variant.h"

#include "support/NumberConverter.h"

using namespace Korva::Support;

Variant::Variant() : m_type(VARIANT_NULL) {}

Variant::Variant(long long in_value)
    : m_value(NumberConverter::ConvertInt64ToWString(in_value)), m_type(VARIANT_INT64)
{
}

Variant::Variant(int in_value)
    : m_value(NumberConverter::ConvertInt32ToWString(in_value)), m_type(VARIANT_INT32)
{
}

Variant::Variant(short in_value)
    : m_value(NumberConverter::ConvertInt16ToWString(in_value)), m_type(VARIANT_INT16)
{
}

Variant::Variant(unsigned long long in_value)
    : m_value(NumberConverter::ConvertUInt64ToWString(in_value)), m_type(VARIANT_UINT64)
{
}

Variant::Variant(unsigned int in_value)
    : m_value(NumberConverter::ConvertUInt32ToWString(in_value)), m_type(VARIANT_UINT32)
{
}

Variant::Variant(unsigned short in_value)
    : m_value(NumberConverter::ConvertUInt16ToWString(in_value)), m_type(VARIANT_UINT16)
{
}

Variant::Variant(const std::string& in_value) : m_value(in_value), m_type(VARIANT_STRING) {}

Variant::Variant(const korva_wstring& in_value) : m_value(in_value), m_type(VARIANT_WSTRING) {}

Variant::Variant(const Variant& in_other) : m_value(in_other.m_value), m_type(in_other.m_type) {}

Variant& Variant::operator=(const Variant& in_other)
{
    if (this != &in_other)
    {
        // The text is copied before the code, so if that copy throws, m_type still holds its old
        // value.
        m_value = in_other.m_value;
        m_type = in_other.m_type;
    }
    return *this;
}

Variant& Variant::operator=(long long in_value)
{
    // The number is converted in a temporary first, so an exception during conversion leaves this
    // object as it was. The other assignments from raw values work the same way.
    return *this = Variant(in_value);
}

Variant& Variant::operator=(int in_value)
{
    return *this = Variant(in_value);
}

Variant& Variant::operator=(short in_value)
{
    return *this = Variant(in_value);
}

Variant& Variant::operator=(unsigned long long in_value)
{
    return *this = Variant(in_value);
}

Variant& Variant::operator=(unsigned int in_value)
{
    return *this = Variant(in_value);
}

Variant& Variant::operator=(unsigned short in_value)
{
    return *this = Variant(in_value);
}

Variant& Variant::operator=(const std::string& in_value)
{
    return *this = Variant(in_value);
}

Variant& Variant::operator=(const korva_wstring& in_value)
{
    return *this = Variant(in_value);
}

std::string Variant::GetStringValue() const
{
    // Text taken in through the std::string constructor is read as ANSI but comes back here as
    // UTF-8, so its non-ASCII bytes can differ from those passed in.
    return m_value.GetAsUTF8();
}

korva_int16 Variant::GetInt16Value() const
{
    // The range that counts is that of the requested type, not of the origin: a Variant made from
    // the int 70000 reads back through GetInt32Value, but throws here because 70000 is above
    // 32767.
    return NumberConverter::ConvertWStringToInt16(m_value, true);
}

korva_int32 Variant::GetInt32Value() const
{
    return NumberConverter::ConvertWStringToInt32(m_value, true);
}

korva_signed_native Variant::GetIntNativeValue() const
{
    return NumberConverter::ConvertWStringToIntNative(m_value, true);
}

korva_uint16 Variant::GetUInt16Value() const
{
    return NumberConverter::ConvertWStringToUInt16(m_value, true);
}

korva_uint32 Variant::GetUInt32Value() const
{
    return NumberConverter::ConvertWStringToUInt32(m_value, true);
}

korva_unsigned_native Variant::GetUIntNativeValue() const
{
    return NumberConverter::ConvertWStringToUIntNative(m_value, true);
}

bool Variant::operator==(const Variant& in_other) const
{
    // Variant(5) equals a Variant made from the string "5", although their codes differ.
    return m_value == in_other.m_value;
}

bool Variant::operator!=(const Variant& in_other) const
{
    return m_value != in_other.m_value;
}

bool Variant::operator<(const Variant& in_other) const
{
    // Orders by text, not by numeric value, so 10 sorts before 9.
    return m_value < in_other.m_value;
}
