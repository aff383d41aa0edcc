// A parameter as the data store sees it, over the parameter's IPD record: the description is
// read from the record; what the value operations do depends on the situation (the kinds below).
#ifndef KORVA_ODBC_IMPLPARAMSOURCE_H
#define KORVA_ODBC_IMPLPARAMSOURCE_H

#include "dsi/Data/IParameterSource.h"

#include <sql.h>
#include <sqlext.h>

namespace Korva
{
namespace ODBC
{
class ImplParamDescriptorRecord;

class ImplParamSource : public DSI::IParameterSource
{
public:
    ~ImplParamSource() override;

    ImplParamSource(const ImplParamSource&) = delete;
    ImplParamSource& operator=(const ImplParamSource&) = delete;

    korva_int32 GetIntervalPrecision() override;
    korva_uint32 GetLength() override;
    Support::korva_wstring GetName() override;
    korva_int32 GetNumPrecRadix() override;

    // SQL_DESC_PARAMETER_TYPE: input, input/output or output; anything else "InvalidParameterType".
    DSI::DSIParameterType GetParameterType() override;

    korva_int16 GetPrecision() override;
    korva_int16 GetScale() override;
    Support::EncodingType GetEncoding() override;
    korva_int16 GetSqlType() override;
    DSI::DSINullable IsNullable() override;
    bool IsUnsigned() override;
    korva_uint16 GetParameterNumber() override;
    bool IsCaseSensitive() override;
    bool IsUnnamed() override;

    // Wide character types count two bytes a character; other fixed types their own size.
    korva_uint32 GetOctetLength() override;

    // The record's flag as it was when the source was made.
    bool HasBindingChanged() override;

    ImplParamDescriptorRecord* GetRecord() const { return m_record; }

protected:
    explicit ImplParamSource(ImplParamDescriptorRecord* in_record);

    // A 16-bit record field; a refusal of the record becomes a CallbackException.
    SQLSMALLINT ReadSmallField(SQLSMALLINT in_field);

    // Writes a record field; a refusal becomes a CallbackException.
    void WriteField(SQLSMALLINT in_field, SQLPOINTER in_value, SQLINTEGER in_length);

    ImplParamDescriptorRecord* m_record;
    bool m_hasBindingChanged;
};
} // namespace ODBC
} // namespace Korva

#endif
