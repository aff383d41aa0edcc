/*
 * Passes the error, with or without message parameters, straight to BadTypeMetadataException; no
 * state is added, so only the type sets this error apart in a catch clause.
 */
#include "support/BadPrecisionException.h"

namespace Korva
{
namespace Support
{
BadPrecisionException::BadPrecisionException(const SupportError& in_error)
    : BadTypeMetadataException(in_error)
{
}

BadPrecisionException::BadPrecisionException(const SupportError& in_error,
                                             const std::vector<korva_wstring>& in_msgParams)
    : BadTypeMetadataException(in_error, in_msgParams)
{
}

BadPrecisionException::~BadPrecisionException() {}

} // namespace Support
} // namespace Korva
