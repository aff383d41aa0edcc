#include "odbc/Descriptors/ImplParamDescriptor.h"
#include "dsi/DataEngine/IQueryExecutor.h"
#include "dsi/Diagnostics/BadStateException.h"
#include "dsi/Diagnostics/CallbackException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/Statement/AutoPopulateParamSource.h"
#include "odbc/Statement/ExecuteParamSource.h"
#include "odbc/Statement/PushParamSource.h"

#include "odbc/ODBCMessageKeys.h"
#include "support/EncodingInfo.h"
#include "support/ErrorException.h"
#include "support/PlatformAbstraction/VoidPtrConverter.h"
#include "support/ScopeGuard.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace ODBC
{
using namespace Support;

ImplParamDescriptor::ImplParamDescriptor(SQLHANDLE in_handle, IMessageSource* in_messageSource,
                                         ILogger* in_log, Connection* in_parent)
    : Descriptor(in_handle, in_messageSource, in_log, in_parent), m_defaultRecord(0), m_isPopulating(false)
{
    m_records.resize(1);
    m_header.SetCount(0);
    m_header.SetArrayStatusPtr(nullptr);
    m_header.SetRowsProcessedPtr(nullptr);
    m_header.SetAllocType(SQL_DESC_ALLOC_AUTO);
}

ImplParamDescriptor::~ImplParamDescriptor()
{
    // The sources point into the records.
    m_paramSources.clear();
}

void ImplParamDescriptor::PopulateParameters(DSI::IQueryExecutor* in_executor)
{
    CriticalSectionGuard guard(GetLock());
    {
        m_isPopulating = true;
        ScopeGuard populatingEnds(
            [this]()
            {
                m_isPopulating = false;
                m_paramSources.clear();
            });
        in_executor->PopulateParameters(this);
    }
    for (const std::unique_ptr<ImplParamDescriptorRecord>& record : m_records)
    {
        if (record)
        {
            record->CheckConsistency(record->GetMetadata()->GetSqlType(), record->GetMetadata());
        }
    }
}

DSI::IParameterSource* ImplParamDescriptor::RegisterParameter(korva_uint16 in_number)
{
    if (0 == in_number)
    {
        throw DSI::CallbackException(ODBC_COMPONENT_ID, korva_wstring(L"InvalidParamRegistIndex"), -1, -1);
    }
    CriticalSectionGuard guard(GetLock());
    if (!m_isPopulating)
    {
        throw DSI::BadStateException(ODBC_COMPONENT_ID, korva_wstring(L"ParamRegistNotPermit"), -1, -1);
    }
    ImplParamDescriptorRecord* record = nullptr;
    try
    {
        record = FindOrCreateRecord(in_number);
    }
    catch (Support::ErrorException& e)
    {
        throw DSI::CallbackException(e.GetComponentId(), e.GetMessageKeyOrText(), e.GetRowNumber(),
                                     e.GetColumnNumber());
    }
    m_paramSources.emplace_back(new AutoPopulateParamSource(record));
    return m_paramSources.back().get();
}

ImplParamDescriptorRecord* ImplParamDescriptor::GetExistingRecord(SQLUSMALLINT in_record)
{
    if ((in_record >= m_records.size()) || !m_records[in_record])
    {
        throw ODBCInternalException(korva_wstring(L"DescRecNotFound"));
    }
    return m_records[in_record].get();
}

ExecuteParamSource* ImplParamDescriptor::MakeNewExecuteParamSource(SQLUSMALLINT in_record, bool in_isInput)
{
    return new ExecuteParamSource(GetExistingRecord(in_record), in_isInput);
}

PushParamSource* ImplParamDescriptor::MakeNewPushParamSource(SQLUSMALLINT in_record)
{
    return new PushParamSource(GetExistingRecord(in_record));
}

void ImplParamDescriptor::CheckNotBookmark(SQLUSMALLINT in_record)
{
    if (0 == in_record)
    {
        throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "BookmarkColumnNotSupported", -1, -1);
    }
}

