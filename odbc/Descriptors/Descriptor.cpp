#include "odbc/Descriptors/Descriptor.h"

#include "odbc/CallFrame.h"

#include "odbc/Descriptors/DescriptorHelper.h"
#include "odbc/Exceptions/InvalidTypeException.h"
#include "odbc/Exceptions/NoDataException.h"
#include "odbc/Exceptions/ODBCInternalException.h"
#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"
#include "support/ILogger.h"
#include "support/PlatformAbstraction/VoidPtrConverter.h"

#include <cstdint>
#include <cxxabi.h>
#include <new>

namespace Korva
{
namespace ODBC
{
using namespace Support;

namespace
{
const char* const LOG_NAMESPACE = "Korva::ODBC";
const char* const LOG_CLASS = "Descriptor";

// The copy's lock order: by handle value, so that two copies between the same descriptors in
// opposite directions cannot each hold one lock and wait for the other.
bool LocksBefore(const Descriptor* in_left, const Descriptor* in_right)
{
    return reinterpret_cast<std::uintptr_t>(in_left->GetHandle()) <
           reinterpret_cast<std::uintptr_t>(in_right->GetHandle());
}
} // namespace

void Descriptor::ThrowNoRecord(const char* in_key)
{
    throw NoDataException(in_key);
}

void Descriptor::ThrowUnknownField()
{
    throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "InvalidDescFieldIdent", -1, -1);
}

bool Descriptor::IsImplementationHeaderField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_ALLOC_TYPE:
    case SQL_DESC_ARRAY_STATUS_PTR:
    case SQL_DESC_COUNT:
    case SQL_DESC_ROWS_PROCESSED_PTR:
        return true;
    default:
        return false;
    }
}

bool Descriptor::GetServedHeaderField(SQLSMALLINT in_field, bool in_isRecordField, SQLPOINTER out_value,
                                      SQLINTEGER* out_length)
{
    if (IsSupportedHeaderField(in_field))
    {
        m_header.GetField(in_field, out_value, out_length);
        return true;
    }
    if (!in_isRecordField)
    {
        ThrowUnknownField();
    }
    return false;
}

void Descriptor::ThrowNotSequential()
{
    throw ErrorException(DIAG_07002, ODBC_COMPONENT_ID, "DescRecNotSeq", -1, -1);
}

SQLSMALLINT Descriptor::GetConciseTypeOfSubcode(SQLSMALLINT in_type, SQLSMALLINT in_subtype)
{
    return (SQL_DATETIME == in_type) ? DescriptorHelper::GetConciseTypeForDatetimeSubcode(in_subtype)
                                     : DescriptorHelper::GetConciseTypeForIntervalSubcode(in_subtype);
}

bool Descriptor::IsUnservedField(const ErrorException& in_error)
{
    return !in_error.HasCustomState() && (DIAG_HY091 == in_error.GetStateKey());
}

Descriptor::Descriptor(SQLHANDLE in_handle, IMessageSource* in_messageSource, ILogger* in_log,
                       Connection* in_parent)
    : m_handle(in_handle), m_diagManager(in_messageSource, korva_wstring(), korva_wstring()), m_log(in_log),
      m_parentConnection(in_parent)
{
}

Descriptor::~Descriptor() {}

SQLRETURN Descriptor::SQLGetDescFieldW(CallFrame& io_frame, SQLSMALLINT in_record, SQLSMALLINT in_field,
                                       SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                                       SQLINTEGER* out_length)
{
    return RunCall(
        io_frame, "SQLGetDescFieldW", nullptr, true, false,
        [&]()
        {
            if (in_record < 0)
            {
                throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "InvalidDescIndex", -1, -1);
            }
            const SQLUSMALLINT record = static_cast<SQLUSMALLINT>(in_record);
            if (SQL_DESC_BIND_TYPE == in_field)
            {
                SQLUINTEGER bindType = 0;
                GetField(&m_diagManager, record, in_field, &bindType, in_bufferLength, nullptr, false);
                DescriptorHelper::PutValue(bindType, out_value, out_length);
                return;
            }
            GetField(&m_diagManager, record, in_field, out_value, in_bufferLength, out_length, false);
        });
}

