// An exception class of the thread library; nothing in the driver throws it.
#ifndef KORVA_SUPPORT_THREADINTERRUPTEXCEPTION_H
#define KORVA_SUPPORT_THREADINTERRUPTEXCEPTION_H

#include "support/ErrorException.h"

#include <vector>

namespace Korva
{
namespace Support
{
class ThreadInterruptException : public ErrorException
{
public:
    // State HY000, component 3, row and column -1.
    explicit ThreadInterruptException(const korva_wstring& in_msgKey);

    ThreadInterruptException(const korva_wstring& in_msgKey, const std::vector<korva_wstring>& in_msgParams);

    ~ThreadInterruptException() override;
};

} // namespace Support
} // namespace Korva

#endif
