// An application descriptor (APD or ARD): the application's parameter or column buffers, one
// AppDescriptorRecord per bound record. Besides the descriptor calls, the statement drives it
// directly: binding, the parameter check before execution, the data-at-execution search.
#ifndef KORVA_ODBC_APPDESCRIPTOR_H
#define KORVA_ODBC_APPDESCRIPTOR_H

#include "odbc/Descriptors/AppDescriptorRecord.h"
#include "odbc/Descriptors/Descriptor.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace Korva
{
namespace ODBC
{
class AppDescriptor : public Descriptor
{
public:
    // With in_hasBookmarkRecord record 0 is served (the bookmark column); otherwise it is refused.
    AppDescriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource, Support::ILogger* in_log,
                  bool in_hasBookmarkRecord, Connection* in_parent);

    ~AppDescriptor() override;

    void GetField(Support::IWarningListener* in_listener, SQLUSMALLINT in_record, SQLSMALLINT in_field,
                  SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                  bool in_isLengthInChars) override;
    void SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                  SQLINTEGER in_bufferLength) override;
    bool DynamicHasRecord(SQLUSMALLINT in_record) override;
    void DropRecord(SQLUSMALLINT in_record) override;
    void CopyDesc(Descriptor* in_source) override;
    void GetRecord(Support::IWarningListener* in_listener, SQLUSMALLINT in_record, SQLWCHAR* out_name,
                   SQLSMALLINT in_bufferLength, SQLSMALLINT* out_nameLength, SQLSMALLINT* out_type,
                   SQLSMALLINT* out_subtype, SQLLEN* out_length, SQLSMALLINT* out_precision,
                   SQLSMALLINT* out_scale, SQLSMALLINT* out_nullable) override;
    void SetRecord(SQLUSMALLINT in_record, SQLSMALLINT in_type, SQLSMALLINT in_subtype, SQLLEN in_length,
                   SQLSMALLINT in_precision, SQLSMALLINT in_scale, SQLPOINTER in_data,
                   SQLLEN* in_stringLength, SQLLEN* in_indicator) override;
    void RejectReadOnlyField(SQLSMALLINT in_field) override;
    bool IsSupportedHeaderField(SQLSMALLINT in_field) override;

    // The record, made when needed; a number past the list grows it and raises the count.
    AppDescriptorRecord* FindOrCreateRecord(SQLUSMALLINT in_record);

    // The record, the default record for an unbound slot, or NoDataException past the list.
    AppDescriptorRecord* GetRecordOrDefault(SQLUSMALLINT in_record);

    // SQL_DESC_COUNT := the highest bound record number, 0 when none.
    void UpdateCount();

    // 07002 unless records 1 to in_count are all bound.
    void CheckSequentialRecords(SQLUSMALLINT in_count);

    // Points the record (its length and indicator offset, its C value's data offset) at row
    // in_row (from 1) of the bound arrays, by the bind type and after the bind offset in effect.
    void SetRowOffsets(AppDescriptorRecord* io_record, korva_uint32 in_row) const;

    // Finds the next (parameter set, record) whose length says the value comes at execution
    // time, starting after io_position or, with in_isFirst, from the start.
    bool FindNextNeedDataAtExecParamValue(bool in_isFirst,
                                          std::pair<korva_uint32, korva_uint16>& io_position);

    // Whether a record's binding changed since the cursor last looked; read by the fetch without
    // the descriptor's lock.
    bool IsModifiedBoundColumns() const { return m_isModifiedBoundColumns.load(std::memory_order_acquire); }
    void SetModifiedBoundColumns(bool in_isModified)
    {
        m_isModifiedBoundColumns.store(in_isModified, std::memory_order_release);
    }

    // The bind offset the statement took from SQL_DESC_BIND_OFFSET_PTR for the current call.
    SQLLEN GetBindOffsetInEffect() const { return m_bindOffsetInEffect; }
    void SetBindOffsetInEffect(SQLLEN in_offset) { m_bindOffsetInEffect = in_offset; }

    bool HasBookmarkRecord() const { return m_hasBookmarkRecord; }

private:
    // 07009 for record 0 of a descriptor without bookmark record.
    void CheckBookmarkRecord(SQLUSMALLINT in_record) const;

    // Resizes the list to in_count + 1 slots, destroying the records past it.
    void ResizeRecords(korva_uint16 in_count);

    std::vector<std::unique_ptr<AppDescriptorRecord>> m_records;
    AppDescriptorRecord m_defaultRecord;
    bool m_hasBookmarkRecord;
    SQLLEN m_bindOffsetInEffect;
    std::atomic<bool> m_isModifiedBoundColumns;
};
} // namespace ODBC
} // namespace Korva

#endif
