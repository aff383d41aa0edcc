/*
 * Makes a TemporaryTable from the caller's info and sizes, supplying a round-robin swap assistant
 * when the caller brings none.
 */
#include "dsi/RowStore/TemporaryTableFactory.h"

#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RoundRobinSwapAssistant.h"
#include "dsi/RowStore/TemporaryTable.h"
#include "dsi/RowStore/TemporaryTableInfo.h"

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
        // The block limit is asked for once, when the table is made. The assistant passes through
        // the TemporaryTable constructor to its SwapManager, which frees it even when its own
        // constructor fails.
        in_assistant = new RoundRobinSwapAssistant(MemoryManager::GetInstance()->ChooseRowBlockCount(16));
    }
    return new TemporaryTable(in_info, in_inlineLongDataSize, in_bytesPerWideChar, in_blockSize,
                              in_assistant);
}
} // namespace DSI
} // namespace Korva
