// One SQLCHAR output buffer of an ANSI export: the wide operation writes into a temporary
// wide buffer, which is then converted back into the application's buffer.
#ifndef KORVA_ODBC_ANSIOUTPUTTEXT_H
#define KORVA_ODBC_ANSIOUTPUTTEXT_H

#include "support/KorvaTypes.h"

#include <vector>

#include <sql.h>

namespace Korva
{
namespace ODBC
{
class ANSIOutputText
{
public:
    // in_isLengthInBytes: the wide operation counts its buffer in bytes (else in characters).
    // in_bufferLength must not be negative; a null buffer is handed on as null.
    ANSIOutputText(SQLCHAR* in_buffer, korva_int32 in_bufferLength, bool in_isLengthInBytes);

    // The wide buffer for the wide operation, null when the application gave none.
    void* GetWideBuffer() { return (nullptr == m_buffer) ? nullptr : m_wide.data(); }

    // The length to give the wide operation: the wide capacity, or the application's BufferLength
    // when it gave no buffer.
    korva_int32 GetWideLength() const { return m_wideLength; }

    // Converts the wide text back into the application's buffer (nothing without a buffer) and
    // raises io_length, when given, to the byte length of the whole text. True when the text was cut.
    bool Finish(korva_int32* io_length);

private:
    SQLCHAR* m_buffer;
    korva_int32 m_bufferLength;
    bool m_isLengthInBytes;
    std::vector<korva_uint32> m_wide;
    korva_int32 m_wideLength;
};
} // namespace ODBC
} // namespace Korva

#endif
