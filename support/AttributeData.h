// A property value of one fixed kind, tagged with its kind. Made on the heap by one
// factory per kind; copies are made with Clone.
#ifndef KORVA_SUPPORT_ATTRIBUTEDATA_H
#define KORVA_SUPPORT_ATTRIBUTEDATA_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class korva_wstring;

// The kind of an AttributeData value. 1 is never made.
enum AttributeType : korva_int32
{
    ATTR_POINTER = 0,
    ATTR_WSTRING = 2,
    ATTR_INT32 = 3,
    ATTR_UINT32 = 4,
    ATTR_INT16 = 5,
    ATTR_UINT16 = 6,
    ATTR_INT_NATIVE = 7,
    ATTR_UINT_NATIVE = 8
};

class AttributeData
{
public:
    // UInt32 0.
    AttributeData();

    // Deletes the owned string of a wide-string value.
    ~AttributeData();

    AttributeData(const AttributeData&) = delete;
    AttributeData& operator=(const AttributeData&) = delete;

    static AttributeData* MakeNewPointerAttributeData(korva_unsigned_native in_value);

    // Takes ownership of in_value (may be null), also when the value cannot be made.
    static AttributeData* MakeNewWStringAttributeData(korva_wstring* in_value);

    static AttributeData* MakeNewInt32AttributeData(korva_int32 in_value);
    static AttributeData* MakeNewUInt32AttributeData(korva_uint32 in_value);
    static AttributeData* MakeNewInt16AttributeData(korva_int16 in_value);
    static AttributeData* MakeNewUInt16AttributeData(korva_uint16 in_value);
    static AttributeData* MakeNewIntNativeAttributeData(korva_signed_native in_value);
    static AttributeData* MakeNewUIntNativeAttributeData(korva_unsigned_native in_value);

    // Builds a value from its byte image in machine order: a wide string is a signed
    // 32-bit byte length and that many bytes of UTF-16 units; numbers are their own width.
    // Throws ErrorException "ProblemExtractingLength" or "AttrTypeNotSupported".
    static AttributeData* MakeNewAttributeDataFromKorvaByte(AttributeType in_type, const void* in_bytes);

    AttributeType GetType() const { return m_type; }

    // A new value of the same kind; a wide string is copied.
    AttributeData* Clone() const;

    // Each getter throws InvalidOperationException for a kind it does not accept.
    korva_unsigned_native GetPointerValue() const;
    korva_wstring* GetWStringValue() const;
    korva_int16 GetInt16Value() const;
    korva_uint16 GetUInt16Value() const;
    // Also Int16 (with its sign) and UInt16.
    korva_int32 GetInt32Value() const;
    // Also UInt16.
    korva_uint32 GetUInt32Value() const;
    // Also Int32.
    korva_signed_native GetIntNativeValue() const;
    // Also UInt32.
    korva_unsigned_native GetUIntNativeValue() const;

private:
    explicit AttributeData(AttributeType in_type);

    [[noreturn]] static void ThrowWrongKind(const char* in_getter, int in_line);

    AttributeType m_type;
    union
    {
        korva_unsigned_native m_pointer;
        korva_wstring* m_wstring;
        korva_int32 m_int32;
        korva_uint32 m_uint32;
        korva_int16 m_int16;
        korva_uint16 m_uint16;
        korva_signed_native m_intNative;
        korva_unsigned_native m_uintNative;
    } m_value;
};
} // namespace Support
} // namespace Korva

#endif
