// Base of the errors of an invalid type description.
#ifndef KORVA_SUPPORT_BADTYPEMETADATAEXCEPTION_H
#define KORVA_SUPPORT_BADTYPEMETADATAEXCEPTION_H

#include "support/SupportException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class BadTypeMetadataException : public SupportException
{
public:
    // The error's state, key, row and column; component 3.
    explicit BadTypeMetadataException(const SupportError& in_error);

    BadTypeMetadataException(const SupportError& in_error, const std::vector<korva_wstring>& in_msgParams);

    ~BadTypeMetadataException() override;
};

} // namespace Support
} // namespace Korva

#endif
