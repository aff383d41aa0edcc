/*
 * Hands the message key, and the parameters when given, to ProductException unchanged, so this
 * type adds a place in the exception hierarchy but no data.
 */
#include "support/NumberConversionException.h"

namespace Korva
{
namespace Support
{
NumberConversionException::NumberConversionException(const korva_wstring& in_msgKey)
    : ProductException(in_msgKey)
{
}

NumberConversionException::NumberConversionException(const korva_wstring& in_msgKey,
                                                     const std::vector<korva_wstring>& in_msgParams)
    : ProductException(in_msgKey, in_msgParams)
{
}

NumberConversionException::~NumberConversionException() {}

} // namespace Support
} // namespace Korva
