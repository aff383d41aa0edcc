#include "sqlengine/Execution/ETMergeSort.h"

#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "dsi/RowStore/RowStoreErrors.h"
#include "dsi/RowStore/SwapManager.h"
#include "sqlengine/Execution/ETRowComparator.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

#include <algorithm>
#include <cstring>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;

namespace
{
constexpr korva_uint32 MIN_FAN = 2;

inline void CheckCancel(const std::atomic<bool>& in_cancel)
{
    if (in_cancel.load(std::memory_order_relaxed))
    {
        ThrowETOperationCanceled();
    }
}
} // namespace

ETMergeSort::ETMergeSort(korva_uint32 in_fanIn, ETRowComparator& in_rowComparator)
    : m_source(nullptr), m_target(nullptr), m_passedIn(nullptr), m_created(nullptr), m_result(nullptr),
      m_fanIn(std::max(in_fanIn, MIN_FAN)), m_rowComparator(in_rowComparator),
      m_chunkComparator(in_rowComparator), m_usesPrefix(false)
{
}

ETMergeSort::~ETMergeSort()
{
    ClearHeap();
    if (nullptr == m_result)
    {
        delete m_created;
        return;
    }
    if (m_result != m_passedIn)
    {
        delete m_passedIn;
    }
    if (m_result != m_created)
    {
        delete m_created;
    }
}

void ETMergeSort::ClearHeap()
{
    for (ETChunk* chunk : m_chunkHeap)
    {
        delete chunk;
    }
    m_chunkHeap.clear();
}

SwapManager* ETMergeSort::Sort(SwapManager* in_rows, const std::atomic<bool>& in_cancel)
{
    m_source = in_rows;
    m_passedIn = in_rows;
    m_usesPrefix = m_rowComparator.HasPrefix();
    m_chunkComparator.SetUsesPrefix(m_usesPrefix);
    m_source->MarkFinishAppending();
    m_source->MarkFinishRetrieving(nullptr);
    if (m_source->GetBlockCount() <= 1)
    {
        if (1 == m_source->GetBlockCount())
        {
            RowBlock* block = nullptr;
            MoveToRow(block, 0, true);
            m_source->MarkFinishRetrieving(block);
        }
        m_result = m_source;
        return m_result;
    }
    m_created = new SwapManager(*m_source);
    m_target = m_created;
    MergeBlocks(in_cancel);
    m_source->MarkFinishAppending();
    m_source->MarkFinishRetrieving(nullptr);
    m_result = m_source;
    return m_result;
}

void ETMergeSort::MergeBlocks(const std::atomic<bool>& in_cancel)
{
    ETMergeInfo info{0, static_cast<korva_uint32>(m_source->GetRowsPerBlock()), 0, true, in_cancel};
    korva_uint64 runs = m_source->GetBlockCount();
    // The target needs a block of its own beside the source's, one for each run of a group: when
    // writing the rows spent the whole budget, the source writes one block to its swap file and
    // gives its memory to the target, as long as two runs stay resident.
    if (!m_target->ReserveBlock() && ((m_source->GetResidentBlockCount() <= MIN_FAN) ||
                                      !m_source->GiveBackBlock() || !m_target->ReserveBlock()))
    {
        ThrowRowStoreError("DSIMemAllocErr");
    }
    // Each run of a group needs its block resident; with fewer than two resident blocks two runs
    // are merged anyway, and the row store refuses (DSIMemAllocErr) if memory cannot hold them.
    const korva_uint64 fan =
        std::max<korva_uint64>(MIN_FAN, std::min<korva_uint64>(m_fanIn, m_source->GetResidentBlockCount()));
    while (runs > 1)
    {
        CheckCancel(in_cancel);
        // The emptied target keeps one block and gives the others back for the source's runs.
        m_target->Reset();
        m_target->ReleaseFreeBlocks(1);
        korva_uint64 groups = 0;
        for (korva_uint64 start = 0; start < runs; start += fan)
        {
            CheckCancel(in_cancel);
            info.m_firstRun = static_cast<korva_uint32>(start);
            info.m_runCount = static_cast<korva_uint32>(std::min(fan, runs - start));
            MergeChunks(info);
            ++groups;
        }
        info.m_rowsPerRun = static_cast<korva_uint32>(info.m_rowsPerRun * fan);
        m_target->MarkFinishAppending();
        info.m_isFirstPass = false;
        std::swap(m_source, m_target);
        runs = groups;
    }
}

