// Raised for an operation that is impossible in the object's state: "InvalidOperation" (operation, file,
// line).
#ifndef KORVA_SUPPORT_INVALIDOPERATIONEXCEPTION_H
#define KORVA_SUPPORT_INVALIDOPERATIONEXCEPTION_H

#include "support/ErrorException.h"
#include "support/SupportError.h"

#include <vector>

namespace Korva
{
namespace Support
{
class InvalidOperationException : public ErrorException
{
public:
    // The error's state, key, row and column; component 3.
    explicit InvalidOperationException(const SupportError& in_error);

    InvalidOperationException(const SupportError& in_error, const std::vector<korva_wstring>& in_msgParams);

    // The given state and component with the error's key, row and column.
    InvalidOperationException(DiagState in_stateKey, korva_int32 in_componentId, const SupportError& in_error,
                              const std::vector<korva_wstring>& in_msgParams);

    // The given state, component and key; row and column -1.
    InvalidOperationException(DiagState in_stateKey, korva_int32 in_componentId,
                              const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams);

    ~InvalidOperationException() override;
};

} // namespace Support
} // namespace Korva

#endif
