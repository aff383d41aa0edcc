// Base of every worker thread: a joinable POSIX thread running DoExecute.
#ifndef KORVA_SUPPORT_THREAD_H
#define KORVA_SUPPORT_THREAD_H

#include "support/CriticalSection.h"

#include <pthread.h>

namespace Korva
{
namespace Support
{
class INotifiable;

class Thread
{
public:
    // in_listener (not owned, may be null) is told each time the body has returned.
    // Throws ProductException "ThreadAttributeCreationFailed".
    explicit Thread(INotifiable* in_listener = nullptr);

    // Joins; does not stop the body, so a subclass stops it in its own destructor.
    virtual ~Thread();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts the body on a new thread. Refused with "ThreadAlreadyStarted" while the body
    // runs or an earlier thread has not been joined; "ThreadCreationFailed" when the
    // system cannot make the thread.
    void Start();

    // Asks the body to end (DoStop) when it is running; does not wait.
    void Stop();

    // Waits for the started thread to end; returns at once when there is none or another
    // Join already waits. Throws "ThreadWaitFailed".
    void Join();

    // The calling thread's id.
    static pthread_t GetThreadId();

protected:
    // The thread's body.
    virtual void DoExecute() = 0;

    // Makes the body end soon; runs under the thread's lock.
    virtual void DoStop() {}

    // The running flag, read under the thread's lock.
    bool IsRunning();

private:
    static void* Run(void* in_thread);

    CriticalSection m_lock;
    pthread_t m_threadId;
    pthread_attr_t m_attributes;
    INotifiable* m_listener;
    bool m_isJoining;
    bool m_isRunning;
};
} // namespace Support
} // namespace Korva

#endif
