/*
 * Orders or groups the rows of a temporary table by its sort keys and then reads them, either
 * plainly or with repeated keys recognized. Arriving rows can be bounded by a heap (BeginTop,
 * OfferTopRow, FinishTop), folded into one row per key by a hash table (BeginFold, OfferFoldKeys,
 * AddFoldedRow, FinishFold), or simply stored and left to Sort or Group. These paths share
 * m_rowComparator, whose buffers and long-key reader must suit the rows at hand. The distinct
 * moves require m_isSorted, which says that equal keys lie next to each other.
 */
#include "sqlengine/Execution/ETSortedTemporaryTable.h"

#include "dsi/Data/IColumn.h"
#include "dsi/Data/IColumns.h"
#include "dsi/RowStore/LongDataCacheTable.h"
#include "dsi/RowStore/MemoryManager.h"
#include "dsi/RowStore/RowBlock.h"
#include "dsi/RowStore/SwapManager.h"
#include "dsi/RowStore/TemporaryTableInfo.h"
#include "sqlengine/Execution/ETHashGrouper.h"
#include "sqlengine/Execution/ETMSSwapAssistant.h"
#include "sqlengine/Execution/ETMergeSort.h"
#include "sqlengine/Execution/ETRowStoreErrors.h"
#include "support/TypedDataWrapper/SqlTypeMetadata.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Korva
{
namespace SQLEngine
{
using namespace DSI;

ETSortedTemporaryTable::ETSortedTemporaryTable(const std::vector<SESortSpec>& in_sortSpecs,
                                               Support::AutoPtr<TemporaryTableInfo> in_info,
                                               ETRelationalExpr* in_source, korva_uint8 in_bytesPerWideChar,
                                               korva_uint32 in_blockSize, korva_uint32 in_fanIn,
                                               const std::atomic<bool>& in_cancel,
                                               DSIExtCustomBehaviorProvider* in_provider,
                                               korva_uint32 in_nullCollation, korva_uint64 in_residentBlocks)
    : ETTemporaryTable(in_info, in_source, in_bytesPerWideChar, in_blockSize,
                       new ETMSSwapAssistant(MemoryManager::GetInstance()->ChooseRowBlockCount(
                           std::max<korva_uint64>(in_fanIn, in_residentBlocks)))),
      m_moveMode(ET_MOVE_PLAIN), m_fanIn(in_fanIn), m_cancel(in_cancel), m_topCount(0), m_topBlock(nullptr),
      m_arrivals(0), m_topUsesPrefix(false), m_foldStateSize(0), m_foldGroupColumn(0), m_foldedGroups(0),
      m_isFolding(false), m_isFullyFolded(false), m_isPositioned(false), m_isSorted(false),
      m_previousRowBlock(nullptr)
{
    PrepareRowComparator(in_sortSpecs, in_provider, in_nullCollation);
}

ETSortedTemporaryTable::~ETSortedTemporaryTable() {}

// m_keyColumns keeps the order of the sort specs, by which OfferFoldKeys matches key values to
// columns. m_hasher ends up null when the keys cannot be hashed; BeginFold and Group check for
// that.
void ETSortedTemporaryTable::PrepareRowComparator(const std::vector<SESortSpec>& in_sortSpecs,
                                                  DSIExtCustomBehaviorProvider* in_provider,
                                                  korva_uint32 in_nullCollation)
{
    std::vector<ETColumnKeyInfo> keyInfos;
    std::vector<korva_uint16> keyColumns;
    std::vector<Support::SqlTypeMetadata*> keyTypes;
    bool hasLongKey = false;
    keyInfos.reserve(in_sortSpecs.size());
    for (const SESortSpec& spec : in_sortSpecs)
    {
        IColumn* column = m_info->m_columns->GetColumn(spec.m_column);
        keyInfos.push_back(ETColumnKeyInfo(m_swapManager->GetColumnOffset(spec.m_column),
                                           column->GetMetadata(), column->GetCollatingSequence(),
                                           spec.m_isAscending));
        keyColumns.push_back(spec.m_column);
        keyTypes.push_back(column->GetMetadata());
        hasLongKey = hasLongKey || ((spec.m_column < m_info->m_longDataFlags.size()) &&
                                    (LONG_DATA_NONE != m_info->m_longDataFlags[spec.m_column]));
    }
    m_keyColumns = keyColumns;
    m_keySet.reset(new ETKeySet(keyInfos, in_provider, in_nullCollation));
    m_rowComparator.SetKeySet(m_keySet.get());
    m_hasher = ETKeyHasher::Make(*m_keySet, keyTypes);
    // Rows keep a long value's first bytes only (and a text or binary value's longer than its
    // cell): values that agree there are compared whole.
    if (hasLongKey && ETLongKeyReader::CanRead(m_info.Get()))
    {
        m_longKeys.reset(new ETLongKeyReader(keyColumns, m_info.Get(), m_swapManager.get()));
    }
}

// Has to run again before an ordering, because values can reach the cache while rows are being
// added.
void ETSortedTemporaryTable::AttachLongKeys()
{
    // Until a value went to the cache every key is whole in its row: the cells alone compare.
    const bool isCut = (nullptr != m_longKeys) && m_info->m_longDataCacheTable->HasCachedValues();
    m_rowComparator.SetLongKeyReader(isCut ? m_longKeys.get() : nullptr);
}

void ETSortedTemporaryTable::Sort()
{
    AttachLongKeys();
    ETMergeSort sort(m_fanIn, m_rowComparator);
    SwapManager* sorted = sort.Sort(m_swapManager.get(), m_cancel);
    ReplaceSwapManager(sorted);
    // The sort's result has taken the place of the old swap manager, so a block pointer kept from
    // before must not be used again.
    m_previousRowBlock = nullptr;
    m_isSorted = true;
}

// Bounding works inside one block, with in_count kept rows plus one slot for the candidate. With
// 100 rows per block, 99 is the largest count accepted. On false nothing has been changed.
bool ETSortedTemporaryTable::BeginTop(korva_uint64 in_count)
{
    if ((0 == in_count) || (0 != m_swapManager->GetRowCount()) ||
        (in_count >= m_swapManager->GetRowsPerBlock()))
    {
        return false;
    }
    // Nothing is kept beyond its cell yet: the cells alone compare, as they will while bounding.
    AttachLongKeys();
    m_topCount = in_count;
    m_topBlock = nullptr;
    m_topSlots.assign(static_cast<size_t>(in_count + 1), TopSlot{0, 0});
    m_topHeap.clear();
    m_topHeap.reserve(static_cast<size_t>(in_count));
    m_arrivals = 0;
    m_topUsesPrefix = m_rowComparator.HasPrefix();
    return true;
}

// Orders by digest, then by keys, then by arrival. Arrival numbers differ, so no two rows tie and
// an unstable sort or heap still keeps equal keys in arrival order. The comparator's buffers must
// already point at m_topBlock.
bool ETSortedTemporaryTable::IsTopBefore(korva_uint64 in_lhs, korva_uint64 in_rhs) const
{
    const TopSlot& lhs = m_topSlots[static_cast<size_t>(in_lhs)];
    const TopSlot& rhs = m_topSlots[static_cast<size_t>(in_rhs)];
    if (m_topUsesPrefix && (lhs.m_prefix != rhs.m_prefix))
    {
        return lhs.m_prefix < rhs.m_prefix;
    }
    const korva_uint64* offsets = m_topBlock->GetOffsets();
    const korva_int32 order = m_rowComparator.Order(offsets[in_lhs], offsets[in_rhs]);
    return (0 != order) ? (order < 0) : (lhs.m_arrival < rhs.m_arrival);
}

// Judges the row just written to the last slot. True means that the row stays and the next one
// needs a new slot; false means that the last slot is free for reuse. With a bound of 2 and the
// ascending keys 5, 3, 4, 9, the rows 5 and 3 are kept, 4 replaces 5, and 9 is turned down.
bool ETSortedTemporaryTable::OfferTopRow()
{
    if (0 == m_topCount)
    {
        return true;
    }
    const korva_uint64 slot = m_swapManager->GetRowCount() - 1;
    if (nullptr == m_topBlock)
    {
        m_topBlock = m_cursorBlock;
        m_rowComparator.SetBuffers(m_topBlock->GetBytes(), m_topBlock->GetBytes());
    }
    if ((nullptr != m_info->m_longDataCacheTable) && m_info->m_longDataCacheTable->HasCachedValues())
    {
        // The cells no longer decide alone: keep every row from here on and let the sort order
        // them, the rows kept so far first in their order, so that equal keys keep their arrival.
        OrderTopSlots(m_topHeap.size());
        m_topCount = 0;
        return true;
    }
    TopSlot& candidate = m_topSlots[static_cast<size_t>(slot)];
    candidate.m_arrival = m_arrivals++;
    candidate.m_prefix = m_topUsesPrefix ? m_rowComparator.GetPrefix(m_topBlock->GetCurrentRow()) : 0;
    const auto before = [this](korva_uint64 in_lhs, korva_uint64 in_rhs)
    { return IsTopBefore(in_lhs, in_rhs); };
    // The heap holds slot numbers, with the row that orders last at the front, the next to lose
    // its place.
    if (m_topHeap.size() < m_topCount)
    {
        m_topHeap.push_back(slot);
        std::push_heap(m_topHeap.begin(), m_topHeap.end(), before);
        return true;
    }
    // The slot past the kept rows holds the candidate; it replaces the last kept row when it
    // orders before it (a later row of an equal key does not), and that row's slot is freed.
    const korva_uint64 last = m_topHeap.front();
    if (!IsTopBefore(slot, last))
    {
        return false;
    }
    // The last kept row must leave the heap before its slot changes, since heap comparisons read
    // the slot. pop_heap moves its number to the back, the swap makes that slot refer to the new
    // row's bytes, and push_heap puts the number in its new place. No row bytes are copied.
    std::pop_heap(m_topHeap.begin(), m_topHeap.end(), before);
    korva_uint64* offsets = m_topBlock->GetOffsetTable();
    std::swap(offsets[last], offsets[slot]);
    m_topSlots[static_cast<size_t>(last)] = candidate;
    std::push_heap(m_topHeap.begin(), m_topHeap.end(), before);
    return false;
}

// Tests the row in the last slot by its keys alone, without accepting it. True also when bounding
// cannot rule a row out: no bound, a heap not yet full, or long values in the cache.
bool ETSortedTemporaryTable::IsTopCandidate()
{
    if ((0 == m_topCount) || (nullptr == m_topBlock) || (m_topHeap.size() < m_topCount) ||
        ((nullptr != m_info->m_longDataCacheTable) && m_info->m_longDataCacheTable->HasCachedValues()))
    {
        return true;
    }
    // The candidate would arrive next: a later row of an equal key does not come first.
    const korva_uint64 slot = m_swapManager->GetRowCount() - 1;
    TopSlot& candidate = m_topSlots[static_cast<size_t>(slot)];
    // m_arrivals is not advanced, so OfferTopRow gives the row the same number if it follows.
    candidate.m_arrival = m_arrivals;
    candidate.m_prefix = m_topUsesPrefix ? m_rowComparator.GetPrefix(m_topBlock->GetCurrentRow()) : 0;
    return IsTopBefore(slot, m_topHeap.front());
}

// MoveToRow picks up the last slot's offset, which a replacement may have swapped. The zeroing
// keeps the dropped row's cells from showing through where the next row writes none.
void ETSortedTemporaryTable::PrepareTopSlot()
{
    const korva_uint64 slot = m_swapManager->GetRowCount() - 1;
    m_topBlock->MoveToRow(slot);
    std::memset(m_topBlock->GetBuffer() + m_topBlock->GetCurrentRowOffset(), 0,
                static_cast<size_t>(m_swapManager->GetRowSize()));
}

// Sorts slot numbers first and rewrites the offsets afterwards, because IsTopBefore looks rows up
// by slot while the sort runs. Offsets 100, 200, 300 with the order 2, 0, 1 become 300, 100, 200.
// m_topSlots is not rearranged, so bounding cannot go on after this.
void ETSortedTemporaryTable::OrderTopSlots(korva_uint64 in_count)
{
    std::vector<korva_uint64> order(static_cast<size_t>(in_count));
    for (korva_uint64 i = 0; i < in_count; ++i)
    {
        order[static_cast<size_t>(i)] = i;
    }
    std::sort(order.begin(), order.end(),
              [this](korva_uint64 in_lhs, korva_uint64 in_rhs) { return IsTopBefore(in_lhs, in_rhs); });
    korva_uint64* offsets = m_topBlock->GetOffsetTable();
    std::vector<korva_uint64> sorted(static_cast<size_t>(in_count));
    for (korva_uint64 i = 0; i < in_count; ++i)
    {
        sorted[static_cast<size_t>(i)] = offsets[order[static_cast<size_t>(i)]];
    }
    std::copy(sorted.begin(), sorted.end(), offsets);
}

void ETSortedTemporaryTable::FinishTop(bool in_hasFreeSlot)
{
    if (0 == m_topCount)
    {
        // Not bounding (any longer): the sort orders every row kept.
        Sort();
        return;
    }
    m_topCount = 0;
    if (nullptr == m_topBlock)
    {
        Sort();
        return;
    }
    // The free slot holds a rejected row, which would otherwise be counted and ordered among the
    // kept ones.
    if (in_hasFreeSlot)
    {
        m_swapManager->RemoveLastRow();
    }
    OrderTopSlots(m_swapManager->GetRowCount());
    m_swapManager->MarkFinishAppending();
    m_swapManager->MarkFinishRetrieving(nullptr);
    m_cursorBlock = nullptr;
    m_cursorRow = 0;
    m_previousRowBlock = nullptr;
    m_isSorted = true;
}

// Asks the hasher factory with a throwaway key set; the offsets of 0 are enough because no row is
// read.
bool ETSortedTemporaryTable::CanGroupByHash(const std::vector<SESortSpec>& in_sortSpecs, IColumns* in_columns,
                                            DSIExtCustomBehaviorProvider* in_provider)
{
    if (in_sortSpecs.empty())
    {
        return false;
    }
    std::vector<ETColumnKeyInfo> keyInfos;
    std::vector<Support::SqlTypeMetadata*> keyTypes;
    for (const SESortSpec& spec : in_sortSpecs)
    {
        IColumn* column = in_columns->GetColumn(spec.m_column);
        keyInfos.push_back(
            ETColumnKeyInfo(0, column->GetMetadata(), column->GetCollatingSequence(), spec.m_isAscending));
        keyTypes.push_back(column->GetMetadata());
    }
    ETKeySet keySet(keyInfos, in_provider, ET_NC_LOW);
    return nullptr != ETKeyHasher::Make(keySet, keyTypes);
}

namespace
{
// Must be a power of two, as slots are found with the mask size - 1.
constexpr size_t FOLD_FIRST_SLOT_COUNT = 1024;
// Group states per chunk.
constexpr korva_uint64 FOLD_STATES_PER_CHUNK = 4096;
} // namespace

// Folding keeps one row per distinct key, so it starts only on an empty table with hashable keys
// and room for the first slots. The key row is a one-row block with the stored rows' layout, so
// the hasher and the comparator read it as they read a kept row.
bool ETSortedTemporaryTable::BeginFold(korva_uint32 in_stateSize, korva_uint16 in_groupColumn)
{
    if ((nullptr == m_hasher) || (0 != m_swapManager->GetRowCount()) ||
        !ETHashGrouper::Fits(FOLD_FIRST_SLOT_COUNT * sizeof(FoldSlot)))
    {
        return false;
    }
    // Nothing is kept beyond its cell yet, and folding ends before anything is: cells compare.
    m_rowComparator.SetLongKeyReader(nullptr);
    m_foldSlots.assign(FOLD_FIRST_SLOT_COUNT, FoldSlot{0, 0});
    m_foldBlocks.clear();
    m_foldStates.clear();
    m_foldStateSize = in_stateSize;
    m_foldGroupColumn = in_groupColumn;
    m_foldedGroups = 0;
    const DSI::RowBlockProperties& layout = m_swapManager->GetLayout();
    m_foldKeyLayout.reset(new DSI::RowBlockProperties(layout));
    m_foldKeyLayout->m_rowsPerBlock = 1;
    m_foldKeyLayout->m_offsetTableSize = sizeof(korva_uint64);
    m_foldKeyLayout->m_blockSize = sizeof(korva_uint64) + layout.m_rowSize;
    m_foldKeyRow.reset(new RowBlock(0, *m_foldKeyLayout));
    if (!m_foldKeyRow->HasBuffer())
    {
        ThrowRowStoreError("DSIMemAllocErr");
    }
    m_isFolding = true;
    m_isFullyFolded = false;
    return true;
}

// m_foldStates stays, since rows already folded still refer to their states. Swapping with an
// empty vector releases the memory, which clear would not do. The key row goes before the layout
// it was built from.
void ETSortedTemporaryTable::StopFolding()
{
    m_isFolding = false;
    std::vector<FoldSlot>().swap(m_foldSlots);
    std::vector<const RowBlock*>().swap(m_foldBlocks);
    m_foldKeyRow.reset();
    m_foldKeyLayout.reset();
}

// Looks up the keys, given in the order of the sort specs, and names their group. After
// ET_FOLD_NEW the row must be appended and AddFoldedRow called before more keys are offered,
// because the slot already refers to that row.
ETSortedTemporaryTable::FoldResult ETSortedTemporaryTable::OfferFoldKeys(Support::SqlData* const* in_keys,
                                                                         korva_uint64& out_group)
{
    if (!m_isFolding)
    {
        return ET_FOLD_OFF;
    }
    RowBlock& keyRow = *m_foldKeyRow;
    keyRow.Reset(0);
    keyRow.AppendRow(0);
    for (size_t key = 0; key < m_keyColumns.size(); ++key)
    {
        // A key cut to its cell compares whole only through the long-value cache: no more folding.
        if (keyRow.WriteData(m_keyColumns[key], in_keys[key], 0))
        {
            StopFolding();
            return ET_FOLD_OFF;
        }
    }
    const korva_uint64 hash = m_hasher->Hash(keyRow.GetCurrentRow());
    const korva_uint32 fragment = static_cast<korva_uint32>(hash);
    const korva_uint64 rowsPerBlock = m_swapManager->GetRowsPerBlock();
    const size_t mask = m_foldSlots.size() - 1;
    size_t at = hash & mask;
    // Linear probing, which ends because at least a fifth of the slots stay empty.
    for (;; at = (at + 1) & mask)
    {
        const FoldSlot& slot = m_foldSlots[at];
        // m_group holds the group number plus one, which leaves 0 for an empty slot.
        if (0 == slot.m_group)
        {
            break;
        }
        // The 32-bit fragment sorts out other keys cheaply; only a match pays for comparing the
        // keys themselves.
        if (slot.m_hash != fragment)
        {
            continue;
        }
        const korva_uint64 row = slot.m_group - 1;
        const RowBlock* block = m_foldBlocks[row / rowsPerBlock];
        m_rowComparator.SetBuffers(block->GetBytes(), keyRow.GetBytes());
        if (m_rowComparator.AreEqual(block->GetOffsets()[row % rowsPerBlock], keyRow.GetCurrentRowOffset()))
        {
            out_group = row;
            return ET_FOLD_JOINED;
        }
    }
    // A new group: at most four fifths of the slots in use, and its state chunk, within the budget.
    const korva_uint64 groups = m_foldedGroups + 1;
    const bool needsChunk = (0 != m_foldStateSize) && (0 == m_foldedGroups % FOLD_STATES_PER_CHUNK);
    const korva_uint64 chunkBytes = needsChunk ? FOLD_STATES_PER_CHUNK * m_foldStateSize : 0;
    // With 1,024 slots the 820th group brings growth, since 5 * 820 = 4,100 exceeds 4,096.
    const bool needsGrowth = 5 * groups > 4 * m_foldSlots.size();
    const korva_uint64 slotBytes = needsGrowth ? 2 * m_foldSlots.size() * sizeof(FoldSlot) : 0;
    // The budget is asked before anything changes, so a refusal leaves the groups folded so far
    // intact. The limit on groups keeps the number plus one within 32 bits.
    if ((groups >= std::numeric_limits<korva_uint32>::max()) || !ETHashGrouper::Fits(chunkBytes + slotBytes))
    {
        StopFolding();
        return ET_FOLD_OFF;
    }
    if (needsChunk)
    {
        // These bytes are not initialized; a new group's state has to be set before it is read.
        m_foldStates.emplace_back(new char[static_cast<size_t>(chunkBytes)]);
    }
    if (needsGrowth)
    {
        // The low bits kept are the index bits of any table below 2^32 slots.
        GrowETGroupSlots(m_foldSlots);
        const size_t grownMask = m_foldSlots.size() - 1;
        // The slot found above belongs to the old mask, so a free one must be searched again; the
        // key is known to be new, so none are compared.
        at = hash & grownMask;
        while (0 != m_foldSlots[at].m_group)
        {
            at = (at + 1) & grownMask;
        }
    }
    // Kept rows are never dropped while folding, so the row's number is its group's.
    out_group = m_foldedGroups;
    m_foldSlots[at] = FoldSlot{static_cast<korva_uint32>(m_foldedGroups + 1), fragment};
    return ET_FOLD_NEW;
}

void ETSortedTemporaryTable::AddFoldedRow()
{
    const korva_uint64 row = m_foldedGroups++;
    if (0 != m_foldStateSize)
    {
        // The group number travels in the row itself, so the state can be found after the rows
        // have been reordered.
        const korva_uint32 group = static_cast<korva_uint32>(row);
        m_cursorBlock->WriteData(m_foldGroupColumn, &group, sizeof(group), 0);
    }
    // Notes each block once, at its first row, so that m_foldBlocks can be indexed by row / rows
    // per block.
    if (0 == row % m_swapManager->GetRowsPerBlock())
    {
        m_foldBlocks.push_back(m_cursorBlock);
    }
    // A block that left memory ends folding (the lookups read kept rows in place); the rows folded
    // so far keep their groups.
    if (m_swapManager->HasSwapDevice() ||
        (m_swapManager->GetResidentBlockCount() < m_swapManager->GetBlockCount()))
    {
        StopFolding();
    }
}

void ETSortedTemporaryTable::FinishFold()
{
    // Read before StopFolding clears it: only folding that lasted to the end proves that no key
    // occurs twice.
    const bool isFullyFolded = m_isFolding;
    StopFolding();
    m_isFullyFolded = isFullyFolded;
}

char* ETSortedTemporaryTable::GetFoldState(korva_uint64 in_group) const
{
    // With 16-byte states, group 5,000 lies in chunk 1 at byte 904 * 16 = 14,464.
    return m_foldStates[static_cast<size_t>(in_group / FOLD_STATES_PER_CHUNK)].get() +
           (in_group % FOLD_STATES_PER_CHUNK) * m_foldStateSize;
}

const char* ETSortedTemporaryTable::GetCurrentFoldState() const
{
    if ((0 == m_foldStateSize) || (nullptr == m_cursorBlock))
    {
        return nullptr;
    }
    const char* cell = m_cursorBlock->GetCell(m_foldGroupColumn);
    // A zero first byte marks a cell without a group number, so the row has no state.
    if (0 == cell[0])
    {
        return nullptr;
    }
    korva_uint32 group = 0;
    std::memcpy(&group, cell + DSI::RowBlockProperties::FIXED_HEADER, sizeof(group));
    return GetFoldState(group);
}

void ETSortedTemporaryTable::Group()
{
    if (m_isFullyFolded)
    {
        // One row per key, each its own group.
        m_swapManager->MarkFinishAppending();
        m_cursorBlock = nullptr;
        m_cursorRow = 0;
        m_previousRowBlock = nullptr;
        // The rows are still in arrival order; the flag promises only that equal keys are not
        // apart.
        m_isSorted = true;
        return;
    }
    AttachLongKeys();
    if ((nullptr == m_hasher) || !ETHashGrouper::Group(*m_swapManager, *m_hasher, m_rowComparator, m_cancel))
    {
        Sort();
        return;
    }
    m_cursorBlock = nullptr;
    m_cursorRow = 0;
    m_previousRowBlock = nullptr;
    m_isSorted = true;
}

// The distinct modes go forward only and ignore in_offset, since they compare each row with the
// one before it.
bool ETSortedTemporaryTable::Move(DSIDirection in_direction, korva_int32 in_offset)
{
    switch (m_moveMode)
    {
    case ET_MOVE_PLAIN:
        return ETTemporaryTable::Move(in_direction, in_offset);
    case ET_MOVE_DISTINCT:
    case ET_MOVE_DISTINCT_IN_SEQUENCE:
        if (DSI_DIR_NEXT != in_direction)
        {
            ThrowETInvalidArgument("ETSortedTemporaryTable", __LINE__);
        }
        if (!m_isSorted)
        {
            ThrowETInvalidOperation("Move", "ETSortedTemporaryTable", __LINE__);
        }
        return (ET_MOVE_DISTINCT == m_moveMode) ? DistinctMove() : DistinctSeqMove();
    }
    ThrowETLogicError("ETSortedTemporaryTable", __LINE__);
}

void ETSortedTemporaryTable::SetMoveMode(ETMoveMode in_mode)
{
    m_moveMode = in_mode;
    // For modes below ET_MOVE_PLAIN the position is forgotten, so the next distinct move starts at
    // the first row.
    if (in_mode < ET_MOVE_PLAIN)
    {
        m_isPositioned = false;
        m_previousRowBlock = nullptr;
    }
}

// Stops at the first row of each run of equal keys: for the keys 1, 1, 2 at rows 0 and 2.
bool ETSortedTemporaryTable::DistinctMove()
{
    if (!m_isPositioned)
    {
        m_isPositioned = ETTemporaryTable::Move(DSI_DIR_FIRST, 0);
        return m_isPositioned;
    }
    for (;;)
    {
        if (!DistinctRelatedMove())
        {
            return false;
        }
        if (!IsDuplicateRowHelper())
        {
            return true;
        }
    }
}

bool ETSortedTemporaryTable::DistinctSeqMove()
{
    if (!m_isPositioned)
    {
        m_isPositioned = ETTemporaryTable::Move(DSI_DIR_FIRST, 0);
        return m_isPositioned;
    }
    return DistinctRelatedMove();
}

// Steps one row on while keeping the block of the row left behind. With 100 rows per block, the
// step from 99 to 100 keeps block 0 and loads block 1; the next step, to 101, releases block 0. At
// the end nothing moves.
bool ETSortedTemporaryTable::DistinctRelatedMove()
{
    if (m_cursorRow + 1 >= m_swapManager->GetRowCount())
    {
        return false;
    }
    if (m_previousRowBlock != m_cursorBlock)
    {
        if (nullptr != m_previousRowBlock)
        {
            m_swapManager->MarkFinishRetrieving(m_previousRowBlock);
        }
        m_previousRowBlock = m_cursorBlock;
    }
    if (0 == (m_cursorRow + 1) % m_swapManager->GetRowsPerBlock())
    {
        // A fresh reference makes the store load the next block and leave the previous row's
        // block unmarked, so it stays resident for the duplicate test.
        m_cursorBlock = nullptr;
    }
    ++m_cursorRow;
    m_swapManager->MoveToRow(m_cursorBlock, m_cursorRow);
    return true;
}

bool ETSortedTemporaryTable::IsDuplicateRowHelper()
{
    if ((nullptr == m_previousRowBlock) || (0 == m_cursorRow))
    {
        return false;
    }
    RowBlock* previous = m_previousRowBlock;
    RowBlock* current = m_cursorBlock;
    const korva_uint64 previousRow = m_cursorRow - 1;
    m_rowComparator.SetBuffers(previous->GetBytes(), current->GetBytes());
    // Offset tables count from the block's first row: for row 100 in blocks of 100, the previous
    // row is entry 99 of its block and the current one entry 0 of the next.
    return m_rowComparator.AreEqual(previous->GetOffsets()[previousRow - previous->GetFirstRow()],
                                    current->GetOffsets()[m_cursorRow - current->GetFirstRow()]);
}

bool ETSortedTemporaryTable::IsDuplicateRow()
{
    if ((ET_MOVE_DISTINCT_IN_SEQUENCE != m_moveMode) || !m_isPositioned)
    {
        ThrowETInvalidOperation("IsDuplicateRow", "ETSortedTemporaryTable", __LINE__);
    }
    return IsDuplicateRowHelper();
}

// The fold states outlive FinishFold and are freed here. Clearing m_isSorted makes distinct moves
// fail until the rows are ordered again.
void ETSortedTemporaryTable::CloseCursor()
{
    StopFolding();
    m_foldStates.clear();
    m_foldStateSize = 0;
    m_foldedGroups = 0;
    m_isFullyFolded = false;
    m_previousRowBlock = nullptr;
    m_isPositioned = false;
    m_isSorted = false;
    ETTemporaryTable::CloseCursor();
}
} // namespace SQLEngine
} // namespace Korva
