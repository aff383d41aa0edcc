// A precision or length below zero or above the type's maximum.
#ifndef KORVA_SUPPORT_BADPRECISIONEXCEPTION_H
#define KORVA_SUPPORT_BADPRECISIONEXCEPTION_H

#include "support/BadTypeMetadataException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class BadPrecisionException : public BadTypeMetadataException
{
public:
    // The error's state, key, row and column; component 3.
    explicit BadPrecisionException(const SupportError& in_error);

    BadPrecisionException(const SupportError& in_error, const std::vector<korva_wstring>& in_msgParams);

    ~BadPrecisionException() override;
};

} // namespace Support
} // namespace Korva

#endif
