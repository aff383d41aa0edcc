// A parameter source that holds a value of the parameter's SQL type; once a value exists the
// description can no longer change.
#ifndef KORVA_ODBC_DATAPARAMSOURCE_H
#define KORVA_ODBC_DATAPARAMSOURCE_H

#include "odbc/Statement/ImplParamSource.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlData.h"

namespace Korva
{
namespace ODBC
{
class DataParamSource : public ImplParamSource
{
public:
    ~DataParamSource() override;

    // Every setter: BadStateException "CannotSetParmSrcAttrDuringPushData".
    void SetCaseSensitive(bool in_isCaseSensitive) override;
    void SetIntervalPrecision(korva_int32 in_precision) override;
    void SetLength(korva_uint32 in_length) override;
    void SetName(const Support::korva_wstring& in_name) override;
    void SetParameterType(DSI::DSIParameterType in_type) override;
    void SetPrecision(korva_int16 in_precision) override;
    void SetScale(korva_int16 in_scale) override;
    void SetEncoding(Support::EncodingType in_encoding) override;
    void SetNullable(DSI::DSINullable in_nullable) override;
    void SetSQLType(korva_int16 in_sqlType) override;
    void SetUnnamed(bool in_isUnnamed) override;
    void SetUnsigned(bool in_isUnsigned) override;

    bool IsNull() override;
    bool IsInputDefaultValue() override;

    // The owned value.
    Support::SqlData* GetSqlData() const { return m_value.Get(); }

    void SetInputDefault(bool in_isDefault) { m_isInputDefault = in_isDefault; }

    korva_int16 GetCType() override { return m_cType; }

    // The C type of the application's binding, set when the value is taken from it.
    void SetCType(korva_int16 in_cType) { m_cType = in_cType; }

protected:
    // The value is made for the record's type.
    explicit DataParamSource(ImplParamDescriptorRecord* in_record);

    // The bytes of the value for GetInputData: null for NULL (the length is then untouched).
    const void* GetValueBytes(korva_uint32& out_length);

    Support::AutoPtr<Support::SqlData> m_value;
    bool m_isInputDefault;
    korva_int16 m_cType = 0;
};
} // namespace ODBC
} // namespace Korva

#endif
