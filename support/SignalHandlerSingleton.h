// Process-wide table of signal actions, installed with sigaction.
#ifndef KORVA_SUPPORT_SIGNALHANDLERSINGLETON_H
#define KORVA_SUPPORT_SIGNALHANDLERSINGLETON_H

#include "support/KorvaTypes.h"

#include <csignal>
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

    // Runs the action of in_signal. Inside the handler nothing is allocated or freed: a one-shot
    // action's signal gets its default back, and the action is released later, outside it.
    void HandleSignal(int in_signal);

    // Releases the one-shot actions that have run (their signals' entries, and each action with
    // its last signal). Called by the other operations; never from a signal handler.
    void ReleaseSpentActions();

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
    // Set by the handler when a one-shot action of that signal has run.
    volatile std::sig_atomic_t m_spent[NSIG] = {};
};
} // namespace Support
} // namespace Korva

#endif
