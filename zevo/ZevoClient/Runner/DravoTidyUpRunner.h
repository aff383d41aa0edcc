// The requests of a connection that only tidy up after a wait the application ended (cancelling
// and closing an operation whose time-out expired or that SQLCancel broke off), each run on a
// thread of its own, over a transport of its own, under a bound of its own, so that the
// application's call returns at its own bound. The connection's end (and the driver's unload)
// ends what still runs at once and waits for the threads.
#ifndef KORVA_DRAVO_DRAVOTIDYUPRUNNER_H
#define KORVA_DRAVO_DRAVOTIDYUPRUNNER_H

#include "support/KorvaTypes.h"
#include "zevo/ZevoClient/Waits/DravoWaitBound.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Korva
{
namespace Support
{
class ILogger;
}
namespace Dravo
{
class DravoSocketWaits;

class DravoTidyUpRunner
{
public:
    // What one tidy-up waits under: its bound, armed when it starts, and the socket waits its
    // transport is built with, ended together from any thread.
    struct Waits
    {
        Waits();

        DravoWaitBound m_bound;
        std::shared_ptr<DravoSocketWaits> m_socketWaits;
    };

    // The work of one tidy-up; it must catch what it raises.
    using Work = std::function<void(Waits&)>;

    // At most this many tidy-ups of a connection run at once; beyond them a tidy-up is left out
    // (the server ends a session's operations with the session).
    static constexpr size_t MAX_RUNNING = 8;

    explicit DravoTidyUpRunner(Support::ILogger& in_log);

    // Ends every tidy-up still running and waits for its thread.
    ~DravoTidyUpRunner();

    DravoTidyUpRunner(const DravoTidyUpRunner&) = delete;
    DravoTidyUpRunner& operator=(const DravoTidyUpRunner&) = delete;

    // Runs in_work on a thread of its own, its waits bounded by in_seconds from now; false, with
    // nothing run, when MAX_RUNNING run already, the runner has ended or no thread could start.
    bool Start(korva_uint32 in_seconds, Work in_work);

    // Ends the waits of every running tidy-up at once (a read or write under way too) and waits
    // for their threads; no tidy-up starts afterwards.
    void EndAll();

    // The number of tidy-ups running now.
    size_t GetRunningCount();

private:
    struct Job
    {
        std::thread m_thread;
        std::shared_ptr<Waits> m_waits;
        std::shared_ptr<std::atomic<bool>> m_isDone;
    };

    // Joins the threads of the tidy-ups that have ended; the caller holds m_lock.
    void ReapEnded();

    Support::ILogger& m_log;
    std::mutex m_lock;
    std::list<Job> m_jobs;
    bool m_isEnded;
};
} // namespace Dravo
} // namespace Korva

#endif
