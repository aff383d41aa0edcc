/*
 * Forwards constructor arguments to ErrorException and keeps nothing itself, so a handler can tell
 * this failure from others by its type alone.
 */
#include "support/InvalidOperationException.h"

namespace Korva
{
namespace Support
{
InvalidOperationException::InvalidOperationException(const SupportError& in_error)
    : ErrorException(in_error.GetDiagState(), SUPPORT_COMPONENT_ID, in_error.GetMsgKey(),
                     in_error.GetRowNumber(), in_error.GetColNumber())
{
}

// KorvaSettingReader::GetInstance throws through this overload with three parameters: the
// operation, the class name and the line number as text. Their order is the order in which the
// message receives them.
InvalidOperationException::InvalidOperationException(const SupportError& in_error,
                                                     const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_error.GetDiagState(), SUPPORT_COMPONENT_ID, in_error.GetMsgKey(), in_msgParams,
                     in_error.GetRowNumber(), in_error.GetColNumber())
{
}

// Only key, row and column are read from in_error; its own state gives way to in_stateKey.
InvalidOperationException::InvalidOperationException(DiagState in_stateKey, korva_int32 in_componentId,
                                                     const SupportError& in_error,
                                                     const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_stateKey, in_componentId, in_error.GetMsgKey(), in_msgParams, in_error.GetRowNumber(),
                     in_error.GetColNumber())
{
}

// The key is passed on together with in_componentId, so the two must belong together; row and
// column have no source here.
InvalidOperationException::InvalidOperationException(DiagState in_stateKey, korva_int32 in_componentId,
                                                     const korva_wstring& in_msgKey,
                                                     const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(in_stateKey, in_componentId, in_msgKey, in_msgParams, -1, -1)
{
}

InvalidOperationException::~InvalidOperationException() {}

} // namespace Support
} // namespace Korva
