// A setting value: always kept as text, with a code saying what it was made from.
#ifndef KORVA_SUPPORT_VARIANT_H
#define KORVA_SUPPORT_VARIANT_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
// What a Variant was made from.
enum VariantValueType
{
    VARIANT_WSTRING = 0,
    VARIANT_STRING = 1,
    VARIANT_UINT16 = 2,
    VARIANT_UINT32 = 3,
    VARIANT_UINT64 = 4,
    VARIANT_INT16 = 5,
    VARIANT_INT32 = 6,
    VARIANT_INT64 = 7,
    VARIANT_NULL = 8
};

class Variant
{
public:
    // Nothing: the null text, code VARIANT_NULL.
    Variant();

    // Numbers keep their decimal text.
    Variant(long long in_value);
    Variant(int in_value);
    Variant(short in_value);
    Variant(unsigned long long in_value);
    Variant(unsigned int in_value);
    Variant(unsigned short in_value);

    // Narrow text in the application ANSI encoding.
    Variant(const std::string& in_value);

    Variant(const korva_wstring& in_value);

    Variant(const Variant& in_other);

    Variant& operator=(const Variant& in_other);
    Variant& operator=(long long in_value);
    Variant& operator=(int in_value);
    Variant& operator=(short in_value);
    Variant& operator=(unsigned long long in_value);
    Variant& operator=(unsigned int in_value);
    Variant& operator=(unsigned short in_value);
    Variant& operator=(const std::string& in_value);
    Variant& operator=(const korva_wstring& in_value);

    // The text itself.
    const korva_wstring& GetWStringValue() const { return m_value; }

    // The text in UTF-8.
    std::string GetStringValue() const;

    VariantValueType GetValueType() const { return m_type; }

    // The text parsed strictly, whatever the code says; throw the number converter's
    // exceptions for text that is not a number in range.
    korva_int16 GetInt16Value() const;
    korva_int32 GetInt32Value() const;
    korva_signed_native GetIntNativeValue() const;
    korva_uint16 GetUInt16Value() const;
    korva_uint32 GetUInt32Value() const;
    korva_unsigned_native GetUIntNativeValue() const;

    // Compare the texts case-sensitively; the codes are not compared.
    bool operator==(const Variant& in_other) const;
    bool operator!=(const Variant& in_other) const;
    bool operator<(const Variant& in_other) const;

private:
    korva_wstring m_value;
    VariantValueType m_type;
};
} // namespace Support
} // namespace Korva

#endif
