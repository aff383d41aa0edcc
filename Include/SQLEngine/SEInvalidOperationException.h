// Internal fault of the engine: an operation the engine object cannot do ("InvalidOperation": operation,
// file, line). Its text lives in the support package.
#ifndef KORVA_SQLENGINE_SEINVALIDOPERATIONEXCEPTION_H
#define KORVA_SQLENGINE_SEINVALIDOPERATIONEXCEPTION_H

#include "support/InvalidOperationException.h"

#include <vector>

namespace Korva
{
namespace SQLEngine
{
class SEInvalidOperationException : public Support::InvalidOperationException
{
public:
    // State HY000, component 3, row and column -1.
    SEInvalidOperationException(const Support::korva_wstring& in_msgKey,
                                const std::vector<Support::korva_wstring>& in_msgParams);

    ~SEInvalidOperationException() override;
};

} // namespace SQLEngine
} // namespace Korva

#endif
