// Process-wide table of signal actions, installed with sigaction.
#ifndef KORVA_SUPPORT_SIGNALHANDLERSINGLETON_H
#define KORVA_SUPPORT_SIGNALHANDLERSINGLETON_H

#include "support/KorvaTypes.h"

#include <map>

namespace Korva
{
namespace Support
{
class ISignalAction;

class SignalHandlerSingleton
{
public:
    // Creates the instance once.
    static void InitializeInstance();

    // The instance, or null before InitializeInstance.
    static SignalHandlerSingleton* GetInstance();

    // Restores every handled signal's default and deletes the actions.
    static void DestroyInstance();

    // Sets in_action (owned through its use count) for in_signal; without in_overwrite a
    // signal that already has a disposition is left alone. A null action ignores the signal.
    void SetSignalAction(int in_signal, ISignalAction* in_action, bool in_overwrite);

    // Restores the default disposition of in_signal.
    void UnSetSignalAction(int in_signal);

    // Runs the action of in_signal.
    void HandleSignal(int in_signal);

    // The function installed for every handled signal.
    static void StaticHandler(int in_signal);

    void IncreaseActionCount(ISignalAction* in_action);
    void DecreaseActionCount(ISignalAction* in_action);

private:
    SignalHandlerSingleton() {}
    ~SignalHandlerSingleton();

    static SignalHandlerSingleton* s_signalHandler;

    std::map<int, ISignalAction*> m_signalActions;
    std::map<ISignalAction*, korva_uint32> m_actionCounts;
};
} // namespace Support
} // namespace Korva

#endif
