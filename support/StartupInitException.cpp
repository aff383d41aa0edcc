/*
 * Forwards its arguments unchanged to ProductException, so only the type differs, which lets a
 * catch clause single out start-up errors.
 */
#include "support/StartupInitException.h"

namespace Korva
{
namespace Support
{
StartupInitException::StartupInitException(const korva_wstring& in_msgKey) : ProductException(in_msgKey) {}

StartupInitException::StartupInitException(const korva_wstring& in_msgKey,
                                           const std::vector<korva_wstring>& in_msgParams)
    : ProductException(in_msgKey, in_msgParams)
{
}

StartupInitException::~StartupInitException() {}

} // namespace Support
} // namespace Korva
