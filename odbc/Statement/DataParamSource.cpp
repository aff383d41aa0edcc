/*
 * Holds one parameter value, created for the type its record has at construction, and refuses
 * every later change to the description. All setters end in ThrowFrozen, since a changed type or
 * length would no longer match the value already made. The null test and the byte access both read
 * that one value, so they agree.
 */
#include "odbc/Statement/DataParamSource.h"

#include "dsi/Diagnostics/BadStateException.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/SingletonWrapperT.h"
#include "support/TypedDataWrapper/SqlDataFactory.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

namespace
{
[[noreturn]] void ThrowFrozen()
{
    throw DSI::BadStateException(ODBC_COMPONENT_ID, korva_wstring(L"CannotSetParmSrcAttrDuringPushData"), -1,
                                 -1);
}
} // namespace

// The base takes the record first; the value is then made from the same record's metadata, so the
// record's type must be final before a source is constructed.
DataParamSource::DataParamSource(ImplParamDescriptorRecord* in_record)
    : ImplParamSource(in_record),
      m_value(Support::SingletonWrapperT<Support::SqlDataFactory>::s_instance->CreateNewSqlData(
          in_record->GetMetadata())),
      m_isInputDefault(false)
{
}

DataParamSource::~DataParamSource() {}

void DataParamSource::SetCaseSensitive(bool)
{
    ThrowFrozen();
}

void DataParamSource::SetIntervalPrecision(korva_int32)
{
    ThrowFrozen();
}

void DataParamSource::SetLength(korva_uint32)
{
    ThrowFrozen();
}

void DataParamSource::SetName(const korva_wstring&)
{
    ThrowFrozen();
}

void DataParamSource::SetParameterType(DSI::DSIParameterType)
{
    ThrowFrozen();
}

void DataParamSource::SetPrecision(korva_int16)
{
    ThrowFrozen();
}

void DataParamSource::SetScale(korva_int16)
{
    ThrowFrozen();
}

void DataParamSource::SetEncoding(Support::EncodingType)
{
    ThrowFrozen();
}

void DataParamSource::SetNullable(DSI::DSINullable)
{
    ThrowFrozen();
}

void DataParamSource::SetSQLType(korva_int16)
{
    ThrowFrozen();
}

void DataParamSource::SetUnnamed(bool)
{
    ThrowFrozen();
}

void DataParamSource::SetUnsigned(bool)
{
    ThrowFrozen();
}

bool DataParamSource::IsNull()
{
    return m_value->IsNull();
}

bool DataParamSource::IsInputDefaultValue()
{
    return m_isInputDefault;
}

const void* DataParamSource::GetValueBytes(korva_uint32& out_length)
{
    // NULL is told by the returned pointer alone, so a caller has to test that before it uses the
    // length.
    if (m_value->IsNull())
    {
        return nullptr;
    }
    out_length = m_value->GetLength();
    return m_value->GetBuffer();
}
} // namespace ODBC
} // namespace Korva
