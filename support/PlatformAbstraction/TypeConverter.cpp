#include "support/PlatformAbstraction/TypeConverter.h"

#include "support/InvalidArgumentException.h"
#include "support/NumberConverter.h"
#include "support/SingletonWrapperT.h"
#include "support/SupportError.h"
#include "support/TypedDataWrapper/SqlData.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/TypedDataWrapper/TDWDate.h"
#include "support/TypedDataWrapper/TDWExactNumericType.h"
#include "support/TypedDataWrapper/TDWTime.h"
#include "support/TypedDataWrapper/TDWTimestamp.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Korva
{
namespace Support
{
namespace
{
const char HEX_DIGITS[] = "0123456789ABCDEF";

[[noreturn]] void ThrowUnknownType(int in_line)
{
    std::vector<korva_wstring> params;
    params.push_back(korva_wstring(L"in_sqlType"));
    params.push_back(korva_wstring(L"PlatformAbstraction/TypeConverter"));
    params.push_back(korva_wstring(std::to_wstring(in_line)));
    throw InvalidArgumentException(SupportError(SI_ERR_INVALID_ARGUMENT_PARAM), params);
}

// The caller's bytes need not be aligned for T.
template <typename T> T Read(const void* in_value)
{
    T value;
    std::memcpy(static_cast<void*>(&value), in_value, sizeof(T));
    return value;
}

// Formats the number of the type with Format (narrow or wide NumberConverter forms).
template <typename Text, typename Format>
Text FormatNumber(const void* in_value, korva_int16 in_sqlType, bool in_isUnsigned, Format in_format)
{
    switch (in_sqlType)
    {
    case SQL_TINYINT:
        return in_isUnsigned ? in_format(Read<korva_uint8>(in_value)) : in_format(Read<korva_int8>(in_value));
    case SQL_SMALLINT:
        return in_isUnsigned ? in_format(Read<korva_uint16>(in_value))
                             : in_format(Read<korva_int16>(in_value));
    case SQL_INTEGER:
        return in_isUnsigned ? in_format(Read<korva_uint32>(in_value))
                             : in_format(Read<korva_int32>(in_value));
    case SQL_BIGINT:
        return in_isUnsigned ? in_format(Read<korva_uint64>(in_value))
                             : in_format(Read<korva_int64>(in_value));
    case SQL_REAL:
        return in_format(Read<float>(in_value));
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return in_format(Read<double>(in_value));
    default:
        ThrowUnknownType(__LINE__);
    }
}

// The overloads pick the NumberConverter function of each width and sign.
struct NarrowNumber
{
    std::string operator()(korva_int8 in_value) const
    {
        return NumberConverter::ConvertInt8ToString(in_value);
    }
    std::string operator()(korva_uint8 in_value) const
    {
        return NumberConverter::ConvertUInt8ToString(in_value);
    }
    std::string operator()(korva_int16 in_value) const
    {
        return NumberConverter::ConvertInt16ToString(in_value);
    }
    std::string operator()(korva_uint16 in_value) const
    {
        return NumberConverter::ConvertUInt16ToString(in_value);
    }
    std::string operator()(korva_int32 in_value) const
    {
        return NumberConverter::ConvertInt32ToString(in_value);
    }
    std::string operator()(korva_uint32 in_value) const
    {
        return NumberConverter::ConvertUInt32ToString(in_value);
    }
    std::string operator()(korva_int64 in_value) const
    {
        return NumberConverter::ConvertInt64ToString(in_value);
    }
    std::string operator()(korva_uint64 in_value) const
    {
        return NumberConverter::ConvertUInt64ToString(in_value);
    }
    std::string operator()(float in_value) const
    {
        return NumberConverter::ConvertDouble32ToString(in_value);
    }
    std::string operator()(double in_value) const
    {
        return NumberConverter::ConvertDouble64ToString(in_value);
    }
};

struct WideNumber
{
    korva_wstring operator()(korva_int8 in_value) const
    {
        return NumberConverter::ConvertInt8ToWString(in_value);
    }
    korva_wstring operator()(korva_uint8 in_value) const
    {
        return NumberConverter::ConvertUInt8ToWString(in_value);
    }
    korva_wstring operator()(korva_int16 in_value) const
    {
        return NumberConverter::ConvertInt16ToWString(in_value);
    }
    korva_wstring operator()(korva_uint16 in_value) const
    {
        return NumberConverter::ConvertUInt16ToWString(in_value);
    }
    korva_wstring operator()(korva_int32 in_value) const
    {
        return NumberConverter::ConvertInt32ToWString(in_value);
    }
    korva_wstring operator()(korva_uint32 in_value) const
    {
        return NumberConverter::ConvertUInt32ToWString(in_value);
    }
    korva_wstring operator()(korva_int64 in_value) const
    {
        return NumberConverter::ConvertInt64ToWString(in_value);
    }
    korva_wstring operator()(korva_uint64 in_value) const
    {
        return NumberConverter::ConvertUInt64ToWString(in_value);
    }
    korva_wstring operator()(float in_value) const
    {
        return NumberConverter::ConvertDouble32ToWString(in_value);
    }
    korva_wstring operator()(double in_value) const
    {
        return NumberConverter::ConvertDouble64ToWString(in_value);
    }
};

// Two upper-case hexadecimal digits per byte, high half first.
std::string ToHex(const void* in_value, korva_uint32 in_count)
{
    const korva_uint8* bytes = static_cast<const korva_uint8*>(in_value);
    std::string text;
    text.reserve(2 * static_cast<std::size_t>(in_count));
    for (korva_uint32 i = 0; i < in_count; ++i)
    {
        text.push_back(HEX_DIGITS[bytes[i] >> 4]);
        text.push_back(HEX_DIGITS[bytes[i] & 0x0F]);
    }
    return text;
}

korva_wstring Decode(const void* in_value, korva_uint32 in_byteCount, EncodingType in_encoding)
{
    return korva_wstring(static_cast<const unsigned char*>(in_value), static_cast<korva_int32>(in_byteCount),
                         in_encoding);
}

const SqlDataTypeUtilities& TypeUtilities()
{
    return *SingletonWrapperT<SqlDataTypeUtilities>::s_instance;
}

bool IsNumber(korva_int16 in_sqlType)
{
    return TypeUtilities().IsIntegerType(in_sqlType) || TypeUtilities().IsApproximateNumericType(in_sqlType);
}
} // namespace

std::string ConvertNumberToString(const void* in_value, korva_int16 in_sqlType, bool in_isUnsigned)
{
    return FormatNumber<std::string>(in_value, in_sqlType, in_isUnsigned, NarrowNumber());
}

korva_wstring ConvertNumberToWString(const void* in_value, korva_int16 in_sqlType, bool in_isUnsigned)
{
    return FormatNumber<korva_wstring>(in_value, in_sqlType, in_isUnsigned, WideNumber());
}

std::string TypeConverter::ConvertToString(const void* in_value, korva_int16 in_sqlType,
                                           korva_uint32 in_length, korva_uint32 in_maxLength,
                                           korva_int16 in_precision, korva_int16, bool in_isUnsigned)
{
    if (IsNumber(in_sqlType))
    {
        return ConvertNumberToString(in_value, in_sqlType, in_isUnsigned);
    }
    const korva_uint16 precision = static_cast<korva_uint16>(in_precision);
    switch (in_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        // The bytes as they are, in whatever encoding they hold.
        return std::string(static_cast<const char*>(in_value), std::min(in_length, in_maxLength));
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return Decode(in_value, std::min(in_length, in_maxLength), korva_wstring::s_databaseWCharEncoding)
            .GetAsPlatformString();
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return Read<TDWExactNumericType>(in_value).ToString(true);
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return Read<TDWDate>(in_value).ToString();
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return Read<TDWTime>(in_value).ToString(precision);
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return Read<TDWTimestamp>(in_value).ToString(precision);
    case SQL_BIT:
        return NumberConverter::ConvertUInt8ToString(Read<korva_uint8>(in_value));
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return ToHex(in_value, std::min(in_length, in_maxLength / 2 + 1));
    default:
        ThrowUnknownType(__LINE__);
    }
}

korva_wstring TypeConverter::ConvertToWString(const void* in_value, korva_int16 in_sqlType,
                                              korva_uint32 in_length, korva_uint32 in_maxLength,
                                              korva_int16 in_precision, korva_int16, bool in_isUnsigned)
{
    if (IsNumber(in_sqlType))
    {
        return ConvertNumberToWString(in_value, in_sqlType, in_isUnsigned);
    }
    switch (in_sqlType)
    {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return Decode(in_value, std::min(in_length, in_maxLength), korva_wstring::s_databaseCharEncoding);
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return Decode(in_value, std::min(in_length, in_maxLength), korva_wstring::s_databaseWCharEncoding);
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return korva_wstring(Read<TDWExactNumericType>(in_value).ToString(true));
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return korva_wstring(Read<TDWDate>(in_value).ToString());
    case SQL_TIME:
    case SQL_TYPE_TIME:
        // Times print without a fraction here; the precision serves timestamps only.
        return korva_wstring(Read<TDWTime>(in_value).ToString(0));
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return korva_wstring(Read<TDWTimestamp>(in_value).ToString(static_cast<korva_uint16>(in_precision)));
    case SQL_BIT:
        return NumberConverter::ConvertUInt8ToWString(Read<korva_uint8>(in_value));
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
    {
        std::string hex = ToHex(in_value, in_length);
        hex.resize(std::min<std::size_t>(hex.size(), in_maxLength));
        return korva_wstring(hex);
    }
    default:
        ThrowUnknownType(__LINE__);
    }
}

void TypeConverter::ConvertToUTF8String(SqlData* in_data, std::string& out_text)
{
    const korva_uint32 length = in_data->GetLength();
    if (0 == length)
    {
        out_text.clear();
        return;
    }
    const SqlTypeMetadata* metadata = in_data->GetMetadata();
    const void* bytes = in_data->GetBuffer();
    if (metadata->IsCharacterType() || metadata->IsWideCharacterType())
    {
        if (ENC_UTF8 == metadata->GetEncoding())
        {
            out_text.assign(static_cast<const char*>(bytes), length);
            return;
        }
        out_text = Decode(bytes, length, metadata->GetEncoding()).GetAsUTF8();
        return;
    }
    // Twice the length as maximum: binary values are written whole.
    out_text = ConvertToString(bytes, metadata->GetSqlType(), length, 2 * length, metadata->GetPrecision(),
                               metadata->GetScale(), metadata->IsUnsigned());
}
} // namespace Support
} // namespace Korva
