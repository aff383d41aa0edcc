/*
 * Forwards the message key and optional parameters to NumberConversionException, so range errors
 * can be told apart from malformed text by type while sharing one base.
 */
#include "support/NumberConversionOutOfRangeException.h"

namespace Korva
{
namespace Support
{
NumberConversionOutOfRangeException::NumberConversionOutOfRangeException(const korva_wstring& in_msgKey)
    : NumberConversionException(in_msgKey)
{
}

NumberConversionOutOfRangeException::NumberConversionOutOfRangeException(
    const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams)
    : NumberConversionException(in_msgKey, in_msgParams)
{
}

NumberConversionOutOfRangeException::~NumberConversionOutOfRangeException() {}

} // namespace Support
} // namespace Korva
