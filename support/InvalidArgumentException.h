// Raised for misuse of an interface: "InvalidArgument" (file, line) or "InvalidArgumentParam" (value, file,
// line).
#ifndef KORVA_SUPPORT_INVALIDARGUMENTEXCEPTION_H
#define KORVA_SUPPORT_INVALIDARGUMENTEXCEPTION_H

#include "support/ErrorException.h"
#include "support/SupportError.h"

#include <vector>

namespace Korva
{
namespace Support
{
class InvalidArgumentException : public ErrorException
{
public:
    // The error's state, key, row and column; component 3.
    explicit InvalidArgumentException(const SupportError& in_error);

    InvalidArgumentException(const SupportError& in_error, const std::vector<korva_wstring>& in_msgParams);

    // The given state and component with the error's key, row and column.
    InvalidArgumentException(DiagState in_stateKey, korva_int32 in_componentId, const SupportError& in_error,
                             const std::vector<korva_wstring>& in_msgParams);

    // The given state, component and key; row and column -1.
    InvalidArgumentException(DiagState in_stateKey, korva_int32 in_componentId,
                             const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams);

    ~InvalidArgumentException() override;
};

} // namespace Support
} // namespace Korva

#endif
