/*
 * Turns one narrow ODBC argument into wide text. It settles null and bad lengths first, then sizes
 * a buffer for the text and its terminator and converts in a single pass.
 */
#include "odbc/ANSIInputText.h"

#include "odbc/CInterfaceUtilities.h"

#include <cstring>

namespace Korva
{
namespace ODBC
{
ANSIInputText::Result ANSIInputText::Convert(const SQLCHAR* in_text, korva_int32 in_length,
                                             bool in_isLengthInBytes)
{
    m_length = in_length;
    m_isNull = (nullptr == in_text);
    if (m_isNull)
    {
        return CONVERTED;
    }
    if ((in_length < 0) && (SQL_NTS != in_length))
    {
        return INVALID_LENGTH;
    }
    // Counted in 64 bits so that adding the terminator cannot overflow. SQL_NTS with "abc" gives
    // 4, and so does an explicit length of 3.
    const korva_int64 characters =
        ((SQL_NTS == in_length)
             ? static_cast<korva_int64>(std::strlen(reinterpret_cast<const char*>(in_text)))
             : in_length) +
        1;
    korva_int32 capacity = CInterfaceUtilities::GetWideCapacity(characters, in_isLengthInBytes);
    // Code units get four bytes each whatever their size; a byte capacity is a multiple of four.
    const size_t elements =
        in_isLengthInBytes ? (static_cast<size_t>(capacity) + 3) / 4 : static_cast<size_t>(capacity);
    // A capacity of 16 bytes gives 4 elements plus a zeroed spare; 16 code units give 16 plus one.
    m_buffer.assign(elements + 1, 0);
    bool isTruncated = false;
    m_length = CInterfaceUtilities::ConvertSQLCHARBufferToSQLWCHARBuffer(
        in_text, in_length, m_buffer.data(), capacity, in_isLengthInBytes, isTruncated);
    return isTruncated ? DID_NOT_FIT : CONVERTED;
}
} // namespace ODBC
} // namespace Korva
