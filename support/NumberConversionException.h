// A number that could not be converted to or from text; callers catch this common base.
#ifndef KORVA_SUPPORT_NUMBERCONVERSIONEXCEPTION_H
#define KORVA_SUPPORT_NUMBERCONVERSIONEXCEPTION_H

#include "support/ProductException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class NumberConversionException : public ProductException
{
public:
    // State HY000, component 3, row and column -1.
    explicit NumberConversionException(const korva_wstring& in_msgKey);

    NumberConversionException(const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams);

    ~NumberConversionException() override;
};

} // namespace Support
} // namespace Korva

#endif
