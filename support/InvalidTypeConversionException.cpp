/*
 * Passes both constructors straight on to SupportException, which sets state, component, key and
 * position; the separate type lets a catch clause single out this failure.
 */
#include "support/InvalidTypeConversionException.h"

namespace Korva
{
namespace Support
{
InvalidTypeConversionException::InvalidTypeConversionException(const SupportError& in_error)
    : SupportException(in_error)
{
}

InvalidTypeConversionException::InvalidTypeConversionException(const SupportError& in_error,
                                                               const std::vector<korva_wstring>& in_msgParams)
    : SupportException(in_error, in_msgParams)
{
}

InvalidTypeConversionException::~InvalidTypeConversionException() {}

} // namespace Support
} // namespace Korva
