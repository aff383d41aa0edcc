/*
 * Hands out row blocks and memory-file blocks against one byte budget and takes their charge back
 * on release. An allocation checks the budget, creates the block and adds the charge under a
 * single lock, so two threads cannot claim the same free bytes. A refusal is a null return, which
 * callers must handle. The first GetInstance call reads strategy and limit from the driver; the
 * strategy is static and outlives a replaced instance.
 */
#include "dsi/RowStore/MemoryManager.h"

#include "dsi/Driver/DSIDriverSingleton.h"
#include "dsi/Driver/IDriver.h"
#include "dsi/RowStore/MemoryFileBlock.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "support/AttributeData.h"
#include "support/ErrorException.h"

#include <limits>
#include <new>

namespace Korva
{
namespace DSI
{
using namespace Support;

namespace
{
// Added to the block size of a row block and a memory-file block for their bookkeeping.
constexpr korva_uint64 ROW_BLOCK_OVERHEAD = 40;
constexpr korva_uint64 FILE_BLOCK_OVERHEAD = 16;
constexpr korva_uint32 DEFAULT_MEMORY_LIMIT = 1073741824;

// The driver's property, or null when there is no driver or it lacks the key.
AttributeData* GetDriverProperty(DSIDriverPropertyKey in_key)
{
    IDriver* driver = DSIDriverSingleton::GetDSIDriver();
    if (nullptr == driver)
    {
        return nullptr;
    }
    try
    {
        return driver->GetProperty(in_key);
    }
    catch (const ErrorException&)
    {
        return nullptr;
    }
}
} // namespace

MemoryManager* MemoryManager::s_instance = nullptr;
CriticalSection MemoryManager::s_criticalSection;
korva_uint16 MemoryManager::s_memoryStrategy = MEMORY_STRATEGY_DEFAULT;

MemoryManager::MemoryManager(korva_uint32 in_memoryLimit) : m_memoryLimit(in_memoryLimit), m_bytesInUse(0) {}

MemoryManager::~MemoryManager() {}

korva_uint64 MemoryManager::GetRowBlockCharge(const RowBlockProperties& in_layout)
{
    return in_layout.m_blockSize + ROW_BLOCK_OVERHEAD;
}

korva_uint64 MemoryManager::GetFileBlockCharge(korva_uint64 in_size)
{
    return in_size + FILE_BLOCK_OVERHEAD;
}

bool MemoryManager::Fits(korva_uint64 in_charge) const
{
    // The subtraction cannot wrap, because charges are added only after this check under the same
    // lock. A charge that passes also fits the callers' 32-bit casts. With the default limit and
    // nothing else charged, 65472 file blocks of 16384 bytes (16400 each) fit, leaving 1024 bytes,
    // and the next is refused.
    return (in_charge <= std::numeric_limits<korva_uint32>::max()) &&
           (in_charge <= static_cast<korva_uint64>(m_memoryLimit - m_bytesInUse));
}

RowBlock* MemoryManager::AllocateBlock(korva_uint64 in_blockIndex, const RowBlockProperties& in_layout)
{
    CriticalSectionGuard guard(s_criticalSection);
    const korva_uint64 charge = GetRowBlockCharge(in_layout);
    if (!Fits(charge))
    {
        return nullptr;
    }
    RowBlock* block = new (std::nothrow) RowBlock(in_blockIndex, in_layout);
    if ((nullptr == block) || !block->HasBuffer())
    {
        // Covers both failures: deleting null does nothing, and a block without a buffer is
        // discarded before any charge is added.
        delete block;
        return nullptr;
    }
    m_bytesInUse += static_cast<korva_uint32>(charge);
    return block;
}

MemoryFileBlock* MemoryManager::AllocateBlock(korva_uint64 in_size)
{
    if (0 == in_size)
    {
        ThrowRowStoreInvalidArgument("MemoryManager", __LINE__);
    }
    CriticalSectionGuard guard(s_criticalSection);
    const korva_uint64 charge = GetFileBlockCharge(in_size);
    if (!Fits(charge))
    {
        return nullptr;
    }
    MemoryFileBlock* block = nullptr;
    try
    {
        block = new MemoryFileBlock(static_cast<korva_uint32>(in_size));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
    m_bytesInUse += static_cast<korva_uint32>(charge);
    return block;
}

void MemoryManager::ReleaseBlock(RowBlock* in_block)
{
    if (nullptr == in_block)
    {
        return;
    }
    CriticalSectionGuard guard(s_criticalSection);
    // Computed before the delete, since the size is read from the block. It must equal the charge
    // added at allocation, or the budget drifts.
    m_bytesInUse -= static_cast<korva_uint32>(GetRowBlockCharge(in_block->GetProperties()));
    delete in_block;
}

void MemoryManager::ReleaseBlock(MemoryFileBlock* in_block)
{
    if (nullptr == in_block)
    {
        return;
    }
    CriticalSectionGuard guard(s_criticalSection);
    m_bytesInUse -= static_cast<korva_uint32>(GetFileBlockCharge(in_block->GetSize()));
    delete in_block;
}

bool MemoryManager::IsMemoryAvailable(korva_uint32 in_bytes)
{
    if (0 == in_bytes)
    {
        ThrowRowStoreInvalidArgument("MemoryManager", __LINE__);
    }
    CriticalSectionGuard guard(s_criticalSection);
    // Compares the bare byte count without block overhead, and reserves nothing: another thread
    // may take the memory once the lock is released.
    return (m_memoryLimit - m_bytesInUse) >= in_bytes;
}

korva_uint16 MemoryManager::GetMemoryStrategy()
{
    return s_memoryStrategy;
}

korva_uint64 MemoryManager::ChooseRowBlockCount(korva_uint64 in_requested)
{
    // The requested count is honoured only under the default strategy; the other strategies get 0.
    return (MEMORY_STRATEGY_DEFAULT == s_memoryStrategy) ? in_requested : 0;
}

bool MemoryManager::CanSwap()
{
    return MEMORY_STRATEGY_MEMORY_ONLY != s_memoryStrategy;
}

korva_uint32 MemoryManager::GetBytesInUse()
{
    CriticalSectionGuard guard(s_criticalSection);
    return m_bytesInUse;
}

MemoryManager* MemoryManager::GetInstance()
{
    CriticalSectionGuard guard(s_criticalSection);
    if (nullptr != s_instance)
    {
        return s_instance;
    }
    if (AttributeData* strategy = GetDriverProperty(DSI_MEMORY_MANAGER_STRATEGY))
    {
        const korva_uint16 value = strategy->GetUInt16Value();
        // An invalid value is ignored and the strategy already set stays in force.
        if (IsValidMemoryStrategy(value))
        {
            s_memoryStrategy = value;
        }
    }
    korva_uint32 limit = DEFAULT_MEMORY_LIMIT;
    if (AttributeData* configured = GetDriverProperty(DSI_MEMORY_MANAGER_LIMIT))
    {
        // A configured limit of 0 counts as not set and leaves the default of 1073741824 bytes.
        if (0 != configured->GetUInt32Value())
        {
            limit = configured->GetUInt32Value();
        }
    }
    s_instance = new MemoryManager(limit);
    return s_instance;
}

void MemoryManager::SetInstance(MemoryManager* in_manager)
{
    CriticalSectionGuard guard(s_criticalSection);
    // Passing the current instance must not delete it. Otherwise the old manager is deleted and
    // the new one is owned here; null makes the next GetInstance build a fresh one. Blocks should
    // be released before a switch, because their charges were counted in the old manager.
    if (in_manager != s_instance)
    {
        delete s_instance;
        s_instance = in_manager;
    }
}

bool MemoryManager::IsValidMemoryStrategy(korva_uint16 in_strategy)
{
    // Relies on the memory-only constant being the lowest strategy and swap-when-full the highest,
    // with no gaps between.
    return (MEMORY_STRATEGY_MEMORY_ONLY <= in_strategy) && (in_strategy <= MEMORY_STRATEGY_SWAP_WHEN_FULL);
}
} // namespace DSI
} // namespace Korva
