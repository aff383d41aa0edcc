/*
 * Builds exceptions in two forms, a message key to be looked up later or a finished text, and
 * turns the first into the second on demand. Both forms share m_msgKeyOrText, and m_isMsgLoaded
 * tells the getters whether a lookup is still due. GetMessageText and GetNativeErrorCode both go
 * through LoadMessage, which fills text and native code together, so they may be called in either
 * order. Code that needs the key itself has to read it before the first lookup replaces it.
 */
#include "support/ErrorException.h"

#include "support/IMessageSource.h"

namespace Korva
{
namespace Support
{
// A const at namespace scope is normally private to its source file; the extern declarations in
// the header give these two external linkage, so the include above must stay.
const korva_wstring SI_EK_INVALID_ARG("InvalidArgument");
const korva_wstring SI_EK_INVALID_OPR("InvalidOperation");

// A row or column of -1 means not set, which lets SetRowNumber and SetColumnNumber fill it in
// later. The native code stays 0 until the message is loaded.
ErrorException::ErrorException(DiagState in_stateKey, korva_int32 in_componentId,
                               const korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                               korva_int32 in_columnNumber)
    : m_stateKey(in_stateKey), m_componentId(in_componentId), m_nativeErrorCode(0), m_msgKeyOrText(in_msgKey),
      m_rowNumber(in_rowNumber), m_columnNumber(in_columnNumber), m_hasMsgParams(false),
      m_hasPreformattedMsg(false), m_isMsgLoaded(false)
{
}

// The parameter flag is set even when the vector is empty, so LoadMessage picks the overload with
// parameters because of the constructor used, not the number of parameters.
ErrorException::ErrorException(DiagState in_stateKey, korva_int32 in_componentId,
                               const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams,
                               korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : m_stateKey(in_stateKey), m_componentId(in_componentId), m_nativeErrorCode(0), m_msgKeyOrText(in_msgKey),
      m_msgParams(in_msgParams), m_rowNumber(in_rowNumber), m_columnNumber(in_columnNumber),
      m_hasMsgParams(true), m_hasPreformattedMsg(false), m_isMsgLoaded(false)
{
}

// m_stateKey holds only the general HY000 here, so a reporter has to ask HasCustomState before
// relying on GetStateKey.
ErrorException::ErrorException(const SQLState& in_customState, korva_int32 in_componentId,
                               const korva_wstring& in_msgKey, korva_int32 in_rowNumber,
                               korva_int32 in_columnNumber)
    : m_stateKey(DIAG_HY000), m_customState(in_customState), m_componentId(in_componentId),
      m_nativeErrorCode(0), m_msgKeyOrText(in_msgKey), m_rowNumber(in_rowNumber),
      m_columnNumber(in_columnNumber), m_hasMsgParams(false), m_hasPreformattedMsg(false),
      m_isMsgLoaded(false)
{
}

ErrorException::ErrorException(const SQLState& in_customState, korva_int32 in_componentId,
                               const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams,
                               korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : m_stateKey(DIAG_HY000), m_customState(in_customState), m_componentId(in_componentId),
      m_nativeErrorCode(0), m_msgKeyOrText(in_msgKey), m_msgParams(in_msgParams), m_rowNumber(in_rowNumber),
      m_columnNumber(in_columnNumber), m_hasMsgParams(true), m_hasPreformattedMsg(false), m_isMsgLoaded(false)
{
}

// The text counts as loaded from the start, so the getters do not touch the message source and a
// null one does no harm. The component id is 0 because no message package is consulted.
ErrorException::ErrorException(bool in_isPreformatted, DiagState in_stateKey, korva_int32 in_nativeErrorCode,
                               const korva_wstring& in_msgText, korva_int32 in_rowNumber,
                               korva_int32 in_columnNumber)
    : m_stateKey(in_stateKey), m_componentId(0), m_nativeErrorCode(in_nativeErrorCode),
      m_msgKeyOrText(in_msgText), m_rowNumber(in_rowNumber), m_columnNumber(in_columnNumber),
      m_hasMsgParams(false), m_hasPreformattedMsg(true), m_isMsgLoaded(true)
{
}

ErrorException::ErrorException(bool in_isPreformatted, const SQLState& in_customState,
                               korva_int32 in_nativeErrorCode, const korva_wstring& in_msgText,
                               korva_int32 in_rowNumber, korva_int32 in_columnNumber)
    : m_stateKey(DIAG_HY000), m_customState(in_customState), m_componentId(0),
      m_nativeErrorCode(in_nativeErrorCode), m_msgKeyOrText(in_msgText), m_rowNumber(in_rowNumber),
      m_columnNumber(in_columnNumber), m_hasMsgParams(false), m_hasPreformattedMsg(true), m_isMsgLoaded(true)
{
}

ErrorException::~ErrorException() {}

void ErrorException::SetRowNumber(korva_int32 in_rowNumber)
{
    // The first position recorded wins: after SetRowNumber(5), a later SetRowNumber(9) from an
    // outer handler leaves 5 in place. Passing -1 leaves the row open.
    if (-1 == m_rowNumber)
    {
        m_rowNumber = in_rowNumber;
    }
}

void ErrorException::SetColumnNumber(korva_int32 in_columnNumber)
{
    if (-1 == m_columnNumber)
    {
        m_columnNumber = in_columnNumber;
    }
}

korva_wstring ErrorException::GetMessageText(IMessageSource* in_msgSrc, const std::string& in_locale) const
{
    if (!m_hasPreformattedMsg && !m_isMsgLoaded)
    {
        LoadMessage(in_msgSrc, in_locale);
    }
    return m_msgKeyOrText;
}

korva_int32 ErrorException::GetNativeErrorCode(IMessageSource* in_msgSrc, const std::string& in_locale) const
{
    // The native code arrives with the message, so asking for the code alone also replaces the key
    // with its text.
    if (!m_hasPreformattedMsg && !m_isMsgLoaded)
    {
        LoadMessage(in_msgSrc, in_locale);
    }
    return m_nativeErrorCode;
}

void ErrorException::LoadMessage(IMessageSource* in_msgSrc, const std::string& in_locale) const
{
    if (nullptr == in_msgSrc)
    {
        // Not counted as loaded: the text is a fallback, not the message of the key.
        m_msgKeyOrText = korva_wstring("Cannot create a message with a NULL message source");
        m_nativeErrorCode = -1;
        return;
    }

    // The text goes into a local because m_msgKeyOrText is still being read as the key during the
    // call. If LoadMessage throws, the key and the loaded flag are unchanged and the lookup can be
    // tried again.
    korva_wstring text;
    if (m_hasMsgParams)
    {
        in_msgSrc->LoadMessage(in_locale, m_msgKeyOrText, m_componentId, m_msgParams, text,
                               m_nativeErrorCode);
    }
    else
    {
        in_msgSrc->LoadMessage(in_locale, m_msgKeyOrText, m_componentId, text, m_nativeErrorCode);
    }
    m_isMsgLoaded = true;
    m_msgKeyOrText = text;
}

} // namespace Support
} // namespace Korva