SQLRETURN Descriptor::SQLSetDescFieldW(CallFrame& io_frame, SQLSMALLINT in_record, SQLSMALLINT in_field,
                                       SQLPOINTER in_value, SQLINTEGER in_bufferLength)
{
    return RunCall(io_frame, "SQLSetDescFieldW", nullptr, false, true,
                   [&]()
                   {
                       if (in_record < 0)
                       {
                           throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "InvalidDescIndex", -1, -1);
                       }
                       SetDescField(static_cast<SQLUSMALLINT>(in_record), in_field, in_value,
                                    in_bufferLength);
                   });
}

SQLRETURN Descriptor::SQLGetDescRecW(CallFrame& io_frame, SQLSMALLINT in_record, SQLWCHAR* out_name,
                                     SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength,
                                     SQLSMALLINT* out_type, SQLSMALLINT* out_subtype, SQLLEN* out_length,
                                     SQLSMALLINT* out_precision, SQLSMALLINT* out_scale,
                                     SQLSMALLINT* out_nullable)
{
    return RunCall(io_frame, "SQLGetDescRecW", nullptr, true, false,
                   [&]()
                   {
                       if (in_record < 0)
                       {
                           throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "InvalidDescIndex", -1, -1);
                       }
                       GetRecord(&m_diagManager, static_cast<SQLUSMALLINT>(in_record), out_name,
                                 in_bufferLength, out_nameLength, out_type, out_subtype, out_length,
                                 out_precision, out_scale, out_nullable);
                   });
}

SQLRETURN Descriptor::SQLSetDescRec(CallFrame& io_frame, SQLSMALLINT in_record, SQLSMALLINT in_type,
                                    SQLSMALLINT in_subtype, SQLLEN in_length, SQLSMALLINT in_precision,
                                    SQLSMALLINT in_scale, SQLPOINTER in_data, SQLLEN* in_stringLength,
                                    SQLLEN* in_indicator)
{
    return RunCall(io_frame, "SQLSetDescRec", nullptr, false, true,
                   [&]()
                   {
                       if (in_record < 0)
                       {
                           throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "InvalidDescIndex", -1, -1);
                       }
                       SetRecord(static_cast<SQLUSMALLINT>(in_record), in_type, in_subtype, in_length,
                                 in_precision, in_scale, in_data, in_stringLength, in_indicator);
                   });
}

SQLRETURN Descriptor::SQLCopyDesc(CallFrame& io_frame, Descriptor* in_source)
{
    return RunCall(io_frame, "SQLCopyDesc", in_source, false, true,
                   [&]()
                   {
                       if (nullptr == in_source)
                       {
                           throw ODBCInternalException("GenErr");
                       }
                       CopyDesc(in_source);
                   });
}

