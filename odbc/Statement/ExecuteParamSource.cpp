/*
 * Guards a parameter value by direction: an input source can be read but not written, an output
 * source hands its holder out for writing but cannot be read. Both input reads go through
 * CheckInputRead, so they refuse in the same cases.
 */
#include "odbc/Statement/ExecuteParamSource.h"

#include "dsi/Diagnostics/NoDataInputParamException.h"
#include "dsi/Diagnostics/ReadFromOutputParamException.h"
#include "dsi/Diagnostics/WriteToDefaultParamException.h"
#include "dsi/Diagnostics/WriteToInputParamException.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"
#include "odbc/ODBCMessageKeys.h"

namespace Korva
{
namespace ODBC
{
using Support::korva_wstring;

ExecuteParamSource::ExecuteParamSource(ImplParamDescriptorRecord* in_record, bool in_isInput)
    : DataParamSource(in_record), m_isInput(in_isInput), m_isPushed(false)
{
    // The holder starts as NULL, so it reads as NULL until something fills it.
    m_value->SetNull(true);
    // A plain input or an output source clears the flag; the input source of an input/output
    // parameter fails both tests and leaves it set.
    if (!in_isInput || (DSI::DSI_PARAM_INPUT_OUTPUT != GetParameterType()))
    {
        m_record->SetBindingChanged(false);
    }
}

ExecuteParamSource::~ExecuteParamSource() {}

bool ExecuteParamSource::IsPushedValue()
{
    return m_isPushed;
}

void ExecuteParamSource::CheckInputRead()
{
    // Direction is asked before the pushed flag, so an output source reports the output refusal
    // even if it is marked as pushed.
    if (!m_isInput)
    {
        throw DSI::ReadFromOutputParamException(ODBC_COMPONENT_ID,
                                                korva_wstring(L"CannotReadFromOutputParam"), -1, -1);
    }
    if (m_isPushed)
    {
        throw DSI::NoDataInputParamException(ODBC_COMPONENT_ID, korva_wstring(L"CannotReadFromPushedParam"));
    }
}

Support::SqlData* ExecuteParamSource::GetInputSqlData()
{
    CheckInputRead();
    return m_value.Get();
}

const void* ExecuteParamSource::GetInputData(korva_uint32& out_length)
{
    CheckInputRead();
    return GetValueBytes(out_length);
}

Support::SqlData* ExecuteParamSource::GetSqlDataForOutput()
{
    if (!m_isInput)
    {
        return m_value.Get();
    }
    if (m_isInputDefault)
    {
        throw DSI::WriteToDefaultParamException(ODBC_COMPONENT_ID, korva_wstring(L"WriteToDefaultParam"), -1,
                                                -1);
    }
    throw DSI::WriteToInputParamException(ODBC_COMPONENT_ID, korva_wstring(L"WriteToInputParam"), -1, -1);
}
} // namespace ODBC
} // namespace Korva
