// Binary and hexadecimal text, default type names, and text written into a value piece by piece.
#ifndef KORVA_DSI_DSITYPEUTILITIES_H
#define KORVA_DSI_DSITYPEUTILITIES_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class SqlData;
}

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

    // The part of the text from the byte offset, at most in_maxSize bytes (-1: no limit), written
    // into the cell; true while more remains. A null source marks the cell NULL. An offset at or
    // past the end writes nothing and reports no more data.
    static bool OutputVarCharStringData(const std::string* in_string, Support::SqlData* io_data,
                                        korva_int32 in_offset, korva_int32 in_maxSize);
    static bool OutputVarCharStringData(const char* in_bytes, korva_uint32 in_length,
                                        Support::SqlData* io_data, korva_int32 in_offset,
                                        korva_int32 in_maxSize);

    // The same for wide text, written in the cell's encoding; offset and sizes count bytes in
    // that encoding. The null string marks the cell NULL.
    static bool OutputWVarCharStringData(const Support::korva_wstring* in_string, Support::SqlData* io_data,
                                         korva_int32 in_offset, korva_int32 in_maxSize);
};
} // namespace DSI
} // namespace Korva

#endif
