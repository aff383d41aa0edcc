#ifndef KORVA_SQLENGINE_SELOGICERROREXCEPTION_H
#define KORVA_SQLENGINE_SELOGICERROREXCEPTION_H

#include "sqlengine/SESqlEngineException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
// "LogicError": parameters are the source file and the line.
extern const Support::korva_wstring SE_EK_LOGIC_ERROR;

class SELogicErrorException : public SESqlEngineException
{
public:
    // State HY000, the engine's component, row and column -1.
    SELogicErrorException(const Support::korva_wstring& in_msgKey,
                          const std::vector<Support::korva_wstring>& in_msgParams);

    ~SELogicErrorException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