void ETMergeSort::MakeChunks(ETMergeInfo& in_info)
{
    CheckCancel(in_info.m_cancel);
    for (korva_uint32 i = 0; i < in_info.m_runCount; ++i)
    {
        const korva_uint64 row = static_cast<korva_uint64>(in_info.m_firstRun + i) * in_info.m_rowsPerRun;
        RowBlock* block = nullptr;
        MoveToRow(block, row, in_info.m_isFirstPass);
        m_chunkHeap.push_back(
            new ETChunk{static_cast<korva_uint32>(row), static_cast<korva_uint32>(row), block});
        UpdatePrefix(m_chunkHeap.back());
        std::push_heap(m_chunkHeap.begin(), m_chunkHeap.end(), m_chunkComparator);
        CheckCancel(in_info.m_cancel);
    }
}

void ETMergeSort::MergeChunks(ETMergeInfo& in_info)
{
    MakeChunks(in_info);
    const korva_uint64 total = m_source->GetRowCount();
    for (;;)
    {
        CheckCancel(in_info.m_cancel);
        if (m_chunkHeap.empty())
        {
            return;
        }
        ETChunk* top = m_chunkHeap.front();
        CopyRow(m_target->AppendRow(), top);
        std::pop_heap(m_chunkHeap.begin(), m_chunkHeap.end(), m_chunkComparator);
        ++top->m_currentRow;
        if ((top->m_currentRow - top->m_firstRow < in_info.m_rowsPerRun) && (top->m_currentRow < total))
        {
            MoveToRow(top->m_block, top->m_currentRow, in_info.m_isFirstPass);
            UpdatePrefix(top);
            std::push_heap(m_chunkHeap.begin(), m_chunkHeap.end(), m_chunkComparator);
            continue;
        }
        m_source->MarkFinishRetrieving(top->m_block);
        m_chunkHeap.pop_back();
        delete top;
    }
}

void ETMergeSort::MoveToRow(RowBlock*& io_block, korva_uint64 in_row, bool in_sortOnLoad)
{
    if (!m_source->MoveToRow(io_block, in_row) || !in_sortOnLoad)
    {
        return;
    }
    SortBlock(io_block);
    io_block->MoveToRow(in_row);
}

void ETMergeSort::SortBlock(RowBlock* io_block)
{
    m_rowComparator.SetBuffers(io_block->GetBuffer(), io_block->GetBuffer());
    korva_uint64* offsets = io_block->GetOffsetTable();
    const korva_uint64 count = io_block->GetRowCount();
    if (!m_usesPrefix)
    {
        // Stable: rows of equal keys keep the order they came in (see ETChunkComparator).
        std::stable_sort(offsets, offsets + count, m_rowComparator);
        return;
    }
    // Digests side by side decide most comparisons without reading the rows.
    const char* bytes = io_block->GetBytes();
    m_sortEntries.resize(count);
    for (korva_uint64 i = 0; i < count; ++i)
    {
        m_sortEntries[i] = std::make_pair(m_rowComparator.GetPrefix(bytes + offsets[i]), offsets[i]);
    }
    const ETRowComparator& rows = m_rowComparator;
    std::stable_sort(m_sortEntries.begin(), m_sortEntries.end(),
                     [&rows](const std::pair<korva_uint64, korva_uint64>& in_lhs,
                             const std::pair<korva_uint64, korva_uint64>& in_rhs)
                     {
                         return (in_lhs.first != in_rhs.first) ? (in_lhs.first < in_rhs.first)
                                                               : rows(in_lhs.second, in_rhs.second);
                     });
    for (korva_uint64 i = 0; i < count; ++i)
    {
        offsets[i] = m_sortEntries[i].second;
    }
}

void ETMergeSort::UpdatePrefix(ETChunk* io_chunk) const
{
    if (!m_usesPrefix)
    {
        return;
    }
    const RowBlock* block = io_chunk->m_block;
    const korva_uint64 position = io_chunk->m_currentRow - block->GetFirstRow();
    const korva_uint64* offsets = block->GetOffsets();
    io_chunk->m_prefix = m_rowComparator.GetPrefix(block->GetBytes() + offsets[position]);
    // A sorted run visits its block's rows in no order of address: ask for the run's next row now,
    // while the other runs take their turns, so that it is in the cache when this run's turn comes.
    if (position + 1 < block->GetRowCount())
    {
        __builtin_prefetch(block->GetBytes() + offsets[position + 1]);
    }
}

void ETMergeSort::CopyRow(RowBlock* in_target, const ETChunk* in_chunk)
{
    RowBlock* source = in_chunk->m_block;
    const korva_uint64 offset = source->GetOffsets()[in_chunk->m_currentRow - source->GetFirstRow()];
    std::memcpy(in_target->GetBuffer() + in_target->GetCurrentRowOffset(), source->GetBytes() + offset,
                m_source->GetRowSize());
}
} // namespace SQLEngine
} // namespace Korva
