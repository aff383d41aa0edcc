// Holds and retirement of statement handles: a call holds its statement without the map's lock
// (in its thread's slot), a call within a call through the lock, and a retirement counts both.
#include "odbc/StatementHandleMap.h"
#include "odbc/HandleGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <new>
#include <thread>
#include <vector>

using Korva::ODBC::HandleGenerator;
using Korva::ODBC::Statement;
using Korva::ODBC::StatementHandleMap;
using Korva::ODBC::ThreadHoldSlot;

namespace
{
// Never dereferenced: the map only stores it.
Statement* const STATEMENT = reinterpret_cast<Statement*>(static_cast<std::uintptr_t>(0x5000));

// Another thread's call holding a handle until told to end.
class OtherThreadHold
{
public:
    // With in_busy, the thread's slot holds that handle first, so that its hold of in_handle is
    // taken under the map's lock (and its slot never finds in_handle).
    OtherThreadHold(StatementHandleMap& io_map, void* in_handle, void* in_busy = nullptr)
        : m_thread(
              [&io_map, in_handle, in_busy, this]
              {
                  ThreadHoldSlot* busySlot = nullptr;
                  if (nullptr != in_busy)
                  {
                      io_map.HoldStatement(in_busy, busySlot);
                  }
                  ThreadHoldSlot* slot = nullptr;
                  Statement* held = io_map.HoldStatement(in_handle, slot);
                  m_held.set_value(held);
                  // Bounded: a test that never ends the hold still ends this thread.
                  m_end.get_future().wait_for(std::chrono::seconds(30));
                  if (nullptr != held)
                  {
                      io_map.ReleaseStatement(in_handle, slot);
                  }
                  if (nullptr != busySlot)
                  {
                      io_map.ReleaseStatement(in_busy, busySlot);
                  }
              })
    {
    }

    ~OtherThreadHold() { End(); }

    // The held statement, once the other thread holds it.
    Statement* Held()
    {
        std::future<Statement*> held = m_held.get_future();
        return (std::future_status::ready == held.wait_for(std::chrono::seconds(30))) ? held.get() : nullptr;
    }

    void End()
    {
        if (m_thread.joinable())
        {
            m_end.set_value();
            m_thread.join();
        }
    }

private:
    std::promise<Statement*> m_held;
    std::promise<void> m_end;
    std::thread m_thread;
};

struct RetireCase
{
    const char* m_name;
    bool m_isHeldByAnotherThread;
    // The other thread holds under the lock: the handle was never found through its slot.
    bool m_isOtherHoldLocked;
    // Holds this thread takes before retiring: the first in its slot, the next under the lock.
    int m_ownHolds;
    // The holds the retiring call declares its own.
    int m_declaredOwnHolds;
    bool m_isRetired;
};

class StatementHandleMapRetireTest : public ::testing::TestWithParam<RetireCase>
{
};
} // namespace

