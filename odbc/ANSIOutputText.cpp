/*
 * Lends a wide operation a temporary buffer sized from the application's narrow one, then converts
 * the result back. Finish must run after the wide operation has written its text, since it reads
 * the buffer up to the terminator.
 */
#include "odbc/ANSIOutputText.h"

#include "odbc/CInterfaceUtilities.h"

namespace Korva
{
namespace ODBC
{
ANSIOutputText::ANSIOutputText(SQLCHAR* in_buffer, korva_int32 in_bufferLength, bool in_isLengthInBytes)
    : m_buffer(in_buffer), m_bufferLength(in_bufferLength), m_isLengthInBytes(in_isLengthInBytes),
      m_wideLength(in_bufferLength)
{
    if (nullptr == m_buffer)
    {
        return;
    }
    korva_int32 capacity = CInterfaceUtilities::GetWideCapacity(in_bufferLength, in_isLengthInBytes);
    if (in_isLengthInBytes)
    {
        // Rounding down keeps whole four-byte elements: 18 bytes become 16, which is 4 elements.
        capacity -= capacity % 4;
    }
    m_wideLength = capacity;
    const size_t elements =
        in_isLengthInBytes ? static_cast<size_t>(capacity) / 4 : static_cast<size_t>(capacity);
    // One spare element keeps an empty buffer addressable and always terminated.
    m_wide.assign(elements + 1, 0);
}

bool ANSIOutputText::Finish(korva_int32* io_length)
{
    if (nullptr == m_buffer)
    {
        return false;
    }
    bool isTruncated = false;
    korva_int32 byteLength = 0;
    CInterfaceUtilities::ConvertSQLWCHARBufferToSQLCHARBuffer(
        m_wide.data(), SQL_NTS, m_buffer, m_bufferLength, &byteLength, m_isLengthInBytes, isTruncated);
    // The length is only raised, so a larger one already stored survives: 10 stays 10 when
    // byteLength is 7.
    if ((nullptr != io_length) && (*io_length < byteLength))
    {
        *io_length = byteLength;
    }
    return isTruncated;
}
} // namespace ODBC
} // namespace Korva
