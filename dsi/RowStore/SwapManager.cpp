#include "dsi/RowStore/SwapManager.h"

#include "dsi/RowStore/IResidentBlockIterator.h"
#include "dsi/RowStore/ISwapAssistant.h"
#include "dsi/RowStore/ISwapDevice.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "dsi/RowStore/SwapDeviceFactory.h"
#include "support/ScopeGuard.h"

#include <algorithm>

namespace Korva
{
namespace DSI
{
SwapManager::SwapManager(korva_uint32 in_blockSize, IColumns* in_columns, IColumn* in_extraColumn,
                         korva_uint32 in_inlineLongDataSize, korva_uint8 in_bytesPerWideChar,
                         ISwapAssistant* in_assistant)
    : m_assistant(in_assistant),
      m_layout(in_columns, in_extraColumn, in_inlineLongDataSize, in_bytesPerWideChar, in_blockSize),
      m_rowCount(0), m_blockCount(0), m_appendBlock(nullptr), m_retrieveBlock(nullptr)
{
}

SwapManager::SwapManager(const SwapManager& in_other)
    : m_assistant(in_other.m_assistant->Clone()), m_layout(in_other.m_layout), m_rowCount(0), m_blockCount(0),
      m_appendBlock(nullptr), m_retrieveBlock(nullptr)
{
}

SwapManager::~SwapManager()
{
    MemoryManager* memory = MemoryManager::GetInstance();
    for (RowBlock* block : m_allBlocks)
    {
        memory->ReleaseBlock(block);
    }
    for (RowBlock* block : m_freeBlocks)
    {
        memory->ReleaseBlock(block);
    }
}

void SwapManager::EnsureSwapDevice()
{
    if (nullptr == m_swapDevice)
    {
        m_swapDevice.reset(SwapDeviceFactory::CreateSwapDevice(*this, m_layout));
    }
}

RowBlock* SwapManager::GetRowBlock(korva_uint64 in_blockIndex)
{
    if (m_assistant->CanAllocNewBlock(m_layout))
    {
        RowBlock* block = nullptr;
        if (!m_freeBlocks.empty())
        {
            block = m_freeBlocks.back();
            m_freeBlocks.pop_back();
            block->Reset(in_blockIndex);
        }
        else
        {
            block = MemoryManager::GetInstance()->AllocateBlock(in_blockIndex, m_layout);
            if (nullptr == block)
            {
                ThrowRowStoreError("DSIMemAllocErr");
            }
        }
        m_allBlocks.push_back(block);
        return block;
    }

    if (0 == m_assistant->GetResidentBlockCount())
    {
        // A block this store already holds costs the budget nothing: with nothing to evict, use it
        // rather than fail while the budget is spent elsewhere (a merge pass's emptied target).
        if (!m_freeBlocks.empty())
        {
            RowBlock* block = m_freeBlocks.back();
            m_freeBlocks.pop_back();
            block->Reset(in_blockIndex);
            m_allBlocks.push_back(block);
            return block;
        }
        ThrowRowStoreError("DSIMemAllocErr");
    }
    if (!MemoryManager::GetInstance()->CanSwap())
    {
        ThrowRowStoreError("DSIMemAllocErr");
    }
    EnsureSwapDevice();
    RowBlock* victim = m_assistant->ReleaseBlock(in_blockIndex);
    if (nullptr == victim)
    {
        ThrowRowStoreError("DSIMemAllocErr");
    }
    if (m_appendBlock == victim)
    {
        m_appendBlock = nullptr;
    }
    if (m_retrieveBlock == victim)
    {
        m_retrieveBlock = nullptr;
    }
    WriteIfChanged(victim);
    victim->Reset(in_blockIndex);
    return victim;
}

void SwapManager::WriteIfChanged(RowBlock* in_block)
{
    // An unchanged block is what the swap device holds already.
    if (in_block->IsChanged())
    {
        m_swapDevice->FlushBlock(in_block);
        in_block->MarkWritten();
    }
}

RowBlock* SwapManager::GetBlock(korva_uint64 in_blockIndex)
{
    RowBlock* block = m_assistant->GetResidentBlock(in_blockIndex);
    if (nullptr != block)
    {
        return block;
    }
    block = GetRowBlock(in_blockIndex);
    if (nullptr == m_swapDevice)
    {
        // Only evicted blocks are not resident, and evicting makes the device.
        ThrowRowStoreError("SwapReadError");
    }
    m_swapDevice->ReadBlock(in_blockIndex, block);
    m_assistant->AddBlock(block);
    return block;
}

RowBlock* SwapManager::AppendRow()
{
    if (nullptr != m_retrieveBlock)
    {
        m_assistant->OnFinishRetrieving(m_retrieveBlock);
        m_retrieveBlock = nullptr;
    }
    const korva_uint64 rowsPerBlock = m_layout.m_rowsPerBlock;
    if (0 == m_rowCount % rowsPerBlock)
    {
        if (nullptr != m_appendBlock)
        {
            m_assistant->OnFinishAppending(m_appendBlock);
            m_appendBlock = nullptr;
        }
        RowBlock* block = GetRowBlock(m_blockCount);
        block->AppendRow(m_rowCount);
        ++m_rowCount;
        ++m_blockCount;
        m_appendBlock = block;
        m_assistant->AddBlock(block);
        return block;
    }
    if (nullptr == m_appendBlock)
    {
        m_appendBlock = GetBlock((m_rowCount - 1) / rowsPerBlock);
    }
    m_appendBlock->AppendRow(m_rowCount);
    ++m_rowCount;
    return m_appendBlock;
}

void SwapManager::RemoveLastRow()
{
    if ((nullptr == m_appendBlock) || (m_appendBlock->GetRowCount() < 2) ||
        (m_appendBlock->GetFirstRow() + m_appendBlock->GetRowCount() != m_rowCount))
    {
        ThrowRowStoreError("SwapInvalidRowNum");
    }
    m_appendBlock->RemoveLastRow();
    --m_rowCount;
}

bool SwapManager::MoveToRow(RowBlock*& io_block, korva_uint64 in_row)
{
    if (in_row >= m_rowCount)
    {
        ThrowRowStoreError("SwapInvalidRowNum");
    }
    if (nullptr != m_appendBlock)
    {
        m_assistant->OnFinishAppending(m_appendBlock);
        m_appendBlock = nullptr;
    }
    if ((nullptr != io_block) && io_block->MoveToRow(in_row))
    {
        m_retrieveBlock = io_block;
        return false;
    }
    if (nullptr != io_block)
    {
        m_assistant->OnFinishRetrieving(io_block);
    }
    RowBlock* block = GetBlock(in_row / m_layout.m_rowsPerBlock);
    io_block = block;
    block->MoveToRow(in_row);
    m_retrieveBlock = block;
    return true;
}

void SwapManager::MarkFinishAppending()
{
    if (nullptr != m_appendBlock)
    {
        m_assistant->OnFinishAppending(m_appendBlock);
        m_appendBlock = nullptr;
    }
}

void SwapManager::MarkFinishRetrieving(RowBlock* in_block)
{
    if ((nullptr != in_block) && (in_block != m_retrieveBlock))
    {
        m_assistant->OnFinishRetrieving(in_block);
        return;
    }
    if (nullptr != m_retrieveBlock)
    {
        m_assistant->OnFinishRetrieving(m_retrieveBlock);
        m_retrieveBlock = nullptr;
    }
}

void SwapManager::Reset()
{
    if (nullptr != m_swapDevice)
    {
        m_swapDevice->Reset();
    }
    m_rowCount = 0;
    m_blockCount = 0;
    MarkFinishAppending();
    MarkFinishRetrieving(nullptr);
    m_assistant->Reset();
    for (auto it = m_allBlocks.rbegin(); it != m_allBlocks.rend(); ++it)
    {
        m_freeBlocks.push_back(*it);
    }
    m_allBlocks.clear();
}

void SwapManager::FlushData(bool in_emptyBlocks)
{
    EnsureSwapDevice();
    if (nullptr == m_swapDevice)
    {
        return;
    }
    std::unique_ptr<IResidentBlockIterator> blocks(m_assistant->GetResidentBlocks());
    korva_uint64 position = 0;
    while (blocks->HasMore())
    {
        RowBlock* block = blocks->Next();
        if (0 != block->GetRowCount())
        {
            WriteIfChanged(block);
            if (in_emptyBlocks)
            {
                block->Reset(position);
            }
        }
        ++position;
    }
}

bool SwapManager::ReserveBlock()
{
    if (!m_allBlocks.empty() || !m_freeBlocks.empty())
    {
        return true;
    }
    RowBlock* block = MemoryManager::GetInstance()->AllocateBlock(m_blockCount, m_layout);
    if (nullptr == block)
    {
        return false;
    }
    m_freeBlocks.push_back(block);
    return true;
}

bool SwapManager::GiveBackBlock()
{
    MemoryManager* memory = MemoryManager::GetInstance();
    if (!m_freeBlocks.empty())
    {
        memory->ReleaseBlock(m_freeBlocks.back());
        m_freeBlocks.pop_back();
        return true;
    }
    if (!memory->CanSwap())
    {
        return false;
    }
    // The index one past the last block is never resident.
    RowBlock* victim = m_assistant->ReleaseBlock(m_blockCount);
    if (nullptr == victim)
    {
        return false;
    }
    // The rows stay where they were.
    Support::ScopeGuard undo([this, victim]() { m_assistant->AddBlock(victim); });
    EnsureSwapDevice();
    WriteIfChanged(victim);
    undo.Dismiss();
    if (m_appendBlock == victim)
    {
        m_appendBlock = nullptr;
    }
    if (m_retrieveBlock == victim)
    {
        m_retrieveBlock = nullptr;
    }
    m_allBlocks.erase(std::find(m_allBlocks.begin(), m_allBlocks.end(), victim));
    memory->ReleaseBlock(victim);
    return true;
}

void SwapManager::ReleaseFreeBlocks(korva_uint64 in_keep)
{
    MemoryManager* memory = MemoryManager::GetInstance();
    while (m_freeBlocks.size() > in_keep)
    {
        memory->ReleaseBlock(m_freeBlocks.back());
        m_freeBlocks.pop_back();
    }
}

korva_uint32 SwapManager::GetColumnOffset(korva_uint16 in_column) const
{
    return static_cast<korva_uint32>(m_layout.m_columns.at(in_column).m_offset);
}

korva_uint64 SwapManager::GetResidentBlockCount() const
{
    return m_assistant->GetResidentBlockCount();
}
} // namespace DSI
} // namespace Korva