SQLRETURN Descriptor::RunCall(CallFrame& io_frame, const char* in_name, Descriptor* in_source, bool in_isGet,
                              bool in_isSet, const std::function<void()>& in_body)
{
    // The locks are this part's own: a failure is posted after they are released, as before.
    io_frame.EnterPart(this, nullptr, &Descriptor::ReportEscaped, in_name,
                       (in_isGet ? CATCH_GET : 0) | (in_isSet ? CATCH_SET : 0));
    if ((nullptr != m_log) && (LOG_TRACE <= m_log->GetLogLevel()))
    {
        m_log->LogFunctionEntrance(LOG_NAMESPACE, LOG_CLASS, in_name);
    }
    m_diagManager.ClearRecords();
    {
        Descriptor* first = this;
        Descriptor* second = in_source;
        if ((nullptr != second) && LocksBefore(second, first))
        {
            std::swap(first, second);
        }
        CriticalSectionGuard firstGuard(first->m_lock);
        CriticalSection& secondLock = (nullptr != second) ? second->m_lock : first->m_lock;
        CriticalSectionGuard secondGuard(secondLock);
        in_body();
    }
    io_frame.LeavePart();
    return m_diagManager.HasWarningRecords() ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN Descriptor::ReportEscaped(void* io_descriptor, const char* in_name, int in_catch)
{
    Descriptor* descriptor = static_cast<Descriptor*>(io_descriptor);
    try
    {
        throw;
    }
    catch (InvalidTypeException& e)
    {
        if (0 != (in_catch & CATCH_SET))
        {
            // A type the record refuses is an inconsistent descriptor to the application.
            ErrorException error(DIAG_HY021, e.GetComponentId(), e.GetMessageKeyOrText(), -1, -1);
            descriptor->PostError(in_name, error);
        }
        else
        {
            descriptor->PostError(in_name, e);
        }
    }
    catch (NoDataException& e)
    {
        if (0 != (in_catch & CATCH_GET))
        {
            return SQL_NO_DATA;
        }
        descriptor->PostError(in_name, e);
    }
    catch (ErrorException& e)
    {
        descriptor->PostError(in_name, e);
    }
    catch (const std::bad_alloc&)
    {
        ErrorException error(DIAG_HY001, ODBC_COMPONENT_ID, "MemAllocErr", -1, -1);
        descriptor->PostError(in_name, error);
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        ErrorException error(DIAG_HY000, ODBC_COMPONENT_ID, "GenErr", -1, -1);
        descriptor->PostError(in_name, error);
    }
    return SQL_ERROR;
}

void Descriptor::PostError(const char* in_name, ErrorException& in_error)
{
    try
    {
        m_diagManager.AddError(in_error);
        if (nullptr != m_log)
        {
            m_log->LogError(LOG_NAMESPACE, LOG_CLASS, in_name, in_error);
        }
    }
    catch (const abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        // The call fails either way; a record that cannot be posted is not a second error.
    }
}

void Descriptor::GetHeaderField(SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER* out_length)
{
    CriticalSectionGuard guard(m_lock);
    if (nullptr == out_value)
    {
        throw ODBCInternalException("InvalidOutputBuff");
    }
    if (!IsSupportedHeaderField(in_field))
    {
        throw ODBCInternalException("DescFieldNotSupported");
    }
    GetField(nullptr, 0, in_field, out_value, 0, out_length, false);
}

void Descriptor::SetHeaderField(SQLSMALLINT in_field, SQLPOINTER in_value)
{
    CriticalSectionGuard guard(m_lock);
    if (!IsSupportedHeaderField(in_field))
    {
        throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "InvalidDescFieldIdent", -1, -1);
    }
    SetField(0, in_field, in_value, 0);
}

void Descriptor::GetNonStringField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER out_value)
{
    CriticalSectionGuard guard(m_lock);
    if (nullptr == out_value)
    {
        throw ODBCInternalException("InvalidOutputBuff");
    }
    if (DescriptorHelper::IsStringField(in_field))
    {
        throw ODBCInternalException("CannotGetStrDescFieldInNonStrMethod");
    }
    GetField(nullptr, in_record, in_field, out_value, 0, nullptr, false);
}

void Descriptor::CopyCommonHeaderFields(Descriptor* in_source)
{
    SQLSMALLINT count = 0;
    in_source->GetHeaderField(SQL_DESC_COUNT, &count, nullptr);
    SQLPOINTER arrayStatus = nullptr;
    in_source->GetHeaderField(SQL_DESC_ARRAY_STATUS_PTR, &arrayStatus, nullptr);
    m_header.SetCount(static_cast<korva_uint16>(count));
    m_header.SetArrayStatusPtr(arrayStatus);
}

