// The policy of a swap manager: how many row blocks may stay resident and which one leaves.
#ifndef KORVA_DSI_ISWAPASSISTANT_H
#define KORVA_DSI_ISWAPASSISTANT_H

#include "support/KorvaTypes.h"

namespace Korva
{
namespace DSI
{
class IResidentBlockIterator;
class RowBlock;
class RowBlockProperties;

class ISwapAssistant
{
public:
    virtual ~ISwapAssistant() {}

    // The block now holds the data of its block index and is resident.
    virtual void AddBlock(RowBlock* in_block) = 0;

    // True when the swap manager may take another block instead of evicting one.
    virtual bool CanAllocNewBlock(const RowBlockProperties& in_layout) const = 0;

    // A new assistant with the same settings and no resident blocks; the caller owns it.
    virtual ISwapAssistant* Clone() const = 0;

    virtual korva_uint64 GetResidentBlockCount() const = 0;

    // A new iterator over the resident blocks; the caller owns it.
    virtual IResidentBlockIterator* GetResidentBlocks() = 0;

    // The resident block holding the table block, or null.
    virtual RowBlock* GetResidentBlock(korva_uint64 in_blockIndex) = 0;

    // The swap manager no longer appends to the block.
    virtual void OnFinishAppending(RowBlock* in_block) = 0;

    // The reader no longer reads from the block.
    virtual void OnFinishRetrieving(RowBlock* in_block) = 0;

    // Removes and returns a resident block to evict for in_blockIndex (never resident), or null.
    virtual RowBlock* ReleaseBlock(korva_uint64 in_blockIndex) = 0;

    // Forgets every resident block.
    virtual void Reset() = 0;
};
} // namespace DSI
} // namespace Korva

#endif
