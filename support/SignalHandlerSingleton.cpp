/*
 * Maps signals to action objects and runs them through one installed function. SetSignalAction
 * installs StaticHandler, which forwards a delivered signal to HandleSignal on the singleton. A
 * one-shot action that has run is only flagged in m_spent there; its map entry and use count are
 * dealt with when ReleaseSpentActions next runs, at the start of SetSignalAction,
 * UnSetSignalAction or the destructor. Use counts let several signals share one action.
 */
#include "support/SignalHandlerSingleton.h"

#include "support/ISignalAction.h"
#include "support/SignalHandlerImpl.h"

#include <csignal>

using namespace Korva::Support;

SignalHandlerSingleton* SignalHandlerSingleton::s_signalHandler = nullptr;

void SignalHandlerSingleton::InitializeInstance()
{
    if (nullptr == s_signalHandler)
    {
        s_signalHandler = new SignalHandlerSingleton();
    }
}

SignalHandlerSingleton* SignalHandlerSingleton::GetInstance()
{
    return s_signalHandler;
}

void SignalHandlerSingleton::DestroyInstance()
{
    delete s_signalHandler;
    s_signalHandler = nullptr;
}

SignalHandlerSingleton::~SignalHandlerSingleton()
{
    ReleaseSpentActions();
    // The default dispositions come back before the actions are deleted, so that a signal arriving
    // later is not led to a deleted object.
    for (std::map<int, ISignalAction*>::iterator it = m_signalActions.begin(); it != m_signalActions.end();
         ++it)
    {
        SignalHandlerImpl::UnSetSignalHandler(it->first);
    }
    // Deletion goes through the counts because each action is a key here once, while
    // m_signalActions may hold the same pointer under several signals.
    for (std::map<ISignalAction*, korva_uint32>::iterator it = m_actionCounts.begin();
         it != m_actionCounts.end(); ++it)
    {
        delete it->first;
    }
}

void SignalHandlerSingleton::SetSignalAction(int in_signal, ISignalAction* in_action, bool in_overwrite)
{
    // Has to come before the new entry is made: a flag left by an earlier one-shot action of
    // in_signal would make a later release remove the new action's entry.
    ReleaseSpentActions();
    if (!in_overwrite && SignalHandlerImpl::IsHandlerSet(in_signal))
    {
        return;
    }

    std::map<int, ISignalAction*>::iterator found = m_signalActions.find(in_signal);
    if (found != m_signalActions.end())
    {
        // Setting the same action again must not reach DecreaseActionCount, which at a count of 1
        // would delete the very object being installed.
        if (found->second == in_action)
        {
            return;
        }
        ISignalAction* previous = found->second;
        m_signalActions.erase(found);
        DecreaseActionCount(previous);
    }

    if (nullptr == in_action)
    {
        SignalHandlerImpl::SetSignalHandler(in_signal, SIG_IGN);
        return;
    }
    SignalHandlerImpl::SetSignalHandler(in_signal, &SignalHandlerSingleton::StaticHandler);
    m_signalActions[in_signal] = in_action;
    IncreaseActionCount(in_action);
}

void SignalHandlerSingleton::UnSetSignalAction(int in_signal)
{
    ReleaseSpentActions();
    std::map<int, ISignalAction*>::iterator found = m_signalActions.find(in_signal);
    if (found != m_signalActions.end())
    {
        SignalHandlerImpl::UnSetSignalHandler(in_signal);
        m_signalActions.erase(found);
    }
}

void SignalHandlerSingleton::HandleSignal(int in_signal)
{
    std::map<int, ISignalAction*>::iterator found = m_signalActions.find(in_signal);
    if (found == m_signalActions.end())
    {
        return;
    }
    ISignalAction* action = found->second;
    bool persistent = action->IsPersistent(in_signal);
    if (persistent)
    {
        SignalHandlerImpl::SetSignalHandler(in_signal, &SignalHandlerSingleton::StaticHandler);
    }
    action->Run(in_signal);
    if (persistent)
    {
        // Installed again after Run, so that a persistent action keeps its signal even if Run
        // changed the disposition.
        SignalHandlerImpl::SetSignalHandler(in_signal, &SignalHandlerSingleton::StaticHandler);
    }
    else
    {
        SignalHandlerImpl::UnSetSignalHandler(in_signal);
        // m_spent has NSIG elements, so the number is checked before it serves as an index.
        if (in_signal > 0 && in_signal < NSIG)
        {
            m_spent[in_signal] = 1;
        }
    }
}

void SignalHandlerSingleton::ReleaseSpentActions()
{
    for (int signal = 1; signal < NSIG; ++signal)
    {
        if (0 == m_spent[signal])
        {
            continue;
        }
        m_spent[signal] = 0;
        std::map<int, ISignalAction*>::iterator found = m_signalActions.find(signal);
        if (found != m_signalActions.end())
        {
            ISignalAction* action = found->second;
            m_signalActions.erase(found);
            DecreaseActionCount(action);
        }
    }
}

void SignalHandlerSingleton::StaticHandler(int in_signal)
{
    if (nullptr != s_signalHandler)
    {
        s_signalHandler->HandleSignal(in_signal);
    }
}

void SignalHandlerSingleton::IncreaseActionCount(ISignalAction* in_action)
{
    ++m_actionCounts[in_action];
}

void SignalHandlerSingleton::DecreaseActionCount(ISignalAction* in_action)
{
    std::map<ISignalAction*, korva_uint32>::iterator found = m_actionCounts.find(in_action);
    if (found == m_actionCounts.end())
    {
        return;
    }
    // An action set for both SIGINT and SIGTERM has count 2: replacing it for one signal leaves 1
    // and keeps it alive, replacing it for the other reaches 0 and deletes it.
    if (0 == --found->second)
    {
        m_actionCounts.erase(found);
        delete in_action;
    }
}
