// Root of every exception the driver throws. An exception carries a state, a message key with
// its parameters and the component whose message package holds the text; the text itself is
// looked up only when the error is reported.
#ifndef KORVA_SUPPORT_ERROREXCEPTION_H
#define KORVA_SUPPORT_ERROREXCEPTION_H

#include "support/DiagState.h"
#include "support/KorvaTypes.h"
#include "support/SQLState.h"
#include "support/korva_wstring.h"

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class IMessageSource;

// Component id of the support library's message package.
constexpr korva_int32 SUPPORT_COMPONENT_ID = 3;

// Keys of the internal-fault errors.
extern const korva_wstring SI_EK_INVALID_ARG;
extern const korva_wstring SI_EK_INVALID_OPR;

class ErrorException
{
public:
    // A message key without parameters.
    ErrorException(DiagState in_stateKey, korva_int32 in_componentId, const korva_wstring& in_msgKey,
                   korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    // A message key with parameters for its placeholders.
    ErrorException(DiagState in_stateKey, korva_int32 in_componentId, const korva_wstring& in_msgKey,
                   const std::vector<korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                   korva_int32 in_columnNumber);

    // A message key under a custom SQLSTATE (the state key becomes HY000).
    ErrorException(const SQLState& in_customState, korva_int32 in_componentId, const korva_wstring& in_msgKey,
                   korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    // A message key with parameters under a custom SQLSTATE.
    ErrorException(const SQLState& in_customState, korva_int32 in_componentId, const korva_wstring& in_msgKey,
                   const std::vector<korva_wstring>& in_msgParams, korva_int32 in_rowNumber,
                   korva_int32 in_columnNumber);

    // A finished text; the bool only selects this form.
    ErrorException(bool in_isPreformatted, DiagState in_stateKey, korva_int32 in_nativeErrorCode,
                   const korva_wstring& in_msgText, korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    // A finished text under a custom SQLSTATE.
    ErrorException(bool in_isPreformatted, const SQLState& in_customState, korva_int32 in_nativeErrorCode,
                   const korva_wstring& in_msgText, korva_int32 in_rowNumber, korva_int32 in_columnNumber);

    virtual ~ErrorException();

    DiagState GetStateKey() const { return m_stateKey; }

    // Re-states the error (the ODBC layer does so for conversion errors).
    void SetStateKey(DiagState in_stateKey) { m_stateKey = in_stateKey; }

    bool HasCustomState() const { return m_customState.IsSet(); }

    SQLState GetCustomState() const { return m_customState; }

    korva_int32 GetComponentId() const { return m_componentId; }

    // The key until the text is loaded, the text afterwards.
    const korva_wstring& GetMessageKeyOrText() const { return m_msgKeyOrText; }

    // Copies the key or text into out_keyOrText.
    void GetMessageKeyOrText(korva_wstring& out_keyOrText) const { out_keyOrText = m_msgKeyOrText; }

    bool HasPreformattedMessage() const { return m_hasPreformattedMsg; }

    bool HasMessageParams() const { return m_hasMsgParams; }

    const std::vector<korva_wstring>& GetMessageParams() const { return m_msgParams; }

    korva_int32 GetRowNumber() const { return m_rowNumber; }

    korva_int32 GetColumnNumber() const { return m_columnNumber; }

    // Stores the row only while none is set yet.
    void SetRowNumber(korva_int32 in_rowNumber);

    // Stores the column only while none is set yet.
    void SetColumnNumber(korva_int32 in_columnNumber);

    // The message text, looked up the first time it is asked for. The text and native code
    // are loaded at most once and kept, so an exception held by const reference can be reported.
    korva_wstring GetMessageText(IMessageSource* in_msgSrc, const std::string& in_locale) const;

    // The native error code, loading the text first when needed.
    korva_int32 GetNativeErrorCode(IMessageSource* in_msgSrc, const std::string& in_locale) const;

private:
    void LoadMessage(IMessageSource* in_msgSrc, const std::string& in_locale) const;

    DiagState m_stateKey;
    SQLState m_customState;
    korva_int32 m_componentId;
    mutable korva_int32 m_nativeErrorCode;
    mutable korva_wstring m_msgKeyOrText;
    std::vector<korva_wstring> m_msgParams;
    korva_int32 m_rowNumber;
    korva_int32 m_columnNumber;
    bool m_hasMsgParams;
    bool m_hasPreformattedMsg;
    mutable bool m_isMsgLoaded;
};

} // namespace Support
} // namespace Korva

#endif
