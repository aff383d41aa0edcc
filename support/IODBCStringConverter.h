// Text in ODBC application buffers: SQLCHAR in the application ANSI encoding, SQLWCHAR in the
// driver manager's wide-character encoding.
#ifndef KORVA_SUPPORT_IODBCSTRINGCONVERTER_H
#define KORVA_SUPPORT_IODBCSTRINGCONVERTER_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace Support
{
class korva_wstring;

// A length with an in-bytes flag counts bytes when the flag is true and code units of the
// wide-character encoding when it is false; -3 (SQL_NTS) marks zero-terminated input.
class IODBCStringConverter
{
public:
    virtual ~IODBCStringConverter() {}

    // Writes the text as zero-terminated SQLWCHAR text, whole code points only; returns what
    // was written before the terminator. A negative buffer length is refused.
    virtual korva_int32 ConvertWStringToSQLWCHARString(const korva_wstring& in_text, void* out_buffer,
                                                       korva_int32 in_bufferLength, bool in_isLengthInBytes,
                                                       bool& out_isTruncated) = 0;

    // Length of the text as SQLWCHAR text, terminator not counted.
    virtual korva_int32 GetLengthAsSQLWCHARString(const korva_wstring& in_text, bool in_isLengthInBytes) = 0;

    // Decodes SQLWCHAR text.
    virtual void ConvertSQLWCHARCharsToWString(const void* in_bytes, korva_int32 in_length,
                                               bool in_isLengthInBytes, korva_wstring& out_text) = 0;

    // Decodes SQLCHAR text; for SQLCHAR bytes and characters are the same.
    virtual void ConvertSQLCHARCharsToWString(const void* in_bytes, korva_int32 in_length,
                                              bool in_isLengthInBytes, korva_wstring& out_text) = 0;

    // Largest SQLWCHAR buffer the SQLCHAR text can need.
    virtual korva_int32 GetSQLCHARToSQLWCHARMaxBufferLength(const void* in_bytes, korva_int32 in_length,
                                                            bool in_isLengthInBytes,
                                                            bool in_addTerminator) = 0;
};
} // namespace Support
} // namespace Korva

#endif
