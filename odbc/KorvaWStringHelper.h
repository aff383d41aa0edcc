// The one writer of text handed back through the wide ODBC functions: NUL-terminated text in the
// driver manager's wide encoding, cut to the buffer with a 01004 warning, and the full length.
#ifndef KORVA_ODBC_KORVAWSTRINGHELPER_H
#define KORVA_ODBC_KORVAWSTRINGHELPER_H

#include "support/korva_wstring.h"

#include <sql.h>

namespace Korva
{
namespace Support
{
class IWarningListener;
}

namespace ODBC
{
// A character is one code unit of the driver-manager encoding (the ODBC meaning of a SQLWCHAR
// count). The listener, the length pointer and the truncated pointer may each be null.
class KorvaWStringHelper
{
public:
    // Writes the text and stores its full length (characters or bytes, terminator not counted),
    // also when the buffer is null or the text was cut.
    static void ExtractWStringForODBCReturnValue(const Support::korva_wstring& in_text,
                                                 bool in_isLengthInChars, void* out_buffer,
                                                 SQLINTEGER in_bufferLength, SQLINTEGER* out_length,
                                                 Support::IWarningListener* in_listener,
                                                 bool* out_isTruncated);

    // The same for the APIs whose lengths are SQLSMALLINT; a length beyond 16 bits is stored
    // as the largest SQLSMALLINT rather than wrapped.
    static void ExtractWStringForODBCReturnValue(const Support::korva_wstring& in_text,
                                                 bool in_isLengthInChars, void* out_buffer,
                                                 SQLSMALLINT in_bufferLength, SQLSMALLINT* out_length,
                                                 Support::IWarningListener* in_listener,
                                                 bool* out_isTruncated);

    // Writes the text when a buffer is given and reports a cut through the listener and the flag.
    // A negative buffer length other than SQL_NTS is a fault of the caller and throws.
    static void DoExtract(const Support::korva_wstring& in_text, bool in_isLengthInChars, void* out_buffer,
                          SQLINTEGER in_bufferLength, Support::IWarningListener* in_listener,
                          bool* out_isTruncated);

    // What an application gets for the length of a text output buffer below zero, SQL_NTS
    // included (it names no room to write in): HY090 "InvalidStrOrBuffLen", before anything is
    // written. Without a buffer nothing is written and the length is not read.
    static void CheckOutputBufferLength(const void* in_buffer, SQLINTEGER in_bufferLength);

private:
    KorvaWStringHelper() = delete;
};
} // namespace ODBC
} // namespace Korva

#endif
