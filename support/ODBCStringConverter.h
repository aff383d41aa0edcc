// The ODBC layer's converter for SQLCHAR and SQLWCHAR application buffers.
#ifndef KORVA_SUPPORT_ODBCSTRINGCONVERTER_H
#define KORVA_SUPPORT_ODBCSTRINGCONVERTER_H

#include "support/CriticalSection.h"
#include "support/EncodingType.h"
#include "support/IODBCStringConverter.h"

#include <unicode/ucnv.h>

namespace Korva
{
namespace Support
{
// Takes the driver manager's wide-character encoding in force when it is made. Output and
// length measurement share one ICU converter under one lock; decoding uses the platform's pools.
class ODBCStringConverter : public IODBCStringConverter
{
public:
    ODBCStringConverter();
    ~ODBCStringConverter() override;

    ODBCStringConverter(const ODBCStringConverter&) = delete;
    ODBCStringConverter& operator=(const ODBCStringConverter&) = delete;

    korva_int32 ConvertWStringToSQLWCHARString(const korva_wstring& in_text, void* out_buffer,
                                               korva_int32 in_bufferLength, bool in_isLengthInBytes,
                                               bool& out_isTruncated) override;

    korva_int32 GetLengthAsSQLWCHARString(const korva_wstring& in_text, bool in_isLengthInBytes) override;

    void ConvertSQLWCHARCharsToWString(const void* in_bytes, korva_int32 in_length, bool in_isLengthInBytes,
                                       korva_wstring& out_text) override;

    void ConvertSQLCHARCharsToWString(const void* in_bytes, korva_int32 in_length, bool in_isLengthInBytes,
                                      korva_wstring& out_text) override;

    korva_int32 GetSQLCHARToSQLWCHARMaxBufferLength(const void* in_bytes, korva_int32 in_length,
                                                    bool in_isLengthInBytes, bool in_addTerminator) override;

    // Resets the converter when an earlier call may have left state in it.
    void FlushConverter();

    // Bytes of zero-terminated SQLWCHAR text before its terminator.
    korva_int32 GetSQLWCHARStringLength(const void* in_bytes);

private:
    EncodingType m_encoding;
    korva_uint8 m_codeUnitSize;
    korva_uint8 m_codeUnitsPerCodePoint;
    korva_uint8 m_bytesPerCodePoint;
    UConverter* m_converter;
    CriticalSection m_lock;
    bool m_isDirty;
};
} // namespace Support
} // namespace Korva

#endif
