// The asymmetric fence: a frequent side's plain store and a rare side's system call keep each
// thread's store ahead of its later loads against the other.
#include "support/AsymmetricFence.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

using namespace Korva::Support;

namespace
{
// Spins until in_flag reaches in_value, yielding now and then so that a machine with fewer cores
// than spinning threads still moves on.
void AwaitAtLeast(const std::atomic<int>& in_flag, int in_value)
{
    for (int spins = 0; in_flag.load(std::memory_order_acquire) < in_value; ++spins)
    {
        if (0 == (spins % 256))
        {
            std::this_thread::yield();
        }
    }
}

// A short wait of a random length, so that the two sides' stores meet at every offset.
void Dawdle(std::minstd_rand& io_random)
{
    for (unsigned i = io_random() % 64; 0 != i; --i)
    {
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
}
} // namespace

// Round after round, both sides store the round's number and read the other's flag: the frequent
// side through StoreBeforeLoads, the rare side with Heavy() between store and load. A processor
// that lets a store wait in its buffer behind a later load would, without the fence, let both
// read an older round now and then (a removed Heavy() is caught within a few thousand rounds).
TEST(AsymmetricFence, OneSideAlwaysSeesTheOtherSideStore)
{
    constexpr int ROUNDS = 20000;
    alignas(64) std::atomic<int> go{0};
    alignas(64) std::atomic<int> frequentFlag{0};
    alignas(64) std::atomic<int> rareFlag{0};
    alignas(64) std::atomic<int> frequentDone{0};
    alignas(64) std::atomic<int> rareDone{0};
    alignas(64) std::atomic<int> frequentSaw{0};
    alignas(64) std::atomic<int> rareSaw{0};
    std::thread frequent(
        [&]()
        {
            std::minstd_rand random(1);
            for (int round = 1; round <= ROUNDS; ++round)
            {
                AwaitAtLeast(go, round);
                Dawdle(random);
                AsymmetricFence::StoreBeforeLoads(frequentFlag, round);
                frequentSaw.store(rareFlag.load(std::memory_order_acquire), std::memory_order_relaxed);
                frequentDone.store(round, std::memory_order_release);
            }
        });
    std::thread rare(
        [&]()
        {
            std::minstd_rand random(2);
            for (int round = 1; round <= ROUNDS; ++round)
            {
                AwaitAtLeast(go, round);
                Dawdle(random);
                rareFlag.store(round, std::memory_order_release);
                AsymmetricFence::Heavy();
                rareSaw.store(frequentFlag.load(std::memory_order_acquire), std::memory_order_relaxed);
                rareDone.store(round, std::memory_order_release);
            }
        });
    int bothSawOlder = 0;
    for (int round = 1; round <= ROUNDS; ++round)
    {
        go.store(round, std::memory_order_release);
        AwaitAtLeast(frequentDone, round);
        AwaitAtLeast(rareDone, round);
        if ((frequentSaw.load(std::memory_order_relaxed) < round) &&
            (rareSaw.load(std::memory_order_relaxed) < round))
        {
            ++bothSawOlder;
        }
    }
    frequent.join();
    rare.join();
    EXPECT_EQ(0, bothSawOlder) << "rounds of " << ROUNDS << " where neither side saw the other's store";
}
