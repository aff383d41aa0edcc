// No converter exists for a pair of types.
#ifndef KORVA_SUPPORT_INVALIDTYPECONVERSIONEXCEPTION_H
#define KORVA_SUPPORT_INVALIDTYPECONVERSIONEXCEPTION_H

#include "support/SupportException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class InvalidTypeConversionException : public SupportException
{
public:
    // The error's state, key, row and column; component 3.
    explicit InvalidTypeConversionException(const SupportError& in_error);

    InvalidTypeConversionException(const SupportError& in_error,
                                   const std::vector<korva_wstring>& in_msgParams);

    ~InvalidTypeConversionException() override;
};

} // namespace Support
} // namespace Korva

#endif
