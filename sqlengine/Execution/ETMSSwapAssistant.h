// The swap policy of the engine's row stores: at most a given number of resident blocks, and
// blocks whose reading or filling has finished leave first, the most recently finished before all.
#ifndef KORVA_SQLENGINE_ETMSSWAPASSISTANT_H
#define KORVA_SQLENGINE_ETMSSWAPASSISTANT_H

#include "dsi/RowStore/ISwapAssistant.h"

#include <map>

namespace Korva
{
namespace SQLEngine
{
// A resident block (owned by the swap manager) and whether its use has finished.
struct RowBlockStatus
{
    DSI::RowBlock* m_block;
    bool m_isFinished;
};

class ETMSSwapAssistant : public DSI::ISwapAssistant
{
public:
    // At most in_limit resident blocks (0: no limit); a limit of 1 raises "InvalidArgument".
    explicit ETMSSwapAssistant(korva_uint64 in_limit);

    // The same limit, no blocks.
    ETMSSwapAssistant(const ETMSSwapAssistant& in_other);

    // A block already resident raises "InvalidOperation".
    void AddBlock(DSI::RowBlock* in_block) override;
    bool CanAllocNewBlock(const DSI::RowBlockProperties& in_layout) const override;
    DSI::ISwapAssistant* Clone() const override;
    korva_uint64 GetResidentBlockCount() const override;

    // In ascending block-index order.
    DSI::IResidentBlockIterator* GetResidentBlocks() override;

    // Clears the block's finished mark.
    DSI::RowBlock* GetResidentBlock(korva_uint64 in_blockIndex) override;
    void OnFinishAppending(DSI::RowBlock* in_block) override;
    void OnFinishRetrieving(DSI::RowBlock* in_block) override;

    // The last finished block, else the finished block with the lowest index, else null.
    DSI::RowBlock* ReleaseBlock(korva_uint64 in_blockIndex) override;
    void Reset() override;

private:
    ETMSSwapAssistant& operator=(const ETMSSwapAssistant&) = delete;

    void MarkFinished(DSI::RowBlock* in_block);

    korva_uint64 m_limit;
    std::map<korva_uint64, RowBlockStatus> m_residentBlocks;
    korva_uint64 m_lastFinished;
};
} // namespace SQLEngine
} // namespace Korva

#endif
