// A statement the parser refused, with the parser's error record.
#ifndef KORVA_SQLENGINE_PSPARSEREXCEPTION_H
#define KORVA_SQLENGINE_PSPARSEREXCEPTION_H

#include "sqlengine/Parser/PSErrorInfo.h"
#include "sqlengine/SESqlEngineException.h"

namespace Korva
{
namespace SQLEngine
{

class PSParserException : public SESqlEngineException
{
public:
    // Without parameters: SQLSTATE HY000.
    PSParserException(const PSErrorInfo& in_errorInfo, const Support::korva_wstring& in_msgKey);

    // With parameters: SQLSTATE 42000.
    PSParserException(const PSErrorInfo& in_errorInfo, const Support::korva_wstring& in_msgKey,
                      const std::vector<Support::korva_wstring>& in_msgParams);

    ~PSParserException() override;

    // The error record as the builder held it.
    const PSErrorInfo& GetErrorInfo() const { return m_errorInfo; }

private:
    PSErrorInfo m_errorInfo;
};

} // namespace SQLEngine
} // namespace Korva

#endif
