#include "odbc/Descriptors/DescriptorHelper.h"

#include "odbc/KorvaWStringHelper.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataTypeUtilities.h"
#include "support/TypedDataWrapper/TypeConversionInfo.h"
#include "support/TypedDataWrapper/TypeMetadata.h"

#include <algorithm>
#include <limits>

namespace Korva
{
namespace ODBC
{
using namespace Support;

namespace
{
SqlDataTypeUtilities& TypeUtilities()
{
    return *SingletonWrapperT<SqlDataTypeUtilities>::s_instance;
}
} // namespace

DescFieldType DescriptorHelper::GetFieldType(SQLSMALLINT in_field)
{
    if (IsStringField(in_field))
    {
        return DESC_FIELD_STRING;
    }
    switch (in_field)
    {
    case SQL_DESC_ARRAY_STATUS_PTR:
    case SQL_DESC_BIND_OFFSET_PTR:
    case SQL_DESC_ROWS_PROCESSED_PTR:
    case SQL_DESC_OCTET_LENGTH_PTR:
    case SQL_DESC_INDICATOR_PTR:
    case SQL_DESC_DATA_PTR:
        return DESC_FIELD_POINTER;

    case SQL_DESC_CONCISE_TYPE:
    case SQL_COLUMN_SCALE:
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_UPDATABLE:
    case SQL_DESC_SEARCHABLE:
    case SQL_DESC_PARAMETER_TYPE:
    case SQL_DESC_ROWVER:
    case SQL_DESC_COUNT:
    case SQL_DESC_TYPE:
    case SQL_DESC_PRECISION:
    case SQL_DESC_SCALE:
    case SQL_DESC_DATETIME_INTERVAL_CODE:
    case SQL_DESC_NULLABLE:
    case SQL_DESC_UNNAMED:
    case SQL_DESC_ALLOC_TYPE:
    case SQL_DESC_DATA_SOURCE_TYPE:
        return DESC_FIELD_INT16;

    case SQL_COLUMN_PRECISION:
    case SQL_DESC_AUTO_UNIQUE_VALUE:
    case SQL_DESC_CASE_SENSITIVE:
    case SQL_DESC_DATETIME_INTERVAL_PRECISION:
    case SQL_DESC_NUM_PREC_RADIX:
        return DESC_FIELD_INT32;

    case SQL_COLUMN_LENGTH:
    case SQL_DESC_DISPLAY_SIZE:
    case SQL_DESC_OCTET_LENGTH:
        return DESC_FIELD_LEN;

    case SQL_DESC_ARRAY_SIZE:
    case SQL_DESC_BIND_TYPE:
    case SQL_DESC_LENGTH:
        return DESC_FIELD_ULEN;

    default:
        throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "InvalidDescFieldIdent", -1, -1);
    }
}

korva_int16 DescriptorHelper::GetDefaultCType(const TypeMetadata* in_metadata)
{
    const TypeConversionInfo& info = TypeConversionInfo::s_instance;
    return info.GetSqlTypeForTDWType(info.GetCDefaultType(in_metadata->GetTDWType()));
}

bool DescriptorHelper::IsStringField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_TYPE_NAME:
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_SCHEMA_NAME:
    case SQL_DESC_CATALOG_NAME:
    case SQL_DESC_LABEL:
    case SQL_DESC_BASE_COLUMN_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
    case SQL_DESC_LITERAL_PREFIX:
    case SQL_DESC_LITERAL_SUFFIX:
    case SQL_DESC_LOCAL_TYPE_NAME:
    case SQL_DESC_NAME:
        return true;
    default:
        return false;
    }
}

bool DescriptorHelper::IsDatetimeCode(SQLSMALLINT in_code)
{
    return (SQL_CODE_DATE <= in_code) && (SQL_CODE_TIMESTAMP >= in_code);
}

bool DescriptorHelper::IsIntervalCode(SQLSMALLINT in_code)
{
    return (SQL_CODE_YEAR <= in_code) && (SQL_CODE_MINUTE_TO_SECOND >= in_code);
}

bool DescriptorHelper::IsConciseDateTimeType(SQLSMALLINT in_type)
{
    return TypeUtilities().IsDatetimeType(in_type);
}

bool DescriptorHelper::IsConciseIntervalType(SQLSMALLINT in_type)
{
    return TypeUtilities().IsIntervalType(in_type);
}

SQLSMALLINT DescriptorHelper::GetDescTypeFromConciseType(SQLSMALLINT in_type)
{
    switch (in_type)
    {
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return SQL_DATETIME;
    default:
        if ((SQL_INTERVAL_YEAR <= in_type) && (SQL_INTERVAL_MINUTE_TO_SECOND >= in_type))
        {
            return SQL_INTERVAL;
        }
        return in_type;
    }
}

