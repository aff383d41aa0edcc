// A statement's implementation row descriptor (IRD). It keeps no records: every record field
// is answered from the column descriptions of the statement's current result. The application
// can only read it, apart from two header pointers.
#ifndef KORVA_ODBC_IMPLROWDESCRIPTOR_H
#define KORVA_ODBC_IMPLROWDESCRIPTOR_H

#include "odbc/Descriptors/Descriptor.h"

namespace Korva
{
namespace DSI
{
class IColumn;
class IColumns;
class IResult;
} // namespace DSI

namespace ODBC
{
class Statement;

class ImplRowDescriptor : public Descriptor
{
public:
    // in_statement owns the descriptor and is not owned.
    ImplRowDescriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource,
                      Support::ILogger* in_log, Statement* in_statement);

    ~ImplRowDescriptor() override;

    // Answers from these columns from now on (none for a null pointer); they are not owned and
    // must outlive their use here.
    void PopulateRecords(DSI::IColumns* in_columns);

    // Answers from the columns of this result, asked for only when a field is first read: a
    // prepared statement is described when the application wants its columns, not at SQLPrepare.
    // The result is not owned and must outlive its use here (a later population replaces it).
    void PopulateRecordsOnDemand(DSI::IResult* in_result);

    // Back to the state before the first population (HY007 for the count and the records): the
    // result the columns belonged to is gone.
    void ForgetRecords();

    // Whether a column of that number exists (1 to the count).
    bool HasRecord(SQLUSMALLINT in_record);

    // The column of a record number; NoDataException when there is none.
    DSI::IColumn* GetColumn(SQLUSMALLINT in_record);

    void GetField(Support::IWarningListener* in_listener, SQLUSMALLINT in_record, SQLSMALLINT in_field,
                  SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                  bool in_isLengthInChars) override;
    void SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                  SQLINTEGER in_bufferLength) override;
    bool DynamicHasRecord(SQLUSMALLINT in_record) override;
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

    // The record fields the IRD answers.
    static bool IsSupportedRecordField(SQLSMALLINT in_field);

    // One field of one column, under the caller's lock.
    void GetRecordField(Support::IWarningListener* in_listener, DSI::IColumn* in_column, SQLSMALLINT in_field,
                        SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                        bool in_isLengthInChars);

private:
    // 07009 for the bookmark column, HY007 before the first population.
    void CheckRecordAccess(SQLUSMALLINT in_record) const;

    // Asks the pending result for its columns; its errors reach the call that read the field.
    void DescribePending();

    DSI::IColumns* m_columns;
    DSI::IResult* m_pendingResult;
    bool m_isPopulated;
    [[maybe_unused]] Statement* m_statement;
};
} // namespace ODBC
} // namespace Korva

#endif
