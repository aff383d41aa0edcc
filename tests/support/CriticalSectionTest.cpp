// The recursive mutex: nested takes by one thread, exclusion of other threads, guards.
#include "support/CriticalSection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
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

// Runs in_work on a detached thread: true when it finished within the bound. A blocked thread is
// left behind (it cannot be joined), so what it uses must outlive the test.
template <typename Work> bool FinishesWithin(std::chrono::seconds in_bound, Work in_work)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread(
        [work = std::move(in_work), done = std::move(done)]() mutable
        {
            work();
            done.set_value();
        })
        .detach();
    return std::future_status::ready == finished.wait_for(in_bound);
}

TEST(CriticalSection, SameThreadMayTakeItAgain)
{
    // A lock that is not recursive would block the second take for ever: the takes run on a
    // thread of their own, bounded. The section is left behind when a thread stays blocked.
    CriticalSection* section = new CriticalSection();
    ASSERT_TRUE(FinishesWithin(std::chrono::seconds(10),
                               [section]()
                               {
                                   section->Lock();
                                   section->Lock();
                                   section->Unlock();
                                   section->Unlock();
                               }))
        << "the same thread could not take the section a second time";
    // Free again: another thread gets it.
    ASSERT_TRUE(
        FinishesWithin(std::chrono::seconds(10), [section]() { CriticalSectionGuard guard(*section); }))
        << "two releases did not free the section";
    delete section;
}

TEST(CriticalSection, TakenTwiceNeedsTwoReleasesBeforeAnotherThreadGetsIt)
{
    // Left behind when the other thread stays blocked on it: a wrong lock fails the test instead of
    // hanging it.
    CriticalSection* section = new CriticalSection();
    section->Lock();
    section->Lock();
    section->Unlock();

    std::promise<void> taken;
    std::future<void> other = taken.get_future();
    std::thread(
        [section, taken = std::move(taken)]() mutable
        {
            {
                CriticalSectionGuard guard(*section);
            }
            taken.set_value();
        })
        .detach();
    // Still held once: the other thread must be waiting. (A wrong lock could only make this
    // pass by chance, never fail a right one.)
    EXPECT_EQ(std::future_status::timeout, other.wait_for(std::chrono::milliseconds(50)));

    section->Unlock();
    ASSERT_EQ(std::future_status::ready, other.wait_for(std::chrono::seconds(10)))
        << "the second release did not free the section";
    delete section;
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

TEST(CriticalSection, EveryThreadWaitingForTheHolderGetsItInTurn)
{
    // Threads that found the section held sleep until a release wakes one of them; each release
    // must wake the next, or a thread sleeps for ever. Bounded; what the threads use is left
    // behind if one stays blocked.
    CriticalSection* section = new CriticalSection();
    std::atomic<int>* taken = new std::atomic<int>(0);
    for (int round = 0; round < 3; ++round)
    {
        section->Lock();
        auto* threads = new std::vector<std::thread>();
        for (int t = 0; t < 6; ++t)
        {
            threads->emplace_back(
                [section, taken]()
                {
                    CriticalSectionGuard guard(*section);
                    taken->fetch_add(1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                });
        }
        // Long enough for the threads to go to sleep on the held section.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(round * 6, taken->load());
        section->Unlock();
        ASSERT_TRUE(FinishesWithin(std::chrono::seconds(20),
                                   [threads]()
                                   {
                                       for (std::thread& thread : *threads)
                                       {
                                           thread.join();
                                       }
                                   }))
            << "a thread waiting for the section was never woken";
        delete threads;
    }
    EXPECT_EQ(18, taken->load());
    delete taken;
    delete section;
}

// Runs in_work on two threads one after the other, each given the two sections in its order.
template <typename Work> void InTwoThreads(Work in_first, Work in_second)
{
    std::thread(in_first).join();
    std::thread(in_second).join();
}

// ThreadSanitizer sees the sections as it sees pthread mutexes: two taken in both orders are a
// lock-order inversion (a deadlock waiting for its timing), and the same orders with retakes are
// none. Each runs in a child process, whose report is read here, so this process stays clean.
TEST(CriticalSectionDeathTest, ThreadSanitizerSeesTheOrderOfTakes)
{
#if !defined(KORVA_TSAN_MUTEX)
    GTEST_SKIP() << "only ThreadSanitizer follows the order of takes";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CriticalSection a;
            CriticalSection b;
            InTwoThreads(std::function<void()>(
                             [&]()
                             {
                                 CriticalSectionGuard first(a);
                                 CriticalSectionGuard second(b);
                             }),
                         std::function<void()>(
                             [&]()
                             {
                                 CriticalSectionGuard first(b);
                                 CriticalSectionGuard second(a);
                             }));
            std::exit(0);
        },
        [](int) { return true; }, "lock-order-inversion");
    // A retake by the holder and the same order on every thread: no report, a clean exit.
    EXPECT_EXIT(
        {
            CriticalSection a;
            CriticalSection b;
            long counter = 0;
            const std::function<void()> inOrder = [&]()
            {
                CriticalSectionGuard first(a);
                CriticalSectionGuard again(a);
                CriticalSectionGuard second(b);
                CriticalSectionGuard secondAgain(b);
                ++counter;
            };
            InTwoThreads(inOrder, inOrder);
            std::exit(2 == counter ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}
