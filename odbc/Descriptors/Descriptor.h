// Base of the five kinds of descriptor handle: a header, numbered records (kept by the kinds),
// its own diagnostics and its own recursive lock. The exported descriptor calls land on the
// SQL* operations here, which run the kind's virtual operations under the lock.
#ifndef KORVA_ODBC_DESCRIPTOR_H
#define KORVA_ODBC_DESCRIPTOR_H

#include "odbc/Descriptors/DescriptorHeader.h"
#include "odbc/ODBCDiagnostics/DiagManager.h"
#include "support/CriticalSection.h"
#include "support/ErrorException.h"
#include "support/KorvaTypes.h"

#include <sql.h>
#include <sqlext.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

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
class CallFrame;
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

    // The five descriptor calls of the application, run inside the call's frame (io_frame), which
    // reports what escapes them. Record numbers below 0 give 07009.
    SQLRETURN SQLGetDescFieldW(CallFrame& io_frame, SQLSMALLINT in_record, SQLSMALLINT in_field,
                               SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length);
    SQLRETURN SQLSetDescFieldW(CallFrame& io_frame, SQLSMALLINT in_record, SQLSMALLINT in_field,
                               SQLPOINTER in_value, SQLINTEGER in_bufferLength);
    SQLRETURN SQLGetDescRecW(CallFrame& io_frame, SQLSMALLINT in_record, SQLWCHAR* out_name,
                             SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength, SQLSMALLINT* out_type,
                             SQLSMALLINT* out_subtype, SQLLEN* out_length, SQLSMALLINT* out_precision,
                             SQLSMALLINT* out_scale, SQLSMALLINT* out_nullable);
    SQLRETURN SQLSetDescRec(CallFrame& io_frame, SQLSMALLINT in_record, SQLSMALLINT in_type,
                            SQLSMALLINT in_subtype, SQLLEN in_length, SQLSMALLINT in_precision,
                            SQLSMALLINT in_scale, SQLPOINTER in_data, SQLLEN* in_stringLength,
                            SQLLEN* in_indicator);
    // Copies in_source into this descriptor.
    SQLRETURN SQLCopyDesc(CallFrame& io_frame, Descriptor* in_source);

    // The handle value the application holds.
    SQLHANDLE GetHandle() const { return m_handle; }

    DiagManager* GetDiagManager() { return &m_diagManager; }

    Connection* GetParentConnection() const { return m_parentConnection; }

    // The descriptor's recursive lock, which callers driving it directly (fetch, execute)
    // hold around their work.
    Support::CriticalSection& GetLock() { return m_lock; }

    // The header's fields as stored, for the fetch that reads a few of them per call without the
    // lock (each field is read whole; an application changing them during the fetch gets either).
    const DescriptorHeader& GetHeader() const { return m_header; }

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
    // The record lists of the kinds that keep records: slot 0 is the bookmark record, an empty
    // slot a record that was never set or was dropped.
    template <typename R> using RecordList = std::vector<std::unique_ptr<R>>;

    // The header fields of the implementation descriptors (IPD and IRD).
    static bool IsImplementationHeaderField(SQLSMALLINT in_field);

    // The header part of a kind's GetField: true after reading a header field this kind serves;
    // HY091 when the field is neither such a header field nor in_isRecordField.
    bool GetServedHeaderField(SQLSMALLINT in_field, bool in_isRecordField, SQLPOINTER out_value,
                              SQLINTEGER* out_length);

    // The header part of a kind's SetField: true after writing a header field this kind serves,
    // a new SQL_DESC_COUNT resizing the record list; HY091 when the field is neither such a
    // header field nor in_isRecordField.
    template <typename R>
    bool SetServedHeaderField(RecordList<R>& io_records, SQLSMALLINT in_field, bool in_isRecordField,
                              SQLPOINTER in_value)
    {
        if (IsSupportedHeaderField(in_field))
        {
            m_header.SetField(in_field, in_value);
            if (SQL_DESC_COUNT == in_field)
            {
                io_records.resize(static_cast<std::size_t>(m_header.GetCount()) + 1);
            }
            return true;
        }
        if (!in_isRecordField)
        {
            ThrowUnknownField();
        }
        return false;
    }

    // Whether slot in_record holds a record.
    template <typename R> bool HasRecordIn(const RecordList<R>& in_records, SQLUSMALLINT in_record)
    {
        Support::CriticalSectionGuard guard(GetLock());
        return (in_record < in_records.size()) && (nullptr != in_records[in_record]);
    }

    // The record of slot in_record, made by in_make when the slot is empty; a number past the
    // list grows it and raises the count.
    template <typename R, typename Make>
    R* FindOrCreateRecordIn(RecordList<R>& io_records, SQLUSMALLINT in_record, Make&& in_make)
    {
        Support::CriticalSectionGuard guard(GetLock());
        if (in_record >= io_records.size())
        {
            io_records.resize(static_cast<std::size_t>(in_record) + 1);
            m_header.SetCount(in_record);
        }
        if (nullptr == io_records[in_record])
        {
            io_records[in_record].reset(in_make());
        }
        return io_records[in_record].get();
    }

    // The record of slot in_record, in_default for an empty slot; past the list a
    // NoDataException with in_key.
    template <typename R>
    R* GetRecordOrDefaultIn(RecordList<R>& in_records, R& in_default, SQLUSMALLINT in_record,
                            const char* in_key)
    {
        Support::CriticalSectionGuard guard(GetLock());
        if (in_record >= in_records.size())
        {
            ThrowNoRecord(in_key);
        }
        R* record = in_records[in_record].get();
        return (nullptr != record) ? record : &in_default;
    }

    // SQL_DESC_COUNT := the highest slot holding a record, 0 when none.
    template <typename R> void UpdateCountFrom(const RecordList<R>& in_records)
    {
        korva_uint16 count = 0;
        for (std::size_t record = in_records.size(); record > 1; --record)
        {
            if (nullptr != in_records[record - 1])
            {
                count = static_cast<korva_uint16>(record - 1);
                break;
            }
        }
        m_header.SetCount(count);
    }

    // 07002 unless slots 1 to in_count all hold records.
    template <typename R>
    void CheckSequentialRecordsIn(const RecordList<R>& in_records, SQLUSMALLINT in_count)
    {
        Support::CriticalSectionGuard guard(GetLock());
        bool isSequential = (in_count <= m_header.GetCount());
        // Counted wider than the numbers: the highest number there is must end the loop.
        for (korva_uint32 next = 1; isSequential && (next <= in_count); ++next)
        {
            const SQLUSMALLINT record = static_cast<SQLUSMALLINT>(next);
            isSequential = (nullptr != in_records[record]);
        }
        if (!isSequential)
        {
            ThrowNotSequential();
        }
    }

    // Empties slot in_record; dropping the last record shortens the list and lowers the count.
    // False when the slot held nothing.
    template <typename R> bool DropRecordIn(RecordList<R>& io_records, SQLUSMALLINT in_record)
    {
        Support::CriticalSectionGuard guard(GetLock());
        if ((in_record >= io_records.size()) || (nullptr == io_records[in_record]))
        {
            return false;
        }
        io_records[in_record].reset();
        if (in_record == m_header.GetCount())
        {
            io_records.resize(in_record);
            UpdateCountFrom(io_records);
        }
        return true;
    }

    // The type, subcode, length, precision and scale that SQLGetDescRec reads from a record,
    // each only when asked for.
    template <typename R>
    static void GetRecordTypeFields(Support::IWarningListener* in_listener, R* in_record,
                                    SQLSMALLINT* out_type, SQLSMALLINT* out_subtype, SQLLEN* out_length,
                                    SQLSMALLINT* out_precision, SQLSMALLINT* out_scale)
    {
        if (nullptr != out_type)
        {
            in_record->GetField(in_listener, SQL_DESC_TYPE, out_type, 0, nullptr, false);
        }
        if (nullptr != out_subtype)
        {
            in_record->GetField(in_listener, SQL_DESC_DATETIME_INTERVAL_CODE, out_subtype, 0, nullptr, false);
        }
        if (nullptr != out_length)
        {
            in_record->GetField(in_listener, SQL_DESC_OCTET_LENGTH, out_length, 0, nullptr, false);
        }
        if (nullptr != out_precision)
        {
            in_record->GetField(in_listener, SQL_DESC_PRECISION, out_precision, 0, nullptr, false);
        }
        if (nullptr != out_scale)
        {
            in_record->GetField(in_listener, SQL_DESC_SCALE, out_scale, 0, nullptr, false);
        }
    }

    // The type, length, precision and scale that SQLSetDescRec writes into a record; a datetime
    // or interval type is set through the concise type of its subcode.
    template <typename R>
    static void SetRecordTypeFields(R* io_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype,
                                    SQLLEN in_length, SQLSMALLINT in_precision, SQLSMALLINT in_scale)
    {
        if ((SQL_DATETIME == in_type) || (SQL_INTERVAL == in_type))
        {
            SQLSMALLINT concise = GetConciseTypeOfSubcode(in_type, in_subtype);
            io_record->SetField(SQL_DESC_CONCISE_TYPE, &concise, SQL_IS_SMALLINT);
        }
        else
        {
            io_record->SetField(SQL_DESC_TYPE, &in_type, SQL_IS_SMALLINT);
        }
        io_record->SetField(SQL_DESC_OCTET_LENGTH, &in_length, SQL_IS_INTEGER);
        io_record->SetField(SQL_DESC_PRECISION, &in_precision, SQL_IS_SMALLINT);
        io_record->SetField(SQL_DESC_SCALE, &in_scale, SQL_IS_SMALLINT);
    }

    // Runs in_copy, a part of a copy that the source may not serve: a refusal saying the source
    // does not serve a field ends that part quietly.
    template <typename Copy> static void CopyServedFields(Copy&& in_copy)
    {
        try
        {
            in_copy();
        }
        catch (const Support::ErrorException& e)
        {
            if (!IsUnservedField(e))
            {
                throw;
            }
        }
    }

    DescriptorHeader m_header;

