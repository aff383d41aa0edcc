// Internal fault of the engine: a state its own logic should never reach ("LogicError": file, line).
#ifndef KORVA_SQLENGINE_SELOGICERROREXCEPTION_H
#define KORVA_SQLENGINE_SELOGICERROREXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class SELogicErrorException : public Support::ErrorException
{
public:
    // State HY000, component 3, row and column -1.
    SELogicErrorException(const Support::korva_wstring& in_msgKey,
                          const std::vector<Support::korva_wstring>& in_msgParams);

    ~SELogicErrorException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
