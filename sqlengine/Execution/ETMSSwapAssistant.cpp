/*
 * Keeps the list of resident row blocks and chooses which one leaves when memory is needed. The
 * finish calls mark a block, looking it up again clears the mark, and only marked blocks are
 * released. m_lastFinished is a shortcut to the latest marked block and has to change together
 * with the marks. Blocks are not deleted here: releasing or resetting only drops their entries.
 */
#include "sqlengine/Execution/ETMSSwapAssistant.h"

#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowBlock.h"
#include "sqlengine/Execution/ETMSBlockIterator.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;

namespace
{
// No real block may have this index, because m_lastFinished uses it to say that there is none.
constexpr korva_uint64 NO_BLOCK = ~static_cast<korva_uint64>(0);
}

ETMSSwapAssistant::ETMSSwapAssistant(korva_uint64 in_limit) : m_limit(in_limit), m_lastFinished(NO_BLOCK)
{
    if (1 == in_limit)
    {
        ThrowETInvalidArgument("ETMSSwapAssistant", __LINE__);
    }
}

// Only the limit is copied, so two assistants do not track the same blocks.
ETMSSwapAssistant::ETMSSwapAssistant(const ETMSSwapAssistant& in_other)
    : ISwapAssistant(), m_limit(in_other.m_limit), m_lastFinished(NO_BLOCK)
{
}

void ETMSSwapAssistant::AddBlock(RowBlock* in_block)
{
    if (nullptr != GetResidentBlock(in_block->GetBlockIndex()))
    {
        ThrowETInvalidOperation("AddBlock", "ETMSSwapAssistant", __LINE__);
    }
    // A new block starts unfinished, so it cannot be released before a finish call names it.
    m_residentBlocks[in_block->GetBlockIndex()] = RowBlockStatus{in_block, false};
}

bool ETMSSwapAssistant::CanAllocNewBlock(const RowBlockProperties& in_layout) const
{
    const korva_uint64 charge = MemoryManager::GetRowBlockCharge(in_layout);
    // The charge is checked at 64 bits before the cast: 0x100000010 would be cut to 16 and seem to
    // fit.
    if ((charge > 0xFFFFFFFFull) ||
        !MemoryManager::GetInstance()->IsMemoryAvailable(static_cast<korva_uint32>(charge)))
    {
        return false;
    }
    // With a limit of 3, two resident blocks leave room for one more and three do not.
    return (0 == m_limit) || (m_residentBlocks.size() < m_limit);
}

ISwapAssistant* ETMSSwapAssistant::Clone() const
{
    return new ETMSSwapAssistant(*this);
}

korva_uint64 ETMSSwapAssistant::GetResidentBlockCount() const
{
    return m_residentBlocks.size();
}

IResidentBlockIterator* ETMSSwapAssistant::GetResidentBlocks()
{
    return new ETMSBlockIterator(m_residentBlocks.begin(), m_residentBlocks.end());
}

RowBlock* ETMSSwapAssistant::GetResidentBlock(korva_uint64 in_blockIndex)
{
    auto found = m_residentBlocks.find(in_blockIndex);
    if (m_residentBlocks.end() == found)
    {
        return nullptr;
    }
    // Asking for a block puts it back in use. The shortcut must be dropped along with the mark,
    // since ReleaseBlock takes the block it names without looking at the mark.
    found->second.m_isFinished = false;
    if (m_lastFinished == in_blockIndex)
    {
        m_lastFinished = NO_BLOCK;
    }
    return found->second.m_block;
}

void ETMSSwapAssistant::MarkFinished(RowBlock* in_block)
{
    if (nullptr == in_block)
    {
        return;
    }
    auto found = m_residentBlocks.find(in_block->GetBlockIndex());
    // A different block under the same index is ignored, and a block already marked does not
    // become the latest again.
    if ((m_residentBlocks.end() == found) || (found->second.m_block != in_block) ||
        found->second.m_isFinished)
    {
        return;
    }
    found->second.m_isFinished = true;
    m_lastFinished = found->first;
}

void ETMSSwapAssistant::OnFinishAppending(RowBlock* in_block)
{
    MarkFinished(in_block);
}

void ETMSSwapAssistant::OnFinishRetrieving(RowBlock* in_block)
{
    MarkFinished(in_block);
}

RowBlock* ETMSSwapAssistant::ReleaseBlock(korva_uint64 in_blockIndex)
{
    if (m_residentBlocks.end() != m_residentBlocks.find(in_blockIndex))
    {
        ThrowETInvalidOperation("ReleaseBlock", "ETMSSwapAssistant", __LINE__);
    }
    auto victim = m_residentBlocks.end();
    // The shortcut serves for one release, then the lowest marked index is taken. If blocks 2, 5
    // and 9 finish in that order, 9 leaves first, then 2, then 5.
    if (NO_BLOCK != m_lastFinished)
    {
        victim = m_residentBlocks.find(m_lastFinished);
        m_lastFinished = NO_BLOCK;
    }
    else
    {
        for (auto it = m_residentBlocks.begin(); it != m_residentBlocks.end(); ++it)
        {
            if (it->second.m_isFinished)
            {
                victim = it;
                break;
            }
        }
    }
    if (m_residentBlocks.end() == victim)
    {
        return nullptr;
    }
    // The pointer is taken before the erase, which makes victim invalid.
    RowBlock* block = victim->second.m_block;
    m_residentBlocks.erase(victim);
    return block;
}

void ETMSSwapAssistant::Reset()
{
    m_residentBlocks.clear();
    m_lastFinished = NO_BLOCK;
}
} // namespace SQLEngine
} // namespace Korva