TEST_P(StatementHandleMapRetireTest, RetiresOnlyWhenNoOtherCallHolds)
{
    const RetireCase& c = GetParam();
    HandleGenerator generator;
    StatementHandleMap map(&generator);
    void* handle = map.GenerateStatementHandle();
    map.AddStatement(handle, STATEMENT);
    // The cache holds the handle, as after any earlier call on it.
    ASSERT_EQ(STATEMENT, map.MapStatementHandle(handle));

    void* busy = map.GenerateStatementHandle();
    map.AddStatement(busy, STATEMENT);
    std::unique_ptr<OtherThreadHold> other;
    if (c.m_isHeldByAnotherThread)
    {
        other = std::make_unique<OtherThreadHold>(map, handle, c.m_isOtherHoldLocked ? busy : nullptr);
        ASSERT_EQ(STATEMENT, other->Held());
    }
    std::vector<ThreadHoldSlot*> ownSlots;
    for (int i = 0; i < c.m_ownHolds; ++i)
    {
        ThreadHoldSlot* slot = nullptr;
        ASSERT_EQ(STATEMENT, map.HoldStatement(handle, slot));
        EXPECT_EQ(0 == i, nullptr != slot) << "only the first hold of a thread goes in its slot";
        ownSlots.push_back(slot);
    }

    EXPECT_EQ(c.m_isRetired, map.RetireStatements({handle}, c.m_declaredOwnHolds));

    for (std::size_t i = ownSlots.size(); i > 0; --i)
    {
        map.ReleaseStatement(handle, ownSlots[i - 1]);
    }
    if (other)
    {
        other->End();
    }
    ThreadHoldSlot* slot = nullptr;
    if (c.m_isRetired)
    {
        // A retired handle is found by look-ups but gives no hold, even after a look-up.
        EXPECT_EQ(STATEMENT, map.MapStatementHandle(handle));
        EXPECT_EQ(nullptr, map.HoldStatement(handle, slot));
        map.RestoreStatements({handle});
    }
    else
    {
        EXPECT_TRUE(map.RetireStatements({handle}, 0)) << "every hold has ended";
        map.RestoreStatements({handle});
    }
    ASSERT_EQ(STATEMENT, map.HoldStatement(handle, slot));
    map.ReleaseStatement(handle, slot);
    map.RemoveStatement(handle);
    EXPECT_EQ(nullptr, map.HoldStatement(handle, slot));
    map.RemoveStatement(busy);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, StatementHandleMapRetireTest,
    ::testing::Values(RetireCase{"NoCall", false, false, 0, 0, true},
                      RetireCase{"AnotherThreadsCall", true, false, 0, 0, false},
                      RetireCase{"AnotherThreadsCallUnderTheLock", true, true, 0, 0, false},
                      RetireCase{"TheCallersOwnCall", false, false, 1, 1, true},
                      RetireCase{"ACallWithinTheCallersCall", false, false, 2, 1, false},
                      RetireCase{"OwnCallAndAnotherThreads", true, false, 1, 1, false},
                      RetireCase{"OwnCallAndAnotherThreadsUnderTheLock", true, true, 1, 1, false}),
    [](const ::testing::TestParamInfo<RetireCase>& in_info) { return std::string(in_info.param.m_name); });

// Threads hold and release one handle while another retires and restores it: a retirement that
// succeeds never overlaps a hold (each holder counts its holds against the retired state).
TEST(StatementHandleMapTest, ARetirementNeverOverlapsAHold)
{
    HandleGenerator generator;
    StatementHandleMap map(&generator);
    void* handle = map.GenerateStatementHandle();
    map.AddStatement(handle, STATEMENT);
    std::atomic<bool> isRetired{false};
    std::atomic<bool> isStopping{false};
    std::atomic<int> overlaps{0};
    std::vector<std::thread> holders;
    for (int t = 0; t < 3; ++t)
    {
        holders.emplace_back(
            [&]
            {
                while (!isStopping.load())
                {
                    ThreadHoldSlot* slot = nullptr;
                    if (nullptr != map.HoldStatement(handle, slot))
                    {
                        if (isRetired.load())
                        {
                            ++overlaps;
                        }
                        map.ReleaseStatement(handle, slot);
                    }
                }
            });
    }
    int retirements = 0;
    for (int round = 0; round < 20000; ++round)
    {
        if (map.RetireStatements({handle}, 0))
        {
            ++retirements;
            isRetired.store(true);
            std::this_thread::yield();
            isRetired.store(false);
            map.RestoreStatements({handle});
        }
    }
    isStopping.store(true);
    for (std::thread& holder : holders)
    {
        holder.join();
    }
    EXPECT_EQ(0, overlaps.load()) << "of " << retirements << " retirements";
    map.RemoveStatement(handle);
}

