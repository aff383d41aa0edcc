// An internal fault of the parser (a scanner that cannot be set up or fails, a parse that stops
// without naming its error). State HY000, row and column -1.
#ifndef KORVA_SQLENGINE_PSPARSERLOGICEXCEPTION_H
#define KORVA_SQLENGINE_PSPARSERLOGICEXCEPTION_H

#include "sqlengine/SESqlEngineException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class PSParserLogicException : public SESqlEngineException
{
public:
    explicit PSParserLogicException(const Support::korva_wstring& in_msgKey);

    PSParserLogicException(const Support::korva_wstring& in_msgKey,
                           const std::vector<Support::korva_wstring>& in_msgParams);

    ~PSParserLogicException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
