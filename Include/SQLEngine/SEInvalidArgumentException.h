// Internal fault of the engine: misuse of an interface inside the engine ("InvalidArgument": file, line). Its
// text lives in the support package.
#ifndef KORVA_SQLENGINE_SEINVALIDARGUMENTEXCEPTION_H
#define KORVA_SQLENGINE_SEINVALIDARGUMENTEXCEPTION_H

#include "support/InvalidArgumentException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class SEInvalidArgumentException : public Support::InvalidArgumentException
{
public:
    // State HY000, component 3, row and column -1.
    SEInvalidArgumentException(const Support::korva_wstring& in_msgKey,
                               const std::vector<Support::korva_wstring>& in_msgParams);

    ~SEInvalidArgumentException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
