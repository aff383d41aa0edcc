// A scale below zero.
#ifndef KORVA_SUPPORT_BADSCALEEXCEPTION_H
#define KORVA_SUPPORT_BADSCALEEXCEPTION_H

#include "support/BadTypeMetadataException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class BadScaleException : public BadTypeMetadataException
{
public:
    // The error's state, key, row and column; component 3.
    explicit BadScaleException(const SupportError& in_error);

    BadScaleException(const SupportError& in_error, const std::vector<korva_wstring>& in_msgParams);

    ~BadScaleException() override;
};

} // namespace Support
} // namespace Korva

#endif
