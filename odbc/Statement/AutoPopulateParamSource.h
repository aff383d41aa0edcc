// The source a query executor gets while it describes the parameters of a statement it
// prepares: every setter writes into the IPD record; no value exists yet.
#ifndef KORVA_ODBC_AUTOPOPULATEPARAMSOURCE_H
#define KORVA_ODBC_AUTOPOPULATEPARAMSOURCE_H

#include "odbc/Statement/ImplParamSource.h"

namespace Korva
{
namespace ODBC
{
class AutoPopulateParamSource : public ImplParamSource
{
public:
    // Clears the record's binding-changed flag.
    explicit AutoPopulateParamSource(ImplParamDescriptorRecord* in_record);

    ~AutoPopulateParamSource() override;

    void SetCaseSensitive(bool in_isCaseSensitive) override;
    void SetIntervalPrecision(korva_int32 in_precision) override;
    void SetLength(korva_uint32 in_length) override;
    void SetName(const Support::korva_wstring& in_name) override;

    // A return value is stored as an output parameter; other kinds "InvalidParameterType".
    void SetParameterType(DSI::DSIParameterType in_type) override;

    void SetPrecision(korva_int16 in_precision) override;
    void SetScale(korva_int16 in_scale) override;
    void SetEncoding(Support::EncodingType in_encoding) override;

    // Anything but no-nulls or nullable is stored as unknown.
    void SetNullable(DSI::DSINullable in_nullable) override;

    void SetSQLType(korva_int16 in_sqlType) override;
    void SetUnnamed(bool in_isUnnamed) override;
    void SetUnsigned(bool in_isUnsigned) override;

    // No value during preparation: BadStateException.
    Support::SqlData* GetSqlDataForOutput() override;
    bool IsPushedValue() override;
    bool IsNull() override;
    bool IsInputDefaultValue() override;
    const void* GetInputData(korva_uint32& out_length) override;
    Support::SqlData* GetInputSqlData() override;
};
} // namespace ODBC
} // namespace Korva

#endif
