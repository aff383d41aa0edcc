/*
 * Passes the message key, with or without parameters, to ErrorException along with fixed values
 * for state, component, row and column; it adds no data of its own.
 */
#include "support/ProductException.h"

namespace Korva
{
namespace Support
{
ProductException::ProductException(const korva_wstring& in_msgKey)
    : ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, in_msgKey, -1, -1)
{
}

ProductException::ProductException(const korva_wstring& in_msgKey,
                                   const std::vector<korva_wstring>& in_msgParams)
    : ErrorException(DIAG_HY000, SUPPORT_COMPONENT_ID, in_msgKey, in_msgParams, -1, -1)
{
}

ProductException::~ProductException() {}

} // namespace Support
} // namespace Korva
