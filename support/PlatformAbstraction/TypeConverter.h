// Renders a value given as raw bytes plus its ODBC SQL type code as text. The temporary-table
// writer turns each cell of a row into text with ConvertToUTF8String.
#ifndef KORVA_SUPPORT_TYPECONVERTER_H
#define KORVA_SUPPORT_TYPECONVERTER_H

#include "support/KorvaTypes.h"
#include "support/korva_wstring.h"

#include <string>

namespace Korva
{
namespace Support
{
class SqlData;

// A number of the SQL type (TINYINT, SMALLINT, INTEGER, BIGINT, REAL, FLOAT, DOUBLE) read from
// in_value, signed unless in_isUnsigned, as decimal text. Other types throw InvalidArgumentException.
std::string ConvertNumberToString(const void* in_value, korva_int16 in_sqlType, bool in_isUnsigned);

// The same as wide text.
korva_wstring ConvertNumberToWString(const void* in_value, korva_int16 in_sqlType, bool in_isUnsigned);

class TypeConverter
{
public:
    // The value as narrow text in the application ANSI encoding. Character values give at most
    // in_maxLength bytes; binary values at most in_maxLength / 2 + 1 bytes as hexadecimal pairs.
    // in_precision is the fractional-seconds precision of times and timestamps; in_scale is not
    // used. A type code without a text form throws InvalidArgumentException.
    static std::string ConvertToString(const void* in_value, korva_int16 in_sqlType, korva_uint32 in_length,
                                       korva_uint32 in_maxLength, korva_int16 in_precision,
                                       korva_int16 in_scale, bool in_isUnsigned);

    // The value as wide text. Times print without a fraction; binary hex text is cut to
    // in_maxLength characters.
    static korva_wstring ConvertToWString(const void* in_value, korva_int16 in_sqlType,
                                          korva_uint32 in_length, korva_uint32 in_maxLength,
                                          korva_int16 in_precision, korva_int16 in_scale, bool in_isUnsigned);

    // The value as UTF-8 text: character values transcoded from their own encoding, every other
    // value as ConvertToString writes it, binary values whole. The null flag is not looked at.
    static void ConvertToUTF8String(SqlData* in_data, std::string& out_text);

private:
    TypeConverter() = delete;
};
} // namespace Support
} // namespace Korva

#endif
