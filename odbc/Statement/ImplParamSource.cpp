/*
 * Answers the data store's questions about one parameter by reading its descriptor record on every
 * call, so nothing but the binding-changed flag is held here. Type facts such as length,
 * precision, scale and encoding come from the record's metadata, while parameter type,
 * nullability, case sensitivity and naming are read as descriptor fields and checked before they
 * are turned into the caller's types. A refusal by the record during such a field read or write
 * reaches the caller as a CallbackException with the same component and message key or text.
 */
#include "odbc/Statement/ImplParamSource.h"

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
// Being noreturn lets GetParameterType end in its default case without a return value.
[[noreturn]] void ThrowCallback(const wchar_t* in_key)
{
    throw DSI::CallbackException(ODBC_COMPONENT_ID, korva_wstring(in_key), -1, -1);
}
} // namespace

// The record is dereferenced here, so it must not be null. It is borrowed: the destructor does not
// delete it, and it has to outlive this source.
ImplParamSource::ImplParamSource(ImplParamDescriptorRecord* in_record)
    : m_record(in_record), m_hasBindingChanged(in_record->HasBindingChanged())
{
}

ImplParamSource::~ImplParamSource() {}

// Only for fields that are SQLSMALLINT wide, since the buffer handed to the record is that size.
SQLSMALLINT ImplParamSource::ReadSmallField(SQLSMALLINT in_field)
{
    SQLSMALLINT value = 0;
    try
    {
        m_record->GetField(nullptr, in_field, &value, SQL_IS_SMALLINT, nullptr, false);
    }
    catch (Support::ErrorException& e)
    {
        throw DSI::CallbackException(e.GetComponentId(), e.GetMessageKeyOrText(), -1, -1);
    }
    return value;
}

void ImplParamSource::WriteField(SQLSMALLINT in_field, SQLPOINTER in_value, SQLINTEGER in_length)
{
    try
    {
        m_record->SetField(in_field, in_value, in_length);
    }
    catch (Support::ErrorException& e)
    {
        throw DSI::CallbackException(e.GetComponentId(), e.GetMessageKeyOrText(), -1, -1);
    }
}

korva_int32 ImplParamSource::GetIntervalPrecision()
{
    // The metadata keeps one number for both meanings, so GetLength returns this same value,
    // unsigned.
    return static_cast<korva_int32>(m_record->GetMetadata()->GetLengthOrIntervalPrecision());
}

korva_uint32 ImplParamSource::GetLength()
{
    return m_record->GetMetadata()->GetLengthOrIntervalPrecision();
}

korva_wstring ImplParamSource::GetName()
{
    return m_record->GetName();
}

korva_int32 ImplParamSource::GetNumPrecRadix()
{
    return m_record->GetMetadata()->GetNumPrecRadix();
}

DSI::DSIParameterType ImplParamSource::GetParameterType()
{
    switch (ReadSmallField(SQL_DESC_PARAMETER_TYPE))
    {
    case SQL_PARAM_INPUT:
        return DSI::DSI_PARAM_INPUT;
    case SQL_PARAM_INPUT_OUTPUT:
        return DSI::DSI_PARAM_INPUT_OUTPUT;
    case SQL_PARAM_OUTPUT:
        return DSI::DSI_PARAM_OUTPUT;
    default:
        ThrowCallback(L"InvalidParameterType");
    }
}

korva_int16 ImplParamSource::GetPrecision()
{
    return m_record->GetMetadata()->GetPrecision();
}

korva_int16 ImplParamSource::GetScale()
{
    return m_record->GetMetadata()->GetScale();
}

Support::EncodingType ImplParamSource::GetEncoding()
{
    return m_record->GetMetadata()->GetEncoding();
}

korva_int16 ImplParamSource::GetSqlType()
{
    return m_record->GetMetadata()->GetSqlType();
}

DSI::DSINullable ImplParamSource::IsNullable()
{
    const SQLSMALLINT nullable = ReadSmallField(SQL_DESC_NULLABLE);
    // The range check protects the cast below, which carries the number over unchanged: 0, 1 and 2
    // pass, while -1 or 3 is refused.
    if ((nullable < 0) || (nullable > 2))
    {
        ThrowCallback(L"DescFieldNotRecg");
    }
    return static_cast<DSI::DSINullable>(nullable);
}

bool ImplParamSource::IsUnsigned()
{
    return m_record->GetMetadata()->IsUnsigned();
}

korva_uint16 ImplParamSource::GetParameterNumber()
{
    return m_record->GetRecordNumber();
}

bool ImplParamSource::IsCaseSensitive()
{
    // This field is read as a 32-bit integer, so ReadSmallField and its 16-bit buffer cannot serve
    // it.
    SQLINTEGER value = 0;
    try
    {
        m_record->GetField(nullptr, SQL_DESC_CASE_SENSITIVE, &value, SQL_IS_INTEGER, nullptr, false);
    }
    catch (Support::ErrorException& e)
    {
        throw DSI::CallbackException(e.GetComponentId(), e.GetMessageKeyOrText(), -1, -1);
    }
    if ((SQL_FALSE != value) && (SQL_TRUE != value))
    {
        ThrowCallback(L"DescFieldNotRecg");
    }
    return SQL_TRUE == value;
}

bool ImplParamSource::IsUnnamed()
{
    const SQLSMALLINT unnamed = ReadSmallField(SQL_DESC_UNNAMED);
    if ((SQL_NAMED != unnamed) && (SQL_UNNAMED != unnamed))
    {
        ThrowCallback(L"DescFieldNotRecg");
    }
    return SQL_UNNAMED == unnamed;
}

korva_uint32 ImplParamSource::GetOctetLength()
{
    Support::SqlTypeMetadata* metadata = m_record->GetMetadata();
    // With a length of 10, a wide type gives 20 and a character or binary type gives 10; for other
    // types the metadata's own octet length is returned.
    if (metadata->IsWideCharacterType())
    {
        return 2 * metadata->GetLengthOrIntervalPrecision();
    }
    if (metadata->IsCharacterType() || metadata->IsBinaryType())
    {
        return metadata->GetLengthOrIntervalPrecision();
    }
    return metadata->GetOctetLength();
}

bool ImplParamSource::HasBindingChanged()
{
    return m_hasBindingChanged;
}
} // namespace ODBC
} // namespace Korva
