// An error of the product itself, raised with a message key of the support package.
#ifndef KORVA_SUPPORT_PRODUCTEXCEPTION_H
#define KORVA_SUPPORT_PRODUCTEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class ProductException : public ErrorException
{
public:
    // State HY000, component 3, row and column -1.
    explicit ProductException(const korva_wstring& in_msgKey);

    ProductException(const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams);

    ~ProductException() override;
};

} // namespace Support
} // namespace Korva

#endif