void Descriptor::CopyCommonRecordFields(Descriptor* in_source, SQLUSMALLINT in_fromRecord,
                                        SQLUSMALLINT in_toRecord)
{
    // The concise type first: setting it resets the fields after it to the type's defaults.
    static const SQLSMALLINT FIELDS[] = {SQL_DESC_CONCISE_TYPE,
                                         SQL_DESC_DATETIME_INTERVAL_CODE,
                                         SQL_DESC_DATETIME_INTERVAL_PRECISION,
                                         SQL_DESC_PRECISION,
                                         SQL_DESC_SCALE,
                                         SQL_DESC_LENGTH,
                                         SQL_DESC_OCTET_LENGTH};
    for (SQLSMALLINT field : FIELDS)
    {
        SQLLEN value = 0;
        in_source->GetNonStringField(in_fromRecord, field, &value);
        SQLINTEGER lengthKind = SQL_IS_SMALLINT;
        switch (DescriptorHelper::GetFieldType(field))
        {
        case DESC_FIELD_INT32:
            lengthKind = SQL_IS_INTEGER;
            break;
        case DESC_FIELD_LEN:
        case DESC_FIELD_ULEN:
            lengthKind = SQL_IS_UINTEGER;
            break;
        default:
            break;
        }
        SetField(in_toRecord, field, &value, lengthKind);
    }
}

bool Descriptor::IsExplicit() const
{
    return false;
}

void Descriptor::RegisterListener(IDescriptorListener* in_listener)
{
    throw ODBCInternalException("CannotAssocNonExpDescWithDeleteListener");
}

void Descriptor::UnregisterListener(IDescriptorListener* in_listener)
{
    throw ODBCInternalException("CannotAssocNonExpDescWithDeleteListener");
}

void Descriptor::DropRecord(SQLUSMALLINT in_record)
{
    throw ODBCInternalException("CannotDropRecOfImplRowDesc");
}

void Descriptor::SetDescField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                              SQLINTEGER in_bufferLength)
{
    RejectReadOnlyField(in_field);
    const DescFieldType type = DescriptorHelper::GetFieldType(in_field);

    // Integer values arrive inside the pointer argument; the kinds read them by address.
    if (SQL_DESC_BIND_TYPE == in_field)
    {
        SQLUINTEGER value = VoidPtrConverter::GetUInt32FromVoidPtr(in_value);
        SetField(in_record, in_field, &value, sizeof(value));
        return;
    }
    switch (type)
    {
    case DESC_FIELD_POINTER:
    case DESC_FIELD_STRING:
        SetField(in_record, in_field, in_value, in_bufferLength);
        return;
    case DESC_FIELD_INT16:
    {
        SQLSMALLINT value = VoidPtrConverter::GetInt16FromVoidPtr(in_value);
        if ((SQL_DESC_COUNT == in_field) && (value < 0))
        {
            throw ErrorException(DIAG_HY092, ODBC_COMPONENT_ID, "NegativeDescCount", -1, -1);
        }
        SetField(in_record, in_field, &value, in_bufferLength);
        return;
    }
    case DESC_FIELD_UINT16:
    {
        SQLUSMALLINT value = VoidPtrConverter::GetUInt16FromVoidPtr(in_value);
        SetField(in_record, in_field, &value, in_bufferLength);
        return;
    }
    case DESC_FIELD_INT32:
    {
        SQLINTEGER value = VoidPtrConverter::GetInt32FromVoidPtr(in_value);
        SetField(in_record, in_field, &value, in_bufferLength);
        return;
    }
    case DESC_FIELD_UINT32:
    {
        SQLUINTEGER value = VoidPtrConverter::GetUInt32FromVoidPtr(in_value);
        SetField(in_record, in_field, &value, in_bufferLength);
        return;
    }
    case DESC_FIELD_LEN:
    {
        SQLLEN value = reinterpret_cast<SQLLEN>(in_value);
        SetField(in_record, in_field, &value, in_bufferLength);
        return;
    }
    case DESC_FIELD_ULEN:
    {
        SQLULEN value = reinterpret_cast<SQLULEN>(in_value);
        SetField(in_record, in_field, &value, in_bufferLength);
        return;
    }
    }
}
} // namespace ODBC
} // namespace Korva
