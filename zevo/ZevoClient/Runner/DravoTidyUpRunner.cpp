#include "zevo/ZevoClient/Runner/DravoTidyUpRunner.h"

#include "support/ILogger.h"
#include "zevo/ZevoClient/ThriftTransport/DravoSocketWaits.h"

#include <cxxabi.h>
#include <set>
#include <system_error>

namespace Korva
{
namespace Dravo
{
namespace
{
const char* const NS = "Korva::Dravo";
const char* const CLS = "DravoTidyUpRunner";

// Every runner of the process. A tidy-up thread must not outlive the code it runs nor the objects
// it uses: when the process exits or the driver is unloaded with a connection still open, the
// runners end their tidy-ups before anything else of the driver is destroyed.
struct Runners
{
    std::mutex m_lock;
    std::set<DravoTidyUpRunner*> m_runners;
};

// Never destroyed: a runner may still end after the process's static objects are gone.
Runners& AllRunners()
{
    static Runners* s_runners = new Runners();
    return *s_runners;
}

// Made by the first runner, so destroyed before every static object made earlier (the driver's
// own, those of the libraries a connection uses), whose destruction a tidy-up could otherwise meet.
struct EndAtUnload
{
    ~EndAtUnload()
    {
        Runners& runners = AllRunners();
        std::lock_guard<std::mutex> guard(runners.m_lock);
        for (DravoTidyUpRunner* runner : runners.m_runners)
        {
            runner->EndAll();
        }
    }
};

void Register(DravoTidyUpRunner* in_runner)
{
    static EndAtUnload s_endAtUnload;
    Runners& runners = AllRunners();
    std::lock_guard<std::mutex> guard(runners.m_lock);
    runners.m_runners.insert(in_runner);
}

void Unregister(DravoTidyUpRunner* in_runner)
{
    Runners& runners = AllRunners();
    std::lock_guard<std::mutex> guard(runners.m_lock);
    runners.m_runners.erase(in_runner);
}
} // namespace

DravoTidyUpRunner::Waits::Waits() : m_socketWaits(std::make_shared<DravoSocketWaits>()) {}

DravoTidyUpRunner::DravoTidyUpRunner(Support::ILogger& in_log) : m_log(in_log), m_isEnded(false)
{
    Register(this);
}

DravoTidyUpRunner::~DravoTidyUpRunner()
{
    Unregister(this);
    EndAll();
}

bool DravoTidyUpRunner::Start(korva_uint32 in_seconds, Work in_work)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ReapEnded();
    if (m_isEnded)
    {
        m_log.LogWarning(NS, CLS, "Start", "The tidy-up is left out: the connection is ending.");
        return false;
    }
    if (m_jobs.size() >= MAX_RUNNING)
    {
        m_log.LogWarning(NS, CLS, "Start", "The tidy-up is left out: %zu run already.", m_jobs.size());
        return false;
    }
    Job job;
    job.m_waits = std::make_shared<Waits>();
    job.m_isDone = std::make_shared<std::atomic<bool>>(false);
    // Armed here, before the thread runs, so that EndAll always finds the bound to end: the
    // whole tidy-up, its connect included, waits under it.
    job.m_waits->m_bound.Arm(in_seconds, DravoWaitBound::CONNECTION_TIMEOUT);
    job.m_waits->m_socketWaits->SetBound(&job.m_waits->m_bound);
    try
    {
        job.m_thread = std::thread(
            [waits = job.m_waits, isDone = job.m_isDone, work = std::move(in_work), this]
            {
                try
                {
                    work(*waits);
                }
                catch (const abi::__forced_unwind&)
                {
                    isDone->store(true);
                    throw;
                }
                catch (...)
                {
                    m_log.LogWarning(NS, CLS, "Start", "A tidy-up failed.");
                }
                isDone->store(true);
            });
    }
    catch (const std::system_error&)
    {
        m_log.LogWarning(NS, CLS, "Start", "The tidy-up is left out: no thread could start.");
        return false;
    }
    m_jobs.push_back(std::move(job));
    return true;
}

void DravoTidyUpRunner::EndAll()
{
    std::list<Job> jobs;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_isEnded = true;
        jobs.swap(m_jobs);
    }
    for (Job& job : jobs)
    {
        job.m_waits->m_bound.EndWaits(DravoWaitBound::CANCELED);
        job.m_waits->m_socketWaits->Interrupt();
    }
    for (Job& job : jobs)
    {
        if (job.m_thread.joinable())
        {
            job.m_thread.join();
        }
    }
}

size_t DravoTidyUpRunner::GetRunningCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ReapEnded();
    return m_jobs.size();
}

void DravoTidyUpRunner::ReapEnded()
{
    for (auto job = m_jobs.begin(); job != m_jobs.end();)
    {
        if (job->m_isDone->load())
        {
            job->m_thread.join();
            job = m_jobs.erase(job);
        }
        else
        {
            ++job;
        }
    }
}
} // namespace Dravo
} // namespace Korva
