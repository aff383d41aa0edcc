#include "dsi/DSITypeUtilities.h"

#include "dsi/DSIException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"

#include <vector>

namespace Korva
{
namespace DSI
{
using Support::korva_wstring;

namespace
{
const char HEX_DIGITS[] = "0123456789ABCDEF";

korva_uint8 HexDigitValue(char in_char)
{
    if (('0' <= in_char) && ('9' >= in_char))
    {
        return static_cast<korva_uint8>(in_char - '0');
    }
    const char upper =
        (('a' <= in_char) && ('f' >= in_char)) ? static_cast<char>(in_char - 'a' + 'A') : in_char;
    if (('A' <= upper) && ('F' >= upper))
    {
        return static_cast<korva_uint8>(upper - 'A' + 10);
    }
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(&in_char, 1));
    throw DSIException(korva_wstring("DSIHexToBinaryConversionInvalidCharacterError"), params, -1, -1);
}
} // namespace

void DSITypeUtilities::BinaryToHexString(const korva_uint8* in_bytes, korva_uint32 in_count, char* out_chars)
{
    for (korva_uint32 i = 0; i < in_count; ++i)
    {
        out_chars[2 * i] = HEX_DIGITS[in_bytes[i] >> 4];
        out_chars[2 * i + 1] = HEX_DIGITS[in_bytes[i] & 0x0F];
    }
}

void DSITypeUtilities::HexStringToBinary(const char* in_chars, korva_uint32 in_count, korva_uint8* out_bytes)
{
    if (0 != (in_count % 2))
    {
        throw DSIException(korva_wstring("DSIHexToBinaryConversionOddLengthError"), -1, -1);
    }
    for (korva_uint32 i = 0; i < in_count; i += 2)
    {
        const korva_uint8 high = HexDigitValue(in_chars[i]);
        const korva_uint8 low = HexDigitValue(in_chars[i + 1]);
        out_bytes[i / 2] = static_cast<korva_uint8>(high * 16 + low);
    }
}

void DSITypeUtilities::GetDefaultTypeName(korva_int16 in_sqlType, korva_wstring& out_typeName)
{
    out_typeName = Support::SingletonWrapperT<Support::SqlDataTypeUtilities>::s_instance->GetStringForSqlType(
        in_sqlType);
}
} // namespace DSI
} // namespace Korva
