/*
 * Keeps an application's buffer bindings as a header plus a vector of records whose index is the
 * record number, slot 0 being the bookmark's. Field reads and writes try the header first and
 * reach a record when the header does not serve the field; writes create a missing record, while
 * reads go through GetRecordOrDefault. Setting a data pointer or dropping a record raises
 * m_isModifiedBoundColumns. CopyDesc and SetRecord call SetField with the lock already held, so
 * the lock has to be re-entrant. For parameter arrays, FindNextNeedDataAtExecParamValue walks rows
 * and records, placing each record with SetRowOffsets, to find values supplied during execution.
 */
#include "odbc/Descriptors/AppDescriptor.h"

#include "odbc/Descriptors/AppLength.h"

#include "odbc/ODBCMessageKeys.h"
#include "support/ErrorException.h"

namespace Korva
{
namespace ODBC
{
using namespace Support;

AppDescriptor::AppDescriptor(SQLHANDLE in_handle, IMessageSource* in_messageSource, ILogger* in_log,
                             bool in_hasBookmarkRecord, Connection* in_parent)
    : Descriptor(in_handle, in_messageSource, in_log, in_parent), m_hasBookmarkRecord(in_hasBookmarkRecord),
      m_bindOffsetInEffect(0), m_isModifiedBoundColumns(true)
{
    // Slot 0 exists even without bookmark support, so that record n is at index n; it is then left
    // null, and CheckBookmarkRecord refuses record 0.
    m_records.resize(1);
    if (m_hasBookmarkRecord)
    {
        m_records[0].reset(new AppDescriptorRecord());
    }
    m_header.SetCount(0);
    m_header.SetArraySize(1);
    m_header.SetArrayStatusPtr(nullptr);
    m_header.SetBindOffsetPtr(nullptr);
    m_header.SetBindType(SQL_BIND_BY_COLUMN);
}

AppDescriptor::~AppDescriptor() {}

void AppDescriptor::CheckBookmarkRecord(SQLUSMALLINT in_record) const
{
    if ((0 == in_record) && !m_hasBookmarkRecord)
    {
        throw ErrorException(DIAG_07009, ODBC_COMPONENT_ID, "BookmarkColumnNotSupported", -1, -1);
    }
}

void AppDescriptor::ResizeRecords(korva_uint16 in_count)
{
    // One slot more than the count, because of slot 0: a count of 3 gives indexes 0 to 3. Growing
    // adds null slots, which readers of m_records must expect; shrinking destroys the records past
    // the count.
    m_records.resize(static_cast<std::size_t>(in_count) + 1);
}

void AppDescriptor::GetField(IWarningListener* in_listener, SQLUSMALLINT in_record, SQLSMALLINT in_field,
                             SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                             bool in_isLengthInChars)
{
    CriticalSectionGuard guard(GetLock());
    // Header fields do not depend on the record number, so they are answered before the bookmark
    // check: reading SQL_DESC_COUNT with record 0 works without a bookmark record.
    if (GetServedHeaderField(in_field, AppDescriptorRecord::IsSupportedField(in_field), out_value,
                             out_length))
    {
        return;
    }
    CheckBookmarkRecord(in_record);
    GetRecordOrDefault(in_record)->GetField(in_listener, in_field, out_value, in_bufferLength, out_length,
                                            in_isLengthInChars);
}

void AppDescriptor::SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                             SQLINTEGER in_bufferLength)
{
    CriticalSectionGuard guard(GetLock());
    if (SetServedHeaderField(m_records, in_field, AppDescriptorRecord::IsSupportedField(in_field), in_value))
    {
        return;
    }
    // Refused like the reads: a write that did nothing must not report success.
    CheckBookmarkRecord(in_record);
    if (SQL_DESC_DATA_PTR == in_field)
    {
        // Raised for a null pointer too, since unbinding changes the bound columns as well, and
        // before the write, so it stays raised if the record refuses the value.
        m_isModifiedBoundColumns = true;
    }
    FindOrCreateRecord(in_record)->SetField(in_field, in_value, in_bufferLength);
}

bool AppDescriptor::DynamicHasRecord(SQLUSMALLINT in_record)
{
    return HasRecordIn(m_records, in_record);
}

void AppDescriptor::DropRecord(SQLUSMALLINT in_record)
{
    CriticalSectionGuard guard(GetLock());
    if (DropRecordIn(m_records, in_record))
    {
        // Dropping a record that was not there leaves the flag as it is.
        m_isModifiedBoundColumns = true;
    }
}

void AppDescriptor::CopyDesc(Descriptor* in_source)
{
    CriticalSectionGuard guard(GetLock());
    // A copy onto itself would drop the records before reading them.
    if (this == in_source)
    {
        return;
    }
    CopyCommonHeaderFields(in_source);

    // Only application descriptors have these; an implementation source refuses the first.
    CopyServedFields(
        [&]()
        {
            // Each local has the type ODBC defines for its field, because the call passes no
            // buffer size: a narrower variable would be overrun.
            SQLULEN arraySize = 0;
            in_source->GetNonStringField(0, SQL_DESC_ARRAY_SIZE, &arraySize);
            m_header.SetArraySize(arraySize);
            SQLLEN* bindOffsetPtr = nullptr;
            in_source->GetNonStringField(0, SQL_DESC_BIND_OFFSET_PTR, &bindOffsetPtr);
            m_header.SetBindOffsetPtr(bindOffsetPtr);
            SQLUINTEGER bindType = 0;
            in_source->GetNonStringField(0, SQL_DESC_BIND_TYPE, &bindType);
            m_header.SetBindType(bindType);
        });

    // Read after the common header fields are copied and before the count is set to 0 to empty the
    // vector; the saved value bounds the loop and is put back afterwards.
    const korva_uint16 count = m_header.GetCount();
    SQLSMALLINT noRecords = 0;
    SetField(0, SQL_DESC_COUNT, &noRecords, SQL_IS_SMALLINT);
    m_header.SetCount(count);

    // The count may be the highest record number there is: a 16-bit counter would never pass it.
    for (korva_uint32 next = m_hasBookmarkRecord ? 0 : 1; next <= count; ++next)
    {
        const SQLUSMALLINT record = static_cast<SQLUSMALLINT>(next);
        // Gaps in the source stay gaps here instead of becoming records with default values.
        if (!in_source->DynamicHasRecord(record))
        {
            continue;
        }
        CopyCommonRecordFields(in_source, record, record);
        FindOrCreateRecord(record);
        CopyServedFields(
            [&]()
            {
                // The data pointer comes last: in ODBC, setting it triggers the record's
                // consistency check, and setting a type field can unbind the record, so everything
                // else must be in place first.
                static const SQLSMALLINT POINTERS[] = {SQL_DESC_INDICATOR_PTR, SQL_DESC_OCTET_LENGTH_PTR,
                                                       SQL_DESC_DATA_PTR};
                for (SQLSMALLINT field : POINTERS)
                {
                    SQLPOINTER pointer = nullptr;
                    in_source->GetNonStringField(record, field, &pointer);
                    SetField(record, field, pointer, SQL_IS_POINTER);
                }
            });
    }

    // The source's last records may be missing: with a count of 5 and only records 1 and 2
    // present, the vector can still end at index 2 and has to grow to 6 slots.
    if (m_records.size() < static_cast<std::size_t>(count) + 1)
    {
        ResizeRecords(count);
    }
    // Set again because creating records and setting their fields may have moved the count away
    // from the saved one.
    m_header.SetCount(count);
}

// Leaves out_name, out_nameLength and out_nullable as the caller passed them.
void AppDescriptor::GetRecord(IWarningListener* in_listener, SQLUSMALLINT in_record, SQLWCHAR* out_name,
                              SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength, SQLSMALLINT* out_type,
                              SQLSMALLINT* out_subtype, SQLLEN* out_length, SQLSMALLINT* out_precision,
                              SQLSMALLINT* out_scale, SQLSMALLINT* out_nullable)
{
    CriticalSectionGuard guard(GetLock());
    CheckBookmarkRecord(in_record);
    AppDescriptorRecord* record = GetRecordOrDefault(in_record);
    // An application record has neither a name nor a nullability.
    GetRecordTypeFields(in_listener, record, out_type, out_subtype, out_length, out_precision, out_scale);
}

void AppDescriptor::SetRecord(SQLUSMALLINT in_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype,
                              SQLLEN in_length, SQLSMALLINT in_precision, SQLSMALLINT in_scale,
                              SQLPOINTER in_data, SQLLEN* in_stringLength, SQLLEN* in_indicator)
{
    CriticalSectionGuard guard(GetLock());
    CheckBookmarkRecord(in_record);
    AppDescriptorRecord* record = FindOrCreateRecord(in_record);
    SetRecordTypeFields(record, in_type, in_subtype, in_length, in_precision, in_scale);
    record->SetField(SQL_DESC_OCTET_LENGTH_PTR, in_stringLength, SQL_IS_POINTER);
    record->SetField(SQL_DESC_INDICATOR_PTR, in_indicator, SQL_IS_POINTER);
    // Goes through the descriptor's SetField, not the record's, so that m_isModifiedBoundColumns
    // is raised; last, for the same reason as in CopyDesc.
    SetField(in_record, SQL_DESC_DATA_PTR, in_data, SQL_IS_POINTER);
}

void AppDescriptor::RejectReadOnlyField(SQLSMALLINT in_field)
{
    if ((SQL_DESC_ALLOC_TYPE == in_field) || (SQL_DESC_NUM_PREC_RADIX == in_field))
    {
        throw ErrorException(DIAG_HY091, ODBC_COMPONENT_ID, "ReadOnlyDescField", -1, -1);
    }
}

// SQL_DESC_ALLOC_TYPE is listed because it can be read, though RejectReadOnlyField refuses it.
// SQL_DESC_ROWS_PROCESSED_PTR is absent because ODBC gives it to implementation descriptors.
bool AppDescriptor::IsSupportedHeaderField(SQLSMALLINT in_field)
{
    switch (in_field)
    {
    case SQL_DESC_ARRAY_SIZE:
    case SQL_DESC_ARRAY_STATUS_PTR:
    case SQL_DESC_BIND_OFFSET_PTR:
    case SQL_DESC_BIND_TYPE:
    case SQL_DESC_COUNT:
    case SQL_DESC_ALLOC_TYPE:
        return true;
    default:
        return false;
    }
}

AppDescriptorRecord* AppDescriptor::FindOrCreateRecord(SQLUSMALLINT in_record)
{
    return FindOrCreateRecordIn(m_records, in_record, [&]() { return new AppDescriptorRecord(); });
}

AppDescriptorRecord* AppDescriptor::GetRecordOrDefault(SQLUSMALLINT in_record)
{
    return GetRecordOrDefaultIn(m_records, m_defaultRecord, in_record, "InvalidDescIndex");
}

void AppDescriptor::UpdateCount()
{
    UpdateCountFrom(m_records);
}

void AppDescriptor::CheckSequentialRecords(SQLUSMALLINT in_count)
{
    CheckSequentialRecordsIn(m_records, in_count);
}

// Points a record's data and its length and indicator at one row. in_row counts from 1, so the
// first row adds nothing but the bind offset.
void AppDescriptor::SetRowOffsets(AppDescriptorRecord* io_record, korva_uint32 in_row) const
{
    const SQLLEN rowIndex = static_cast<SQLLEN>(in_row) - 1;
    const korva_uint32 bindType = m_header.GetBindType();
    SqlCData* data = io_record->GetSqlCData();
    if (SQL_BIND_BY_COLUMN != bindType)
    {
        // In row-wise binding the bind type is the size of the application's row structure, so
        // data, length and indicator all move by the same distance: size 24, row 3 and bind offset
        // 100 give 24 * 2 + 100 = 148.
        const SQLLEN offset = static_cast<SQLLEN>(bindType) * rowIndex + m_bindOffsetInEffect;
        io_record->SetRowOffset(offset);
        data->SetOffset(offset);
        return;
    }
    // Length and indicator arrays hold one SQLLEN per row.
    io_record->SetRowOffset(static_cast<SQLLEN>(sizeof(SQLLEN)) * rowIndex + m_bindOffsetInEffect);
    const SqlCTypeMetadata* metadata = data->GetMetadata();
    // Column-wise data arrays step by the element's own size: row 3 of a 4-byte integer is at 8,
    // and of a 20-byte character buffer at 40, before the bind offset.
    const SQLLEN elementSize =
        metadata->IsFixedLength() ? metadata->GetOctetLength() : metadata->GetBufferLength();
    data->SetOffset(elementSize * rowIndex + m_bindOffsetInEffect);
}

// Finds the next data-at-execution parameter, row by row and by rising record number within a row.
// io_position is (row, record), both from 1; it is read only when in_isFirst is false and is left
// unchanged when the result is false.
bool AppDescriptor::FindNextNeedDataAtExecParamValue(bool in_isFirst,
                                                     std::pair<korva_uint32, korva_uint16>& io_position)
{
    const korva_uint16 count = m_header.GetCount();
    korva_uint32 row = 1;
    korva_uint16 first = 1;
    if (!in_isFirst)
    {
        // With a count of 3, (1, 2) resumes at row 1, record 3, and (1, 3) at row 2, record 1.
        // Testing this first also keeps the 16-bit increment below from wrapping at 65535.
        if (io_position.second >= count)
        {
            row = io_position.first + 1;
        }
        else
        {
            row = io_position.first;
            first = static_cast<korva_uint16>(io_position.second + 1);
        }
    }

    const SQLUSMALLINT* operations = static_cast<const SQLUSMALLINT*>(m_header.GetArrayStatusPtr());
    // Only the resumed row may start past record 1; the loop step resets first, also after an
    // ignored row.
    for (; row <= m_header.GetArraySize(); ++row, first = 1)
    {
        if ((nullptr != operations) && (SQL_PARAM_IGNORE == operations[row - 1]))
        {
            continue;
        }
        // The counter is 32 bits wide so that it can pass a count of 65535 and end the loop.
        for (korva_uint32 number = first; number <= count; ++number)
        {
            if ((number >= m_records.size()) || (nullptr == m_records[number]))
            {
                continue;
            }
            AppDescriptorRecord* record = m_records[number].get();
            SetRowOffsets(record, row);
            const SQLLEN* indicator = AppLengthAt(record->GetIndicatorPtr(), record->GetRowOffset());
            // A null value needs no data, so the indicator is tested before the length and wins
            // over it.
            if ((nullptr != indicator) && (SQL_NULL_DATA == ReadAppLength(indicator)))
            {
                continue;
            }
            const SQLLEN* lengthPtr = AppLengthAt(record->GetOctetLengthPtr(), record->GetRowOffset());
            if (nullptr == lengthPtr)
            {
                continue;
            }
            const SQLLEN length = ReadAppLength(lengthPtr);
            // SQL_LEN_DATA_AT_EXEC(n) encodes a length as -100 - n, so 50 arrives as -150 and
            // everything from -100 down matches. SQL_DATA_AT_EXEC (-2) needs its own test, and
            // SQL_NTS (-3) matches neither.
            if ((SQL_DATA_AT_EXEC == length) || (SQL_LEN_DATA_AT_EXEC_OFFSET >= length))
            {
                // The record keeps the offsets of this row, so on return its data and lengths are
                // already placed for the value found.
                io_position = std::make_pair(row, static_cast<korva_uint16>(number));
                return true;
            }
        }
    }
    return false;
}
} // namespace ODBC
} // namespace Korva