// A thread remembers the last handle it found; a handle removed and registered again for another
// object (the generator gives values back) must give the new object to every thread, also to
// one that found the old object under that value, by hold and by plain look-up.
struct ReuseCase
{
    const char* m_name;
    bool m_isReaderAnotherThread;
    bool m_isHold;
};

class StatementHandleMapReuseTest : public ::testing::TestWithParam<ReuseCase>
{
};

TEST_P(StatementHandleMapReuseTest, AReusedHandleGivesItsNewObject)
{
    Statement* const other = reinterpret_cast<Statement*>(static_cast<std::uintptr_t>(0x6000));
    HandleGenerator generator;
    StatementHandleMap map(&generator);
    void* handle = map.GenerateStatementHandle();
    map.AddStatement(handle, STATEMENT);
    const bool isHold = GetParam().m_isHold;
    auto find = [&map, handle, isHold]() -> Statement*
    {
        if (!isHold)
        {
            return map.MapStatementHandle(handle);
        }
        ThreadHoldSlot* slot = nullptr;
        Statement* held = map.HoldStatement(handle, slot);
        if (nullptr != held)
        {
            map.ReleaseStatement(handle, slot);
        }
        return held;
    };
    // Each step runs on the reader's thread, which stays alive between steps (its slot with it).
    std::vector<Statement*> seen;
    auto removeAndReplace = [&]
    {
        map.RemoveStatement(handle);
        seen.push_back(find());
        map.AddStatement(handle, other);
    };
    if (GetParam().m_isReaderAnotherThread)
    {
        std::promise<void> removed;
        std::promise<void> replaced;
        std::future<void> isRemoved = removed.get_future();
        std::future<void> isReplaced = replaced.get_future();
        std::thread reader(
            [&]
            {
                seen.push_back(find());
                seen.push_back(find());
                replaced.set_value();
                // Bounded: a failing main thread still ends this one.
                if (std::future_status::ready == isRemoved.wait_for(std::chrono::seconds(30)))
                {
                    seen.push_back(find());
                }
            });
        ASSERT_EQ(std::future_status::ready, isReplaced.wait_for(std::chrono::seconds(30)));
        map.RemoveStatement(handle);
        map.AddStatement(handle, other);
        removed.set_value();
        reader.join();
        ASSERT_EQ(3u, seen.size());
        EXPECT_EQ(STATEMENT, seen[0]);
        EXPECT_EQ(STATEMENT, seen[1]);
        EXPECT_EQ(other, seen[2]);
    }
    else
    {
        seen.push_back(find());
        seen.push_back(find());
        removeAndReplace();
        seen.push_back(find());
        ASSERT_EQ(4u, seen.size());
        EXPECT_EQ(STATEMENT, seen[0]);
        EXPECT_EQ(STATEMENT, seen[1]);
        EXPECT_EQ(nullptr, seen[2]) << "a removed handle was still found";
        EXPECT_EQ(other, seen[3]);
    }
    map.RemoveStatement(handle);
}

INSTANTIATE_TEST_SUITE_P(Reuse, StatementHandleMapReuseTest,
                         ::testing::Values(ReuseCase{"HoldOnTheRemovingThread", false, true},
                                           ReuseCase{"LookUpOnTheRemovingThread", false, false},
                                           ReuseCase{"HoldOnAnotherThread", true, true},
                                           ReuseCase{"LookUpOnAnotherThread", true, false}),
                         [](const ::testing::TestParamInfo<ReuseCase>& in_info)
                         { return std::string(in_info.param.m_name); });

// A map made where a destroyed one was must not give a thread what it found in the old one.
TEST(StatementHandleMapTest, ANewMapIgnoresWhatAThreadFoundInAnEarlierOne)
{
    HandleGenerator generator;
    alignas(StatementHandleMap) unsigned char storage[sizeof(StatementHandleMap)];
    StatementHandleMap* first = new (storage) StatementHandleMap(&generator);
    void* handle = first->GenerateStatementHandle();
    first->AddStatement(handle, STATEMENT);
    EXPECT_EQ(STATEMENT, first->MapStatementHandle(handle));
    first->~StatementHandleMap();
    StatementHandleMap* second = new (storage) StatementHandleMap(&generator);
    EXPECT_EQ(nullptr, second->MapStatementHandle(handle));
    ThreadHoldSlot* slot = nullptr;
    EXPECT_EQ(nullptr, second->HoldStatement(handle, slot));
    second->~StatementHandleMap();
}

