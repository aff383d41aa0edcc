// An engine temporary table filled unsorted, sorted once by the external merge sort over the key
// columns of its sort specifications (or only grouped, equal keys side by side, when no order is
// asked for), then read in order, optionally skipping duplicate keys.
#ifndef KORVA_SQLENGINE_ETSORTEDTEMPORARYTABLE_H
#define KORVA_SQLENGINE_ETSORTEDTEMPORARYTABLE_H

#include "SQLEngine/SESortSpec.h"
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

    // Sorts the rows written so far; the next move to the next row starts at row 0.
    void Sort();

    // Brings rows with equal keys together, the groups in no particular order: by hashing when
    // the keys can be hashed and every row is in memory, else by sorting.
    void Group();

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
    bool DistinctMove();
    bool DistinctSeqMove();
    bool DistinctRelatedMove();
    bool IsDuplicateRowHelper();

    ETMoveMode m_moveMode;
    korva_uint32 m_fanIn;
    std::unique_ptr<ETKeySet> m_keySet;
    // Present when a key is a long column, or text or binary, whose whole values the table keeps
    // apart.
    std::unique_ptr<ETLongKeyReader> m_longKeys;
    // Present when every key can be hashed.
    std::unique_ptr<ETKeyHasher> m_hasher;
    ETRowComparator m_rowComparator;
    const std::atomic<bool>& m_cancel;
    bool m_isPositioned;
    bool m_isSorted;
    DSI::RowBlock* m_previousRowBlock;
};
} // namespace SQLEngine
} // namespace Korva

#endif
