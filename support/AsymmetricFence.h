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
// store, or the frequent side's later loads see the rare side's store. Where the system offers no
// such call, StoreBeforeLoads stores sequentially consistently and Heavy() is a full fence, the
// order each thread would otherwise take.
class AsymmetricFence
{
public:
    // Stores in_value so that the calling thread's later loads are ordered after it against a
    // Heavy() on another thread.
    template <typename T> static void StoreBeforeLoads(std::atomic<T>& io_target, T in_value)
    {
        if (s_isSystemFenceReady)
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
    static void Heavy();

private:
    // Set once while the library loads, before any call can run.
    static const bool s_isSystemFenceReady;
};
} // namespace Support
} // namespace Korva

#endif
