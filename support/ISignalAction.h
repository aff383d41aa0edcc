// An action run when a signal arrives.
#ifndef KORVA_SUPPORT_ISIGNALACTION_H
#define KORVA_SUPPORT_ISIGNALACTION_H

namespace Korva
{
namespace Support
{
class ISignalAction
{
public:
    virtual ~ISignalAction() {}

    // Performs the action for in_signal; runs inside the signal handler.
    virtual void Run(int in_signal) = 0;

    // True when the signal stays handled after the action ran.
    virtual bool IsPersistent(int in_signal) = 0;
};
} // namespace Support
} // namespace Korva

#endif
