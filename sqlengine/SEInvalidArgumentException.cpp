#include "SQLEngine/SEInvalidArgumentException.h"

namespace Korva
{
namespace SQLEngine
{
SEInvalidArgumentException::SEInvalidArgumentException(
    const Support::korva_wstring& in_msgKey, const std::vector<Support::korva_wstring>& in_msgParams)
    : InvalidArgumentException(Support::DIAG_HY000, Support::SUPPORT_COMPONENT_ID, in_msgKey, in_msgParams)
{
}

SEInvalidArgumentException::~SEInvalidArgumentException() {}

} // namespace SQLEngine
} // namespace Korva
