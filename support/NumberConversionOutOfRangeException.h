// A number outside the range of its type, or a minus sign on an unsigned type.
#ifndef KORVA_SUPPORT_NUMBERCONVERSIONOUTOFRANGEEXCEPTION_H
#define KORVA_SUPPORT_NUMBERCONVERSIONOUTOFRANGEEXCEPTION_H

#include "support/NumberConversionException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class NumberConversionOutOfRangeException : public NumberConversionException
{
public:
    // State HY000, component 3, row and column -1.
    explicit NumberConversionOutOfRangeException(const korva_wstring& in_msgKey);

    NumberConversionOutOfRangeException(const korva_wstring& in_msgKey,
                                        const std::vector<korva_wstring>& in_msgParams);

    ~NumberConversionOutOfRangeException() override;
};

} // namespace Support
} // namespace Korva

#endif
