// The header fields of a handle's diagnostics area.
#ifndef KORVA_ODBC_DIAGHEADER_H
#define KORVA_ODBC_DIAGHEADER_H

#include "support/KorvaTypes.h"

#include <string>

namespace Korva
{
namespace ODBC
{
// Nothing in the driver sets these, so they read 0 and the empty text.
struct DiagHeader
{
    DiagHeader() : m_rowCount(0), m_cursorRowCount(0), m_dynamicFunctionCode(0) {}

    // Zeroes the counts and the function code; the text stays.
    void Reset()
    {
        m_rowCount = 0;
        m_cursorRowCount = 0;
        m_dynamicFunctionCode = 0;
    }

    korva_int32 m_rowCount;
    korva_int32 m_cursorRowCount;
    std::string m_dynamicFunction;
    korva_int32 m_dynamicFunctionCode;
};
} // namespace ODBC
} // namespace Korva

#endif
