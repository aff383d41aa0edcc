// The asymmetric fence: a frequent side's plain store and a rare side's system call keep each
// thread's store ahead of its later loads against the other.
#include "support/AsymmetricFence.h"

#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/membarrier.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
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

// Round after round, both sides store the round's number and read the other's flag: the frequent
// side through StoreBeforeLoads, the rare side with Heavy() between store and load. A processor
// that lets a store wait in its buffer behind a later load would, without the fence, let both
// read an older round now and then (a removed Heavy() is caught within a few thousand rounds).
// The rounds where neither side saw the other's store; each Heavy() must leave errno alone
// (out_errnoChanges counts those that did not).
int BadRounds(int in_rounds, int& out_errnoChanges)
{
    alignas(64) std::atomic<int> go{0};
    alignas(64) std::atomic<int> frequentFlag{0};
    alignas(64) std::atomic<int> rareFlag{0};
    alignas(64) std::atomic<int> frequentDone{0};
    alignas(64) std::atomic<int> rareDone{0};
    alignas(64) std::atomic<int> frequentSaw{0};
    alignas(64) std::atomic<int> rareSaw{0};
    std::atomic<int> errnoChanges{0};
    std::thread frequent(
        [&]()
        {
            std::minstd_rand random(1);
            for (int round = 1; round <= in_rounds; ++round)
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
            for (int round = 1; round <= in_rounds; ++round)
            {
                AwaitAtLeast(go, round);
                Dawdle(random);
                rareFlag.store(round, std::memory_order_release);
                errno = ENOTUNIQ;
                AsymmetricFence::Heavy();
                if (ENOTUNIQ != errno)
                {
                    ++errnoChanges;
                }
                rareSaw.store(frequentFlag.load(std::memory_order_acquire), std::memory_order_relaxed);
                rareDone.store(round, std::memory_order_release);
            }
        });
    int bothSawOlder = 0;
    for (int round = 1; round <= in_rounds; ++round)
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
    out_errnoChanges = errnoChanges.load();
    return bothSawOlder;
}

constexpr int ROUNDS = 20000;

// A seccomp filter that refuses membarrier with EPERM, as a sandbox does; false when the kernel
// takes no filter.
bool RefuseMembarrier()
{
#if defined(__x86_64__)
    constexpr unsigned ARCH = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned ARCH = AUDIT_ARCH_AARCH64;
#endif
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ARCH, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_membarrier, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{static_cast<unsigned short>(sizeof(program) / sizeof(program[0])), program};
    return (0 == prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0)) &&
           (0 == prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter, 0, 0));
}

// The variable that makes this program the child of a case below, and says which.
const char* const CHILD_VARIABLE = "ZEVO_FENCE_CHILD";

int s_protocolChanges = 0;

// Runs this test program again as a child, with membarrier refused from its start (the filter
// is inherited across exec) or refused by the child itself once it runs (after the fence was
// set up at load): the child's exit status, -1 when it could not run or took longer than 120 s.
int RunChild(const std::string& in_mode)
{
    char program[4096] = {0};
    if (readlink("/proc/self/exe", program, sizeof(program) - 1) <= 0)
    {
        return -1;
    }
    const pid_t child = fork();
    if (0 == child)
    {
        setenv(CHILD_VARIABLE, in_mode.c_str(), 1);
        if (("start" == in_mode) && !RefuseMembarrier())
        {
            _exit(3);
        }
        execl(program, program, "--gtest_filter=AsymmetricFenceChild.*", static_cast<char*>(nullptr));
        _exit(4);
    }
    if (child < 0)
    {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    while (0 == waitpid(child, &status, WNOHANG))
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(AsymmetricFence, OneSideAlwaysSeesTheOtherSideStore)
{
    int errnoChanges = 0;
    EXPECT_EQ(0, BadRounds(ROUNDS, errnoChanges))
        << "rounds of " << ROUNDS << " where neither side saw the other's store";
    EXPECT_EQ(0, errnoChanges);
}

// The same rounds where the kernel refuses membarrier: from the process's start (the fence is
// decided when the library loads), and after the library loaded, as a sandbox installed later
// does, where the fence in use must find another way at once and say so once.
struct RefusalCase
{
    const char* m_name;
    const char* m_mode;
};

class AsymmetricFenceRefusedTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(AsymmetricFenceRefusedTest, OneSideAlwaysSeesTheOtherSideStore)
{
    EXPECT_EQ(0, RunChild(GetParam().m_mode)) << "the child's exit status (its output is above)";
}

INSTANTIATE_TEST_SUITE_P(Membarrier, AsymmetricFenceRefusedTest,
                         ::testing::Values(RefusalCase{"RefusedFromTheStart", "start"},
                                           RefusalCase{"RefusedAfterLoad", "later"}),
                         [](const ::testing::TestParamInfo<RefusalCase>& in_info)
                         { return std::string(in_info.param.m_name); });

// The child's part of the cases above; skipped in any other run.
TEST(AsymmetricFenceChild, RunsTheRoundsWithMembarrierRefused)
{
    const char* mode = std::getenv(CHILD_VARIABLE);
    if (nullptr == mode)
    {
        GTEST_SKIP() << "run by AsymmetricFenceRefusedTest";
    }
    const std::string before = AsymmetricFence::Protocol();
    if (0 == std::strcmp(mode, "later"))
    {
        AsymmetricFence::SetChangeListener([](const char*) { ++s_protocolChanges; });
        ASSERT_TRUE(RefuseMembarrier());
        errno = 0;
        EXPECT_NE(0, syscall(__NR_membarrier, MEMBARRIER_CMD_QUERY, 0, 0));
        EXPECT_EQ(EPERM, errno) << "the filter refuses membarrier";
    }
    int errnoChanges = 0;
    EXPECT_EQ(0, BadRounds(ROUNDS, errnoChanges))
        << "rounds of " << ROUNDS << " where neither side saw the other's store";
    EXPECT_EQ(0, errnoChanges) << "fences that left another errno";
    const std::string after = AsymmetricFence::Protocol();
    if (0 == std::strcmp(mode, "later"))
    {
        EXPECT_NE(before, after) << "the protocol did not change";
        EXPECT_EQ(1, s_protocolChanges) << "the change is announced once";
    }
    else
    {
        EXPECT_EQ(before, after);
        EXPECT_NE(std::string::npos, after.find("sequentially consistent")) << after;
    }
}
