// The one process-wide memory budget of the row store and its memory strategy.
#ifndef KORVA_DSI_MEMORYMANAGER_H
#define KORVA_DSI_MEMORYMANAGER_H

#include "support/CriticalSection.h"
#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class MemoryFileBlock;
class RowBlock;
class RowBlockProperties;

// Memory strategies (the driver property and the setting "MEMORYMANAGERSTRATEGY").
enum MemoryStrategy : korva_uint16
{
    MEMORY_STRATEGY_MEMORY_ONLY = 1, // never swap; allocation fails when the budget is spent
    MEMORY_STRATEGY_DEFAULT = 2,     // per-table resident-block limits, swap beyond them
    MEMORY_STRATEGY_SWAP_WHEN_FULL = 3
};

class MemoryManager
{
public:
    // A budget of in_memoryLimit bytes.
    explicit MemoryManager(korva_uint32 in_memoryLimit);

    virtual ~MemoryManager();

    // A new row block for the index and layout, charged to the budget; null when it does not fit.
    virtual RowBlock* AllocateBlock(korva_uint64 in_blockIndex, const RowBlockProperties& in_layout);

    // A new zero-filled memory-file block, charged to the budget; null when it does not fit.
    // A size of 0 throws InvalidArgumentException.
    virtual MemoryFileBlock* AllocateBlock(korva_uint64 in_size);

    // Frees the block and credits its charge back; null does nothing.
    virtual void ReleaseBlock(RowBlock* in_block);

    // Frees the block and credits its charge back; null does nothing.
    virtual void ReleaseBlock(MemoryFileBlock* in_block);

    // True when in_bytes are still free; reserves nothing. 0 throws InvalidArgumentException.
    virtual bool IsMemoryAvailable(korva_uint32 in_bytes);

    virtual korva_uint16 GetMemoryStrategy();

    // The resident-block limit for a caller's wish; 0 means no limit.
    virtual korva_uint64 ChooseRowBlockCount(korva_uint64 in_requested);

    // False under the memory-only strategy.
    virtual bool CanSwap();

    // The process-wide instance, made on first use from the driver's properties.
    static MemoryManager* GetInstance();

    // Installs in_manager (taken over) as the instance, deleting the one it replaces.
    static void SetInstance(MemoryManager* in_manager);

    static bool IsValidMemoryStrategy(korva_uint16 in_strategy);

    // Bytes charged now; for diagnostics and tests.
    korva_uint32 GetBytesInUse();

    korva_uint32 GetMemoryLimit() const { return m_memoryLimit; }

    // Sets the process-wide strategy; only for tests and start-up before the first GetInstance.
    static void SetMemoryStrategy(korva_uint16 in_strategy) { s_memoryStrategy = in_strategy; }

    // The charge of a row block of the layout, and of a memory-file block of a size.
    static korva_uint64 GetRowBlockCharge(const RowBlockProperties& in_layout);
    static korva_uint64 GetFileBlockCharge(korva_uint64 in_size);

private:
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    // True when in_charge fits in what is left; the caller holds the lock.
    bool Fits(korva_uint64 in_charge) const;

    korva_uint32 m_memoryLimit;
    korva_uint32 m_bytesInUse;

    static MemoryManager* s_instance;
    static Support::CriticalSection s_criticalSection;
    static korva_uint16 s_memoryStrategy;
};
} // namespace DSI
} // namespace Korva

#endif
