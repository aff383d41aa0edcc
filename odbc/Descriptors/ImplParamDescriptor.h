// A statement's implementation parameter descriptor (IPD): one ImplParamDescriptorRecord per
// parameter, describing its SQL type, parameter type, name and nullability. It has no bookmark
// record; record 0 is refused everywhere.
#ifndef KORVA_ODBC_IMPLPARAMDESCRIPTOR_H
#define KORVA_ODBC_IMPLPARAMDESCRIPTOR_H

#include "dsi/Data/IParameterManager.h"
#include "odbc/Descriptors/Descriptor.h"
#include "odbc/Descriptors/ImplParamDescriptorRecord.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class IQueryExecutor;
}

namespace ODBC
{
class AutoPopulateParamSource;
class ExecuteParamSource;
class PushParamSource;

class ImplParamDescriptor : public Descriptor, public DSI::IParameterManager
{
public:
    ImplParamDescriptor(SQLHANDLE in_handle, Support::IMessageSource* in_messageSource,
                        Support::ILogger* in_log, Connection* in_parent);

    ~ImplParamDescriptor() override;

    void GetField(Support::IWarningListener* in_listener, SQLUSMALLINT in_record, SQLSMALLINT in_field,
                  SQLPOINTER out_value, SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                  bool in_isLengthInChars) override;
    void SetField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                  SQLINTEGER in_bufferLength) override;
    bool DynamicHasRecord(SQLUSMALLINT in_record) override;
    void DropRecord(SQLUSMALLINT in_record) override;
    void SetDescField(SQLUSMALLINT in_record, SQLSMALLINT in_field, SQLPOINTER in_value,
                      SQLINTEGER in_bufferLength) override;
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

    // The record of a parameter, made when needed; a number past the list raises the count.
    ImplParamDescriptorRecord* FindOrCreateRecord(SQLUSMALLINT in_record);

    // The record, the default record for an empty slot, or NoDataException past the list.
    ImplParamDescriptorRecord* GetRecordOrDefault(SQLUSMALLINT in_record);

    // SQL_DESC_COUNT := the highest parameter number holding a record, 0 when none.
    void UpdateCount();

    // 07002 unless parameters 1 to in_count all have records.
    void CheckSequentialRecords(SQLUSMALLINT in_count);

    // Forgets every parameter, as before an automatic population.
    void DropRecords();

    // Lets the executor describe its parameters through RegisterParameter, then checks every
    // record it left.
    void PopulateParameters(DSI::IQueryExecutor* in_executor);

    // During population only: the source through which the executor describes parameter
    // in_number; the descriptor keeps it until the population ends.
    DSI::IParameterSource* RegisterParameter(korva_uint16 in_number) override;

    // A source over an existing record for one execution, owned by the caller; no lock.
    ExecuteParamSource* MakeNewExecuteParamSource(SQLUSMALLINT in_record, bool in_isInput);

    // A source over an existing record for one pushed piece, owned by the caller; no lock.
    PushParamSource* MakeNewPushParamSource(SQLUSMALLINT in_record);

private:
    // 07009 for record 0.
    static void CheckNotBookmark(SQLUSMALLINT in_record);

    // The record a parameter source is made over; DescRecNotFound when there is none.
    ImplParamDescriptorRecord* GetExistingRecord(SQLUSMALLINT in_record);

    std::vector<std::unique_ptr<ImplParamDescriptorRecord>> m_records;
    ImplParamDescriptorRecord m_defaultRecord;
    bool m_isPopulating;
    std::vector<std::unique_ptr<AutoPopulateParamSource>> m_paramSources;
};
} // namespace ODBC
} // namespace Korva

#endif
