#include "sqlengine/Parser/PSParserException.h"

namespace Korva
{
namespace SQLEngine
{

PSParserException::PSParserException(const PSErrorInfo& in_errorInfo, const Support::korva_wstring& in_msgKey)
    : SESqlEngineException(Support::DIAG_HY000, in_msgKey, -1, -1), m_errorInfo(in_errorInfo)
{
}

PSParserException::PSParserException(const PSErrorInfo& in_errorInfo, const Support::korva_wstring& in_msgKey,
                                     const std::vector<Support::korva_wstring>& in_msgParams)
    : SESqlEngineException(Support::DIAG_42000, in_msgKey, in_msgParams, -1, -1), m_errorInfo(in_errorInfo)
{
}

PSParserException::~PSParserException() {}

} // namespace SQLEngine
} // namespace Korva
