// External merge sort of a row store: each block sorted in place by its offset table, then the
// sorted runs merged in passes, up to a fan-in at a time, into a second store of the same layout.
#ifndef KORVA_SQLENGINE_ETMERGESORT_H
#define KORVA_SQLENGINE_ETMERGESORT_H

#include "sqlengine/Execution/ETChunk.h"
#include "sqlengine/Execution/ETChunkComparator.h"
#include "sqlengine/Execution/ETMergeInfo.h"

#include <utility>
#include <vector>

namespace Korva
{
namespace DSI
{
class RowBlock;
class SwapManager;
} // namespace DSI
namespace SQLEngine
{
class ETRowComparator;

// Serves one Sort call.
class ETMergeSort
{
public:
    // A fan-in below 2 is taken as 2: merging fewer runs would never end.
    ETMergeSort(korva_uint32 in_fanIn, ETRowComparator& in_rowComparator);

    // Deletes the chunks left and the row store that is not the caller's (see Sort).
    ~ETMergeSort();

    // The row store holding all rows in order; the caller owns it. When it is not in_rows, in_rows
    // is destroyed with this object. When the sort fails, the caller keeps in_rows and only the
    // store the sort made is destroyed. A set cancel flag raises "OperationCanceled"; memory that
    // cannot hold two runs and a block of the merge's target raises "DSIMemAllocErr".
    DSI::SwapManager* Sort(DSI::SwapManager* in_rows, const std::atomic<bool>& in_cancel);

private:
    ETMergeSort(const ETMergeSort&) = delete;
    ETMergeSort& operator=(const ETMergeSort&) = delete;

    void MergeBlocks(const std::atomic<bool>& in_cancel);
    void MergeChunks(ETMergeInfo& in_info);
    void MakeChunks(ETMergeInfo& in_info);

    // Makes in_row current in io_block; a newly loaded block is sorted in place when asked.
    void MoveToRow(DSI::RowBlock*& io_block, korva_uint64 in_row, bool in_sortOnLoad);

    void CopyRow(DSI::RowBlock* in_target, const ETChunk* in_chunk);

    // With digests, the chunk's digest of its current row.
    void UpdatePrefix(ETChunk* io_chunk) const;

    // Sorts a block's offset table, by the rows' digests first when there are digests.
    void SortBlock(DSI::RowBlock* io_block);

    void ClearHeap();

    DSI::SwapManager* m_source;
    DSI::SwapManager* m_target;
    DSI::SwapManager* m_passedIn;
    DSI::SwapManager* m_created;
    DSI::SwapManager* m_result;
    korva_uint32 m_fanIn;
    ETRowComparator& m_rowComparator;
    std::vector<ETChunk*> m_chunkHeap;
    ETChunkComparator m_chunkComparator;

    // Whether rows are ordered by their first key's digest first (ETRowComparator::HasPrefix).
    bool m_usesPrefix;

    // A block's (digest, row offset) pairs while it is sorted, kept for the next block.
    std::vector<std::pair<korva_uint64, korva_uint64>> m_sortEntries;
};
} // namespace SQLEngine
} // namespace Korva

#endif