SQLSMALLINT DescriptorHelper::GetIntervalCodeFromConciseType(SQLSMALLINT in_type)
{
    switch (in_type)
    {
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return SQL_CODE_DATE;
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return SQL_CODE_TIME;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return SQL_CODE_TIMESTAMP;
    default:
        if ((SQL_INTERVAL_YEAR <= in_type) && (SQL_INTERVAL_MINUTE_TO_SECOND >= in_type))
        {
            return static_cast<SQLSMALLINT>(in_type - 100);
        }
        return 0;
    }
}

SQLSMALLINT DescriptorHelper::GetConciseTypeForDatetimeSubcode(SQLSMALLINT in_code)
{
    if (!IsDatetimeCode(in_code))
    {
        throw ErrorException(DIAG_HY021, ODBC_COMPONENT_ID, "InvalidDatetimeSubcodeIdent", -1, -1);
    }
    return static_cast<SQLSMALLINT>(SQL_TYPE_DATE - 1 + in_code);
}

SQLSMALLINT DescriptorHelper::GetConciseTypeForIntervalSubcode(SQLSMALLINT in_code)
{
    if (!IsIntervalCode(in_code))
    {
        throw ErrorException(DIAG_HY021, ODBC_COMPONENT_ID, "InvalidIntevalSubcodeIdent", -1, -1);
    }
    return static_cast<SQLSMALLINT>(100 + in_code);
}

void DescriptorHelper::ExtractStringData(IWarningListener* in_listener, const korva_wstring& in_text,
                                         SQLINTEGER in_bufferLength, SQLPOINTER out_buffer,
                                         SQLINTEGER* out_length, bool in_isLengthInChars)
{
    KorvaWStringHelper::CheckOutputBufferLength(out_buffer, in_bufferLength);
    KorvaWStringHelper::ExtractWStringForODBCReturnValue(in_text, in_isLengthInChars, out_buffer,
                                                         in_bufferLength, out_length, in_listener, nullptr);
}

void DescriptorHelper::PutIntegerField(SQLSMALLINT in_field, SQLLEN in_value, SQLPOINTER out_value,
                                       SQLINTEGER* out_length)
{
    // The bind type is an SQLINTEGER to applications although its value type says SQLULEN.
    if (SQL_DESC_BIND_TYPE == in_field)
    {
        PutValue(static_cast<SQLUINTEGER>(in_value), out_value, out_length);
        return;
    }
    switch (GetFieldType(in_field))
    {
    case DESC_FIELD_INT16:
        PutValue(static_cast<SQLSMALLINT>(in_value), out_value, out_length);
        return;
    case DESC_FIELD_UINT16:
        PutValue(static_cast<SQLUSMALLINT>(in_value), out_value, out_length);
        return;
    case DESC_FIELD_INT32:
        PutValue(static_cast<SQLINTEGER>(in_value), out_value, out_length);
        return;
    case DESC_FIELD_UINT32:
        PutValue(static_cast<SQLUINTEGER>(in_value), out_value, out_length);
        return;
    case DESC_FIELD_LEN:
        PutValue(in_value, out_value, out_length);
        return;
    case DESC_FIELD_ULEN:
        PutValue(static_cast<SQLULEN>(in_value), out_value, out_length);
        return;
    case DESC_FIELD_POINTER:
    case DESC_FIELD_STRING:
        break;
    }
    throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "InvalidDescFieldIdent", -1, -1);
}

korva_uint32 DescriptorHelper::GetAppBufferLength(SQLLEN in_length)
{
    if (in_length < 0)
    {
        throw ErrorException(DIAG_HY090, ODBC_COMPONENT_ID, "InvalidStrOrBuffLen", -1, -1);
    }
    constexpr SQLLEN most = std::numeric_limits<korva_int32>::max();
    return static_cast<korva_uint32>(std::min(in_length, most));
}

SQLLEN DescriptorHelper::GetIntegerField(SQLSMALLINT in_field, SQLPOINTER in_value)
{
    if (SQL_DESC_BIND_TYPE == in_field)
    {
        return static_cast<SQLLEN>(*static_cast<SQLUINTEGER*>(in_value));
    }
    switch (GetFieldType(in_field))
    {
    case DESC_FIELD_INT16:
        return *static_cast<SQLSMALLINT*>(in_value);
    case DESC_FIELD_UINT16:
        return *static_cast<SQLUSMALLINT*>(in_value);
    case DESC_FIELD_INT32:
        return *static_cast<SQLINTEGER*>(in_value);
    case DESC_FIELD_UINT32:
        return *static_cast<SQLUINTEGER*>(in_value);
    case DESC_FIELD_LEN:
        return *static_cast<SQLLEN*>(in_value);
    case DESC_FIELD_ULEN:
        return static_cast<SQLLEN>(*static_cast<SQLULEN*>(in_value));
    case DESC_FIELD_POINTER:
    case DESC_FIELD_STRING:
        break;
    }
    throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "InvalidDescFieldIdent", -1, -1);
}
} // namespace ODBC
} // namespace Korva
