#ifndef KORVA_SQLENGINE_SEINVALIDPARSETREEEXCEPTION_H
#define KORVA_SQLENGINE_SEINVALIDPARSETREEEXCEPTION_H

#include "sqlengine/SESqlEngineException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
// "InvalidParseTree": parameters are the source file and the line.
extern const Support::korva_wstring SE_EK_INVALID_PT;

class SEInvalidParseTreeException : public SESqlEngineException
{
public:
    // State HY000, the engine's component, row and column -1.
    SEInvalidParseTreeException(const Support::korva_wstring& in_msgKey,
                                const std::vector<Support::korva_wstring>& in_msgParams);

    ~SEInvalidParseTreeException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
