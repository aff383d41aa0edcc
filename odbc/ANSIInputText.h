// One SQLCHAR argument of an ANSI export, converted into a temporary wide buffer.
#ifndef KORVA_ODBC_ANSIINPUTTEXT_H
#define KORVA_ODBC_ANSIINPUTTEXT_H

#include "support/KorvaTypes.h"

#include <vector>

#include <sql.h>

namespace Korva
{
namespace ODBC
{
// The buffer is sized once for the worst case of the driver-manager encoding, so one pass
// always suffices; it lives as long as this object (one call).
class ANSIInputText
{
public:
    enum Result
    {
        CONVERTED,
        DID_NOT_FIT,   // "InputStringToUnicodeConvErr"
        INVALID_LENGTH // a negative length other than SQL_NTS: "InvalidStrOrBuffLen"
    };

    ANSIInputText() : m_isNull(true), m_length(0) {}

    // A null text stays null with the caller's length. in_isLengthInBytes makes the capacity and
    // the converted length count bytes instead of code units.
    Result Convert(const SQLCHAR* in_text, korva_int32 in_length, bool in_isLengthInBytes);

    // The wide text, or null for a null input.
    void* GetText() { return m_isNull ? nullptr : m_buffer.data(); }

    // The converted length without the terminator, or the caller's length for a null input.
    korva_int32 GetLength() const { return m_length; }

private:
    // Four-byte elements keep the buffer aligned for every driver-manager encoding.
    std::vector<korva_uint32> m_buffer;
    bool m_isNull;
    korva_int32 m_length;
};
} // namespace ODBC
} // namespace Korva

#endif
