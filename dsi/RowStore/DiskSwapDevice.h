// A swap device over a private swap file: table block b lies at b x block size.
#ifndef KORVA_DSI_DISKSWAPDEVICE_H
#define KORVA_DSI_DISKSWAPDEVICE_H

#include "dsi/RowStore/ISwapDevice.h"

#include <memory>

namespace Korva
{
namespace Support
{
class SwapFile;
}
namespace DSI
{
class RowBlockProperties;
class SwapManager;

class DiskSwapDevice : public ISwapDevice
{
public:
    // Makes the swap file in the configured swap folder. The owner is read for its block count.
    DiskSwapDevice(const SwapManager& in_owner, const RowBlockProperties& in_layout);

    // Removes the swap file.
    ~DiskSwapDevice() override;

    // Raises "SwapSeekError" or "SwapWriteError".
    void FlushBlock(RowBlock* in_block) override;

    // Raises "SwapSeekError" or "SwapReadError".
    void ReadBlock(korva_uint64 in_blockIndex, RowBlock* io_block) override;

    // Cuts the file to length 0.
    void Reset() override;

private:
    DiskSwapDevice(const DiskSwapDevice&) = delete;
    DiskSwapDevice& operator=(const DiskSwapDevice&) = delete;

    const SwapManager& m_owner;
    const RowBlockProperties& m_layout;
    std::unique_ptr<Support::SwapFile> m_file;
};
} // namespace DSI
} // namespace Korva

#endif
