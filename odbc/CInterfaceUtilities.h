// Text conversions of the ANSI exports and the look-ups the exports share.
#ifndef KORVA_ODBC_CINTERFACEUTILITIES_H
#define KORVA_ODBC_CINTERFACEUTILITIES_H

#include "support/AttributeData.h"
#include "support/KorvaTypes.h"

#include <sql.h>

namespace Korva
{
namespace ODBC
{
class DiagManager;
class Driver;

// Lengths are carried in 32 bits (never the 16 bits of some ODBC signatures) so that no
// BufferLength can wrap; a caller storing into a 16-bit length clamps.
class CInterfaceUtilities
{
public:
    // Writes SQLCHAR text (application encoding) as NUL-terminated SQLWCHAR text (driver-manager
    // encoding) into a buffer of in_capacity code units, or bytes when in_isLengthInBytes.
    // Returns the length written without the terminator; sets io_isTruncated when the text did not
    // fit. A null input returns 0 and leaves the flag alone.
    static korva_int32 ConvertSQLCHARBufferToSQLWCHARBuffer(const SQLCHAR* in_text, korva_int32 in_length,
                                                            void* out_buffer, korva_int32 in_capacity,
                                                            bool in_isLengthInBytes, bool& io_isTruncated);

    // Writes SQLWCHAR text back as SQLCHAR text: at most in_outLength - 1 bytes and a NUL. The
    // whole text's byte length goes to out_textLength (when given). A null output buffer does
    // nothing at all. Truncation is by bytes and may cut a multi-byte character.
    static void ConvertSQLWCHARBufferToSQLCHARBuffer(const void* in_text, korva_int32 in_length,
                                                     SQLCHAR* out_buffer, korva_int32 in_outLength,
                                                     korva_int32* out_textLength, bool in_isLengthInBytes,
                                                     bool& out_isTruncated);

    // The value type SQLGetInfo gives for the info type; "InvalidGetInfoField" outside the table.
    static Support::AttributeType GetInfoSqlType(SQLUSMALLINT in_infoType);

    // Whether the info type is in that table.
    static bool IsInfoTypeInTable(SQLUSMALLINT in_infoType);

    // The diagnostics of any handle, or null for an unknown handle or handle type.
    static DiagManager* GetDiagManager(Driver* in_driver, SQLSMALLINT in_handleType, SQLHANDLE in_handle);

    // Worst-case size of the wide form of in_characters application characters, in code units
    // or bytes; computed in 64 bits and clamped to what a 32-bit length can say.
    static korva_int32 GetWideCapacity(korva_int64 in_characters, bool in_isLengthInBytes);
};
} // namespace ODBC
} // namespace Korva

#endif
