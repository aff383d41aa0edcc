#include "support/Thread.h"

#include "support/INotifiable.h"
#include "support/ProductException.h"
#include "support/korva_wstring.h"

#include <cxxabi.h>

using namespace Korva::Support;

Thread::Thread(INotifiable* in_listener)
    : m_threadId(0), m_listener(in_listener), m_isJoining(false), m_isRunning(false)
{
    if (0 != pthread_attr_init(&m_attributes))
    {
        throw ProductException(korva_wstring("ThreadAttributeCreationFailed"));
    }
    if (0 != pthread_attr_setdetachstate(&m_attributes, PTHREAD_CREATE_JOINABLE))
    {
        pthread_attr_destroy(&m_attributes);
        throw ProductException(korva_wstring("ThreadAttributeCreationFailed"));
    }
}

Thread::~Thread()
{
    try
    {
        Join();
    }
    catch (...)
    {
        // Nothing more can be done for a thread that cannot be waited for.
    }
    pthread_attr_destroy(&m_attributes);
}

void Thread::Start()
{
    CriticalSectionGuard guard(m_lock);

    // A body that was stopped may still run; a second body beside it would share the
    // object's state, so a new start waits until the old thread has been joined.
    if (m_isRunning || (0 != m_threadId))
    {
        throw ProductException(korva_wstring("ThreadAlreadyStarted"));
    }

    // Holding the lock across the creation keeps the body from clearing the running flag
    // before it has been set.
    m_isRunning = true;
    pthread_t id;
    if (0 != pthread_create(&id, &m_attributes, &Thread::Run, this))
    {
        m_isRunning = false;
        throw ProductException(korva_wstring("ThreadCreationFailed"));
    }
    m_threadId = id;
}

void Thread::Stop()
{
    CriticalSectionGuard guard(m_lock);
    if (m_isRunning)
    {
        DoStop();
        m_isRunning = false;
    }
}

void Thread::Join()
{
    pthread_t id;
    {
        CriticalSectionGuard guard(m_lock);
        if (m_isJoining || (0 == m_threadId))
        {
            return;
        }
        m_isJoining = true;
        id = m_threadId;
    }

    int result = pthread_join(id, nullptr);

    CriticalSectionGuard guard(m_lock);
    m_isJoining = false;
    if (0 != result)
    {
        throw ProductException(korva_wstring("ThreadWaitFailed"));
    }
    m_threadId = 0;
}

bool Thread::IsRunning()
{
    CriticalSectionGuard guard(m_lock);
    return m_isRunning;
}

pthread_t Thread::GetThreadId()
{
    return pthread_self();
}

void* Thread::Run(void* in_thread)
{
    Thread* thread = static_cast<Thread*>(in_thread);
    try
    {
        thread->DoExecute();
    }
    catch (abi::__forced_unwind&)
    {
        // Cancellation unwinds through here and must not be swallowed.
        throw;
    }
    catch (...)
    {
        // The body has no one to report to; its end is still announced below.
    }

    INotifiable* listener;
    {
        CriticalSectionGuard guard(thread->m_lock);
        thread->m_isRunning = false;
        listener = thread->m_listener;
    }
    if (nullptr != listener)
    {
        listener->Notify();
    }
    return nullptr;
}
