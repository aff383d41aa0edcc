// Hook for capturing the current call stack.
#ifndef KORVA_SUPPORT_CALLSTACK_H
#define KORVA_SUPPORT_CALLSTACK_H

#include <string>
#include <vector>

namespace Korva
{
namespace Support
{
class CallStack
{
public:
    // Appends the frames of the current call stack to io_frames; this platform adds none.
    static void Generate(std::vector<std::string>& io_frames);
};
} // namespace Support
} // namespace Korva

#endif
