// One record of the implementation parameter descriptor: a parameter's SQL type, described by
// owned SQL type metadata, with its parameter type, nullability, case sensitivity and name.
#ifndef KORVA_ODBC_IMPLPARAMDESCRIPTORRECORD_H
#define KORVA_ODBC_IMPLPARAMDESCRIPTORRECORD_H

#include "odbc/Descriptors/DescriptorRecord.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
}

namespace ODBC
{
class ImplParamDescriptorRecord : public DescriptorRecord
{
public:
    // No SQL type yet (0), an unnamed, nullable input parameter.
    explicit ImplParamDescriptorRecord(korva_uint16 in_recordNumber);

    ~ImplParamDescriptorRecord() override;

    // The SQL types a parameter can have besides datetimes and intervals.
    bool IsLegalGeneralType(SQLSMALLINT in_type) const override;

    // Resets the metadata to the type's defaults; an unknown SQL type throws
    // InvalidSQLTypeException.
    void SetConciseType(SQLSMALLINT in_conciseType) override;

    // The record fields of the IPD (SQL_DESC_DATA_PTR is written but never read).
    static bool IsSupportedField(SQLSMALLINT in_field);

    // Reads one field; numbers go through out_value only when it is given.
    void GetField(Support::IWarningListener* in_listener, SQLSMALLINT in_field, SQLPOINTER out_value,
                  SQLINTEGER in_bufferLength, SQLINTEGER* out_length, bool in_isLengthInChars);

    // Writes one field; integers are read through in_value, text is SQLWCHAR text whose length
    // is in bytes. Every write marks the binding changed.
    void SetField(SQLSMALLINT in_field, SQLPOINTER in_value, SQLINTEGER in_bufferLength);

    const Support::korva_wstring& GetName() const { return m_name; }
    void SetName(const Support::korva_wstring& in_name) { m_name = in_name; }

    korva_uint16 GetRecordNumber() const { return m_recordNumber; }

    // Whether the record changed since a parameter source last took it.
    bool HasBindingChanged() const { return m_isBindingChanged; }
    void SetBindingChanged(bool in_isChanged) { m_isBindingChanged = in_isChanged; }

    Support::SqlTypeMetadata* GetMetadata() const { return m_metadata.Get(); }

    // The column size the driver described for the parameter when it populated the descriptor (0
    // when it described none); a binding leaves it, so a refusal can tell the application's own
    // size from the described one it bound again.
    korva_uint32 GetDescribedLength() const { return m_describedLength; }
    void SetDescribedLength(korva_uint32 in_length) { m_describedLength = in_length; }

private:
    Support::AutoPtr<Support::SqlTypeMetadata> m_metadata;
    SQLSMALLINT m_parameterType;
    SQLSMALLINT m_nullable;
    SQLINTEGER m_caseSensitive;
    Support::korva_wstring m_name;
    SQLSMALLINT m_unnamed;
    bool m_isBindingChanged;
    korva_uint16 m_recordNumber;
    korva_uint32 m_describedLength = 0;
};
} // namespace ODBC
} // namespace Korva

#endif