// A call that frees its own statement still holds it until the call ends; the value must not go
// to a new statement before that hold has ended, or the new statement's free on another thread
// counts the hold as a call running on it (and is refused). The freeing call's hold in its slot,
// or under the lock when its slot holds another handle (a call within a call).
struct FreedUnderHoldCase
{
    const char* m_name;
    bool m_isSlotBusy;
};

class StatementHandleMapFreedUnderHoldTest : public ::testing::TestWithParam<FreedUnderHoldCase>
{
};

TEST_P(StatementHandleMapFreedUnderHoldTest, AFreedValueGoesToANewStatementOnlyOnceTheHoldEnds)
{
    Statement* const other = reinterpret_cast<Statement*>(static_cast<std::uintptr_t>(0x6000));
    HandleGenerator generator;
    StatementHandleMap map(&generator);
    void* busy = map.GenerateStatementHandle();
    map.AddStatement(busy, other);
    void* freed = map.GenerateStatementHandle();
    map.AddStatement(freed, STATEMENT);
    std::promise<void> removed;
    std::promise<void> release;
    std::future<void> isRemoved = removed.get_future();
    std::future<void> mayRelease = release.get_future();
    std::thread freeing(
        [&]
        {
            ThreadHoldSlot* busySlot = nullptr;
            if (GetParam().m_isSlotBusy)
            {
                ASSERT_EQ(other, map.HoldStatement(busy, busySlot));
            }
            ThreadHoldSlot* slot = nullptr;
            ASSERT_EQ(STATEMENT, map.HoldStatement(freed, slot));
            EXPECT_EQ(!GetParam().m_isSlotBusy, nullptr != slot);
            EXPECT_TRUE(map.RetireStatements({freed}, 1));
            map.RemoveStatement(freed);
            removed.set_value();
            // Bounded: a failing main thread still ends this one.
            mayRelease.wait_for(std::chrono::seconds(30));
            map.ReleaseStatement(freed, slot);
            if (nullptr != busySlot)
            {
                map.ReleaseStatement(busy, busySlot);
            }
        });
    ASSERT_EQ(std::future_status::ready, isRemoved.wait_for(std::chrono::seconds(30)));
    // Another thread's statement, allocated and freed while the freeing call still runs.
    void* next = map.GenerateStatementHandle();
    map.AddStatement(next, other);
    ThreadHoldSlot* slot = nullptr;
    ASSERT_EQ(other, map.HoldStatement(next, slot));
    EXPECT_TRUE(map.RetireStatements({next}, 1)) << "the new statement's free was refused";
    map.ReleaseStatement(next, slot);
    map.RemoveStatement(next);
    release.set_value();
    freeing.join();
    // Once the hold has ended the value is reissued, after the one given back before it.
    std::vector<void*> reissued{map.GenerateStatementHandle(), map.GenerateStatementHandle()};
    EXPECT_NE(reissued.end(), std::find(reissued.begin(), reissued.end(), freed))
        << "the freed value was lost";
    map.RemoveStatement(busy);
}

INSTANTIATE_TEST_SUITE_P(Holds, StatementHandleMapFreedUnderHoldTest,
                         ::testing::Values(FreedUnderHoldCase{"HeldInTheSlot", false},
                                           FreedUnderHoldCase{"HeldUnderTheLock", true}),
                         [](const ::testing::TestParamInfo<FreedUnderHoldCase>& in_info)
                         { return std::string(in_info.param.m_name); });
