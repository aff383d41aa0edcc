// The simple swap policy: evicts resident blocks in turn, whatever their use.
#ifndef KORVA_DSI_ROUNDROBINSWAPASSISTANT_H
#define KORVA_DSI_ROUNDROBINSWAPASSISTANT_H

#include "dsi/RowStore/ISwapAssistant.h"

#include <vector>

namespace Korva
{
namespace DSI
{
class RoundRobinSwapAssistant : public ISwapAssistant
{
public:
    // At most in_residentLimit blocks (0: no limit); a limit of 1 raises "InvalidArgument".
    explicit RoundRobinSwapAssistant(korva_uint64 in_residentLimit);

    void AddBlock(RowBlock* in_block) override;
    bool CanAllocNewBlock(const RowBlockProperties& in_layout) const override;
    ISwapAssistant* Clone() const override;
    korva_uint64 GetResidentBlockCount() const override;
    IResidentBlockIterator* GetResidentBlocks() override;
    RowBlock* GetResidentBlock(korva_uint64 in_blockIndex) override;
    void OnFinishAppending(RowBlock* in_block) override;
    void OnFinishRetrieving(RowBlock* in_block) override;

    // The block after the last evicted position, whatever in_blockIndex is.
    RowBlock* ReleaseBlock(korva_uint64 in_blockIndex) override;
    void Reset() override;

private:
    korva_uint64 m_residentLimit;
    korva_uint64 m_lastPosition;
    std::vector<RowBlock*> m_residentBlocks;
};
} // namespace DSI
} // namespace Korva

#endif
