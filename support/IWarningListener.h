// The sink for warnings and preformatted errors that data-store objects post while a call runs.
#ifndef KORVA_SUPPORT_IWARNINGLISTENER_H
#define KORVA_SUPPORT_IWARNINGLISTENER_H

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
class ErrorException;

class IWarningListener
{
public:
    virtual ~IWarningListener() {}

    // The locale in which keys are turned into texts.
    virtual std::string GetLocale() const = 0;

    // Records a finished error text under a state.
    virtual void PostPreformattedError(DiagState in_state, korva_int32 in_nativeErrorCode,
                                       const korva_wstring& in_text, korva_int32 in_row,
                                       korva_int32 in_column) = 0;

    // Records a finished error text under a custom SQLSTATE.
    virtual void PostPreformattedError(SQLState in_state, korva_int32 in_nativeErrorCode,
                                       const korva_wstring& in_text, korva_int32 in_row,
                                       korva_int32 in_column) = 0;

    // Records a finished warning text under a state.
    virtual void PostPreformattedWarning(DiagState in_state, korva_int32 in_nativeErrorCode,
                                         const korva_wstring& in_text, korva_int32 in_row,
                                         korva_int32 in_column) = 0;

    // Records a finished warning text under a custom SQLSTATE.
    virtual void PostPreformattedWarning(SQLState in_state, korva_int32 in_nativeErrorCode,
                                         const korva_wstring& in_text, korva_int32 in_row,
                                         korva_int32 in_column) = 0;

    // Records the warning of a message key.
    virtual void PostWarning(DiagState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                             korva_int32 in_row, korva_int32 in_column) = 0;

    // Records the warning of a message key under a custom SQLSTATE.
    virtual void PostWarning(SQLState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                             korva_int32 in_row, korva_int32 in_column) = 0;

    // Records the warning of a message key with parameters.
    virtual void PostWarning(DiagState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                             const std::vector<korva_wstring>& in_params, korva_int32 in_row,
                             korva_int32 in_column) = 0;

    // Records the warning of a message key with parameters under a custom SQLSTATE.
    virtual void PostWarning(SQLState in_state, korva_int32 in_componentId, const korva_wstring& in_key,
                             const std::vector<korva_wstring>& in_params, korva_int32 in_row,
                             korva_int32 in_column) = 0;

    // Posts an exception as a warning under the given state instead of its own.
    virtual void PostWarning(ErrorException& in_exception, DiagState in_state) = 0;

    // Posts an exception as a warning under a custom SQLSTATE.
    virtual void PostWarning(ErrorException& in_exception, SQLState in_state) = 0;

    // Changes the locale.
    virtual void SetLocale(const std::string& in_locale) = 0;
};

} // namespace Support
} // namespace Korva

#endif
