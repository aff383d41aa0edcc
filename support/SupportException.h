// An error of the support library or the typed-data layer, named by a SupportError.
#ifndef KORVA_SUPPORT_SUPPORTEXCEPTION_H
#define KORVA_SUPPORT_SUPPORTEXCEPTION_H

#include "support/ErrorException.h"
#include "support/SupportError.h"

#include <vector>

namespace Korva
{
namespace Support
{
class SupportException : public ErrorException
{
public:
    // The error's state, key, row and column; component 3.
    explicit SupportException(const SupportError& in_error);

    SupportException(const SupportError& in_error, const std::vector<korva_wstring>& in_msgParams);

    ~SupportException() override;
};

} // namespace Support
} // namespace Korva

#endif
