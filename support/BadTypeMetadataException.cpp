/*
 * Forwards the error and any message parameters to SupportException and adds nothing; a catch of
 * this type also receives the classes derived from it.
 */
#include "support/BadTypeMetadataException.h"

namespace Korva
{
namespace Support
{
BadTypeMetadataException::BadTypeMetadataException(const SupportError& in_error) : SupportException(in_error)
{
}

BadTypeMetadataException::BadTypeMetadataException(const SupportError& in_error,
                                                   const std::vector<korva_wstring>& in_msgParams)
    : SupportException(in_error, in_msgParams)
{
}

BadTypeMetadataException::~BadTypeMetadataException() {}

} // namespace Support
} // namespace Korva
