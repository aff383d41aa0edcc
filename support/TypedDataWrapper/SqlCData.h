// A view of one ODBC C-typed value in a buffer that belongs to the application: a bound
// column or parameter, or the buffer of SQLGetData or SQLPutData. The buffer is never
// owned; every conversion reads and writes at the buffer plus the offset.
#ifndef KORVA_SUPPORT_SQLCDATA_H
#define KORVA_SUPPORT_SQLCDATA_H

#include "support/KorvaTypes.h"
#include "support/TypedDataWrapper/SqlCTypeMetadata.h"

namespace Korva
{
namespace Support
{
class IWarningListener;
class SqlData;

class SqlCData
{
public:
    // The standard description of the C type; no buffer, lengths and offset 0, not null.
    // Throws InvalidArgumentException for a C type code without defaults.
    explicit SqlCData(korva_int16 in_sqlCType);

    ~SqlCData();

    SqlCData(const SqlCData&) = delete;
    SqlCData& operator=(const SqlCData&) = delete;

    // Forgets the binding state and moves the description to another (or the same) C type.
    void SetSqlCType(korva_int16 in_sqlCType);

    // Forgets the buffer, offset, converted length and null flag; the data length stays.
    void ClearFields();

    // Forgets the buffer only; the application keeps it.
    void DetachBuffer() { m_buffer = nullptr; }

    // Fills this application value from a SQL value with the process-wide converter factory;
    // a truncation is posted on in_listener, any other problem thrown.
    void Convert(SqlData& in_source, IWarningListener* in_listener);

    SqlCTypeMetadata* GetMetadata() { return &m_metadata; }
    const SqlCTypeMetadata* GetMetadata() const { return &m_metadata; }

    // The application's bytes; never freed here.
    void* GetBuffer() const { return m_buffer; }
    void SetBuffer(void* in_buffer) { m_buffer = in_buffer; }

    // The bytes of data in the buffer.
    korva_uint32 GetDataLength() const { return m_dataLength; }
    void SetDataLength(korva_uint32 in_length) { m_dataLength = in_length; }

    // Where the value begins in the buffer: pointer wide, as an application may bind offsets as
    // buffer addresses and give the base address through the bind offset.
    korva_signed_native GetOffset() const { return m_offset; }
    void SetOffset(korva_signed_native in_offset) { m_offset = in_offset; }

    // The length the last conversion into this value reported.
    korva_uint32 GetConvertedLength() const { return m_convertedLength; }
    void SetConvertedLength(korva_uint32 in_length) { m_convertedLength = in_length; }

    bool IsNull() const { return m_isNull; }
    void SetNull(bool in_isNull) { m_isNull = in_isNull; }

private:
    SqlCTypeMetadata m_metadata;
    void* m_buffer;
    korva_uint32 m_dataLength;
    korva_signed_native m_offset;
    korva_uint32 m_convertedLength;
    bool m_isNull;
};
} // namespace Support
} // namespace Korva

#endif
