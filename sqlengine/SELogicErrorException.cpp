#include "sqlengine/SELogicErrorException.h"

namespace Korva
{
namespace SQLEngine
{
const Support::korva_wstring SE_EK_LOGIC_ERROR("LogicError");

SELogicErrorException::SELogicErrorException(const Support::korva_wstring& in_msgKey,
                                             const std::vector<Support::korva_wstring>& in_msgParams)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, in_msgParams, -1, -1)
{
}

SELogicErrorException::~SELogicErrorException() {}

} // namespace SQLEngine
} // namespace Korva
