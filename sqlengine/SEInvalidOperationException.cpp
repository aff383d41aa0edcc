#include "SQLEngine/SEInvalidOperationException.h"

namespace Korva
{
namespace SQLEngine
{
SEInvalidOperationException::SEInvalidOperationException(
    const Support::korva_wstring& in_msgKey, const std::vector<Support::korva_wstring>& in_msgParams)
    : InvalidOperationException(Support::DIAG_HY000, Support::SUPPORT_COMPONENT_ID, in_msgKey, in_msgParams)
{
}

SEInvalidOperationException::~SEInvalidOperationException() {}

} // namespace SQLEngine
} // namespace Korva
