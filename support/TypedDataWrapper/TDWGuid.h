// SQL GUID value. The first 16 bytes are the ODBC SQLGUID structure; the flag after them tells
// whether the value was ever given.
#ifndef KORVA_SUPPORT_TDWGUID_H
#define KORVA_SUPPORT_TDWGUID_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <cstddef>
#include <string>

namespace Korva
{
namespace Support
{
// Writes two upper-case hexadecimal digits per byte, no terminator; in_reverse takes the bytes
// from the last to the first.
void ToBinaryHex(const korva_uint8* in_bytes, korva_uint32 in_count, char* out_chars, bool in_reverse);

// Reads in_length / 2 pairs of hexadecimal digits of either case into bytes; in_reverse takes the
// pairs from the last to the first. False at the first character that is not a hexadecimal
// digit, with the bytes before it written.
bool FromBinaryHex(const char* in_text, korva_uint32 in_length, korva_uint8* out_bytes, bool in_reverse);

class TDWGuid
{
public:
    // Characters of the text form, without terminator.
    static const korva_uint32 GUID_TEXT_LENGTH = 36;

    // All zeros, no value.
    TDWGuid();

    TDWGuid(korva_uint32 in_data1, korva_uint16 in_data2, korva_uint16 in_data3, const korva_uint8* in_data4);

    // The text constructors start from the default value and apply Set.
    TDWGuid(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    TDWGuid(const char* in_text, bool in_throwOnError);
    TDWGuid(const std::string& in_text, bool in_throwOnError);
    TDWGuid(const korva_wstring& in_text, bool in_throwOnError);

    // A copy always has a value, whatever the source's flag.
    TDWGuid(const TDWGuid& in_other);

    // Copies the flag too.
    TDWGuid& operator=(const TDWGuid& in_other);

    // Parses the 36-character form, optionally in braces, with surrounding spaces. A rejected
    // text throws InvalidGuidValue when in_throwOnError is set and clears HasValue otherwise.
    void Set(const char* in_text, korva_uint32 in_length, bool in_throwOnError);
    void Set(const char* in_text, bool in_throwOnError);
    void Set(const std::string& in_text, bool in_throwOnError);
    void Set(const korva_wstring& in_text, bool in_throwOnError);

    // XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX in upper case.
    std::string ToString() const;

    // 36 characters and a NUL; out_length is 36.
    void ToCharArray(char* out_buffer, korva_uint32& out_length) const;

    // 36 characters, then a NUL only when in_nullTerminate is set.
    void ToCharArray(char* out_buffer, bool in_nullTerminate) const;

    // A new array of 37 characters (36 and a NUL) that the caller deletes with delete[].
    char* ToCharArray(korva_uint32& out_length) const;

    // The flag takes part in equality but not in the order.
    bool operator==(const TDWGuid& in_other) const;
    bool operator!=(const TDWGuid& in_other) const;
    bool operator<(const TDWGuid& in_other) const;
    bool operator<=(const TDWGuid& in_other) const;
    bool operator>(const TDWGuid& in_other) const;
    bool operator>=(const TDWGuid& in_other) const;

    korva_uint32 Data1;
    korva_uint16 Data2;
    korva_uint16 Data3;
    korva_uint8 Data4[8];
    bool HasValue;

private:
    // -1, 0 or 1 by the data fields alone.
    int CompareData(const TDWGuid& in_other) const;
};

static_assert(sizeof(TDWGuid) == 20, "a GUID value is 20 bytes");
static_assert(offsetof(TDWGuid, Data4) == 8 && offsetof(TDWGuid, HasValue) == 16,
              "the first 16 bytes of a GUID value are the ODBC SQLGUID");

} // namespace Support
} // namespace Korva

#endif
