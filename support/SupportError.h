// Turns a SupportErrorType into its diagnostic state and message key, with the row and column the
// error concerns. Built on the stack just before a throw.
#ifndef KORVA_SUPPORT_SUPPORTERROR_H
#define KORVA_SUPPORT_SUPPORTERROR_H

#include "support/DiagState.h"
#include "support/KorvaTypes.h"
#include "support/SupportErrorType.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace Support
{
class SupportError
{
public:
    // One row of the fixed table.
    struct ErrorTableEntry
    {
        SupportErrorType m_errorType;
        DiagState m_diagState;
        const char* m_msgKey;
    };

    // Row and column -1.
    explicit SupportError(SupportErrorType in_errorType);

    SupportError(SupportErrorType in_errorType, korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    DiagState GetDiagState() const { return m_diagState; }

    const korva_wstring& GetMsgKey() const { return m_msgKey; }

    korva_int32 GetRowNumber() const { return m_rowNumber; }

    korva_int32 GetColNumber() const { return m_columnNumber; }

    // Row i describes value i.
    static const ErrorTableEntry s_errorTable[SI_ERR_COUNT];

private:
    void Init(SupportErrorType in_errorType);

    DiagState m_diagState;
    korva_int32 m_rowNumber;
    korva_int32 m_columnNumber;
    korva_wstring m_msgKey;
};

} // namespace Support
} // namespace Korva

#endif
