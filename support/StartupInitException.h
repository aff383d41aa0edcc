// Raised for start-up settings the driver cannot use.
#ifndef KORVA_SUPPORT_STARTUPINITEXCEPTION_H
#define KORVA_SUPPORT_STARTUPINITEXCEPTION_H

#include "support/ProductException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class StartupInitException : public ProductException
{
public:
    // State HY000, component 3, row and column -1.
    explicit StartupInitException(const korva_wstring& in_msgKey);

    StartupInitException(const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams);

    ~StartupInitException() override;
};

} // namespace Support
} // namespace Korva

#endif
