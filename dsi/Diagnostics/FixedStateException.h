// An error whose SQLSTATE the class fixes, raised with a message key or a ready text; row and
// column -1. The classes built on it differ only in the state.
#ifndef KORVA_DSI_FIXEDSTATEEXCEPTION_H
#define KORVA_DSI_FIXEDSTATEEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace DSI
{
template <Support::DiagState STATE> class FixedStateException : public Support::ErrorException
{
public:
    // A ready text instead of a key; the bool only selects this form.
    FixedStateException(bool in_isPreformatted, korva_int32 in_nativeErrorCode,
                        const Support::korva_wstring& in_msgText)
        : Support::ErrorException(in_isPreformatted, STATE, in_nativeErrorCode, in_msgText, -1, -1)
    {
    }

    FixedStateException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey,
                        const std::vector<Support::korva_wstring>& in_msgParams)
        : Support::ErrorException(STATE, in_componentId, in_msgKey, in_msgParams, -1, -1)
    {
    }

    FixedStateException(korva_int32 in_componentId, const Support::korva_wstring& in_msgKey)
        : Support::ErrorException(STATE, in_componentId, in_msgKey, -1, -1)
    {
    }
};
} // namespace DSI
} // namespace Korva

#endif
