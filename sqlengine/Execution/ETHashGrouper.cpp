#include "sqlengine/Execution/ETHashGrouper.h"

#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/SwapManager.h"
#include "sqlengine/Execution/ETKeyHasher.h"
#include "sqlengine/Execution/ETRowComparator.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"

#include <cstring>
#include <limits>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;

namespace
{
// Rows between two looks at the cancel flag.
constexpr korva_uint64 CANCEL_INTERVAL = 4096;
constexpr size_t FIRST_SLOT_COUNT = 1024;

// A slot of the group table: the hash of the group's key and the group number plus one (0: free).
struct Slot
{
    korva_uint64 m_hash;
    korva_uint32 m_group;
};

inline void CheckCancel(const std::atomic<bool>& in_cancel)
{
    if (in_cancel.load(std::memory_order_relaxed))
    {
        ThrowETOperationCanceled();
    }
}

// The resident rows, read and moved in place.
class ResidentRows
{
public:
    explicit ResidentRows(SwapManager& io_rows) : m_rowsPerBlock(io_rows.GetRowsPerBlock())
    {
        const korva_uint64 blockCount = io_rows.GetBlockCount();
        m_blocks.reserve(blockCount);
        for (korva_uint64 index = 0; index < blockCount; ++index)
        {
            RowBlock* block = nullptr;
            io_rows.MoveToRow(block, index * m_rowsPerBlock);
            m_blocks.push_back(block);
        }
        io_rows.MarkFinishRetrieving(nullptr);
    }

    RowBlock* BlockOf(korva_uint64 in_row) const { return m_blocks[in_row / m_rowsPerBlock]; }

    // The row's offset in its block's buffer.
    korva_uint64 OffsetOf(korva_uint64 in_row) const
    {
        return BlockOf(in_row)->GetOffsets()[in_row % m_rowsPerBlock];
    }

    char* RowOf(korva_uint64 in_row) const
    {
        // Taking the buffer for writing marks the block changed, as a move does change it.
        return BlockOf(in_row)->GetBuffer() + OffsetOf(in_row);
    }

private:
    korva_uint64 m_rowsPerBlock;
    std::vector<RowBlock*> m_blocks;
};

} // namespace

bool ETHashGrouper::Fits(korva_uint64 in_bytes)
{
    return (0 == in_bytes) ||
           ((in_bytes <= std::numeric_limits<korva_uint32>::max()) &&
            MemoryManager::GetInstance()->IsMemoryAvailable(static_cast<korva_uint32>(in_bytes)));
}

bool ETHashGrouper::Group(SwapManager& io_rows, const ETKeyHasher& in_hasher, ETRowComparator& io_comparator,
                          const std::atomic<bool>& in_cancel)
{
    io_rows.MarkFinishAppending();
    const korva_uint64 rowCount = io_rows.GetRowCount();
    if (io_rows.HasSwapDevice() || (io_rows.GetResidentBlockCount() < io_rows.GetBlockCount()) ||
        (rowCount >= std::numeric_limits<korva_uint32>::max()))
    {
        return false;
    }
    if (rowCount < 2)
    {
        return true;
    }
    // Two row numbers per row, then a slot and two numbers per group.
    const korva_uint64 rowBytes = rowCount * 2 * sizeof(korva_uint32);
    if (!Fits(rowBytes + FIRST_SLOT_COUNT * sizeof(Slot)))
    {
        return false;
    }
    ResidentRows rows(io_rows);

    // Each row's group, each group's first row and size; nothing has moved yet.
    std::vector<korva_uint32> groupOf(rowCount);
    std::vector<korva_uint32> firstRows;
    std::vector<korva_uint32> sizes;
    std::vector<Slot> slots(FIRST_SLOT_COUNT, Slot{0, 0});
    for (korva_uint64 row = 0; row < rowCount; ++row)
    {
        if (0 == row % CANCEL_INTERVAL)
        {
            CheckCancel(in_cancel);
        }
        const RowBlock* block = rows.BlockOf(row);
        const korva_uint64 offset = rows.OffsetOf(row);
        const korva_uint64 hash = in_hasher.Hash(block->GetBytes() + offset);
        const size_t mask = slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask)
        {
            Slot& slot = slots[at];
            if (0 == slot.m_group)
            {
                const korva_uint32 group = static_cast<korva_uint32>(firstRows.size());
                slot = Slot{hash, group + 1};
                groupOf[row] = group;
                firstRows.push_back(static_cast<korva_uint32>(row));
                sizes.push_back(1);
                break;
            }
            if (slot.m_hash != hash)
            {
                continue;
            }
            const korva_uint32 group = slot.m_group - 1;
            const korva_uint64 first = firstRows[group];
            io_comparator.SetBuffers(rows.BlockOf(first)->GetBytes(), block->GetBytes());
            if (io_comparator.AreEqual(rows.OffsetOf(first), offset))
            {
                groupOf[row] = group;
                ++sizes[group];
                break;
            }
        }
        // At most half the slots in use, so that probes stay short.
        if (2 * firstRows.size() > slots.size())
        {
            const korva_uint64 groupBytes =
                2 * slots.size() * sizeof(Slot) + firstRows.capacity() * 2 * sizeof(korva_uint32);
            if (!Fits(rowBytes + groupBytes))
            {
                return false;
            }
            GrowETGroupSlots(slots);
        }
    }
    const korva_uint64 groupCount = firstRows.size();
    if (groupCount == rowCount)
    {
        // Every row is a group of its own.
        return true;
    }
    std::vector<Slot>().swap(slots);
    std::vector<korva_uint32>().swap(firstRows);

    // The rows' places: the groups one after the other, in the order they were met.
    std::vector<korva_uint32>& starts = sizes;
    korva_uint32 start = 0;
    for (korva_uint32& size : starts)
    {
        const korva_uint32 count = size;
        size = start;
        start += count;
    }
    std::vector<korva_uint32> sourceOf(rowCount);
    for (korva_uint64 row = 0; row < rowCount; ++row)
    {
        sourceOf[starts[groupOf[row]]++] = static_cast<korva_uint32>(row);
    }
    std::vector<korva_uint32>().swap(groupOf);

    // Moves along each cycle of the permutation: every row is copied once, and one row per cycle
    // waits in the spare row.
    const korva_uint64 rowSize = io_rows.GetRowSize();
    std::vector<char> spare(rowSize);
    korva_uint64 moved = 0;
    for (korva_uint64 place = 0; place < rowCount; ++place)
    {
        if (sourceOf[place] == place)
        {
            continue;
        }
        std::memcpy(spare.data(), rows.RowOf(place), rowSize);
        korva_uint64 current = place;
        for (;;)
        {
            if (0 == ++moved % CANCEL_INTERVAL)
            {
                CheckCancel(in_cancel);
            }
            const korva_uint64 source = sourceOf[current];
            sourceOf[current] = static_cast<korva_uint32>(current);
            if (source == place)
            {
                std::memcpy(rows.RowOf(current), spare.data(), rowSize);
                break;
            }
            std::memcpy(rows.RowOf(current), rows.RowOf(source), rowSize);
            current = source;
        }
    }
    return true;
}
} // namespace SQLEngine
} // namespace Korva
