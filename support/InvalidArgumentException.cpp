/*
 * Forwards constructor arguments to ErrorException and adds no data of its own; the overloads
 * differ only in whether state, component, key and position come from a SupportError or from the
 * caller.
 */
#include "support/InvalidArgumentException.h"

namespace Korva
{
namespace Support
{
InvalidArgumentException::InvalidArgumentException(const SupportError& in_error)
    : ErrorException(in_error.GetDiagState(), SUPPORT_COMPONENT_ID, in_error.GetMsgKey(),
                     in_error.GetRowNumber(), in_error.GetColNumber())
{
}

// The parameters are handed over in the order given, so that order has to match the placeholders
// of the message text.
InvalidArgumentException::InvalidArgumentException(const SupportError& in_error,
                                                   const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_error.GetDiagState(), SUPPORT_COMPONENT_ID, in_error.GetMsgKey(), in_msgParams,
                     in_error.GetRowNumber(), in_error.GetColNumber())
{
}

// The state held by in_error is not used here: in_stateKey replaces it, and in_componentId
// replaces SUPPORT_COMPONENT_ID.
InvalidArgumentException::InvalidArgumentException(DiagState in_stateKey, korva_int32 in_componentId,
                                                   const SupportError& in_error,
                                                   const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_stateKey, in_componentId, in_error.GetMsgKey(), in_msgParams, in_error.GetRowNumber(),
                     in_error.GetColNumber())
{
}

// Without a SupportError there is no position to copy, hence the two -1 arguments.
InvalidArgumentException::InvalidArgumentException(DiagState in_stateKey, korva_int32 in_componentId,
                                                   const korva_wstring& in_msgKey,
                                                   const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_stateKey, in_componentId, in_msgKey, in_msgParams, -1, -1)
{
}

InvalidArgumentException::~InvalidArgumentException() {}

} // namespace Support
} // namespace Korva
