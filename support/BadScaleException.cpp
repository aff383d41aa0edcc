/*
 * Hands the error and any message parameters to BadTypeMetadataException unchanged; the distinct
 * type lets a handler tell this error from its siblings.
 */
#include "support/BadScaleException.h"

namespace Korva
{
namespace Support
{
BadScaleException::BadScaleException(const SupportError& in_error) : BadTypeMetadataException(in_error) {}

BadScaleException::BadScaleException(const SupportError& in_error,
                                     const std::vector<korva_wstring>& in_msgParams)
    : BadTypeMetadataException(in_error, in_msgParams)
{
}

BadScaleException::~BadScaleException() {}

} // namespace Support
} // namespace Korva
