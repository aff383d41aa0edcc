// The recursive mutex: nested takes by one thread, exclusion of other threads, guards.
#include "support/CriticalSection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Korva::Support;

namespace
{
// Starts a thread that takes and releases the section; the future is ready once it got it.
std::future<void> TakeFromOtherThread(CriticalSection& io_section)
{
    return std::async(std::launch::async, [&io_section]() { CriticalSectionGuard guard(io_section); });
}
} // namespace

TEST(CriticalSection, SameThreadMayTakeItAgain)
{
    CriticalSection section;
    section.Lock();
    section.Lock();
    section.Unlock();
    section.Unlock();
    // Free again: another thread gets it.
    TakeFromOtherThread(section).get();
}

TEST(CriticalSection, TakenTwiceNeedsTwoReleasesBeforeAnotherThreadGetsIt)
{
    CriticalSection section;
    section.Lock();
    section.Lock();
    section.Unlock();

    std::future<void> other = TakeFromOtherThread(section);
    // Still held once: the other thread must be waiting. (A wrong lock could only make this
    // pass by chance, never fail a right one.)
    EXPECT_EQ(std::future_status::timeout, other.wait_for(std::chrono::milliseconds(50)));

    section.Unlock();
    other.get();
}

TEST(CriticalSection, GuardReleasesWhenAnExceptionLeavesTheScope)
{
    CriticalSection section;
    try
    {
        CriticalSectionGuard guard(section);
        throw std::runtime_error("leaving");
    }
    catch (const std::runtime_error&)
    {
    }
    TakeFromOtherThread(section).get();
}

TEST(CriticalSection, GuardsKeepCountersConsistentAcrossThreads)
{
    CriticalSection section;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]()
            {
                for (int i = 0; i < 10000; ++i)
                {
                    CriticalSectionGuard outer(section);
                    CriticalSectionGuard inner(section);
                    ++counter;
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(40000, counter);
}
