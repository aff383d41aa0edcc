// One record of an application descriptor: the application's buffer for a column or a
// parameter, described by C type metadata. The buffer and the two length arrays belong to the
// application and are never owned.
#ifndef KORVA_ODBC_APPDESCRIPTORRECORD_H
#define KORVA_ODBC_APPDESCRIPTORRECORD_H

#include "odbc/Descriptors/DescriptorRecord.h"
#include "support/AutoPtr.h"
#include "support/TypedDataWrapper/SqlCData.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
}

namespace ODBC
{
class AppDescriptorRecord : public DescriptorRecord
{
public:
    // SQL_C_DEFAULT, no buffer and no length arrays; the C data comes from the process-wide pool.
    AppDescriptorRecord();

    // Gives the C data back to the pool.
    ~AppDescriptorRecord() override;

    // The C types an application buffer can have.
    bool IsLegalGeneralType(SQLSMALLINT in_type) const override;

    // Resets the C data to the type's defaults (which unbinds the buffer); an unknown C type
    // throws InvalidCTypeException.
    void SetConciseType(SQLSMALLINT in_conciseType) override;

    // The record fields of an application descriptor.
    static bool IsSupportedField(SQLSMALLINT in_field);

    // Reads one field; numbers go through out_value only when it is given.
    void GetField(Support::IWarningListener* in_listener, SQLSMALLINT in_field, SQLPOINTER out_value,
                  SQLINTEGER in_bufferLength, SQLINTEGER* out_length, bool in_isLengthInChars);

    // Writes one field; integers are read through in_value, pointers are in_value itself.
    void SetField(SQLSMALLINT in_field, SQLPOINTER in_value, SQLINTEGER in_bufferLength);

    Support::SqlCData* GetSqlCData() const { return m_cData.Get(); }

    SQLLEN* GetIndicatorPtr() const { return m_indicatorPtr; }
    SQLLEN* GetOctetLengthPtr() const { return m_octetLengthPtr; }

    // The byte offset of the row last examined within the indicator and length arrays.
    SQLLEN GetRowOffset() const { return m_rowOffset; }
    void SetRowOffset(SQLLEN in_offset) { m_rowOffset = in_offset; }

private:
    Support::AutoPtr<Support::SqlCData> m_cData;
    SQLLEN* m_indicatorPtr;
    SQLLEN* m_octetLengthPtr;
    SQLLEN m_rowOffset;
};
} // namespace ODBC
} // namespace Korva

#endif