private:
    // NoDataException with in_key.
    [[noreturn]] static void ThrowNoRecord(const char* in_key);

    // HY091 "InvalidDescFieldIdent".
    [[noreturn]] static void ThrowUnknownField();

    // 07002 "DescRecNotSeq".
    [[noreturn]] static void ThrowNotSequential();

    // The concise type of a datetime (in_type SQL_DATETIME) or interval subcode; HY021 for
    // another subcode.
    static SQLSMALLINT GetConciseTypeOfSubcode(SQLSMALLINT in_type, SQLSMALLINT in_subtype);

    // True when a refusal says the source does not serve the field.
    static bool IsUnservedField(const Support::ErrorException& in_error);

    // The descriptor's part of the five calls: trace, clear the diagnostics, lock, run; from its
    // start what escapes is io_frame's to report by this descriptor's rules (ReportEscaped).
    SQLRETURN RunCall(CallFrame& io_frame, const char* in_name, Descriptor* in_source, bool in_isGet,
                      bool in_isSet, const std::function<void()>& in_body);

    // Which escaped exceptions a call answers in its own way (RunCall's in_isGet and in_isSet).
    enum PartCatch
    {
        CATCH_GET = 1, // NoDataException ends the call with SQL_NO_DATA and no record
        CATCH_SET = 2  // InvalidTypeException becomes HY021, an inconsistent descriptor
    };

    // Records an escaped exception and logs it by the rules in_catch (PartCatch bits) names;
    // called by the frame inside a catch block. SQL_ERROR, or SQL_NO_DATA without a record.
    static SQLRETURN ReportEscaped(void* io_descriptor, const char* in_name, int in_catch);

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
