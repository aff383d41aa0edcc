/*
 * Builds a temporary table from its column info, sizes and swap assistant, supplying a round-robin
 * assistant when the caller passes null.
 */
#include "dsi/TemporaryTableFactory.h"

#include "dsi/MemoryManager.h"
#include "dsi/RoundRobinSwapAssistant.h"
#include "dsi/TemporaryTable.h"
#include "dsi/TemporaryTableInfo.h"

namespace Korva
{
namespace DSI
{
TemporaryTable* TemporaryTableFactory::MakeNewTemporaryTable(Support::AutoPtr<TemporaryTableInfo> in_info,
                                                             korva_uint32 in_inlineLongDataSize,
                                                             korva_uint8 in_bytesPerWideChar,
                                                             korva_uint32 in_blockSize,
                                                             ISwapAssistant* in_assistant)
{
    if (nullptr == in_assistant)
    {
        // The default is made anew on each call, so two tables built with null do not share one.
        // Its row-block count is what the memory manager chooses for 16.
        in_assistant = new RoundRobinSwapAssistant(MemoryManager::GetInstance()->ChooseRowBlockCount(16));
    }
    return new TemporaryTable(in_info, in_inlineLongDataSize, in_bytesPerWideChar, in_blockSize,
                              in_assistant);
}
} // namespace DSI
} // namespace Korva
