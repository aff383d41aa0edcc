/*
 * Forwards the message key and optional parameters to NumberConversionException, so bad input can
 * be caught by this type or together with range errors by the base.
 */
#include "support/NumberConversionInvalidDataException.h"

namespace Korva
{
namespace Support
{
NumberConversionInvalidDataException::NumberConversionInvalidDataException(const korva_wstring& in_msgKey)
    : NumberConversionException(in_msgKey)
{
}

NumberConversionInvalidDataException::NumberConversionInvalidDataException(
    const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams)
    : NumberConversionException(in_msgKey, in_msgParams)
{
}

NumberConversionInvalidDataException::~NumberConversionInvalidDataException() {}

} // namespace Support
} // namespace Korva
