/*
 * Stores the described properties of one parameter in its implementation parameter descriptor
 * record. Setters either pass an ODBC descriptor field to WriteField or go straight to the record
 * and its metadata. Queries about the parameter's value throw BadStateException, so code handed
 * this source may describe the parameter but not read it.
 */
#include "odbc/Statement/AutoPopulateParamSource.h"

#include "dsi/Diagnostics/BadStateException.h"
#include "dsi/Diagnostics/CallbackException.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

namespace
{
// Being noreturn, it lets the queries below end without a return statement. The two -1 arguments
// stand for no row and no column.
[[noreturn]] void ThrowDuringPopulate()
{
    throw DSI::BadStateException(ODBC_COMPONENT_ID, korva_wstring(L"CannotQueryParmSrcDuringPopulate"), -1,
                                 -1);
}
} // namespace

AutoPopulateParamSource::AutoPopulateParamSource(ImplParamDescriptorRecord* in_record)
    : ImplParamSource(in_record)
{
    // Creating the source already alters the record: the binding-changed flag is cleared before
    // any setter runs.
    m_record->SetBindingChanged(false);
}

AutoPopulateParamSource::~AutoPopulateParamSource() {}

void AutoPopulateParamSource::SetCaseSensitive(bool in_isCaseSensitive)
{
    // The variable's type has to agree with the length indicator passed along, since WriteField
    // receives only an address. This field is an SQLINTEGER in ODBC, unlike the SQLSMALLINT fields
    // below.
    SQLINTEGER value = in_isCaseSensitive ? SQL_TRUE : SQL_FALSE;
    WriteField(SQL_DESC_CASE_SENSITIVE, &value, SQL_IS_INTEGER);
}

void AutoPopulateParamSource::SetIntervalPrecision(korva_int32 in_precision)
{
    // Uses the same metadata setter as SetLength but leaves the described length alone. The
    // precision must not be negative: the cast would make 4294967295 of -1.
    m_record->GetMetadata()->SetLengthOrIntervalPrecision(static_cast<korva_uint32>(in_precision));
}

void AutoPopulateParamSource::SetLength(korva_uint32 in_length)
{
    m_record->GetMetadata()->SetLengthOrIntervalPrecision(in_length);
    // The record holds the described length apart from the metadata, so both are set from the same
    // value here.
    m_record->SetDescribedLength(in_length);
}

void AutoPopulateParamSource::SetName(const korva_wstring& in_name)
{
    m_record->SetName(in_name);
}

void AutoPopulateParamSource::SetParameterType(DSI::DSIParameterType in_type)
{
    SQLSMALLINT value = 0;
    switch (in_type)
    {
    case DSI::DSI_PARAM_INPUT:
        value = SQL_PARAM_INPUT;
        break;
    case DSI::DSI_PARAM_INPUT_OUTPUT:
        value = SQL_PARAM_INPUT_OUTPUT;
        break;
    case DSI::DSI_PARAM_OUTPUT:
    // A return value is stored as an output parameter, so this field no longer tells the two
    // apart.
    case DSI::DSI_PARAM_RETURN_VALUE:
        value = SQL_PARAM_OUTPUT;
        break;
    default:
        // Thrown before WriteField, so an unknown type leaves the field as it was.
        throw DSI::CallbackException(ODBC_COMPONENT_ID, korva_wstring(L"InvalidParameterType"), -1, -1);
    }
    WriteField(SQL_DESC_PARAMETER_TYPE, &value, SQL_IS_SMALLINT);
}

void AutoPopulateParamSource::SetPrecision(korva_int16 in_precision)
{
    m_record->GetMetadata()->SetPrecision(in_precision);
}

void AutoPopulateParamSource::SetScale(korva_int16 in_scale)
{
    m_record->GetMetadata()->SetScale(in_scale);
}

void AutoPopulateParamSource::SetEncoding(Support::EncodingType in_encoding)
{
    m_record->GetMetadata()->SetEncoding(in_encoding);
}

void AutoPopulateParamSource::SetNullable(DSI::DSINullable in_nullable)
{
    // Values other than the two tested below stay unknown and raise no exception, unlike in
    // SetParameterType.
    SQLSMALLINT value = SQL_NULLABLE_UNKNOWN;
    if (DSI::DSI_NO_NULLS == in_nullable)
    {
        value = SQL_NO_NULLS;
    }
    else if (DSI::DSI_NULLABLE == in_nullable)
    {
        value = SQL_NULLABLE;
    }
    WriteField(SQL_DESC_NULLABLE, &value, SQL_IS_SMALLINT);
}

void AutoPopulateParamSource::SetSQLType(korva_int16 in_sqlType)
{
    SQLSMALLINT value = in_sqlType;
    // The concise type names the exact type in one code: a date is SQL_TYPE_DATE here, where
    // SQL_DESC_TYPE would hold only SQL_DATETIME.
    WriteField(SQL_DESC_CONCISE_TYPE, &value, SQL_IS_SMALLINT);
}

void AutoPopulateParamSource::SetUnnamed(bool in_isUnnamed)
{
    SQLSMALLINT value = in_isUnnamed ? SQL_UNNAMED : SQL_NAMED;
    WriteField(SQL_DESC_UNNAMED, &value, SQL_IS_SMALLINT);
}

void AutoPopulateParamSource::SetUnsigned(bool in_isUnsigned)
{
    SQLSMALLINT value = in_isUnsigned ? SQL_TRUE : SQL_FALSE;
    WriteField(SQL_DESC_UNSIGNED, &value, SQL_IS_SMALLINT);
}

Support::SqlData* AutoPopulateParamSource::GetSqlDataForOutput()
{
    ThrowDuringPopulate();
}

bool AutoPopulateParamSource::IsPushedValue()
{
    // Same exception type as the other queries, but with its own message key.
    throw DSI::BadStateException(ODBC_COMPONENT_ID, korva_wstring(L"PushValueStatusUnknown"), -1, -1);
}

bool AutoPopulateParamSource::IsNull()
{
    ThrowDuringPopulate();
}

bool AutoPopulateParamSource::IsInputDefaultValue()
{
    ThrowDuringPopulate();
}

// The length parameter is unnamed because the call throws before anything could be written to it.
const void* AutoPopulateParamSource::GetInputData(korva_uint32&)
{
    ThrowDuringPopulate();
}

Support::SqlData* AutoPopulateParamSource::GetInputSqlData()
{
    ThrowDuringPopulate();
}
} // namespace ODBC
} // namespace Korva