void ImplParamDescriptor::GetField(IWarningListener* in_listener, SQLUSMALLINT in_record,
                                   SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                                   SQLINTEGER* out_length, bool in_isLengthInChars)
{
    CriticalSectionGuard guard(GetLock());
    if (GetServedHeaderField(in_field, ImplParamDescriptorRecord::IsSupportedField(in_field), out_value,
                             out_length))
    {
        return;
    }
    CheckNotBookmark(in_record);
    GetRecordOrDefault(in_record)->GetField(in_listener, in_field, out_value, in_bufferLength, out_length,
                                            in_isLengthInChars);
}

void ImplParamDescriptor::SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                                   SQLINTEGER in_bufferLength)
{
    CriticalSectionGuard guard(GetLock());
    if (SetServedHeaderField(m_records, in_field,
                             ImplParamDescriptorRecord::IsSupportedField(in_field) ||
                                 (SQL_DESC_DATA_PTR == in_field),
                             in_value))
    {
        return;
    }
    CheckNotBookmark(in_record);
    FindOrCreateRecord(in_record)->SetField(in_field, in_value, in_bufferLength);
}

bool ImplParamDescriptor::DynamicHasRecord(SQLUSMALLINT in_record)
{
    return HasRecordIn(m_records, in_record);
}

void ImplParamDescriptor::DropRecord(SQLUSMALLINT in_record)
{
    DropRecordIn(m_records, in_record);
}

void ImplParamDescriptor::SetDescField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                                       SQLINTEGER in_bufferLength)
{
    CriticalSectionGuard guard(GetLock());
    if (SQL_DESC_UNNAMED == in_field)
    {
        CheckNotBookmark(in_record);
        // Only the data store names parameters.
        if (SQL_NAMED == VoidPtrConverter::GetInt16FromVoidPtr(in_value))
        {
            throw ErrorException(DIAG_HY092, ODBC_COMPONENT_ID, "DescUnnamedNotAllowed", -1, -1);
        }
    }
    Descriptor::SetDescField(in_record, in_field, in_value, in_bufferLength);
}

void ImplParamDescriptor::CopyDesc(Descriptor* in_source)
{
    CriticalSectionGuard guard(GetLock());
    // A copy onto itself would drop the records before reading them.
    if (this == in_source)
    {
        return;
    }

    // The old records stay until the copy has succeeded, so that a refused copy leaves the
    // target as it was.
    std::vector<std::unique_ptr<ImplParamDescriptorRecord>> previous;
    previous.swap(m_records);
    const DescriptorHeader previousHeader = m_header;
    m_records.resize(1);
    ScopeGuard undo(
        [this, &previous, &previousHeader]()
        {
            m_records.swap(previous);
            m_header = previousHeader;
        });
    CopyCommonHeaderFields(in_source);
    const korva_uint16 count = m_header.GetCount();
    CopyServedFields(
        [&]()
        {
            SQLPOINTER rowsProcessed = nullptr;
            in_source->GetNonStringField(0, SQL_DESC_ROWS_PROCESSED_PTR, &rowsProcessed);
            m_header.SetRowsProcessedPtr(rowsProcessed);
        });

    const korva_int32 unitSize = EncodingInfo::GetNumBytesInCodeUnit(korva_wstring::s_driverManagerEncoding);
    // The count may be the highest record number there is: a 16-bit counter would never pass it.
    for (korva_uint32 next = 1; next <= count; ++next)
    {
        const SQLUSMALLINT record = static_cast<SQLUSMALLINT>(next);
        if (!in_source->DynamicHasRecord(record))
        {
            continue;
        }
        CopyCommonRecordFields(in_source, record, record);
        // An application descriptor source has none of these; the first refusal ends them.
        CopyServedFields(
            [&]()
            {
                static const SQLSMALLINT FIELDS[] = {SQL_DESC_UNSIGNED, SQL_DESC_PARAMETER_TYPE,
                                                     SQL_DESC_CASE_SENSITIVE, SQL_DESC_UNNAMED};
                for (SQLSMALLINT field : FIELDS)
                {
                    SQLLEN value = 0;
                    in_source->GetNonStringField(record, field, &value);
                    SetField(record, field, &value,
                             (SQL_DESC_CASE_SENSITIVE == field) ? SQL_IS_INTEGER : SQL_IS_SMALLINT);
                }
                SQLINTEGER nameBytes = 0;
                in_source->GetField(nullptr, record, SQL_DESC_NAME, nullptr, 0, &nameBytes, false);
                std::vector<unsigned char> name(static_cast<std::size_t>(nameBytes) + unitSize, 0);
                in_source->GetField(nullptr, record, SQL_DESC_NAME, name.data(),
                                    static_cast<SQLINTEGER>(name.size()), &nameBytes, false);
                SetField(record, SQL_DESC_NAME, name.data(), nameBytes);
            });
    }
    if (m_records.size() < static_cast<std::size_t>(count) + 1)
    {
        m_records.resize(static_cast<std::size_t>(count) + 1);
    }
    m_header.SetCount(count);
    undo.Dismiss();
}

