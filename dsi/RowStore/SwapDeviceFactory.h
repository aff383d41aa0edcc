// Chooses the swap device of a swap manager by the memory strategy.
#ifndef KORVA_DSI_SWAPDEVICEFACTORY_H
#define KORVA_DSI_SWAPDEVICEFACTORY_H

namespace Korva
{
namespace DSI
{
class ISwapDevice;
class RowBlockProperties;
class SwapManager;

class SwapDeviceFactory
{
public:
    // Null under the memory-only strategy, else a new DiskSwapDevice; the caller owns it.
    static ISwapDevice* CreateSwapDevice(const SwapManager& in_owner, const RowBlockProperties& in_layout);
};
} // namespace DSI
} // namespace Korva

#endif
