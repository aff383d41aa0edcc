// A text that is not a number, or a number whose text does not fit the caller's buffer.
#ifndef KORVA_SUPPORT_NUMBERCONVERSIONINVALIDDATAEXCEPTION_H
#define KORVA_SUPPORT_NUMBERCONVERSIONINVALIDDATAEXCEPTION_H

#include "support/NumberConversionException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class NumberConversionInvalidDataException : public NumberConversionException
{
public:
    // State HY000, component 3, row and column -1.
    explicit NumberConversionInvalidDataException(const korva_wstring& in_msgKey);

    NumberConversionInvalidDataException(const korva_wstring& in_msgKey,
                                         const std::vector<korva_wstring>& in_msgParams);

    ~NumberConversionInvalidDataException() override;
};

} // namespace Support
} // namespace Korva

#endif
