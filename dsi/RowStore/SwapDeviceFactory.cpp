#include "dsi/RowStore/SwapDeviceFactory.h"

#include "dsi/RowStore/DiskSwapDevice.h"
#include "dsi/RowStore/MemoryManager.h"

namespace Korva
{
namespace DSI
{
ISwapDevice* SwapDeviceFactory::CreateSwapDevice(const SwapManager& in_owner,
                                                 const RowBlockProperties& in_layout)
{
    if (MEMORY_STRATEGY_MEMORY_ONLY == MemoryManager::GetInstance()->GetMemoryStrategy())
    {
        return nullptr;
    }
    return new DiskSwapDevice(in_owner, in_layout);
}
} // namespace DSI
} // namespace Korva
