/*
 * Translates between the data store's status codes and the ODBC ones in the application's status
 * array, writing each outcome straight into that array. SetStatus ranks the outcomes so that a
 * later, milder report does not hide a worse one. RecordOutcomes relies on that ranking when it
 * feeds in the rows named by diagnostic records, in whatever order they come.
 */
#include "odbc/Statement/ParameterSetStatusSet.h"

#include "dsi/Diagnostics/CallbackException.h"
#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "odbc/ODBCMessageKeys.h"

namespace Korva
{
namespace ODBC
{
namespace
{
[[noreturn]] void ThrowInvalidStatus()
{
    throw DSI::CallbackException(ODBC_COMPONENT_ID, Support::korva_wstring(L"InvalidExecStatusCode"), -1, -1);
}
} // namespace

ParameterSetStatusSet::ParameterSetStatusSet(korva_uint32 in_arraySize, ImplParamDescriptor* in_ipd)
    : m_statusCount(in_arraySize), m_ipd(in_ipd), m_statusArray(nullptr)
{
    // Read once, so a status pointer set in the descriptor later is not seen by this object.
    in_ipd->GetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, &m_statusArray, nullptr);
}

ParameterSetStatusSet::~ParameterSetStatusSet() {}

DSI::DSIParamSetStatus ParameterSetStatusSet::GetStatus(korva_uint32 in_set)
{
    if (nullptr == m_statusArray)
    {
        return DSI::DSI_PARAM_SET_ERROR;
    }
    // Sets are numbered from 1 and the array from 0: set 1 is entry 0.
    switch (m_statusArray[in_set - 1])
    {
    case SQL_PARAM_SUCCESS:
        return DSI::DSI_PARAM_SET_SUCCESS;
    case SQL_PARAM_DIAG_UNAVAILABLE:
        return DSI::DSI_PARAM_SET_DIAG_UNAVAILABLE;
    case SQL_PARAM_ERROR:
        return DSI::DSI_PARAM_SET_ERROR;
    case SQL_PARAM_SUCCESS_WITH_INFO:
        return DSI::DSI_PARAM_SET_SUCCESS_WITH_INFO;
    case SQL_PARAM_UNUSED:
        return DSI::DSI_PARAM_SET_UNUSED;
    default:
        ThrowInvalidStatus();
    }
}

void ParameterSetStatusSet::SetStatus(korva_uint32 in_set, DSI::DSIParamSetStatus in_status)
{
    // Checked before the test for an array, so an unknown status is reported even when nothing
    // would be recorded.
    if ((in_status < DSI::DSI_PARAM_SET_SUCCESS) || (in_status > DSI::DSI_PARAM_SET_ERROR))
    {
        ThrowInvalidStatus();
    }
    if (nullptr == m_statusArray)
    {
        return;
    }
    SQLUSMALLINT& entry = m_statusArray[in_set - 1];
    switch (in_status)
    {
    case DSI::DSI_PARAM_SET_SUCCESS:
        // Success replaces only a milder entry, such as the SQL_PARAM_UNUSED that Execute fills in
        // beforehand.
        if ((SQL_PARAM_DIAG_UNAVAILABLE != entry) && (SQL_PARAM_ERROR != entry) &&
            (SQL_PARAM_SUCCESS_WITH_INFO != entry))
        {
            entry = SQL_PARAM_SUCCESS;
        }
        return;
    case DSI::DSI_PARAM_SET_SUCCESS_WITH_INFO:
        if ((SQL_PARAM_ERROR != entry) && (SQL_PARAM_DIAG_UNAVAILABLE != entry))
        {
            entry = SQL_PARAM_SUCCESS_WITH_INFO;
        }
        return;
    case DSI::DSI_PARAM_SET_UNUSED:
        if (SQL_PARAM_ERROR != entry)
        {
            entry = SQL_PARAM_UNUSED;
        }
        return;
    case DSI::DSI_PARAM_SET_DIAG_UNAVAILABLE:
        if (SQL_PARAM_ERROR != entry)
        {
            entry = SQL_PARAM_DIAG_UNAVAILABLE;
        }
        return;
    case DSI::DSI_PARAM_SET_ERROR:
        entry = SQL_PARAM_ERROR;
        return;
    }
}

void ParameterSetStatusSet::RecordOutcomes(const std::vector<std::pair<korva_int32, bool>>& in_recordRows,
                                           korva_int32 in_failedSet)
{
    // Diagnostics may carry a negative marker in place of a row. Testing for 1 or more first keeps
    // such a marker from becoming a huge number in the cast.
    auto isSet = [this](korva_int32 in_row)
    { return (in_row >= 1) && (static_cast<korva_uint32>(in_row) <= m_statusCount); };
    for (const std::pair<korva_int32, bool>& row : in_recordRows)
    {
        if (isSet(row.first))
        {
            SetStatus(static_cast<korva_uint32>(row.first),
                      row.second ? DSI::DSI_PARAM_SET_SUCCESS_WITH_INFO : DSI::DSI_PARAM_SET_ERROR);
        }
    }
    if (isSet(in_failedSet))
    {
        // Order does not matter here: an error stays even if a warning names the same set.
        SetStatus(static_cast<korva_uint32>(in_failedSet), DSI::DSI_PARAM_SET_ERROR);
    }
}

korva_uint32 ParameterSetStatusSet::GetStatusSetCount()
{
    return m_statusCount;
}

bool ParameterSetStatusSet::IsEmpty()
{
    return 0 == m_statusCount;
}
} // namespace ODBC
} // namespace Korva
