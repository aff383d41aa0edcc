#include "dsi/RowStore/RoundRobinSwapAssistant.h"

#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RoundRobinBlockIterator.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/RowStoreErrors.h"

namespace Korva
{
namespace DSI
{
namespace
{
constexpr korva_uint64 NO_POSITION = ~static_cast<korva_uint64>(0);
const char* const SOURCE_NAME = "TemporaryTable/RoundRobinSwapAssistant";
} // namespace

RoundRobinSwapAssistant::RoundRobinSwapAssistant(korva_uint64 in_residentLimit)
    : m_residentLimit(in_residentLimit), m_lastPosition(NO_POSITION)
{
    if (1 == in_residentLimit)
    {
        ThrowRowStoreInvalidArgument(SOURCE_NAME, __LINE__);
    }
}

void RoundRobinSwapAssistant::AddBlock(RowBlock* in_block)
{
    m_residentBlocks.push_back(in_block);
}

bool RoundRobinSwapAssistant::CanAllocNewBlock(const RowBlockProperties& in_layout) const
{
    const korva_uint64 charge = MemoryManager::GetRowBlockCharge(in_layout);
    if ((charge > 0xFFFFFFFFull) ||
        !MemoryManager::GetInstance()->IsMemoryAvailable(static_cast<korva_uint32>(charge)))
    {
        return false;
    }
    return (0 == m_residentLimit) || (m_residentLimit >= 0x100000000ull) ||
           (m_residentBlocks.size() < m_residentLimit);
}

ISwapAssistant* RoundRobinSwapAssistant::Clone() const
{
    return new RoundRobinSwapAssistant(m_residentLimit);
}

korva_uint64 RoundRobinSwapAssistant::GetResidentBlockCount() const
{
    return m_residentBlocks.size();
}

IResidentBlockIterator* RoundRobinSwapAssistant::GetResidentBlocks()
{
    return new RoundRobinBlockIterator(m_residentBlocks.begin(), m_residentBlocks.end());
}

RowBlock* RoundRobinSwapAssistant::GetResidentBlock(korva_uint64 in_blockIndex)
{
    for (RowBlock* block : m_residentBlocks)
    {
        if (block->GetBlockIndex() == in_blockIndex)
        {
            return block;
        }
    }
    return nullptr;
}

void RoundRobinSwapAssistant::OnFinishAppending(RowBlock*) {}

void RoundRobinSwapAssistant::OnFinishRetrieving(RowBlock*) {}

RowBlock* RoundRobinSwapAssistant::ReleaseBlock(korva_uint64)
{
    if (m_residentBlocks.empty())
    {
        return nullptr;
    }
    m_lastPosition = (m_lastPosition + 1) % m_residentBlocks.size();
    RowBlock* victim = m_residentBlocks[m_lastPosition];
    m_residentBlocks.erase(m_residentBlocks.begin() + static_cast<std::ptrdiff_t>(m_lastPosition));
    return victim;
}

void RoundRobinSwapAssistant::Reset()
{
    m_lastPosition = NO_POSITION;
    m_residentBlocks.clear();
}
} // namespace DSI
} // namespace Korva
