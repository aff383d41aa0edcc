#include "sqlengine/SEInvalidParseTreeException.h"

namespace Korva
{
namespace SQLEngine
{
const Support::korva_wstring SE_EK_INVALID_PT("InvalidParseTree");

SEInvalidParseTreeException::SEInvalidParseTreeException(
    const Support::korva_wstring& in_msgKey, const std::vector<Support::korva_wstring>& in_msgParams)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, in_msgParams, -1, -1)
{
}

SEInvalidParseTreeException::~SEInvalidParseTreeException() {}

} // namespace SQLEngine
} // namespace Korva
