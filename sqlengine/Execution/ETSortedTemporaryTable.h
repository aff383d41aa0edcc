// An engine temporary table filled unsorted, sorted once by the external merge sort over the key
// columns of its sort specifications (or only grouped, equal keys side by side, when no order is
// asked for, or folded as it fills, one row per key), then read in order, optionally skipping
// duplicate keys.
#ifndef KORVA_SQLENGINE_ETSORTEDTEMPORARYTABLE_H
#define KORVA_SQLENGINE_ETSORTEDTEMPORARYTABLE_H

#include "SQLEngine/SESortSpec.h"
#include "dsi/RowStore/RowBlockProperties.h"
#include "sqlengine/Execution/ETKeyHasher.h"
#include "sqlengine/Execution/ETKeySet.h"
#include "sqlengine/Execution/ETLongKeyReader.h"
#include "sqlengine/Execution/ETMoveMode.h"
#include "sqlengine/Execution/ETRowComparator.h"
#include "sqlengine/Execution/ETTemporaryTable.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Korva
{
namespace SQLEngine
{
class DSIExtCustomBehaviorProvider;

class ETSortedTemporaryTable : public ETTemporaryTable
{
public:
    // Errors of the key set (unsupported key type, invalid null collation) surface here. The
    // cancel flag is polled by the sort. The table keeps up to in_fanIn blocks resident, or
    // in_residentBlocks when more.
    ETSortedTemporaryTable(const std::vector<SESortSpec>& in_sortSpecs,
                           Support::AutoPtr<DSI::TemporaryTableInfo> in_info, ETRelationalExpr* in_source,
                           korva_uint8 in_bytesPerWideChar, korva_uint32 in_blockSize, korva_uint32 in_fanIn,
                           const std::atomic<bool>& in_cancel, DSIExtCustomBehaviorProvider* in_provider,
                           korva_uint32 in_nullCollation, korva_uint64 in_residentBlocks = 0);
    ~ETSortedTemporaryTable() override;

    // Sorts the rows written so far; the next move to the next row starts at row 0.
    void Sort();

    // Brings rows with equal keys together, the groups in no particular order: by hashing when
    // the keys can be hashed and every row is in memory, else by sorting.
    void Group();

    // Bounded top-n: of the rows appended from now on (into an empty table) only the in_count that
    // come first in the sort's order are kept, rows of equal keys in the order they came, as the
    // sort keeps them. They stay in one block: false, and nothing changes, when in_count + 1 rows do
    // not fit in one (or in_count is 0).
    bool BeginTop(korva_uint64 in_count);

    // After each row appended and written in top-n mode: whether the next row needs an append of
    // its own. False: the row's slot is free again, to be written after PrepareTopSlot. A row that
    // kept a value beyond its cell ends the bounding: that row and all later ones are kept, and
    // the sort orders them.
    bool OfferTopRow();

    // With only the key columns of the row written: whether it may be kept, so that the other
    // columns need writing (false: the slot is free again, as after an OfferTopRow that said so).
    bool IsTopCandidate();

    // The columns the rows are ordered by.
    const std::vector<korva_uint16>& GetKeyColumns() const { return m_keyColumns; }

    // Makes the free slot the cursor row again, emptied.
    void PrepareTopSlot();

    // Ends the top-n mode and puts the rows kept in order (the table is then sorted); in_hasFreeSlot
    // drops the free slot, as the last OfferTopRow said.
    void FinishTop(bool in_hasFreeSlot);

    // Folding: of the rows appended from now on (into an empty table) only the first of each key is
    // kept; a later row of an equal key joins that row's group instead of being appended. It lasts
    // while every row is resident, the group table fits in what is left of the row store's budget
    // and no key outgrows its cell; after that every row is appended, and Group brings the rows
    // together, each folded row first among its key's. With in_stateSize, every folded group owns
    // that many bytes of state (GetFoldState), and column in_groupColumn (an INTEGER of the layout
    // beyond the caller's columns) of its row names the group. False, and nothing changes, when the
    // keys cannot be hashed.
    bool BeginFold(korva_uint32 in_stateSize, korva_uint16 in_groupColumn);

    enum FoldResult
    {
        // The row joins folded group out_group: it is not appended.
        ET_FOLD_JOINED,
        // The row starts folded group out_group: append it, write it, then call AddFoldedRow.
        ET_FOLD_NEW,
        // Not folding (any longer): append the row as usual.
        ET_FOLD_OFF
    };

    // The next row's key values, one per key column in GetKeyColumns order.
    FoldResult OfferFoldKeys(Support::SqlData* const* in_keys, korva_uint64& out_group);

    // After the row that ET_FOLD_NEW asked for is appended and written.
    void AddFoldedRow();

    // Ends folding; the table is grouped if every row was folded.
    void FinishFold();

    // The state bytes of a folded group; they do not move while the table lives.
    char* GetFoldState(korva_uint64 in_group) const;

    // The state of the cursor row's group, or null when the row was not folded (or no state is kept).
    const char* GetCurrentFoldState() const;

    // Whether Group can hash keys of these columns and comparators (a data store's own comparator
    // or collation, a locale collation and long values cannot be).
    static bool CanGroupByHash(const std::vector<SESortSpec>& in_sortSpecs, DSI::IColumns* in_columns,
                               DSIExtCustomBehaviorProvider* in_provider);

    // Plain mode: the base table's moves. Distinct modes: only next, only after Sort.
    bool Move(DSI::DSIDirection in_direction, korva_int32 in_offset) override;

    // A distinct mode also restarts the distinct moves at the first row.
    void SetMoveMode(ETMoveMode in_mode);
    ETMoveMode GetMoveMode() const { return m_moveMode; }

    // Whether the current row repeats the previous one in every sort key; distinct-in-sequence
    // mode after the first move only.
    bool IsDuplicateRow();

    // Empties the table, which is then unsorted.
    void CloseCursor() override;

private:
    void PrepareRowComparator(const std::vector<SESortSpec>& in_sortSpecs,
                              DSIExtCustomBehaviorProvider* in_provider, korva_uint32 in_nullCollation);
    // Gives the row comparator the long-key reader when a cell may be cut; at every sort or grouping.
    void AttachLongKeys();
    // Top-n: whether slot in_lhs orders before slot in_rhs (equal keys by arrival).
    bool IsTopBefore(korva_uint64 in_lhs, korva_uint64 in_rhs) const;
    // Puts slots [0, in_count) in order by rewriting the block's offset table.
    void OrderTopSlots(korva_uint64 in_count);

    // Ends folding early: the rows from here on are appended and grouped by Group.
    void StopFolding();

    bool DistinctMove();
    bool DistinctSeqMove();
    bool DistinctRelatedMove();
    bool IsDuplicateRowHelper();

    ETMoveMode m_moveMode;
    korva_uint32 m_fanIn;
    std::unique_ptr<ETKeySet> m_keySet;
    std::vector<korva_uint16> m_keyColumns;
    // Present when a key is a long column, or text or binary, whose whole values the table keeps
    // apart.
    std::unique_ptr<ETLongKeyReader> m_longKeys;
    // Present when every key can be hashed.
    std::unique_ptr<ETKeyHasher> m_hasher;
    ETRowComparator m_rowComparator;
    const std::atomic<bool>& m_cancel;
    // Top-n state: the bound (0: off), the one block, each slot's arrival number and first-key
    // digest, and a max-heap of the kept slots whose top is the last in order.
    struct TopSlot
    {
        korva_uint64 m_arrival;
        korva_uint64 m_prefix;
    };
    korva_uint64 m_topCount;
    DSI::RowBlock* m_topBlock;
    std::vector<TopSlot> m_topSlots;
    std::vector<korva_uint64> m_topHeap;
    korva_uint64 m_arrivals;
    bool m_topUsesPrefix;
    // Folding state: the group table (a slot holds a group's number plus one, which is its kept
    // row's, and its hash's low bits; 0: free), each block of kept rows, a one-row block the keys are written
    // into before they are looked up, and the groups' state, in chunks that never move.
    struct FoldSlot
    {
        korva_uint32 m_group;
        korva_uint32 m_hash;
    };
    std::vector<FoldSlot> m_foldSlots;
    std::vector<const DSI::RowBlock*> m_foldBlocks;
    std::unique_ptr<DSI::RowBlockProperties> m_foldKeyLayout;
    std::unique_ptr<DSI::RowBlock> m_foldKeyRow;
    std::vector<std::unique_ptr<char[]>> m_foldStates;
    korva_uint32 m_foldStateSize;
    korva_uint16 m_foldGroupColumn;
    korva_uint64 m_foldedGroups;
    bool m_isFolding;
    // Whether every row of the table was folded, one per key: then the rows are grouped already.
    bool m_isFullyFolded;
    bool m_isPositioned;
    bool m_isSorted;
    DSI::RowBlock* m_previousRowBlock;
};
} // namespace SQLEngine
} // namespace Korva

#endif
