// What ODBC says of text written into an application buffer (a piece SQLGetData wrote, a bound
// column after a fetch), checked after the call; a breach aborts.
#ifndef KORVA_TESTS_FUZZ_TEXTPIECECHECK_H
#define KORVA_TESTS_FUZZ_TEXTPIECECHECK_H

#include <sql.h>
#include <sqlext.h>

#include <cstdlib>
#include <string>

namespace ZevoFuzz
{
// The first record's SQLSTATE, "" when there is none.
inline std::string FirstState(SQLHSTMT in_statement)
{
    SQLCHAR state[6] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, in_statement, 1, state, &native, nullptr, 0, &length)))
    {
        return "";
    }
    return reinterpret_cast<char*>(state);
}

// A text piece read as ODBC says: whole, it fits with its terminator right after the length the
// indicator gives; cut (01004), a terminator is within the buffer and the indicator
// tells more than the part written, or SQL_NO_TOTAL.
inline void CheckText(SQLHSTMT in_statement, SQLSMALLINT in_type, SQLRETURN in_result,
                      const unsigned char* in_buffer, SQLLEN in_bufferLength, SQLLEN in_indicator)
{
    if ((SQL_C_CHAR != in_type && SQL_C_WCHAR != in_type) || in_indicator == SQL_NULL_DATA)
    {
        return;
    }
    const SQLLEN unit = (SQL_C_WCHAR == in_type) ? 2 : 1;
    auto isTerminator = [&](SQLLEN in_at)
    { return in_buffer[in_at] == 0 && (unit == 1 || in_buffer[in_at + 1] == 0); };
    if (SQL_SUCCESS == in_result)
    {
        if (in_indicator < 0 || in_indicator % unit != 0 ||
            (in_bufferLength >= unit &&
             (in_indicator + unit > in_bufferLength || !isTerminator(in_indicator))))
        {
            std::abort();
        }
        return;
    }
    if (SQL_SUCCESS_WITH_INFO == in_result && in_bufferLength >= unit && FirstState(in_statement) == "01004")
    {
        // Whole characters (or whole bytes' hex digits) only: the terminator may come before the
        // buffer's last character, never after it.
        const SQLLEN last = (in_bufferLength / unit - 1) * unit;
        SQLLEN end = 0;
        while (end <= last && !isTerminator(end))
        {
            end += unit;
        }
        if (end > last || (in_indicator != SQL_NO_TOTAL && in_indicator <= end))
        {
            std::abort();
        }
    }
}

// A bound text column after a fetch that succeeded: its indicator set, and the text terminated
// right after the length it gives when it fits, within the buffer when it was cut.
inline void CheckBoundText(SQLSMALLINT in_type, const unsigned char* in_buffer, SQLLEN in_bufferLength,
                           SQLLEN in_indicator)
{
    const SQLLEN unit = (SQL_C_WCHAR == in_type) ? 2 : 1;
    if ((SQL_C_CHAR != in_type && SQL_C_WCHAR != in_type) || in_indicator == SQL_NULL_DATA ||
        in_bufferLength < unit)
    {
        return;
    }
    auto isTerminator = [&](SQLLEN in_at)
    { return in_buffer[in_at] == 0 && (unit == 1 || in_buffer[in_at + 1] == 0); };
    if (in_indicator != SQL_NO_TOTAL && in_indicator >= 0 && in_indicator + unit <= in_bufferLength)
    {
        if (!isTerminator(in_indicator))
        {
            std::abort();
        }
        return;
    }
    const SQLLEN last = (in_bufferLength / unit - 1) * unit;
    SQLLEN end = 0;
    while (end <= last && !isTerminator(end))
    {
        end += unit;
    }
    if (end > last || (in_indicator != SQL_NO_TOTAL && in_indicator < 0))
    {
        std::abort();
    }
}
} // namespace ZevoFuzz

#endif
