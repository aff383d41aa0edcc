#include "SQLEngine/SELogicErrorException.h"

namespace Korva
{
namespace SQLEngine
{
SELogicErrorException::SELogicErrorException(const Support::korva_wstring& in_msgKey,
                                             const std::vector<Support::korva_wstring>& in_msgParams)
    : ErrorException(Support::DIAG_HY000, Support::SUPPORT_COMPONENT_ID, in_msgKey, in_msgParams, -1, -1)
{
}

SELogicErrorException::~SELogicErrorException() {}

} // namespace SQLEngine
} // namespace Korva
