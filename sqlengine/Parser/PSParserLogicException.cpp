#include "sqlengine/Parser/PSParserLogicException.h"

namespace Korva
{
namespace SQLEngine
{
using Support::korva_wstring;

PSParserLogicException::PSParserLogicException(const korva_wstring& in_msgKey)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, -1, -1)
{
}

PSParserLogicException::PSParserLogicException(const korva_wstring& in_msgKey,
                                               const std::vector<korva_wstring>& in_msgParams)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, in_msgParams, -1, -1)
{
}

PSParserLogicException::~PSParserLogicException() {}

} // namespace SQLEngine
} // namespace Korva
