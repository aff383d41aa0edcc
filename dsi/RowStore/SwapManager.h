// The row store of one table: appends fixed-layout rows into row blocks, finds the block of any
// row, and keeps only as many blocks in memory as its swap assistant and the budget allow.
#ifndef KORVA_DSI_SWAPMANAGER_H
#define KORVA_DSI_SWAPMANAGER_H

#include "dsi/RowStore/RowBlockProperties.h"

#include <memory>
#include <vector>

namespace Korva
{
namespace DSI
{
class IColumn;
class IColumns;
class ISwapAssistant;
class ISwapDevice;
class RowBlock;

// Evicted blocks go to a private swap file that lives as long as the store. One thread at a time.
class SwapManager
{
public:
    // An empty store over the layout of the columns (and the extra column when not null); takes
    // over in_assistant, also when the constructor fails.
    SwapManager(korva_uint32 in_blockSize, IColumns* in_columns, IColumn* in_extraColumn,
                korva_uint32 in_inlineLongDataSize, korva_uint8 in_bytesPerWideChar,
                ISwapAssistant* in_assistant);

    // An empty store with a copy of the other's layout and a clone of its assistant.
    SwapManager(const SwapManager& in_other);

    // Gives every block back to the memory manager and removes the swap file.
    ~SwapManager();

    // Appends a row; returns the block holding it, whose current row is the new row.
    RowBlock* AppendRow();

    // Drops the row appended last, which must not be the only row of its block: the block being
    // appended to loses it ("SwapInvalidRowNum" otherwise).
    void RemoveLastRow();

    // Makes in_row current in io_block, loading its block when needed; true when io_block now
    // names a different block. A row not below the row count raises "SwapInvalidRowNum".
    bool MoveToRow(RowBlock*& io_block, korva_uint64 in_row);

    // Ends appending to the append block.
    void MarkFinishAppending();

    // Ends reading from in_block (null: the retrieve block).
    void MarkFinishRetrieving(RowBlock* in_block);

    // Empties the store, keeping its blocks for reuse and cutting the swap file.
    void Reset();

    // Writes every resident block holding rows to the swap device; with in_emptyBlocks, empties them.
    void FlushData(bool in_emptyBlocks);

    // Makes sure the store holds a block for its next append, taking one from the budget when it
    // holds none; false when the budget refuses it.
    bool ReserveBlock();

    // Gives one block's memory back to the budget: a block kept for reuse, else a resident block
    // the assistant lets go, written to the swap device first; false when there is none to give or
    // the memory strategy forbids swapping.
    bool GiveBackBlock();

    // Gives the blocks kept for reuse back to the budget, all but in_keep of them.
    void ReleaseFreeBlocks(korva_uint64 in_keep);

    korva_uint64 GetRowCount() const { return m_rowCount; }
    korva_uint64 GetBlockCount() const { return m_blockCount; }
    korva_uint64 GetRowSize() const { return m_layout.m_rowSize; }
    korva_uint64 GetRowsPerBlock() const { return m_layout.m_rowsPerBlock; }

    // The slot offset of a column in a row.
    korva_uint32 GetColumnOffset(korva_uint16 in_column) const;

    korva_uint64 GetResidentBlockCount() const;

    const RowBlockProperties& GetLayout() const { return m_layout; }

    // True once a swap device (and with it the swap file) exists.
    bool HasSwapDevice() const { return nullptr != m_swapDevice; }

private:
    SwapManager& operator=(const SwapManager&) = delete;

    // A row block for table block in_blockIndex, new, reused or evicted; raises "DSIMemAllocErr".
    RowBlock* GetRowBlock(korva_uint64 in_blockIndex);

    // The resident block of table block in_blockIndex, loaded from the swap device when needed.
    RowBlock* GetBlock(korva_uint64 in_blockIndex);

    void EnsureSwapDevice();

    // Writes the block to the swap device unless the device holds its content already.
    void WriteIfChanged(RowBlock* in_block);

    // The assistant comes first so that a layout that fails still frees it.
    std::unique_ptr<ISwapAssistant> m_assistant;
    RowBlockProperties m_layout;
    std::unique_ptr<ISwapDevice> m_swapDevice;
    korva_uint64 m_rowCount;
    korva_uint64 m_blockCount;
    RowBlock* m_appendBlock;
    RowBlock* m_retrieveBlock;
    std::vector<RowBlock*> m_allBlocks;
    std::vector<RowBlock*> m_freeBlocks;
};
} // namespace DSI
} // namespace Korva

#endif