void ImplParamDescriptor::GetRecord(IWarningListener* in_listener, SQLUSMALLINT in_record, SQLWCHAR* out_name,
                                    SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength,
                                    SQLSMALLINT* out_type, SQLSMALLINT* out_subtype, SQLLEN* out_length,
                                    SQLSMALLINT* out_precision, SQLSMALLINT* out_scale,
                                    SQLSMALLINT* out_nullable)
{
    CriticalSectionGuard guard(GetLock());
    CheckNotBookmark(in_record);
    ImplParamDescriptorRecord* record = GetRecordOrDefault(in_record);
    if ((nullptr != out_name) || (nullptr != out_nameLength))
    {
        SQLINTEGER nameLength = 0;
        GetField(in_listener, in_record, SQL_DESC_NAME, out_name, in_bufferLength, &nameLength, true);
        if (nullptr != out_nameLength)
        {
            *out_nameLength = static_cast<SQLSMALLINT>(nameLength);
        }
    }
    GetRecordTypeFields(in_listener, record, out_type, out_subtype, out_length, out_precision, out_scale);
    if (nullptr != out_nullable)
    {
        record->GetField(in_listener, SQL_DESC_NULLABLE, out_nullable, 0, nullptr, false);
    }
}

void ImplParamDescriptor::SetRecord(SQLUSMALLINT in_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype,
                                    SQLLEN in_length, SQLSMALLINT in_precision, SQLSMALLINT in_scale,
                                    SQLPOINTER in_data, SQLLEN* in_stringLength, SQLLEN* in_indicator)
{
    CheckNotBookmark(in_record);
    CriticalSectionGuard guard(GetLock());
    ImplParamDescriptorRecord* record = FindOrCreateRecord(in_record);
    SetRecordTypeFields(record, in_type, in_subtype, in_length, in_precision, in_scale);
    record->SetField(SQL_DESC_DATA_PTR, in_data, SQL_IS_POINTER);
}

void ImplParamDescriptor::RejectReadOnlyField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_UNSIGNED:
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_CASE_SENSITIVE:
    case SQL_DESC_TYPE_NAME:
    case SQL_DESC_LOCAL_TYPE_NAME:
    case SQL_DESC_NUM_PREC_RADIX:
    case SQL_DESC_NULLABLE:
    case SQL_DESC_ALLOC_TYPE:
        throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "ReadOnlyDescField", -1, -1);
    default:
        return;
    }
}

bool ImplParamDescriptor::IsSupportedHeaderField(SQLSMALLINT in_field)
{
    return IsImplementationHeaderField(in_field);
}

ImplParamDescriptorRecord* ImplParamDescriptor::FindOrCreateRecord(SQLUSMALLINT in_record)
{
    return FindOrCreateRecordIn(m_records, in_record,
                                [&]() { return new ImplParamDescriptorRecord(in_record); });
}

ImplParamDescriptorRecord* ImplParamDescriptor::GetRecordOrDefault(SQLUSMALLINT in_record)
{
    return GetRecordOrDefaultIn(m_records, m_defaultRecord, in_record, "DescRecNotFound");
}

void ImplParamDescriptor::UpdateCount()
{
    UpdateCountFrom(m_records);
}

void ImplParamDescriptor::CheckSequentialRecords(SQLUSMALLINT in_count)
{
    CheckSequentialRecordsIn(m_records, in_count);
}

void ImplParamDescriptor::DropRecords()
{
    CriticalSectionGuard guard(GetLock());
    m_records.clear();
    m_records.resize(1);
    m_header.SetCount(0);
    m_header.SetAllocType(SQL_DESC_ALLOC_AUTO);
}
} // namespace ODBC
} // namespace Korva
