// Base of the five kinds of descriptor handle: a header, numbered records (kept by the kinds),
// its own diagnostics and its own recursive lock. The exported descriptor calls land on the
// SQL* operations here, which run the kind's virtual operations under the lock.
#ifndef KORVA_ODBC_DESCRIPTOR_H
#define KORVA_ODBC_DESCRIPTOR_H

#include "odbc/Descriptors/DescriptorHeader.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

#include <functional>

namespace Korva
{
namespace Support
{
class ErrorException;
class ILogger;
class IMessageSource;
class IWarningListener;
} // namespace Support

namespace ODBC
{
class Connection;
class IDescriptorListener;

class Descriptor
{
public:
    // The header is left to the kind; in_log and in_parent are not owned.
    Descriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource, Support::ILogger* in_log,
               Connection* in_parent);

    virtual ~Descriptor();

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // The five descriptor calls of the application. Record numbers below 0 give 07009.
    SQLRETURN SQLGetDescFieldW(SQLSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER out_value,
                               SQLINTEGER in_bufferLength, SQLINTEGER* out_length);
    SQLRETURN SQLSetDescFieldW(SQLSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                               SQLINTEGER in_bufferLength);
    SQLRETURN SQLGetDescRecW(SQLSMALLINT in_record, SQLWCHAR* out_name, SQLSMALLINT in_bufferLength,
                             SQLSMALLINT* out_nameLength, SQLSMALLINT* out_type, SQLSMALLINT* out_subtype,
                             SQLLEN* out_length, SQLSMALLINT* out_precision, SQLSMALLINT* out_scale,
                             SQLSMALLINT* out_nullable);
    SQLRETURN SQLSetDescRec(SQLSMALLINT in_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype,
                            SQLLEN in_length, SQLSMALLINT in_precision, SQLSMALLINT in_scale,
                            SQLPOINTER in_data, SQLLEN* in_stringLength, SQLLEN* in_indicator);
    // Copies in_source into this descriptor.
    SQLRETURN SQLCopyDesc(Descriptor* in_source);

    // The handle value the application holds.
    SQLHANDLE GetHandle() const { return m_handle; }

    DiagManager* GetDiagManager() { return &m_diagManager; }

    Connection* GetParentConnection() const { return m_parentConnection; }

    // The descriptor's recursive lock, which callers driving it directly (fetch, execute)
    // hold around their work.
    Support::CriticalSection& GetLock() { return m_lock; }

    // A header field this kind serves; an internal fault for another or for a null value.
    void GetHeaderField(SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER* out_length);

    // Stores a header field this kind serves without the read-only check of the application's
    // path: integers by address, pointers as themselves. HY091 for another field.
    void SetHeaderField(SQLSMALLINT in_field, SQLPOINTER in_value);

    // Reads a numeric or pointer field; text fields are an internal fault here.
    void GetNonStringField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER out_value);

    // SQL_DESC_COUNT and SQL_DESC_ARRAY_STATUS_PTR of in_source into this header.
    void CopyCommonHeaderFields(Descriptor* in_source);

    // The type fields and lengths of one record, in the order that keeps the type's defaults
    // from overwriting what was copied.
    void CopyCommonRecordFields(Descriptor* in_source, SQLUSMALLINT in_fromRecord, SQLUSMALLINT in_toRecord);

    // True only for a descriptor the application allocated.
    virtual bool IsExplicit() const;

    // Only explicit descriptors keep listeners; the others refuse.
    virtual void RegisterListener(IDescriptorListener* in_listener);
    virtual void UnregisterListener(IDescriptorListener* in_listener);

    // Reads one header or record field; a missing record throws NoDataException.
    virtual void GetField(Support::IWarningListener* in_listener, SQLUSMALLINT in_record,
                          SQLSMALLINT in_field, SQLPOINTER out_value, SQLINTEGER in_bufferLength,
                          SQLINTEGER* out_length, bool in_isLengthInChars) = 0;

    // Writes one header or record field, integers given by address.
    virtual void SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                          SQLINTEGER in_bufferLength) = 0;

    // Whether the record exists now.
    virtual bool DynamicHasRecord(SQLUSMALLINT in_record) = 0;

    // Unbinds a record; the IRD refuses.
    virtual void DropRecord(SQLUSMALLINT in_record);

    // SQLSetDescField's value conversion by field type, then SetField.
    virtual void SetDescField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                              SQLINTEGER in_bufferLength);

    // The target side of SQLCopyDesc.
    virtual void CopyDesc(Descriptor* in_source) = 0;

    virtual void GetRecord(Support::IWarningListener* in_listener, SQLUSMALLINT in_record, SQLWCHAR* out_name,
                           SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength, SQLSMALLINT* out_type,
                           SQLSMALLINT* out_subtype, SQLLEN* out_length, SQLSMALLINT* out_precision,
                           SQLSMALLINT* out_scale, SQLSMALLINT* out_nullable) = 0;

    virtual void SetRecord(SQLUSMALLINT in_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype,
                           SQLLEN in_length, SQLSMALLINT in_precision, SQLSMALLINT in_scale,
                           SQLPOINTER in_data, SQLLEN* in_stringLength, SQLLEN* in_indicator) = 0;

    // Throws for a field the application may not set on this kind.
    virtual void RejectReadOnlyField(SQLSMALLINT in_field) = 0;

    virtual bool IsSupportedHeaderField(SQLSMALLINT in_field) = 0;

protected:
    DescriptorHeader m_header;

private:
    // The frame of the five calls: trace, clear the diagnostics, lock, run, turn exceptions
    // into records and return codes.
    SQLRETURN RunCall(const char* in_name, Descriptor* in_source, bool in_isGet, bool in_isSet,
                      const std::function<void()>& in_body);

    // Records an error and logs it; a failure while doing so is swallowed.
    void PostError(const char* in_name, Support::ErrorException& in_error);

    SQLHANDLE m_handle;
    DiagManager m_diagManager;
    Support::ILogger* m_log;
    Support::CriticalSection m_lock;
    Connection* m_parentConnection;
};
} // namespace ODBC
} // namespace Korva

#endif
