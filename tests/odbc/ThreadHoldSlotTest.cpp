// The slot in which a thread's call publishes the handle it holds: its own while the thread runs,
// and never shared with another thread once the thread, ending, has given it back.
#include "odbc/ThreadHoldSlot.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using Korva::ODBC::ThreadHoldSlot;

namespace
{
// The slots a thread saw: during its run, and from a destructor that ran after the slot went back.
struct SlotsSeen
{
    ThreadHoldSlot* m_running = nullptr;
    ThreadHoldSlot* m_late = nullptr;
    // The slot of a thread started from that late destructor, while the ending thread still runs.
    ThreadHoldSlot* m_newThreads = nullptr;
};

// An application's thread_local object made before the thread's first driver call, so destroyed
// after the slot's owner, calling the driver from its destructor.
struct LateCaller
{
    std::promise<SlotsSeen>* m_report = nullptr;
    SlotsSeen m_seen;

    ~LateCaller()
    {
        m_seen.m_late = ThreadHoldSlot::ForThisThread();
        std::thread([this] { m_seen.m_newThreads = ThreadHoldSlot::ForThisThread(); }).join();
        m_report->set_value(m_seen);
    }
};

SlotsSeen RunThreadWithLateCaller()
{
    std::promise<SlotsSeen> report;
    std::future<SlotsSeen> seen = report.get_future();
    std::thread(
        [&report]
        {
            static thread_local LateCaller caller;
            caller.m_report = &report;
            caller.m_seen.m_running = ThreadHoldSlot::ForThisThread();
        })
        .join();
    return seen.get();
}
} // namespace

TEST(ThreadHoldSlotTest, ThreadsRunningTogetherHaveSlotsOfTheirOwn)
{
    ThreadHoldSlot* mine = ThreadHoldSlot::ForThisThread();
    ASSERT_NE(nullptr, mine);
    EXPECT_EQ(mine, ThreadHoldSlot::ForThisThread());
    ThreadHoldSlot* other = nullptr;
    std::thread([&other] { other = ThreadHoldSlot::ForThisThread(); }).join();
    ASSERT_NE(nullptr, other);
    EXPECT_NE(mine, other);
}

TEST(ThreadHoldSlotTest, ACallAfterTheSlotWentBackSharesItWithNoNewThread)
{
    const SlotsSeen seen = RunThreadWithLateCaller();
    ASSERT_NE(nullptr, seen.m_running);
    ASSERT_NE(nullptr, seen.m_newThreads);
    // The late call holds through its map's mutex instead; never in the slot the new thread took.
    EXPECT_NE(seen.m_newThreads, seen.m_late);
    EXPECT_NE(seen.m_running, seen.m_late);
}
