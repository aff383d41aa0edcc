#pragma once

#include <cstring>
#include <sql.h>

namespace Korva
{
namespace ODBC
{
// An application may place lengths and indicators at any byte offset (row-wise arrays of packed
// structures do), so they are read and written by their bytes, never through a misaligned pointer.
inline SQLLEN ReadAppLength(const SQLLEN* in_location)
{
    SQLLEN value;
    std::memcpy(&value, in_location, sizeof(value));
    return value;
}

inline void WriteAppLength(SQLLEN* out_location, SQLLEN in_value)
{
    std::memcpy(out_location, &in_value, sizeof(in_value));
}

// The element of an application's length or indicator array at a byte offset from its start;
// null stays null. The place may be misaligned: read and write it with the functions above.
inline SQLLEN* AppLengthAt(SQLLEN* in_start, SQLLEN in_offset)
{
    return (nullptr == in_start) ? nullptr
                                 : reinterpret_cast<SQLLEN*>(reinterpret_cast<char*>(in_start) + in_offset);
}
} // namespace ODBC
} // namespace Korva
