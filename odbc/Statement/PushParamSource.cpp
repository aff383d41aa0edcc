/*
 * Carries one piece of input to the data store, refusing questions that make no sense for a piece,
 * such as its output value. Reading goes through GetInputSqlData, which guards against default
 * values.
 */
#include "odbc/Statement/PushParamSource.h"

#include "dsi/Diagnostics/BadStateException.h"
#include "dsi/Diagnostics/NoDataInputParamException.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"
#include "odbc/ODBCMessageKeys.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

PushParamSource::PushParamSource(ImplParamDescriptorRecord* in_record) : DataParamSource(in_record)
{
    m_record->SetBindingChanged(false);
}

PushParamSource::~PushParamSource() {}

bool PushParamSource::IsPushedValue()
{
    throw DSI::BadStateException(ODBC_COMPONENT_ID, korva_wstring(L"PushValueStatusUnknown"), -1, -1);
}

Support::SqlData* PushParamSource::GetInputSqlData()
{
    if (m_isInputDefault)
    {
        throw DSI::NoDataInputParamException(ODBC_COMPONENT_ID, korva_wstring(L"CannotReadFromDefaultParam"));
    }
    return m_value.Get();
}

const void* PushParamSource::GetInputData(korva_uint32& out_length)
{
    // Called only for its check: it throws for a default value, so GetValueBytes is not reached
    // when there is no value to read.
    GetInputSqlData();
    return GetValueBytes(out_length);
}

Support::SqlData* PushParamSource::GetSqlDataForOutput()
{
    throw DSI::BadStateException(ODBC_COMPONENT_ID, korva_wstring(L"CannotSetParmSrcAttrDuringPushData"), -1,
                                 -1);
}
} // namespace ODBC
} // namespace Korva
