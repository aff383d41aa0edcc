// Turns an SESqlErrorType into its diagnostic state and message key, with the row and column the
// error concerns. Built on the stack just before a throw.
#ifndef KORVA_SQLENGINE_SESQLERROR_H
#define KORVA_SQLENGINE_SESQLERROR_H

#include "sqlengine/SESqlErrorType.h"
#include "support/DiagState.h"
#include "support/korva_wstring.h"

namespace Korva
{
namespace SQLEngine
{
class SESqlError
{
public:
    // One row of the fixed table.
    struct ErrorTableEntry
    {
        SESqlErrorType m_errorType;
        Support::DiagState m_diagState;
        const char* m_msgKey;
    };

    // Row and column -1.
    explicit SESqlError(SESqlErrorType in_errorType);

    SESqlError(SESqlErrorType in_errorType, korva_int32 in_rowNumber, korva_int32 in_colNumber);

    Support::DiagState GetDiagState() const { return m_diagState; }

    const Support::korva_wstring& GetMsgKey() const { return m_msgKey; }

    korva_int32 GetRowNumber() const { return m_rowNumber; }

    korva_int32 GetColNumber() const { return m_colNumber; }

    // Row i describes kind i.
    static const ErrorTableEntry s_errorTable[SE_ERR_COUNT];

private:
    // Reads the kind's row; a kind outside the table is an invalid argument.
    void Init(SESqlErrorType in_errorType);

    Support::DiagState m_diagState;
    korva_int32 m_rowNumber;
    korva_int32 m_colNumber;
    Support::korva_wstring m_msgKey;
};

} // namespace SQLEngine
} // namespace Korva

#endif
