// A store-then-load order shared unevenly: the side that runs on every call pays a plain store,
// and the rare side pays a system call that puts a full fence into every running thread of the
// process.
#ifndef KORVA_SUPPORT_ASYMMETRICFENCE_H
#define KORVA_SUPPORT_ASYMMETRICFENCE_H

#include <atomic>

namespace Korva
{
namespace Support
{
// Two threads that each store a flag and then read the other's (a hold against a retirement, a
// running call against a cancel) need both orders kept, or both may read the old values. With
// the fence, the frequent side stores through StoreBeforeLoads, and the rare side calls Heavy()
// between its own store and its loads: either the rare side's loads see the frequent side's
// store, or the frequent side's later loads see the rare side's store. Heavy() puts the fence
// into the other threads with membarrier; where the kernel refuses it after the library loaded
// (a seccomp filter installed later), with a permission change of a page of its own, whose TLB
// shootdown interrupts every processor that runs a thread of the process (x86-64). Where the
// system offers neither from the start, StoreBeforeLoads stores sequentially consistently and
// Heavy() is a full fence, the order each thread would otherwise take; where both go later, the
// frequent side moves to that protocol and Heavy() keeps the last fence it has.
class AsymmetricFence
{
public:
    // Stores in_value so that the calling thread's later loads are ordered after it against a
    // Heavy() on another thread.
    template <typename T> static void StoreBeforeLoads(std::atomic<T>& io_target, T in_value)
    {
        StoreBeforeLoads(io_target, in_value, IsAsymmetric());
    }

    // Whether the frequent side's stores may be plain. A call that stores more than once may read
    // it once: a store made under an answer that changed meanwhile is one the change caught in
    // flight, which the frequent side's next stores no longer are.
    static bool IsAsymmetric() { return s_isAsymmetric.load(std::memory_order_relaxed); }

    // StoreBeforeLoads with the answer of IsAsymmetric() read by the caller.
    template <typename T>
    static void StoreBeforeLoads(std::atomic<T>& io_target, T in_value, bool in_isAsymmetric)
    {
        if (in_isAsymmetric)
        {
            io_target.store(in_value, std::memory_order_release);
            // Only the compiler may not move the loads ahead; the processor is fenced by Heavy().
            std::atomic_signal_fence(std::memory_order_seq_cst);
        }
        else
        {
            io_target.store(in_value, std::memory_order_seq_cst);
        }
    }

    // The rare side: orders the calling thread's earlier stores before its later loads, and every
    // other thread's stores made through StoreBeforeLoads before it against their later loads.
    // errno is left as it was.
    static void Heavy();

    // The protocol that runs now, in words for the log.
    static const char* Protocol();

    // Called once with Protocol() whenever a refusal of the kernel changed it (from the thread
    // whose Heavy() met the refusal); null for none.
    using ChangeListener = void (*)(const char* in_protocol);
    static void SetChangeListener(ChangeListener in_listener);

private:
    // Set while the library loads, before any call can run; cleared only where no fence of the
    // process is left.
    static std::atomic<bool> s_isAsymmetric;
};
} // namespace Support
} // namespace Korva

#endif
