// Where a swap manager's evicted row blocks are kept.
#ifndef KORVA_DSI_ISWAPDEVICE_H
#define KORVA_DSI_ISWAPDEVICE_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class RowBlock;

class ISwapDevice
{
public:
    virtual ~ISwapDevice() {}

    // Writes the block's offset table and used rows at its table block's place.
    virtual void FlushBlock(RowBlock* in_block) = 0;

    // Reads table block in_blockIndex into io_block.
    virtual void ReadBlock(korva_uint64 in_blockIndex, RowBlock* io_block) = 0;

    // Discards everything written.
    virtual void Reset() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
