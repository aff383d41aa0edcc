// Binary and hexadecimal text, default type names, and text written into a value piece by piece.
#ifndef KORVA_DSI_DSITYPEUTILITIES_H
#define KORVA_DSI_DSITYPEUTILITIES_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace DSI
{
class DSITypeUtilities
{
public:
    // Two upper-case digits per byte, high nibble first; exactly 2 * in_count characters, no NUL.
    static void BinaryToHexString(const korva_uint8* in_bytes, korva_uint32 in_count, char* out_chars);

    // in_count / 2 bytes from pairs of hexadecimal digits (either case). An odd count throws
    // "DSIHexToBinaryConversionOddLengthError", a bad digit
    // "DSIHexToBinaryConversionInvalidCharacterError" with that character.
    static void HexStringToBinary(const char* in_chars, korva_uint32 in_count, korva_uint8* out_bytes);

    // The name of an ODBC SQL type as the process-wide type utilities give it.
    static void GetDefaultTypeName(korva_int16 in_sqlType, Support::korva_wstring& out_typeName);
};
} // namespace DSI
} // namespace Korva

#endif
